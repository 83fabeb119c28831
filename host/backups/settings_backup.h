#pragma once
/// Settings backups: the whole game setup of a channel (bindings, options,
/// characters, interface, user.cfg), written to the shared folder when one
/// is set so the user's other PCs see it, listed from both folders,
/// previewed file by file, restored after a safety backup, and imported
/// from a zip the user hands over.
#include <map>
#include <string>
#include <vector>

#include "archive.h"
#include "discovery.h"

/// Entry name to full path of every settings file of the install that has
/// a part. Never fails.
std::map<std::string, std::string> settingsFiles(const Install& in);

/// A new settings backup; `note` is "" (asked for by the user: shared
/// folder when set) or "before-restore" (always local).
Result<BackupInfo> makeSettingsBackup(const Install& in, const std::string& note);

/// Settings backups of the local and then the shared folder, newest first;
/// a name in both is read from the local folder. Never fails.
std::vector<BackupInfo> listSettingsBackups();

struct PreviewFile {
  std::string File, Target, Part;
  std::string Status;  // "add", "replace" or "same"
};
Json previewFileJson(const PreviewFile& f);

struct Preview {
  std::vector<PreviewFile> Files;  // by entry name
  BackupInfo Backup;
};
/// What restoring the ticked parts would do. Refuses what the restore would
/// refuse by the archive's own word (checkDeclared), and unpacks nothing.
Result<Preview> previewRestore(const std::string& name, const std::vector<std::string>& ticked,
                               const Install& in);

/// Where the player restores a settings backup, for answers that name one.
inline constexpr const char* kRestoreSettingsHow =
    "pick it under Restore onto this PC in Settings backup, tick everything and restore it";

/// Restores the ticked parts after a safety backup ("before-restore"), all
/// or nothing, as restoreBackup does.
RestoreResult restoreSettings(const std::string& name, const std::vector<std::string>& ticked,
                              const Install& in);

/// Stores a zip the user picked in the local backups folder. Fails with
/// "that file isn't a zip" or "that zip holds no Star Citizen settings from
/// Korvane"; never replaces a different backup.
Result<BackupInfo> importBackup(const std::string& fileName, const std::string& bytes);
