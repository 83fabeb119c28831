/*
 * Finds a joystick's entry in two passes over the list: by path first, and by vendor and product
 * ids only when no path is equal.
 */
#include "hid_device_match.h"

namespace {

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded; the other bytes of the UTF-8 path must be equal as they are.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::size_t> matchHidDevice(std::string_view joystickPath, std::uint16_t vendor, std::uint16_t product,
                                          const std::vector<HidDeviceEntry>& devices) {
  if (!joystickPath.empty())
    for (std::size_t i = 0; i < devices.size(); ++i)
      if (sameIgnoringAsciiCase(devices[i].Path, joystickPath)) return i;
  // Without this, zero ids could match an entry whose ids were left at their default of 0.
  if (vendor == 0 && product == 0) return std::nullopt;
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < devices.size(); ++i) {
    if (devices[i].Vendor != vendor || devices[i].Product != product) continue;
    if (found) return std::nullopt;
    found = i;
  }
  return found;
}
