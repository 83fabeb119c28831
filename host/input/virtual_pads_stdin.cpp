// Linked into the test build korvane_virtualpads only: the native input of
// that program reads SDL virtual joysticks driven by commands on its
// standard input, one per line (see VirtualPads::command).
#include <iostream>
#include <string>
#include <thread>

#include "virtual_pads.h"

namespace {

VirtualPads& pads() {
  static VirtualPads p;
  return p;
}

// Runs before main, so the program's NativeInput already has the hooks.
const bool kInstalled = [] {
  pads().install();
  std::thread([] {
    for (std::string line; std::getline(std::cin, line);) pads().command(line);
  }).detach();
  return true;
}();

}  // namespace
