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

/// Where the player restores a bindings backup, for answers that name one.
inline constexpr const char* kRestoreBindingsHow = "pick it under Backups on the bindings page and press Restore";

/// Restores the bindings entries of a backup into the install, all or
/// nothing: on an error every target is as it was and the safety backup
/// stays (its name is kept); only if putting back failed does the error
/// name it.
RestoreResult restoreBackup(const std::string& name, const Install& in);
