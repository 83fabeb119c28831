/*
 * Builds small folder trees in a sandbox and checks which StarCitizen folder the lookup returns
 * for them. installedGame lays out a game and returns the path the lookup is expected to give
 * back, so each expectation compares whole path strings. The cases cover the named folder's
 * position, the depth and folder limits, and links under dosdevices.
 */
#include "game_folder.h"

#include <gtest/gtest.h>

#include "files.h"
#include "test_sandbox.h"

namespace {

// "a/b/c" with the platform's separator.
std::string P(const std::string& base, const std::string& rel) {
  return fromPath(toPath(base) / toPath(rel).make_preferred());
}

// A StarCitizen folder with an installed LIVE channel under `base`.
std::string installedGame(const std::string& base, const std::string& rel) {
  auto root = P(base, rel + "/StarCitizen");
  makeFolders(toPath(P(root, "LIVE/Bin64")));
  return root;
}

}  // namespace

TEST(GameFolder, FoundFromTheFolderAPlayerNamesAboveIt) {
  Sandbox box;
  auto prefix = P(box.dir("Games"), "star-citizen");
  auto inPrefix = installedGame(prefix, "drive_c/Program Files/Roberts Space Industries");
  // The prefix's own clutter, and a drive letter that links to the whole disk.
  makeFolders(toPath(P(prefix, "drive_c/windows/system32")));
  makeFolders(toPath(P(prefix, "drive_c/users/steamuser/Documents")));
  auto drive = box.dir("DiskD");
  auto onDrive = installedGame(drive, "Program Files/Roberts Space Industries");
  auto custom = box.dir("Custom");
  // None of the usual places fits here, and StarCitizen lies four levels below Custom, the deepest
  // the default depth reaches.
  auto deep = installedGame(custom, "drive_c/Games/RSI");
  // An empty StarCitizen folder beside an installed one: the installed one wins.
  auto split = box.dir("Split");
  // A sorts before B, so the empty folder is met first and must not end the search.
  makeFolders(toPath(P(split, "A/StarCitizen")));
  auto splitGame = installedGame(split, "B");
  struct Case {
    std::string given, want;
  } cases[] = {
      {prefix, inPrefix},
      {P(prefix, "drive_c"), inPrefix},
      {P(prefix, "drive_c/Program Files"), inPrefix},
      {P(prefix, "drive_c/Program Files/Roberts Space Industries"), inPrefix},
      {P(inPrefix, "LIVE"), inPrefix},
      {drive, onDrive},
      {custom, deep},
      {split, splitGame},
      {P(prefix, "drive_c/windows"), ""},
      {box.dir("Nowhere"), ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(gameRootFrom(c.given), c.want) << c.given;
}

TEST(GameFolder, TheSearchBelowIsBounded) {
  Sandbox box;
  auto top = box.dir("Deep");
  // StarCitizen itself is on level 6 here. The default depth lists no folder below c, while depth
  // 6 still lists e on level 5 and sees it.
  installedGame(top, "a/b/c/d/e");
  EXPECT_EQ(starCitizenBelow(top), "") << "five levels down is too far";
  EXPECT_NE(starCitizenBelow(top, 6), "");
  auto wide = box.dir("Wide");
  // The names f10 to f39 sort before z. A limit of 10 is used up by Wide and f10 to f18, whereas
  // z/y is the 33rd folder listed.
  for (int i = 0; i < 30; ++i) makeFolders(toPath(P(wide, "f" + std::to_string(10 + i))));
  auto late = installedGame(wide, "z/y");
  EXPECT_EQ(starCitizenBelow(wide, 4, 10), "") << "the folder limit stops the search";
  EXPECT_EQ(starCitizenBelow(wide), late);
}

#ifndef _WIN32
TEST(GameFolder, APrefixDriveLetterLinkIsNotFollowed) {
  Sandbox box;
  auto prefix = box.dir("Prefix");
  makeFolders(toPath(P(prefix, "dosdevices")));
  auto elsewhere = box.dir("Elsewhere");
  installedGame(elsewhere, "x");
  // Through the link the game would be on level 4, within the default depth, so only skipping
  // dosdevices keeps the result empty.
  fs::create_directory_symlink(toPath(elsewhere), toPath(P(prefix, "dosdevices/z:")));
  EXPECT_EQ(gameRootFrom(prefix), "");
}
#endif
