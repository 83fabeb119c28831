// Forms filled the way players write: shorthand, word order of their own,
// typos, reversals ("back", "unlock", "off"), short words, on-foot and
// vehicle forms, inverted axes. Each form is reviewed as a whole, so the
// other boxes give the setting. Each row: box | wording | the action
// meant ("actionmap/action"; several allowed with ","), or "?" where the
// wording fits no action or two equally and the player should be asked.
// An "(inverted)" after the action means the axis must come inverted.

const rows = (text) => text.trim().split('\n').map((l) => {
  const [box, typed, want] = l.split('|').map((s) => s.trim());
  const invert = /\(inverted\)$/.test(want);
  return { box, typed, want: want.replace(/\s*\(inverted\)$/, '').split(',').map((s) => s.trim()), invert };
});

export const WORDINGS = [
  { kit: 'x56', about: 'X56, a pilot\'s dogfighting layout', rows: rows(`
S_TRG | guns | spaceship_weapons/v_weapon_preset_fire_guns0
S_A | missle launch | spaceship_missiles/v_weapon_launch_missile
S_B | secondary guns | spaceship_weapons/v_weapon_preset_fire_guns1
S_D | target whatever is under the crosshair | spaceship_targeting_advanced/v_target_under_reticle,?
S_STK | look freely | spaceship_view/v_view_freelook_mode
S_LVR | flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_H1_UP | cycle hostiles | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
S_H1_DOWN | cycle hostiles back | spaceship_targeting_advanced/v_target_cycle_hostile_back
S_H1_LEFT | prev subtarget | spaceship_targeting_advanced/v_target_cycle_subitem_back
S_H1_RIGHT | next sub-target | spaceship_targeting_advanced/v_target_cycle_subitem_fwd
S_H2_UP | shields to front | spaceship_defensive/v_shield_raise_level_forward
S_H2_DOWN | rear shields | spaceship_defensive/v_shield_raise_level_back
S_H2_LEFT | shield left | spaceship_defensive/v_shield_raise_level_left
S_H2_RIGHT | reset shield levels | spaceship_defensive/v_shield_reset_level
S_POV_UP | thrust up | spaceship_movement/v_strafe_up
S_POV_DOWN | strafe downwards | spaceship_movement/v_strafe_down
S_POV_LEFT | strafe left | spaceship_movement/v_strafe_left
S_POV_RIGHT | strafe rigth | spaceship_movement/v_strafe_right
S_X | roll | spaceship_movement/v_roll
S_Y | pitch inverted | spaceship_movement/v_pitch (inverted)
S_TWIST | yaw axis | spaceship_movement/v_yaw
S_MINI_X | strafe horizontal | spaceship_movement/v_strafe_lateral
S_MINI_Y | strafe vertical | spaceship_movement/v_strafe_vertical
T_LEFT_LEVER | main throttle | spaceship_movement/v_strafe_longitudinal
T_RIGHT_LEVER | speed limit | spaceship_movement/v_ifcs_speed_limiter_abs
T_E | afterburner | spaceship_movement/v_afterburner
T_F | space brake | spaceship_movement/v_space_brake
T_G | decouple | spaceship_movement/v_ifcs_vector_decoupling_toggle
T_H | master mode | spaceship_movement/v_master_mode_cycle
T_I | scm | spaceship_movement/v_master_mode_set_scm,?
T_SW1_UP | power up ship | spaceship_general/v_flightready
T_SW1_DOWN | doors | spaceship_general/v_toggle_all_doors
T_SW2_UP | gear down | spaceship_movement/v_deploy_landing_system
T_SW2_DOWN | gear up | spaceship_movement/v_retract_landing_system
T_SW3_UP | lights on | lights_controller/v_lights_on
T_SW3_DOWN | lights off | lights_controller/v_lights_off
T_T1_UP | quantum spool | spaceship_quantum/v_toggle_qdrive_engagement
T_T1_DOWN | quantum travel | spaceship_quantum/v_toggle_qdrive_engagement
T_T2_UP | decoupled on | spaceship_movement/v_ifcs_vector_decoupling_on
T_T2_DOWN | decoupled off | spaceship_movement/v_ifcs_vector_decoupling_off
T_T3_UP | cruise on | spaceship_movement/v_ifcs_throttle_set_sticky
T_T3_DOWN | cruise control off | spaceship_movement/v_ifcs_throttle_set_normal
T_T4_UP | speed limiter on | spaceship_movement/v_ifcs_speed_limiter_on
T_T4_DOWN | limiter off | spaceship_movement/v_ifcs_speed_limiter_off,?
T_H3_UP | pips | spaceship_weapons/v_weapon_pip_toggle_lead_lag
T_H3_DOWN | gimbal toggle | spaceship_weapons/v_weapon_gimbals_state_toggle
T_H3_LEFT | lock on | ?
T_H3_RIGHT | unlock | spaceship_targeting/v_target_unlock
T_H4_UP | more power to weapons | spaceship_power/v_engineering_assignment_weapons_increase
T_H4_DOWN | less engine power | spaceship_power/v_engineering_assignment_engine_decrease
T_H4_LEFT | shields max | spaceship_power/v_engineering_assignment_shields_max
T_H4_RIGHT | reset engineering | spaceship_power/v_engineering_assignment_reset,?
T_STK | ping radar | spaceship_radar/v_invoke_ping
T_SLD | headtracking on off | player_input_optical_tracking/headtrack_enabled
T_R3 | zoom | spaceship_view/v_view_dynamic_zoom_abs
T_R4 | accel limiter | spaceship_movement/v_accel_range_abs
T_MINI_X | look left right | spaceship_view/v_view_yaw
T_MINI_Y | look up and down inverted | spaceship_view/v_view_pitch (inverted)
T_LL28 | pin target | spaceship_targeting/v_target_pin_selected
T_LL29 | unpin target | spaceship_targeting/v_target_unpin_selected
T_LL30 | pin 2 | spaceship_targeting/v_target_toggle_pin_index_2
T_LL31 | hail | spaceship_target_hailing/v_target_hail
`) },

  { kit: 't16-hosas', about: 'T.16000M pair, space sim style', rows: rows(`
R_B1 | fire all guns | spaceship_weapons/v_weapon_preset_fire_guns0,?
R_B2 | missiles | spaceship_missiles/v_weapon_launch_missile
R_B3 | lock target under crosshair | spaceship_targeting_advanced/v_target_under_reticle
R_B4 | decoy | spaceship_defensive/v_weapon_countermeasure_decoy_launch
R_HAT_UP | next enemy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
R_HAT_DOWN | previous enemy | spaceship_targeting_advanced/v_target_cycle_hostile_back
R_HAT_LEFT | previous attacker | spaceship_targeting_advanced/v_target_cycle_attacker_back
R_HAT_RIGHT | cycle attackers | spaceship_targeting_advanced/v_target_cycle_attacker_fwd
R_B5 | cycle friendlies back | spaceship_targeting_advanced/v_target_cycle_friendly_back
R_B6 | nearest friendly | spaceship_targeting_advanced/v_target_cycle_friendly_reset
R_B7 | pinned targets back | spaceship_targeting_advanced/v_target_cycle_pinned_back
R_B8 | noise | spaceship_defensive/v_weapon_countermeasure_noise_launch
R_B9 | panic flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch_panic
R_B10 | convergence closer | spaceship_weapons/v_weapon_convergence_distance_rel_decrease
R_X | roll axis | spaceship_movement/v_roll
R_Y | pitch | spaceship_movement/v_pitch
R_TWIST | yaw | spaceship_movement/v_yaw
R_WHEEL | convergence | spaceship_weapons/v_weapon_convergence_distance_abs
L_X | strafe left right | spaceship_movement/v_strafe_lateral
L_Y | forward backward thrust | spaceship_movement/v_strafe_longitudinal
L_TWIST | up down strafe | spaceship_movement/v_strafe_vertical
L_WHEEL | speed limiter | spaceship_movement/v_ifcs_speed_limiter_abs
L_B1 | boost | spaceship_movement/v_afterburner
L_B2 | brake | spaceship_movement/v_space_brake
L_B3 | coupled / decoupled | spaceship_movement/v_ifcs_vector_decoupling_toggle
L_B4 | landing gear | spaceship_movement/v_toggle_landing_system
L_HAT_UP | strafe up | spaceship_movement/v_strafe_up
L_HAT_DOWN | strafe down | spaceship_movement/v_strafe_down
L_HAT_LEFT | yaw left | spaceship_movement/v_yaw_left
L_HAT_RIGHT | yaw right | spaceship_movement/v_yaw_right
L_B5 | QT | spaceship_quantum/v_toggle_qdrive_engagement
L_B6 | request landing | spaceship_movement/v_atc_request
L_B7 | autoland | spaceship_movement/v_autoland
L_B8 | esp | spaceship_movement/v_ifcs_toggle_esp
L_B9 | gsafe | spaceship_movement/v_ifcs_toggle_gforce_safety
L_B10 | trim | spaceship_movement/v_strafe_trim_set_short
L_B11 | exit seat | seat_general/v_emergency_exit
L_B12 | eject | seat_general/v_eject
L_B13 | mobi | spaceship_hud/mobiglas
L_B14 | map | spaceship_hud/v_starmap
L_B15 | push to talk | player_input_optical_tracking/foip_pushtotalk
L_B16 | wipe visor | spaceship_hud/visor_wipe
`) },

  { kit: 'gamepad', about: 'pad, flying', rows: rows(`
GP_LS_X | strafe sideways | spaceship_movement/v_strafe_lateral
GP_LS_Y | throttle | spaceship_movement/v_strafe_longitudinal
GP_RS_X | yaw | spaceship_movement/v_yaw
GP_RS_Y | pitch, inverted | spaceship_movement/v_pitch (inverted)
GP_RT_R2 | shoot guns | spaceship_weapons/v_weapon_preset_fire_guns0
GP_LT_L2 | missiles | spaceship_missiles/v_weapon_launch_missile
GP_RB_R1 | roll right | spaceship_movement/v_roll_right
GP_LB_L1 | roll left | spaceship_movement/v_roll_left
GP_A_CROSS | boost | spaceship_movement/v_afterburner
GP_B_CIRCLE | spacebrake | spaceship_movement/v_space_brake
GP_X_SQUARE | lock target | spaceship_targeting_advanced/v_target_under_reticle
GP_Y_TRIANGLE | launch decoys | spaceship_defensive/v_weapon_countermeasure_decoy_launch
GP_DPAD_UP | strafe up | spaceship_movement/v_strafe_up
GP_DPAD_DOWN | strafe down | spaceship_movement/v_strafe_down
GP_DPAD_LEFT | previous target | spaceship_targeting_advanced/v_target_cycle_all_back
GP_DPAD_RIGHT | next target | spaceship_targeting_advanced/v_target_cycle_all_fwd
GP_LS_PRESS | nav/scm | spaceship_movement/v_master_mode_cycle
GP_RS_PRESS | free look | spaceship_view/v_view_freelook_mode
GP_VIEW_CREATE | scoreboard | spaceship_hud/v_hud_open_scoreboard
GP_MENU_OPTIONS | starmap | spaceship_hud/v_starmap
`) },

  { kit: 'gamepad', about: 'pad, on foot', rows: rows(`
GP_LS_X | move left/right | player/gp_movex
GP_LS_Y | move forward/back | player/gp_movey
GP_RS_X | look left right | player/gp_rotateyaw
GP_RS_Y | look up down | player/gp_rotatepitch
GP_RT_R2 | shoot | player/attack1
GP_LT_L2 | aim | player/zoom
GP_RB_R1 | next weapon | player/nextweapon
GP_LB_L1 | previous weapon | player/prevweapon
GP_A_CROSS | jump | player/jump
GP_B_CIRCLE | crouch | player/crouch
GP_X_SQUARE | reload | player/reload
GP_Y_TRIANGLE | interact | player_choice/pc_interaction_mode
GP_DPAD_UP | flashlight | player/toggle_flashlight
GP_DPAD_DOWN | go prone | player/prone
GP_DPAD_LEFT | lean left | player/leanleft
GP_DPAD_RIGHT | lean right | player/leanright
GP_LS_PRESS | sprint | player/sprint
GP_RS_PRESS | melee | player/weapon_melee
GP_VIEW_CREATE | inner thought | player_choice/pc_personal_thought
GP_MENU_OPTIONS | mobiglas | spaceship_hud/mobiglas
`) },

  { kit: 'gamepad', about: 'pad, ground vehicle', rows: rows(`
GP_LS_X | steering | vehicle_driver/v_yaw
GP_LS_Y | drive | vehicle_driver/v_move
GP_RS_X | look left/right | vehicle_general/v_view_yaw
GP_RS_Y | look up/down | vehicle_general/v_view_pitch
GP_RT_R2 | accelerate | vehicle_driver/v_move_forward
GP_LT_L2 | reverse | vehicle_driver/v_move_back
GP_A_CROSS | handbrake | vehicle_driver/v_brake
GP_B_CIRCLE | horn | vehicle_general/v_horn
GP_X_SQUARE | headlights | lights_controller/v_lights
GP_Y_TRIANGLE | exit vehicle | seat_general/v_emergency_exit,?
GP_RB_R1 | vehicle boost | vehicle_driver/v_boost
GP_LB_L1 | change camera | vehicle_general/v_view_cycle_fwd
GP_DPAD_UP | freelook | vehicle_general/v_view_freelook_mode
GP_DPAD_DOWN | auto brake on idle | vehicle_driver/v_mgv_switch_brake_on_idle
`) },

  { kit: 'vp-hotas', about: 'VIRPIL HOTAS, industrial pilot', rows: rows(`
S_X | roll | spaceship_movement/v_roll
S_Y | pitch reversed | spaceship_movement/v_pitch (inverted)
S_TWIST | yaw | spaceship_movement/v_yaw
S_MINI_X | strafe lateral | spaceship_movement/v_strafe_lateral
S_MINI_Y | strafe up/down | spaceship_movement/v_strafe_vertical
S_B1 | fire mining laser | spaceship_mining/v_toggle_mining_laser_fire
S_B2 | switch laser | spaceship_mining/v_toggle_mining_laser_type
S_B3 | mining power up | spaceship_mining/v_increase_mining_throttle
S_B4 | mining power down | spaceship_mining/v_decrease_mining_throttle
S_B5 | module 1 | spaceship_mining/v_mining_use_consumable1
S_B6 | module 2 | spaceship_mining/v_mining_use_consumable2
S_B7 | jettison | spaceship_mining/v_jettison_volatile_cargo
S_B8 | salvage gimbal | spaceship_salvage/v_salvage_toggle_gimbal_mode
S_B9 | beam spacing wider | spaceship_salvage/v_salvage_increase_beam_spacing
S_B10 | beam spacing narrower | spaceship_salvage/v_salvage_decrease_beam_spacing
S_B11 | fire salvage beam | spaceship_salvage/v_salvage_toggle_fire_focused
S_B12 | scan | spaceship_scanning/v_scanning_trigger_scan
S_B13 | scan angle wider | spaceship_scanning/v_inc_scan_focus_level
S_B25 | narrower scan | spaceship_scanning/v_dec_scan_focus_level
T_LEFT_LEVER | thrust fwd/back | spaceship_movement/v_strafe_longitudinal
T_RIGHT_LEVER | mining laser power | spaceship_mining/v_mining_throttle
T_AUX | speed limiter | spaceship_movement/v_ifcs_speed_limiter_abs
T_B1 | mining mode | seat_general/v_toggle_mining_mode
T_B2 | salvage mode | seat_general/v_toggle_salvage_mode
T_B3 | scanning mode | seat_general/v_toggle_scan_mode
T_B4 | next operator mode | seat_general/v_operator_mode_cycle_forward
T_B5 | operator mode back | seat_general/v_operator_mode_cycle_back
T_B6 | night vision | seat_general/v_light_amplification_toggle
T_B7 | tractor beam further | spaceship_salvage/tractor_beam_vehicle_increase_distance
T_B8 | tractor beam closer | spaceship_salvage/tractor_beam_vehicle_decrease_distance
T_B9 | docking mode | spaceship_docking/v_toggle_docking_mode
T_B10 | request docking | spaceship_movement/v_toggle_docking_request
T_B11 | vtol | spaceship_movement/v_vtol_toggle
T_B12 | cooler up | spaceship_general/v_cooler_throttle_up
T_B13 | coolers down | spaceship_general/v_cooler_throttle_down
T_B14 | all power | spaceship_power/v_power_toggle
T_B15 | thrusters power | spaceship_power/v_power_toggle_thrusters
T_B16 | self destruct | spaceship_general/v_self_destruct
`) },

  { kit: 'solr4', about: 'SOL-R 4, combat and turrets', rows: rows(`
S_B1 | primary fire | spaceship_weapons/v_weapon_preset_fire_guns0
S_B2 | fire group 2 | spaceship_weapons/v_weapon_preset_fire_guns1
S_B3 | fire group 3 | spaceship_weapons/v_weapon_preset_fire_guns2
S_B4 | next weapon preset | spaceship_weapons/v_weapon_preset_next
S_B5 | weapon preset back | spaceship_weapons/v_weapon_preset_prev
S_B6 | staggered fire | spaceship_weapons/v_weapon_staggered_fire_toggle
S_B7 | aim mode | spaceship_weapons/v_weapon_aim_type_cycle
S_HAT_UP | turret up | turret_movement/turret_pitch_up
S_HAT_DOWN | turret down | turret_movement/turret_pitch_down
S_HAT_LEFT | turret left | turret_movement/turret_yaw_left
S_HAT_RIGHT | turret right | turret_movement/turret_yaw_right
S_X | turret yaw | turret_movement/turret_yaw
S_Y | turret pitch inverted | turret_movement/turret_pitch (inverted)
S_TWIST | roll | spaceship_movement/v_roll
S_LEVER | turret speed limiter | turret_advanced/turret_limiter_abs
S_B8 | exit turret | turret_movement/turret_remote_exit
S_B9 | next turret | turret_movement/turret_remote_cycle_next
S_B10 | recenter turret | turret_advanced/turret_recenter
S_B11 | gyro | turret_movement/turret_gyromode
T_THROTTLE | throttle | spaceship_movement/v_strafe_longitudinal
T_RUDDER | yaw | spaceship_movement/v_yaw
T_KNOB | zoom | spaceship_view/v_view_dynamic_zoom_abs
T_B1 | boost | spaceship_movement/v_afterburner
T_B2 | missile next | spaceship_missiles/v_weapon_cycle_missile_fwd
T_B3 | previous missile | spaceship_missiles/v_weapon_cycle_missile_back
T_B4 | more missiles | spaceship_missiles/v_weapon_increase_max_missiles
T_B5 | less missiles | spaceship_missiles/v_weapon_decrease_max_missiles
T_B6 | launch missile | spaceship_missiles/v_weapon_launch_missile
T_POV_UP | look up | spaceship_view/v_view_pitch_up
T_POV_DOWN | look down | spaceship_view/v_view_pitch_down
T_POV_LEFT | look left | spaceship_view/v_view_yaw_left
T_POV_RIGHT | look right | spaceship_view/v_view_yaw_right
`) },

  { kit: 'gpro', about: 'G PRO yoke, hauler', rows: rows(`
Y_TURN | roll | spaceship_movement/v_roll
Y_PUSH | pitch | spaceship_movement/v_pitch
Y_BLACK | throttle forward/back | spaceship_movement/v_strafe_longitudinal
Y_BLUE | vertical thrust | spaceship_movement/v_strafe_vertical
Y_RED | speed limiter | spaceship_movement/v_ifcs_speed_limiter_abs
Y_B1 | guns | spaceship_weapons/v_weapon_preset_fire_guns0
Y_B2 | flight ready | spaceship_general/v_flightready
Y_B3 | yaw left | spaceship_movement/v_yaw_left
Y_B4 | yaw right | spaceship_movement/v_yaw_right
Y_B5 | open doors | spaceship_general/v_open_all_doors
Y_B6 | close doors | spaceship_general/v_close_all_doors
Y_B7 | lock doors | spaceship_general/v_lock_all_doors
Y_B8 | unlock doors | spaceship_general/v_unlock_all_doors
Y_B15 | request landing | spaceship_movement/v_atc_request
Y_B16 | cargo loading request | spaceship_movement/v_atc_loading_area_request
Y_B17 | quantum | spaceship_quantum/v_toggle_qdrive_engagement
Y_B18 | jump drive | spaceship_movement/v_toggle_jump_request
Y_B19 | headlights | lights_controller/v_lights
Y_B20 | landing gear | spaceship_movement/v_toggle_landing_system
Y_POV_UP | nose up | spaceship_movement/v_pitch_up
Y_POV_DOWN | nose down | spaceship_movement/v_pitch_down
Y_POV_LEFT | roll left | spaceship_movement/v_roll_left
Y_POV_RIGHT | roll right | spaceship_movement/v_roll_right
`) },

  { kit: 'vp-hosas', about: 'VIRPIL HOSAS, EVA and VR on a spare stick', rows: rows(`
R_X | roll | spaceship_movement/v_roll
R_Y | pitch | spaceship_movement/v_pitch
R_TWIST | yaw | spaceship_movement/v_yaw
R_BRAKE | spacebrake | spaceship_movement/v_space_brake
R_B1 | fire guns | spaceship_weapons/v_weapon_preset_fire_guns0
R_B2 | precision targeting | spaceship_view/v_ads_toggle
R_B3 | recenter vr | player_input_optical_tracking/hmd_recenter
R_B4 | head tracking | player_input_optical_tracking/headtrack_enabled
R_B5 | subtarget reset | spaceship_targeting_advanced/v_target_cycle_subitem_reset
R_B6 | lock pin 1 | spaceship_targeting/v_target_toggle_lock_index_1
R_B7 | pin index 3 | spaceship_targeting/v_target_toggle_pin_index_3
R_B8 | remove all pins | spaceship_targeting/v_target_remove_all_pins
R_B9 | target padlock | spaceship_targeting/v_look_ahead_start_target_tracking
R_B10 | look behind | seat_general/v_view_look_behind
L_X | eva strafe left right | zero_gravity_eva/eva_strafe_lateral
L_Y | eva forward back | zero_gravity_eva/eva_strafe_longitudinal
L_TWIST | eva roll | zero_gravity_eva/eva_roll
L_B1 | eva boost | zero_gravity_eva/eva_boost
L_B2 | eva brake | zero_gravity_eva/eva_brake
L_B3 | g-safe on | spaceship_movement/v_ifcs_gsafe_on
L_B4 | g-safe off | spaceship_movement/v_ifcs_gsafe_off
L_B5 | gravity compensation | spaceship_movement/v_ifcs_gravity_compensation_toggle
L_B6 | proximity assist | spaceship_movement/v_ifcs_proximity_assist_toggle
L_B7 | set nav mode | spaceship_movement/v_master_mode_set_nav
L_B8 | swap yaw and roll | spaceship_movement/v_toggle_yaw_roll_swap
L_B9 | cycle camera | spaceship_view/v_view_cycle_fwd
L_B10 | zoom in | spaceship_view/v_view_zoom_in
L_B11 | zoom out | spaceship_view/v_view_zoom_out
L_B12 | vr toggle | player_input_optical_tracking/hmd_toggle
`) },
  { kit: 'x56', about: 'X56, a second pilot with words of their own', rows: rows(`
S_TRG | shoot | spaceship_weapons/v_weapon_preset_fire_guns0
S_A | fire the missiles | spaceship_missiles/v_weapon_launch_missile
S_B | gun group two | spaceship_weapons/v_weapon_preset_fire_guns1,?
S_D | select target under reticle | spaceship_targeting_advanced/v_target_under_reticle
S_LVR | countermeasure | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_H1_UP | target next | spaceship_targeting_advanced/v_target_cycle_all_fwd
S_H1_DOWN | target previous | spaceship_targeting_advanced/v_target_cycle_all_back
S_H1_LEFT | closest enemy | spaceship_targeting_advanced/v_target_cycle_hostile_reset
S_H1_RIGHT | cycle sub targets forward | spaceship_targeting_advanced/v_target_cycle_subitem_fwd
S_H2_UP | weapons power up | spaceship_power/v_engineering_assignment_weapons_increase
S_H2_DOWN | weapon power down | spaceship_power/v_engineering_assignment_weapons_decrease
S_H2_LEFT | shield power + | spaceship_power/v_engineering_assignment_shields_increase
S_H2_RIGHT | engine power up | spaceship_power/v_engineering_assignment_engine_increase
S_Y | pitch (invert) | spaceship_movement/v_pitch (inverted)
T_E | boost / afterburner | spaceship_movement/v_afterburner
T_F | brakes | spaceship_movement/v_space_brake
T_G | coupled mode toggle | spaceship_movement/v_ifcs_vector_decoupling_toggle
T_H | quantum drive engage | spaceship_quantum/v_toggle_qdrive_engagement
T_I | toggle landing gear | spaceship_movement/v_toggle_landing_system
T_SW1_UP | engines on | spaceship_power/v_power_set_thrusters_on,?
T_SW2_UP | shields on | spaceship_power/v_power_set_shields_on
T_SW2_DOWN | shields off | spaceship_power/v_power_set_shields_off
T_H3_UP | strafe forward | spaceship_movement/v_strafe_forward
T_H3_DOWN | strafe backwards | spaceship_movement/v_strafe_back
T_MINI_X | strafe lateral inverted | spaceship_movement/v_strafe_lateral (inverted)
T_LL29 | esp on off | spaceship_movement/v_ifcs_toggle_esp
T_LL30 | gforce safety | spaceship_movement/v_ifcs_toggle_gforce_safety
`) },
  { kit: 'gamepad', about: 'pad, gunner in a turret', rows: rows(`
GP_LS_X | turret yaw | turret_movement/turret_yaw
GP_LS_Y | turret pitch inverted | turret_movement/turret_pitch (inverted)
GP_RS_X | look left right | spaceship_view/v_view_yaw
GP_RS_Y | look up down | spaceship_view/v_view_pitch
GP_RT_R2 | fire guns | spaceship_weapons/v_weapon_preset_fire_guns0
GP_LT_L2 | precision mode | spaceship_view/v_ads_toggle
GP_A_CROSS | gyro stabilisation | turret_movement/turret_gyromode
GP_B_CIRCLE | exit turret | turret_movement/turret_remote_exit
GP_X_SQUARE | recenter turret | turret_advanced/turret_recenter
GP_Y_TRIANGLE | next turret | turret_movement/turret_remote_cycle_next
GP_LB_L1 | lock target | spaceship_targeting_advanced/v_target_under_reticle
GP_RB_R1 | cycle weapon group | ?
GP_DPAD_UP | turret speed limiter up | turret_advanced/turret_limiter_rel_increase,?
GP_DPAD_DOWN | turret speed limiter down | turret_advanced/turret_limiter_rel_decrease,?
GP_DPAD_LEFT | previous target | spaceship_targeting_advanced/v_target_cycle_all_back
GP_DPAD_RIGHT | next target | spaceship_targeting_advanced/v_target_cycle_all_fwd
GP_LS_PRESS | turret esp | turret_advanced/turret_esp_toggle,?
GP_RS_PRESS | change turret position | turret_advanced/turret_change_position
GP_VIEW_CREATE | scoreboard | spaceship_hud/v_hud_open_scoreboard
GP_MENU_OPTIONS | mobiglas | spaceship_hud/mobiglas
`) },

  { kit: 'solr2', about: 'SOL-R 2, a player who writes it short', rows: rows(`
R_B1 | Fire Group 1 | spaceship_weapons/v_weapon_preset_fire_guns0
R_B2 | Fire Group 2 | spaceship_weapons/v_weapon_preset_fire_guns1
R_B5 | cycle missile type | spaceship_missiles/v_weapon_cycle_missile_fwd,?
R_B6 | flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch
R_B8 | target nearest hostile | spaceship_targeting_advanced/v_target_cycle_hostile_reset
R_B9 | reticle lock | spaceship_targeting_advanced/v_target_under_reticle
R_B10 | subtarget next | spaceship_targeting_advanced/v_target_cycle_subitem_fwd
R_B11 | subtarget previous | spaceship_targeting_advanced/v_target_cycle_subitem_back
R_B12 | sub target reset | spaceship_targeting_advanced/v_target_cycle_subitem_reset
R_B13 | attackers next | spaceship_targeting_advanced/v_target_cycle_attacker_fwd
R_TWIST | yaw (inverted) | spaceship_movement/v_yaw (inverted)
R_LEVER | weapon convergence | spaceship_weapons/v_weapon_convergence_distance_abs
L_Y | throttle fwd/bwd | spaceship_movement/v_strafe_longitudinal,?
L_LEVER | speed limit axis | spaceship_movement/v_ifcs_speed_limiter_abs
L_B6 | power | spaceship_power/v_power_toggle
L_B7 | engine on/off | spaceship_power/v_power_toggle_thrusters,?
L_B8 | shields on/off | spaceship_power/v_power_toggle_shields
L_B9 | weapons toggle | spaceship_power/v_power_toggle_weapons,?
L_B17 | operator mode next | seat_general/v_operator_mode_cycle_forward
L_B18 | operator mode previous | seat_general/v_operator_mode_cycle_back
L_HAT_UP | power to weapons | spaceship_power/v_engineering_assignment_weapons_increase
L_HAT_DOWN | power to engines | spaceship_power/v_engineering_assignment_engine_increase
L_HAT_RIGHT | reset power | spaceship_power/v_engineering_assignment_reset
L_B22 | camera | spaceship_view/v_view_cycle_fwd
`) },

  // Written for the third round, in the kinds of wording players use that
  // the rounds before missed: clipped words, axes as their two ends, hints
  // in brackets, plain descriptions, community words, other languages.
  { kit: 'x56', about: 'X56, a player who clips every word', rows: rows(`
S_TRG | fire grp 1 | spaceship_weapons/v_weapon_preset_fire_guns0
S_A | misl | spaceship_missiles/v_weapon_launch_missile
S_B | fire grp2 | spaceship_weapons/v_weapon_preset_fire_guns1
S_D | trgt under reticle | spaceship_targeting_advanced/v_target_under_reticle
S_LVR | CM | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_H1_UP | nxt tgt | spaceship_targeting_advanced/v_target_cycle_all_fwd
S_H1_DOWN | prev tgt | spaceship_targeting_advanced/v_target_cycle_all_back
S_H1_LEFT | prev hostile | spaceship_targeting_advanced/v_target_cycle_hostile_back
S_H1_RIGHT | nxt hostile | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
S_H2_UP | shld front | spaceship_defensive/v_shield_raise_level_forward
S_H2_DOWN | shld rear | spaceship_defensive/v_shield_raise_level_back
S_H2_RIGHT | shld rst | spaceship_defensive/v_shield_reset_level,?
S_X | roll (stick L/R) | spaceship_movement/v_roll
S_Y | pitch - stick fwd/bk | spaceship_movement/v_pitch
S_TWIST | yaw (twist) | spaceship_movement/v_yaw
S_MINI_X | strafe L/R | spaceship_movement/v_strafe_lateral
S_MINI_Y | strafe U/D | spaceship_movement/v_strafe_vertical
T_LEFT_LEVER | thrtl | spaceship_movement/v_strafe_longitudinal
T_RIGHT_LEVER | spd limiter | spaceship_movement/v_ifcs_speed_limiter_abs
T_E | boost / afterburner | spaceship_movement/v_afterburner
T_F | spc brake | spaceship_movement/v_space_brake
T_G | decoup | spaceship_movement/v_ifcs_vector_decoupling_toggle
T_H | eng pwr + | spaceship_power/v_engineering_assignment_engine_increase
T_I | wpn pwr + | spaceship_power/v_engineering_assignment_weapons_increase
T_SW1_UP | flt rdy | spaceship_general/v_flightready
T_SW2_UP | ldg gear | spaceship_movement/v_toggle_landing_system
T_T1_UP | QT | spaceship_quantum/v_toggle_qdrive_engagement
T_H3_UP | pin tgt | spaceship_targeting/v_target_pin_selected
T_H3_DOWN | msl mode | seat_general/v_toggle_missile_mode
T_H4_UP | nxt msl type | spaceship_missiles/v_weapon_cycle_missile_fwd
T_H4_DOWN | prev msl | spaceship_missiles/v_weapon_cycle_missile_back
T_STK | ping | spaceship_radar/v_invoke_ping
T_MINI_X | look L/R | spaceship_view/v_view_yaw
T_MINI_Y | look up/dn | spaceship_view/v_view_pitch
T_R4 | zoom (rotary) | spaceship_view/v_view_dynamic_zoom_abs
`) },

  { kit: 'gamepad', about: 'pad, a console player who says what should happen', rows: rows(`
GP_LS_Y | nose up and down | spaceship_movement/v_pitch
GP_RS_X | slide sideways | spaceship_movement/v_strafe_lateral
GP_RS_Y | go up and down | spaceship_movement/v_strafe_vertical
GP_RT_R2 | shoot | spaceship_weapons/v_weapon_preset_fire_guns0
GP_LT_L2 | shoot missiles | spaceship_missiles/v_weapon_launch_missile
GP_B_CIRCLE | make it stop | spaceship_movement/v_space_brake
GP_X_SQUARE | put the wheels down | spaceship_movement/v_deploy_landing_system
GP_Y_TRIANGLE | open the map | spaceship_hud/v_starmap
GP_LB_L1 | drop flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch
GP_DPAD_UP | turn the lights on | lights_controller/v_lights_on
GP_DPAD_DOWN | get out of the seat | seat_general/v_emergency_exit
GP_DPAD_LEFT | open the doors | spaceship_general/v_open_all_doors
GP_VIEW_CREATE | change the camera | spaceship_view/v_view_cycle_fwd
GP_MENU_OPTIONS | open mobiglas | spaceship_hud/mobiglas
GP_LS_PRESS | quantum jump | spaceship_quantum/v_toggle_qdrive_engagement
GP_RS_PRESS | look behind me | seat_general/v_view_look_behind
`) },

  { kit: 't16-hotas', about: 'T.16000M HOTAS, community words and words in their own order', rows: rows(`
S_B1 | guns | spaceship_weapons/v_weapon_preset_fire_guns0
S_B2 | missiles | spaceship_missiles/v_weapon_launch_missile
S_B3 | NAV | spaceship_movement/v_master_mode_set_nav
S_B4 | SCM | spaceship_movement/v_master_mode_set_scm
S_B5 | ESP | spaceship_movement/v_ifcs_toggle_esp
S_B6 | PIPs | spaceship_weapons/v_weapon_pip_toggle_lead_lag
S_B7 | ATC | spaceship_movement/v_atc_request
S_B8 | hail | spaceship_target_hailing/v_target_hail
S_B9 | trim | spaceship_movement/v_strafe_trim_set_short
S_B10 | cycle | ?
S_B11 | mode quantum | seat_general/v_toggle_quantum_mode
S_B12 | target whoever shoots me | spaceship_targeting_advanced/v_target_cycle_attacker_fwd,spaceship_targeting_advanced/v_target_cycle_attacker_reset,?
S_B13 | map open | spaceship_hud/v_starmap
S_B14 | gear | spaceship_movement/v_toggle_landing_system
S_HAT_UP | shields forward | spaceship_defensive/v_shield_raise_level_forward
S_HAT_DOWN | shields aft | spaceship_defensive/v_shield_raise_level_back
S_X | roll | spaceship_movement/v_roll
S_Y | pitch | spaceship_movement/v_pitch
S_TWIST | twist = yaw | spaceship_movement/v_yaw
T_THROTTLE | throttle / thrust | spaceship_movement/v_strafe_longitudinal
T_B1 | scraping | spaceship_salvage/v_salvage_toggle_fire_focused
T_B2 | EMP | spaceship_weapons/v_weapon_preset_emp,?
T_B3 | QT | spaceship_quantum/v_toggle_qdrive_engagement
T_B4 | quantum spool | spaceship_quantum/v_toggle_qdrive_engagement
T_B5 | G-safe | spaceship_movement/v_ifcs_toggle_gforce_safety
T_B6 | cruise | spaceship_movement/v_ifcs_throttle_swap_mode
T_B7 | coupled/decoupled | spaceship_movement/v_ifcs_vector_decoupling_toggle
T_POV_UP | pwr to shields | spaceship_power/v_engineering_assignment_shields_increase
T_POV_DOWN | pwr to engines | spaceship_power/v_engineering_assignment_engine_increase
T_POV_LEFT | pwr to weapons | spaceship_power/v_engineering_assignment_weapons_increase
T_MINI_X | strafe left/right | spaceship_movement/v_strafe_lateral
T_MINI_Y | strafe up/dwn | spaceship_movement/v_strafe_vertical
`) },

  { kit: 'x56', lang: 'de', about: 'X56, a player who writes German', rows: rows(`
S_X | Rollen | spaceship_movement/v_roll
S_Y | Nicken | spaceship_movement/v_pitch
S_TWIST | Gieren | spaceship_movement/v_yaw
S_TRG | Waffen feuern | spaceship_weapons/v_weapon_preset_fire_guns0
S_A | Raketen abfeuern | spaceship_missiles/v_weapon_launch_missile
S_B | Täuschkörper | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_D | nächstes Ziel | spaceship_targeting_advanced/v_target_cycle_all_fwd
S_LVR | nächster Feind | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
T_LEFT_LEVER | Schub | spaceship_movement/v_strafe_longitudinal
T_E | Nachbrenner | spaceship_movement/v_afterburner
T_F | Bremse | spaceship_movement/v_space_brake
T_G | Fahrwerk | spaceship_movement/v_toggle_landing_system
T_H | Landeanfrage | spaceship_movement/v_atc_request
T_SW1_UP | Licht an | lights_controller/v_lights_on
T_SW1_DOWN | Licht aus | lights_controller/v_lights_off
T_SW2_UP | Türen öffnen | spaceship_general/v_open_all_doors
T_T1_UP | Quantensprung | spaceship_quantum/v_toggle_qdrive_engagement
T_T2_UP | Sternenkarte | spaceship_hud/v_starmap
T_H3_UP | Schilde vorne | spaceship_defensive/v_shield_raise_level_forward
T_H4_UP | Energie auf Waffen | spaceship_power/v_engineering_assignment_weapons_increase
`) },

  { kit: 'gamepad', lang: 'fr', about: 'pad, a player who writes French', rows: rows(`
GP_LS_X | lacet | spaceship_movement/v_yaw
GP_LS_Y | tangage | spaceship_movement/v_pitch
GP_RS_X | roulis | spaceship_movement/v_roll
GP_RS_Y | monter / descendre | spaceship_movement/v_strafe_vertical
GP_RT_R2 | tirer | spaceship_weapons/v_weapon_preset_fire_guns0
GP_LT_L2 | lancer missiles | spaceship_missiles/v_weapon_launch_missile
GP_A_CROSS | postcombustion | spaceship_movement/v_afterburner
GP_B_CIRCLE | frein | spaceship_movement/v_space_brake
GP_X_SQUARE | train d'atterrissage | spaceship_movement/v_toggle_landing_system
GP_Y_TRIANGLE | saut quantique | spaceship_quantum/v_toggle_qdrive_engagement
GP_LB_L1 | leurres | spaceship_defensive/v_weapon_countermeasure_decoy_launch
GP_RB_R1 | cible suivante | spaceship_targeting_advanced/v_target_cycle_all_fwd
GP_DPAD_UP | boucliers avant | spaceship_defensive/v_shield_raise_level_forward
GP_DPAD_DOWN | lumières | lights_controller/v_lights
GP_DPAD_LEFT | carte stellaire | spaceship_hud/v_starmap
GP_DPAD_RIGHT | portes | spaceship_general/v_toggle_all_doors
GP_VIEW_CREATE | changer de vue | spaceship_view/v_view_cycle_fwd
`) },

  { kit: 'solr2', lang: 'es', about: 'SOL-R 2, a player who writes Spanish', rows: rows(`
R_X | alabeo | spaceship_movement/v_roll
R_Y | cabeceo | spaceship_movement/v_pitch
R_TWIST | guiñada | spaceship_movement/v_yaw
R_B1 | disparar | spaceship_weapons/v_weapon_preset_fire_guns0
R_B2 | lanzar misiles | spaceship_missiles/v_weapon_launch_missile
R_B3 | contramedidas | spaceship_defensive/v_weapon_countermeasure_decoy_launch
R_B5 | siguiente objetivo | spaceship_targeting_advanced/v_target_cycle_all_fwd
R_B6 | objetivo anterior | spaceship_targeting_advanced/v_target_cycle_all_back
L_LEVER | acelerador | spaceship_movement/v_strafe_longitudinal
L_B1 | tren de aterrizaje | spaceship_movement/v_toggle_landing_system
L_B2 | solicitar aterrizaje | spaceship_movement/v_atc_request
L_B3 | luces | lights_controller/v_lights
L_B4 | abrir puertas | spaceship_general/v_open_all_doors
L_B5 | salto cuántico | spaceship_quantum/v_toggle_qdrive_engagement
L_B6 | mapa estelar | spaceship_hud/v_starmap
L_B7 | escudos delanteros | spaceship_defensive/v_shield_raise_level_forward
L_B8 | energía a motores | spaceship_power/v_engineering_assignment_engine_increase
L_B9 | freno | spaceship_movement/v_space_brake
L_B10 | postcombustión | spaceship_movement/v_afterburner
`) },

  { kit: 't16-hosas', about: 'T.16000M pair, axes by their ends and hints on every box', rows: rows(`
R_X | roll L/R | spaceship_movement/v_roll
R_Y | pitch up/down | spaceship_movement/v_pitch
R_TWIST | yaw (twist R stick) | spaceship_movement/v_yaw
L_X | strafe left-right | spaceship_movement/v_strafe_lateral
L_Y | fwd/back thrust | spaceship_movement/v_strafe_longitudinal
L_TWIST | strafe up & down (twist) | spaceship_movement/v_strafe_vertical
R_WHEEL | zoom in/out | spaceship_view/v_view_dynamic_zoom_abs
L_WHEEL | speed limiter (wheel) | spaceship_movement/v_ifcs_speed_limiter_abs
R_B1 | Fire - group 1 | spaceship_weapons/v_weapon_preset_fire_guns0
R_B2 | missiles (thumb) | spaceship_missiles/v_weapon_launch_missile
R_B3 | Target - next hostile | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
R_B4 | target - prev hostile | spaceship_targeting_advanced/v_target_cycle_hostile_back
R_HAT_UP | shields - front | spaceship_defensive/v_shield_raise_level_forward
R_HAT_DOWN | shields - back | spaceship_defensive/v_shield_raise_level_back
R_HAT_LEFT | shields - left | spaceship_defensive/v_shield_raise_level_left
R_HAT_RIGHT | shields - right | spaceship_defensive/v_shield_raise_level_right
L_B1 | Boost (trigger) | spaceship_movement/v_afterburner
L_B2 | decoys / flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch
L_B3 | noise (chaff) | spaceship_defensive/v_weapon_countermeasure_noise_launch
L_B4 | Spacebrake - hold | spaceship_movement/v_space_brake
L_HAT_UP | look up (hat) | spaceship_view/v_view_pitch_up
L_HAT_DOWN | look down (hat) | spaceship_view/v_view_pitch_down
L_HAT_LEFT | look left (hat) | spaceship_view/v_view_yaw_left
L_HAT_RIGHT | look right (hat) | spaceship_view/v_view_yaw_right
`) },

  { kit: 'gpro', about: 'G PRO yoke, a hauler who says what each control does', rows: rows(`
Y_TURN | bank the ship | spaceship_movement/v_roll
Y_PUSH | nose up/down | spaceship_movement/v_pitch
Y_BLACK | speed (forward and back) | spaceship_movement/v_strafe_longitudinal
Y_BLUE | limit my speed | spaceship_movement/v_ifcs_speed_limiter_abs
Y_B1 | land the ship automatically | spaceship_movement/v_autoland
Y_B2 | ask for a landing pad | spaceship_movement/v_atc_request
Y_B3 | lower the landing gear | spaceship_movement/v_deploy_landing_system
Y_B4 | raise the landing gear | spaceship_movement/v_retract_landing_system
Y_B5 | spool up the quantum drive | spaceship_quantum/v_toggle_qdrive_engagement
Y_B6 | turn on all ship systems | spaceship_general/v_flightready
Y_B7 | open cargo doors | spaceship_general/v_open_all_doors
Y_B8 | shut the doors | spaceship_general/v_close_all_doors
Y_POV_UP | look around freely | spaceship_view/v_view_freelook_mode
Y_POV_DOWN | look behind the ship | seat_general/v_view_look_behind
Y_POV_LEFT | stop the ship | spaceship_movement/v_space_brake
Y_POV_RIGHT | open the galaxy map | spaceship_hud/v_starmap
Y_B15 | leave the pilot seat | seat_general/v_emergency_exit
Y_B16 | call the station to dock | spaceship_movement/v_toggle_docking_request
`) },

  { kit: 'solr4', about: 'SOL-R 4, a miner who writes it short and in the community\'s words', rows: rows(`
S_X | roll | spaceship_movement/v_roll
S_Y | pitch | spaceship_movement/v_pitch
S_TWIST | yaw | spaceship_movement/v_yaw
T_THROTTLE | thrtl fwd/bk | spaceship_movement/v_strafe_longitudinal
T_RUDDER | yaw (pedals) | spaceship_movement/v_yaw
T_KNOB | mining laser pwr | spaceship_mining/v_mining_throttle
S_B1 | fire laser | spaceship_mining/v_toggle_mining_laser_fire
S_B2 | fracture/extract | spaceship_mining/v_toggle_mining_laser_type
S_B3 | mod 1 | spaceship_mining/v_mining_use_consumable1
S_B4 | mod 2 | spaceship_mining/v_mining_use_consumable2
S_B5 | mod 3 | spaceship_mining/v_mining_use_consumable3
S_B6 | jettison cargo | spaceship_mining/v_jettison_volatile_cargo
S_HAT_UP | laser pwr + | spaceship_mining/v_increase_mining_throttle
S_HAT_DOWN | laser pwr - | spaceship_mining/v_decrease_mining_throttle
T_B1 | mining mode | seat_general/v_toggle_mining_mode
T_B2 | scan mode | seat_general/v_toggle_scan_mode
T_B3 | ping | spaceship_radar/v_invoke_ping
T_B4 | scan tgt | spaceship_scanning/v_scanning_trigger_scan
T_B5 | NAV mode | spaceship_movement/v_master_mode_set_nav
T_B6 | SCM mode | spaceship_movement/v_master_mode_set_scm
T_B7 | QT spool | spaceship_quantum/v_toggle_qdrive_engagement
T_B8 | ldg gear tog | spaceship_movement/v_toggle_landing_system
T_B9 | VTOL | spaceship_movement/v_vtol_toggle
T_B10 | pwr reset | spaceship_power/v_engineering_assignment_reset
T_POV_UP | shld pwr + | spaceship_power/v_engineering_assignment_shields_increase
T_POV_DOWN | shld pwr - | spaceship_power/v_engineering_assignment_shields_decrease
T_POV_LEFT | eng pwr + | spaceship_power/v_engineering_assignment_engine_increase
T_POV_RIGHT | eng pwr - | spaceship_power/v_engineering_assignment_engine_decrease
`) },

  { kit: 'gamepad', about: 'pad, a player on foot and in a buggy who describes what happens', rows: rows(`
GP_LS_X | walk sideways | player/gp_movex
GP_LS_Y | walk forwards and backwards | player/gp_movey
GP_RS_X | turn my head | player/gp_rotateyaw,?
GP_RT_R2 | shoot my gun | player/attack1
GP_LT_L2 | aim down sights | player/zoom
GP_A_CROSS | jump | player/jump
GP_B_CIRCLE | crouch down | player/crouch
GP_X_SQUARE | reload my gun | player/reload
GP_Y_TRIANGLE | swap weapons | player/nextweapon,?
GP_LB_L1 | turn flashlight on | player/toggle_flashlight
GP_RB_R1 | punch | player/weapon_melee
GP_LS_PRESS | run | player/sprint
GP_DPAD_DOWN | lie down | player/prone
GP_DPAD_UP | put weapon away | player/holster
GP_MENU_OPTIONS | open mobiglas | player/mobiglas,spaceship_hud/mobiglas
GP_VIEW_CREATE | third person | player/thirdperson
`) },

  { kit: 'gamepad', about: 'pad, a console player flying who says what should happen', rows: rows(`
GP_LS_X | turn the ship left and right | spaceship_movement/v_yaw
GP_LS_Y | fly forwards and backwards | spaceship_movement/v_strafe_longitudinal
GP_RS_X | tilt the ship sideways | spaceship_movement/v_roll
GP_RS_Y | point the nose up and down | spaceship_movement/v_pitch
GP_RT_R2 | shoot the main guns | spaceship_weapons/v_weapon_preset_fire_guns0
GP_LT_L2 | shoot the big guns | spaceship_weapons/v_weapon_preset_fire_guns1,?
GP_A_CROSS | send a missile | spaceship_missiles/v_weapon_launch_missile
GP_B_CIRCLE | make it stop | spaceship_movement/v_space_brake
GP_X_SQUARE | drop flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch
GP_Y_TRIANGLE | go really fast | spaceship_movement/v_afterburner,?
GP_LB_L1 | switch to the next enemy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
GP_RB_R1 | lock onto what I'm aiming at | spaceship_targeting_advanced/v_target_under_reticle,?
GP_DPAD_UP | put the wheels up | spaceship_movement/v_retract_landing_system
GP_DPAD_DOWN | put the wheels down | spaceship_movement/v_deploy_landing_system
GP_DPAD_LEFT | turn the lights on and off | lights_controller/v_lights,?
GP_DPAD_RIGHT | ask the tower to land | spaceship_movement/v_atc_request
GP_VIEW_CREATE | see the whole galaxy | spaceship_hud/v_starmap,?
GP_MENU_OPTIONS | start up the ship | spaceship_general/v_flightready
GP_LS_PRESS | jump to far away places | spaceship_quantum/v_toggle_qdrive_engagement,?
GP_RS_PRESS | get out of the chair | seat_general/v_emergency_exit
`) },
  { kit: 't16-hotas', about: 'T.16000M HOTAS, a player who leaves out vowels', rows: rows(`
S_B1 | fr grp 1 | spaceship_weapons/v_weapon_preset_fire_guns0
S_B2 | fr grp 2 | spaceship_weapons/v_weapon_preset_fire_guns1
S_B3 | msl lnch | spaceship_missiles/v_weapon_launch_missile
S_B4 | nxt msl | spaceship_missiles/v_weapon_cycle_missile_fwd
S_B5 | dcy | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_B6 | nse | spaceship_defensive/v_weapon_countermeasure_noise_launch
S_HAT_UP | tgt nxt hstl | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
S_HAT_DOWN | tgt prv hstl | spaceship_targeting_advanced/v_target_cycle_hostile_back
S_HAT_LEFT | nrst atkr | spaceship_targeting_advanced/v_target_cycle_attacker_reset
S_HAT_RIGHT | sub tgt nxt | spaceship_targeting_advanced/v_target_cycle_subitem_fwd
S_B7 | gmbl tgl | spaceship_weapons/v_weapon_gimbals_state_toggle
S_B8 | unlk tgt | spaceship_targeting/v_target_unlock
S_B9 | flt rdy | spaceship_general/v_flightready
S_B10 | ext seat | seat_general/v_emergency_exit
S_X | rl | spaceship_movement/v_roll,?
S_Y | ptch | spaceship_movement/v_pitch
S_TWIST | yw | spaceship_movement/v_yaw,?
T_THROTTLE | thrttl | spaceship_movement/v_strafe_longitudinal
T_B1 | bst | spaceship_movement/v_afterburner,?
T_B2 | spc brk | spaceship_movement/v_space_brake
T_B3 | dcpld tgl | spaceship_movement/v_ifcs_vector_decoupling_toggle
T_B4 | lndg gr | spaceship_movement/v_toggle_landing_system
T_B5 | qntm | spaceship_quantum/v_toggle_qdrive_engagement
T_B6 | hdlts | lights_controller/v_lights,?
T_POV_UP | pwr wpn + | spaceship_power/v_engineering_assignment_weapons_increase
T_POV_DOWN | pwr wpn - | spaceship_power/v_engineering_assignment_weapons_decrease
T_POV_LEFT | shld frnt | spaceship_defensive/v_shield_raise_level_forward
T_POV_RIGHT | shld rst | spaceship_defensive/v_shield_reset_level
T_MINI_X | strf l/r | spaceship_movement/v_strafe_lateral
T_MINI_Y | strf u/d | spaceship_movement/v_strafe_vertical
T_B8 | spd lmtr + | spaceship_movement/v_ifcs_speed_limiter_increment,spaceship_movement/v_ifcs_speed_limiter_up
T_B9 | spd lmtr - | spaceship_movement/v_ifcs_speed_limiter_decrement,spaceship_movement/v_ifcs_speed_limiter_down
T_B10 | req lndg | spaceship_movement/v_atc_request
T_B11 | pin tgt | spaceship_targeting/v_target_pin_selected
T_B12 | ping rdr | spaceship_radar/v_invoke_ping
T_B13 | mbgls | spaceship_hud/mobiglas,?
T_B14 | dr tgl | spaceship_general/v_toggle_all_doors,?
`) },
  { kit: 'x56', about: 'X56, a player from other space and flight games', rows: rows(`
S_TRG | primary weapons | spaceship_weapons/v_weapon_preset_fire_guns0
S_A | fire secondaries | spaceship_weapons/v_weapon_preset_fire_guns1,?
S_B | pickle missiles | spaceship_missiles/v_weapon_launch_missile,?
S_D | select target ahead | spaceship_targeting_advanced/v_target_under_reticle
S_LVR | chaff | spaceship_defensive/v_weapon_countermeasure_noise_launch
S_STK | heat flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_H1_UP | next hostile target | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
S_H1_DOWN | prev hostile target | spaceship_targeting_advanced/v_target_cycle_hostile_back
S_H1_LEFT | highest threat | spaceship_targeting_advanced/v_target_cycle_attacker_fwd,spaceship_targeting_advanced/v_target_cycle_attacker_reset,?
S_H1_RIGHT | next subsystem | spaceship_targeting_advanced/v_target_cycle_subitem_fwd
S_H2_UP | pips to shields | spaceship_power/v_engineering_assignment_shields_increase
S_H2_DOWN | pips to weapons | spaceship_power/v_engineering_assignment_weapons_increase
S_H2_LEFT | pips to engines | spaceship_power/v_engineering_assignment_engine_increase
S_H2_RIGHT | balance power | spaceship_power/v_engineering_assignment_reset
T_E | flight assist off | spaceship_movement/v_ifcs_vector_decoupling_on
T_F | airbrake | spaceship_movement/v_space_brake
T_G | frame shift drive | spaceship_quantum/v_toggle_qdrive_engagement
T_H | supercruise | spaceship_quantum/v_toggle_qdrive_engagement
T_I | landing gear (toggle) | spaceship_movement/v_toggle_landing_system
T_SW1_UP | FA toggle | spaceship_movement/v_ifcs_vector_decoupling_toggle
T_SW1_DOWN | speedbrake | spaceship_movement/v_space_brake
T_SW2_UP | comms | comms/v_comm_push_to_talk,?
T_SW2_DOWN | recenter trackir | player_input_optical_tracking/headtrack_recenter_device,?
T_SW3_UP | galaxy map | spaceship_hud/v_starmap
T_SW3_DOWN | system map | spaceship_hud/v_starmap
T_T1_UP | gear up | spaceship_movement/v_retract_landing_system
T_T1_DOWN | gear down | spaceship_movement/v_deploy_landing_system
T_LEFT_LEVER | throttle (fwd/rev) | spaceship_movement/v_strafe_longitudinal
T_RIGHT_LEVER | vertical thrusters | spaceship_movement/v_strafe_vertical
S_X | bank | spaceship_movement/v_roll
S_Y | elevator | spaceship_movement/v_pitch,?
S_TWIST | rudder | spaceship_movement/v_yaw
T_MINI_X | lateral thrust | spaceship_movement/v_strafe_lateral
T_MINI_Y | vertical thrust | spaceship_movement/v_strafe_vertical
`) },
  { kit: 'vp-hotas', about: 'VIRPIL HOTAS, words in their own order and hints after dashes', rows: rows(`
S_B1 | guns - group one | spaceship_weapons/v_weapon_preset_fire_guns0
S_B2 | missiles - launch | spaceship_missiles/v_weapon_launch_missile
S_B3 | missile type next | spaceship_missiles/v_weapon_cycle_missile_fwd
S_B4 | target nearest | spaceship_targeting_advanced/v_target_cycle_all_reset
S_B5 | mode scm | spaceship_movement/v_master_mode_set_scm
S_B6 | mode nav | spaceship_movement/v_master_mode_set_nav
S_B7 | gear landing | spaceship_movement/v_toggle_landing_system
S_B8 | shields front raise | spaceship_defensive/v_shield_raise_level_forward
S_B9 | doors open all | spaceship_general/v_open_all_doors
S_B10 | power engines more | spaceship_power/v_engineering_assignment_engine_increase
S_B11 | decoys panic | spaceship_defensive/v_weapon_countermeasure_decoy_launch_panic
S_B12 | map star | spaceship_hud/v_starmap
S_X | roll (stick x) | spaceship_movement/v_roll
S_Y | pitch (stick y) | spaceship_movement/v_pitch
S_TWIST | yaw - twist | spaceship_movement/v_yaw
S_MINI_X | strafe L/R (ministick) | spaceship_movement/v_strafe_lateral
S_MINI_Y | strafe U/D (ministick) | spaceship_movement/v_strafe_vertical
T_LEFT_LEVER | throttle / thrust | spaceship_movement/v_strafe_longitudinal
T_RIGHT_LEVER | speed limit (lever) | spaceship_movement/v_ifcs_speed_limiter_abs
T_AUX | zoom in/out | spaceship_view/v_view_dynamic_zoom_abs
T_MINI_X | look l-r | spaceship_view/v_view_yaw
T_MINI_Y | look u-d | spaceship_view/v_view_pitch
T_DIAL_SR | convergence near/far | spaceship_weapons/v_weapon_convergence_distance_abs
T_B1 | QT - spool & jump | spaceship_quantum/v_toggle_qdrive_engagement
T_B2 | ESP (hold) | spaceship_movement/v_ifcs_esp_hold
T_B3 | lights (ground vehicle) | lights_controller/v_lights,?
T_B4 | boost - afterburner | spaceship_movement/v_afterburner
T_B5 | cycle - targets | spaceship_targeting_advanced/v_target_cycle_all_fwd
T_B6 | hail - comms | spaceship_target_hailing/v_target_hail
T_B7 | EMP | spaceship_weapons/v_weapon_preset_emp
T_B8 | trim - set | spaceship_movement/v_strafe_trim_set_short
T_B9 | trim - release | spaceship_movement/v_strafe_trim_reset_short
T_B10 | salvage scraping | spaceship_salvage/v_salvage_toggle_fire_focused,?
`) },
  { kit: 'vp-hosas', about: 'VIRPIL HOSAS, an org pilot in the community\'s words', rows: rows(`
L_B1 | IFCS toggle | ?
L_B2 | cycle fire mode | ?
L_B3 | cycle weapons | spaceship_weapons/v_weapon_preset_next,?
L_B4 | cycle gimbal | spaceship_weapons/v_weapon_gimbals_state_toggle,?
L_B5 | QED | ?
L_B6 | snare | spaceship_weapons/v_weapon_preset_set_quantum_snare,?
L_B7 | F key interact | player_choice/pc_interaction_mode,?
L_B8 | PIT menu | player_choice/pc_personal_thought,?
L_B9 | MFD next page | vehicle_mfd/v_mfd_interact_cycle_forwards_short,?
L_B10 | coolers + | spaceship_general/v_cooler_throttle_up
L_B11 | hardpoints | ?
L_B12 | cap to weapons | ?
R_B1 | tractor beam further | spaceship_salvage/tractor_beam_vehicle_increase_distance,?
R_B2 | distortion guns | ?
R_B3 | stow weapon | player/holster
R_B4 | ATC | spaceship_movement/v_atc_request
R_B5 | QT | spaceship_quantum/v_toggle_qdrive_engagement
R_B6 | cruise | spaceship_movement/v_ifcs_throttle_swap_mode
R_B7 | scraping | spaceship_salvage/v_salvage_toggle_fire_focused
R_B8 | fracture | spaceship_salvage/v_salvage_toggle_fire_fracture,?
R_B9 | hail | spaceship_target_hailing/v_target_hail
R_B10 | ping | spaceship_radar/v_invoke_ping
R_B11 | scan | spaceship_scanning/v_scanning_trigger_scan
R_B12 | cycle cams | spaceship_view/v_view_cycle_fwd,?
`) },
  { kit: 'gamepad', lang: 'it', about: 'pad, a player who writes Italian', rows: rows(`
GP_RT_R2 | sparare con i cannoni | spaceship_weapons/v_weapon_preset_fire_guns0
GP_LT_L2 | lanciare missili | spaceship_missiles/v_weapon_launch_missile
GP_A_CROSS | esche | spaceship_defensive/v_weapon_countermeasure_decoy_launch
GP_B_CIRCLE | freno | spaceship_movement/v_space_brake
GP_X_SQUARE | bersaglio successivo | spaceship_targeting_advanced/v_target_cycle_all_fwd
GP_DPAD_DOWN | carrello di atterraggio | spaceship_movement/v_toggle_landing_system
GP_DPAD_UP | mappa stellare | spaceship_hud/v_starmap
`) },
  { kit: 'solr2', lang: 'pt', about: 'SOL-R 2, a player who writes Portuguese', rows: rows(`
L_B1 | atirar | spaceship_weapons/v_weapon_preset_fire_guns0
L_B2 | lançar mísseis | spaceship_missiles/v_weapon_launch_missile
L_B3 | próximo inimigo | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
L_B4 | trem de pouso | spaceship_movement/v_toggle_landing_system
L_B5 | ligar luzes | lights_controller/v_lights_on
L_B6 | escudos frente | spaceship_defensive/v_shield_raise_level_forward
L_B7 | salto quântico | spaceship_quantum/v_toggle_qdrive_engagement
`) },
  { kit: 't16-hotas', lang: 'pl', about: 'T.16000M HOTAS, a player who writes Polish', rows: rows(`
S_B1 | strzelaj z działek | spaceship_weapons/v_weapon_preset_fire_guns0
S_B2 | odpal rakiety | spaceship_missiles/v_weapon_launch_missile
S_B3 | flary | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_B4 | następny wróg | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
T_B1 | podwozie | spaceship_movement/v_toggle_landing_system
T_B2 | otwórz drzwi | spaceship_general/v_open_all_doors
T_B3 | skok kwantowy | spaceship_quantum/v_toggle_qdrive_engagement
`) },
  { kit: 'x56', about: 'X56, a pilot who writes one wording per hat and rocker, with notes after the names', rows: rows(`
S_H1_UP | strafe up/dn | spaceship_movement/v_strafe_up
S_H1_DOWN | strafe up/dn | spaceship_movement/v_strafe_down
S_H1_LEFT | Strafe - left hat | spaceship_movement/v_strafe_left
S_H1_RIGHT | Strafe - left hat | spaceship_movement/v_strafe_right
S_H2_LEFT | shld L/R | spaceship_defensive/v_shield_raise_level_left
S_H2_RIGHT | shld L/R | spaceship_defensive/v_shield_raise_level_right
T_H3_UP | mining pwr +/- | spaceship_mining/v_increase_mining_throttle
T_H3_DOWN | mining pwr +/- | spaceship_mining/v_decrease_mining_throttle
S_A | missiles +/- | ?
S_B | throttle fwd/back | ?
S_TRG | guns - both groups | spaceship_weapons/v_weapon_preset_fire_guns0,?
S_D | CM | spaceship_defensive/v_weapon_countermeasure_decoy_launch,?
S_STK | Spacebrake - full stop | spaceship_movement/v_space_brake
S_LVR | ab | spaceship_movement/v_afterburner
T_E | mm cycle | spaceship_movement/v_master_mode_cycle
T_F | op mode nxt | seat_general/v_operator_mode_cycle_forward
T_G | cool up | spaceship_general/v_cooler_throttle_up
T_H | rll L | spaceship_movement/v_roll_left
S_X | roll (stick X) | spaceship_movement/v_roll
S_Y | pitch - stick fwd/bk | spaceship_movement/v_pitch
T_LEFT_LEVER | thrtl (left lever) | spaceship_movement/v_strafe_longitudinal
T_T1_UP | emp | spaceship_weapons/v_weapon_preset_emp
T_T1_DOWN | torps | spaceship_missiles/v_weapon_launch_missile
T_T2_UP | call the tower | spaceship_movement/v_atc_request
T_T2_DOWN | open my phone | spaceship_hud/mobiglas
T_T3_UP | mining lazer | spaceship_mining/v_toggle_mining_laser_fire
`) },
  { kit: 'gamepad', lang: 'nl', about: 'pad, a player who writes Dutch', rows: rows(`
GP_RT_R2 | kanonnen afvuren | spaceship_weapons/v_weapon_preset_fire_guns0
GP_LT_L2 | raketten lanceren | spaceship_missiles/v_weapon_launch_missile
GP_Y_TRIANGLE | landingsgestel | spaceship_movement/v_toggle_landing_system
GP_X_SQUARE | volgende vijand | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
GP_B_CIRCLE | lokmiddelen | spaceship_defensive/v_weapon_countermeasure_decoy_launch
GP_A_CROSS | naverbrander | spaceship_movement/v_afterburner
GP_DPAD_UP | sterrenkaart | spaceship_hud/v_starmap
GP_DPAD_DOWN | koplampen | lights_controller/v_lights
`) },
  { kit: 'x56', about: 'X56, a pilot who names the thing before the doing, in nouns, with notes on pressing', rows: rows(`
S_TRG | decoys - double tap | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_A | gear deployment | spaceship_movement/v_deploy_landing_system
S_B | gear retraction | spaceship_movement/v_retract_landing_system
S_D | toggling gear | spaceship_movement/v_toggle_landing_system
S_H2_UP | shields front, more | spaceship_defensive/v_shield_raise_level_forward
S_H2_DOWN | rear shields, more | spaceship_defensive/v_shield_raise_level_back
T_E | boost - my fav | spaceship_movement/v_afterburner
T_F | spacebrake - hold | spaceship_movement/v_space_brake
T_G | quantum drive engagement | spaceship_quantum/v_toggle_qdrive_engagement
T_H | headlights toggling | lights_controller/v_lights
`) },
  { kit: 'gpro', about: 'G PRO yoke, a pilot who says what each control does, in the third person', rows: rows(`
Y_B1 | closes the doors | spaceship_general/v_close_all_doors
Y_B2 | opens the doors | spaceship_general/v_open_all_doors
Y_B3 | changes camera | spaceship_view/v_view_cycle_fwd
Y_B4 | makes the ship stop | spaceship_movement/v_space_brake
Y_B5 | unlocks the doors | spaceship_general/v_unlock_all_doors
Y_B6 | enables decoupled mode | spaceship_movement/v_ifcs_vector_decoupling_on
Y_B7 | turns on the headlights | lights_controller/v_lights_on
Y_B8 | targets the next hostile one | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
Y_B15 | previous one hostile | spaceship_targeting_advanced/v_target_cycle_hostile_back
Y_B16 | mining module one | spaceship_mining/v_mining_use_consumable1
Y_B17 | launch noise | spaceship_defensive/v_weapon_countermeasure_noise_launch
Y_B18 | countermeasures: noise | spaceship_defensive/v_weapon_countermeasure_noise_launch,?
`) },
  { kit: 'vp-hotas', about: 'VIRPIL HOTAS, a pilot who adds a remark after a dash or a colon on when to use each', rows: rows(`
S_B1 | G-safe toggle - avoid blackout | spaceship_movement/v_ifcs_toggle_gforce_safety
S_B2 | Lights - for caves | lights_controller/v_lights
S_B3 | Look behind - check six | seat_general/v_view_look_behind
S_B4 | Reset shields - after fight | spaceship_defensive/v_shield_reset_level
S_B5 | ESP - dogfights | spaceship_movement/v_ifcs_toggle_esp
S_B6 | Boost: for escapes | spaceship_movement/v_afterburner
S_B7 | Decoupled - drifting | spaceship_movement/v_ifcs_vector_decoupling_toggle
S_B8 | Mobiglas - menu | spaceship_hud/mobiglas
S_B9 | Gear - before landing | spaceship_movement/v_toggle_landing_system
S_B10 | Pin target - for later | spaceship_targeting/v_target_pin_selected
S_B11 | shift + fire missiles | spaceship_missiles/v_weapon_launch_missile
S_B12 | mod: next hostile | spaceship_targeting_advanced/v_target_cycle_hostile_fwd
S_B13 | ping + modifier | spaceship_radar/v_invoke_ping
S_B14 | decoys [shift] | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_B15 | Spacebrake - when in a pinch | spaceship_movement/v_space_brake
`) },
  { kit: 'solr4', about: 'SOL-R 4, a pilot who says in everyday words what each control does', rows: rows(`
S_B1 | leave the chair | seat_general/v_emergency_exit
S_B2 | fire the cannons | spaceship_weapons/v_weapon_preset_fire_guns0
S_B3 | jettison the load | spaceship_mining/v_jettison_volatile_cargo
S_B4 | use the headlamp | lights_controller/v_lights
S_B5 | dump the cargo | spaceship_mining/v_jettison_volatile_cargo
S_B6 | galaxy map | spaceship_hud/v_starmap
S_B7 | pew pew | spaceship_weapons/v_weapon_preset_fire_guns0
S_B8 | mic | player_input_optical_tracking/foip_pushtotalk
S_B9 | next wingman | spaceship_targeting_advanced/v_target_cycle_friendly_fwd
S_B10 | check six | seat_general/v_view_look_behind
S_B11 | leave the cockpit | seat_general/v_emergency_exit
S_B12 | lock whatever is in the crosshairs | spaceship_targeting_advanced/v_target_under_reticle
S_B13 | nitro | spaceship_movement/v_afterburner
S_B14 | tobii | player_input_optical_tracking/headtrack_enabled
`) },
  { kit: 'solr4', about: 'SOL-R 4, a pilot who says what should happen, in verbs and things, with how to press', rows: rows(`
S_B1 | make the ship stop fast | spaceship_movement/v_space_brake
S_B2 | get out of the pilot seat | seat_general/v_emergency_exit
S_B3 | see better at night | seat_general/v_light_amplification_toggle
S_B4 | throw the cargo overboard | spaceship_mining/v_jettison_volatile_cargo
S_B5 | wheels out | spaceship_movement/v_deploy_landing_system
S_B6 | put the wheels away | spaceship_movement/v_retract_landing_system
S_B7 | let go of the target | spaceship_targeting/v_target_unlock
S_B8 | hold to talk | player_input_optical_tracking/foip_pushtotalk
S_B9 | tap for boost | spaceship_movement/v_afterburner
S_B10 | slow the ship down | spaceship_movement/v_space_brake,?
S_B11 | drop something to fool missiles | spaceship_defensive/v_weapon_countermeasure_decoy_launch
S_B12 | turn on the lamps | lights_controller/v_lights_on
S_B13 | shut the ramps | spaceship_general/v_close_all_doors
S_B14 | look around without turning the ship | spaceship_view/v_view_freelook_mode
S_B15 | land the ship by itself | spaceship_movement/v_autoland
S_B16 | find the nearest bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_reset
S_B17 | blow up the ship | spaceship_general/v_self_destruct
S_B18 | put more energy into the shields | spaceship_power/v_engineering_assignment_shields_increase
S_B19 | clean the visor | spaceship_hud/visor_wipe
S_B20 | scan the area | spaceship_scanning/v_scanning_trigger_scan
S_B21 | leave the ship in a hurry | seat_general/v_eject
S_B22 | hold to see the map | spaceship_hud/v_starmap
S_B23 | press twice to fire a missile | spaceship_missiles/v_weapon_launch_missile
S_HAT_UP | nose goes up | spaceship_movement/v_pitch_up
S_HAT_DOWN | nose goes down | spaceship_movement/v_pitch_down
T_B1 | ask the station for a place to dock | spaceship_movement/v_toggle_docking_request
T_B2 | get the ship ready to fly | spaceship_general/v_flightready
T_B3 | make the guns stop moving | spaceship_weapons/v_weapon_gimbals_state_toggle
T_B4 | zoom the camera in | spaceship_view/v_view_zoom_in
T_B5 | sound the horn | vehicle_general/v_horn,?
`) },
];
