// The devices of the kits and their controls, numbered as the devices report
// them: buttons 1-based as the game counts them (button1 is the browser's
// button 0 shown as 1), axes by their 0-based report index, which the game
// names x, y, z, rotx, roty, rotz, slider1, slider2. The numbers and labels
// are those of the page's device profiles, so the tester, the forms and the
// layouts all talk about the same switch.
//
// A control: [box suffix, label, input, kind]. The kit adds a box prefix and
// the game device (js1, js2, gp1). `profiles` names the page's device
// profiles of the same device.

const AXES = ['x', 'y', 'z', 'rotx', 'roty', 'rotz', 'slider1', 'slider2'];
const DIRS = ['up', 'right', 'down', 'left'];

function btn(n, label, suffix = 'B' + n) {
  return [suffix, label ? `${label} (${n})` : `Button ${n}`, 'button' + n, 'button'];
}
function buttons(from, to) {
  const out = [];
  for (let n = from; n <= to; n++) out.push(btn(n));
  return out;
}
// A four-way hat made of four buttons, in the order up, right, down, left.
function hat4(tag, nums) {
  return DIRS.map((d, i) => [`${tag}_${d.toUpperCase()}`, `${tag} ${d} (${nums[i]})`, 'button' + nums[i], 'button']);
}
// A four-way hat whose boxes keep the plain button names (B7 ... B10).
function hatKeys(tag, nums) {
  return DIRS.map((d, i) => ['B' + nums[i], `${tag} ${d} (${nums[i]})`, 'button' + nums[i], 'button']);
}
// The device's point-of-view hat, which the game reads as hat1.
function pov(tag, label = tag) {
  return DIRS.map((d) => [`${tag}_${d.toUpperCase()}`, `${label} ${d}`, 'hat1_' + d, 'button']);
}
function axis(i, suffix, label) {
  return [suffix, label, AXES[i], 'axis'];
}

export const DEVICES = {
  x56stick: {
    profiles: ['x56stick'],
    name: 'Logitech X56 Stick',
    shape: 'stick',
    type: 'joystick',
    product: 'Saitek Pro Flight X-56 Rhino Stick  {22210738-0000-0000-0000-504944564944}',
    controls: [
      btn(1, 'Trigger TRG', 'TRG'), btn(2, 'Button A', 'A'), btn(3, 'Button B', 'B'),
      btn(4, 'Mini-stick press STK', 'STK'), btn(5, 'Button D', 'D'), btn(6, 'Pinky lever LVR', 'LVR'),
      ...hat4('H1', [7, 8, 9, 10]), ...hat4('H2', [11, 12, 13, 14]), ...pov('POV'),
      axis(0, 'X', 'Stick X'), axis(1, 'Y', 'Stick Y'), axis(5, 'TWIST', 'Twist'),
      axis(3, 'MINI_X', 'Mini-stick X'), axis(4, 'MINI_Y', 'Mini-stick Y'),
    ],
    callouts: ['TRG trigger', 'A, B, D buttons', 'H1, H2 four-way hats', 'POV hat', 'STK mini-stick', 'LVR pinky lever', 'Twist'],
  },
  x56throttle: {
    profiles: ['x56throttle'],
    name: 'Logitech X56 Throttle',
    shape: 'throttle',
    type: 'joystick',
    product: 'Saitek Pro Flight X-56 Rhino Throttle  {A2210738-0000-0000-0000-504944564944}',
    controls: [
      btn(1, 'Button E', 'E'), btn(2, 'Button F', 'F'), btn(3, 'Button G', 'G'),
      btn(5, 'Button H', 'H'), btn(4, 'Button I', 'I'),
      btn(6, 'SW1 up', 'SW1_UP'), btn(7, 'SW1 down', 'SW1_DOWN'),
      btn(8, 'SW2 up', 'SW2_UP'), btn(9, 'SW2 down', 'SW2_DOWN'),
      btn(10, 'SW3 up', 'SW3_UP'), btn(11, 'SW3 down', 'SW3_DOWN'),
      btn(12, 'TGL1 up', 'T1_UP'), btn(13, 'TGL1 down', 'T1_DOWN'),
      btn(14, 'TGL2 up', 'T2_UP'), btn(15, 'TGL2 down', 'T2_DOWN'),
      btn(16, 'TGL3 up', 'T3_UP'), btn(17, 'TGL3 down', 'T3_DOWN'),
      btn(18, 'TGL4 up', 'T4_UP'), btn(19, 'TGL4 down', 'T4_DOWN'),
      ...hat4('H3', [20, 21, 22, 23]), ...hat4('H4', [24, 25, 26, 27]),
      btn(28, 'LL', 'LL28'), btn(29, 'LL', 'LL29'), btn(30, 'LL', 'LL30'), btn(31, 'LL', 'LL31'),
      btn(32, 'Mini-stick press STK', 'STK'), btn(33, 'Slide SLD', 'SLD'),
      axis(0, 'LEFT_LEVER', 'Left lever'), axis(1, 'RIGHT_LEVER', 'Right lever'),
      axis(2, 'R3', 'Knob R3'), axis(5, 'R4', 'Knob R4'),
      axis(3, 'MINI_X', 'Mini-stick X'), axis(4, 'MINI_Y', 'Mini-stick Y'),
      axis(6, 'SLIDER1', 'Slider 1'), axis(7, 'SLIDER2', 'Slider 2'),
    ],
    callouts: ['E, F, G, H, I buttons', 'SW1-SW3 switches', 'TGL1-TGL4 toggles', 'H3, H4 four-way hats', 'LL buttons', 'R3, R4 knobs', 'Two levers'],
  },
  t16: {
    profiles: ['t16r', 't16l'],
    name: 'Thrustmaster T.16000M',
    shape: 'stick',
    type: 'joystick',
    product: 'T.16000M  {B10A044F-0000-0000-0000-504944564944}',
    controls: [
      btn(1, 'Trigger'), btn(2, 'Thumb button'), btn(3, 'Head button left'), btn(4, 'Head button right'),
      ...buttons(5, 16), ...pov('HAT', 'Hat'),
      axis(0, 'X', 'Stick X'), axis(1, 'Y', 'Stick Y'), axis(5, 'TWIST', 'Twist'), axis(6, 'WHEEL', 'Base wheel'),
    ],
    callouts: ['1 trigger', '2, 3, 4 head buttons', 'Hat', '5-10 and 11-16 base keys', 'Twist', 'Base wheel'],
  },
  twcs: {
    profiles: ['twcs'],
    name: 'Thrustmaster TWCS Throttle',
    shape: 'throttle',
    type: 'joystick',
    // Only the identifier part of this device's product text is known.
    product: '{B687044F-0000-0000-0000-504944564944}',
    controls: [
      btn(1, 'Thumb button'), ...buttons(2, 6),
      ...hatKeys('7-10', [7, 8, 9, 10]), ...hatKeys('11-14', [11, 12, 13, 14]),
      ...pov('POV'),
      axis(2, 'THROTTLE', 'Throttle'), axis(0, 'MINI_X', 'Mini-stick X'), axis(1, 'MINI_Y', 'Mini-stick Y'),
      axis(5, 'ROCKER', 'Rocker'), axis(6, 'WHEEL', 'Antenna wheel'),
    ],
    callouts: ['1 thumb button', '7-10, 11-14 four-way hats', 'POV hat', 'Mini-stick', 'Rocker', 'Antenna wheel'],
  },
  solr: {
    profiles: ['solrR', 'solrL'],
    name: 'Thrustmaster SOL-R flightstick',
    shape: 'stick',
    type: 'joystick',
    controls: [
      ...buttons(1, 23), btn(29), btn(30), ...buttons(35, 40), ...pov('HAT', 'Hat'),
      axis(0, 'X', 'Stick X'), axis(1, 'Y', 'Stick Y'), axis(5, 'TWIST', 'Twist'), axis(2, 'LEVER', 'Base lever'),
    ],
    callouts: ['1/2 two-stage trigger', '40 hat with press', '36-38 and 9-11 switches', '20-23 hat', 'Base lever', 'Twist'],
  },
  solr6: {
    profiles: ['solr6'],
    name: 'Thrustmaster SOL-R 6 Throttle',
    shape: 'throttle',
    type: 'joystick',
    controls: [
      btn(1, 'Thumb button'), ...buttons(2, 6),
      ...hatKeys('7-10', [7, 8, 9, 10]), ...hatKeys('11-14', [11, 12, 13, 14]),
      ...pov('POV', 'PoV'),
      axis(2, 'THROTTLE', 'Throttle lever'), axis(5, 'RUDDER', 'Rudder (twist)'), axis(6, 'KNOB', 'Antenna knob'),
    ],
    callouts: ['PoV hat', '7-10, 11-14 four-way hats', '1 thumb button', '2-6 buttons', 'Rudder twist', 'Antenna knob'],
  },
  gpro: {
    profiles: ['gpro'],
    name: 'Logitech G PRO Flight Yoke',
    shape: 'yoke',
    type: 'joystick',
    controls: [
      btn(1, 'Back trigger'), btn(2), btn(3), btn(4), btn(5), btn(6), btn(7), btn(8),
      ...buttons(15, 20), ...pov('POV'),
      axis(0, 'TURN', 'Yoke turn'), axis(1, 'PUSH', 'Yoke push / pull'),
      axis(2, 'BLACK', 'Black lever'), axis(3, 'BLUE', 'Blue lever'), axis(4, 'RED', 'Red lever'),
    ],
    callouts: ['POV hat', '1 back trigger', '3/4, 5/6, 7/8 buttons', '15-20 quadrant rockers', 'Black, blue, red levers'],
  },
  aeromax: {
    profiles: ['vpAeroR', 'vpAeroL', 'vpAeroRZ', 'vpAeroLZ'],
    name: 'VIRPIL CDT-AeroMax',
    shape: 'stick',
    type: 'joystick',
    controls: [
      ...buttons(1, 36),
      axis(0, 'X', 'Stick X'), axis(1, 'Y', 'Stick Y'), axis(2, 'TWIST', 'Twist (Z)'),
      axis(3, 'MINI_X', 'Mini-stick X (RX)'), axis(4, 'MINI_Y', 'Mini-stick Y (RY)'), axis(5, 'BRAKE', 'Brake lever (RZ)'),
    ],
    callouts: ['1-12 buttons', '13/25 to 24/36 hats and switches', '6 mini-stick', 'Brake lever', 'Twist'],
  },
  vmax: {
    profiles: ['vmax'],
    name: 'VIRPIL VPC VMAX Prime Throttle',
    shape: 'throttle',
    type: 'joystick',
    controls: [
      ...buttons(1, 46),
      axis(3, 'LEFT_LEVER', 'Left lever (RX)'), axis(4, 'RIGHT_LEVER', 'Right lever (RY)'), axis(5, 'AUX', 'Aux lever (RZ)'),
      axis(0, 'MINI_X', 'Mini-stick X'), axis(1, 'MINI_Y', 'Mini-stick Y'),
      axis(6, 'DIAL_SR', 'Dial SR'), axis(7, 'DIAL_DL', 'Dial DL'),
    ],
    callouts: ['1-46 buttons', '15 mini-stick', 'Left and right levers', 'Aux lever', 'Dials SR, DL'],
  },
  gamepad: {
    profiles: ['xbox', 'ps5'],
    name: 'Gamepad',
    shape: 'gamepad',
    type: 'gamepad',
    product: 'Controller (Gamepad)',
    // Labels per form: Xbox first, PS5 second. Both forms use these boxes.
    controls: [
      ['A_CROSS', ['A', 'Cross'], 'a', 'button'],
      ['B_CIRCLE', ['B', 'Circle'], 'b', 'button'],
      ['X_SQUARE', ['X', 'Square'], 'x', 'button'],
      ['Y_TRIANGLE', ['Y', 'Triangle'], 'y', 'button'],
      ['LB_L1', ['LB', 'L1'], 'shoulderl', 'button'],
      ['RB_R1', ['RB', 'R1'], 'shoulderr', 'button'],
      ['LT_L2', ['LT', 'L2'], 'triggerl_btn', 'button'],
      ['RT_R2', ['RT', 'R2'], 'triggerr_btn', 'button'],
      ['VIEW_CREATE', ['View', 'Create'], 'back', 'button'],
      ['MENU_OPTIONS', ['Menu', 'Options'], 'start', 'button'],
      ['LS_PRESS', ['Left stick press (LS)', 'Left stick press (L3)'], 'thumbl', 'button'],
      ['RS_PRESS', ['Right stick press (RS)', 'Right stick press (R3)'], 'thumbr', 'button'],
      ['DPAD_UP', ['D-pad up', 'D-pad up'], 'dpad_up', 'button'],
      ['DPAD_DOWN', ['D-pad down', 'D-pad down'], 'dpad_down', 'button'],
      ['DPAD_LEFT', ['D-pad left', 'D-pad left'], 'dpad_left', 'button'],
      ['DPAD_RIGHT', ['D-pad right', 'D-pad right'], 'dpad_right', 'button'],
      ['LS_X', ['Left stick X', 'Left stick X'], 'thumblx', 'axis'],
      ['LS_Y', ['Left stick Y', 'Left stick Y'], 'thumbly', 'axis'],
      ['RS_X', ['Right stick X', 'Right stick X'], 'thumbrx', 'axis'],
      ['RS_Y', ['Right stick Y', 'Right stick Y'], 'thumbry', 'axis'],
    ],
    callouts: ['Face buttons', 'Bumpers and triggers', 'D-pad', 'Two sticks, press to click'],
  },
};

export const GAME_AXES = AXES;
