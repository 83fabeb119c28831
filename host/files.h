#pragma once
/// File helpers shared by every unit that touches the disk.
/// Paths travel as UTF-8 text and become std::filesystem::path only here,
/// so a user folder such as C:\Users\Jörg works on every platform.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "result.h"

namespace fs = std::filesystem;

/// UTF-8 text to a path (correct on Windows, where paths are UTF-16).
fs::path toPath(std::string_view utf8);
/// A path back to UTF-8 text, with the platform's own separators.
std::string fromPath(const fs::path& p);

/// The whole file, or an error when it cannot be opened or read.
/// Files longer than `limit` bytes fail with "too large".
Result<std::string> readFile(const fs::path& p, std::uintmax_t limit = UINTMAX_MAX);

/// Replaces (or creates) `target` with `data`: the bytes go to a temporary
/// file in the same folder, which is then renamed over the target, so a
/// failed or interrupted write leaves the old file whole.
Result<void> writeFileReplacing(const fs::path& target, std::string_view data);

/// Creates a folder and its missing parents; errors are ignored.
void makeFolders(const fs::path& p);
