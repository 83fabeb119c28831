// Restore preview and restore costs:
// - the preview of a zip of 1,000 entries of 16 MiB of zeros each (16 MB on
//   disk, 16 GB unpacked): refused from what the archive declares;
// - the preview of an ordinary settings backup whose files are all on disk
//   already ("same" from sizes and CRC-32, nothing unpacked);
// - a bindings backup and a restore of a channel with 12,000 layouts.
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "archive.h"
#include "bench_util.h"
#include "bindings_backup.h"
#include "files.h"
#include "folders.h"
#include "settings_backup.h"
#include "test_sandbox.h"

namespace {

void put(std::string& b, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xff);
}

// n entries of `size` zeros each, one raw Deflate stream repeated.
std::string zeroZip(int n, std::uint32_t size) {
  std::string zeros(size, '\0');
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::string comp(deflateBound(&z, size), '\0');
  z.next_in = reinterpret_cast<Bytef*>(zeros.data());
  z.avail_in = size;
  z.next_out = reinterpret_cast<Bytef*>(comp.data());
  z.avail_out = static_cast<uInt>(comp.size());
  deflate(&z, Z_FINISH);
  comp.resize(z.total_out);
  deflateEnd(&z);
  auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), size));
  std::string out, cd;
  for (int i = 0; i < n; ++i) {
    std::string name = "user/client/0/customcharacters/c" + std::to_string(i) + ".chf";
    auto offset = out.size();
    put(out, 0x04034b50, 4), put(out, 20, 2), put(out, 0, 2), put(out, 8, 2), put(out, 0, 2), put(out, 0x21, 2);
    put(out, crc, 4), put(out, comp.size(), 4), put(out, size, 4), put(out, name.size(), 2), put(out, 0, 2);
    out += name + comp;
    put(cd, 0x02014b50, 4), put(cd, 20, 2), put(cd, 20, 2), put(cd, 0, 2), put(cd, 8, 2), put(cd, 0, 2);
    put(cd, 0x21, 2), put(cd, crc, 4), put(cd, comp.size(), 4), put(cd, size, 4), put(cd, name.size(), 2);
    put(cd, 0, 2), put(cd, 0, 2), put(cd, 0, 2), put(cd, 0, 2), put(cd, 0, 4), put(cd, offset, 4);
    cd += name;
  }
  auto cdAt = out.size();
  out += cd;
  put(out, 0x06054b50, 4), put(out, 0, 2), put(out, 0, 2), put(out, n, 2), put(out, n, 2);
  put(out, cd.size(), 4), put(out, cdAt, 4), put(out, 0, 2);
  return out;
}

Install channel(const Sandbox& box, const std::string& root) {
  Install in;
  in.Channel = "LIVE";
  in.Path = joinPath(joinPath(box.dir(root), "StarCitizen"), "LIVE");
  in.Mappings = joinPath(in.Path, mappingsRel());
  in.Actionmaps = joinPath(in.Path, actionmapsRel());
  return in;
}

}  // namespace

int main() {
  Sandbox box;
  int failures = 0;

  auto flood = "SC-LIVE-20250314-211502-settings.zip";
  auto bytes = zeroZip(1000, 16u << 20);
  box.write(joinPath(korvaneDocs("Backups"), flood), bytes);
  auto to = channel(box, "B");
  box.write(joinPath(to.Path, "user.cfg"), "a = 1");
  std::string refusal;
  auto ms = medianMs(9, [&] {
    auto p = previewRestore(flood, {"characters"}, to);
    refusal = p ? "" : p.error();
  });
  std::printf("1,000 entries of 16 MiB of zeros, %.1f MB zip: %s\n", bytes.size() / 1e6, refusal.c_str());
  report("previewRestore, refused", ms, 200);
  failures += refusal.empty();

  // An ordinary channel's settings, the same on disk: every row "same".
  auto in = channel(box, "A");
  std::string actionmaps;
  for (int i = 0; actionmaps.size() < 60000; ++i)
    actionmaps += "  <action name=\"v_action_" + std::to_string(i) + "\"><rebind input=\"js1_button" +
                  std::to_string(i % 128) + "\"/></action>\n";
  box.write(in.Actionmaps, actionmaps);
  box.write(joinPath(in.Path, "user/client/0/Profiles/default/attributes.xml"), actionmaps.substr(0, 20000));
  for (int l = 0; l < 20; ++l) box.write(joinPath(in.Mappings, "layout_" + std::to_string(l) + ".xml"), actionmaps);
  box.write(joinPath(in.Path, "user.cfg"), "r_DisplayInfo = 0\n");
  auto made = makeSettingsBackup(in, "");
  if (!made) return 1;
  std::size_t same = 0;
  ms = medianMs(9, [&] {
    auto p = previewRestore(made->Name, {"bindings", "options", "usercfg"}, in);
    same = 0;
    if (p)
      for (const auto& f : p->Files) same += f.Status == "same";
  });
  std::string what = "previewRestore, " + std::to_string(same) + " files already the same";
  report(what.c_str(), ms, 100);
  failures += same != 23;

  // 12,000 layouts: backed up, then restored (a safety backup of them all
  // first, then every file staged and moved in).
  auto big = channel(box, "C");
  box.write(big.Actionmaps, actionmaps);
  makeFolders(toPath(big.Mappings));
  for (int i = 0; i < 12000; ++i)
    std::ofstream(toPath(joinPath(big.Mappings, "layout_" + std::to_string(i) + ".xml")))
        << "<ActionMaps n=\"" << i << "\"/>";
  Result<BackupInfo> backup = fault("not yet");
  ms = medianMs(1, [&] { backup = makeBackup(big, ""); });
  report("makeBackup, 12,000 layouts", ms, 10000);
  if (!backup) return 1;
  RestoreResult restored;
  ms = medianMs(1, [&] { restored = restoreBackup(backup->Name, big); });
  report("restoreBackup, 12,000 layouts (safety backup included)", ms, 20000);
  failures += !restored.ok() || restored.Written.size() != 12001;
  return failures == 0 ? 0 : 1;
}
