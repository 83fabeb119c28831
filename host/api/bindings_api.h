#pragma once
/// The bindings and folder routes: installs, adding a game folder,
/// installing a layout, backing up and restoring bindings, opening folders.
#include <string>
#include <string_view>

#include <functional>

#include "archive.h"
#include "discovery.h"
#include "router.h"

/// "layout_" + 1 to 80 letters, digits or "_" + ".xml", case-sensitive.
bool validLayoutName(std::string_view name);
/// Whether a text is a layout the game loads: it begins with "<ActionMaps"
/// once surrounding white space is gone, and is at most 2 MiB.
bool looksLikeLayout(std::string_view xml);

void registerSC(Router& router, const Guard& guard);

/// Answers a request {"path"} with a new backup of that install made by
/// `make`: {"backup": the record, "running": whether the game runs}.
void answerNewBackup(const HttpRequest& req, HttpResponse& res,
                     const std::function<Result<BackupInfo>(const Install&)>& make);

/// The one message for a path that names no known install.
extern const char* const kNotOnTheList;
