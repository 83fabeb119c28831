#pragma once
/// The game's action table and its default gamepad and joystick inputs, as
/// the store content keeps them (store/data/*.tsv), built into the program
/// so that reading and checking bindings works offline. Each action's mode
/// is where in the game it acts: the group of its action map.
#include <string>
#include <string_view>
#include <vector>

struct GameAction {
  std::string Map;
  std::string Action;
  std::string Label;  // the game's English label, our notes removed
  std::string Kind;   // "button", "axis" or "both"
};

struct GameDefault {
  std::string Map;
  std::string Action;
  std::string Gamepad;   // input without the "gp1_" prefix, or empty
  std::string Joystick;  // input without the "jsN_" prefix, or empty
};

/// The action of a map, or nothing when the current game has no such action.
const GameAction* findGameAction(std::string_view map, std::string_view action);
/// Every default whose action the current game still has, in table order.
const std::vector<GameDefault>& gameDefaults();
/// The mode of an action map: "Flight", "Mining", "Salvage", "Turret",
/// "Vehicle", "On foot", "EVA", or "General" for maps of no one mode.
std::string_view modeOfMap(std::string_view map);
/// The modes in the order the page lists them.
const std::vector<std::string>& gameModes();

/// The tables' text as built in (tests and benchmarks).
std::string_view actionTableText();
std::string_view defaultsTableText();
