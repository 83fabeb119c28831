#pragma once
/// SDL2's joystick functions: on Linux loaded at run time so that a machine
/// without the library still runs the host (native input is then off, with
/// the reason); on Windows linked into the program. Only the native input
/// reader calls these, on its own thread.
#define SDL_MAIN_HANDLED  // the host has its own main
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "result.h"

struct SdlApi {
  decltype(&SDL_Init) Init = nullptr;
  decltype(&SDL_Quit) Quit = nullptr;
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_GetError) GetError = nullptr;
  decltype(&SDL_PollEvent) PollEvent = nullptr;
  decltype(&SDL_JoystickOpen) JoystickOpen = nullptr;
  decltype(&SDL_JoystickClose) JoystickClose = nullptr;
  decltype(&SDL_JoystickInstanceID) JoystickInstanceID = nullptr;
  decltype(&SDL_JoystickName) JoystickName = nullptr;
  decltype(&SDL_JoystickNameForIndex) JoystickNameForIndex = nullptr;
  decltype(&SDL_JoystickPath) JoystickPath = nullptr;
  decltype(&SDL_JoystickGetVendor) JoystickGetVendor = nullptr;
  decltype(&SDL_JoystickGetProduct) JoystickGetProduct = nullptr;
  decltype(&SDL_JoystickNumButtons) JoystickNumButtons = nullptr;
  decltype(&SDL_JoystickNumAxes) JoystickNumAxes = nullptr;
  decltype(&SDL_JoystickNumHats) JoystickNumHats = nullptr;
  decltype(&SDL_JoystickGetButton) JoystickGetButton = nullptr;
  decltype(&SDL_JoystickGetAxis) JoystickGetAxis = nullptr;
  decltype(&SDL_JoystickGetHat) JoystickGetHat = nullptr;
  decltype(&SDL_IsGameController) IsGameController = nullptr;

  // Virtual devices: only the test builds call these.
  decltype(&SDL_JoystickAttachVirtualEx) JoystickAttachVirtualEx = nullptr;
  decltype(&SDL_JoystickSetVirtualButton) JoystickSetVirtualButton = nullptr;
  decltype(&SDL_JoystickSetVirtualAxis) JoystickSetVirtualAxis = nullptr;
  decltype(&SDL_JoystickSetVirtualHat) JoystickSetVirtualHat = nullptr;
  decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID = nullptr;
};

/// The loaded library's functions (loaded once, kept for the run), or why
/// native input cannot run: the library is missing or too old.
const Result<const SdlApi*>& sdlApi();

/// Sets the hints this platform's reader needs, before SDL starts.
void applyPlatformHints(const SdlApi& sdl);

/// A device's input reports as the operating system records them, when the
/// platform keeps such a record (Linux: one evdev SYN_REPORT per report,
/// stamped by the kernel; Windows: Raw Input's count of HID reports per
/// WM_INPUT). Made, read and dropped on the reader thread only.
class ReportFeed {
 public:
  virtual ~ReportFeed() = default;
  /// Calls `arrived` with the time (ms, steady clock) of every report since
  /// the last call; false once the feed broke (the caller then counts
  /// reports itself).
  virtual bool drain(const std::function<void(double)>& arrived) = 0;
};

/// A feed for the device at `path` (SDL_JoystickPath, may be null) with the
/// given USB ids, or none.
std::unique_ptr<ReportFeed> openReportFeed(const char* path, unsigned vendor, unsigned product);

/// Why no device is readable although joysticks are plugged in (Linux:
/// their device files refuse reading), or empty text.
std::string unreadableDevices();
