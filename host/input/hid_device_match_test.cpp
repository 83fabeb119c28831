/*
 * Runs matchHidDevice through a table of cases over one fixed device list, then once over an empty
 * list.
 */
#include "hid_device_match.h"

#include <gtest/gtest.h>

namespace {

// The cases expect positions in this list, so its order matters. Entries 1 and 2 share their ids
// and differ only in path.
const std::vector<HidDeviceEntry> kDevices = {
    {R"(\\?\HID#VID_3344&PID_8196&MI_00#8&1a2b3c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})", 0x3344, 0x8196},
    {R"(\\?\HID#VID_231D&PID_0200#7&aa&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})", 0x231d, 0x0200},
    {R"(\\?\HID#VID_231D&PID_0200#7&bb&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})", 0x231d, 0x0200},
    {R"(\\?\HID#VID_045E&PID_028E&IG_00#3&cc&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})", 0x045e, 0x028e},
};

TEST(HidDeviceMatch, PathFirstThenOnlyDeviceWithTheIds) {
  struct Case {
    const char* what;
    std::string path;
    std::uint16_t vendor, product;
    std::optional<std::size_t> want;
  };
  // "XInput#0" equals no listed path, so the ids decide: 045e:028e occurs once, at index 3. The
  // longer path comes with zero ids, so its result rests on the path comparison alone.
  const Case cases[] = {
      {"same path, other letter case",
       R"(\\?\hid#vid_3344&pid_8196&mi_00#8&1a2b3c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})", 0x3344, 0x8196, 0},
      {"path tells apart two devices with the same ids",
       R"(\\?\hid#vid_231d&pid_0200#7&bb&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})", 0x231d, 0x0200, 2},
      {"no path: the only device with the ids", "XInput#0", 0x045e, 0x028e, 3},
      {"no path and two devices with the ids", "XInput#1", 0x231d, 0x0200, std::nullopt},
      {"no path and unknown ids", "", 0x1234, 0x5678, std::nullopt},
      {"no path and no ids", "", 0, 0, std::nullopt},
      {"a longer path is not the same", kDevices[0].Path + "x", 0, 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(matchHidDevice(c.path, c.vendor, c.product, kDevices), c.want) << c.what;
  // This path and these ids are in kDevices, so only the empty list makes the answer none.
  EXPECT_EQ(matchHidDevice(kDevices[1].Path, 0x231d, 0x0200, {}), std::nullopt);
}

}  // namespace
