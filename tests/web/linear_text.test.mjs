// The page's own text code for linear symbols (web/page/linear_text.js):
// plain text becomes Code 128 data that decodes back to exactly that text,
// and the HRI characters it places end where the library says the text ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { loadApi } from './wasm_calls.mjs';
import { decodeAll } from './oracles.mjs';
import { paths } from './paths.mjs';

const { plainToCode128, hriLayout, hriPositions, hriFont } = createRequire(import.meta.url)(paths.root + '/web/page/linear_text.js');
const api = await loadApi(paths.site);

// A linear symbol's bar row, 40 dots tall, as the decoder's pixel string.
function barsPicture(bytes, symbology, module) {
  const bars = api.linearBars(bytes, symbology, module);
  assert.equal(bars.status, 0);
  let row = '';
  for (let x = 0; x < bars.width; ++x) row += (bars.bits[x >> 3] >> (7 - (x & 7))) & 1;
  return { width: bars.width, height: 40, pixels: row.repeat(40), moduleDots: module };
}

test('plain text round-trips through Code 128 data, never longer than one set throughout', () => {
  const texts = ['Hello', '1234567890', 'A1234567B', 'Receipt 0042 total 12.50', '{braces}', 'tab\there',
    'ctrl\x01\x02 and lower', 'ABC\x1fdef\x7f', '0', '12', '123', 'x'.repeat(100), '9'.repeat(200)];
  const symbols = texts.map((t, i) => {
    const r = plainToCode128(t);
    assert.ok(r.data, t);
    // Set B alone (shifts for control characters) is an upper bound.
    const setB = 2 + [...t].reduce((n, c) => n + (c.charCodeAt(0) < 32 ? 3 : c === '{' ? 2 : 1), 0);
    const values = r.data.length - [...r.data].filter((b) => b === 123).length;
    assert.ok(values <= setB, `${JSON.stringify(t)}: ${values} values`);
    return { id: String(i), ...barsPicture(r.data, 8, 2) };
  });
  const decoded = decodeAll(symbols);
  texts.forEach((t, i) => assert.equal(decoded.get(String(i)).bytes.toString('latin1'), t));
  assert.match(plainToCode128('café').error, /only ASCII/);
});

test('HRI characters end where the library measures the text, for every linear symbology', () => {
  const cases = [
    [0, '01234567890'], [0, '725272730706'], [1, '01234500005'], [1, '04220000526'], [2, '590123412345'],
    [3, '9638507'], [4, 'CODE-39 $12'], [5, '12345678'], [6, 'A40156B'], [7, 'TEST93'], [7, 'a\x00b\x7f'],
    [8, [...plainToCode128('Receipt 0042').data]], [8, [123, 67, 12, 34, 56]], [8, [123, 66, 123, 123, 65, 123, 83, 1]],
  ];
  for (const [symbology, data] of cases) {
    const bytes = new Uint8Array(typeof data === 'string' ? Buffer.from(data, 'latin1') : data);
    for (const module of [2, 3, 6]) {
      for (const charWidth of [0, 1, 2, 6, 32]) {
        const extent = api.barCodeWidth(bytes, bytes.length, symbology, module, 2, charWidth, 2);
        const bars = api.linearBars(bytes, symbology, module);
        const positions = hriPositions(hriLayout(symbology, bytes), bars.width, module);
        const end = positions.length ? positions[positions.length - 1].x + hriFont(charWidth).width : 0;
        assert.equal(end, extent, `symbology ${symbology} ${JSON.stringify(data)} module ${module} font ${charWidth}`);
      }
    }
  }
});
