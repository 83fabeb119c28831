#pragma once
/// Windows only: a game controller's input reports as Raw Input counts them,
/// through one message-only window of the calling thread (the native input
/// reader's), registered for joysticks, gamepads and multi-axis controllers.
#include <memory>

#include "sdl_api.h"

/// A feed of the reports of the HID device with this Raw Input handle
/// (HANDLE), or none when the window or its registration failed. Make, read
/// and drop it on one thread. Its drain ends (false) once the device is
/// removed.
std::unique_ptr<ReportFeed> openRawInputFeed(void* device);

/// Whether a HID collection (usage page, usage) is one the record is for.
bool isGameControllerUsage(unsigned short page, unsigned short usage);
