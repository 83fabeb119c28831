#include "launcher_paths.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::size_t kReach = 200;  // characters between the separator and the word, at most
constexpr std::size_t kHintsPerFile = 50;
constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// What one byte can be to the pattern.
enum : unsigned char {
  kPlain = 0,      // a character the repetition takes, and nothing more
  kBad = 1,        // a character it may not take, or a byte no character starts with
  kWordStart = 2,  // may start "Roberts Space Industries" or "StarCitizen"
  kColon = 4,      // may follow a drive letter
  kLead = 8,       // starts a character of two to four bytes
};

struct ByteTable {
  unsigned char flags[256] = {};
  ByteTable() {
    for (unsigned char c : {'"', '\'', '<', '>', '|', '\r', '\n', '*', '?'}) flags[c] = kBad;
    // RE2 reads the range U+0080 to U+10FFFF loosely: any lead byte C2-F4
    // with the right number of continuation bytes (overlong forms after E0
    // and F0 and values past U+10FFFF after F4 included). Other bytes
    // start no character.
    for (unsigned c = 0x80; c < 0x100; ++c) flags[c] = c >= 0xC2 && c <= 0xF4 ? kLead : kBad;
    for (unsigned char c : {'R', 'r', 'S', 's'}) flags[c] |= kWordStart;
    flags[0xC5] |= kWordStart;  // C5 BF is U+017F, a long s
    flags[static_cast<unsigned char>(':')] = kColon;
  }
};
const ByteTable kBytes;

// The length of the character whose lead byte is at `i`, or 0 when its
// continuation bytes are missing.
std::size_t charLength(const unsigned char* b, std::size_t n, std::size_t i) {
  std::size_t len = b[i] <= 0xDF ? 2 : b[i] <= 0xEF ? 3 : 4;
  if (i + len > n) return 0;
  for (std::size_t k = 1; k < len; ++k)
    if ((b[i + k] & 0xC0) != 0x80) return 0;
  return len;
}

bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Ignoring letter case by Unicode's simple folding, as the pattern does:
// besides the ASCII letters, U+017F folds to s and U+212A (the Kelvin sign)
// to k.
std::size_t sAt(const unsigned char* b, std::size_t n, std::size_t i) {
  if (i < n && (b[i] == 's' || b[i] == 'S')) return 1;
  if (i + 1 < n && b[i] == 0xC5 && b[i + 1] == 0xBF) return 2;
  return 0;
}

// The byte length of the word that starts at `i`, or 0.
std::size_t wordAt(const unsigned char* b, std::size_t n, std::size_t i) {
  for (const char* word : {"roberts space industries", "starcitizen"}) {
    std::size_t j = i;
    const char* w = word;
    for (; *w; ++w) {
      if (*w == 's') {
        auto len = sAt(b, n, j);
        if (!len) break;
        j += len;
      } else if (j < n && (b[j] == *w || (isLetter(b[j]) && (b[j] | 0x20) == *w))) {
        ++j;
      } else {
        break;
      }
    }
    if (!*w) return j - i;
  }
  return 0;
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Where the drive letter ending just before the colon at `colon` begins.
std::size_t driveLetterBefore(const unsigned char* b, std::size_t colon) {
  if (colon >= 1 && isLetter(b[colon - 1])) return colon - 1;
  if (colon >= 2 && b[colon - 2] == 0xC5 && b[colon - 1] == 0xBF) return colon - 2;
  if (colon >= 3 && b[colon - 3] == 0xE2 && b[colon - 2] == 0x84 && b[colon - 1] == 0xAA) return colon - 3;
  return kNone;
}

}  // namespace

const std::string& launcherPathPattern() {
  static const std::string pattern =
      R"((?i)[A-Z]:(?:\\\\|\\|/)[^"'<>|\r\n*?]{0,200}?(?:Roberts Space Industries|StarCitizen))";
  return pattern;
}

// One pass over the text. Every drive letter with its colon and separator
// opens a candidate; a character the repetition may not take closes every
// candidate opened before it; a word ends the match of the leftmost open
// candidate that reaches it (the repetition is lazy, so no candidate
// opened before a word reaches past it). Candidates are opened in text
// order, so they form a queue, and only those within reach of the text
// read so far are kept: a few dozen at most.
std::vector<PathMatch> launcherPathMatches(std::string_view text, std::size_t limit) {
  std::vector<PathMatch> out;
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  struct Candidate {
    std::size_t Begin = 0, Start = 0, CharsBeforeStart = 0;  // Start: after the separator
  };
  // Candidates open at once lie at least three characters apart within
  // reach, so a ring of 128 holds them all.
  Candidate ring[128];
  std::size_t head = 0, count = 0;
  auto front = [&]() -> const Candidate& { return ring[head]; };
  auto popFront = [&] {
    head = (head + 1) % 128;
    --count;
  };
  std::size_t i = 0, chars = 0;  // chars: characters before i (counted only while candidates are open)
  std::size_t from = 0;          // where the next match may begin
  auto started = [&] { return count > 0 && front().Start <= i; };
  auto dropUnreachable = [&] {
    while (started() && chars - front().CharsBeforeStart > kReach) popFront();
  };
  // The separator after the colon at `colon` ends at the returned offset (0: none).
  auto separatorEnd = [&](std::size_t colon) -> std::size_t {
    if (colon + 1 >= n) return 0;
    if (b[colon + 1] == '/') return colon + 2;
    if (b[colon + 1] != '\\') return 0;
    return colon + 2 < n && b[colon + 2] == '\\' ? colon + 3 : colon + 2;
  };
  while (i < n && out.size() < limit) {
    if (count == 0) {
      // Nothing can match before a drive letter, its colon and a separator.
      std::size_t letter = kNone, start = 0;
      while (i < n) {
        // Colons may come close together: a few bytes are looked at before
        // memchr takes over.
        std::size_t near = std::min(n, i + 16);
        while (i < near && b[i] != ':') ++i;
        if (i == near) {
          const void* colon = std::memchr(b + i, ':', n - i);
          if (!colon) return out;
          i = static_cast<std::size_t>(static_cast<const unsigned char*>(colon) - b);
        }
        letter = driveLetterBefore(b, i);
        start = separatorEnd(i);
        if (letter != kNone && letter >= from && start) break;
        ++i;
      }
      if (i >= n) break;
      ring[head] = {letter, start, chars + 1 + (start - i - 1)};
      count = 1;
      ++i;
      ++chars;
      continue;
    }
    std::size_t plain = i;
    while (plain < n && kBytes.flags[b[plain]] == kPlain) ++plain;
    chars += plain - i;
    i = plain;
    if (i >= n) break;
    const unsigned char f = kBytes.flags[b[i]];
    if (f & kWordStart) {
      if (std::size_t len = wordAt(b, n, i)) {
        dropUnreachable();
        if (started()) {
          out.push_back({front().Begin, i + len});
          count = 0;
          i += len;
          from = i;
          continue;
        }
        while (started()) popFront();
      }
    }
    if (f & kColon) {
      std::size_t letter = driveLetterBefore(b, i), start = separatorEnd(i);
      if (letter != kNone && letter >= from && start) {
        dropUnreachable();
        if (count == 128) popFront();  // never so: the ring stays whole all the same
        ring[(head + count++) % 128] = {letter, start, chars + 1 + (start - i - 1)};
      }
      ++i;
      ++chars;
      continue;
    }
    std::size_t len = 1;
    bool bad = f & kBad;
    if (f & kLead) {
      len = charLength(b, n, i);
      if (!len) {
        bad = true;
        len = 1;
      }
    }
    if (bad)
      while (started()) popFront();
    i += len;
    ++chars;
  }
  return out;
}

std::vector<std::string> hintsInText(std::string_view text) {
  std::vector<std::string> out;
  for (const auto& m : launcherPathMatches(text, kHintsPerFile)) {
    auto match = text.substr(m.Begin, m.End - m.Begin);
    std::string hint;
    for (std::size_t i = 0; i < match.size(); ++i) {
      if (match[i] == '\\' && i + 1 < match.size() && match[i + 1] == '\\') ++i;
      // Written with "\\" on Windows, with the platform's separator elsewhere.
      hint += match[i] == '/' || match[i] == '\\' ? kSeparator : match[i];
    }
    out.push_back(std::move(hint));
  }
  return out;
}
