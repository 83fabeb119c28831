/*
 * Shares one reader thread among all listeners: the first starts it, the last to go stops and
 * joins it. What is published replaces the state under lock_, raises Serial and wakes callers of
 * wait(). lifeLock_ guards the thread's start and end, and is taken before lock_ where both are
 * held.
 */
#include "native_input.h"

NativeInputHooks& nativeInputHooks() {
  static NativeInputHooks hooks;
  return hooks;
}

NativeInput::NativeInput() = default;

NativeInput::~NativeInput() {
  std::lock_guard<std::mutex> life(lifeLock_);
  stop_ = true;
  if (reader_.joinable()) reader_.join();
}

void NativeInput::addListener() {
  std::lock_guard<std::mutex> life(lifeLock_);
  if (listeners_++ > 0) return;
  // A thread that has ended stays joinable, and assigning over a joinable std::thread terminates
  // the program.
  if (reader_.joinable()) reader_.join();  // a reader that ended on its own
  stop_ = false;
  reader_ = std::thread([this] { readLoop(); });
}

void NativeInput::dropListener() {
  std::lock_guard<std::mutex> life(lifeLock_);
  if (--listeners_ > 0) return;
  stop_ = true;
  // Joined before lock_ is taken: the reader may still be publishing, which needs lock_.
  if (reader_.joinable()) reader_.join();
  // Nothing is read any more: a later listener must not see stale input.
  std::lock_guard<std::mutex> hold(lock_);
  state_.Looked = false;
  state_.On = false;
  state_.Devices.clear();
  ++state_.ListSerial;
  ++state_.Serial;
}

bool NativeInput::reading() {
  std::lock_guard<std::mutex> life(lifeLock_);
  return reader_.joinable() && !stop_;
}

NativeState NativeInput::state() {
  std::lock_guard<std::mutex> hold(lock_);
  return state_;
}

NativeState NativeInput::wait(std::uint64_t seen, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock<std::mutex> hold(lock_);
  changed_.wait_until(hold, deadline, [&] { return state_.Serial != seen; });
  return state_;
}

void NativeInput::publishOff(const std::string& why) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    state_.Looked = true;
    state_.On = false;
    state_.Why = why;
    state_.Devices.clear();
    ++state_.ListSerial;
    ++state_.Serial;
  }
  changed_.notify_all();
}

void NativeInput::publishDevices(const std::vector<NativeDevice>& devices, bool listChanged, const std::string& why) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    // The first publish after a start or an off state counts as a list change, whatever the caller
    // passed.
    if (!state_.Looked || !state_.On || state_.Why != why) listChanged = true;
    state_.Looked = true;
    state_.On = true;
    state_.Why = why;
    state_.Devices = devices;
    ++state_.Serial;
    if (listChanged) ++state_.ListSerial;
  }
  changed_.notify_all();
}

void ReportWindow::add(double ms) { times_.push_back(ms); }

// Expects times in ascending order. At nowMs 5000 a report at 4000 is dropped and one at 4001
// counts.
int ReportWindow::rate(double nowMs) {
  while (head_ < times_.size() && times_[head_] <= nowMs - 1000.0) ++head_;
  // Drop the spent front now and then rather than on every report.
  if (head_ > 4096 && head_ * 2 > times_.size()) {
    // With head_ at 4097 and 8000 times, 8194 > 8000, so the front goes and 3903 stay.
    times_.erase(times_.begin(), times_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
  return static_cast<int>(times_.size() - head_);
}
