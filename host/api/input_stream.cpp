/*
 * Streams the state of input devices to a page as server-sent events. Each open stream runs its
 * own loop: wait for a change, build a status event if the device list changed and an input event
 * for devices that moved, write them together, then pause for a frame. The loop ends when a write
 * fails. Streams share one NativeInput, but each keeps its own record of what it has sent.
 */
#include "input_stream.h"

#include <cmath>

#include "json.h"

namespace {

using Clock = std::chrono::steady_clock;

// Caps a stream at about 1000 / 16 = 62 writes a second.
constexpr auto kFrame = std::chrono::milliseconds(16);
// A comment line this often shows a closed page's stream up as a failed write.
constexpr auto kHeartbeat = std::chrono::milliseconds(1000);

// The blank line ends the event, so the JSON text must stay on one line: a raw line break would
// cut the data field short.
std::string event(const char* name, const Json& data) {
  return std::string("event: ") + name + "\ndata: " + jsonText(data) + "\n\n";
}

// Four decimals are finer than any device's resolution and keep events short.
double rounded(double v) { return std::round(v * 10000.0) / 10000.0; }

}  // namespace

std::string statusEvent(const NativeState& state) {
  Json devices = Json::array();
  for (const auto& d : state.Devices)
    devices.push_back({{"id", d.Id},
                       {"name", d.Name},
                       {"vidpid", d.VendorProduct},
                       {"gamepad", d.Gamepad},
                       {"buttons", d.Buttons.size()},
                       {"axes", d.Axes.size()},
                       {"hats", d.Hats.size()}});
  // "on" is true only without a reason in `Why`; a reader that is on but has a problem is reported
  // as off.
  return event("status", {{"on", state.On && state.Why.empty()}, {"why", state.Why}, {"devices", devices}});
}

std::string inputEvent(const NativeState& state, std::map<int, std::uint64_t>& sent) {
  Json devices = Json::array();
  for (const auto& d : state.Devices) {
    // A device not seen before starts at 0 in the map, so it is sent once its serial differs from
    // 0.
    auto& last = sent[d.Id];
    if (last == d.Serial) continue;
    last = d.Serial;
    Json axes = Json::array();
    for (double v : d.Axes) axes.push_back(rounded(v));
    devices.push_back({{"id", d.Id}, {"b", d.Buttons}, {"a", axes}, {"h", d.Hats}, {"rate", d.Rate}});
  }
  if (devices.empty()) return "";
  return event("input", {{"devices", devices}});
}

// The stream keeps a reference to `input`, which must therefore outlive the router and every open
// stream.
void registerInputStream(Router& router, const Guard& guard, NativeInput& input) {
  router.add("/api/input/stream", guard([&input](const HttpRequest&, HttpResponse& res) {
               res.setHeader("Content-Type", "text/event-stream; charset=utf-8");
               res.setHeader("Cache-Control", "no-store");
               res.stream = [&input](const std::function<bool(std::string_view)>& write) {
                 // Lives as long as the stream function, so each return below also ends the
                 // subscription.
                 NativeInput::Subscription listening(input);
                 std::uint64_t seen = 0, listSeen = 0;
                 bool first = true;
                 std::map<int, std::uint64_t> sent;
                 auto lastWrite = Clock::now();
                 if (!write("retry: 1000\n\n")) return;
                 for (;;) {
                   auto state = input.wait(seen, lastWrite + kHeartbeat);
                   seen = state.Serial;
                   std::string text;
                   // The first status waits for the reader's first look.
                   if (first ? state.Looked : state.ListSerial != listSeen) {
                     text += statusEvent(state);
                     listSeen = state.ListSerial;
                     first = false;
                   }
                   text += inputEvent(state, sent);
                   auto now = Clock::now();
                   // A wake-up with nothing to send, say 400 ms after the last write, goes back to
                   // waiting; at 1000 ms the comment line goes out instead.
                   if (text.empty() && now - lastWrite < kHeartbeat) continue;
                   if (!write(text.empty() ? ":\n\n" : text)) return;
                   lastWrite = now;
                   // At most one event per device per frame: later changes wait
                   // and merge.
                   std::this_thread::sleep_until(now + kFrame);
                 }
               };
             }));
}

void registerInputStream(Router& router, const Guard& guard) {
  static NativeInput input;  // lives for the whole run, as the server's threads do
  registerInputStream(router, guard, input);
}
