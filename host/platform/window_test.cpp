/*
 * Checks how the window's size is chosen, first as plain arithmetic against a work area, then end
 * to end. The second test writes a Preferences file into a sandboxed profile and looks at the size
 * and maximise switches that browserArguments builds from it. Since that call asks the real
 * screen, expected sizes are limited by the same work area.
 */
#include "window.h"

#include <gtest/gtest.h>

#include <algorithm>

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
  // Each axis is limited on its own, with no ratio kept: 2560 x 900 gives 1420 x 900.
  for (const auto& c : cases) EXPECT_EQ(firstWindowSize(c.workArea), c.want);
}

TEST(Window, ThePlayersSizeIsReadFromTheProfile) {
  Sandbox box;
  auto profile = box.dir("WebView");
  auto prefs = joinPath(joinPath(profile, "Default"), "Preferences");
  // Rereads the profile on each call and keeps only the switches that depend on it, in the order
  // they were added.
  auto sizing = [&] {
    std::vector<std::string> out;
    auto args = browserArguments("http://127.0.0.1:47815/", profile);
    EXPECT_EQ(args.back(), "--no-default-browser-check");
    for (const auto& a : args)
      if (a.rfind("--window-size=", 0) == 0 || a == "--start-maximized") out.push_back(a);
    return out;
  };
  // Taken before any Preferences file exists, so it doubles as the expected answer for each record
  // below that must be ignored.
  auto first = sizing();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].rfind("--window-size=", 0), 0u) << "a first window gets a size";
  // A size as asked for: at most the screen's work area where the system
  // tells it (Windows).
  auto size = [](int w, int h) {
    if (auto work = platform::screenWorkArea()) {
      w = std::min(w, work->first);
      h = std::min(h, work->second);
    }
    return "--window-size=" + std::to_string(w) + "," + std::to_string(h);
  };
  // Chromium files the app "127.0.0.1_/" split at its dots.
  const std::string nested = R"({"browser":{"app_window_placement":{"127":{"0":{"0":{"1_/":)";
  // The nested prefix leaves six objects open, so each text built on it closes its own record and
  // then those six.
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> want;
  } cases[] = {
      {"the player's size", nested + R"({"bottom":710,"left":10,"maximized":false,"right":1010,"top":10}}}}}}})",
       {size(1000, 700)}},
      {"maximised", nested + R"({"bottom":800,"left":0,"maximized":true,"right":1280,"top":0}}}}}}})",
       {size(1280, 800), "--start-maximized"}},
      {"under a plain name",
       R"({"browser":{"app_window_placement":{"app":{"bottom":600,"left":0,"right":900,"top":0}}}})",
       {size(900, 600)}},
      {"no placement yet", R"({"browser":{"window_placement":{"left":1,"top":1,"right":900,"bottom":900}}})", first},
      {"an empty placement", R"({"browser":{"app_window_placement":{}}})", first},
      {"too small to be a window", nested + R"({"bottom":5,"left":0,"right":5,"top":0}}}}}}})", first},
      {"not numbers", nested + R"({"bottom":"700","left":0,"right":1000,"top":0}}}}}}})", first},
      {"not JSON", "{\"browser\":", first},
      {"not an object", "[1,2]", first},
  };
  for (const auto& c : cases) {
    box.write(prefs, c.text);
    EXPECT_EQ(sizing(), c.want) << c.what;
  }
}
