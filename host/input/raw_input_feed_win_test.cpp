// Raw Input's record under Wine, which has no controllers: what can be
// checked is that its window and registration come and go cleanly on any
// thread and that a feed with no reports drains none.
#include "raw_input_feed.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(RawInputFeed, StartsDrainsAndStopsOnAnyThread) {
  auto round = [] {
    void* device = reinterpret_cast<void*>(0x10);
    auto first = openRawInputFeed(device);
    auto second = openRawInputFeed(device);  // one window serves every feed of the thread
    ASSERT_TRUE(first && second);
    int reports = 0;
    for (int pass = 0; pass < 3; ++pass) {
      EXPECT_TRUE(first->drain([&](double) { ++reports; }));
      EXPECT_TRUE(second->drain([&](double) { ++reports; }));
    }
    EXPECT_EQ(reports, 0);
  };
  round();
  round();  // registered again after the last feed went
  std::thread other(round);
  other.join();
}

TEST(RawInputFeed, RegistersForJoysticksGamepadsAndMultiAxisControllers) {
  struct Case {
    unsigned short page, usage;
    bool want;
  };
  const Case cases[] = {{1, 4, true}, {1, 5, true}, {1, 8, true}, {1, 2, false}, {1, 6, false}, {12, 1, false}};
  for (const auto& c : cases) EXPECT_EQ(isGameControllerUsage(c.page, c.usage), c.want) << c.page << ":" << c.usage;
}

}  // namespace
