/*
 * Converts between instants, calendar fields and their text or packed forms. The arithmetic runs
 * on day numbers: daysFromCivil and civilFromDays undo each other, and the platform is asked only
 * for the local calendar fields from which localMoment derives the offset. On the way out, civilOf
 * adds a moment's offset, and stampOf, rfc3339 and dosTimeOf format its result. On the way in,
 * parseRfc3339 subtracts the offset again.
 */
#include "moment.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the year before, which puts the leap day last in the
  // year.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. The adjustment for negative years makes the division
  // round down, so yoe stays within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year counted from 1 March. For 14 March this gives 2 / 5 + 14 - 1 = 13.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 0000-03-01 to 1970-01-01. 2025-03-14 gives 5 * 146097 + 9144
  // - 719468 = 20161.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take leap days out before dividing by 365; without them the last day of a leap
  // year could fall into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0, so 10 and 11 are January and February, and the year below gets
  // back the one that daysFromCivil took off.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// Division that rounds down, where C++ rounds towards zero: floorDiv(-1, 86400) is -1, not 0.
// Times before 1970 need this to land on the right day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// `m` must be 1 to 12, as it indexes the table unchecked.
int daysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

Moment localMoment(std::int64_t seconds, std::int32_t nanos) {
  // The local calendar fields read as if they were UTC, less the instant,
  // give the zone's offset at that instant.
  std::tm f = platform::localTime(static_cast<std::time_t>(seconds));
  // tm_year counts from 1900 and tm_mon from 0. If the local clock shows 22:15:02 for 1741986902,
  // this sum is 1741990502 and the offset 3600.
  std::int64_t asUtc = daysFromCivil(f.tm_year + 1900, static_cast<unsigned>(f.tm_mon + 1),
                                     static_cast<unsigned>(f.tm_mday)) * 86400 +
                       f.tm_hour * 3600 + f.tm_min * 60 + f.tm_sec;
  return Moment{seconds, nanos, static_cast<std::int32_t>(asUtc - seconds)};
}

Moment nowLocal() {
  auto now = std::chrono::system_clock::now();
  return localMoment(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
}

Moment fileMoment(std::filesystem::file_time_type t) {
  // The file clock's epoch depends on the standard library, so the time is brought to the system
  // clock first.
  auto sys = std::chrono::file_clock::to_sys(t);
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(sys.time_since_epoch()).count();
  // Rounding down keeps the nanoseconds from 0 to 999999999 even before 1970, as rfc3339 and
  // laterThan expect: -1 ns becomes second -1 and 999999999 ns.
  std::int64_t secs = floorDiv(ns, 1000000000);
  return localMoment(secs, static_cast<std::int32_t>(ns - secs * 1000000000));
}

Civil civilOf(const Moment& m) {
  std::int64_t local = m.Seconds + m.Offset;
  std::int64_t days = floorDiv(local, 86400);
  // Always 0 to 86399, because `days` was rounded down. A rest of 80102 reads as 22:15:02.
  std::int64_t rest = local - days * 86400;
  Civil c;
  civilFromDays(days, c.Year, c.Month, c.Day);
  c.Hour = static_cast<int>(rest / 3600);
  c.Minute = static_cast<int>(rest / 60 % 60);
  c.Second = static_cast<int>(rest % 60);
  return c;
}

std::string stampOf(const Moment& m) {
  Civil c = civilOf(m);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute,
                c.Second);
  return buf;
}

std::string rfc3339(const Moment& m) {
  Civil c = civilOf(m);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute,
                c.Second);
  std::string out = buf;
  if (m.Nanos > 0) {
    // 500000000 is printed as ".500000000" and cut to ".5". The cutting ends before the dot, since
    // a value above zero has a digit other than 0.
    std::snprintf(buf, sizeof buf, ".%09d", m.Nanos);
    std::string frac = buf;
    while (frac.back() == '0') frac.pop_back();
    out += frac;
  }
  if (m.Offset == 0) return out + "Z";
  // The sign is printed apart from the digits: -16200 becomes 16200 and then "-04:30".
  int off = m.Offset < 0 ? -m.Offset : m.Offset;
  std::snprintf(buf, sizeof buf, "%c%02d:%02d", m.Offset < 0 ? '-' : '+', off / 3600, off / 60 % 60);
  return out + buf;
}

std::optional<Moment> parseRfc3339(std::string_view s) {
  std::size_t i = 0;
  // Reads exactly `n` digits and moves on only when all of them are there.
  auto digits = [&](std::size_t n, int& out) {
    if (i + n > s.size()) return false;
    out = 0;
    for (std::size_t k = 0; k < n; ++k) {
      char ch = s[i + k];
      if (ch < '0' || ch > '9') return false;
      out = out * 10 + (ch - '0');
    }
    i += n;
    return true;
  };
  // Leaves the position alone on a mismatch, so the zone can be tried as "Z" first and as a sign
  // after.
  auto lit = [&](char ch) {
    if (i >= s.size() || s[i] != ch) return false;
    ++i;
    return true;
  };
  int y, mo, d, h, mi, se;
  if (!digits(4, y) || !lit('-') || !digits(2, mo) || !lit('-') || !digits(2, d) || !lit('T') ||
      !digits(2, h) || !lit(':') || !digits(2, mi) || !lit(':') || !digits(2, se))
    return std::nullopt;
  // The month is checked before daysInMonth uses it. A leap second (60) is refused.
  if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || se > 59)
    return std::nullopt;
  std::int32_t nanos = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    std::size_t start = i;
    // The weight of the next digit. It reaches 0 after nine digits, so further ones are accepted
    // but add nothing.
    std::int64_t scale = 100000000;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      nanos += static_cast<std::int32_t>((s[i] - '0') * scale);
      scale /= 10;
      ++i;
    }
    if (i == start) return std::nullopt;
  }
  int offset = 0;
  if (lit('Z')) {
  } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    int sign = s[i] == '-' ? -1 : 1;
    ++i;
    int oh, om;
    if (!digits(2, oh) || !lit(':') || !digits(2, om) || oh > 23 || om > 59) return std::nullopt;
    offset = sign * (oh * 3600 + om * 60);
  } else {
    return std::nullopt;
  }
  // Text left over after the zone makes the whole input malformed.
  if (i != s.size()) return std::nullopt;
  std::int64_t local = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 +
                       h * 3600 + mi * 60 + se;
  return Moment{local - offset, nanos, offset};
}

void dosTimeOf(const Moment& m, std::uint16_t& time, std::uint16_t& date) {
  Civil c = civilOf(m);
  // Outside the range the whole date and time is replaced, not just the year.
  if (c.Year < 1980) c = Civil{1980, 1, 1, 0, 0, 0};
  if (c.Year > 2107) c = Civil{2107, 12, 31, 23, 59, 58};
  // Seven bits of year from 1980, four of month, five of day; 2107 is the last year that fits
  // (127).
  date = static_cast<std::uint16_t>(((c.Year - 1980) << 9) | (c.Month << 5) | c.Day);
  // Five bits are left for the seconds, so they are stored halved and an odd second is lost.
  time = static_cast<std::uint16_t>((c.Hour << 11) | (c.Minute << 5) | (c.Second / 2));
}
