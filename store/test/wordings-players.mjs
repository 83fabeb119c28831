// Player wordings for measuring how well a filled-in form is read: what
// players write in the boxes of the blank forms, and the game action each
// one means.
//
// This set was written by someone who never saw how the boxes are read
// nor the wordings it was tuned on. Each form is one imagined player, in
// that player's own voice, filling only the boxes they would use: a
// dogfighter, a miner, a salvager, a hauler, a console player new to PC, a
// ground and FPS player, a racer, a turret gunner, and three players who
// write in German, French and Spanish.
//
// One row a line: box | what the player typed | the action or actions meant
// | kind. Several actions joined with "," are all right answers. "?" alone,
// or added after the actions, marks a wording that is truly ambiguous or
// fits no action: asking the player is then a right answer too.
// " (inverted)" after the actions means the player asked for the axis the
// other way round.
//
// Kinds, one a row:
//   plain      a plain description ("stop the ship", "less laser power")
//   shorthand  clipped words (prev, trgt, misl, shld, grp, pwr, CM ...)
//   pair       an axis written as its two ends ("strafe L/R", "fwd/back")
//   hint       a hint in parentheses or after a dash ("Yaw - rocker")
//   typo       a slip a reader fixes without noticing ("lnading gear")
//   community  the players' own words (SCM, NAV, QT, ESP, PIPs, scrape ...)
//   order      other word order or a short sentence ("twist = yaw")
//   label      close to the game's own label ("Request Landing")
//   foreign    German, French or Spanish
import { rows } from './wording-rows.mjs';

export const PLAYER_WORDINGS = [
  { kit: 'x56', lang: 'en', about: 'X56, a dogfighter in a light fighter who hunts bounties in SCM', rows: rows(`
S_TRG | guns | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | plain
S_A | missiles (hold to lock and fire) | spaceship_missiles/v_weapon_launch_missile | hint
S_B | pin trgt | spaceship_targeting/v_target_pin_selected, spaceship_targeting/v_target_toggle_pin_index_1 | shorthand
S_STK | lock whatever is under my crosshair | spaceship_targeting_advanced/v_target_under_reticle | order
S_D | grp 2 fire | spaceship_weapons/v_weapon_preset_fire_guns1 | shorthand
S_LVR | ESP (hold) | spaceship_movement/v_ifcs_esp_hold | community
S_H1_UP | Strafe up | spaceship_movement/v_strafe_up | label
S_H1_DOWN | down thrusters | spaceship_movement/v_strafe_down | plain
S_H1_LEFT | slide left | spaceship_movement/v_strafe_left | plain
S_H1_RIGHT | stafe right | spaceship_movement/v_strafe_right | typo
S_H2_UP | next hostile | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
S_H2_DOWN | prev hostile | spaceship_targeting_advanced/v_target_cycle_hostile_back | shorthand
S_H2_LEFT | target whoever is shooting me | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | order
S_H2_RIGHT | closest bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_reset | plain
S_POV_UP | shields front | spaceship_defensive/v_shield_raise_level_forward | plain
S_POV_DOWN | shld rear | spaceship_defensive/v_shield_raise_level_back | shorthand
S_POV_LEFT | shields - even them out | spaceship_defensive/v_shield_reset_level | hint
S_POV_RIGHT | Look behind | seat_general/v_view_look_behind | label
S_X | roll | spaceship_movement/v_roll | label
S_Y | Pitch - inverted | spaceship_movement/v_pitch (inverted) | hint
S_TWIST | yaw (twist grip) | spaceship_movement/v_yaw | hint
S_MINI_X | strafe L/R | spaceship_movement/v_strafe_lateral | pair
S_MINI_Y | strafe U/D | spaceship_movement/v_strafe_vertical | pair
T_LEFT_LEVER | Throttle | spaceship_movement/v_strafe_longitudinal | label
T_MINI_X | look L-R | spaceship_view/v_view_yaw, vehicle_general/v_view_yaw | pair
T_MINI_Y | look up dn | spaceship_view/v_view_pitch, vehicle_general/v_view_pitch | pair
T_E | Boost | spaceship_movement/v_afterburner | label
T_F | spacebreak | spaceship_movement/v_space_brake | typo
T_G | CM decoys | spaceship_defensive/v_weapon_countermeasure_decoy_launch | shorthand
T_H | noise | spaceship_defensive/v_weapon_countermeasure_noise_launch | community
T_I | cpl/dcpl | spaceship_movement/v_ifcs_vector_decoupling_toggle | shorthand
T_SW1_UP | SCM | spaceship_movement/v_master_mode_set_scm | community
T_SW1_DOWN | NAV | spaceship_movement/v_master_mode_set_nav | community
T_SW2_UP | gimbals locked or free | spaceship_weapons/v_weapon_gimbals_state_toggle | plain
T_SW2_DOWN | Aim Mode - Cycle | spaceship_weapons/v_weapon_aim_type_cycle | label
T_SW3_UP | GSAFE | spaceship_movement/v_ifcs_toggle_gforce_safety | community
T_T1_UP | flight ready | spaceship_general/v_flightready, vehicle_general/v_flightready | community
T_T2_UP | gear | spaceship_movement/v_toggle_landing_system | plain
T_T3_UP | lights | lights_controller/v_lights | plain
T_T4_UP | look ahead | spaceship_targeting/v_look_ahead_enable | label
T_H3_UP | more power to the guns | spaceship_power/v_engineering_assignment_weapons_increase | plain
T_H3_DOWN | eng pwr + | spaceship_power/v_engineering_assignment_engine_increase | shorthand
T_H3_LEFT | shield pips up | spaceship_power/v_engineering_assignment_shields_increase | community
T_H3_RIGHT | reset pips | spaceship_power/v_engineering_assignment_reset | community
T_H4_UP | EMP | spaceship_weapons/v_weapon_preset_emp | community
T_H4_DOWN | QED snare | spaceship_weapons/v_weapon_preset_qid_pulse | community
T_H4_LEFT | lock | ? | plain
T_R3 | Speed Limiter | spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel | label
T_R4 | convergence | spaceship_weapons/v_weapon_convergence_distance_abs, spaceship_weapons/v_weapon_convergence_distance_rel | plain
T_SLD | PIPs lead/lag | spaceship_weapons/v_weapon_pip_toggle_lead_lag | community
T_STK | ATC | spaceship_movement/v_atc_request | community
T_LL28 | self destruct | spaceship_general/v_self_destruct | label
T_LL29 | (spare) | ? | plain
`) },

  { kit: 't16-hotas', lang: 'en', about: 'T.16000M and TWCS, a Prospector miner who quantums out to the belts alone', rows: rows(`
S_X | roll (stick sideways) | spaceship_movement/v_roll | hint
S_Y | nose up / down | spaceship_movement/v_pitch | pair
S_WHEEL | mining power | spaceship_mining/v_mining_throttle | plain
S_B1 | fire laser | spaceship_mining/v_toggle_mining_laser_fire | plain
S_B2 | laser type (fracture/extract) | spaceship_mining/v_toggle_mining_laser_type | hint
S_B3 | mining mode | seat_general/v_toggle_mining_mode, seat_general/v_set_mining_mode | plain
S_B4 | ping the rocks | spaceship_radar/v_invoke_ping | plain
S_HAT_UP | laser pwr up | spaceship_mining/v_increase_mining_throttle | shorthand
S_HAT_DOWN | less laser power | spaceship_mining/v_decrease_mining_throttle | plain
S_HAT_LEFT | module 1 | spaceship_mining/v_mining_use_consumable1 | community
S_HAT_RIGHT | modlue 2 | spaceship_mining/v_mining_use_consumable2 | typo
S_B5 | jettison cargo | spaceship_mining/v_jettison_volatile_cargo | label
S_B6 | use the third module | spaceship_mining/v_mining_use_consumable3 | plain
S_B7 | laser hi/lo | spaceship_mining/v_mining_use_permanent_modifier | shorthand
S_B8 | mode: scanning | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | order
S_B9 | scan angle wider | spaceship_scanning/v_inc_scan_focus_level | order
S_B10 | narrow the scan | spaceship_scanning/v_dec_scan_focus_level | plain
S_B11 | Activate Scanning | spaceship_scanning/v_scanning_trigger_scan | label
T_THROTTLE | thrust fwd/back | spaceship_movement/v_strafe_longitudinal | pair
T_MINI_X | strafe left right | spaceship_movement/v_strafe_lateral | pair
T_MINI_Y | up/down thrusters (inverted) | spaceship_movement/v_strafe_vertical (inverted) | pair
T_ROCKER | yaw - rocker | spaceship_movement/v_yaw | hint
T_WHEEL | speed limit | spaceship_movement/v_ifcs_speed_limiter_rel, spaceship_movement/v_ifcs_speed_limiter_abs | plain
T_B1 | Spacebrake | spaceship_movement/v_space_brake | label
T_B2 | afterburner | spaceship_movement/v_afterburner | community
T_B3 | quantum | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, ? | community
T_B4 | lnading gear | spaceship_movement/v_toggle_landing_system | typo
T_B5 | Request Landing | spaceship_movement/v_atc_request | label
T_B6 | doors | spaceship_general/v_toggle_all_doors, vehicle_general/v_toggle_all_doors | plain
T_B7 | cycle targets (rocks too) | spaceship_targeting_advanced/v_target_cycle_all_fwd | hint
T_B8 | headlights | lights_controller/v_lights | label
T_B9 | drop my target | spaceship_targeting/v_target_unlock | plain
T_B10 | night vision | seat_general/v_light_amplification_toggle | plain
T_B11 | power on/off | spaceship_power/v_power_toggle, spaceship_general/v_flightready, ? | plain
T_POV_UP | mobiglas | spaceship_hud/mobiglas, player/mobiglas, vehicle_general/mobiglas | label
T_POV_DOWN | star map | spaceship_hud/v_starmap, player/v_starmap, vehicle_general/v_starmap | plain
T_POV_LEFT | next op mode | seat_general/v_operator_mode_cycle_forward | shorthand
T_POV_RIGHT | wipe visor | spaceship_hud/visor_wipe, player/visor_wipe, vehicle_general/visor_wipe | plain
`) },

  { kit: 'vp-hosas', lang: 'en', about: 'VIRPIL dual sticks, a Vulture salvager who scrapes hulls and sells the boxes', rows: rows(`
R_X | Roll - stick side to side | spaceship_movement/v_roll | hint
R_Y | pitch up/dn | spaceship_movement/v_pitch | pair
R_TWIST | twist = yaw | spaceship_movement/v_yaw | order
R_B1 | scrape | spaceship_salvage/v_salvage_toggle_fire_focused | community
R_B2 | fire fracture | spaceship_salvage/v_salvage_toggle_fire_fracture | label
R_B3 | desintegrate | spaceship_salvage/v_salvage_toggle_fire_disintegrate | typo
R_B4 | salvage gimbal | spaceship_salvage/v_salvage_toggle_gimbal_mode | label
R_B5 | re-center the salvage heads | spaceship_salvage/v_salvage_reset_gimbal | plain
R_B13 | beam spacing + | spaceship_salvage/v_salvage_increase_beam_spacing | shorthand
R_B15 | tighten the beams | spaceship_salvage/v_salvage_decrease_beam_spacing | plain
R_B14 | cycle modifiers | spaceship_salvage/v_salvage_cycle_modifiers_focused | community
R_B16 | beam axis (horizontal / vertical) | spaceship_salvage/v_salvage_toggle_beam_spacing_axis | hint
R_B17 | left head only | spaceship_salvage/v_salvage_focus_left | plain
R_B19 | focus rihgt head | spaceship_salvage/v_salvage_focus_right | typo
R_B18 | both heads | spaceship_salvage/v_salvage_focus_all_heads | plain
R_B20 | fracture tool focus | spaceship_salvage/v_salvage_focus_fracture | order
L_X | strafe sideways | spaceship_movement/v_strafe_lateral | plain
L_Y | forward/backward thrust | spaceship_movement/v_strafe_longitudinal | pair
L_TWIST | vertical strafe (twist) | spaceship_movement/v_strafe_vertical | hint
L_BRAKE | brake lever - spacebrake | spaceship_movement/v_space_brake | hint
L_MINI_X | look left / right | spaceship_view/v_view_yaw, vehicle_general/v_view_yaw | label
L_MINI_Y | look up & down (inverted) | spaceship_view/v_view_pitch, vehicle_general/v_view_pitch (inverted) | pair
L_B1 | salvage mode | seat_general/v_toggle_salvage_mode, seat_general/v_set_salvage_mode | plain
L_B2 | tractor beam further out | spaceship_salvage/tractor_beam_vehicle_increase_distance | plain
L_B3 | tractor in | spaceship_salvage/tractor_beam_vehicle_decrease_distance | shorthand
L_B4 | decoupled | spaceship_movement/v_ifcs_vector_decoupling_toggle | community
L_B5 | cargo loading request | spaceship_movement/v_atc_loading_area_request | order
L_B6 | hail | spaceship_target_hailing/v_target_hail | community
L_B7 | radar ping | spaceship_radar/v_invoke_ping | plain
L_B8 | struct. modifiers | spaceship_salvage/v_salvage_cycle_modifiers_structural | shorthand
L_B10 | camera | spaceship_view/v_view_cycle_fwd, vehicle_general/v_view_cycle_fwd, ? | plain
L_B13 | nudge left head up | spaceship_salvage/v_salvage_nudge_up__left | plain
L_B15 | nudge L head dn | spaceship_salvage/v_salvage_nudge_down__left | shorthand
L_B14 | nudge right tool to the right | spaceship_salvage/v_salvage_nudge_right__right | plain
L_B16 | modifiers for the left head | spaceship_salvage/v_salvage_cycle_modifiers_left | order
`) },

  { kit: 'gpro', lang: 'en', about: 'G PRO yoke, a hauler and explorer in a Hull and a Carrack who flies long quantum trips', rows: rows(`
Y_TURN | bank left right | spaceship_movement/v_roll | pair
Y_PUSH | climb / dive | spaceship_movement/v_pitch | pair
Y_BLACK | main thrust | spaceship_movement/v_strafe_longitudinal | plain
Y_BLUE | vertical thrust (hover) | spaceship_movement/v_strafe_vertical | hint
Y_RED | accel limit | spaceship_movement/v_accel_range_abs, spaceship_movement/v_accel_range_rel | shorthand
Y_B1 | QT | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode | community
Y_B2 | jump drive | spaceship_movement/v_toggle_jump_request | plain
Y_B3 | dock request | spaceship_movement/v_toggle_docking_request, spaceship_docking/v_invoke_docking | order
Y_B4 | docking cam | spaceship_docking/v_dock_toggle_view | shorthand
Y_B5 | Autoland | spaceship_movement/v_autoland | label
Y_B6 | VTOL | spaceship_movement/v_vtol_toggle | community
Y_B7 | cruise control | spaceship_movement/v_ifcs_throttle_swap_mode | plain
Y_B8 | ask ATC for a cargo pad | spaceship_movement/v_atc_loading_area_request | order
Y_B15 | trim set | spaceship_movement/v_strafe_trim_set_short, spaceship_movement/v_strafe_trim_set_long | community
Y_B16 | trim off | spaceship_movement/v_strafe_trim_reset_short, spaceship_movement/v_strafe_trim_reset_long | community
Y_B17 | expand the ship config | spaceship_movement/v_transform_deploy | plain
Y_B18 | Lock All Doors | spaceship_general/v_lock_all_doors, vehicle_general/v_lock_all_doors | label
Y_B19 | gravity comp | spaceship_movement/v_ifcs_gravity_compensation_toggle | shorthand
Y_B20 | open teh doors | spaceship_general/v_open_all_doors, vehicle_general/v_open_all_doors | typo
Y_POV_UP | Look up | spaceship_view/v_view_pitch_up | label
Y_POV_DOWN | freelook | spaceship_view/v_view_freelook_mode, vehicle_general/v_view_freelook_mode | plain
Y_POV_LEFT | 3rd person cam | spaceship_view/v_view_cycle_fwd, vehicle_general/v_view_cycle_fwd | shorthand
Y_POV_RIGHT | wind comp | spaceship_movement/v_ifcs_wind_compensation_toggle | shorthand
`) },

  { kit: 'gamepad', lang: 'en', about: 'Xbox form, a console player new to PC who writes what each button should do', rows: rows(`
GP_LS_X | turn left and right | spaceship_movement/v_yaw | plain
GP_LS_Y | speed up / slow down | spaceship_movement/v_strafe_longitudinal | pair
GP_RS_X | tilt the ship side to side | spaceship_movement/v_roll | plain
GP_RS_Y | nose up and down (inverted like on console) | spaceship_movement/v_pitch (inverted) | hint
GP_RT_R2 | fire the weapons | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | plain
GP_LT_L2 | fire missles | spaceship_missiles/v_weapon_launch_missile, spaceship_missiles/v_weapon_toggle_launch_missile | typo
GP_RB_R1 | go up | spaceship_movement/v_strafe_up | plain
GP_LB_L1 | go down | spaceship_movement/v_strafe_down | plain
GP_A_CROSS | go faster (boost) | spaceship_movement/v_afterburner | hint
GP_B_CIRCLE | stop the ship | spaceship_movement/v_space_brake | plain
GP_X_SQUARE | flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch | community
GP_Y_TRIANGLE | aim at the closest enemy | spaceship_targeting_advanced/v_target_cycle_hostile_reset | plain
GP_DPAD_UP | landing legs | spaceship_movement/v_toggle_landing_system | plain
GP_DPAD_DOWN | land by itself | spaceship_movement/v_autoland | plain
GP_DPAD_LEFT | ship lights on and off | lights_controller/v_lights | plain
GP_DPAD_RIGHT | switch to the next enemy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
GP_VIEW_CREATE | open the map | spaceship_hud/v_starmap, player/v_starmap, vehicle_general/v_starmap | plain
GP_MENU_OPTIONS | wrist menu (mobiGlas) | spaceship_hud/mobiglas, player/mobiglas, vehicle_general/mobiglas | hint
GP_LS_PRESS | travel to far places (quantum) | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode | hint
GP_RS_PRESS | change the camera view | spaceship_view/v_view_cycle_fwd, vehicle_general/v_view_cycle_fwd | plain
`) },

  { kit: 'gamepad', lang: 'en', about: 'PS5 form, a ground and FPS player who runs bunkers on foot', rows: rows(`
GP_LS_X | walk left/right | player/gp_movex | pair
GP_LS_Y | walk fwd/back | player/gp_movey | pair
GP_RS_X | look around L-R | player/gp_rotateyaw | pair
GP_RS_Y | look up/down inverted | player/gp_rotatepitch (inverted) | pair
GP_RT_R2 | shoot my gun | player/attack1 | plain
GP_LT_L2 | ADS | player/zoom | community
GP_A_CROSS | jump | player/jump, player/gp_jump | label
GP_B_CIRCLE | crouh | player/crouch, player/gp_crouch | typo
GP_X_SQUARE | reaload | player/reload | typo
GP_Y_TRIANGLE | primary weapon | player/select_primary_pit | plain
GP_RB_R1 | throw nade | player/throw_overhand, player/throw_underhand | shorthand
GP_LB_L1 | melee | player/weapon_melee, player/takedown_nonLethal | plain
GP_LS_PRESS | Sprint | player/sprint | label
GP_RS_PRESS | hold my breath when aiming | player/stabilize | plain
GP_DPAD_UP | flashlight | player/toggle_flashlight | plain
GP_DPAD_DOWN | go prone | player/prone | plain
GP_DPAD_LEFT | lean L | player/leanleft | shorthand
GP_DPAD_RIGHT | fire mode (semi/auto) | player/weapon_change_firemode | hint
GP_VIEW_CREATE | PIT wheel | player_choice/pc_personal_thought | community
GP_MENU_OPTIONS | mobi | spaceship_hud/mobiglas, player/mobiglas, vehicle_general/mobiglas | shorthand
`) },

  { kit: 'solr2', lang: 'en', about: 'SOL-R 2 dual sticks, a racer who flies decoupled with every limiter off', rows: rows(`
R_X | roll L/R | spaceship_movement/v_roll | pair
R_Y | Pitch | spaceship_movement/v_pitch | label
R_TWIST | rudder | spaceship_movement/v_yaw | community
R_LEVER | accel limiter | spaceship_movement/v_accel_range_abs, spaceship_movement/v_accel_range_rel | shorthand
L_X | strafe lft/rgt | spaceship_movement/v_strafe_lateral | pair
L_Y | fwd/bk | spaceship_movement/v_strafe_longitudinal | pair
L_TWIST | vertical (up-dn) | spaceship_movement/v_strafe_vertical | pair
L_LEVER | spd limiter | spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel | shorthand
R_B1 | afterburnner | spaceship_movement/v_afterburner | typo
R_B2 | space brake (hold) | spaceship_movement/v_space_brake | hint
R_B3 | G-safe on/off | spaceship_movement/v_ifcs_toggle_gforce_safety | community
R_B4 | ESP toggle | spaceship_movement/v_ifcs_toggle_esp | community
R_B5 | speed limiter on/off | spaceship_movement/v_ifcs_speed_limiter_toggle | plain
R_B40 | decouple | spaceship_movement/v_ifcs_vector_decoupling_toggle | plain
R_HAT_UP | accel limit step up | spaceship_movement/v_accel_range_increment | plain
R_HAT_DOWN | accel lim - | spaceship_movement/v_accel_range_decrement | shorthand
R_HAT_LEFT | trim 50 | spaceship_movement/v_strafe_trim_set_50_short, spaceship_movement/v_strafe_trim_set_50_long | community
R_HAT_RIGHT | trim to full | spaceship_movement/v_strafe_trim_set_100_short, spaceship_movement/v_strafe_trim_set_100_long | community
L_B1 | reset the g meter | spaceship_movement/v_ifcs_reset_gmeter_max | community
L_B2 | prox assist | spaceship_movement/v_ifcs_proximity_assist_toggle | shorthand
L_B3 | Automatic Precision Mode | spaceship_movement/v_auto_precision_mode_toggle | label
L_B4 | Swap Yaw / Roll | spaceship_movement/v_toggle_yaw_roll_swap | label
L_B5 | stabilty assist | spaceship_movement/v_ifcs_stability_toggle | typo
L_B6 | Advanced HUD | spaceship_movement/v_flight_advanced_hud_toggle | label
L_B7 | pitch ladder | spaceship_hud/v_cycle_pitch_ladder_mode | plain
L_B8 | cruise | spaceship_movement/v_ifcs_throttle_swap_mode | community
L_B9 | VoiceAttack PTT | ? | community
L_HAT_UP | recenter head tracking | player_input_optical_tracking/headtrack_recenter_device | plain
L_HAT_DOWN | head tracking on/off | player_input_optical_tracking/headtrack_enabled | plain
L_HAT_LEFT | Look left | spaceship_view/v_view_yaw_left | label
L_HAT_RIGHT | look rigth | spaceship_view/v_view_yaw_right | typo
L_B40 | push 2 talk | player_input_optical_tracking/foip_pushtotalk | shorthand
`) },

  { kit: 'solr4', lang: 'en', about: 'SOL-R 4 HOTAS, a turret gunner who crews a Hammerhead and the remote turrets of a Carrack', rows: rows(`
S_X | turret yaw | turret_movement/turret_yaw | plain
S_Y | turret pitch - inverted | turret_movement/turret_pitch (inverted) | hint
S_LEVER | turret speed limiter | turret_advanced/turret_limiter_abs, turret_advanced/turret_limiter_rel | plain
S_B1 | fire turret guns | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | plain
S_B2 | fire grp 2 | spaceship_weapons/v_weapon_preset_fire_guns1 | shorthand
S_B3 | recenter | turret_advanced/turret_recenter | plain
S_B4 | gyro | turret_movement/turret_gyromode | community
S_B5 | turret ESP | turret_advanced/turret_esp_toggle | community
S_B6 | ESP only while held | turret_advanced/turret_esp_hold | plain
S_HAT_UP | next turret | turret_movement/turret_remote_cycle_next | plain
S_HAT_DOWN | prev turret | turret_movement/turret_remote_cycle_prev | shorthand
S_HAT_LEFT | leave the remote turret | turret_movement/turret_remote_exit | plain
S_HAT_RIGHT | change turret position | turret_advanced/turret_change_position | label
S_B20 | lock target | spaceship_targeting/v_target_lock_selected, spaceship_targeting_advanced/v_target_under_reticle | plain
S_B21 | subtarget next | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | order
S_B22 | Cycle Lock - Attackers - Back | spaceship_targeting_advanced/v_target_cycle_attacker_back | label
S_B23 | unpin all | spaceship_targeting/v_target_remove_all_pins | shorthand
T_THROTTLE | convergence range | spaceship_weapons/v_weapon_convergence_distance_abs, spaceship_weapons/v_weapon_convergence_distance_rel | plain
T_RUDDER | zoom | spaceship_view/v_view_dynamic_zoom_abs, spaceship_view/v_view_dynamic_zoom_rel | plain
T_B1 | precision aim | spaceship_view/v_ads_toggle, spaceship_view/v_ads_hold | plain
T_B2 | limiter on/off (turret) | turret_advanced/turret_limiter_toggle | hint
T_B3 | staggered fire | spaceship_weapons/v_weapon_staggered_fire_toggle | label
T_B4 | cycle aim mode | spaceship_weapons/v_weapon_aim_type_cycle | order
T_B5 | PIPs combined or single | spaceship_weapons/v_weapon_pip_combination_type_toggle | community
T_B6 | supress aim assist | spaceship_weapons/v_weapon_suppress_aim_assists_hold | typo
T_B7 | scoreboard | spaceship_hud/v_hud_open_scoreboard, player/pl_hud_open_scoreboard | label
T_B8 | light amp | seat_general/v_light_amplification_toggle | shorthand
T_B9 | gunnery UI zoom | spaceship_weapons/v_weapon_ui_scale_toggle | plain
T_B10 | missile mode | seat_general/v_toggle_missile_mode, seat_general/v_set_missile_mode | plain
T_B11 | next msl | spaceship_missiles/v_weapon_cycle_missile_fwd | shorthand
T_B12 | arm more missiles | spaceship_missiles/v_weapon_increase_max_missiles | plain
T_B13 | missiles armed, fewer | spaceship_missiles/v_weapon_decrease_max_missiles | order
T_B14 | guns mode | seat_general/v_toggle_guns_mode, seat_general/v_set_guns_mode | plain
T_POV_UP | enter turret 1 | seat_general/v_enter_remote_turret_1 | plain
T_POV_RIGHT | turret 2 | seat_general/v_enter_remote_turret_2 | shorthand
T_POV_DOWN | jump into turret three | seat_general/v_enter_remote_turret_3 | plain
T_POV_LEFT | bail out | seat_general/v_eject, seat_general/v_emergency_exit, ? | community
`) },

  { kit: 'vp-hotas', lang: 'de', about: 'VIRPIL stick and VMAX throttle, a German explorer and trader who writes in German', rows: rows(`
S_X | Rollen | spaceship_movement/v_roll | foreign
S_Y | Nicken (invertiert) | spaceship_movement/v_pitch (inverted) | foreign
S_TWIST | Gieren | spaceship_movement/v_yaw | foreign
T_LEFT_LEVER | Schub vor/zurück | spaceship_movement/v_strafe_longitudinal | foreign
S_MINI_X | seitlich links/rechts | spaceship_movement/v_strafe_lateral | foreign
S_B1 | Waffen feuern | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | foreign
S_B2 | Raketen abfeuern | spaceship_missiles/v_weapon_launch_missile, spaceship_missiles/v_weapon_toggle_launch_missile | foreign
T_B1 | Fahrwerk ein/aus | spaceship_movement/v_toggle_landing_system | foreign
T_B2 | Landeerlaubnis anfordern | spaceship_movement/v_atc_request | foreign
T_B3 | Quantensprung starten | spaceship_quantum/v_toggle_qdrive_engagement | foreign
T_B4 | Raumbremse | spaceship_movement/v_space_brake | foreign
T_B5 | Nachbrenner | spaceship_movement/v_afterburner | foreign
T_B7 | Scheinwerfer | lights_controller/v_lights | foreign
T_B8 | Türen auf/zu | spaceship_general/v_toggle_all_doors, vehicle_general/v_toggle_all_doors | foreign
T_B9 | Täuschkörper | spaceship_defensive/v_weapon_countermeasure_decoy_launch | foreign
T_B11 | Sternenkarte | spaceship_hud/v_starmap, player/v_starmap, vehicle_general/v_starmap | foreign
`) },

  { kit: 't16-hosas', lang: 'fr', about: 'Two T.16000M, a French bounty hunter who writes in French', rows: rows(`
R_X | Roulis | spaceship_movement/v_roll | foreign
R_Y | Tangage | spaceship_movement/v_pitch | foreign
R_TWIST | Lacet | spaceship_movement/v_yaw | foreign
L_Y | Gaz avant/arrière | spaceship_movement/v_strafe_longitudinal | foreign
L_TWIST | Translation haut/bas | spaceship_movement/v_strafe_vertical | foreign
L_WHEEL | Limiteur de vitesse | spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel | foreign
R_B1 | Tirer | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | foreign
R_B3 | Ennemi suivant | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | foreign
R_HAT_UP | Bouclier avant | spaceship_defensive/v_shield_raise_level_forward | foreign
R_HAT_DOWN | Boucliers arrière | spaceship_defensive/v_shield_raise_level_back | foreign
L_B1 | Postcombustion | spaceship_movement/v_afterburner | foreign
L_B2 | Frein spatial | spaceship_movement/v_space_brake | foreign
L_B3 | Leurres | spaceship_defensive/v_weapon_countermeasure_decoy_launch | foreign
L_HAT_UP | Train d'atterrissage | spaceship_movement/v_toggle_landing_system | foreign
L_HAT_DOWN | Mode découplé | spaceship_movement/v_ifcs_vector_decoupling_toggle | foreign
L_HAT_LEFT | Héler la cible | spaceship_target_hailing/v_target_hail | foreign
`) },

  { kit: 't16-hotas', lang: 'es', about: 'T.16000M and TWCS, a Spanish explorer who also drives a rover, writing in Spanish', rows: rows(`
S_X | alabeo | spaceship_movement/v_roll | foreign
S_Y | cabeceo | spaceship_movement/v_pitch | foreign
S_TWIST | guiñada | spaceship_movement/v_yaw | foreign
T_THROTTLE | acelerador | spaceship_movement/v_strafe_longitudinal | foreign
S_B1 | disparar | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | foreign
S_B2 | bengalas | spaceship_defensive/v_weapon_countermeasure_decoy_launch | foreign
S_HAT_UP | escudos delanteros | spaceship_defensive/v_shield_raise_level_forward | foreign
T_B1 | tren de aterrizaje | spaceship_movement/v_toggle_landing_system | foreign
T_B2 | salto cuántico | spaceship_quantum/v_toggle_qdrive_engagement | foreign
T_B3 | freno espacial | spaceship_movement/v_space_brake | foreign
T_B4 | luces | lights_controller/v_lights | foreign
T_B5 | pedir permiso para aterrizar | spaceship_movement/v_atc_request | foreign
T_B6 | abrir/cerrar puertas | spaceship_general/v_toggle_all_doors, vehicle_general/v_toggle_all_doors | foreign
T_POV_UP | mapa estelar | spaceship_hud/v_starmap, player/v_starmap, vehicle_general/v_starmap | foreign
T_POV_DOWN | claxon del rover | vehicle_general/v_horn | foreign
`) },
];
