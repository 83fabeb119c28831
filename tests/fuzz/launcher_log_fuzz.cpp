// The RSI launcher's files are written by another program: any text. The
// one-pass search must find exactly what the pattern's regular expression
// finds (compared on texts short enough for RE2 to be quick on any), and
// its time per input must stay near that of an ordinary log on any text:
// scripts/fuzz gives this target inputs of up to 1 MiB, a seed crafted
// against regular-expression engines and a short time limit per input.
#include <re2/re2.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "discovery.h"

namespace {

bool sameAsRegularExpression(std::string_view text) {
  static const RE2 re = [] {
    RE2::Options o;
    o.set_log_errors(false);
    o.set_max_mem(64 << 20);
    return RE2(launcherPathPattern(), o);
  }();
  auto found = launcherPathMatches(text, 50);
  std::size_t pos = 0, n = 0;
  re2::StringPiece input(text.data(), text.size()), match;
  while (n < 50 && re.Match(input, pos, input.size(), RE2::UNANCHORED, &match, 1)) {
    auto begin = static_cast<std::size_t>(match.data() - input.data());
    if (n >= found.size() || found[n].Begin != begin || found[n].End != begin + match.size()) return false;
    pos = begin + match.size();
    ++n;
  }
  return n == found.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)hintsInText(text);
  if (size <= 4096 && !sameAsRegularExpression(text)) __builtin_trap();
  return 0;
}
