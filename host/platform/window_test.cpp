#include "window.h"

#include <gtest/gtest.h>

#include "folders.h"
#include "test_sandbox.h"

TEST(Window, AFirstWindowFitsTheScreensWorkArea) {
  using Size = std::pair<int, int>;
  struct Case {
    std::optional<Size> workArea;
    Size want;
  } cases[] = {
      {std::nullopt, {1420, 960}},
      {Size{1920, 1040}, {1420, 960}},
      {Size{1280, 760}, {1280, 760}},
      {Size{1366, 728}, {1366, 728}},
      {Size{2560, 900}, {1420, 900}},
  };
  for (const auto& c : cases) EXPECT_EQ(firstWindowSize(c.workArea), c.want);
}

TEST(Window, ThePlayersSizeStandsOnceTheProfileRemembersOne) {
  Sandbox box;
  auto profile = box.dir("WebView");
  auto prefs = joinPath(joinPath(profile, "Default"), "Preferences");
  auto size = [&] {
    for (const auto& a : browserArguments("http://127.0.0.1:47815/", profile))
      if (a.rfind("--window-size=", 0) == 0) return a;
    return std::string();
  };
  auto first = size();
  EXPECT_EQ(first.rfind("--window-size=", 0), 0u) << "a first window gets a size";
  const std::string remembered =
      R"({"browser":{"app_window_placement":{"127.0.0.1_/":{"bottom":700,"left":10,"right":1000,"top":10}}}})";
  const struct {
    const char* what;
    std::string text;
    bool remembers;
  } cases[] = {
      {"a placement", remembered, true},
      {"no placement yet", R"({"browser":{"window_placement":{"left":1}}})", false},
      {"an empty placement", R"({"browser":{"app_window_placement":{}}})", false},
      {"not JSON", "{\"browser\":", false},
      {"not an object", "[1,2]", false},
  };
  for (const auto& c : cases) {
    box.write(prefs, c.text);
    EXPECT_EQ(profileRemembersWindow(profile), c.remembers) << c.what;
    EXPECT_EQ(size(), c.remembers ? "" : first) << c.what;
  }
  auto args = browserArguments("http://127.0.0.1:47815/", profile);
  EXPECT_EQ(args.back(), "--no-default-browser-check");
}
