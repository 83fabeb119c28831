// SDL2 linked into the program, and Windows' Raw Input record of a game
// controller's HID input reports: each WM_INPUT says how many reports of one
// device it carries (RAWHID.dwCount).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <map>
#include <memory>
#include <vector>

#include "hid_device_match.h"
#include "sdl_api.h"

namespace {

// Generic desktop joysticks, gamepads and multi-axis controllers: what SDL
// reads as joysticks.
constexpr USHORT kGenericDesktop = 0x01;
constexpr USHORT kControllerUsages[] = {0x04, 0x05, 0x08};

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string utf8(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

bool isController(const RID_DEVICE_INFO_HID& hid) {
  return hid.usUsagePage == kGenericDesktop &&
         std::find(std::begin(kControllerUsages), std::end(kControllerUsages), hid.usUsage) !=
             std::end(kControllerUsages);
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
        !isController(info.hid))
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

// What a feed learns from the window: reports not yet drained, and whether
// the device went away.
struct DeviceRecord {
  unsigned long pending = 0;
  bool gone = false;
};

// One message-only window per reader thread takes WM_INPUT for every
// controller and counts the reports of the devices that feeds watch.
// Windows sends a usage's raw input to one window per process, which is why
// SDL's own Raw Input driver stays off (applyPlatformHints). A window belongs
// to the thread that made it: the sink is made, pumped and dropped on the
// reader thread.
class RawInputSink {
 public:
  static std::shared_ptr<RawInputSink> forThisThread() {
    thread_local std::weak_ptr<RawInputSink> current;
    if (auto sink = current.lock()) return sink;
    auto sink = std::make_shared<RawInputSink>();
    if (!sink->start()) return nullptr;
    current = sink;
    return sink;
  }

  RawInputSink() = default;
  RawInputSink(const RawInputSink&) = delete;
  RawInputSink& operator=(const RawInputSink&) = delete;
  ~RawInputSink() {
    if (registered_) {
      RAWINPUTDEVICE remove[std::size(kControllerUsages)] = {};
      for (std::size_t i = 0; i < std::size(kControllerUsages); ++i)
        remove[i] = {kGenericDesktop, kControllerUsages[i], RIDEV_REMOVE, nullptr};
      RegisterRawInputDevices(remove, static_cast<UINT>(std::size(remove)), sizeof(RAWINPUTDEVICE));
    }
    if (window_) DestroyWindow(window_);
  }

  void watch(HANDLE device, DeviceRecord* record) { watched_.emplace(device, record); }
  void unwatch(HANDLE device, DeviceRecord* record) {
    auto [from, to] = watched_.equal_range(device);
    for (auto it = from; it != to; ++it)
      if (it->second == record) {
        watched_.erase(it);
        return;
      }
  }

  // Handles the window's waiting messages, which counts their reports.
  void pump() {
    MSG msg;
    while (PeekMessageW(&msg, window_, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }

 private:
  bool start() {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = &RawInputSink::windowProc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = kClassName;
    if (!RegisterClassExW(&cls) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, cls.hInstance, nullptr);
    if (!window_) return false;
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // INPUTSINK: reports arrive whichever window has the focus; DEVNOTIFY:
    // a device's removal is told, so its feed ends.
    RAWINPUTDEVICE wanted[std::size(kControllerUsages)] = {};
    for (std::size_t i = 0; i < std::size(kControllerUsages); ++i)
      wanted[i] = {kGenericDesktop, kControllerUsages[i], RIDEV_INPUTSINK | RIDEV_DEVNOTIFY, window_};
    registered_ = RegisterRawInputDevices(wanted, static_cast<UINT>(std::size(wanted)), sizeof(RAWINPUTDEVICE));
    return registered_;
  }

  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* sink = reinterpret_cast<RawInputSink*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (sink && message == WM_INPUT) sink->received(reinterpret_cast<HRAWINPUT>(lParam));
    if (sink && message == WM_INPUT_DEVICE_CHANGE && wParam == GIDC_REMOVAL) {
      auto [from, to] = sink->watched_.equal_range(reinterpret_cast<HANDLE>(lParam));
      for (auto it = from; it != to; ++it) it->second->gone = true;
    }
    // WM_INPUT must reach DefWindowProc, which frees the input's data.
    return DefWindowProcW(window, message, wParam, lParam);
  }

  void received(HRAWINPUT input) {
    UINT size = 0;
    if (GetRawInputData(input, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)) != 0 || size < sizeof(RAWINPUTHEADER))
      return;
    buffer_.resize(std::max<std::size_t>(size, sizeof(RAWINPUT)));
    if (GetRawInputData(input, RID_INPUT, buffer_.data(), &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1))
      return;
    const auto* raw = reinterpret_cast<const RAWINPUT*>(buffer_.data());
    if (raw->header.dwType != RIM_TYPEHID) return;
    auto [from, to] = watched_.equal_range(raw->header.hDevice);
    for (auto it = from; it != to; ++it) it->second->pending += raw->data.hid.dwCount;
  }

  static constexpr const wchar_t* kClassName = L"KorvaneReportRecord";
  HWND window_ = nullptr;
  bool registered_ = false;
  std::multimap<HANDLE, DeviceRecord*> watched_;  // a device may have more than one feed
  std::vector<BYTE> buffer_;  // RAWINPUT is 8-byte aligned by the allocator
};

class RawInputFeed : public ReportFeed {
 public:
  RawInputFeed(std::shared_ptr<RawInputSink> sink, HANDLE device) : sink_(std::move(sink)), device_(device) {
    sink_->watch(device_, &record_);
  }
  ~RawInputFeed() override { sink_->unwatch(device_, &record_); }
  RawInputFeed(const RawInputFeed&) = delete;
  RawInputFeed& operator=(const RawInputFeed&) = delete;

  bool drain(const std::function<void(double)>& arrived) override {
    sink_->pump();
    if (record_.gone) return false;
    // Stamped when read: a pass is a few milliseconds at most, against the
    // one-second window the reports are counted in.
    double now = nowMs();
    for (; record_.pending > 0; --record_.pending) arrived(now);
    return true;
  }

 private:
  std::shared_ptr<RawInputSink> sink_;
  HANDLE device_;
  DeviceRecord record_;
};

}  // namespace

const Result<const SdlApi*>& sdlApi() {
  // SDL is linked into Korvane.exe, so unlike on Linux it cannot be missing
  // or too old at run time: this never fails.
  static const SdlApi api = [] {
    SdlApi a;
    a.Init = &SDL_Init;
    a.QuitSubSystem = &SDL_QuitSubSystem;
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
  // Our Raw Input window keeps the report record (see RawInputSink).
  sdl.SetHint(SDL_HINT_JOYSTICK_RAWINPUT, "0");
}

std::unique_ptr<ReportFeed> openReportFeed(const char* path, unsigned vendor, unsigned product) {
  auto controllers = listControllers();
  auto match = matchHidDevice(path ? path : "", static_cast<std::uint16_t>(vendor), static_cast<std::uint16_t>(product),
                              controllers.entries);
  if (!match) return nullptr;
  auto sink = RawInputSink::forThisThread();
  if (!sink) return nullptr;
  return std::make_unique<RawInputFeed>(std::move(sink), controllers.handles[*match]);
}

std::string unreadableDevices() {
  // Windows lets every user read game controllers.
  return "";
}
