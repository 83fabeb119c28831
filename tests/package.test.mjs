// The Debian package built by CPack: what it holds, lintian and the desktop
// entry's validator, and a real apt install, start and removal in a
// throwaway copy-on-write root (an overlay of / in a mount namespace), so
// this machine itself is never touched.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { ROOT } from './host.mjs';

const NAME = 'korvane_1.5.0_amd64.deb';
let work, deb;

before(() => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-package-'));
  execFileSync('cpack', ['-G', 'DEB', '-B', work], { cwd: path.join(ROOT, 'build', 'native'), stdio: 'ignore' });
  deb = path.join(work, NAME);
  assert.ok(fs.existsSync(deb), `${NAME} was built`);
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

test('holds the program, the desktop entry, the icons, the manual page and the doc files', () => {
  const files = execFileSync('sh', ['-c', `dpkg-deb -c '${deb}' | awk '{print $6}' | grep -v '/$'`], { encoding: 'utf8' })
      .trim().split('\n');
  assert.deepEqual(files.sort(), [
    './usr/bin/korvane',
    './usr/share/applications/korvane.desktop',
    './usr/share/doc/korvane/changelog.gz',
    './usr/share/doc/korvane/copyright',
    './usr/share/icons/hicolor/128x128/apps/korvane.png',
    './usr/share/icons/hicolor/256x256/apps/korvane.png',
    './usr/share/icons/hicolor/48x48/apps/korvane.png',
    './usr/share/icons/hicolor/scalable/apps/korvane.svg',
    './usr/share/man/man1/korvane.1.gz',
  ]);
  const field = (name) => execFileSync('dpkg-deb', ['-f', deb, name], { encoding: 'utf8' }).trim();
  assert.equal(field('Package'), 'korvane');
  assert.equal(field('Version'), '1.5.0');
  assert.equal(field('Architecture'), 'amd64');
  // libcurl is loaded at run time, so it is named by hand.
  assert.match(field('Depends'), /^libcurl4 \| libcurl3-gnutls, .*\blibc6 \(>= [\d.]+\)/);
});

test('passes lintian, and the desktop entry passes desktop-file-validate', () => {
  const lintian = spawnSync('lintian', ['--no-tag-display-limit', deb], { encoding: 'utf8' });
  const findings = lintian.stdout.split('\n').filter((l) => /^[EW]: /.test(l));
  assert.deepEqual(findings, [], lintian.stdout);
  const validate = spawnSync('desktop-file-validate', [path.join(ROOT, 'packaging', 'korvane.desktop')], { encoding: 'utf8' });
  assert.equal(validate.status, 0, validate.stdout + validate.stderr);
  assert.equal(validate.stdout, '');
});

test('installs with apt into a clean root, starts, and is removed without a trace', (t) => {
  if (process.getuid() !== 0) return t.skip('a throwaway root needs root');
  for (const d of ['up', 'work', 'root', 'home']) fs.mkdirSync(path.join(work, d));
  const R = path.join(work, 'root');
  const script = `
set -u
mount -t overlay overlay -o lowerdir=/,upperdir=${work}/up,workdir=${work}/work ${R} || { echo NO-OVERLAY; exit 0; }
mount --rbind /dev ${R}/dev && mount -t proc proc ${R}/proc
# The manual page index is the system's business, not the package's: in this
# root its rebuild on every install and removal only costs time.
rm -f ${R}/var/lib/man-db/auto-update
ip link set lo up
in_root() { chroot ${R} "$@"; }
in_root dpkg -s korvane >/dev/null 2>&1 && echo WAS-INSTALLED
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ${deb} >${work}/apt.log 2>&1
echo "install=$?"
in_root dpkg -s korvane | grep -E '^(Status|Version):'
# Started as a user would from the menu, without a display: it serves its
# page, and after its browser gave up it ends at the grace check.
in_root env -i PATH=/usr/bin:/bin HOME=${work}/home /usr/bin/korvane 2>/dev/null &
pid=$!
for i in $(seq 1 600); do
  [ "$(curl -s http://127.0.0.1:47815/ping)" = korvane ] && { echo served; break; }
  sleep 0.1
done
wait $pid
echo "exit=$?"
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q korvane >>${work}/apt.log 2>&1
echo "remove=$?"
in_root dpkg -s korvane >/dev/null 2>&1 || echo gone
for f in /usr/bin/korvane /usr/share/applications/korvane.desktop /usr/share/icons/hicolor/scalable/apps/korvane.svg /usr/share/doc/korvane; do
  [ -e ${R}$f ] && echo "left: $f"
done
true
`;
  const run = spawnSync('unshare', ['--mount', '--net', 'bash', '-c', script], { encoding: 'utf8', timeout: 240000 });
  const out = run.stdout;
  if (out.includes('NO-OVERLAY')) return t.skip('overlay mounts are not allowed here');
  const apt = fs.existsSync(path.join(work, 'apt.log')) ? fs.readFileSync(path.join(work, 'apt.log'), 'utf8') : '';
  assert.doesNotMatch(out, /WAS-INSTALLED/);
  assert.match(out, /install=0/, apt);
  assert.match(out, /Status: install ok installed\nVersion: 1\.5\.0/);
  assert.match(out, /served/);
  assert.match(out, /exit=0/);
  assert.match(out, /remove=0/, apt);
  assert.match(out, /gone/);
  assert.doesNotMatch(out, /left: /);
});
