#pragma once
/// SDL virtual joysticks standing in for real controllers, for the host's
/// tests and the test build only (never linked into the shipped program).
/// Devices and changes are queued from any thread and applied on the native
/// input reader's thread; the devices come back each time the reader starts.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SdlApi;
struct _SDL_Joystick;
class ReportFeed;

struct VirtualPadShape {
  std::string Name;
  std::uint16_t Vendor = 0, Product = 0;
  int Buttons = 0, Axes = 0, Hats = 0;
};

class VirtualPads {
 public:
  /// Makes every NativeInput created afterwards carry these devices.
  void install();

  void attach(const VirtualPadShape& shape);
  void button(int pad, int index, bool down);
  void axis(int pad, int index, double value);
  void hat(int pad, int index, int bits);
  /// Toggles the pad's first button `perSecond` times a second (0 stops):
  /// one input report per toggle. Like a kernel's record of a real
  /// device's reports, the pad keeps the time of each report, so the count
  /// does not depend on how often the reader looks.
  void reports(int pad, int perSecond);
  /// One text command: "attach NAME VID PID BUTTONS AXES HATS" (hex ids,
  /// "_" for spaces in NAME), "button PAD I 0|1", "axis PAD I VALUE",
  /// "hat PAD I BITS", "reports PAD HZ". False when it is not one.
  bool command(const std::string& line);

 private:
  struct Change {
    char kind;  // 'b' button, 'a' axis, 'h' hat
    int pad, index;
    double value;
  };
  struct Pad {
    VirtualPadShape shape;
    _SDL_Joystick* handle = nullptr;
    int perSecond = 0;
    double since = 0;       // when the report schedule started (ms)
    long long toggled = 0;  // reports made on the schedule
    // Times (ms) of reports not yet drained by the reader's feed.
    std::shared_ptr<std::vector<double>> record = std::make_shared<std::vector<double>>();
  };
  void started(const SdlApi& sdl);
  void poll(const SdlApi& sdl);
  void open(const SdlApi& sdl, Pad& pad);
  std::unique_ptr<ReportFeed> feed(_SDL_Joystick* handle);

  std::mutex lock_;
  std::vector<VirtualPadShape> shapes_;  // all ever attached
  // Reports a second per pad: kept across reader restarts, like the pads.
  std::vector<int> schedules_;
  std::deque<Change> queue_;
  std::vector<Pad> pads_;  // reader thread only
};
