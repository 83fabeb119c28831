// The native input reader on Windows: SDL's helper window (DirectInput opens
// devices on it) belongs to the reader thread, so SDL must not keep it once
// that thread ends, or the next reader's devices fail to open.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include "native_input.h"

extern "C" HWND SDL_HelperWindow;  // SDL's own, in the linked library

namespace {

using namespace std::chrono_literals;

TEST(NativeInputWindows, NoWindowOfAnEndedReaderIsKept) {
  NativeInput input;
  for (int session = 0; session < 2; ++session) {
    {
      auto seen = input.state().Serial;
      NativeInput::Subscription page(input);
      NativeState state;
      for (int i = 0; i < 100; ++i) {  // until this reader's first pass says what it found
        state = input.wait(seen, std::chrono::steady_clock::now() + 200ms);
        if (state.Serial != seen && (!state.Why.empty() || !state.Devices.empty())) break;
        seen = state.Serial;
      }
      EXPECT_TRUE(SDL_HelperWindow && IsWindow(SDL_HelperWindow)) << "session " << session;
    }
    for (int i = 0; i < 1000 && input.reading(); ++i) Sleep(10);
    ASSERT_FALSE(input.reading());
    EXPECT_TRUE(!SDL_HelperWindow || IsWindow(SDL_HelperWindow)) << "session " << session;
  }
}

}  // namespace
