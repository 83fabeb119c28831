#pragma once
/// Zip archives through libzip: written whole in memory, read from a file or
/// from bytes. Errors carry short texts; libzip's own wording follows a
/// colon where it helps.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "moment.h"
#include "result.h"

struct zip;

struct ZipEntry {
  std::string Name;
  std::string Data;
  /// With a time: MS-DOS local date and time plus the extended-timestamp
  /// extra field. Without: zero date and time and no extra field.
  std::optional<Moment> Time;
  /// When set, the entry's bytes come from this file instead of Data, read
  /// while the archive is written (zipToFile only).
  std::string SourcePath = {};
};

/// A standard archive of the entries in order: Deflate, no comment, no
/// folder entries, no encryption.
Result<std::string> zipBytes(const std::vector<ZipEntry>& entries);
/// The same archive written straight to a new file at `path` (which must
/// not exist), streaming each source file through, so that no entry is held
/// in memory whole. Write failures read "could not write <path>: <reason>".
Result<void> zipToFile(const std::string& path, const std::vector<ZipEntry>& entries);

/// The CRC-32 of a file as zip archives keep it, read in pieces; fails
/// with "too large" (kind TooLarge) past `limit` bytes.
Result<std::uint32_t> fileCrc32(const std::string& path, std::uint64_t limit);

/// An opened archive; closed when the reader goes.
class ZipReader {
 public:
  static Result<ZipReader> openFile(const std::string& path);
  static Result<ZipReader> openBytes(std::string bytes);

  std::size_t count() const { return names_.size(); }
  /// The entry's name as stored (UTF-8).
  const std::string& name(std::size_t i) const { return names_[i]; }
  const std::vector<std::string>& names() const { return names_; }
  /// The entry's size as the archive declares it (0 when it declares none).
  std::uint64_t size(std::size_t i) const;
  /// The entry's CRC-32 as the archive declares it, if it declares one.
  std::optional<std::uint32_t> crc(std::size_t i) const;
  /// The whole entry; fails with "too large" (kind TooLarge) when it holds
  /// more than `limit` bytes, so a caller never sees a shortened copy.
  Result<std::string> read(std::size_t i, std::uint64_t limit) const;
  /// At most the first `max` bytes of the entry.
  Result<std::string> readPrefix(std::size_t i, std::uint64_t max) const;

 private:
  struct Closer {
    void operator()(zip* za) const;
  };
  ZipReader() = default;
  static Result<ZipReader> adopt(zip* za, std::unique_ptr<std::string> bytes);
  Result<std::string> readUpTo(std::size_t i, std::uint64_t max) const;

  std::unique_ptr<std::string> bytes_;  // the buffer libzip reads, if any
  std::unique_ptr<zip, Closer> za_;
  std::vector<std::string> names_;
};
