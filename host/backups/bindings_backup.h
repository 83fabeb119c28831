#pragma once
/// Bindings backups: the active actionmaps.xml and the layout files of the
/// mappings folder, saved to the local backups folder and restored into a
/// channel folder after a safety backup of what is there.
#include <string>

#include "archive.h"
#include "discovery.h"

/// A new bindings backup of the install; `note` is "", "before-restore" or
/// "before-install". Fails with "there are no bindings to back up in <CH>
/// yet (...)" when the channel has none, or with the file or archive error.
Result<BackupInfo> makeBackup(const Install& in, const std::string& note);

/// Whether the install holds anything a bindings backup would take.
bool hasBindings(const Install& in);

/// Restores the bindings entries of a backup into the install. On an error
/// the paths written so far and the safety backup's name are kept.
RestoreResult restoreBackup(const std::string& name, const Install& in);
