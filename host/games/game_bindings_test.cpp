#include "game_bindings.h"

#include <gtest/gtest.h>

#include <set>

#include "game_bindings_fixture.h"
#include "game_tables.h"

namespace {

const Binding* find(const std::vector<Binding>& live, std::string_view slot, std::string_view input,
                    std::string_view action) {
  for (const auto& b : live)
    if (b.Slot == slot && b.Input == input && b.Action == action) return &b;
  return nullptr;
}

}  // namespace

TEST(GameTables, ActionsLabelsAndModes) {
  const auto* pitch = findGameAction("spaceship_movement", "v_pitch");
  ASSERT_NE(pitch, nullptr);
  EXPECT_EQ(pitch->Label, "Pitch");
  EXPECT_EQ(pitch->Kind, "axis");
  EXPECT_EQ(findGameAction("spaceship_weapons", "v_attack1_group1"), nullptr);
  EXPECT_FALSE(gameDefaults().empty());
  struct Case { const char* map; const char* mode; } cases[] = {
      {"spaceship_movement", "Flight"}, {"seat_general", "Flight"}, {"spaceship_mining", "Mining"},
      {"spaceship_salvage", "Salvage"}, {"turret_movement", "Turret"}, {"vehicle_driver", "Vehicle"},
      {"player", "On foot"}, {"zero_gravity_eva", "EVA"}, {"ui_textfield", "General"}};
  for (const auto& c : cases) EXPECT_EQ(modeOfMap(c.map), c.mode) << c.map;
}

TEST(GameBindings, InputsAndProducts) {
  struct Case { const char* text; bool ok; const char* kind; int n; const char* rest; } cases[] = {
      {"js1_button3", true, "js", 1, "button3"}, {"js12_x", true, "js", 12, "x"},
      {"gp1_shoulderl+a", true, "gp", 1, "shoulderl+a"}, {"js1_ ", true, "js", 1, ""},
      {"kb1_lalt+e", true, "kb", 1, "lalt+e"}, {"button3", false, "", 0, ""}, {"js_x", false, "", 0, ""},
      {"js0_x", false, "", 0, ""}, {"", false, "", 0, ""}};
  for (const auto& c : cases) {
    InputParts p;
    ASSERT_EQ(splitInput(c.text, p), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(p.Kind, c.kind);
    EXPECT_EQ(p.Instance, c.n);
    EXPECT_EQ(p.Rest, c.rest);
  }
  EXPECT_EQ(vidPidOfProduct("Saitek Pro Flight X-56 Rhino Throttle  {A2210738-0000-0000-0000-504944564944}"),
            "0738:a221");
  EXPECT_EQ(vidPidOfProduct("Controller (Gamepad)"), "");
  EXPECT_EQ(vidPidOfProduct("{XYZ10738-0000}"), "");
}

TEST(GameBindings, ReadsTheGamesFile) {
  auto file = parseBindings(kActionmapsFixture);
  ASSERT_TRUE(file) << file.error();
  EXPECT_EQ(file->Profile, "default");
  ASSERT_EQ(file->Devices.size(), 3u);
  EXPECT_EQ(file->Devices[0].Slot, "js1");
  EXPECT_EQ(file->Devices[0].Name, "Saitek Pro Flight X-56 Rhino Stick");
  EXPECT_EQ(file->Devices[0].VidPid, "0738:2221");
  EXPECT_EQ(file->Devices[1].VidPid, "0738:a221");
  EXPECT_EQ(file->Devices[2].Slot, "gp1");
  EXPECT_EQ(file->Devices[2].Type, "gamepad");

  auto live = liveBindings(*file);
  // The file's own, with label, kind and mode.
  const auto* boost = find(live, "js2", "button4", "v_afterburner");
  ASSERT_NE(boost, nullptr);
  EXPECT_EQ(boost->Label, "Boost");
  EXPECT_EQ(boost->Mode, "Flight");
  EXPECT_FALSE(boost->Default);
  // Its joystick default (button8) is replaced on every joystick.
  EXPECT_EQ(find(live, "js1", "button8", "v_afterburner"), nullptr);
  EXPECT_EQ(find(live, "js2", "button8", "v_afterburner"), nullptr);
  // Cleared with "js1_ ": gone everywhere; its gamepad default stays.
  EXPECT_EQ(find(live, "js1", "button12", "v_toggle_landing_system"), nullptr);
  EXPECT_NE(find(live, "gp1", "dpad_down", "v_toggle_landing_system"), nullptr);
  // An untouched default lives on both sticks.
  const auto* pitch = find(live, "js2", "y", "v_pitch");
  ASSERT_NE(pitch, nullptr);
  EXPECT_TRUE(pitch->Default);
  // Chords: the pressed part is the input, the held part the modifier.
  const auto* esp = find(live, "js1", "button2", "v_ifcs_toggle_esp");
  ASSERT_NE(esp, nullptr);
  EXPECT_EQ(esp->Modifier, "button6");
  const auto* jump = find(live, "gp1", "x", "jump");
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->Modifier, "shoulderl");
  EXPECT_EQ(jump->Mode, "On foot");
  // A renamed action is reported, unknown.
  const auto* old = find(live, "js1", "button2", "v_attack1_group1");
  ASSERT_NE(old, nullptr);
  EXPECT_FALSE(old->Known);
  // Labelled in words for players, marked as gone from the game.
  EXPECT_EQ(old->Label, "Attack 1 group 1 (no longer in the game)");
  // Double tap kept.
  EXPECT_EQ(find(live, "js2", "button20", "v_target_pin_selected")->MultiTap, "2");
}

TEST(GameBindings, UnknownActionsReadAsWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"v_attack1_group1", "Attack 1 group 1"},
      {"pc_interaction_mode", "Interaction mode"},
      {"ui_toggle__map", "Ui toggle map"},
      {"old_action_12", "Old action 12"},
      {"v_", "V"},
      {"_", "_"},
  };
  for (const auto& [name, words] : cases) EXPECT_EQ(actionWords(name), words) << name;
  // Only where the table lists every action of the map is a missing one gone.
  EXPECT_TRUE(actionTableCovers("spaceship_weapons"));
  EXPECT_FALSE(actionTableCovers("vehicle_mfd"));
  EXPECT_FALSE(actionTableCovers("debug"));
}

TEST(GameBindings, OnePressTwoActions) {
  auto file = parseBindings(kActionmapsFixture);
  ASSERT_TRUE(file);
  auto live = liveBindings(*file);
  struct Case { const char* slot; const char* input; const char* action; bool doubled; } cases[] = {
      {"js2", "button21", "v_open_all_doors", true},       // two of the file's on one press
      {"js2", "button21", "v_close_all_doors", true},
      {"js1", "button1", "v_weapon_preset_fire_guns0", true},  // on top of live defaults
      {"js1", "button3", "v_target_lock_selected", false},  // press and delayed press share on purpose
      {"js1", "button3", "v_target_unlock", false},
      {"js2", "y", "v_strafe_longitudinal", true},  // the defaults' pitch and look still on y
      {"js1", "x", "v_yaw", false},                 // defaults among themselves are the game's design
  };
  for (const auto& c : cases) {
    const auto* b = find(live, c.slot, c.input, c.action);
    ASSERT_NE(b, nullptr) << c.action;
    EXPECT_EQ(b->Double, c.doubled) << c.action;
  }
}

TEST(GameBindings, BadFilesGetClearErrors) {
  struct Case { std::string text; const char* error; } cases[] = {
      {"", "That isn't a Star Citizen bindings file."},
      {"<html><body/></html>", "That isn't a Star Citizen bindings file."},
      {"<ActionMaps><actionmap name=\"x\"><action name=\"a\"><rebind input=\"js1_button1", "cut short"},
      {"<ActionMaps><actionmap name=x>", "cut short"},
      {std::string(kBindingsFileLimit + 1, ' '), "larger than 8 MiB"},
  };
  for (const auto& c : cases) {
    auto r = parseBindings(c.text);
    ASSERT_FALSE(r) << c.text.substr(0, 40);
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
  }
  // Deep nesting and entities read without harm.
  std::string deep = "<ActionMaps profileName=\"a&amp;b&#x41;\">";
  for (int i = 0; i < 100000; ++i) deep += "<x>";
  auto r = parseBindings(deep);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Profile, "a&bA");
}

TEST(GameBindings, JsonGroupsPerDeviceAndInput) {
  auto file = parseBindings(kActionmapsFixture);
  ASSERT_TRUE(file);
  auto j = bindingsJson(*file, liveBindings(*file));
  EXPECT_EQ(j["devices"][1]["vidpid"], "0738:a221");
  const auto& b4 = j["devices"][1]["inputs"]["button4"];
  // The file's boost first, then the defaults still under the same button.
  ASSERT_GE(b4.size(), 2u);
  const auto& boost = j["actions"][b4[0][0].get<std::size_t>()];
  EXPECT_EQ(boost[2], "Boost");
  EXPECT_EQ(boost[4], "Flight");
  EXPECT_EQ(boost[5], 1);
  EXPECT_EQ(b4[0][4].get<int>() & 1, 0);
  EXPECT_EQ(b4[1][4].get<int>() & 1, 1);
  EXPECT_EQ(j["modes"][0], "Flight");
  // Each action once, however many bindings name it.
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& a : j["actions"]) EXPECT_TRUE(seen.emplace(a[0].get<std::string>(), a[1].get<std::string>()).second) << a.dump();
}
