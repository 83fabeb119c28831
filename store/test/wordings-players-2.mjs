// A second set of player wordings, held out like the first: what players
// write in the boxes of the blank forms, and the game action each one means.
//
// Written by someone who never saw how the boxes are read, for players other
// than the first set's. Each form is one imagined player, in that player's
// own voice, filling only the boxes they would use: a bounty hunter on the
// X56, a bomber pilot on the T.16000M and TWCS, a new player on the Xbox form
// who describes what he wants in plain words, a cargo hauler on the PS5 form,
// a veteran on VIRPIL dual sticks who writes in community shorthand, a medic
// and rescue pilot on the SOL-R 4, an explorer flying a scanner ship on the
// G PRO yoke, a racer on the SOL-R 2 sticks and a multi-crew turret gunner on
// the T.16000M sticks. Six shorter forms come from players who write in
// Spanish, French, German, Italian, Portuguese and Polish.
//
// One row a line: box | what the player typed | the action or actions meant
// | kind. Several actions joined with "," are all right answers. "?" alone,
// or added after the actions, marks a wording that is truly ambiguous or
// fits no action: asking the player is then a right answer too.
// " (inverted)" after the actions means the player asked for the axis the
// other way round.
//
// Kinds, one a row:
//   plain      a plain description ("stop the ship fast", "put the wheels down")
//   shorthand  clipped words (tgt, msl, shld, pwr, lim, grp, CM, AB ...)
//   pair       an axis written as its two ends ("look L/R", "bank left-right")
//   hint       a hint in parentheses or after a dash ("brake (space)")
//   typo       a slip a reader fixes without noticing ("flairs", "landig gear")
//   community  the players' own words (QT, NAV, SCM, ESP, pips, PTT, check six ...)
//   order      other word order or a short sentence ("shield power up")
//   label      close to the game's own label ("Exit Remote Turret")
//   foreign    another language than English (the form's lang names it)
import { rows } from './wording-rows.mjs';

export const PLAYER_WORDINGS_2 = [
  { kit: 'x56', lang: 'en', about: 'X56, a bounty hunter who tags a mark, strips its components and hails before shooting', rows: rows(`
S_X | roll | spaceship_movement/v_roll | label
S_Y | pitch - inverted please | spaceship_movement/v_pitch (inverted) | hint
S_TWIST | yaw w/ twist | spaceship_movement/v_yaw | shorthand
S_TRG | main guns | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | plain
S_A | msl fire | spaceship_missiles/v_weapon_toggle_launch_missile, spaceship_missiles/v_weapon_launch_missile | shorthand
S_B | cycle msl type | spaceship_missiles/v_weapon_cycle_missile_fwd | shorthand
S_D | 2nd gun grp | spaceship_weapons/v_weapon_preset_fire_guns1 | shorthand
S_LVR | lock the perp under my crosshair | spaceship_targeting_advanced/v_target_under_reticle | plain
S_STK | padlock | spaceship_targeting/v_look_ahead_start_target_tracking | community
S_H1_UP | next hostile | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | label
S_H1_DOWN | prev hostile | spaceship_targeting_advanced/v_target_cycle_hostile_back | shorthand
S_H1_LEFT | components prev | spaceship_targeting_advanced/v_target_cycle_subitem_back | community
S_H1_RIGHT | components next | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | community
S_H2_UP | whoever is shooting me | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | plain
S_H2_DOWN | drop lock | spaceship_targeting/v_target_unlock | plain
S_H2_LEFT | pin trgt 1 | spaceship_targeting/v_target_toggle_pin_index_1, spaceship_targeting/v_target_pin_selected | shorthand
S_H2_RIGHT | hail | spaceship_target_hailing/v_target_hail | community
S_POV_UP | shields to the front | spaceship_defensive/v_shield_raise_level_forward | plain
S_POV_DOWN | shields rear | spaceship_defensive/v_shield_raise_level_back | plain
S_POV_LEFT | sheilds left | spaceship_defensive/v_shield_raise_level_left | typo
S_POV_RIGHT | shld right | spaceship_defensive/v_shield_raise_level_right | shorthand
S_MINI_X | look l-r | spaceship_view/v_view_yaw | pair
S_MINI_Y | look u-d | spaceship_view/v_view_pitch | pair
T_LEFT_LEVER | throttle | spaceship_movement/v_strafe_longitudinal | label
T_RIGHT_LEVER | speed limitter | spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel | typo
T_MINI_X | strafe L/R | spaceship_movement/v_strafe_lateral | pair
T_MINI_Y | strafe up/dn | spaceship_movement/v_strafe_vertical | pair
T_R3 | convergance | spaceship_weapons/v_weapon_convergence_distance_abs, spaceship_weapons/v_weapon_convergence_distance_rel | typo
T_E | boost | spaceship_movement/v_afterburner | label
T_F | spacebrake | spaceship_movement/v_space_brake | label
T_G | flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch | community
T_H | chaff | spaceship_defensive/v_weapon_countermeasure_noise_launch | community
T_I | EMP | spaceship_weapons/v_weapon_preset_emp | community
T_SW1_UP | spool + engage QT | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | community
T_SW1_DOWN | SCM / NAV | spaceship_movement/v_master_mode_cycle, spaceship_movement/v_master_mode_cycle_long | community
T_SW2_UP | gear | spaceship_movement/v_toggle_landing_system | community
T_SW2_DOWN | ATC | spaceship_movement/v_atc_request | community
T_SW3_UP | pwr on/off | spaceship_power/v_power_toggle | shorthand
T_SW3_DOWN | flight rdy | spaceship_general/v_flightready | shorthand
T_T1_UP | decouple | spaceship_movement/v_ifcs_vector_decoupling_toggle | community
T_T1_DOWN | gsafe | spaceship_movement/v_ifcs_toggle_gforce_safety | community
T_T2_UP | ESP | spaceship_movement/v_ifcs_toggle_esp, spaceship_movement/v_ifcs_esp_hold | community
T_H3_UP | more shld pwr | spaceship_power/v_engineering_assignment_shields_increase | shorthand
T_H3_DOWN | more wpn pwr | spaceship_power/v_engineering_assignment_weapons_increase | shorthand
T_H3_LEFT | pips to engines | spaceship_power/v_engineering_assignment_engine_increase | community
T_H3_RIGHT | reset pips | spaceship_power/v_engineering_assignment_reset | community
T_SLD | ping | spaceship_radar/v_invoke_ping | community
T_LL28 | look behind | seat_general/v_view_look_behind | label
T_STK | gimbal lock | spaceship_weapons/v_weapon_gimbals_state_toggle, spaceship_weapons/v_weapon_gimbals_state_set_locked | community
T_H4_UP | star map | spaceship_hud/v_starmap | label
T_H4_DOWN | mobi | spaceship_hud/mobiglas | shorthand
`) },
  { kit: 'x56', lang: 'es', about: 'X56, a Spanish-speaking pilot who flies light fighters with the game in Spanish', rows: rows(`
S_X | alabeo | spaceship_movement/v_roll | foreign
S_Y | cabeceo (invertido) | spaceship_movement/v_pitch (inverted) | foreign
S_TWIST | guiñada | spaceship_movement/v_yaw | foreign
T_LEFT_LEVER | acelerador | spaceship_movement/v_strafe_longitudinal | foreign
S_TRG | disparar armas | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | foreign
S_A | lanzar misiles | spaceship_missiles/v_weapon_toggle_launch_missile, spaceship_missiles/v_weapon_launch_missile | foreign
S_D | siguiente enemigo | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | foreign
T_E | bengalas | spaceship_defensive/v_weapon_countermeasure_decoy_launch | foreign
T_F | freno espacial | spaceship_movement/v_space_brake | foreign
T_G | tren de aterrizaje | spaceship_movement/v_toggle_landing_system | foreign
T_H | salto cuántico | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | foreign
T_I | mapa estelar | spaceship_hud/v_starmap | foreign
`) },
  { kit: 't16-hotas', lang: 'en', about: 'T.16000M and TWCS, a bomber pilot who flies low and drops bombs from missile mode', rows: rows(`
S_X | bank left-right | spaceship_movement/v_roll | pair
S_Y | elevator / pitch | spaceship_movement/v_pitch | pair
S_TWIST | rudder | spaceship_movement/v_yaw | community
S_WHEEL | zoom in/out | spaceship_view/v_view_dynamic_zoom_abs, spaceship_view/v_view_dynamic_zoom_rel | pair
S_B1 | drop bombs | spaceship_missiles/v_weapon_toggle_launch_missile, spaceship_missiles/v_weapon_launch_missile | plain
S_B2 | bomb impact marker | spaceship_missiles/v_weapon_bombing_toggle_desired_impact_point, spaceship_missiles/v_weapon_bombing_toggle_desired_impact_point_hold | plain
S_B3 | missile mode (bombs live here) | seat_general/v_toggle_missile_mode, seat_general/v_set_missile_mode | hint
S_B4 | back to guns mode | seat_general/v_toggle_guns_mode, seat_general/v_set_guns_mode | order
S_HAT_UP | bomb hud range + | spaceship_missiles/v_weapon_bombing_hud_range_increase | shorthand
S_HAT_DOWN | bomb hud range - | spaceship_missiles/v_weapon_bombing_hud_range_decrease | shorthand
S_HAT_LEFT | reset the range on the bomb hud | spaceship_missiles/v_weapon_bombing_hud_range_reset | order
S_HAT_RIGHT | next ordnance type | spaceship_missiles/v_weapon_cycle_missile_fwd | plain
S_B5 | arm more bombs | spaceship_missiles/v_weapon_increase_max_missiles | plain
S_B6 | arm fewer bombs | spaceship_missiles/v_weapon_decrease_max_missiles | plain
S_B7 | bomb cam | spaceship_missiles/v_weapon_launch_missile_cinematic, spaceship_missiles/v_weapon_launch_missile_cinematic_hold | community
T_THROTTLE | thrust | spaceship_movement/v_strafe_longitudinal | plain
T_ROCKER | speed cap | spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel | plain
T_MINI_X | lateral thrusters | spaceship_movement/v_strafe_lateral | plain
T_MINI_Y | vertical thrusters - reversed | spaceship_movement/v_strafe_vertical (inverted) | hint
T_WHEEL | gun convergence range | spaceship_weapons/v_weapon_convergence_distance_abs, spaceship_weapons/v_weapon_convergence_distance_rel | plain
T_B1 | bomb bay doors | ? | plain
T_B2 | landig gear | spaceship_movement/v_toggle_landing_system | typo
T_B3 | VTOL | spaceship_movement/v_vtol_toggle | label
T_B4 | exterior lights | lights_controller/v_lights | plain
T_B5 | bigger flare burst | spaceship_defensive/v_weapon_countermeasure_decoy_burst_increase | order
T_B6 | countermeasure - noise | spaceship_defensive/v_weapon_countermeasure_noise_launch | hint
T_POV_UP | NAV mode | spaceship_movement/v_master_mode_set_nav | community
T_POV_DOWN | SCM mode | spaceship_movement/v_master_mode_set_scm | community
T_POV_LEFT | prox assist | spaceship_movement/v_ifcs_proximity_assist_toggle | shorthand
T_POV_RIGHT | grav comp | spaceship_movement/v_ifcs_gravity_compensation_toggle | shorthand
T_B7 | cruise | spaceship_movement/v_ifcs_throttle_swap_mode | community
T_B8 | QT | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | community
T_B9 | check six | seat_general/v_view_look_behind | community
T_B10 | trim throttle | spaceship_movement/v_strafe_trim_set_short, spaceship_movement/v_strafe_trim_set_long | community
T_B11 | clear trim | spaceship_movement/v_strafe_trim_reset_short, spaceship_movement/v_strafe_trim_reset_long | community
T_B12 | drop flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch | plain
T_B13 | master arm | ? | community
`) },
  { kit: 't16-hotas', lang: 'fr', about: 'T.16000M and TWCS, a French player with the game in French', rows: rows(`
S_X | roulis | spaceship_movement/v_roll | foreign
S_Y | tangage | spaceship_movement/v_pitch | foreign
S_TWIST | lacet | spaceship_movement/v_yaw | foreign
T_THROTTLE | poussée avant/arrière | spaceship_movement/v_strafe_longitudinal | foreign
S_B1 | tirer | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | foreign
S_B2 | lancer un missile | spaceship_missiles/v_weapon_toggle_launch_missile, spaceship_missiles/v_weapon_launch_missile | foreign
S_HAT_UP | cible suivante | spaceship_targeting_advanced/v_target_cycle_hostile_fwd, spaceship_targeting_advanced/v_target_cycle_all_fwd, spaceship_targeting_advanced/v_target_cycle_in_view_fwd | foreign
T_B1 | leurres | spaceship_defensive/v_weapon_countermeasure_decoy_launch | foreign
T_B2 | train d'atterrissage | spaceship_movement/v_toggle_landing_system | foreign
T_B3 | saut quantique | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | foreign
T_B4 | phares | lights_controller/v_lights | foreign
T_B5 | frein spatial | spaceship_movement/v_space_brake | foreign
`) },
  { kit: 'gamepad', lang: 'en', about: 'Xbox form, a player new to the game and to PC who says what he wants the ship to do', rows: rows(`
GP_LS_Y | go forward and backward | spaceship_movement/v_strafe_longitudinal | plain
GP_LS_X | turn left and right | spaceship_movement/v_yaw | plain
GP_RS_Y | point the nose up and down | spaceship_movement/v_pitch | plain
GP_RS_X | tip the ship side to side | spaceship_movement/v_roll | plain
GP_RT_R2 | shoot the guns | spaceship_weapons/v_weapon_preset_attack, spaceship_weapons/v_weapon_preset_fire_guns0 | plain
GP_LT_L2 | shoot a missile | spaceship_missiles/v_weapon_toggle_launch_missile, spaceship_missiles/v_weapon_launch_missile | plain
GP_A_CROSS | go really fast (boost) | spaceship_movement/v_afterburner | hint
GP_B_CIRCLE | stop the ship fast | spaceship_movement/v_space_brake | plain
GP_X_SQUARE | throw out flares so missiles miss | spaceship_defensive/v_weapon_countermeasure_decoy_launch | plain
GP_Y_TRIANGLE | lock on to the guy in front of me | spaceship_targeting_advanced/v_target_under_reticle | order
GP_LB_L1 | pick the next bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
GP_RB_R1 | change which missile | spaceship_missiles/v_weapon_cycle_missile_fwd | plain
GP_VIEW_CREATE | open the map | spaceship_hud/v_starmap | order
GP_MENU_OPTIONS | mobi glass (the phone thing) | spaceship_hud/mobiglas | hint
GP_LS_PRESS | put the wheels down | spaceship_movement/v_toggle_landing_system, spaceship_movement/v_deploy_landing_system | plain
GP_RS_PRESS | look around without turning | spaceship_view/v_view_freelook_mode | plain
GP_DPAD_UP | turn the ship on | spaceship_general/v_flightready, spaceship_power/v_power_toggle, spaceship_power/v_power_set_on | plain
GP_DPAD_DOWN | ask to land | spaceship_movement/v_atc_request | plain
GP_DPAD_LEFT | lights | lights_controller/v_lights | label
GP_DPAD_RIGHT | warp to another planet | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | community
`) },
  { kit: 'gamepad', lang: 'en', about: 'PS5 form, a cargo hauler who runs trade routes between stations', rows: rows(`
GP_RS_X | yaw l/r | spaceship_movement/v_yaw | pair
GP_RS_Y | pitch (inverted) | spaceship_movement/v_pitch (inverted) | hint
GP_LS_Y | throttle fwd/back | spaceship_movement/v_strafe_longitudinal | pair
GP_LS_X | strafe sideways | spaceship_movement/v_strafe_lateral | plain
GP_RT_R2 | ask the port for a loading bay | spaceship_movement/v_atc_loading_area_request | plain
GP_LT_L2 | spool QT | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | community
GP_RB_R1 | nav/scm | spaceship_movement/v_master_mode_cycle, spaceship_movement/v_master_mode_cycle_long | community
GP_LB_L1 | cruise ctrl | spaceship_movement/v_ifcs_throttle_swap_mode | shorthand
GP_A_CROSS | call ATC | spaceship_movement/v_atc_request | community
GP_B_CIRCLE | space brake | spaceship_movement/v_space_brake | label
GP_X_SQUARE | open the ramp | spaceship_general/v_toggle_all_doors, spaceship_general/v_open_all_doors | plain
GP_Y_TRIANGLE | landing gaer | spaceship_movement/v_toggle_landing_system | typo
GP_MENU_OPTIONS | route planner / map | spaceship_hud/v_starmap | plain
GP_VIEW_CREATE | mobi | spaceship_hud/mobiglas | shorthand
GP_LS_PRESS | afterburner | spaceship_movement/v_afterburner | community
GP_RS_PRESS | freelook | spaceship_view/v_view_freelook_mode | label
GP_DPAD_UP | lock / unlock doors | spaceship_general/v_toggle_all_doorlocks | label
GP_DPAD_DOWN | autoland | spaceship_movement/v_autoland | label
GP_DPAD_LEFT | dump cargo | spaceship_mining/v_jettison_volatile_cargo | plain
GP_DPAD_RIGHT | hail station | spaceship_target_hailing/v_target_hail | community
`) },
  { kit: 'vp-hosas', lang: 'en', about: 'VIRPIL dual sticks, a veteran of many patches who writes as the community talks and drives rovers too', rows: rows(`
R_X | roll l/r | spaceship_movement/v_roll | pair
R_Y | pitch u/d inv | spaceship_movement/v_pitch (inverted) | pair
R_TWIST | yaw | spaceship_movement/v_yaw | label
L_X | lat strafe | spaceship_movement/v_strafe_lateral | shorthand
L_Y | fwd/bk | spaceship_movement/v_strafe_longitudinal | pair
L_TWIST | vert strafe | spaceship_movement/v_strafe_vertical | shorthand
R_BRAKE | spacebrake (analog) | spaceship_movement/v_space_brake | hint
L_BRAKE | accel limiter | spaceship_movement/v_accel_range_abs, spaceship_movement/v_accel_range_rel | label
R_MINI_X | look L/R | spaceship_view/v_view_yaw | pair
R_MINI_Y | look U/D | spaceship_view/v_view_pitch | pair
L_MINI_X | rover steering | vehicle_driver/v_yaw | plain
L_MINI_Y | spd lim | spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel | shorthand
R_B1 | G1 guns | spaceship_weapons/v_weapon_preset_fire_guns0 | community
R_B2 | fire grp 2 | spaceship_weapons/v_weapon_preset_fire_guns1 | shorthand
R_B3 | msls | spaceship_missiles/v_weapon_toggle_launch_missile, spaceship_missiles/v_weapon_launch_missile | shorthand
R_B4 | tgt under ret | spaceship_targeting_advanced/v_target_under_reticle | shorthand
R_B5 | cycle atkrs | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | shorthand
R_B6 | sub-tgt fwd | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | shorthand
R_B7 | sub-tgt back | spaceship_targeting_advanced/v_target_cycle_subitem_back | shorthand
R_B8 | hostiles > | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | community
R_B9 | hostiles < | spaceship_targeting_advanced/v_target_cycle_hostile_back | community
R_B10 | closest hostile | spaceship_targeting_advanced/v_target_cycle_hostile_reset | plain
R_B11 | gimbals locked/unlocked | spaceship_weapons/v_weapon_gimbals_state_toggle | label
R_B12 | aim mode | spaceship_weapons/v_weapon_aim_type_cycle | label
R_B13 | stagger fire | spaceship_weapons/v_weapon_staggered_fire_toggle | community
R_B14 | lead/lag | spaceship_weapons/v_weapon_pip_toggle_lead_lag | community
R_B15 | reset convergence | spaceship_weapons/v_weapon_convergence_distance_set_default | order
R_B16 | horn (rover) | vehicle_general/v_horn | hint
R_B17 | handbrake - ground vehicle | vehicle_driver/v_brake | hint
R_B18 | EVA boost | zero_gravity_eva/eva_boost | community
L_B1 | CM decoy | spaceship_defensive/v_weapon_countermeasure_decoy_launch | shorthand
L_B2 | CM noise | spaceship_defensive/v_weapon_countermeasure_noise_launch | shorthand
L_B3 | panic dump flares | spaceship_defensive/v_weapon_countermeasure_decoy_launch_panic | community
L_B4 | MM cycle | spaceship_movement/v_master_mode_cycle, spaceship_movement/v_master_mode_cycle_long | shorthand
L_B5 | QD engage | spaceship_quantum/v_toggle_qdrive_engagement | shorthand
L_B6 | quantum op mode | seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | shorthand
L_B7 | coupled/decoupled | spaceship_movement/v_ifcs_vector_decoupling_toggle | pair
L_B8 | G-safe on/off | spaceship_movement/v_ifcs_toggle_gforce_safety | community
L_B9 | ESP (hold) | spaceship_movement/v_ifcs_esp_hold | hint
L_B10 | AB | spaceship_movement/v_afterburner | shorthand
L_B11 | PTT | player_input_optical_tracking/foip_pushtotalk | community
L_B12 | recenter tobii | player_input_optical_tracking/headtrack_recenter_device | community
L_B13 | pips to shields | spaceship_power/v_engineering_assignment_shields_increase | community
L_B14 | pips to guns | spaceship_power/v_engineering_assignment_weapons_increase | community
L_B15 | pips to engines | spaceship_power/v_engineering_assignment_engine_increase | community
L_B16 | zero the pips | spaceship_power/v_engineering_assignment_reset | community
L_B17 | cooler + | spaceship_general/v_cooler_throttle_up | shorthand
L_B18 | cooler - | spaceship_general/v_cooler_throttle_down | shorthand
L_B19 | ping | spaceship_radar/v_invoke_ping | community
L_B20 | wipe visor | spaceship_hud/visor_wipe | order
`) },
  { kit: 'solr4', lang: 'en', about: 'SOL-R 4, a medic who answers rescue beacons in a medical ship and heals players on foot', rows: rows(`
S_X | roll the ship | spaceship_movement/v_roll | plain
S_Y | nose up / nose down | spaceship_movement/v_pitch | pair
S_TWIST | turn the nose left and right | spaceship_movement/v_yaw | plain
S_LEVER | limit my speed | spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel | plain
T_THROTTLE | forward thrust | spaceship_movement/v_strafe_longitudinal | plain
T_RUDDER | slide sideways | spaceship_movement/v_strafe_lateral | plain
T_KNOB | up / down thrusters | spaceship_movement/v_strafe_vertical | pair
S_B1 | shoot back | spaceship_weapons/v_weapon_preset_attack, spaceship_weapons/v_weapon_preset_fire_guns0 | plain
S_B2 | missle | spaceship_missiles/v_weapon_toggle_launch_missile, spaceship_missiles/v_weapon_launch_missile | typo
S_B3 | flairs | spaceship_defensive/v_weapon_countermeasure_decoy_launch | typo
S_B4 | target the ones shooting at me | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | order
S_HAT_UP | shield power up | spaceship_power/v_engineering_assignment_shields_increase | order
S_HAT_DOWN | engine power up | spaceship_power/v_engineering_assignment_engine_increase | order
S_HAT_LEFT | even out the shields | spaceship_defensive/v_shield_reset_level | plain
S_HAT_RIGHT | request landing (hospital pad) | spaceship_movement/v_atc_request | hint
T_B1 | open the back door for patients | spaceship_general/v_toggle_all_doors, spaceship_general/v_open_all_doors | plain
T_B2 | shut all doors | spaceship_general/v_close_all_doors | plain
T_B3 | landing geer | spaceship_movement/v_toggle_landing_system | typo
T_B4 | qauntum jump | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | typo
T_B5 | lights | lights_controller/v_lights | label
T_B6 | tractor beam further | spaceship_salvage/tractor_beam_vehicle_increase_distance, tractor_beam/tractor_beam_increase_distance | order
T_B7 | tractor beam closer | spaceship_salvage/tractor_beam_vehicle_decrease_distance, tractor_beam/tractor_beam_decrease_distance | order
T_POV_UP | NAV | spaceship_movement/v_master_mode_set_nav, spaceship_movement/v_master_mode_cycle, spaceship_movement/v_master_mode_cycle_long | community
T_POV_DOWN | combat mode (SCM) | spaceship_movement/v_master_mode_set_scm | hint
T_POV_LEFT | mobiglass | spaceship_hud/mobiglas | typo
T_POV_RIGHT | scanning mode (find the patient) | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | hint
T_B8 | emergency exit seat | seat_general/v_emergency_exit | label
T_B9 | eject!! | seat_general/v_eject | label
T_B10 | autoland | spaceship_movement/v_autoland | label
T_B11 | flight ready | spaceship_general/v_flightready | label
S_B5 | call for rescue when I'm downed | player/downedRevivalRequest | plain
S_B6 | medpen a buddy | player/melee_AttackSyringeStab | community
S_B7 | wipe the blood off my visor | spaceship_hud/visor_wipe | plain
S_B8 | helmet light | player/toggle_flashlight | plain
`) },
  { kit: 'solr4', lang: 'pt', about: 'SOL-R 4, a Brazilian player with the game in Portuguese', rows: rows(`
S_X | rolagem | spaceship_movement/v_roll | foreign
S_Y | arfagem | spaceship_movement/v_pitch | foreign
T_THROTTLE | acelerador | spaceship_movement/v_strafe_longitudinal | foreign
S_B1 | atirar | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | foreign
T_B1 | trem de pouso | spaceship_movement/v_toggle_landing_system | foreign
T_B2 | luzes | lights_controller/v_lights | foreign
`) },
  { kit: 'gpro', lang: 'en', about: 'G PRO yoke, an explorer flying a scanner ship who charts caves and jump points', rows: rows(`
Y_TURN | roll (yoke turn) | spaceship_movement/v_roll | hint
Y_PUSH | pitch - pull back to climb | spaceship_movement/v_pitch | hint
Y_BLACK | throttle | spaceship_movement/v_strafe_longitudinal | label
Y_BLUE | vertical thrusters | spaceship_movement/v_strafe_vertical | plain
Y_RED | speed limit | spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel | plain
Y_B1 | ping (hold + let go) | spaceship_radar/v_invoke_ping | hint
Y_B2 | run a scan | spaceship_scanning/v_scanning_trigger_scan | plain
Y_B3 | widen scan cone | spaceship_scanning/v_inc_scan_focus_level | plain
Y_B4 | narrow scan cone | spaceship_scanning/v_dec_scan_focus_level | plain
Y_B5 | scanning mode | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | label
Y_B6 | rotate through camera views | spaceship_view/v_view_cycle_fwd | plain
Y_B7 | running lights | lights_controller/v_lights | plain
Y_B8 | star map | spaceship_hud/v_starmap | label
Y_B15 | quantum drive spool | seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode, spaceship_quantum/v_toggle_qdrive_engagement | order
Y_B16 | jump point - request | spaceship_movement/v_toggle_jump_request | hint
Y_B17 | docking mode | spaceship_docking/v_toggle_docking_mode | label
Y_B18 | landing gear | spaceship_movement/v_toggle_landing_system | label
Y_B19 | cruise control | spaceship_movement/v_ifcs_throttle_swap_mode | community
Y_B20 | night vision | seat_general/v_light_amplification_toggle | plain
Y_POV_UP | look up | spaceship_view/v_view_pitch_up | label
Y_POV_DOWN | look down | spaceship_view/v_view_pitch_down | label
Y_POV_LEFT | look left | spaceship_view/v_view_yaw_left | label
Y_POV_RIGHT | glance right | spaceship_view/v_view_yaw_right | plain
`) },
  { kit: 'gpro', lang: 'it', about: 'G PRO yoke, an Italian player with the game in Italian', rows: rows(`
Y_TURN | rollio | spaceship_movement/v_roll | foreign
Y_PUSH | beccheggio | spaceship_movement/v_pitch | foreign
Y_BLACK | manetta | spaceship_movement/v_strafe_longitudinal | foreign
Y_B1 | carrello d'atterraggio | spaceship_movement/v_toggle_landing_system | foreign
Y_B2 | salto quantico | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | foreign
Y_B3 | luci | lights_controller/v_lights | foreign
`) },
  { kit: 'solr2', lang: 'en', about: 'SOL-R 2 sticks, a racer who flies decoupled through the gates with every assist off', rows: rows(`
R_X | roll (inverted) | spaceship_movement/v_roll (inverted) | hint
R_Y | pitch | spaceship_movement/v_pitch | label
R_TWIST | yaw - twist | spaceship_movement/v_yaw | hint
L_X | strafe lft/rgt | spaceship_movement/v_strafe_lateral | pair
L_Y | thrust fwd / reverse | spaceship_movement/v_strafe_longitudinal | pair
L_TWIST | strafe up-down | spaceship_movement/v_strafe_vertical | pair
R_LEVER | accel limit | spaceship_movement/v_accel_range_abs, spaceship_movement/v_accel_range_rel | shorthand
L_LEVER | speed limiter | spaceship_movement/v_ifcs_speed_limiter_abs, spaceship_movement/v_ifcs_speed_limiter_rel | label
R_B1 | boost!! | spaceship_movement/v_afterburner | label
R_B2 | brake (space) | spaceship_movement/v_space_brake | hint
R_B3 | drift (decoupled) | spaceship_movement/v_ifcs_vector_decoupling_toggle | hint
R_B4 | ESP off/on | spaceship_movement/v_ifcs_toggle_esp | community
R_B5 | g-safety | spaceship_movement/v_ifcs_toggle_gforce_safety | label
R_B6 | speed limiter on off | spaceship_movement/v_ifcs_speed_limiter_toggle | order
R_B7 | prox assist off | spaceship_movement/v_ifcs_proximity_assist_toggle, spaceship_movement/v_ifcs_proximity_assist_off | shorthand
R_HAT_UP | speed lim step up | spaceship_movement/v_ifcs_speed_limiter_increment, spaceship_movement/v_ifcs_speed_limiter_up | shorthand
R_HAT_DOWN | speed lim step down | spaceship_movement/v_ifcs_speed_limiter_decrement, spaceship_movement/v_ifcs_speed_limiter_down | shorthand
R_HAT_LEFT | accel lim - | spaceship_movement/v_accel_range_decrement, spaceship_movement/v_accel_range_down | shorthand
R_HAT_RIGHT | accel lim + | spaceship_movement/v_accel_range_increment, spaceship_movement/v_accel_range_up | shorthand
L_B1 | cruise mode | spaceship_movement/v_ifcs_throttle_swap_mode | label
L_B2 | trim to 100% | spaceship_movement/v_strafe_trim_set_100_short, spaceship_movement/v_strafe_trim_set_100_long | label
L_B3 | trim 50 | spaceship_movement/v_strafe_trim_set_50_short, spaceship_movement/v_strafe_trim_set_50_long | shorthand
L_B4 | let go of the trim | spaceship_movement/v_strafe_trim_reset_short, spaceship_movement/v_strafe_trim_reset_long | plain
L_B5 | reset G meter | spaceship_movement/v_ifcs_reset_gmeter_max | community
L_B6 | advanced hud | spaceship_movement/v_flight_advanced_hud_toggle | label
L_B7 | pitch ladder | spaceship_hud/v_cycle_pitch_ladder_mode | shorthand
L_B8 | 3rd person cam | spaceship_view/v_view_cycle_fwd | shorthand
L_B9 | zoom in (3rd person) | spaceship_view/v_view_zoom_in | label
L_B10 | swap yaw and roll | spaceship_movement/v_toggle_yaw_roll_swap | order
L_B11 | wind comp | spaceship_movement/v_ifcs_wind_compensation_toggle | shorthand
L_B12 | IFCS core on/off | spaceship_movement/v_ifcs_core_toggle | label
L_B13 | zoom out (3rd person) | spaceship_view/v_view_zoom_out | label
L_B14 | flight stabilty | spaceship_movement/v_ifcs_stability_toggle | typo
L_HAT_UP | look ahead | spaceship_targeting/v_look_ahead_enable | label
L_HAT_DOWN | look behind me | seat_general/v_view_look_behind | plain
L_HAT_LEFT | look left | spaceship_view/v_view_yaw_left | label
L_HAT_RIGHT | look rigth | spaceship_view/v_view_yaw_right | typo
`) },
  { kit: 't16-hosas', lang: 'en', about: 'T.16000M sticks, a multi-crew gunner who sits in manned and remote turrets of a big ship', rows: rows(`
R_X | swing the turret left-right | turret_movement/turret_yaw | pair
R_Y | turret elevation (inverted) | turret_movement/turret_pitch (inverted) | hint
R_TWIST | turret speed limiter | turret_advanced/turret_limiter_abs, turret_advanced/turret_limiter_rel | label
R_WHEEL | zoom on the guns | spaceship_view/v_view_dynamic_zoom_abs, spaceship_view/v_view_dynamic_zoom_rel | plain
R_B1 | fire turret guns | spaceship_weapons/v_weapon_preset_attack, spaceship_weapons/v_weapon_preset_fire_guns0 | plain
R_B2 | second gun group | spaceship_weapons/v_weapon_preset_fire_guns1 | plain
R_B3 | ADS | spaceship_view/v_ads_toggle, spaceship_view/v_ads_hold | community
R_B4 | gyro stab | turret_movement/turret_gyromode | shorthand
R_B5 | swap to the other turret seat | turret_advanced/turret_change_position | plain
R_B6 | exit remote turret | turret_movement/turret_remote_exit | label
R_B7 | hop into remote turret 1 | seat_general/v_enter_remote_turret_1 | plain
R_B8 | turret 2 | seat_general/v_enter_remote_turret_2 | shorthand
R_HAT_UP | recenter turret | turret_advanced/turret_recenter | label
R_HAT_DOWN | turret ESP | turret_advanced/turret_esp_toggle, turret_advanced/turret_esp_hold | community
R_HAT_LEFT | prev remote turret | turret_movement/turret_remote_cycle_prev | shorthand
R_HAT_RIGHT | next remote turret | turret_movement/turret_remote_cycle_next | label
L_X | look left/right | spaceship_view/v_view_yaw | pair
L_Y | look up/down | spaceship_view/v_view_pitch | pair
L_B1 | lock tgt under reticle | spaceship_targeting_advanced/v_target_under_reticle | shorthand
L_B2 | next target (hostile) | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | hint
L_B3 | friendlies cycle | spaceship_targeting_advanced/v_target_cycle_friendly_fwd | order
L_B4 | target whatever is attacking the pilot | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | plain
L_B5 | pinned targets next | spaceship_targeting_advanced/v_target_cycle_pinned_fwd | order
L_B6 | unpin | spaceship_targeting/v_target_unpin_selected | label
L_B7 | remove all pins | spaceship_targeting/v_target_remove_all_pins | label
L_B8 | turret speed limit + | turret_advanced/turret_limiter_rel_increase | shorthand
L_B9 | turret lmt - | turret_advanced/turret_limiter_rel_decrease | shorthand
L_B10 | comms (push to talk) | player_input_optical_tracking/foip_pushtotalk | hint
L_B11 | proximity voice | player_input_optical_tracking/foip_pushtotalk_proximity | plain
L_B12 | scoreboard | spaceship_hud/v_hud_open_scoreboard | label
L_HAT_UP | gunner mode | seat_general/v_toggle_guns_mode, seat_general/v_set_guns_mode | community
L_HAT_DOWN | missile op mode | seat_general/v_toggle_missile_mode, seat_general/v_set_missile_mode | shorthand
L_HAT_LEFT | operator mode back | seat_general/v_operator_mode_cycle_back | order
L_HAT_RIGHT | operator mode fwd | seat_general/v_operator_mode_cycle_forward | order
`) },
  { kit: 't16-hosas', lang: 'pl', about: 'T.16000M sticks, a Polish player with the game in Polish', rows: rows(`
R_X | przechylenie | spaceship_movement/v_roll | foreign
R_Y | pochylenie | spaceship_movement/v_pitch | foreign
R_TWIST | odchylenie | spaceship_movement/v_yaw | foreign
R_B1 | strzelaj | spaceship_weapons/v_weapon_preset_fire_guns0, spaceship_weapons/v_weapon_preset_attack | foreign
L_B1 | podwozie | spaceship_movement/v_toggle_landing_system | foreign
L_B2 | światła | lights_controller/v_lights | foreign
`) },
  { kit: 'vp-hotas', lang: 'de', about: 'VIRPIL stick and throttle, a German miner who also salvages, with the game in German', rows: rows(`
S_X | Rollen | spaceship_movement/v_roll | foreign
S_Y | Nicken (invertiert) | spaceship_movement/v_pitch (inverted) | foreign
S_TWIST | Gieren | spaceship_movement/v_yaw | foreign
T_LEFT_LEVER | Schub vor/zurück | spaceship_movement/v_strafe_longitudinal | foreign
T_AUX | Leistung Bergbaulaser | spaceship_mining/v_mining_throttle | foreign
S_B1 | Bergbaulaser feuern | spaceship_mining/v_toggle_mining_laser_fire | foreign
S_B2 | Laser umschalten | spaceship_mining/v_toggle_mining_laser_type | foreign
S_B3 | Modul 1 aktivieren | spaceship_mining/v_mining_use_consumable1 | foreign
T_B1 | Bergbaumodus | seat_general/v_toggle_mining_mode, seat_general/v_set_mining_mode | foreign
T_B2 | Bergungsmodus | seat_general/v_toggle_salvage_mode, seat_general/v_set_salvage_mode | foreign
T_B3 | Traktorstrahl weiter weg | spaceship_salvage/tractor_beam_vehicle_increase_distance, tractor_beam/tractor_beam_increase_distance | foreign
T_B4 | Fracht abwerfen | spaceship_mining/v_jettison_volatile_cargo | foreign
T_B5 | Fahrwerk | spaceship_movement/v_toggle_landing_system | foreign
T_B6 | Quantensprung | spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode, seat_general/v_set_quantum_mode | foreign
`) },
];
