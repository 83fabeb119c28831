#pragma once
/// Finding Star Citizen on this PC: roots (the StarCitizen folders) from the
/// user's own list, the RSI launcher's files and the usual places on every
/// fixed drive, turned into one install per channel folder that looks
/// installed. Nothing is cached and nothing fails: whatever cannot be read
/// simply contributes nothing. Paths use the platform's separator.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "launcher_paths.h"

/// The release channels, in the order discovery reports them.
extern const std::vector<std::string> channels;

/// One channel folder of one root.
struct Install {
  std::string Channel;     // as spelled in `channels`
  std::string Path;        // root joined with Channel
  std::string Mappings;    // Path\user\client\0\controls\mappings
  std::string Actionmaps;  // Path\user\client\0\Profiles\default\actionmaps.xml
  bool HasActions = false;
  long long Layouts = 0;   // entries of Mappings matching "*.xml"
};

/// The channel-relative folder of layout files and the bindings file, with
/// the platform's separator.
std::string mappingsRel();
std::string actionmapsRel();

bool isDir(const std::string& path);
bool isFile(const std::string& path);

/// Quotes at both ends, then blanks, removed; separators made the
/// platform's; "." and ".." resolved; no trailing separator.
std::string cleanPath(std::string_view path);

/// The StarCitizen folder found from a path: the root itself, the folder
/// holding it, a channel folder or a folder at most two levels inside one.
/// Empty text when there is none.
std::string starCitizenRoot(std::string_view path);
/// Whether a channel folder holds an installation (Data.p4k, Bin64 or user).
bool channelLooksInstalled(const std::string& channelDir);
/// Paths named in the RSI launcher's files, in the order found.
std::vector<std::string> launcherHints();

/// The fixed drives' roots ("C:\\", "D:\\", ...; each Wine prefix's drive_c on POSIX).
std::vector<std::string> gameDriveRoots();
/// Every install, grouped by channel in `channels` order, then root order.
/// One discovery reads within one ScanBudget (scan_budget.h).
std::vector<Install> findInstalls();
/// The same with the fixed drive roots given (tests and benchmarks).
std::vector<Install> findInstalls(const std::vector<std::string>& driveRoots);
/// The install whose Path is `path` (cleaned, letter case ignored), `path`
/// given as the answers wrote it (pageText).
std::optional<Install> knownInstall(std::string_view path);
/// Whether StarCitizen.exe runs.
bool gameRunning();

/// {"channel","path","mappings","actionmaps","hasActionmaps","layouts"}
Json installJson(const Install& in);
/// A list of installs; null when empty, as the answers write it.
Json installsJson(const std::vector<Install>& list);
