// The RSI launcher's files are written by another program: any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "discovery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)hintsInText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
