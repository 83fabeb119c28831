#include "wine_prefixes.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "files.h"
#include "channel_path.h"
#include "platform.h"
#include "text.h"

namespace {

// Configuration files larger than this are not Lutris' or Steam's.
constexpr std::uintmax_t kConfigLimit = 1u << 20;
// Steam libraries at most (one per drive, as a rule).
constexpr std::size_t kSteamLibraries = 64;

std::string homeDir() { return platform::env("HOME").value_or(""); }

// An XDG base folder: the variable when it holds an absolute path, else
// the home folder joined with the default.
fs::path xdgDir(const char* variable, const char* fallback) {
  auto v = platform::env(variable).value_or("");
  if (!v.empty() && v[0] == '/') return toPath(v);
  return toPath(homeDir()) / fallback;
}

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// What the child folders of a large folder gave, kept while the folder is
// unchanged.
struct Remembered {
  fs::file_time_type Stamp;
  std::vector<std::string> Hits;
};
std::mutex rememberedLock;
std::map<std::string, Remembered>& remembered() {
  static std::map<std::string, Remembered> kept;
  return kept;
}

// The names of `dir`'s child folders for which `holds` is true, in name
// order. Looking into each of 100,000 folders would cost seconds on every
// listing, so what a folder of more than RememberAbove entries gave is kept
// until the folder itself changes (an entry added, removed or renamed): a
// child that becomes a prefix inside such a folder is seen then, or when
// the host starts again. Smaller folders, every player's, are looked into
// afresh each time. `what` names the question asked of the children.
std::vector<std::string> childrenThat(const fs::path& dir, std::string_view what,
                                      const std::function<bool(const fs::path&)>& holds, ScanBudget& budget) {
  std::error_code ec;
  // Taken before the listing: a change while it is read shows next time.
  auto stamp = fs::last_write_time(dir, ec);
  if (ec) return {};
  const std::string key = fromPath(dir) + '\n' + std::string(what);
  // One at a time: a page asks several routes at once, and each would look.
  std::lock_guard<std::mutex> hold(rememberedLock);
  auto& kept = remembered();
  if (auto it = kept.find(key); it != kept.end()) {
    if (it->second.Stamp == stamp) return it->second.Hits;
    kept.erase(it);
  }
  auto listing = listFolder(dir, EntryKind::Folders, budget);
  std::vector<std::string> hits;
  bool whole = listing.Whole;
  for (const auto& name : listing.Names) {
    if (!ScanBudget::take(budget.Probes)) {
      whole = false;
      break;
    }
    if (holds(dir / toPath(name))) hits.push_back(name);
  }
  if (whole && listing.Entries > budget.RememberAbove) kept[key] = {stamp, hits};
  return hits;
}

// Text without the quotes YAML or VDF put around it.
std::string unquoted(std::string_view v) {
  if (v.size() >= 2 && v.front() == '\'' && v.back() == '\'') {
    std::string out;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
      out += v[i];
      if (v[i] == '\'' && i + 2 < v.size() && v[i + 1] == '\'') ++i;  // '' stands for '
    }
    return out;
  }
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
    std::string out;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
      if (v[i] == '\\' && i + 2 < v.size()) ++i;
      out += v[i];
    }
    return out;
  }
  return std::string(v);
}

}  // namespace

std::vector<std::string> lutrisPrefixes(std::string_view yaml, const std::string& home) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < yaml.size()) {
    auto end = yaml.find('\n', start);
    if (end == std::string_view::npos) end = yaml.size();
    auto line = trimSpace(yaml.substr(start, end - start));
    start = end + 1;
    if (line.rfind("prefix:", 0) != 0) continue;
    std::string value = trimSpace(std::string_view(line).substr(7));
    if (!value.empty() && value[0] != '"' && value[0] != '\'') {
      if (auto hash = value.find(" #"); hash != std::string::npos) value = trimSpace(value.substr(0, hash));
    } else {
      value = unquoted(value);
    }
    if (value.rfind("~/", 0) == 0 && !home.empty()) value = home + value.substr(1);
    if (!value.empty() && value[0] == '/') out.push_back(value);
  }
  return out;
}

std::vector<std::string> steamLibraryPaths(std::string_view vdf) {
  std::vector<std::string> out;
  constexpr std::string_view key = "\"path\"";
  for (auto at = vdf.find(key); at != std::string_view::npos; at = vdf.find(key, at + key.size())) {
    auto open = vdf.find('"', at + key.size());
    auto lineEnd = vdf.find('\n', at);
    if (open == std::string_view::npos || open > lineEnd) continue;
    std::size_t close = open + 1;
    while (close < vdf.size() && vdf[close] != '"' && vdf[close] != '\n') close += vdf[close] == '\\' ? 2 : 1;
    if (close >= vdf.size() || vdf[close] != '"') continue;
    auto value = unquoted(vdf.substr(open, close - open + 1));
    if (!value.empty() && value[0] == '/') out.push_back(value);
  }
  return out;
}

std::vector<std::string> findWinePrefixes(ScanBudget& budget) {
  std::vector<std::string> out;
  std::set<fs::path> seen;
  auto offer = [&](fs::path p) {
    if (p.empty() || !p.is_absolute() || budget.Prefixes == 0) return;
    p = p.lexically_normal();
    if (!p.has_filename()) p = p.parent_path();
    if (!isFolder(p / "drive_c")) return;
    // The same prefix reached through a link (~/.steam/steam) counts once.
    std::error_code ec;
    auto key = fs::canonical(p, ec);
    if (ec) key = p;
    if (seen.insert(key).second) {
      out.push_back(fromPath(p));
      --budget.Prefixes;
    }
  };
  // Each child folder of `dir` that holds `below`/drive_c, in name order.
  auto offerChildren = [&](const fs::path& dir, const char* below) {
    const std::string question = std::string(below) + "/drive_c";
    const fs::path driveC = fs::path(below) / "drive_c";
    auto holdsPrefix = [&](const fs::path& child) { return isFolder(child / driveC); };
    for (const auto& name : childrenThat(dir, question, holdsPrefix, budget)) offer(dir / toPath(name) / below);
  };

  if (auto w = platform::env("WINEPREFIX"); w && !w->empty()) offer(toPath(*w));
  const auto home = homeDir();
  if (home.empty() || home[0] != '/') return out;
  const fs::path h = toPath(home);
  offer(h / ".wine");
  offerChildren(h / "Games", "");

  const fs::path lutrisFolders[] = {xdgDir("XDG_CONFIG_HOME", ".config") / "lutris/games",
                                    xdgDir("XDG_DATA_HOME", ".local/share") / "lutris/games",
                                    h / ".var/app/net.lutris.Lutris/config/lutris/games",
                                    h / ".var/app/net.lutris.Lutris/data/lutris/games"};
  for (const auto& folder : lutrisFolders)
    for (const auto& name : listFolder(folder, EntryKind::Files, budget).Names) {
      auto file = folder / toPath(name);
      if (file.extension() != ".yml") continue;
      auto text = readWithin(file, kConfigLimit, budget.ConfigFiles, budget.ConfigBytes);
      if (!text) continue;
      for (const auto& prefix : lutrisPrefixes(*text, home)) offer(toPath(prefix));
    }

  // Every Steam installation, and every library folder each one names.
  const fs::path steamRoots[] = {xdgDir("XDG_DATA_HOME", ".local/share") / "Steam", h / ".steam/steam",
                                 h / ".steam/root", h / ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                                 h / ".var/app/com.valvesoftware.Steam/data/Steam"};
  std::vector<fs::path> libraries;
  std::set<fs::path> seenLibraries;
  auto addLibrary = [&](const fs::path& lib) {
    if (libraries.size() >= kSteamLibraries || !isFolder(lib)) return;
    std::error_code ec;
    auto key = fs::canonical(lib, ec);
    if (ec) key = lib;
    if (seenLibraries.insert(key).second) libraries.push_back(lib);
  };
  for (const auto& root : steamRoots) {
    addLibrary(root);
    for (const char* vdf : {"steamapps/libraryfolders.vdf", "config/libraryfolders.vdf"})
      if (auto text = readWithin(root / vdf, kConfigLimit, budget.ConfigFiles, budget.ConfigBytes))
        for (const auto& lib : steamLibraryPaths(*text)) addLibrary(toPath(lib));
  }
  for (const auto& lib : libraries) offerChildren(lib / "steamapps/compatdata", "pfx");
  return out;
}

std::vector<std::string> findWinePrefixes() {
  ScanBudget budget;
  return findWinePrefixes(budget);
}

std::string pathInPrefix(const std::string& prefix, std::string_view windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != ':') return "";
  char letter = lowerAscii(windowsPath[0]);
  if (letter < 'a' || letter > 'z') return "";
  fs::path base;
  if (letter == 'c') {
    base = toPath(prefix) / "drive_c";
  } else {
    // dosdevices/d: is a link to the folder Wine shows as D:.
    auto link = toPath(prefix) / "dosdevices" / std::string{letter, ':'};
    std::error_code ec;
    auto target = fs::read_symlink(link, ec);
    base = ec ? link : (target.is_absolute() ? target : (link.parent_path() / target)).lexically_normal();
  }
  if (!isFolder(base)) return "";
  // The rest, each element as spelled on disk (Wine finds files in any case).
  std::string rel;
  for (char c : windowsPath.substr(2)) rel += c == '\\' ? '/' : c;
  return pathInAnyCase(fromPath(base), rel);
}

std::vector<std::string> launcherFoldersInPrefix(const std::string& prefix, ScanBudget& budget) {
  std::vector<std::string> out;
  const auto users = toPath(prefix) / "drive_c/users";
  auto launcherOf = [](const fs::path& user) { return pathInAnyCase(fromPath(user), "AppData/Roaming/rsilauncher"); };
  auto holdsLauncher = [&](const fs::path& user) { return isFolder(toPath(launcherOf(user))); };
  for (const auto& user : childrenThat(users, "rsilauncher", holdsLauncher, budget))
    out.push_back(launcherOf(users / toPath(user)));
  return out;
}

std::vector<std::string> launcherFoldersInPrefix(const std::string& prefix) {
  ScanBudget budget;
  return launcherFoldersInPrefix(prefix, budget);
}
