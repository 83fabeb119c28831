#pragma once
// The host's timing constants in one place. The shipped program uses the
// real values; the test-only build (KORVANE_SHORT_TIMING) shortens the idle
// rule so that a process-level test runs in seconds. No flag or variable
// changes them at run time.
#include <chrono>

struct Timing {
  std::chrono::milliseconds probeLimit;  // the single-instance probe's deadline
  std::chrono::milliseconds graceSleep;  // after the browser process ended
  std::chrono::milliseconds graceIdle;   // idle limit of the one check after it
  std::chrono::milliseconds loopSleep;   // between idle checks
  std::chrono::milliseconds loopIdle;    // idle limit of the loop
};

#ifdef KORVANE_SHORT_TIMING
inline constexpr Timing kTiming{std::chrono::milliseconds(800), std::chrono::milliseconds(700),
                                std::chrono::milliseconds(650), std::chrono::milliseconds(500),
                                std::chrono::milliseconds(3000)};
#else
inline constexpr Timing kTiming{std::chrono::milliseconds(800), std::chrono::milliseconds(7000),
                                std::chrono::milliseconds(6500), std::chrono::milliseconds(5000),
                                std::chrono::milliseconds(30000)};
#endif
