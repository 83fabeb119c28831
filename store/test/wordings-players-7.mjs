// A seventh set of wordings as players write them, by someone who never saw
// the matcher: kept for measuring only (wordings-score.mjs prints its
// figures, never its lines), so that nobody tunes the matcher to it.
//
// Voices: a player who copies half a form from a video guide and writes the
// rest in the guide's slang, a player who says only what should happen in
// everyday words (the largest form), a ground soldier and bounty hunter on
// foot and in ground vehicles, a turret gunner who also sits as co-pilot, a
// player who learned the game years ago and keeps its old names, a player
// in chat-speak with typos and dropped vowels, a PS5 player in plain words,
// an Xbox player who writes the pad's button names into the boxes, a player
// who writes each axis as its two ends, a roleplayer who writes in
// character, and players writing in German, French, Spanish and Italian.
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
// Quantum travel: the mode that spools the drive, or the jump itself.
const QUANTUM = 'spaceship_quantum/v_toggle_qdrive_engagement, seat_general/v_toggle_quantum_mode';
const ADS = 'spaceship_view/v_ads_toggle, spaceship_view/v_ads_hold';
const LIGHTS = 'lights_controller/v_lights';
const EXIT = 'seat_general/v_emergency_exit';
const BRAKE = 'spaceship_movement/v_space_brake';
const BOOST = 'spaceship_movement/v_afterburner';

export const PLAYER_WORDINGS_7 = [
  {
    kit: 'vp-hotas',
    lang: 'en',
    about: 'Copied half from a video guide, the rest in the guide\'s slang.',
    rows: rows(`
S_X | Roll (as in the guide) | spaceship_movement/v_roll | hint
S_Y | Pitch - guide says leave invert off | spaceship_movement/v_pitch | hint
S_TWIST | Yaw | spaceship_movement/v_yaw | label
S_B1 | Fire Weapon Preset (guide: trigger stage 1) | ${FIRE} | hint
S_B2 | stage 2 = fire group 2 | spaceship_weapons/v_weapon_preset_fire_guns1 | shorthand
S_B3 | missiles, hold to lock, let go to send | ${MISSILE} | hint
S_B4 | flares | ${DECOY} | community
S_B5 | chaff | ${NOISE} | community
S_MINI_X | strafe lat | spaceship_movement/v_strafe_lateral | shorthand
S_MINI_Y | strafe vert (guide inverts this one) | spaceship_movement/v_strafe_vertical (inverted) | hint
S_BRAKE | Spacebrake on the brake lever obviously | ${BRAKE} | label
S_B6 | pin tgt 1 | spaceship_targeting/v_target_toggle_pin_index_1 | shorthand
S_B7 | TUR (target under reticle) | spaceship_targeting_advanced/v_target_under_reticle | shorthand
S_B8 | Cycle Hostiles - Forward | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | label
S_B9 | Cycle Hostiles - Back | spaceship_targeting_advanced/v_target_cycle_hostile_back | label
S_B10 | hostile reset (snaps to nearest) | spaceship_targeting_advanced/v_target_cycle_hostile_reset | hint
S_B11 | sub-target cycle | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | label
S_B12 | gimbal toggle (fixed vs gimballed) | spaceship_weapons/v_weapon_gimbals_state_toggle | hint
S_B13 | PIP lead/lag | spaceship_weapons/v_weapon_pip_toggle_lead_lag | label
S_B14 | staggered | spaceship_weapons/v_weapon_staggered_fire_toggle | shorthand
S_B15 | master mode swap NAV <-> SCM | spaceship_movement/v_master_mode_cycle | community
S_B16 | coupled on/off | spaceship_movement/v_ifcs_vector_decoupling_toggle | community
T_LEFT_LEVER | Throttle fwd/back (guide: full range, no reverse detent) | spaceship_movement/v_strafe_longitudinal | hint
T_RIGHT_LEVER | speed limiter, SCM speed on the lever | ${LIMITER} | hint
T_AUX | accel limiter | spaceship_movement/v_accel_range_abs, spaceship_movement/v_accel_range_rel | shorthand
T_DIAL_SR | convergence | ${CONV} | shorthand
T_DIAL_DL | Dynamic Zoom | ${ZOOM} | label
T_B1 | boost / AB | ${BOOST} | community
T_B2 | QT spool and go (hold) | ${QUANTUM} | community
T_B3 | ATC | spaceship_movement/v_atc_request | community
T_B4 | gear | ${GEAR}, spaceship_movement/v_deploy_landing_system | shorthand
T_B5 | VTOL | spaceship_movement/v_vtol_toggle | label
T_B6 | cruise ctrl | spaceship_movement/v_ifcs_throttle_swap_mode | community
T_B7 | power triangle reset | spaceship_power/v_engineering_assignment_reset | community
T_B8 | shields full fwd | spaceship_defensive/v_shield_raise_level_forward | shorthand
T_B9 | Shields - Reset | spaceship_defensive/v_shield_reset_level | label
T_B10 | ping (radar) | spaceship_radar/v_invoke_ping | label
T_B11 | scan | spaceship_scanning/v_scanning_trigger_scan, seat_general/v_toggle_scan_mode | shorthand
T_B12 | PTT comms | player_input_optical_tracking/foip_pushtotalk | shorthand
T_B13 | open mobi | ${MOBI} | shorthand
T_B14 | wipe helmet (the guide's meme button) | ${VISOR} | community
T_B15 | Exit Seat (hold, like the guide) | ${EXIT} | hint
T_B16 | lights | ${LIGHTS}, lights_controller/v_lights_on | shorthand
T_B17 | flight rdy | ${READY} | shorthand
T_B18 | doors | ${DOORS} | shorthand
T_B19 | - | ? | none
T_B20 | guide leaves this one free | ? | none
`),
  },
  {
    kit: 'x56',
    lang: 'en',
    about: 'Only what should happen, in everyday words, never the game\'s.',
    rows: rows(`
S_TRG | shoot | ${FIRE} | plain
S_A | shoot the rockets | ${MISSILE} | plain
S_B | throw out the shiny things so missiles miss me | ${DECOY} | plain
S_D | make a fuzzy cloud so they lose me | ${NOISE} | plain
S_STK | make the ship stop | ${BRAKE} | plain
S_LVR | go really fast for a bit | ${BOOST} | plain
S_X | tip the ship over sideways | spaceship_movement/v_roll | plain
S_Y | point the nose higher or lower | spaceship_movement/v_pitch | plain
S_TWIST | swing the nose left and right | spaceship_movement/v_yaw | plain
S_MINI_X | slide sideways | spaceship_movement/v_strafe_lateral | plain
S_MINI_Y | float higher or lower without tilting | spaceship_movement/v_strafe_vertical | plain
S_H1_UP | pick the nearest bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_reset | plain
S_H1_DOWN | pick whoever is shooting at me | spaceship_targeting_advanced/v_target_cycle_attacker_fwd, spaceship_targeting_advanced/v_target_cycle_attacker_reset | plain
S_H1_RIGHT | next bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | plain
S_H1_LEFT | go back one bad guy | spaceship_targeting_advanced/v_target_cycle_hostile_back | plain
S_H2_UP | make the front shield stronger | spaceship_defensive/v_shield_raise_level_forward | plain
S_H2_DOWN | make the back shield stronger | spaceship_defensive/v_shield_raise_level_back | plain
S_H2_LEFT | even the shields out again | spaceship_defensive/v_shield_reset_level | plain
S_H2_RIGHT | grab onto whatever I'm looking at | spaceship_targeting_advanced/v_target_under_reticle | plain
S_POV_UP | peek up | spaceship_view/v_view_pitch_up | plain
S_POV_DOWN | peek down | spaceship_view/v_view_pitch_down | plain
S_POV_LEFT | peek left | spaceship_view/v_view_yaw_left | plain
S_POV_RIGHT | peek right | spaceship_view/v_view_yaw_right | plain
T_LEFT_LEVER | push to go, pull back to slow down and reverse | spaceship_movement/v_strafe_longitudinal | plain
T_RIGHT_LEVER | never let me go faster than this | ${LIMITER} | plain
T_E | wheels out | ${GEAR}, spaceship_movement/v_deploy_landing_system | plain
T_F | wheels away | ${GEAR}, spaceship_movement/v_retract_landing_system | plain
T_G | ask the station if I can park | spaceship_movement/v_atc_request | plain
T_H | let it park itself | spaceship_movement/v_autoland | plain
T_I | wake the ship up so I can fly | ${READY} | plain
T_SW1_UP | see in the dark | seat_general/v_light_amplification_toggle, seat_general/v_light_amplification_on | plain
T_SW1_DOWN | back to normal eyes | seat_general/v_light_amplification_off, seat_general/v_light_amplification_toggle | plain
T_SW2_UP | swing the doors open | ${DOORS_OPEN}, ${DOORS} | plain
T_SW2_DOWN | shut the doors | ${DOORS_CLOSE}, ${DOORS} | plain
T_SW3_UP | keep everybody out | spaceship_general/v_lock_all_doors, spaceship_general/v_toggle_all_doorlocks | plain
T_SW3_DOWN | let everybody in again (no locks) | spaceship_general/v_unlock_all_doors, spaceship_general/v_toggle_all_doorlocks | plain
T_T1_UP | big lamps on the front | ${LIGHTS}, lights_controller/v_lights_on | plain
T_T1_DOWN | lamps off | lights_controller/v_lights_off, ${LIGHTS} | plain
T_T2_UP | get out of my seat | ${EXIT} | plain
T_T2_DOWN | get shot out of the ship in a hurry | seat_general/v_eject | plain
T_T3_UP | throw the cargo out | spaceship_mining/v_jettison_volatile_cargo | plain
T_T3_DOWN | blow my own ship up | spaceship_general/v_self_destruct | plain
T_T4_UP | clean the glass of my helmet | ${VISOR} | plain
T_T4_DOWN | talk to my friends while I hold it | player_input_optical_tracking/foip_pushtotalk | plain
T_H3_UP | more juice to the engines | spaceship_power/v_engineering_assignment_engine_increase | plain
T_H3_DOWN | more juice to the guns | spaceship_power/v_engineering_assignment_weapons_increase | plain
T_H3_LEFT | more juice to the bubble around the ship | spaceship_power/v_engineering_assignment_shields_increase | plain
T_H3_RIGHT | share the juice out evenly again | spaceship_power/v_engineering_assignment_reset | plain
T_H4_UP | zoom off to another planet | ${QUANTUM} | plain
T_H4_DOWN | get ready to zoom off far | seat_general/v_toggle_quantum_mode | plain
T_H4_LEFT | open the map of space | ${MAP} | plain
T_H4_RIGHT | open the computer on my wrist | ${MOBI} | plain
T_STK | send out a radar wave to see what's around | spaceship_radar/v_invoke_ping | plain
T_SLD | find out what the other ship is carrying | spaceship_scanning/v_scanning_trigger_scan | plain
T_R3 | make my guns aim closer or further out | ${CONV} | plain
T_R4 | make the picture bigger or smaller | ${ZOOM} | plain
T_MINI_X | look around left and right | spaceship_view/v_view_yaw | plain
T_MINI_Y | look around up and down | spaceship_view/v_view_pitch | plain
T_LL28 | let the ship drift like it's on ice | spaceship_movement/v_ifcs_vector_decoupling_toggle, spaceship_movement/v_ifcs_vector_decoupling_on | plain
T_LL29 | don't let me black out in hard turns | spaceship_movement/v_ifcs_toggle_gforce_safety, spaceship_movement/v_ifcs_gsafe_on | plain
T_LL30 | point the engines down so I can hover | spaceship_movement/v_vtol_toggle, spaceship_movement/v_vtol_on | plain
T_LL31 | ask the big ship if I can dock | spaceship_movement/v_toggle_docking_request | plain
T_SLIDER1 | nothing | ? | none
T_SLIDER2 | nothing here yet | ? | none
`),
  },
  {
    kit: 'solr4',
    lang: 'en',
    about: 'A ground soldier and bounty hunter: on foot, and driving ground vehicles off the throttle.',
    rows: rows(`
S_B1 | shoot (on foot) | player/attack1 | hint
S_B2 | ADS | player/zoom | community
S_B3 | reload | player/reload | label
S_B4 | knife / melee hit | player/weapon_melee, player/takedown_nonLethal | plain
S_B5 | nade, overarm throw | player/throw_overhand | community
S_B6 | lob it underhand | player/throw_underhand | plain
S_B7 | holster | player/holster | label
S_B8 | pull out primary (rifle) | player/select_primary_pit | hint
S_B9 | sidearm | player/select_sidearm_pit | label
S_B10 | swap weapon fwd | player/nextweapon | shorthand
S_B11 | swap weapon back | player/prevweapon | shorthand
S_B12 | fire mode single/auto | player/weapon_change_firemode | hint
S_B13 | hold breath when scoped in | player/stabilize | plain
S_B14 | flashlight | player/toggle_flashlight | label
S_B15 | helmet on/off | player/toggleEquipHelmet, player/toggleAttachHelmet | shorthand
S_HAT_LEFT | lean L | player/leanleft | shorthand
S_HAT_RIGHT | lean R | player/leanright | shorthand
S_HAT_UP | vault / climb ledge | player/ledgegrab | community
S_HAT_DOWN | go prone | player/prone | label
S_B16 | crouch | player/crouch, player/gp_crouch | label
S_B17 | sprint (hold) | player/sprint | label
S_B18 | jump | player/jump, player/gp_jump | label
S_B19 | inv (backpack) | player_choice/pc_pit_inventory | shorthand
S_B20 | loot the body | player_choice/pc_pit_looting | plain
S_B21 | stab my buddy with a medpen | player/melee_AttackSyringeStab | plain
S_B22 | grenade wheel | player_choice/pc_qs_grenades | community
S_B23 | interact (F) | player_choice/pc_interaction_mode | community
S_B29 | 3rd person cam | player/thirdperson | shorthand
S_B30 | look my gun over | player/inspect | plain
S_B35 | block punches (hold) | player/melee_block | plain
S_B36 | dodge left | player/melee_dodgeLeft | label
S_B37 | dodge right | player/melee_dodgeRight | label
S_B38 | drop whatever I'm holding | player/drop, player_choice/pc_pit_item_drop | plain
S_B39 | call for a medic when I'm down | player/downedRevivalRequest | plain
S_B40 | walk slow, don't run | player/walk | plain
S_X | strafe on foot L/R | player/gp_movex | hint
S_Y | walk fwd/back | player/gp_movey | pair
S_TWIST | turn my head left/right on foot | player/gp_rotateyaw | plain
S_LEVER | not used | ? | none
T_THROTTLE | buggy gas / reverse | vehicle_driver/v_move | community
T_RUDDER | steer the Cyclone | vehicle_driver/v_yaw | plain
T_B1 | handbrake (ground vehicle) | vehicle_driver/v_brake | community
T_B2 | nitro on the bike | vehicle_driver/v_boost | community
T_B3 | honk | vehicle_general/v_horn | plain
T_B4 | rover headlights | ${LIGHTS} | hint
T_B5 | hop out | ${EXIT} | plain
T_B6 | call my ship back (recall) | player/ship_recall | hint
T_POV_UP | vehicle cam | vehicle_general/v_view_cycle_fwd | shorthand
T_POV_DOWN | freelook in the buggy | vehicle_general/v_view_freelook_mode | hint
T_KNOB | - | ? | none
`),
  },
  {
    kit: 'vp-hosas',
    lang: 'en',
    about: 'A multicrew player: turret gunner on the right stick, co-pilot seat on the left.',
    rows: rows(`
R_X | turret traverse | turret_movement/turret_yaw | community
R_Y | turret elevation | turret_movement/turret_pitch | community
R_B1 | guns (turret) | ${FIRE} | hint
R_B2 | co-pilot missile launch | ${MISSILE} | hint
R_B3 | gyro stab | turret_movement/turret_gyromode | shorthand
R_B4 | recentre turret | turret_advanced/turret_recenter | label
R_B5 | turret ESP on/off | turret_advanced/turret_esp_toggle | label
R_B6 | turret speed limiter on/off | turret_advanced/turret_limiter_toggle | label
R_B7 | slower traverse (limiter down) | turret_advanced/turret_limiter_rel_decrease | hint
R_B8 | faster traverse (limiter up) | turret_advanced/turret_limiter_rel_increase | hint
R_BRAKE | turret speed limit | turret_advanced/turret_limiter_abs, turret_advanced/turret_limiter_rel | shorthand
R_B9 | next remote turret | turret_movement/turret_remote_cycle_next | label
R_B10 | prev remote turret | turret_movement/turret_remote_cycle_prev | shorthand
R_B11 | leave the remote turret | turret_movement/turret_remote_exit | order
R_B12 | swap turret position (top / belly) | turret_advanced/turret_change_position | hint
R_B13 | jump into remote turret 1 from my seat | seat_general/v_enter_remote_turret_1 | order
R_B14 | rem. turret 2 | seat_general/v_enter_remote_turret_2 | shorthand
R_B15 | target whatever I'm aiming at | spaceship_targeting_advanced/v_target_under_reticle | plain
R_B16 | cycle targets | spaceship_targeting_advanced/v_target_cycle_all_fwd, spaceship_targeting_advanced/v_target_cycle_hostile_fwd | shorthand
R_B17 | gunner zoom | ${ADS} | community
R_B18 | lead/lag pips | spaceship_weapons/v_weapon_pip_toggle_lead_lag | label
L_B1 | copilot: scan the target | spaceship_scanning/v_scanning_trigger_scan | hint
L_B2 | ping | spaceship_radar/v_invoke_ping | label
L_B3 | co-pilot: missile mode | seat_general/v_toggle_missile_mode, seat_general/v_set_missile_mode | hint
L_B4 | next missile type | spaceship_missiles/v_weapon_cycle_missile_fwd | label
L_B5 | arm +1 missile | spaceship_missiles/v_weapon_increase_max_missiles | shorthand
L_B6 | pwr to shields | spaceship_power/v_engineering_assignment_shields_increase | shorthand
L_B7 | pwr to weapons | spaceship_power/v_engineering_assignment_weapons_increase | shorthand
L_B8 | pwr to engines | spaceship_power/v_engineering_assignment_engine_increase | shorthand
L_B9 | reset pwr | spaceship_power/v_engineering_assignment_reset | shorthand
L_B10 | decoys (co-pilot pops them) | ${DECOY} | hint
L_B11 | noise | ${NOISE} | label
L_B12 | radio the pilot | player_input_optical_tracking/foip_pushtotalk | plain
L_B13 | hail the contact | spaceship_target_hailing/v_target_hail | label
L_B14 | repair everything from the screen | vehicle_mfd/v_mfd_quick_action_repair_all | plain
L_B15 | MFD page fwd | vehicle_mfd/v_mfd_interact_cycle_forwards_short | shorthand
L_B16 | MFD page back | vehicle_mfd/v_mfd_interact_cycle_backwards_short | shorthand
L_B17 | operator mode next | seat_general/v_operator_mode_cycle_forward | order
L_B18 | scanning mode | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | label
L_X | head look sideways (co-pilot seat) | spaceship_view/v_view_yaw | plain
L_Y | head look up / down | spaceship_view/v_view_pitch | plain
L_BRAKE | nothing | ? | none
`),
  },
  {
    kit: 't16-hosas',
    lang: 'en',
    about: 'A player who learned the game years ago and still writes its old names.',
    rows: rows(`
R_X | roll | spaceship_movement/v_roll | label
R_Y | pitch | spaceship_movement/v_pitch | label
R_TWIST | yaw | spaceship_movement/v_yaw | label
R_B1 | primary guns (group 1) | ${FIRE} | community
R_B2 | fire group 2 | spaceship_weapons/v_weapon_preset_fire_guns1 | community
R_B3 | missile lock and fire (old hold-to-lock) | ${MISSILE} | hint
R_B4 | cycle missiles | spaceship_missiles/v_weapon_cycle_missile_fwd | shorthand
R_B5 | quantum jump (hold) | ${QT} | hint
R_B6 | scan mode (was TAB) | seat_general/v_toggle_scan_mode, seat_general/v_set_scan_mode | hint
R_B7 | ping (old radar pulse) | spaceship_radar/v_invoke_ping | hint
R_B8 | 3rd person / cycle camera (old F4) | spaceship_view/v_view_cycle_fwd | hint
R_B9 | lock gimbals | spaceship_weapons/v_weapon_gimbals_state_toggle, spaceship_weapons/v_weapon_gimbals_state_set_locked | community
R_B10 | eject | seat_general/v_eject | label
R_B11 | exit seat | ${EXIT} | label
R_B12 | flight ready (old power-up hold) | ${READY} | hint
R_B13 | target cycle friendly | spaceship_targeting_advanced/v_target_cycle_friendly_fwd | label
R_HAT_UP | target nearest enemy | spaceship_targeting_advanced/v_target_cycle_hostile_reset | community
R_HAT_DOWN | cycle hostiles | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | label
R_HAT_LEFT | reticle target | spaceship_targeting_advanced/v_target_under_reticle | shorthand
R_HAT_RIGHT | sub-targets | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | shorthand
L_X | lateral thrusters | spaceship_movement/v_strafe_lateral | community
L_Y | fore/aft thrusters | spaceship_movement/v_strafe_longitudinal | community
L_TWIST | vertical thrusters | spaceship_movement/v_strafe_vertical | community
L_WHEEL | SCM speed | ${LIMITER} | community
L_B1 | afterburner | ${BOOST} | community
L_B2 | retros / full stop | ${BRAKE} | community
L_B3 | decoupled | spaceship_movement/v_ifcs_vector_decoupling_toggle | community
L_B4 | G-safe | spaceship_movement/v_ifcs_toggle_gforce_safety | community
L_B5 | ESP | spaceship_movement/v_ifcs_toggle_esp | label
L_B6 | comstab | spaceship_movement/v_ifcs_stability_toggle, ? | community
L_B7 | IFCS on/off | spaceship_movement/v_ifcs_core_toggle | community
L_B8 | cruise (old flight mode, now NAV) | spaceship_movement/v_master_mode_set_nav | hint
L_B9 | SCM | spaceship_movement/v_master_mode_set_scm | label
L_B10 | precision mode | spaceship_movement/v_auto_precision_mode_toggle | community
L_B11 | match target velocity | ? | community
L_B12 | power triangle reset | spaceship_power/v_engineering_assignment_reset | community
L_B13 | shields to front (numpad 8) | spaceship_defensive/v_shield_raise_level_forward | hint
L_B14 | shields to rear (numpad 2) | spaceship_defensive/v_shield_raise_level_back | hint
L_B15 | equalize shields (numpad 5) | spaceship_defensive/v_shield_reset_level | hint
L_B16 | flares (old CM) | ${DECOY} | community
L_HAT_UP | landing mode | ${GEAR}, spaceship_movement/v_deploy_landing_system | community
L_HAT_DOWN | auto-land | spaceship_movement/v_autoland | label
L_HAT_LEFT | request landing from ATC | spaceship_movement/v_atc_request | label
L_HAT_RIGHT | spool quantum | ${QUANTUM} | community
`),
  },
  {
    kit: 'gpro',
    lang: 'en',
    about: 'Chat-speak, typos and words without their vowels.',
    rows: rows(`
Y_TURN | rol lft rght | spaceship_movement/v_roll | typo
Y_PUSH | ptch (push = nose dwn ofc) | spaceship_movement/v_pitch | typo
Y_BLACK | thrtl | spaceship_movement/v_strafe_longitudinal | typo
Y_BLUE | spd lmtr | ${LIMITER} | typo
Y_RED | mining lzr pwr lol | spaceship_mining/v_mining_throttle | typo
Y_B1 | shoot da guns | ${FIRE} | typo
Y_B2 | misls | ${MISSILE} | typo
Y_B3 | flarez | ${DECOY} | typo
Y_B4 | bost | ${BOOST} | typo
Y_B5 | spce brk | ${BRAKE} | typo
Y_B6 | gear up/dwn | ${GEAR} | typo
Y_B7 | qntm (hold it bro) | ${QUANTUM} | typo
Y_B8 | dcpld | spaceship_movement/v_ifcs_vector_decoupling_toggle | typo
Y_B15 | lites | ${LIGHTS} | typo
Y_B16 | mobi glss | ${MOBI} | typo
Y_B17 | strmap | ${MAP} | typo
Y_B18 | nuthin atm | ? | none
Y_B19 | pwr on/of | spaceship_power/v_power_toggle | typo
Y_B20 | eject lmao | seat_general/v_eject | typo
Y_POV_UP | lok up | spaceship_view/v_view_pitch_up | typo
Y_POV_DOWN | lok dwn | spaceship_view/v_view_pitch_down | typo
Y_POV_LEFT | yaw lft | spaceship_movement/v_yaw_left | typo
Y_POV_RIGHT | yaw rite | spaceship_movement/v_yaw_right | typo
`),
  },
  {
    kit: 'gamepad',
    lang: 'en',
    about: 'PS5 form: a pad player describing each button in plain words.',
    rows: rows(`
GP_RT_R2 | shoot | ${FIRE} | plain
GP_LT_L2 | aim in closer | ${ADS}, player/zoom | plain
GP_RB_R1 | speed up a lot for a moment | ${BOOST} | plain
GP_LB_L1 | fire the missiles | ${MISSILE} | plain
GP_A_CROSS | make the ship go up | spaceship_movement/v_strafe_up | plain
GP_B_CIRCLE | make the ship go down | spaceship_movement/v_strafe_down | plain
GP_X_SQUARE | stop dead | ${BRAKE} | plain
GP_Y_TRIANGLE | get up out of the chair | ${EXIT} | plain
GP_VIEW_CREATE | open the galaxy map | ${MAP} | plain
GP_MENU_OPTIONS | nothing, leave it for the game's menu | ? | none
GP_LS_PRESS | put the wheels down or up | ${GEAR} | plain
GP_RS_PRESS | change the camera | spaceship_view/v_view_cycle_fwd, vehicle_general/v_view_cycle_fwd, player/thirdperson | plain
GP_DPAD_UP | lights on the ship | ${LIGHTS}, lights_controller/v_lights_on | plain
GP_DPAD_DOWN | start everything up for flying | ${READY} | plain
GP_DPAD_LEFT | pop the shiny distractions | ${DECOY} | plain
GP_DPAD_RIGHT | pick the enemy closest to me | spaceship_targeting_advanced/v_target_cycle_hostile_reset | plain
GP_LS_X | slide left and right | spaceship_movement/v_strafe_lateral, player/gp_movex | plain
GP_LS_Y | go forwards and backwards | spaceship_movement/v_strafe_longitudinal, player/gp_movey | plain
GP_RS_X | turn left and right | spaceship_movement/v_yaw, player/gp_rotateyaw | plain
GP_RS_Y | nose up and down | spaceship_movement/v_pitch | plain
`),
  },
  {
    kit: 'gamepad',
    lang: 'en',
    about: 'Xbox form: the pad\'s own button names written into the boxes.',
    rows: rows(`
GP_A_CROSS | RB+A = boost | ${BOOST} | hint
GP_B_CIRCLE | B = brake (hold) | ${BRAKE} | hint
GP_X_SQUARE | X = decoys (tap) | ${DECOY} | hint
GP_Y_TRIANGLE | Y hold = get out of seat | ${EXIT} | hint
GP_LB_L1 | LB: cycle targets | spaceship_targeting_advanced/v_target_cycle_all_fwd, spaceship_targeting_advanced/v_target_cycle_hostile_fwd | hint
GP_RB_R1 | RB - missiles (hold lock, let go fire) | ${MISSILE} | hint
GP_LT_L2 | LT = precision aim | ${ADS} | hint
GP_RT_R2 | RT = guns | ${FIRE} | hint
GP_VIEW_CREATE | View btn = scoreboard | spaceship_hud/v_hud_open_scoreboard, player/pl_hud_open_scoreboard | hint
GP_MENU_OPTIONS | Menu: mobiglass | ${MOBI} | hint
GP_LS_PRESS | L3 / LS click = decoupled | spaceship_movement/v_ifcs_vector_decoupling_toggle | hint
GP_RS_PRESS | RS click = look behind | seat_general/v_view_look_behind | hint
GP_DPAD_UP | d-up: shields front | spaceship_defensive/v_shield_raise_level_forward | hint
GP_DPAD_DOWN | d-down: shields back | spaceship_defensive/v_shield_raise_level_back | hint
GP_DPAD_LEFT | dpad L = power to weapons | spaceship_power/v_engineering_assignment_weapons_increase | hint
GP_DPAD_RIGHT | dpad R = power to shields | spaceship_power/v_engineering_assignment_shields_increase | hint
GP_LS_X | LS left/right = strafe | spaceship_movement/v_strafe_lateral | pair
GP_LS_Y | LS up/down = throttle | spaceship_movement/v_strafe_longitudinal | pair
GP_RS_X | RS L-R = yaw | spaceship_movement/v_yaw | pair
GP_RS_Y | RS up/dn = pitch | spaceship_movement/v_pitch | pair
`),
  },
  {
    kit: 'solr2',
    lang: 'en',
    about: 'Each axis written as its two ends; short words on the buttons.',
    rows: rows(`
R_X | roll L/R | spaceship_movement/v_roll | pair
R_Y | pitch: push = nose up, pull = nose down | spaceship_movement/v_pitch (inverted) | pair
R_TWIST | twist = yaw l-r | spaceship_movement/v_yaw | pair
R_LEVER | thrust fwd - back | spaceship_movement/v_strafe_longitudinal | pair
L_X | strafe L/R | spaceship_movement/v_strafe_lateral | pair
L_Y | strafe up dn | spaceship_movement/v_strafe_vertical | pair
L_TWIST | look l / r | spaceship_view/v_view_yaw | pair
L_LEVER | spd lim lo-hi | ${LIMITER} | pair
R_B1 | guns | ${FIRE} | shorthand
R_B2 | msl | ${MISSILE} | shorthand
R_B3 | cm decoy | ${DECOY} | shorthand
R_B4 | cm noise | ${NOISE} | shorthand
R_HAT_UP | strafe up | spaceship_movement/v_strafe_up | label
R_HAT_DOWN | strafe dn | spaceship_movement/v_strafe_down | shorthand
R_HAT_LEFT | strafe lt | spaceship_movement/v_strafe_left | shorthand
R_HAT_RIGHT | strafe rt | spaceship_movement/v_strafe_right | shorthand
L_HAT_UP | look up | spaceship_view/v_view_pitch_up | label
L_HAT_DOWN | look dn | spaceship_view/v_view_pitch_down | shorthand
L_HAT_LEFT | look l | spaceship_view/v_view_yaw_left | shorthand
L_HAT_RIGHT | look r | spaceship_view/v_view_yaw_right | shorthand
R_B5 | tgt fwd | spaceship_targeting_advanced/v_target_cycle_all_fwd | shorthand
R_B6 | tgt back | spaceship_targeting_advanced/v_target_cycle_all_back | shorthand
R_B7 | subtgt fwd | spaceship_targeting_advanced/v_target_cycle_subitem_fwd | shorthand
R_B8 | conv. closer | spaceship_weapons/v_weapon_convergence_distance_rel_decrease | shorthand
R_B9 | conv. farther | spaceship_weapons/v_weapon_convergence_distance_rel_increase | shorthand
L_B1 | boost | ${BOOST} | label
L_B2 | brake | ${BRAKE} | shorthand
L_B3 | limiter + | spaceship_movement/v_ifcs_speed_limiter_increment, spaceship_movement/v_ifcs_speed_limiter_up | shorthand
L_B4 | limiter - | spaceship_movement/v_ifcs_speed_limiter_decrement, spaceship_movement/v_ifcs_speed_limiter_down | shorthand
L_B5 | accel lim up | spaceship_movement/v_accel_range_increment, spaceship_movement/v_accel_range_up | shorthand
L_B6 | accel lim dn | spaceship_movement/v_accel_range_decrement, spaceship_movement/v_accel_range_down | shorthand
L_B7 | thr + | spaceship_movement/v_strafe_forward | shorthand
L_B8 | thr - | spaceship_movement/v_strafe_back | shorthand
L_B9 | gear up/dn | ${GEAR} | shorthand
L_B10 | zoom in | spaceship_view/v_view_zoom_in, spaceship_view/v_view_dynamic_zoom_rel_in | label
L_B11 | zoom out | spaceship_view/v_view_zoom_out, spaceship_view/v_view_dynamic_zoom_rel_out | label
L_B12 | nothing | ? | none
L_B13 | dcpl on/off | spaceship_movement/v_ifcs_vector_decoupling_toggle | shorthand
L_B14 | QT | ${QUANTUM} | shorthand
L_B15 | mode SCM/NAV | spaceship_movement/v_master_mode_cycle | shorthand
`),
  },
  {
    kit: 't16-hotas',
    lang: 'en',
    about: 'A roleplayer who fills in the form in character.',
    rows: rows(`
S_B1 | light 'em up | ${FIRE} | community
S_B2 | arm the birds | seat_general/v_toggle_missile_mode, seat_general/v_set_missile_mode, spaceship_missiles/v_weapon_increase_max_missiles, ? | community
S_B3 | fox two, send it | ${MISSILE} | community
S_B4 | flares, flares, flares! | ${DECOY}, spaceship_defensive/v_weapon_countermeasure_decoy_launch_panic | community
S_B5 | jam their lock (noise) | ${NOISE} | hint
S_HAT_UP | eyes on the nearest hostile | spaceship_targeting_advanced/v_target_cycle_hostile_reset | community
S_HAT_DOWN | who's shooting at us? | spaceship_targeting_advanced/v_target_cycle_attacker_fwd, spaceship_targeting_advanced/v_target_cycle_attacker_reset | order
S_HAT_RIGHT | next bogey | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | community
S_HAT_LEFT | back to the last bogey | spaceship_targeting_advanced/v_target_cycle_hostile_back | community
S_B6 | paint the one in my sights | spaceship_targeting_advanced/v_target_under_reticle | community
S_B7 | let's get outta here | ${QUANTUM}, ${BOOST}, ? | community
S_B8 | punch it! | ${BOOST} | community
S_B9 | all stop | ${BRAKE} | community
S_B10 | abandon ship! | seat_general/v_eject, ${EXIT} | community
S_B11 | scuttle her | spaceship_general/v_self_destruct | community
S_B12 | deflectors to the bow | spaceship_defensive/v_shield_raise_level_forward | community
S_B13 | hail 'em | spaceship_target_hailing/v_target_hail | community
S_B14 | open a channel (push to talk) | player_input_optical_tracking/foip_pushtotalk | hint
S_B15 | sensor sweep | spaceship_radar/v_invoke_ping | community
S_B16 | let's see what that ship's hauling | spaceship_scanning/v_scanning_trigger_scan | order
S_X | bank | spaceship_movement/v_roll | community
S_Y | climb / dive | spaceship_movement/v_pitch | pair
S_TWIST | rudder | spaceship_movement/v_yaw | community
S_WHEEL | - | ? | none
T_THROTTLE | engines, full ahead to full astern | spaceship_movement/v_strafe_longitudinal | community
T_MINI_X | side thrusters | spaceship_movement/v_strafe_lateral | community
T_MINI_Y | lift | spaceship_movement/v_strafe_vertical | community
T_ROCKER | sight the guns in closer or farther | ${CONV} | plain
T_WHEEL | magnify the viewscreen | ${ZOOM} | community
T_B1 | battle stations (SCM) | spaceship_movement/v_master_mode_set_scm | community
T_B2 | stand down to cruise (NAV) | spaceship_movement/v_master_mode_set_nav | community
T_B3 | lower the landing struts | ${GEAR}, spaceship_movement/v_deploy_landing_system | community
T_B4 | bring her down gently (autoland) | spaceship_movement/v_autoland | hint
T_B5 | tower, requesting permission to land | spaceship_movement/v_atc_request | order
T_B6 | open the hatch | ${DOORS_OPEN}, ${DOORS} | plain
T_B7 | seal the hatch | ${DOORS_CLOSE}, ${DOORS} | plain
T_B8 | wake her up, all systems go | ${READY} | community
T_B9 | running lights | ${LIGHTS} | community
T_B10 | divert power to engines | spaceship_power/v_engineering_assignment_engine_increase | community
T_B11 | divert power to shields | spaceship_power/v_engineering_assignment_shields_increase | community
T_B12 | divert power to weapons | spaceship_power/v_engineering_assignment_weapons_increase | community
T_B13 | balance the power, chief | spaceship_power/v_engineering_assignment_reset | community
T_B14 | I'll leave this one free | ? | none
T_POV_UP | check six | seat_general/v_view_look_behind | community
T_POV_DOWN | consult the star charts | ${MAP} | community
T_POV_LEFT | my datapad (mobi) | ${MOBI} | hint
T_POV_RIGHT | wipe the visor | ${VISOR} | label
`),
  },
  {
    kit: 't16-hosas',
    lang: 'de',
    about: 'German.',
    rows: rows(`
R_B1 | Feuer | ${FIRE} | foreign
R_B2 | Raketen abfeuern | ${MISSILE} | foreign
R_B3 | Täuschkörper | ${DECOY} | foreign
R_B4 | Störsignal (Rauschen) | ${NOISE} | foreign
R_X | Rollen | spaceship_movement/v_roll | foreign
R_Y | Nicken | spaceship_movement/v_pitch | foreign
R_TWIST | Gieren | spaceship_movement/v_yaw | foreign
L_X | seitlich schieben links/rechts | spaceship_movement/v_strafe_lateral | foreign
L_Y | Schub vor / zurück | spaceship_movement/v_strafe_longitudinal | foreign
L_TWIST | hoch und runter schweben | spaceship_movement/v_strafe_vertical | foreign
L_WHEEL | Geschwindigkeitsbegrenzer | ${LIMITER} | foreign
L_B1 | Nachbrenner | ${BOOST} | foreign
L_B2 | Raumbremse | ${BRAKE} | foreign
L_B3 | Fahrwerk | ${GEAR} | foreign
L_B4 | Entkoppelt an/aus | spaceship_movement/v_ifcs_vector_decoupling_toggle | foreign
L_B5 | Quantensprung | ${QUANTUM} | foreign
L_B6 | Landeerlaubnis anfordern | spaceship_movement/v_atc_request | foreign
L_B7 | Licht | ${LIGHTS} | foreign
L_B8 | Sitz verlassen | ${EXIT} | foreign
L_B9 | Schleudersitz | seat_general/v_eject | foreign
L_B10 | Sternenkarte | ${MAP} | foreign
L_B11 | nichts | ? | none
L_B12 | Schilde vorne verstärken | spaceship_defensive/v_shield_raise_level_forward | foreign
L_B13 | Schilde hinten | spaceship_defensive/v_shield_raise_level_back | foreign
R_HAT_UP | nächstes Ziel | spaceship_targeting_advanced/v_target_cycle_all_fwd | foreign
R_HAT_DOWN | nächster Feind | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | foreign
R_HAT_LEFT | Ziel unter dem Fadenkreuz | spaceship_targeting_advanced/v_target_under_reticle | foreign
R_HAT_RIGHT | Ziel scannen | spaceship_scanning/v_scanning_trigger_scan | foreign
L_HAT_UP | Türen auf/zu | ${DOORS} | foreign
L_HAT_DOWN | Flugbereit | ${READY} | foreign
R_B5 | Radar-Ping | spaceship_radar/v_invoke_ping | foreign
R_B6 | Nachtsicht | seat_general/v_light_amplification_toggle | foreign
R_B7 | frei | ? | none
`),
  },
  {
    kit: 'gamepad',
    lang: 'fr',
    about: 'French, on the Xbox form.',
    rows: rows(`
GP_RT_R2 | tirer | ${FIRE} | foreign
GP_LT_L2 | visée de précision | ${ADS} | foreign
GP_RB_R1 | lancer les missiles | ${MISSILE} | foreign
GP_LB_L1 | leurres | ${DECOY} | foreign
GP_A_CROSS | postcombustion | ${BOOST} | foreign
GP_B_CIRCLE | frein spatial | ${BRAKE} | foreign
GP_X_SQUARE | train d'atterrissage | ${GEAR} | foreign
GP_Y_TRIANGLE | quitter le siège | ${EXIT} | foreign
GP_VIEW_CREATE | carte stellaire | ${MAP} | foreign
GP_MENU_OPTIONS | rien | ? | none
GP_LS_PRESS | mode découplé | spaceship_movement/v_ifcs_vector_decoupling_toggle | foreign
GP_RS_PRESS | regarder derrière | seat_general/v_view_look_behind | foreign
GP_DPAD_UP | cible suivante | spaceship_targeting_advanced/v_target_cycle_all_fwd | foreign
GP_DPAD_DOWN | cible précédente | spaceship_targeting_advanced/v_target_cycle_all_back | foreign
GP_DPAD_LEFT | phares | ${LIGHTS} | foreign
GP_DPAD_RIGHT | prêt au vol | ${READY} | foreign
GP_LS_X | translation gauche / droite | spaceship_movement/v_strafe_lateral | foreign
GP_LS_Y | avancer / reculer | spaceship_movement/v_strafe_longitudinal, player/gp_movey | foreign
GP_RS_X | lacet | spaceship_movement/v_yaw | foreign
GP_RS_Y | tangage | spaceship_movement/v_pitch | foreign
`),
  },
  {
    kit: 'vp-hotas',
    lang: 'es',
    about: 'Spanish.',
    rows: rows(`
S_B1 | disparar armas | ${FIRE} | foreign
S_B2 | lanzar misiles | ${MISSILE} | foreign
S_B3 | señuelos | ${DECOY} | foreign
S_B4 | ruido (contramedida) | ${NOISE} | foreign
S_X | alabeo | spaceship_movement/v_roll | foreign
S_Y | cabeceo | spaceship_movement/v_pitch | foreign
S_TWIST | guiñada | spaceship_movement/v_yaw | foreign
S_MINI_X | desplazamiento lateral | spaceship_movement/v_strafe_lateral | foreign
S_MINI_Y | subir / bajar la nave | spaceship_movement/v_strafe_vertical | foreign
S_BRAKE | freno espacial | ${BRAKE} | foreign
T_LEFT_LEVER | acelerador | spaceship_movement/v_strafe_longitudinal | foreign
T_RIGHT_LEVER | limitador de velocidad | ${LIMITER} | foreign
T_B1 | turbo / postcombustión | ${BOOST} | foreign
T_B2 | salto cuántico (mantener) | ${QUANTUM} | foreign
T_B3 | tren de aterrizaje | ${GEAR} | foreign
T_B4 | pedir permiso para aterrizar | spaceship_movement/v_atc_request | foreign
T_B5 | aterrizaje automático | spaceship_movement/v_autoland | foreign
T_B6 | luces | ${LIGHTS} | foreign
T_B7 | abrir / cerrar puertas | ${DOORS} | foreign
T_B8 | listo para volar | ${READY} | foreign
T_B9 | salir del asiento | ${EXIT} | foreign
T_B10 | eyectarse | seat_general/v_eject | foreign
T_B11 | mapa estelar | ${MAP} | foreign
T_B12 | nada | ? | none
T_B13 | escudos al frente | spaceship_defensive/v_shield_raise_level_forward | foreign
T_B14 | siguiente enemigo | spaceship_targeting_advanced/v_target_cycle_hostile_fwd | foreign
T_B15 | fijar el objetivo de la mira | spaceship_targeting_advanced/v_target_under_reticle | foreign
T_B16 | pulsar para hablar | player_input_optical_tracking/foip_pushtotalk | foreign
`),
  },
  {
    kit: 'solr2',
    lang: 'it',
    about: 'Italian.',
    rows: rows(`
R_B1 | fuoco | ${FIRE} | foreign
R_B2 | lancia missili | ${MISSILE} | foreign
R_B3 | esche (flare) | ${DECOY} | foreign
R_B4 | disturbo (rumore) | ${NOISE} | foreign
R_X | rollio | spaceship_movement/v_roll | foreign
R_Y | beccheggio | spaceship_movement/v_pitch | foreign
R_TWIST | imbardata | spaceship_movement/v_yaw | foreign
R_LEVER | zoom dinamico | ${ZOOM} | foreign
L_X | traslazione laterale | spaceship_movement/v_strafe_lateral | foreign
L_Y | spinta avanti / indietro | spaceship_movement/v_strafe_longitudinal | foreign
L_TWIST | salire / scendere | spaceship_movement/v_strafe_vertical | foreign
L_LEVER | limitatore di velocità | ${LIMITER} | foreign
L_B1 | postbruciatore | ${BOOST} | foreign
L_B2 | freno spaziale | ${BRAKE} | foreign
L_B3 | carrello | ${GEAR} | foreign
L_B4 | modalità disaccoppiata | spaceship_movement/v_ifcs_vector_decoupling_toggle | foreign
L_B5 | salto quantico | ${QUANTUM} | foreign
L_B6 | richiedi atterraggio | spaceship_movement/v_atc_request | foreign
L_B7 | luci | ${LIGHTS} | foreign
L_B8 | esci dal sedile | ${EXIT} | foreign
L_B9 | espulsione | seat_general/v_eject | foreign
L_B10 | mappa stellare | ${MAP} | foreign
L_B11 | niente | ? | none
R_HAT_UP | bersaglio successivo | spaceship_targeting_advanced/v_target_cycle_all_fwd | foreign
R_HAT_DOWN | nemico più vicino | spaceship_targeting_advanced/v_target_cycle_hostile_reset | foreign
R_HAT_LEFT | scudi davanti | spaceship_defensive/v_shield_raise_level_forward | foreign
R_HAT_RIGHT | scudi dietro | spaceship_defensive/v_shield_raise_level_back | foreign
R_B5 | pronto al volo | ${READY} | foreign
R_B6 | visione notturna | seat_general/v_light_amplification_toggle | foreign
`),
  },
];
