// Start-up, single instance and idle shutdown: the host's main line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "assets.h"
#include "platform.h"
#include "router.h"
#include "routes.h"
#include "server.h"
#include "timing.h"
#include "window.h"

namespace {

constexpr int kPreferredPort = 47815;

#ifdef KORVANE_TEST_BUILD
// Test builds only (never the shipped program): KVN_TEST_PORT names the port
// to try first, 0 for one the system picks, so that test files can run side
// by side; the page's address goes to standard output for the test that
// started the host.
int firstPort() {
  const char* asked = std::getenv("KVN_TEST_PORT");
  return asked && *asked ? std::atoi(asked) : kPreferredPort;
}
void announce(const std::string& url) {
  std::printf("%s\n", url.c_str());
  std::fflush(stdout);
}
#else
int firstPort() { return kPreferredPort; }
void announce(const std::string&) {}
#endif

#ifdef KORVANE_SYSTEM_STACKS
constexpr std::size_t kThreadStack = 0;  // the test-only build: the system's default
#else
constexpr std::size_t kThreadStack = kServerThreadStack;
#endif

[[noreturn]] void endNow(int code) {
  // Immediate: the server's threads are cut off, no destructors run.
  std::_Exit(code);
}

[[noreturn]] void fail(const std::string& message) {
  platform::messageBox("Korvane", message);
  endNow(1);
}

std::string newToken() {
  auto bytes = platform::randomBytes(24);
  if (!bytes) fail("Could not start: " + bytes.error());
  static const char* digits = "0123456789abcdef";
  std::string token;
  for (unsigned char b : *bytes) {
    token += digits[b >> 4];
    token += digits[b & 15];
  }
  return token;
}

std::int64_t idleNanos() { return nowNanos() - lastActivity.load(); }

}  // namespace

// On Windows this is a GUI-subsystem program: no console, no arguments.
int main() {
  const int port = firstPort();
  auto listener = listenLoopback(port, kThreadStack);
  if (!listener) {
    if (isUs(port, kTiming.probeLimit)) {
      openWindow("http://127.0.0.1:" + std::to_string(port) + "/");
      endNow(0);
    }
    listener = listenLoopback(0, kThreadStack);
    if (!listener) fail("Could not start the local server: " + listener.error());
  }
  auto& server = **listener;
  const std::string url = "http://" + server.address() + "/";
  const std::string token = newToken();

  // Both live for the whole run: the server's threads use them to the end.
  static Router router;
  static const Guard guard(server.address(), token);
  registerFrame(router, server.address(), servedPage(embeddedPage(), token), embeddedPdfLib());
  registerRoutes(router, guard);

  // Marked before serving starts, so that no request, however early,
  // is taken for the start: unchanged until the first request means no
  // page ever called.
  touchActivity();
  const auto started = lastActivity.load();
  std::thread([&server] { server.serve(router); }).detach();
  announce(url);
  auto endIdle = [&] {
    if (lastActivity.load() == started && reportNoWindow(url)) endNow(1);
    endNow(0);
  };

  if (auto browser = openWindow(url)) {
    browser->wait();
    std::this_thread::sleep_for(kTiming.graceSleep);
    if (idleNanos() > std::chrono::nanoseconds(kTiming.graceIdle).count()) endIdle();
  }
  for (;;) {
    std::this_thread::sleep_for(kTiming.loopSleep);
    if (idleNanos() > std::chrono::nanoseconds(kTiming.loopIdle).count()) endIdle();
  }
}
