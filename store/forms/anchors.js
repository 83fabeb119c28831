// Where each control sits on its device's drawing, as [x, y] in the
// drawing's box (0..1 from the left, 0..1 from the top), and the outline
// of each device. The form puts every box beside the drawing and draws a
// leader line from the box to this point.

// A four-way hat: its four directions around a centre.
function hat(prefix, x, y, r = 0.035, suffixes = ['UP', 'RIGHT', 'DOWN', 'LEFT']) {
  const [u, ri, d, l] = suffixes.map((s) => (s.startsWith('B') ? s : `${prefix}_${s}`));
  // The pair is noted so that a mirrored drawing keeps right on the right.
  return { [u]: [x, y - r], [ri]: [x + r, y], [d]: [x, y + r], [l]: [x - r, y], [`pair:${ri}`]: l };
}
// Buttons spread evenly from one point to another.
function row(numbers, x0, y0, x1, y1) {
  const out = {};
  numbers.forEach((n, i) => {
    const t = numbers.length === 1 ? 0.5 : i / (numbers.length - 1);
    out['B' + n] = [x0 + (x1 - x0) * t, y0 + (y1 - y0) * t];
  });
  return out;
}
const range = (a, b) => Array.from({ length: b - a + 1 }, (_, i) => a + i);

// The outline of each device, as shapes in the same 0..1 box:
// ['grip', x, y, w, h] rounded body, ['box', x, y, w, h], ['stem', x, y0, y1],
// ['lever', x, y0, y1] a throttle lever with its handle.
export const DRAWINGS = {
  x56stick: {
    shapes: [['box', 0.22, 0.82, 0.56, 0.14], ['stem', 0.5, 0.62, 0.82], ['grip', 0.3, 0.02, 0.4, 0.62]],
    at: {
      POV_UP: [0.5, 0.04], POV_RIGHT: [0.535, 0.075], POV_DOWN: [0.5, 0.11], POV_LEFT: [0.465, 0.075],
      ...hat('H1', 0.39, 0.19), ...hat('H2', 0.61, 0.19),
      A: [0.66, 0.31], B: [0.5, 0.27], STK: [0.6, 0.39], MINI_X: [0.64, 0.42], MINI_Y: [0.57, 0.43],
      D: [0.4, 0.34], TRG: [0.32, 0.42], LVR: [0.35, 0.58],
      X: [0.3, 0.89], Y: [0.5, 0.86], TWIST: [0.68, 0.89],
    },
  },
  x56throttle: {
    shapes: [['box', 0.08, 0.62, 0.84, 0.34], ['lever', 0.36, 0.03, 0.62], ['lever', 0.62, 0.03, 0.62]],
    at: {
      E: [0.27, 0.13], F: [0.36, 0.06], G: [0.62, 0.06], H: [0.71, 0.13], I: [0.3, 0.2],
      ...hat('H3', 0.4, 0.15, 0.03), ...hat('H4', 0.64, 0.18, 0.03),
      STK: [0.56, 0.11], MINI_X: [0.53, 0.14], MINI_Y: [0.59, 0.14], SLD: [0.66, 0.25],
      LEFT_LEVER: [0.36, 0.5], RIGHT_LEVER: [0.62, 0.5],
      SW1_UP: [0.2, 0.7], SW1_DOWN: [0.2, 0.76], SW2_UP: [0.3, 0.7], SW2_DOWN: [0.3, 0.76],
      SW3_UP: [0.4, 0.7], SW3_DOWN: [0.4, 0.76],
      T1_UP: [0.2, 0.84], T1_DOWN: [0.2, 0.9], T2_UP: [0.3, 0.84], T2_DOWN: [0.3, 0.9],
      T3_UP: [0.4, 0.84], T3_DOWN: [0.4, 0.9], T4_UP: [0.5, 0.84], T4_DOWN: [0.5, 0.9],
      R3: [0.64, 0.72], R4: [0.76, 0.72],
      LL28: [0.62, 0.84], LL29: [0.7, 0.84], LL30: [0.78, 0.84], LL31: [0.86, 0.84],
      SLIDER1: [0.84, 0.66], SLIDER2: [0.88, 0.72],
    },
  },
  t16: {
    shapes: [['box', 0.1, 0.74, 0.8, 0.22], ['stem', 0.5, 0.6, 0.74], ['grip', 0.33, 0.04, 0.34, 0.58]],
    at: {
      B3: [0.4, 0.07], B4: [0.6, 0.07], ...hat('HAT', 0.5, 0.14, 0.035), B2: [0.63, 0.25], B1: [0.35, 0.32],
      ...row(range(5, 7), 0.14, 0.8, 0.3, 0.8), ...row(range(8, 10), 0.14, 0.9, 0.3, 0.9),
      ...row(range(11, 13), 0.7, 0.8, 0.86, 0.8), ...row(range(14, 16), 0.7, 0.9, 0.86, 0.9),
      X: [0.4, 0.68], Y: [0.5, 0.64], TWIST: [0.6, 0.68], WHEEL: [0.5, 0.92],
    },
  },
  twcs: {
    shapes: [['box', 0.1, 0.64, 0.8, 0.32], ['lever', 0.5, 0.04, 0.64]],
    at: {
      B1: [0.3, 0.2], ...hat('', 0.6, 0.14, 0.035, ['B7', 'B8', 'B9', 'B10']),
      ...hat('', 0.44, 0.3, 0.035, ['B11', 'B12', 'B13', 'B14']), ...hat('POV', 0.7, 0.3, 0.035),
      MINI_X: [0.36, 0.12], MINI_Y: [0.42, 0.08],
      ...row(range(2, 6), 0.58, 0.42, 0.76, 0.46), ROCKER: [0.5, 0.9], WHEEL: [0.82, 0.7], THROTTLE: [0.5, 0.56],
    },
  },
  solr: {
    shapes: [['box', 0.1, 0.74, 0.8, 0.22], ['stem', 0.5, 0.62, 0.74], ['grip', 0.32, 0.03, 0.36, 0.6]],
    at: {
      ...hat('HAT', 0.5, 0.09, 0.035), B40: [0.5, 0.09], ...row(range(3, 8), 0.36, 0.18, 0.66, 0.18),
      ...row(range(20, 23), 0.4, 0.26, 0.6, 0.26), B1: [0.33, 0.34], B2: [0.33, 0.4],
      ...row([9, 10, 11], 0.6, 0.34, 0.66, 0.46), ...row(range(35, 39), 0.38, 0.5, 0.64, 0.5),
      ...row(range(12, 19), 0.14, 0.8, 0.86, 0.8), B29: [0.2, 0.9], B30: [0.3, 0.9],
      X: [0.4, 0.68], Y: [0.5, 0.65], TWIST: [0.6, 0.68], LEVER: [0.8, 0.9],
    },
  },
  solr6: {
    shapes: [['box', 0.1, 0.66, 0.8, 0.3], ['lever', 0.5, 0.04, 0.66]],
    at: {
      ...hat('POV', 0.62, 0.12, 0.035), ...hat('', 0.42, 0.18, 0.035, ['B7', 'B8', 'B9', 'B10']),
      ...hat('', 0.58, 0.3, 0.035, ['B11', 'B12', 'B13', 'B14']), B1: [0.3, 0.26],
      ...row(range(2, 6), 0.36, 0.42, 0.66, 0.42), THROTTLE: [0.5, 0.58], RUDDER: [0.5, 0.2], KNOB: [0.8, 0.74],
    },
  },
  gpro: {
    shapes: [['box', 0.44, 0.62, 0.12, 0.34], ['box', 0.16, 0.5, 0.68, 0.1], ['grip', 0.1, 0.12, 0.14, 0.48], ['grip', 0.76, 0.12, 0.14, 0.48],
      ['box', 0.02, 0.78, 0.3, 0.18]],
    at: {
      ...hat('POV', 0.17, 0.2, 0.035), B1: [0.2, 0.34], B2: [0.83, 0.2], B3: [0.78, 0.3], B4: [0.88, 0.3],
      B5: [0.3, 0.55], B6: [0.38, 0.55], B7: [0.62, 0.55], B8: [0.7, 0.55],
      TURN: [0.5, 0.72], PUSH: [0.5, 0.84],
      BLACK: [0.08, 0.8], BLUE: [0.17, 0.8], RED: [0.26, 0.8],
      B15: [0.08, 0.9], B16: [0.08, 0.95], B17: [0.17, 0.9], B18: [0.17, 0.95], B19: [0.26, 0.9], B20: [0.26, 0.95],
    },
  },
  aeromax: {
    shapes: [['box', 0.14, 0.78, 0.72, 0.18], ['stem', 0.5, 0.64, 0.78], ['grip', 0.3, 0.02, 0.4, 0.62]],
    at: {
      // A hat or switch reports one button per direction, and another
      // number in its second position: 13 and 25 share a place.
      ...hat('', 0.4, 0.1, 0.035, ['B13', 'B14', 'B15', 'B16']), ...hat('', 0.415, 0.115, 0.035, ['B25', 'B26', 'B27', 'B28']),
      ...hat('', 0.6, 0.1, 0.035, ['B17', 'B18', 'B19', 'B20']), ...hat('', 0.615, 0.115, 0.035, ['B29', 'B30', 'B31', 'B32']),
      ...hat('', 0.5, 0.24, 0.035, ['B21', 'B22', 'B23', 'B24']), ...hat('', 0.515, 0.255, 0.035, ['B33', 'B34', 'B35', 'B36']),
      B1: [0.32, 0.36], B2: [0.32, 0.42], B3: [0.5, 0.04], B4: [0.66, 0.3], B5: [0.36, 0.52], B6: [0.64, 0.38],
      MINI_X: [0.67, 0.42], MINI_Y: [0.61, 0.44], ...row(range(7, 12), 0.42, 0.48, 0.62, 0.56),
      BRAKE: [0.68, 0.56], X: [0.36, 0.72], Y: [0.5, 0.7], TWIST: [0.64, 0.72],
    },
  },
  vmax: {
    shapes: [['box', 0.06, 0.56, 0.88, 0.4], ['lever', 0.3, 0.04, 0.56], ['lever', 0.7, 0.04, 0.56]],
    at: {
      ...row(range(1, 4), 0.24, 0.07, 0.24, 0.2), ...row(range(5, 8), 0.36, 0.07, 0.36, 0.2),
      ...row(range(9, 11), 0.64, 0.1, 0.64, 0.2), ...row(range(12, 14), 0.76, 0.1, 0.76, 0.2),
      B15: [0.7, 0.05], MINI_X: [0.74, 0.07], MINI_Y: [0.66, 0.07],
      LEFT_LEVER: [0.3, 0.42], RIGHT_LEVER: [0.7, 0.42],
      ...row(range(16, 23), 0.12, 0.62, 0.88, 0.62), ...row(range(24, 31), 0.12, 0.7, 0.88, 0.7),
      ...row(range(32, 39), 0.12, 0.78, 0.88, 0.78), ...row(range(40, 46), 0.12, 0.86, 0.64, 0.86),
      AUX: [0.76, 0.91], DIAL_SR: [0.82, 0.86], DIAL_DL: [0.9, 0.91],
    },
  },
  gamepad: {
    shapes: [['pad']],
    at: {
      LT_L2: [0.2, 0.2], RT_R2: [0.8, 0.2], LB_L1: [0.25, 0.265], RB_R1: [0.75, 0.265],
      Y_TRIANGLE: [0.73, 0.37], B_CIRCLE: [0.8, 0.45], A_CROSS: [0.73, 0.53], X_SQUARE: [0.66, 0.45],
      ...hat('DPAD', 0.35, 0.58, 0.045), VIEW_CREATE: [0.42, 0.36], MENU_OPTIONS: [0.58, 0.36],
      LS_PRESS: [0.25, 0.45], LS_X: [0.21, 0.45], LS_Y: [0.25, 0.41],
      RS_PRESS: [0.62, 0.6], RS_X: [0.66, 0.6], RS_Y: [0.62, 0.64],
    },
  },
};

// Each hat's right and left, taken out of the positions.
for (const dev of Object.values(DRAWINGS)) {
  dev.pairs = [];
  for (const key of Object.keys(dev.at)) {
    if (!key.startsWith('pair:')) continue;
    dev.pairs.push([key.slice(5), dev.at[key]]);
    delete dev.at[key];
  }
}

// Devices whose buttons carry numbers only: the form says how to find one.
export const NUMBERED = new Set(['t16', 'twcs', 'solr', 'solr6', 'gpro', 'aeromax', 'vmax']);

// Devices whose left-handed model is the mirror image of the right-handed.
export const MIRRORED = new Set(['solr', 'aeromax']);
