/*
 * Saves a channel's settings as a zip, lists such zips, previews and performs their restore, and
 * takes in a zip handed over as bytes. partOf ties these together by mapping an entry name to a
 * part: restores touch only entries of ticked parts, and an import needs at least one entry that
 * has a part. previewRestore and restoreSettings both get their targets from targetFor, so the
 * preview names the files a restore would write. Backups lie in the local folder and, if one is
 * set, a shared folder, and are read by name alone, which is why importBackup takes such care over
 * names.
 */
#include "settings_backup.h"

#include <re2/re2.h>

#include <algorithm>
#include <set>
#include <system_error>

#include "channel_path.h"
#include "files.h"
#include "folders.h"
#include "letter_case.h"
#include "platform.h"

namespace {

// Non-folder entries of the channel folder named user.cfg in any letter
// case, in name order; nothing when the folder cannot be read.
std::optional<std::vector<std::string>> userCfgsOnDisk(const std::string& channelDir) {
  return childrenNamed(channelDir, "user.cfg", ChildKind::File);
}

// Where an entry goes: inside the channel folder, and an existing user.cfg
// under the letter case it has on disk.
std::string targetFor(const Install& in, const std::string& entry, const std::string& part) {
  // Where several spellings exist side by side, the last in name order is the one written. An
  // unreadable folder is treated like one without a user.cfg: the entry's own name is used.
  if (part == "usercfg") {
    if (auto cfgs = userCfgsOnDisk(in.Path); cfgs && !cfgs->empty()) return joinPath(in.Path, cfgs->back());
  }
  return targetInside(in.Path, entry);
}

// partOf gives an empty part for entries it does not know. The first test keeps those out even if
// the list of parts contains an empty string.
bool ticked(const std::vector<std::string>& parts, const std::string& part) {
  return !part.empty() && std::find(parts.begin(), parts.end(), part) != parts.end();
}

constexpr const char* kNothingTicked = "that backup holds nothing for the parts you ticked";

}  // namespace

// Maps entry names to paths on disk. The scan does not descend into subfolders, which is why
// Profiles and Profiles/default are both listed. A folder that is missing simply adds nothing.
std::map<std::string, std::string> settingsFiles(const Install& in) {
  static const std::pair<const char*, const char*> folders[] = {
      {"user/client/0/Profiles/default", ".xml"}, {"user/client/0/Profiles", ".xml"},
      {"user/client/0/controls/mappings", ".xml"}, {"user/client/0/customcharacters", ".chf"},
      {"user/client/0/frontend", ".xml"}};
  std::map<std::string, std::string> files;
  for (const auto& [folder, ext] : folders) {
    auto dir = toPath(channelPath(in.Path, folder));
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      auto name = fromPath(it->path().filename());
      std::string_view e = ext;
      // The length test keeps the subtraction from wrapping for names shorter than the extension,
      // which is matched with its case.
      if (name.size() < e.size() || name.compare(name.size() - e.size(), e.size(), e) != 0) continue;
      // A separate error code, because the loop ends as soon as ec is set: one entry that cannot
      // be examined is skipped and the rest still counted. fs::status follows links, so a link to
      // a folder or to nothing is skipped too.
      std::error_code ec2;
      auto st = fs::status(it->path(), ec2);
      if (ec2 || !fs::exists(st) || fs::is_directory(st)) continue;
      auto entry = std::string(folder) + "/" + name;
      if (!partOf(entry).empty()) files[entry] = fromPath(it->path());
    }
  }
  // user.cfg is entered under the spelling it has on disk, since the game folder may hold it in
  // any letter case.
  if (auto cfgs = userCfgsOnDisk(in.Path))
    for (const auto& name : *cfgs) files[name] = joinPath(in.Path, name);
  return files;
}

// The channel is scanned once, and both the metadata's file list and the zip entries come from
// that one map, so they cannot disagree if a file appears in between.
Result<BackupInfo> makeSettingsBackup(const Install& in, const std::string& note) {
  auto map = settingsFiles(in);
  if (map.empty())
    return fault("there are no settings to back up in " + in.Channel +
                 " yet (start the game once and exit it first)");
  std::vector<std::string> files, paths;
  for (const auto& [entry, path] : map) {  // the map keeps byte order
    files.push_back(entry);
    paths.push_back(path);
  }
  if (auto fits = checkBackupFits(in.Channel, paths); !fits) return fault(fits.error());
  // An empty note gives "settings" and "before-restore" gives "settings-before-restore". The same
  // text goes into the file name, the metadata and the returned Note.
  const std::string suffix = note.empty() ? "settings" : "settings-" + note;
  const std::string computer = platform::hostName();
  const std::string pc = pcName();
  // The files stream from the disk into the archive file.
  auto writeFor = [&](const Moment& when, const std::string& temp) -> Result<void> {
    nlohmann::json meta = {{"app", kAppName},        {"kind", "settings"}, {"channel", in.Channel},
                           {"source", in.Path},      {"computer", computer}, {"pc", pc},
                           {"note", suffix},         {"when", rfc3339(when)}, {"files", files}};
    std::vector<ZipEntry> all;
    for (const auto& [entry, path] : map) all.push_back({entry, "", when, path});
    all.push_back({kMetadataEntry, metadataText(meta), std::nullopt});
    return zipToFile(temp, all);
  };
  auto nameFor = [&](const Moment& when) { return backupName(in.Channel, when, suffix); };
  auto local = korvaneDocs("Backups");
  auto shared = shareDir();
  // Only a backup without a note goes to the shared folder. Those made with one, such as the
  // safety backup before a restore, stay local even when sharing is set up.
  bool toShared = !shared.empty() && note.empty();
  auto stored = storeNewBackup(toShared ? shared : local, nowLocal(), nameFor, writeFor);
  if (!stored) return fault(stored.error());

  BackupInfo info;
  info.Name = stored->Name;
  info.Channel = in.Channel;
  info.Source = in.Path;
  info.Note = suffix;
  info.Kind = "settings";
  info.Computer = computer;
  info.Files = files;
  info.Parts = partsOf(files);
  info.Size = stored->Size;
  info.When = stored->When;
  info.PC = pc;
  info.Where = toShared ? "shared" : "local";
  info.ThisPC = true;
  return info;
}

// Lists the settings backups of both folders, newest first. The local folder is scanned first, and
// a name found in both is listed once. A folder that cannot be read adds nothing.
std::vector<BackupInfo> listSettingsBackups() {
  std::vector<std::string> folders = {korvaneDocs("Backups")};
  if (auto shared = shareDir(); !shared.empty()) folders.push_back(shared);
  std::set<std::string> taken;
  std::vector<BackupInfo> out;
  for (const auto& folder : folders) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(toPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
      auto name = fromPath(it->path().filename());
      // Seven is the length of "SC-" and ".zip" together, so the two cannot overlap, and substr
      // gets a valid start.
      if (name.size() >= 7 && name.rfind("SC-", 0) == 0 && name.substr(name.size() - 4) == ".zip")
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
      if (taken.count(name) || !validBackupName(name)) continue;
      // Taken before reading, so a name that turns out unreadable or of another kind is not tried
      // again for the second folder. readBackup gets only the name and would be asked the same
      // question twice.
      taken.insert(name);
      auto b = readBackup(name);
      if (b && b->Info.Kind == "settings") out.push_back(std::move(b->Info));
    }
  }
  // The stable sort keeps backups with equal times in the order of folder and name, so the list
  // does not shuffle between calls.
  std::stable_sort(out.begin(), out.end(),
                   [](const BackupInfo& a, const BackupInfo& b) { return laterThan(a.When, b.When); });
  return out;
}

Json previewFileJson(const PreviewFile& f) {
  Json v = Json::object();
  v["file"] = f.File;
  v["target"] = f.Target;
  v["part"] = f.Part;
  v["status"] = f.Status;
  return v;
}

Result<Preview> previewRestore(const std::string& name, const std::vector<std::string>& parts,
                               const Install& in) {
  auto backup = readBackup(name);
  if (!backup) return fault(backup.error());
  const auto& archive = backup->Archive;
  Preview out;
  // steps and out.Files grow together, so row k describes step k. The status loop below relies on
  // this, and the rows may be sorted only after it.
  std::vector<RestoreStep> steps;
  for (std::size_t i = 0; i < archive.count(); ++i) {
    const auto& entry = archive.name(i);
    auto part = partOf(entry);
    if (!ticked(parts, part)) continue;
    auto target = targetFor(in, entry, part);
    if (target.empty()) continue;
    steps.push_back({i, target});
    // The row names the file the restore would write (for user.cfg, the
    // spelling on disk) and compares it, whatever its part.
    out.Files.push_back({entry, target, part, isFile(target) ? "replace" : "add"});
  }
  // The restore's own limits come first: a backup it would refuse is
  // refused here too, before anything is unpacked.
  if (auto declared = checkDeclared(archive, steps); !declared) return fault(declared.error());
  // "Same" needs no unpacking: the sizes, then the file's CRC-32 against
  // the one the archive keeps for the entry.
  for (std::size_t k = 0; k < steps.size(); ++k) {
    auto& row = out.Files[k];
    if (row.Status != "replace") continue;
    // Any doubt leaves the row at "replace": a size that cannot be read or differs, an entry
    // without a CRC, or a file whose own CRC cannot be had within kEntryLimit. The file is read
    // only when the sizes agree, so 500 bytes on disk against 600 in the archive is settled
    // without opening it.
    std::error_code ec;
    auto size = fs::file_size(toPath(row.Target), ec);
    auto crc = archive.crc(steps[k].Index);
    if (ec || size != archive.size(steps[k].Index) || !crc) continue;
    if (auto mine = fileCrc32(row.Target, kEntryLimit); mine && *mine == *crc) row.Status = "same";
  }
  std::sort(out.Files.begin(), out.Files.end(),
            [](const PreviewFile& a, const PreviewFile& b) { return a.File < b.File; });
  if (out.Files.empty()) return fault(kNothingTicked);
  out.Backup = std::move(backup->Info);
  return out;
}

RestoreResult restoreSettings(const std::string& name, const std::vector<std::string>& parts,
                              const Install& in) {
  RestoreResult out;
  auto backup = readBackup(name);
  if (!backup) {
    out.Error = backup.error();
    return out;
  }
  const auto& files = backup->Info.Files;
  // A backup without a file list is answered like one with nothing in the ticked parts, before any
  // step is built.
  if (!files || std::none_of(files->begin(), files->end(),
                             [&](const std::string& f) { return ticked(parts, partOf(f)); })) {
    out.Error = kNothingTicked;
    return out;
  }
  const auto& archive = backup->Archive;
  std::vector<RestoreStep> steps;
  for (std::size_t i = 0; i < archive.count(); ++i) {
    auto part = partOf(archive.name(i));
    if (!ticked(parts, part)) continue;
    // The entry's own name must lead inside the channel even for user.cfg, where targetFor may use
    // the spelling on disk and never look at that name.
    if (targetInside(in.Path, archive.name(i)).empty()) continue;
    steps.push_back({i, targetFor(in, archive.name(i), part)});
  }
  // The safety backup covers all settings of the channel, not only the ticked parts. settingsFiles
  // is called here, before any write, and an empty result means there is nothing to save.
  restoreSteps(archive, steps, !settingsFiles(in).empty(), [&] { return makeSettingsBackup(in, "before-restore"); },
               kRestoreSettingsHow, out);
  return out;
}

Result<BackupInfo> importBackup(const std::string& fileName, const std::string& bytes) {
  // The zip is opened from memory and judged there, so the refusals below leave no file behind.
  auto archive = ZipReader::openBytes(bytes);
  if (!archive) return fault("that file isn't a zip");
  const auto& names = archive->names();
  if (std::none_of(names.begin(), names.end(), [](const std::string& n) { return !partOf(n).empty(); }))
    return fault("that zip holds no Star Citizen settings from Korvane");
  // Only entries with a part are searched for duplicates; the others would not be restored, so a
  // repeated name among them does no harm.
  std::vector<std::string> named;
  for (const auto& n : names)
    if (!partOf(n).empty()) named.push_back(n);
  if (auto twice = duplicateName(named); !twice.empty())
    return fault("that zip holds " + twice + " twice (names that differ only in letter case are one file on Windows)");

  // Both slashes count on every system, so "C:\Temp\a.zip" is cut to "a.zip" also where a
  // backslash is an ordinary character.
  auto slash = fileName.find_last_of("\\/");
  std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  auto local = korvaneDocs("Backups");
  auto now = nowLocal();
  std::string name = validBackupName(base) ? base : "SC-IMPORTED-" + stampOf(now) + "-settings.zip";

  // A name already held by a different backup (here or in the shared
  // folder) gets the current time stamp, moved on a second at a time until
  // it is free; the same bytes under the name are the same backup. The
  // import always leaves a local copy: one only in the shared folder could
  // be deleted there.
  static const RE2 stamp(R"(-\d{8}-\d{6})");
  // The read is limited to the size of the import, since a longer file cannot be equal to it.
  auto sameBytesIn = [&](const std::string& folder, const std::string& n) {
    auto there = readFile(toPath(joinPath(folder, n)), bytes.size());
    return there && *there == bytes;
  };
  auto existsIn = [](const std::string& folder, const std::string& n) {
    // symlink_status looks at the link itself, so a link that leads nowhere still counts as
    // holding its name.
    std::error_code ec;
    return !folder.empty() && fs::exists(fs::symlink_status(toPath(joinPath(folder, n)), ec));
  };
  auto shared = shareDir();
  bool stored = false;
  Moment t = now;
  // Attempt 0 tries the name as it came, attempt 1 the current time, attempt 2 one second later,
  // and so on. The limit keeps the search within an hour of now and makes sure it ends.
  for (int attempt = 0; attempt < 3600 && !stored; ++attempt) {
    if (attempt > 0) {
      std::string stem = base.size() >= 4 && base.substr(base.size() - 4) == ".zip"
                             ? base.substr(0, base.size() - 4)
                             : base;
      // Only the stamp changes, so the channel and the suffix of the original name survive. A base
      // without a stamp stays as it is, and if that is no valid backup name, the SC-IMPORTED form
      // below carries the time instead.
      RE2::GlobalReplace(&stem, stamp, "-" + stampOf(t));
      name = stem + ".zip";
      if (!validBackupName(name)) name = "SC-IMPORTED-" + stampOf(t) + "-settings.zip";
      t = localMoment(t.Seconds + 1);
    }
    if (existsIn(local, name)) {
      // Equal bytes end the loop through its condition, without a second copy; different ones send
      // it on to the next second.
      stored = sameBytesIn(local, name);
      continue;
    }
    // The same bytes in the shared folder may be copied under their name.
    if (existsIn(shared, name) && !sameBytesIn(shared, name)) continue;
    auto made = writeFileOnce(toPath(joinPath(local, name)), bytes);
    if (!made) return fault(made.error());
    // The name can be taken between the check above and the write. If so, the same bytes still
    // count as stored, and different ones lead to another attempt.
    stored = *made || sameBytesIn(local, name);
  }
  if (!stored) return fault("no free backup name is left for this time");
  // The answer is read back from the stored file by its name, so it describes the backup as later
  // calls will see it.
  auto read = readBackup(name);
  if (!read) return fault(read.error());
  return std::move(read->Info);
}
