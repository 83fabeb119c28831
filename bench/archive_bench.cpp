// listBackups over 1,000 backups in one folder: central directories and
// metadata entries only.
#include <string>
#include <vector>

#include "archive.h"
#include "bench_util.h"
#include "files.h"
#include "folders.h"
#include "test_sandbox.h"

// Builds 1,000 backup zips in a sandbox, then takes the median time of nine listBackups calls and
// reports it against a goal of 200 ms. Building and writing come before the clock starts, so they
// don't count. A backup that cannot be built or written ends the run with 1.
int main() {
  Sandbox box;
  auto folder = korvaneDocs("Backups");
  // Bindings of a realistic size: a 60 KB actionmaps file and five layouts.
  std::string actionmaps;
  for (int i = 0; actionmaps.size() < 60000; ++i)
    actionmaps += "  <action name=\"v_action_" + std::to_string(i) + "\"><rebind input=\"js1_button" +
                  std::to_string(i % 128) + "\"/></action>\n";
  for (int i = 0; i < 1000; ++i) {
    // Each backup gets its own moment, 61 seconds after the last, for its name: a repeated name
    // would leave fewer than 1,000 files to list.
    Moment when = localMoment(1741986902 + i * 61);
    std::vector<ZipEntry> entries = {{"user/client/0/Profiles/default/actionmaps.xml", actionmaps, when}};
    std::vector<std::string> files = {entries[0].Name};
    for (int l = 0; l < 5; ++l) {
      entries.push_back({"user/client/0/controls/mappings/layout_" + std::to_string(l) + ".xml",
                         actionmaps.substr(0, 8000), when});
      files.push_back(entries.back().Name);
    }
    nlohmann::json meta = {{"app", kAppName}, {"channel", "LIVE"}, {"source", "C:\\Games\\StarCitizen\\LIVE"},
                           {"note", ""},      {"when", rfc3339(when)}, {"files", files}};
    entries.push_back({kMetadataEntry, metadataText(meta), std::nullopt});
    auto bytes = zipBytes(entries);
    if (!bytes || !writeFileReplacing(toPath(joinPath(folder, backupName("LIVE", when, ""))), *bytes)) return 1;
  }
  std::size_t listed = 0;
  auto ms = medianMs(9, [&] { listed = listBackups().size(); });
  std::string what = "listBackups, " + std::to_string(listed) + " backups in one folder";
  report(what.c_str(), ms, 200);
  // The goal has no say here: a slow run still ends with 0, a wrong count with 1.
  return listed == 1000 ? 0 : 1;
}
