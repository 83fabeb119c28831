#pragma once
/// The app window: a Chromium-based browser in app mode with Korvane's own
/// profile folder, else the default browser.
#include <memory>
#include <string>
#include <vector>

#include "platform.h"

/// The browser arguments for the page URL and the profile folder.
std::vector<std::string> browserArguments(const std::string& url, const std::string& profile);

/// Starts the first browser candidate that exists and starts; returns its
/// process. Falls back on the default browser and returns nothing.
std::unique_ptr<platform::Process> openWindow(const std::string& url);

/// Tells the user that no window could be shown and no page ever called
/// (no display, a browser that would not start), on standard error and in
/// the desktop's message box. Answers whether it told anything: Windows
/// ends quietly by the idle rule, as it always has.
bool reportNoWindow(const std::string& url);
