#include "files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <system_error>
#include <type_traits>

#include "platform.h"
#include "text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 to code points; a malformed sequence is one replacement character.
[[maybe_unused]] std::u32string codePointsOf(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    bool ok = extra >= 0 && i + static_cast<std::size_t>(std::max(extra, 0)) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d >> 6) != 0x2) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (ok && (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    out += ok ? cp : kReplacement;
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace

// Where paths are UTF-16 (Windows), both directions convert by hand: the
// library's conversion throws on text that is not valid, and file names
// may hold lone surrogates. Such text gets replacement characters instead.
fs::path toPath(std::string_view utf8) {
  if constexpr (std::is_same_v<fs::path::value_type, wchar_t>) {
    std::wstring w;
    for (char32_t cp : codePointsOf(utf8)) {
      if (cp >= 0x10000) {
        w += static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
        w += static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        w += static_cast<wchar_t>(cp);
      }
    }
    return platform::longPathForm(fs::path(w));
  } else {
    return fs::path(std::string(utf8));
  }
}

std::string fromPath(const fs::path& path) {
  if constexpr (std::is_same_v<fs::path::value_type, wchar_t>) {
    // Texts the user reads carry no \\?\ prefix.
    auto plain = platform::plainPathForm(path);
    const auto& w = plain.native();
    std::string out;
    for (std::size_t i = 0; i < w.size(); ++i) {
      auto u = static_cast<char32_t>(static_cast<std::uint16_t>(w[i]));
      if (u >= 0xD800 && u <= 0xDBFF && i + 1 < w.size()) {
        auto low = static_cast<char32_t>(static_cast<std::uint16_t>(w[i + 1]));
        if (low >= 0xDC00 && low <= 0xDFFF) {
          appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          ++i;
          continue;
        }
      }
      appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
    return out;
  } else {
    return path.string();  // the bytes as the system gave them
  }
}

Error writeError(const fs::path& p, const std::string& reason) {
  return fault("could not write " + fromPath(p) + ": " + reason);
}

Result<std::string> readFile(const fs::path& p, std::uintmax_t limit) {
  auto r = platform::readRegularFile(platform::longPathForm(p), limit);
  if (!r) return fault("could not read " + fromPath(p) + ": " + r.error(), r.errorKind());
  return r;
}

namespace {

// A short name beside the target, unique in this process and across
// processes, so the temporary path is hardly longer than the target's.
fs::path tempBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  char name[40];
  std::snprintf(name, sizeof name, ".kvn%x-%x.tmp", platform::processId(), counter++);
  return target.parent_path() / name;
}

void removeQuietly(const fs::path& p) {
  std::error_code ec;
  if (fs::remove(p, ec) || !ec) return;
  // A copy of a read-only file is read-only too, and Windows deletes no
  // read-only file.
  fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
  fs::remove(p, ec);
}

// The file a chain of symbolic links ends at (the path itself when it is
// no link). A link into a missing file yields the missing file's path, so
// the write creates it where the link points.
fs::path followLinks(fs::path p) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return p;
    auto to = fs::read_symlink(p, ec);
    if (ec) return p;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p;
}

}  // namespace

Result<void> writeFileReplacing(const fs::path& target, std::string_view data) {
  auto real = platform::longPathForm(followLinks(target));
  auto temp = tempBeside(real);
  if (auto w = platform::writeNewFile(temp, data); !w) {
    removeQuietly(temp);
    return writeError(target, w.error());
  }
  if (platform::fileLinkCount(real) > 1) {
    // A rename would split the file from its other names. The complete new
    // copy exists now, so the file is written in place; if that fails part
    // way, the old bytes go back.
    auto old = readFile(real);
    auto w = platform::overwriteFile(real, data);
    if (!w && old) (void)platform::overwriteFile(real, *old);
    removeQuietly(temp);
    if (!w) return writeError(target, w.error());
    return {};
  }
  if (auto moved = platform::moveReplacing(temp, real); !moved) {
    removeQuietly(temp);
    return writeError(target, moved.error());
  }
  return {};
}

Result<bool> writeFileOnce(const fs::path& target, const std::function<Result<void>(const fs::path& temp)>& fill) {
  auto temp = tempBeside(platform::longPathForm(target));
  if (auto w = fill(temp); !w) {
    removeQuietly(temp);
    return fault(w.error());
  }
  auto moved = platform::moveNew(temp, platform::longPathForm(target));
  if (!moved || !*moved) removeQuietly(temp);
  if (!moved) return writeError(target, moved.error());
  return *moved;
}

Result<bool> writeFileOnce(const fs::path& target, std::string_view data) {
  return writeFileOnce(target, [&](const fs::path& temp) -> Result<void> {
    if (auto w = platform::writeNewFile(temp, data); !w) return writeError(target, w.error());
    return {};
  });
}

FileBatch::~FileBatch() { clear(); }

void FileBatch::clear() {
  for (const auto& s : staged_) {
    removeQuietly(s.Temp);
    if (!s.Keep.empty()) removeQuietly(s.Keep);
  }
  staged_.clear();
  // Folders made for a change that did not happen go again (only while
  // they are empty: nothing of anyone else's is removed).
  if (!committed_)
    for (auto f = newFolders_.rbegin(); f != newFolders_.rend(); ++f) removeQuietly(*f);
  newFolders_.clear();
}

Result<void> FileBatch::makeFoldersFor(const Staged& s) {
  std::vector<fs::path> missing;
  std::error_code ec;
  for (auto p = s.Real.parent_path(); !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  // Made one by one, so that a folder that cannot be made is named by the
  // system's own reason (a read-only parent says so, not "No such file").
  for (auto p = missing.rbegin(); p != missing.rend(); ++p) {
    if (!fs::create_directory(*p, ec)) {
      if (ec) return writeError(s.Target, ec.message());
      continue;  // made by someone else meanwhile
    }
    newFolders_.push_back(*p);
  }
  return {};
}

Result<void> FileBatch::stage(const fs::path& target, std::string_view data) {
  Staged s;
  s.Target = target;
  s.Real = platform::longPathForm(followLinks(target));
  if (auto made = makeFoldersFor(s); !made) return made;
  s.Temp = tempBeside(s.Real);
  // Flushed all together before the first one moves in (commit).
  if (auto w = platform::writeNewFile(s.Temp, data, false); !w) {
    removeQuietly(s.Temp);
    return writeError(target, w.error());
  }
  std::error_code ec;
  if (fs::is_regular_file(fs::status(s.Real, ec))) {
    s.InPlace = platform::fileLinkCount(s.Real) > 1;
    s.Keep = tempBeside(s.Real);
    if (!fs::copy_file(s.Real, s.Keep, ec)) {
      removeQuietly(s.Temp);
      removeQuietly(s.Keep);
      return writeError(target, ec ? ec.message() : std::string("the old file could not be copied"));
    }
  }
  staged_.push_back(std::move(s));
  return {};
}

Result<void> FileBatch::commit() {
  if (staged_.empty()) {
    committed_ = true;
    return {};
  }
  std::vector<fs::path> temps;
  for (const auto& s : staged_) temps.push_back(s.Temp);
  if (auto flushed = platform::flushFiles(temps); !flushed) {
    auto failed = writeError(staged_.front().Target, flushed.error());
    clear();
    return failed;
  }
  for (auto& s : staged_) {
    Result<void> step;
    if (s.InPlace) {
      // As writeFileReplacing does: a file with other names is written in
      // place, so it stays one file under all of them.
      auto bytes = readFile(s.Temp);
      s.Replaced = true;  // a write in place may stop part-way
      step = bytes ? platform::overwriteFile(s.Real, *bytes) : Result<void>(fault("the new copy could not be read"));
    } else {
      step = platform::moveReplacing(s.Temp, s.Real);
      s.Replaced = step.ok();
    }
    if (!step) {
      auto failed = writeError(s.Target, step.error());
      auto stuck = putBack();
      clear();
      if (stuck.empty()) return failed;
      for (const auto& t : stuck) failed.text += "; " + t;
      failed.kind = ErrorKind::PartlyWritten;
      return failed;
    }
  }
  committed_ = true;
  clear();
  return {};
}

std::vector<std::string> FileBatch::putBack() {
  std::vector<std::string> stuck;
  for (auto s = staged_.rbegin(); s != staged_.rend(); ++s) {
    if (!s->Replaced) continue;
    Result<void> back;
    if (s->Keep.empty()) {
      std::error_code ec;
      if (!fs::remove(s->Real, ec) && ec) back = fault(ec.message());
    } else if (s->InPlace) {
      auto old = readFile(s->Keep);
      back = old ? platform::overwriteFile(s->Real, *old) : Result<void>(fault("its old copy could not be read"));
    } else {
      back = platform::moveReplacing(s->Keep, s->Real);
    }
    if (back)
      s->Replaced = false;
    else
      stuck.push_back(fromPath(s->Target) + " could not be put back: " + back.error());
  }
  return stuck;
}

void makeFolders(const fs::path& p) {
  std::error_code ec;
  fs::create_directories(p, ec);
}
