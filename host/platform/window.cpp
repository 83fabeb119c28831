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

namespace {

// Chromium files each app window's last bounds under
// browser.app_window_placement by the app's name, which for our address is
// "127.0.0.1_/"; its preferences store splits that name at the dots into
// nested objects, and then does not find it when the next window opens. So
// the host reads the record itself and names the size on the command line.
const Json* findPlace(const Json& v, int depth) {
  if (!v.is_object() || depth > 8) return nullptr;
  auto number = [&](const char* k) { return v.contains(k) && v[k].is_number(); };
  if (number("left") && number("top") && number("right") && number("bottom")) return &v;
  for (const auto& [key, inner] : v.items()) {
    (void)key;
    if (auto found = findPlace(inner, depth + 1)) return found;
  }
  return nullptr;
}

}  // namespace

std::optional<WindowPlace> rememberedWindow(const std::string& profile) {
  auto text = readFile(toPath(joinPath(joinPath(profile, "Default"), "Preferences")), kPreferencesLimit);
  if (!text) return std::nullopt;
  auto prefs = parseOutsideJSON(*text);
  if (!prefs || !prefs->is_object()) return std::nullopt;
  auto browser = prefs->find("browser");
  if (browser == prefs->end() || !browser->is_object()) return std::nullopt;
  auto placements = browser->find("app_window_placement");
  if (placements == browser->end()) return std::nullopt;
  const Json* place = findPlace(*placements, 0);
  if (!place) return std::nullopt;
  auto at = [&](const char* k) { return std::clamp((*place)[k].get<double>(), -1e5, 1e5); };
  WindowPlace w;
  w.Left = static_cast<int>(at("left"));
  w.Top = static_cast<int>(at("top"));
  w.Width = static_cast<int>(at("right") - at("left"));
  w.Height = static_cast<int>(at("bottom") - at("top"));
  w.Maximized =
      place->contains("maximized") && (*place)["maximized"].is_boolean() && (*place)["maximized"].get<bool>();
  // A record too small to be a window the player sized is none.
  if (w.Width < 200 || w.Height < 200) return std::nullopt;
  return w;
}

std::vector<std::string> browserArguments(const std::string& url, const std::string& profile) {
  std::vector<std::string> args = {"--app=" + url, "--user-data-dir=" + profile};
  auto work = platform::screenWorkArea();
  if (auto place = rememberedWindow(profile)) {
    int w = place->Width, h = place->Height;
    if (work) {
      w = std::min(w, work->first);
      h = std::min(h, work->second);
    }
    // The size only: a place on a screen that has gone would leave the
    // window out of sight, while Chromium places a new window where it shows.
    args.push_back("--window-size=" + std::to_string(w) + "," + std::to_string(h));
    if (place->Maximized) args.push_back("--start-maximized");
  } else {
    auto [w, h] = firstWindowSize(work);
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
