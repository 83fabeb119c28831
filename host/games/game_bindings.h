#pragma once
/// Reading the game's bindings: its actionmaps.xml or a layout file of the
/// mappings folder, laid on top of the game's defaults, as the bindings of
/// each joystick and gamepad input. Keyboard and mouse rebinds are passed
/// over: Korvane tests sticks and pads.
///
/// The game holds one input per device kind (joystick, gamepad, keyboard,
/// mouse) for each action: a file's rebind of an action on any jsN replaces
/// its joystick default, and "js1_ " clears it. A joystick default lives on
/// every joystick the file names, as the game binds it on each.
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "result.h"

/// The largest bindings file read (the game's own stay well below 2 MiB).
inline constexpr std::size_t kBindingsFileLimit = 8u << 20;

/// A joystick or gamepad the file names.
struct FileDevice {
  std::string Slot;     // "js1" ... "js8", "gp1"
  std::string Type;     // "joystick" or "gamepad"
  int Instance = 0;
  std::string Product;  // the Product text as written, or empty
  std::string Name;     // the Product text without its id
  std::string VidPid;   // "vvvv:pppp" from the id, or empty
};

/// One rebind as the file writes it.
struct Rebind {
  std::string Map, Action;
  std::string Input;  // whole, "js1_button3", "gp1_shoulderl+a", "js1_ "
  std::string Activation, MultiTap;
};

struct BindingsFile {
  std::string Profile;
  std::vector<FileDevice> Devices;  // joysticks by instance, then the gamepad
  std::vector<Rebind> Rebinds;  // the joystick and gamepad ones: nothing reported reads the others
};

/// One action live on one input.
struct Binding {
  std::string Slot;      // "js1", "gp1"
  std::string Input;     // the pressed part: "button3", "a", "x", "hat1_up"
  std::string Modifier;  // held first ("shoulderl", "button2"), or empty
  std::string Map, Action, Label, Kind, Mode;
  std::string Activation, MultiTap;
  bool Default = false;  // the game's default, not written in the file
  bool Known = true;     // in the current game's action table (else Label is the name in words)
  bool Double = false;   // another action fires on the same press in the same mode
};

/// What an unknown action's label ends with when the action table covers
/// its map: the game dropped or renamed it.
inline constexpr const char* kNoLongerInGame = " (no longer in the game)";
/// Whether the action table lists every action of `map`; where it does not,
/// an action missing from it is no sign that the game dropped it.
bool actionTableCovers(std::string_view map);
/// An internal action name as words for players: "v_attack1_group1" reads
/// "Attack 1 group 1".
std::string actionWords(std::string_view action);

/// The parts of an input text: device kind ("js", "gp", "kb", "mo"),
/// instance, then the rest after "_" (blank when it clears the action).
struct InputParts {
  std::string Kind;
  int Instance = 0;
  std::string Rest;
};
/// Nothing usable when the text has no "<kind><n>_" at its start.
bool splitInput(std::string_view input, InputParts& out);
/// "vvvv:pppp" from a Product text's "{PPPPVVVV-...}", or empty.
std::string vidPidOfProduct(std::string_view product);

/// The file's profile name, devices and rebinds. Errors: "That isn't a Star
/// Citizen bindings file.", "The bindings file is cut short or damaged
/// (line N)."
Result<BindingsFile> parseBindings(std::string_view xml);

/// The file's joystick and gamepad rebinds on top of the game's defaults,
/// each with its label, kind and mode, and Double set where one press in
/// one mode fires two actions (same input, modifier, activation mode and
/// tap count). Ordered by slot, then input.
std::vector<Binding> liveBindings(const BindingsFile& file);

/// {"profile","actions":[[map,action,label,kind,mode,known]...],
///  "devices":[{slot,type,instance,product,name,vidpid,"inputs":{input:[binding...]}}],
///  "modes":[...]}: each action once (known 1 when the current game has it),
/// each binding as [action's index in "actions",modifier,activation,multiTap,
/// flags] with flags 1 for the game's default and 2 for one press firing two.
Json bindingsJson(const BindingsFile& file, const std::vector<Binding>& live);
/// The same as JSON text (as jsonText writes it), with the members of the
/// object `more` added at its end.
std::string bindingsText(const BindingsFile& file, const std::vector<Binding>& live, const Json& more);
