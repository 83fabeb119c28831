#include "window.h"

#include <system_error>

#include "files.h"
#include "folders.h"

std::vector<std::string> browserArguments(const std::string& url, const std::string& profile) {
  return {"--app=" + url, "--user-data-dir=" + profile, "--window-size=1420,960", "--no-first-run",
          "--no-default-browser-check"};
}

std::unique_ptr<platform::Process> openWindow(const std::string& url) {
  auto profile = platform::windowProfileFolder(joinPath(localAppData(), "Korvane"));
  auto args = browserArguments(url, profile);
  for (const auto& candidate : platform::browserCandidates()) {
    std::error_code ec;
    auto path = toPath(candidate);
    if (!std::filesystem::exists(path, ec) || std::filesystem::is_directory(path, ec)) continue;
    if (auto process = platform::startProcess(candidate, args)) return process;
  }
  platform::openInDefaultBrowser(url);
  return nullptr;
}

bool reportNoWindow(const std::string& url) {
#ifdef _WIN32
  (void)url;
  return false;
#else
  platform::messageBox("Korvane",
                       "Korvane could not show its window: no browser opened " + url +
                           ". Install Chromium or Google Chrome, or set a default browser, and start Korvane again.");
  return true;
#endif
}
