/*
 * Resolves a relative path one element at a time against the disk, so that a path asked for in one
 * letter case finds folders spelled in another.
 */
#include "channel_path.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "files.h"
#include "text.h"

namespace {

// The child of `dir` named `name` in any letter case, as spelled on disk.
std::optional<std::string> childInAnyCase(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  if (fs::exists(dir / toPath(name), ec)) return std::string(name);
  std::vector<std::string> found;
  // A folder that cannot be opened ends the loop at once and counts as holding no match.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    auto child = fromPath(it->path().filename());
    if (sameIgnoringCase(child, name)) found.push_back(std::move(child));
  }
  if (found.empty()) return std::nullopt;
  // Small letters sort after capitals in byte order, so of USER and User the latter is taken.
  return *std::max_element(found.begin(), found.end());
}

}  // namespace

std::string pathInAnyCase(const std::string& base, std::string_view rel) {
  fs::path path = toPath(base);
  bool onDisk = true;
  while (!rel.empty()) {
    auto slash = rel.find('/');
    auto element = rel.substr(0, slash);
    rel = slash == std::string_view::npos ? std::string_view() : rel.substr(slash + 1);
    if (element.empty() || element == ".") continue;
    std::optional<std::string> found;
    if (onDisk && element != "..") found = childInAnyCase(path, element);
    // After an element that is missing, or a "..", the rest is joined as given unless a later
    // element is found again.
    onDisk = found.has_value();
    path /= toPath(found ? *found : element);
  }
  return fromPath(path);
}

std::string channelPath(const std::string& channelDir, std::string_view rel) {
#ifdef _WIN32
  return fromPath(toPath(channelDir) / toPath(rel).make_preferred());
#else
  return pathInAnyCase(channelDir, rel);
#endif
}
