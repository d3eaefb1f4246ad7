// The judges of what the page shows: the test decoder (zxing-wasm) for the
// drawn symbol, the native library for its size, and the command-line tool
// for its picture and its Code 128 data.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { paths } from './paths.mjs';

// Decodes drawn symbols ({ id, width, height, pixels, moduleDots }), each
// scaled to at least 3 pixels per module with a 10-module quiet zone.
export function decodeAll(symbols) {
  const dir = mkdtempSync(join(tmpdir(), 'barsize-decode-'));
  try {
    const file = join(dir, 'batch.tsv');
    writeFileSync(file, symbols.map((s) => {
      const scale = Math.max(1, Math.ceil(3 / s.moduleDots));
      return [s.id, s.width, s.height, scale, 10 * s.moduleDots, s.format || '', s.pixels].join('\t');
    }).join('\n') + '\n');
    const out = execFileSync('node', [paths.decoder, file], { maxBuffer: 1 << 28 }).toString();
    const results = new Map();
    for (const line of out.trim().split('\n')) {
      const [id, found, format, bytesHex, , , uec, , errorHex] = line.split('\t');
      results.set(id, {
        found: found === '1', format, bytes: Buffer.from(bytesHex, 'hex'), uec: Number(uec),
        error: Buffer.from(errorHex || '', 'hex').toString(),
      });
    }
    return results;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Native answers for calls in the form of native_calls.c's input.
export function nativeAnswers(lines) {
  return execFileSync(paths.nativeCalls, { input: lines.join('\n') + '\n' }).toString().trim().split('\n')
    .map((l) => l.split('\t'));
}

const hex = (bytes) => Buffer.from(bytes).toString('hex');

// Width in dots of a linear symbol, natively (measure 0).
export const linearCall = (bytes, symbology, module, hriPosition, hriCharWidth) =>
  ['x', 'w', hex(bytes), bytes.length, symbology, module, hriPosition, hriCharWidth, 0].join('\t');

// A 2D call; the answer's fields 2 and 3 are width and height.
export const twoDCall = (bytes, symbology, subtype, words) =>
  ['x', 'd2', hex(bytes), bytes.length, symbology, subtype, 0, ...words].join('\t');

// The tool's answer for Code 128 text (gs1: an element string), as
// `barsize width code128 --text|--gs1 --json`: { data, values } or { error }.
export function cliCode128(text, gs1) {
  const r = spawnSync(paths.cli, ['width', '8', gs1 ? '--gs1' : '--text', '--json', '--file', '-'], { input: Buffer.from(text, 'utf8') });
  const json = JSON.parse(r.stdout.toString());
  if (json.error) return { error: json.error };
  return { data: [...Buffer.from(json.code128.dataHex, 'hex')], values: json.code128.values };
}

// The picture `barsize render` draws without quiet zone, as one byte per dot:
// { width, height, dark } from its PBM. `options` as the tool's arguments.
export function cliPicture(symbology, bytes, options) {
  const dir = mkdtempSync(join(tmpdir(), 'barsize-render-'));
  try {
    const file = join(dir, 'symbol.pbm');
    execFileSync(paths.cli, ['render', String(symbology), '--file', '-', '-o', file, '--quiet-zone', '0', ...options],
      { input: Buffer.from(bytes), stdio: ['pipe', 'pipe', 'pipe'] });
    const pbm = readFileSync(file);
    const header = pbm.toString('latin1', 0, 40).match(/^P4\s+(\d+)\s+(\d+)\s/);
    const [width, height] = [Number(header[1]), Number(header[2])];
    const bytesPerRow = (width + 7) >> 3;
    const bits = pbm.subarray(header[0].length);
    const dark = new Uint8Array(width * height);
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) dark[y * width + x] = (bits[y * bytesPerRow + (x >> 3)] >> (7 - (x & 7))) & 1;
    }
    return { width, height, dark };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The tool's answer to `barsize fit ARGS --json` for these bytes (parsed JSON).
export function cliFit(args, bytes) {
  const r = spawnSync(paths.cli, ['fit', ...args, '--json', '--file', '-'], { input: Buffer.from(bytes) });
  return JSON.parse(r.stdout.toString());
}

// The shared fit table (bindings/tests/fit_cases.tsv): each case with its
// bytes, printable width, target, fixed settings as the module takes them,
// the tool's arguments and the answer every surface gives.
export function fitCases() {
  const STACKED = { 72: 'databar-stacked', 73: 'databar-stacked-omni', 76: 'databar-expanded-stacked' };
  const PAPER = { '58mm@203': 384, '58mm@180': 360, '80mm@203': 576, '80mm@180': 512 };
  const cases = [];
  readFileSync(paths.root + '/bindings/tests/fit_cases.tsv', 'utf8').split('\n').forEach((line, i) => {
    if (!line || line.startsWith('#')) return;
    const [kind, dataField, printableField, targetField, fixedField, answer] = line.split('\t');
    const [family, code] = kind.split(' ');
    let field = dataField;
    let repeat = 1;
    const m = field.match(/^@(\d+):/);
    if (m) [repeat, field] = [Number(m[1]), field.slice(m[0].length)];
    const one = [];
    for (let k = 0; k < field.length;) {
      if (field.startsWith('\\x', k)) { one.push(parseInt(field.slice(k + 2, k + 4), 16)); k += 4; }
      else if (field.startsWith('\\\\', k)) { one.push(92); k += 2; }
      else one.push(field.charCodeAt(k++));
    }
    const bytes = [].concat(...Array(repeat).fill(one));
    const x = fixedField === '-' ? [] : fixedField.split(' ').map(Number);
    const target = Number(targetField);
    const args = printableField.includes('@')
      ? ['--paper', printableField.split('@')[0], '--dpi', printableField.split('@')[1]] : ['--dots', printableField];
    if (target) args.push('--target', String(target));
    let symbology, subtype = 0, fixed = {};
    if (family === 'linear') {
      symbology = Number(code);
      fixed = { hriPosition: x[0], hriCharWidth: x[1] };
      args.unshift(code);
      args.push('--hri', String(x[0]), '--hri-char', String(x[1]));
    } else if (family === 'qr') {
      symbology = 49;
      fixed = { qrModel: x[0], qrLevel: x[1] };
      args.unshift('qr');
      args.push('--model', String(x[0]), '--level', String(x[1]));
    } else if (family === 'pdf417') {
      symbology = 48;
      fixed = { pdfRowHeight: x[0], pdfEcMode: x[1], pdfEcValue: x[2], pdfTruncated: x[3] };
      args.unshift('pdf417');
      args.push('--row-height', String(x[0]), ...(x[1] === 1 ? ['--ratio', String(x[2] * 10)] : ['--level', String(x[2])]));
      if (x[3]) args.push('--truncated');
    } else {
      symbology = 51;
      subtype = Number(code);
      args.unshift(STACKED[code]);
    }
    const printable = PAPER[printableField] || Number(printableField);
    cases.push({ line: i + 1, bytes, symbology, subtype, printable, target, fixed, args, answer });
  });
  return cases;
}

// A fit answer ({ verdict, moduleWidth, ... } from the module, or the tool's
// --json object) as the table writes it.
export function fitAnswerText(a) {
  if ('verdict' in a) {
    if (a.verdict === 'refused') return 'refused ' + a.status;
    return [a.verdict, a.moduleWidth, a.columns, a.rowWidthLimit, a.width, a.height, a.spare, a.wraps ? 1 : 0].join(' ');
  }
  if (!('fits' in a)) return 'refused ' + a.status;
  return [a.fits ? 'fits' : 'nofit', a.moduleWidth, a.columns || 0, a.rowWidthLimit || 0, a.width,
    'height' in a ? a.height : -1, a.spare, a.wraps ? 1 : 0].join(' ');
}
