#include "letter_case.h"

#include <gtest/gtest.h>

#include "files.h"
#include "test_sandbox.h"
#include "unicode_case.h"

TEST(LetterCase, NamesAsTheSystemComparesThem) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"user.cfg", "USER.cfg", true},
      {"\xC3\x89mile", "\xC3\xA9mile", true},                 // Émile, émile
      {"J\xC3\xB6rg", "J\xC3\x96RG", true},                   // Jörg, JÖRG
      {"\xCE\xA3\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1", "\xCF\x83\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1", true},  // Σιγμα, σιγμα
      {"\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82", "\xD0\xBF\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82", true},  // Пилот, пилот
      {"stra\xC3\x9F" "e", "STRASSE", false},                 // no one-to-many folding
      {"layout_a.xml", "layout_b.xml", false},
      {"e", "\xC3\xA9", false},                               // accents are not letter case
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sameName(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(nameKey(c.a) == nameKey(c.b), c.same) << c.a << " / " << c.b;
  }
}

TEST(LetterCase, SimpleFoldingOfUtf8) {
  EXPECT_EQ(foldCaseUtf8("AbC \xC3\x89\xCE\xA3"), "abc \xC3\xA9\xCF\x83");
  EXPECT_EQ(foldCodePoint(U'\u03C2'), U'\u03C3');  // final sigma
  EXPECT_EQ(foldCodePoint(U'\u212A'), U'k');       // Kelvin sign
  EXPECT_EQ(foldCodePoint(U'\U00010400'), U'\U00010428');
  // Bytes that are not UTF-8 pass through, so they never collide with text.
  EXPECT_EQ(foldCaseUtf8("A\xFF\xC3"), "a\xFF\xC3");
}

TEST(LetterCase, ChildrenFoundWhateverTheirCase) {
  Sandbox box;
  auto base = box.dir("Channel");
  box.write(fromPath(toPath(base) / "USER" / "Client" / "0" / "USER.cfg"), "x");
  fs::create_directories(toPath(base) / "USER" / "Client" / "0" / "Controls");

  auto user = findChild(base, "user");
  ASSERT_TRUE(user);
  EXPECT_EQ(fromPath(toPath(*user).filename()), "USER");
  EXPECT_FALSE(findChild(base, "missing"));
  EXPECT_FALSE(findChild(box.dir("nowhere"), "user"));

  auto zero = fromPath(toPath(base) / "USER" / "Client" / "0");
  auto files = childrenNamed(zero, "user.cfg", ChildKind::File);
  ASSERT_TRUE(files);
  EXPECT_EQ(*files, std::vector<std::string>{"USER.cfg"});
  EXPECT_TRUE(childrenNamed(zero, "controls", ChildKind::File)->empty());
  EXPECT_EQ(*childrenNamed(zero, "controls", ChildKind::Folder), std::vector<std::string>{"Controls"});

  // Existing elements keep their spelling; the rest is spelled as asked.
  EXPECT_EQ(pathBelow(base, "user/client/0/controls/mappings"),
            fromPath(toPath(base) / "USER" / "Client" / "0" / "Controls" / "mappings"));
  EXPECT_EQ(pathBelow(base, "user.cfg"), fromPath(toPath(base) / "user.cfg"));
}

#include "discovery.h"
#include "folders.h"

// A user folder spelled "Émile" on disk and "émile" by the page is one
// folder on Windows: the install is found either way.
TEST(LetterCase, KnownInstallIgnoresNonAsciiCase) {
  Sandbox box;
  auto root = joinPath(joinPath(box.dir("\xC3\x89mile"), "Games"), "StarCitizen");
  box.write(joinPath(joinPath(root, "LIVE"), actionmapsRel()), "<ActionMaps/>");
  updateSettings([&](Settings& s) { s.Libraries = std::vector<std::string>{root}; });
  auto asked = joinPath(root, "LIVE");
  auto at = asked.find("\xC3\x89mile");
  ASSERT_NE(at, std::string::npos);
  asked.replace(at, 2, "\xC3\xA9");
  auto found = knownInstall(asked);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Channel, "LIVE");
}
