// Run from a project that installed the packed barsize package: every call
// of the bindings' case table through it, each compared with the C
// library's answer, every case of the fit table (fit_cases.tsv beside
// CASES: the answers the C++ fit and `barsize fit` give), and the API's own
// refusals of bad arguments.
//   node call_installed.mjs CASES ANSWERS VERSION
// ANSWERS: what `binding_answers cases CASES` printed.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { createRequire } from 'node:module';
import {
  BarsizeError, Fit, QrStatus, StackedType, Symbology, databar, fitDatabar, fitLinear, fitPdf417, fitQr,
  pdf417, printableDots, qr, width,
} from 'barsize';

const [casesFile, answersFile, version] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };

// Case data: \xNN is a byte, \\ a backslash, @N:TEXT is TEXT N times.
function caseData(field) {
  let repeat = 1;
  const m = /^@(\d+):/.exec(field);
  if (m) { repeat = Number(m[1]); field = field.slice(m[0].length); }
  const out = [];
  for (let i = 0; i < field.length;) {
    if (field.startsWith('\\x', i)) { out.push(parseInt(field.slice(i + 2, i + 4), 16)); i += 4; }
    else if (field.startsWith('\\\\', i)) { out.push(0x5c); i += 2; }
    else { out.push(field.charCodeAt(i)); i += 1; }
  }
  const one = Uint8Array.from(out);
  const all = new Uint8Array(one.length * repeat);
  for (let r = 0; r < repeat; ++r) all.set(one, r * one.length);
  return all;
}

function fnv1a(bytes) {
  let h = 2166136261;
  for (const b of bytes) h = Math.imul(h ^ b, 16777619) >>> 0;
  return h.toString(16).padStart(8, '0');
}

// The package's answer in binding_answers' words, or the refusal.
function answer(kind, data, a) {
  try {
    if (kind === 'linear') {
      return String(width(data, a[0], { moduleWidth: a[1], hriPosition: a[2], hriCharWidth: a[3], measure: a[4] }));
    }
    let s;
    if (kind === 'qr') s = qr(data, { model: a[0], moduleSize: a[1], ecLevel: a[2] });
    else if (kind === 'pdf417') {
      s = pdf417(data, { columns: a[0], rows: a[1], moduleWidth: a[2], rowHeight: a[3], ecMode: a[4],
        ecValue: a[5], truncated: a[6] === 1 });
    } else s = databar(data, { subtype: a[0], moduleWidth: a[1], rowWidthLimit: a[2] });
    return [0, s.width, s.height, 0, s.rasterWidth, s.rasterHeight, s.bytesPerRow, s.rasterRows, s.scaleX,
      s.scaleY, s.extraTopRows, s.extraBottomRows, s.extraWidth, s.raster.length, fnv1a(s.raster)].join(' ');
  } catch (e) {
    if (e instanceof BarsizeError) return e;
    throw e;
  }
}

const installed = createRequire(import.meta.url)('barsize/package.json');
check(installed.version === version, `the installed package is ${installed.version}, not ${version}`);

const cases = readFileSync(casesFile, 'utf8').split('\n').filter((l) => l && !l.startsWith('#'));
const answers = readFileSync(answersFile, 'utf8').split('\n').filter((l) => l);
check(cases.length === answers.length, `${cases.length} cases but ${answers.length} answers`);
cases.forEach((line, i) => {
  const [kind, data, args, expected] = line.split('\t');
  const got = answer(kind, caseData(data), args.split(' ').map(Number));
  const c = answers[i].split(' ');
  const ok = expected === 'ok' ? got === answers[i]
    : got instanceof BarsizeError && got.name === expected
      && got.code === Number(kind === 'linear' ? c[0] : c[1]) && got.message.includes(got.text);
  check(ok, `${kind} ${data.slice(0, 40)} ${args}: package ${got}, C ${answers[i]} (${expected})`);
});

// Fit: each line of the table answered as the C++ fit answers it.
function fitAnswer(kind, data, printable, target, fixed) {
  const where = { target: target || undefined };
  if (printable.includes('@')) {
    const [paper, dpi] = printable.split('@');
    Object.assign(where, { paper, dpi: Number(dpi) });
  } else where.dots = Number(printable);
  const [family, code] = kind.split(' ');
  let f;
  try {
    if (family === 'linear') f = fitLinear(data, Number(code), { ...where, hriPosition: fixed[0], hriCharWidth: fixed[1] });
    else if (family === 'qr') f = fitQr(data, { ...where, model: fixed[0], ecLevel: fixed[1] });
    else if (family === 'pdf417') {
      f = fitPdf417(data, { ...where, rowHeight: fixed[0], ecMode: fixed[1], ecValue: fixed[2], truncated: fixed[3] === 1 });
    } else f = fitDatabar(data, { ...where, subtype: Number(code) });
  } catch (e) {
    if (e instanceof BarsizeError && e.message.includes(e.text)) return `refused ${e.code}`;
    throw e;
  }
  if (!(f instanceof Fit) || !Object.isFrozen(f) || f.printable - f.width !== f.spare) return `a malformed answer ${f}`;
  return [f.fits ? 'fits' : 'nofit', f.moduleWidth, f.columns, f.rowWidthLimit, f.width, f.height ?? -1, f.spare,
    Number(f.wraps)].join(' ');
}

const fitCases = readFileSync(join(dirname(casesFile), 'fit_cases.tsv'), 'utf8').split('\n')
  .filter((l) => l && !l.startsWith('#'));
check(fitCases.length > 0, 'fit_cases.tsv has cases');
for (const line of fitCases) {
  const [kind, data, printable, target, fixed, expected] = line.split('\t');
  const got = fitAnswer(kind, caseData(data), printable, Number(target),
    fixed.split(' ').filter((f) => f !== '-').map(Number));
  check(got === expected, `fit ${kind} ${data.slice(0, 40)} ${printable} ${target}: package ${got}, table ${expected}`);
}

// Strings go as UTF-8, and the defaults are the Python binding's.
const url = 'https://example.com/receipt/12345';
const symbol = qr(url, { moduleSize: 4 });
check(symbol.width === qr(new TextEncoder().encode(url), { moduleSize: 4, ecLevel: 'm' }).width, 'string and bytes differ');
check(qr(url, { moduleSize: 4, ecLevel: undefined }).height === symbol.height, 'an undefined option is not its default');
check(symbol.isDark(0, 0) && !symbol.isDark(7, 0), 'the finder pattern is not where it belongs');
const refusals = [
  [() => qr(url, { size: 4 }), TypeError],
  [() => qr(url, { toString: 4 }), TypeError],
  [() => qr(url, { ecLevel: 'X' }), RangeError],
  [() => qr(url, { moduleSize: 70000 }), RangeError],
  [() => width(url, Symbology.CODE128, { moduleWidth: 2.5 }), TypeError],
  [() => databar(42), TypeError],
  [() => symbol.isDark(symbol.rasterWidth, 0), RangeError],
  [() => printableDots('58mm', 300), RangeError],
  [() => printableDots('58mm', '203'), RangeError],
  [() => fitQr(url, { dots: 0 }), RangeError],
  [() => fitQr(url, { target: 0 }), RangeError],
  [() => fitQr(url, { moduleSize: 4 }), TypeError],
  [() => fitLinear(url, Symbology.CODE128, { dots: 1.5 }), TypeError],
];
for (const [call, kind] of refusals) {
  try { call(); check(false, `${call} was not refused`); } catch (e) { check(e instanceof kind, `${call}: ${e}`); }
}
try {
  qr('x'.repeat(3000), { ecLevel: 'H', model: 1 });
  check(false, 'an oversized QR Code was not refused');
} catch (e) {
  check(e.name === 'BARSIZE_E_QR_TOO_BIG' && e.code === QrStatus.TOO_BIG && e.family === 'QrStatus', `${e}`);
}
check(databar('0950110153000', { subtype: StackedType.STACKED_OMNI }).height > 0, 'stacked omni');
try {
  fitLinear('123', 9);
  check(false, 'fit of symbology 9 was not refused');
} catch (e) {
  check(e.name === 'BARSIZE_E_SYMBOLOGY', `${e}`);
}
// The defaults are Python's: 58 mm at 203 dpi, level M; an answer's setting gives its size.
const fit = fitQr(url);
check(printableDots() === 384 && fit.printable === 384 && fit.fits && fit.width <= 384, `fitQr default paper: ${JSON.stringify(fit)}`);
const chosen = qr(url, { moduleSize: fit.moduleWidth });
check(chosen.width === fit.width && chosen.height === fit.height, 'fitQr disagrees with qr at its module size');
check(fitQr(url, { dots: 384, ecLevel: 'M' }).moduleWidth === fit.moduleWidth, 'dots 384 is not 58mm at 203 dpi');

console.log(`installed barsize ${installed.version}: ${cases.length} calls; a QR Code of the receipt URL prints `
  + `${symbol.width} x ${symbol.height} dots; ${fitCases.length} fit cases; on 58 mm paper at module size ${fit.moduleWidth}`);
for (const f of failures) console.log(`FAIL ${f}`);
process.exit(failures.length ? 1 : 0);
