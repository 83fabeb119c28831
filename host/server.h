#pragma once
/// The loopback HTTP server: binds 127.0.0.1, then serves a Router with a
/// task per connection. Request bodies are bounded here, before any route
/// or guard runs.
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

/// Binds 127.0.0.1:`port` (0: the system picks a port).
Result<std::unique_ptr<Listener>> listenLoopback(int port);

/// Whether this program answers "/ping" on the loopback port, within one
/// overall deadline over connect, send, headers and body.
bool isUs(int port, std::chrono::milliseconds limit);
