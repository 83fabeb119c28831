#pragma once
/// Points in time as backups carry them: in names (local YYYYMMDD-HHMMSS),
/// in metadata and JSON (RFC 3339 with the zone offset) and in zip entries
/// (MS-DOS local date and time). A moment keeps the offset it was made or
/// read with, so a time read from another PC's backup is written back as it
/// came.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct Moment {
  std::int64_t Seconds = 0;  // Unix time
  std::int32_t Nanos = 0;
  std::int32_t Offset = 0;  // seconds east of UTC
};

/// Calendar fields of a moment in its own zone.
struct Civil {
  int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

/// The instant in this computer's local zone.
Moment localMoment(std::int64_t seconds, std::int32_t nanos = 0);
/// Now, in whole seconds, local zone.
Moment nowLocal();
/// A file's modification time, local zone.
Moment fileMoment(std::filesystem::file_time_type t);

Civil civilOf(const Moment& m);
/// YYYYMMDD-HHMMSS in the moment's zone.
std::string stampOf(const Moment& m);
/// RFC 3339 with seconds, fractional seconds only when there are some, and
/// "Z" for a zero offset.
std::string rfc3339(const Moment& m);
/// Parses RFC 3339 (fractional seconds allowed); nothing when malformed.
std::optional<Moment> parseRfc3339(std::string_view text);
/// MS-DOS date and time fields of the moment in its own zone (clamped to
/// the format's years 1980 to 2107).
void dosTimeOf(const Moment& m, std::uint16_t& time, std::uint16_t& date);

/// True when a is later than b.
inline bool laterThan(const Moment& a, const Moment& b) {
  return a.Seconds != b.Seconds ? a.Seconds > b.Seconds : a.Nanos > b.Nanos;
}
