// Linux: Korvane's folders follow the XDG base and user folders.
#include <gtest/gtest.h>

#include "files.h"
#include "folders.h"
#include "test_sandbox.h"

#ifndef _WIN32
#include "fifo_test_util.h"

TEST(XdgFolders, DocumentsAndAppDataFollowXdg) {
  Sandbox box;
  // The Windows variables decide when they are set; a Linux desktop has none.
  platform::unsetEnv("USERPROFILE");
  platform::unsetEnv("LOCALAPPDATA");
  const auto home = box.dir("Home");
  EXPECT_EQ(documentsDir(), home + "/Documents");
  EXPECT_EQ(appData(), home + "/.local/share/Korvane");

  box.write(home + "/.config/user-dirs.dirs",
            "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(documentsDir(), home + "/Dokumente");
  EXPECT_EQ(korvaneDocs("Backups"), home + "/Dokumente/Korvane/Backups");

  platform::setEnv("XDG_CONFIG_HOME", box.dir("Config"));
  platform::setEnv("XDG_DATA_HOME", box.dir("Data"));
  box.write(box.dir("Config") + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + box.dir("Elsewhere") + "\"\n");
  EXPECT_EQ(documentsDir(), box.dir("Elsewhere"));
  EXPECT_EQ(appData(), box.dir("Data") + "/Korvane");

  // A FIFO in its place is not waited for: the default folder serves.
  fs::remove(toPath(box.dir("Config") + "/user-dirs.dirs"));
  ASSERT_TRUE(makeFifo(box.dir("Config") + "/user-dirs.dirs"));
  std::string documents;
  EXPECT_TRUE(returnsWithoutWriter([&] { documents = documentsDir(); }, {box.dir("Config") + "/user-dirs.dirs"}));
  EXPECT_EQ(documents, home + "/Documents");
}
#endif
