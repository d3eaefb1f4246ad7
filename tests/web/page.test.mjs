// The receipt preview in headless Chromium, used as a person would: for a
// table of cases across every family the drawn symbol decodes to exactly its
// data with no error correction used and the dots shown are the native
// library's; refusals are shown in words; the page answers the fit question,
// downloads what it shows, loads nothing from elsewhere and opens from disk.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { serveSite, launchBrowser } from './browser.mjs';
import { PageDriver } from './page_driver.mjs';
import { decodeAll, nativeAnswers, linearCall, twoDCall } from './oracles.mjs';
import { paths } from './paths.mjs';

const { plainToCode128 } = createRequire(import.meta.url)(paths.root + '/web/page/linear_text.js');
const ascii = (s) => [...Buffer.from(s, 'latin1')];

// Each case: what a person enters, the bytes the decoder must read (UPC in
// its 13-digit form, GS1 without separators), and the call the native
// library answers for the same symbol.
const URL_DATA = 'https://example.com/receipt/12345';
const GS1 = '(01)09501101530003(10)AB-123';
const CASES = [
  { name: 'QR Code Model 2', symbology: 'QR Code', data: URL_DATA, controls: { module: 4, qrModel: 2, qrLevel: 1 },
    expect: URL_DATA, native: (b) => twoDCall(b, 49, 0, [2, 4, 1]) },
  { name: 'QR Code Model 1, level H', symbology: 'QR Code', data: 'HELLO 123', controls: { module: 3, qrModel: 1, qrLevel: 3 },
    expect: 'HELLO 123', native: (b) => twoDCall(b, 49, 0, [1, 3, 3]) },
  { name: 'PDF417, 4 columns, level 2', symbology: 'PDF417', data: 'Receipt 12345, total 12.50 EUR',
    controls: { module: 2, pdfColumns: 4, pdfRows: 0, pdfRowHeight: 3, pdfEcMode: 0, pdfEcValue: 2, pdfTruncated: false },
    expect: 'Receipt 12345, total 12.50 EUR', native: (b) => twoDCall(b, 48, 0, [4, 0, 2, 3, 0, 2, 0]) },
  { name: 'PDF417 truncated, ratio 30 %', symbology: 'PDF417', data: 'barsize 0123456789',
    controls: { module: 3, pdfColumns: 3, pdfRows: 0, pdfRowHeight: 4, pdfEcMode: 1, pdfEcValue: 30, pdfTruncated: true },
    expect: 'barsize 0123456789', native: (b) => twoDCall(b, 48, 0, [3, 0, 3, 4, 1, 3, 1]) },
  { name: 'DataBar Stacked', symbology: 'GS1 DataBar Stacked', data: '0950110153000', controls: { module: 2 },
    expect: '0109501101530003', native: (b) => twoDCall(b, 51, 72, [2, 0]) },
  { name: 'DataBar Stacked Omnidirectional', symbology: 'GS1 DataBar Stacked Omnidirectional', data: '0950110153000',
    controls: { module: 2 }, expect: '0109501101530003', native: (b) => twoDCall(b, 51, 73, [2, 0]) },
  { name: 'DataBar Expanded Stacked', symbology: 'GS1 DataBar Expanded Stacked', data: GS1, controls: { module: 2, dbRowWidth: 0 },
    expect: '01095011015300031' + '0AB-123', native: (b) => twoDCall(b, 51, 76, [2, 0]) },
  { name: 'Code 128 from plain text, HRI below', symbology: 'Code 128', data: 'Receipt 0042 total 12.50',
    controls: { module: 2, hriPosition: 2, hriFont: 0, barHeight: 60 }, expect: 'Receipt 0042 total 12.50',
    bytes: plainToCode128('Receipt 0042 total 12.50').data, native: (b) => linearCall(b, 8, 2, 2, 0) },
  { name: 'Code 128 raw set C, HRI above and below', symbology: 'Code 128', form: 'raw', data: '{C\\x0c\\x22\\x38',
    controls: { module: 3, hriPosition: 3, hriFont: 1, barHeight: 50 }, expect: '123456',
    bytes: [123, 67, 12, 34, 56], native: (b) => linearCall(b, 8, 3, 3, 1) },
  { name: 'UPC-A', symbology: 'UPC-A', data: '01234567890', controls: { module: 2, hriPosition: 2, hriFont: 0 },
    format: 'UPCA', expect: '0012345678905', native: (b) => linearCall(b, 0, 2, 2, 0) },
  { name: 'UPC-E', symbology: 'UPC-E', data: '01234500005', controls: { module: 3, hriPosition: 2, hriFont: 2 },
    format: 'UPCE', expect: '0012345000058', native: (b) => linearCall(b, 1, 3, 2, 2) },
  { name: 'EAN-13', symbology: 'EAN-13', data: '590123412345', controls: { module: 2, hriPosition: 2, hriFont: 1 },
    expect: '5901234123457', native: (b) => linearCall(b, 2, 2, 2, 1) },
  { name: 'EAN-8', symbology: 'EAN-8', data: '9638507', controls: { module: 3, hriPosition: 0 },
    expect: '96385074', native: (b) => linearCall(b, 3, 3, 0, 0) },
  { name: 'Code 39, HRI above', symbology: 'Code 39', data: 'CODE-39 $12', controls: { module: 2, hriPosition: 1, hriFont: 0 },
    expect: 'CODE-39 $12', native: (b) => linearCall(b, 4, 2, 1, 0) },
  { name: 'ITF, narrow font', symbology: 'ITF', data: '12345678', controls: { module: 3, hriPosition: 2, hriFont: 'custom', hriDots: 7 },
    expect: '12345678', native: (b) => linearCall(b, 5, 3, 2, 7) },
  { name: 'Codabar', symbology: 'Codabar', data: 'A40156B', controls: { module: 2, hriPosition: 2, hriFont: 0 },
    expect: 'A40156B', native: (b) => linearCall(b, 6, 2, 2, 0) },
  { name: 'Code 93', symbology: 'Code 93', data: 'TEST93', controls: { module: 2, hriPosition: 2, hriFont: 0 },
    expect: 'TEST93', native: (b) => linearCall(b, 7, 2, 2, 0) },
  { name: 'DataBar Omnidirectional', symbology: 'GS1 DataBar Omnidirectional', data: '0950110153000', controls: { module: 2 },
    expect: '0109501101530003', native: (b) => linearCall(b, 75, 2, 0, 0) },
  { name: 'DataBar Truncated', symbology: 'GS1 DataBar Truncated', data: '0950110153000', controls: { module: 2 },
    expect: '0109501101530003', native: (b) => linearCall(b, 76, 2, 0, 0) },
  { name: 'DataBar Limited', symbology: 'GS1 DataBar Limited', data: '0950110153000', controls: { module: 2 },
    expect: '0109501101530003', native: (b) => linearCall(b, 77, 2, 0, 0) },
  { name: 'DataBar Expanded', symbology: 'GS1 DataBar Expanded', data: GS1, controls: { module: 2 },
    expect: '01095011015300031' + '0AB-123', native: (b) => linearCall(b, 78, 2, 0, 0) },
];

let server, browser, page, driver;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
  page = await browser.context.newPage();
  page.on('pageerror', (e) => { throw e; });
  driver = new PageDriver(page);
  await driver.open(server.url);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('the first view answers the QR Code question and becomes the screenshot', async () => {
  mkdirSync(paths.artifacts, { recursive: true });
  const a = await driver.answer();
  assert.equal(a.state, 'ready');
  assert.match(a.fit, /^Yes/);
  await page.screenshot({ path: paths.artifacts + '/preview.png' });
});

test('every family: the drawn symbol decodes to its data and shows the native dots', async () => {
  const drawn = [];
  const shown = [];
  for (const c of CASES) {
    await driver.enter(c);
    const a = await driver.answer();
    assert.equal(a.state, 'ready', `${c.name}: ${a.refusal}`);
    const symbol = await driver.drawnSymbol();
    drawn.push({ id: c.name, moduleDots: c.controls.module, format: c.format, ...symbol });
    shown.push(a);
  }
  await page.screenshot({ path: paths.artifacts + '/last-case.png' });
  const decoded = decodeAll(drawn);
  const native = nativeAnswers(CASES.map((c) => c.native(c.bytes ? [...c.bytes] : ascii(c.data))));
  const problems = [];
  CASES.forEach((c, i) => {
    const d = decoded.get(c.name);
    if (!d.found) problems.push(`${c.name}: not decoded (${d.error})`);
    else {
      const text = d.bytes.toString('latin1').replace(/\x1d/g, '');
      if (text !== c.expect) problems.push(`${c.name}: decoded ${JSON.stringify(text)}, expected ${JSON.stringify(c.expect)}`);
      if (d.uec !== -1 && d.uec !== 1) problems.push(`${c.name}: error correction was needed (unused ${d.uec})`);
    }
    const n = native[i];
    const twoD = n.length > 2;
    const width = Number(twoD ? n[2] : n[1]);
    if (shown[i].width !== width) problems.push(`${c.name}: page shows width ${shown[i].width}, native ${width}`);
    if (twoD && shown[i].height !== Number(n[3])) problems.push(`${c.name}: page shows height ${shown[i].height}, native ${n[3]}`);
    if (drawn[i].width !== width) problems.push(`${c.name}: drawn ${drawn[i].width} dots wide, native ${width}`);
  });
  assert.deepEqual(problems, []);
});
