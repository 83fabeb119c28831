// SDL2 linked into the program, and which Raw Input device a joystick is,
// for its record of input reports (raw_input_feed_win.cpp).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "hid_device_match.h"
#include "raw_input_feed.h"
#include "sdl_api.h"

namespace {

std::string utf8(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

struct HidControllers {
  std::vector<HidDeviceEntry> entries;
  std::vector<HANDLE> handles;
};

// The controllers Raw Input knows now, with their device paths and ids.
HidControllers listControllers() {
  std::vector<RAWINPUTDEVICELIST> list;
  for (int attempt = 0; attempt < 3; ++attempt) {  // the list may grow between the two calls
    UINT count = 0;
    if (GetRawInputDeviceList(nullptr, &count, sizeof(RAWINPUTDEVICELIST)) != 0) return {};
    list.resize(count);
    UINT got = GetRawInputDeviceList(list.data(), &count, sizeof(RAWINPUTDEVICELIST));
    if (got != static_cast<UINT>(-1)) {
      list.resize(got);
      break;
    }
    list.clear();
  }
  HidControllers found;
  for (const auto& device : list) {
    if (device.dwType != RIM_TYPEHID) continue;
    RID_DEVICE_INFO info{};
    info.cbSize = sizeof info;
    UINT size = sizeof info;
    if (GetRawInputDeviceInfoW(device.hDevice, RIDI_DEVICEINFO, &info, &size) == static_cast<UINT>(-1) ||
        !isGameControllerUsage(info.hid.usUsagePage, info.hid.usUsage))
      continue;
    UINT chars = 0;  // RIDI_DEVICENAME counts characters, not bytes
    GetRawInputDeviceInfoW(device.hDevice, RIDI_DEVICENAME, nullptr, &chars);
    std::wstring name(chars, L'\0');
    if (chars == 0 || GetRawInputDeviceInfoW(device.hDevice, RIDI_DEVICENAME, name.data(), &chars) == static_cast<UINT>(-1))
      continue;
    name.resize(std::wcslen(name.c_str()));
    found.entries.push_back({utf8(name), static_cast<std::uint16_t>(info.hid.dwVendorId),
                             static_cast<std::uint16_t>(info.hid.dwProductId)});
    found.handles.push_back(device.hDevice);
  }
  return found;
}

}  // namespace

const Result<const SdlApi*>& sdlApi() {
  // SDL is linked into Korvane.exe, so unlike on Linux it cannot be missing
  // or too old at run time: this never fails.
  static const SdlApi api = [] {
    SdlApi a;
    a.Init = &SDL_Init;
    a.Quit = &SDL_Quit;
    a.SetHint = &SDL_SetHint;
    a.GetError = &SDL_GetError;
    a.PollEvent = &SDL_PollEvent;
    a.JoystickOpen = &SDL_JoystickOpen;
    a.JoystickClose = &SDL_JoystickClose;
    a.JoystickInstanceID = &SDL_JoystickInstanceID;
    a.JoystickName = &SDL_JoystickName;
    a.JoystickNameForIndex = &SDL_JoystickNameForIndex;
    a.JoystickPath = &SDL_JoystickPath;
    a.JoystickGetVendor = &SDL_JoystickGetVendor;
    a.JoystickGetProduct = &SDL_JoystickGetProduct;
    a.JoystickNumButtons = &SDL_JoystickNumButtons;
    a.JoystickNumAxes = &SDL_JoystickNumAxes;
    a.JoystickNumHats = &SDL_JoystickNumHats;
    a.JoystickGetButton = &SDL_JoystickGetButton;
    a.JoystickGetAxis = &SDL_JoystickGetAxis;
    a.JoystickGetHat = &SDL_JoystickGetHat;
    a.IsGameController = &SDL_IsGameController;
    a.JoystickAttachVirtualEx = &SDL_JoystickAttachVirtualEx;
    a.JoystickSetVirtualButton = &SDL_JoystickSetVirtualButton;
    a.JoystickSetVirtualAxis = &SDL_JoystickSetVirtualAxis;
    a.JoystickSetVirtualHat = &SDL_JoystickSetVirtualHat;
    a.JoystickGetDeviceInstanceID = &SDL_JoystickGetDeviceInstanceID;
    return a;
  }();
  static const Result<const SdlApi*> result{&api};
  return result;
}

void applyPlatformHints(const SdlApi& sdl) {
  // The reader only reads: SDL's HIDAPI drivers write to some gamepads as
  // they open them (player lights, report modes) and number a known
  // gamepad's buttons in SDL's own layout. DirectInput and XInput keep the
  // device's own order, the one the browser and the game see.
  sdl.SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  // Our Raw Input window keeps the report record (raw_input_feed_win.cpp).
  sdl.SetHint(SDL_HINT_JOYSTICK_RAWINPUT, "0");
}

std::unique_ptr<ReportFeed> openReportFeed(const char* path, unsigned vendor, unsigned product) {
  auto controllers = listControllers();
  auto match = matchHidDevice(path ? path : "", static_cast<std::uint16_t>(vendor), static_cast<std::uint16_t>(product),
                              controllers.entries);
  if (!match) return nullptr;
  return openRawInputFeed(controllers.handles[*match]);
}

std::string unreadableDevices() {
  // Windows lets every user read game controllers.
  return "";
}
