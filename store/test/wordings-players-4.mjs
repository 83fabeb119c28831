// A fourth set of player wordings, written by someone who never saw the
// matcher, in voices unlike those of the earlier sets. Kept for measuring
// only: wordings-score.mjs prints its figures, never its lines, so that
// nobody tunes the matcher to it. Where a wording fits two actions equally,
// both are listed; "?" marks a box where asking the player is right too.
import { rows } from './wording-rows.mjs';

// Actions that stand in several action maps, or wordings that honestly fit
// more than one action, written once.
const FIRE = 'spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack';
const MSL = 'spaceship_missiles/v_weapon_launch_missile, spaceship_missiles/v_weapon_toggle_launch_missile';
const DECOY = 'spaceship_defensive/v_weapon_countermeasure_decoy_launch';
const NOISE = 'spaceship_defensive/v_weapon_countermeasure_noise_launch';
const MOBI = 'spaceship_hud/mobiglas, player/mobiglas, vehicle_general/mobiglas';
const MAP = 'spaceship_hud/v_starmap, player/v_starmap, vehicle_general/v_starmap';
const DOORS = 'spaceship_general/v_toggle_all_doors, vehicle_general/v_toggle_all_doors';
const OPEN_DOORS = 'spaceship_general/v_open_all_doors, vehicle_general/v_open_all_doors, ' + DOORS;
const READY = 'spaceship_general/v_flightready, vehicle_general/v_flightready';
const QT = 'spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode';
const LOCK = 'spaceship_targeting/v_target_lock_selected, spaceship_targeting_advanced/v_target_under_reticle';
const NEXT = 'spaceship_targeting_advanced/v_target_cycle_all_fwd, spaceship_targeting_advanced/v_target_cycle_hostile_fwd, spaceship_targeting_advanced/v_target_cycle_in_view_fwd, ?';
const PREV = 'spaceship_targeting_advanced/v_target_cycle_all_back, spaceship_targeting_advanced/v_target_cycle_hostile_back, spaceship_targeting_advanced/v_target_cycle_in_view_back, ?';
const GEAR = 'spaceship_movement/v_toggle_landing_system';
const LIGHTS = 'lights_controller/v_lights';
const LIMITER = 'spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel';
const ACCEL = 'spaceship_movement/v_accel_range_abs, spaceship_movement/v_accel_range_rel';
const ZOOM = 'spaceship_view/v_view_dynamic_zoom_abs, spaceship_view/v_view_dynamic_zoom_rel';
const VISOR = 'spaceship_hud/visor_wipe, player/visor_wipe, vehicle_general/visor_wipe';
const FREELOOK = 'spaceship_view/v_view_freelook_mode, vehicle_general/v_view_freelook_mode';
const SCAN = 'spaceship_scanning/v_scanning_trigger_scan';
const DECOUPLE = 'spaceship_movement/v_ifcs_vector_decoupling_toggle';
const THROTTLE = 'spaceship_movement/v_strafe_longitudinal';

export const PLAYER_WORDINGS_4 = [
  {
    kit: 'x56', lang: 'en',
    about: 'A father and his 12-year-old filling the form in together: the kid types, dad adds a word now and then. They fly a Prospector and fight a bit.',
    rows: rows(`
S_TRG | shoot the lasers | ${FIRE} | plain
S_A | missles!! | ${MSL} | typo
S_B | flares | ${DECOY} | community
S_D | the chaff thing dad said | ${NOISE} | community
S_STK | lock on | ${LOCK} | plain
S_LVR | boost | spaceship_movement/v_afterburner | plain
S_H1_UP | next bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
S_H1_DOWN | go back a bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_back | order
S_H1_LEFT | closest enemy | spaceship_targeting_advanced/v_target_cycle_hostile_reset | plain
S_H1_RIGHT | target whoever is shooting at us | spaceship_targeting_advanced/v_target_cycle_attacker_fwd, spaceship_targeting_advanced/v_target_cycle_attacker_reset | order
S_H2_UP | shields front | spaceship_defensive/v_shield_raise_level_forward | plain
S_H2_DOWN | shields back | spaceship_defensive/v_shield_raise_level_back | plain
S_H2_LEFT | shields left | spaceship_defensive/v_shield_raise_level_left | plain
S_H2_RIGHT | sheilds right | spaceship_defensive/v_shield_raise_level_right | typo
S_POV_UP | look up | spaceship_view/v_view_pitch_up | label
S_POV_DOWN | look down | spaceship_view/v_view_pitch_down | label
S_POV_LEFT | look behind us | seat_general/v_view_look_behind | plain
S_POV_RIGHT | 3rd person camera | spaceship_view/v_view_cycle_fwd | plain
S_X | roll | spaceship_movement/v_roll | plain
S_Y | nose up and down | spaceship_movement/v_pitch | plain
S_TWIST | turn left right (yaw) | spaceship_movement/v_yaw | hint
S_MINI_X | slide sideways | spaceship_movement/v_strafe_lateral | plain
S_MINI_Y | slide up/down | spaceship_movement/v_strafe_vertical | pair
T_LEFT_LEVER | speed | ${THROTTLE} | plain
T_RIGHT_LEVER | - | ? | plain
T_E | landing gear | ${GEAR} | plain
T_F | lights | ${LIGHTS} | plain
T_G | doors | ${DOORS} | plain
T_H | turn the ship on | ${READY}, spaceship_power/v_power_toggle, spaceship_power/v_power_set_on | order
T_I | auto landing | spaceship_movement/v_autoland | plain
T_SW1_UP | quantum | ${QT} | plain
T_SW1_DOWN | map | ${MAP} | plain
T_SW2_UP | mobiglass | ${MOBI} | typo
T_SW2_DOWN | ask to land | spaceship_movement/v_atc_request | order
T_SW3_UP | missile mode | seat_general/v_toggle_missile_mode, seat_general/v_set_missile_mode | plain
T_SW3_DOWN | gun mode | seat_general/v_toggle_guns_mode, seat_general/v_set_guns_mode | plain
T_T1_UP | power on off | spaceship_power/v_power_toggle | plain
T_T1_DOWN | EJECT (dont press it) | seat_general/v_eject | hint
T_T2_UP | engines | spaceship_power/v_power_toggle_thrusters, ? | plain
T_T2_DOWN | mining mode | seat_general/v_toggle_mining_mode, seat_general/v_set_mining_mode | plain
T_T3_UP | mining laser | spaceship_mining/v_toggle_mining_laser_fire | plain
T_T3_DOWN | use the mining thingy in slot 1 | spaceship_mining/v_mining_use_consumable1 | order
T_T4_UP | dump the rocks (jettison) | spaceship_mining/v_jettison_volatile_cargo | hint
T_T4_DOWN | salvage mode | seat_general/v_toggle_salvage_mode, seat_general/v_set_salvage_mode | plain
T_R4 | laser power | spaceship_mining/v_mining_throttle | plain
T_H3_UP | more power to shields | spaceship_power/v_engineering_assignment_shields_increase | order
T_H3_DOWN | more power to guns | spaceship_power/v_engineering_assignment_weapons_increase | order
T_H3_LEFT | more power to engines | spaceship_power/v_engineering_assignment_engine_increase | order
T_H3_RIGHT | reset power | spaceship_power/v_engineering_assignment_reset | plain
T_STK | scan | ${SCAN} | plain
T_R3 | zoom | ${ZOOM} | plain
T_SLIDER1 | free | ? | plain
T_LL28 | horn lol | vehicle_general/v_horn | plain
T_SLD | say hi to other ships (hail) | spaceship_target_hailing/v_target_hail | hint
`),
  },
  {
    kit: 't16-hotas', lang: 'en',
    about: 'Just unboxed the stick and throttle, first time with a HOTAS; guesses which control is which and says so.',
    rows: rows(`
S_B1 | fire | ${FIRE} | plain
S_B2 | thumb button - fire group 2 | spaceship_weapons/v_weapon_preset_fire_guns1 | hint
S_B3 | countermeasures | ${DECOY}, ${NOISE}, ? | plain
S_B4 | target lock? | ${LOCK} | plain
S_HAT_UP | strafe up | spaceship_movement/v_strafe_up | label
S_HAT_DOWN | strafe down | spaceship_movement/v_strafe_down | label
S_HAT_LEFT | strafe left | spaceship_movement/v_strafe_left | label
S_HAT_RIGHT | strafe right | spaceship_movement/v_strafe_right | label
S_X | stick side to side = roll i think | spaceship_movement/v_roll | hint
S_Y | pitch | spaceship_movement/v_pitch | plain
S_TWIST | yaw (twist) | spaceship_movement/v_yaw | hint
S_WHEEL | not sure yet | ? | plain
S_B5 | landing gear | ${GEAR} | plain
S_B6 | autoland? | spaceship_movement/v_autoland | plain
S_B7 | lights on/off | ${LIGHTS} | plain
S_B8 | open the doors | ${OPEN_DOORS} | order
S_B9 | flight ready | ${READY} | label
S_B10 | power | spaceship_power/v_power_toggle | plain
S_B11 | the quantum drive | ${QT} | plain
S_B12 | star map | ${MAP} | plain
T_THROTTLE | throttle | ${THROTTLE} | label
T_MINI_X | strafe left and right | spaceship_movement/v_strafe_lateral | pair
T_MINI_Y | strafe up down | spaceship_movement/v_strafe_vertical | pair
T_ROCKER | not used | ? | plain
T_WHEEL | zoom in and out | ${ZOOM} | plain
T_B1 | boost | spaceship_movement/v_afterburner | plain
T_B2 | brake | spaceship_movement/v_space_brake | plain
T_B3 | decoupeld | ${DECOUPLE} | typo
T_B4 | mobiglas | ${MOBI} | plain
T_POV_UP | speed limiter up | spaceship_movement/v_ifcs_speed_limiter_up, spaceship_movement/v_ifcs_speed_limiter_increment | plain
T_POV_DOWN | speed limiter down | spaceship_movement/v_ifcs_speed_limiter_down, spaceship_movement/v_ifcs_speed_limiter_decrement | plain
T_B7 | scan | ${SCAN} | plain
T_B8 | radar ping | spaceship_radar/v_invoke_ping | plain
T_B9 | gimbals on/off | spaceship_weapons/v_weapon_gimbals_state_toggle | plain
T_B10 | the button to change modes | spaceship_movement/v_master_mode_cycle, seat_general/v_operator_mode_cycle_forward, ? | order
T_B11 | comms (talk) | player_input_optical_tracking/foip_pushtotalk, player_input_optical_tracking/foip_pushtotalk_proximity, ? | hint
`),
  },
  {
    kit: 'vp-hosas', lang: 'en',
    about: 'Roleplays in a security org: patrols, stops ships, scans suspects, drives the ground patrol car and mans the turret on the big ship; says it in the org\'s own words.',
    rows: rows(`
R_B1 | weapons free (primary guns) | ${FIRE} | hint
R_B2 | engage secondary battery | spaceship_weapons/v_weapon_preset_fire_guns1 | community
R_B3 | deploy interdiction field (snare) | spaceship_weapons/v_weapon_preset_qid_pulse, spaceship_weapons/v_weapon_preset_qid | community
R_B4 | jam their quantum - short range | spaceship_weapons/v_weapon_preset_qid_jammer | hint
R_B5 | EMP | spaceship_weapons/v_weapon_preset_emp | community
R_B6 | hail suspect vessel | spaceship_target_hailing/v_target_hail | plain
R_B7 | scan suspect | ${SCAN} | plain
R_B8 | ping the area | spaceship_radar/v_invoke_ping | plain
R_B9 | lock suspect | ${LOCK} | plain
R_B10 | release lock | spaceship_targeting/v_target_unlock | plain
R_B11 | pin suspect to slot 1 | spaceship_targeting/v_target_toggle_pin_index_1, spaceship_targeting/v_target_pin_selected | order
R_B12 | cycle hostles | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | typo
R_B13 | cycle friendlies (wingmen) | spaceship_targeting_advanced/v_target_cycle_friendly_fwd | hint
R_B14 | subtarget - components | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | hint
R_B15 | man turret 1 | seat_general/v_enter_remote_turret_1 | community
R_B16 | recenter turret | turret_advanced/turret_recenter | plain
R_B17 | turret gyro stab | turret_movement/turret_gyromode | shorthand
R_B18 | leave turret | turret_movement/turret_remote_exit | plain
R_B19 | next turret | turret_movement/turret_remote_cycle_next | plain
R_X | bank l/r | spaceship_movement/v_roll | pair
R_Y | pitch (pull = climb) | spaceship_movement/v_pitch | hint
R_TWIST | yaw | spaceship_movement/v_yaw | plain
R_MINI_X | head look left/right | spaceship_view/v_view_yaw | pair
R_MINI_Y | head look up/down | spaceship_view/v_view_pitch | pair
R_BRAKE | brakes | spaceship_movement/v_space_brake | plain
L_Y | throttle fwd/back | ${THROTTLE} | pair
L_X | strafe L/R | spaceship_movement/v_strafe_lateral | pair
L_TWIST | vertical thrusters | spaceship_movement/v_strafe_vertical | plain
L_MINI_X | free | ? | plain
L_MINI_Y | speed limiter | ${LIMITER} | plain
L_BRAKE | unbound | ? | plain
L_B1 | countermeasure - flares | ${DECOY} | hint
L_B2 | chaff | ${NOISE} | community
L_B3 | light bar (lights) | ${LIGHTS} | hint
L_B4 | doors (holding cells) | ${DOORS}, spaceship_general/v_open_all_doors | hint
L_B5 | lock doors | spaceship_general/v_lock_all_doors, spaceship_general/v_toggle_all_doorlocks, vehicle_general/v_lock_all_doors, vehicle_general/v_toggle_all_doorlocks | plain
L_B6 | gear | ${GEAR} | plain
L_B7 | dispatch (comms) | player_input_optical_tracking/foip_pushtotalk, ? | hint
L_B8 | Emergency Exit Seat | seat_general/v_emergency_exit | label
L_B9 | boost | spaceship_movement/v_afterburner | plain
L_B10 | Coupled/Decoupled | ${DECOUPLE} | pair
L_B11 | siren (patrol car horn) | vehicle_general/v_horn | hint
L_B12 | patrol car brake | vehicle_driver/v_brake | order
`),
  },
  {
    kit: 'solr4', lang: 'en',
    about: 'A data runner and courier: hops between stations all evening, lives in quantum, the star map and the landing queue; writes short.',
    rows: rows(`
S_B1 | guns | ${FIRE} | plain
S_B2 | missile | ${MSL} | plain
S_HAT_UP | set route (starmap) | ${MAP} | hint
S_HAT_DOWN | QT | ${QT} | community
S_HAT_LEFT | spool | seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | community
S_HAT_RIGHT | nav mode | spaceship_movement/v_master_mode_set_nav | community
S_B3 | SCM | spaceship_movement/v_master_mode_set_scm | community
S_B4 | mode switch nav/scm | spaceship_movement/v_master_mode_cycle | order
S_B5 | request dock | spaceship_movement/v_toggle_docking_request, spaceship_docking/v_invoke_docking | plain
S_B6 | docking cam | spaceship_docking/v_dock_toggle_view | shorthand
S_B7 | req landing pad | spaceship_movement/v_atc_request | shorthand
S_B8 | cargo area request | spaceship_movement/v_atc_loading_area_request | order
S_B9 | jettison | spaceship_mining/v_jettison_volatile_cargo | plain
S_B10 | hdlights | ${LIGHTS} | shorthand
S_B11 | eva brake | zero_gravity_eva/eva_brake | plain
S_B12 | spacewalk boost | zero_gravity_eva/eva_boost | community
S_B13 | call my ship back | player/ship_recall | order
S_X | roll (stick L/R) | spaceship_movement/v_roll | hint
S_Y | pitch | spaceship_movement/v_pitch | plain
S_TWIST | yaw | spaceship_movement/v_yaw | plain
S_LEVER | speed limit | ${LIMITER} | shorthand
T_THROTTLE | thrust fwd/back | ${THROTTLE} | pair
T_RUDDER | strafe l-r | spaceship_movement/v_strafe_lateral | pair
T_KNOB | accel limiter | ${ACCEL} | plain
T_B1 | boost | spaceship_movement/v_afterburner | plain
T_B2 | Spacebrake | spaceship_movement/v_space_brake | label
T_B3 | cruise | spaceship_movement/v_ifcs_throttle_swap_mode | community
T_B4 | flight rdy | ${READY} | shorthand
T_B5 | Autoland | spaceship_movement/v_autoland | label
T_B6 | langing gear | ${GEAR} | typo
T_POV_UP | strafe up | spaceship_movement/v_strafe_up | label
T_POV_DOWN | strafe dn | spaceship_movement/v_strafe_down | shorthand
T_B7 | mobi | ${MOBI} | shorthand
T_B8 | jump point (jump drive) | spaceship_movement/v_toggle_jump_request | hint
`),
  },
  {
    kit: 't16-hosas', lang: 'en',
    about: 'Left-handed: flies with the left stick and keeps throttle and strafe on the right, mirrors the usual setup and flips what feels backwards; salvages in a Vulture between fights.',
    rows: rows(`
L_X | roll | spaceship_movement/v_roll | plain
L_Y | pitch | spaceship_movement/v_pitch | plain
L_TWIST | yaw, twist reversed for my hand | spaceship_movement/v_yaw (inverted) | hint
L_WHEEL | unbound | ? | plain
L_B1 | fire (trigger, left hand) | ${FIRE} | hint
L_B2 | missiles | ${MSL} | plain
L_B3 | head btn left - flares | ${DECOY} | hint
L_B4 | head btn right - noise | ${NOISE} | hint
L_HAT_UP | target next | ${NEXT} | order
L_HAT_DOWN | target prev | ${PREV} | order
L_HAT_LEFT | sub target | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | plain
L_HAT_RIGHT | lock target | ${LOCK} | plain
L_B5 | salvage mode | seat_general/v_toggle_salvage_mode, seat_general/v_set_salvage_mode | plain
L_B6 | fire salvage beams | spaceship_salvage/v_salvage_toggle_fire_focused | plain
L_B7 | beam spacing + | spaceship_salvage/v_salvage_increase_beam_spacing | shorthand
L_B8 | beam spacing - | spaceship_salvage/v_salvage_decrease_beam_spacing | shorthand
L_B9 | salvage gimbal | spaceship_salvage/v_salvage_toggle_gimbal_mode | plain
L_B10 | tractor beam further | spaceship_salvage/tractor_beam_vehicle_increase_distance, tractor_beam/tractor_beam_increase_distance | plain
R_Y | throttle (right stick fwd/back) | ${THROTTLE} | hint
R_X | strafe left/right | spaceship_movement/v_strafe_lateral | pair
R_TWIST | up and down strafe | spaceship_movement/v_strafe_vertical | order
R_WHEEL | speed limiter | ${LIMITER} | plain
R_B1 | boost | spaceship_movement/v_afterburner | plain
R_B2 | break | spaceship_movement/v_space_brake | typo
R_HAT_UP | power to shields | spaceship_power/v_engineering_assignment_shields_increase, ? | order
R_HAT_DOWN | power to weapons | spaceship_power/v_engineering_assignment_weapons_increase, ? | order
R_HAT_LEFT | power to engines | spaceship_power/v_engineering_assignment_engine_increase, ? | order
R_HAT_RIGHT | balance power | spaceship_power/v_engineering_assignment_reset | plain
R_B3 | landing gear | ${GEAR} | plain
R_B4 | lights | ${LIGHTS} | plain
R_B5 | decoupled | ${DECOUPLE} | plain
R_B6 | ESP | spaceship_movement/v_ifcs_toggle_esp | community
R_B7 | G safe | spaceship_movement/v_ifcs_toggle_gforce_safety | community
R_B8 | quantum travel | ${QT} | plain
R_B9 | mobiGlas | ${MOBI} | label
R_B10 | map | ${MAP} | plain
R_B11 | open/close doors | ${DOORS} | label
R_B12 | ship power | spaceship_power/v_power_toggle | plain
`),
  },
  {
    kit: 'gpro', lang: 'en',
    about: 'Plays in VR with the yoke: names every view and headset control, flies the rest by the yoke.',
    rows: rows(`
Y_TURN | roll | spaceship_movement/v_roll | plain
Y_PUSH | pitch | spaceship_movement/v_pitch | plain
Y_BLACK | throttle | ${THROTTLE} | plain
Y_BLUE | strafe up-down | spaceship_movement/v_strafe_vertical | pair
Y_RED | zoom (VR zoom) | ${ZOOM} | hint
Y_B1 | fire | ${FIRE} | plain
Y_B2 | recenter VR | player_input_optical_tracking/hmd_recenter | plain
Y_B3 | HMD on/off | player_input_optical_tracking/hmd_toggle | community
Y_B4 | theatre mode | player_input_optical_tracking/hmd_theater_mode_toggle | plain
Y_B5 | freelook hold | ${FREELOOK} | plain
Y_B6 | Look behind | seat_general/v_view_look_behind | label
Y_B7 | 3rd person cam | spaceship_view/v_view_cycle_fwd | shorthand
Y_B8 | lens display | player_input_optical_tracking/hmd_lens_display_toggle | plain
Y_POV_UP | look up (head) | spaceship_view/v_view_pitch_up | hint
Y_POV_DOWN | look down | spaceship_view/v_view_pitch_down | label
Y_POV_LEFT | look left | spaceship_view/v_view_yaw_left | label
Y_POV_RIGHT | look right | spaceship_view/v_view_yaw_right | label
Y_B15 | wipe visor | ${VISOR} | order
Y_B16 | gear | ${GEAR} | plain
Y_B17 | lights | ${LIGHTS} | plain
Y_B18 | landing reqest | spaceship_movement/v_atc_request | typo
Y_B19 | padlock target | spaceship_targeting/v_look_ahead_start_target_tracking | community
Y_B20 | look ahead | spaceship_targeting/v_look_ahead_enable | plain
`),
  },
  {
    kit: 'vp-hotas', lang: 'en',
    about: 'A speedrunner: racing routes and timed runs, wants every assist off on its own button and writes like a chat message.',
    rows: rows(`
S_X | roll | spaceship_movement/v_roll | plain
S_Y | pitch | spaceship_movement/v_pitch | plain
S_TWIST | yaw | spaceship_movement/v_yaw | plain
S_MINI_X | lat strafe | spaceship_movement/v_strafe_lateral | shorthand
S_MINI_Y | vert strafe | spaceship_movement/v_strafe_vertical | shorthand
S_BRAKE | spacebrake (analog) | spaceship_movement/v_space_brake | hint
S_B1 | afterburner | spaceship_movement/v_afterburner | community
S_B2 | decouple | ${DECOUPLE}, spaceship_movement/v_ifcs_vector_decoupling_on | plain
S_B7 | recouple | spaceship_movement/v_ifcs_vector_decoupling_off | plain
S_B3 | esp off | spaceship_movement/v_ifcs_toggle_esp | plain
S_B4 | gsafe off | spaceship_movement/v_ifcs_gsafe_off | shorthand
S_B5 | prox assist off | spaceship_movement/v_ifcs_proximity_assist_off | shorthand
S_B6 | speed limiter off | spaceship_movement/v_ifcs_speed_limiter_off | plain
S_B8 | n/a | ? | plain
S_B9 | reset run (self destruct) | spaceship_general/v_self_destruct | hint
S_B10 | QT spool+go | ${QT} | community
S_B11 | route map | ${MAP} | plain
T_LEFT_LEVER | thrtl | ${THROTTLE} | shorthand
T_RIGHT_LEVER | speed lim | ${LIMITER} | shorthand
T_AUX | accel lim | ${ACCEL} | shorthand
T_DIAL_SR | nothing | ? | plain
T_DIAL_DL | gun convergence | spaceship_weapons/v_weapon_convergence_distance_abs, spaceship_weapons/v_weapon_convergence_distance_rel | plain
T_MINI_X | look L/R | spaceship_view/v_view_yaw | pair
T_MINI_Y | look U/D | spaceship_view/v_view_pitch | pair
T_B1 | trim 100 | spaceship_movement/v_strafe_trim_set_100_short, spaceship_movement/v_strafe_trim_set_100_long | shorthand
T_B2 | trim reset | spaceship_movement/v_strafe_trim_reset_short, spaceship_movement/v_strafe_trim_reset_long | order
T_B3 | cruise ctrl | spaceship_movement/v_ifcs_throttle_swap_mode | shorthand
T_B4 | flight ready | ${READY} | plain
T_B5 | gear up | spaceship_movement/v_retract_landing_system | plain
T_B6 | gear dn | spaceship_movement/v_deploy_landing_system | shorthand
T_B7 | autolnad | spaceship_movement/v_autoland | typo
T_B8 | nav | spaceship_movement/v_master_mode_set_nav | community
T_B9 | scm | spaceship_movement/v_master_mode_set_scm | community
T_B10 | accel lim up | spaceship_movement/v_accel_range_up, spaceship_movement/v_accel_range_increment | shorthand
T_B11 | accel lim dn | spaceship_movement/v_accel_range_down, spaceship_movement/v_accel_range_decrement | shorthand
T_B12 | quantom | ${QT} | typo
`),
  },
  {
    kit: 'solr2', lang: 'en',
    about: 'Types everything in lowercase and leaves out the vowels wherever the word still reads.',
    rows: rows(`
R_X | rll | spaceship_movement/v_roll | shorthand
R_Y | ptch | spaceship_movement/v_pitch | shorthand
R_TWIST | yw | spaceship_movement/v_yaw | shorthand
R_LEVER | thrttl | ${THROTTLE} | shorthand
R_B1 | fr grp 1 | spaceship_weapons/v_weapon_preset_fire_guns0 | shorthand
R_B2 | fr grp 2 | spaceship_weapons/v_weapon_preset_fire_guns1 | shorthand
R_B3 | msls | ${MSL} | shorthand
R_B4 | flrs | ${DECOY} | shorthand
R_B5 | chff | ${NOISE} | shorthand
R_HAT_UP | trgt nxt | ${NEXT} | shorthand
R_HAT_DOWN | trgt prv | ${PREV} | shorthand
R_HAT_LEFT | lck trgt | ${LOCK} | shorthand
R_HAT_RIGHT | pn trgt | spaceship_targeting/v_target_pin_selected, spaceship_targeting/v_target_toggle_pin_index_1 | shorthand
L_X | strf l/r | spaceship_movement/v_strafe_lateral | pair
L_Y | strf up/dn | spaceship_movement/v_strafe_vertical | pair
L_TWIST | lk l/r | spaceship_view/v_view_yaw | pair
L_LEVER | spd lmtr | ${LIMITER} | shorthand
L_B1 | bst | spaceship_movement/v_afterburner | shorthand
L_B2 | brk | spaceship_movement/v_space_brake | shorthand
L_B3 | dcpl | ${DECOUPLE} | shorthand
L_B4 | lndng gr | ${GEAR} | shorthand
L_B5 | lghts | ${LIGHTS} | shorthand
L_B6 | drs | ${DOORS} | shorthand
L_B7 | qntm | ${QT} | shorthand
L_B8 | mp | ${MAP} | shorthand
L_B9 | mbgls | ${MOBI} | shorthand
L_B10 | pwr | spaceship_power/v_power_toggle | shorthand
L_B11 | scn | ${SCAN}, seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | shorthand
L_B12 | flght rdy | ${READY} | shorthand
L_HAT_UP | shlds frnt | spaceship_defensive/v_shield_raise_level_forward | shorthand
L_HAT_DOWN | shlds bck | spaceship_defensive/v_shield_raise_level_back | shorthand
L_HAT_LEFT | atlnd | spaceship_movement/v_autoland | shorthand
L_HAT_RIGHT | - | ? | plain
`),
  },
  {
    kit: 'gamepad', lang: 'en',
    about: 'Xbox form, filled in like a help-desk ticket: every box a literal description of what the button does.',
    rows: rows(`
GP_A_CROSS | Button that makes the ship go faster for a short time | spaceship_movement/v_afterburner | order
GP_B_CIRCLE | Button for stopping the ship quickly | spaceship_movement/v_space_brake | order
GP_X_SQUARE | Button for turning the ship's lights on and off | ${LIGHTS} | order
GP_Y_TRIANGLE | Button that opens the mobiGlas on the wrist | ${MOBI} | order
GP_LB_L1 | Button for releasing flares to distract missiles | ${DECOY} | order
GP_RB_R1 | Button for firing missiles at the locked target | ${MSL} | order
GP_LT_L2 | Button for locking onto the target under the crosshair | spaceship_targeting_advanced/v_target_under_reticle | order
GP_RT_R2 | Button for firing the ship's main guns | ${FIRE} | order
GP_VIEW_CREATE | Button that opens the star map | ${MAP} | order
GP_MENU_OPTIONS | No function assigned | ? | plain
GP_LS_PRESS | Button for lowering and raising the landing gear | ${GEAR} | order
GP_RS_PRESS | Button for switching between first and third person camera | spaceship_view/v_view_cycle_fwd, player/thirdperson | order
GP_DPAD_UP | Button for increasing power to the shields | spaceship_power/v_engineering_assignment_shields_increase | order
GP_DPAD_DOWN | Button for increasing power to the weapons | spaceship_power/v_engineering_assignment_weapons_increase | order
GP_DPAD_LEFT | Button for opening and closing all doors | ${DOORS} | order
GP_DPAD_RIGHT | Button for starting the ship's systems (flight ready) | ${READY} | hint
GP_LS_X | Stick that moves the ship sideways, left and right | spaceship_movement/v_strafe_lateral | order
GP_LS_Y | Stick that moves the ship forward and backward | ${THROTTLE} | order
GP_RS_X | Stick that turns the ship's nose left and right | spaceship_movement/v_yaw | order
GP_RS_Y | Stick that moves the ship's nose up and down | spaceship_movement/v_pitch | order
`),
  },
  {
    kit: 'gamepad', lang: 'en',
    about: 'PS5 form, on foot: a Spanish speaker writing in English as a second language, with Spanish word order and grammar.',
    rows: rows(`
GP_A_CROSS | for jump when walking | player/jump, player/gp_jump | hint
GP_B_CIRCLE | for crouch the body | player/crouch, player/gp_crouch | order
GP_X_SQUARE | reload the gun | player/reload | plain
GP_Y_TRIANGLE | change the weapon to the next | player/nextweapon | order
GP_LB_L1 | the light of the helmet | player/toggle_flashlight | order
GP_RB_R1 | throw the granade | player/throw_overhand, player/throw_underhand | typo
GP_LT_L2 | aim with the sight | player/zoom | order
GP_RT_R2 | shoot the gun | player/attack1 | plain
GP_VIEW_CREATE | see the map of stars | ${MAP} | order
GP_MENU_OPTIONS | open mobiglas for the missions | ${MOBI} | hint
GP_LS_PRESS | run fast | player/sprint | plain
GP_RS_PRESS | hit with the gun (melee) | player/weapon_melee | hint
GP_DPAD_UP | put the helmet | player/toggleEquipHelmet, player/toggleAttachHelmet | order
GP_DPAD_DOWN | put away the weapon | player/holster | order
GP_DPAD_LEFT | lean to left | player/leanleft | plain
GP_DPAD_RIGHT | lean to right | player/leanright | plain
GP_LS_X | walk to the sides left right | player/gp_movex | pair
GP_LS_Y | walk front and back | player/gp_movey | pair
GP_RS_X | look to the sides | player/gp_rotateyaw, spaceship_view/v_view_yaw | order
GP_RS_Y | look up and down | player/gp_rotatepitch, spaceship_view/v_view_pitch | pair
`),
  },
  {
    kit: 't16-hotas', lang: 'en',
    about: 'A casual who only flies and fights: shoots, dodges and runs, and leaves the rest blank or says so.',
    rows: rows(`
S_B1 | shoot | ${FIRE} | plain
S_B2 | rockets | ${MSL}, ? | plain
S_B3 | flares | ${DECOY} | community
S_B4 | target the guy in front of me | spaceship_targeting_advanced/v_target_under_reticle, spaceship_targeting_advanced/v_target_cycle_in_view_reset | order
S_HAT_UP | go up | spaceship_movement/v_strafe_up | plain
S_HAT_DOWN | go down | spaceship_movement/v_strafe_down | plain
S_HAT_LEFT | slide left | spaceship_movement/v_strafe_left | plain
S_HAT_RIGHT | slide right | spaceship_movement/v_strafe_right | plain
S_X | turn | spaceship_movement/v_roll, spaceship_movement/v_yaw, ? | plain
S_Y | up/down | spaceship_movement/v_pitch | pair
S_TWIST | twist to yaw | spaceship_movement/v_yaw | order
T_THROTTLE | gas | ${THROTTLE} | community
T_B1 | go fast | spaceship_movement/v_afterburner | plain
T_B2 | stop | spaceship_movement/v_space_brake | plain
T_B3 | next enemy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
T_B4 | chaff | ${NOISE} | community
T_B5 | gimbal lock | spaceship_weapons/v_weapon_gimbals_state_toggle, spaceship_weapons/v_weapon_gimbals_state_set_locked | plain
T_POV_UP | shields up | spaceship_defensive/v_shield_raise_level_up, spaceship_power/v_engineering_assignment_shields_increase, spaceship_power/v_power_toggle_shields, ? | plain
T_POV_DOWN | - | ? | plain
T_MINI_X | n/a | ? | plain
`),
  },
  {
    kit: 'x56', lang: 'de',
    about: 'A German player who writes the form in German, as he talks about the game with his squad.',
    rows: rows(`
S_TRG | Feuer | ${FIRE} | foreign
S_A | Raketen abfeuern | ${MSL} | foreign
S_B | Täuschkörper | ${DECOY} | foreign
S_D | Düppel | ${NOISE} | foreign
S_H1_UP | nächstes Ziel | ${NEXT} | foreign
S_X | Rollen | spaceship_movement/v_roll | foreign
S_Y | Nicken (invertiert) | spaceship_movement/v_pitch (inverted) | foreign
S_TWIST | Gieren | spaceship_movement/v_yaw | foreign
T_LEFT_LEVER | Schub | ${THROTTLE} | foreign
T_E | Fahrwerk | ${GEAR} | foreign
T_F | Licht an/aus | ${LIGHTS} | foreign
T_G | Türen auf/zu | ${DOORS} | foreign
T_SW1_UP | Quantensprung | ${QT} | foreign
T_SW1_DOWN | Sternenkarte | ${MAP} | foreign
`),
  },
  {
    kit: 'vp-hotas', lang: 'fr',
    about: 'A French player who fills the form in French.',
    rows: rows(`
S_B1 | tir principal | ${FIRE} | foreign
S_B2 | lancer missile | ${MSL} | foreign
S_B3 | leurres | ${DECOY} | foreign
S_B4 | paillettes | ${NOISE} | foreign
S_B5 | train d'atterrissage | ${GEAR} | foreign
S_B6 | phares | ${LIGHTS} | foreign
S_B7 | ouvrir les portes | ${OPEN_DOORS} | foreign
S_B8 | saut quantique | ${QT} | foreign
S_X | roulis | spaceship_movement/v_roll | foreign
S_TWIST | lacet | spaceship_movement/v_yaw | foreign
T_LEFT_LEVER | poussée avant/arrière | ${THROTTLE} | foreign
`),
  },
  {
    kit: 't16-hotas', lang: 'es',
    about: 'A Spanish player who fills the form in Spanish.',
    rows: rows(`
S_B1 | disparar | ${FIRE} | foreign
S_B2 | lanzar misiles | ${MSL} | foreign
S_B3 | bengalas | ${DECOY} | foreign
S_B4 | fijar objetivo | ${LOCK} | foreign
S_X | alabeo | spaceship_movement/v_roll | foreign
S_Y | cabeceo | spaceship_movement/v_pitch | foreign
S_TWIST | guiñada | spaceship_movement/v_yaw | foreign
T_THROTTLE | acelerador | ${THROTTLE} | foreign
T_B1 | tren de aterrizaje | ${GEAR} | foreign
T_B2 | luces | ${LIGHTS} | foreign
T_B3 | mapa estelar | ${MAP} | foreign
T_B4 | salto cuántico | ${QT} | foreign
`),
  },
  {
    kit: 'gpro', lang: 'it',
    about: 'An Italian player, a few boxes in Italian.',
    rows: rows(`
Y_B1 | fuoco | ${FIRE} | foreign
Y_B2 | carrello | ${GEAR} | foreign
Y_B3 | luci | ${LIGHTS} | foreign
`),
  },
  {
    kit: 'solr4', lang: 'pt',
    about: 'A Brazilian player, a few boxes in Portuguese.',
    rows: rows(`
S_B1 | atirar | ${FIRE} | foreign
T_B1 | trem de pouso | ${GEAR} | foreign
T_B2 | abrir portas | ${OPEN_DOORS} | foreign
`),
  },
  {
    kit: 'vp-hosas', lang: 'pl',
    about: 'A Polish player, a few boxes in Polish.',
    rows: rows(`
R_B1 | strzał | ${FIRE} | foreign
L_B1 | flary | ${DECOY} | foreign
L_B2 | podwozie | ${GEAR} | foreign
`),
  },
  {
    kit: 'solr2', lang: 'nl',
    about: 'A Dutch player, a few boxes in Dutch.',
    rows: rows(`
R_B1 | vuren | ${FIRE} | foreign
L_B1 | landingsgestel | ${GEAR} | foreign
L_B2 | lichten | ${LIGHTS} | foreign
`),
  },
];
