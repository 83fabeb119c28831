/*
 * Parses the two built-in tab-separated tables once, on first use, and answers lookups from the
 * result. eachRow cuts the text into lines and tabFields into fields, which are then trimmed and
 * copied into GameAction and GameDefault records. Actions are loaded before defaults, because a
 * default is kept only if its action is known. The grouping of action maps into modes is a
 * separate fixed list that does not depend on the tables.
 */
#include "game_tables.h"

#include <map>
#include <utility>

namespace {

// The fields are views into the line, so they live no longer than its text. Empty fields are kept
// to hold the columns in place: "a", two tabs and "b" give three fields, and an empty line gives
// one empty field.
std::vector<std::string_view> tabFields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (true) {
    auto tab = line.find('\t', at);
    out.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
    if (tab == std::string_view::npos) break;
    at = tab + 1;
  }
  return out;
}

std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return std::string(s);
}

// The table's rows: comment and heading lines skipped.
template <class F>
void eachRow(std::string_view text, F&& row) {
  std::size_t at = 0;
  while (at < text.size()) {
    auto end = text.find('\n', at);
    // A last line without a line end runs to the end of the text; the next start then lies past
    // the size and ends the loop.
    if (end == std::string_view::npos) end = text.size();
    auto line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty() || line[0] == '#' || line.rfind("actionmap\t", 0) == 0) continue;
    row(tabFields(line));
  }
}

// "(DERIVED)" and doubled blanks are the table's notes, not the game's words.
std::string gameLabel(std::string_view raw) {
  std::string s = trimmed(raw);
  auto note = s.find("(DERIVED)");
  // The 9 is the length of "(DERIVED)". "Fire (DERIVED) Laser" is left with two blanks between the
  // words, which the loop below folds into one.
  if (note != std::string::npos) s.erase(note, 9);
  std::string out;
  for (char c : s)
    if (!(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

struct Tables {
  std::map<std::pair<std::string, std::string>, GameAction, std::less<>> actions;
  std::vector<GameDefault> defaults;
};

const Tables& tables() {
  // A function-local static is initialised once, even with several threads calling, and is not
  // changed afterwards. The pointers and references handed out by the lookups therefore stay valid
  // until the program's statics are destroyed.
  static const Tables t = [] {
    Tables out;
    eachRow(actionTableText(), [&](const std::vector<std::string_view>& f) {
      if (f.size() < 4) return;
      GameAction a{trimmed(f[0]), trimmed(f[1]), gameLabel(f[2]), trimmed(f[3])};
      // An action without a label shows its own name, so Label is empty only if Action is too.
      if (a.Label.empty()) a.Label = a.Action;
      // The key is copied from the record before emplace moves it. When a map and action pair
      // occurs twice, the first row stays.
      out.actions.emplace(std::make_pair(a.Map, a.Action), std::move(a));
    });
    eachRow(defaultsTableText(), [&](const std::vector<std::string_view>& f) {
      if (f.size() < 3) return;
      // The joystick column may be missing from a row and then counts as empty; a row with neither
      // input is dropped below.
      GameDefault d{trimmed(f[0]), trimmed(f[1]), trimmed(f[2]), f.size() > 3 ? trimmed(f[3]) : ""};
      if (!out.actions.count(std::make_pair(d.Map, d.Action))) return;
      if (d.Gamepad.empty() && d.Joystick.empty()) return;
      out.defaults.push_back(std::move(d));
    });
    return out;
  }();
  return t;
}

}  // namespace

const GameAction* findGameAction(std::string_view map, std::string_view action) {
  const auto& all = tables().actions;
  auto it = all.find(std::make_pair(std::string(map), std::string(action)));
  return it == all.end() ? nullptr : &it->second;
}

const std::vector<GameDefault>& gameDefaults() { return tables().defaults; }

std::string_view modeOfMap(std::string_view map) {
  // Maps that are live together in one seat belong to one mode, so that two
  // actions on one input in one mode are two actions on one press.
  static const std::map<std::string, std::string_view, std::less<>> modes = {
      {"spaceship_movement", "Flight"}, {"spaceship_general", "Flight"},   {"spaceship_view", "Flight"},
      {"spaceship_quantum", "Flight"},  {"spaceship_docking", "Flight"},   {"spaceship_targeting", "Flight"},
      {"spaceship_targeting_advanced", "Flight"}, {"spaceship_target_hailing", "Flight"},
      {"spaceship_radar", "Flight"},    {"spaceship_scanning", "Flight"},  {"spaceship_weapons", "Flight"},
      {"spaceship_missiles", "Flight"}, {"spaceship_defensive", "Flight"}, {"spaceship_power", "Flight"},
      {"spaceship_hud", "Flight"},      {"seat_general", "Flight"},        {"lights_controller", "Flight"},
      {"vehicle_mfd", "Flight"},        {"spaceship_mining", "Mining"},    {"spaceship_salvage", "Salvage"},
      {"turret_movement", "Turret"},    {"turret_advanced", "Turret"},     {"vehicle_general", "Vehicle"},
      {"vehicle_driver", "Vehicle"},    {"player", "On foot"},             {"prone", "On foot"},
      {"tractor_beam", "On foot"},      {"incapacitated", "On foot"},      {"mining", "On foot"},
      {"player_choice", "On foot"},     {"player_input_optical_tracking", "On foot"},
      {"zero_gravity_eva", "EVA"},      {"zero_gravity_traversal", "EVA"},
  };
  // The transparent comparison looks the view up without building a string. The match is exact,
  // letter case included, and the returned view points to a literal, so it does not depend on the
  // argument.
  auto it = modes.find(map);
  return it == modes.end() ? std::string_view("General") : it->second;
}

// These names must stay the same as those modeOfMap returns, its "General" fallback included.
const std::vector<std::string>& gameModes() {
  static const std::vector<std::string> list = {"Flight",  "Mining", "Salvage", "Turret",
                                                "Vehicle", "On foot", "EVA",    "General"};
  return list;
}
