// A third set of players' wordings, written without sight of the matcher,
// in voices the first two sets lack: a Prospector miner, a Vulture
// salvager, an FPS player and a ground-vehicle driver on pads, a terse
// org leader, players coming from Elite Dangerous, DCS and X4, a streamer
// who writes sentences, a player who writes with many slips, a player who
// writes only verbs and objects, and players writing in German, French,
// Spanish, Italian, Portuguese, Polish and Dutch. Kept for measuring only:
// the scorer prints its figures, never its lines.
//
// The action column is what the player meant, checked against the game's
// table; several actions when a reader could not tell them apart and any
// of them does the job; "?" when asking is a fair answer (a box left
// empty on purpose, or no action of the game does what was asked).
import { rows } from './wording-rows.mjs';

const MOBI = 'spaceship_hud/mobiglas, player/mobiglas, vehicle_general/mobiglas';
const MAP = 'spaceship_hud/v_starmap, player/v_starmap, vehicle_general/v_starmap';
const DOORS = 'spaceship_general/v_toggle_all_doors, vehicle_general/v_toggle_all_doors';
const OPEN_DOORS = `spaceship_general/v_open_all_doors, vehicle_general/v_open_all_doors, ${DOORS}`;
const READY = 'spaceship_general/v_flightready, vehicle_general/v_flightready';
const FIRE = 'spaceship_weapons/v_weapon_preset_attack, spaceship_weapons/v_weapon_preset_fire_guns0';
const MISSILES = 'spaceship_missiles/v_weapon_launch_missile, spaceship_missiles/v_weapon_toggle_launch_missile';
const QUANTUM = 'seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode, spaceship_quantum/v_toggle_qdrive_engagement';
const QMODE = 'seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode';
const DECOY = 'spaceship_defensive/v_weapon_countermeasure_decoy_launch';
const NOISE = 'spaceship_defensive/v_weapon_countermeasure_noise_launch';
const GEAR = 'spaceship_movement/v_toggle_landing_system';
const NEXT_TARGET = 'spaceship_targeting_advanced/v_target_cycle_all_fwd, spaceship_targeting_advanced/v_target_cycle_in_view_fwd';
const PREV_TARGET = 'spaceship_targeting_advanced/v_target_cycle_all_back, spaceship_targeting_advanced/v_target_cycle_in_view_back';
const LIMITER = 'spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel';
const VISOR = 'spaceship_hud/visor_wipe, player/visor_wipe, vehicle_general/visor_wipe';

// Template rows: the constants above stand in the action column.
const t = (strings, ...vals) => rows(String.raw({ raw: strings }, ...vals));

export const PLAYER_WORDINGS_3 = [
  {
    kit: 'vp-hotas',
    about: 'A solo miner in a Prospector: mining laser, modules, scanning and getting the rock home',
    rows: t`
S_B1 | laser on/off | spaceship_mining/v_toggle_mining_laser_fire | pair
S_B2 | switch laser (fracture/extract) | spaceship_mining/v_toggle_mining_laser_type | hint
S_B3 | module 1 | spaceship_mining/v_mining_use_consumable1 | shorthand
S_B4 | module 2 | spaceship_mining/v_mining_use_consumable2 | shorthand
S_B5 | mod 3 | spaceship_mining/v_mining_use_consumable3 | shorthand
T_DIAL_SR | laser power | spaceship_mining/v_mining_throttle | plain
T_B10 | laser pwr + | spaceship_mining/v_increase_mining_throttle | shorthand
T_B11 | laser pwr - | spaceship_mining/v_decrease_mining_throttle | shorthand
T_B12 | dump cargo (volatile) | spaceship_mining/v_jettison_volatile_cargo | hint
T_B17 | Toggle Laser Beam (High / low) | spaceship_mining/v_mining_use_permanent_modifier | label
T_B1 | mining mode | seat_general/v_toggle_mining_mode, seat_general/v_set_mining_mode | plain
T_B2 | scan mode | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | plain
T_B3 | ping | spaceship_radar/v_invoke_ping | community
S_B6 | scan the rock | spaceship_scanning/v_scanning_trigger_scan | plain
T_B4 | widen scan | spaceship_scanning/v_inc_scan_focus_level | plain
T_B5 | narrow scan | spaceship_scanning/v_dec_scan_focus_level | plain
T_B6 | QT | ${QMODE} | community
T_B7 | spool + jump (hold) | spaceship_quantum/v_toggle_qdrive_engagement | hint
T_B8 | gear | ${GEAR} | shorthand
T_B9 | req landing | spaceship_movement/v_atc_request | shorthand
S_X | roll | spaceship_movement/v_roll | label
S_Y | pitch | spaceship_movement/v_pitch | label
S_TWIST | yaw | spaceship_movement/v_yaw | label
T_LEFT_LEVER | throttle fwd/back | spaceship_movement/v_strafe_longitudinal | pair
T_MINI_X | strafe L/R | spaceship_movement/v_strafe_lateral | pair
T_MINI_Y | strafe up-dn | spaceship_movement/v_strafe_vertical | pair
T_B13 | flight ready | ${READY} | plain
T_B14 | engines on/off (power) | spaceship_power/v_power_toggle_thrusters | hint
S_BRAKE | spacebrake | spaceship_movement/v_space_brake | label
S_B8 | lights | lights_controller/v_lights | plain
T_B15 | mobi | ${MOBI} | shorthand
T_B16 | none | ? | plain
T_DIAL_DL | speed limiter | ${LIMITER} | plain
S_B9 | NAV | spaceship_movement/v_master_mode_set_nav | community
S_B10 | SCM | spaceship_movement/v_master_mode_set_scm | community
`,
  },
  {
    kit: 'solr4',
    about: 'A Vulture salvager: scraping hulls, heads, fracture and disintegrate, the tractor beam',
    rows: t`
S_B1 | scrape | spaceship_salvage/v_salvage_toggle_fire_focused, ? | community
S_B2 | fire left head | spaceship_salvage/v_salvage_toggle_fire_left | plain
S_B3 | fire right head | spaceship_salvage/v_salvage_toggle_fire_right | plain
S_B4 | fracture | spaceship_salvage/v_salvage_toggle_fire_fracture, spaceship_salvage/v_salvage_focus_fracture, ? | community
S_B5 | disintegrate (fire) | spaceship_salvage/v_salvage_toggle_fire_disintegrate | hint
S_HAT_UP | beam spacing + | spaceship_salvage/v_salvage_increase_beam_spacing | shorthand
S_HAT_DOWN | beam spacing - | spaceship_salvage/v_salvage_decrease_beam_spacing | shorthand
S_HAT_LEFT | focus L head | spaceship_salvage/v_salvage_focus_left | shorthand
S_HAT_RIGHT | focus R head | spaceship_salvage/v_salvage_focus_right | shorthand
S_B6 | focus all | spaceship_salvage/v_salvage_focus_all_heads | shorthand
S_B7 | gimbal (salvage) | spaceship_salvage/v_salvage_toggle_gimbal_mode | hint
S_B8 | recenter salvage gimbal | spaceship_salvage/v_salvage_reset_gimbal | plain
S_B9 | modifiers focused cycle | spaceship_salvage/v_salvage_cycle_modifiers_focused | order
S_B10 | beam axis | spaceship_salvage/v_salvage_toggle_beam_spacing_axis | shorthand
T_B1 | salvage mode | seat_general/v_toggle_salvage_mode, seat_general/v_set_salvage_mode | plain
T_B2 | tractor further | spaceship_salvage/tractor_beam_vehicle_increase_distance, tractor_beam/tractor_beam_increase_distance | plain
T_B3 | tractor closer | spaceship_salvage/tractor_beam_vehicle_decrease_distance, tractor_beam/tractor_beam_decrease_distance | plain
T_THROTTLE | throttle | spaceship_movement/v_strafe_longitudinal | label
T_RUDDER | yaw (twist) | spaceship_movement/v_yaw | hint
S_X | roll | spaceship_movement/v_roll | label
S_Y | pitch (inverted) | spaceship_movement/v_pitch (inverted) | hint
T_KNOB | - | ? | plain
T_POV_UP | nudge L tool up | spaceship_salvage/v_salvage_nudge_up__left | shorthand
T_POV_DOWN | nudge L tool down | spaceship_salvage/v_salvage_nudge_down__left | shorthand
T_POV_LEFT | nudge R tool up | spaceship_salvage/v_salvage_nudge_up__right | shorthand
T_POV_RIGHT | nudge R tool dn | spaceship_salvage/v_salvage_nudge_down__right | shorthand
T_B4 | cycle structural mode | spaceship_salvage/v_salvage_cycle_modifiers_structural | plain
T_B5 | jettison cargo | spaceship_mining/v_jettison_volatile_cargo | label
S_TWIST | strafe left right | spaceship_movement/v_strafe_lateral | pair
S_LEVER | strafe up and down | spaceship_movement/v_strafe_vertical | pair
T_B6 | hail | spaceship_target_hailing/v_target_hail | community
T_B7 | atc | spaceship_movement/v_atc_request | community
T_B8 | repair everything | vehicle_mfd/v_mfd_quick_action_repair_all | plain
`,
  },
  {
    kit: 'gamepad',
    about: 'An FPS player on the Xbox form, mostly on foot',
    rows: t`
GP_RT_R2 | shoot | player/attack1 | plain
GP_LT_L2 | ADS | player/zoom | community
GP_X_SQUARE | reload | player/reload | label
GP_A_CROSS | jump | player/jump, player/gp_jump | label
GP_B_CIRCLE | crouch/slide | player/crouch, player/gp_crouch | pair
GP_Y_TRIANGLE | swap weapon | player/nextweapon, ? | plain
GP_LS_PRESS | sprint | player/sprint | label
GP_RS_PRESS | melee | player/weapon_melee, player/takedown_nonLethal, ? | plain
GP_LB_L1 | nade wheel | player_choice/pc_qs_grenades | community
GP_RB_R1 | throw nade (overhand) | player/throw_overhand | hint
GP_DPAD_UP | flashlight | player/toggle_flashlight | label
GP_DPAD_DOWN | heal (medpen) | player_choice/pc_qs_consumables, ? | hint
GP_DPAD_LEFT | lean L | player/leanleft | shorthand
GP_DPAD_RIGHT | lean R | player/leanright | shorthand
GP_LS_X | move L/R | player/gp_movex | pair
GP_LS_Y | move fwd/back | player/gp_movey | pair
GP_RS_X | aim left-right | player/gp_rotateyaw | pair
GP_RS_Y | aim up/down | player/gp_rotatepitch | pair
GP_VIEW_CREATE | inventory | player_choice/pc_pit_inventory | plain
GP_MENU_OPTIONS | mobi | ${MOBI} | shorthand
`,
  },
  {
    kit: 'gamepad',
    about: 'A ground-vehicle driver on the PS5 form: buggies and tanks, driving-game words',
    rows: t`
GP_RT_R2 | gas | vehicle_driver/v_move_forward | community
GP_LT_L2 | reverse | vehicle_driver/v_move_back | plain
GP_LS_X | steer | vehicle_driver/v_yaw | plain
GP_LS_Y | - | ? | plain
GP_RS_X | look around L/R (vehicle) | vehicle_general/v_view_yaw | hint
GP_RS_Y | look up dn | vehicle_general/v_view_pitch, spaceship_view/v_view_pitch | pair
GP_A_CROSS | handbrake | vehicle_driver/v_brake | community
GP_B_CIRCLE | horn | vehicle_general/v_horn | label
GP_X_SQUARE | boost (rover) | vehicle_driver/v_boost | hint
GP_Y_TRIANGLE | headlights | lights_controller/v_lights | label
GP_RB_R1 | change camera | vehicle_general/v_view_cycle_fwd, spaceship_view/v_view_cycle_fwd | plain
GP_LB_L1 | freelook | vehicle_general/v_view_freelook_mode, spaceship_view/v_view_freelook_mode | label
GP_DPAD_UP | zoom in (3rd person) | vehicle_general/v_view_zoom_in, spaceship_view/v_view_zoom_in | label
GP_DPAD_DOWN | zoom out | vehicle_general/v_view_zoom_out, spaceship_view/v_view_zoom_out, player/zoom_out | plain
GP_DPAD_LEFT | lock doors | vehicle_general/v_lock_all_doors, spaceship_general/v_lock_all_doors | plain
GP_DPAD_RIGHT | auto brake when idle | vehicle_driver/v_mgv_switch_brake_on_idle | plain
GP_VIEW_CREATE | map | ${MAP} | plain
GP_MENU_OPTIONS | power on (start vehicle) | ${READY}, spaceship_power/v_power_set_on | hint
GP_LS_PRESS | get out | seat_general/v_emergency_exit, ? | plain
GP_RS_PRESS | unbound | ? | plain
`,
  },
  {
    kit: 't16-hosas',
    about: 'A dogfighting org leader who writes terse shorthand',
    rows: t`
R_B1 | guns | ${FIRE} | shorthand
R_B2 | msl | ${MISSILES} | shorthand
R_B3 | TGT hostile nxt | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | shorthand
R_B4 | tgt hostile prv | spaceship_targeting_advanced/v_target_cycle_hostile_back | shorthand
R_HAT_UP | shld fwd | spaceship_defensive/v_shield_raise_level_forward | shorthand
R_HAT_DOWN | shld aft | spaceship_defensive/v_shield_raise_level_back | shorthand
R_HAT_LEFT | shld L | spaceship_defensive/v_shield_raise_level_left | shorthand
R_HAT_RIGHT | shld R | spaceship_defensive/v_shield_raise_level_right | shorthand
R_B5 | shld rst | spaceship_defensive/v_shield_reset_level | shorthand
R_B6 | FLR | ${DECOY} | shorthand
R_B7 | chaff | ${NOISE} | community
R_B8 | panic flr | spaceship_defensive/v_weapon_countermeasure_decoy_launch_panic | shorthand
R_B9 | ESP | spaceship_movement/v_ifcs_toggle_esp | community
R_B10 | cpl/decpl | spaceship_movement/v_ifcs_vector_decoupling_toggle | shorthand
R_B11 | gsafe | spaceship_movement/v_ifcs_toggle_gforce_safety | shorthand
R_B12 | gimbal lock | spaceship_weapons/v_weapon_gimbals_state_toggle, spaceship_weapons/v_weapon_gimbals_state_set_locked, ? | community
R_X | yaw | spaceship_movement/v_yaw | label
R_Y | pitch | spaceship_movement/v_pitch | label
R_TWIST | roll | spaceship_movement/v_roll | label
L_X | lat | spaceship_movement/v_strafe_lateral | shorthand
L_Y | long (fwd/bk) | spaceship_movement/v_strafe_longitudinal | hint
L_TWIST | vert | spaceship_movement/v_strafe_vertical | shorthand
L_WHEEL | spd lim | ${LIMITER} | shorthand
L_B1 | AB | spaceship_movement/v_afterburner | shorthand
L_B2 | brk | spaceship_movement/v_space_brake | shorthand
L_HAT_UP | pwr wpn + | spaceship_power/v_engineering_assignment_weapons_increase | shorthand
L_HAT_DOWN | pwr eng + | spaceship_power/v_engineering_assignment_engine_increase | shorthand
L_HAT_LEFT | pwr shld + | spaceship_power/v_engineering_assignment_shields_increase | shorthand
L_HAT_RIGHT | pwr rst | spaceship_power/v_engineering_assignment_reset | shorthand
L_B3 | pin tgt | spaceship_targeting/v_target_pin_selected | shorthand
L_B4 | atkr nxt | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | shorthand
L_B5 | sub tgt nxt | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | shorthand
L_B6 | lock ahead (reticle) | spaceship_targeting_advanced/v_target_under_reticle | hint
L_B7 | msl type | spaceship_missiles/v_weapon_cycle_missile_fwd | shorthand
L_B8 | msl + | spaceship_missiles/v_weapon_increase_max_missiles | shorthand
L_B9 | PTT | player_input_optical_tracking/foip_pushtotalk | community
L_B10 | grp 2 | spaceship_weapons/v_weapon_preset_fire_guns1, spaceship_weapons/v_weapon_preset_guns1, ? | shorthand
L_B11 | lead/lag | spaceship_weapons/v_weapon_pip_toggle_lead_lag | community
L_B12 | n/a | ? | shorthand
L_B13 | EMP | spaceship_weapons/v_weapon_preset_emp | community
L_B14 | snare | spaceship_weapons/v_weapon_preset_qid_pulse, spaceship_weapons/v_weapon_preset_qid | community
L_B15 | op mode nxt | seat_general/v_operator_mode_cycle_forward | shorthand
L_B16 | pin 1 | spaceship_targeting/v_target_toggle_pin_index_1 | shorthand
`,
  },
  {
    kit: 'x56',
    about: 'An Elite Dangerous veteran who keeps Elite\'s words',
    rows: t`
S_TRG | primary fire | ${FIRE} | community
S_A | secondary fire (missiles) | ${MISSILES} | hint
S_B | target ahead | spaceship_targeting_advanced/v_target_under_reticle | community
S_D | heat sink | ? | community
S_LVR | FA off | spaceship_movement/v_ifcs_vector_decoupling_toggle, spaceship_movement/v_ifcs_vector_decoupling_on | community
S_H1_UP | next hostile | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
S_H1_DOWN | prev hostile | spaceship_targeting_advanced/v_target_cycle_hostile_back | plain
S_H1_LEFT | cycle subsystem | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | community
S_H1_RIGHT | highest threat | spaceship_targeting_advanced/v_target_cycle_attacker_fwd, spaceship_targeting_advanced/v_target_cycle_attacker_reset, ? | community
S_H2_UP | pips to SYS | spaceship_power/v_engineering_assignment_shields_increase | community
S_H2_LEFT | pips to ENG | spaceship_power/v_engineering_assignment_engine_increase | community
S_H2_RIGHT | pips to WEP | spaceship_power/v_engineering_assignment_weapons_increase | community
S_H2_DOWN | RST (balance pips) | spaceship_power/v_engineering_assignment_reset | hint
S_POV_UP | chaff launcher | ${NOISE} | community
S_POV_DOWN | next fire group | spaceship_weapons/v_weapon_preset_next | community
S_X | roll axis | spaceship_movement/v_roll | plain
S_Y | pitch axis | spaceship_movement/v_pitch | plain
S_TWIST | yaw axis | spaceship_movement/v_yaw | plain
S_MINI_X | thrust L/R | spaceship_movement/v_strafe_lateral | pair
S_MINI_Y | thrust up/down | spaceship_movement/v_strafe_vertical | pair
T_LEFT_LEVER | throttle (forward only) | spaceship_movement/v_strafe_longitudinal | hint
T_E | boost | spaceship_movement/v_afterburner | label
T_F | FSD (hold to jump) | spaceship_quantum/v_toggle_qdrive_engagement | community
T_G | supercruise | ${QMODE}, ? | community
T_H | landing gear | ${GEAR} | plain
T_I | cargo scoop | ? | community
T_SW1_UP | ship lights | lights_controller/v_lights | plain
T_SW1_DOWN | night vision | seat_general/v_light_amplification_toggle | community
T_SW2_UP | hardpoints | spaceship_movement/v_master_mode_set_scm, spaceship_movement/v_master_mode_cycle, ? | community
T_SW2_DOWN | silent running | ? | community
T_SW3_UP | galaxy map | ${MAP} | community
T_SW3_DOWN | request docking | spaceship_movement/v_atc_request, spaceship_movement/v_toggle_docking_request | community
T_T1_UP | discovery scanner | spaceship_radar/v_invoke_ping, spaceship_scanning/v_scanning_trigger_scan, ? | community
T_T1_DOWN | comms panel | vehicle_mfd/v_mfd_select_view_comms_short, ? | community
T_H3_UP | UI up | vehicle_mfd/v_mfd_movement_up_short, player_choice/pc_screen_focus_up, ? | community
T_H3_DOWN | UI down | vehicle_mfd/v_mfd_movement_down_short, player_choice/pc_screen_focus_down, ? | community
T_STK | UI select | vehicle_mfd/v_mfd_soft_select_mfd_primary_short, ? | community
T_MINI_X | headlook L/R | spaceship_view/v_view_yaw | community
T_MINI_Y | headlook U/D | spaceship_view/v_view_pitch | community
T_SLD | speed 50% | spaceship_movement/v_strafe_trim_set_50_short, spaceship_movement/v_strafe_trim_set_50_long, ? | community
T_LL28 | recenter head tracker | player_input_optical_tracking/headtrack_recenter_device | plain
T_R4 | unbound | ? | plain
`,
  },
  {
    kit: 'gpro',
    about: 'An older sim pilot (DCS, MSFS) who writes in aviation terms',
    rows: t`
Y_TURN | ailerons | spaceship_movement/v_roll | community
Y_PUSH | elevator | spaceship_movement/v_pitch | community
Y_BLACK | throttle | spaceship_movement/v_strafe_longitudinal | label
Y_BLUE | collective (up/down thrust) | spaceship_movement/v_strafe_vertical | hint
Y_RED | mixture | ? | community
Y_POV_LEFT | rudder left | spaceship_movement/v_yaw_left | community
Y_POV_RIGHT | rudder right | spaceship_movement/v_yaw_right | community
Y_POV_UP | look up | spaceship_view/v_view_pitch_up, zero_gravity_eva/eva_view_pitch_up | plain
Y_POV_DOWN | look down | spaceship_view/v_view_pitch_down, zero_gravity_eva/eva_view_pitch_down | plain
Y_B1 | pickle (missiles) | ${MISSILES} | hint
Y_B2 | gun trigger | ${FIRE} | plain
Y_B3 | gear up/down | ${GEAR} | pair
Y_B4 | speed brake | spaceship_movement/v_space_brake | community
Y_B5 | master arm | spaceship_movement/v_master_mode_set_scm, spaceship_movement/v_master_mode_cycle, ? | community
Y_B6 | chaff | ${NOISE} | community
Y_B7 | flare | ${DECOY} | community
Y_B8 | ATC | spaceship_movement/v_atc_request | community
Y_B15 | landing light | lights_controller/v_lights | community
Y_B16 | canopy | ${DOORS}, ? | community
Y_B17 | trim set | spaceship_movement/v_strafe_trim_set_short, spaceship_movement/v_strafe_trim_set_long | community
Y_B18 | trim reset | spaceship_movement/v_strafe_trim_reset_short, spaceship_movement/v_strafe_trim_reset_long | community
Y_B19 | VTOL | spaceship_movement/v_vtol_toggle | label
Y_B20 | autopilot | ? | community
`,
  },
  {
    kit: 'solr2',
    about: 'An X4 Foundations player on two SOL-R sticks, using X4\'s names',
    rows: t`
R_B1 | fire primary weapons | ${FIRE} | community
R_B2 | fire secondary weapons | ${MISSILES} | community
R_B3 | next primary weapon group | spaceship_weapons/v_weapon_preset_next | community
R_B4 | next secondary weapon | spaceship_missiles/v_weapon_cycle_missile_fwd | community
R_B5 | countermeasures | ${DECOY}, ${NOISE}, ? | plain
R_B6 | target object in crosshair | spaceship_targeting_advanced/v_target_under_reticle | community
R_HAT_UP | next target | ${NEXT_TARGET} | plain
R_HAT_DOWN | previous target | ${PREV_TARGET} | plain
R_HAT_LEFT | next enemy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
R_HAT_RIGHT | next subsystem (component) | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | hint
R_X | steer left/right (yaw) | spaceship_movement/v_yaw | hint
R_Y | pitch | spaceship_movement/v_pitch | label
R_TWIST | roll | spaceship_movement/v_roll | label
R_LEVER | - | ? | plain
L_X | strafe horizontal | spaceship_movement/v_strafe_lateral | plain
L_Y | accelerate / decelerate | spaceship_movement/v_strafe_longitudinal | pair
L_TWIST | strafe vertical | spaceship_movement/v_strafe_vertical | plain
L_LEVER | free | ? | plain
L_B1 | boost | spaceship_movement/v_afterburner | label
L_B2 | travel mode | spaceship_movement/v_master_mode_set_nav, spaceship_movement/v_master_mode_cycle, seat_general/v_toggle_quantum_mode, ? | community
L_B3 | stop engines | spaceship_movement/v_space_brake, spaceship_power/v_power_throttle_min | community
L_B4 | flight assist | spaceship_movement/v_ifcs_vector_decoupling_toggle | community
L_B5 | long range scan | spaceship_radar/v_invoke_ping | community
L_B6 | scan mode | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | plain
L_B7 | interact | player_choice/pc_interaction_mode, ? | plain
L_B8 | map | ${MAP} | label
L_B9 | request dock | spaceship_movement/v_atc_request, spaceship_movement/v_toggle_docking_request | plain
L_B10 | drop wares | spaceship_mining/v_jettison_volatile_cargo, ? | community
L_B11 | SETA | ? | community
L_HAT_UP | external view | spaceship_view/v_view_cycle_fwd, vehicle_general/v_view_cycle_fwd | community
L_HAT_DOWN | rear view (look behind) | seat_general/v_view_look_behind | hint
`,
  },
  {
    kit: 't16-hotas',
    about: 'A streamer who explains each control to chat in a short sentence',
    rows: t`
S_B1 | this one fires all my guns | ${FIRE} | order
S_B2 | I use this to shoot missiles | ${MISSILES} | order
S_B3 | pops flares when someone locks me | ${DECOY} | order
S_B4 | noise for when missiles are coming | ${NOISE} | plain
S_B5 | cruise control on/off | spaceship_movement/v_ifcs_throttle_swap_mode | community
S_HAT_UP | grabs whoever is shooting at me | spaceship_targeting_advanced/v_target_cycle_attacker_fwd, spaceship_targeting_advanced/v_target_cycle_attacker_reset | order
S_HAT_DOWN | picks the ship right in front of me | spaceship_targeting_advanced/v_target_under_reticle, spaceship_targeting_advanced/v_target_cycle_in_view_reset | order
S_HAT_LEFT | next bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
S_HAT_RIGHT | clear my target | spaceship_targeting/v_target_unlock | plain
S_X | roll, obviously | spaceship_movement/v_roll | hint
S_Y | pitch (nose up/down) | spaceship_movement/v_pitch | hint
S_TWIST | yaw but I barely use it | spaceship_movement/v_yaw | order
S_WHEEL | nothing here yet | ? | plain
T_THROTTLE | throttle, forward and back | spaceship_movement/v_strafe_longitudinal | pair
T_MINI_X | strafe sideways | spaceship_movement/v_strafe_lateral | plain
T_MINI_Y | strafe up and down | spaceship_movement/v_strafe_vertical | pair
T_ROCKER | zoom in and out on the view | spaceship_view/v_view_dynamic_zoom_abs, spaceship_view/v_view_dynamic_zoom_rel | plain
T_WHEEL | how fast I'm allowed to go (speed limiter) | ${LIMITER} | hint
T_B1 | boost so chat sees me zoom | spaceship_movement/v_afterburner | order
T_B2 | spacebrake to stop dead | spaceship_movement/v_space_brake | order
T_B3 | opens mobiglas | ${MOBI} | order
T_B4 | star map for planning routes | ${MAP} | order
T_B5 | toggles quantum mode | seat_general/v_toggle_quantum_mode | order
T_B6 | hold this to actually jump | spaceship_quantum/v_toggle_qdrive_engagement | order
T_B7 | landing gear down | spaceship_movement/v_deploy_landing_system, ${GEAR} | plain
T_B8 | asks the station for a landing pad | spaceship_movement/v_atc_request | order
T_B9 | doors open / closed | ${DOORS} | pair
T_B10 | lights for caves | lights_controller/v_lights | plain
T_B11 | powers the whole ship on or off | spaceship_power/v_power_toggle | order
T_B12 | shields get more power | spaceship_power/v_engineering_assignment_shields_increase | order
T_B13 | weapons get more power | spaceship_power/v_engineering_assignment_weapons_increase | order
T_B14 | engines get more power | spaceship_power/v_engineering_assignment_engine_increase | order
T_POV_UP | talk on voice (push to talk) | player_input_optical_tracking/foip_pushtotalk | hint
T_POV_DOWN | wipe my visor lol | ${VISOR} | plain
T_POV_LEFT | look left | spaceship_view/v_view_yaw_left, zero_gravity_eva/eva_view_yaw_left | label
T_POV_RIGHT | look right | spaceship_view/v_view_yaw_right, zero_gravity_eva/eva_view_yaw_right | label
`,
  },
  {
    kit: 'vp-hosas',
    about: 'A dyslexic player who writes quickly and leaves the slips in',
    rows: t`
R_B1 | fire wepons | ${FIRE} | typo
R_B2 | misile lanch | ${MISSILES} | typo
R_B3 | trageting next hostle | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | typo
R_B4 | lock targit | spaceship_targeting/v_target_lock_selected, spaceship_targeting_advanced/v_target_under_reticle | typo
R_B5 | flaers | ${DECOY} | typo
R_B6 | noize | ${NOISE} | typo
R_B7 | sheild front | spaceship_defensive/v_shield_raise_level_forward | typo
R_B8 | sheild back | spaceship_defensive/v_shield_raise_level_back | typo
R_B9 | quantom | ${QUANTUM} | typo
R_B10 | langing gear | ${GEAR} | typo
R_B11 | spacebreak | spaceship_movement/v_space_brake | typo
R_B12 | bost | spaceship_movement/v_afterburner | typo
R_B13 | decupled | spaceship_movement/v_ifcs_vector_decoupling_toggle | typo
R_B14 | moblglass | ${MOBI} | typo
R_B15 | star mpa | ${MAP} | typo
R_B16 | ligths | lights_controller/v_lights | typo
R_X | rool left/rigth | spaceship_movement/v_roll | typo
R_Y | pich | spaceship_movement/v_pitch | typo
R_TWIST | yaw invertd | spaceship_movement/v_yaw (inverted) | typo
R_BRAKE | unbound | ? | plain
L_Y | throtle | spaceship_movement/v_strafe_longitudinal | typo
L_X | strafe lft/rgt | spaceship_movement/v_strafe_lateral | shorthand
L_TWIST | starfe up/down | spaceship_movement/v_strafe_vertical | typo
L_B1 | powr to sheilds | spaceship_power/v_engineering_assignment_shields_increase | typo
L_B2 | powr to wepons | spaceship_power/v_engineering_assignment_weapons_increase | typo
L_B3 | cylce missle | spaceship_missiles/v_weapon_cycle_missile_fwd | typo
L_B4 | open dores | ${OPEN_DOORS} | typo
L_B5 | scaning mode | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | typo
L_B6 | ping (radr) | spaceship_radar/v_invoke_ping | hint
L_B7 | flight redy | ${READY} | typo
L_B8 | ejcet | seat_general/v_eject | typo
L_MINI_X | look lft/rite | spaceship_view/v_view_yaw | typo
L_BRAKE | zoom (axsis) | spaceship_view/v_view_dynamic_zoom_abs, spaceship_view/v_view_dynamic_zoom_rel | typo
`,
  },
  {
    kit: 'vp-hotas',
    about: 'A player who writes only the verb and the object: weapons groups, turrets, doors, suit and helmet',
    rows: t`
S_B1 | shoot group 1 | spaceship_weapons/v_weapon_preset_fire_guns0 | plain
S_B2 | shoot group 2 | spaceship_weapons/v_weapon_preset_fire_guns1 | plain
S_B3 | shoot group 3 | spaceship_weapons/v_weapon_preset_fire_guns2 | plain
S_B4 | pick group 4 | spaceship_weapons/v_weapon_preset_guns3 | plain
S_B5 | launch missiles | ${MISSILES} | plain
S_B6 | more missiles | spaceship_missiles/v_weapon_increase_max_missiles | plain
S_B7 | fewer missiles | spaceship_missiles/v_weapon_decrease_max_missiles | plain
S_X | turn turret (left right) | turret_movement/turret_yaw | hint
S_Y | tilt turret (up down) | turret_movement/turret_pitch | hint
S_B8 | leave turret | turret_movement/turret_remote_exit, ? | plain
S_B9 | center turret | turret_advanced/turret_recenter | plain
S_B10 | next turret | turret_movement/turret_remote_cycle_next | plain
S_B11 | steady turret (gyro) | turret_movement/turret_gyromode | hint
S_B12 | go to turret 1 | seat_general/v_enter_remote_turret_1 | plain
S_B13 | Turret E.S.P. Toggle On / Off | turret_advanced/turret_esp_toggle | label
S_B14 | Staggered Fire - Toggle On / Off | spaceship_weapons/v_weapon_staggered_fire_toggle | label
S_B15 | Aim Mode - Cycle | spaceship_weapons/v_weapon_aim_type_cycle | label
S_B16 | Reset Number of Armed Missiles | spaceship_missiles/v_weapon_reset_max_missiles | label
T_B1 | eject | seat_general/v_eject | label
T_B2 | self destruct | spaceship_general/v_self_destruct | label
T_B3 | open doors | ${OPEN_DOORS} | plain
T_B4 | close doors | spaceship_general/v_close_all_doors, vehicle_general/v_close_all_doors, ${DOORS} | plain
T_B5 | lock doors | spaceship_general/v_lock_all_doors, vehicle_general/v_lock_all_doors | plain
T_B6 | unlock doors | spaceship_general/v_unlock_all_doors, vehicle_general/v_unlock_all_doors | plain
T_B7 | turn on ship | ${READY}, spaceship_power/v_power_set_on | plain
T_B8 | turn off power | spaceship_power/v_power_set_off | plain
T_B9 | boost suit | zero_gravity_eva/eva_boost | plain
T_B10 | stop suit | zero_gravity_eva/eva_brake | plain
T_MINI_X | float left right (suit) | zero_gravity_eva/eva_strafe_lateral | pair
T_MINI_Y | float up down (suit) | zero_gravity_eva/eva_strafe_vertical | pair
T_B11 | push off wall | zero_gravity_traversal/zgt_launch | plain
T_B12 | let go of wall | zero_gravity_traversal/zgt_detach | plain
T_B13 | take off helmet | player/toggleEquipHelmet, player/toggleAttachHelmet | plain
T_LEFT_LEVER | go forward and back | spaceship_movement/v_strafe_longitudinal | pair
T_B14 | hold to quantum | spaceship_quantum/v_toggle_qdrive_engagement | order
T_B15 | call ship (recall) | player/ship_recall | hint
T_B16 | talk to crew | player_input_optical_tracking/foip_pushtotalk, ? | plain
`,
  },
  {
    kit: 'x56',
    lang: 'de',
    about: 'A German player who writes as German players talk about the game',
    rows: t`
S_TRG | Waffen feuern | ${FIRE} | foreign
S_A | Raketen abfeuern | ${MISSILES} | foreign
S_B | Täuschkörper | ${DECOY} | foreign
S_D | Düppel | ${NOISE} | foreign
S_H1_UP | Schilde vorne | spaceship_defensive/v_shield_raise_level_forward | foreign
S_H1_DOWN | Schilde hinten | spaceship_defensive/v_shield_raise_level_back | foreign
S_POV_UP | nächstes feindliches Ziel | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | foreign
S_X | Rollen | spaceship_movement/v_roll | foreign
S_Y | Nicken | spaceship_movement/v_pitch | foreign
S_TWIST | Gieren | spaceship_movement/v_yaw | foreign
T_LEFT_LEVER | Schub vor/zurück | spaceship_movement/v_strafe_longitudinal | foreign
T_E | Nachbrenner | spaceship_movement/v_afterburner | foreign
T_F | Quantensprung | ${QUANTUM} | foreign
T_G | Fahrwerk ein/aus | ${GEAR} | foreign
T_H | Landeerlaubnis anfragen | spaceship_movement/v_atc_request | foreign
T_I | Sternenkarte | ${MAP} | foreign
T_SW1_UP | Licht an/aus | lights_controller/v_lights | foreign
T_SW1_DOWN | Türen auf/zu | ${DOORS} | foreign
T_SW2_UP | mehr Energie auf Schilde | spaceship_power/v_engineering_assignment_shields_increase | foreign
T_SW2_DOWN | Raumbremse | spaceship_movement/v_space_brake | foreign
T_SW3_UP | entkoppelter Modus | spaceship_movement/v_ifcs_vector_decoupling_toggle | foreign
T_R4 | frei | ? | foreign
`,
  },
  {
    kit: 't16-hotas',
    lang: 'fr',
    about: 'A French player on the T.16000M and TWCS',
    rows: t`
S_B1 | tir des armes | ${FIRE} | foreign
S_B2 | lancer les missiles | ${MISSILES} | foreign
S_B3 | leurres | ${DECOY} | foreign
S_B4 | paillettes | ${NOISE} | foreign
S_HAT_UP | cible suivante | ${NEXT_TARGET} | foreign
S_HAT_DOWN | cible précédente | ${PREV_TARGET} | foreign
S_X | roulis | spaceship_movement/v_roll | foreign
S_Y | tangage | spaceship_movement/v_pitch | foreign
S_TWIST | lacet | spaceship_movement/v_yaw | foreign
T_THROTTLE | poussée avant/arrière | spaceship_movement/v_strafe_longitudinal | foreign
T_B1 | postcombustion | spaceship_movement/v_afterburner | foreign
T_B2 | frein spatial | spaceship_movement/v_space_brake | foreign
T_B3 | train d'atterrissage | ${GEAR} | foreign
T_B4 | saut quantique | ${QUANTUM} | foreign
T_B5 | carte stellaire | ${MAP} | foreign
T_B6 | ouvrir le mobiGlas | ${MOBI} | foreign
T_B7 | phares | lights_controller/v_lights | foreign
T_B8 | boucliers avant | spaceship_defensive/v_shield_raise_level_forward | foreign
T_WHEEL | rien | ? | foreign
`,
  },
  {
    kit: 'gamepad',
    lang: 'es',
    about: 'A Spanish player on the PS5 form, flying',
    rows: t`
GP_RT_R2 | disparar (nave) | ${FIRE} | foreign
GP_LT_L2 | misiles | ${MISSILES} | foreign
GP_LS_X | guiñada | spaceship_movement/v_yaw | foreign
GP_LS_Y | acelerar / frenar | spaceship_movement/v_strafe_longitudinal | foreign
GP_RS_X | alabeo | spaceship_movement/v_roll | foreign
GP_RS_Y | cabeceo | spaceship_movement/v_pitch | foreign
GP_A_CROSS | turbo | spaceship_movement/v_afterburner | foreign
GP_B_CIRCLE | freno espacial | spaceship_movement/v_space_brake | foreign
GP_X_SQUARE | bengalas | ${DECOY} | foreign
GP_Y_TRIANGLE | tren de aterrizaje | ${GEAR} | foreign
GP_LB_L1 | objetivo anterior | ${PREV_TARGET} | foreign
GP_RB_R1 | siguiente objetivo | ${NEXT_TARGET} | foreign
GP_DPAD_UP | escudos delanteros | spaceship_defensive/v_shield_raise_level_forward | foreign
GP_DPAD_DOWN | escudos traseros | spaceship_defensive/v_shield_raise_level_back | foreign
GP_DPAD_LEFT | luces | lights_controller/v_lights | foreign
GP_DPAD_RIGHT | abrir puertas | ${OPEN_DOORS} | foreign
GP_VIEW_CREATE | mapa estelar | ${MAP} | foreign
GP_MENU_OPTIONS | abrir mobiglas | ${MOBI} | foreign
GP_LS_PRESS | salto cuántico | ${QUANTUM} | foreign
GP_RS_PRESS | vista en tercera persona | spaceship_view/v_view_cycle_fwd, player/thirdperson, vehicle_general/v_view_cycle_fwd, ? | foreign
`,
  },
  {
    kit: 'gpro',
    lang: 'it',
    about: 'An Italian player on the yoke, a few boxes',
    rows: t`
Y_BLACK | manetta | spaceship_movement/v_strafe_longitudinal | foreign
Y_B1 | lancia missili | ${MISSILES} | foreign
Y_B3 | carrello | ${GEAR} | foreign
Y_B4 | scudi anteriori | spaceship_defensive/v_shield_raise_level_forward | foreign
`,
  },
  {
    kit: 'vp-hosas',
    lang: 'pt',
    about: 'A Portuguese player on the AeroMax pair, a few boxes',
    rows: t`
R_B1 | contramedidas (flares) | ${DECOY} | foreign
R_B2 | trem de pouso | ${GEAR} | foreign
R_B3 | travão espacial | spaceship_movement/v_space_brake | foreign
`,
  },
  {
    kit: 'solr2',
    lang: 'pl',
    about: 'A Polish player on two SOL-R sticks, a few boxes',
    rows: t`
R_B1 | odpal rakiety | ${MISSILES} | foreign
R_B2 | podwozie | ${GEAR} | foreign
R_B3 | flary | ${DECOY} | foreign
R_Y | pochylenie | spaceship_movement/v_pitch | foreign
`,
  },
  {
    kit: 'solr4',
    lang: 'nl',
    about: 'A Dutch player on the SOL-R stick and throttle, a few boxes',
    rows: t`
S_B1 | raketten afvuren | ${MISSILES} | foreign
S_B2 | landingsgestel | ${GEAR} | foreign
T_B1 | kwantumsprong | ${QUANTUM} | foreign
`,
  },
];
