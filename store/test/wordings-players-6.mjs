// A sixth set of wordings as players write them, by someone who never saw
// the matcher: kept for measuring only (wordings-score.mjs prints its
// figures, never its lines), so that nobody tunes the matcher to it.
//
// Voices: a player who writes short full sentences, one who stacks nouns
// with the thing first and the doing last, one who adds a note to almost
// every box, a veteran of other flight and space games who uses their
// words, a miner and salvager, a racer who also drives ground vehicles, a
// console player describing what happens on the pad, a streamer writing
// clipped shorthand with numbers and symbols, a player who copies the
// game's own labels with small slips, and players writing in German,
// French, Spanish and Dutch.
import { rows } from './wording-rows.mjs';

// Actions the game lists in several maps, or that two choices bind alike:
// any of them is the action meant.
const MOBI = 'spaceship_hud/mobiglas, player/mobiglas, vehicle_general/mobiglas';
const MAP = 'spaceship_hud/v_starmap, player/v_starmap, vehicle_general/v_starmap';
const DOORS = 'spaceship_general/v_toggle_all_doors, vehicle_general/v_toggle_all_doors';
const DOORS_OPEN = 'spaceship_general/v_open_all_doors, vehicle_general/v_open_all_doors';
const DOORS_CLOSE = 'spaceship_general/v_close_all_doors, vehicle_general/v_close_all_doors';
const READY = 'spaceship_general/v_flightready, vehicle_general/v_flightready';
const FIRE = 'spaceship_weapons/v_weapon_preset_attack, spaceship_weapons/v_weapon_preset_fire_guns0';
const MISSILE = 'spaceship_missiles/v_weapon_launch_missile, spaceship_missiles/v_weapon_toggle_launch_missile';
const DECOY = 'spaceship_defensive/v_weapon_countermeasure_decoy_launch';
const NOISE = 'spaceship_defensive/v_weapon_countermeasure_noise_launch';
const GEAR = 'spaceship_movement/v_toggle_landing_system';
const QT = 'spaceship_quantum/v_toggle_qdrive_engagement';
const CONV = 'spaceship_weapons/v_weapon_convergence_distance_abs, spaceship_weapons/v_weapon_convergence_distance_rel';
const LIMITER = 'spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel';
const ZOOM = 'spaceship_view/v_view_dynamic_zoom_abs, spaceship_view/v_view_dynamic_zoom_rel';
const LIGHTS = 'lights_controller/v_lights';
const SCAN = 'spaceship_scanning/v_scanning_trigger_scan';
const PING = 'spaceship_radar/v_invoke_ping';
const PTT = 'player_input_optical_tracking/foip_pushtotalk';
const RETICLE = 'spaceship_targeting_advanced/v_target_under_reticle';
const UNLOCK = 'spaceship_targeting/v_target_unlock';
const PIN = 'spaceship_targeting/v_target_pin_selected';
const HOSTILE_NEXT = 'spaceship_targeting_advanced/v_target_cycle_hostile_fwd';
const HOSTILE_PREV = 'spaceship_targeting_advanced/v_target_cycle_hostile_back';
const HOSTILE_NEAR = 'spaceship_targeting_advanced/v_target_cycle_hostile_reset';
const MSL_NEXT = 'spaceship_missiles/v_weapon_cycle_missile_fwd';
const MSL_PREV = 'spaceship_missiles/v_weapon_cycle_missile_back';
const SH_FRONT = 'spaceship_defensive/v_shield_raise_level_forward';
const SH_BACK = 'spaceship_defensive/v_shield_raise_level_back';
const SH_LEFT = 'spaceship_defensive/v_shield_raise_level_left';
const SH_RIGHT = 'spaceship_defensive/v_shield_raise_level_right';
const SH_RESET = 'spaceship_defensive/v_shield_reset_level';
const PWR_WPN = 'spaceship_power/v_engineering_assignment_weapons_increase';
const PWR_SHD = 'spaceship_power/v_engineering_assignment_shields_increase';
const PWR_ENG = 'spaceship_power/v_engineering_assignment_engine_increase';
const PWR_RESET = 'spaceship_power/v_engineering_assignment_reset';
const BOOST = 'spaceship_movement/v_afterburner';
const BRAKE = 'spaceship_movement/v_space_brake';
const DECOUPLE = 'spaceship_movement/v_ifcs_vector_decoupling_toggle';
const MASTER = 'spaceship_movement/v_master_mode_cycle';
const GIMBAL = 'spaceship_weapons/v_weapon_gimbals_state_toggle';
const FREELOOK = 'spaceship_view/v_view_freelook_mode';
const BEHIND = 'seat_general/v_view_look_behind';
const PITCH = 'spaceship_movement/v_pitch';
const YAW = 'spaceship_movement/v_yaw';
const ROLL = 'spaceship_movement/v_roll';
const THRUST = 'spaceship_movement/v_strafe_longitudinal';
const LATERAL = 'spaceship_movement/v_strafe_lateral';
const VERTICAL = 'spaceship_movement/v_strafe_vertical';
const UP = 'spaceship_movement/v_strafe_up';
const DOWN = 'spaceship_movement/v_strafe_down';
const LEFT = 'spaceship_movement/v_strafe_left';
const RIGHT = 'spaceship_movement/v_strafe_right';

export const PLAYER_WORDINGS_6 = [
  {
    kit: 'x56',
    about: 'short full sentences, one for each box',
    rows: rows(`
S_TRG | this one fires all my guns | ${FIRE} | order
S_A | press this to launch a missile | ${MISSILE} | order
S_B | this cycles to the next missile | ${MSL_NEXT} | order
S_STK | it locks whatever is under my crosshair | ${RETICLE} | plain
S_D | this drops the flares | ${DECOY} | plain
S_LVR | hold it to look around freely | ${FREELOOK} | plain
S_H1_UP | it moves my target to the next hostile | ${HOSTILE_NEXT} | order
S_H1_DOWN | it goes back to the previous hostile | ${HOSTILE_PREV} | order
S_H1_LEFT | this pins the selected target | ${PIN} | order
S_H1_RIGHT | this jumps to the closest enemy | ${HOSTILE_NEAR}, spaceship_targeting_advanced/v_target_cycle_attacker_reset | plain
S_H2_UP | it puts more shield on the front | ${SH_FRONT} | plain
S_H2_DOWN | it puts more shield on the back | ${SH_BACK} | plain
S_H2_LEFT | it makes the left shield stronger | ${SH_LEFT} | plain
S_H2_RIGHT | it makes the right shield stronger | ${SH_RIGHT} | plain
S_POV_UP | this makes the ship slide up | ${UP} | plain
S_POV_DOWN | this makes the ship slide down | ${DOWN} | plain
S_POV_LEFT | this one slides the ship to the left | ${LEFT} | plain
S_POV_RIGHT | this one slides it to the right | ${RIGHT} | plain
S_X | moving the stick side to side rolls the ship | ${ROLL} | order
S_Y | pulling back lifts the nose and pushing dips it | ${PITCH} | plain
S_TWIST | twisting it turns the nose left and right | ${YAW} | plain
S_MINI_X | the little stick moves the ship sideways | ${LATERAL} | plain
S_MINI_Y | the little stick moves me up and down | ${VERTICAL} | plain
T_E | this is my boost | ${BOOST} | order
T_F | it stops the ship dead | ${BRAKE} | plain
T_G | press it to go into quantum | ${QT} | order
T_H | this turns decoupled on and off | ${DECOUPLE} | order
T_I | it switches between nav and scm | ${MASTER} | plain
T_SW1_UP | this opens the star map | ${MAP} | order
T_SW1_DOWN | it opens my mobiglas | ${MOBI} | order
T_SW2_UP | it puts the landing gear down | spaceship_movement/v_deploy_landing_system | order
T_SW2_DOWN | it pulls the gear back up | spaceship_movement/v_retract_landing_system | order
T_SW3_UP | this asks the tower for a landing pad | spaceship_movement/v_atc_request | plain
T_SW3_DOWN | this turns the lights on and off | ${LIGHTS} | plain
T_T1_UP | it powers the ship up | ${READY}, spaceship_power/v_power_set_on, spaceship_power/v_power_toggle | plain
T_T1_DOWN | it opens and closes the doors | ${DOORS} | plain
T_T4_UP | this does nothing yet | ? | none
T_H3_UP | it sends more power to the weapons | ${PWR_WPN} | plain
T_H3_DOWN | it sends more power to the shields | ${PWR_SHD} | plain
T_H3_LEFT | it sends more power to the engines | ${PWR_ENG} | plain
T_H3_RIGHT | it evens the power out again | ${PWR_RESET} | plain
T_LEFT_LEVER | this is my throttle | ${THRUST} | order
T_R3 | the knob sets how far away my guns converge | ${CONV} | plain
T_SLIDER1 | it sets my top speed | ${LIMITER} | plain
T_STK | this one pings the radar | ${PING} | order
T_SLD | this one scans what I am looking at | ${SCAN} | plain
`),
  },
  {
    kit: 'solr4',
    about: 'the thing first and the doing last, in stacks of nouns',
    rows: rows(`
S_B1 | guns fire | ${FIRE} | order
S_B2 | missile launch | ${MISSILE} | order
S_B3 | target reticle lock | ${RETICLE} | order
S_B4 | flares drop | ${DECOY} | order
S_B5 | noise deploy | ${NOISE} | order
S_B6 | gimbals lock toggle | ${GIMBAL} | label
S_B7 | missile type next | ${MSL_NEXT} | order
S_B8 | missile type previous | ${MSL_PREV} | order
S_HAT_UP | shield front raise | ${SH_FRONT} | order
S_HAT_DOWN | shield back raise | ${SH_BACK} | order
S_HAT_LEFT | shield left raise | ${SH_LEFT} | order
S_HAT_RIGHT | shield right raise | ${SH_RIGHT} | order
S_B9 | shield levels reset | ${SH_RESET} | order
S_B10 | hostile target next | ${HOSTILE_NEXT} | order
S_B11 | hostile target previous | ${HOSTILE_PREV} | order
S_B12 | target nearest lock | spaceship_targeting_advanced/v_target_cycle_all_reset, ${HOSTILE_NEAR} | order
S_B13 | subtarget next | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | label
S_B14 | target unlock | ${UNLOCK} | order
S_B15 | camera view cycle | spaceship_view/v_view_cycle_fwd, vehicle_general/v_view_cycle_fwd | order
S_X | ship roll | ${ROLL} | order
S_Y | nose pitch | ${PITCH} | order
S_TWIST | nose yaw | ${YAW} | order
S_LEVER | guns convergence distance | ${CONV} | order
T_B1 | engine boost | ${BOOST} | order
T_B2 | brake space | ${BRAKE} | order
T_B3 | decoupled mode toggle | ${DECOUPLE} | label
T_B4 | drive quantum engage | ${QT} | order
T_B5 | gear landing | ${GEAR} | order
T_B6 | map star open | ${MAP} | order
T_B7 | weapons power more | ${PWR_WPN} | order
T_B8 | engines power more | ${PWR_ENG} | order
T_B9 | shields power more | ${PWR_SHD} | order
T_B10 | power distribution reset | ${PWR_RESET} | order
T_B11 | mode master cycle | ${MASTER} | order
T_B12 | doors all open | ${DOORS_OPEN} | order
T_B13 | doors all close | ${DOORS_CLOSE} | order
T_B14 | systems flight ready | ${READY} | order
T_POV_UP | ship strafe up | ${UP} | order
T_POV_DOWN | ship strafe down | ${DOWN} | order
T_POV_LEFT | ship strafe left | ${LEFT} | order
T_POV_RIGHT | ship strafe right | ${RIGHT} | order
T_THROTTLE | thrust forward back | ${THRUST} | pair
T_RUDDER | ship strafe sideways | ${LATERAL} | order
T_KNOB | speed limit max | ${LIMITER} | order
`),
  },
  {
    kit: 'vp-hotas',
    about: 'a note beside almost every box: brackets, dashes, colons',
    rows: rows(`
S_B1 | Fire guns (hold) | ${FIRE} | hint
S_B2 | Missiles - long press to lock & launch | ${MISSILE} | hint
S_B3 | Countermeasures: flares [double tap for panic] | ${DECOY}, spaceship_defensive/v_weapon_countermeasure_decoy_launch_panic | hint
S_B4 | Noise (tap) | ${NOISE} | hint
S_B5 | Lock target under reticle - my favourite | ${RETICLE} | hint
S_B6 | Unlock target (hold) | ${UNLOCK} | hint
S_B7 | Next hostile [with modifier] | ${HOSTILE_NEXT} | hint
S_B8 | Previous hostile [with modifier] | ${HOSTILE_PREV} | hint
S_B9 | Pin target - double tap | ${PIN} | hint
S_B10 | Freelook (hold) - for looking around in dogfights | ${FREELOOK} | hint
S_B11 | Look behind (hold) | ${BEHIND} | hint
S_B12 | Precision targeting: hold to zoom | spaceship_view/v_ads_hold | hint
S_B13 | Gimbal lock toggle (fixed/gimballed) | ${GIMBAL} | hint
S_B14 | Staggered fire - toggle | spaceship_weapons/v_weapon_staggered_fire_toggle | hint
S_B15 | Next missile type | ${MSL_NEXT} | label
S_X | Roll (inverted, I like it backwards) | ${ROLL} (inverted) | hint
S_Y | Pitch - normal, not inverted | ${PITCH} | hint
S_TWIST | Yaw (small deadzone) | ${YAW} | hint
S_MINI_X | Strafe left/right - thumb | ${LATERAL} | hint
S_MINI_Y | Strafe up/down - thumb | ${VERTICAL} | hint
S_BRAKE | Spacebrake (analog) | ${BRAKE} | hint
T_LEFT_LEVER | Throttle (fwd/back, no detent) | ${THRUST} | hint
T_RIGHT_LEVER | Speed limiter [set to max for racing] | ${LIMITER} | hint
T_AUX | Mining laser power - only in the Prospector | spaceship_mining/v_mining_throttle | hint
T_DIAL_SR | Convergence: far/near | ${CONV} | hint
T_DIAL_DL | Zoom (3rd person cam) | ${ZOOM} | hint
T_B1 | Boost (hold) | ${BOOST} | hint
T_B2 | Quantum drive - hold to spool and jump | ${QT} | hint
T_B3 | Landing gear (toggle) | ${GEAR} | hint
T_B4 | Decoupled mode (toggle) - rarely | ${DECOUPLE} | hint
T_B5 | Autoland: long press | spaceship_movement/v_autoland | hint
T_B6 | Request landing - ATC | spaceship_movement/v_atc_request | hint
T_B7 | Master mode cycle (NAV/SCM) | ${MASTER} | hint
T_B8 | Flight ready [hold 2 sec] | ${READY} | hint
T_B9 | Doors - open/close | ${DOORS} | hint
T_B10 | Lights (headlights) | ${LIGHTS} | hint
T_B11 | Power to weapons + (tap) | ${PWR_WPN} | hint
T_B12 | Power to shields + (tap) | ${PWR_SHD} | hint
T_B13 | Power to engines + (tap) | ${PWR_ENG} | hint
T_B14 | Reset power (hold) | ${PWR_RESET} | hint
T_B15 | Scan - hold to scan target | ${SCAN} | hint
T_B16 | Ping (radar) | ${PING} | hint
T_B17 | mobiGlas - double tap | ${MOBI} | hint
T_B18 | Star map (M) | ${MAP} | hint
T_B19 | not used - switch is broken | ? | none
T_B20 | Push to talk (Discord uses it too) | ${PTT} | hint
T_B21 | Cruise control | spaceship_movement/v_ifcs_throttle_swap_mode | community
`),
  },
  {
    kit: 't16-hotas',
    about: 'a veteran of other flight and space games, in their words',
    rows: rows(`
S_B1 | gun trigger | ${FIRE} | community
S_B2 | pickle button - missile away | ${MISSILE} | community
S_B3 | flares | ${DECOY} | community
S_B4 | chaff | ${NOISE} | community
S_B5 | master arm | spaceship_power/v_power_toggle_weapons, spaceship_movement/v_master_mode_set_scm, ${MASTER}, ? | community
S_B6 | padlock | spaceship_targeting/v_look_ahead_start_target_tracking | community
S_B7 | boresight lock | ${RETICLE} | community
S_B8 | next tgt in HUD | spaceship_targeting_advanced/v_target_cycle_in_view_fwd | community
S_B9 | cycle weapon station | spaceship_weapons/v_weapon_preset_next, ${MSL_NEXT}, ? | community
S_B10 | speedbrake | ${BRAKE} | community
S_B11 | IFF next friendly | spaceship_targeting_advanced/v_target_cycle_friendly_fwd | community
S_B12 | gear handle | ${GEAR} | community
S_B13 | canopy | ${DOORS}, ? | community
S_B14 | view center | player_input_optical_tracking/headtrack_recenter_device, player_input_optical_tracking/hmd_recenter, ? | community
S_B15 | TrackIR pause | player_input_optical_tracking/headtrack_enabled, ? | community
S_B16 | comms PTT | ${PTT} | community
S_HAT_UP | shields fore | ${SH_FRONT} | community
S_HAT_DOWN | shields aft | ${SH_BACK} | community
S_HAT_LEFT | shields port | ${SH_LEFT} | community
S_HAT_RIGHT | shields starboard | ${SH_RIGHT} | community
S_X | bank | ${ROLL} | community
S_Y | elevator | ${PITCH} | community
S_TWIST | rudder | ${YAW} | community
S_WHEEL | FOV zoom | ${ZOOM} | community
T_B1 | afterburner | ${BOOST} | community
T_B2 | supercruise | ${QT} | community
T_B3 | frameshift drive jump | spaceship_movement/v_toggle_jump_request, ${QT}, ? | community
T_B4 | silent running | ? | community
T_B5 | FA off | ${DECOUPLE} | community
T_B6 | hardpoints deploy | spaceship_movement/v_master_mode_set_scm, ${MASTER}, spaceship_power/v_power_toggle_weapons, spaceship_power/v_power_set_weapons_on, ? | community
T_B7 | pips to SYS | ${PWR_SHD} | community
T_B8 | pips to ENG | ${PWR_ENG} | community
T_B9 | pips to WEP | ${PWR_WPN} | community
T_B10 | balance pips | ${PWR_RESET} | community
T_B11 | landing clearance request | spaceship_movement/v_atc_request, spaceship_movement/v_toggle_docking_request | community
T_B12 | galaxy map | ${MAP} | community
T_B13 | system map | ${MAP} | community
T_B14 | hud mode toggle (combat/analysis) | ${MASTER}, seat_general/v_operator_mode_cycle_forward, ? | community
T_POV_UP | vertical thrusters up | ${UP} | community
T_POV_DOWN | vertical thrusters down | ${DOWN} | community
T_POV_LEFT | lateral thrusters left | ${LEFT} | community
T_POV_RIGHT | lateral thrusters right | ${RIGHT} | community
T_THROTTLE | throttle (full range, reverse at the bottom) | ${THRUST} | hint
T_ROCKER | lateral thrust | ${LATERAL} | community
T_MINI_X | head look L/R | spaceship_view/v_view_yaw | pair
T_MINI_Y | vertical thrust | ${VERTICAL} | community
T_WHEEL | gun harmonisation range | ${CONV} | community
`),
  },
  {
    kit: 'vp-hosas',
    about: 'a miner and salvager: lasers, modules, scraper heads, tractor beam',
    rows: rows(`
R_B1 | fire mining laser | spaceship_mining/v_toggle_mining_laser_fire | label
R_B2 | swap laser fracture / extraction | spaceship_mining/v_toggle_mining_laser_type | community
R_B3 | module 1 (surge) | spaceship_mining/v_mining_use_consumable1 | hint
R_B4 | module 2 | spaceship_mining/v_mining_use_consumable2 | label
R_B5 | module 3 | spaceship_mining/v_mining_use_consumable3 | label
R_B6 | jettison cargo (when the rock goes volatile) | spaceship_mining/v_jettison_volatile_cargo | hint
R_B7 | laser power + | spaceship_mining/v_increase_mining_throttle | shorthand
R_B8 | laser power - | spaceship_mining/v_decrease_mining_throttle | shorthand
R_B9 | mining mode | seat_general/v_toggle_mining_mode, seat_general/v_set_mining_mode | label
R_B10 | salvage mode | seat_general/v_toggle_salvage_mode, seat_general/v_set_salvage_mode | label
R_B11 | scanning mode | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | label
R_B12 | scan the rock | ${SCAN} | plain
R_B13 | ping for rocks | ${PING} | plain
R_B14 | wider scan cone | spaceship_scanning/v_inc_scan_focus_level | plain
R_B15 | narrow scan cone | spaceship_scanning/v_dec_scan_focus_level | plain
R_B16 | laser high / low beam | spaceship_mining/v_mining_use_permanent_modifier | community
R_BRAKE | laser throttle | spaceship_mining/v_mining_throttle | community
R_X | roll | ${ROLL} | label
R_Y | pitch | ${PITCH} | label
R_TWIST | yaw | ${YAW} | label
R_MINI_X | head look left right | spaceship_view/v_view_yaw | pair
R_MINI_Y | head look up down | spaceship_view/v_view_pitch | pair
L_B1 | scraper beams fire | spaceship_salvage/v_salvage_toggle_fire_focused | community
L_B2 | scraper left head | spaceship_salvage/v_salvage_toggle_fire_left | community
L_B3 | scraper right head | spaceship_salvage/v_salvage_toggle_fire_right | community
L_B4 | beam spacing wider | spaceship_salvage/v_salvage_increase_beam_spacing | order
L_B5 | beam spacing narrower | spaceship_salvage/v_salvage_decrease_beam_spacing | order
L_B6 | salvage gimbal | spaceship_salvage/v_salvage_toggle_gimbal_mode | label
L_B7 | cycle scraper modifier | spaceship_salvage/v_salvage_cycle_modifiers_focused | community
L_B8 | tractor beam push away | spaceship_salvage/tractor_beam_vehicle_increase_distance, tractor_beam/tractor_beam_increase_distance | plain
L_B9 | tractor beam pull closer | spaceship_salvage/tractor_beam_vehicle_decrease_distance, tractor_beam/tractor_beam_decrease_distance | plain
L_B10 | fracture tool | spaceship_salvage/v_salvage_toggle_fire_fracture, spaceship_salvage/v_salvage_focus_fracture, ? | label
L_B11 | disintegrate | spaceship_salvage/v_salvage_toggle_fire_disintegrate, spaceship_salvage/v_salvage_focus_disintegrate, ? | label
L_B12 | cargo doors | ${DOORS}, ${DOORS_OPEN}, ? | plain
L_B13 | request cargo loading | spaceship_movement/v_atc_loading_area_request | label
L_B14 | flight ready | ${READY} | label
L_B15 | headlights (caves) | ${LIGHTS} | hint
L_B16 | nothing | ? | none
L_X | strafe left/right | ${LATERAL} | pair
L_Y | throttle fwd/back | ${THRUST} | pair
L_TWIST | strafe up/down | ${VERTICAL} | pair
L_BRAKE | spacebrake | ${BRAKE} | label
`),
  },
  {
    kit: 'gpro',
    about: 'a racer who also drives ground vehicles',
    rows: rows(`
Y_TURN | roll (race lines) | ${ROLL} | hint
Y_PUSH | nose up/down | ${PITCH} | pair
Y_BLACK | throttle | ${THRUST} | label
Y_BLUE | speed limiter (race: max) | ${LIMITER} | hint
Y_RED | buggy gas / reverse | vehicle_driver/v_move | community
Y_B1 | boost | ${BOOST} | label
Y_B2 | air brake | ${BRAKE} | community
Y_B3 | handbrake (rover) | vehicle_driver/v_brake | community
Y_B4 | horn | vehicle_general/v_horn | label
Y_B5 | headlights | ${LIGHTS} | label
Y_B6 | gear | ${GEAR} | shorthand
Y_B7 | buggy boost | vehicle_driver/v_boost | plain
Y_B8 | decoupled for drifting the corners | ${DECOUPLE} | community
Y_B15 | look back | ${BEHIND} | plain
Y_B16 | cycle camera | spaceship_view/v_view_cycle_fwd, vehicle_general/v_view_cycle_fwd | label
Y_B17 | G safe off | spaceship_movement/v_ifcs_gsafe_off, spaceship_movement/v_ifcs_toggle_gforce_safety | shorthand
Y_B18 | ESP off | spaceship_movement/v_ifcs_toggle_esp | shorthand
Y_B19 | accel limiter up | spaceship_movement/v_accel_range_increment, spaceship_movement/v_accel_range_up | shorthand
Y_B20 | accel limiter down | spaceship_movement/v_accel_range_decrement, spaceship_movement/v_accel_range_down | shorthand
Y_POV_UP | strafe up | ${UP} | label
Y_POV_DOWN | strafe down | ${DOWN} | label
Y_POV_LEFT | slide left | ${LEFT} | plain
Y_POV_RIGHT | slide right | ${RIGHT} | plain
`),
  },
  {
    kit: 'gamepad',
    about: 'Xbox form: a console player saying what happens',
    rows: rows(`
GP_RT_R2 | shoots the guns | ${FIRE} | plain
GP_LT_L2 | zooms in so I can aim better | spaceship_view/v_ads_hold, spaceship_view/v_ads_toggle | plain
GP_RB_R1 | shoots a missile | ${MISSILE} | plain
GP_LB_L1 | throws flares out behind me | ${DECOY} | plain
GP_A_CROSS | go really fast for a bit | ${BOOST} | plain
GP_B_CIRCLE | stop the ship | ${BRAKE} | plain
GP_X_SQUARE | lock onto whoever is in front of me | ${RETICLE} | plain
GP_Y_TRIANGLE | switch to the next bad guy | ${HOSTILE_NEXT} | plain
GP_VIEW_CREATE | open the map | ${MAP} | plain
GP_MENU_OPTIONS | open the phone thing on my wrist | ${MOBI} | plain
GP_LS_PRESS | go to quantum travel | ${QT} | plain
GP_RS_PRESS | look behind me | ${BEHIND} | plain
GP_DPAD_UP | landing gear up and down | ${GEAR} | plain
GP_DPAD_DOWN | turn the ship on | ${READY}, spaceship_power/v_power_set_on, spaceship_power/v_power_toggle | plain
GP_DPAD_LEFT | lights | ${LIGHTS} | label
GP_DPAD_RIGHT | open the doors | ${DOORS}, ${DOORS_OPEN} | plain
GP_LS_X | slide the ship sideways | ${LATERAL} | plain
GP_LS_Y | speed up and slow down | ${THRUST} | plain
GP_RS_X | turn the nose left and right | ${YAW} | plain
GP_RS_Y | point the nose up and down | ${PITCH} | plain
`),
  },
  {
    kit: 't16-hosas',
    about: 'a streamer in clipped shorthand with numbers and symbols',
    rows: rows(`
R_B1 | fire grp1 | spaceship_weapons/v_weapon_preset_fire_guns0 | shorthand
R_B2 | msl | ${MISSILE} | shorthand
R_B3 | cm x2 | ${DECOY}, ${NOISE} | shorthand
R_B4 | tgt> | spaceship_targeting_advanced/v_target_cycle_all_fwd, ${HOSTILE_NEXT} | shorthand
R_B5 | tgt< | spaceship_targeting_advanced/v_target_cycle_all_back, ${HOSTILE_PREV} | shorthand
R_B6 | tgt rtcl | ${RETICLE} | shorthand
R_B7 | unlk tgt | ${UNLOCK} | shorthand
R_B8 | pin tgt | ${PIN} | shorthand
R_B9 | atkr> | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | shorthand
R_B10 | atkr< | spaceship_targeting_advanced/v_target_cycle_attacker_back | shorthand
R_B11 | sub tgt > | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | shorthand
R_B12 | sub tgt < | spaceship_targeting_advanced/v_target_cycle_subitem_back | shorthand
R_B13 | msl type > | ${MSL_NEXT} | shorthand
R_B14 | msl type < | ${MSL_PREV} | shorthand
R_B15 | +msl armed | spaceship_missiles/v_weapon_increase_max_missiles | shorthand
R_B16 | -msl armed | spaceship_missiles/v_weapon_decrease_max_missiles | shorthand
R_HAT_UP | +shld fwd | ${SH_FRONT} | shorthand
R_HAT_DOWN | +shld aft | ${SH_BACK} | shorthand
R_HAT_LEFT | +shld L | ${SH_LEFT} | shorthand
R_HAT_RIGHT | +shld R | ${SH_RIGHT} | shorthand
R_X | roll L/R | ${ROLL} | pair
R_Y | pitch u/d | ${PITCH} | pair
R_TWIST | yaw L/R | ${YAW} | pair
R_WHEEL | conv dist | ${CONV} | shorthand
L_B1 | pwr wpn | ${PWR_WPN}, spaceship_power/v_power_toggle_weapons, ? | shorthand
L_B2 | pwr shld | ${PWR_SHD}, spaceship_power/v_power_toggle_shields, ? | shorthand
L_B3 | pwr eng | ${PWR_ENG}, spaceship_power/v_power_toggle_thrusters, ? | shorthand
L_B4 | pwr rst | ${PWR_RESET} | shorthand
L_B5 | QT | ${QT} | shorthand
L_B6 | bst | ${BOOST} | shorthand
L_B7 | brk | ${BRAKE} | shorthand
L_B8 | dcpl | ${DECOUPLE} | shorthand
L_B9 | gear | ${GEAR} | shorthand
L_B10 | lts | ${LIGHTS} | shorthand
L_B11 | ptt | ${PTT} | shorthand
L_B12 | mm cyc | ${MASTER} | shorthand
L_B13 | scn | ${SCAN}, seat_general/v_toggle_scan_mode, ? | shorthand
L_B14 | ping | ${PING} | label
L_B15 | - | ? | none
L_B16 | free | ? | none
L_HAT_UP | strf up | ${UP} | shorthand
L_HAT_DOWN | strf dn | ${DOWN} | shorthand
L_HAT_LEFT | strf L | ${LEFT} | shorthand
L_HAT_RIGHT | strf R | ${RIGHT} | shorthand
L_X | strf L/R | ${LATERAL} | pair
L_Y | thr fwd/bk | ${THRUST} | pair
L_TWIST | strf u/d | ${VERTICAL} | pair
L_WHEEL | spd lmt | ${LIMITER} | shorthand
`),
  },
  {
    kit: 'solr2',
    about: "the game's own labels copied by hand, with small slips",
    rows: rows(`
R_B1 | Weapon Preset - Fier | spaceship_weapons/v_weapon_preset_attack | typo
R_B2 | Launch Missles (Hold) | spaceship_missiles/v_weapon_launch_missile | typo
R_B3 | Decoy - Launch Burst(tap) | ${DECOY} | label
R_B4 | Noise - Deploy(Tap) | ${NOISE} | label
R_B5 | Lock Target Under Reticule | ${RETICLE} | typo
R_B6 | Cycle Lock - Hostiles -Forward | ${HOSTILE_NEXT} | label
R_B7 | Cycle Lock - Hostiles - Bakc | ${HOSTILE_PREV} | typo
R_B8 | Cycle Lock -Hostiles - Reset to Closest | ${HOSTILE_NEAR} | label
R_B9 | Unlock Curent Target | ${UNLOCK} | typo
R_B10 | Gimbal State - Toggle Locked/Unlocked | ${GIMBAL} | label
R_B11 | Cycle Next Missle Type | ${MSL_NEXT} | typo
R_B12 | Cycle Previous Missile Type | ${MSL_PREV} | label
R_B13 | Shield raise level front | ${SH_FRONT} | label
R_B14 | Shield raise level back | ${SH_BACK} | label
R_B15 | Sheild raise level left | ${SH_LEFT} | typo
R_B16 | Shield raise level rigth | ${SH_RIGHT} | typo
R_B17 | Shield reset levles | ${SH_RESET} | typo
R_HAT_UP | Strafe up (abs.) | ${UP} | label
R_HAT_DOWN | Strafe down(abs) | ${DOWN} | label
R_HAT_LEFT | Strafe left ( abs. ) | ${LEFT} | label
R_HAT_RIGHT | Strafe rigth (abs.) | ${RIGHT} | typo
R_X | Roll | ${ROLL} | label
R_Y | Pitch | ${PITCH} | label
R_TWIST | Yaw | ${YAW} | label
R_LEVER | Manual Convergence Distance (abs.) | spaceship_weapons/v_weapon_convergence_distance_abs | label
L_B1 | Boost | ${BOOST} | label
L_B2 | Space brake | ${BRAKE} | label
L_B3 | Enable / Disable decoupled mode | ${DECOUPLE} | label
L_B4 | Engage Quantum Drive(Hold) | ${QT} | label
L_B5 | Landing System (Toggle) | ${GEAR} | label
L_B6 | Flight / Sytems Ready | ${READY} | typo
L_B7 | Open/Close Doors (Toggel) | ${DOORS} | typo
L_B8 | mobiGlass (Toggle) | ${MOBI} | typo
L_B9 | Cycle Master Mode (Short Press) | ${MASTER} | label
L_B10 | Activate Ping (Hold & Release) | ${PING} | label
L_B11 | Activate Scaning | ${SCAN} | typo
L_B12 | Headlights (Toggle) | ${LIGHTS} | label
L_B13 | Weapons - Increase (Tap) | ${PWR_WPN} | label
L_B14 | Sheilds - Increase (Tap) | ${PWR_SHD} | typo
L_B15 | Engines - Increase(Tap) | ${PWR_ENG} | label
L_B16 | Reset Assigments | ${PWR_RESET} | typo
L_B17 | Speed Limiter - Enable / Disable | spaceship_movement/v_ifcs_speed_limiter_toggle | label
L_B18 | Throttle - Cruise Mode - Toggel | spaceship_movement/v_ifcs_throttle_swap_mode | typo
L_HAT_UP | Look up | spaceship_view/v_view_pitch_up | label
L_HAT_DOWN | Look donw | spaceship_view/v_view_pitch_down | typo
L_HAT_LEFT | Look left | spaceship_view/v_view_yaw_left | label
L_HAT_RIGHT | Look rigth | spaceship_view/v_view_yaw_right | typo
L_X | Strafe left / right (abs.) | ${LATERAL} | label
L_Y | Throttle - Forward / Back | ${THRUST} | label
L_TWIST | Strafe up / down (abs.) | ${VERTICAL} | label
L_LEVER | Speed Limiter (abs) | spaceship_movement/v_ifcs_speed_limiter_abs | label
`),
  },
  {
    kit: 'gamepad',
    lang: 'de',
    about: 'PS5 form, in German',
    rows: rows(`
GP_RT_R2 | Waffen feuern | ${FIRE} | foreign
GP_LT_L2 | Präzisionszielen (halten) | spaceship_view/v_ads_hold, spaceship_view/v_ads_toggle | foreign
GP_RB_R1 | Raketen abfeuern | ${MISSILE} | foreign
GP_LB_L1 | Täuschkörper | ${DECOY} | foreign
GP_A_CROSS | Nachbrenner | ${BOOST} | foreign
GP_B_CIRCLE | Raumbremse | ${BRAKE} | foreign
GP_X_SQUARE | Ziel unter Fadenkreuz aufschalten | ${RETICLE} | foreign
GP_Y_TRIANGLE | nächster Feind | ${HOSTILE_NEXT}, ${HOSTILE_NEAR} | foreign
GP_VIEW_CREATE | Sternenkarte | ${MAP} | foreign
GP_MENU_OPTIONS | mobiGlas öffnen | ${MOBI} | foreign
GP_LS_PRESS | Quantenantrieb | ${QT} | foreign
GP_RS_PRESS | Blick nach hinten | ${BEHIND} | foreign
GP_DPAD_UP | Fahrwerk ein/aus | ${GEAR} | foreign
GP_DPAD_DOWN | Schild vorne verstärken | ${SH_FRONT} | foreign
GP_DPAD_LEFT | Scheinwerfer | ${LIGHTS} | foreign
GP_DPAD_RIGHT | nichts | ? | none
GP_LS_X | seitlich schweben links/rechts | ${LATERAL} | foreign
GP_LS_Y | Schub vor/zurück | ${THRUST} | foreign
GP_RS_X | Gieren | ${YAW} | foreign
GP_RS_Y | Nicken | ${PITCH} | foreign
`),
  },
  {
    kit: 'x56',
    lang: 'fr',
    about: 'in French',
    rows: rows(`
S_TRG | tirer (canons) | ${FIRE} | foreign
S_A | lancer un missile | ${MISSILE} | foreign
S_B | leurres | ${DECOY} | foreign
S_STK | verrouiller la cible sous le réticule | ${RETICLE} | foreign
S_D | brouilleur | ${NOISE}, spaceship_weapons/v_weapon_preset_qid_jammer, ? | foreign
S_LVR | vue libre (maintenir) | ${FREELOOK} | foreign
S_H1_UP | cible hostile suivante | ${HOSTILE_NEXT} | foreign
S_H1_DOWN | cible hostile précédente | ${HOSTILE_PREV} | foreign
S_H1_LEFT | épingler la cible | ${PIN} | foreign
S_H1_RIGHT | déverrouiller la cible | ${UNLOCK} | foreign
S_H2_UP | bouclier avant | ${SH_FRONT} | foreign
S_H2_DOWN | bouclier arrière | ${SH_BACK} | foreign
S_H2_LEFT | bouclier gauche | ${SH_LEFT} | foreign
S_H2_RIGHT | bouclier droit | ${SH_RIGHT} | foreign
S_X | roulis | ${ROLL} | foreign
S_Y | tangage | ${PITCH} | foreign
S_TWIST | lacet | ${YAW} | foreign
S_MINI_X | translation gauche/droite | ${LATERAL} | foreign
S_MINI_Y | translation haut/bas | ${VERTICAL} | foreign
T_E | postcombustion | ${BOOST} | foreign
T_F | frein spatial | ${BRAKE} | foreign
T_G | saut quantique | ${QT} | foreign
T_H | mode découplé | ${DECOUPLE} | foreign
T_I | train d'atterrissage | ${GEAR} | foreign
T_SW1_UP | carte stellaire | ${MAP} | foreign
T_SW1_DOWN | ouvrir/fermer les portes | ${DOORS} | foreign
T_SW2_UP | phares | ${LIGHTS} | foreign
T_SW2_DOWN | prêt au vol | ${READY} | foreign
T_H3_UP | plus d'énergie aux armes | ${PWR_WPN} | foreign
T_H3_DOWN | plus d'énergie aux boucliers | ${PWR_SHD} | foreign
T_H3_LEFT | plus d'énergie aux moteurs | ${PWR_ENG} | foreign
T_H3_RIGHT | réinitialiser l'énergie | ${PWR_RESET} | foreign
T_LEFT_LEVER | poussée avant/arrière | ${THRUST} | foreign
T_SLIDER1 | limiteur de vitesse | ${LIMITER} | foreign
T_STK | rien | ? | none
T_SLD | scanner la cible | ${SCAN} | foreign
`),
  },
  {
    kit: 't16-hotas',
    lang: 'es',
    about: 'in Spanish',
    rows: rows(`
S_B1 | disparar armas | ${FIRE} | foreign
S_B2 | lanzar misiles | ${MISSILE} | foreign
S_B3 | bengalas | ${DECOY} | foreign
S_B4 | fijar objetivo bajo la mira | ${RETICLE} | foreign
S_HAT_UP | escudo delantero | ${SH_FRONT} | foreign
S_HAT_DOWN | escudo trasero | ${SH_BACK} | foreign
S_HAT_LEFT | escudo izquierdo | ${SH_LEFT} | foreign
S_HAT_RIGHT | escudo derecho | ${SH_RIGHT} | foreign
S_B5 | siguiente enemigo | ${HOSTILE_NEXT} | foreign
S_B6 | enemigo anterior | ${HOSTILE_PREV} | foreign
S_B7 | desbloquear objetivo | ${UNLOCK} | foreign
S_B8 | siguiente tipo de misil | ${MSL_NEXT} | foreign
S_B9 | nada | ? | none
S_X | alabeo | ${ROLL} | foreign
S_Y | cabeceo | ${PITCH} | foreign
S_TWIST | guiñada | ${YAW} | foreign
T_B1 | turbo | ${BOOST} | foreign
T_B2 | freno espacial | ${BRAKE} | foreign
T_B3 | motor cuántico | ${QT} | foreign
T_B4 | tren de aterrizaje | ${GEAR} | foreign
T_B5 | modo desacoplado | ${DECOUPLE} | foreign
T_B6 | mapa estelar | ${MAP} | foreign
T_B7 | más energía a armas | ${PWR_WPN} | foreign
T_B8 | más energía a escudos | ${PWR_SHD} | foreign
T_B9 | más energía a motores | ${PWR_ENG} | foreign
T_B10 | restablecer energía | ${PWR_RESET} | foreign
T_B11 | abrir puertas | ${DOORS_OPEN}, ${DOORS} | foreign
T_B12 | luces | ${LIGHTS} | foreign
T_B13 | listo para volar | ${READY} | foreign
T_B14 | cambiar modo maestro | ${MASTER} | foreign
T_THROTTLE | acelerador | ${THRUST} | foreign
T_ROCKER | desplazamiento lateral | ${LATERAL} | foreign
T_MINI_Y | desplazamiento vertical | ${VERTICAL} | foreign
T_WHEEL | limitador de velocidad | ${LIMITER} | foreign
`),
  },
  {
    kit: 'solr4',
    lang: 'nl',
    about: 'in Dutch',
    rows: rows(`
S_B1 | wapens vuren | ${FIRE} | foreign
S_B2 | raketten afvuren | ${MISSILE} | foreign
S_B3 | lokmiddelen | ${DECOY} | foreign
S_B4 | doel onder vizier vergrendelen | ${RETICLE} | foreign
S_B5 | volgende vijand | ${HOSTILE_NEXT} | foreign
S_B6 | vorige vijand | ${HOSTILE_PREV} | foreign
S_B7 | doel ontgrendelen | ${UNLOCK} | foreign
S_B8 | dichtstbijzijnde vijand | ${HOSTILE_NEAR} | foreign
S_B9 | niets | ? | none
S_HAT_UP | schild voor | ${SH_FRONT} | foreign
S_HAT_DOWN | schild achter | ${SH_BACK} | foreign
S_HAT_LEFT | schild links | ${SH_LEFT} | foreign
S_HAT_RIGHT | schild rechts | ${SH_RIGHT} | foreign
S_X | rollen | ${ROLL} | foreign
S_Y | stampen (neus op/neer) | ${PITCH} | foreign
S_TWIST | gieren | ${YAW} | foreign
T_B1 | nabrander | ${BOOST} | foreign
T_B2 | ruimterem | ${BRAKE} | foreign
T_B3 | kwantumsprong | ${QT} | foreign
T_B4 | landingsgestel | ${GEAR} | foreign
T_B5 | ontkoppelde modus | ${DECOUPLE} | foreign
T_B6 | sterrenkaart | ${MAP} | foreign
T_B7 | meer vermogen naar wapens | ${PWR_WPN} | foreign
T_B8 | meer vermogen naar schilden | ${PWR_SHD} | foreign
T_B9 | meer vermogen naar motoren | ${PWR_ENG} | foreign
T_B10 | vermogen resetten | ${PWR_RESET} | foreign
T_B11 | deuren open/dicht | ${DOORS} | foreign
T_B12 | koplampen | ${LIGHTS} | foreign
T_B13 | klaar voor de vlucht | ${READY} | foreign
T_THROTTLE | gas vooruit/achteruit | ${THRUST} | foreign
T_RUDDER | zijwaarts verschuiven | ${LATERAL} | foreign
T_KNOB | snelheidsbegrenzer | ${LIMITER} | foreign
T_POV_UP | omhoog schuiven | ${UP} | foreign
T_POV_DOWN | omlaag schuiven | ${DOWN} | foreign
`),
  },
];
