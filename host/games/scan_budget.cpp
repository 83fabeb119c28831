#include "scan_budget.h"

#include <algorithm>
#include <system_error>

std::vector<std::string> namesIn(const fs::path& dir, EntryKind kind, std::size_t keep, ScanBudget& budget) {
  std::vector<std::string> out;
  std::error_code ec;
  std::size_t read = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end && read < kEntriesPerFolder; it.increment(ec)) {
    if (!ScanBudget::take(budget.Entries)) break;
    ++read;
    // The entry's type comes with the listing; only links cost a look.
    std::error_code typeError;
    bool folder = it->is_directory(typeError);
    if (typeError || folder != (kind == EntryKind::Folders)) continue;
    out.push_back(fromPath(it->path().filename()));
  }
  if (out.size() > keep) {
    std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(keep), out.end());
    out.resize(keep);
  } else {
    std::sort(out.begin(), out.end());
  }
  return out;
}

std::optional<std::string> readWithin(const fs::path& file, std::uintmax_t limit, std::size_t& files,
                                      std::uintmax_t& bytes) {
  if (!ScanBudget::take(files)) return std::nullopt;
  auto text = readFile(file, std::min(limit, bytes));
  if (!text) return std::nullopt;
  bytes -= text->size();
  return std::move(*text);
}
