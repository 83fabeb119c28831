#pragma once
/// Game controllers read by the host itself: every button, axis and hat of
/// every joystick and gamepad, its USB ids and name, and its report rate
/// counted from the device's own reports. Devices are read on a thread of
/// their own, and only while at least one listener is subscribed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SdlApi;
struct _SDL_Joystick;
class ReportFeed;

struct NativeDevice {
  int Id = 0;  // unique for the run (SDL's instance id)
  std::string Name;
  std::string VendorProduct;  // "3344:8196" in lower case, or empty
  bool Gamepad = false;       // a known game controller (Xbox, PlayStation, ...)
  std::string Buttons;        // '0' or '1' per button, in the device's own order
  std::vector<double> Axes;   // -1 to 1
  std::vector<int> Hats;      // bits: 1 up, 2 right, 4 down, 8 left
  int Rate = 0;               // input reports in the last second
  std::uint64_t Serial = 0;   // the input serial of its latest change
};

struct NativeState {
  bool Looked = false;           // the reader has said what it found since it started
  bool On = false;               // devices are being read
  std::string Why;               // why native input is off, or empty
  std::uint64_t ListSerial = 0;  // changes when devices come or go, or On/Why change
  std::uint64_t Serial = 0;      // changes with any change at all
  std::vector<NativeDevice> Devices;
};

/// What a test build adds to the reader (virtual devices); the shipped
/// program has none. They run on the thread that reads.
struct NativeInputHooks {
  std::function<int(const SdlApi&)> start;     // in place of SDL's own start
  std::function<void(const SdlApi&)> started;  // right after SDL started
  std::function<void(const SdlApi&)> poll;     // at the start of every pass
  // The record of reports of a device the test build made, or null.
  std::function<std::unique_ptr<ReportFeed>(_SDL_Joystick*)> feed;
};
/// The hooks every NativeInput made afterwards uses (set by test builds
/// before main runs).
NativeInputHooks& nativeInputHooks();

class NativeInput {
 public:
  NativeInput();
  ~NativeInput();
  NativeInput(const NativeInput&) = delete;
  NativeInput& operator=(const NativeInput&) = delete;

  /// Reading goes on while a subscription lives.
  class Subscription {
   public:
    explicit Subscription(NativeInput& input) : input_(&input) { input_->addListener(); }
    ~Subscription() { input_->dropListener(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

   private:
    NativeInput* input_;
  };

  /// Waits until the state's Serial differs from `seen`, or until
  /// `deadline`; answers the state as it is then.
  NativeState wait(std::uint64_t seen, std::chrono::steady_clock::time_point deadline);
  NativeState state();
  /// Whether the reader thread runs (it must not while nobody listens).
  bool reading();

  /// The reader publishes through these (reader thread only): that it
  /// cannot read, with the reason; or what it reads, the devices with the
  /// reason there are none (empty when there are), in one step so that no
  /// state says "on" without the devices found.
  void publishOff(const std::string& why);
  void publishDevices(const std::vector<NativeDevice>& devices, bool listChanged, const std::string& why);
  bool stopping() const { return stop_; }

 private:
  void addListener();
  void dropListener();
  void readLoop();  // the platform's reader; returns when stopping() or it failed
  bool startAndRead(const SdlApi& sdl, std::string& failure);  // one try of it, on a thread of its own

  std::mutex lifeLock_;  // listeners_, reader_
  int listeners_ = 0;
  std::thread reader_;
  std::atomic<bool> stop_{false};

  std::mutex lock_;  // state_
  std::condition_variable changed_;
  NativeState state_;
};

/// Counts reports over a sliding one-second window of report times (ms).
class ReportWindow {
 public:
  void add(double ms);
  /// Reports within the second up to `nowMs`.
  int rate(double nowMs);

 private:
  std::vector<double> times_;  // ring of recent report times
  std::size_t head_ = 0;       // oldest kept entry
};
