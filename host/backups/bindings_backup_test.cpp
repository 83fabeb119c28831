/*
 * Exercises bindings backups and restores on real files: what a backup takes, the bytes and times
 * other tools find in it, names that must not collide, and what a restore writes or refuses. Each
 * test sets up its own Sandbox, fills a channel with makeChannel and gets a zip either from
 * makeBackup or, for contents makeBackup would not produce, from Python. It then compares the
 * returned result with the files on disk, since an error message alone does not show that nothing
 * was written. Tests that run Python or unzip start with REQUIRE_UNIX_TOOLS.
 */
#include "bindings_backup.h"

#include <gtest/gtest.h>

#include "backup_test_util.h"
#include "files.h"
#include "folders.h"
#include "test_sandbox.h"

namespace {

const std::string kActionmaps = "user/client/0/Profiles/default/actionmaps.xml";
const std::string kMappings = "user/client/0/controls/mappings/";

// Entry names use forward slashes; make_preferred turns them into the platform's separators, so
// the result can be compared with the paths in RestoreResult's Written.
std::string onDisk(const Install& in, const std::string& rel) {
  return fromPath(toPath(in.Path) / toPath(rel).make_preferred());
}

}  // namespace

// Each case pairs the files of a channel with the entries expected, in order. In the second,
// "layout (2).xml" precedes "layout_B.xml" because a space sorts before an underscore, and
// UPPER.XML is missing because the extension is matched with its case. In the third,
// attributes.xml and USER.cfg are settings but not bindings.
TEST(BindingsBackup, WhatGoesIntoABackup) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> entries;
  } cases[] = {
      {{{kActionmaps, "<a/>"}}, {kActionmaps}},
      {{{kMappings + "layout_B.xml", "b"}, {kMappings + "layout (2).xml", "p"}, {kMappings + "UPPER.XML", "u"},
        {kMappings + "notes.txt", "n"}},
       {kMappings + "layout (2).xml", kMappings + "layout_B.xml"}},
      {{{kActionmaps, "<a/>"}, {"user/client/0/Profiles/default/attributes.xml", "o"}, {"USER.cfg", "c"}},
       {kActionmaps}},
  };
  for (const auto& c : cases) {
    Sandbox box;
    auto in = makeChannel(box, "G", "LIVE", c.files);
    auto made = makeBackup(in, "");
    ASSERT_TRUE(made) << made.error();
    EXPECT_EQ(made->Files, c.entries);
    auto read = readBackup(made->Name);
    ASSERT_TRUE(read);
    std::vector<std::string> names = read->Archive.names();
    // The archive holds one entry more than Files lists: the metadata, at the end.
    auto want = c.entries;
    want.push_back("korvane.json");
    EXPECT_EQ(names, want);
  }
  Sandbox box;
  auto withFolder = makeChannel(box, "F", "LIVE", {{kMappings + "layout_A.xml", "a"}});
  makeFolders(toPath(joinPath(withFolder.Mappings, "folder.xml")));
  auto made = makeBackup(withFolder, "");
  ASSERT_TRUE(made) << made.error();
  EXPECT_EQ(made->Files, std::vector<std::string>{kMappings + "layout_A.xml"});
  // The note becomes part of the file name, so a note that makes no valid backup name fails the
  // whole backup.
  EXPECT_EQ(makeBackup(withFolder, "Bad Note").error(), "not a Korvane backup");

  auto empty = makeChannel(box, "G", "PTU", {});
  auto none = makeBackup(empty, "");
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(),
            "there are no bindings to back up in PTU yet (start the game once and change a setting, or install a "
            "layout first)");
  // The one file is the backup of withFolder: neither the bad note nor the empty channel left
  // anything behind.
  EXPECT_EQ(filesBelow(backupsDir()).size(), 1u);
}

// Checks the zip with Python and unzip rather than with the host's own reader, which could share a
// mistake with the writer and hide it. The folder name contains &, < and > to exercise the
// escaping in the metadata.
TEST(BindingsBackup, OtherToolsSeeTheEntriesTimesAndMetadata) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto in = makeChannel(box, "Games & <Stuff>", "LIVE",
                        {{kActionmaps, "<ActionMaps/>"}, {kMappings + "layout_A.xml", "<ActionMaps a/>"}});
  auto made = makeBackup(in, "before-install");
  ASSERT_TRUE(made) << made.error();
  auto when = made->When;
  EXPECT_EQ(made->Name, "SC-LIVE-" + stampOf(when) + "-before-install.zip");
  EXPECT_EQ(jsonText(backupInfoJson(*made)),
            jsonText(Json{{"name", made->Name}, {"channel", "LIVE"}, {"source", in.Path}, {"note", "before-install"},
                          {"kind", ""}, {"computer", ""}, {"files", {kActionmaps, kMappings + "layout_A.xml"}},
                          {"parts", nullptr}, {"size", made->Size}, {"when", rfc3339(when)}, {"pc", ""},
                          {"where", ""}, {"thisPC", false}}));

  auto zipPath = joinPath(backupsDir(), made->Name);
  EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(toPath(zipPath))), made->Size);
  auto seen = pythonInspect(box, zipPath);
  ASSERT_TRUE(seen.contains("entries")) << seen.dump();
  EXPECT_EQ(seen["comment"], "");
  EXPECT_TRUE(seen["testzip"].is_null());
  auto c = civilOf(when);
  // A zip's basic time field counts in steps of two seconds, so an odd second is rounded down: 37
  // / 2 * 2 gives 36.
  Json stamp = {c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second / 2 * 2};
  const auto& e = seen["entries"];
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0]["name"], kActionmaps);
  EXPECT_EQ(e[0]["data"], "<ActionMaps/>");
  EXPECT_EQ(e[1]["name"], kMappings + "layout_A.xml");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(e[i]["date_time"], stamp);
    // The extra data carries the whole second that the basic field loses, and must agree between
    // the central directory and the entry's local header.
    EXPECT_EQ(e[i]["extra"], utExtraHex(when.Seconds));
    EXPECT_EQ(e[i]["local_extra"], utExtraHex(when.Seconds));
  }
  // Method 8 is deflate; the metadata is compressed like the files.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e[i]["compress"], 8);
    EXPECT_FALSE(e[i]["is_dir"].get<bool>());
  }
  EXPECT_EQ(e[2]["name"], "korvane.json");
  // An entry without a time has a date field of zero, which reads as month 0 and day 0 of 1980,
  // the year zip dates count from. No extra data is written for it either.
  EXPECT_EQ(e[2]["date_time"], Json({1980, 0, 0, 0, 0, 0}));
  EXPECT_EQ(e[2]["extra"], "");
  EXPECT_EQ(e[2]["local_extra"], "");
  std::string source;
  for (char ch : in.Path) {
    if (ch == '&') source += "\\u0026";
    else if (ch == '<') source += "\\u003c";
    else if (ch == '>') source += "\\u003e";
    else if (ch == '\\') source += "\\\\";
    else source += ch;
  }
  // The text is compared byte for byte: keys in alphabetical order, because nlohmann::json sorts
  // them whatever order they were given in, an indent of two spaces and no newline at the end.
  EXPECT_EQ(e[2]["data"].get<std::string>(),
            "{\n  \"app\": \"Korvane 1.5.0\",\n  \"channel\": \"LIVE\",\n  \"files\": [\n    \"" + kActionmaps +
                "\",\n    \"" + kMappings + "layout_A.xml\"\n  ],\n  \"note\": \"before-install\",\n  \"source\": \"" +
                source + "\",\n  \"when\": \"" + rfc3339(when) + "\"\n}");

  // Starts at -1 so that a status that was never set cannot pass for success.
  int status = -1;
  auto tested = runCommand("unzip -t " + shellQuoted(zipPath), &status);
  EXPECT_EQ(status, 0) << tested;
  EXPECT_NE(tested.find("No errors detected"), std::string::npos) << tested;
}

// Names carry the time only to the second, so backups made back to back would collide unless
// storing one moves its time on. The name, the metadata and the returned When must then all show
// the moved time.
TEST(BindingsBackup, BackupsInOneSecondNeverReplaceEachOther) {
  Sandbox box;
  auto in = makeChannel(box, "G", "LIVE", {{kActionmaps, "<a/>"}});
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    auto made = makeBackup(in, "before-install");
    ASSERT_TRUE(made) << made.error();
    names.push_back(made->Name);
    auto read = readBackup(made->Name);
    ASSERT_TRUE(read);
    EXPECT_EQ(rfc3339(read->Info.When), rfc3339(made->When));  // metadata and name share the time
    EXPECT_EQ(made->Name, "SC-LIVE-" + stampOf(made->When) + "-before-install.zip");
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_NE(names[1], names[2]);
  // Three files also prove that the first and third names differ, which the two comparisons above
  // leave open.
  EXPECT_EQ(filesBelow(backupsDir()).size(), 3u);

  // Requests run concurrently: each backup still gets a name of its own.
  std::vector<std::thread> threads;
  // Sized before the threads start, and each thread writes only its own element, so the vector
  // needs no lock. A failed backup leaves its error text in place of a name.
  std::vector<std::string> made(4);
  for (std::size_t i = 0; i < made.size(); ++i)
    threads.emplace_back([&, i] {
      auto b = makeBackup(in, "");
      made[i] = b ? b->Name : b.error();
    });
  for (auto& t : threads) t.join();
  std::sort(made.begin(), made.end());
  // std::unique only finds equal neighbours, hence the sort. Two failures with the same text would
  // be caught here as well.
  EXPECT_EQ(std::unique(made.begin(), made.end()), made.end());
  // Three from the loop and four from the threads. A single failed thread has a text of its own
  // and would pass the check above, but not this count.
  EXPECT_EQ(filesBelow(backupsDir()).size(), 7u);
}

// Of the zip's five entries only two may be written. "layout (2).xml" lies in the right folder but
// has a name a restore refuses, while attributes.xml and USER.cfg belong to other parts.
// layout_Keep.xml is not in the zip and must survive: a restore adds and replaces, but does not
// clear the folder.
TEST(BindingsBackup, RestoreWritesOnlyBindingsAfterASafetyBackup) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto in = makeChannel(box, "G", "LIVE",
                        {{kActionmaps, "old actionmaps"}, {kMappings + "layout_Keep.xml", "kept"},
                         {"USER.cfg", "old cfg"}});
  auto name = "SC-LIVE-20250314-211502-settings.zip";
  pythonZip(box, joinPath(backupsDir(), name),
            {{kActionmaps, "new actionmaps"},
             {kMappings + "layout_New.xml", "new layout"},
             {kMappings + "layout (2).xml", "refused name"},
             {"user/client/0/Profiles/default/attributes.xml", "options"},
             {"USER.cfg", "new cfg"}});
  auto r = restoreBackup(name, in);
  ASSERT_TRUE(r.ok()) << r.Error;
  EXPECT_EQ(r.Written, (std::vector<std::string>{onDisk(in, kActionmaps), onDisk(in, kMappings + "layout_New.xml")}));
  EXPECT_EQ(box.read(onDisk(in, kActionmaps)), "new actionmaps");
  EXPECT_EQ(box.read(onDisk(in, kMappings + "layout_Keep.xml")), "kept");
  EXPECT_EQ(box.read(onDisk(in, "USER.cfg")), "old cfg");
  EXPECT_FALSE(fs::exists(toPath(onDisk(in, kMappings + "layout (2).xml"))));
  EXPECT_FALSE(fs::exists(toPath(onDisk(in, "user/client/0/Profiles/default/attributes.xml"))));

  // The safety backup holds what was there, and is listed as a bindings backup.
  ASSERT_NE(r.SafetyBackup, "");
  EXPECT_NE(r.SafetyBackup.find("-before-restore.zip"), std::string::npos);
  auto safety = readBackup(r.SafetyBackup);
  ASSERT_TRUE(safety);
  EXPECT_EQ(safety->Info.Note, "before-restore");
  // Entry 0 is actionmaps.xml, which gatherItems puts first. Its old text shows that the safety
  // backup was taken before the first write.
  EXPECT_EQ(*safety->Archive.read(0, kEntryLimit), "old actionmaps");
  auto listed = listBackups();
  EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                          [&](const BackupInfo& b) { return b.Name == r.SafetyBackup && b.Kind.empty(); }));
}

// With no bindings in the target channel there is nothing to lose, so the restore goes ahead
// without a safety backup. The second zip is readable but holds only USER.cfg, which must give a
// clear refusal and not a restore of zero files.
TEST(BindingsBackup, RestoreIntoAnEmptyChannelNeedsNoSafetyBackup) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto from = makeChannel(box, "A", "LIVE", {{kActionmaps, "mine"}});
  auto made = makeBackup(from, "");
  ASSERT_TRUE(made);
  auto to = makeChannel(box, "B", "PTU", {});
  auto r = restoreBackup(made->Name, to);
  ASSERT_TRUE(r.ok()) << r.Error;
  EXPECT_EQ(r.SafetyBackup, "");
  EXPECT_EQ(box.read(onDisk(to, kActionmaps)), "mine");

  pythonZip(box, joinPath(backupsDir(), "SC-LIVE-20250314-211502.zip"), {{"USER.cfg", "x"}});
  auto none = restoreBackup("SC-LIVE-20250314-211502.zip", to);
  EXPECT_EQ(none.Error, "that backup holds no bindings");
  EXPECT_EQ(restoreBackup("SC-LIVE-20250314-211599.zip", to).Error, "that backup is gone");
}

// The zip to restore lies in the shared folder, because the local one has to be unusable for the
// safety backup to fail. The channel holds bindings, so the restore may not go on without that
// backup.
TEST(BindingsBackup, AFailedSafetyBackupStopsTheRestore) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto shared = box.dir("Shared");
  makeFolders(toPath(shared));
  updateSettings([&](Settings& s) { s.ShareDir = shared; });
  auto name = "SC-LIVE-20250314-211502.zip";
  pythonZip(box, joinPath(shared, name), {{kActionmaps, "new"}});
  auto in = makeChannel(box, "G", "LIVE", {{kActionmaps, "old"}});
  // The local backups folder cannot be made: a file holds its name.
  auto local = joinPath(joinPath(documentsDir(), "Korvane"), "Backups");
  box.write(local, "in the way");
  auto r = restoreBackup(name, in);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.Error, "");
  EXPECT_TRUE(r.Written.empty());
  EXPECT_EQ(box.read(onDisk(in, kActionmaps)), "old");
}

TEST(BindingsBackup, HostileZipsWriteNothingOutsideAndNothingCut) {
  REQUIRE_UNIX_TOOLS();
  // 17 MiB is just over the 16 MiB an entry may have. The 32 MiB of zeros below go over it too,
  // but compress to very little, so the size of the zip itself gives no warning.
  const std::string big(17 << 20, 'x');
  struct Case {
    std::string label;
    std::vector<std::pair<std::string, std::string>> entries;
    bool fails;  // the whole restore stops before writing
  } cases[] = {
      {"dot-dot", {{kMappings + "../../../../../evil.xml", "e"}, {"../evil.xml", "e"}, {kActionmaps, "good"}}, false},
      {"absolute", {{"/evil.xml", "e"}, {"/" + kActionmaps, "e"}, {kActionmaps, "good"}}, false},
      {"backslashes", {{"user\\client\\0\\controls\\mappings\\evil.xml", "e"}, {"..\\evil.xml", "e"}, {kActionmaps, "good"}}, false},
      {"over-long", {{kMappings + std::string(300, 'a') + ".xml", "e"}, {kActionmaps, "good"}}, false},
      {"17 MiB", {{kMappings + "layout_A.xml", "small"}, {kMappings + "layout_Big.xml", big}}, true},
      {"bomb", {{kActionmaps, "small"}, {kMappings + "layout_Bomb.xml", std::string(32 << 20, '\0')}}, true},
  };
  for (const auto& c : cases) {
    Sandbox box;
    auto in = makeChannel(box, "G", "LIVE", {{kActionmaps, "old"}});
    auto name = "SC-LIVE-20250314-211502.zip";
    pythonZip(box, joinPath(backupsDir(), name), c.entries);
    auto r = restoreBackup(name, in);
    auto files = filesBelow(box.dir(""));
    for (const auto& f : files) EXPECT_EQ(f.find("evil"), std::string::npos) << c.label << ": " << f;
    // An entry with a bad name is skipped and the good one beside it is still restored. An
    // oversized entry under an allowed name stops everything, since leaving it out or cutting it
    // short would restore only part of the backup.
    if (c.fails) {
      EXPECT_NE(r.Error.find("larger than 16 MiB"), std::string::npos) << c.label << ": " << r.Error;
      EXPECT_TRUE(r.Written.empty()) << c.label;
      EXPECT_EQ(r.SafetyBackup, "") << c.label;
      EXPECT_EQ(box.read(onDisk(in, kActionmaps)), "old") << c.label;
      // Only the old actionmaps.xml is left in the channel. In the 17 MiB case the small
      // layout_A.xml comes first in the zip, so it would show up here if writing began before all
      // sizes were checked.
      EXPECT_EQ(filesBelow(in.Path).size(), 1u) << c.label;
      EXPECT_EQ(filesBelow(backupsDir()).size(), 1u) << c.label;  // no safety backup either
    } else {
      EXPECT_TRUE(r.ok()) << c.label << ": " << r.Error;
      EXPECT_EQ(r.Written, std::vector<std::string>{onDisk(in, kActionmaps)}) << c.label;
      EXPECT_EQ(box.read(onDisk(in, kActionmaps)), "good") << c.label;
    }
  }
}

TEST(BindingsBackup, DamagedArchivesStopBeforeTheFirstWrite) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto in = makeChannel(box, "G", "LIVE", {{kActionmaps, "old"}});
  auto dir = backupsDir();
  pythonZip(box, joinPath(dir, "SC-LIVE-20250314-211502.zip"),
            {{kActionmaps, "new"}, {kMappings + "layout_A.xml", std::string(100000, 'q') + "tail"}});
  auto whole = box.read(joinPath(dir, "SC-LIVE-20250314-211502.zip"));
  // Cut in half: no central directory left.
  box.write(joinPath(dir, "SC-LIVE-20250314-211503.zip"), whole.substr(0, whole.size() / 2));
  EXPECT_EQ(restoreBackup("SC-LIVE-20250314-211503.zip", in).Error, "that backup can't be read");
  // The second entry's data damaged: its check fails before the first entry is written.
  auto at = whole.find("layout_A.xml") + 12 + 40;
  std::string damaged = whole;
  // The offset is the first copy of the name, in the entry's local header, plus its 12 characters
  // and 40 bytes more, which lands in the compressed data. XOR with a value other than zero
  // changes each of the eight bytes, whatever they held.
  for (int i = 0; i < 8; ++i) damaged[at + i] = static_cast<char>(damaged[at + i] ^ 0x5a);
  box.write(joinPath(dir, "SC-LIVE-20250314-211504.zip"), damaged);
  auto r = restoreBackup("SC-LIVE-20250314-211504.zip", in);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.Written.empty());
  // actionmaps.xml is the first entry and undamaged, so finding the old text proves that the later
  // entry was checked before this one was written.
  EXPECT_EQ(box.read(onDisk(in, kActionmaps)), "old");
}
