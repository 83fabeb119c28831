#pragma once
/// Small text helpers shared by the host's units. Letter case is folded for
/// ASCII only, as paths, channel names and JSON keys need.
#include <string>
#include <string_view>

inline bool isSpaceChar(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

inline char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

/// The text without leading and trailing white space.
inline std::string trimSpace(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isSpaceChar(s[b])) ++b;
  while (e > b && isSpaceChar(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}
