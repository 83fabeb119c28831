#!/usr/bin/env node
// Renders an SVG at the usual icon sizes and packs the PNGs into one .ico
// (PNG-in-ICO, read by every Windows since Vista).
// Usage: make-icon.mjs <svg> <ico>
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [svg, out] = process.argv.slice(2);
const sizes = [16, 24, 32, 48, 64, 256];
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-ico-'));
const pngs = sizes.map((s) => {
  const file = path.join(tmp, `${s}.png`);
  execFileSync('rsvg-convert', ['-w', String(s), '-h', String(s), '-f', 'png', '-o', file, svg]);
  return fs.readFileSync(file);
});
fs.rmSync(tmp, { recursive: true, force: true });

const header = Buffer.alloc(6);
header.writeUInt16LE(0, 0);
header.writeUInt16LE(1, 2); // icon
header.writeUInt16LE(sizes.length, 4);
const entries = [];
let offset = 6 + 16 * sizes.length;
sizes.forEach((s, i) => {
  const e = Buffer.alloc(16);
  e.writeUInt8(s >= 256 ? 0 : s, 0);
  e.writeUInt8(s >= 256 ? 0 : s, 1);
  e.writeUInt16LE(1, 4); // planes
  e.writeUInt16LE(32, 6); // bits per pixel
  e.writeUInt32LE(pngs[i].length, 8);
  e.writeUInt32LE(offset, 12);
  offset += pngs[i].length;
  entries.push(e);
});
fs.writeFileSync(out, Buffer.concat([header, ...entries, ...pngs]));
