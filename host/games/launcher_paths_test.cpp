#include "launcher_paths.h"

#include <gtest/gtest.h>
#include <re2/re2.h>

#include <random>

namespace {

// The matches as RE2 finds them, the engine the pattern is written for.
std::vector<PathMatch> byRegularExpression(std::string_view text, std::size_t limit) {
  static const RE2 re = [] {
    RE2::Options o;
    o.set_log_errors(false);
    o.set_max_mem(64 << 20);
    return RE2(launcherPathPattern(), o);
  }();
  std::vector<PathMatch> out;
  std::size_t pos = 0;
  re2::StringPiece input(text.data(), text.size()), match;
  while (out.size() < limit && re.Match(input, pos, input.size(), RE2::UNANCHORED, &match, 1)) {
    auto begin = static_cast<std::size_t>(match.data() - input.data());
    out.push_back({begin, begin + match.size()});
    pos = begin + match.size();
  }
  return out;
}

std::string shown(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    out += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : hex;
  }
  return out;
}

void expectSameAsRegularExpression(const std::string& text) {
  auto want = byRegularExpression(text, 50), got = launcherPathMatches(text, 50);
  ASSERT_EQ(got.size(), want.size()) << shown(text);
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].Begin, want[i].Begin) << shown(text);
    EXPECT_EQ(got[i].End, want[i].End) << shown(text);
  }
}

}  // namespace

TEST(LauncherPaths, PatternIsTheDocumentedOne) {
  EXPECT_EQ(launcherPathPattern().size(), 85u);
  EXPECT_TRUE(RE2(launcherPathPattern()).ok());
}

TEST(LauncherPaths, EdgesMatchAsTheRegularExpression) {
  const std::string e = "\xC3\xA9";  // é: one character, two bytes
  std::string reach, past;
  for (int i = 0; i < 200; ++i) reach += e;
  past = reach + e;
  const std::string cases[] = {
      "C:\\" + reach + "StarCitizen",       // 200 characters of two bytes each: within reach
      "C:\\" + past + "StarCitizen",        // 201: not
      "C:\\\\" + std::string(200, 'x') + "StarCitizen",  // "\\" as JSON writes it
      "C:\\" + std::string(199, 'x') + "C:/StarCitizen",  // the second drive within reach of the word
      "\xC5\xBF:\\Games\\\xC5\xBFtarCitizen",  // U+017F, a long s, folds to s
      "\xE2\x84\xAA:/roberts \xC5\xBFpace industries",  // U+212A, the Kelvin sign, folds to k
      "C:\\a\xE0\x80\x80" "b\\StarCitizen",  // an overlong form, which the engine takes
      "C:\\a\xED\xA0\x80" "b\\StarCitizen",  // an encoded surrogate, likewise
      "C:\\a\xF4\x90\x80\x80" "b\\StarCitizen",  // past U+10FFFF, likewise
      "C:\\a\xC0\x80" "b\\StarCitizen",  // C0 starts no character
      "C:\\a\xE2\x82" "b\\StarCitizen",  // a character cut short
      "C:\\a\x80" "b\\StarCitizen",
      "C:\\a\"b\\StarCitizen C:/ok/StarCitizen",
      "C:\\Roberts Space IndustriesStarCitizen",
      "xC:\\StarCitizeStarCitizen",
      "C:",
      "C:\\",
      ":\\StarCitizen",
  };
  for (const auto& text : cases) expectSameAsRegularExpression(text);
}

// Texts drawn from the pieces that matter to the pattern, many thousands of
// them, each matched both ways (the fuzz target does the same with any
// bytes).
TEST(LauncherPaths, RandomTextsMatchAsTheRegularExpression) {
  std::vector<std::string> pieces = {
      "C:\\", "c:/", "C:\\\\", "\xC5\xBF:\\", "\xE2\x84\xAA:/", "Z:\\\\\\", "D:", "1:\\", "C", ":", "\\", "/",
      "StarCitizen", "starcitizen", "STARCITIZEN", "Roberts Space Industries", "roberts space industrie",
      "StarCitize", "tarCitizen", "\xC5\xBFtar\xC5\xBF", "\xC5\xBF", "S", "s", " ", "\"", "'", "\n", "\r", "*", "?",
      "|", "<", ">", std::string(1, '\0'), "\x80", "\xFF", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80",
      "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xE2\x82", "\xC3\xA9", "\xF0\x9F\x98\x80", "a", "aaaa",
      std::string(50, 'a'), std::string(97, 'b'), std::string(190, 'x')};
  std::mt19937 random(26);
  std::size_t matches = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = static_cast<int>(random() % 40); n > 0; --n) text += pieces[random() % pieces.size()];
    matches += byRegularExpression(text, 50).size();
    expectSameAsRegularExpression(text);
    if (HasFailure()) return;
  }
  EXPECT_GT(matches, 5000u);  // the texts did exercise matching
}

TEST(LauncherPaths, AtMostTheLimit) {
  std::string many;
  for (int i = 0; i < 80; ++i) many += "C:\\Games" + std::to_string(i) + "\\StarCitizen\n";
  auto found = launcherPathMatches(many, 50);
  ASSERT_EQ(found.size(), 50u);
  EXPECT_EQ(many.substr(found[49].Begin, found[49].End - found[49].Begin), "C:\\Games49\\StarCitizen");
}
