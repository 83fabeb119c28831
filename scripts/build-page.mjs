#!/usr/bin/env node
// Builds the one served document: inlines the style sheets, the three
// scripts and every picture (SVG sources rendered to PNG or WebP with
// Debian's rsvg-convert and cwebp) into web/index.html. A script whose
// source sits in a folder is an ES module entry: esbuild bundles it with
// everything it imports into one enclosed script.
// Usage: build-page.mjs <web folder> <output file>
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { buildSync } from 'esbuild';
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
// An entry in a folder is bundled; a plain file is inlined as it is, so its
// top-level names stay page-wide.
function scriptText(file) {
  if (!file.includes('/')) return read(file);
  const out = buildSync({
    entryPoints: [path.join(webDir, file)],
    bundle: true,
    format: 'iife',
    target: 'es2020',
    charset: 'utf8',
    legalComments: 'none',
    write: false,
    logLevel: 'silent',
  });
  return out.outputFiles[0].text;
}

html = html.replace(/<script src="([^"]+)"><\/script>/g, (_, file) => {
  const code = inlinePictures(scriptText(file)).replace(/<\/(script)/gi, '<\\/$1');
  return `<script>\n${code}</script>`;
});
html = inlinePictures(html);

const placeholders = html.split('@KVNTOKEN@').length - 1;
if (placeholders !== 1) throw new Error(`the page must hold the token placeholder once, found ${placeholders}`);

fs.mkdirSync(path.dirname(outFile), { recursive: true });
const tmp = outFile + '.tmp';
fs.writeFileSync(tmp, html);
fs.renameSync(tmp, outFile);
