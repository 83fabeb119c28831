#pragma once
/// Wine prefixes: where Star Citizen lives on Linux. Each prefix's drive_c
/// plays the part of a fixed drive's root, and the Windows paths the RSI
/// launcher writes inside a prefix are turned into paths of this machine.
/// Nothing fails: what cannot be read contributes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "scan_budget.h"

/// The prefixes of this user, each a folder holding a drive_c folder, no
/// folder twice, in this order: WINEPREFIX, ~/.wine, every ~/Games/* (name
/// order), the prefixes of Lutris' game configurations, Steam's
/// compatdata/*/pfx of every Steam library. Within the budget; what a
/// folder of thousands of entries gave (~/Games, compatdata, a prefix's
/// users) is kept until that folder changes.
std::vector<std::string> findWinePrefixes(ScanBudget& budget);
std::vector<std::string> findWinePrefixes();

/// The values of the "prefix:" keys of a Lutris game configuration (YAML),
/// unquoted, with a leading "~/" made the home folder.
std::vector<std::string> lutrisPrefixes(std::string_view yaml, const std::string& home);

/// The library folders named by Steam's libraryfolders.vdf ("path" keys).
std::vector<std::string> steamLibraryPaths(std::string_view vdf);

/// A Windows path ("C:\Program Files\...", either separator) as a path of
/// this machine inside `prefix`: C: is drive_c, other letters follow the
/// prefix's dosdevices links. Each element is matched in any letter case,
/// as Wine itself does. Empty text when the letter leads nowhere.
std::string pathInPrefix(const std::string& prefix, std::string_view windowsPath);

/// The RSI launcher's folders of a prefix: every
/// drive_c/users/*/AppData/Roaming/rsilauncher that exists, in user name
/// order, within the budget.
std::vector<std::string> launcherFoldersInPrefix(const std::string& prefix, ScanBudget& budget);
std::vector<std::string> launcherFoldersInPrefix(const std::string& prefix);
