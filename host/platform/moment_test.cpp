/*
 * Checks parsing and writing of RFC 3339 text, the packed and name forms, and the local zone. Most
 * cases use the instant 1741986902 under different offsets, so a mistake in applying an offset
 * shows up as a wrong hour.
 */
#include "moment.h"

#include <gtest/gtest.h>

TEST(Moment, Rfc3339BothWays) {
  struct Case {
    const char* text;
    std::int64_t seconds;
    int offset;
    // Differs from `text` where writing shortens it: ".500" becomes ".5" and "+00:00" becomes "Z".
    const char* written;
  } cases[] = {
      {"2025-03-14T21:15:02Z", 1741986902, 0, "2025-03-14T21:15:02Z"},
      {"2025-03-14T22:15:02+01:00", 1741986902, 3600, "2025-03-14T22:15:02+01:00"},
      {"2025-03-14T16:45:02-04:30", 1741986902, -16200, "2025-03-14T16:45:02-04:30"},
      {"2025-03-14T21:15:02.500Z", 1741986902, 0, "2025-03-14T21:15:02.5Z"},
      {"2024-02-29T00:00:00+00:00", 1709164800, 0, "2024-02-29T00:00:00Z"},
  };
  for (const auto& c : cases) {
    auto m = parseRfc3339(c.text);
    ASSERT_TRUE(m) << c.text;
    EXPECT_EQ(m->Seconds, c.seconds) << c.text;
    EXPECT_EQ(m->Offset, c.offset) << c.text;
    EXPECT_EQ(rfc3339(*m), c.written);
  }
  // Among these are a leap day in a common year, hour 24, a dot without digits and a missing zone.
  for (const char* bad : {"", "2025-03-14", "2025-03-14 21:15:02Z", "2025-03-14T21:15:02", "2025-02-29T00:00:00Z",
                          "2025-13-01T00:00:00Z", "2025-03-14T24:00:00Z", "2025-03-14T21:15:02.Z",
                          "2025-03-14T21:15:02Zjunk", "yesterday"})
    EXPECT_FALSE(parseRfc3339(bad)) << bad;
}

TEST(Moment, StampAndDosFieldsAreInTheMomentsZone) {
  Moment m{1741986902, 0, 3600};  // 2025-03-14 22:15:02 at +01:00
  EXPECT_EQ(stampOf(m), "20250314-221502");
  std::uint16_t t = 0, d = 0;
  dosTimeOf(m, t, d);
  EXPECT_EQ(d, ((2025 - 1980) << 9) | (3 << 5) | 14);
  // The 2 seconds are stored as 1.
  EXPECT_EQ(t, (22 << 11) | (15 << 5) | 1);
}

TEST(Moment, LocalZoneUnderUtc) {
  // CTest runs the tests with TZ=UTC.
  auto m = localMoment(1741986902);
  EXPECT_EQ(m.Offset, 0);
  EXPECT_EQ(rfc3339(m), "2025-03-14T21:15:02Z");
  // Equal seconds leave the decision to the nanoseconds; the offset plays no part.
  EXPECT_TRUE(laterThan(Moment{5, 1, 0}, Moment{5, 0, 3600}));
}
