// review: what a player typed, matched to the kit's action choices.
import test from 'node:test';
import assert from 'node:assert/strict';
import { KITS, loadGenerator } from './helpers.mjs';
import { scoreWordings, figures, scorePlayers, scorePlayers2, scorePlayers3, scorePlayers4, scorePlayers5, scorePlayers6, scorePlayers7, scorePlayers8, playerFigures } from './wordings-score.mjs';

// [box of the X56 form, typed, status, label ('' for none)]
const CASES = [
  // exact: labels, names without the group, action names, short forms; case and spacing ignored
  ['S_Y', 'Flight: Pitch', 'exact', 'Flight: Pitch'],
  ['S_Y', '  flight:PITCH ', 'exact', 'Flight: Pitch'],
  ['S_Y', 'pitch', 'exact', 'Flight: Pitch'],
  ['S_Y', 'v_pitch', 'exact', 'Flight: Pitch'],
  ['T_LEFT_LEVER', 'Throttle', 'exact', 'Throttle: Forward / back'],
  ['T_LEFT_LEVER', 'v_strafe_longitudinal', 'exact', 'Throttle: Forward / back'],
  ['S_TRG', 'Weapons: Fire guns group 1', 'exact', 'Weapons: Fire guns group 1'],
  ['S_TRG', 'FireGuns Group 3', 'exact', 'Weapons: Fire guns group 3'],
  ['S_TRG', 'fire guns', 'exact', 'Weapons: Fire guns group 1'],
  ['S_TRG', 'v_weapon_preset_fire_guns0', 'exact', 'Weapons: Fire guns group 1'],
  ['S_LVR', 'flares', 'exact', 'Defense: Launch decoys'],
  // "QT" is the quantum mode or the drive: a guess.
  ['S_D', 'QT', 'guess', 'Quantum: Engage quantum drive'],
  // a "both" action fits an axis as well as a button
  ['S_X', 'Strafe up', 'exact', 'Flight: Strafe up'],
  ['S_A', 'Strafe up', 'exact', 'Flight: Strafe up'],
  // typos: the best close match, to be checked
  ['S_A', 'Lauch misiles', 'guess', 'Missiles: Launch missiles'],
  ['S_A', 'boots', 'guess', 'Flight: Boost'],
  ['S_A', 'fire grp 1', 'exact', 'Weapons: Fire guns group 1'],
  ['S_A', 'cycle hostile fwd', 'exact', 'Targeting: Next hostile'],
  // words under four letters are never fuzzy: "rol" and "scn" are not guessed
  ['S_X', 'rol', 'unmatched', ''],
  ['S_A', 'scm', 'guess', 'Flight: Set SCM mode'],
  ['S_A', 'cmm', 'unmatched', ''],
  // words of direction and sense must agree
  ['S_A', 'lock on', 'unmatched', ''],
  ['S_A', 'cycle hostiles back', 'exact', 'Targeting: Previous hostile'],
  ['S_A', 'hostiles forward', 'guess', 'Targeting: Next hostile'],
  ['S_A', 'unlock', 'exact', 'Targeting: Unlock target'],
  ['S_A', 'gimbal toggle', 'exact', 'Weapons: Gimbal lock toggle'],
  ['S_A', 'unlock gimbals', 'guess', 'Weapons: Gimbal State - Set Unlocked'],
  ['S_A', 'cruise control off', 'guess', 'Throttle: Cruise mode off'],
  ['S_A', 'lights on', 'exact', 'Systems: Headlights on'],
  ['S_A', 'strafe downwards', 'guess', 'Flight: Strafe down'],
  ['S_A', 'strafe rigth', 'guess', 'Flight: Strafe right'],
  ['S_X', 'strafe horizontal', 'exact', 'Flight: Strafe left / right'],
  ['S_X', 'vertical strafing', 'exact', 'Flight: Strafe up / down'],
  ['S_X', 'look left', 'exact', 'View: Look left'],
  // a whole axis on an axis box when no single end is named
  ['S_X', 'throttle forward backward', 'guess', 'Throttle: Forward / back'],
  // the game's own labels, as the game's options show them
  ['S_A', 'Cycle Lock - Hostiles - Back', 'exact', 'Targeting: Previous hostile'],
  ['S_A', 'Precision Targeting - Toggle', 'exact', 'View: Precision targeting toggle'],
  ['S_A', 'Landing System (Deploy)', 'exact', 'Flight: Landing gear down'],
  ['S_A', 'shields -', 'guess', 'Power: Less power to shields'],
  // inverted axes
  ['S_Y', 'pitch inverted', 'exact', 'Flight: Pitch (inverted)'],
  ['S_Y', 'Invert: yaw', 'exact', 'Flight: Yaw (inverted)'],
  ['S_Y', 'reversed throttle', 'exact', 'Throttle: Forward / back (inverted)'],
  ['S_Y', 'Pitch (inverted)', 'exact', 'Flight: Pitch (inverted)'],
  ['S_Y', 'pitch axis reversed', 'exact', 'Flight: Pitch (inverted)'],
  ['S_Y', 'Ships pitch inverted', 'exact', 'Flight: Pitch (inverted)'],
  ['S_Y', 'EVA roll inverted', 'guess', 'EVA: EVA roll'],
  // nothing close
  ['S_A', 'pizza delivery', 'unmatched', ''],
  ['S_A', 'xyzzy', 'unmatched', ''],
  ['S_A', 'fire guns group 7', 'unmatched', ''],
  // an empty box leaves the control to the game; a box that names no
  // action clears it
  ['S_A', '', 'unbound', 'Unbound'],
  ['S_A', '   ', 'unbound', 'Unbound'],
  ['S_A', 'unbound', 'exact', 'Clear (no action)'],
  ['S_A', 'None', 'exact', 'Clear (no action)'],
  ['S_A', '-', 'exact', 'Clear (no action)'],
  ['S_A', 'nothing', 'exact', 'Clear (no action)'],
  ['S_X', 'free', 'exact', 'Clear (no action)'],
  ['S_A', 'n/a', 'exact', 'Clear (no action)'],
  ['S_A', '—', 'exact', 'Clear (no action)'],
  ['S_A', 'Clear (no action)', 'exact', 'Clear (no action)'],
  // shorthand and the glossary's words name an action as surely as its own
  ['S_A', 'prev trgt', 'exact', 'Targeting: Previous target'],
  ['S_X', 'strafe L/R', 'exact', 'Flight: Strafe left / right'],
  ['S_X', 'fwd/bk', 'exact', 'Throttle: Forward / back'],
  ['S_A', 'chaff', 'exact', 'Defense: Deploy noise'],
  ['S_A', 'flares', 'exact', 'Defense: Launch decoys'],
  // hints: device words dropped, a setting weighed, other words read
  ['S_TWIST', 'Yaw (twist)', 'exact', 'Flight: Yaw'],
  ['S_Y', 'pitch - stick fwd/bk', 'exact', 'Flight: Pitch'],
  ['S_A', 'boost (ground vehicle)', 'guess', 'Vehicle: Vehicle boost'],
  // pairs of ends on an axis are the axis, also of a rotation
  ['S_X', 'strafe up/dwn', 'exact', 'Flight: Strafe up / down'],
  ['S_X', 'roll L/R', 'guess', 'Flight: Roll'],
  // slips only in longer words: one letter from five, two from eight;
  // a misspelling the glossary knows is checked too
  ['S_A', 'quantom drive', 'guess', 'Quantum: Engage quantum drive'],
  ['S_A', 'launch missles', 'guess', 'Missiles: Launch missiles'],
  ['S_A', 'quantum drive', 'exact', 'Quantum: Engage quantum drive'],
  ['S_A', 'lnading gear', 'guess', 'Flight: Landing gear toggle'],
  ['S_A', 'langing gear down', 'guess', 'Flight: Landing gear down'],
  ['S_A', 'gaer', 'unmatched', ''],
  // a sequence named without a direction goes forward
  ['S_A', 'cycle through the attackers', 'guess', 'Targeting: Next attacker'],
  ['S_A', 'cycle hostile targets back', 'guess', 'Targeting: Previous hostile'],
  // plain words and other languages reach an action, never exactly
  ['S_A', 'make it stop', 'guess', 'Flight: Spacebrake'],
  ['S_A', 'put the wheels down', 'guess', 'Flight: Landing gear down'],
  ['S_A', 'Fahrwerk ausfahren', 'guess', 'Flight: Landing gear down'],
  // German compounds: parts joined by a linking letter, or with an English word of the actions
  ['S_A', 'Geschwindigkeitsbegrenzer', 'guess', 'Throttle: Speed limiter toggle'],
  ['S_A', 'Bergbaulaser', 'guess', 'Mining: Fire mining laser'],
  ['S_A', 'lancer missiles', 'guess', 'Missiles: Launch missiles'],
  ['S_A', 'escudos delanteros', 'guess', 'Shields: Raise front'],
  ['S_A', 'raketten lanceren', 'guess', 'Missiles: Launch missiles'],
  // a feature with several actions of its own, named alone, is a guess
  ['S_A', 'CM', 'guess', 'Defense: Launch decoys'],
  ['S_A', 'pwr', 'guess', 'Power: Toggle all power'],
  ['S_A', 'esp hold', 'exact', 'Flight: ESP while held'],
  // a wording that ends on a small word lost something
  ['S_A', 'lights of', 'guess', 'Systems: Headlights'],
  // the game's button that inverts an axis only when asked to invert
  ['S_A', 'throttle fwd/back', 'unmatched', 'Throttle: Forward / back'],
  ['S_A', 'invert throttle', 'guess', 'Flight: Throttle - Forward / Back Invert'],
  // both ends of an amount on a button: which end is not said
  ['S_A', 'missiles +/-', 'unmatched', ''],
  ['S_X', 'mining power +/-', 'exact', 'Mining: Laser power'],
  // on a hat's or a switch's end, a pair or a wording said to be on a hat is that end
  ['S_H2_RIGHT', 'strafe L/R', 'guess', 'Flight: Strafe right'],
  ['S_H1_UP', 'strafe up/dn', 'guess', 'Flight: Strafe up'],
  ['S_H1_LEFT', 'Strafe - left hat', 'guess', 'Flight: Strafe left'],
  ['T_H3_DOWN', 'mining power +/-', 'guess', 'Mining: Laser power down'],
  ['S_H2_UP', 'pips to shields', 'unmatched', ''],
  // a slip of an action's word, not a like word of its stripped form
  ['S_A', 'mining lazer', 'guess', 'Mining: Fire mining laser'],
  // a short form with a word of another action's name ("mode": the flight modes) is a guess
  ['S_A', 'precision mode', 'guess', 'View: Precision targeting toggle'],
  ['S_A', 'precision targeting', 'exact', 'View: Precision targeting toggle'],
  // a word read as another form than its plural ("cycling" as "cycle") is a guess
  ['S_A', 'cycling targets', 'guess', 'Targeting: Next target'],
  ['S_A', 'cycle targets', 'exact', 'Targeting: Next target'],
  // a verb of the tables in another form ("closes", "changes", "makes") is the verb, never exact
  ['S_A', 'closes the doors', 'guess', 'Systems: Close all doors'],
  ['S_A', 'changes camera', 'guess', 'View: Cycle camera'],
  ['S_A', 'makes the ship stop', 'guess', 'Flight: Spacebrake'],
  // a remark in words no action has, after a dash or a colon, is a note: the words before it are read alone too
  ['S_A', 'Boost: for escapes', 'guess', 'Flight: Boost'],
  ['S_A', 'Look behind - check six', 'guess', 'View: Look behind'],
  ['S_A', 'Boost - when in trouble', 'guess', 'Flight: Boost'],
  ['S_A', 'Zoom - in', 'exact', 'View: Zoom in'],
  // the words before a dash, read alone, give an action only when what follows adds to it
  ['S_A', 'Gear - before landing', 'guess', 'Flight: Landing gear toggle'],
  ['S_A', 'Trim - release', 'guess', 'Throttle: Release trim'],
  // the game labels the headlights off "Headlights (Enable)": the name's sense holds
  ['S_A', 'turn on headlights', 'guess', 'Systems: Headlights on'],
  // "one" is a number only after a word the actions number ("pin one"); "the next one" is the thing
  ['S_A', 'target the next hostile one', 'guess', 'Targeting: Next hostile'],
  ['S_A', 'next one hostile', 'guess', 'Targeting: Next hostile'],
  ['S_A', 'pin one', 'exact', 'Targeting: Pin index 1'],
  // a switching verb of a name that nothing answers with the other end ("Deploy noise") is only its verb
  ['S_A', 'noise launch', 'guess', 'Defense: Deploy noise'],
  ['S_A', 'countermeasure noise', 'unmatched', ''],
  // a modifier held with the control says where, not which: "scan" stays a feature's guess
  ['S_A', 'shift + fire missiles', 'exact', 'Missiles: Launch missiles'],
  ['S_A', 'mod: scan', 'guess', 'Scanning: Scan target'],
  // a kind of a thing an action names ("chair": a seat; "cannon": a gun) is that thing, never exact
  ['S_A', 'leave the chair', 'guess', 'Systems: Exit seat'],
  ['S_A', 'fire the cannons', 'guess', 'Weapons: Fire guns group 1'],
  // a doing of the same kind as an action's verb ("dump" and "jettison": both discard) is weaker still
  ['S_A', 'dump the cargo', 'guess', 'Mining: Jettison cargo'],
  // a word of WordNet's description of an action's word, in the sense its action is about ("away": to
  // jettison is to throw away), weighs least and is never exact
  ['S_A', 'throw the cargo away', 'guess', 'Mining: Jettison cargo'],
  // other games' and players' words: the glossary's, a word of several meanings never exact
  ['S_A', 'select target ahead', 'guess', 'Targeting: Lock target under reticle'],
  ['S_A', 'check six', 'exact', 'View: Look behind'],
  ['S_A', 'next wingman', 'exact', 'Targeting: Next friendly'],
  ['S_A', 'mic', 'guess', 'Comms: Push to talk'],
  ['S_A', 'leave the cockpit', 'guess', 'Systems: Exit seat'],
  // everyday words: a lamp is a light (never exact), energy is power, a bad guy a hostile, to blow up
  // one's ship is to self destruct, to let go of a target to unlock it (never exact)
  ['S_A', 'turn on the lamps', 'guess', 'Systems: Headlights on'],
  ['S_A', 'energy to shields', 'exact', 'Power: More power to shields'],
  ['S_A', 'find the nearest bad guy', 'guess', 'Targeting: Closest hostile'],
  ['S_A', 'blow up the ship', 'guess', 'Systems: Self destruct'],
  ['S_A', 'let go of the target', 'guess', 'Targeting: Unlock target'],
  // a ship's legs or skids are its landing gear; a full stop is the brake; to clean the visor is to wipe
  // it (never exact); to duck is to crouch, to hop to jump, a knife is a melee attack
  ['S_A', 'legs down', 'guess', 'Flight: Landing gear down'],
  ['S_A', 'full stop', 'guess', 'Flight: Spacebrake'],
  ['S_A', 'clean the visor', 'guess', 'Systems: Wipe visor'],
  ['S_A', 'duck', 'guess', 'OnFoot: Crouch'],
  ['S_A', 'hop', 'guess', 'OnFoot: Jump'],
  ['S_A', 'knife', 'unmatched', 'OnFoot: Melee attack'],
  // to start up or boot up the ship is to make it flight ready (never exact: its engines may be meant)
  ['S_A', 'start up the ship', 'guess', 'Systems: Flight ready'],
  // to kill the lights is to turn them off (never exact)
  ['S_A', 'kill the lights', 'guess', 'Systems: Headlights off'],
  // a word read only loosely as a rare word ("heat" as a wider sense of another) costs no more than a
  // word no action has
  ['S_A', 'heat flares', 'guess', 'Defense: Launch decoys'],
  // how a control is pressed ("hold for", "tap for"), which the action does not say, costs less than a
  // sense the action lacks
  ['S_A', 'hold for night vision', 'guess', 'Systems: Night vision toggle'],
  ['S_A', 'tap for lights', 'guess', 'Systems: Headlights'],
  // a word no action has (or one read only loosely) after "at", "with", "for", "from" is a remark of
  // where or whom
  ['S_A', 'scan for asteroids', 'guess', 'Scanning: Scan target'],
  // a clipped word that clips another action's word too ("dec": decrease, decoupled, decoy), initials
  // that other words of the actions share ("mm": master mode, mining mode), and shortened words that
  // in another order name another action ("pwr shld", "shield power") are read, never exact
  ['S_A', 'dec', 'guess', 'Throttle: Decrease'],
  ['S_A', 'decr', 'exact', 'Throttle: Decrease'],
  ['S_A', 'mm', 'guess', 'Flight: Cycle master mode'],
  ['S_A', 'qd', 'exact', 'Quantum: Engage quantum drive'],
  ['S_A', 'pwr shld', 'guess', 'Power: More power to shields'],
  ['S_A', 'wpn pwr', 'guess', 'Power: Toggle weapon power'],
  ['S_A', 'power to shields', 'exact', 'Power: More power to shields'],
];

test('review gives the expected status and choice for each typed text', () => {
  const gen = loadGenerator('x56');
  const got = [], want = [];
  for (const [box, typed, status, label] of CASES) {
    const row = gen.review({ [box]: typed }).find((r) => r.key === box);
    got.push(`${box} "${typed}" -> ${row.status} ${row.label}`);
    want.push(`${box} "${typed}" -> ${status} ${label}`);
    assert.equal(row.typed, typed.trim());
    assert.equal(row.kind, gen.DATA.controls[box].kind);
    assert.equal(row.name, gen.DATA.controls[box].name);
  }
  assert.deepEqual(got, want);
});

test('a box of any length or mark is read without failing, as far as a wording goes', () => {
  const gen = loadGenerator('x56');
  const odd = ['x'.repeat(100000), 'fire '.repeat(5000), 'l/r '.repeat(3000), '(((', ']]', '/ / /', '😀 boost', '\u0000fire', '= : -'];
  const values = Object.fromEntries(Object.keys(gen.DATA.controls).slice(0, odd.length).map((k, i) => [k, odd[i]]));
  const rows = gen.review(values);
  for (const [k, t] of Object.entries(values)) assert.equal(rows.find((r) => r.key === k).typed, t.trim());
  assert.equal(rows.find((r) => r.typed === '😀 boost').label, 'Flight: Boost');
});

test('review never gives an axis action to a button or a button action to an axis without asking', () => {
  const gen = loadGenerator('x56');
  const kindOf = Object.fromEntries(gen.DATA.choices.map((c) => [c.label, c.kind]));
  // Axis actions typed on a button, button actions typed on an axis.
  const typed = ['Flight: Pitch', 'v_roll', 'Throttle', 'Strafe up / down', 'Speed limiter',
    'Weapons: Fire guns group 1', 'v_afterburner', 'Launch missiles', 'Landing gear', 'Flight: Pitch up', 'boost',
    'strafe up/dwn', 'throttle fwd/back'];
  for (const box of ['S_A', 'S_H1_UP', 'S_POV_DOWN', 'S_X', 'T_SLIDER2']) {
    for (const t of typed) {
      const row = gen.review({ [box]: t }).find((r) => r.key === box);
      // An action of the other kind only as "Pick one", to show what the player named.
      if (row.label && ![row.kind, 'both'].includes(kindOf[row.label])) assert.equal(row.status, 'unmatched', `${box} "${t}" -> ${row.label}`);
    }
  }
  // "Pitch" on a button is pitch up or pitch down, "Launch missiles" no axis: the player picks.
  for (const [box, t, label] of [['S_A', 'Flight: Pitch', 'Flight: Pitch'], ['S_X', 'Launch missiles', 'Missiles: Launch missiles'],
    ['T_SLIDER2', 'boost', 'Flight: Boost']]) {
    const row = gen.review({ [box]: t }).find((r) => r.key === box);
    assert.deepEqual([row.status, row.label], ['unmatched', label], `${box} "${t}"`);
  }
  // Both ends on an axis box are the axis, never one end's action.
  assert.equal(gen.review({ S_X: 'strafe up/dwn' }).find((r) => r.key === 'S_X').label, 'Flight: Strafe up / down');
});

test('every kit offers "Unbound" and "Clear (no action)" first, then labelled choices that review matches exactly', () => {
  for (const kit of KITS) {
    const gen = loadGenerator(kit.id);
    const [first, second, ...rest] = gen.DATA.choices;
    assert.deepEqual([first.label, first.kind], ['Unbound', 'both']);
    assert.deepEqual([second.label, second.kind, second.action], ['Clear (no action)', 'both', undefined]);
    const controls = Object.entries(gen.DATA.controls);
    assert.ok(rest.length > 100);
    for (const c of rest) {
      assert.match(c.label, /^[A-Za-z]+: \S/);
      // The game's ids are for the layout file, never for the player.
      assert.doesNotMatch(c.label, /_/, c.label);
      assert.ok(['button', 'axis', 'both'].includes(c.kind));
      // Typed as its own label on a control that fits, a choice finds itself.
      const [box] = controls.find(([, ctl]) => c.kind === 'both' || ctl.kind === c.kind);
      const row = gen.review({ [box]: c.label }).find((r) => r.key === box);
      assert.deepEqual([row.status, row.label], ['exact', c.label]);
    }
    // A control's name says each label once ("D-pad left", not "D-pad left / D-pad left").
    for (const [, ctl] of controls) {
      const parts = ctl.name.replace(/^\w+: /, '').split(' / ');
      assert.equal(new Set(parts).size, parts.length, ctl.name);
    }
    // One row per control, in form order, even for an empty value map.
    assert.deepEqual(gen.review({}).map((r) => r.key), Object.keys(gen.DATA.controls));
    assert.ok(gen.review(undefined).every((r) => r.status === 'unbound'));
  }
});

test('every action\'s name as printed in the form\'s list, copied into a box, gives exactly that action', () => {
  let checked = 0;
  for (const kit of KITS) {
    const gen = loadGenerator(kit.id);
    const controls = Object.entries(gen.DATA.controls);
    for (const c of gen.DATA.choices.filter((ch) => ch.action)) {
      const name = c.label.replace(/^[A-Za-z]+: /, '');
      const [box] = controls.find(([, ctl]) => c.kind === 'both' || ctl.kind === c.kind);
      const row = gen.review({ [box]: name }).find((r) => r.key === box);
      assert.deepEqual([row.status, row.label], ['exact', c.label], `${kit.id} "${name}"`);
      checked++;
    }
  }
  assert.ok(checked > 9 * 500);
});

test('the form\'s setting decides between the same action on foot, in a vehicle and in the ship', () => {
  const gen = loadGenerator('gamepad');
  const onFoot = { GP_A_CROSS: 'jump', GP_B_CIRCLE: 'crouch', GP_X_SQUARE: 'reload', GP_RT_R2: 'shoot', GP_RS_X: 'look left right', GP_LB_L1: 'change camera', GP_Y_TRIANGLE: 'lights' };
  const driving = { GP_A_CROSS: 'handbrake', GP_B_CIRCLE: 'horn', GP_LS_X: 'steering', GP_RT_R2: 'accelerate', GP_RS_X: 'look left right', GP_LB_L1: 'change camera' };
  const flying = { GP_A_CROSS: 'boost', GP_B_CIRCLE: 'spacebrake', GP_LS_X: 'strafe left right', GP_RT_R2: 'fire guns', GP_RS_X: 'look left right', GP_LB_L1: 'change camera' };
  const got = (values, box) => { const r = gen.review(values).find((x) => x.key === box); return [r.status, r.label]; };
  assert.deepEqual(got(onFoot, 'GP_RS_X'), ['guess', 'OnFoot: Turn head left / right']);
  assert.deepEqual(got(onFoot, 'GP_LB_L1'), ['guess', 'OnFoot: Third person view']);
  assert.deepEqual(got(onFoot, 'GP_Y_TRIANGLE'), ['guess', 'OnFoot: Flashlight']);
  assert.deepEqual(got(onFoot, 'GP_RT_R2'), ['guess', 'OnFoot: Fire weapon']);
  assert.deepEqual(got(driving, 'GP_RS_X'), ['guess', 'Vehicle: Vehicle look left / right']);
  assert.deepEqual(got(driving, 'GP_LB_L1'), ['guess', 'Vehicle: Vehicle camera']);
  assert.deepEqual(got(flying, 'GP_RS_X'), ['exact', 'View: Look left / right']);
  assert.deepEqual(got(flying, 'GP_LB_L1'), ['guess', 'View: Cycle camera']);
  // On a stick kit the ship is the setting, but an on-foot action's own
  // name is still that action ("crouch"); its short forms are only
  // guessed, and so is its name when a ship's action has its words too
  // ("jump": the quantum jump).
  const stick = loadGenerator('x56');
  const ship = { S_TRG: 'fire guns', S_X: 'roll', S_D: 'boost' };
  const rows = stick.review({ ...ship, S_A: 'jump', S_B: 'torch' });
  assert.deepEqual(['S_A', 'S_B'].map((k) => rows.find((r) => r.key === k)).map((r) => [r.status, r.label]),
    [['guess', 'OnFoot: Jump'], ['guess', 'OnFoot: Flashlight']]);
  const crouch = stick.review({ ...ship, S_A: 'crouch' }).find((r) => r.key === 'S_A');
  assert.deepEqual([crouch.status, crouch.label], ['exact', 'OnFoot: Crouch']);
});

test('our own player wordings: no wrong action marked exact, at most 1 % wrong', (t) => {
  const s = scoreWordings();
  // The figures, for the test output.
  for (const line of figures(s).split('\n')) t.diagnostic(line);
  assert.ok(s.total >= 550);
  assert.deepEqual(s.wrongExactLines, []);
  assert.ok(s.wrong <= s.total * 0.01, `${s.wrong} wrong of ${s.total}`);
  assert.ok(s.right >= 0.94 * s.total, `${s.right} right of ${s.total}`);
  for (const lang of ['de', 'fr', 'es', 'nl']) assert.equal(s.byLang[lang].exact + s.byLang[lang].wrongExact, 0, `${lang}: none marked exact`);
});

// The players' set is held out: only its figures are printed. The
// thresholds hold what the matcher reaches on it.
test('held-out player wordings: figures within what the matcher reaches', (t) => {
  const s = scorePlayers();
  for (const line of playerFigures(s).split('\n')) t.diagnostic(line);
  assert.ok(s.total >= 300);
  assert.equal(s.wrongExact, 0, 'no wrong action marked exact');
  assert.ok(s.wrong <= 13, `${s.wrong} wrong of ${s.total}`);
  assert.ok(s.right >= 234, `${s.right} right of ${s.total}`);
  // Other languages: four in five right, none marked exact.
  for (const lang of ['de', 'fr', 'es']) {
    const g = s.byLang[lang];
    assert.ok(g.right >= 0.8 * g.total, `${lang}: ${g.right} right of ${g.total}`);
    assert.equal(g.exact + g.wrongExact, 0, `${lang}: none marked exact`);
  }
});

// The later held-out sets: their figures for the test output, and a floor
// at what the matcher reached when each was first measured.
test('later held-out player wordings: figures, and no fall below their first measure', (t) => {
  for (const [title, s, floor] of [
    ["second players' wordings (held out)", scorePlayers2(), 261],
    ["third players' wordings (held out)", scorePlayers3(), 322],
    ["fourth players' wordings (held out)", scorePlayers4(), 320],
    ["fifth players' wordings (held out)", scorePlayers5(), 340],
    ["sixth players' wordings (held out)", scorePlayers6(), 392],
    ["seventh players' wordings (held out)", scorePlayers7(), 315],
    ["eighth players' wordings (held out)", scorePlayers8(), 280],
  ]) {
    for (const line of playerFigures(s, title).split('\n')) t.diagnostic(line);
    assert.ok(s.right >= floor, `${title}: ${s.right} right of ${s.total}`);
  }
});
