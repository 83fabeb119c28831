// An eighth set of wordings as players write them, by someone who never saw
// the matcher: kept for measuring only (wordings-score.mjs prints its
// figures, never its lines), so that nobody tunes the matcher to it.
//
// Voices: a player who writes what the control makes happen in everyday
// words and how to press it (hold, tap, flip), a second one of those on
// another kit, a pilot from civil flight simulators, an English learner
// whose grammar slips and whose words are false friends, a crew member of a
// large ship who runs engineering, shields and doors, a child dictating to a
// parent, a player who fills the form with questions and reminders, a player
// who writes one short verb per box, a player of racing games and shooters
// on the same pad, and players writing in German, French, Spanish and
// Italian.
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
const LOCK = 'spaceship_targeting_advanced/v_target_under_reticle, spaceship_targeting/v_target_lock_selected';
const PTT = 'player_input_optical_tracking/foip_pushtotalk, player_input_optical_tracking/foip_pushtotalk_proximity';
const LIGHTS = 'lights_controller/v_lights';
const BRAKE = 'spaceship_movement/v_space_brake';
const BOOST = 'spaceship_movement/v_afterburner';
const DECOUPLED = 'spaceship_movement/v_ifcs_vector_decoupling_toggle';
const CRUISE = 'spaceship_movement/v_ifcs_throttle_swap_mode';
const EXIT = 'seat_general/v_emergency_exit';
const LANDING = 'spaceship_movement/v_atc_request';

export const PLAYER_WORDINGS_8 = [
  {
    kit: 'vp-hosas',
    lang: 'en',
    about: 'says what the control makes happen in everyday words, often with how to press it',
    rows: rows(`
R_X | tip the ship over to the left or the right | spaceship_movement/v_roll | plain
R_Y | push and the nose dips, pull and it comes up | spaceship_movement/v_pitch | pair
R_TWIST | twist to swing the nose round left or right without tipping | spaceship_movement/v_yaw | plain
R_MINI_X | thumb nub: turn my head to look left and right | spaceship_view/v_view_yaw | plain
R_MINI_Y | thumb nub: tilt my head to look up and down | spaceship_view/v_view_pitch | plain
R_BRAKE | squeeze to make the ship stop dead where it is | ${BRAKE} | plain
R_B1 | pull the trigger to shoot the guns | ${FIRE} | plain
R_B2 | press to send off a rocket that chases them | ${MISSILE} | plain
R_B3 | tap to grab whoever is in the middle of my sights | spaceship_targeting_advanced/v_target_under_reticle | plain
R_B4 | tap to hop over to the next bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
R_B5 | tap to go back to the bad guy before | spaceship_targeting_advanced/v_target_cycle_hostile_back | plain
R_B6 | throw out shiny hot things so their rockets miss me | ${DECOY} | plain
R_B7 | puff out a cloud so their rockets can't find me | ${NOISE} | plain
R_B8 | tap so the guns stay pointing straight ahead, tap again so they follow my aim | spaceship_weapons/v_weapon_gimbals_state_toggle | hint
R_B9 | press and hold to go really fast for a bit | ${BOOST} | hint
R_B10 | hold to peek over my shoulder behind me | seat_general/v_view_look_behind | hint
R_B11 | tap to change to my next set of guns | spaceship_weapons/v_weapon_preset_next | plain
R_B12 | press once and the ship puts itself down on the pad | spaceship_movement/v_autoland | plain
R_B13 | press to let the ship keep sliding the way it's going (press again to stop that) | ${DECOUPLED} | hint
R_B14 | tap so I don't pass out in hard turns (tap again to turn it off) | spaceship_movement/v_ifcs_toggle_gforce_safety | hint
R_B15 | hold while I want to aim all by myself with no help | spaceship_weapons/v_weapon_suppress_aim_assists_hold | hint
R_B16 | shoot only my second lot of guns | spaceship_weapons/v_weapon_preset_fire_guns1 | plain
R_B17 | - | ? | none
R_B18 | tap to bring things closer on the screen, like binoculars | spaceship_view/v_view_zoom_in, spaceship_view/v_view_dynamic_zoom_rel_in | plain
R_B19 | hold so the ship won't turn at all while I line up | spaceship_movement/v_lock_rotation | hint
R_B20 | hold so I can look around without the ship turning | spaceship_view/v_view_freelook_mode | hint
R_B21 | tap for the next camera outside the ship | spaceship_view/v_view_cycle_fwd | plain
R_B22 | tap to make the shields the same all round again | spaceship_defensive/v_shield_reset_level | plain
R_B23 | tap to pick the closest one who is shooting at me | spaceship_targeting_advanced/v_target_cycle_attacker_reset | plain
R_B24 | tap to stick the one I've got on my screen so I don't lose it | spaceship_targeting/v_target_pin_selected | plain
R_B25 | not used | ? | none
L_X | slide the whole ship sideways, no turning | spaceship_movement/v_strafe_lateral | plain
L_Y | push to move ahead, pull to back up, nose stays put | spaceship_movement/v_strafe_longitudinal | pair
L_TWIST | twist to float straight up or sink straight down | spaceship_movement/v_strafe_vertical | plain
L_MINI_X | thumb nub sideways: zoom my view in close or back out | ${ZOOM} | plain
L_MINI_Y | thumb nub: how far away the shots from both guns meet | ${CONV} | plain
L_BRAKE | pull the lever to set the fastest I'm allowed to go | ${LIMITER} | plain
L_B1 | hold the trigger to shoot the rock-cutting beam | spaceship_mining/v_toggle_mining_laser_fire | plain
L_B2 | press to get the ship ready for breaking rocks | seat_general/v_toggle_mining_mode, seat_general/v_set_mining_mode | plain
L_B3 | tap to open all the doors, tap again to shut them | ${DOORS} | hint
L_B4 | tap so nobody can get in the doors | spaceship_general/v_lock_all_doors, spaceship_general/v_toggle_all_doorlocks | plain
L_B5 | press to put the legs down to land, again to pull them up | ${GEAR} | hint
L_B6 | press to ask the people on the ground if I can come down | ${LANDING} | plain
L_B7 | hold to talk so the others hear me | ${PTT} | hint
L_B8 | turn the ship's big lamps on and off | ${LIGHTS} | plain
L_B9 | make it quiet so they can't see me | spaceship_power/v_power_toggle, ? | plain
L_B10 | press once when I sit down, it turns everything on so I can go | ${READY} | plain
L_B11 | put my seat belt off and stand up | ${EXIT} | plain
L_B12 | hold a long time to blow the whole ship up | spaceship_general/v_self_destruct | hint
L_B13 | tap to zip off to the far place I picked on the map | ${QT} | plain
L_B14 | open the map of places I can fly to | ${MAP} | plain
L_B15 | open the computer on my wrist | ${MOBI} | plain
L_B16 | tap to wipe the muck off my helmet glass | ${VISOR} | plain
L_B17 | slow right down (hold) | ${BRAKE}, ? | hint
L_B18 | tap and the ship keeps the speed by itself so I can let go | ${CRUISE} | plain
L_B19 | press to let the cargo go | spaceship_mining/v_jettison_volatile_cargo, ? | plain
L_B20 | nothing | ? | none
L_B21 | tap to get the guns ready to shoot | seat_general/v_toggle_guns_mode, seat_general/v_set_guns_mode | plain
L_B22 | tap to go back to just flying | seat_general/v_toggle_flight_mode, seat_general/v_set_flight_mode | plain
L_B23 | hold on a ship to see what's inside it | spaceship_scanning/v_scanning_trigger_scan | plain
L_B24 | tap to send out a beep that shows what's around me | spaceship_radar/v_invoke_ping | plain
L_B25 | push more of the power into the shields | spaceship_power/v_engineering_assignment_shields_increase | plain
L_B26 | push more of the power into the engines | spaceship_power/v_engineering_assignment_engine_increase | plain
L_B27 | put the power back how it was to start | spaceship_power/v_engineering_assignment_reset | plain
L_B28 | make the shield in front thicker | spaceship_defensive/v_shield_raise_level_forward | plain
L_B29 | make the shield at the back thicker | spaceship_defensive/v_shield_raise_level_back | plain
L_B30 | tap to call up the ship I picked on the radio | spaceship_target_hailing/v_target_hail | plain
L_B31 | tap to see in the dark (all green) | seat_general/v_light_amplification_toggle | hint
L_B32 | press to see how everybody is doing (the list of points) | spaceship_hud/v_hud_open_scoreboard | plain
L_B33 | spare | ? | none
`),
  },
  {
    kit: 'gpro',
    lang: 'en',
    about: 'a pilot from civil flight simulators, in their words',
    rows: rows(`
Y_TURN | ailerons | spaceship_movement/v_roll | community
Y_PUSH | elevator | spaceship_movement/v_pitch | community
Y_BLACK | throttle quadrant - black lever = power | spaceship_movement/v_strafe_longitudinal | community
Y_BLUE | speedbrake / spoilers | ${BRAKE} | community
Y_RED | mixture (n/a) | ? | none
Y_B1 | PTT (ATC) | ${PTT} | community
Y_B2 | gear up/dn | ${GEAR}, spaceship_movement/v_deploy_landing_system | community
Y_B3 | parking brake | ${BRAKE}, ? | community
Y_B4 | AP engage / disengage | ${CRUISE}, spaceship_movement/v_autoland, ? | community
Y_B5 | flaps (VTOL on the ships that have it) | spaceship_movement/v_vtol_toggle | hint
Y_B6 | trim set | spaceship_movement/v_strafe_trim_set_short | community
Y_B7 | trim reset | spaceship_movement/v_strafe_trim_reset_short | community
Y_B8 | landing lights | ${LIGHTS} | community
Y_B15 | call tower for clearance | ${LANDING} | community
Y_B16 | battery + avionics master | ${READY}, spaceship_power/v_power_toggle | community
Y_B17 | engine start | ${READY} | community
Y_B18 | TDC depress (designate) | ${LOCK}, ? | community
Y_B19 | cabin door | ${DOORS} | community
Y_B20 | spare | ? | none
Y_POV_UP | hat switch fwd - view up | spaceship_view/v_view_pitch_up | community
Y_POV_DOWN | hat switch aft - view down | spaceship_view/v_view_pitch_down | community
Y_POV_LEFT | hat left - look left | spaceship_view/v_view_yaw_left | community
Y_POV_RIGHT | hat rigth - look right | spaceship_view/v_view_yaw_right | typo
`),
  },
  {
    kit: 't16-hotas',
    lang: 'en',
    about: 'an English learner: grammar slips and false friends',
    rows: rows(`
S_X | ship make roll to the sides | spaceship_movement/v_roll | order
S_Y | nose go up and go down | spaceship_movement/v_pitch | pair
S_TWIST | turn the ship to left and to right (yaw) | spaceship_movement/v_yaw | hint
S_WHEEL | the distance where meet the shoots | ${CONV} | order
S_B1 | the shoot | ${FIRE} | plain
S_B2 | shoot the rocket | ${MISSILE} | plain
S_B3 | catch the target what is in the middle | spaceship_targeting_advanced/v_target_under_reticle | order
S_B4 | make the chaff for to lose the missile | ${DECOY} | community
S_B5 | next enemy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | label
S_B6 | enemy before | spaceship_targeting_advanced/v_target_cycle_hostile_back | order
S_B7 | the more near enemy | spaceship_targeting_advanced/v_target_cycle_hostile_reset | order
S_B8 | make open the door | ${DOORS_OPEN}, ${DOORS} | order
S_B9 | make close the door | ${DOORS_CLOSE}, ${DOORS} | order
S_B10 | put on the lights | lights_controller/v_lights_on, ${LIGHTS} | plain
S_B11 | put off the lights | lights_controller/v_lights_off, ${LIGHTS} | plain
S_B12 | control the firing group next | spaceship_weapons/v_weapon_preset_next | order
S_B13 | make blind the radar of them (noise) | ${NOISE} | hint
S_B14 | nothing to do | ? | none
S_B15 | go out of the seat | ${EXIT} | plain
S_B16 | go out fast in emergency (ejection) | seat_general/v_eject | hint
S_HAT_UP | regard up | spaceship_view/v_view_pitch_up | plain
S_HAT_DOWN | regard down | spaceship_view/v_view_pitch_down | plain
S_HAT_LEFT | regard at left | spaceship_view/v_view_yaw_left | plain
S_HAT_RIGHT | regard at right | spaceship_view/v_view_yaw_right | plain
T_THROTTLE | the gas, more fast or more slow | spaceship_movement/v_strafe_longitudinal | pair
T_ROCKER | move at the side without to turn | spaceship_movement/v_strafe_lateral | order
T_MINI_X | little stick: the head look left right | spaceship_view/v_view_yaw | plain
T_MINI_Y | little stick: go up and down straight, not the nose | spaceship_movement/v_strafe_vertical | plain
T_WHEEL | max speed what I allow | ${LIMITER} | order
T_B1 | boost (hold him) | ${BOOST} | hint
T_B2 | the brake of space | ${BRAKE} | order
T_B3 | mode decoupled on/off | ${DECOUPLED} | order
T_B4 | sortie the landing gear | ${GEAR}, spaceship_movement/v_deploy_landing_system | plain
T_B5 | demand for landing | ${LANDING} | plain
T_B6 | quantum jump | ${QT} | label
T_B7 | more energy in the weapons | spaceship_power/v_engineering_assignment_weapons_increase | plain
T_B8 | more energy in the shields | spaceship_power/v_engineering_assignment_shields_increase | plain
T_B9 | more energy in the motors | spaceship_power/v_engineering_assignment_engine_increase | plain
T_B10 | equilibrate the energy | spaceship_power/v_engineering_assignment_reset | plain
T_B11 | shield before more strong | spaceship_defensive/v_shield_raise_level_forward | order
T_B12 | shield of right | spaceship_defensive/v_shield_raise_level_right | order
T_B13 | shield behind | spaceship_defensive/v_shield_raise_level_back | plain
T_B14 | shield of left | spaceship_defensive/v_shield_raise_level_left | order
T_POV_UP | the mobiglass | ${MOBI} | typo
T_POV_DOWN | card of the stars | ${MAP} | plain
T_POV_LEFT | make a scan | spaceship_scanning/v_scanning_trigger_scan, spaceship_radar/v_invoke_ping | plain
T_POV_RIGHT | free | ? | none
`),
  },
  {
    kit: 'vp-hotas',
    lang: 'en',
    about: 'a crew member on a large ship: engineering, power, shield faces, doors, landing',
    rows: rows(`
S_X | roll | spaceship_movement/v_roll | label
S_Y | pitch | spaceship_movement/v_pitch | label
S_TWIST | yaw | spaceship_movement/v_yaw | label
S_MINI_X | lateral strafe (for parking her on the pad) | spaceship_movement/v_strafe_lateral | hint
S_MINI_Y | vertical strafe - lift / sink for landing | spaceship_movement/v_strafe_vertical | hint
S_BRAKE | brakes | ${BRAKE} | shorthand
T_LEFT_LEVER | main throttle, all engines | spaceship_movement/v_strafe_longitudinal | plain
T_RIGHT_LEVER | speed cap | ${LIMITER} | shorthand
T_AUX | accel cap for the big hull | spaceship_movement/v_accel_range_abs, spaceship_movement/v_accel_range_rel | shorthand
T_DIAL_SR | gun convergence | ${CONV} | label
S_B1 | main guns | ${FIRE} | shorthand
S_B2 | torps away | ${MISSILE} | community
S_B3 | lock what's under the crosshair | spaceship_targeting_advanced/v_target_under_reticle | plain
S_B4 | countermeasures - flares | ${DECOY} | community
S_B5 | countermeasures - noise | ${NOISE} | label
S_B6 | next hostile | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | label
S_B7 | cycle attackers | spaceship_targeting_advanced/v_target_cycle_attacker_fwd | order
S_B8 | hail contact | spaceship_target_hailing/v_target_hail | label
S_B9 | ping | spaceship_radar/v_invoke_ping | label
S_B10 | scan locked contact | spaceship_scanning/v_scanning_trigger_scan | label
S_B11 | ATC - call for landing clearance | ${LANDING} | community
S_B12 | autoland on the pad | spaceship_movement/v_autoland | label
S_B13 | gear | ${GEAR} | shorthand
S_B14 | VTOL toggle | spaceship_movement/v_vtol_toggle | label
S_B15 | docking mode (station collar) | spaceship_docking/v_toggle_docking_mode | hint
S_B16 | requst docking | spaceship_movement/v_toggle_docking_request | typo
S_B17 | docking cam | spaceship_docking/v_dock_toggle_view | shorthand
S_B18 | ask for the freight elevator / cargo loading | spaceship_movement/v_atc_loading_area_request | plain
T_B1 | pips to weapons | spaceship_power/v_engineering_assignment_weapons_increase | community
T_B2 | pips off weapons | spaceship_power/v_engineering_assignment_weapons_decrease | community
T_B3 | pips to engines | spaceship_power/v_engineering_assignment_engine_increase | community
T_B4 | pips off engines | spaceship_power/v_engineering_assignment_engine_decrease | community
T_B5 | pips to shields | spaceship_power/v_engineering_assignment_shields_increase | community
T_B6 | pips off shields | spaceship_power/v_engineering_assignment_shields_decrease | community
T_B7 | balance power | spaceship_power/v_engineering_assignment_reset | plain
T_B8 | shield generators on/off | spaceship_power/v_power_toggle_shields | plain
T_B9 | weapons power on/off | spaceship_power/v_power_toggle_weapons | label
T_B10 | thrusters power on/off | spaceship_power/v_power_toggle_thrusters | label
T_B11 | main bus - all power on/off | spaceship_power/v_power_toggle | hint
T_B12 | coolers up | spaceship_general/v_cooler_throttle_up | shorthand
T_B13 | coolers down | spaceship_general/v_cooler_throttle_down | shorthand
T_B14 | shield face fwd | spaceship_defensive/v_shield_raise_level_forward | community
T_B15 | shield face aft | spaceship_defensive/v_shield_raise_level_back | community
T_B16 | shield face port | spaceship_defensive/v_shield_raise_level_left | community
T_B17 | shield face starboard | spaceship_defensive/v_shield_raise_level_right | community
T_B18 | shield face dorsal | spaceship_defensive/v_shield_raise_level_up | community
T_B19 | shield face ventral | spaceship_defensive/v_shield_raise_level_down | community
T_B20 | equalise shield faces | spaceship_defensive/v_shield_reset_level | plain
T_B21 | ramp + all doors | ${DOORS} | plain
T_B22 | lock the doors (boarders!) | spaceship_general/v_lock_all_doors, spaceship_general/v_toggle_all_doorlocks | hint
T_B23 | unlock doors | spaceship_general/v_unlock_all_doors, spaceship_general/v_toggle_all_doorlocks | label
T_B24 | port locks | spaceship_general/v_toggle_all_portlocks | label
T_B25 | exterior lights | ${LIGHTS} | plain
T_B26 | spool up / flight ready | ${READY} | hint
T_B27 | QT | ${QT} | shorthand
T_B28 | jump point request | spaceship_movement/v_toggle_jump_request | order
T_B29 | self destruct (cover!) | spaceship_general/v_self_destruct | hint
T_B30 | repair all (MFD) | vehicle_mfd/v_mfd_quick_action_repair_all | hint
T_B31 | remote turret 1 | seat_general/v_enter_remote_turret_1 | label
T_B32 | remote turret 2 | seat_general/v_enter_remote_turret_2 | label
T_B33 | leave remote turret | turret_movement/turret_remote_exit | label
T_B34 | crew comms PTT | ${PTT} | shorthand
T_B35 | (spare) | ? | none
T_B36 | engineering screen on the MFD | vehicle_mfd/v_mfd_select_view_resource_network_short | community
`),
  },
  {
    kit: 'gamepad',
    lang: 'en',
    form: 'xbox',
    about: 'a child dictating to a parent on the Xbox form',
    rows: rows(`
GP_LS_X | go to the side | spaceship_movement/v_strafe_lateral, player/gp_movex | plain
GP_LS_Y | go forwards and go backwards | spaceship_movement/v_strafe_longitudinal, player/gp_movey | pair
GP_RS_X | turn round | spaceship_movement/v_yaw, player/gp_rotateyaw, ? | plain
GP_RS_Y | nose up and nose down | spaceship_movement/v_pitch, player/gp_rotatepitch | pair
GP_A_CROSS | jump | player/jump | label
GP_B_CIRCLE | get small | player/crouch | plain
GP_X_SQUARE | open the door | ${DOORS_OPEN}, ${DOORS} | plain
GP_Y_TRIANGLE | get out of the chair | ${EXIT} | plain
GP_LB_L1 | the things that make the rockets go away | ${DECOY}, ${NOISE} | plain
GP_RB_R1 | rocket | ${MISSILE} | shorthand
GP_LT_L2 | go super fast | ${BOOST}, vehicle_driver/v_boost | plain
GP_RT_R2 | big laser | ${FIRE} | plain
GP_VIEW_CREATE | the map of stars | ${MAP} | plain
GP_MENU_OPTIONS | the computer on my arm | ${MOBI} | plain
GP_LS_PRESS | stop!! | ${BRAKE}, vehicle_driver/v_brake | shorthand
GP_RS_PRESS | look behind me | seat_general/v_view_look_behind | plain
GP_DPAD_UP | lights | ${LIGHTS}, player/toggle_flashlight | shorthand
GP_DPAD_DOWN | wheels down for landing | ${GEAR}, spaceship_movement/v_deploy_landing_system | plain
GP_DPAD_LEFT | beep beep (the honk) | vehicle_general/v_horn | plain
GP_DPAD_RIGHT | nothing | ? | none
`),
  },
  {
    kit: 't16-hosas',
    lang: 'en',
    about: 'writes questions and reminders on the form',
    rows: rows(`
R_X | roll?? | spaceship_movement/v_roll | label
R_Y | pitch (normal, NOT inverted) | spaceship_movement/v_pitch | hint
R_TWIST | yaw I think | spaceship_movement/v_yaw | hint
R_WHEEL | convergence?? check | ${CONV} | hint
R_B1 | guns!! | ${FIRE} | shorthand
R_B2 | don't forget: missiles | ${MISSILE} | hint
R_B3 | lock whatever's in the middle? | spaceship_targeting_advanced/v_target_under_reticle | plain
R_B4 | what shoots the flares? | ${DECOY} | order
R_B5 | noise thing?? | ${NOISE} | shorthand
R_B6 | next bad guy? | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
R_B7 | prev bad guy? | spaceship_targeting_advanced/v_target_cycle_hostile_back | shorthand
R_B8 | pin target (remember to try) | spaceship_targeting/v_target_pin_selected | hint
R_B9 | gimbal lock?? | spaceship_weapons/v_weapon_gimbals_state_toggle | label
R_B10 | lead/lag pips - test! | spaceship_weapons/v_weapon_pip_toggle_lead_lag | hint
R_B11 | ? | ? | none
R_B12 | staggered fire? y/n | spaceship_weapons/v_weapon_staggered_fire_toggle | hint
R_HAT_UP | look up? | spaceship_view/v_view_pitch_up | label
R_HAT_DOWN | look down? | spaceship_view/v_view_pitch_down | label
R_HAT_LEFT | look left?? | spaceship_view/v_view_yaw_left | label
R_HAT_RIGHT | look rigth?? | spaceship_view/v_view_yaw_right | typo
L_X | strafe L/R (check direction!) | spaceship_movement/v_strafe_lateral | pair
L_Y | throttle?? fwd/back | spaceship_movement/v_strafe_longitudinal | pair
L_TWIST | up/down strafe? | spaceship_movement/v_strafe_vertical | order
L_WHEEL | speed limit? | ${LIMITER} | shorthand
L_B1 | boost!!! | ${BOOST} | label
L_B2 | brake!! | ${BRAKE} | shorthand
L_B3 | gear! | ${GEAR} | shorthand
L_B4 | lights? | ${LIGHTS} | shorthand
L_B5 | doors? (ramp too?) | ${DOORS} | hint
L_B6 | QT - don't press in combat | ${QT} | hint
L_B7 | where's landing request again? | ${LANDING} | order
L_B8 | does autoland work?? | spaceship_movement/v_autoland | order
L_B9 | decoupled?? | ${DECOUPLED} | shorthand
L_B10 | cruise control? | ${CRUISE} | community
L_B11 | flight ready FIRST!! | ${READY} | hint
L_B12 | ESP on/off? | spaceship_movement/v_ifcs_toggle_esp | label
L_B13 | mobi? | ${MOBI} | shorthand
L_B14 | starmap? | ${MAP} | label
L_B15 | visor wipe - rain?? | ${VISOR} | hint
L_B16 | PTT for discord? | ${PTT}, ? | community
L_HAT_UP | shields front? | spaceship_defensive/v_shield_raise_level_forward | shorthand
L_HAT_DOWN | shields back? | spaceship_defensive/v_shield_raise_level_back | shorthand
L_HAT_LEFT | shields left? | spaceship_defensive/v_shield_raise_level_left | shorthand
L_HAT_RIGHT | shields even again? | spaceship_defensive/v_shield_reset_level | plain
`),
  },
  {
    kit: 'solr2',
    lang: 'en',
    about: 'one short verb per box, no object',
    rows: rows(`
R_X | roll | spaceship_movement/v_roll | label
R_Y | pitch | spaceship_movement/v_pitch | label
R_TWIST | yaw | spaceship_movement/v_yaw | label
R_LEVER | throttle | spaceship_movement/v_strafe_longitudinal | shorthand
L_X | strafe | spaceship_movement/v_strafe_lateral, ? | shorthand
L_Y | climb | spaceship_movement/v_strafe_vertical, ? | shorthand
L_TWIST | turn | spaceship_movement/v_yaw, ? | shorthand
L_LEVER | zoom | ${ZOOM} | shorthand
R_B1 | fire | ${FIRE} | shorthand
R_B2 | launch | ${MISSILE} | shorthand
R_B3 | lock | ${LOCK} | shorthand
R_B4 | cycle | spaceship_targeting_advanced/v_target_cycle_all_fwd, spaceship_targeting_advanced/v_target_cycle_hostile_fwd, ? | shorthand
R_B5 | flare | ${DECOY} | shorthand
R_B6 | jam | ${NOISE} | shorthand
R_B7 | pin | spaceship_targeting/v_target_pin_selected | shorthand
R_B8 | unpin | spaceship_targeting/v_target_unpin_selected | shorthand
R_B9 | stagger | spaceship_weapons/v_weapon_staggered_fire_toggle | shorthand
R_B10 | gimbal | spaceship_weapons/v_weapon_gimbals_state_toggle | shorthand
R_B11 | hail | spaceship_target_hailing/v_target_hail | shorthand
R_B12 | scan | spaceship_scanning/v_scanning_trigger_scan | shorthand
R_B13 | ping | spaceship_radar/v_invoke_ping | shorthand
R_B14 | unlock | spaceship_targeting/v_target_unlock, ? | shorthand
R_B15 | trim | spaceship_movement/v_strafe_trim_set_short | shorthand
R_B16 | untrim | spaceship_movement/v_strafe_trim_reset_short | shorthand
R_B17 | recenter | player_input_optical_tracking/hmd_recenter, player_input_optical_tracking/headtrack_recenter_device, ? | shorthand
R_B18 | decouple | ${DECOUPLED}, spaceship_movement/v_ifcs_vector_decoupling_on | shorthand
R_B19 | cruise | ${CRUISE} | shorthand
R_B20 | limit | spaceship_movement/v_ifcs_speed_limiter_toggle, ? | shorthand
R_HAT_UP | talk | ${PTT} | shorthand
R_HAT_DOWN | wipe | ${VISOR} | shorthand
R_HAT_LEFT | - | ? | none
L_B1 | boost | ${BOOST} | shorthand
L_B2 | brake | ${BRAKE} | shorthand
L_B3 | drop | ${GEAR}, spaceship_movement/v_deploy_landing_system, ${DECOY}, ? | shorthand
L_B4 | land | spaceship_movement/v_autoland, ${GEAR}, ? | shorthand
L_B5 | dock | spaceship_movement/v_toggle_docking_request, spaceship_docking/v_toggle_docking_mode, spaceship_docking/v_invoke_docking | shorthand
L_B6 | jump | ${QT}, spaceship_movement/v_toggle_jump_request | shorthand
L_B7 | spool | ${QT}, ${READY}, ? | shorthand
L_B8 | open | ${DOORS}, ${DOORS_OPEN} | shorthand
L_B9 | close | ${DOORS}, ${DOORS_CLOSE} | shorthand
L_B10 | light | ${LIGHTS} | shorthand
L_B11 | eject | seat_general/v_eject | shorthand
L_B12 | exit | ${EXIT} | shorthand
L_B13 | repair | vehicle_mfd/v_mfd_quick_action_repair_all | shorthand
L_B14 | mine | seat_general/v_toggle_mining_mode, seat_general/v_set_mining_mode | shorthand
L_B15 | salvage | seat_general/v_toggle_salvage_mode, seat_general/v_set_salvage_mode | shorthand
L_B16 | jettison | spaceship_mining/v_jettison_volatile_cargo | shorthand
L_B17 | detonate | spaceship_general/v_self_destruct, ? | shorthand
L_B18 | look | spaceship_view/v_view_freelook_mode, ? | shorthand
L_B19 | balance | spaceship_power/v_engineering_assignment_reset, spaceship_defensive/v_shield_reset_level, ? | shorthand
L_HAT_UP | rise | spaceship_movement/v_strafe_up | shorthand
L_HAT_DOWN | sink | spaceship_movement/v_strafe_down | shorthand
`),
  },
  {
    kit: 'gamepad',
    lang: 'en',
    form: 'ps5',
    about: 'a player of racing games and shooters on the PS5 form, in those games\' words',
    rows: rows(`
GP_LS_X | strafe (like any shooter) | spaceship_movement/v_strafe_lateral, player/gp_movex | community
GP_LS_Y | move fwd/back | spaceship_movement/v_strafe_longitudinal, player/gp_movey | pair
GP_RS_X | camera / aim left-right | spaceship_movement/v_yaw, player/gp_rotateyaw | community
GP_RS_Y | aim up-down | spaceship_movement/v_pitch, player/gp_rotatepitch | community
GP_RT_R2 | shoot (R2 like COD) | ${FIRE}, player/attack1 | community
GP_LT_L2 | ADS | player/zoom, spaceship_view/v_ads_toggle, spaceship_view/v_ads_hold | community
GP_RB_R1 | nitro | ${BOOST}, vehicle_driver/v_boost | community
GP_LB_L1 | handbrake | ${BRAKE}, vehicle_driver/v_brake | community
GP_A_CROSS | jump / vault | player/jump | community
GP_B_CIRCLE | crouch-slide | player/crouch | community
GP_X_SQUARE | reload | player/reload | label
GP_Y_TRIANGLE | weapon swap | player/nextweapon | community
GP_DPAD_UP | ping | spaceship_radar/v_invoke_ping, ? | community
GP_DPAD_DOWN | nade | player/throw_overhand, player_choice/pc_qs_grenades | community
GP_DPAD_LEFT | melee | player/weapon_melee | label
GP_DPAD_RIGHT | torch | player/toggle_flashlight, ${LIGHTS} | community
GP_RS_PRESS | 3rd person cam | player/thirdperson, spaceship_view/v_view_cycle_fwd | community
GP_LS_PRESS | sprint (L3) | player/sprint, ${BOOST} | hint
GP_VIEW_CREATE | scoreboard (tab) | spaceship_hud/v_hud_open_scoreboard | hint
GP_MENU_OPTIONS | map | ${MAP}, ? | shorthand
`),
  },
  {
    kit: 'x56',
    lang: 'en',
    about: 'a second player who says what happens in everyday words and how to press it',
    rows: rows(`
S_X | lean the ship over left and right | spaceship_movement/v_roll | plain
S_Y | push for nose down, pull for nose up | spaceship_movement/v_pitch | pair
S_TWIST | turn the nose to the left or right | spaceship_movement/v_yaw | plain
S_MINI_X | little thumb stick sideways: slide the ship sideways | spaceship_movement/v_strafe_lateral | plain
S_MINI_Y | little thumb stick up and down: float straight up or down | spaceship_movement/v_strafe_vertical | pair
T_LEFT_LEVER | how fast I go forwards | spaceship_movement/v_strafe_longitudinal | plain
T_RIGHT_LEVER | not used (I move both levers together) | ? | none
T_R3 | turn it to make the picture come closer or go back | ${ZOOM} | plain
T_R4 | turn it to make the shots meet nearer or further away | ${CONV} | plain
T_SLIDER1 | slide it to set my top speed | ${LIMITER} | plain
S_TRG | pull to shoot | ${FIRE} | plain
S_A | press to send off a rocket | ${MISSILE} | plain
S_B | press to choose the one in the middle of my screen | spaceship_targeting_advanced/v_target_under_reticle | plain
S_STK | click it in to look behind me | seat_general/v_view_look_behind | hint
S_D | hold it and look around with my head, ship keeps going straight | spaceship_view/v_view_freelook_mode | hint
S_LVR | pull the pinky lever and keep holding to go extra fast | ${BOOST} | hint
S_H1_UP | pick the next baddie | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
S_H1_DOWN | go back to the last baddie | spaceship_targeting_advanced/v_target_cycle_hostile_back | plain
S_H1_LEFT | pick the nearest baddie | spaceship_targeting_advanced/v_target_cycle_hostile_reset | plain
S_H1_RIGHT | pick whoever is shooting at me | spaceship_targeting_advanced/v_target_cycle_attacker_fwd, spaceship_targeting_advanced/v_target_cycle_attacker_reset | plain
S_H2_UP | make the front shield thicker | spaceship_defensive/v_shield_raise_level_forward | plain
S_H2_DOWN | make the back shield thicker | spaceship_defensive/v_shield_raise_level_back | plain
S_H2_LEFT | spray out hot sparks so their rockets go for them and not me | ${DECOY} | plain
S_H2_RIGHT | blow out a fog that hides me from their rockets | ${NOISE} | plain
S_POV_UP | look up without moving the ship | spaceship_view/v_view_pitch_up | plain
S_POV_DOWN | look down without moving the ship | spaceship_view/v_view_pitch_down | plain
S_POV_LEFT | look over my left shoulder | spaceship_view/v_view_yaw_left | plain
S_POV_RIGHT | look over my right shoulder | spaceship_view/v_view_yaw_right | plain
T_E | press hard and keep pressing to stop fast | ${BRAKE} | hint
T_F | tap so the ship just slides along and doesn't stop by itself | ${DECOUPLED} | plain
T_G | press and hold to zoom off far away to where I picked | ${QT} | hint
T_H | tap and it keeps going the same speed without me holding | ${CRUISE} | plain
T_I | press to ask them to let me park | ${LANDING}, spaceship_movement/v_toggle_docking_request, ? | plain
T_SW1_UP | flip up to wake the ship up, everything on | ${READY} | hint
T_SW1_DOWN | flip down to turn everything off | spaceship_power/v_power_set_off, spaceship_power/v_power_toggle | hint
T_SW2_UP | flip to push the wheels out | ${GEAR}, spaceship_movement/v_deploy_landing_system | hint
T_SW2_DOWN | flip to pull the wheels back in | ${GEAR}, spaceship_movement/v_retract_landing_system | hint
T_SW3_UP | flip up, lamps on | lights_controller/v_lights_on, ${LIGHTS} | hint
T_SW3_DOWN | flip down, lamps off | lights_controller/v_lights_off, ${LIGHTS} | hint
T_T1_UP | open every door | ${DOORS_OPEN}, ${DOORS} | plain
T_T1_DOWN | shut every door | ${DOORS_CLOSE}, ${DOORS} | plain
T_T2_UP | tap: I want to get up out of my seat | ${EXIT} | hint
T_T2_DOWN | hold a long time: blow the ship up | spaceship_general/v_self_destruct | hint
T_T3_UP | open the wrist thing | ${MOBI} | plain
T_T3_DOWN | show me where all the planets are | ${MAP} | plain
T_T4_UP | clean the front of my helmet | ${VISOR} | plain
T_T4_DOWN | nothing on this one | ? | none
T_H3_UP | hold it down and talk to the people I'm with | ${PTT} | hint
T_H3_DOWN | tap to send a sound out so I see what's near | spaceship_radar/v_invoke_ping | plain
T_H3_LEFT | hold on a ship to read what's inside it | spaceship_scanning/v_scanning_trigger_scan | hint
T_H3_RIGHT | tap to call the ship I picked | spaceship_target_hailing/v_target_hail | plain
T_STK | click the little stick and the ship lands by itself | spaceship_movement/v_autoland | plain
`),
  },
  {
    kit: 'solr4',
    lang: 'de',
    about: 'German, plain words, slang and menu words',
    rows: rows(`
S_X | Rollen | spaceship_movement/v_roll | foreign
S_Y | Nicken | spaceship_movement/v_pitch | foreign
S_TWIST | Gieren | spaceship_movement/v_yaw | foreign
S_LEVER | Zoom rein / raus | ${ZOOM} | foreign
T_THROTTLE | Schub vor / zurück | spaceship_movement/v_strafe_longitudinal | foreign
T_RUDDER | seitlich rüberschieben | spaceship_movement/v_strafe_lateral | foreign
T_KNOB | Höchstgeschwindigkeit | ${LIMITER} | foreign
S_B1 | ballern | ${FIRE} | foreign
S_B2 | Rakete los | ${MISSILE} | foreign
S_B3 | Ziel aufschalten | ${LOCK} | foreign
S_B4 | Täuschkörper | ${DECOY} | foreign
S_B5 | Störsender | ${NOISE} | foreign
S_B6 | nächster Feind | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | foreign
S_B7 | vorheriger Feind | spaceship_targeting_advanced/v_target_cycle_hostile_back | foreign
S_HAT_UP | Schild vorne stärker | spaceship_defensive/v_shield_raise_level_forward | foreign
S_HAT_DOWN | Schild hinten stärker | spaceship_defensive/v_shield_raise_level_back | foreign
S_HAT_LEFT | Schild links | spaceship_defensive/v_shield_raise_level_left | foreign
S_HAT_RIGHT | Schild rechts | spaceship_defensive/v_shield_raise_level_right | foreign
T_B1 | Nachbrenner | ${BOOST} | foreign
T_B2 | Vollbremsung | ${BRAKE} | foreign
T_B3 | Fahrwerk | ${GEAR} | foreign
T_B4 | Licht an/aus | ${LIGHTS} | foreign
T_B5 | Quantensprung | ${QT} | foreign
T_B6 | Landeerlaubnis anfragen | ${LANDING} | foreign
T_B7 | Türen auf/zu | ${DOORS} | foreign
T_B8 | aufstehen | ${EXIT} | foreign
T_B9 | Sternenkarte | ${MAP} | foreign
T_B10 | frei | ? | none
T_B11 | Entkoppelt an/aus | ${DECOUPLED} | foreign
T_B12 | Tempomat | ${CRUISE} | foreign
T_POV_UP | Energie auf Waffen | spaceship_power/v_engineering_assignment_weapons_increase | foreign
T_POV_DOWN | Energie auf Schilde | spaceship_power/v_engineering_assignment_shields_increase | foreign
T_POV_LEFT | Energie auf Triebwerke | spaceship_power/v_engineering_assignment_engine_increase | foreign
T_POV_RIGHT | nix | ? | none
`),
  },
  {
    kit: 'x56',
    lang: 'fr',
    about: 'French, plain words, slang and menu words',
    rows: rows(`
S_X | roulis | spaceship_movement/v_roll | foreign
S_Y | tangage | spaceship_movement/v_pitch | foreign
S_TWIST | lacet | spaceship_movement/v_yaw | foreign
T_LEFT_LEVER | les gaz (avancer / reculer) | spaceship_movement/v_strafe_longitudinal | foreign
T_MINI_X | glisser à gauche / à droite | spaceship_movement/v_strafe_lateral | foreign
T_MINI_Y | monter / descendre | spaceship_movement/v_strafe_vertical | foreign
S_TRG | tirer | ${FIRE} | foreign
S_A | balancer un missile | ${MISSILE} | foreign
S_B | verrouiller la cible | ${LOCK} | foreign
S_LVR | postcombustion | ${BOOST} | foreign
S_H1_UP | cible suivante | spaceship_targeting_advanced/v_target_cycle_all_fwd | foreign
S_H1_DOWN | cible précédente | spaceship_targeting_advanced/v_target_cycle_all_back | foreign
S_H1_LEFT | leurres | ${DECOY} | foreign
S_H1_RIGHT | brouilleur | ${NOISE} | foreign
T_E | frein spatial | ${BRAKE} | foreign
T_F | train d'atterrissage | ${GEAR} | foreign
T_G | saut quantique | ${QT} | foreign
T_H | demander à atterrir | ${LANDING} | foreign
T_I | ouvrir / fermer les portes | ${DOORS} | foreign
T_SW1_UP | phares | ${LIGHTS} | foreign
T_SW1_DOWN | prêt à décoller | ${READY} | foreign
T_SW2_UP | se lever du siège | ${EXIT} | foreign
T_SW2_DOWN | s'éjecter | seat_general/v_eject | foreign
T_T1_UP | carte des étoiles | ${MAP} | foreign
T_T1_DOWN | rien | ? | none
T_T2_UP | mode découplé | ${DECOUPLED} | foreign
T_T2_DOWN | régulateur de vitesse | ${CRUISE} | foreign
T_H3_UP | bouclier avant | spaceship_defensive/v_shield_raise_level_forward | foreign
T_H3_DOWN | bouclier arrière | spaceship_defensive/v_shield_raise_level_back | foreign
T_H3_LEFT | essuyer la visière | ${VISOR} | foreign
T_H3_RIGHT | libre | ? | none
`),
  },
  {
    kit: 'gpro',
    lang: 'es',
    about: 'Spanish, plain words, slang and menu words',
    rows: rows(`
Y_TURN | alabeo | spaceship_movement/v_roll | foreign
Y_PUSH | cabeceo (morro arriba / abajo) | spaceship_movement/v_pitch | foreign
Y_BLACK | acelerador | spaceship_movement/v_strafe_longitudinal | foreign
Y_BLUE | límite de velocidad | ${LIMITER} | foreign
Y_RED | nada | ? | none
Y_B1 | pegar tiros | ${FIRE} | foreign
Y_B2 | lanzar misil | ${MISSILE} | foreign
Y_B3 | fijar blanco | ${LOCK} | foreign
Y_B4 | bengalas | ${DECOY} | foreign
Y_B5 | turbo | ${BOOST} | foreign
Y_B6 | frenar en seco | ${BRAKE} | foreign
Y_B7 | tren de aterrizaje | ${GEAR} | foreign
Y_B8 | salto cuántico | ${QT} | foreign
Y_B15 | pedir permiso para aterrizar | ${LANDING} | foreign
Y_B16 | abrir las puertas | ${DOORS_OPEN}, ${DOORS} | foreign
Y_B17 | luces | ${LIGHTS} | foreign
Y_B18 | mapa estelar | ${MAP} | foreign
Y_B19 | levantarse del asiento | ${EXIT} | foreign
Y_B20 | sin usar | ? | none
Y_POV_UP | mirar arriba | spaceship_view/v_view_pitch_up | foreign
Y_POV_DOWN | mirar abajo | spaceship_view/v_view_pitch_down | foreign
Y_POV_LEFT | mirar a la izquierda | spaceship_view/v_view_yaw_left | foreign
Y_POV_RIGHT | mirar a la derecha | spaceship_view/v_view_yaw_right | foreign
`),
  },
  {
    kit: 't16-hotas',
    lang: 'it',
    about: 'Italian, plain words, slang and menu words',
    rows: rows(`
S_X | rollio | spaceship_movement/v_roll | foreign
S_Y | beccheggio | spaceship_movement/v_pitch | foreign
S_TWIST | imbardata | spaceship_movement/v_yaw | foreign
S_WHEEL | ingrandimento | ${ZOOM} | foreign
T_THROTTLE | manetta avanti / indietro | spaceship_movement/v_strafe_longitudinal | foreign
T_ROCKER | scivolare di lato | spaceship_movement/v_strafe_lateral | foreign
T_WHEEL | limitatore di velocità | ${LIMITER} | foreign
S_B1 | sparare a raffica | ${FIRE} | foreign
S_B2 | lancia missili | ${MISSILE} | foreign
S_B3 | aggancia il bersaglio | ${LOCK} | foreign
S_B4 | contromisure (esche) | ${DECOY} | foreign
S_HAT_UP | scudo davanti | spaceship_defensive/v_shield_raise_level_forward | foreign
S_HAT_DOWN | scudo dietro | spaceship_defensive/v_shield_raise_level_back | foreign
S_HAT_LEFT | nemico precedente | spaceship_targeting_advanced/v_target_cycle_hostile_back | foreign
S_HAT_RIGHT | prossimo nemico | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | foreign
T_B1 | postbruciatore | ${BOOST} | foreign
T_B2 | freno spaziale | ${BRAKE} | foreign
T_B3 | carrello | ${GEAR} | foreign
T_B4 | fari | ${LIGHTS} | foreign
T_B5 | salto quantico | ${QT} | foreign
T_B6 | richiesta di atterraggio | ${LANDING} | foreign
T_B7 | apri / chiudi le porte | ${DOORS} | foreign
T_B8 | alzarsi dal sedile | ${EXIT} | foreign
T_B9 | mappa stellare | ${MAP} | foreign
T_B10 | niente | ? | none
T_B11 | modalità disaccoppiata | ${DECOUPLED} | foreign
T_POV_UP | più energia alle armi | spaceship_power/v_engineering_assignment_weapons_increase | foreign
T_POV_DOWN | più energia agli scudi | spaceship_power/v_engineering_assignment_shields_increase | foreign
T_POV_LEFT | più energia ai motori | spaceship_power/v_engineering_assignment_engine_increase | foreign
T_POV_RIGHT | libero | ? | none
`),
  },
];
