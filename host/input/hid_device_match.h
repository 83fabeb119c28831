#pragma once
/// Which of the system's HID devices an SDL joystick is, for the platform's
/// record of its input reports.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HidDeviceEntry {
  std::string Path;  // the system's device path, as UTF-8
  std::uint16_t Vendor = 0, Product = 0;
};

/// The index in `devices` of the one device whose path equals `joystickPath`
/// (letter case aside: the same path comes in either case from different
/// system calls); failing that, of the only device with the joystick's
/// vendor and product ids. None when nothing matches or two devices share
/// the ids, so that no device is ever counted with another's reports.
std::optional<std::size_t> matchHidDevice(std::string_view joystickPath, std::uint16_t vendor, std::uint16_t product,
                                          const std::vector<HidDeviceEntry>& devices);
