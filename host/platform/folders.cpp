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

constexpr std::size_t kPcNameLimit = 40;

std::size_t codePoints(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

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

Result<std::string> tidyPcName(std::string_view raw) {
  // Control characters (C0, DEL, and C1 as UTF-8) go; white space among them
  // still separates words. The line and paragraph separators (U+2028,
  // U+2029) are line breaks like "\n": they separate words too.
  std::string kept;
  for (std::size_t j = 0; j < raw.size(); ++j) {
    auto c = static_cast<unsigned char>(raw[j]);
    if (c == 0xE2 && j + 2 < raw.size() && raw[j + 1] == '\x80' && (raw[j + 2] == '\xA8' || raw[j + 2] == '\xA9')) {
      kept += ' ';
      j += 2;
      continue;
    }
    if (c == 0xC2 && j + 1 < raw.size() && static_cast<unsigned char>(raw[j + 1]) >= 0x80 &&
        static_cast<unsigned char>(raw[j + 1]) <= 0x9F) {
      ++j;
      continue;
    }
    if ((c < 0x20 && !isSpaceChar(raw[j])) || c == 0x7F) continue;
    kept += raw[j];
  }
  std::string_view name = kept;
  std::string out;
  std::size_t i = 0;
  while (i < name.size()) {
    while (i < name.size() && isSpaceChar(name[i])) ++i;
    std::size_t start = i;
    while (i < name.size() && !isSpaceChar(name[i])) ++i;
    if (i > start) {
      if (!out.empty()) out += ' ';
      out.append(name.substr(start, i - start));
    }
  }
  if (codePoints(out) > kPcNameLimit) return fault("Keep the PC name to 40 characters or fewer.");
  return out;
}
