/*
 * Builds zip archives in memory and reads them from a file or from bytes, on top of libzip.
 * Writing adds the entries to a growable memory source, closes the archive, reads the finished
 * bytes back and patches the DOS time fields last, pairing directory records with entries by
 * position. Reading goes through adopt, which takes over the open archive and collects the names
 * once, and then fetches data by entry index. Failures are returned as faults, often with libzip's
 * cause appended.
 */
#include "zip_io.h"

#include <zip.h>

#include <algorithm>
#include <cstring>

namespace {

struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;

std::string withCause(const std::string& text, zip_error_t* err) {
  const char* cause = err ? zip_error_strerror(err) : nullptr;
  return cause && *cause ? text + ": " + cause : text;
}

// Reads low byte first: 50 4B 05 06 gives 0x06054b50. Without the casts to unsigned char, a byte
// above 0x7F could sign-extend and overwrite the higher bits. The caller must ensure at + 3 is
// inside b.
std::uint32_t le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
unsigned le16(const std::string& b, std::size_t at) {
  return static_cast<unsigned>(static_cast<unsigned char>(b[at])) |
         static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
}
void put16(std::string& b, std::size_t at, unsigned v) {
  b[at] = static_cast<char>(v & 0xff);
  b[at + 1] = static_cast<char>((v >> 8) & 0xff);
}

// libzip keeps entry times as time_t and cannot write the zero MS-DOS date
// that marks "no time"; the fields lie outside the checksums, so they are
// set here, in the local headers and the central directory, from the
// entries' own moments.
bool setDosTimes(std::string& zip, const std::vector<ZipEntry>& entries) {
  if (zip.size() < 22) return false;
  std::size_t eocd = zip.size() - 22;  // written without a comment
  if (le32(zip, eocd) != 0x06054b50) return false;
  std::size_t count = le16(zip, eocd + 10);
  std::size_t at = le32(zip, eocd + 16);
  // A mismatch would pair times with the wrong entries. The count field has 16 bits, so more than
  // 65535 entries also end here.
  if (count != entries.size()) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (at + 46 > zip.size() || le32(zip, at) != 0x02014b50) return false;
    std::size_t local = le32(zip, at + 42);
    if (local + 30 > zip.size() || le32(zip, local) != 0x04034b50) return false;
    std::uint16_t time = 0, date = 0;
    if (entries[i].Time) dosTimeOf(*entries[i].Time, time, date);
    put16(zip, at + 12, time);
    put16(zip, at + 14, date);
    put16(zip, local + 10, time);
    put16(zip, local + 12, date);
    // Steps over the fixed 46 bytes plus name, extra fields and comment: a 5-byte name, 9 extra
    // bytes and no comment advance by 60.
    at += 46 + le16(zip, at + 28) + le16(zip, at + 30) + le16(zip, at + 32);
  }
  return true;
}

// The end-of-central-directory record of an archive without entries.
std::string emptyArchive() { return std::string("PK\x05\x06", 4) + std::string(18, '\0'); }

}  // namespace

Result<std::string> zipBytes(const std::vector<ZipEntry>& entries) {
  // libzip writes no archive when there are no entries, so the 22-byte end record is made by hand.
  if (entries.empty()) return emptyArchive();
  zip_error_t err;
  zip_error_init(&err);
  SourcePtr src(zip_source_buffer_create(nullptr, 0, 0, &err));
  if (!src) return fault(withCause("could not start the archive", &err));
  zip_t* za = zip_open_from_source(src.get(), ZIP_TRUNCATE, &err);
  if (!za) return fault(withCause("could not start the archive", &err));
  // A successful open hands the source to za; the extra reference keeps it alive for src once
  // zip_close has released za's own.
  zip_source_keep(src.get());  // the bytes are read back after zip_close
  auto failed = [&](const std::string& text) {
    // The message is taken before zip_discard, which frees the error along with za.
    std::string msg = withCause(text, zip_get_error(za));
    zip_discard(za);
    return fault(msg);
  };
  for (const auto& e : entries) {
    // The final 0 leaves the buffer with the caller: libzip reads e.Data during zip_close, so
    // entries must stay unchanged until then.
    zip_source_t* data = zip_source_buffer(za, e.Data.data(), e.Data.size(), 0);
    if (!data) return failed("could not add " + e.Name);
    // Without an overwrite flag, a name already in the archive is an error, so duplicate names
    // fail the whole call.
    zip_int64_t idx = zip_file_add(za, e.Name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (idx < 0) {
      // zip_file_add takes over data only on success.
      zip_source_free(data);
      return failed("could not add " + e.Name);
    }
    auto i = static_cast<zip_uint64_t>(idx);
    // An entry without a time gets a fixed moment here, which setDosTimes later replaces with zero
    // fields.
    if (zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 0) != 0 ||
        zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_DOS, 0) != 0 ||
        zip_file_set_mtime(za, i, static_cast<time_t>(e.Time ? e.Time->Seconds : 315532800), 0) != 0)
      return failed("could not add " + e.Name);
    if (e.Time) {
      auto t = static_cast<std::uint32_t>(e.Time->Seconds);
      // One flag byte, then the low 32 bits of the seconds, low byte first: 258 becomes 01 02 01
      // 00 00.
      const zip_uint8_t ut[5] = {0x01, static_cast<zip_uint8_t>(t), static_cast<zip_uint8_t>(t >> 8),
                                 static_cast<zip_uint8_t>(t >> 16), static_cast<zip_uint8_t>(t >> 24)};
      if (zip_file_extra_field_set(za, i, 0x5455, ZIP_EXTRA_FIELD_NEW, ut, sizeof ut,
                                   ZIP_FL_LOCAL | ZIP_FL_CENTRAL) != 0)
        return failed("could not add " + e.Name);
    }
  }
  if (zip_close(za) != 0) return failed("could not finish the archive");

  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(src.get(), &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    return fault("could not finish the archive");
  if (zip_source_open(src.get()) != 0) return fault("could not finish the archive");
  std::string out(st.size, '\0');
  zip_int64_t n = zip_source_read(src.get(), out.data(), st.size);
  zip_source_close(src.get());
  if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) return fault("could not finish the archive");
  if (!setDosTimes(out, entries)) return fault("could not finish the archive");
  return out;
}

void ZipReader::Closer::operator()(zip* za) const {
  if (za) zip_discard(za);  // read-only: nothing to write back
}

Result<ZipReader> ZipReader::adopt(zip* za, std::unique_ptr<std::string> bytes) {
  ZipReader r;
  r.bytes_ = std::move(bytes);
  // Ownership passes to r before anything can fail, so the early return below also closes the
  // archive.
  r.za_.reset(za);
  zip_int64_t n = zip_get_num_entries(za, 0);
  if (n < 0) return fault("not a zip archive");
  r.names_.reserve(static_cast<std::size_t>(n));
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    // A missing name becomes an empty string, keeping names_ aligned with libzip's indexes.
    r.names_.emplace_back(name ? name : "");
  }
  return r;
}

Result<ZipReader> ZipReader::openFile(const std::string& path) {
  int code = 0;
  // libzip takes UTF-8 file names on every platform.
  zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!za) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    std::string msg = withCause("not a zip archive", &err);
    zip_error_fini(&err);
    return fault(msg);
  }
  return adopt(za, nullptr);
}

Result<ZipReader> ZipReader::openBytes(std::string bytes) {
  // The string lives on the heap because libzip keeps a pointer into it; its address must not
  // change when the ZipReader is moved.
  auto owned = std::make_unique<std::string>(std::move(bytes));
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(owned->data(), owned->size(), 0, &err);
  if (!src) return fault(withCause("not a zip archive", &err));
  zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &err);
  if (!za) {
    zip_source_free(src);
    std::string msg = withCause("not a zip archive", &err);
    zip_error_fini(&err);
    return fault(msg);
  }
  return adopt(za, std::move(owned));
}

// Stops at max without reporting that more data follows; a max of 0 gives an empty string. The
// index must be below the entry count, since names_[i] is used unchecked in the error texts.
Result<std::string> ZipReader::readUpTo(std::size_t i, std::uint64_t max) const {
  zip_file_t* f = zip_fopen_index(za_.get(), i, 0);
  if (!f) return fault(withCause("cannot open " + names_[i], zip_get_error(za_.get())));
  std::string out;
  char buf[65536];
  while (out.size() < max) {
    // For a max of 100000, the first request is 65536 bytes and the next at most 34464.
    auto want = static_cast<zip_uint64_t>(std::min<std::uint64_t>(sizeof buf, max - out.size()));
    zip_int64_t n = zip_fread(f, buf, want);
    if (n < 0) {
      std::string msg = withCause("cannot read " + names_[i], zip_file_get_error(f));
      zip_fclose(f);
      return fault(msg);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  zip_fclose(f);
  return out;
}

Result<std::string> ZipReader::read(std::size_t i, std::uint64_t limit) const {
  // One byte beyond the limit tells a full entry from an oversized one: with a limit of 10, 11
  // bytes are requested, and getting all 11 means too large.
  auto r = readUpTo(i, limit + 1);
  if (!r) return r;
  if (r->size() > limit) return fault("too large");
  return r;
}

Result<std::string> ZipReader::readPrefix(std::size_t i, std::uint64_t max) const { return readUpTo(i, max); }
