// Soak: the host driven by a loop that backs up, restores, lists, previews
// and imports, for 30 minutes (KVN_SOAK_SECONDS shortens it). Resident
// memory and open handles after warm-up are compared with those at the end.
// Goal: the end equals the warm-up (no growth beyond noise).
// Starts a host on port 47815: run it in a network namespace of its own
// (unshare --net bash -c 'ip link set lo up && node bench/soak.bench.mjs').
import fs from 'node:fs';
import path from 'node:path';

import { startHost } from '../tests/host.mjs';

const seconds = Number(process.env.KVN_SOAK_SECONDS || 1800);
const warmup = Math.min(60, seconds / 10);

const host = await startHost();
const pid = host.pid;
const live = path.join(host.sandbox.dir, 'Games', 'StarCitizen', 'LIVE');
const files = {
  'user/client/0/Profiles/default/actionmaps.xml': '<ActionMaps>' + 'a'.repeat(200000) + '</ActionMaps>',
  'user/client/0/Profiles/default/attributes.xml': '<Attributes/>',
  'user/client/0/controls/mappings/layout_Main.xml': '<ActionMaps profileName="Main"/>',
  'user/client/0/customcharacters/Pilot.chf': 'face'.repeat(10000),
  'user.cfg': 'r_DisplayInfo = 0\n',
};
for (const [rel, text] of Object.entries(files)) {
  fs.mkdirSync(path.dirname(path.join(live, rel)), { recursive: true });
  fs.writeFileSync(path.join(live, rel), text);
}
await call('/api/sc/addfolder', { folder: path.dirname(live) });
const backups = path.join(host.sandbox.env.USERPROFILE, 'Documents', 'Korvane', 'Backups');

async function call(route, body, query = '') {
  const init = { headers: { 'X-KVN-Token': host.token, 'Content-Type': 'application/json' } };
  if (body !== undefined) Object.assign(init, { method: 'POST', body: body instanceof Uint8Array ? body : JSON.stringify(body) });
  const res = await fetch(host.base + route + query, init);
  const text = await res.text();
  // Another test's stand-in game (a process named StarCitizen.exe) blocks
  // restores while it runs: wait it out.
  if (res.status === 400 && text.includes('Close Star Citizen first')) {
    await new Promise((r) => setTimeout(r, 1000));
    return call(route, body, query);
  }
  if (res.status !== 200) throw new Error(`${route}: ${res.status} ${text}`);
  return route.endsWith('/download') ? text : JSON.parse(text);
}

function usage() {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return { rssKb: Number(status.match(/VmRSS:\s+(\d+)/)[1]), handles: fs.readdirSync(`/proc/${pid}/fd`).length,
    threads: Number(status.match(/Threads:\s+(\d+)/)[1]) };
}

// One round of what a player does, the backups folder kept to its newest 20.
async function round(i) {
  const made = await call('/api/sc/backup', { path: live });
  const settings = await call('/api/sc/settings/backup', { path: live });
  await call('/api/sc/backups');
  await call('/api/sc/settings/state');
  await call('/api/sc/settings/preview', { name: settings.backup.name, path: live, parts: ['bindings', 'options', 'characters', 'usercfg'] });
  await call('/api/sc/restore', { name: made.backup.name, path: live });
  await call('/api/sc/settings/restore', { name: settings.backup.name, path: live, parts: ['options', 'usercfg'] });
  const zip = fs.readFileSync(path.join(backups, settings.backup.name));
  await call('/api/sc/settings/import', new Uint8Array(zip), `?name=SC-IMPORTED-${String(20250101000000 + i).replace(/(\d{8})(\d{6})/, '$1-$2')}-settings.zip`);
  const all = fs.readdirSync(backups).filter((n) => n.startsWith('SC-')).sort((a, b) =>
    fs.statSync(path.join(backups, a)).mtimeMs - fs.statSync(path.join(backups, b)).mtimeMs);
  for (const old of all.slice(0, Math.max(0, all.length - 20))) fs.rmSync(path.join(backups, old), { force: true });
}

const t0 = Date.now();
let rounds = 0, atWarm = null;
const samples = [];
while ((Date.now() - t0) / 1000 < seconds) {
  await round(rounds++);
  const t = (Date.now() - t0) / 1000;
  if (!atWarm && t >= warmup) atWarm = { t, rounds, ...usage() };
  if (rounds % 50 === 0) samples.push({ t: Math.round(t), ...usage() });
}
const end = { t: (Date.now() - t0) / 1000, rounds, ...usage() };
await host.stop();
console.log(`soak: ${rounds} rounds in ${end.t.toFixed(0)} s (${(rounds / end.t).toFixed(1)} a second)`);
console.log(`after warm-up (${atWarm.t.toFixed(0)} s, ${atWarm.rounds} rounds): resident ${(atWarm.rssKb / 1024).toFixed(1)} MB, ${atWarm.handles} open handles, ${atWarm.threads} threads`);
console.log(`at the end: resident ${(end.rssKb / 1024).toFixed(1)} MB, ${end.handles} open handles, ${end.threads} threads`);
console.log(`resident memory every 50 rounds (MB): ${samples.map((s) => (s.rssKb / 1024).toFixed(1)).join(' ')}`);
