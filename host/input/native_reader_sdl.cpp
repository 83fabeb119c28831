// The native input reader on SDL2's joystick subsystem. SDL starts when the
// first listener comes and quits when the last one goes, so no device is
// open while nobody looks.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "native_input.h"
#include "sdl_api.h"

namespace {

using Clock = std::chrono::steady_clock;

double nowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

// One pass every millisecond while a device lacks a platform record of its
// reports (ReportFeed): its events within one pass are then one report.
// With every device recorded the count needs no fine pass, and a slower one
// costs a quarter as much while still far quicker than a frame.
constexpr auto kPass = std::chrono::milliseconds(1);
constexpr auto kRecordedPass = std::chrono::milliseconds(4);

// SDL's start makes a helper window, which fails while the desktop itself is
// still starting (just after logon, or a busy Wine). Tries a second apart ride
// that out, each on a thread of its own: Wine notes the desktop's windows per
// thread on first use, so a thread that asked while the desktop was half made
// keeps failing, and a new one asks afresh. A start that fails for good still
// says why.
constexpr int kStartTries = 8;
constexpr auto kStartRetry = std::chrono::milliseconds(1000);
constexpr auto kStartStep = std::chrono::milliseconds(50);  // how soon a leaving listener is heard

double axisValue(Sint16 raw) { return std::clamp(static_cast<double>(raw) / 32767.0, -1.0, 1.0); }

std::string hex4(unsigned v) {
  char text[8];
  std::snprintf(text, sizeof text, "%04x", v & 0xffffu);
  return text;
}

struct Open {
  SDL_Joystick* handle = nullptr;
  NativeDevice device;
  std::unique_ptr<ReportFeed> feed;
  ReportWindow window;
  bool touched = false;  // input events in this pass
};

class Reader {
 public:
  Reader(NativeInput& input, const SdlApi& sdl) : input_(input), sdl_(sdl) {}

  void run() {
    bool first = true;  // the first pass always says what it found
    while (!input_.stopping()) {
      if (auto& poll = nativeInputHooks().poll) poll(sdl_);
      bool listChanged = first, anyChange = false;
      first = false;
      SDL_Event e;
      while (sdl_.PollEvent(&e)) {
        switch (e.type) {
          case SDL_JOYDEVICEADDED:
            listChanged |= add(e.jdevice.which);
            break;
          case SDL_JOYDEVICEREMOVED:
            listChanged |= drop(e.jdevice.which);
            break;
          case SDL_JOYAXISMOTION:
            if (auto* d = find(e.jaxis.which); d && e.jaxis.axis < d->device.Axes.size()) {
              d->device.Axes[e.jaxis.axis] = axisValue(e.jaxis.value);
              d->touched = true;
            }
            break;
          case SDL_JOYBUTTONDOWN:
          case SDL_JOYBUTTONUP:
            if (auto* d = find(e.jbutton.which); d && e.jbutton.button < d->device.Buttons.size()) {
              d->device.Buttons[e.jbutton.button] = e.jbutton.state == SDL_PRESSED ? '1' : '0';
              d->touched = true;
            }
            break;
          case SDL_JOYHATMOTION:
            if (auto* d = find(e.jhat.which); d && e.jhat.hat < d->device.Hats.size()) {
              d->device.Hats[e.jhat.hat] = e.jhat.value;
              d->touched = true;
            }
            break;
          default:
            break;
        }
      }
      double now = nowMs();
      bool allRecorded = true;
      for (auto& entry : open_) {
        // a named reference: clang 14 (the fuzz build) cannot capture a structured binding
        Open& d = entry.second;
        if (d.feed && !d.feed->drain([&d](double ms) { d.window.add(ms); })) d.feed.reset();
        allRecorded = allRecorded && d.feed;
        if (d.touched && !d.feed) d.window.add(now);
        int rate = d.window.rate(now);
        if (d.touched || rate != d.device.Rate) {
          d.device.Rate = rate;
          ++d.device.Serial;
          anyChange = true;
        }
        d.touched = false;
      }
      if (listChanged) why_ = whyEmpty();
      if (anyChange || listChanged) publish(listChanged);
      std::this_thread::sleep_for(allRecorded ? kRecordedPass : kPass);
    }
    for (auto& [id, d] : open_) sdl_.JoystickClose(d.handle);
    open_.clear();
  }

 private:
  Open* find(SDL_JoystickID id) {
    auto it = open_.find(id);
    return it == open_.end() ? nullptr : &it->second;
  }

  bool add(int index) {
    SDL_Joystick* j = sdl_.JoystickOpen(index);
    if (!j) {
      const char* name = sdl_.JoystickNameForIndex(index);
      openError_ = std::string("cannot open ") + (name ? name : "a controller") + ": " + sdl_.GetError();
      return true;
    }
    SDL_JoystickID id = sdl_.JoystickInstanceID(j);
    if (open_.count(id)) {
      sdl_.JoystickClose(j);  // already ours; drop the second reference
      return false;
    }
    Open o;
    o.handle = j;
    auto& d = o.device;
    d.Id = id;
    const char* name = sdl_.JoystickName(j);
    d.Name = name ? name : "";
    unsigned vendor = sdl_.JoystickGetVendor(j), product = sdl_.JoystickGetProduct(j);
    if (vendor || product) d.VendorProduct = hex4(vendor) + ":" + hex4(product);
    d.Gamepad = sdl_.IsGameController(index) == SDL_TRUE;
    d.Buttons.assign(static_cast<std::size_t>(std::max(0, sdl_.JoystickNumButtons(j))), '0');
    d.Axes.assign(static_cast<std::size_t>(std::max(0, sdl_.JoystickNumAxes(j))), 0.0);
    d.Hats.assign(static_cast<std::size_t>(std::max(0, sdl_.JoystickNumHats(j))), 0);
    for (std::size_t i = 0; i < d.Buttons.size(); ++i)
      d.Buttons[i] = sdl_.JoystickGetButton(j, static_cast<int>(i)) ? '1' : '0';
    for (std::size_t i = 0; i < d.Axes.size(); ++i) d.Axes[i] = axisValue(sdl_.JoystickGetAxis(j, static_cast<int>(i)));
    for (std::size_t i = 0; i < d.Hats.size(); ++i) d.Hats[i] = sdl_.JoystickGetHat(j, static_cast<int>(i));
    if (auto& feed = nativeInputHooks().feed) o.feed = feed(j);
    if (!o.feed) o.feed = openReportFeed(sdl_.JoystickPath(j), vendor, product);
    open_.emplace(id, std::move(o));
    return true;
  }

  bool drop(SDL_JoystickID id) {
    auto it = open_.find(id);
    if (it == open_.end()) return false;
    sdl_.JoystickClose(it->second.handle);
    open_.erase(it);
    return true;
  }

  // With no device open, the reason the page should show.
  std::string whyEmpty() {
    if (!open_.empty()) return "";
    if (!openError_.empty()) return openError_;
    auto refused = unreadableDevices();
    return refused.empty() ? "the host finds no controller" : refused;
  }

  void publish(bool listChanged) {
    devices_.clear();
    for (auto& [id, d] : open_) devices_.push_back(d.device);
    input_.publishDevices(devices_, listChanged, why_);
  }

  NativeInput& input_;
  const SdlApi& sdl_;
  std::map<SDL_JoystickID, Open> open_;
  std::vector<NativeDevice> devices_;
  std::string openError_;
  std::string why_;  // why no device is read, as last published
};

}  // namespace

// One try on the calling thread: starts SDL and, once it has started, reads
// until the last listener goes. Says whether SDL started; if not, why.
bool NativeInput::startAndRead(const SdlApi& sdl, std::string& failure) {
  // The host owns its signals, and nothing here has a window to focus.
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl.SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  applyPlatformHints(sdl);
  auto& hooked = nativeInputHooks().start;
  if ((hooked ? hooked(sdl) : sdl.Init(SDL_INIT_JOYSTICK)) != 0) {
    failure = sdl.GetError();  // SDL keeps its error per thread
    sdl.Quit();
    return false;
  }
  if (auto& started = nativeInputHooks().started) started(sdl);
  {
    // The reader's first pass says what it found: until then the stream
    // says nothing rather than "on" with no devices.
    Reader reader(*this, sdl);
    reader.run();
  }
  // All of SDL, not only its subsystems: on Windows its helper window (on
  // which DirectInput opens devices) belongs to this thread and dies with
  // it, and only a full quit lets the next reader make a new one.
  sdl.Quit();
  return true;
}

void NativeInput::readLoop() {
  const auto& api = sdlApi();
  if (!api) return publishOff(api.error());
  const SdlApi& sdl = **api;
  std::string failure;
  for (int tries = 1;; ++tries) {
    bool started = false;
    std::thread attempt([&] { started = startAndRead(sdl, failure); });
    attempt.join();
    if (started) return;
    if (tries == kStartTries) return publishOff("SDL could not start: " + failure);
    for (auto waited = Clock::duration::zero(); waited < kStartRetry; waited += kStartStep) {
      if (stopping()) return;
      std::this_thread::sleep_for(kStartStep);
    }
  }
}
