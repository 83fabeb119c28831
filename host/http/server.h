#pragma once
/// The loopback HTTP server: binds 127.0.0.1, then serves a Router with a
/// task per connection. Request heads are read within line limits and a
/// deadline, and request bodies are bounded here, before any route or guard
/// runs; connections waiting on slow or idle clients make room for new ones.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "result.h"
#include "router.h"

class Listener {
 public:
  virtual ~Listener() = default;
  /// "127.0.0.1:" and the bound port.
  virtual std::string address() const = 0;
  virtual int port() const = 0;
  /// Serves `router` until the process ends (blocks). The router must
  /// outlive the call.
  virtual void serve(const Router& router) = 0;
  /// Stops serving (tests only; the program itself simply ends).
  virtual void stop() = 0;
};

/// The stack size of the server's threads on every system: what the
/// routes need, with room to spare (0: the system's default).
inline constexpr std::size_t kServerThreadStack = 1u << 20;

/// Binds 127.0.0.1:`port` (0: the system picks a port) with a backlog of
/// at least 64; each connection then runs on a thread of its own with
/// stacks of `threadStackBytes`.
Result<std::unique_ptr<Listener>> listenLoopback(int port, std::size_t threadStackBytes = kServerThreadStack);

/// Whether this program answers "/ping" on the loopback port, within one
/// overall deadline over connect, send, headers and body.
bool isUs(int port, std::chrono::milliseconds limit);
