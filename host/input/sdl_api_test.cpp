// The platform side of native input: SDL is there, and a device the system
// does not have gets no record of reports (the reader then counts itself).
#include "sdl_api.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlApi, LoadsOnThisMachine) {
  const auto& api = sdlApi();
  ASSERT_TRUE(api) << api.error();
  EXPECT_TRUE((*api)->Init && (*api)->JoystickPath && (*api)->JoystickAttachVirtualEx);
}

TEST(SdlApi, NoReportFeedForADeviceTheSystemDoesNotHave) {
  struct Case {
    const char* path;
    unsigned vendor, product;
  };
  const Case cases[] = {
      {nullptr, 0, 0},
      {"", 0, 0},
      {"XInput#3", 0x045e, 0x7fff},
      {"/dev/input/event9999", 0x3344, 0x8196},
      {R"(\\?\HID#VID_3344&PID_7FFF#0&0&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})", 0x3344, 0x7fff},
  };
  for (const auto& c : cases) EXPECT_EQ(openReportFeed(c.path, c.vendor, c.product), nullptr) << (c.path ? c.path : "null");
}

}  // namespace
