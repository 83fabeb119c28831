// Raw bytes as a connection delivers them: the head scanner (fed in two
// pieces, as a slow sender would), the head parser and chunked framing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "request_head.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  HeadScanner scanner;
  (void)scanner.scan(bytes.substr(0, size / 2));
  auto state = scanner.scan(bytes);
  if (state == HeadScanner::State::Complete) {
    if (scanner.length() > size || scanner.length() > kMaxHead) std::abort();
    auto [status, head] = parseHead(bytes.substr(0, scanner.length()));
    if (status == 0) {
      (void)head.bodyLength();
      (void)libraryMethod(head.method);
      if (head.target.empty()) std::abort();
    }
    auto rest = bytes.substr(scanner.length());
    ChunkedFraming framing;
    std::size_t used = 0;
    while (used < rest.size() && !framing.done()) {
      auto piece = rest.substr(used, 7);
      auto n = framing.take(piece.data(), piece.size());
      if (n < 0) break;
      if (static_cast<std::size_t>(n) > piece.size()) std::abort();
      used += static_cast<std::size_t>(n);
      if (n == 0) break;
    }
  } else if (state == HeadScanner::State::Refused) {
    if (scanner.status() != 414 && scanner.status() != 431) std::abort();
  }
  return 0;
}
