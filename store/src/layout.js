// The layout writer: review rows to the game's layout file (the actions
// each control binds, the game's defaults cleared on the inputs it uses,
// inverted axes), the profile's name, file name and console command, and
// the game's mappings folder.
import { fits, targets } from './choice.js';

var DEFAULT_NAME = 'MyLayout';
var DEFAULT_INSTALL = 'C:\\Program Files\\Roberts Space Industries\\StarCitizen';

export function makeLayout(DATA) {
  var controls = DATA.controls;
  var keys = Object.keys(controls);
  // The choices are read on the first layout written, not on load.
  var choices = null, byLabel = {};
  function readChoices() {
    if (choices) return;
    choices = DATA.choices;
    for (var c = 0; c < choices.length; c++) byLabel[choices[c].label] = choices[c];
  }
  var byName = {};
  for (var k = 0; k < keys.length; k++) byName[controls[keys[k]].name] = keys[k];
  var has = function (o, key) { return Object.prototype.hasOwnProperty.call(o, key); };

  // A profile name the game and the host both accept: letters, digits and
  // "_" only, at most 80 of them, never empty.
  function cleanName(text) {
    var s;
    try { s = String(text == null ? '' : text); } catch (e) { s = ''; }
    s = s
      .normalize('NFD').replace(/[\u0300-\u036f]/g, '')
      .replace(/[\s\-]+/g, '_')
      .replace(/[^A-Za-z0-9_]/g, '')
      .replace(/_+/g, '_')
      .replace(/^_+|_+$/g, '');
    s = s.slice(0, 80).replace(/_+$/, '');
    return s || DEFAULT_NAME;
  }

  function attr(v) {
    return String(v).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
      .replace(/"/g, '&quot;').replace(/'/g, '&apos;');
  }

  function controlOf(row) {
    if (row.key && Object.prototype.hasOwnProperty.call(controls, row.key)) return controls[row.key];
    if (typeof row.name === 'string' && Object.prototype.hasOwnProperty.call(byName, row.name)) return controls[byName[row.name]];
    return null;
  }


  // How firmly a row holds its action: the player's own pick, then an
  // exact match, then a guess.
  function firmness(row) {
    return row.fixed ? 3 : row.status === 'exact' ? 2 : 1;
  }

  // The game's default actions on an input of a device: for a joystick or
  // gamepad input, those bound to it alone or pressed with it after a held
  // modifier ("shoulderl+a" fires when a is pressed). A stick axis also
  // covers the stick's four pushes ("thumbl_up").
  function defaultsOn(slot, input) {
    var table = (DATA.defaults || {})[slot.slice(0, 2)] || {};
    var names = [input];
    var stick = /^thumb([lr])([xy])$/.exec(input);
    if (stick) names = stick[2] === 'x' ? [input, 'thumb' + stick[1] + '_left', 'thumb' + stick[1] + '_right']
      : [input, 'thumb' + stick[1] + '_up', 'thumb' + stick[1] + '_down'];
    var out = [];
    for (var i = 0; i < names.length; i++) out = out.concat(table[names[i]] || []);
    return out;
  }

  function layoutXml(name, bound, cleared, inverted) {
    var out = [];
    out.push('<ActionMaps version="1" optionsVersion="2" rebindVersion="2" profileName="' + attr(name) + '">');
    out.push(' <CustomisationUIHeader label="' + attr(name) + '" description="" image="">');
    out.push('  <devices>');
    out.push('   <keyboard instance="1"/>');
    out.push('   <mouse instance="1"/>');
    for (var d = 0; d < DATA.devices.length; d++) {
      out.push('   <' + DATA.devices[d].type + ' instance="' + DATA.devices[d].instance + '"/>');
    }
    out.push('  </devices>');
    out.push(' </CustomisationUIHeader>');
    for (d = 0; d < DATA.devices.length; d++) {
      var dev = DATA.devices[d];
      var head = ' <options type="' + dev.type + '" instance="' + dev.instance + '"' +
        (dev.product ? ' Product="' + attr(dev.product) + '"' : '');
      var flips = inverted[dev.slot] || [];
      if (!flips.length) { out.push(head + '/>'); continue; }
      out.push(head + '>');
      for (var f = 0; f < flips.length; f++) out.push('  <' + flips[f] + ' invert="1"/>');
      out.push(' </options>');
    }
    out.push(' <modifiers />');
    // Action maps and actions in the order of the choice list, so the same
    // bindings always give the same file; cleared defaults after them.
    var maps = [], perMap = {};
    function add(map, action, input) {
      if (!perMap[map]) { perMap[map] = []; maps.push(map); }
      perMap[map].push([action, input]);
    }
    for (var c = 0; c < choices.length; c++) {
      var entry = bound[choices[c].label];
      if (!entry) continue;
      var input = entry.control.device + '_' + entry.control.input;
      var ts = targets(choices[c]);
      for (var t = 0; t < ts.length; t++) add(ts[t].split('/')[0], ts[t].split('/')[1], input);
    }
    for (var i = 0; i < cleared.length; i++) add(cleared[i][0].split('/')[0], cleared[i][0].split('/')[1], cleared[i][1]);
    for (var m = 0; m < maps.length; m++) {
      out.push(' <actionmap name="' + attr(maps[m]) + '">');
      for (var a = 0; a < perMap[maps[m]].length; a++) {
        var e = perMap[maps[m]][a];
        out.push('  <action name="' + attr(e[0]) + '">');
        out.push('   <rebind input="' + attr(e[1]) + '"/>');
        out.push('  </action>');
      }
      out.push(' </actionmap>');
    }
    out.push('</ActionMaps>');
    return out.join('\n') + '\n';
  }

  // Never throws: the page calls it after every keystroke, also while rows
  // are still unmatched. Rows without a usable action are left out.
  function build(rows, profileName) {
    try {
      return buildLayout(rows, profileName);
    } catch (e) {
      var name = DEFAULT_NAME;
      try { name = cleanName(profileName); } catch (e2) { /* keep the default */ }
      return { fileName: 'layout_' + name + '.xml', command: 'pp_rebindkeys layout_' + name, xml: layoutXml(name, {}, [], {}), conflicts: [] };
    }
  }

  // A conflict's action as pages show it: they show the piece between the
  // first and the second "/", so the action's name goes there, its own
  // slashes ("Strafe up / down") written as division slashes; the game's
  // id of the action follows.
  function conflictAction(choice, clash) {
    var group = choice.label.replace(/: .*$/, '');
    var name = choice.label.slice(group.length + 2) || choice.label;
    return group + '/' + name.replace(/\//g, '\u2215') + '/' + clash;
  }

  function buildLayout(rows, profileName) {
    var name = cleanName(profileName);
    var fileName = 'layout_' + name + '.xml';
    readChoices();
    var list = Array.isArray(rows) ? rows : [];
    // The usable rows, firmest first, then in form order; the controls
    // the player emptied.
    var usable = [], emptied = [];
    for (var i = 0; i < list.length; i++) {
      var row = list[i];
      if (!row || typeof row !== 'object' || row.status === 'unmatched' || row.status === 'unbound') continue;
      var control = controlOf(row);
      var choice = has(byLabel, row.label) ? byLabel[row.label] : null;
      if (control && choice && choice.clear) emptied.push(control);
      if (!control || !choice || !choice.action || !fits(choice.kind, control.kind)) continue;
      usable.push({ at: i, firm: firmness(row), control: control, choice: choice });
    }
    usable.sort(function (x, y) { return y.firm - x.firm || x.at - y.at; });
    // The game holds one joystick input and one gamepad input per action:
    // a second control on the same action is a conflict, and the firmer
    // row keeps it.
    var holder = {}, bound = {}, conflicts = [], inverted = {};
    for (i = 0; i < usable.length; i++) {
      var u = usable[i], ts = targets(u.choice), clash = null, t;
      for (t = 0; t < ts.length; t++) if (has(holder, ts[t])) { clash = ts[t]; break; }
      if (clash) {
        conflicts.push({ at: u.at, action: conflictAction(u.choice, clash), dropped: u.control.name, kept: holder[clash] });
        continue;
      }
      for (t = 0; t < ts.length; t++) holder[ts[t]] = u.control.name;
      bound[u.choice.label] = { choice: u.choice, control: u.control };
      if (u.choice.invert) {
        var flips = inverted[u.control.device] = inverted[u.control.device] || [];
        if (flips.indexOf(u.choice.invert) < 0) flips.push(u.choice.invert);
      }
    }
    conflicts.sort(function (x, y) { return x.at - y.at; });
    // The layout lands on top of the current bindings: the game's default
    // actions on every input it uses or empties are cleared, unless the
    // layout binds them itself, so one press fires one action.
    var cleared = [], gone = {}, uses = emptied.slice();
    for (var label in bound) uses.push(bound[label].control);
    // js1 before js2: a default is cleared on the first device using its input.
    uses.sort(function (x, y) { return x.device < y.device ? -1 : x.device > y.device ? 1 : 0; });
    for (var n = 0; n < uses.length; n++) {
      var ctl = uses[n];
      var defaults = defaultsOn(ctl.device, ctl.input);
      for (var d = 0; d < defaults.length; d++) {
        var id = defaults[d];
        if (has(holder, id) || has(gone, id)) continue;
        gone[id] = true;
        cleared.push([id, ctl.device + '_ ']);
      }
    }
    cleared.sort(function (x, y) { return x[0] < y[0] ? -1 : x[0] > y[0] ? 1 : 0; });
    return {
      fileName: fileName,
      command: 'pp_rebindkeys ' + fileName.slice(0, -4),
      xml: layoutXml(name, bound, cleared, inverted),
      conflicts: conflicts.map(function (c) { return { action: c.action, dropped: c.dropped, kept: c.kept }; }),
    };
  }

  // The game's mappings folder of a channel below an install folder.
  function mappingsPath(folder, channel) {
    var base = String(folder == null ? '' : folder).replace(/[\\\/]+$/, '') || DEFAULT_INSTALL;
    var ch = String(channel == null ? '' : channel) || 'LIVE';
    return base + '\\' + ch + '\\user\\client\\0\\controls\\mappings';
  }

  return { cleanName: cleanName, build: build, mappingsPath: mappingsPath };
}
