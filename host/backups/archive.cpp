/*
 * Names, lists, reads, stores and restores backup zips, which lie in a local folder or a shared
 * one. Patterns sort entry names into parts, and reading leaves out of the file list what belongs
 * to none. Reading goes from a checked name through the folder lookup to an open archive with its
 * details; storing tries later seconds until a name is free. A restore first checks its steps,
 * then makes a safety backup if there is something to save, then stages the files and commits them
 * as one batch, so a bad archive is refused before the game's folder is touched.
 */
#include "archive.h"

#include <re2/re2.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <system_error>

#include "channel_path.h"
#include "files.h"
#include "folders.h"
#include "letter_case.h"
#include "platform.h"
#include "text.h"

namespace {

// 1,048,576 bytes: the cap on how much of the metadata entry is read into memory.
constexpr std::uint64_t kMetadataLimit = 1u << 20;
// Each attempt moves the name on by one second, so the search covers one hour from the requested
// time.
constexpr int kNameAttempts = 3600;

// Whole-name, case-sensitive patterns, built once.
struct Patterns {
  // Takes "SC-LIVE-", eight digits, "-", six digits and ".zip", with an optional ending such as
  // "-settings". No slash can match, so a name that passes cannot lead out of the folder it is
  // joined to. The ending takes lower-case letters and hyphens but no digits.
  RE2 name{R"(^SC-[A-Za-z0-9-]+-\d{8}-\d{6}(-[a-z-]+)?\.zip$)"};
  // The class holds no slash, so files in deeper folders don't match. The 1 to 120 characters are
  // counted without ".xml".
  RE2 mapping{R"(^user/client/0/controls/mappings/[A-Za-z0-9_. -]{1,120}\.xml$)"};
  // The group captures the file name with its ".xml", which partOf needs to tell the action maps
  // from the other profile files.
  RE2 profile{std::string(R"(^user/client/0/Profiles/default/()") + kFileClass + R"(\.xml)$)"};
  RE2 character{std::string("^user/client/0/customcharacters/") + kFileClass + R"(\.chf$)"};
  RE2 frontend{std::string("^user/client/0/frontend/") + kFileClass + R"(\.xml$)"};
  RE2 filter{R"(^user/client/0/Profiles/(ActiveFilters|StringFilters)\.xml$)"};
  // Usable in the initializers above although declared after them, because it is a compile-time
  // constant and they see the whole class.
  static constexpr const char* kFileClass = "[A-Za-z0-9_. ()-]{1,120}";
};

// The patterns are compiled at the first call and then shared; the language makes that first
// construction happen once even with several threads.
const Patterns& patterns() {
  static const Patterns p;
  return p;
}

// Refers to the caller's characters without copying them, so the text must outlive the match.
re2::StringPiece piece(std::string_view s) { return re2::StringPiece(s.data(), s.size()); }

std::string backupsFolder() { return korvaneDocs("Backups"); }

// Follows links: a link to a file counts, while a dangling link, a folder or a path that cannot be
// examined does not.
bool existsAsFile(const std::string& path) {
  std::error_code ec;
  auto st = fs::status(toPath(path), ec);
  return !ec && fs::exists(st) && !fs::is_directory(st);
}

// The metadata's fields, keys matched without regard to letter case; a
// value of another type leaves its field as it was.
void readMetadata(std::string_view text, BackupInfo& info) {
  auto parsed = parseOutsideJSON(text);
  if (!parsed || !parsed->is_object()) return;
  const Json& meta = *parsed;
  std::string when;
  const std::pair<const char*, std::string*> fields[] = {
      {"channel", &info.Channel}, {"source", &info.Source},     {"note", &info.Note}, {"when", &when},
      {"kind", &info.Kind},       {"computer", &info.Computer}, {"pc", &info.PC}};
  // If two keys differ only in letter case, the one met later in this loop wins.
  for (auto it = meta.begin(); it != meta.end(); ++it) {
    if (!it.value().is_string()) continue;
    for (const auto& [key, field] : fields)
      if (sameIgnoringCase(it.key(), key)) *field = it.value().get<std::string>();
  }
  // A missing or unreadable time leaves the moment the caller had set, which is the file's
  // modification time.
  if (auto m = parseRfc3339(when)) info.When = *m;
}

// Looks for "-settings" as a whole word of the name: "SC-LIVE-...-settings.zip" and
// "...-settings-old.zip" count, "...-settingsold.zip" does not.
bool kindByName(const std::string& name) {
  std::string_view base = name;
  if (base.size() >= 4 && base.substr(base.size() - 4) == ".zip") base.remove_suffix(4);
  const std::string_view end = "-settings";
  return (base.size() >= end.size() && base.substr(base.size() - end.size()) == end) ||
         base.find("-settings-") != std::string_view::npos;
}

}  // namespace

// Answers the part an entry belongs to, or empty text for a file that has no place in a backup.
// The order matters: the exact action maps path is tested before the profile pattern, which would
// match it too.
std::string partOf(std::string_view entry) {
  const auto& p = patterns();
  auto e = piece(entry);
  if (entry == "user/client/0/Profiles/default/actionmaps.xml" || RE2::PartialMatch(e, p.mapping))
    return "bindings";
  std::string file;
  if (RE2::PartialMatch(e, p.profile, &file)) {
    std::string low = file;
    for (auto& c : low) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    // Other spellings and copies, such as "ActionMaps.xml" or "actionmaps_old.xml", get no part at
    // all: they are neither the bindings file nor an option. The lowering above covers ASCII
    // alone, which is all the pattern lets through.
    return low.rfind("actionmaps", 0) == 0 ? "" : "options";
  }
  if (RE2::PartialMatch(e, p.character)) return "characters";
  if (RE2::PartialMatch(e, p.frontend) || RE2::PartialMatch(e, p.filter)) return "interface";
  if (sameName(entry, "user.cfg")) return "usercfg";
  return "";
}

// A part without entries is absent from the map, not present with a zero.
std::map<std::string, long long> partsOf(const std::vector<std::string>& entries) {
  std::map<std::string, long long> counts;
  for (const auto& e : entries) {
    auto part = partOf(e);
    if (!part.empty()) ++counts[part];
  }
  return counts;
}

// Narrower than partOf: entries of the other parts, such as options or characters, are recognized
// there but refused here.
bool allowedInBackup(std::string_view entry) { return partOf(entry) == "bindings"; }

bool validBackupName(std::string_view name) { return RE2::PartialMatch(piece(name), patterns().name); }

// Puts the pieces together without checking them; storeNewBackup tests the result against the name
// pattern.
std::string backupName(const std::string& channel, const Moment& when, const std::string& suffix) {
  return "SC-" + channel + "-" + stampOf(when) + (suffix.empty() ? "" : "-" + suffix) + ".zip";
}

Json backupInfoJson(const BackupInfo& b) {
  Json v = Json::object();
  v["name"] = b.Name;
  v["channel"] = b.Channel;
  v["source"] = b.Source;
  v["note"] = b.Note;
  v["kind"] = b.Kind;
  v["computer"] = b.Computer;
  v["files"] = textListOrNull(b.Files);
  if (b.Parts) {
    Json parts = Json::object();
    for (const auto& [part, n] : *b.Parts) parts[part] = n;
    v["parts"] = parts;
  } else {
    // Null says the parts were not worked out, while an empty object says the backup holds none.
    v["parts"] = nullptr;
  }
  v["size"] = b.Size;
  v["when"] = rfc3339(b.When);
  v["pc"] = b.PC;
  v["where"] = b.Where;
  v["thisPC"] = b.ThisPC;
  return v;
}

// A local file wins over a shared one of the same name. When neither exists the local path is
// returned all the same, so callers must still be ready for a missing file.
BackupLocation backupPath(const std::string& name) {
  auto local = joinPath(backupsFolder(), name);
  if (existsAsFile(local)) return {local, "local"};
  auto shared = shareDir();
  if (!shared.empty()) {
    auto there = joinPath(shared, name);
    if (existsAsFile(there)) return {there, "shared"};
  }
  return {local, "local"};
}

namespace {

Result<OpenBackup> readBackupOrThrow(const std::string& name) {
  // Comes first because the name is about to be joined to a folder path.
  if (!validBackupName(name)) return fault("not a Korvane backup");
  auto where = backupPath(name);
  std::error_code ec;
  auto path = toPath(where.Path);
  auto size = fs::file_size(path, ec);
  if (ec) return fault("that backup is gone");
  auto mtime = fs::last_write_time(path, ec);
  if (ec) return fault("that backup is gone");
  auto archive = ZipReader::openFile(where.Path);
  if (!archive) return fault("that backup can't be read");

  BackupInfo info;
  info.Name = name;
  info.Size = static_cast<std::int64_t>(size);
  // The modification time goes in before the entries are read, so that a valid time in the
  // metadata can replace it.
  info.When = fileMoment(mtime);
  info.Where = where.Where;
  // Entries that are neither the metadata nor a known part are skipped. The file list stays unset
  // until the first match.
  for (std::size_t i = 0; i < archive->count(); ++i) {
    const auto& entry = archive->name(i);
    if (entry == kMetadataEntry) {
      auto text = archive->readPrefix(i, kMetadataLimit);
      if (text) readMetadata(*text, info);
    } else if (!partOf(entry).empty()) {
      if (!info.Files) info.Files.emplace();
      info.Files->push_back(entry);
    }
  }
  // The fallbacks wait until the loop is over, because the metadata may be any entry of the
  // archive. A kind it states is kept; the name decides only when there is none.
  if (info.Kind.empty() && kindByName(name)) info.Kind = "settings";
  info.Parts = partsOf(info.Files.value_or(std::vector<std::string>{}));
  if (info.PC.empty()) info.PC = info.Computer;
  // A backup that names no computer is never taken for this PC's own.
  info.ThisPC = !info.Computer.empty() && sameName(info.Computer, platform::hostName());
  return OpenBackup{std::move(*archive), std::move(info)};
}

}  // namespace

Result<OpenBackup> readBackup(const std::string& name) {
  // A backup may come from another PC through the shared folder: whatever
  // it holds, it is one unreadable backup, never the end of a listing.
  try {
    return readBackupOrThrow(name);
  } catch (const std::exception&) {
    return fault("that backup can't be read");
  }
}

// Walks the local folder alone. A folder that is missing or cannot be opened gives an empty list,
// and a backup that cannot be read is left out without stopping the others.
std::vector<BackupInfo> listBackups() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(toPath(backupsFolder()), ec), end; !ec && it != end; it.increment(ec)) {
    auto name = fromPath(it->path().filename());
    // A cheap first filter; readBackup applies the full pattern. Seven characters are "SC-" plus
    // ".zip", so the two cannot overlap and substr stays in range.
    if (name.size() >= 7 && name.rfind("SC-", 0) == 0 && name.substr(name.size() - 4) == ".zip")
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  std::vector<BackupInfo> out;
  for (const auto& name : names)
    if (auto b = readBackup(name)) out.push_back(std::move(b->Info));
  // Newest first. The sort is stable, so backups of the same moment keep the name order made
  // above.
  std::stable_sort(out.begin(), out.end(),
                   [](const BackupInfo& a, const BackupInfo& b) { return laterThan(a.When, b.When); });
  return out;
}

std::string metadataText(const nlohmann::json& meta) {
  // nlohmann::json keeps object keys in byte order.
  std::string text = jsonIndented(Json(meta));
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // U+2028 and U+2029 take three bytes in UTF-8 and are written as escapes, which mean the same
    // in JSON. Skipping two more bytes, plus the loop's own step, passes the whole character. Near
    // the end compare looks at what is left, so it cannot run past the text.
    if (text.compare(i, 3, "\xE2\x80\xA8") == 0) {
      out += "\\u2028";
      i += 2;
    } else if (text.compare(i, 3, "\xE2\x80\xA9") == 0) {
      out += "\\u2029";
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool backupNameTaken(const std::string& name) {
  std::error_code ec;
  // Looks at the link itself, so a dangling link or a folder also takes the name, although
  // existsAsFile would not find a backup there.
  if (fs::exists(fs::symlink_status(toPath(joinPath(backupsFolder(), name)), ec))) return true;
  auto shared = shareDir();
  return !shared.empty() && fs::exists(fs::symlink_status(toPath(joinPath(shared, name)), ec));
}

// Answers the later of the first two names that share a key, in the spelling it was given, or
// empty text when all differ.
std::string duplicateName(const std::vector<std::string>& names) {
  std::set<std::string> seen;
  for (const auto& n : names)
    if (!seen.insert(nameKey(n)).second) return n;
  return "";
}

// Both callbacks get the moment being tried, so the name and the time written inside the archive
// stay the same when the search moves on. The caller learns the final moment from the result.
Result<NewBackup> storeNewBackup(const std::string& folder, Moment when,
                                 const std::function<std::string(const Moment&)>& nameFor,
                                 const std::function<Result<void>(const Moment&, const std::string& temp)>& writeFor) {
  makeFolders(toPath(folder));
  // The moment is rebuilt from its seconds, so a stamp ending in 235959 is followed by 000000 of
  // the next day, not by 235960.
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, when = localMoment(when.Seconds + 1)) {
    auto name = nameFor(when);
    // A name that fails the pattern could never be read back.
    if (!validBackupName(name)) return fault("not a Korvane backup");
    if (backupNameTaken(name)) continue;
    auto target = toPath(joinPath(folder, name));
    std::string temp;
    auto made = writeFileOnce(target, [&](const fs::path& t) {
      temp = fromPath(t);
      return writeFor(when, temp);
    });
    if (!made) {
      // The player knows the backup's name, not the temporary file's.
      auto text = made.error();
      if (auto at = temp.empty() ? std::string::npos : text.find(temp); at != std::string::npos)
        text.replace(at, temp.size(), fromPath(target));
      return fault(text);
    }
    // No error, but the file was not made under this name: try the next second.
    if (!*made) continue;
    std::error_code ec;
    auto size = fs::file_size(target, ec);
    // The backup exists by now, so a size that cannot be read is reported as 0 and not as a
    // failure.
    return NewBackup{name, when, ec ? 0 : static_cast<std::int64_t>(size)};
  }
  return fault("no free backup name is left for this time");
}

// Compares the paths as text, without asking the disk. For "/g/LIVE" and "../PTU/user.cfg" the
// target is "/g/PTU/user.cfg", which is "../PTU/user.cfg" seen from the base, so the answer is
// empty. "user/../USER.cfg" stays inside and passes; an entry that comes out as the folder itself
// is refused.
std::string targetInside(const std::string& channelDir, const std::string& entry) {
  auto base = toPath(channelDir).lexically_normal();
  auto target = (toPath(channelDir) / toPath(entry).make_preferred()).lexically_normal();
  auto rel = target.lexically_relative(base);
  if (rel.empty() || rel.is_absolute() || rel == "." || *rel.begin() == "..") return "";
  // Into the folders as the game spelled them on this disk.
  return channelPath(channelDir, entry);
}

Result<void> checkDeclared(const ZipReader& archive, const std::vector<RestoreStep>& steps) {
  std::size_t files = 0;
  // Counts the whole archive except its metadata, not just the entries chosen for this restore.
  for (const auto& n : archive.names()) files += n != kMetadataEntry;
  if (files > kBackupFileLimit)
    return fault("that backup holds " + std::to_string(files) + " files, more than the " +
                 std::to_string(kBackupFileLimit) + " a restore takes");
  // Two entries for one file (the same name, or names that differ only in
  // letter case) would overwrite each other, the last silently winning.
  std::set<std::string> targets;
  for (const auto& s : steps)
    if (!targets.insert(nameKey(s.Target)).second)
      return fault("that backup holds " + archive.name(s.Index) +
                   " twice (names that differ only in letter case are one file on Windows)");
  std::uint64_t declared = 0;
  for (const auto& s : steps) {
    auto size = archive.size(s.Index);
    // Each size is tested before it is added, so one enormous declared size cannot wrap the sum
    // around. Exactly the limit is still accepted.
    if (size > kEntryLimit) return fault(archive.name(s.Index) + " in that backup is larger than 16 MiB");
    declared += size;
  }
  if (declared > kRestoreTotalLimit)
    return fault("that backup would write more than the " + std::to_string(kRestoreTotalLimit >> 20) +
                 " MiB a restore may write");
  return {};
}

// The declared sizes go first because they cost no unpacking. Then each entry is unpacked and
// dropped again, so one entry's content is held at a time; writeSteps reads them anew.
Result<void> checkSteps(const ZipReader& archive, const std::vector<RestoreStep>& steps) {
  const std::string nothing = "; nothing was restored";
  if (auto declared = checkDeclared(archive, steps); !declared) return fault(declared.error() + nothing);
  // Then the bytes the archive really holds, which a hostile archive may
  // understate.
  std::uint64_t total = 0;
  for (const auto& s : steps) {
    auto data = archive.read(s.Index, kEntryLimit);
    if (!data) {
      if (data.errorKind() == ErrorKind::TooLarge)
        return fault(archive.name(s.Index) + " in that backup is larger than 16 MiB" + nothing);
      return fault(data.error());
    }
    total += data->size();
    // Tested inside the loop, so unpacking stops at the first entry that goes over the total.
    if (total > kRestoreTotalLimit)
      return fault("that backup would write more than the " + std::to_string(kRestoreTotalLimit >> 20) +
                   " MiB a restore may write" + nothing);
  }
  return {};
}

// Applies the restore's own limits when a backup is made, so that one too large to restore is
// refused while the player can still act on it.
Result<void> checkBackupFits(const std::string& channel, const std::vector<std::string>& paths) {
  const std::string notMade = ", more than a restore takes, so no backup was made";
  if (paths.size() > kBackupFileLimit)
    return fault("there are " + std::to_string(paths.size()) + " files to back up in " + channel +
                 ", more than the " + std::to_string(kBackupFileLimit) + " a restore takes, so no backup was made");
  std::uint64_t total = 0;
  for (const auto& p : paths) {
    std::error_code ec;
    auto size = fs::file_size(toPath(p), ec);
    if (ec) continue;  // the archive writer reports a file it cannot read
    if (size > kEntryLimit) return fault(p + " is larger than 16 MiB" + notMade);
    total += size;
  }
  if (total > kRestoreTotalLimit)
    return fault("the files to back up in " + channel + " come to more than " +
                 std::to_string(kRestoreTotalLimit >> 20) + " MiB" + notMade);
  return {};
}

// Stages every file before the commit, so an entry that fails to read or stage ends the restore
// with no target replaced.
Result<void> writeSteps(const ZipReader& archive, const std::vector<RestoreStep>& steps) {
  const std::string nothing = "; nothing was changed";
  FileBatch batch;
  for (const auto& s : steps) {
    auto data = archive.read(s.Index, kEntryLimit);
    if (!data)
      return fault((data.errorKind() == ErrorKind::TooLarge
                        ? archive.name(s.Index) + " in that backup is larger than 16 MiB"
                        : data.error()) +
                   nothing);
    if (auto staged = batch.stage(toPath(s.Target), *data); !staged) return fault(staged.error() + nothing);
  }
  auto done = batch.commit();
  // A partly written batch is passed on as it is: "nothing was changed" would be untrue, and
  // restoreSteps needs the error kind to add its advice.
  if (!done && done.errorKind() != ErrorKind::PartlyWritten) return fault(done.error() + nothing);
  return done;
}

// The text continues an error message, hence the leading full stop; without a safety backup there
// is nothing to advise.
std::string safetyBackupAdvice(const std::string& safety, const std::string& howToRestore) {
  if (safety.empty()) return "";
  return ". What was there before is in the safety backup " + safety + ": to put it back, " + howToRestore;
}

// The outcome is told through `out`: an error text when a stage fails, otherwise the targets
// written. The safety backup comes after the checks, so a refused archive does not leave one
// behind, and before the writing, so it holds the old files.
void restoreSteps(const ZipReader& archive, const std::vector<RestoreStep>& steps, bool somethingToSave,
                  const std::function<Result<BackupInfo>()>& safetyBackup, const std::string& howToRestore,
                  RestoreResult& out) {
  if (auto checked = checkSteps(archive, steps); !checked) {
    out.Error = checked.error();
    return;
  }
  if (somethingToSave) {
    auto safety = safetyBackup();
    if (!safety) {
      out.Error = "the safety backup before this restore could not be made, so nothing was restored: " + safety.error();
      return;
    }
    // Recorded before writing, so the name is still reported when the write fails.
    out.SafetyBackup = safety->Name;
  }
  auto written = writeSteps(archive, steps);
  if (!written) {
    out.Error = written.error();
    if (written.errorKind() == ErrorKind::PartlyWritten)
      out.Error += safetyBackupAdvice(out.SafetyBackup, howToRestore);
    return;
  }
  // Filled after the whole batch is committed; after a partial write the list gains nothing and
  // the error text has to tell the story.
  for (const auto& s : steps) out.Written.push_back(s.Target);
}
