/*
 * Turns a folder the player names into a StarCitizen folder, or empty text. starCitizenRoot is
 * tried first, and the cleaned path goes to the search below only when that gives nothing. The
 * search probes fixed install paths, then walks the tree level by level; a folder with an
 * installed channel ends it at once, while the first one without is kept as the fallback.
 */
#include "game_folder.h"

#include <algorithm>
#include <deque>
#include <system_error>
#include <utility>
#include <vector>

#include "discovery.h"
#include "files.h"
#include "folders.h"
#include "text.h"

namespace {

const char* const kUsualPlaces[] = {
    "drive_c/Program Files/Roberts Space Industries", "drive_c/Program Files (x86)/Roberts Space Industries",
    "Program Files/Roberts Space Industries",         "Program Files (x86)/Roberts Space Industries",
    "Roberts Space Industries",
};

bool hasInstalledChannel(const std::string& root) {
  for (const auto& channel : channels)
    if (channelLooksInstalled(joinPath(root, channel))) return true;
  return false;
}

}  // namespace

std::string starCitizenBelow(const std::string& folder, int depth, int folderLimit) {
  if (folder.empty() || !isDir(folder)) return "";
  for (const char* place : kUsualPlaces) {
    auto root = joinPath(joinPath(folder, fromPath(toPath(place).make_preferred())), "StarCitizen");
    if (isDir(root) && hasInstalledChannel(root)) return root;
  }
  std::string firstFound;
  // Levels count from the named folder at 0. With depth 4, levels 0 to 3 are listed, so a
  // StarCitizen folder is seen at most four levels down.
  std::deque<std::pair<fs::path, int>> queue{{toPath(folder), 0}};
  int listed = 0;
  while (!queue.empty() && listed < folderLimit) {
    auto [dir, level] = std::move(queue.front());
    queue.pop_front();
    ++listed;
    std::vector<fs::path> inside;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code kind;
      if (!it->is_directory(kind)) continue;
      auto name = fromPath(it->path().filename());
      if (sameIgnoringCase(name, "StarCitizen")) {
        auto root = fromPath(it->path());
        if (hasInstalledChannel(root)) return root;
        if (firstFound.empty()) firstFound = root;
        continue;
      }
      // A prefix's drive letters link to whole disks, "/" among them.
      if (sameIgnoringCase(name, "dosdevices")) continue;
      if (level + 1 < depth) inside.push_back(it->path());
    }
    // Directory order is unspecified; sorting fixes which subfolders are visited first and which
    // fall within folderLimit.
    std::sort(inside.begin(), inside.end());
    for (auto& sub : inside) queue.emplace_back(std::move(sub), level + 1);
  }
  return firstFound;
}

std::string gameRootFrom(std::string_view folder) {
  auto root = starCitizenRoot(folder);
  if (!root.empty()) return root;
  return starCitizenBelow(cleanPath(folder));
}
