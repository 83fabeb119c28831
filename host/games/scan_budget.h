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
  std::size_t Entries = 131072;  // folder entries read
  std::size_t Probes = 16384;    // folders looked into (a prefix? a launcher folder?)
  std::size_t Prefixes = 1024;   // Wine prefixes, each examined like a drive
  std::size_t Roots = 1024;      // folders given by the settings' list and the launcher's files
  // Lutris' and Steam's configuration files.
  std::size_t ConfigFiles = 256;
  std::uintmax_t ConfigBytes = 16u << 20;
  // The launcher's own files.
  std::size_t LauncherFiles = 64;
  std::uintmax_t LauncherBytes = 32u << 20;

  /// Takes one from `part`; false when it was spent.
  static bool take(std::size_t& part) {
    if (part == 0) return false;
    --part;
    return true;
  }
};

enum class EntryKind { Files, Folders };

/// Entries read from one folder at most, whatever the budget holds.
constexpr std::size_t kEntriesPerFolder = 32768;

/// The names of `dir`'s files (anything but a folder) or folders (links
/// followed), in byte order: at most `keep`, the first in that order among
/// the first kEntriesPerFolder entries the folder gives. Each entry read is
/// taken from the budget; none when the folder cannot be read.
std::vector<std::string> namesIn(const fs::path& dir, EntryKind kind, std::size_t keep, ScanBudget& budget);

/// A whole file of at most `limit` bytes, counted against `files` and
/// `bytes`; nothing when it cannot be read, is larger, or the budget is
/// spent.
std::optional<std::string> readWithin(const fs::path& file, std::uintmax_t limit, std::size_t& files,
                                      std::uintmax_t& bytes);
