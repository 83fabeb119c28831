// SDL2 loaded with dlopen, and Linux's evdev record of input reports.
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "sdl_api.h"

namespace {

// F is deduced from the slot, whose type SdlApi takes from SDL's own declaration, so the cast
// always matches the header's signature. A missing symbol leaves the slot null and returns false.
template <class F>
bool load(void* lib, const char* name, F& slot) {
  slot = reinterpret_cast<F>(dlsym(lib, name));
  return slot != nullptr;
}

Result<const SdlApi*> loadSdl() {
  void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return Error{"the SDL2 library is not installed (libSDL2-2.0.so.0)"};
  // Static because the caller gets a pointer to it. On success the library handle is never closed,
  // so the function addresses stay valid for the rest of the run.
  static SdlApi api;
  // The chain stops at the first missing symbol and leaves the later slots null, so the table may
  // be handed out only when all is true.
  bool all =
      load(lib, "SDL_Init", api.Init) && load(lib, "SDL_Quit", api.Quit) &&
      load(lib, "SDL_SetHint", api.SetHint) && load(lib, "SDL_GetError", api.GetError) &&
      load(lib, "SDL_PollEvent", api.PollEvent) && load(lib, "SDL_JoystickOpen", api.JoystickOpen) &&
      load(lib, "SDL_JoystickClose", api.JoystickClose) &&
      load(lib, "SDL_JoystickInstanceID", api.JoystickInstanceID) && load(lib, "SDL_JoystickName", api.JoystickName) &&
      load(lib, "SDL_JoystickNameForIndex", api.JoystickNameForIndex) &&
      load(lib, "SDL_JoystickPath", api.JoystickPath) && load(lib, "SDL_JoystickGetVendor", api.JoystickGetVendor) &&
      load(lib, "SDL_JoystickGetProduct", api.JoystickGetProduct) &&
      load(lib, "SDL_JoystickNumButtons", api.JoystickNumButtons) &&
      load(lib, "SDL_JoystickNumAxes", api.JoystickNumAxes) && load(lib, "SDL_JoystickNumHats", api.JoystickNumHats) &&
      load(lib, "SDL_JoystickGetButton", api.JoystickGetButton) &&
      load(lib, "SDL_JoystickGetAxis", api.JoystickGetAxis) && load(lib, "SDL_JoystickGetHat", api.JoystickGetHat) &&
      load(lib, "SDL_IsGameController", api.IsGameController) &&
      load(lib, "SDL_JoystickAttachVirtualEx", api.JoystickAttachVirtualEx) &&
      load(lib, "SDL_JoystickSetVirtualButton", api.JoystickSetVirtualButton) &&
      load(lib, "SDL_JoystickSetVirtualAxis", api.JoystickSetVirtualAxis) &&
      load(lib, "SDL_JoystickSetVirtualHat", api.JoystickSetVirtualHat) &&
      load(lib, "SDL_JoystickGetDeviceInstanceID", api.JoystickGetDeviceInstanceID);
  if (!all) {
    dlclose(lib);
    return Error{"the installed SDL2 library is older than 2.24"};
  }
  return static_cast<const SdlApi*>(&api);
}

// Owns the descriptor it is given and closes it when the feed is dropped.
class EvdevFeed : public ReportFeed {
 public:
  explicit EvdevFeed(int fd) : fd_(fd) {}
  ~EvdevFeed() override { close(fd_); }
  bool drain(const std::function<void(double)>& arrived) override {
    input_event events[64];
    for (;;) {
      // A full buffer may mean more events are waiting, so the loop reads again; a short read ends
      // the call. With 100 events queued, the reads return 64 and then 36.
      ssize_t n = read(fd_, events, sizeof events);
      // The descriptor is non-blocking, so EAGAIN only means the queue is empty, and an
      // interrupted read can wait for the next pass. Any other error, such as ENODEV after an
      // unplug, ends the feed.
      if (n < 0) return errno == EAGAIN || errno == EINTR;
      if (n == 0) return false;
      for (ssize_t i = 0; i < n / static_cast<ssize_t>(sizeof(input_event)); ++i) {
        const auto& e = events[i];
        // A report that moves two axes arrives as two axis events and one SYN_REPORT, and so
        // counts once. A stamp of 12 s and 345678 us becomes 12345.678 ms.
        if (e.type == EV_SYN && e.code == SYN_REPORT)
          arrived(static_cast<double>(e.input_event_sec) * 1000.0 + static_cast<double>(e.input_event_usec) / 1000.0);
      }
      if (n < static_cast<ssize_t>(sizeof events)) return true;
    }
  }

 private:
  int fd_;
};

}  // namespace

const Result<const SdlApi*>& sdlApi() {
  // Loaded on the first call; a failure is kept too, so later calls return the same error without
  // trying again.
  static const Result<const SdlApi*> api = loadSdl();
  return api;
}

void applyPlatformHints(const SdlApi& sdl) {
  // Every device through the kernel's evdev driver, whose record of reports
  // gives the report rate (SDL's HIDAPI drivers read hidraw, which has none).
  sdl.SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
}

// evdev paths are unique; the ids are not needed to find the device.
std::unique_ptr<ReportFeed> openReportFeed(const char* path, unsigned, unsigned) {
  // 16 is the length of the prefix: "/dev/input/event7" passes, "/dev/input/js0" gets no feed.
  if (!path || std::strncmp(path, "/dev/input/event", 16) != 0) return nullptr;
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // Kernel stamps on the monotonic clock, which is what steady_clock reads.
  int clock = CLOCK_MONOTONIC;
  if (ioctl(fd, EVIOCSCLOCKID, &clock) != 0) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<EvdevFeed>(fd);
}

std::string unreadableDevices() {
  std::error_code ec;
  // With the error_code overload a missing directory sets ec instead of throwing; the loop is then
  // skipped and the result is empty.
  std::filesystem::directory_iterator it("/dev/input/by-id", ec), end;
  std::string refused;
  for (; !ec && it != end; it.increment(ec)) {
    auto name = it->path().filename().string();
    if (!name.ends_with("-event-joystick")) continue;
    // One readable joystick is enough to rule out permissions as the general cause, even if an
    // earlier one was refused.
    if (access(it->path().c_str(), R_OK) == 0) return "";
    if (refused.empty()) refused = it->path().string();
  }
  if (refused.empty()) return "";
  return "this user may not read " + refused + " (permission refused)";
}
