/*
 * Checks making, listing, previewing, restoring and importing settings backups against real
 * folders and real zip files, down to the exact error texts. Each test makes its own Sandbox,
 * fills channel folders through makeChannel, and either makes a backup with the code under test or
 * plants a zip in the backups folder. The result then goes from one call to the next by name, as a
 * backup's Name is what previewRestore and restoreSettings take. Where a backup lands depends on
 * the ShareDir setting at that moment, so shareFolder has to run before the calls that should see
 * it. Archives that zipBytes would not write, such as oversize or repeated ones, come from Python.
 */
#include "settings_backup.h"

#include <gtest/gtest.h>

#include <regex>

#include "backup_test_util.h"
#include "files.h"
#include "folders.h"
#include "platform.h"
#include "test_sandbox.h"

namespace {

// Entry names use forward slashes, as they stand in the zip. The trailing slash lets a file name
// be appended directly.
const std::string kDefault = "user/client/0/Profiles/default/";
const std::string kActionmaps = kDefault + "actionmaps.xml";
const std::string kAttributes = kDefault + "attributes.xml";

// Turns an entry name into the full path the code should report. make_preferred swaps the slashes
// for the platform's separator, so on Windows user/client/0 becomes user\client\0 and string
// comparisons still hold, while on Unix the text stays as it is.
std::string onDisk(const Install& in, const std::string& rel) {
  return fromPath(toPath(in.Path) / toPath(rel).make_preferred());
}

Install fullChannel(const Sandbox& box, const std::string& root) {
  return makeChannel(box, root, "LIVE",
                     {{kActionmaps, "binds"},
                      {kDefault + "actionmaps_backup.xml", "old binds"},
                      {kAttributes, "opts"},
                      {"user/client/0/Profiles/ActiveFilters.xml", "filters"},
                      {"user/client/0/Profiles/Other.xml", "other"},
                      {"user/client/0/controls/mappings/layout_A.xml", "layout"},
                      {"user/client/0/customcharacters/Pilot (2).chf", "face"},
                      {"user/client/0/frontend/menu.xml", "menu"},
                      {"USER.cfg", "cfg"}});
}

// Creates the folder before naming it in the settings, because a ShareDir that does not exist
// makes user backups fall back to the local folder.
std::string shareFolder(const Sandbox& box) {
  auto shared = box.dir("Shared");
  makeFolders(toPath(shared));
  updateSettings([&](Settings& s) { s.ShareDir = shared; });
  return shared;
}

}  // namespace

TEST(SettingsBackup, SettingsFilesOfAChannel) {
  Sandbox box;
  auto in = fullChannel(box, "G");
  std::vector<std::string> names;
  for (const auto& [entry, path] : settingsFiles(in)) {
    names.push_back(entry);
    EXPECT_EQ(path, onDisk(in, entry));
  }
  // The map sorts by byte value, so capitals come first: USER.cfg precedes everything under user/,
  // and Profiles/ActiveFilters.xml precedes Profiles/default/.
  EXPECT_EQ(names, (std::vector<std::string>{"USER.cfg", "user/client/0/Profiles/ActiveFilters.xml",
                                             kActionmaps, kAttributes,
                                             "user/client/0/controls/mappings/layout_A.xml",
                                             "user/client/0/customcharacters/Pilot (2).chf",
                                             "user/client/0/frontend/menu.xml"}));
  // A channel without settings files gives an empty map, and making a backup of it is an error
  // that names the channel, not an empty zip.
  auto empty = makeChannel(box, "H", "PTU", {});
  EXPECT_TRUE(settingsFiles(empty).empty());
  auto none = makeSettingsBackup(empty, "");
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), "there are no settings to back up in PTU yet (start the game once and exit it first)");
}

// A backup with an empty note goes to the shared folder when there is one and to the local folder
// when none is set or the set one does not exist. A before-restore backup stays local even while
// the shared folder is usable.
TEST(SettingsBackup, UserBackupsGoToTheSharedFolderSafetyBackupsStayLocal) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto in = fullChannel(box, "G");
  updateSettings([](Settings& s) { s.PCName = "Den"; });
  auto local = makeSettingsBackup(in, "");  // no shared folder yet
  ASSERT_TRUE(local) << local.error();
  EXPECT_EQ(local->Where, "local");

  // ShareDir is set here but the folder is not created, so the backup has to fall back to local
  // without an error.
  updateSettings([&](Settings& s) { s.ShareDir = box.dir("Gone"); });
  EXPECT_EQ(makeSettingsBackup(in, "")->Where, "local");

  auto shared = shareFolder(box);
  auto toShared = makeSettingsBackup(in, "");
  ASSERT_TRUE(toShared);
  EXPECT_EQ(toShared->Where, "shared");
  EXPECT_TRUE(fs::exists(toPath(joinPath(shared, toShared->Name))));
  auto safety = makeSettingsBackup(in, "before-restore");
  ASSERT_TRUE(safety);
  EXPECT_EQ(safety->Where, "local");
  EXPECT_EQ(safety->Name, "SC-LIVE-" + stampOf(safety->When) + "-settings-before-restore.zip");
  EXPECT_EQ(safety->Note, "settings-before-restore");

  const auto& b = *toShared;
  EXPECT_EQ(b.Name, "SC-LIVE-" + stampOf(b.When) + "-settings.zip");
  // The part counts add up to the seven files: actionmaps.xml and layout_A.xml are bindings,
  // ActiveFilters.xml and menu.xml are interface, and characters, options and usercfg have one
  // file each.
  EXPECT_EQ(jsonText(backupInfoJson(b)),
            jsonText(Json{{"name", b.Name}, {"channel", "LIVE"}, {"source", in.Path}, {"note", "settings"},
                          {"kind", "settings"}, {"computer", platform::hostName()}, {"files", *b.Files},
                          {"parts", {{"bindings", 2}, {"characters", 1}, {"interface", 2}, {"options", 1}, {"usercfg", 1}}},
                          {"size", b.Size}, {"when", rfc3339(b.When)}, {"pc", "Den"}, {"where", "shared"},
                          {"thisPC", true}}));

  // Other tools see the entries, times and metadata.
  auto seen = pythonInspect(box, joinPath(shared, b.Name));
  ASSERT_TRUE(seen.contains("entries")) << seen.dump();
  const auto& e = seen["entries"];
  // The extra entry is korvane.json. It comes last and is not listed in Files, so index i means
  // the same file in both lists.
  ASSERT_EQ(e.size(), b.Files->size() + 1);
  for (std::size_t i = 0; i < b.Files->size(); ++i) {
    EXPECT_EQ(e[i]["name"], (*b.Files)[i]);
    // The extended timestamp holds UTC seconds, so each file entry carries the backup's own moment
    // whatever the time zone of the PC.
    EXPECT_EQ(e[i]["extra"], utExtraHex(b.When.Seconds));
  }
  EXPECT_EQ(e[0]["name"], "USER.cfg");
  EXPECT_EQ(e[0]["data"], "cfg");
  auto meta = e.back();
  EXPECT_EQ(meta["name"], "korvane.json");
  // The metadata entry has no time, which is stored as an all-zero MS-DOS date. Its year counts
  // from 1980, so zero reads back as 1980 with month 0 and day 0.
  EXPECT_EQ(meta["date_time"], Json({1980, 0, 0, 0, 0, 0}));
  // Rebuilds the file list as it is printed in the metadata, one name per line with four spaces of
  // indent. The whole text is compared, so key order and spacing are part of what is checked.
  std::string files;
  for (const auto& f : *b.Files) files += std::string(files.empty() ? "" : ",") + "\n    \"" + f + "\"";
  EXPECT_EQ(meta["data"].get<std::string>(),
            "{\n  \"app\": \"Korvane 1.5.0\",\n  \"channel\": \"LIVE\",\n  \"computer\": \"" + platform::hostName() +
                "\",\n  \"files\": [" + files + "\n  ],\n  \"kind\": \"settings\",\n  \"note\": \"settings\",\n"
                "  \"pc\": \"Den\",\n  \"source\": \"" + in.Path + "\",\n  \"when\": \"" + rfc3339(b.When) + "\"\n}");
  // Starting at -1 keeps an untouched status from passing as the 0 of a successful run.
  int status = -1;
  auto tested = runCommand("unzip -t " + shellQuoted(joinPath(shared, b.Name)), &status);
  EXPECT_EQ(status, 0) << tested;
}

// Five zips are planted and two are listed. One is left out for lacking -settings in its name, one
// because the local folder holds the same name, and one because it cannot be read as a zip.
TEST(SettingsBackup, ListingShowsBothFoldersOnceEachNewestFirst) {
  Sandbox box;
  auto shared = shareFolder(box);
  auto local = backupsDir();
  // Only the computer name and the time are given. ThisPC follows from the computer: the host's
  // own name reads as this PC, attic-pc as another.
  auto meta = [](const std::string& computer, const std::string& when) {
    return "{\"computer\":\"" + computer + "\",\"when\":\"" + when + "\"}";
  };
  auto put = [&](const std::string& dir, const std::string& name, const std::string& metaText) {
    std::vector<ZipEntry> entries = {{"USER.cfg", "x", Moment{}}, {"korvane.json", metaText, std::nullopt}};
    box.write(joinPath(dir, name), *zipBytes(entries));
  };
  put(local, "SC-LIVE-20250101-000000-settings.zip", meta(platform::hostName(), "2025-01-01T00:00:00Z"));
  put(local, "SC-LIVE-20250102-000000.zip", meta("", "2025-01-02T00:00:00Z"));  // bindings: left out
  put(shared, "SC-LIVE-20250103-000000-settings.zip", meta("attic-pc", "2025-01-03T00:00:00Z"));
  // Its metadata names a later day than any other readable backup, so it would head the list if
  // the shared copy won over the local one.
  put(shared, "SC-LIVE-20250101-000000-settings.zip", meta("attic-pc", "2025-01-09T00:00:00Z"));  // hidden
  // The name alone would make this the newest backup. One unreadable file must neither show up nor
  // spoil the rest of the list.
  box.write(joinPath(shared, "SC-LIVE-20250104-000000-settings.zip"), "not a zip");
  std::vector<std::string> seen;
  for (const auto& b : listSettingsBackups())
    seen.push_back(b.Name + " " + b.Where + (b.ThisPC ? " this" : " other"));
  EXPECT_EQ(seen, (std::vector<std::string>{"SC-LIVE-20250103-000000-settings.zip shared other",
                                            "SC-LIVE-20250101-000000-settings.zip local this"}));
  EXPECT_EQ(jsonText(Json::array()), "[]");
}

TEST(SettingsBackup, PreviewTellsAddReplaceAndSame) {
  Sandbox box;
  auto from = fullChannel(box, "A");
  auto made = makeSettingsBackup(from, "");
  ASSERT_TRUE(made);
  // Sets up one case for each status: actionmaps.xml has the backup's bytes (same), attributes.xml
  // and user.cfg have others (replace), and layout_A.xml is missing (add). The backup calls its
  // file USER.cfg, so the letter case differs as well.
  auto to = makeChannel(box, "B", "LIVE",
                        {{kActionmaps, "binds"}, {kAttributes, "different"}, {"user.cfg", "other cfg"}});
  auto p = previewRestore(made->Name, {"bindings", "options", "usercfg"}, to);
  ASSERT_TRUE(p) << p.error();
  std::vector<std::string> rows;
  for (const auto& f : p->Files) rows.push_back(f.File + " " + f.Part + " " + f.Status);
  EXPECT_EQ(rows, (std::vector<std::string>{"USER.cfg usercfg replace", kActionmaps + " bindings same",
                                            kAttributes + " options replace",
                                            "user/client/0/controls/mappings/layout_A.xml bindings add"}));
  // The entry keeps its own name in File while Target points at the existing user.cfg. On a file
  // system that tells letter case apart, writing to USER.cfg would leave two files.
  EXPECT_EQ(p->Files[0].Target, onDisk(to, "user.cfg"));  // the name on disk
  EXPECT_EQ(p->Files[1].Target, onDisk(to, kActionmaps));
  EXPECT_EQ(jsonText(previewFileJson(p->Files[2])),
            jsonText(Json{{"file", kAttributes}, {"target", onDisk(to, kAttributes)}, {"part", "options"},
                          {"status", "replace"}}));
  EXPECT_EQ(p->Backup.Name, made->Name);

  // Ticking nothing and ticking an unknown part end the same way, and preview and restore have to
  // answer in the same words.
  for (const auto& ticked : std::vector<std::vector<std::string>>{{}, {"nonsense"}}) {
    auto none = previewRestore(made->Name, ticked, to);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), "that backup holds nothing for the parts you ticked");
    EXPECT_EQ(restoreSettings(made->Name, ticked, to).Error, "that backup holds nothing for the parts you ticked");
  }
  // Here the part is a real one, but the backup holds no file for it, which gives the same answer
  // as an unknown part.
  auto bindingsOnly = makeChannel(box, "C", "PTU", {{kActionmaps, "b"}});
  auto bb = makeSettingsBackup(bindingsOnly, "");
  EXPECT_EQ(previewRestore(bb->Name, {"usercfg"}, to).error(), "that backup holds nothing for the parts you ticked");
  EXPECT_EQ(previewRestore("SC-LIVE-bad.zip", {"usercfg"}, to).error(), "not a Korvane backup");
}

TEST(SettingsBackup, RestoreWritesTickedPartsUnderTheNamesOnDisk) {
  Sandbox box;
  auto from = fullChannel(box, "A");
  auto made = makeSettingsBackup(from, "");
  ASSERT_TRUE(made);
  // The channel holds two of the three files to be restored, so the restore has to replace two,
  // add one, and save only the two that were there.
  auto to = makeChannel(box, "B", "LIVE", {{"user.cfg", "other cfg"}, {kAttributes, "opts"}});
  auto r = restoreSettings(made->Name, {"usercfg", "options", "characters"}, to);
  ASSERT_TRUE(r.ok()) << r.Error;
  // Written follows the order of the entry names, not the order of the ticks: USER.cfg first, then
  // Profiles, then customcharacters, since P sorts before c.
  EXPECT_EQ(r.Written, (std::vector<std::string>{onDisk(to, "user.cfg"), onDisk(to, kAttributes),
                                                 onDisk(to, "user/client/0/customcharacters/Pilot (2).chf")}));
  EXPECT_EQ(box.read(onDisk(to, "user.cfg")), "cfg");
  std::vector<std::string> cfgs;  // no second file, whatever the file system's letter case rule
  for (const auto& e : fs::directory_iterator(toPath(to.Path)))
    if (e.is_regular_file()) cfgs.push_back(fromPath(e.path().filename()));
  EXPECT_EQ(cfgs, std::vector<std::string>{"user.cfg"});
  EXPECT_EQ(box.read(onDisk(to, "user/client/0/customcharacters/Pilot (2).chf")), "face");
  EXPECT_FALSE(fs::exists(toPath(onDisk(to, kActionmaps))));  // not ticked
  ASSERT_NE(r.SafetyBackup, "");
  auto safety = readBackup(r.SafetyBackup);
  ASSERT_TRUE(safety);
  EXPECT_EQ(safety->Info.Where, "local");
  EXPECT_EQ(safety->Info.Note, "settings-before-restore");
  // Only files that existed before the restore can be saved, so the character file is absent.
  // user.cfg comes before the names under user/ because a dot sorts before a slash.
  EXPECT_EQ(safety->Info.Files, (std::vector<std::string>{"user.cfg", kAttributes}));

  // Into an empty channel: no safety backup, user.cfg under the backup's name.
  auto empty = makeChannel(box, "C", "PTU", {});
  auto r2 = restoreSettings(made->Name, {"usercfg"}, empty);
  ASSERT_TRUE(r2.ok()) << r2.Error;
  EXPECT_EQ(r2.SafetyBackup, "");
  EXPECT_EQ(r2.Written, std::vector<std::string>{onDisk(empty, "USER.cfg")});
}

// The limit is per entry: 17 MiB is 17,825,792 bytes against the 16,777,216 allowed. USER.cfg is
// small and sorts first, so a restore that checked entries only while writing would already have
// written it.
TEST(SettingsBackup, OversizeEntryStopsPreviewAndRestoreBeforeAnyWrite) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto to = makeChannel(box, "B", "LIVE", {{kAttributes, "opts"}});
  auto name = "SC-LIVE-20250314-211502-settings.zip";
  pythonZip(box, joinPath(backupsDir(), name), {{"USER.cfg", "cfg"}, {kAttributes, std::string(17 << 20, 'o')}});
  auto p = previewRestore(name, {"options", "usercfg"}, to);
  ASSERT_FALSE(p);
  EXPECT_NE(p.error().find("larger than 16 MiB"), std::string::npos);
  auto r = restoreSettings(name, {"options", "usercfg"}, to);
  EXPECT_NE(r.Error.find("larger than 16 MiB"), std::string::npos);
  EXPECT_TRUE(r.Written.empty());
  EXPECT_EQ(box.read(onDisk(to, kAttributes)), "opts");
  EXPECT_FALSE(fs::exists(toPath(onDisk(to, "USER.cfg"))));
  // The one file is the planted archive itself, which shows that the refusal comes before a safety
  // backup is made.
  EXPECT_EQ(filesBelow(backupsDir()).size(), 1u);
}

// A zip of 1,000 entries of 16 MiB of zeros each (about 16 MiB, one small
// Deflate stream repeated): the preview refuses it as the restore does,
// from what the archive declares, without unpacking 16 GB.
TEST(SettingsBackup, PreviewAppliesTheRestoresLimitsFirst) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto to = makeChannel(box, "B", "LIVE", {{kAttributes, "opts"}});
  const std::string name = "SC-LIVE-20250314-211502-settings.zip";
  auto zip = joinPath(backupsDir(), name);
  // The script below opens its path directly, so the folder has to exist first.
  makeFolders(toPath(backupsDir()));
  // Writes the zip by hand: one raw Deflate stream is compressed once and stored after each of the
  // 1,000 local headers. off counts the bytes written so far, so each central directory record
  // points at its own local header. Every entry declares exactly 16 MiB, which the limit per entry
  // still allows, so that only the total can stop it.
  auto out = python(box,
                    "import sys, zlib, struct\n"
                    "n, size = 1000, 16 << 20\n"
                    "c = zlib.compressobj(9, zlib.DEFLATED, -15)\n"
                    "comp = c.compress(bytes(size)) + c.flush()\n"
                    "crc = zlib.crc32(bytes(size))\n"
                    "cd, off = b'', 0\n"
                    "with open(sys.argv[1], 'wb') as f:\n"
                    "    for i in range(n):\n"
                    "        name = ('user/client/0/customcharacters/c%d.chf' % i).encode()\n"
                    "        head = struct.pack('<IHHHHHIIIHH', 0x04034b50, 20, 0, 8, 0, 0x21, crc, len(comp), size, len(name), 0)\n"
                    "        f.write(head + name + comp)\n"
                    "        cd += struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 20, 20, 0, 8, 0, 0x21, crc, len(comp), size,\n"
                    "                          len(name), 0, 0, 0, 0, 0, off) + name\n"
                    "        off += len(head) + len(name) + len(comp)\n"
                    "    f.write(cd + struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, n, n, len(cd), off, 0))\n"
                    "print('ok')\n",
                    {zip});
  // The script prints ok as its last step, so this shows that the archive was written to its end.
  ASSERT_EQ(out, "ok\n");
  // The declared sizes add up to 16,000 MiB. 32 entries reach 512 MiB exactly and the 33rd goes
  // past it.
  auto p = previewRestore(name, {"characters"}, to);
  ASSERT_FALSE(p);
  EXPECT_EQ(p.error(), "that backup would write more than the 512 MiB a restore may write");
  EXPECT_EQ(restoreSettings(name, {"characters"}, to).Error,
            "that backup would write more than the 512 MiB a restore may write; nothing was restored");
  // Not even the folder for the characters may be left behind by a refused restore.
  EXPECT_FALSE(fs::exists(toPath(onDisk(to, "user/client/0/customcharacters"))));
}

// "Same" comes from the sizes and the CRC-32 the archive keeps: an entry
// whose stored bytes are damaged (so that unpacking it fails) still reads
// "same" when the file on disk matches its size and CRC.
TEST(SettingsBackup, PreviewComparesWithoutUnpacking) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  const std::string content = "<Attributes same-as-the-backup=\"1\"/>";
  auto to = makeChannel(box, "B", "LIVE", {{kAttributes, content}, {"user.cfg", "a = 1"}});
  const std::string name = "SC-LIVE-20250314-211502-settings.zip";
  auto zip = joinPath(backupsDir(), name);
  makeFolders(toPath(backupsDir()));
  // ZIP_STORED puts the content into the archive uncompressed, so the search below can find it in
  // the raw bytes.
  python(box,
         "import sys, zipfile\n"
         "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED) as z:\n"
         "    z.writestr(sys.argv[2], sys.argv[3])\n"
         "    z.writestr('user.cfg', 'a = 2')\n",
         {zip, kAttributes, content});
  auto bytes = box.read(zip);
  auto at = bytes.find(content);
  ASSERT_NE(at, std::string::npos);
  // Turns the second t of Attributes into an X. The length, and the size and CRC-32 in the
  // headers, stay as they were, so only unpacking could notice the change.
  bytes[at + 3] = 'X';
  box.write(zip, bytes);
  auto p = previewRestore(name, {"options", "usercfg"}, to);
  ASSERT_TRUE(p) << p.error();
  ASSERT_EQ(p->Files.size(), 2u);
  // Both versions of user.cfg are five bytes long, so the size cannot tell them apart and the
  // CRC-32 decides.
  EXPECT_EQ(p->Files[0].File + " " + p->Files[0].Status, "user.cfg replace");  // same size, other bytes
  EXPECT_EQ(p->Files[1].File + " " + p->Files[1].Status, kAttributes + " same");
}

// Whether a name is free depends on the bytes: the same zip under the same name is one backup,
// while other bytes under a taken name get a new name and leave the first file as it was.
TEST(SettingsBackup, ImportKeepsEveryDifferentBackup) {
  REQUIRE_UNIX_TOOLS();
  Sandbox box;
  auto shared = shareFolder(box);
  auto dir = box.dir("picked");
  makeFolders(toPath(dir));
  auto zipA = joinPath(dir, "a.zip"), zipB = joinPath(dir, "b.zip");
  pythonZip(box, zipA, {{"USER.cfg", "a"}});
  pythonZip(box, zipB, {{"user/client/0/Profiles/default/actionmaps.xml", "b"}});  // bindings only: accepted
  auto a = box.read(zipA), b = box.read(zipB);
  const std::string name = "SC-LIVE-20250314-211502-settings.zip";
  // A browser may hand over a full path. Both the backslash form and the slash form further down
  // must be cut to the file name on every platform.
  auto first = importBackup("C:\\Users\\x\\Downloads\\" + name, a);
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(first->Name, name);
  EXPECT_EQ(first->Where, "local");
  EXPECT_EQ(importBackup("/home/x/Downloads/" + name, a)->Name, name);  // the same again: one file
  EXPECT_EQ(filesBelow(backupsDir()).size(), 1u);

  auto second = importBackup(name, b);  // a different zip under a taken name
  ASSERT_TRUE(second);
  EXPECT_NE(second->Name, name);
  // The new name keeps the channel of the picked file, and only the date and time may differ.
  EXPECT_TRUE(std::regex_match(second->Name, std::regex(R"(SC-LIVE-\d{8}-\d{6}-settings\.zip)"))) << second->Name;
  EXPECT_EQ(box.read(joinPath(backupsDir(), name)), a);
  EXPECT_EQ(box.read(joinPath(backupsDir(), second->Name)), b);

  // A name held in the shared folder by different bytes is taken too.
  box.write(joinPath(shared, "SC-PTU-20250314-211502.zip"), a);
  // The shared folder counts because a listing shows a name once and prefers the local file:
  // taking this name locally would hide the shared backup.
  auto third = importBackup("SC-PTU-20250314-211502.zip", b);
  ASSERT_TRUE(third);
  EXPECT_NE(third->Name, "SC-PTU-20250314-211502.zip");
  EXPECT_EQ(third->Where, "local");

  // A file name that does not follow the backup pattern names no channel, so IMPORTED takes its
  // place.
  auto picked = importBackup("my backup.zip", a);
  ASSERT_TRUE(picked);
  EXPECT_TRUE(std::regex_match(picked->Name, std::regex(R"(SC-IMPORTED-\d{8}-\d{6}-settings\.zip)")))
      << picked->Name;
  EXPECT_EQ(picked->Kind, "settings");

  EXPECT_EQ(importBackup("x.zip", "not a zip").error(), "that file isn't a zip");
  // user.cfg counts as a setting at the top of the channel. Here it lies under user/client/0, so
  // neither entry belongs to a part and the zip is refused.
  pythonZip(box, joinPath(dir, "c.zip"), {{"readme.txt", "hi"}, {"user/client/0/user.cfg", "x"}});
  EXPECT_EQ(importBackup("x.zip", box.read(joinPath(dir, "c.zip"))).error(),
            "that zip holds no Star Citizen settings from Korvane");

  // A zip made by the zip command is taken in and restorable.
  auto work = box.dir("work");
  box.write(joinPath(work, "USER.cfg"), "from zip");
  int status = -1;
  // Changing into the folder first makes the entry name plain USER.cfg. With a folder in front it
  // would match no part.
  runCommand("cd " + shellQuoted(work) + " && zip -q " + shellQuoted(joinPath(dir, "z.zip")) + " USER.cfg", &status);
  ASSERT_EQ(status, 0);
  // This zip has no korvane.json, so both the import and the restore have to manage without the
  // metadata.
  auto fromZip = importBackup("SC-HOTFIX-20240101-010101-settings.zip", box.read(joinPath(dir, "z.zip")));
  ASSERT_TRUE(fromZip) << fromZip.error();
  auto to = makeChannel(box, "T", "HOTFIX", {});
  auto r = restoreSettings(fromZip->Name, {"usercfg"}, to);
  ASSERT_TRUE(r.ok()) << r.Error;
  EXPECT_EQ(box.read(onDisk(to, "USER.cfg")), "from zip");
}
