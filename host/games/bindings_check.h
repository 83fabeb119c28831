#pragma once
/// The check after a game update, on one bindings file read with
/// game_bindings: what broke and what to do about it. It reads only.
#include <optional>
#include <string>
#include <vector>

#include "game_bindings.h"
#include "json.h"

struct Finding {
  std::string Kind;  // "gone", "double", "default" or "unplugged"
  std::string Slot, Input, Mode;
  std::string Text;  // what is wrong, in the player's words
  std::string Fix;   // what to do
};

/// The findings, in the order gone, double, default, unplugged:
/// - gone: a joystick or gamepad rebind of an action the current game's
///   table does not have, in a map the table covers;
/// - double: one press (same input, modifier, activation mode and tap
///   count) that fires two or more of the file's actions in one mode;
/// - default: a game default still live on an input the file uses;
/// - unplugged: a device the file names whose USB id ("vvvv:pppp") is not
///   among `plugged` ("gamepad" stands for any gamepad). Without `plugged`
///   this one is not checked.
std::vector<Finding> checkBindings(const BindingsFile& file, const std::vector<Binding>& live,
                                   const std::optional<std::vector<std::string>>& plugged);

/// [{kind,slot,input,mode,text,fix}]
Json findingsJson(const std::vector<Finding>& list);
