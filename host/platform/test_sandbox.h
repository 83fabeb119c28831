#pragma once
// A temporary tree per test, with the environment pointed into it so that
// every folder the host uses lands inside.
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "files.h"
#include "platform.h"

class Sandbox {
 public:
  Sandbox() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("korvane-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root_);
    platform::setEnv("LOCALAPPDATA", dir("Local"));
    platform::setEnv("USERPROFILE", dir("Profile"));
    platform::setEnv("APPDATA", dir("Roaming"));
    platform::setEnv("HOME", dir("Home"));
    // Nothing of this machine's Wine, Lutris, Steam or XDG folders.
    for (const char* name : {"WINEPREFIX", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR"})
      platform::unsetEnv(name);
    // Where the system names Documents itself (Windows), move it in too.
    documents_ = platform::knownDocumentsFolder();
    if (!documents_.empty()) {
      fs::create_directories(root_ / "Profile" / "Documents");
      platform::redirectDocumentsForTests(fromPath(root_ / "Profile" / "Documents"));
    }
  }
  ~Sandbox() {
    if (!documents_.empty()) platform::redirectDocumentsForTests(documents_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // Names are UTF-8 (a narrow name would take the ANSI code page on Windows).
  std::string dir(const std::string& name) const { return fromPath(root_ / toPath(name)); }
  void write(const std::string& path, const std::string& data) const {
    fs::create_directories(toPath(path).parent_path());
    std::ofstream(toPath(path), std::ios::binary) << data;
  }
  std::string read(const std::string& path) const {
    auto r = readFile(toPath(path));
    return r ? *r : std::string("<unreadable>");
  }

 private:
  fs::path root_;
  std::string documents_;
};
