#include "discovery.h"

#include <gtest/gtest.h>

#include "backup_test_util.h"
#include "files.h"
#include "folders.h"
#include "test_sandbox.h"

#ifndef _WIN32
#include "fifo_test_util.h"
#include "wine_prefixes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::string sep() { return fromPath(fs::path("/").make_preferred()); }
// "a/b/c" with the platform's separator.
std::string P(const std::string& base, const std::string& rel) {
  return fromPath(toPath(base) / toPath(rel).make_preferred());
}

}  // namespace

TEST(Discovery, StarCitizenRootFromNearbyFolders) {
  Sandbox box;
  auto games = box.dir("Games");
  auto root = P(games, "StarCitizen");
  makeFolders(toPath(P(root, "LIVE/user/client/0")));
  makeFolders(toPath(P(box.dir("RSI"), "Roberts Space Industries/StarCitizen")));
  makeFolders(toPath(P(box.dir("Lower"), "starcitizen")));
  struct Case {
    std::string given, want;
  } cases[] = {
      {root, root},
      {P(root, "LIVE"), root},
      {P(root, "LIVE/user"), root},
      {P(root, "LIVE/user/client"), root},
      {P(root, "LIVE/user/client/0"), ""},
      {games, root},
      {root + sep(), root},
      {"\"" + P(root, "LIVE") + "\"", root},
      {"\"  " + P(root, "LIVE") + "  \"", root},
      {" \"" + root + "\"", ""},
      {P(root, "LIVE/../PTU"), root},  // a channel's parent is not tested for existence
      {P(box.dir("RSI"), "Roberts Space Industries"), P(box.dir("RSI"), "Roberts Space Industries/StarCitizen")},
      {P(box.dir("Lower"), "starcitizen"), P(box.dir("Lower"), "starcitizen")},
      {P(box.dir("Nowhere"), "x"), ""},
      {"", ""},
      {".", ""},
      {sep(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(starCitizenRoot(c.given), c.want) << c.given;
}

TEST(Discovery, DriveRootItselfIsNoRootButItsCandidateIs) {
  Sandbox box;
  auto drive = box.dir("E");
  makeFolders(toPath(P(drive, "StarCitizen/LIVE/user")));
  EXPECT_EQ(starCitizenRoot(sep()), "");
  auto found = findInstalls({drive});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Path, P(drive, "StarCitizen/LIVE"));
}

TEST(Discovery, ChannelLooksInstalled) {
  Sandbox box;
  auto ch = box.dir("ch");
  EXPECT_FALSE(channelLooksInstalled(ch));
  makeFolders(toPath(ch));
  EXPECT_FALSE(channelLooksInstalled(ch));
  box.write(P(ch, "Data.p4k"), "x");
  EXPECT_TRUE(channelLooksInstalled(ch));
  auto ch2 = box.dir("ch2");
  makeFolders(toPath(P(ch2, "Bin64")));
  EXPECT_TRUE(channelLooksInstalled(ch2));
  auto ch3 = box.dir("ch3");
  box.write(P(ch3, "user"), "a file, not a folder");
  EXPECT_FALSE(channelLooksInstalled(ch3));
}

TEST(Discovery, LauncherPatternFindsFolderNamesInJsonText) {
  EXPECT_EQ(launcherPathPattern().size(), 85u);
  std::string text =
      R"({"libraryFolder":"C:\\Program Files\\Roberts Space Industries\\StarCitizen\\LIVE"})"
      "\nlog: installing to d:/games/StarCitizen/PTU and E:\\RSI\\Roberts Space Industries\n"
      "\"Z:\\no\"quote\\StarCitizen\" C:\\a*b\\StarCitizen";
  auto hints = hintsInText(text);
  std::vector<std::string> want = {"C:\\Program Files\\Roberts Space Industries", "d:\\games\\StarCitizen",
                                   "E:\\RSI\\Roberts Space Industries"};
  for (auto& w : want) w = fromPath(toPath(w).make_preferred());
  if (sep() == "/")
    for (auto& w : want)
      for (auto& c : w) c = c == '\\' ? '/' : c;
  EXPECT_EQ(hints, want);

  std::string many;
  for (int i = 0; i < 80; ++i) many += "C:\\Games" + std::to_string(i) + "\\StarCitizen\n";
  auto fifty = hintsInText(many);
  ASSERT_EQ(fifty.size(), 50u);
  EXPECT_NE(fifty[49].find("Games49"), std::string::npos);

  // Over 200 characters between drive and name: no match.
  EXPECT_TRUE(hintsInText("C:\\" + std::string(201, 'x') + "StarCitizen").empty());
  EXPECT_EQ(hintsInText("C:\\" + std::string(200, 'x') + "StarCitizen").size(), 1u);
}

TEST(Discovery, LauncherFilesInOrderAndSizeLimit) {
  Sandbox box;
  auto dir = P(box.dir("Roaming"), "rsilauncher");
  box.write(P(dir, "b.json"), "C:\\B\\StarCitizen");
  box.write(P(dir, "a.json"), "C:\\A\\StarCitizen");
  box.write(P(dir, "logs/log.log"), "C:\\Logs\\StarCitizen");
  box.write(P(dir, "z.log"), "C:\\Z\\StarCitizen");
  box.write(P(dir, "c.txt"), "C:\\Txt\\StarCitizen");
  box.write(P(dir, "exact.log"), "C:\\Exact\\StarCitizen" + std::string((8 << 20) - 20, ' '));
  box.write(P(dir, "huge.log"), "C:\\Huge\\StarCitizen" + std::string(9 << 20, ' '));
  auto hints = launcherHints();
  std::vector<std::string> names;
  for (auto& h : hints) names.push_back(fromPath(toPath(h).parent_path().filename()));
  for (auto& n : names) n = n.substr(n.find_last_of("\\/") + 1);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "Logs", "Exact", "Z"}));

  platform::unsetEnv("APPDATA");
  EXPECT_TRUE(launcherHints().empty());
}

TEST(Discovery, FindInstallsGroupsByChannelThenRoot) {
  Sandbox box;
  auto d1 = box.dir("D1"), d2 = box.dir("D2");
  // Root one through the drive scan (Games\StarCitizen), root two through
  // the settings' list (a channel folder given).
  box.write(P(d1, "Games/StarCitizen/LIVE/user/client/0/Profiles/default/actionmaps.xml"), "<a/>");
  box.write(P(d1, "Games/StarCitizen/LIVE/user/client/0/controls/mappings/layout_A.xml"), "x");
  box.write(P(d1, "Games/StarCitizen/LIVE/user/client/0/controls/mappings/LAYOUT_B.XML"), "x");
  box.write(P(d1, "Games/StarCitizen/LIVE/user/client/0/controls/mappings/notes.txt"), "x");
  makeFolders(toPath(P(d1, "Games/StarCitizen/PTU/Bin64")));
  makeFolders(toPath(P(d1, "Games/StarCitizen/HOTFIX")));  // empty: not installed
  makeFolders(toPath(P(d2, "SC/StarCitizen/LIVE/user")));
  box.write(P(d2, "SC/StarCitizen/PTU/Data.p4k"), "");
  auto root1 = P(d1, "Games/StarCitizen"), root2 = P(d2, "SC/StarCitizen");
  updateSettings([&](Settings& s) { s.Libraries = std::vector<std::string>{P(root2, "PTU"), "", root1}; });

  auto found = findInstalls({d1, d2});
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0].Path, P(root2, "LIVE"));
  EXPECT_EQ(found[1].Path, P(root1, "LIVE"));
  EXPECT_EQ(found[2].Path, P(root2, "PTU"));
  EXPECT_EQ(found[3].Path, P(root1, "PTU"));
  EXPECT_EQ(found[0].Channel, "LIVE");
  EXPECT_EQ(found[3].Channel, "PTU");

  const auto& live = found[1];
  EXPECT_EQ(live.Mappings, P(root1, "LIVE/user/client/0/controls/mappings"));
  EXPECT_EQ(live.Actionmaps, P(root1, "LIVE/user/client/0/Profiles/default/actionmaps.xml"));
  EXPECT_TRUE(live.HasActions);
  EXPECT_EQ(live.Layouts, 1);  // "*.xml" is matched with letter case
  EXPECT_FALSE(found[0].HasActions);
  EXPECT_EQ(found[0].Layouts, 0);

  EXPECT_EQ(jsonText(installJson(live)),
            jsonText(Json{{"channel", "LIVE"}, {"path", live.Path}, {"mappings", live.Mappings},
                          {"actionmaps", live.Actionmaps}, {"hasActionmaps", true}, {"layouts", 1}}));
  EXPECT_EQ(jsonText(installsJson({})), "null");
}

TEST(Discovery, SameRootFromEverySourceIsListedOnce) {
  Sandbox box;
  auto drive = box.dir("C");
  auto root = P(drive, "Program Files/Roberts Space Industries/StarCitizen");
  makeFolders(toPath(P(root, "LIVE/user")));
  makeFolders(toPath(P(root, "PTU/user")));
  updateSettings([&](Settings& s) { s.Libraries = std::vector<std::string>{root + sep()}; });
  auto found = findInstalls({drive});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].Channel, "LIVE");
  EXPECT_EQ(found[1].Channel, "PTU");
}

TEST(Discovery, KnownInstallByCleanedPath) {
  Sandbox box;
  auto root = P(box.dir("G"), "StarCitizen");
  makeFolders(toPath(P(root, "LIVE/user")));
  updateSettings([&](Settings& s) { s.Libraries = std::vector<std::string>{root}; });
  auto live = P(root, "LIVE");
  for (const auto& asked : {live, live + sep(), "\"" + live + "\"", P(root, "PTU/../LIVE")}) {
    auto in = knownInstall(asked);
    ASSERT_TRUE(in) << asked;
    EXPECT_EQ(in->Path, live);
  }
  EXPECT_FALSE(knownInstall(P(root, "PTU")));
  EXPECT_FALSE(knownInstall(box.dir("G")));
}

// How many times (20 ms apart) a test looks for a stand-in game it started
// or ended before it gives up: a busy machine may take seconds to start one.
constexpr int kPolls = 1500;

#ifndef _WIN32
// Tests that start a stand-in game see every process on the machine, so two
// of them running at once (ctest runs tests in parallel) would see each
// other's game: they take turns through one file lock.
class GameTurn {
 public:
  GameTurn() : fd_(::open("/tmp/korvane-test-game.lock", O_CREAT | O_RDWR, 0644)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~GameTurn() {
    if (fd_ >= 0) ::close(fd_);
  }
  GameTurn(const GameTurn&) = delete;
  GameTurn& operator=(const GameTurn&) = delete;

 private:
  int fd_;
};
#else
struct GameTurn {};
#endif

TEST(Discovery, GameRunningSeesTheProcessByNameInAnyLetterCase) {
  REQUIRE_UNIX_TOOLS();
  [[maybe_unused]] GameTurn turn;
  Sandbox box;
  auto exe = P(box.dir("bin"), "starcitizen.exe");
  makeFolders(toPath(box.dir("bin")));
  fs::copy_file("/bin/sleep", toPath(exe));
  EXPECT_FALSE(gameRunning());
  auto pidFile = P(box.dir("bin"), "pid");
  ASSERT_EQ(std::system((shellQuoted(exe) + " 30 >/dev/null 2>&1 & echo $! > " + shellQuoted(pidFile)).c_str()), 0);
  bool seen = false;
  for (int i = 0; i < kPolls && !seen; ++i) {
    seen = gameRunning();
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(seen);
  auto killed = std::system(("kill $(cat " + shellQuoted(pidFile) + ")").c_str());
  (void)killed;
  for (int i = 0; i < kPolls && gameRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));

  // Under Wine the game's command line starts with its Windows path (in
  // the same test, so no other test's game runs meanwhile).
  const std::string windowsPath = R"(C:\Program Files\Roberts Space Industries\StarCitizen\LIVE\Bin64\StarCitizen.exe)";
  ASSERT_EQ(std::system(("bash -c 'exec -a \"" + windowsPath + "\" sleep 30' >/dev/null 2>&1 & echo $! > " +
                         shellQuoted(pidFile)).c_str()),
            0);
  seen = false;
  for (int i = 0; i < kPolls && !seen; ++i) {
    seen = gameRunning();
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(seen);
  killed = std::system(("kill $(cat " + shellQuoted(pidFile) + ")").c_str());
  (void)killed;
  for (int i = 0; i < kPolls && gameRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

#ifndef _WIN32
// A game that has exited but is not yet reaped by its parent no longer runs.
TEST(Discovery, GameThatEndedButIsNotReapedIsNotRunning) {
  [[maybe_unused]] GameTurn turn;
  Sandbox box;
  auto exe = P(box.dir("bin"), "StarCitizen.exe");
  makeFolders(toPath(box.dir("bin")));
  fs::copy_file("/bin/sleep", toPath(exe));
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::execl(exe.c_str(), exe.c_str(), "30", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  bool seen = false;
  for (int i = 0; i < kPolls && !(seen = gameRunning()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(seen);
  ::kill(pid, SIGTERM);
  siginfo_t info{};
  // Wait for the exit without reaping, so the process stays a zombie.
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
  EXPECT_FALSE(gameRunning());
  ::waitpid(pid, nullptr, 0);
}
#endif

#ifndef _WIN32
// Linux: the game in Wine prefixes, found without any folder added by hand.
TEST(Discovery, WinePrefixesAreDrivesAndTheirLauncherFilesAreRead) {
  Sandbox box;
  const auto home = box.dir("Home");
  // The community's default prefix, its game folders spelled USER/Client/0.
  const auto sc = P(home, "Games/star-citizen");
  const auto scRoot = P(sc, "drive_c/Program Files/Roberts Space Industries/StarCitizen");
  box.write(P(scRoot, "LIVE/USER/Client/0/Profiles/default/actionmaps.xml"), "<a/>");
  box.write(P(scRoot, "LIVE/USER/Client/0/Controls/Mappings/layout_A.xml"), "x");
  // Its launcher log names the PTU on D:, a drive of the prefix's dosdevices.
  const auto diskD = box.dir("DiskD");
  makeFolders(toPath(P(diskD, "Games/Roberts Space Industries/StarCitizen/PTU/user/client/0")));
  makeFolders(toPath(P(sc, "dosdevices")));
  fs::create_directory_symlink(toPath(diskD), toPath(P(sc, "dosdevices/d:")));
  box.write(P(sc, "drive_c/users/steamuser/AppData/Roaming/rsilauncher/logs/log.log"),
            R"({"t":"2025-03-14","info":"library","folder":"D:\\Games\\Roberts Space Industries\\StarCitizen\\PTU"})");
  // A Lutris prefix, spelled user/client/0.
  const auto lutris = P(home, "Lutris/sc");
  const auto lutrisRoot = P(lutris, "drive_c/Program Files/Roberts Space Industries/StarCitizen");
  box.write(P(lutrisRoot, "LIVE/user/client/0/controls/mappings/layout_B.xml"), "x");
  box.write(P(home, ".config/lutris/games/star-citizen-1700000000.yml"), "game:\n  prefix: " + lutris + "\n");
  // A Steam prefix.
  const auto steamRoot = P(home, ".local/share/Steam/steamapps/compatdata/3000/pfx/drive_c/Games/StarCitizen");
  makeFolders(toPath(P(steamRoot, "EPTU/Bin64")));

  auto found = findInstalls();
  std::vector<std::string> paths;
  for (const auto& in : found) paths.push_back(in.Path);
  EXPECT_EQ(paths, (std::vector<std::string>{P(scRoot, "LIVE"), P(lutrisRoot, "LIVE"),
                                             P(diskD, "Games/Roberts Space Industries/StarCitizen/PTU"),
                                             P(steamRoot, "EPTU")}));
  ASSERT_EQ(found.size(), 4u);
  // The folders below a channel as the game spelled them on this disk.
  EXPECT_EQ(found[0].Mappings, P(scRoot, "LIVE/USER/Client/0/Controls/Mappings"));
  EXPECT_EQ(found[0].Actionmaps, P(scRoot, "LIVE/USER/Client/0/Profiles/default/actionmaps.xml"));
  EXPECT_TRUE(found[0].HasActions);
  EXPECT_EQ(found[0].Layouts, 1);
  EXPECT_EQ(found[1].Mappings, P(lutrisRoot, "LIVE/user/client/0/controls/mappings"));
  EXPECT_EQ(found[1].Actionmaps, P(lutrisRoot, "LIVE/user/client/0/Profiles/default/actionmaps.xml"));
  EXPECT_FALSE(found[1].HasActions);
  EXPECT_EQ(found[1].Layouts, 1);
  // Nothing there yet: the game's own spelling below what exists.
  EXPECT_EQ(found[2].Mappings, P(diskD, "Games/Roberts Space Industries/StarCitizen/PTU/user/client/0/controls/mappings"));
  EXPECT_EQ(found[2].Channel, "PTU");
  EXPECT_EQ(found[3].Channel, "EPTU");

  auto known = knownInstall(P(scRoot, "LIVE"));
  ASSERT_TRUE(known);
  EXPECT_EQ(known->Mappings, found[0].Mappings);
}

// FIFOs where discovery reads a file: a Lutris game configuration, Steam's
// libraryfolders.vdf, user-dirs.dirs and the settings file. Nothing waits
// for a writer, and the rest is found as ever.
TEST(Discovery, FifosWhereFilesAreReadHoldNothingUp) {
  Sandbox box;
  platform::unsetEnv("USERPROFILE");  // so the Documents folder comes from user-dirs.dirs
  platform::unsetEnv("LOCALAPPDATA");
  const auto home = box.dir("Home");
  const auto sc = P(home, "Games/star-citizen");
  makeFolders(toPath(P(sc, "drive_c/Program Files/Roberts Space Industries/StarCitizen/LIVE/user")));
  const std::vector<std::string> fifos = {P(home, ".config/lutris/games/star-citizen.yml"),
                                          P(home, ".local/share/Steam/steamapps/libraryfolders.vdf"),
                                          P(home, ".config/user-dirs.dirs"), settingsPath()};
  for (const auto& f : fifos) ASSERT_TRUE(makeFifo(f)) << f;
  std::vector<Install> found;
  std::string backups;
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(returnsWithoutWriter(
        [&] {
          found = findInstalls();
          backups = korvaneDocs("Backups");
        },
        fifos));
  }
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Channel, "LIVE");
  EXPECT_EQ(backups, P(home, "Documents/Korvane/Backups"));
}

// What one discovery reads is bounded: past a part of its budget, a
// source adds nothing more, and what it did read comes in name order.
TEST(Discovery, BudgetBoundsWhatOneDiscoveryLooksAt) {
  Sandbox box;
  const auto home = box.dir("Home");
  for (const char* name : {"d", "b", "a", "c"}) makeFolders(toPath(P(home, std::string("Games/") + name + "/drive_c")));
  box.write(P(home, "Games/notes.txt"), "a file");
  ScanBudget probes;
  probes.Probes = 2;
  EXPECT_EQ(findWinePrefixes(probes), (std::vector<std::string>{P(home, "Games/a"), P(home, "Games/b")}));
  ScanBudget prefixes;
  prefixes.Prefixes = 3;
  EXPECT_EQ(findWinePrefixes(prefixes).size(), 3u);
  ScanBudget entries;
  entries.Entries = 0;
  EXPECT_TRUE(findWinePrefixes(entries).empty());
  ScanBudget all;
  auto listing = listFolder(toPath(P(home, "Games")), EntryKind::Folders, all);
  EXPECT_EQ(listing.Names, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(listing.Entries, 5u);
  EXPECT_TRUE(listing.Whole);
  EXPECT_EQ(all.Entries, ScanBudget{}.Entries - 5);
  EXPECT_EQ(listFolder(toPath(P(home, "Games")), EntryKind::Files, all).Names, (std::vector<std::string>{"notes.txt"}));

  // Launcher files: the first within the budget's count and bytes.
  auto dir = P(box.dir("Roaming"), "rsilauncher");
  box.write(P(dir, "a.json"), "C:\\A\\StarCitizen");
  box.write(P(dir, "b.json"), "C:\\B\\StarCitizen");
  ScanBudget files;
  files.LauncherFiles = 1;
  EXPECT_EQ(readWithin(toPath(P(dir, "a.json")), 100, files.LauncherFiles, files.LauncherBytes), "C:\\A\\StarCitizen");
  EXPECT_FALSE(readWithin(toPath(P(dir, "b.json")), 100, files.LauncherFiles, files.LauncherBytes));
  ScanBudget bytes;
  bytes.LauncherBytes = 20;
  EXPECT_TRUE(readWithin(toPath(P(dir, "a.json")), 100, bytes.LauncherFiles, bytes.LauncherBytes));
  EXPECT_FALSE(readWithin(toPath(P(dir, "b.json")), 100, bytes.LauncherFiles, bytes.LauncherBytes));
}

// A folder of many entries (here more than two) is looked into once; what
// it gave stands until the folder changes. A small one is looked into every
// time.
TEST(Discovery, LargeFolderIsLookedIntoOnceUntilItChanges) {
  Sandbox box;
  const auto home = box.dir("Home");
  const auto games = P(home, "Games");
  for (const char* name : {"a", "b", "c"}) makeFolders(toPath(P(games, name)));
  makeFolders(toPath(P(games, "a/drive_c")));
  auto look = [](std::size_t rememberAbove, std::size_t& probes) {
    ScanBudget budget;
    budget.RememberAbove = rememberAbove;
    auto found = findWinePrefixes(budget);
    probes = ScanBudget{}.Probes - budget.Probes;
    return found;
  };
  std::size_t probes = 0;
  // Small (three entries, not more), it is looked into every time.
  EXPECT_EQ(look(3, probes), (std::vector<std::string>{P(games, "a")}));
  EXPECT_EQ(probes, 3u);
  makeFolders(toPath(P(games, "b/drive_c")));  // ~/Games itself does not change
  EXPECT_EQ(look(3, probes), (std::vector<std::string>{P(games, "a"), P(games, "b")}));
  EXPECT_EQ(probes, 3u);
  // Large, once.
  EXPECT_EQ(look(2, probes), (std::vector<std::string>{P(games, "a"), P(games, "b")}));
  EXPECT_EQ(probes, 3u);
  makeFolders(toPath(P(games, "c/drive_c")));
  EXPECT_EQ(look(2, probes), (std::vector<std::string>{P(games, "a"), P(games, "b")}));
  EXPECT_EQ(probes, 0u);
  // A change of the folder (its time, as an entry added or removed sets it)
  // makes it looked into again.
  fs::last_write_time(toPath(games), fs::last_write_time(toPath(games)) + std::chrono::seconds(1));
  EXPECT_EQ(look(2, probes), (std::vector<std::string>{P(games, "a"), P(games, "b"), P(games, "c")}));
  EXPECT_EQ(probes, 3u);
}

#endif
