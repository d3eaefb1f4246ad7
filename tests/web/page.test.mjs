// The receipt preview in headless Chromium, used as a person would: for a
// table of cases across every family the drawn symbol decodes to exactly its
// data with no error correction used, the dots shown are the native
// library's and a linear symbol is, dot for dot, what `barsize render` draws;
// refusals are shown in words; the page answers the fit question, downloads
// what it shows, writes calls that run, loads nothing from elsewhere and
// opens from disk.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serveSite, launchBrowser } from './browser.mjs';
import { PageDriver } from './page_driver.mjs';
import { decodeAll, nativeAnswers, linearCall, twoDCall, cliCode128, cliPicture, cliFit } from './oracles.mjs';
import { paths } from './paths.mjs';

const ascii = (s) => [...Buffer.from(s, 'latin1')];

// Each case: what a person enters (defaultModule: the module width the page
// starts from when the case sets none), the bytes the decoder must read (UPC in
// its 13-digit form, GS1 without separators), and the call the native
// library answers for the same symbol.
const URL_DATA = 'https://example.com/receipt/12345';
const GS1 = '(01)09501101530003(10)AB-123';
const CASES = [
  // The page as it opens, and a symbology chosen with nothing else set: the
  // defaults of barsize.h (web/page/defaults.js), as the tool and the bindings have them.
  { name: 'QR Code with the defaults', symbology: 'QR Code', data: URL_DATA, controls: {}, defaultModule: 4,
    expect: URL_DATA, native: (b) => twoDCall(b, 49, 0, [2, 4, 1]) },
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
  { name: 'DataBar Stacked with the defaults', symbology: 'GS1 DataBar Stacked', data: '0950110153000', controls: {},
    defaultModule: 3,
    expect: '0109501101530003', native: (b) => twoDCall(b, 51, 72, [3, 0]) },
  { name: 'DataBar Stacked', symbology: 'GS1 DataBar Stacked', data: '0950110153000', controls: { module: 2 },
    expect: '0109501101530003', native: (b) => twoDCall(b, 51, 72, [2, 0]) },
  { name: 'DataBar Stacked Omnidirectional', symbology: 'GS1 DataBar Stacked Omnidirectional', data: '0950110153000',
    controls: { module: 2 }, expect: '0109501101530003', native: (b) => twoDCall(b, 51, 73, [2, 0]) },
  { name: 'DataBar Expanded Stacked', symbology: 'GS1 DataBar Expanded Stacked', data: GS1, controls: { module: 2, dbRowWidth: 0 },
    expect: '01095011015300031' + '0AB-123', native: (b) => twoDCall(b, 51, 76, [2, 0]) },
  { name: 'Code 128 from plain text, HRI below', symbology: 'Code 128', data: 'Receipt 0042 total 12.50',
    controls: { module: 2, hriPosition: 2, hriFont: 0, barHeight: 60 }, expect: 'Receipt 0042 total 12.50',
    bytes: cliCode128('Receipt 0042 total 12.50', false).data, native: (b) => linearCall(b, 8, 2, 2, 0) },
  { name: 'Code 128 from a GS1 element string', symbology: 'Code 128', form: 'gs1', data: '(01)09501101530003(10)AB12',
    controls: { module: 2, hriPosition: 2, hriFont: 2, barHeight: 60 }, expect: '0109501101530003' + '10AB12',
    bytes: cliCode128('(01)09501101530003(10)AB12', true).data, native: (b) => linearCall(b, 8, 2, 2, 2) },
  { name: 'Code 128 raw set C, HRI above and below', symbology: 'Code 128', form: 'raw', data: '{C\\x0c\\x22\\x38',
    controls: { module: 3, hriPosition: 3, hriFont: 1, barHeight: 50 }, expect: '123456',
    bytes: [123, 67, 12, 34, 56], native: (b) => linearCall(b, 8, 3, 3, 1) },
  { name: 'UPC-A', symbology: 'UPC-A', data: '01234567890', controls: { module: 2, hriPosition: 2, hriFont: 0 },
    format: 'UPCA', expect: '0012345678905', native: (b) => linearCall(b, 0, 2, 2, 0) },
  { name: 'UPC-E, HRI text wider than the bars', symbology: 'UPC-E', data: '01234500005',
    controls: { module: 2, hriPosition: 2, hriFont: 'custom', hriDots: 24 },
    format: 'UPCE', expect: '0012345000058', native: (b) => linearCall(b, 1, 2, 2, 24) },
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

// Compiles the page's C call with a line that prints its answers, links it
// with the native library and runs it.
function runC(snippet, printLine) {
  const dir = mkdtempSync(join(tmpdir(), 'barsize-snippet-'));
  try {
    const [include, ...statements] = snippet.split('\n');
    writeFileSync(join(dir, 'call.c'), `#include <stdio.h>\n${include}\nint main(void) {\n${statements.join('\n')}\n${printLine}\nreturn 0;\n}\n`);
    execFileSync('cc', ['-std=c11', '-Wall', '-Werror', '-I', paths.root + '/include',
      '-I', dirname(paths.nativeLibrary) + '/include', join(dir, 'call.c'),
      '-L', dirname(paths.nativeLibrary), '-lbarsize', '-Wl,-rpath,' + dirname(paths.nativeLibrary), '-o', join(dir, 'call')]);
    return execFileSync(join(dir, 'call')).toString();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Runs the page's Python call with Debian's python3 and the barsize package
// of bindings/python on the native library.
function runPython(snippet) {
  return execFileSync('/usr/bin/python3', ['-c', snippet], {
    env: { ...process.env, PYTHONPATH: paths.root + '/bindings/python', BARSIZE_LIBRARY: paths.nativeLibrary, PYTHONDONTWRITEBYTECODE: '1' },
  }).toString();
}

// Compiles the page's C# call in a Main with the BarsizeNet sources (Mono)
// and runs it on the native library.
function runCs(snippet) {
  const dir = mkdtempSync(join(tmpdir(), 'barsize-snippet-'));
  try {
    const lines = snippet.split('\n');
    const usings = lines.filter((l) => l.startsWith('using '));
    const statements = lines.filter((l) => !l.startsWith('using '));
    writeFileSync(join(dir, 'Call.cs'), `${usings.join('\n')}\nstatic class Call {\nstatic void Main() {\n${statements.join('\n')}\n}\n}\n`);
    const binding = ['Native.cs', 'Barsize.cs', 'Constants.cs'].map((f) => paths.root + '/bindings/dotnet/' + f);
    execFileSync('mcs', ['-nologo', '-warnaserror', '-out:' + join(dir, 'call.exe'), join(dir, 'Call.cs'), ...binding]);
    return execFileSync('mono', [join(dir, 'call.exe')], {
      env: { ...process.env, LD_LIBRARY_PATH: dirname(paths.nativeLibrary) },
    }).toString().trim();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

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
  const toolDiffers = [];
  for (const c of CASES) {
    await driver.enter(c);
    const a = await driver.answer();
    assert.equal(a.state, 'ready', `${c.name}: ${a.refusal}`);
    const symbol = await driver.drawnSymbol();
    drawn.push({ id: c.name, moduleDots: c.controls.module ?? c.defaultModule, format: c.format, ...symbol });
    shown.push(a);
    const linear = await driver.linearSettings();
    if (linear) {
      const options = ['--module', linear.module];
      if (linear.symbology <= 8) options.push('--height', linear.barHeight, '--hri', linear.hriPosition, '--hri-char', linear.hriChar);
      const tool = cliPicture(linear.symbology, c.bytes ? [...c.bytes] : ascii(c.data), options);
      const same = tool.width === symbol.width && tool.height === symbol.height && tool.dark.join('') === symbol.pixels;
      if (!same) toolDiffers.push(`${c.name}: page ${symbol.width} × ${symbol.height}, barsize render ${tool.width} × ${tool.height}` +
        (tool.width === symbol.width && tool.height === symbol.height ? ', dots differ' : ''));
    }
  }
  assert.deepEqual(toolDiffers, []);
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

test('refusals are shown in words, with nothing drawn', async () => {
  const cases = [
    { symbology: 'Code 39', form: 'raw', data: 'abc', controls: { module: 2 }, says: /Code 39 data may hold only .*\(status -25\)/ },
    { symbology: 'UPC-A', data: '12345', controls: { module: 2 }, says: /UPC-A data must be 11 or 12 digits \(status -11\)/ },
    { symbology: 'Codabar', data: '12345', controls: { module: 2 }, says: /must begin and end with A, B, C or D \(status -37\)/ },
    { symbology: 'QR Code', data: 'X'.repeat(1500), controls: { module: 2, qrModel: 1, qrLevel: 3 }, says: /no QR Code version .* \(status -5\)/ },
    { symbology: 'PDF417', data: 'Receipt', controls: { module: 2, pdfColumns: 1, pdfRows: 3, pdfEcMode: 0, pdfEcValue: 8 }, says: /fewer than two codewords for data.*\(status -17\)/ },
    { symbology: 'GS1 DataBar Omnidirectional', data: '09501101530', controls: { module: 2 }, says: /exactly 13 digits .*\(status -12\)/ },
    { symbology: 'GS1 DataBar Stacked', data: '09501101530001', controls: { module: 2 }, says: /Not sent to the library: .*exactly 13 digits/ },
    { symbology: 'GS1 DataBar Expanded', form: 'raw', data: '(01)09501101530003\\x00(10)AB', controls: { module: 2 }, says: /Not sent .*zero byte/ },
    { symbology: 'Code 128', data: 'café', controls: { module: 2 }, says: /Not sent .*byte above 127 at byte 3/ },
    { symbology: 'Code 128', form: 'gs1', data: '01)09501101530003', controls: { module: 2 }, says: /Not sent .*starts each field with \(AI\)/ },
    { symbology: 'Code 128', form: 'raw', data: '{B\\q', controls: { module: 2 }, says: /Not sent .*backslash/ },
    { symbology: 'Code 128', form: 'raw', data: '{Dabc', controls: { module: 2 }, says: /must start with \{A, \{B or \{C.*\(status -39\)/ },
  ];
  for (const c of cases) {
    await driver.enter(c);
    const a = await driver.answer();
    assert.equal(a.state, 'refused', c.data);
    assert.match(a.refusal, c.says);
    assert.equal(a.width, null);
    assert.equal(await page.$eval('#receipt', (e) => e.dataset.symbolWidth), '0');
    assert.ok(await page.isDisabled('#downloadPng'));
  }
});

test('a QR Code of a URL on 58 mm paper at 203 dpi: whether it fits and the largest module that does', async () => {
  const bytes = ascii(URL_DATA);
  const widths = nativeAnswers(Array.from({ length: 16 }, (_, i) => twoDCall(bytes, 49, 0, [2, i + 1, 1])))
    .map((n) => Number(n[2]));
  const largest = widths.reduce((best, w, i) => (w <= 384 ? i + 1 : best), 0);
  assert.ok(largest > 1 && largest < 16);
  await driver.enter({ symbology: 'QR Code', data: URL_DATA, controls: { module: 16, qrModel: 2, qrLevel: 1, dpi: 203, paper: '58' } });
  let a = await driver.answer();
  assert.equal(a.width, widths[15]);
  assert.match(a.fit, new RegExp(`Does not fit: ${widths[15] - 384} dots`));
  // The tool's own answer, and the page's search is the tool's.
  const tool = cliFit(['qr', '--paper', '58mm', '--dpi', '203', '--model', '2', '--level', 'M'], bytes);
  assert.equal(tool.moduleWidth, largest);
  assert.match(a.largest, new RegExp(`^module size ${largest}: ${widths[largest - 1]} × ${tool.height} dots .*, ${tool.spare} dots to spare$`));
  await driver.set('module', largest);
  a = await driver.answer();
  assert.match(a.fit, new RegExp(`^Yes — ${384 - widths[largest - 1]} dots to spare`));
  // 180 dpi printers have 360 dots on 58 mm paper; a custom width is taken as typed.
  await driver.set('dpi', 180);
  assert.match(await page.textContent('#paperText'), /^360 dots printable \(50\.8 mm at 180 dpi\)/);
  await driver.set('paper', 'custom');
  await driver.set('printableDots', 200);
  a = await driver.answer();
  assert.match(a.fit, widths[largest - 1] <= 200 ? /^Yes/ : /Does not fit/);
  const narrow = cliFit(['qr', '--dots', '200', '--target', '150', '--model', '2', '--level', 'M'], bytes);
  await driver.set('targetDots', 150);
  a = await driver.answer();
  assert.match(a.largest, new RegExp(`^module size ${narrow.moduleWidth}: ${narrow.width} × ${narrow.height} dots .*, ${narrow.belowTarget} below the target$`));
  await driver.set('targetDots', 0);
  await driver.set('paper', '58');
  await driver.set('dpi', 203);
});

test('the largest that fits is `barsize fit`\'s answer: PDF417 columns, the DataBar Expanded wrap, nothing fits', async () => {
  const cases = [
    { symbology: 'PDF417', data: 'Receipt 12345, total 12.50 EUR',
      controls: { module: 2, pdfColumns: 0, pdfRows: 0, pdfRowHeight: 3, pdfEcMode: 0, pdfEcValue: 1, pdfTruncated: false },
      args: ['pdf417', '--row-height', '3', '--level', '1'], expect: /^module width 4, 1 data column: 349 × 276 dots/ },
    { symbology: 'GS1 DataBar Expanded Stacked', data: GS1, controls: { module: 2, dbRowWidth: 0 },
      args: ['databar-expanded-stacked'], expect: /wraps into more rows than at module width 1$/ },
    { symbology: 'Code 128', data: 'Receipt 0042 total 12.50', controls: { module: 2, hriPosition: 2, hriFont: 0, barHeight: 60 },
      args: ['code128', '--text', '--hri', '2'], expect: /^does not fit at any setting: the smallest is 598 dots wide/ },
  ];
  for (const c of cases) {
    await driver.enter({ symbology: c.symbology, data: c.data, controls: { ...c.controls, dpi: 180, paper: '58' } });
    const a = await driver.answer();
    const tool = cliFit([...c.args, '--paper', '58mm', '--dpi', '180'], ascii(c.data));
    assert.match(a.largest, c.expect, c.symbology);
    assert.ok(a.largest.includes(`${tool.width}${'height' in tool ? ' × ' + tool.height : ' dots wide'}`), c.symbology + ': ' + a.largest);
  }
  await driver.set('dpi', 203);
});

test('downloads hold the symbol shown, and the calls in C, C# and Python give its size', async () => {
  await driver.enter({ symbology: 'QR Code', data: URL_DATA, controls: { module: 4, qrModel: 2, qrLevel: 1 } });
  const a = await driver.answer();
  const [png] = await Promise.all([page.waitForEvent('download'), page.click('#downloadPng')]);
  const pngBytes = readFileSync(await png.path());
  assert.equal(pngBytes.readUInt32BE(16), a.width);
  assert.equal(pngBytes.readUInt32BE(20), a.height);
  const [svg] = await Promise.all([page.waitForEvent('download'), page.click('#downloadSvg')]);
  const svgText = readFileSync(await svg.path(), 'utf8');
  assert.match(svgText, new RegExp(`viewBox="0 0 ${a.width} ${a.height}"`));
  assert.match(svgText, new RegExp(`width="${(a.width * 25.4 / 203).toFixed(2)}mm"`));
  const snippet = async (button) => {
    await page.click(button);
    return page.textContent('#snippet');
  };
  const size = `${a.width} ${a.height}`;
  assert.equal(runC(await snippet('#copyC'), 'printf("%d %d %d", result, width, height);'), `0 ${size}`);
  const qrCs = await snippet('#copyCs');
  assert.match(qrCs, /Barsize\.Qr\(data, moduleSize: 4, level: QrLevel\.M, model: 2\)/);
  assert.equal(runCs(qrCs), size);
  const qrPy = await snippet('#copyPy');
  assert.match(qrPy, /data = b"https:\/\/example\.com\/receipt\/12345"\nsymbol = barsize\.qr\(data, module_size=4, ec_level="M", model=2\)/);
  assert.equal(runPython(qrPy).trim(), size);
  // Bytes that are not printable text, and a linear call.
  await driver.enter({ symbology: 'Code 128', form: 'raw', data: '{C\\x0c\\x22\\x38', controls: { module: 3, hriPosition: 2, hriFont: 0 } });
  const code128 = String((await driver.answer()).width);
  assert.equal(runC(await snippet('#copyC'), 'printf("%d", width);'), code128);
  assert.equal(runCs(await snippet('#copyCs')), code128);
  assert.equal(runPython(await snippet('#copyPy')).trim(), code128);
  // A stacked DataBar type by its name in the bindings.
  await driver.enter({ symbology: 'GS1 DataBar Expanded Stacked', data: GS1, controls: { module: 2, dbRowWidth: 0 } });
  const stacked = await driver.answer();
  const stackedPy = await snippet('#copyPy');
  assert.match(stackedPy, /barsize\.StackedType\.EXPANDED_STACKED/);
  assert.equal(runPython(stackedPy).trim(), `${stacked.width} ${stacked.height}`);
});

test('the page loads nothing from elsewhere and works opened from disk', async () => {
  assert.deepEqual(browser.outside, []);
  const fromDisk = await browser.context.newPage();
  const errors = [];
  fromDisk.on('pageerror', (e) => errors.push(e.message));
  const disk = new PageDriver(fromDisk);
  await disk.open(pathToFileURL(paths.site + '/index.html').href);
  const a = await disk.answer();
  assert.match(a.fit, /^Yes/);
  assert.ok(a.width > 0);
  assert.deepEqual(errors, []);
  await fromDisk.close();
});

test('random input in every symbology: an answer or a refusal, never an error', async () => {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const labels = await page.$$eval('#symbology option', (os) => os.map((o) => o.textContent));
  let seed = 7;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  for (let round = 0; round < 3; ++round) {
    for (const symbology of labels) {
      const n = Math.floor(next() * 40);
      const raw = Array.from({ length: n }, () => '\\x' + Math.floor(next() * 256).toString(16).padStart(2, '0')).join('');
      const module = [0, 1, 2, 3, 7, 17, 65535, -1][Math.floor(next() * 8)];
      await driver.enter({ symbology, form: 'raw', data: raw, controls: { module } });
      const a = await driver.answer();
      assert.ok(a.state === 'ready' ? a.width >= 0 && a.refusal === '' : a.refusal.length > 0, `${symbology} ${raw} ${module}`);
    }
  }
  assert.deepEqual(errors, []);
});
