#pragma once
// Points every folder the host uses into one temporary tree for the whole
// fuzzing run, like the tests' sandbox.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "files.h"
#include "platform.h"

inline const fs::path& fuzzSandbox() {
  static const fs::path root = [] {
    auto dir = fs::temp_directory_path() / ("korvane-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* name : {"LOCALAPPDATA", "USERPROFILE", "APPDATA", "HOME"}) {
      auto sub = dir / name;
      fs::create_directories(sub);
      platform::setEnv(name, fromPath(sub));
    }
    return dir;
  }();
  return root;
}
