// A fifth set of wordings as players write them, by someone who never saw
// the matcher: kept for measuring only (wordings-score.mjs prints its
// figures, never its lines), so that nobody tunes the matcher to it.
//
// Voices: a player who writes what should happen rather than the action, a
// player who puts the object first and the verb last, one who adds a note in
// brackets to nearly every box, a pirate talking slang, a hauler who docks a
// lot and copies the game's labels, a player back after years away who uses
// old names, a search-and-rescue pilot, a player typing on a phone whose
// autocorrect slips, a tournament dogfighter, and players writing in
// German, French, Spanish, Italian, Portuguese and Polish.
import { rows } from './wording-rows.mjs';

// Actions the game lists in several maps: one choice binds them all, so
// any of them is the action meant.
const MOBI = 'spaceship_hud/mobiglas, player/mobiglas, vehicle_general/mobiglas';
const MAP = 'spaceship_hud/v_starmap, player/v_starmap, vehicle_general/v_starmap';
const VISOR = 'spaceship_hud/visor_wipe, player/visor_wipe, vehicle_general/visor_wipe';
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

export const PLAYER_WORDINGS_5 = [
  {
    kit: 'x56',
    lang: 'en',
    about: 'writes what should happen, not the name of the action',
    rows: rows(`
S_X | tilt the ship side to side | spaceship_movement/v_roll | plain
S_Y | nose goes up and down | spaceship_movement/v_pitch | plain
S_TWIST | turn the nose left/right | spaceship_movement/v_yaw | pair
S_TRG | shoot the guns | ${FIRE} | plain
S_A | send a missile at them | ${MISSILE} | plain
S_B | throw out flares so missiles miss me | ${DECOY} | plain
S_D | fuzz their radar (noise) | ${NOISE} | hint
S_LVR | make the ship go faster for a bit | spaceship_movement/v_afterburner | plain
S_STK | stop dead | spaceship_movement/v_space_brake | plain
S_H1_UP | lock on to whatever is in front of me | spaceship_targeting_advanced/v_target_under_reticle, spaceship_targeting_advanced/v_target_cycle_in_view_reset | plain
S_H1_DOWN | lock onto the guy shooting me | spaceship_targeting_advanced/v_target_cycle_attacker_fwd, spaceship_targeting_advanced/v_target_cycle_attacker_reset | plain
S_H1_LEFT | pick the previous enemy | spaceship_targeting_advanced/v_target_cycle_hostile_back | plain
S_H1_RIGHT | pick the next enemy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
S_H2_UP | more shield on the front | spaceship_defensive/v_shield_raise_level_forward | plain
S_H2_DOWN | more shield at the back | spaceship_defensive/v_shield_raise_level_back | plain
S_H2_LEFT | even out the shields again | spaceship_defensive/v_shield_reset_level | plain
S_H2_RIGHT | none | ? | plain
S_POV_UP | look up | spaceship_view/v_view_pitch_up | plain
S_POV_DOWN | look down | spaceship_view/v_view_pitch_down | plain
S_POV_LEFT | glance left | spaceship_view/v_view_yaw_left | plain
S_POV_RIGHT | glance right | spaceship_view/v_view_yaw_right | plain
S_MINI_X | slide sideways | spaceship_movement/v_strafe_lateral | plain
S_MINI_Y | float up or sink down | spaceship_movement/v_strafe_vertical | pair
T_LEFT_LEVER | how fast I go forward | spaceship_movement/v_strafe_longitudinal | plain
T_E | wheels down / wheels up | ${GEAR} | pair
T_F | so I can see in the dark | lights_controller/v_lights, seat_general/v_light_amplification_toggle | plain
T_G | open the back ramp | ${DOORS}, ${DOORS_OPEN}, ? | plain
T_H | jump to the next planet | ${QT} | plain
T_I | get the ship ready to fly | ${READY} | plain
T_SW1_UP | turn everything on | spaceship_power/v_power_set_on, spaceship_power/v_power_toggle | plain
T_SW1_DOWN | turn everything off | spaceship_power/v_power_set_off, spaceship_power/v_power_toggle | plain
T_SW2_UP | drift without the ship correcting me | spaceship_movement/v_ifcs_vector_decoupling_toggle | plain
T_SW2_DOWN | stop me blacking out | spaceship_movement/v_ifcs_toggle_gforce_safety, spaceship_movement/v_ifcs_gsafe_on | plain
T_SW3_UP | open the map | ${MAP} | plain
T_SW3_DOWN | bring up my wrist computer | ${MOBI} | plain
T_T1_UP | bail out | seat_general/v_eject | plain
T_T1_DOWN | blow myself up | spaceship_general/v_self_destruct | plain
T_H3_UP | talk to the people near me | player_input_optical_tracking/foip_pushtotalk_proximity | plain
T_H3_DOWN | call the station so they give me a pad | spaceship_movement/v_atc_request | plain
T_R3 | aim the guns closer or further | ${CONV} | plain
T_SLIDER1 | zoom the view in and out | ${ZOOM} | pair
T_MINI_X | look around left right | spaceship_view/v_view_yaw, vehicle_general/v_view_yaw | pair
T_MINI_Y | look around up down | spaceship_view/v_view_pitch, vehicle_general/v_view_pitch | pair
T_STK | look behind me | seat_general/v_view_look_behind | plain
T_SLIDER2 | drive the buggy forwards and backwards | vehicle_driver/v_move | plain
T_T2_UP | honk at people | vehicle_general/v_horn | plain
T_T2_DOWN | stop the buggy | vehicle_driver/v_brake | plain
T_H4_UP | run faster on foot | player/sprint | plain
T_H4_DOWN | duck down | player/crouch, player/gp_crouch | plain
T_H4_LEFT | put more bullets in my gun | player/reload | plain
T_H4_RIGHT | shine a torch | player/toggle_flashlight | plain
T_R4 | make the mining laser stronger or weaker | spaceship_mining/v_mining_throttle | plain
T_LL28 | free | ? | plain
`),
  },
  {
    kit: 'vp-hotas',
    lang: 'en',
    about: 'puts the thing first and what to do with it last',
    rows: rows(`
S_X | roll | spaceship_movement/v_roll | plain
S_Y | pitch | spaceship_movement/v_pitch | plain
S_TWIST | yaw - twist | spaceship_movement/v_yaw | hint
S_B1 | guns - fire | ${FIRE} | order
S_B2 | missiles - launch | ${MISSILE} | order
S_B3 | missile type - next | spaceship_missiles/v_weapon_cycle_missile_fwd | order
S_B4 | missile type - prev | spaceship_missiles/v_weapon_cycle_missile_back | order
S_B5 | target - nearest hostile | spaceship_targeting_advanced/v_target_cycle_hostile_reset | order
S_B6 | target - pin | spaceship_targeting/v_target_pin_selected, spaceship_targeting/v_target_toggle_pin_index_1 | order
S_B7 | shields front, more | spaceship_defensive/v_shield_raise_level_forward | order
S_B8 | shields back, more | spaceship_defensive/v_shield_raise_level_back | order
S_B9 | shields left, more | spaceship_defensive/v_shield_raise_level_left | order
S_B10 | shields right, more | spaceship_defensive/v_shield_raise_level_right | order
S_B11 | shields, reset | spaceship_defensive/v_shield_reset_level | order
S_B12 | gimbals - lock/unlock | spaceship_weapons/v_weapon_gimbals_state_toggle | order
S_B13 | flares - drop | ${DECOY} | order
S_B14 | chaff - pop | ${NOISE} | community
S_BRAKE | brake | spaceship_movement/v_space_brake | plain
S_MINI_X | strafe L/R | spaceship_movement/v_strafe_lateral | pair
S_MINI_Y | strafe up dn | spaceship_movement/v_strafe_vertical | pair
T_LEFT_LEVER | throttle | spaceship_movement/v_strafe_longitudinal | plain
T_RIGHT_LEVER | speed limit - set | spaceship_movement/v_ifcs_speed_limiter_abs | order
T_AUX | mining laser - power | spaceship_mining/v_mining_throttle | order
T_DIAL_SR | convergence - distance | ${CONV} | order
T_B1 | gear - toggle | ${GEAR} | order
T_B2 | landing - auto | spaceship_movement/v_autoland | order
T_B3 | doors - open/close | ${DOORS} | order
T_B4 | doors - lock | spaceship_general/v_lock_all_doors, spaceship_general/v_toggle_all_doorlocks, vehicle_general/v_lock_all_doors, vehicle_general/v_toggle_all_doorlocks | order
T_B5 | lights - on/off | lights_controller/v_lights | order
T_B6 | quantum - engage | ${QT} | order
T_B7 | mode - quantum | seat_general/v_set_quantum_mode, seat_general/v_toggle_quantum_mode | order
T_B8 | mode - scan | seat_general/v_set_scan_mode, seat_general/v_toggle_scan_mode | order
T_B9 | mode - mining | seat_general/v_set_mining_mode, seat_general/v_toggle_mining_mode | order
T_B10 | mode - guns | seat_general/v_set_guns_mode, seat_general/v_toggle_guns_mode | order
T_B11 | radar - ping | spaceship_radar/v_invoke_ping | order
T_B12 | scan - go | spaceship_scanning/v_scanning_trigger_scan | order
T_B13 | power - all on/off | spaceship_power/v_power_toggle | order
T_B14 | engines, more power | spaceship_power/v_engineering_assignment_engine_increase | order
T_B15 | weapons, more power | spaceship_power/v_engineering_assignment_weapons_increase | order
T_B16 | ship - ready | ${READY} | order
T_B17 | decoupled - toggle | spaceship_movement/v_ifcs_vector_decoupling_toggle | order
T_B18 | map - open | ${MAP} | order
T_B19 | mobiglas - open | ${MOBI} | order
T_B20 | landing - request | spaceship_movement/v_atc_request | order
T_B21 | seat - exit | seat_general/v_emergency_exit, ? | order
T_B22 | n/a | ? | plain
T_B23 | mining laser - fire | spaceship_mining/v_toggle_mining_laser_fire | order
T_B24 | mining laser - switch | spaceship_mining/v_toggle_mining_laser_type | order
T_B25 | module 1 - use | spaceship_mining/v_mining_use_consumable1 | order
T_B26 | module 2 - use | spaceship_mining/v_mining_use_consumable2 | order
T_B27 | mode - salvage | seat_general/v_set_salvage_mode, seat_general/v_toggle_salvage_mode | order
T_B28 | salvage heads - focus all | spaceship_salvage/v_salvage_focus_all_heads | order
T_B29 | beam spacing - wider | spaceship_salvage/v_salvage_increase_beam_spacing | order
T_B30 | beam spacing - narrower | spaceship_salvage/v_salvage_decrease_beam_spacing | order
T_B31 | salvage gimbal - toggle | spaceship_salvage/v_salvage_toggle_gimbal_mode | order
T_B32 | scraper beams - fire | spaceship_salvage/v_salvage_toggle_fire_focused, ? | community
`),
  },
  {
    kit: 't16-hotas',
    lang: 'en',
    about: 'adds a note in brackets to nearly every box',
    rows: rows(`
S_X | Yaw (stick left/right, flight sim style) | spaceship_movement/v_yaw | hint
S_Y | Pitch (inverted) | spaceship_movement/v_pitch (inverted) | hint
S_TWIST | Roll (twist) | spaceship_movement/v_roll | hint
S_B1 | Fire (all guns) | ${FIRE} | hint
S_B2 | Missiles (hold to lock, let go to fire) | spaceship_missiles/v_weapon_launch_missile | hint
S_B3 | Boost (hold) | spaceship_movement/v_afterburner | hint
S_B4 | Spacebrake (tap) | spaceship_movement/v_space_brake | hint
S_HAT_UP | Target ahead (under crosshair) | spaceship_targeting_advanced/v_target_under_reticle, spaceship_targeting_advanced/v_target_cycle_in_view_reset | hint
S_HAT_DOWN | Target attackers (cycles) | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | hint
S_HAT_LEFT | Prev hostile (target) | spaceship_targeting_advanced/v_target_cycle_hostile_back | hint
S_HAT_RIGHT | Next hostile (target) | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | hint
S_B5 | Flares (decoys, tap for a burst) | ${DECOY} | hint
S_B6 | Noise (chaff) | ${NOISE} | hint
S_B7 | Cruise (throttle stays where I leave it) | spaceship_movement/v_ifcs_throttle_swap_mode | hint
S_B8 | ESP (toggle) | spaceship_movement/v_ifcs_toggle_esp | community
S_B9 | Gimbal lock (toggle) | spaceship_weapons/v_weapon_gimbals_state_toggle | hint
S_B10 | Unbound (for now) | ? | hint
S_WHEEL | Convergence (manual) | ${CONV} | hint
T_THROTTLE | Throttle (fwd/back, full range) | spaceship_movement/v_strafe_longitudinal | hint
T_ROCKER | Strafe up/down (rocker) | spaceship_movement/v_strafe_vertical | hint
T_MINI_X | Strafe left/right (mini stick) | spaceship_movement/v_strafe_lateral | hint
T_MINI_Y | Look up/down (mini stick) | spaceship_view/v_view_pitch, vehicle_general/v_view_pitch | hint
T_WHEEL | Speed limiter (wheel) | ${LIMITER} | hint
T_B1 | Quantum (hold to spool and jump) | ${QT} | hint
T_B2 | Landing gear (toggle) | ${GEAR} | hint
T_B3 | Request landing (ATC) | spaceship_movement/v_atc_request | hint
T_B4 | Doors (all, toggle) | ${DOORS} | hint
T_B5 | Lights (headlights) | lights_controller/v_lights | hint
T_B6 | Power (everything, toggle) | spaceship_power/v_power_toggle | hint
T_B7 | Flight ready (start up) | ${READY} | hint
T_POV_UP | Shields (front) | spaceship_defensive/v_shield_raise_level_forward | hint
T_POV_DOWN | Shields (rear) | spaceship_defensive/v_shield_raise_level_back | hint
T_POV_LEFT | Shields (reset) | spaceship_defensive/v_shield_reset_level | hint
T_POV_RIGHT | Scan (hold) | spaceship_scanning/v_scanning_trigger_scan, spaceship_radar/v_invoke_ping | hint
T_B8 | mobiGlas (F1) | ${MOBI} | hint
T_B9 | Star map (F2) | ${MAP} | hint
T_B10 | Decoupled (toggle) | spaceship_movement/v_ifcs_vector_decoupling_toggle | hint
T_B11 | Look behind (hold) | seat_general/v_view_look_behind | hint
T_B12 | Free look (hold) | spaceship_view/v_view_freelook_mode, vehicle_general/v_view_freelook_mode | hint
T_B13 | Eject (emergencies only!) | seat_general/v_eject | hint
T_B14 | Push to talk (proximity) | player_input_optical_tracking/foip_pushtotalk_proximity | hint
`),
  },
  {
    kit: 'solr2',
    lang: 'en',
    about: 'a pirate who talks slang and sails the ship like a boat',
    rows: rows(`
R_X | roll | spaceship_movement/v_roll | plain
R_Y | pitch | spaceship_movement/v_pitch | plain
R_TWIST | yaw | spaceship_movement/v_yaw | plain
R_B1 | light em up | ${FIRE} | community
R_B2 | guns grp 2 (the big ones) | spaceship_weapons/v_weapon_preset_fire_guns1 | shorthand
R_B3 | send a torp | ${MISSILE} | community
R_B4 | next torp | spaceship_missiles/v_weapon_cycle_missile_fwd | community
R_B5 | snare em (QED) | spaceship_weapons/v_weapon_preset_qid_pulse, spaceship_weapons/v_weapon_preset_qid | community
R_B6 | jammer on | spaceship_weapons/v_weapon_preset_qid_jammer | plain
R_B7 | EMP em | spaceship_weapons/v_weapon_preset_emp | community
R_B8 | hail the mark | spaceship_target_hailing/v_target_hail | community
R_B9 | grab the mark (lock) | spaceship_targeting/v_target_lock_selected | hint
R_B10 | pin the mark | spaceship_targeting/v_target_pin_selected | community
R_HAT_UP | mark in my sights | spaceship_targeting_advanced/v_target_under_reticle, spaceship_targeting_advanced/v_target_cycle_in_view_reset | community
R_HAT_DOWN | whoevers shootin at us | spaceship_targeting_advanced/v_target_cycle_attacker_fwd, spaceship_targeting_advanced/v_target_cycle_attacker_reset | plain
R_HAT_LEFT | prev sub-target (engines, powerplant) | spaceship_targeting_advanced/v_target_cycle_subitem_back | hint
R_HAT_RIGHT | next subtarget | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | shorthand
R_B11 | gimbals locked | spaceship_weapons/v_weapon_gimbals_state_set_locked | plain
R_LEVER | guns convergence | ${CONV} | plain
R_B12 | cargo overboard | spaceship_mining/v_jettison_volatile_cargo, ? | community
R_B13 | tractor beam - reel in | spaceship_salvage/tractor_beam_vehicle_decrease_distance, tractor_beam/tractor_beam_decrease_distance | hint
R_B14 | tractor beam - push out | spaceship_salvage/tractor_beam_vehicle_increase_distance, tractor_beam/tractor_beam_increase_distance | hint
L_X | strafe port/starboard | spaceship_movement/v_strafe_lateral | community
L_Y | fore and aft thrust | spaceship_movement/v_strafe_longitudinal | community
L_TWIST | up n down thrusters | spaceship_movement/v_strafe_vertical | pair
L_LEVER | speed limiter | ${LIMITER} | plain
L_B1 | kick in the burners | spaceship_movement/v_afterburner | community
L_B2 | full stop | spaceship_movement/v_space_brake | plain
L_B3 | flares | ${DECOY} | plain
L_B4 | chaff | ${NOISE} | community
L_B5 | go dark (all power off) | spaceship_power/v_power_set_off, spaceship_power/v_power_toggle | hint
L_B6 | wake her up (power on) | spaceship_power/v_power_set_on, spaceship_power/v_power_toggle | hint
L_B7 | run for it (quantum) | ${QT} | hint
L_B8 | open the hold | ${DOORS_OPEN}, ${DOORS}, ? | plain
L_HAT_UP | shields fore | spaceship_defensive/v_shield_raise_level_forward | community
L_HAT_DOWN | shields aft | spaceship_defensive/v_shield_raise_level_back | community
L_HAT_LEFT | shields port | spaceship_defensive/v_shield_raise_level_left | community
L_HAT_RIGHT | shields starboard | spaceship_defensive/v_shield_raise_level_right | community
L_B9 | n/a | ? | plain
L_B10 | look behind | seat_general/v_view_look_behind | plain
L_B11 | hop in turret 1 | seat_general/v_enter_remote_turret_1 | plain
L_B12 | next turret | turret_movement/turret_remote_cycle_next | plain
L_B13 | leave turret | turret_movement/turret_remote_exit | plain
L_B14 | recenter turret | turret_advanced/turret_recenter | plain
L_B15 | turret gyro | turret_movement/turret_gyromode | shorthand
`),
  },
  {
    kit: 'gpro',
    lang: 'en',
    about: 'a hauler who docks a lot and copies labels from the game menu',
    rows: rows(`
Y_TURN | roll | spaceship_movement/v_roll | plain
Y_PUSH | pitch (push = nose down) | spaceship_movement/v_pitch | hint
Y_BLACK | Throttle - Forward / Back | spaceship_movement/v_strafe_longitudinal | label
Y_BLUE | vertical thrusters | spaceship_movement/v_strafe_vertical | plain
Y_RED | Speed Limiter (abs) | spaceship_movement/v_ifcs_speed_limiter_abs | label
Y_B1 | Toggle Docking Mode | spaceship_docking/v_toggle_docking_mode | label
Y_B2 | Docking (Initiate) | spaceship_movement/v_toggle_docking_request, spaceship_docking/v_invoke_docking | label
Y_B3 | docking cam | spaceship_docking/v_dock_toggle_view | shorthand
Y_B4 | ask for a hangar | spaceship_movement/v_atc_request | plain
Y_B5 | Request Cargo Loading | spaceship_movement/v_atc_loading_area_request | label
Y_B6 | Landing System (Toggle) | ${GEAR} | label
Y_B7 | autoland | spaceship_movement/v_autoland | plain
Y_B8 | VTOL | spaceship_movement/v_vtol_toggle | plain
Y_B15 | yaw L | spaceship_movement/v_yaw_left | shorthand
Y_B16 | yaw R | spaceship_movement/v_yaw_right | shorthand
Y_B17 | strafe left | spaceship_movement/v_strafe_left | plain
Y_B18 | strafe right | spaceship_movement/v_strafe_right | plain
Y_B19 | cruise control | spaceship_movement/v_ifcs_throttle_swap_mode | community
Y_B20 | spacebrake | spaceship_movement/v_space_brake | plain
Y_POV_UP | look up | spaceship_view/v_view_pitch_up | plain
Y_POV_DOWN | look down | spaceship_view/v_view_pitch_down | plain
Y_POV_LEFT | look left | spaceship_view/v_view_yaw_left | plain
Y_POV_RIGHT | look right | spaceship_view/v_view_yaw_right | plain
`),
  },
  {
    kit: 'solr4',
    lang: 'en',
    about: 'back after years away, using the names features had back then',
    rows: rows(`
S_X | roll | spaceship_movement/v_roll | plain
S_Y | pitch | spaceship_movement/v_pitch | plain
S_TWIST | yaw | spaceship_movement/v_yaw | plain
S_B1 | fire group 1 | spaceship_weapons/v_weapon_preset_fire_guns0 | plain
S_B2 | fire group 2 | spaceship_weapons/v_weapon_preset_fire_guns1 | plain
S_B3 | arm missiles | seat_general/v_toggle_missile_mode, seat_general/v_set_missile_mode | community
S_B4 | fire missile | ${MISSILE} | plain
S_B5 | cycle missiles | spaceship_missiles/v_weapon_cycle_missile_fwd | plain
S_B6 | IFCS coupled/decoupled (C) | spaceship_movement/v_ifcs_vector_decoupling_toggle | community
S_B7 | precision mode | spaceship_movement/v_auto_precision_mode_toggle, ? | community
S_B8 | comstab | spaceship_movement/v_ifcs_toggle_esp, ? | community
S_B9 | G-safe | spaceship_movement/v_ifcs_toggle_gforce_safety | community
S_B10 | afterburner | spaceship_movement/v_afterburner | community
S_B11 | cruise mode | spaceship_movement/v_ifcs_throttle_swap_mode, spaceship_movement/v_master_mode_set_nav, ? | community
S_B12 | target nearest | spaceship_targeting_advanced/v_target_cycle_hostile_reset, spaceship_targeting_advanced/v_target_cycle_all_reset | plain
S_B13 | cycle targets | spaceship_targeting_advanced/v_target_cycle_all_fwd, spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
S_B14 | look at target (padlock) | spaceship_targeting/v_look_ahead_start_target_tracking | hint
S_HAT_UP | shields front | spaceship_defensive/v_shield_raise_level_forward | plain
S_HAT_DOWN | shields back | spaceship_defensive/v_shield_raise_level_back | plain
S_HAT_LEFT | shields left | spaceship_defensive/v_shield_raise_level_left | plain
S_HAT_RIGHT | shields right | spaceship_defensive/v_shield_raise_level_right | plain
S_LEVER | zoom | ${ZOOM} | plain
T_THROTTLE | throttle | spaceship_movement/v_strafe_longitudinal | plain
T_RUDDER | strafe left right | spaceship_movement/v_strafe_lateral | pair
T_KNOB | strafe up/down | spaceship_movement/v_strafe_vertical | pair
T_B1 | quantum travel spool | ${QT}, seat_general/v_set_quantum_mode, seat_general/v_toggle_quantum_mode | community
T_B2 | landing mode | ${GEAR}, ? | community
T_B3 | countermeasures cycle | ? | community
T_B4 | launch countermeasure | ${DECOY}, ${NOISE}, ? | plain
T_B5 | power triangle reset | spaceship_power/v_engineering_assignment_reset | community
T_B6 | engine power up | spaceship_power/v_engineering_assignment_engine_increase | plain
T_B7 | weapon power up | spaceship_power/v_engineering_assignment_weapons_increase | plain
T_B8 | shield power up | spaceship_power/v_engineering_assignment_shields_increase | plain
T_B9 | interaction mode (old F key) | player_choice/pc_interaction_mode | hint
T_B10 | hail | spaceship_target_hailing/v_target_hail | plain
T_B11 | unbound | ? | plain
T_POV_UP | mobiGlass | ${MOBI} | typo
T_POV_DOWN | starmap | ${MAP} | plain
T_POV_LEFT | scanning mode (tab) | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | hint
T_POV_RIGHT | third person camera | spaceship_view/v_view_cycle_fwd, vehicle_general/v_view_cycle_fwd | plain
`),
  },
  {
    kit: 'vp-hosas',
    lang: 'en',
    about: 'a search-and-rescue pilot: beacons, scans, slow landings, patients on foot',
    rows: rows(`
R_X | roll | spaceship_movement/v_roll | plain
R_Y | pitch | spaceship_movement/v_pitch | plain
R_TWIST | yaw | spaceship_movement/v_yaw | plain
R_BRAKE | space brake | spaceship_movement/v_space_brake | plain
L_X | strafe lateral | spaceship_movement/v_strafe_lateral | plain
L_Y | fwd/back thrust | spaceship_movement/v_strafe_longitudinal | pair
L_TWIST | vertical strafe | spaceship_movement/v_strafe_vertical | plain
L_BRAKE | speed limit (for slow approach) | ${LIMITER} | hint
R_B1 | guns (self defence only) | ${FIRE} | hint
R_B2 | flares | ${DECOY} | plain
R_B3 | ping for beacons | spaceship_radar/v_invoke_ping | plain
R_B4 | scan the wreck | spaceship_scanning/v_scanning_trigger_scan | plain
R_B5 | scan mode | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | plain
R_B6 | widen scan | spaceship_scanning/v_inc_scan_focus_level | plain
R_B7 | narrow scan | spaceship_scanning/v_dec_scan_focus_level | plain
R_B8 | landing lights | lights_controller/v_lights | plain
R_B9 | night vision | seat_general/v_light_amplification_toggle | community
R_B10 | gear up/down | ${GEAR} | pair
R_B11 | request pad at clinic | spaceship_movement/v_atc_request | plain
R_B12 | VTOL on | spaceship_movement/v_vtol_on, spaceship_movement/v_vtol_toggle | plain
R_B13 | hover - gravity comp | spaceship_movement/v_ifcs_gravity_compensation_toggle | shorthand
R_B14 | prox assist | spaceship_movement/v_ifcs_proximity_assist_toggle | shorthand
R_B15 | ramp | ${DOORS}, ? | plain
R_B16 | open all doors | ${DOORS_OPEN} | plain
R_B17 | close all doors | ${DOORS_CLOSE} | plain
R_B18 | look behind for landing | seat_general/v_view_look_behind | hint
R_B19 | heal other (medpen) | player/melee_AttackSyringeStab | hint
R_B20 | EVA boost | zero_gravity_eva/eva_boost | plain
R_B21 | EVA brake | zero_gravity_eva/eva_brake | plain
L_B1 | QT to beacon | ${QT} | community
L_B2 | nav mode | spaceship_movement/v_master_mode_set_nav | community
L_B3 | scm mode | spaceship_movement/v_master_mode_set_scm | community
L_B4 | swap nav/scm | spaceship_movement/v_master_mode_cycle, spaceship_movement/v_master_mode_cycle_long | community
L_B5 | mobi | ${MOBI} | shorthand
L_B6 | map | ${MAP} | plain
L_B7 | talk (to the patient) | player_input_optical_tracking/foip_pushtotalk_proximity, player_input_optical_tracking/foip_pushtotalk | hint
L_B8 | hail ship in distress | spaceship_target_hailing/v_target_hail | plain
L_B9 | wipe visor | ${VISOR} | plain
L_B10 | helmet on/off | player/toggleEquipHelmet, player/toggleAttachHelmet | pair
L_B11 | flashligth | player/toggle_flashlight | typo
L_B12 | decoupled | spaceship_movement/v_ifcs_vector_decoupling_toggle | plain
L_B13 | cruise | spaceship_movement/v_ifcs_throttle_swap_mode | community
L_B14 | - | ? | plain
`),
  },
  {
    kit: 'gamepad',
    lang: 'en',
    about: 'filled in on a phone; autocorrect changed some words',
    rows: rows(`
GP_LS_X | Strafe left right | spaceship_movement/v_strafe_lateral | pair
GP_LS_Y | Throttle forward back | spaceship_movement/v_strafe_longitudinal | pair
GP_RS_X | Yay left right | spaceship_movement/v_yaw | typo
GP_RS_Y | Pinch up down | spaceship_movement/v_pitch | typo
GP_RT_R2 | Fire guns | ${FIRE} | plain
GP_LT_L2 | Lock target under the redirect | spaceship_targeting_advanced/v_target_under_reticle | typo
GP_RB_R1 | Missiles launch | ${MISSILE} | order
GP_LB_L1 | Boost | spaceship_movement/v_afterburner | plain
GP_A_CROSS | Spacebreak | spaceship_movement/v_space_brake | typo
GP_B_CIRCLE | Flairs | ${DECOY} | typo
GP_X_SQUARE | Chafe | ${NOISE} | typo
GP_Y_TRIANGLE | Mobile glass | ${MOBI} | typo
GP_VIEW_CREATE | Star map | ${MAP} | plain
GP_MENU_OPTIONS | Quantum drove | ${QT} | typo
GP_LS_PRESS | Decoupage mode | spaceship_movement/v_ifcs_vector_decoupling_toggle | typo
GP_RS_PRESS | Look behind | seat_general/v_view_look_behind | plain
GP_DPAD_UP | Landing hear | ${GEAR} | typo
GP_DPAD_DOWN | Lights | lights_controller/v_lights | plain
GP_DPAD_LEFT | Scab mode | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | typo
GP_DPAD_RIGHT | Target next hostel | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | typo
`),
  },
  {
    kit: 't16-hosas',
    lang: 'en',
    about: 'a tournament dogfighter: terse, competitive jargon',
    rows: rows(`
R_X | roll | spaceship_movement/v_roll | plain
R_Y | pitch | spaceship_movement/v_pitch | plain
R_TWIST | yaw (low curve) | spaceship_movement/v_yaw | hint
L_X | lat strafe | spaceship_movement/v_strafe_lateral | shorthand
L_Y | long strafe (fwd/back) | spaceship_movement/v_strafe_longitudinal | hint
L_TWIST | vert strafe | spaceship_movement/v_strafe_vertical | shorthand
R_B1 | guns | ${FIRE} | plain
R_B2 | G2 (ballistics) | spaceship_weapons/v_weapon_preset_fire_guns1, ? | shorthand
R_B3 | stagered fire | spaceship_weapons/v_weapon_staggered_fire_toggle | typo
R_B4 | suppress aim assist | spaceship_weapons/v_weapon_suppress_aim_assists_hold | plain
R_HAT_UP | PIP lead/lag | spaceship_weapons/v_weapon_pip_toggle_lead_lag | community
R_HAT_DOWN | precision lines | spaceship_weapons/v_weapon_pip_prec_line_toggle | plain
R_HAT_LEFT | aim mode cycle | spaceship_weapons/v_weapon_aim_type_cycle | plain
R_HAT_RIGHT | TUR | spaceship_targeting_advanced/v_target_under_reticle | community
R_B5 | padlock | spaceship_targeting/v_look_ahead_start_target_tracking | community
R_B6 | look ahead on/off | spaceship_targeting/v_look_ahead_enable | pair
R_WHEEL | conv | ${CONV} | shorthand
R_B7 | decoupled | spaceship_movement/v_ifcs_vector_decoupling_toggle | plain
R_B8 | ESP off | spaceship_movement/v_ifcs_toggle_esp, ? | community
R_B9 | gsafe off | spaceship_movement/v_ifcs_gsafe_off, spaceship_movement/v_ifcs_toggle_gforce_safety | community
R_B10 | wpn pwr max (hold) | spaceship_power/v_engineering_assignment_weapons_max | shorthand
R_B11 | eng pwr max | spaceship_power/v_engineering_assignment_engine_max | shorthand
R_B12 | shd pwr max | spaceship_power/v_engineering_assignment_shields_max | shorthand
R_B13 | reset pwr | spaceship_power/v_engineering_assignment_reset | shorthand
R_B14 | nothing yet | ? | plain
L_B1 | boost | spaceship_movement/v_afterburner | plain
L_B2 | brake | spaceship_movement/v_space_brake | plain
L_B3 | flares | ${DECOY} | plain
L_B4 | Decoy - Panic Launch (tap) | spaceship_defensive/v_weapon_countermeasure_decoy_launch_panic | label
L_B5 | noise | ${NOISE} | plain
L_B6 | burst + | spaceship_defensive/v_weapon_countermeasure_decoy_burst_increase | shorthand
L_B7 | burst - | spaceship_defensive/v_weapon_countermeasure_decoy_burst_decrease | shorthand
L_HAT_UP | shld fwd | spaceship_defensive/v_shield_raise_level_forward | shorthand
L_HAT_DOWN | shld aft | spaceship_defensive/v_shield_raise_level_back | shorthand
L_HAT_LEFT | shld L | spaceship_defensive/v_shield_raise_level_left | shorthand
L_HAT_RIGHT | shld R | spaceship_defensive/v_shield_raise_level_right | shorthand
L_B8 | shld reset | spaceship_defensive/v_shield_reset_level | shorthand
L_B9 | cycle attackers | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | plain
L_B10 | nearest hostile | spaceship_targeting_advanced/v_target_cycle_hostile_reset | plain
L_B11 | pin 1 | spaceship_targeting/v_target_toggle_pin_index_1 | shorthand
L_B12 | lock pin 1 | spaceship_targeting/v_target_toggle_lock_index_1 | plain
L_WHEEL | accel limiter | spaceship_movement/v_accel_range_abs, spaceship_movement/v_accel_range_rel | plain
L_B13 | SCM | spaceship_movement/v_master_mode_set_scm | community
`),
  },
  {
    kit: 'x56',
    lang: 'de',
    about: 'a German player writing the way German players talk about the game',
    rows: rows(`
S_X | Rollen | spaceship_movement/v_roll | foreign
S_Y | Nicken (invertiert) | spaceship_movement/v_pitch (inverted) | foreign
S_TWIST | Gieren | spaceship_movement/v_yaw | foreign
T_LEFT_LEVER | Schub | spaceship_movement/v_strafe_longitudinal | foreign
S_TRG | Waffen feuern | ${FIRE} | foreign
S_A | Raketen abfeuern | ${MISSILE} | foreign
S_B | Täuschkörper | ${DECOY} | foreign
S_D | Düppel | ${NOISE} | foreign
S_LVR | Nachbrenner | spaceship_movement/v_afterburner | foreign
S_STK | Raumbremse | spaceship_movement/v_space_brake | foreign
S_H1_UP | Schilde vorne | spaceship_defensive/v_shield_raise_level_forward | foreign
S_H1_DOWN | Schilde hinten | spaceship_defensive/v_shield_raise_level_back | foreign
T_MINI_X | Seitlich links/rechts | spaceship_movement/v_strafe_lateral | foreign
T_E | Fahrwerk ein/aus | ${GEAR} | foreign
T_F | Licht an/aus | lights_controller/v_lights | foreign
T_G | Türen öffnen | ${DOORS_OPEN}, ${DOORS} | foreign
T_H | Quantensprung | ${QT} | foreign
T_I | Sternenkarte | ${MAP} | foreign
T_SW1_UP | Landeerlaubnis anfragen | spaceship_movement/v_atc_request | foreign
T_T1_UP | Schleudersitz | seat_general/v_eject | foreign
`),
  },
  {
    kit: 'gamepad',
    lang: 'fr',
    about: 'a French player on the Xbox form',
    rows: rows(`
GP_LS_X | Translation gauche/droite | spaceship_movement/v_strafe_lateral | foreign
GP_LS_Y | Poussée avant/arrière | spaceship_movement/v_strafe_longitudinal | foreign
GP_RS_X | Lacet | spaceship_movement/v_yaw | foreign
GP_RS_Y | Tangage | spaceship_movement/v_pitch | foreign
GP_RT_R2 | Tirer | ${FIRE} | foreign
GP_LT_L2 | Verrouiller la cible | spaceship_targeting/v_target_lock_selected, spaceship_targeting_advanced/v_target_under_reticle | foreign
GP_RB_R1 | Lancer un missile | ${MISSILE} | foreign
GP_LB_L1 | Postcombustion | spaceship_movement/v_afterburner | foreign
GP_A_CROSS | Frein | spaceship_movement/v_space_brake | foreign
GP_B_CIRCLE | Leurres | ${DECOY} | foreign
GP_X_SQUARE | Paillettes (bruit) | ${NOISE} | foreign
GP_Y_TRIANGLE | Ouvrir le mobiGlas | ${MOBI} | foreign
GP_VIEW_CREATE | Carte stellaire | ${MAP} | foreign
GP_MENU_OPTIONS | Saut quantique | ${QT} | foreign
GP_DPAD_UP | Train d'atterrissage | ${GEAR} | foreign
GP_DPAD_DOWN | Phares | lights_controller/v_lights | foreign
GP_DPAD_LEFT | Portes | ${DOORS} | foreign
GP_DPAD_RIGHT | Mode découplé | spaceship_movement/v_ifcs_vector_decoupling_toggle | foreign
`),
  },
  {
    kit: 't16-hotas',
    lang: 'es',
    about: 'a Spanish player',
    rows: rows(`
S_X | Alabeo | spaceship_movement/v_roll | foreign
S_Y | Cabeceo | spaceship_movement/v_pitch | foreign
S_TWIST | Guiñada | spaceship_movement/v_yaw | foreign
T_THROTTLE | Acelerador | spaceship_movement/v_strafe_longitudinal | foreign
S_B1 | Disparar | ${FIRE} | foreign
S_B2 | Lanzar misiles | ${MISSILE} | foreign
S_B3 | Bengalas | ${DECOY} | foreign
S_B4 | Ruido (chaff) | ${NOISE} | foreign
S_HAT_UP | Escudo delantero | spaceship_defensive/v_shield_raise_level_forward | foreign
S_HAT_DOWN | Escudo trasero | spaceship_defensive/v_shield_raise_level_back | foreign
T_B1 | Salto cuántico | ${QT} | foreign
T_B2 | Tren de aterrizaje | ${GEAR} | foreign
T_B3 | Luces | lights_controller/v_lights | foreign
T_B4 | Abrir puertas | ${DOORS_OPEN}, ${DOORS} | foreign
T_B5 | Mapa estelar | ${MAP} | foreign
T_B6 | Freno | spaceship_movement/v_space_brake | foreign
`),
  },
  {
    kit: 'gpro',
    lang: 'it',
    about: 'an Italian player on the yoke',
    rows: rows(`
Y_TURN | Rollio | spaceship_movement/v_roll | foreign
Y_PUSH | Beccheggio | spaceship_movement/v_pitch | foreign
Y_BLACK | Manetta | spaceship_movement/v_strafe_longitudinal | foreign
Y_B1 | Carrello | ${GEAR} | foreign
Y_B2 | Richiesta atterraggio | spaceship_movement/v_atc_request | foreign
Y_B3 | Luci | lights_controller/v_lights | foreign
`),
  },
  {
    kit: 'solr4',
    lang: 'pt',
    about: 'a Brazilian player',
    rows: rows(`
S_B1 | Atirar | ${FIRE} | foreign
S_B2 | Lançar míssil | ${MISSILE} | foreign
S_B3 | Soltar flares | ${DECOY} | foreign
T_THROTTLE | Acelerador | spaceship_movement/v_strafe_longitudinal | foreign
T_B1 | Salto quântico | ${QT} | foreign
T_B2 | Trem de pouso | ${GEAR} | foreign
`),
  },
  {
    kit: 'vp-hosas',
    lang: 'pl',
    about: 'a Polish player',
    rows: rows(`
R_X | Przechylenie | spaceship_movement/v_roll | foreign
R_Y | Pochylenie | spaceship_movement/v_pitch | foreign
R_TWIST | Odchylenie | spaceship_movement/v_yaw | foreign
R_B1 | Strzał | ${FIRE} | foreign
L_B1 | Podwozie | ${GEAR} | foreign
L_B2 | Mapa gwiazd | ${MAP} | foreign
`),
  },
];
