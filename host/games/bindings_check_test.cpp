/*
 * Runs checkBindings over a shared fixture and over a small layout written out below, and checks
 * which kinds of finding come out. checked parses the fixture and varies only the list of plugged
 * devices, and ofKind picks one kind out of the result. Messages are matched by fragments, so the
 * wording around those may change.
 */
#include "bindings_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game_bindings_fixture.h"

namespace {

std::vector<Finding> checked(const std::optional<std::vector<std::string>>& plugged) {
  auto file = parseBindings(kActionmapsFixture);
  // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
  // one.
  EXPECT_TRUE(file);
  return checkBindings(*file, liveBindings(*file), plugged);
}

// The pointers refer into list, so the list must outlive them.
std::vector<const Finding*> ofKind(const std::vector<Finding>& list, const std::string& kind) {
  std::vector<const Finding*> out;
  for (const auto& f : list)
    if (f.Kind == kind) out.push_back(&f);
  return out;
}

}  // namespace

TEST(BindingsCheck, TheFourFindings) {
  // Only the stick's USB id is given, which leaves the throttle and the gamepad to be reported.
  auto list = checked(std::vector<std::string>{"0738:2221"});
  // (a) the renamed action, with the form road.
  auto gone = ofKind(list, "gone");
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_NE(gone[0]->Text.find("\"Attack 1 group 1\" (spaceship_weapons/v_attack1_group1)"), std::string::npos);
  EXPECT_NE(gone[0]->Fix.find("form"), std::string::npos);
  // (b) the two door actions on one press; press and delayed press are not a double.
  auto doubles = ofKind(list, "double");
  ASSERT_EQ(doubles.size(), 1u);
  EXPECT_EQ(doubles[0]->Slot, "js2");
  EXPECT_EQ(doubles[0]->Input, "button21");
  EXPECT_NE(doubles[0]->Text.find("Open All Doors"), std::string::npos);
  // The fix proposes to remove the action that comes last in the pair.
  EXPECT_NE(doubles[0]->Fix.find("spaceship_general/v_close_all_doors"), std::string::npos);
  // (c) defaults under inputs the file uses: guns on js1 button1, pitch under the throttle's y.
  auto defaults = ofKind(list, "default");
  std::vector<std::string> where;
  for (const auto* f : defaults) where.push_back(f->Slot + " " + f->Input);
  EXPECT_NE(std::find(where.begin(), where.end(), "js1 button1"), where.end());
  EXPECT_NE(std::find(where.begin(), where.end(), "js2 y"), where.end());
  // This loop would pass if it met no js2 y at all; the check just above makes sure that there is
  // one.
  for (const auto* f : defaults)
    if (f->Slot == "js2" && f->Input == "y") {
      EXPECT_NE(f->Text.find("spaceship_movement/v_pitch"), std::string::npos) << f->Text;
      EXPECT_NE(f->Fix.find("<rebind input=\"js2_ \"/> in spaceship_movement/v_pitch"), std::string::npos) << f->Fix;
    }
  // (d) the throttle and the gamepad are not plugged in; the stick is.
  auto away = ofKind(list, "unplugged");
  ASSERT_EQ(away.size(), 2u);
  EXPECT_EQ(away[0]->Slot, "js2");
  EXPECT_NE(away[0]->Text.find("Saitek Pro Flight X-56 Rhino Throttle"), std::string::npos);
  EXPECT_EQ(away[1]->Slot, "gp1");
}

TEST(BindingsCheck, PluggedUnknownOrAllThere) {
  // The temporary list lives until the end of the statement, which is long enough for empty().
  EXPECT_TRUE(ofKind(checked(std::nullopt), "unplugged").empty());
  EXPECT_TRUE(ofKind(checked(std::vector<std::string>{"0738:2221", "0738:a221", "gamepad"}), "unplugged").empty());
}

TEST(BindingsCheck, CleanLayoutHasNoFindings) {
  auto file = parseBindings(R"xml(<ActionMaps version="1" optionsVersion="2" rebindVersion="2" profileName="Clean">
 <CustomisationUIHeader label="Clean" description="" image="">
  <devices><keyboard instance="1"/><joystick instance="1"/></devices>
 </CustomisationUIHeader>
 <options type="joystick" instance="1" Product="T.16000M  {B10A044F-0000-0000-0000-504944564944}"/>
 <modifiers />
 <actionmap name="spaceship_movement">
  <action name="v_afterburner"><rebind input="js1_button30"/></action>
 </actionmap>
</ActionMaps>)xml");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Profile, "Clean");
  // The id matches the Product GUID above: B10A044F holds the product first and the vendor second,
  // which gives 044f:b10a, so the stick counts as plugged in.
  auto list = checkBindings(*file, liveBindings(*file), std::vector<std::string>{"044f:b10a"});
  // Reports each unexpected finding by its text, which a bare count would hide.
  for (const auto& f : list) ADD_FAILURE() << f.Kind << ": " << f.Text;
}
