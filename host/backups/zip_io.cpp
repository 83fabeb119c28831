/*
 * Writes zip archives to memory or to a file and reads them back through libzip, with size limits
 * on what is unpacked. Both writers hand their entries to addEntry, let zip_close produce the
 * archive, and only then run setDosTimes over the finished bytes, which it reaches through
 * ArchiveBytes whether they lie in a string or on disk. ZipReader keeps the open archive, its
 * entry names and, for archives opened from memory, the bytes themselves, and its reads all go
 * through readUpTo. Its size and crc come from what the archive declares without unpacking, and
 * fileCrc32 computes the matching checksum for a file on disk. Failures come back as a Result with
 * a message.
 */
#include "zip_io.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "files.h"
#include "platform.h"

namespace {

// Gives up one reference. libzip counts references to a source and destroys it when the last one
// goes, which zipBytes relies on.
struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;

// Gives "text: cause", or the text alone when there is no error object or it has no words.
std::string withCause(const std::string& text, zip_error_t* err) {
  const char* cause = err ? zip_error_strerror(err) : nullptr;
  return cause && *cause ? text + ": " + cause : text;
}

// Random access to a finished archive: its bytes in memory or its file.
class ArchiveBytes {
 public:
  virtual ~ArchiveBytes() = default;
  virtual std::uint64_t size() = 0;
  // All n bytes are transferred or the result is false; a short read does not count as success.
  virtual bool readAt(std::uint64_t at, char* out, std::size_t n) = 0;
  virtual bool writeAt(std::uint64_t at, const char* in, std::size_t n) = 0;
  // Gives an empty string when the range runs past the end or the read fails, so callers check for
  // emptiness or compare the length before they decode fields.
  std::string read(std::uint64_t at, std::size_t n) {
    std::string b(n, '\0');
    if (at + n > size() || !readAt(at, b.data(), n)) return {};
    return b;
  }
};

// Works directly on the caller's string, which has to outlive this object. Writes past the end are
// refused, so the string keeps its length.
class MemoryArchive : public ArchiveBytes {
 public:
  explicit MemoryArchive(std::string& b) : b_(b) {}
  std::uint64_t size() override { return b_.size(); }
  bool readAt(std::uint64_t at, char* out, std::size_t n) override {
    if (at + n > b_.size()) return false;
    std::memcpy(out, b_.data() + at, n);
    return true;
  }
  bool writeAt(std::uint64_t at, const char* in, std::size_t n) override {
    if (at + n > b_.size()) return false;
    std::memcpy(b_.data() + at, in, n);
    return true;
  }

 private:
  std::string& b_;
};

// Opens an existing file for reading and writing in place: in and out together neither create nor
// truncate it. The size is taken once, which is enough because setDosTimes only overwrites bytes
// that are already there.
class FileArchive : public ArchiveBytes {
 public:
  explicit FileArchive(const std::filesystem::path& p) : f_(p, std::ios::binary | std::ios::in | std::ios::out) {
    f_.seekg(0, std::ios::end);
    size_ = f_ ? static_cast<std::uint64_t>(f_.tellg()) : 0;
  }
  bool ok() { return static_cast<bool>(f_); }
  std::uint64_t size() override { return size_; }
  bool readAt(std::uint64_t at, char* out, std::size_t n) override {
    // Reads and writes share one position in the file, so each call seeks first. A failure stays
    // set in the stream and makes the later calls fail too.
    f_.seekg(static_cast<std::streamoff>(at));
    f_.read(out, static_cast<std::streamsize>(n));
    return static_cast<bool>(f_);
  }
  bool writeAt(std::uint64_t at, const char* in, std::size_t n) override {
    f_.seekp(static_cast<std::streamoff>(at));
    f_.write(in, static_cast<std::streamsize>(n));
    return static_cast<bool>(f_);
  }
  bool close() {
    // Flushing before the state is taken makes a failed write of buffered bytes, as on a full
    // disk, show up in the result.
    f_.flush();
    bool good = static_cast<bool>(f_);
    f_.close();
    return good;
  }

 private:
  std::fstream f_;
  std::uint64_t size_ = 0;
};

// Reads a little-endian number, going from the last byte to the first: the bytes 50 4B 05 06 give
// 0x06054b50. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended. at +
// bytes has to lie within b.
std::uint64_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
// Stores the low byte first, so 0x5A6E becomes 6E 5A.
void put16(std::string& b, std::size_t at, unsigned v) {
  b[at] = static_cast<char>(v & 0xff);
  b[at + 1] = static_cast<char>((v >> 8) & 0xff);
}

// Where the central directory lies and how many entries it holds, from the
// end record, or from the Zip64 end record when the classic one is full
// (more than 65,535 entries, or offsets past 4 GiB).
bool centralDirectory(ArchiveBytes& zip, std::uint64_t& count, std::uint64_t& offset, std::uint64_t& size) {
  // The end record is 22 bytes long without a comment, so anything shorter cannot be an archive.
  if (zip.size() < 22) return false;
  std::uint64_t at = zip.size() - 22;  // written without a comment
  auto eocd = zip.read(at, 22);
  if (eocd.empty() || le(eocd, 0, 4) != 0x06054b50) return false;
  count = le(eocd, 10, 2);
  size = le(eocd, 12, 4);
  offset = le(eocd, 16, 4);
  // A field with all bits set says that the real value stands in the Zip64 record. If none of the
  // three is full, the classic record is enough.
  if (count != 0xFFFF && size != 0xFFFFFFFF && offset != 0xFFFFFFFF) return true;
  // The Zip64 locator is 20 bytes long and lies right before the end record. It holds the offset
  // of the Zip64 end record, whose fixed part is 56 bytes.
  if (at < 20) return false;
  auto locator = zip.read(at - 20, 20);
  if (locator.empty() || le(locator, 0, 4) != 0x07064b50) return false;
  auto record = zip.read(le(locator, 8, 8), 56);
  if (record.empty() || le(record, 0, 4) != 0x06064b50) return false;
  count = le(record, 32, 8);
  size = le(record, 40, 8);
  offset = le(record, 48, 8);
  return true;
}

// The local header offset of a central directory entry, looked up in its
// Zip64 extra field when the 32-bit field is full.
bool localOffset(const std::string& cd, std::size_t at, std::uint64_t& local) {
  local = le(cd, at + 42, 4);
  if (local != 0xFFFFFFFF) return true;
  std::size_t nameLen = le(cd, at + 28, 2), extraLen = le(cd, at + 30, 2);
  // The extra fields follow the fixed 46 bytes and the name: with an 8-byte name and the record at
  // 0, they start at 54.
  std::size_t x = at + 46 + nameLen, end = x + extraLen;
  while (x + 4 <= end) {
    std::size_t id = le(cd, x, 2), len = le(cd, x + 2, 2);
    if (id == 0x0001) {
      // Only the fields whose 32-bit copies are full are present, in order.
      std::size_t field = x + 4;
      if (le(cd, at + 24, 4) == 0xFFFFFFFF) field += 8;  // uncompressed size
      if (le(cd, at + 20, 4) == 0xFFFFFFFF) field += 8;  // compressed size
      // The field has to be long enough to hold the offset after any sizes: 8 bytes when neither
      // size is full, 24 when both are.
      if (field + 8 > x + 4 + len) return false;
      local = le(cd, field, 8);
      return true;
    }
    // Steps over another field by its 4-byte header and its data, such as 9 bytes for the extended
    // timestamp that addEntry writes.
    x += 4 + len;
  }
  return false;
}

// libzip keeps entry times as time_t and cannot write the zero MS-DOS date
// that marks "no time"; the fields lie outside the checksums, so they are
// set here, in the local headers and the central directory, from the
// entries' own moments.
bool setDosTimes(ArchiveBytes& zip, const std::vector<ZipEntry>& entries) {
  std::uint64_t count = 0, offset = 0, size = 0;
  // Records and entries are matched by position, so a different count means that times would land
  // on the wrong files.
  if (!centralDirectory(zip, count, offset, size) || count != entries.size()) return false;
  std::string cd = zip.read(offset, static_cast<std::size_t>(size));
  if (cd.size() != size) return false;
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (at + 46 > cd.size() || le(cd, at, 4) != 0x02014b50) return false;
    std::uint64_t local = 0;
    if (!localOffset(cd, at, local)) return false;
    // Zero for both is the mark for "no time", and it stays that way for entries without a moment.
    std::uint16_t time = 0, date = 0;
    if (entries[i].Time) dosTimeOf(*entries[i].Time, time, date);
    put16(cd, at + 12, time);
    put16(cd, at + 14, date);
    // In the local header time and date lie side by side at offset 10, so one write of 4 bytes
    // sets both. The central record has them at 12 and 14.
    std::string stamp(4, '\0');
    put16(stamp, 0, time);
    put16(stamp, 2, date);
    auto sig = zip.read(local, 4);
    // Checks that the offset really leads to a local header before anything is overwritten there.
    if (sig.size() != 4 || le(sig, 0, 4) != 0x04034b50 || !zip.writeAt(local + 10, stamp.data(), 4)) return false;
    // The next record follows the fixed part, name, extra fields and comment: an 8-byte name, 9
    // bytes of extra and no comment make a step of 63.
    at += 46 + le(cd, at + 28, 2) + le(cd, at + 30, 2) + le(cd, at + 32, 2);
  }
  // The central directory is patched in memory and written back in one piece. Its length has not
  // changed, so the offsets in the end record still hold.
  return zip.writeAt(offset, cd.data(), cd.size());
}

// Adds one entry from `data` (taken over by the archive, or freed here on
// failure): Deflate, DOS attributes, its time, and the extended timestamp
// field in local and central headers when the entry has a time.
bool addEntry(zip_t* za, const ZipEntry& e, zip_source_t* data) {
  zip_int64_t idx = zip_file_add(za, e.Name.c_str(), data, ZIP_FL_ENC_UTF_8);
  if (idx < 0) {
    zip_source_free(data);
    return false;
  }
  auto i = static_cast<zip_uint64_t>(idx);
  // The time set here only satisfies libzip. setDosTimes replaces it afterwards, with zeros for an
  // entry that has none.
  if (zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 0) != 0 ||
      zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_DOS, 0) != 0 ||
      zip_file_set_mtime(za, i, static_cast<time_t>(e.Time ? e.Time->Seconds : 315532800), 0) != 0)
    return false;
  if (e.Time) {
    // The field is a flag byte, 0x01 for "modification time present", and then the seconds in 32
    // bits with the low byte first. 0x01020304 seconds are stored as 01 04 03 02 01.
    auto t = static_cast<std::uint32_t>(e.Time->Seconds);
    const zip_uint8_t ut[5] = {0x01, static_cast<zip_uint8_t>(t), static_cast<zip_uint8_t>(t >> 8),
                               static_cast<zip_uint8_t>(t >> 16), static_cast<zip_uint8_t>(t >> 24)};
    if (zip_file_extra_field_set(za, i, 0x5455, ZIP_EXTRA_FIELD_NEW, ut, sizeof ut,
                                 ZIP_FL_LOCAL | ZIP_FL_CENTRAL) != 0)
      return false;
  }
  return true;
}

// The end-of-central-directory record of an archive without entries.
std::string emptyArchive() { return std::string("PK\x05\x06", 4) + std::string(18, '\0'); }

}  // namespace

// Builds the archive in a growing memory source, reads it back whole after zip_close and patches
// the times in that copy. Without entries it returns just the end record, as libzip writes no
// archive for an empty list.
Result<std::string> zipBytes(const std::vector<ZipEntry>& entries) {
  if (entries.empty()) return emptyArchive();
  zip_error_t err;
  zip_error_init(&err);
  SourcePtr src(zip_source_buffer_create(nullptr, 0, 0, &err));
  if (!src) return fault(withCause("could not start the archive", &err));
  zip_t* za = zip_open_from_source(src.get(), ZIP_TRUNCATE, &err);
  if (!za) return fault(withCause("could not start the archive", &err));
  zip_source_keep(src.get());  // the bytes are read back after zip_close
  auto failed = [&](const std::string& text) {
    // The error object belongs to the archive, so the message has to be put together before
    // zip_discard frees it.
    std::string msg = withCause(text, zip_get_error(za));
    zip_discard(za);
    return fault(msg);
  };
  for (const auto& e : entries) {
    // The source points into the entry's data without copying it, so the entries have to stay
    // unchanged until zip_close has read them.
    zip_source_t* data = zip_source_buffer(za, e.Data.data(), e.Data.size(), 0);
    if (!data) return failed("could not add " + e.Name);
    if (!addEntry(za, e, data)) return failed("could not add " + e.Name);
  }
  // The entries are compressed and written here. A failed close leaves the archive open, so
  // `failed` still has to discard it.
  if (zip_close(za) != 0) return failed("could not finish the archive");

  zip_stat_t st;
  zip_stat_init(&st);
  // After a successful close za no longer exists, so the errors from here on use fault directly
  // instead of `failed`.
  if (zip_source_stat(src.get(), &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    return fault("could not finish the archive");
  if (zip_source_open(src.get()) != 0) return fault("could not finish the archive");
  std::string out(st.size, '\0');
  zip_int64_t n = zip_source_read(src.get(), out.data(), st.size);
  zip_source_close(src.get());
  // A short read would leave zero bytes at the end of the string, so it counts as a failure.
  if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) return fault("could not finish the archive");
  MemoryArchive patch(out);
  if (!setDosTimes(patch, entries)) return fault("could not finish the archive");
  return out;
}

namespace {

// The reason of a libzip failure: the system's words when the system
// failed, libzip's own otherwise.
std::string reasonOf(zip_error_t* err) {
  if (zip_error_system_type(err) == ZIP_ET_SYS && zip_error_code_system(err) != 0)
    return std::generic_category().message(zip_error_code_system(err));
  const char* text = zip_error_strerror(err);
  return text ? text : "unknown error";
}

}  // namespace

// Writes a new archive straight to disk. An entry with a SourcePath is read from that file, and
// one without comes from its Data.
Result<void> zipToFile(const std::string& path, const std::vector<ZipEntry>& entries) {
  auto target = toPath(path);
  // libzip leaves no file behind for an archive without entries, so the bare end record is written
  // here.
  if (entries.empty()) {
    auto w = platform::writeNewFile(target, emptyArchive());
    if (!w) return writeError(target, w.error());
    return {};
  }
  int code = 0;
  // libzip takes UTF-8 names; the long form keeps long paths open to it.
  auto u8 = platform::longPathForm(target).u8string();
  // ZIP_EXCL makes the open fail when the file already exists, so an archive is not overwritten.
  zip_t* za = zip_open(reinterpret_cast<const char*>(u8.c_str()), ZIP_CREATE | ZIP_EXCL, &code);
  if (!za) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    auto why = reasonOf(&err);
    zip_error_fini(&err);
    return writeError(target, why);
  }
  auto failed = [&](const std::string& text) {
    std::string msg = withCause(text, zip_get_error(za));
    zip_discard(za);
    return fault(msg);
  };
  for (const auto& e : entries) {
    zip_source_t* data = nullptr;
    if (e.SourcePath.empty()) {
      data = zip_source_buffer(za, e.Data.data(), e.Data.size(), 0);
    } else {
      auto src = platform::longPathForm(toPath(e.SourcePath)).u8string();
      // Start and length of zero mean the whole file. Its contents are not loaded here but read
      // during zip_close.
      data = zip_source_file(za, reinterpret_cast<const char*>(src.c_str()), 0, 0);
      if (!data) {
        auto why = reasonOf(zip_get_error(za));
        zip_discard(za);
        return fault("could not read " + e.SourcePath + ": " + why);
      }
    }
    if (!data) return failed("could not add " + e.Name);
    if (!addEntry(za, e, data)) return failed("could not add " + e.Name);
  }
  // Errors in reading the source files and in writing the target both surface here, and the libzip
  // code tells them apart below.
  if (zip_close(za) != 0) {
    zip_error_t* err = zip_get_error(za);
    // Code and text are taken before zip_discard, which frees the error object they come from.
    int what = zip_error_code_zip(err);
    auto why = reasonOf(err);
    zip_discard(za);
    // A file to back up that went or cannot be read fails as a read.
    if (what == ZIP_ER_READ || what == ZIP_ER_OPEN || what == ZIP_ER_NOENT || what == ZIP_ER_CHANGED)
      return fault("could not read the files to back up: " + why);
    return writeError(target, why);
  }
  // libzip has closed the file by now, so it is opened again to patch the times.
  FileArchive file(platform::longPathForm(target));
  if (!file.ok() || !setDosTimes(file, entries) || !file.close())
    return writeError(target, "the archive could not be finished");
  return {};
}

void ZipReader::Closer::operator()(zip* za) const {
  if (za) zip_discard(za);  // read-only: nothing to write back
}

// Takes over both the archive and the bytes behind it. Both are stored before the first check, so
// an early return closes the archive too. The bytes have to be kept because libzip goes on reading
// from them while the archive is open.
Result<ZipReader> ZipReader::adopt(zip* za, std::unique_ptr<std::string> bytes) {
  ZipReader r;
  r.bytes_ = std::move(bytes);
  r.za_.reset(za);
  zip_int64_t n = zip_get_num_entries(za, 0);
  if (n < 0) return fault("not a zip archive");
  r.names_.reserve(static_cast<std::size_t>(n));
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    // A missing name is kept as an empty one, so that positions in names_ stay equal to the entry
    // indexes in the archive.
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
  // The string lives on the heap so that its bytes keep their address when the ZipReader is moved.
  // A short string can hold its bytes inside the object itself, and moving that would leave libzip
  // with a stale pointer.
  auto owned = std::make_unique<std::string>(std::move(bytes));
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(owned->data(), owned->size(), 0, &err);
  if (!src) return fault(withCause("not a zip archive", &err));
  zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &err);
  if (!za) {
    // When the open fails, the source still belongs to the caller; after a successful open the
    // archive frees it.
    zip_source_free(src);
    std::string msg = withCause("not a zip archive", &err);
    zip_error_fini(&err);
    return fault(msg);
  }
  return adopt(za, std::move(owned));
}

// Unpacks in pieces of up to 64 KiB and stops at max bytes or at the end of the entry, whichever
// comes first. With max 65,537 it asks for 65,536 bytes and then for one. Memory use thus follows
// max and not the size the archive declares.
Result<std::string> ZipReader::readUpTo(std::size_t i, std::uint64_t max) const {
  zip_file_t* f = zip_fopen_index(za_.get(), i, 0);
  if (!f) return fault(withCause("cannot open " + names_[i], zip_get_error(za_.get())));
  std::string out;
  char buf[65536];
  while (out.size() < max) {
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

// Gives the declared unpacked size. Zero can mean an empty entry or an unknown size.
std::uint64_t ZipReader::size(std::size_t i) const {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za_.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return 0;
  return st.size;
}

// Gives the declared checksum, or nothing when the archive cannot tell it, so that a missing one
// is not mistaken for a checksum of 0.
std::optional<std::uint32_t> ZipReader::crc(std::size_t i) const {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za_.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_CRC)) return std::nullopt;
  return st.crc;
}

// Uses the same CRC-32 as zip entries, so the result can be compared with ZipReader::crc. An empty
// file gives 0.
Result<std::uint32_t> fileCrc32(const std::string& path, std::uint64_t limit) {
  std::ifstream in(platform::longPathForm(toPath(path)), std::ios::binary);
  if (!in) return fault("could not read " + path);
  uLong crc = crc32(0, nullptr, 0);
  std::uint64_t total = 0;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    // The last read usually comes up short and ends the loop, but its bytes still count: a file of
    // 70,000 bytes is read as 65,536 and then 4,464.
    auto n = static_cast<std::size_t>(in.gcount());
    total += n;
    // A file of exactly limit bytes still passes.
    if (total > limit) return fault("too large", ErrorKind::TooLarge);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(buf), static_cast<uInt>(n));
  }
  // Reaching the end of the file also stops the loop, so only bad() marks a real read error.
  if (in.bad()) return fault("could not read " + path);
  return static_cast<std::uint32_t>(crc);
}

Result<std::string> ZipReader::read(std::size_t i, std::uint64_t limit) const {
  // Asking for one byte more than allowed shows whether the entry is too long without unpacking
  // the rest. With a limit of 10, an entry of 10 bytes is returned, and a longer one yields 11
  // bytes and fails. What counts is the data that comes out, not the declared size.
  auto r = readUpTo(i, limit + 1);
  if (!r) return r;
  if (r->size() > limit) return fault("too large", ErrorKind::TooLarge);
  return r;
}

// Unlike read, this cuts a longer entry off at max bytes instead of failing.
Result<std::string> ZipReader::readPrefix(std::size_t i, std::uint64_t max) const { return readUpTo(i, max); }
