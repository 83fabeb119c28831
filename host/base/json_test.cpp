/*
 * Checks the JSON writers, the decoder and pageText, mostly through tables of inputs with their
 * expected results. The writing tests compare exact text, since field order, escapes and layout
 * are all part of the result. The decoding tests cover key matching, wrong types, missing keys and
 * the nesting limit. The last test ties pageText to jsonText, so that names which are not UTF-8
 * keep distinct forms both alone and inside JSON.
 */
#include "json.h"

#include <gtest/gtest.h>

#include "server_stack_test_util.h"

TEST(JsonText, WritesRecordsInDeclaredOrderAndEscapesHtmlCharacters) {
  struct Case {
    Json value;
    std::string text;
  };
  // The keys go in against alphabetical order, so a JSON type that sorts its keys would fail the
  // first case.
  Json record = Json::object();
  record["zeta"] = 1;
  record["alpha"] = "a";
  const Case cases[] = {
      {record, R"({"zeta":1,"alpha":"a"})"},
      {Json("<b>&</b>"), R"("\u003cb\u003e\u0026\u003c/b\u003e")"},
      {Json("C:\\Games\\\"SC\""), R"("C:\\Games\\\"SC\"")"},
      {Json("J\xC3\xB6rg"), "\"J\xC3\xB6rg\""},
      {Json("tab\tline\n"), R"("tab\tline\n")"},
      {textListOrNull(std::nullopt), "null"},
      {textListOrNull(std::vector<std::string>{}), "[]"},
      {textListOrNull(std::vector<std::string>{"x"}), R"(["x"])"},
  };
  for (const auto& c : cases) EXPECT_EQ(jsonText(c.value), c.text);
}

TEST(JsonText, AStringAppendedIsWrittenAsJsonTextWritesIt) {
  // The length 7 is given because a plain literal would end at the embedded zero byte. The last
  // text is valid UTF-8 for U+F780, which must still be rewritten byte by byte.
  const std::string texts[] = {"", "plain", "<b>&</b>", "C:\\Games\\\"SC\"", "J\xC3\xB6rg", "tab\tline\n\r\b\f",
                               std::string("nul\0x\x01\x1f", 7), "bad \xFF byte", "mark \xEF\x9E\x80"};
  for (const auto& t : texts) {
    std::string out = "[";
    appendJsonString(out, t);
    // Wrapping the text in a one-item array sets both writers against each other, so a change to
    // the escapes of one must be made in the other.
    EXPECT_EQ(out + "]", jsonText(Json::array({t}))) << t;
  }
}

TEST(JsonText, IndentsWithTwoSpaces) {
  Json v = Json::object();
  v["libraries"] = Json::array({"D:\\Games"});
  v["empty"] = Json::array();
  v["pcName"] = "Den & Co";
  // An empty array stays on one line as [], and "&" is escaped in this layout too.
  EXPECT_EQ(jsonIndented(v),
            "{\n  \"libraries\": [\n    \"D:\\\\Games\"\n  ],\n  \"empty\": [],\n  \"pcName\": \"Den \\u0026 Co\"\n}");
}

TEST(DecodeJSON, TableOfBodies) {
  struct Case {
    std::string body;
    bool ok;
    std::string path;
    bool flag;
  };
  // The fields are named "Path" and "Flag", so lower-case keys test the match without regard to
  // case. With both "path" and "Path" present, the exact one supplies the value.
  const Case cases[] = {
      {R"({"path":"C:\\SC","flag":true})", true, "C:\\SC", true},
      {R"({"Path":"a"})", true, "a", false},
      {R"({"PATH":"a"})", true, "a", false},
      {R"({"path":"low","Path":"exact"})", true, "exact", false},
      {R"({"path":"first"} {"path":"second"})", true, "first", false},
      {R"({"path":"x"}garbage)", true, "x", false},
      {R"({"other":1})", true, "", false},
      {R"({"path":null})", true, "", false},
      {"null", true, "", false},
      {"", false, "", false},
      {"   ", false, "", false},
      {"not json", false, "", false},
      {R"({"path":1})", false, "", false},
      {R"({"flag":"yes"})", false, "", false},
      {R"(["path"])", false, "", false},
      {R"({"path":"cut)", false, "", false},
  };
  for (const auto& c : cases) {
    // Fresh variables for each case, so an expected empty path or false flag shows that the field
    // was left alone.
    std::string path;
    bool flag = false;
    auto r = decodeJSON(c.body, {{"Path", &path}, {"Flag", &flag}});
    EXPECT_EQ(r.ok(), c.ok) << c.body;
    // Values are compared only on success, because decodeJSON may fill some fields before it
    // reports a failure.
    if (c.ok) {
      EXPECT_EQ(path, c.path) << c.body;
      EXPECT_EQ(flag, c.flag) << c.body;
    } else {
      EXPECT_EQ(r.error(), "bad request");
    }
  }
}

TEST(DecodeJSON, MissingKeyDiffersFromEmptyText) {
  // Optional targets let a caller tell a key sent with empty text, which sets the field, from a
  // key not sent at all.
  std::optional<std::string> name, dir;
  ASSERT_TRUE(decodeJSON(R"({"pcName":""})", {{"PCName", &name}, {"ShareDir", &dir}}));
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, "");
  EXPECT_FALSE(dir.has_value());
}

TEST(DecodeJSON, TextLists) {
  std::optional<std::vector<std::string>> list;
  ASSERT_TRUE(decodeJSON(R"({"libraries":["a","b"]})", {{"Libraries", &list}}));
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (std::vector<std::string>{"a", "b"}));
  // One number among the texts fails the whole list; it is neither skipped nor turned into text.
  EXPECT_FALSE(decodeJSON(R"({"libraries":["a",2]})", {{"Libraries", &list}}));
}

TEST(DecodeJSON, DeepNestingIsRefusedWithoutParsing) {
  // Copying a deep value when the object gains its next key recurses per
  // level: 200,000 levels overflow any thread's stack.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  const std::string deepObj = std::string(100000, '{').append("\"a\":1").append(std::string(100000, '}'));
  struct Case {
    std::string body;
    bool ok;
  };
  // The outer object counts as a level: 32 arrays inside it make 33 and are refused, 31 make 32
  // and pass. The brackets inside a string pass because the scan does not count them, even after
  // an escaped quote.
  const Case cases[] = {
      {R"({"channel":)" + deep + R"(,"kind":"settings"})", false},
      {deep, false},
      {R"({"path":)" + deepObj + "}", false},
      {R"({"path":"x","deep":)" + std::string(kJsonDepthLimit, '[') + std::string(kJsonDepthLimit, ']') + "}", false},
      {R"({"path":"x","deep":)" + std::string(kJsonDepthLimit - 1, '[') + std::string(kJsonDepthLimit - 1, ']') + "}", true},
      {R"({"path":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{"})", true},
      {R"({"path":"x"})" + deep, true},  // only the first value counts
  };
  onServerStack([&] {
    for (const auto& c : cases) {
      std::string path;
      auto r = decodeJSON(c.body, {{"Path", &path}});
      // Only the first 60 characters are shown on failure, as some bodies run to hundreds of
      // thousands.
      EXPECT_EQ(r.ok(), c.ok) << c.body.substr(0, 60);
    }
  });
  EXPECT_FALSE(parseOutsideJSON(deep));
  EXPECT_TRUE(parseOutsideJSON(R"({"a":[[1]]})"));
}

// Names that are not UTF-8 reach the page as texts it can send back, each
// distinct from every other name: bytes outside UTF-8 become U+F780 to
// U+F7FF, and so do the bytes of those code points when a name has them.
TEST(PageText, EveryNameKeepsAFormOfItsOwn) {
  struct Case {
    std::string in, out;
  };
  // Each mark is U+F700 plus the byte: C3 gives U+F7C3, written EF 9F 83. A surrogate is refused
  // at its lead byte, and its two remaining bytes then fail one at a time, which makes three
  // marks.
  const Case cases[] = {
      {"/home/J\xC3\xB6rg", "/home/J\xC3\xB6rg"},                   // UTF-8 stays
      {"/home/\xFF\xFE", "/home/\xEF\x9F\xBF\xEF\x9F\xBE"},           // U+F7FF U+F7FE
      {"a\xEF\x9F\xBF", "a\xEF\x9F\xAF\xEF\x9E\x9F\xEF\x9E\xBF"},     // a U+F7FF already there
      {"\xC3", "\xEF\x9F\x83"},                                       // cut short
      {"\xED\xA0\x80", "\xEF\x9F\xAD\xEF\x9E\xA0\xEF\x9E\x80"},       // a surrogate
      {"\xC0\xAF", "\xEF\x9F\x80\xEF\x9E\xAF"},                       // overlong "/"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pageText(c.in), c.out) << c.in;
    EXPECT_EQ(jsonText(Json(c.in)), "\"" + c.out + "\"");
  }
  // If marks already in a name were kept as they are, both names would come out as "a" followed by
  // EF 9F BF, and the page could not tell them apart.
  EXPECT_NE(pageText("a\xFF"), pageText("a\xEF\x9F\xBF"));
  // Object keys and texts nested in arrays are rewritten as well, not just a string at the top.
  EXPECT_EQ(jsonText(Json{{"k\xFF", Json::array({"v\xFE"})}}), "{\"k\xEF\x9F\xBF\":[\"v\xEF\x9F\xBE\"]}");
}
