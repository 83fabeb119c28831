#pragma once
// A game-written actionmaps.xml in the game's own shape, for the reading and
// checking tests: an X56 stick (js1) and throttle (js2) with Product texts,
// a gamepad, a cleared default ("js1_ "), a chord, a modifier block,
// activation modes, a double tap and an action renamed since (v_attack1_group1).
inline constexpr const char* kActionmapsFixture = R"xml(<ActionMaps>
 <ActionProfiles version="1" optionsVersion="2" rebindVersion="2" profileName="default">
  <deviceoptions name="Saitek Pro Flight X-56 Rhino Stick  {22210738-0000-0000-0000-504944564944}">
   <option input="x" deadzone="0.015"/>
  </deviceoptions>
  <options type="keyboard" instance="1" Product="Keyboard  {6F1D2B61-D5A0-11CF-BFC7-444553540000}"/>
  <options type="gamepad" instance="1" Product="Controller (Gamepad)"/>
  <options type="joystick" instance="1" Product="Saitek Pro Flight X-56 Rhino Stick  {22210738-0000-0000-0000-504944564944}">
   <flight_move_pitch invert="1"/>
  </options>
  <options type="joystick" instance="2" Product="Saitek Pro Flight X-56 Rhino Throttle  {A2210738-0000-0000-0000-504944564944}"/>
  <modifiers>
   <mod input="js1_button6"/>
  </modifiers>
  <actionmap name="spaceship_movement">
   <action name="v_afterburner">
    <rebind input="js2_button4"/>
   </action>
   <action name="v_strafe_longitudinal">
    <rebind input="js2_y"/>
   </action>
   <action name="v_toggle_landing_system">
    <rebind input="js1_ "/>
   </action>
   <action name="v_ifcs_toggle_esp">
    <rebind input="kb1_lalt+e"/>
    <rebind input="js1_button6+button2"/>
   </action>
  </actionmap>
  <actionmap name="spaceship_weapons">
   <action name="v_weapon_preset_fire_guns0">
    <rebind input="js1_button1"/>
   </action>
   <action name="v_attack1_group1">
    <rebind input="js1_button2"/>
   </action>
  </actionmap>
  <actionmap name="spaceship_targeting">
   <action name="v_target_lock_selected">
    <rebind input="js1_button3" activationMode="press"/>
   </action>
   <action name="v_target_unlock">
    <rebind input="js1_button3" activationMode="delayed_press"/>
   </action>
   <action name="v_target_pin_selected">
    <rebind input="js2_button20" multiTap="2"/>
   </action>
  </actionmap>
  <actionmap name="spaceship_general">
   <action name="v_open_all_doors">
    <rebind input="js2_button21"/>
   </action>
   <action name="v_close_all_doors">
    <rebind input="js2_button21"/>
   </action>
  </actionmap>
  <actionmap name="player">
   <action name="jump">
    <rebind input="gp1_shoulderl+x"/>
   </action>
  </actionmap>
 </ActionProfiles>
</ActionMaps>
)xml";
