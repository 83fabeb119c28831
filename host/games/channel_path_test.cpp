/*
 * Checks the lookup of game folders in any letter case, first on channelPath alone and then
 * through backups that move between two channels spelled differently. twoSpellings writes both
 * channels into a Sandbox, registers their roots in the settings and lets findInstalls discover
 * them. The restore test is one chain: what the first restore writes becomes part of the second
 * backup, so its steps cannot be reordered. Windows builds leave the tests out, since channelPath
 * only joins there.
 */
#include "channel_path.h"

#include <gtest/gtest.h>

#include "backup_test_util.h"
#include "bindings_backup.h"
#include "discovery.h"
#include "settings_backup.h"
#include "zip_io.h"

#ifndef _WIN32
namespace {

// Joins the parts as spelled, without a lookup on disk, so expected paths state their exact letter
// case.
std::string P(const std::string& base, const std::string& rel) { return fromPath(toPath(base) / toPath(rel)); }

// Two LIVE channels found by discovery: one whose game folders are spelled
// USER/Client/0 (and Controls/Mappings), one spelled user/client/0.
struct TwoSpellings {
  // The roots are kept beside the installs so that the tests can build expected paths from them.
  std::string upperRoot, lowerRoot;
  Install upper, lower;
};

TwoSpellings twoSpellings(const Sandbox& box) {
  TwoSpellings t;
  t.upperRoot = P(box.dir("A"), "StarCitizen");
  t.lowerRoot = P(box.dir("B"), "StarCitizen");
  box.write(P(t.upperRoot, "LIVE/USER/Client/0/Profiles/default/actionmaps.xml"), "<upper/>");
  box.write(P(t.upperRoot, "LIVE/USER/Client/0/Profiles/default/attributes.xml"), "<attrs upper/>");
  box.write(P(t.upperRoot, "LIVE/USER/Client/0/Controls/Mappings/layout_Upper.xml"), "<layout upper/>");
  box.write(P(t.lowerRoot, "LIVE/user/client/0/Profiles/default/actionmaps.xml"), "<lower/>");
  box.write(P(t.lowerRoot, "LIVE/user/client/0/Profiles/default/attributes.xml"), "<attrs lower/>");
  box.write(P(t.lowerRoot, "LIVE/user/client/0/controls/mappings/layout_Lower.xml"), "<layout lower/>");
  updateSettings([&](Settings& s) { s.Libraries = std::vector<std::string>{t.upperRoot, t.lowerRoot}; });
  auto found = findInstalls({});
  // Not fatal, because a function that returns a value cannot use ASSERT; the size test below then
  // guards the indexing.
  EXPECT_EQ(found.size(), 2u);
  if (found.size() == 2) {
    // Relies on the installs coming back in the order in which the roots were put into Libraries.
    t.upper = found[0];
    t.lower = found[1];
  }
  return t;
}

std::vector<std::string> entryNames(const std::string& backupName) {
  auto zip = ZipReader::openFile(P(backupsDir(), backupName));
  // An archive that fails to open yields a marker entry, so the comparison in the test fails and
  // shows the reason.
  return zip ? zip->names() : std::vector<std::string>{"<unreadable>"};
}

}  // namespace

TEST(ChannelPath, ElementsAsSpelledOnDiskThenAsGiven) {
  Sandbox box;
  const auto ch = box.dir("LIVE");
  // Nothing more than this exists at first, so default below Profiles, and controls beside it,
  // keep the spelling asked for.
  makeFolders(toPath(P(ch, "USER/Client/0/Profiles")));
  struct Case {
    std::string rel, path;
  };
  const Case cases[] = {
      {"user/client/0/Profiles/default/actionmaps.xml", P(ch, "USER/Client/0/Profiles/default/actionmaps.xml")},
      {"user/client/0/controls/mappings", P(ch, "USER/Client/0/controls/mappings")},
      {"USER.cfg", P(ch, "USER.cfg")},
      {"Data.p4k", P(ch, "Data.p4k")},
  };
  for (const auto& c : cases) EXPECT_EQ(channelPath(ch, c.rel), c.path) << c.rel;
  // With both spellings on disk, the game's own wins.
  makeFolders(toPath(P(ch, "user")));
  // user now matches exactly and holds no child yet, so client stays as given instead of becoming
  // Client.
  EXPECT_EQ(channelPath(ch, "user/client"), P(ch, "user/client"));
}

// A backup made where the game spelled USER/Client/0 restores into a
// channel spelled user/client/0, and the reverse; the entry names are the
// same either way, so backups travel between Linux and Windows.
TEST(ChannelPath, BackupsRestoreAcrossSpellingsOfTheGameFolders) {
  Sandbox box;
  auto t = twoSpellings(box);
  // Discovery gives the folder as the disk spells it, capitals included.
  EXPECT_EQ(t.upper.Mappings, P(t.upperRoot, "LIVE/USER/Client/0/Controls/Mappings"));
  EXPECT_EQ(t.upper.Layouts, 1);
  EXPECT_TRUE(t.upper.HasActions);

  // Bindings: upper to lower.
  auto bindings = makeBackup(t.upper, "");
  ASSERT_TRUE(bindings) << bindings.error();
  // The entries use the small-letter spelling although this channel has USER/Client/0 and
  // Controls/Mappings on disk.
  EXPECT_EQ(entryNames(bindings->Name),
            (std::vector<std::string>{"user/client/0/Profiles/default/actionmaps.xml",
                                      "user/client/0/controls/mappings/layout_Upper.xml", "korvane.json"}));
  auto restored = restoreBackup(bindings->Name, t.lower);
  ASSERT_TRUE(restored.ok()) << restored.Error;
  // The targets follow the folders of the receiving channel, while the layout file keeps its own
  // name.
  EXPECT_EQ(restored.Written,
            (std::vector<std::string>{P(t.lowerRoot, "LIVE/user/client/0/Profiles/default/actionmaps.xml"),
                                      P(t.lowerRoot, "LIVE/user/client/0/controls/mappings/layout_Upper.xml")}));
  // This file held <lower/> before, so the new content shows that the restore replaced it.
  EXPECT_EQ(box.read(P(t.lowerRoot, "LIVE/user/client/0/Profiles/default/actionmaps.xml")), "<upper/>");

  // Settings: lower to upper, previewed first.
  auto settings = makeSettingsBackup(t.lower, "");
  ASSERT_TRUE(settings) << settings.error();
  // Both layouts are in this backup, because the restore above put layout_Upper.xml beside
  // layout_Lower.xml.
  EXPECT_EQ(entryNames(settings->Name),
            (std::vector<std::string>{"user/client/0/Profiles/default/actionmaps.xml",
                                      "user/client/0/Profiles/default/attributes.xml",
                                      "user/client/0/controls/mappings/layout_Lower.xml",
                                      "user/client/0/controls/mappings/layout_Upper.xml", "korvane.json"}));
  auto preview = previewRestore(settings->Name, {"bindings", "options"}, t.upper);
  ASSERT_TRUE(preview) << preview.error();
  // Five entries but four targets: korvane.json is not among the files to restore. The ASSERT also
  // guards the indexing below.
  ASSERT_EQ(preview->Files.size(), 4u);
  EXPECT_EQ(preview->Files[1].Target, P(t.upperRoot, "LIVE/USER/Client/0/Profiles/default/attributes.xml"));
  // The upper channel already has an attributes.xml, so that one is replaced; it has no
  // layout_Lower.xml yet, so the entry at index 2 is an add.
  EXPECT_EQ(preview->Files[1].Status, "replace");
  EXPECT_EQ(preview->Files[2].Target, P(t.upperRoot, "LIVE/USER/Client/0/Controls/Mappings/layout_Lower.xml"));
  EXPECT_EQ(preview->Files[2].Status, "add");
  auto back = restoreSettings(settings->Name, {"bindings", "options"}, t.upper);
  ASSERT_TRUE(back.ok()) << back.Error;
  // <attrs upper/> stood here before, so this shows that the file was overwritten and not merely
  // left in place.
  EXPECT_EQ(box.read(P(t.upperRoot, "LIVE/USER/Client/0/Profiles/default/attributes.xml")), "<attrs lower/>");
  EXPECT_EQ(box.read(P(t.upperRoot, "LIVE/USER/Client/0/Controls/Mappings/layout_Lower.xml")), "<layout lower/>");

  // Written into the spelling that was there: no second set of folders.
  EXPECT_EQ(filesBelow(P(t.upperRoot, "LIVE")),
            (std::vector<std::string>{"USER/Client/0/Controls/Mappings/layout_Lower.xml",
                                      "USER/Client/0/Controls/Mappings/layout_Upper.xml",
                                      "USER/Client/0/Profiles/default/actionmaps.xml",
                                      "USER/Client/0/Profiles/default/attributes.xml"}));
  // The second restore went the other way, so this channel holds its own three files plus the
  // layout_Upper.xml that the first one added.
  EXPECT_EQ(filesBelow(P(t.lowerRoot, "LIVE")),
            (std::vector<std::string>{"user/client/0/Profiles/default/actionmaps.xml",
                                      "user/client/0/Profiles/default/attributes.xml",
                                      "user/client/0/controls/mappings/layout_Lower.xml",
                                      "user/client/0/controls/mappings/layout_Upper.xml"}));
}
#endif
