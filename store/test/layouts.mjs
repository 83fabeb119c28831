// A realistic filled form per kit: what a player writes in each box (exact
// labels, short forms, the odd typo) and the game action and input that the
// layout must then hold. The inputs are written out by hand from the
// devices' numbering, not taken from the kit data.
// Row: box | typed | action | input

const rows = (text) => text.trim().split('\n').map((l) => {
  const [box, typed, action, input] = l.split('|').map((s) => s.trim());
  return { box, typed, action, input };
});

export const LAYOUTS = {
  'x56': rows(`
S_TRG | Fire guns group 1 | v_weapon_preset_fire_guns0 | js1_button1
S_A | Launch missiles | v_weapon_launch_missile | js1_button2
S_B | Weapons: Fire guns group 2 | v_weapon_preset_fire_guns1 | js1_button3
S_STK | freelook | v_view_freelook_mode | js1_button4
S_D | Lock target under reticle | v_target_under_reticle | js1_button5
S_LVR | flares | v_weapon_countermeasure_decoy_launch | js1_button6
S_H1_UP | Next hostile | v_target_cycle_hostile_fwd | js1_button7
S_H1_RIGHT | Next subtarget | v_target_cycle_subitem_fwd | js1_button8
S_H1_DOWN | Previous hostile | v_target_cycle_hostile_back | js1_button9
S_H1_LEFT | Pin target | v_target_pin_selected | js1_button10
S_H2_UP | Shields: Raise front | v_shield_raise_level_forward | js1_button11
S_H2_DOWN | Shields: Raise back | v_shield_raise_level_back | js1_button13
S_POV_UP | Strafe up | v_strafe_up | js1_hat1_up
S_POV_RIGHT | Strafe right | v_strafe_right | js1_hat1_right
S_POV_DOWN | Strafe down | v_strafe_down | js1_hat1_down
S_POV_LEFT | Strafe left | v_strafe_left | js1_hat1_left
S_X | Roll | v_roll | js1_x
S_Y | Flight: Pitch | v_pitch | js1_y
S_TWIST | yaw | v_yaw | js1_rotz
T_LEFT_LEVER | Throttle | v_strafe_longitudinal | js2_x
T_R3 | Speed limiter | v_ifcs_speed_limiter_abs | js2_z
T_MINI_X | Strafe left / right | v_strafe_lateral | js2_rotx
T_MINI_Y | Strafe up / down | v_strafe_vertical | js2_roty
T_E | Boost | v_afterburner | js2_button1
T_F | Spacebrake | v_space_brake | js2_button2
T_G | Decoupled mode | v_ifcs_vector_decoupling_toggle | js2_button3
T_I | Cycle master mode | v_master_mode_cycle | js2_button4
T_H | Scan target | v_scanning_trigger_scan | js2_button5
T_SW1_UP | Flight ready | v_flightready | js2_button6
T_SW1_DOWN | Open / close doors | v_toggle_all_doors | js2_button7
T_T1_UP | Headlights | v_lights | js2_button12
T_H3_UP | Landing gear | v_toggle_landing_system | js2_button20
T_H3_DOWN | Quantum drive | v_toggle_qdrive_engagement | js2_button22
`),
  'solr2': rows(`
R_B1 | Fire guns group 1 | v_weapon_preset_fire_guns0 | js1_button1
R_B2 | fire guns group 2 | v_weapon_preset_fire_guns1 | js1_button2
R_B3 | Lauch missiles | v_weapon_launch_missile | js1_button3
R_B5 | lock target | v_target_under_reticle | js1_button5
R_B6 | Decoys | v_weapon_countermeasure_decoy_launch | js1_button6
R_B7 | Noise | v_weapon_countermeasure_noise_launch | js1_button7
R_B40 | Freelook | v_view_freelook_mode | js1_button40
R_HAT_UP | Next hostile | v_target_cycle_hostile_fwd | js1_hat1_up
R_HAT_DOWN | Previous hostile | v_target_cycle_hostile_back | js1_hat1_down
R_X | Roll | v_roll | js1_x
R_Y | Pitch | v_pitch | js1_y
R_TWIST | Yaw | v_yaw | js1_rotz
L_X | Strafe left / right | v_strafe_lateral | js2_x
L_Y | Throttle: Forward / back | v_strafe_longitudinal | js2_y
L_TWIST | Strafe up / down | v_strafe_vertical | js2_rotz
L_LEVER | Speed limiter | v_ifcs_speed_limiter_abs | js2_z
L_B1 | Boost | v_afterburner | js2_button1
L_B2 | Spacebrake | v_space_brake | js2_button2
L_HAT_UP | Strafe up | v_strafe_up | js2_hat1_up
L_HAT_DOWN | Strafe down | v_strafe_down | js2_hat1_down
L_B5 | Landing gear | v_toggle_landing_system | js2_button5
L_B6 | quantum | v_toggle_qdrive_engagement | js2_button6
L_B7 | Decoupled mode toggle | v_ifcs_vector_decoupling_toggle | js2_button7
L_B29 | Flight ready | v_flightready | js2_button29
L_B40 | Cycle master mode | v_master_mode_cycle | js2_button40
`),
  'solr4': rows(`
S_B1 | fire guns | v_weapon_preset_fire_guns0 | js1_button1
S_B2 | Fire guns group 2 | v_weapon_preset_fire_guns1 | js1_button2
S_B3 | missiles | v_weapon_launch_missile | js1_button3
S_B5 | Lock target | v_target_under_reticle | js1_button5
S_B6 | flares | v_weapon_countermeasure_decoy_launch | js1_button6
S_HAT_UP | Next hostile | v_target_cycle_hostile_fwd | js1_hat1_up
S_HAT_RIGHT | Next subtarget | v_target_cycle_subitem_fwd | js1_hat1_right
S_HAT_DOWN | Previous hostile | v_target_cycle_hostile_back | js1_hat1_down
S_HAT_LEFT | Pin target | v_target_pin_selected | js1_hat1_left
S_X | Roll | v_roll | js1_x
S_Y | Pitch | v_pitch | js1_y
S_TWIST | Yaw | v_yaw | js1_rotz
T_THROTTLE | Throttle | v_strafe_longitudinal | js2_z
T_RUDDER | Strafe left / right | v_strafe_lateral | js2_rotz
T_KNOB | Speed limiter | v_ifcs_speed_limiter_abs | js2_slider1
T_B1 | Boost | v_afterburner | js2_button1
T_B2 | Spacebrake | v_space_brake | js2_button2
T_B3 | Decoupled | v_ifcs_vector_decoupling_toggle | js2_button3
T_B4 | Cycle master mode | v_master_mode_cycle | js2_button4
T_POV_UP | Strafe up | v_strafe_up | js2_hat1_up
T_POV_DOWN | Strafe down | v_strafe_down | js2_hat1_down
T_B7 | Landing gear | v_toggle_landing_system | js2_button7
T_B9 | Quantum drive | v_toggle_qdrive_engagement | js2_button9
T_B11 | Flight ready | v_flightready | js2_button11
`),
  'gpro': rows(`
Y_TURN | Roll | v_roll | js1_x
Y_PUSH | Pitch | v_pitch | js1_y
Y_BLACK | Throttle | v_strafe_longitudinal | js1_z
Y_BLUE | Strafe up / down | v_strafe_vertical | js1_rotx
Y_RED | Speed limiter | v_ifcs_speed_limiter_abs | js1_roty
Y_B1 | Fire guns group 1 | v_weapon_preset_fire_guns0 | js1_button1
Y_B2 | Launch missiles | v_weapon_launch_missile | js1_button2
Y_B3 | Yaw left | v_yaw_left | js1_button3
Y_B4 | Yaw right | v_yaw_right | js1_button4
Y_B5 | Lock target under reticle | v_target_under_reticle | js1_button5
Y_B6 | Decoys | v_weapon_countermeasure_decoy_launch | js1_button6
Y_B7 | Boost | v_afterburner | js1_button7
Y_B8 | Spacebrake | v_space_brake | js1_button8
Y_POV_UP | Look up | v_view_pitch_up | js1_hat1_up
Y_POV_DOWN | Look down | v_view_pitch_down | js1_hat1_down
Y_POV_LEFT | Look left | v_view_yaw_left | js1_hat1_left
Y_POV_RIGHT | Look right | v_view_yaw_right | js1_hat1_right
Y_B15 | Landing gear | v_toggle_landing_system | js1_button15
Y_B16 | Flight ready | v_flightready | js1_button16
Y_B17 | Quantum drive | v_toggle_qdrive_engagement | js1_button17
Y_B18 | Decoupled mode | v_ifcs_vector_decoupling_toggle | js1_button18
Y_B19 | Headlights | v_lights | js1_button19
Y_B20 | Open / close doors | v_toggle_all_doors | js1_button20
`),
  'gamepad': rows(`
GP_LS_X | Strafe left / right | v_strafe_lateral | gp1_thumblx
GP_LS_Y | Throttle | v_strafe_longitudinal | gp1_thumbly
GP_RS_X | Yaw | v_yaw | gp1_thumbrx
GP_RS_Y | Pitch | v_pitch | gp1_thumbry
GP_RT_R2 | Fire guns group 1 | v_weapon_preset_fire_guns0 | gp1_triggerr_btn
GP_LT_L2 | Fire guns group 2 | v_weapon_preset_fire_guns1 | gp1_triggerl_btn
GP_RB_R1 | Roll right | v_roll_right | gp1_shoulderr
GP_LB_L1 | Roll left | v_roll_left | gp1_shoulderl
GP_A_CROSS | Boost | v_afterburner | gp1_a
GP_B_CIRCLE | Spacebrake | v_space_brake | gp1_b
GP_X_SQUARE | Lock target under reticle | v_target_under_reticle | gp1_x
GP_Y_TRIANGLE | Launch missiles | v_weapon_launch_missile | gp1_y
GP_DPAD_UP | Strafe up | v_strafe_up | gp1_dpad_up
GP_DPAD_DOWN | Strafe down | v_strafe_down | gp1_dpad_down
GP_DPAD_LEFT | Decoys | v_weapon_countermeasure_decoy_launch | gp1_dpad_left
GP_DPAD_RIGHT | Next hostile | v_target_cycle_hostile_fwd | gp1_dpad_right
GP_LS_PRESS | Cycle master mode | v_master_mode_cycle | gp1_thumbl
GP_RS_PRESS | Free look | v_view_freelook_mode | gp1_thumbr
GP_VIEW_CREATE | mobiGlas | mobiglas | gp1_back
GP_MENU_OPTIONS | Star map | v_starmap | gp1_start
`),
  't16-hosas': rows(`
R_X | Roll | v_roll | js1_x
R_Y | Pitch | v_pitch | js1_y
R_TWIST | Yaw | v_yaw | js1_rotz
R_WHEEL | Speed limiter | v_ifcs_speed_limiter_abs | js1_slider1
R_B1 | Fire guns | v_weapon_preset_fire_guns0 | js1_button1
R_B2 | Missiles | v_weapon_launch_missile | js1_button2
R_B3 | Fire guns group 2 | v_weapon_preset_fire_guns1 | js1_button3
R_B4 | Lock target | v_target_under_reticle | js1_button4
R_HAT_UP | Next hostile | v_target_cycle_hostile_fwd | js1_hat1_up
R_HAT_DOWN | Previous hostile | v_target_cycle_hostile_back | js1_hat1_down
R_HAT_LEFT | Pin target | v_target_pin_selected | js1_hat1_left
R_HAT_RIGHT | Next subtarget | v_target_cycle_subitem_fwd | js1_hat1_right
L_X | Strafe left / right | v_strafe_lateral | js2_x
L_Y | Throttle | v_strafe_longitudinal | js2_y
L_TWIST | Strafe up / down | v_strafe_vertical | js2_rotz
L_WHEEL | Acceleration limiter | v_accel_range_abs | js2_slider1
L_B1 | Boost | v_afterburner | js2_button1
L_B2 | Spacebrake | v_space_brake | js2_button2
L_B3 | Decoys | v_weapon_countermeasure_decoy_launch | js2_button3
L_B4 | Noise | v_weapon_countermeasure_noise_launch | js2_button4
L_HAT_UP | Strafe up | v_strafe_up | js2_hat1_up
L_HAT_DOWN | Strafe down | v_strafe_down | js2_hat1_down
L_B5 | Landing gear | v_toggle_landing_system | js2_button5
L_B6 | Quantum drive | v_toggle_qdrive_engagement | js2_button6
L_B7 | Flight ready | v_flightready | js2_button7
`),
  't16-hotas': rows(`
S_X | Roll | v_roll | js1_x
S_Y | Pitch | v_pitch | js1_y
S_TWIST | Yaw | v_yaw | js1_rotz
S_WHEEL | Dynamic zoom | v_view_dynamic_zoom_abs | js1_slider1
S_B1 | Fire guns group 1 | v_weapon_preset_fire_guns0 | js1_button1
S_B2 | Launch missiles | v_weapon_launch_missile | js1_button2
S_B3 | Fire guns group 2 | v_weapon_preset_fire_guns1 | js1_button3
S_B4 | Lock target | v_target_under_reticle | js1_button4
S_HAT_UP | Next hostile | v_target_cycle_hostile_fwd | js1_hat1_up
S_HAT_DOWN | Previous hostile | v_target_cycle_hostile_back | js1_hat1_down
T_THROTTLE | Throttle | v_strafe_longitudinal | js2_z
T_MINI_X | Strafe left / right | v_strafe_lateral | js2_x
T_MINI_Y | Strafe up / down | v_strafe_vertical | js2_y
T_ROCKER | Speed limiter | v_ifcs_speed_limiter_abs | js2_rotz
T_WHEEL | Acceleration limiter | v_accel_range_abs | js2_slider1
T_B1 | Boost | v_afterburner | js2_button1
T_B2 | Spacebrake | v_space_brake | js2_button2
T_B3 | Decoys | v_weapon_countermeasure_decoy_launch | js2_button3
T_B4 | Noise | v_weapon_countermeasure_noise_launch | js2_button4
T_B7 | Landing gear | v_toggle_landing_system | js2_button7
T_B9 | Quantum drive | v_toggle_qdrive_engagement | js2_button9
T_POV_UP | Look up | v_view_pitch_up | js2_hat1_up
T_POV_DOWN | Look down | v_view_pitch_down | js2_hat1_down
`),
  'vp-hotas': rows(`
S_X | Roll | v_roll | js1_x
S_Y | Pitch | v_pitch | js1_y
S_TWIST | Yaw | v_yaw | js1_z
S_MINI_X | Strafe left / right | v_strafe_lateral | js1_rotx
S_MINI_Y | Strafe up / down | v_strafe_vertical | js1_roty
S_BRAKE | Spacebrake | v_space_brake | js1_rotz
S_B1 | Fire guns group 1 | v_weapon_preset_fire_guns0 | js1_button1
S_B2 | Fire guns group 2 | v_weapon_preset_fire_guns1 | js1_button2
S_B3 | Launch missiles | v_weapon_launch_missile | js1_button3
S_B4 | Lock target | v_target_under_reticle | js1_button4
S_B5 | Decoys | v_weapon_countermeasure_decoy_launch | js1_button5
S_B13 | Next hostile | v_target_cycle_hostile_fwd | js1_button13
S_B25 | Previous hostile | v_target_cycle_hostile_back | js1_button25
T_LEFT_LEVER | Throttle | v_strafe_longitudinal | js2_rotx
T_RIGHT_LEVER | Speed limiter | v_ifcs_speed_limiter_abs | js2_roty
T_AUX | Acceleration limiter | v_accel_range_abs | js2_rotz
T_DIAL_SR | Dynamic zoom | v_view_dynamic_zoom_abs | js2_slider1
T_B1 | Boost | v_afterburner | js2_button1
T_B2 | Landing gear | v_toggle_landing_system | js2_button2
T_B3 | Quantum drive | v_toggle_qdrive_engagement | js2_button3
T_B4 | Flight ready | v_flightready | js2_button4
T_B5 | Open / close doors | v_toggle_all_doors | js2_button5
T_B6 | Headlights | v_lights | js2_button6
`),
  'vp-hosas': rows(`
R_X | Roll | v_roll | js1_x
R_Y | Pitch | v_pitch | js1_y
R_TWIST | Yaw | v_yaw | js1_z
R_BRAKE | Spacebrake | v_space_brake | js1_rotz
R_B1 | Fire guns group 1 | v_weapon_preset_fire_guns0 | js1_button1
R_B2 | Fire guns group 2 | v_weapon_preset_fire_guns1 | js1_button2
R_B3 | Launch missiles | v_weapon_launch_missile | js1_button3
R_B4 | Lock target | v_target_under_reticle | js1_button4
R_B13 | Next hostile | v_target_cycle_hostile_fwd | js1_button13
R_B25 | Previous hostile | v_target_cycle_hostile_back | js1_button25
L_X | Strafe left / right | v_strafe_lateral | js2_x
L_Y | Throttle | v_strafe_longitudinal | js2_y
L_TWIST | Strafe up / down | v_strafe_vertical | js2_z
L_MINI_X | Look left / right | v_view_yaw | js2_rotx
L_MINI_Y | Look up / down | v_view_pitch | js2_roty
L_B1 | Boost | v_afterburner | js2_button1
L_B2 | Decoys | v_weapon_countermeasure_decoy_launch | js2_button2
L_B3 | Noise | v_weapon_countermeasure_noise_launch | js2_button3
L_B4 | Landing gear | v_toggle_landing_system | js2_button4
L_B5 | Quantum drive | v_toggle_qdrive_engagement | js2_button5
L_B6 | Flight ready | v_flightready | js2_button6
L_B7 | Cycle master mode | v_master_mode_cycle | js2_button7
`),
};

// The values of a layout as a form would hold them.
export function typedValues(kitId) {
  return Object.fromEntries(LAYOUTS[kitId].map((r) => [r.box, r.typed]));
}
