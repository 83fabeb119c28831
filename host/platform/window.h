#pragma once
/// The app window: a Chromium-based browser in app mode with Korvane's own
/// profile folder, else the default browser.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform.h"

/// The size of a first window: 1420 x 960, at most the screen's work area
/// when the system tells it.
std::pair<int, int> firstWindowSize(const std::optional<std::pair<int, int>>& workArea);

/// The app window as the player last left it: Chromium's own record in the
/// browser profile (bounds in the units of --window-size, and whether it was
/// maximised).
struct WindowPlace {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Maximized = false;
};
/// The last place of an app window in the profile, or nothing before the
/// first window has closed.
std::optional<WindowPlace> rememberedWindow(const std::string& profile);

/// The browser arguments for the page URL and the profile folder: the
/// window's size as the player last left it (maximised again if it was),
/// else the size of a first window; either at most the screen's work area
/// when known.
std::vector<std::string> browserArguments(const std::string& url, const std::string& profile);

/// Starts the first browser candidate that exists and starts; returns its
/// process. Falls back on the default browser and returns nothing.
std::unique_ptr<platform::Process> openWindow(const std::string& url);

/// Tells the user that no window could be shown and no page ever called
/// (no display, a browser that would not start), on standard error and in
/// the desktop's message box. Answers whether it told anything: Windows
/// ends quietly by the idle rule, as it always has.
bool reportNoWindow(const std::string& url);
