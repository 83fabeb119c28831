// What a careless system or a hostile zip does to restores, imports and
// backups: floods, huge entry counts, Zip64 archives, names given twice.
#include <gtest/gtest.h>

#include "archive.h"
#include "backup_test_util.h"
#include "bindings_backup.h"
#include "files.h"
#include "folders.h"
#include "settings_backup.h"
#include "test_sandbox.h"

namespace {

const std::string kMappings = "user/client/0/controls/mappings/";
const std::string kDefault = "user/client/0/Profiles/default/";
const std::vector<std::string> kAllParts = {"bindings", "options", "characters", "interface", "usercfg"};

// A zip written by Python, streamed, from a generator expression of
// (name, size, byte) triples given as Python source.
void pythonStreamedZip(const Sandbox& box, const std::string& path, const std::string& triples) {
  makeFolders(toPath(path).parent_path());
  auto out = python(box,
                    "import sys, zipfile, warnings\n"
                    "warnings.simplefilter('ignore')\n"
                    "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED, allowZip64=True) as z:\n"
                    "    for name, size, byte in (" + triples + "):\n"
                    "        with z.open(name, 'w', force_zip64=size > 1 << 30) as f:\n"
                    "            chunk = bytes([byte]) * min(size, 1 << 20)\n"
                    "            left = size\n"
                    "            while left > 0:\n"
                    "                f.write(chunk[:left]); left -= len(chunk)\n"
                    "print('ok')\n",
                    {path});
  ASSERT_EQ(out, "ok\n");
}

// Temporary files left in a folder.
std::vector<std::string> leftovers(const std::string& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(toPath(dir)))
    if (fromPath(e.path().filename()).find(".tmp") != std::string::npos) out.push_back(fromPath(e.path()));
  return out;
}

}  // namespace

// 33 entries of 16 MiB zeros (a zip of about half a megabyte) would write
// 528 MiB into the game folder: refused before the first write, before
// even the safety backup.
TEST(RestoreSafety, AFloodIsRefusedBeforeAnyWrite) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto in = makeChannel(box, "G", "LIVE", {{kDefault + "actionmaps.xml", "binds"}});
  const std::string name = "SC-LIVE-20250314-211502-settings.zip";
  pythonStreamedZip(box, joinPath(backupsDir(), name),
                    "('" + kMappings + "layout_%d.xml' % i, 16 << 20, 0) for i in range(33)");
  auto r = restoreSettings(name, kAllParts, in);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.Error.find("more than the 512 MiB a restore may write; nothing was restored"), std::string::npos)
      << r.Error;
  EXPECT_TRUE(r.Written.empty());
  EXPECT_EQ(r.SafetyBackup, "");
  EXPECT_FALSE(fs::exists(toPath(in.Mappings)));
  auto b = restoreBackup(name, in);
  EXPECT_FALSE(b.ok());
  EXPECT_FALSE(fs::exists(toPath(in.Mappings)));
}

// More files than any backup Korvane makes: refused, and making a backup
// keeps to the same limits, so that every backup made can be restored.
TEST(RestoreSafety, TooManyEntriesAreRefused) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto in = makeChannel(box, "G", "LIVE", {{kDefault + "actionmaps.xml", "binds"}});
  const std::string name = "SC-LIVE-20250314-211502.zip";
  pythonStreamedZip(box, joinPath(backupsDir(), name),
                    "('" + kMappings + "layout_%d.xml' % i, 1, 65) for i in range(100001)");
  auto r = restoreBackup(name, in);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.Error, "that backup holds 100001 files, more than the 100000 a restore takes; nothing was restored");
  EXPECT_FALSE(fs::exists(toPath(in.Mappings)));

  std::vector<std::string> many(kBackupFileLimit + 1, joinPath(in.Path, "missing.xml"));
  EXPECT_EQ(checkBackupFits("LIVE", many).error(),
            "there are 100001 files to back up in LIVE, more than the 100000 a restore takes, so no backup was made");
  many.pop_back();
  EXPECT_TRUE(checkBackupFits("LIVE", many));
  // A file the restore would refuse keeps the backup from being made.
  auto big = joinPath(in.Mappings, "layout_Big.xml");
  box.write(big, std::string((16u << 20) + 1, 'x'));
  auto made = makeBackup(in, "");
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error(), big + " is larger than 16 MiB, more than a restore takes, so no backup was made");
  EXPECT_FALSE(makeSettingsBackup(in, ""));
  EXPECT_TRUE(filesBelow(backupsDir()) == std::vector<std::string>{name});
}

// The host's own safety backup of a channel with 12,000 layouts: made,
// listed and restored, like any smaller one.
TEST(RestoreSafety, TwelveThousandLayoutsBackUpAndRestore) {
  Sandbox box;
  auto in = makeChannel(box, "G", "LIVE", {{kDefault + "actionmaps.xml", "binds"}});
  makeFolders(toPath(in.Mappings));
  for (int i = 0; i < 12000; ++i)
    std::ofstream(toPath(joinPath(in.Mappings, "layout_" + std::to_string(i) + ".xml"))) << "<ActionMaps n=\"" << i << "\"/>";
  auto made = makeBackup(in, "");
  ASSERT_TRUE(made) << made.error();
  box.write(joinPath(in.Mappings, "layout_7.xml"), "changed");
  auto r = restoreBackup(made->Name, in);
  ASSERT_TRUE(r.ok()) << r.Error;
  EXPECT_EQ(r.Written.size(), 12001u);
  EXPECT_EQ(box.read(joinPath(in.Mappings, "layout_7.xml")), "<ActionMaps n=\"7\"/>");
  // The safety backup before it holds the changed file, and restores too.
  ASSERT_NE(r.SafetyBackup, "");
  auto back = restoreBackup(r.SafetyBackup, in);
  ASSERT_TRUE(back.ok()) << back.Error;
  EXPECT_EQ(box.read(joinPath(in.Mappings, "layout_7.xml")), "changed");
  EXPECT_TRUE(leftovers(in.Mappings).empty());
}

// One path twice, or two that differ only in letter case (one file on
// Windows): refused with a clear message before any write, on restore
// and on import.
TEST(RestoreSafety, NamesGivenTwiceAreRefused) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto in = makeChannel(box, "G", "LIVE", {{kDefault + "attributes.xml", "mine"}});
  struct Case {
    std::string first, second, reported;
  };
  const Case cases[] = {
      {kDefault + "attributes.xml", kDefault + "attributes.xml", kDefault + "attributes.xml"},
      {kMappings + "layout_Main.xml", kMappings + "layout_MAIN.xml", kMappings + "layout_MAIN.xml"},
      {"user.cfg", "USER.cfg", "USER.cfg"},
  };
  int n = 0;
  for (const auto& c : cases) {
    auto name = "SC-LIVE-20250314-21150" + std::to_string(n++) + "-settings.zip";
    auto path = joinPath(backupsDir(), name);
    pythonZip(box, path, {{c.first, "first"}, {c.second, "second"}});
    auto r = restoreSettings(name, kAllParts, in);
    EXPECT_EQ(r.Error, "that backup holds " + c.reported +
                           " twice (names that differ only in letter case are one file on Windows); nothing was "
                           "restored");
    EXPECT_TRUE(r.Written.empty());
    EXPECT_EQ(r.SafetyBackup, "");
    auto bytes = readFile(toPath(path));
    ASSERT_TRUE(bytes);
    auto imported = importBackup("SC-LIVE-20250101-000000-settings.zip", *bytes);
    ASSERT_FALSE(imported);
    EXPECT_EQ(imported.error(), "that zip holds " + c.reported +
                                    " twice (names that differ only in letter case are one file on Windows)");
  }
  EXPECT_EQ(box.read(joinPath(in.Path, "user/client/0/Profiles/default/attributes.xml")), "mine");
  EXPECT_FALSE(fs::exists(toPath(joinPath(in.Path, "user.cfg"))));
  EXPECT_FALSE(fs::exists(toPath(joinPath(backupsDir(), "SC-LIVE-20250101-000000-settings.zip"))));
}

// A channel with more than 65,535 files: its backup is a Zip64 archive,
// which must finish and read back.
TEST(RestoreSafety, BackupsOfMoreThan65535FilesFinish) {
  Sandbox box;
  auto in = makeChannel(box, "G", "LIVE", {{kDefault + "actionmaps.xml", "binds"}});
  makeFolders(toPath(in.Mappings));
  for (int i = 0; i < 65540; ++i) {
    std::ofstream(toPath(joinPath(in.Mappings, "layout_" + std::to_string(i) + ".xml"))) << "x";
  }
  auto made = makeBackup(in, "before-restore");
  ASSERT_TRUE(made) << made.error();
  auto read = readBackup(made->Name);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->Archive.count(), 65542u);  // the files and the metadata
  EXPECT_EQ((*read->Info.Parts)["bindings"], 65541);
  if (haveUnixTools()) {
    int status = 0;
    runCommand("/usr/bin/unzip -tqq " + shellQuoted(backupPath(made->Name).Path), &status);
    EXPECT_EQ(status, 0);
  }
}

// The same bytes only in the shared folder are no local copy: the player
// may delete the shared one. An import always leaves a local file.
TEST(RestoreSafety, ImportKeepsALocalCopy) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto shared = box.dir("Shared");
  makeFolders(toPath(shared));
  updateSettings([&](Settings& s) { s.ShareDir = shared; });
  const std::string name = "SC-LIVE-20250314-211502-settings.zip";
  pythonZip(box, joinPath(shared, name), {{"USER.cfg", "cfg"}});
  auto bytes = readFile(toPath(joinPath(shared, name)));
  ASSERT_TRUE(bytes);
  auto imported = importBackup(name, *bytes);
  ASSERT_TRUE(imported) << imported.error();
  EXPECT_EQ(imported->Name, name);
  EXPECT_EQ(imported->Where, "local");
  EXPECT_EQ(box.read(joinPath(backupsDir(), name)), *bytes);
  // Again: the local copy is the same backup, nothing new appears.
  ASSERT_TRUE(importBackup(name, *bytes));
  EXPECT_EQ(filesBelow(backupsDir()), std::vector<std::string>{name});
}
