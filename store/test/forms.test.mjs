// The blank forms: their boxes are the generators' controls, they fill and
// read back with pdf-lib and with Debian's pdftk, and a filled form is
// recognised as its own kit's by the page's union score.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { PDFDocument, PDFTextField } from 'pdf-lib';
import {
  KITS, BLANK_FORMS, kitOfForm, loadGenerators, readForm, readFields, fillForm, unionScore,
} from './helpers.mjs';
import { typedValues } from './layouts.mjs';

const GENS = loadGenerators();
const FORM_KEYS = Object.keys(BLANK_FORMS);

// Something different in every box: the realistic layout where it has a
// row, a mark naming the box elsewhere.
function allValues(key) {
  const kit = kitOfForm(key);
  const typed = typedValues(kit.id);
  return Object.fromEntries(Object.keys(GENS[kit.id].DATA.controls).map((k) => [k, typed[k] ?? `boîte ${k}`]));
}

test('the ten forms cover the kits: two gamepad forms, one form for every other kit', () => {
  assert.deepEqual(KITS.flatMap((k) => k.forms).sort(), [...FORM_KEYS].sort());
});

for (const key of FORM_KEYS) {
  test(`${key}: its boxes are the generator's controls, and a filled form reads back`, async () => {
    const blank = readForm(key);
    assert.equal(blank.subarray(0, 5).toString(), '%PDF-');
    const doc = await PDFDocument.load(blank);
    const fields = doc.getForm().getFields();
    assert.ok(fields.every((f) => f instanceof PDFTextField), 'text boxes only');
    const controls = Object.keys(GENS[kitOfForm(key).id].DATA.controls);
    assert.deepEqual(fields.map((f) => f.getName()).sort(), [...controls].sort());
    assert.ok(Object.values(await readFields(blank)).every((v) => v === ''), 'blank');

    const values = allValues(key);
    const filled = await fillForm(blank, values);
    assert.deepEqual(await readFields(filled), values);

    // Recognised as its own kit's form, and as no other kit's.
    const names = Object.keys(await readFields(filled));
    for (const kit of KITS) {
      const score = unionScore(names, GENS[kit.id].DATA.controls);
      if (kit.forms.includes(key)) assert.equal(score, 1, `${key} for ${kit.id}`);
      else assert.ok(score < 1, `${key} scores ${score} for ${kit.id}`);
    }
  });
}

test('pdftk lists and fills a form\'s boxes', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-forms-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  for (const key of ['x56']) {
    const blank = path.join(dir, `${key}.pdf`);
    fs.writeFileSync(blank, readForm(key));
    const dump = execFileSync('pdftk', [blank, 'dump_data_fields_utf8'], { encoding: 'utf8' });
    const listed = [...dump.matchAll(/^FieldName: (.*)$/gm)].map((m) => m[1]).sort();
    assert.deepEqual(listed, Object.keys(GENS[kitOfForm(key).id].DATA.controls).sort());

    const values = allValues(key);
    const esc = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
    const xfdf = '<?xml version="1.0" encoding="UTF-8"?>\n<xfdf xmlns="http://ns.adobe.com/xfdf/"><fields>' +
      Object.entries(values).map(([k, v]) => `<field name="${esc(k)}"><value>${esc(v)}</value></field>`).join('') +
      '</fields></xfdf>\n';
    fs.writeFileSync(path.join(dir, 'data.xfdf'), xfdf);
    const out = path.join(dir, `${key}-filled.pdf`);
    execFileSync('pdftk', [blank, 'fill_form', path.join(dir, 'data.xfdf'), 'output', out]);
    assert.deepEqual(await readFields(fs.readFileSync(out)), values);
  }
});

test('every form page renders with pdftoppm, and every box stands beside the drawing, clear of the others', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-render-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  for (const key of FORM_KEYS) {
    const file = path.join(dir, `${key}.pdf`);
    fs.writeFileSync(file, readForm(key));
    execFileSync('pdftoppm', ['-r', '30', '-png', file, path.join(dir, key)]);
    const doc = await PDFDocument.load(readForm(key));
    const pngs = fs.readdirSync(dir).filter((f) => f.startsWith(key + '-') && f.endsWith('.png'));
    assert.equal(pngs.length, doc.getPageCount(), `${key}: one picture per page`);
    for (const png of pngs) assert.equal(fs.readFileSync(path.join(dir, png)).subarray(1, 4).toString(), 'PNG');

    // Boxes: on the page, in a column left or right of the drawing in the
    // middle, and never on top of one another.
    const { width } = doc.getPage(0).getSize();
    const rects = doc.getForm().getFields().flatMap((f) => f.acroField.getWidgets().map((w) => ({ name: f.getName(), r: w.getRectangle(), page: String(w.P()) })));
    for (const { name, r } of rects) {
      assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.width <= width, `${key} ${name} on the page`);
      assert.ok(r.x + r.width <= width / 2 - 90 || r.x >= width / 2 + 90, `${key} ${name} beside the drawing`);
    }
    for (let i = 0; i < rects.length; i++) {
      for (let j = i + 1; j < rects.length; j++) {
        const a = rects[i].r, b = rects[j].r;
        const apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
        if (rects[i].page === rects[j].page) assert.ok(apart, `${key}: ${rects[i].name} and ${rects[j].name} overlap`);
      }
    }
  }
});
