// The matcher's word tables: which words say a direction or a sense, which
// name a setting, which ask for an inverted axis, which carry no meaning,
// and the player's own spellings of the actions' words.

// Texts that mean "leave this control alone".
export var UNBOUND_TEXTS = ['', 'unbound', 'none', '-', '--', 'n/a', '\u2014', '\u2013'];

// Words that decide direction or sense, as [class, value]. Two texts that
// both speak of a class must say the same in it: "next" never matches
// "back", "lock" never "unlock", "up" never "down".
export var SENSES = {
  next: ['fb', 'f'], forward: ['fb', 'f'], forwards: ['fb', 'f'], fwd: ['fb', 'f'], front: ['fb', 'f'],
  previous: ['fb', 'b'], prev: ['fb', 'b'], back: ['fb', 'b'], backward: ['fb', 'b'], backwards: ['fb', 'b'],
  rear: ['fb', 'b'], reverse: ['fb', 'b'], behind: ['fb', 'b'],
  up: ['ud', 'u'], top: ['ud', 'u'], upward: ['ud', 'u'], down: ['ud', 'd'], bottom: ['ud', 'd'], downward: ['ud', 'd'],
  left: ['lr', 'l'], right: ['lr', 'r'],
  increase: ['amt', '+'], inc: ['amt', '+'], more: ['amt', '+'], plus: ['amt', '+'], higher: ['amt', '+'],
  bigger: ['amt', '+'], wider: ['amt', '+'], farther: ['amt', '+'], further: ['amt', '+'], faster: ['amt', '+'],
  decrease: ['amt', '-'], dec: ['amt', '-'], less: ['amt', '-'], fewer: ['amt', '-'], lower: ['amt', '-'],
  smaller: ['amt', '-'], narrower: ['amt', '-'], closer: ['amt', '-'], slower: ['amt', '-'], minus: ['amt', '-'],
  on: ['sw', 'on'], enable: ['sw', 'on'], enabled: ['sw', 'on'], deploy: ['sw', 'on'], extend: ['sw', 'on'],
  off: ['sw', 'off'], disable: ['sw', 'off'], disabled: ['sw', 'off'], retract: ['sw', 'off'], deactivate: ['sw', 'off'],
  toggle: ['sw', 't'], toggles: ['sw', 't'],
  open: ['oc', 'o'], close: ['oc', 'c'],
  lock: ['lk', '+'], locked: ['lk', '+'], unlock: ['lk', '-'], unlocked: ['lk', '-'],
  pin: ['pin', '+'], unpin: ['pin', '-'],
  in: ['io', 'i'], out: ['io', 'o'],
  max: ['mm', 'max'], maximum: ['mm', 'max'], min: ['mm', 'min'], minimum: ['mm', 'min'],
  pitch: ['rot', 'p'], yaw: ['rot', 'y'], roll: ['rot', 'r'],
  horizontal: ['ori', 'h'], lateral: ['ori', 'h'], sideways: ['ori', 'h'], vertical: ['ori', 'v'], longitudinal: ['ori', 'l'],
  hold: ['pr', 'h'], held: ['pr', 'h'], long: ['pr', 'h'], tap: ['pr', 's'], short: ['pr', 's'],
};
// Both ends of a direction make an axis: "left / right" is horizontal.
export var BOTH_ENDS = { lr: 'h', ud: 'v', fb: 'l' };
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
export var STOP = { the: 1, a: 1, an: 1, to: 1, of: 1, and: 1, or: 1, for: 1, with: 1, while: 1, press: 1, button: 1, axis: 1, key: 1, abs: 1, rel: 1 };
// Player shorthand and other spellings, to the word the actions use.
export var SAME = {
  enemy: 'hostile', enemies: 'hostile', foe: 'hostile', foes: 'hostile', bandit: 'hostile', ally: 'friendly',
  allies: 'friendly', friend: 'friendly', friendlies: 'friendly', nearest: 'closest', tgt: 'target', targ: 'target',
  msl: 'missile', missle: 'missile', missles: 'missile', wpn: 'weapon', wpns: 'weapon', grp: 'group', pwr: 'power',
  flare: 'decoy', flares: 'decoy', chaff: 'decoy', countermeasure: 'decoy', countermeasures: 'decoy',
  recentre: 'recenter', centre: 'center', reset: 'reset', cam: 'camera', torch: 'flashlight', lights: 'light',
  headlight: 'headlight', hmd: 'vr', goggles: 'vr', thruster: 'thruster', engine: 'engine', engines: 'engine',
  shield: 'shield', shields: 'shield', subtargets: 'subtarget', attackers: 'attacker', hostiles: 'hostile',
  pinned: 'pinned', strafing: 'strafe', thrust: 'strafe', mobiglass: 'mobiglas', qd: 'quantum', quantom: 'quantum',
};
