/*
 * Drives SDL virtual joysticks from queued requests. The public calls and text commands only store
 * shapes, changes and rates under one lock; nothing reaches SDL until the input reader calls back
 * through the hooks. Its start callback opens a device for each stored shape, and each poll opens
 * late ones, applies the queue, then runs the report schedules. Report times gather in a vector
 * per pad, which the feed given out for that pad's handle empties.
 */
#include "virtual_pads.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "native_input.h"
#include "sdl_api.h"

namespace {

// Steady clock, so a change of the wall clock cannot shift a schedule; change times and schedule
// times share this base.
double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Hands the reader the pad's report times; both sides run on the reader
// thread.
class RecordFeed : public ReportFeed {
 public:
  explicit RecordFeed(std::shared_ptr<std::vector<double>> record) : record_(std::move(record)) {}
  bool drain(const std::function<void(double)>& arrived) override {
    for (double ms : *record_) arrived(ms);
    record_->clear();
    return true;
  }

 private:
  // Shared with the Pad, so a feed still held after started() clears the pads keeps a valid
  // vector.
  std::shared_ptr<std::vector<double>> record_;
};

}  // namespace

// The hooks hold a bare `this`, so the object must outlive every call made through them.
void VirtualPads::install() {
  auto& hooks = nativeInputHooks();
  hooks.started = [this](const SdlApi& sdl) { started(sdl); };
  hooks.poll = [this](const SdlApi& sdl) { poll(sdl); };
  hooks.feed = [this](_SDL_Joystick* handle) { return feed(handle); };
}

// Pads are matched by open handle; one that failed to open has a null handle and never matches.
std::unique_ptr<ReportFeed> VirtualPads::feed(_SDL_Joystick* handle) {
  for (auto& pad : pads_)
    if (pad.handle && pad.handle == handle) return std::make_unique<RecordFeed>(pad.record);
  return nullptr;
}

void VirtualPads::attach(const VirtualPadShape& shape) {
  std::lock_guard<std::mutex> hold(lock_);
  // The position in this list is the pad number the other calls use, so shapes are only ever
  // appended.
  shapes_.push_back(shape);
}

void VirtualPads::button(int pad, int index, bool down) {
  std::lock_guard<std::mutex> hold(lock_);
  queue_.push_back({'b', pad, index, down ? 1.0 : 0.0});
}

void VirtualPads::axis(int pad, int index, double value) {
  std::lock_guard<std::mutex> hold(lock_);
  queue_.push_back({'a', pad, index, value});
}

void VirtualPads::hat(int pad, int index, int bits) {
  std::lock_guard<std::mutex> hold(lock_);
  queue_.push_back({'h', pad, index, static_cast<double>(bits)});
}

void VirtualPads::reports(int pad, int perSecond) {
  std::lock_guard<std::mutex> hold(lock_);
  // Checked before the resize, so a wild pad number cannot grow the list past 64 entries.
  if (pad < 0 || pad >= 64) return;
  if (schedules_.size() <= static_cast<std::size_t>(pad)) schedules_.resize(static_cast<std::size_t>(pad) + 1, 0);
  schedules_[static_cast<std::size_t>(pad)] = std::max(0, perSecond);
}

bool VirtualPads::command(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  if (verb == "attach") {
    VirtualPadShape shape;
    unsigned vendor = 0, product = 0;
    in >> shape.Name >> std::hex >> vendor >> product >> std::dec >> shape.Buttons >> shape.Axes >> shape.Hats;
    // One check covers all six fields, since a failed read makes every later one fail too.
    if (!in) return false;
    std::replace(shape.Name.begin(), shape.Name.end(), '_', ' ');
    shape.Vendor = static_cast<std::uint16_t>(vendor);
    shape.Product = static_cast<std::uint16_t>(product);
    attach(shape);
    return true;
  }
  int pad = 0, index = 0;
  double value = 0;
  // Handled ahead of the shared parse below because it has no index field.
  if (verb == "reports") {
    if (!(in >> pad >> value)) return false;
    reports(pad, static_cast<int>(value));
    return true;
  }
  if (!(in >> pad >> index >> value)) return false;
  if (verb == "button")
    button(pad, index, value != 0);
  else if (verb == "axis")
    axis(pad, index, value);
  else if (verb == "hat")
    hat(pad, index, static_cast<int>(value));
  else
    return false;
  return true;
}

void VirtualPads::open(const SdlApi& sdl, Pad& pad) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
  desc.naxes = static_cast<Uint16>(pad.shape.Axes);
  desc.nbuttons = static_cast<Uint16>(pad.shape.Buttons);
  desc.nhats = static_cast<Uint16>(pad.shape.Hats);
  desc.vendor_id = pad.shape.Vendor;
  desc.product_id = pad.shape.Product;
  // Points into the pad's own shape, which stays put during the attach call.
  desc.name = pad.shape.Name.c_str();
  int index = sdl.JoystickAttachVirtualEx(&desc);
  // A pad that fails to attach keeps its slot with a null handle, so the numbers of later pads do
  // not shift.
  pad.handle = index < 0 ? nullptr : sdl.JoystickOpen(index);
}

void VirtualPads::started(const SdlApi& sdl) {
  std::lock_guard<std::mutex> hold(lock_);
  // New pads begin with a rate of 0, so the next poll sees any stored rate as changed and starts
  // its schedule afresh.
  pads_.clear();
  for (const auto& shape : shapes_) {
    pads_.push_back(Pad{shape});
    open(sdl, pads_.back());
  }
}

void VirtualPads::poll(const SdlApi& sdl) {
  std::lock_guard<std::mutex> hold(lock_);
  while (pads_.size() < shapes_.size()) {  // attached while the reader runs
    pads_.push_back(Pad{shapes_[pads_.size()]});
    open(sdl, pads_.back());
  }
  double now = nowMs();
  std::vector<bool> changed(pads_.size(), false);
  for (; !queue_.empty(); queue_.pop_front()) {
    const auto& c = queue_.front();
    // Changes for an unknown or unopened pad are dropped: `continue` still runs the loop's
    // pop_front.
    if (c.pad < 0 || c.pad >= static_cast<int>(pads_.size()) || !pads_[c.pad].handle) continue;
    auto& pad = pads_[c.pad];
    if (c.kind == 'b') sdl.JoystickSetVirtualButton(pad.handle, c.index, c.value != 0 ? SDL_PRESSED : SDL_RELEASED);
    // Full scale is 32767 both ways: 0.5 gives 16383.5, rounded to 16384, and -3 is clamped to
    // give -32767.
    if (c.kind == 'a')
      sdl.JoystickSetVirtualAxis(pad.handle, c.index,
                                 static_cast<Sint16>(std::lround(std::clamp(c.value, -1.0, 1.0) * 32767)));
    if (c.kind == 'h') sdl.JoystickSetVirtualHat(pad.handle, c.index, static_cast<Uint8>(c.value));
    changed[static_cast<std::size_t>(c.pad)] = true;
  }
  // A new schedule, or the pad's schedule again after the reader restarted.
  for (std::size_t i = 0; i < pads_.size(); ++i) {
    int wanted = i < schedules_.size() ? schedules_[i] : 0;
    // Asking again for the same rate leaves the running schedule's phase alone.
    if (pads_[i].perSecond == wanted) continue;
    pads_[i].perSecond = wanted;
    pads_[i].since = now;
    pads_[i].toggled = 0;
  }
  // The changes of one pass reach the reader as one report per pad.
  for (std::size_t i = 0; i < pads_.size(); ++i)
    if (changed[i]) pads_[i].record->push_back(now);
  // Every report due on a pad's schedule, each stamped with its own time;
  // the button shows the state after the last of them.
  for (auto& pad : pads_) {
    if (!pad.handle || pad.perSecond <= 0 || pad.shape.Buttons == 0) continue;
    // Counted from the schedule's start rather than the last poll, so late polls lose nothing. At
    // 125 a second, 20 ms in, 2.5 is cut to 2 reports, stamped 8 and 16 ms after the start; the
    // third waits until 24 ms.
    auto due = static_cast<long long>((now - pad.since) * pad.perSecond / 1000.0);
    if (due <= pad.toggled) continue;
    for (long long n = pad.toggled + 1; n <= due; ++n)
      pad.record->push_back(pad.since + static_cast<double>(n) * 1000.0 / pad.perSecond);
    pad.toggled = due;
    sdl.JoystickSetVirtualButton(pad.handle, 0, pad.toggled % 2 ? SDL_PRESSED : SDL_RELEASED);
  }
}
