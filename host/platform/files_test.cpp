#include "files.h"

#include <gtest/gtest.h>

#include "folders.h"
#include "test_sandbox.h"

#ifndef _WIN32
#include "fifo_test_util.h"
#endif

namespace {

// Files of a folder other than `keep`: temporary files left behind.
std::vector<std::string> leftovers(const std::string& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(toPath(dir))) {
    auto name = fromPath(e.path().filename());
    if (name.find(".tmp") != std::string::npos) out.push_back(name);
  }
  return out;
}

}  // namespace

TEST(Files, WriteErrorsNameThePathAndTheSystemsReason) {
  Sandbox box;
  auto target = joinPath(joinPath(box.dir("x"), "no such folder"), "layout_a.xml");
  auto w = writeFileReplacing(toPath(target), "<ActionMaps/>");
  ASSERT_FALSE(w);
  const std::string head = "could not write " + target + ": ";
  ASSERT_EQ(w.error().substr(0, head.size()), head) << w.error();
  EXPECT_GT(w.error().size(), head.size() + 5) << "no reason: " << w.error();

  auto r = readFile(toPath(target));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().rfind("could not read " + target + ": ", 0), 0u) << r.error();
}

TEST(Files, ReplacingWritesWholeFilesAndLeavesNoTemporaryFile) {
  Sandbox box;
  auto dir = box.dir("d");
  auto target = joinPath(dir, "attributes.xml");
  box.write(target, "old");
  ASSERT_TRUE(writeFileReplacing(toPath(target), "new"));
  EXPECT_EQ(box.read(target), "new");
  // A read past its limit says so by its kind, not only by its text.
  auto cut = readFile(toPath(target), 2);
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.errorKind(), ErrorKind::TooLarge);
  EXPECT_EQ(readFile(toPath(joinPath(dir, "missing.xml")), 2).errorKind(), ErrorKind::Other);
  ASSERT_TRUE(writeFileReplacing(toPath(joinPath(dir, "fresh.xml")), ""));
  EXPECT_EQ(box.read(joinPath(dir, "fresh.xml")), "");
  EXPECT_TRUE(leftovers(dir).empty());
}

TEST(Files, ReadsOnlyRegularFilesWithinTheirLimit) {
  Sandbox box;
  auto dir = box.dir("d");
  auto exact = joinPath(dir, "exact.json");
  box.write(exact, "1234");
  auto r = readFile(toPath(exact), 4);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, "1234");
  // Past its limit a file is refused before it is read: a sparse file of
  // 300 MB costs nothing to make and would cost 300 MB to read.
  auto huge = joinPath(dir, "huge.json");
  box.write(huge, "");
  fs::resize_file(toPath(huge), 300u << 20);
  auto big = readFile(toPath(huge), 1u << 20);
  ASSERT_FALSE(big);
  EXPECT_EQ(big.errorKind(), ErrorKind::TooLarge);
  EXPECT_EQ(big.error(), "could not read " + huge + ": the file is larger than 1048576 bytes");
  auto folder = readFile(toPath(dir));
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().rfind("could not read " + dir + ": ", 0), 0u) << folder.error();
}

#ifndef _WIN32
TEST(Files, FifosAndDevicesAreNotReadAndDoNotWait) {
  Sandbox box;
  auto fifo = joinPath(box.dir("d"), "settings.json");
  ASSERT_TRUE(makeFifo(fifo));
  auto zero = joinPath(box.dir("d"), "zero.log");
  fs::create_symlink("/dev/zero", toPath(zero));
  for (const auto& path : {fifo, zero}) {
    Result<std::string> r = fault("not read yet");
    EXPECT_TRUE(returnsWithoutWriter([&] { r = readFile(toPath(path), 8u << 20); }, {fifo})) << path;
    ASSERT_FALSE(r) << path;
    EXPECT_EQ(r.error(), "could not read " + path + ": it is not a regular file");
  }
}
#endif

TEST(Files, SymbolicLinksStayLinks) {
  Sandbox box;
  auto sync = box.dir("Sync");
  auto real = joinPath(sync, "attributes.xml");
  box.write(real, "old");
  auto profile = box.dir("Profile");
  auto link = joinPath(profile, "attributes.xml");
  makeFolders(toPath(profile));
  std::error_code ec;
  fs::create_symlink(toPath(real), toPath(link), ec);
  if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
  // A linked folder (a mappings folder kept elsewhere) is followed too.
  fs::create_directory_symlink(toPath(sync), toPath(joinPath(profile, "mappings")), ec);
  ASSERT_FALSE(ec);

  ASSERT_TRUE(writeFileReplacing(toPath(link), "new"));
  EXPECT_TRUE(fs::is_symlink(toPath(link)));
  EXPECT_EQ(box.read(real), "new");
  ASSERT_TRUE(writeFileReplacing(toPath(joinPath(joinPath(profile, "mappings"), "layout_a.xml")), "layout"));
  EXPECT_TRUE(fs::is_symlink(toPath(joinPath(profile, "mappings"))));
  EXPECT_EQ(box.read(joinPath(sync, "layout_a.xml")), "layout");
  EXPECT_TRUE(leftovers(sync).empty());
  EXPECT_TRUE(leftovers(profile).empty());
}

TEST(Files, HardLinksStayLinked) {
  Sandbox box;
  auto a = joinPath(box.dir("Game"), "actionmaps.xml");
  auto b = joinPath(box.dir("Sync"), "actionmaps.xml");
  box.write(a, "old");
  fs::create_directories(toPath(box.dir("Sync")));
  std::error_code ec;
  fs::create_hard_link(toPath(a), toPath(b), ec);
  if (ec) GTEST_SKIP() << "no hard links here: " << ec.message();

  ASSERT_TRUE(writeFileReplacing(toPath(a), "a longer new text"));
  EXPECT_EQ(platform::fileLinkCount(toPath(a)), 2u);
  EXPECT_EQ(box.read(b), "a longer new text");
  ASSERT_TRUE(writeFileReplacing(toPath(b), "short"));
  EXPECT_EQ(box.read(a), "short");
  EXPECT_TRUE(leftovers(box.dir("Game")).empty());
}

// Windows paths near and past 260 characters: the write, the read, the
// folder and the backup of a channel that deep all work.
TEST(Files, LongPaths) {
  Sandbox box;
  std::string dir = box.dir("deep");
  while (dir.size() < 300) dir = joinPath(dir, std::string(40, 'd'));
  makeFolders(toPath(dir));
  ASSERT_TRUE(fs::is_directory(toPath(dir)));
  auto target = joinPath(dir, "layout_long_name_for_a_long_path.xml");
  ASSERT_GT(target.size(), 300u);
  auto w = writeFileReplacing(toPath(target), "<ActionMaps/>");
  ASSERT_TRUE(w) << w.error();
  ASSERT_TRUE(writeFileReplacing(toPath(target), "<ActionMaps v=\"2\"/>"));
  auto r = readFile(toPath(target));
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, "<ActionMaps v=\"2\"/>");
  auto once = writeFileOnce(toPath(joinPath(dir, "SC-LIVE-20250314-211502.zip")), "zip");
  ASSERT_TRUE(once) << once.error();
  EXPECT_TRUE(*once);
  EXPECT_TRUE(leftovers(dir).empty());
}

TEST(Settings, SavingReportsFailuresAndSkipsNoOps) {
  Sandbox box;
  ASSERT_TRUE(changeSettings([](Settings& s) { s.PCName = "Den"; }));
  auto path = toPath(settingsPath());
  // An old time on the file shows whether it was written again (read back:
  // the file system keeps times coarser than the clock).
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(48));
  auto old = fs::last_write_time(path);
  ASSERT_TRUE(changeSettings([](Settings& s) { s.PCName = "Den"; }));
  EXPECT_EQ(fs::last_write_time(path), old);
  ASSERT_TRUE(changeSettings([](Settings& s) { s.PCName = "Attic"; }));
  EXPECT_NE(fs::last_write_time(path), old);

  // A settings file that cannot be replaced (here a folder holds its name).
  fs::remove(path);
  fs::create_directories(path);
  auto failed = changeSettings([](Settings& s) { s.PCName = "Den"; });
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().rfind("could not write " + settingsPath() + ": ", 0), 0u) << failed.error();
}

// Several files as one change: a step that fails after others are done puts
// them back, so every target is as it was and new files and folders go.
TEST(Files, ABatchIsAllOrNothing) {
  Sandbox box;
  auto dir = box.dir("Game");
  auto a = joinPath(dir, "actionmaps.xml");
  auto newDir = joinPath(dir, "mappings");
  auto fresh = joinPath(joinPath(newDir, "deeper"), "layout_a.xml");
  auto blocked = joinPath(dir, "blocked.xml");  // a folder: no file moves in there
  box.write(a, "old a");
  makeFolders(toPath(blocked));
  std::error_code ec;
  auto linked = joinPath(box.dir("Sync"), "actionmaps.xml");
  makeFolders(toPath(box.dir("Sync")));
  fs::create_hard_link(toPath(a), toPath(linked), ec);
  bool hardLinks = !ec;

  for (bool commit : {true, false}) {
    FileBatch batch;
    ASSERT_TRUE(batch.stage(toPath(a), "new a"));
    ASSERT_TRUE(batch.stage(toPath(fresh), "new layout"));
    ASSERT_TRUE(batch.stage(toPath(blocked), "x"));
    EXPECT_EQ(box.read(a), "old a");  // staging changes nothing yet
    if (commit) {
      auto done = batch.commit();
      ASSERT_FALSE(done);
      EXPECT_EQ(done.errorKind(), ErrorKind::Other);
      EXPECT_EQ(done.error().rfind("could not write " + blocked + ": ", 0), 0u) << done.error();
    }  // else dropped without a commit
  }
  EXPECT_EQ(box.read(a), "old a");
  if (hardLinks) {
    EXPECT_EQ(box.read(linked), "old a");
    EXPECT_EQ(platform::fileLinkCount(toPath(a)), 2u);
  }
  EXPECT_FALSE(fs::exists(toPath(newDir)));
  EXPECT_TRUE(fs::is_directory(toPath(blocked)));
  EXPECT_EQ(leftovers(dir), std::vector<std::string>{});

  FileBatch batch;
  ASSERT_TRUE(batch.stage(toPath(a), "new a"));
  ASSERT_TRUE(batch.stage(toPath(fresh), "new layout"));
  ASSERT_TRUE(batch.commit());
  EXPECT_EQ(box.read(a), "new a");
  if (hardLinks) {
    EXPECT_EQ(box.read(linked), "new a");
  }
  EXPECT_EQ(box.read(fresh), "new layout");
  EXPECT_TRUE(leftovers(dir).empty());
  EXPECT_TRUE(leftovers(joinPath(newDir, "deeper")).empty());
}

// Only when putting back fails as well (here the kept copy went missing) is
// the error of its own kind, naming what could not be put back.
TEST(Files, ABatchSaysWhatItCouldNotPutBack) {
  Sandbox box;
  auto dir = box.dir("Game");
  auto a = joinPath(dir, "actionmaps.xml");
  auto blocked = joinPath(dir, "blocked.xml");
  box.write(a, "old a");
  makeFolders(toPath(blocked));
  FileBatch batch;
  ASSERT_TRUE(batch.stage(toPath(a), "new a"));
  ASSERT_TRUE(batch.stage(toPath(blocked), "x"));
  for (auto& e : fs::directory_iterator(toPath(dir)))
    if (fromPath(e.path().filename()).find(".tmp") != std::string::npos && box.read(fromPath(e.path())) == "old a")
      fs::remove(e.path());
  auto done = batch.commit();
  ASSERT_FALSE(done);
  EXPECT_EQ(done.errorKind(), ErrorKind::PartlyWritten);
  EXPECT_EQ(done.error().rfind("could not write " + blocked + ": ", 0), 0u) << done.error();
  EXPECT_NE(done.error().find("; " + a + " could not be put back: "), std::string::npos) << done.error();
  EXPECT_EQ(box.read(a), "new a");
}
