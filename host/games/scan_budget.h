#pragma once
/// What one discovery may read. Discovery runs on every listing, and a home
/// can hold a folder of 100,000 entries, a thousand Steam libraries or a
/// settings list of thousands of folders: every source takes from one
/// budget per discovery and contributes nothing more once its part is
/// spent. Each part is far above what a player's home needs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files.h"

struct ScanBudget {
  std::size_t Entries = 262144;  // folder entries read
  std::size_t Probes = 262144;   // folders looked into (a prefix? a launcher folder?)
  std::size_t Prefixes = 1024;   // Wine prefixes, each examined like a drive
  std::size_t Roots = 1024;      // folders given by the settings' list and the launcher's files
  // Lutris' and Steam's configuration files.
  std::size_t ConfigFiles = 256;
  std::uintmax_t ConfigBytes = 16u << 20;
  // The launcher's own files.
  std::size_t LauncherFiles = 64;
  std::uintmax_t LauncherBytes = 32u << 20;
  // A folder of more entries than this is looked into once, and what it
  // gave kept while it stays unchanged (wine_prefixes.h); tests lower it.
  std::size_t RememberAbove = 4096;

  /// Takes one from `part`; false when it was spent.
  static bool take(std::size_t& part) {
    if (part == 0) return false;
    --part;
    return true;
  }
};

enum class EntryKind { Files, Folders };

/// Entries read from one folder at most, whatever the budget holds.
constexpr std::size_t kEntriesPerFolder = 131072;

/// One folder's entries of one kind (files: anything but a folder; folders:
/// links followed), their names in byte order.
struct Listing {
  std::vector<std::string> Names;
  std::size_t Entries = 0;  // entries read, of either kind
  bool Whole = false;       // every entry was read
};

/// The first kEntriesPerFolder entries the folder gives, each taken from
/// the budget; nothing when the folder cannot be read.
Listing listFolder(const fs::path& dir, EntryKind kind, ScanBudget& budget);

/// A whole file of at most `limit` bytes, counted against `files` and
/// `bytes`; nothing when it cannot be read, is larger, or the budget is
/// spent.
std::optional<std::string> readWithin(const fs::path& file, std::uintmax_t limit, std::size_t& files,
                                      std::uintmax_t& bytes);
