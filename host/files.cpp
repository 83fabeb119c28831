/*
 * Converts file names between UTF-8 text and the platform's path type, and reads and writes whole
 * files with failures returned as Result values. Where paths hold wchar_t, toPath decodes to code
 * points and builds surrogate pairs, and fromPath reverses that; elsewhere the bytes pass through
 * untouched. Writing goes through a temporary file and platform::renameReplacing, and the counter
 * behind its name is the one piece of state shared between calls.
 */
#include "files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>
#include <type_traits>

#include "platform.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 to code points; a malformed sequence is one replacement character.
[[maybe_unused]] std::u32string codePointsOf(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow, or -1 when it cannot lead. For C3 A9, C3 gives
    // extra = 1 and the bits 0x03, and A9 adds 0x29, which makes 0xE9.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    bool ok = extra >= 0 && i + static_cast<std::size_t>(std::max(extra, 0)) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d >> 6) != 0x2) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms such as C0 80, values past U+10FFFF and encoded surrogates. ok is
    // tested first, because extra may be -1 and would index before the array.
    if (ok && (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    out += ok ? cp : kReplacement;
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

[[maybe_unused]] void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// Where paths are UTF-16 (Windows), both directions convert by hand: the
// library's conversion throws on text that is not valid, and file names
// may hold lone surrogates. Such text gets replacement characters instead.
fs::path toPath(std::string_view utf8) {
  if constexpr (std::is_same_v<fs::path::value_type, wchar_t>) {
    std::wstring w;
    for (char32_t cp : codePointsOf(utf8)) {
      if (cp >= 0x10000) {
        // U+1F600 leaves 0xF600 after the subtraction: the top bits, 0x3D, give D83D and the low
        // ten, 0x200, give DE00.
        w += static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
        w += static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        w += static_cast<wchar_t>(cp);
      }
    }
    return fs::path(w);
  } else {
    return fs::path(std::string(utf8));
  }
}

std::string fromPath(const fs::path& p) {
  if constexpr (std::is_same_v<fs::path::value_type, wchar_t>) {
    const auto& w = p.native();
    std::string out;
    for (std::size_t i = 0; i < w.size(); ++i) {
      auto u = static_cast<char32_t>(static_cast<std::uint16_t>(w[i]));
      // A high unit pairs only with a low unit right after it; one that stands alone or ends the
      // name becomes the replacement character below.
      if (u >= 0xD800 && u <= 0xDBFF && i + 1 < w.size()) {
        auto low = static_cast<char32_t>(static_cast<std::uint16_t>(w[i + 1]));
        if (low >= 0xDC00 && low <= 0xDFFF) {
          appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          ++i;
          continue;
        }
      }
      appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
    return out;
  } else {
    return p.string();  // the bytes as the system gave them
  }
}

Result<std::string> readFile(const fs::path& p, std::uintmax_t limit) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return fault("cannot open " + fromPath(p.filename()));
  std::string data;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    auto n = static_cast<std::size_t>(in.gcount());
    // Tested before the append, so data never grows past limit; a file of exactly limit bytes
    // still passes.
    if (data.size() + n > limit) return fault("too large");
    data.append(buf, n);
  }
  // Reaching the end also makes the stream false, so bad() is what tells a real read error apart.
  if (in.bad()) return fault("cannot read " + fromPath(p.filename()));
  return data;
}

Result<void> writeFileReplacing(const fs::path& target, std::string_view data) {
  // Together with the process id this keeps temporary names apart between processes and between
  // threads of this one.
  static std::atomic<unsigned> counter{0};
  fs::path tmp = target;
  tmp += ".korvane-" + std::to_string(platform::processId()) + "-" +
         std::to_string(counter++) + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return fault("cannot write " + fromPath(target.filename()));
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Buffered bytes may fail only once they are flushed, so the stream is tested after this.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      return fault("cannot write " + fromPath(target.filename()));
    }
  }
  // The block above has closed the stream by now; Windows may refuse to rename a file that is
  // still open.
  if (!platform::renameReplacing(tmp, target)) {
    std::error_code ec;
    fs::remove(tmp, ec);
    return fault("cannot write " + fromPath(target.filename()));
  }
  return {};
}

void makeFolders(const fs::path& p) {
  std::error_code ec;
  fs::create_directories(p, ec);
}
