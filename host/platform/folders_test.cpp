/*
 * Checks the folder functions and the settings file against real files on disk. The tests make a
 * Sandbox first, because each folder call reads the environment again and must find the temporary
 * tree there. Most settings tests then write raw text to settingsPath(), run loadSettings or a
 * change, and compare the fields, the exact file text or the file size. This covers damaged,
 * oversized and non-regular files as well as threads that change the settings at once.
 */
#include "folders.h"

#include <gtest/gtest.h>

#include <thread>

#include "files.h"
#include "json.h"
#include "platform.h"
#include "test_sandbox.h"

#ifndef _WIN32
#include "fifo_test_util.h"
#endif

TEST(Folders, FollowTheWindowsVariablesWhenSet) {
  Sandbox box;
  EXPECT_EQ(localAppData(), box.dir("Local"));
  EXPECT_EQ(appData(), joinPath(box.dir("Local"), "Korvane"));
  EXPECT_TRUE(fs::is_directory(toPath(appData())));
  EXPECT_EQ(documentsDir(), joinPath(box.dir("Profile"), "Documents"));

  // With the variable gone, localAppData() has to take the platform's fallback, which leads into
  // the profile folder.
  platform::unsetEnv("LOCALAPPDATA");
  EXPECT_EQ(localAppData(), joinPath(joinPath(box.dir("Profile"), "AppData"), "Local"));
}

TEST(Folders, BackupsFolderIsMadeOnFirstUse) {
  Sandbox box;
  auto backups = korvaneDocs("Backups");
  EXPECT_TRUE(fs::is_directory(toPath(backups)));
  EXPECT_EQ(backups, joinPath(joinPath(documentsDir(), "Korvane"), "Backups"));
  // A second call finds the folder already there and must still return the same path.
  EXPECT_EQ(korvaneDocs("Backups"), backups);
}

TEST(Settings, TableOfFiles) {
  struct Case {
    const char* file;
    bool hasLibraries;
    std::string pcName, shareDir;
  };
  // Keys match in any letter case, so "PCNAME" fills PCName. With "libraries":5 only that field
  // stays empty, since loadSettings decodes each key in a pass of its own. Text that is no JSON,
  // or no text at all, leaves every checked field empty.
  const Case cases[] = {
      {R"({"pcName":"Den"})", false, "Den", ""},
      {R"({"PCNAME":"Attic"})", false, "Attic", ""},
      {R"({"libraries":["D:\\Games"],"pcName":"x","shareDir":"S"})", true, "x", "S"},
      {R"({"libraries":5,"pcName":"kept"})", false, "kept", ""},
      {"not json", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    Sandbox box;
    box.write(settingsPath(), c.file);
    auto s = loadSettings();
    EXPECT_EQ(s.Libraries.has_value(), c.hasLibraries) << c.file;
    EXPECT_EQ(s.PCName, c.pcName) << c.file;
    EXPECT_EQ(s.ShareDir, c.shareDir) << c.file;
  }
}

// A settings file too large to be Korvane's reads as empty settings and is
// not replaced by a change, which would lose what it holds.
TEST(Settings, OversizedFileIsNeitherReadNorReplaced) {
  Sandbox box;
  box.write(settingsPath(), R"({"pcName":"Den"})");
  fs::resize_file(toPath(settingsPath()), 300u << 20);  // sparse: costs no disk
  EXPECT_EQ(loadSettings().PCName, "");
  // changeSettings reads the file before it calls the change, so the refusal comes before anything
  // is written.
  auto changed = changeSettings([](Settings& s) { s.PCName = "Attic"; });
  ASSERT_FALSE(changed);
  EXPECT_EQ(changed.error(), "could not read " + settingsPath() + ": the file is larger than 1048576 bytes");
  EXPECT_EQ(fs::file_size(toPath(settingsPath())), 300u << 20);
}

#ifndef _WIN32
TEST(Settings, FifoOrDeviceInTheSettingsPlaceIsNotWaitedFor) {
  Sandbox box;
  const auto path = settingsPath();
  // Opening a FIFO for reading normally blocks until a writer appears, so both loading and
  // changing must refuse it by its file type.
  ASSERT_TRUE(makeFifo(path));
  Settings s;
  EXPECT_TRUE(returnsWithoutWriter([&] { s = loadSettings(); }, {path}));
  EXPECT_FALSE(s.Libraries);
  EXPECT_TRUE(returnsWithoutWriter([] { EXPECT_FALSE(changeSettings([](Settings& t) { t.PCName = "Den"; })); }, {path}));
  fs::remove(toPath(path));
  // A link to an endless device: nothing is read, and no change writes
  // through it.
  fs::create_symlink("/dev/zero", toPath(path));
  EXPECT_TRUE(returnsWithoutWriter([&] { s = loadSettings(); }, {}));
  EXPECT_EQ(s.PCName, "");
  auto changed = changeSettings([](Settings& t) { t.PCName = "Den"; });
  ASSERT_FALSE(changed);
  EXPECT_EQ(changed.error(), "could not read " + path + ": it is not a regular file");
}
#endif

TEST(Settings, SavesAllThreeKeysInTheFileLayout) {
  Sandbox box;
  box.write(settingsPath(), R"({"pcName":"Den"})");
  // Even a change that does nothing rewrites this file, because the comparison is between whole
  // texts: the one-line original differs from the indented three-key layout.
  updateSettings([](Settings&) {});
  EXPECT_EQ(box.read(settingsPath()), "{\n  \"libraries\": null,\n  \"pcName\": \"Den\",\n  \"shareDir\": \"\"\n}");

  updateSettings([](Settings& s) {
    s.Libraries = std::vector<std::string>{"E:\\Star <Citizen>"};
    s.ShareDir = "";
  });
  EXPECT_EQ(box.read(settingsPath()),
            "{\n  \"libraries\": [\n    \"E:\\\\Star \\u003cCitizen\\u003e\"\n  ],\n  \"pcName\": \"Den\",\n"
            "  \"shareDir\": \"\"\n}");
}

TEST(Settings, KeepsAStoreHostOnlyWhenPresent) {
  Sandbox box;
  box.write(settingsPath(), R"({"storeHost":"127.0.0.1:47816","pcName":"A"})");
  // The change never mentions the store host. It survives because the whole record is loaded,
  // altered and written back.
  updateSettings([](Settings& s) { s.PCName = "B"; });
  EXPECT_NE(box.read(settingsPath()).find("\"storeHost\": \"127.0.0.1:47816\""), std::string::npos);
}

TEST(Settings, ConcurrentChangesAllLand) {
  Sandbox box;
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([i] {
      // Each thread appends to the list it was handed. If loading and saving were not under one
      // lock, two threads could start from the same list and the later write would drop the
      // other's entry.
      updateSettings([i](Settings& s) {
        // Libraries is null until the first thread has saved, hence the empty list as a start.
        auto libs = s.Libraries.value_or(std::vector<std::string>{});
        libs.push_back("L" + std::to_string(i));
        s.Libraries = libs;
      });
    });
  for (auto& t : threads) t.join();
  // The threads may finish in any order, so only the number of entries is certain.
  EXPECT_EQ(loadSettings().Libraries->size(), 8u);
}

TEST(Settings, PcNameAndShareDir) {
  Sandbox box;
  // A name of spaces trims to nothing and gives way to the host name; a share folder that does not
  // exist reads as empty text.
  box.write(settingsPath(), R"({"pcName":"   ","shareDir":"/nowhere/at/all"})");
  EXPECT_EQ(pcName(), platform::hostName());
  EXPECT_EQ(shareDir(), "");
  EXPECT_EQ(loadSettings().ShareDir, "/nowhere/at/all");  // the file keeps it

  // jsonText quotes the path and escapes it, which matters for the backslashes of a Windows path.
  box.write(settingsPath(), "{\"pcName\":\" Den \",\"shareDir\":" + jsonText(Json(box.dir("Share"))) + "}");
  fs::create_directories(toPath(box.dir("Share")));
  EXPECT_EQ(pcName(), "Den");
  EXPECT_EQ(shareDir(), box.dir("Share"));
}
