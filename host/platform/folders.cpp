#include "folders.h"

#include <mutex>
#include <system_error>

#include "files.h"
#include "json.h"
#include "platform.h"
#include "text.h"

namespace {

std::string envOrEmpty(const char* name) { return platform::env(name).value_or(""); }

// Far more than any list of game folders; a larger file is not ours.
constexpr std::uintmax_t kSettingsLimit = 1u << 20;

}  // namespace

std::string joinPath(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  return fromPath(toPath(a) / toPath(b));
}

std::string localAppData() {
  auto v = envOrEmpty("LOCALAPPDATA");
  if (!v.empty()) return v;
  return platform::localAppDataFallback();
}

std::string appData() {
  auto dir = joinPath(localAppData(), "Korvane");
  makeFolders(toPath(dir));
  return dir;
}

std::string documentsDir() {
  auto known = platform::knownDocumentsFolder();
  if (!known.empty()) return known;
  return joinPath(envOrEmpty("USERPROFILE"), "Documents");
}

std::string korvaneDocs(const std::string& sub) {
  auto dir = joinPath(joinPath(documentsDir(), "Korvane"), sub);
  makeFolders(toPath(dir));
  return dir;
}

std::string settingsPath() { return joinPath(appData(), "settings.json"); }

Settings loadSettings() {
  Settings s;
  auto text = readFile(toPath(settingsPath()), kSettingsLimit);
  if (!text) return s;
  // Like a lenient decoder: a field of the wrong type stays empty while the
  // other keys are still read.
  for (auto field : std::initializer_list<JsonField>{{"libraries", &s.Libraries},
                                                     {"pcName", &s.PCName},
                                                     {"shareDir", &s.ShareDir},
                                                     {"storeHost", &s.StoreHost}}) {
    auto r = decodeJSON(*text, {field});
    (void)r;
  }
  return s;
}

std::string settingsText(const Settings& s) {
  Json v = Json::object();
  v["libraries"] = textListOrNull(s.Libraries);
  v["pcName"] = s.PCName;
  v["shareDir"] = s.ShareDir;
  if (s.StoreHost) v["storeHost"] = *s.StoreHost;
  return jsonIndented(v);
}

Result<void> saveSettings(const Settings& s) {
  auto path = toPath(settingsPath());
  auto text = settingsText(s);
  // A change that changes nothing does not touch the file.
  if (auto old = readFile(path, text.size()); old && *old == text) return {};
  return writeFileReplacing(path, text);
}

Result<void> changeSettings(const std::function<void(Settings&)>& change) {
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  // A settings file that is there but cannot be read (too large, or no
  // regular file) would be replaced by one that lost what it held, or the
  // write would go through a link to a device: refuse the change. (A folder
  // in its place fails at the write, which says so.)
  auto path = toPath(settingsPath());
  std::error_code ec;
  if (auto text = readFile(path, kSettingsLimit);
      !text && fs::exists(path, ec) && !fs::is_directory(path, ec))
    return fault(text.error());
  auto s = loadSettings();
  change(s);
  return saveSettings(s);
}

void updateSettings(const std::function<void(Settings&)>& change) { (void)changeSettings(change); }

std::string pcName() {
  auto name = trimSpace(loadSettings().PCName);
  if (!name.empty()) return name;
  return platform::hostName();
}

std::string shareDir() {
  auto dir = trimSpace(loadSettings().ShareDir);
  if (dir.empty()) return "";
  std::error_code ec;
  if (!std::filesystem::is_directory(toPath(dir), ec)) return "";
  return dir;
}
