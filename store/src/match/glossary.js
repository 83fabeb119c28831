// The matcher's word tables, all of our own: which words say a direction or
// a sense, which name a setting or a part of the device, which carry no
// meaning, and the glossary of the players' shorthand and community words,
// each with what it means in the game.

// Texts that leave a control to the game: an empty box.
export var UNBOUND_TEXTS = [''];
// Texts that say "no action here": the control is cleared, the game's
// defaults taken off it too.
export var CLEAR_TEXTS = ['unbound', 'none', 'nothing', 'free', 'empty', 'blank', 'unused', 'unassigned', 'no action',
  'not used', 'not bound', 'n a', 'na', 'nil', 'null', 'off', 'clear', 'clear no action'];
// Boxes whose whole text is a dash or a mark of nothing.
export var CLEAR_MARKS = /^[\s\-\u2010-\u2015_.~\u2717\u2718\/\\]+$/;

// Words that decide direction or sense, as [class, value]. Two texts that
// both speak of a class must say the same in it: "next" never matches
// "back", "lock" never "unlock", "up" never "down".
export var SENSES = {
  next: ['fb', 'f'], forward: ['fb', 'f'], forwards: ['fb', 'f'], front: ['fb', 'f'], fore: ['fb', 'f'],
  ahead: ['fb', 'f'],
  previous: ['fb', 'b'], back: ['fb', 'b'], backward: ['fb', 'b'], backwards: ['fb', 'b'],
  rear: ['fb', 'b'], reverse: ['fb', 'b'], behind: ['fb', 'b'], aft: ['fb', 'b'], last: ['fb', 'b'],
  up: ['ud', 'u'], top: ['ud', 'u'], upward: ['ud', 'u'], upwards: ['ud', 'u'],
  down: ['ud', 'd'], bottom: ['ud', 'd'], downward: ['ud', 'd'], downwards: ['ud', 'd'],
  left: ['lr', 'l'], right: ['lr', 'r'],
  increase: ['amt', '+'], more: ['amt', '+'], plus: ['amt', '+'], higher: ['amt', '+'],
  bigger: ['amt', '+'], wider: ['amt', '+'], farther: ['amt', '+'], further: ['amt', '+'], faster: ['amt', '+'],
  far: ['amt', '+'], near: ['amt', '-'], nearer: ['amt', '-'],
  decrease: ['amt', '-'], less: ['amt', '-'], fewer: ['amt', '-'], lower: ['amt', '-'],
  smaller: ['amt', '-'], narrower: ['amt', '-'], closer: ['amt', '-'], slower: ['amt', '-'], minus: ['amt', '-'],
  on: ['sw', 'on'], enable: ['sw', 'on'], enabled: ['sw', 'on'], deploy: ['sw', 'on'], extend: ['sw', 'on'],
  activate: ['sw', 'on'],
  off: ['sw', 'off'], disable: ['sw', 'off'], disabled: ['sw', 'off'], retract: ['sw', 'off'], deactivate: ['sw', 'off'],
  toggle: ['sw', 't'], toggles: ['sw', 't'],
  open: ['oc', 'o'], close: ['oc', 'c'], shut: ['oc', 'c'],
  lock: ['lk', '+'], locked: ['lk', '+'], unlock: ['lk', '-'], unlocked: ['lk', '-'],
  pin: ['pin', '+'], unpin: ['pin', '-'],
  in: ['io', 'i'], out: ['io', 'o'],
  max: ['mm', 'max'], maximum: ['mm', 'max'], min: ['mm', 'min'], minimum: ['mm', 'min'],
  pitch: ['rot', 'p'], yaw: ['rot', 'y'], roll: ['rot', 'r'],
  horizontal: ['ori', 'h'], lateral: ['ori', 'h'], sideways: ['ori', 'h'],
  vertical: ['ori', 'v'], longitudinal: ['ori', 'l'],
  hold: ['pr', 'h'], held: ['pr', 'h'], long: ['pr', 'h'], tap: ['pr', 's'], short: ['pr', 's'],
};
// Words of more and less that also say up or down: "lower the landing
// gear" puts it down, "lower the speed" takes some off.
export var VERTICAL_TOO = { lower: 'd', raise: 'u', lift: 'u', higher: 'u' };
// Single letters that say a direction only as one end of a pair ("L/R",
// "u-d", "f/b").
export var PAIR_LETTERS = { l: 'left', r: 'right', u: 'up', d: 'down', f: 'forward', b: 'back' };
// Both ends of a direction make an axis: "left / right" is horizontal.
export var BOTH_ENDS = { lr: 'h', ud: 'v', fb: 'l' };

// Verbs of motion, and the motion each makes along an axis (h: left and
// right, v: up and down, l: forward and back): "turn left" yaws, "tilt
// left" rolls, "nose up" pitches, "fly up" or "slide left" strafes.
var ROTATE = { h: 'yaw', v: 'pitch' };
var MOVE = { h: 'strafe', v: 'strafe', l: 'strafe' };
export var MOTIONS = {
  turn: ROTATE, turns: ROTATE, turning: ROTATE, steer: ROTATE, swing: ROTATE, swivel: ROTATE, point: ROTATE, aim: ROTATE,
  tilt: { h: 'roll', v: 'pitch' }, tilts: { h: 'roll', v: 'pitch' }, tip: { h: 'roll', v: 'pitch' },
  rotate: { h: 'roll', v: 'pitch' }, spin: { h: 'roll' }, barrel: { h: 'roll' },
  fly: MOVE, flies: MOVE, flying: MOVE, move: MOVE, moves: MOVE, moving: MOVE, go: MOVE, goes: MOVE, going: MOVE,
  slide: MOVE, drift: MOVE, shift: MOVE, hover: MOVE, glide: MOVE, float: MOVE, push: MOVE, translate: MOVE,
  climb: { v: 'strafe' }, rise: { v: 'strafe' }, ascend: { v: 'strafe' }, descend: { v: 'strafe' }, sink: { v: 'strafe' },
};

// Words that name where an action is used, and that setting.
export var SETTING_WORDS = {
  ship: 'ship', spaceship: 'ship', flight: 'ship', pilot: 'ship', turret: 'turret', gunner: 'turret',
  vehicle: 'vehicle', ground: 'vehicle', car: 'vehicle', rover: 'vehicle', buggy: 'vehicle', tank: 'vehicle',
  onfoot: 'foot', fps: 'foot', walking: 'foot', character: 'foot', eva: 'eva', spacewalk: 'eva', zerog: 'eva',
};
// Setting words that no action's name carries: they only point the way.
export var POINTERS = { ship: 1, spaceship: 1, flight: 1, pilot: 1, onfoot: 1, fps: 1, walking: 1, character: 1, zerog: 1, spacewalk: 1 };
// Words that ask for an axis to be inverted.
export var INVERT_WORDS = { invert: 1, inverted: 1, inverse: 1, reversed: 1, flipped: 1, inv: 1 };

// Words that carry no meaning of their own here.
export var STOP = {
  the: 1, a: 1, an: 1, to: 1, of: 1, and: 1, or: 1, for: 1, with: 1, while: 1, press: 1, button: 1, axis: 1, key: 1,
  abs: 1, rel: 1, ax: 1, is: 1, be: 1, as: 1, at: 1, by: 1, from: 1, into: 1, onto: 1, than: 1, then: 1,
};
// Words of a sentence that say little of the action ("put the wheels
// down", "make it stop"): they weigh little either way.
export var FILLER = {
  put: 1, make: 1, get: 1, let: 1, do: 1, does: 1, go: 1, goes: 1, have: 1, want: 1, please: 1, just: 1, so: 1,
  it: 1, its: 1, me: 1, my: 1, i: 1, im: 1, you: 1, your: 1, we: 1, us: 1, our: 1, them: 1, they: 1, their: 1,
  this: 1, that: 1, these: 1, those: 1, thing: 1, things: 1, stuff: 1, when: 1, if: 1, who: 1, whoever: 1,
  whatever: 1, someone: 1, anyone: 1, something: 1, now: 1, can: 1, will: 1, should: 1, also: 1, again: 1, use: 1,
  using: 1, used: 1, bind: 1, bound: 1, mapped: 1, button: 1, btn: 1, like: 1, some: 1, one: 1, way: 1, bit: 1,
  really: 1, quickly: 1, quick: 1, fast: 1, very: 1, there: 1, here: 1, where: 1, what: 1, which: 1,
};
// Parts of a device, and its sides: a hint made only of these says where
// the control is, not what it does ("Yaw (twist)", "Strafe - left hat").
export var DEVICE_WORDS = {
  hat: 1, hats: 1, pov: 1, rocker: 1, twist: 1, slider: 1, wheel: 1, knob: 1, dial: 1, rotary: 1, ministick: 1,
  thumbstick: 1, joystick: 1, stick: 1, button: 1, btn: 1, trigger: 1, trg: 1, paddle: 1, pinky: 1, lever: 1, grip: 1,
  base: 1, hand: 1, lh: 1, rh: 1, ls: 1, rs: 1, lb: 1, rb: 1, lt: 1, rt: 1, dpad: 1, axis: 1, press: 1, click: 1,
  thumb: 1, index: 1, finger: 1, switch: 1, flip: 1, pedal: 1, pedals: 1, mini: 1, analog: 1, analogue: 1,
  left: 1, right: 1, up: 1, down: 1, top: 1, bottom: 1, side: 1, front: 1, back: 1, center: 1, centre: 1,
  x: 1, y: 1, z: 1, a: 1, b: 1, l: 1, r: 1, cross: 1, circle: 1, square: 1, triangle: 1, bumper: 1, shoulder: 1,
  on: 1, the: 1, of: 1, stk: 1, sld: 1, tgl: 1, keyboard: 1, mouse: 1, pinkie: 1, ring: 1, middle: 1, thumbwheel: 1,
  scroll: 1, castle: 1, china: 1, coolie: 1, toe: 1, toes: 1, heel: 1, encoder: 1, slew: 1, cursor: 1, nub: 1, cover: 1,
  guarded: 1, knuckle: 1, palm: 1, rocker: 1, sw: 1, tgl1: 1, hat1: 1, hat2: 1, pov1: 1, rx: 1, ry: 1, rz: 1, stick1: 1,
  lever1: 1, hosas: 1, hotas: 1, pad: 1, gamepad: 1, controller: 1, yoke: 1, tab: 1, under: 1, near: 1, inner: 1, outer: 1,
  // a modifier held with the button
  modifier: 1, mod: 1, shift: 1, shifted: 1, alt: 1, ctrl: 1, chord: 1, combo: 1,
};
// Words of a note about how a control is pressed ("double tap", "long
// press") or about the player ("my fav", "important"): after a dash they
// are read as a note in brackets is, context for the words before them.
export var NOTE_WORDS = {
  hold: 1, held: 1, holding: 1, tap: 1, taps: 1, tapped: 1, double: 1, triple: 1, twice: 1, once: 1, single: 1, long: 1,
  short: 1, press: 1, pressed: 1, click: 1, clicks: 1, quick: 1, spam: 1, mash: 1, my: 1, fav: 1, fave: 1, favorite: 1,
  favourite: 1, important: 1, essential: 1, useful: 1, main: 1, mostly: 1, often: 1, always: 1, rarely: 1, sometimes: 1,
  only: 1, must: 1, have: 1, needed: 1, optional: 1, backup: 1, spare: 1,
};
// Verbs of doing that open a plain sentence ("send a missile", "drop
// flares", "hit the brakes"): they say to do the thing that follows, and
// weigh little when the action's words lack them.
export var DOING = {
  send: 1, drop: 1, pop: 1, hit: 1, trigger: 1, release: 1, do: 1, start: 1, begin: 1, initiate: 1, perform: 1, execute: 1,
  press: 1, push: 1, pull: 1, throw: 1, call: 1, ask: 1, give: 1, take: 1, bring: 1, set: 1, run: 1, fly: 1,
  change: 1, switch: 1, swap: 1,
};
// Parts of a device that no plain sentence uses otherwise: among a
// wording's words ("twist yaw", "hat strafe up") they only say where.
export var DEVICE_PARTS = {
  hat: 1, hats: 1, pov: 1, twist: 1, slider: 1, knob: 1, dial: 1, rotary: 1, ministick: 1, thumbstick: 1, joystick: 1,
  stick: 1, paddle: 1, pinky: 1, pinkie: 1, lever: 1, rocker: 1, dpad: 1, hotas: 1, hosas: 1, thumbwheel: 1, hat1: 1,
  hat2: 1, pov1: 1, tgl1: 1, stick1: 1, lever1: 1, encoder: 1, ls: 1, rs: 1, lb: 1, rb: 1, lt: 1, rt: 1,
};
// Number words, as the actions write them.
export var NUMBERS = { one: '1', two: '2', three: '3', four: '4', first: '1', second: '2', third: '3', fourth: '4',
  '1st': '1', '2nd': '2', '3rd': '3', '4th': '4' };

// Words written as two, joined as the actions' texts join them.
export var JOINED = /\b(on foot|zero g|sub target|free look|space brake|star map|head light|mobi glass?|d pad|g safe|self destruct|head track|flight ready|auto land|flight assist|frame shift|get out|put away|target ahead|check six|bad guys?|blow up|let go|full stop|all stop|start up|boot up)/g;

// The players' shorthand and community words, each with the words the
// actions use for it and what it means in the game. A glossary word names
// an action as surely as the action's own words do, unless its entry is
// marked as misspellings (SLIPS): a reading that took a slip of the pen,
// however common, is for the player to check.
var SLIPS = 'slips';
// Entries marked SEVERAL mean more than one action in the game ("scrape":
// which head fires?): like a slip, they may lead to a guess, never to an
// exact match.
var SEVERAL = 'several';
var GLOSSARY_ENTRIES = [
  // clipped words
  ['tgt trgt targ tgts', 'target', 'a target'],
  ['msl misl mssl msls', 'missile', 'a missile'],
  ['missle missles misile misiles', 'missile', 'a missile, misspelt', SLIPS],
  ['torpedo torpedoes torp torps', 'missile', 'a torpedo is the largest of the missiles'],
  ['wpn wpns weap weaps', 'weapon', 'a weapon'],
  ['grp grps', 'group', 'a group of guns'],
  ['pwr', 'power', 'power'],
  ['shld shlds shd', 'shield', 'a shield'],
  ['eng engs engn', 'engine', 'the engines'],
  ['thrtl thrott throt thr thrtle', 'throttle', 'the throttle'],
  ['spd', 'speed', 'speed'],
  ['lmtr lim', 'limiter', 'a limiter'],
  ['rdy', 'ready', 'ready'],
  ['flt', 'flight', 'flight'],
  ['veh vhcl', 'vehicle', 'a ground vehicle'],
  ['hd', 'head', 'the head'],
  ['ldg lndg', 'landing', 'landing'],
  ['lts lites', 'light', 'lights'],
  ['nxt', 'next', 'the next one'],
  ['prev prv', 'previous', 'the one before'],
  ['fwd fwds frwd', 'forward', 'forward'],
  ['bk bck bwd bkwd', 'back', 'back'],
  ['rev rvs', 'reverse', 'in reverse'],
  ['dn dwn', 'down', 'down'],
  ['lft', 'left', 'left'],
  ['rgt rght', 'right', 'right'],
  ['inc incr', 'increase', 'increase'],
  ['dec decr', 'decrease', 'decrease'],
  ['tog tgl', 'toggle', 'toggle'],
  ['horiz hor lat', 'horizontal', 'horizontal'],
  ['vert', 'vertical', 'vertical'],
  ['cyc cyl', 'cycle', 'go through in turn'],
  ['op ops oper', 'operator', 'the seat\'s operator mode'],
  ['mm', 'master mode', 'the master mode: NAV or SCM'],
  ['clr clrs cool', 'cooler', 'the coolers'],
  ['zm', 'zoom', 'zoom'],
  ['rl rll', 'roll', 'roll'],
  ['yw', 'yaw', 'yaw'],
  ['dest destr', 'destruct', 'self destruct'],
  ['sel slct', 'select', 'select'],
  ['rst rset', 'reset', 'reset'],
  ['cam cams', 'camera', 'the camera'],
  ['accel acc', 'acceleration', 'acceleration'],
  ['conv', 'convergence', 'the guns\' convergence'],
  ['spc', 'space', 'space'],
  ['dcpl decoup decpl', 'decoupled', 'decoupled flight'],
  ['cpl', 'coupled', 'coupled flight'],
  ['ptt', 'push to talk', 'talk while held'],
  ['nvg nv', 'night vision', 'night vision'],
  ['qd', 'quantum drive', 'the quantum drive'],
  ['qt', 'quantum', 'quantum travel'],
  ['cm cms cntrmeasure', 'countermeasure', 'a countermeasure'],
  // the players' own words for the game's things
  ['countermeasures', 'countermeasure', 'a countermeasure'],
  ['flares flare', 'decoy', 'the decoys are the flares'],
  ['chaff', 'noise', 'chaff is the noise countermeasure, not a decoy'],
  ['enemy enemies foe foes bandit bandits hostiles baddie baddies', 'hostile', 'a hostile'],
  ['ally allies friend friends friendlies', 'friendly', 'a friendly'],
  ['nearest', 'closest', 'the closest'],
  ['scrape scraping scraper scrap', 'salvage fire', 'hull scraping is firing a salvage beam: focused, left or right head', SEVERAL],
  ['shoot shooting', 'fire', 'to shoot is to fire'],
  ['frack fracking', 'fracture', 'mining\'s fracture laser'],
  ['break', 'brake', 'the brake, spelt as it sounds', SLIPS],
  ['gear undercarriage', 'landing gear', 'the landing gear'],
  ['wheels', 'landing gear', 'a ship\'s wheels are its landing gear; a buggy\'s drive it', SEVERAL],
  ['warp supercruise hyperdrive hyperspace ftl', 'quantum', 'quantum travel, as other games call it'],
  ['phone', 'mobiglas', 'the mobiGlas is the phone on a player\'s wrist'],
  ['ramp ramps hatch hatches', 'door', 'a ramp or a hatch is one of the ship\'s doors, not all of them', SEVERAL],
  ['tower', 'request landing', 'the tower is air traffic control, which gives a pad to land on'],
  ['permission clearance', 'request', 'to ask leave to land or dock is to request it'],
  ['afterburn ab', 'boost', 'the afterburner'],
  // words carried over from other flight and space games
  ['airbrake airbrakes speedbrake speedbrakes', 'brake', 'the brake, as aircraft call it'],
  ['fa flightassist', 'coupled', 'flight assist: coupled flight, as other games call it'],
  ['fsd frameshift', 'quantum', 'the frame shift drive: quantum travel, as other games call it'],
  ['subsystem subsystems subsys', 'subtarget', 'a part of the target, as other games call it'],
  ['trackir', 'head tracking', 'a head tracker'],
  ['balance', 'reset', 'to balance the levels is to reset them: shields or power', SEVERAL],
  ['targetahead', 'target under reticle', 'the target ahead, as other games call it, is the one under the reticle'],
  ['galaxy galmap sysmap', 'star map', 'the galaxy map, as other games call it, is the star map'],
  ['nitro nos turbo', 'boost', 'a boost, as racing games call it'],
  ['checksix', 'look behind', 'to check one\'s six is to look behind'],
  ['crosshair crosshairs xhair', 'reticle', 'the crosshair is the reticle'],
  ['wingman wingmen wingmate wingmates', 'friendly', 'a wingman is a friendly'],
  ['tobii opentrack eyetracker', 'head tracking', 'a head or eye tracker'],
  ['headlook', 'freelook', 'looking about with the head, the ship held on its course'],
  // everyday words for the game's things
  ['lamp lamps headlamp headlamps', 'light', 'a lamp is a light: the ship\'s headlights, or the flashlight on foot', SEVERAL],
  ['energy juice', 'power', 'energy is the ship\'s power, given to shields, weapons or engines'],
  ['badguy badguys', 'hostile', 'a bad guy is a hostile'],
  ['blowup', 'self destruct', 'to blow up one\'s own ship is to self destruct it'],
  ['letgo', 'unlock', 'to let go of a target is to unlock it, or to unpin it', SEVERAL],
  ['kill', 'off', 'to kill the lights or the engines is to turn them off', SEVERAL],
  ['startup bootup', 'flight ready', 'to start up the ship is to make it flight ready; its engines may be meant', SEVERAL],
  ['skids skid legs', 'landing gear', 'skids or landing legs are a ship\'s landing gear', SEVERAL],
  ['clean', 'wipe', 'to clean the visor is to wipe it; a sentence may clean other things', SEVERAL],
  ['fullstop allstop', 'brake', 'a full stop, all stop: the brake'],
  ['duck ducking squat', 'crouch', 'to duck is to crouch'],
  ['hop', 'jump', 'to hop is to jump'],
  ['knife stab smack whack', 'melee', 'a blow with a knife or the butt of a gun is a melee attack', SEVERAL],
  ['mag mags magazine', 'reload', 'a fresh magazine is a reload'],
  ['backpack', 'inventory', 'the backpack is the inventory'],
  ['mantle mantling vault vaulting', 'climb', 'to mantle or vault is to climb a ledge'],
  ['emotes dance dancing', 'emote', 'a dance is an emote'],
  // players' words of several meanings
  ['cockpit', 'seat', 'the pilot\'s seat, or the seat of any crew station', SEVERAL],
  ['pew', 'fire', 'the sound of firing: the guns, or the weapon in hand', SEVERAL],
  ['mic microphone radio', 'push to talk', 'talk over the radio: to all, or to those near', SEVERAL],
  ['grenade grenades nade nades', 'throw', 'a grenade is thrown, over or under arm', SEVERAL],
  // verbs of two words
  ['getout', 'exit', 'to get out is to exit'],
  ['putaway stow', 'holster', 'a weapon put away is holstered'],
  ['rudder', 'yaw', 'the rudder yaws'],
  ['nose', 'pitch', 'the nose goes up and down: pitch'],
  ['bank banking', 'roll', 'to bank is to roll'],
  ['slide sliding', 'strafe', 'to slide sideways is to strafe'],
  ['punch', 'melee', 'a punch is a melee attack'],
  ['lie', 'prone', 'to lie down is to go prone'],
  ['guns', 'gun', 'the guns'],
  ['recentre', 'recenter', 'recenter'],
  ['center centre ctr cntr', 'recenter', 'to center a view is to recenter it: the head, VR or a turret', SEVERAL],
  ['torch', 'flashlight', 'the flashlight'],
  ['lights', 'light', 'the lights'],
  ['hmd goggles headset', 'vr', 'virtual reality'],
  ['strafing', 'strafe', 'strafe'],
  ['thrust', 'strafe', 'thrust is strafing, or the throttle\'s forward thrust', SEVERAL],
  ['mobiglass mobi', 'mobiglas', 'the mobiGlas'],
  ['quantom quantam qauntum', 'quantum', 'quantum, misspelt', SLIPS],
  ['atc', 'request landing', 'air traffic control gives a landing pad'],
  ['pips pip', 'pips', 'the aim points'],
  ['nav', 'nav', 'the travel master mode'],
  ['scm', 'scm', 'the combat master mode'],
  ['esp', 'esp', 'enhanced stick precision'],
  ['emp emps', 'emps', 'the distortion pulse'],
  ['hail', 'hail', 'call another ship'],
  ['trim', 'trim', 'hold the throttle where it is'],
  ['radar', 'radar', 'the radar'],
  ['zoom', 'zoom', 'zoom'],
];
export var GLOSSARY = {};
// The glossary's misspellings, and its words of several meanings: read
// through them, a wording is never an exact match.
export var GLOSSARY_SLIPS = {};
for (var g = 0; g < GLOSSARY_ENTRIES.length; g++) {
  var spellings = GLOSSARY_ENTRIES[g][0].split(' ');
  for (var s = 0; s < spellings.length; s++) {
    GLOSSARY[spellings[s]] = GLOSSARY_ENTRIES[g][1];
    if (GLOSSARY_ENTRIES[g][3] === SLIPS || GLOSSARY_ENTRIES[g][3] === SEVERAL) GLOSSARY_SLIPS[spellings[s]] = true;
  }
}

// Words of the actions (as the glossary reads a player's word) that name
// a feature of the game with several actions of its own: "QT" is the
// quantum mode or the drive's engaging, "CM" decoys or noise, "power" all
// of it or the power triangle, "ESP" toggled or held. A wording of these
// words alone, with no sense or number that tells which, may be guessed
// from the form but is never exact.
export var FEATURES = {
  quantum: 1, countermeasure: 1, power: 1, esp: 1, pips: 1, trim: 1, radar: 1, scan: 1, dock: 1, docking: 1,
  mine: 1, mining: 1, salvage: 1, emps: 1,
};

// Endings of inflected words, per language, that the matcher takes off a
// word it does not know to find it in its tables.
export var ENDINGS = {
  en: ['ies', 'es', 's', 'ing', 'ed', 'er', 'ly'],
  de: ['ern', 'en', 'er', 'es', 'em', 'e', 'n', 's'],
  fr: ['ements', 'ement', 'es', 's', 'e', 'x'],
  es: ['es', 's', 'as', 'os', 'a', 'o'],
  it: ['are', 'ere', 'ire', 'i', 'e', 'a', 'o'],
  pt: ['oes', 'aes', 'es', 's', 'as', 'os', 'a', 'o'],
  nl: ['en', 'er', 'e', 's', 'n'],
  pl: ['ami', 'ach', 'ow', 'om', 'em', 'ie', 'y', 'a', 'e', 'i', 'u', 'o'],
};
