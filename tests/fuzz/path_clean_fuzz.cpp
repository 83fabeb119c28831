// Paths as requests and the page send them: request paths, folder paths,
// and the conversion between UTF-8 text and the system's paths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "discovery.h"
#include "files.h"
#include "router.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto clean = cleanRequestPath(text);
  // Cleaning is settled after one pass.
  if (cleanRequestPath(clean) != clean) std::abort();
  (void)cleanPath(text);
  (void)fromPath(toPath(text));
  return 0;
}
