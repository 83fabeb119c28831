/*
 * Finds files and folders by name whatever their letter case, leaving the comparison itself to the
 * platform layer. childrenNamed lists the matches in a folder, findChild picks one of them, and
 * pathBelow repeats that for each element of a relative path.
 */
#include "letter_case.h"

#include <algorithm>
#include <system_error>

#include "files.h"
#include "platform.h"

namespace {
std::string joinPathText(const std::string& dir, const std::string& name) { return fromPath(toPath(dir) / toPath(name)); }
}  // namespace

bool sameName(std::string_view a, std::string_view b) { return a == b || platform::sameNameIgnoringCase(a, b); }

std::string nameKey(std::string_view name) { return platform::nameCaseKey(name); }

std::optional<std::vector<std::string>> childrenNamed(const std::string& dir, std::string_view name, ChildKind kind) {
  std::error_code ec;
  fs::directory_iterator it(toPath(dir), ec);
  // No value means the folder could not be opened; a readable folder without a match gives an
  // empty list.
  if (ec) return std::nullopt;
  std::vector<std::string> found;
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    auto child = fromPath(it->path().filename());
    if (!sameName(child, name)) continue;
    if (kind != ChildKind::Any) {
      std::error_code ec2;
      bool folder = fs::is_directory(it->path(), ec2);  // follows links, as opening would
      if (ec2 || folder != (kind == ChildKind::Folder)) continue;
    }
    found.push_back(std::move(child));
  }
  // findChild relies on this order when it takes the last name.
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<std::string> findChild(const std::string& dir, std::string_view name, ChildKind kind) {
  auto names = childrenNamed(dir, name, kind);
  if (!names || names->empty()) return std::nullopt;
  auto exact = std::find(names->begin(), names->end(), name);
  // With "Data" and "data" on disk, asking for "DATA" gives "data", as lower-case letters sort
  // later in byte order.
  return joinPathText(dir, exact != names->end() ? *exact : names->back());
}

std::string pathBelow(const std::string& base, std::string_view rel) {
  std::string path = base;
  // Once an element is missing nothing can exist below it, so the rest is appended without reading
  // the disk. With only "USER" on disk, "user/client/0" becomes "USER/client/0" below the base.
  bool onDisk = true;
  while (!rel.empty()) {
    auto slash = rel.find('/');
    auto element = rel.substr(0, slash);
    rel = slash == std::string_view::npos ? std::string_view() : rel.substr(slash + 1);
    // Leading, doubled and trailing slashes give empty elements, which add nothing to the path.
    if (element.empty()) continue;
    std::optional<std::string> found;
    if (onDisk) found = findChild(path, element);
    onDisk = found.has_value();
    path = found ? *found : joinPathText(path, std::string(element));
  }
  return path;
}
