/*
 * Collects possible game folders from the user's settings, the launcher's files and the usual
 * places on each drive, then reports the channel folders below them that look installed.
 * starCitizenRoot reduces each path to a root, and installsOn merges the roots without duplicates
 * before pairing them with the channels. Each discovery makes one ScanBudget and passes it down by
 * reference, so the prefix search, the launcher files and the named folders spend from the same
 * object. knownInstall accepts a path only by running a whole discovery and comparing its results.
 */
#include "discovery.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "channel_path.h"
#include "files.h"
#include "letter_case.h"
#include "folders.h"
#include "platform.h"
#include "text.h"
#include "wine_prefixes.h"

// Entries must be in capitals: starCitizenRoot uppercases a folder name before looking it up here,
// so an entry with small letters would never match.
const std::vector<std::string> channels = {"LIVE", "PTU", "EPTU", "TECH-PREVIEW", "HOTFIX"};

namespace {

constexpr std::uintmax_t kLauncherFileLimit = 8u << 20;

std::string lower(std::string s) {
  for (auto& c : s) c = lowerAscii(c);
  return s;
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the suffix.
bool endsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Relative paths written with "/" in the code, given the platform's separator.
std::string native(std::string_view rel) { return fromPath(toPath(rel).make_preferred()); }

// Names in `dir` ending in `suffix` (case-sensitive), in byte order: the
// launcher's files of one kind.
std::vector<std::string> filesEndingIn(const fs::path& dir, std::string_view suffix, ScanBudget& budget) {
  std::vector<std::string> out;
  for (auto& name : listFolder(dir, EntryKind::Files, budget).Names)
    if (endsWith(name, suffix)) out.push_back(std::move(name));
  return out;
}

// How many entries of `dir` end in `suffix` (case-sensitive).
long long countEndingIn(const fs::path& dir, std::string_view suffix) {
  long long n = 0;
  std::error_code ec;
  // The error_code forms do not throw: a missing folder counts as 0, and an error midway ends the
  // loop with the count reached so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (endsWith(fromPath(it->path().filename()), suffix)) ++n;
  return n;
}

// Relative to a drive root, in the order their roots are listed. Most name a folder that holds
// StarCitizen, the last the folder itself; starCitizenRoot takes both.
const char* const kDriveCandidates[] = {"Program Files/Roberts Space Industries",
                                        "Program Files (x86)/Roberts Space Industries",
                                        "Roberts Space Industries", "Games/Roberts Space Industries",
                                        "Games", "StarCitizen"};

}  // namespace

std::string mappingsRel() { return native("user/client/0/controls/mappings"); }
std::string actionmapsRel() { return native("user/client/0/Profiles/default/actionmaps.xml"); }

bool isDir(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(toPath(path), ec);
}

// Anything that exists and is not a folder counts, and links are followed to their target.
bool isFile(const std::string& path) {
  std::error_code ec;
  auto st = fs::status(toPath(path), ec);
  return !ec && fs::exists(st) && !fs::is_directory(st);
}

// The order of the trimming matters: quotes go first, so blanks inside them are removed too, but a
// blank outside a quote shields it and the quote stays in the path.
std::string cleanPath(std::string_view path) {
  std::size_t b = 0, e = path.size();
  while (b < e && path[b] == '"') ++b;
  while (e > b && path[e - 1] == '"') --e;
  while (b < e && isSpaceChar(path[b])) ++b;
  while (e > b && isSpaceChar(path[e - 1])) --e;
  if (b == e) return "";
  fs::path p = toPath(path.substr(b, e - b)).make_preferred().lexically_normal();
  // A trailing separator leaves an empty file name, which parent_path drops: "/a/b/" becomes
  // "/a/b". The second test keeps a bare root such as "/" whole.
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return fromPath(p);
}

std::string starCitizenRoot(std::string_view path) {
  auto cleaned = cleanPath(path);
  if (cleaned.empty() || cleaned == ".") return "";
  fs::path cur = toPath(cleaned);
  // Three rounds look at the folder itself and two parents. From LIVE/user/client the third round
  // reaches LIVE and succeeds; from LIVE/user/client/0 it ends at LIVE/user and the answer is
  // empty.
  for (int level = 0; level < 3; ++level) {
    fs::path parent = cur.parent_path();
    // A one-part relative path has an empty parent; "." stands for it, and the next round then
    // stops because "." is its own parent here.
    if (parent.empty()) parent = ".";
    // The top of a file system is its own parent. Stopping here also means that a StarCitizen
    // folder directly below it is not reported from that path.
    if (parent == cur) return "";
    auto name = fromPath(cur.filename());
    std::string upper = name;
    for (auto& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    if (std::find(channels.begin(), channels.end(), upper) != channels.end() &&
        sameIgnoringCase(fromPath(parent.filename()), "StarCitizen"))
      return fromPath(parent);
    if (sameIgnoringCase(name, "StarCitizen") && isDir(fromPath(cur))) return fromPath(cur);
    if (isDir(fromPath(cur / "StarCitizen"))) return fromPath(cur / "StarCitizen");
    cur = parent;
  }
  return "";
}

// The kind of entry matters as well as its name: a plain file called "user" does not make a
// channel installed.
bool channelLooksInstalled(const std::string& channelDir) {
  if (!isDir(channelDir)) return false;
  return isFile(channelPath(channelDir, "Data.p4k")) || isDir(channelPath(channelDir, "Bin64")) ||
         isDir(channelPath(channelDir, "user"));
}

namespace {
// The Wine prefixes that may hold the game and its launcher (none on Windows).
std::vector<std::string> winePrefixes(ScanBudget& budget) {
  return platform::gameRunsInWinePrefixes() ? findWinePrefixes(budget) : std::vector<std::string>{};
}

// The path matches of one rsilauncher folder's files, in the order of the
// launcher file rules, each file read whole up to 8 MiB.
std::vector<std::string> hintsInLauncherFolder(const fs::path& dir, ScanBudget& budget) {
  // Files are gathered in the order they are read, which is also the order they spend the budget:
  // when it runs short, the logs directly in the folder are the first to lose out.
  std::vector<fs::path> files;
  for (auto& n : filesEndingIn(dir, ".json", budget)) files.push_back(dir / toPath(n));
  for (auto& n : filesEndingIn(dir / "logs", ".log", budget)) files.push_back(dir / "logs" / toPath(n));
  for (auto& n : filesEndingIn(dir, ".log", budget)) files.push_back(dir / toPath(n));
  std::vector<std::string> out;
  for (const auto& f : files) {
    auto text = readWithin(f, kLauncherFileLimit, budget.LauncherFiles, budget.LauncherBytes);
    // An oversized or unreadable file is passed over, so the files after it still get their turn.
    if (!text) continue;
    for (auto& h : hintsInText(*text)) out.push_back(std::move(h));
  }
  return out;
}

std::vector<std::string> launcherHints(const std::vector<std::string>& prefixes, ScanBudget& budget) {
  std::vector<std::string> out;
  // Without the empty check, an unset APPDATA would give the relative path "rsilauncher" and
  // search the working directory.
  if (auto appdata = platform::env("APPDATA").value_or(""); !appdata.empty())
    out = hintsInLauncherFolder(toPath(appdata) / "rsilauncher", budget);
  // The launcher inside each Wine prefix writes Windows paths of that prefix.
  for (const auto& prefix : prefixes)
    for (const auto& folder : launcherFoldersInPrefix(prefix, budget))
      for (const auto& hint : hintsInLauncherFolder(toPath(folder), budget))
        if (auto here = pathInPrefix(prefix, hint); !here.empty()) out.push_back(std::move(here));
  return out;
}

// Under Wine each prefix's drive_c is what a fixed drive is on Windows.
std::vector<std::string> drivesWith(const std::vector<std::string>& prefixes) {
  auto roots = platform::drives();
  for (const auto& prefix : prefixes) roots.push_back(prefix + "/drive_c");
  return roots;
}

// Works in two phases: first the roots in order of source (settings, launcher files, drives), then
// the installs. The first spelling of a root wins.
std::vector<Install> installsOn(const std::vector<std::string>& driveRoots, const std::vector<std::string>& prefixes,
                                ScanBudget& budget) {
  std::vector<std::string> roots;
  // `seen` holds lowercased roots, so D:\Games\StarCitizen and d:\games\starcitizen give one root;
  // `asked` holds the paths exactly as named, before any disk access.
  std::unordered_set<std::string> seen, asked;
  auto offer = [&](const std::string& root) {
    if (root.empty()) return;
    if (seen.insert(lower(root)).second) roots.push_back(root);
  };
  // A folder named many times (a launcher log repeats its library) is
  // looked at once.
  auto offerNamed = [&](const std::string& path) {
    // The insert comes before the take, so a repeated path costs no budget. Drive candidates call
    // offer directly and are still looked at once budget.Roots is spent.
    if (asked.insert(path).second && ScanBudget::take(budget.Roots)) offer(starCitizenRoot(path));
  };
  auto settings = loadSettings();
  if (settings.Libraries)
    for (const auto& lib : *settings.Libraries) offerNamed(lib);
  for (const auto& hint : launcherHints(prefixes, budget)) offerNamed(hint);
  for (const auto& drive : driveRoots)
    for (const char* candidate : kDriveCandidates)
      offer(starCitizenRoot(fromPath(toPath(drive) / toPath(candidate).make_preferred())));

  std::vector<Install> out;
  for (const auto& channel : channels) {
    for (const auto& root : roots) {
      auto dir = joinPath(root, channel);
      if (!channelLooksInstalled(dir)) continue;
      Install in;
      in.Channel = channel;
      in.Path = dir;
      // channelPath, unlike a plain join, follows the spelling found on disk, such as
      // USER/Client/0, which matters where letter case distinguishes folders.
      in.Mappings = channelPath(dir, "user/client/0/controls/mappings");
      in.Actionmaps = channelPath(dir, "user/client/0/Profiles/default/actionmaps.xml");
      in.HasActions = isFile(in.Actionmaps);
      in.Layouts = countEndingIn(toPath(in.Mappings), ".xml");
      out.push_back(std::move(in));
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> launcherHints() {
  ScanBudget budget;
  auto prefixes = winePrefixes(budget);
  return launcherHints(prefixes, budget);
}

std::vector<std::string> gameDriveRoots() {
  ScanBudget budget;
  return drivesWith(winePrefixes(budget));
}

// The prefixes are looked for once: they give both the launcher folders
// and the drives.
std::vector<Install> findInstalls() {
  ScanBudget budget;
  auto prefixes = winePrefixes(budget);
  return installsOn(drivesWith(prefixes), prefixes, budget);
}

// The given drives replace only the drive list: the settings and the launcher files, including
// those in Wine prefixes, still add roots.
std::vector<Install> findInstalls(const std::vector<std::string>& driveRoots) {
  ScanBudget budget;
  auto prefixes = winePrefixes(budget);
  return installsOn(driveRoots, prefixes, budget);
}

// Only a channel folder found by this discovery matches; a root, or a channel that does not look
// installed, gives nullopt.
std::optional<Install> knownInstall(std::string_view path) {
  auto want = cleanPath(path);
  // Compared in the form the answers gave the page, so that a folder whose
  // name is not UTF-8 is found under the name the page was shown.
  for (auto& in : findInstalls())
    if (sameName(pageText(cleanPath(in.Path)), want)) return in;
  return std::nullopt;
}

bool gameRunning() { return platform::processRunning("StarCitizen.exe"); }

Json installJson(const Install& in) {
  Json v = Json::object();
  v["channel"] = in.Channel;
  v["path"] = in.Path;
  v["mappings"] = in.Mappings;
  v["actionmaps"] = in.Actionmaps;
  v["hasActionmaps"] = in.HasActions;
  v["layouts"] = in.Layouts;
  return v;
}

Json installsJson(const std::vector<Install>& list) {
  // Without this case an empty list would be written as [] instead of null.
  if (list.empty()) return nullptr;
  Json arr = Json::array();
  for (const auto& in : list) arr.push_back(installJson(in));
  return arr;
}
