/*
 * Lays out prefixes, configuration files and links in a fresh Sandbox, then compares the whole
 * result, order included, with what was made. The parsers of Lutris and Steam text are checked on
 * plain strings instead. Decoys beside the real entries, such as a folder without drive_c, show
 * that nothing extra is reported.
 */
#include "wine_prefixes.h"

#include <gtest/gtest.h>

#include "files.h"
#include "test_sandbox.h"

namespace {

std::string P(const std::string& base, const std::string& rel) { return fromPath(toPath(base) / toPath(rel)); }

// drive_c is what makes a folder a prefix; it comes into being here as the parent of `windows`.
void prefixAt(const std::string& dir) { makeFolders(toPath(P(dir, "drive_c/windows"))); }

}  // namespace

TEST(WinePrefixes, FoundInOrderFromEverySourceAndEachOnce) {
  Sandbox box;
  const auto home = box.dir("Home");
  const auto named = box.dir("Named");
  prefixAt(named);
  // The trailing slash must not survive: the expected list holds `named` without it.
  platform::setEnv("WINEPREFIX", named + "/");
  prefixAt(P(home, ".wine"));
  prefixAt(P(home, "Games/star-citizen"));
  // Made after star-citizen but expected before it, since child names are sorted.
  prefixAt(P(home, "Games/b-other"));
  makeFolders(toPath(P(home, "Games/no-prefix/stuff")));  // no drive_c: not a prefix
  // Lutris: one prefix of its own, one already found, one written with "~".
  prefixAt(P(home, "Lutris/sc"));
  prefixAt(P(home, "Lutris/tilde"));
  box.write(P(home, ".config/lutris/games/star-citizen-1.yml"),
            "game:\n  exe: drive_c/Program Files/RSI Launcher.exe\n  prefix: '" + P(home, "Lutris/sc") +
                "'\nsystem: {}\nwine:\n  version: lutris-GE\n");
  // Already found through ~/Games, so it must not appear a second time at Lutris' place in the
  // order.
  box.write(P(home, ".config/lutris/games/z.yml"), "game:\n  prefix: " + P(home, "Games/star-citizen") + "\n");
  box.write(P(home, ".local/share/lutris/games/new.yml"), "game:\n  prefix: \"~/Lutris/tilde\"\n");
  // Only .yml files are read here, so this value stays out although the folder it names is a real
  // prefix.
  box.write(P(home, ".config/lutris/games/notes.txt"), "prefix: " + P(home, "Lutris/ignored"));
  prefixAt(P(home, "Lutris/ignored"));
  // Steam: its own library, a second one named in libraryfolders.vdf, and
  // ~/.steam/steam as the link to the first that Steam makes.
  const auto steam = P(home, ".local/share/Steam");
  prefixAt(P(steam, "steamapps/compatdata/3000/pfx"));
  makeFolders(toPath(P(steam, "steamapps/compatdata/3001")));  // no pfx yet
  const auto library = box.dir("SteamLibrary");
  prefixAt(P(library, "steamapps/compatdata/42/pfx"));
  box.write(P(steam, "steamapps/libraryfolders.vdf"),
            "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam + "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                library + "\"\n\t\t\"label\"\t\t\"\"\n\t}\n}\n");
  makeFolders(toPath(P(home, ".steam")));
  // Both spellings have one canonical path; the one offered first, under .local/share, is the one
  // reported.
  fs::create_directory_symlink(toPath(steam), toPath(P(home, ".steam/steam")));

  EXPECT_EQ(findWinePrefixes(),
            (std::vector<std::string>{named, P(home, ".wine"), P(home, "Games/b-other"),
                                      P(home, "Games/star-citizen"), P(home, "Lutris/sc"), P(home, "Lutris/tilde"),
                                      P(steam, "steamapps/compatdata/3000/pfx"),
                                      P(library, "steamapps/compatdata/42/pfx")}));

  // Without HOME only WINEPREFIX is left.
  platform::unsetEnv("HOME");
  // The search returns right after WINEPREFIX when HOME gives no absolute path, so the folders
  // still on disk are not visited.
  EXPECT_EQ(findWinePrefixes(), (std::vector<std::string>{named}));
}

TEST(WinePrefixes, LutrisAndSteamConfigurationValues) {
  struct Case {
    std::string yaml;
    std::vector<std::string> prefixes;
  };
  const Case cases[] = {
      {"game:\n  prefix: /home/p/Games/sc\n", {"/home/p/Games/sc"}},
      {"game:\n  prefix: '/home/p/it''s here'\n", {"/home/p/it's here"}},
      {"game:\n  prefix: \"/home/p/quoted\"   \n", {"/home/p/quoted"}},
      {"game:\n  prefix: /home/p/x # a comment\n", {"/home/p/x"}},
      {"game:\n  prefix: ~/Games/sc\r\n", {"/home/p/Games/sc"}},
      {"game:\n  prefix: relative/path\n  exe: prefix: /no\n", {}},
      {"wine:\n  version: 8\n", {}},
  };
  // The key has to begin the trimmed line, which is why `exe: prefix: /no` gives nothing. Inside
  // single quotes '' becomes one ', and an unquoted value ends before a space and #.
  for (const auto& c : cases) EXPECT_EQ(lutrisPrefixes(c.yaml, "/home/p"), c.prefixes) << c.yaml;

  // Escaped quotes neither end the value nor keep their backslash; the relative path of the third
  // library is dropped.
  EXPECT_EQ(steamLibraryPaths("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
                              "\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/Steam \\\"Lib\\\"\"\n\t}\n"
                              "\t\"2\"\n\t{\n\t\t\"path\"\t\t\"relative\"\n\t}\n}\n"),
            (std::vector<std::string>{"/home/p/.local/share/Steam", "/mnt/games/Steam \"Lib\""}));
}

TEST(WinePrefixes, WindowsPathsLeadIntoThePrefix) {
  Sandbox box;
  const auto prefix = box.dir("pfx");
  prefixAt(prefix);
  makeFolders(toPath(P(prefix, "drive_c/Program Files/Roberts Space Industries/StarCitizen")));
  // D: is a relative link to a folder beside the prefix, E: an absolute one.
  makeFolders(toPath(box.dir("DiskD/Games/StarCitizen/PTU")));
  makeFolders(toPath(box.dir("DiskE")));
  makeFolders(toPath(P(prefix, "dosdevices")));
  // A relative target counts from dosdevices: up twice from pfx/dosdevices is the folder holding
  // both pfx and DiskD.
  fs::create_directory_symlink("../../DiskD", toPath(P(prefix, "dosdevices/d:")));
  fs::create_directory_symlink(toPath(box.dir("DiskE")), toPath(P(prefix, "dosdevices/e:")));
  fs::create_directory_symlink("../../Gone", toPath(P(prefix, "dosdevices/g:")));

  struct Case {
    std::string windows, here;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Roberts Space Industries", P(prefix, "drive_c/Program Files/Roberts Space Industries")},
      // Wine finds files in any letter case; so does the mapping.
      {"c:/program files/roberts space industries/starcitizen",
       P(prefix, "drive_c/Program Files/Roberts Space Industries/StarCitizen")},
      {"D:\\Games\\StarCitizen", box.dir("DiskD/Games/StarCitizen")},
      {"d:\\games\\starcitizen\\ptu", box.dir("DiskD/Games/StarCitizen/PTU")},
      {"E:\\Roberts Space Industries", box.dir("DiskE/Roberts Space Industries")},
      {"G:\\StarCitizen", ""},  // a link to nowhere
      {"Z:\\StarCitizen", ""},  // no such letter in this prefix
      {"StarCitizen", ""},
  };
  // The folder asked for on E: was never made, yet its path is returned as asked: only the drive's
  // base has to exist. G: and Z: fail that test, and StarCitizen has no colon in second place.
  for (const auto& c : cases) EXPECT_EQ(pathInPrefix(prefix, c.windows), c.here) << c.windows;
}

TEST(WinePrefixes, LauncherFoldersOfEveryUser) {
  Sandbox box;
  const auto prefix = box.dir("pfx");
  makeFolders(toPath(P(prefix, "drive_c/users/steamuser/AppData/Roaming/rsilauncher/logs")));
  makeFolders(toPath(P(prefix, "drive_c/users/Public/AppData/Roaming")));
  // Matched in any case but reported as spelled here; anna comes first because users are sorted by
  // name.
  makeFolders(toPath(P(prefix, "drive_c/users/anna/appdata/roaming/RSILauncher")));
  EXPECT_EQ(launcherFoldersInPrefix(prefix),
            (std::vector<std::string>{P(prefix, "drive_c/users/anna/appdata/roaming/RSILauncher"),
                                      P(prefix, "drive_c/users/steamuser/AppData/Roaming/rsilauncher")}));
}
