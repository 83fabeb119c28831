/*
 * Tests the backup archive functions against real files in a sandbox, plus a few pure text
 * functions without one. Most tests put zips into the local backups folder through writeBackup, or
 * raw text where a broken file is wanted, and then go back in by bare name through readBackup, or
 * over the whole folder through listBackups. Where a name's stamp matters, the shared time is
 * 1741986902, which is 2025-03-14 21:15:02 UTC and gives the stamp 20250314-211502. The later
 * tests cover storing under a free name, keeping restore targets inside the channel folder and the
 * exact bytes of a zip.
 */
#include "archive.h"

#include <gtest/gtest.h>

#include "backup_test_util.h"
#include "server_stack_test_util.h"
#include "files.h"
#include "folders.h"
#include "platform.h"
#include "test_sandbox.h"

namespace {

// A backup written by our own zip writer with the given metadata text.
void writeBackup(const std::string& path, const std::vector<std::string>& entries, const std::string& meta,
                 Moment when = Moment{1741986902, 0, 0}) {
  // Each entry's content is derived from its own name. The metadata entry goes last and carries no
  // time; empty `meta` leaves it out altogether, which is how a test gets a backup without
  // metadata.
  std::vector<ZipEntry> all;
  for (const auto& e : entries) all.push_back({e, "data of " + e, when});
  if (!meta.empty()) all.push_back({kMetadataEntry, meta, std::nullopt});
  auto bytes = zipBytes(all);
  // A failed ASSERT here returns from this helper only, so the calling test runs on and fails
  // again at its own checks.
  ASSERT_TRUE(bytes) << bytes.error();
  makeFolders(toPath(path).parent_path());
  ASSERT_TRUE(writeFileReplacing(toPath(path), *bytes));
}

}  // namespace

TEST(Archive, BackupNames) {
  for (const char* good : {"SC-LIVE-20250314-211502.zip", "SC-TECH-PREVIEW-20250314-211502.zip",
                           "SC-LIVE-20250314-211502-settings-before-restore.zip",
                           "SC-IMPORTED-20250314-211502-settings.zip"})
    EXPECT_TRUE(validBackupName(good)) << good;
  // Each name breaks one rule: a capital in the suffix, a lower-case prefix, a seven-digit date,
  // text after ".zip", a folder in front, a trailing line end, a slash in the channel, an empty
  // channel. The line end matters because a pattern whose end anchor tolerates a final newline
  // would let it through.
  for (const char* bad : {"SC-LIVE-20250314-211502-Before.zip", "sc-LIVE-20250314-211502.zip",
                          "SC-LIVE-2025031-211502.zip", "SC-LIVE-20250314-211502.zip.txt",
                          "../SC-LIVE-20250314-211502.zip", "SC-LIVE-20250314-211502.zip\n",
                          "SC-LI/VE-20250314-211502.zip", "SC--20250314-211502.zip"}) {
    EXPECT_FALSE(validBackupName(bad)) << bad;
    Sandbox box;
    // The sandbox holds no such file, yet the answer is not "that backup is gone": the name has to
    // be refused before any folder is searched.
    auto r = readBackup(bad);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "not a Korvane backup");
  }
  EXPECT_EQ(backupName("LIVE", Moment{1741986902, 0, 0}, ""), "SC-LIVE-20250314-211502.zip");
  EXPECT_EQ(backupName("PTU", Moment{1741986902, 0, 0}, "settings-before-restore"),
            "SC-PTU-20250314-211502-settings-before-restore.zip");
}

// The table pairs near misses with accepted names. Folder names are matched by exact case
// ("USER/client/..." has no part) while the top-level user.cfg matches in any case. A layout name
// may not hold spaces or parentheses, though a character file may.
TEST(Archive, PartsOfEntryNames) {
  struct Case {
    const char* entry;
    const char* part;
  } cases[] = {
      {"user/client/0/Profiles/default/actionmaps.xml", "bindings"},
      {"user/client/0/controls/mappings/layout_Main.xml", "bindings"},
      {"user/client/0/controls/mappings/layout (2).xml", ""},
      {"user/client/0/controls/mappings/../../../../evil.xml", ""},
      {"user/client/0/controls/mappings/a\\..\\b.xml", ""},
      {"user/client/0/controls/mappings/sub/layout.xml", ""},
      {"user/client/0/Profiles/default/attributes.xml", "options"},
      {"user/client/0/Profiles/default/ActionMaps_old.xml", ""},
      {"user/client/0/Profiles/default/actionmaps_backup.xml", ""},
      {"user/client/0/customcharacters/Pilot (2).chf", "characters"},
      {"user/client/0/frontend/menu.xml", "interface"},
      {"user/client/0/Profiles/ActiveFilters.xml", "interface"},
      {"user/client/0/Profiles/StringFilters.xml", "interface"},
      {"user/client/0/Profiles/Other.xml", ""},
      {"USER.cfg", "usercfg"},
      {"User.CFG", "usercfg"},
      {"user/client/0/user.cfg", ""},
      {"/user.cfg", ""},
      {"korvane.json", ""},
      {"USER/client/0/Profiles/default/actionmaps.xml", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(partOf(c.entry), c.part) << c.entry;
  // The length limit for a layout counts the name without ".xml": 120 characters still belong to
  // "bindings", 121 belong to no part.
  std::string longName = "user/client/0/controls/mappings/" + std::string(120, 'a') + ".xml";
  EXPECT_EQ(partOf(longName), "bindings");
  EXPECT_EQ(partOf("user/client/0/controls/mappings/" + std::string(121, 'a') + ".xml"), "");
  EXPECT_TRUE(allowedInBackup("user/client/0/controls/mappings/layout_Main.xml"));
  // Having a part is not enough here: USER.cfg is "usercfg", and only "bindings" entries pass.
  EXPECT_FALSE(allowedInBackup("USER.cfg"));
  // Four names go in but the counts add up to three, since korvane.json has no part.
  auto counts = partsOf({"USER.cfg", "korvane.json", "user/client/0/frontend/a.xml", "user/client/0/frontend/b.xml"});
  EXPECT_EQ(counts, (std::map<std::string, long long>{{"interface", 2}, {"usercfg", 1}}));
}

TEST(Archive, ReadBackupFailures) {
  Sandbox box;
  auto dir = backupsDir();
  // The stamps tell the cases apart: 211502 is no zip, 211503 is whole, 211504 is cut short,
  // 211505 is a folder, and 211500 is never created.
  box.write(joinPath(dir, "SC-LIVE-20250314-211502.zip"), "this is not a zip");
  writeBackup(joinPath(dir, "SC-LIVE-20250314-211503.zip"), {"USER.cfg"}, "");
  auto whole = box.read(joinPath(dir, "SC-LIVE-20250314-211503.zip"));
  // A zip without a comment ends in a 22-byte end record, so dropping 10 bytes leaves the entries
  // whole but breaks the record a reader has to start from.
  box.write(joinPath(dir, "SC-LIVE-20250314-211504.zip"), whole.substr(0, whole.size() - 10));
  // A folder under a valid backup name counts as gone, not as unreadable.
  makeFolders(toPath(joinPath(dir, "SC-LIVE-20250314-211505.zip")));
  struct Case {
    const char* name;
    const char* error;
  } cases[] = {{"SC-LIVE-20250314-211500.zip", "that backup is gone"},
               {"SC-LIVE-20250314-211502.zip", "that backup can't be read"},
               {"SC-LIVE-20250314-211504.zip", "that backup can't be read"},
               {"SC-LIVE-20250314-211505.zip", "that backup is gone"}};
  for (const auto& c : cases) {
    auto r = readBackup(c.name);
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error(), c.error) << c.name;
  }
  // This one has no metadata entry, so the metadata is optional for reading.
  EXPECT_TRUE(readBackup("SC-LIVE-20250314-211503.zip"));
}

TEST(Archive, ReadBackupTakesMetadataKeysInAnyLetterCase) {
  Sandbox box;
  auto name = "SC-PTU-20250314-211502.zip";
  // The metadata is awkward on purpose: keys in mixed case, a number for "kind", a "files" list
  // that matches nothing and text after the closing brace. The usable fields must survive all of
  // it.
  writeBackup(joinPath(backupsDir(), name),
              {"user/client/0/Profiles/default/actionmaps.xml", "user/client/0/controls/mappings/layout (2).xml",
               "USER.cfg", "notes.txt"},
              R"({"CHANNEL":"PTU","Source":"D:\\Games\\StarCitizen\\PTU","note":"before-install","kind":5,)"
              R"("computer":")" + platform::hostName() + R"(","when":"2025-03-14T22:15:02+01:00","files":["bogus"]} junk)");
  auto r = readBackup(name);
  ASSERT_TRUE(r) << r.error();
  const auto& b = r->Info;
  EXPECT_EQ(b.Channel, "PTU");
  EXPECT_EQ(b.Source, "D:\\Games\\StarCitizen\\PTU");
  EXPECT_EQ(b.Note, "before-install");
  EXPECT_EQ(b.Kind, "");  // wrong type: empty, and the name says bindings
  // The list comes from the archive's own entries, not from the metadata's "files". Of the five
  // entries only two have a part; "layout (2).xml", notes.txt and the metadata entry drop out.
  EXPECT_EQ(b.Files, (std::vector<std::string>{"user/client/0/Profiles/default/actionmaps.xml", "USER.cfg"}));
  EXPECT_EQ(b.PC, platform::hostName());
  EXPECT_TRUE(b.ThisPC);
  EXPECT_EQ(b.Where, "local");
  // Comparing the whole text also fixes the key order, and shows that "when" keeps its +01:00
  // offset instead of being turned into UTC.
  EXPECT_EQ(jsonText(backupInfoJson(b)),
            R"({"name":"SC-PTU-20250314-211502.zip","channel":"PTU","source":"D:\\Games\\StarCitizen\\PTU",)"
            R"("note":"before-install","kind":"","computer":")" + platform::hostName() +
                R"(","files":["user/client/0/Profiles/default/actionmaps.xml","USER.cfg"],)"
                R"("parts":{"bindings":1,"usercfg":1},"size":)" + std::to_string(b.Size) +
                R"(,"when":"2025-03-14T22:15:02+01:00","pc":")" + platform::hostName() +
                R"(","where":"local","thisPC":true})");
}

TEST(Archive, MissingOrBrokenMetadataFallsBackOnFileTimeAndName) {
  Sandbox box;
  auto dir = backupsDir();
  // The metadata is in turn absent, cut off before its closing brace, given an unreadable time,
  // and 1,048,587 bytes long (a note of 1 MiB plus 11 bytes around it). None of these may make the
  // read fail.
  struct Case {
    const char* name;
    std::string meta;
    const char* kind;
  } cases[] = {
      {"SC-LIVE-20250314-211502-settings.zip", "", "settings"},
      {"SC-LIVE-20250314-211503-settings-before-restore.zip", "{\"computer\":\"\"", "settings"},
      {"SC-LIVE-20250314-211504.zip", "{\"when\":\"soon\"}", ""},
      {"SC-LIVE-20250314-211505.zip", "{\"note\":\"" + std::string(1 << 20, 'x') + "\"}", ""},
  };
  for (const auto& c : cases) {
    writeBackup(joinPath(dir, c.name), {"user/client/0/Profiles/default/actionmaps.xml"}, c.meta);
    auto path = toPath(joinPath(dir, c.name));
    auto r = readBackup(c.name);
    ASSERT_TRUE(r) << c.name;
    // With no usable "kind" the name decides: both "-settings" and "-settings-before-restore" give
    // "settings", and a name without a suffix gives an empty kind.
    EXPECT_EQ(r->Info.Kind, c.kind) << c.name;
    EXPECT_EQ(r->Info.Note, "") << c.name;
    // A missing or empty computer name must not count as this PC.
    EXPECT_FALSE(r->Info.ThisPC);
    // The fallback is the file's modification time, not the stamp in its name. The two differ
    // here, as the file has only just been written.
    EXPECT_EQ(rfc3339(r->Info.When), rfc3339(fileMoment(fs::last_write_time(path)))) << c.name;
  }
  // No entries at all.
  box.write(joinPath(dir, "SC-LIVE-20250314-211506.zip"), *zipBytes({}));
  auto empty = readBackup("SC-LIVE-20250314-211506.zip");
  ASSERT_TRUE(empty);
  auto j = backupInfoJson(empty->Info);
  // An archive without entries answers null for "files" but an empty object for "parts", so the
  // two keys must not be treated alike.
  EXPECT_TRUE(j["files"].is_null());
  EXPECT_EQ(jsonText(j["parts"]), "{}");
  // An empty zip is nothing but its 22-byte end record.
  EXPECT_EQ(j["size"], 22);
}

TEST(Archive, LocalCopyHidesSharedCopy) {
  Sandbox box;
  auto shared = box.dir("Shared");
  makeFolders(toPath(shared));
  updateSettings([&](Settings& s) { s.ShareDir = shared; });
  auto name = "SC-LIVE-20250314-211502-settings.zip";
  writeBackup(joinPath(shared, name), {"USER.cfg"}, R"({"note":"shared"})");
  // Only the shared folder holds the name at this point. The local copy is added further down
  // under the same name, and the differing notes show which of the two was read.
  EXPECT_EQ(backupPath(name).Where, "shared");
  EXPECT_EQ(readBackup(name)->Info.Note, "shared");
  writeBackup(joinPath(backupsDir(), name), {"USER.cfg"}, R"({"note":"local"})");
  auto r = readBackup(name);
  EXPECT_EQ(r->Info.Note, "local");
  EXPECT_EQ(r->Info.Where, "local");
  // With no copy in either folder the answer is still a path, the local one.
  EXPECT_EQ(backupPath("SC-LIVE-20250314-211509.zip").Path, joinPath(backupsDir(), "SC-LIVE-20250314-211509.zip"));
}

TEST(Archive, ListBackupsNewestFirstSkippingWhatCannotBeRead) {
  Sandbox box;
  auto dir = backupsDir();
  // The expected order puts the PTU backup between the two LIVE ones, which sorting by name in
  // either direction would not do. The files are written moments apart, so the order has to come
  // from "when" in the metadata.
  writeBackup(joinPath(dir, "SC-LIVE-20250101-000000.zip"), {"USER.cfg"}, R"({"when":"2025-01-01T00:00:00Z"})");
  writeBackup(joinPath(dir, "SC-LIVE-20250301-000000.zip"), {"USER.cfg"}, R"({"when":"2025-03-01T00:00:00Z"})");
  writeBackup(joinPath(dir, "SC-PTU-20250201-000000-settings.zip"), {"USER.cfg"}, R"({"when":"2025-02-01T00:00:00Z"})");
  // A valid name with unreadable content is left out without failing the listing; the next two
  // files do not have backup names at all.
  box.write(joinPath(dir, "SC-LIVE-20250401-000000.zip"), "junk");
  box.write(joinPath(dir, "SC-bad name.zip"), "junk");
  box.write(joinPath(dir, "other.zip"), "junk");
  std::vector<std::string> names;
  for (const auto& b : listBackups()) names.push_back(b.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"SC-LIVE-20250301-000000.zip", "SC-PTU-20250201-000000-settings.zip",
                                             "SC-LIVE-20250101-000000.zip"}));
}

TEST(Archive, DeepMetadataIsOneUnreadableFieldNotACrash) {
  // A few hundred bytes of zip whose metadata nests deeper than any stack
  // can copy: it is listed on its name and file time like broken metadata.
  Sandbox box;
  auto dir = backupsDir();
  // The 600,000 brackets stay well below the 1 MiB note of the fallback test, so here the nesting
  // is the difficulty, not the length.
  const std::string deep = std::string(300000, '[') + std::string(300000, ']');
  writeBackup(joinPath(dir, "SC-LIVE-20250101-000000-settings.zip"), {"USER.cfg"},
              R"({"channel":)" + deep + R"(,"kind":"settings"})");
  writeBackup(joinPath(dir, "SC-LIVE-20250301-000000.zip"), {"USER.cfg"}, R"({"when":"2025-03-01T00:00:00Z"})");
  std::vector<std::string> names;
  onServerStack([&] {
    for (const auto& b : listBackups()) names.push_back(b.Name + ":" + b.Kind + ":" + b.Channel);
  });
  // The nested backup may be dated by its file time, which would put it ahead of the March one;
  // sorting the texts makes the check independent of the listing order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"SC-LIVE-20250101-000000-settings.zip:settings:", "SC-LIVE-20250301-000000.zip::"}));
}

TEST(Archive, ZipsFromOtherWritersAreRead) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto dir = backupsDir();
  auto work = box.dir("work");
  box.write(joinPath(work, "user/client/0/Profiles/default/actionmaps.xml"), "<ActionMaps/>");
  box.write(joinPath(work, "USER.cfg"), "r_DisplayInfo = 0\n");
  // Starts at -1 because runCommand leaves it untouched when the shell can't be started, and the
  // check for 0 then still fails.
  int status = -1;
  // With -r, zip also stores entries for the folders themselves, which Python's writestr calls
  // below do not. They must not show up in Files.
  runCommand("cd " + shellQuoted(work) + " && zip -q -r " + shellQuoted(joinPath(dir, "SC-LIVE-20250314-211502.zip")) +
                 " user USER.cfg",
             &status);
  ASSERT_EQ(status, 0);
  pythonZip(box, joinPath(dir, "SC-LIVE-20250314-211503-settings.zip"),
            {{"USER.cfg", "x"}, {"user/client/0/frontend/menu.xml", std::string(5000, 'm')}});
  auto fromZip = readBackup("SC-LIVE-20250314-211502.zip");
  ASSERT_TRUE(fromZip) << fromZip.error();
  EXPECT_EQ(fromZip->Info.Files, (std::vector<std::string>{"user/client/0/Profiles/default/actionmaps.xml", "USER.cfg"}));
  // The index is looked up in the archive's full name list. A position in Info.Files would be
  // wrong, as that list leaves out entries such as folders.
  auto idx = std::find(fromZip->Archive.names().begin(), fromZip->Archive.names().end(), "USER.cfg") -
             fromZip->Archive.names().begin();
  EXPECT_EQ(*fromZip->Archive.read(static_cast<std::size_t>(idx), kEntryLimit), "r_DisplayInfo = 0\n");
  auto fromPython = readBackup("SC-LIVE-20250314-211503-settings.zip");
  ASSERT_TRUE(fromPython);
  EXPECT_EQ(fromPython->Info.Kind, "settings");
  // pythonZip writes just the given pairs in order, so index 1 is menu.xml.
  EXPECT_EQ(*fromPython->Archive.read(1, kEntryLimit), std::string(5000, 'm'));
}

TEST(Archive, MetadataTextLayoutAndEscapes) {
  // The keys are given out of order to show the sorting. "files" stays an array because its
  // elements are plain strings, not key and value pairs. The escaped bytes in the note are U+2028
  // and U+2029 in UTF-8.
  nlohmann::json meta = {{"when", "t"}, {"app", "A<&>"}, {"files", {"a", "b"}}, {"note", "\xE2\x80\xA8\xE2\x80\xA9\\"}};
  EXPECT_EQ(metadataText(meta),
            "{\n  \"app\": \"A\\u003c\\u0026\\u003e\",\n  \"files\": [\n    \"a\",\n    \"b\"\n  ],\n"
            "  \"note\": \"\\u2028\\u2029\\\\\",\n  \"when\": \"t\"\n}");
}

TEST(Archive, NewFilesNeverReplaceOthers) {
  Sandbox box;
  auto target = joinPath(box.dir("f"), "SC-LIVE-20250314-211502.zip");
  box.write(target, "first");
  auto r = writeFileOnce(toPath(target), "second");
  // The result has two layers: the call itself succeeds, and the value inside is false because the
  // name was taken and nothing was written.
  ASSERT_TRUE(r);
  EXPECT_FALSE(*r);
  EXPECT_EQ(box.read(target), "first");
  auto other = joinPath(box.dir("f"), "SC-LIVE-20250314-211503.zip");
  ASSERT_TRUE(writeFileOnce(toPath(other), "third"));
  EXPECT_EQ(box.read(other), "third");
  std::size_t files = 0;
  for (auto& e : fs::directory_iterator(toPath(box.dir("f")))) files += e.is_regular_file();
  EXPECT_EQ(files, 2u);  // no temporary file left behind

  // A taken name moves the backup's one time forward.
  auto folder = backupsDir();
  box.write(joinPath(folder, "SC-LIVE-20250314-211502.zip"), "old");
  box.write(joinPath(folder, "SC-LIVE-20250314-211503.zip"), "old");
  std::vector<std::string> built;
  // The stamps 211502 and 211503 are taken, so the time moves on by two seconds to 211504. The
  // callback writes to `temp` only, and its content repeats the stamp to prove that name and
  // content got the same time.
  auto stored = storeNewBackup(
      folder, Moment{1741986902, 0, 0}, [](const Moment& m) { return backupName("LIVE", m, ""); },
      [&](const Moment& m, const std::string& temp) -> Result<void> {
        built.push_back(stampOf(m));
        return platform::writeNewFile(toPath(temp), "bytes " + stampOf(m));
      });
  ASSERT_TRUE(stored) << stored.error();
  EXPECT_EQ(stored->Name, "SC-LIVE-20250314-211504.zip");
  EXPECT_EQ(box.read(joinPath(folder, stored->Name)), "bytes 20250314-211504");
  // The callback ran once, so the taken names were passed over before an archive was built for
  // them.
  EXPECT_EQ(built, (std::vector<std::string>{"20250314-211504"}));
  EXPECT_EQ(box.read(joinPath(folder, "SC-LIVE-20250314-211502.zip")), "old");
}

TEST(Archive, TargetsStayInsideTheChannelFolder) {
  Sandbox box;
  auto ch = box.dir("LIVE");
  EXPECT_EQ(targetInside(ch, "user/client/0/a.xml"), fromPath(toPath(ch) / "user" / "client" / "0" / "a.xml"));
  // Two names climb out with "..", and an absolute path would replace the folder when joined. An
  // empty name and "." would mean the channel folder itself, which is no file to write.
  for (const char* bad : {"../x.xml", "user/../../x.xml", "/etc/passwd", "", "."})
    EXPECT_EQ(targetInside(ch, bad), "") << bad;
}

TEST(Archive, ZipBytesAreStable) {
  // One file entry at 2025-03-14 22:15:02 +01:00 (MS-DOS fields in that
  // zone, extended timestamp in UTC) and the metadata entry without a time.
  auto bytes = zipBytes({{"USER.cfg", "r_DisplayInfo = 1\n", Moment{1741986902, 0, 3600}},
                         {"korvane.json", "{}", std::nullopt}});
  ASSERT_TRUE(bytes);
  std::string hex;
  // The unsigned type keeps `c >> 4` within 0 to 15; a signed char would turn bytes from 0x80 up
  // into negative indexes.
  for (unsigned char c : *bytes) {
    hex += "0123456789abcdef"[c >> 4];
    hex += "0123456789abcdef"[c & 15];
  }
  // The comparison covers the whole archive, compressed data included, so a change in entry order,
  // header fields or compressor output shows up here.
  EXPECT_EQ(hex,
            "504b0304140002000800e1b16e5aa35f4408140000001200000008000900555345522e6366675554050001569cd4672b"
            "8a77c92c2ec849acf4cc4bcb57b05530e40200504b03041400020008000000000043bfa6a304000000020000000c0000"
            "006b6f7276616e652e6a736f6eabae0500504b01023f00140002000800e1b16e5aa35f44081400000012000000080009"
            "000000000000000000000000000000555345522e6366675554050001569cd467504b01023f0014000200080000000000"
            "43bfa6a304000000020000000c00000000000000000000000000430000006b6f7276616e652e6a736f6e504b05060000"
            "00000200020079000000710000000000");
}
