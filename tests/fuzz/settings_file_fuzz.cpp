// The settings file may be edited by hand: any bytes are read, and what is
// read is written back.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "folders.h"
#include "fuzz_sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzSandbox();
  auto path = toPath(settingsPath());
  makeFolders(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
  auto settings = loadSettings();
  (void)settingsText(settings);
  (void)pcName();
  return 0;
}
