/*
 * Packs a channel's actionmaps.xml and mapping layouts into a new zip, and writes the bindings
 * entries of such a zip back into a channel. Both directions start from the same look at the disk:
 * gatherItems supplies the files of a backup and, through hasBindings, tells a restore whether
 * there is anything to save first. restoreBackup hands its chosen entries to restoreSteps along
 * with a callback that runs makeBackup.
 */
#include "bindings_backup.h"

#include <algorithm>
#include <system_error>

#include "files.h"
#include "folders.h"

namespace {

struct Item {
  std::string rel;  // entry name
  std::string abs;  // path on disk
};

// actionmaps.xml comes first, then the layouts sorted by path, so the entry order does not depend
// on how the system lists the folder. A missing mappings folder sets ec and adds nothing.
std::vector<Item> gatherItems(const Install& in) {
  std::vector<Item> items;
  if (isFile(in.Actionmaps)) items.push_back({"user/client/0/Profiles/default/actionmaps.xml", in.Actionmaps});
  // Every XML file of the folder, also names a restore would refuse: the
  // backup keeps what the player has.
  std::vector<std::string> layouts;
  std::error_code ec;
  for (fs::directory_iterator it(toPath(in.Mappings), ec), end; !ec && it != end; it.increment(ec)) {
    auto name = fromPath(it->path().filename());
    // The length test keeps size() - 4 from wrapping. The match is exact, so "UPPER.XML" is left
    // out.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".xml") != 0) continue;
    // A folder that happens to end in .xml is no layout and must not fail
    // the backup of the files beside it.
    if (isFile(fromPath(it->path()))) layouts.push_back(fromPath(it->path()));
  }
  std::sort(layouts.begin(), layouts.end());
  for (const auto& abs : layouts)
    items.push_back({"user/client/0/controls/mappings/" + fromPath(toPath(abs).filename()), abs});
  return items;
}

}  // namespace

bool hasBindings(const Install& in) { return !gatherItems(in).empty(); }

Result<BackupInfo> makeBackup(const Install& in, const std::string& note) {
  auto items = gatherItems(in);
  if (items.empty())
    return fault("there are no bindings to back up in " + in.Channel +
                 " yet (start the game once and change a setting, or install a layout first)");
  std::vector<std::string> files, paths;
  for (const auto& item : items) {
    files.push_back(item.rel);
    paths.push_back(item.abs);
  }
  if (auto fits = checkBackupFits(in.Channel, paths); !fits) return fault(fits.error());
  // The files stream from the disk into the archive file: none is held in
  // memory whole.
  auto writeFor = [&](const Moment& when, const std::string& temp) -> Result<void> {
    nlohmann::json meta = {{"app", kAppName}, {"channel", in.Channel}, {"source", in.Path},
                           {"note", note},    {"when", rfc3339(when)}, {"files", files}};
    std::vector<ZipEntry> all;
    for (const auto& item : items) all.push_back({item.rel, "", when, item.abs});
    // Metadata goes last, so file entries count from index 0.
    all.push_back({kMetadataEntry, metadataText(meta), std::nullopt});
    return zipToFile(temp, all);
  };
  auto nameFor = [&](const Moment& when) { return backupName(in.Channel, when, note); };
  // The name and the metadata both come from the moment storeNewBackup passes in. It may differ
  // from nowLocal() when a name is taken, so info below copies the stored name and time.
  auto stored = storeNewBackup(korvaneDocs("Backups"), nowLocal(), nameFor, writeFor);
  if (!stored) return fault(stored.error());

  BackupInfo info;
  info.Name = stored->Name;
  info.Channel = in.Channel;
  info.Source = in.Path;
  info.Note = note;
  info.Files = files;
  info.Size = stored->Size;
  info.When = stored->When;
  return info;
}

RestoreResult restoreBackup(const std::string& name, const Install& in) {
  RestoreResult out;
  auto backup = readBackup(name);
  if (!backup) {
    out.Error = backup.error();
    return out;
  }
  if (!backup->Info.Parts || !backup->Info.Parts->count("bindings")) {
    out.Error = "that backup holds no bindings";
    return out;
  }
  const auto& archive = backup->Archive;
  std::vector<RestoreStep> steps;
  for (std::size_t i = 0; i < archive.count(); ++i) {
    // An entry that is not allowed, or has no target inside the channel, is skipped without
    // failing the restore. The step keeps the archive's index, not its own position.
    if (!allowedInBackup(archive.name(i))) continue;
    auto target = targetInside(in.Path, archive.name(i));
    if (!target.empty()) steps.push_back({i, target});
  }
  // hasBindings runs here, before any write, so it judges the channel as the player left it.
  restoreSteps(archive, steps, hasBindings(in), [&] { return makeBackup(in, "before-restore"); },
               kRestoreBindingsHow, out);
  return out;
}
