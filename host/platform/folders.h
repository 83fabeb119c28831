#pragma once
/// Korvane's own folders and its settings file. Every unit that touches the
/// disk takes its folders from here, so a test can point the whole host at a
/// temporary tree through the environment. Nothing is cached: each call asks
/// the environment and the disk afresh.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

/// The settings file's record, in the file's key order.
struct Settings {
  std::optional<std::vector<std::string>> Libraries;  // null when never filled
  std::string PCName;
  std::string ShareDir;
  // Replaces the compiled-in store host when present and not empty; written
  // back only when the file already had it.
  std::optional<std::string> StoreHost;
};

/// LOCALAPPDATA, else USERPROFILE\AppData\Local (POSIX: the XDG data home).
std::string localAppData();
/// localAppData()\Korvane, created with its parents (errors ignored).
std::string appData();
/// The Documents known folder, else USERPROFILE\Documents.
std::string documentsDir();
/// Documents\Korvane\<sub>, created with its parents (errors ignored).
std::string korvaneDocs(const std::string& sub);
/// The settings file's path.
std::string settingsPath();

/// The settings as the file holds them; empty settings when the file is
/// missing, unreadable or not JSON.
Settings loadSettings();
/// Writes the settings file through the safe replace; a file that already
/// holds exactly this text is not written again. Fails with "could not
/// write <path>: <reason>".
Result<void> saveSettings(const Settings& s);
/// The only way to change the settings: read, change, write, under one
/// process-wide lock so that concurrent changes cannot undo each other.
/// A failed write is reported, so the caller never claims a saved setting.
Result<void> changeSettings(const std::function<void(Settings&)>& change);
/// The same where a failure does not matter (test set-up).
void updateSettings(const std::function<void(Settings&)>& change);
/// The settings file's text for `s` (two-space layout, no final line end).
std::string settingsText(const Settings& s);

/// The PC name from the settings, else the computer's host name.
std::string pcName();
/// A PC name as typed, tidied for the settings: control characters out,
/// runs of white space one space; an error past 40 characters.
Result<std::string> tidyPcName(std::string_view name);
/// The shared backup folder when set and existing, else empty text.
std::string shareDir();

/// Joins UTF-8 path pieces with the platform's separator.
std::string joinPath(const std::string& a, const std::string& b);
