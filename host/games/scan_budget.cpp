/*
 * Reads folder names and whole files while drawing down counters the caller keeps, so later calls
 * yield nothing once those counters are spent.
 */
#include "scan_budget.h"

#include <algorithm>
#include <system_error>

Listing listFolder(const fs::path& dir, EntryKind kind, ScanBudget& budget) {
  Listing out;
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  for (; !ec && it != end && out.Entries < kEntriesPerFolder; it.increment(ec)) {
    if (!ScanBudget::take(budget.Entries)) break;
    ++out.Entries;
    // The entry's type comes with the listing; only links cost a look.
    std::error_code typeError;
    bool folder = it->is_directory(typeError);
    if (typeError || folder != (kind == EntryKind::Folders)) continue;
    out.Names.push_back(fromPath(it->path().filename()));
  }
  // A failed increment also leaves the iterator at the end, so the error has to be checked as
  // well.
  out.Whole = !ec && it == end;
  std::sort(out.Names.begin(), out.Names.end());
  return out;
}

std::optional<std::string> readWithin(const fs::path& file, std::uintmax_t limit, std::size_t& files,
                                      std::uintmax_t& bytes) {
  // A file slot is charged even when the read fails, bytes only for text that is returned.
  if (!ScanBudget::take(files)) return std::nullopt;
  auto text = readFile(file, std::min(limit, bytes));
  if (!text) return std::nullopt;
  bytes -= text->size();
  return std::move(*text);
}
