// The stream's event texts.
#include "input_stream.h"

#include <gtest/gtest.h>

namespace {

NativeState sample() {
  NativeState s;
  s.On = true;
  NativeDevice d;
  d.Id = 7;
  d.Name = "Stick <1>";
  d.VendorProduct = "3344:8196";
  d.Buttons = "0100";
  d.Axes = {0.123456, -1};
  d.Hats = {2};
  d.Rate = 998;
  d.Serial = 3;
  s.Devices.push_back(d);
  return s;
}

TEST(InputStream, StatusNamesDevicesAndWhyInputIsOff) {
  EXPECT_EQ(statusEvent(sample()),
            "event: status\ndata: "
            "{\"on\":true,\"why\":\"\",\"devices\":[{\"id\":7,\"name\":\"Stick "
            "\\u003c1\\u003e\","
            "\"vidpid\":\"3344:8196\",\"gamepad\":false,\"buttons\":4,\"axes\":"
            "2,\"hats\":1}]}\n\n");
  NativeState off;
  off.Why = "the SDL2 library is not installed (libSDL2-2.0.so.0)";
  EXPECT_EQ(statusEvent(off),
            "event: status\ndata: {\"on\":false,\"why\":\"the SDL2 library is "
            "not installed (libSDL2-2.0.so.0)\","
            "\"devices\":[]}\n\n");
}

TEST(InputStream, InputCarriesOnlyDevicesThatChanged) {
  auto s = sample();
  std::map<int, std::uint64_t> sent;
  EXPECT_EQ(inputEvent(s, sent),
            "event: input\ndata: "
            "{\"devices\":[{\"id\":7,\"b\":\"0100\",\"a\":"
            "[0.1235,-1.0],\"h\":[2],\"rate\":998}]}\n\n");
  EXPECT_EQ(inputEvent(s, sent), "");
  // The first call stored Serial 3 for device 7 in `sent`, so the same state then gave no text. A
  // different Serial makes the device due again.
  s.Devices[0].Serial = 4;
  EXPECT_NE(inputEvent(s, sent), "");
}

}  // namespace
