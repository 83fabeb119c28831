#pragma once
/// "/api/input/stream": the host's own controller readings as server-sent
/// events, for as long as the page keeps the stream open. The token comes
/// in the query ("t"), since the page's EventSource cannot send headers.
///
/// Events: "status" {"on", "why", "devices": [{"id", "name", "vidpid",
/// "gamepad", "buttons", "axes", "hats"}]} first, once the reader has
/// looked for devices (until then only keep-alive comments), and whenever
/// devices come or go; "input" {"devices": [{"id", "b", "a", "h", "rate"}]} with the
/// devices that changed, at most once per frame (16 ms). "b" holds one '0'
/// or '1' per button, "a" the axes (-1 to 1), "h" the hats (bits 1 up,
/// 2 right, 4 down, 8 left), "rate" the reports in the last second.
#include <map>
#include <string>

#include "native_input.h"
#include "router.h"

/// The "status" event's text for a state.
std::string statusEvent(const NativeState& state);
/// The "input" event's text for the devices whose Serial differs from
/// `sent` (which it updates), or empty text when none did.
std::string inputEvent(const NativeState& state, std::map<int, std::uint64_t>& sent);

/// Streams `input` to each listener until it goes away.
void registerInputStream(Router& router, const Guard& guard, NativeInput& input);
/// Registers the stream on the program's one NativeInput.
void registerInputStream(Router& router, const Guard& guard);
