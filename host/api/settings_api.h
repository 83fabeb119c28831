#pragma once
/// The settings routes: this PC's state, its name and shared folder, and
/// settings backups made, previewed, restored, imported and downloaded.
#include <optional>
#include <string>
#include <string_view>

#include "result.h"
#include "router.h"

/// The shared folder as it will be stored: quotes and blanks gone, cleaned,
/// absolute, existing and writable. Empty text clears it.
Result<std::string> checkShareDir(std::string_view dir);

void registerSettings(Router& router, const Guard& guard);
