#!/usr/bin/env node
// Builds the one served document: inlines the style sheets, the three
// scripts and every picture (SVG sources rendered to PNG or WebP with
// Debian's rsvg-convert and cwebp) into web/index.html. A script whose
// source sits in a folder is an ES module entry: esbuild bundles it with
// everything it imports into one enclosed script.
// Usage: build-page.mjs <web folder> <output file>
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { build } from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';

const [webDir, outFile] = process.argv.slice(2);
if (!webDir || !outFile) {
  console.error('usage: build-page.mjs <web folder> <output file>');
  process.exit(2);
}
const cacheDir = path.join(path.dirname(outFile), 'img-cache');
fs.mkdirSync(cacheDir, { recursive: true });

// Renders img/NAME.svg to the asked format once per source content.
function pictureDataUrl(name, ext) {
  const svgPath = path.join(webDir, 'img', name + '.svg');
  if (!fs.existsSync(svgPath)) throw new Error(`picture source missing: img/${name}.svg`);
  const svg = fs.readFileSync(svgPath);
  const key = createHash('sha256').update(svg).update(ext).digest('hex').slice(0, 24);
  const cached = path.join(cacheDir, `${name}-${key}.${ext}`);
  if (!fs.existsSync(cached)) {
    const png = path.join(cacheDir, `${name}-${key}.tmp.png`);
    execFileSync('rsvg-convert', ['-f', 'png', '-o', png, svgPath]);
    if (ext === 'png') {
      fs.renameSync(png, cached);
    } else {
      execFileSync('cwebp', ['-quiet', '-q', '90', '-alpha_q', '100', png, '-o', cached]);
      fs.unlinkSync(png);
    }
  }
  const mime = ext === 'png' ? 'image/png' : 'image/webp';
  return `data:${mime};base64,${fs.readFileSync(cached).toString('base64')}`;
}

function inlinePictures(text) {
  return text.replace(/\bimg\/([A-Za-z0-9_-]+)\.(png|webp)\b/g, (_, name, ext) => pictureDataUrl(name, ext));
}

function read(name) {
  return fs.readFileSync(path.join(webDir, name), 'utf8');
}

let html = read('index.html');
html = html.replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, file) => `<style>\n${inlinePictures(read(file))}</style>`);
// Modules whose exports an earlier script puts on the page under the same
// names: a later script reads them from there instead of carrying a second
// copy (the profile table holds every device picture).
const PAGE_WIDE = { 'profiles/table.js': ['KVN_PROFILES'] };

// Bundles each module of PAGE_WIDE into the first entry that reaches it;
// later entries get a stand-in that reads the page-wide names.
const bundledOnce = new Set();
const pageWidePlugin = {
  name: 'page-wide',
  setup(b) {
    const files = new Map(Object.entries(PAGE_WIDE).map(([file, names]) => [path.resolve(webDir, file), names]));
    b.onLoad({ filter: /\.js$/ }, (args) => {
      const names = files.get(path.resolve(args.path));
      if (!names || !bundledOnce.has(path.resolve(args.path))) return undefined;
      return { contents: names.map((n) => `export const ${n} = globalThis.${n};`).join('\n'), loader: 'js' };
    });
  },
};

// An entry in a folder is bundled; a plain file is inlined as it is, so its
// top-level names stay page-wide.
async function scriptText(file) {
  if (!file.includes('/')) return read(file);
  const out = await build({
    entryPoints: [path.join(webDir, file)],
    bundle: true,
    format: 'iife',
    target: 'es2020',
    charset: 'utf8',
    legalComments: 'none',
    write: false,
    metafile: true,
    logLevel: 'silent',
    plugins: [pageWidePlugin],
  });
  for (const input of Object.keys(out.metafile.inputs)) {
    const abs = path.resolve(input);
    if (Object.keys(PAGE_WIDE).some((f) => path.resolve(webDir, f) === abs)) bundledOnce.add(abs);
  }
  return out.outputFiles[0].text;
}

// Scripts are bundled in document order, so a page-wide module goes into
// the first script that uses it.
const scripts = [...html.matchAll(/<script src="([^"]+)"><\/script>/g)].map((m) => m[1]);
const texts = new Map();
for (const file of scripts) texts.set(file, await scriptText(file));
html = html.replace(/<script src="([^"]+)"><\/script>/g, (_, file) => {
  const code = inlinePictures(texts.get(file)).replace(/<\/(script)/gi, '<\\/$1');
  return `<script>\n${code}</script>`;
});
html = inlinePictures(html);

const placeholders = html.split('@KVNTOKEN@').length - 1;
if (placeholders !== 1) throw new Error(`the page must hold the token placeholder once, found ${placeholders}`);

fs.mkdirSync(path.dirname(outFile), { recursive: true });
const tmp = outFile + '.tmp';
fs.writeFileSync(tmp, html);
fs.renameSync(tmp, outFile);
