// Windows' Raw Input record of a game controller's HID input reports: each
// WM_INPUT says how many reports of one device it carries (RAWHID.dwCount).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "raw_input_feed.h"

namespace {

// Generic desktop joysticks, gamepads and multi-axis controllers: what SDL
// reads as joysticks.
constexpr USHORT kGenericDesktop = 0x01;
constexpr USHORT kControllerUsages[] = {0x04, 0x05, 0x08};

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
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

bool isGameControllerUsage(unsigned short page, unsigned short usage) {
  return page == kGenericDesktop &&
         std::find(std::begin(kControllerUsages), std::end(kControllerUsages), usage) != std::end(kControllerUsages);
}

std::unique_ptr<ReportFeed> openRawInputFeed(void* device) {
  auto sink = RawInputSink::forThisThread();
  if (!sink) return nullptr;
  return std::make_unique<RawInputFeed>(std::move(sink), static_cast<HANDLE>(device));
}
