#include "window.h"

#include <algorithm>
#include <system_error>

#include "files.h"
#include "folders.h"
#include "json.h"

namespace {

constexpr std::pair<int, int> kFirstSize{1420, 960};
// Chromium's preferences file of a profile is some tens of KiB; a file far
// beyond that is no profile of ours.
constexpr std::uintmax_t kPreferencesLimit = 8u << 20;

}  // namespace

std::pair<int, int> firstWindowSize(const std::optional<std::pair<int, int>>& workArea) {
  auto size = kFirstSize;
  if (workArea) {
    size.first = std::min(size.first, workArea->first);
    size.second = std::min(size.second, workArea->second);
  }
  return size;
}

bool profileRemembersWindow(const std::string& profile) {
  // Chromium keeps each app window's last bounds under
  // browser.app_window_placement and restores them unless the command line
  // names a size.
  auto text = readFile(toPath(joinPath(joinPath(profile, "Default"), "Preferences")), kPreferencesLimit);
  if (!text) return false;
  auto prefs = parseOutsideJSON(*text);
  if (!prefs || !prefs->is_object()) return false;
  auto browser = prefs->find("browser");
  if (browser == prefs->end() || !browser->is_object()) return false;
  auto placement = browser->find("app_window_placement");
  return placement != browser->end() && placement->is_object() && !placement->empty();
}

std::vector<std::string> browserArguments(const std::string& url, const std::string& profile) {
  std::vector<std::string> args = {"--app=" + url, "--user-data-dir=" + profile};
  if (!profileRemembersWindow(profile)) {
    auto [w, h] = firstWindowSize(platform::screenWorkArea());
    args.push_back("--window-size=" + std::to_string(w) + "," + std::to_string(h));
  }
  args.push_back("--no-first-run");
  args.push_back("--no-default-browser-check");
  return args;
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
  if (!platform::tellsMissingWindow()) return false;
  platform::messageBox("Korvane",
                       "Korvane could not show its window: no browser opened " + url +
                           ". Install Chromium or Google Chrome, or set a default browser, and start Korvane again.");
  return true;
}
