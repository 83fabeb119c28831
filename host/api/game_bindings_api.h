#pragma once
/// The routes of the game's own bindings: reading an install's bindings
/// (its actionmaps.xml, or one layout of its mappings folder) per device and
/// input, and the check after a game update over all of them. Both only read.
#include "router.h"

/// The most layout files one check reads.
inline constexpr std::size_t kCheckedLayoutsLimit = 200;

/// Registers "/api/sc/gamebindings", "/api/sc/bindingscheck" and "/api/sc/gamelayouts".
void registerGameBindings(Router& router, const Guard& guard);
