#pragma once
/// Backup zips: their names, the parts their entries belong to, finding a
/// backup by its bare name in the local or the shared folder, reading one
/// (central directory and at most the metadata entry) and listing them. Also
/// the pieces that making and restoring share: the metadata text, storing a
/// new backup under a free name, and writing entries into a channel folder.
///
/// Errors of readBackup: "not a Korvane backup", "that backup is gone",
/// "that backup can't be read".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "moment.h"
#include "result.h"
#include "zip_io.h"

inline constexpr const char* kAppName = "Korvane 1.5.0";
inline constexpr const char* kMetadataEntry = "korvane.json";
/// The most a restore or a comparison reads of one entry.
inline constexpr std::uint64_t kEntryLimit = 16u << 20;
/// The most one restore writes in all, and the most files (entries besides
/// the metadata) a backup may hold: far above any real channel's settings,
/// far below what would flood a game folder. Making a backup keeps to the
/// same limits, so that every backup Korvane makes is one it restores.
inline constexpr std::uint64_t kRestoreTotalLimit = 512u << 20;
inline constexpr std::size_t kBackupFileLimit = 100000;

/// "bindings", "options", "characters", "interface", "usercfg" or "".
std::string partOf(std::string_view entry);
/// Files per part; names without a part are not counted.
std::map<std::string, long long> partsOf(const std::vector<std::string>& entries);
/// Whether a bindings restore may write this entry (part "bindings").
bool allowedInBackup(std::string_view entry);
/// Whether a file name is a backup name ("SC-LIVE-20250314-211502.zip").
bool validBackupName(std::string_view name);
/// "SC-" channel "-" stamp, then "-" suffix when there is one, ".zip".
std::string backupName(const std::string& channel, const Moment& when, const std::string& suffix);

struct BackupInfo {
  std::string Name, Channel, Source, Note, Kind, Computer;
  std::optional<std::vector<std::string>> Files;         // null when no list
  std::optional<std::map<std::string, long long>> Parts;  // null when no map
  std::int64_t Size = 0;
  Moment When;
  std::string PC, Where;
  bool ThisPC = false;
};

/// The record as the answers write it, every key always present.
Json backupInfoJson(const BackupInfo& b);

struct BackupLocation {
  std::string Path;
  std::string Where;  // "local" or "shared"
};
/// Where a backup of that name is: the local folder first, then the shared
/// folder; the local path when neither holds it. Never fails.
BackupLocation backupPath(const std::string& name);

struct OpenBackup {
  ZipReader Archive;
  BackupInfo Info;
};
/// Opens a backup by its bare name; the archive closes with the record.
Result<OpenBackup> readBackup(const std::string& name);
/// Every backup of the local folder, newest first. Never fails.
std::vector<BackupInfo> listBackups();

/// The metadata entry's text: keys in byte order, two-space layout, "<",
/// ">", "&", U+2028 and U+2029 escaped, no final line end.
std::string metadataText(const nlohmann::json& meta);

/// Whether anything exists under `name` in the local or the shared folder.
bool backupNameTaken(const std::string& name);

/// The first of `names` that appears twice, also in another letter case
/// (one file on Windows); empty text when none does.
std::string duplicateName(const std::vector<std::string>& names);

struct NewBackup {
  std::string Name;
  Moment When;
  std::int64_t Size = 0;
};
/// Stores a new backup in `folder` without ever replacing another: while
/// the name for `when` is taken (here or in the other backups folder), the
/// time moves on by a second and the archive is built again for it, so the
/// name, the entries and the metadata keep sharing one time. `writeFor`
/// writes the whole archive to a temporary path, which takes the name only
/// once it is complete.
Result<NewBackup> storeNewBackup(const std::string& folder, Moment when,
                                 const std::function<std::string(const Moment&)>& nameFor,
                                 const std::function<Result<void>(const Moment&, const std::string& temp)>& writeFor);

/// One entry a restore writes, and where.
struct RestoreStep {
  std::size_t Index = 0;
  std::string Target;
};
/// The channel folder joined with an entry name; empty text when the result
/// would not lie inside the folder.
std::string targetInside(const std::string& channelDir, const std::string& entry);
/// What the archive declares, checked without unpacking anything: at most
/// kBackupFileLimit files, no name to write twice (in any letter case), no
/// step's entry above 16 MiB and all together at most kRestoreTotalLimit.
/// The restore's own limits, which the preview applies as well.
Result<void> checkDeclared(const ZipReader& archive, const std::vector<RestoreStep>& steps);
/// Checks a restore before anything is written: checkDeclared, then every
/// step's entry read whole, since a hostile archive may understate its
/// sizes. A failure fails the whole restore ("...; nothing was restored").
Result<void> checkSteps(const ZipReader& archive, const std::vector<RestoreStep>& steps);

/// Whether the files a new backup would hold keep to the restore's limits
/// (kBackupFileLimit files, each at most 16 MiB, at most kRestoreTotalLimit
/// in all); fails with the reason otherwise, and no backup is made.
Result<void> checkBackupFits(const std::string& channel, const std::vector<std::string>& paths);

struct RestoreResult {
  std::vector<std::string> Written;  // full paths, in the order written
  std::string SafetyBackup;          // empty when none was made
  std::string Error;                 // empty on success
  bool ok() const { return Error.empty(); }
};
/// Writes the steps as one change (FileBatch): every entry staged beside its
/// target, then all moved into place. On a failure every target is as it
/// was and the error ends in "; nothing was changed"; only when putting
/// back failed too is the error of the kind PartlyWritten.
Result<void> writeSteps(const ZipReader& archive, const std::vector<RestoreStep>& steps);
/// A whole restore once its steps are known: every entry checked, then a
/// safety backup (skipped only when `somethingToSave` is false; any other
/// failure of it stops the restore), then the writes. When the writes could
/// not all be undone, the error names the safety backup and `howToRestore`
/// says where the player restores it.
void restoreSteps(const ZipReader& archive, const std::vector<RestoreStep>& steps, bool somethingToSave,
                  const std::function<Result<BackupInfo>()>& safetyBackup, const std::string& howToRestore,
                  RestoreResult& out);
/// The end of an answer whose change could not all be undone: which safety
/// backup holds what was there, and how to restore it. Empty without one.
std::string safetyBackupAdvice(const std::string& safety, const std::string& howToRestore);
