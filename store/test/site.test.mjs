// store/dist as a web server serves it: the paths the host and the page ask
// for, with what they rely on (status 200, the generator marker, "%PDF").
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { execFileSync } from 'node:child_process';
import { ROOT, DIST, KITS, BLANK_FORMS, STORE_PAGES, genPath, serveDist } from './helpers.mjs';

test('the built site answers every path the host and the page ask for', async (t) => {
  const server = await serveDist();
  t.after(server.close);
  const get = async (rel) => {
    const res = await fetch(server.base + rel, { headers: { 'User-Agent': 'Korvane/1.5.0' } });
    return { status: res.status, body: Buffer.from(await res.arrayBuffer()) };
  };
  for (const kit of KITS) {
    const { status, body } = await get(genPath(kit.id) + '?app=1.5.0');
    assert.equal(status, 200, kit.id);
    assert.ok(body.includes('root.HV'), `${kit.id}: the marker`);
    assert.ok(body.includes(`root.${kit.api} =`), `${kit.id}: defines ${kit.api}`);
  }
  for (const [key, rel] of Object.entries(BLANK_FORMS)) {
    const { status, body } = await get(rel);
    assert.equal(status, 200, key);
    assert.equal(body.subarray(0, 4).toString(), '%PDF', key);
  }
  for (const page of ['index.html', ...STORE_PAGES]) {
    const { status, body } = await get(page);
    assert.equal(status, 200, page);
    assert.match(body.toString(), /^<!doctype html>/, page);
  }
  // Each kit's page links its forms and its generator.
  for (const kit of KITS) {
    const html = fs.readFileSync(path.join(DIST, fs.readdirSync(DIST).find((f) =>
      f.endsWith('.html') && fs.readFileSync(path.join(DIST, f), 'utf8').includes(`id="${kit.id}"`))), 'utf8');
    for (const key of kit.forms) assert.ok(html.includes(`href="${BLANK_FORMS[key]}"`), `${kit.id} links ${key}`);
    assert.ok(html.includes(`href="${genPath(kit.id)}"`));
  }
});

test('each generator script is one function scope that defines only its own global', async () => {
  const { loadKits, generatorData } = await import('../src/kitdata.js');
  const kits = await loadKits();
  for (const kit of KITS) {
    const code = fs.readFileSync(path.join(DIST, genPath(kit.id)), 'utf8');
    const ctx = vm.createContext({});
    vm.runInContext(code, ctx);
    assert.deepEqual(Object.keys(ctx), [kit.api]);
    const g = ctx[kit.api];
    assert.deepEqual(Object.keys(g).sort(), ['DATA', 'build', 'cleanName', 'mappingsPath', 'review']);
    assert.ok(Object.keys(g.DATA.controls).length > 0 && Array.isArray(g.DATA.choices));
    // The data the script reads from its JSON texts is the kit's data as the build has it.
    assert.deepEqual(JSON.parse(JSON.stringify(g.DATA)), JSON.parse(JSON.stringify(generatorData(kits.find((k) => k.id === kit.id)))), kit.id);
    // Nothing but comments outside the one call.
    const body = code.replace(/^\/\/.*\n/gm, '');
    assert.match(body, /^\(function \(root\) \{/);
    assert.match(body, /\}\)\(typeof globalThis !== 'undefined' \? globalThis : this\);\n$/);
  }
});

test('build-store does nothing when no source changed', () => {
  const run = () => execFileSync(path.join(ROOT, 'scripts', 'build-store'), { cwd: ROOT, encoding: 'utf8' });
  run();
  const stamp = fs.statSync(path.join(DIST, '.built')).mtimeMs;
  assert.equal(run(), '');
  assert.equal(fs.statSync(path.join(DIST, '.built')).mtimeMs, stamp);
});
