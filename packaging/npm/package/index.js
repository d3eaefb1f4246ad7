// barsize: how wide a barcode prints, in printer dots, and the one-bit
// raster of PDF417, QR Code and stacked GS1 DataBar symbols. The library
// compiled to WebAssembly (barsize_wasm.mjs, the binary inside), with the
// Python binding's calls under the same names, options and defaults
// (camelCase), and its results: width, qr, pdf417, databar, and fit to the
// paper (fitLinear, fitQr, fitPdf417, fitDatabar, printableDots).
import createBarsizeModule from './barsize_wasm.mjs';
import {
  DEFAULTS, PAPERS, QR_LEVELS, STATUS_TEXTS, DataBarStatus, LinearStatus, Measure, Pdf417Status, QrStatus,
  StackedStatus, StackedType, Symbology,
} from './constants.js';

export {
  PAPERS, DataBarStatus, LinearStatus, Measure, Pdf417Status, QrStatus, StackedStatus, StackedType, Symbology,
};

const M = await createBarsizeModule();

/** A refused call: `name` is the header's status name (BARSIZE_E_QR_TOO_BIG),
 * `code` the number, `text` its meaning, `family` the status enum's name. */
export class BarsizeError extends Error {
  constructor(family, code) {
    const entry = STATUS_TEXTS[family][String(code)];
    const [name, text] = entry || ['unknown', `status ${code} is not in barsize.h`];
    super(`${name} (${code}): ${text}`);
    Object.defineProperty(this, 'name', { value: name, enumerable: false, configurable: true, writable: true });
    this.code = code;
    this.text = text;
    this.family = family;
  }
}

/** A 2D symbol: its printed size in dots and its one-bit raster (rasterRows
 * rows of bytesPerRow bytes; bit 7 of a row's first byte is its leftmost
 * pixel, 1 = dark). A raster pixel prints as scaleX x scaleY dots; width and
 * height also count extraWidth dots across and extraTopRows and
 * extraBottomRows dot rows above and below the raster. */
export class Symbol {
  constructor(fields) {
    Object.assign(this, fields);
    Object.freeze(this);
  }

  isDark(x, y) {
    if (!(Number.isInteger(x) && Number.isInteger(y) && x >= 0 && x < this.rasterWidth && y >= 0
          && y < this.rasterRows)) {
      throw new RangeError(`pixel (${x}, ${y}) is outside the raster`);
    }
    return ((this.raster[y * this.bytesPerRow + (x >> 3)] >> (7 - (x & 7))) & 1) === 1;
  }
}

const encoder = new TextEncoder();

// Data as bytes: a string is sent as UTF-8, bytes as they are.
function bytesOf(data) {
  let bytes;
  if (typeof data === 'string') bytes = encoder.encode(data);
  else if (data instanceof Uint8Array) bytes = data;
  else if (data instanceof ArrayBuffer) bytes = new Uint8Array(data);
  else if (ArrayBuffer.isView(data)) bytes = new Uint8Array(data.buffer, data.byteOffset, data.byteLength);
  else throw new TypeError(`data must be a string, Uint8Array or ArrayBuffer, not ${typeof data}`);
  if (bytes.length > 0x7fffffff) throw new RangeError('data longer than 2**31 - 1 bytes');
  return bytes;
}

function int(name, value, low, high) {
  if (!Number.isInteger(value)) throw new TypeError(`${name} must be an integer, not ${value}`);
  if (value < low || value > high) throw new RangeError(`${name} ${value} is outside ${low} to ${high}`);
  return value;
}
const i32 = (name, value) => int(name, value, -0x80000000, 0x7fffffff);
const u16 = (name, value) => int(name, value, 0, 0xffff);

// The call's options over its defaults (an option left undefined keeps its
// default); an unknown option is refused.
function optionsOf(call, options) {
  const chosen = { ...DEFAULTS[call] };
  if (options === undefined) return chosen;
  if (options === null || typeof options !== 'object') throw new TypeError(`${call} options must be an object`);
  for (const [key, value] of Object.entries(options)) {
    if (!Object.prototype.hasOwnProperty.call(DEFAULTS[call], key)) {
      throw new TypeError(`${call} has no option ${key}`);
    }
    if (value !== undefined) chosen[key] = value;
  }
  return chosen;
}

// Runs fn(pointer) with the bytes in the module's memory, then frees them.
function withBytes(bytes, fn) {
  const p = M._malloc(Math.max(bytes.length, 1));
  if (p === 0) throw new Error('out of WebAssembly memory');
  M.HEAPU8.set(bytes, p);
  try {
    return fn(p);
  } finally {
    M._free(p);
  }
}

/** Width in dots of a linear symbol (Symbology.UPC_A ... CODE128,
 * DATABAR_OMNI ... DATABAR_EXPANDED). Throws BarsizeError with a LinearStatus
 * or, for the DataBar codes, a DataBarStatus. */
export function width(data, symbology, options) {
  const bytes = bytesOf(data);
  symbology = i32('symbology', symbology);
  const o = optionsOf('width', options);
  const result = withBytes(bytes, (p) => M._get1DBarCodeWidth(p, bytes.length, symbology,
    i32('moduleWidth', o.moduleWidth), i32('hriPosition', o.hriPosition),
    i32('hriCharWidth', o.hriCharWidth), i32('measure', o.measure)));
  if (result < 0) {
    throw new BarsizeError(symbology >= 75 && symbology <= 78 ? 'DataBarStatus' : 'LinearStatus', result);
  }
  return result;
}

// The record sizes on wasm32: the largest parameter record (14 bytes), the
// three 16-bit outputs, SymbolImage (24 bytes, pixels at 12) and the handle.
const PARAMS = 0, OUTS = 14, IMAGE = 20, HANDLE = 44, SCRATCH = 48;

// get2DBarCodeWidth with a handle slot; copies the raster out of the
// caller-owned block, which is always released.
function symbol(family, bytes, symbology, subtype, words) {
  return withBytes(bytes, (data) => {
    const b = M._malloc(SCRATCH);
    if (b === 0) throw new Error('out of WebAssembly memory');
    M.HEAPU8.fill(0, b, b + SCRATCH);
    let view = new DataView(M.HEAPU8.buffer);
    words.forEach((w, i) => view.setUint16(b + PARAMS + 2 * i, w, true));
    view.setUint32(b + IMAGE + 12, b + HANDLE, true);
    let handle = 0;
    try {
      const result = M._get2DBarCodeWidth(data, bytes.length, symbology, subtype, b + PARAMS,
        b + OUTS, b + OUTS + 2, b + OUTS + 4, b + IMAGE);
      view = new DataView(M.HEAPU8.buffer); // memory may have grown
      handle = view.getUint32(b + HANDLE, true);
      if (result > 0) throw new Error(`the raster block could not be allocated (system error ${result})`);
      const status = view.getInt16(b + OUTS + 4, true);
      if (result < 0 || status !== 0) throw new BarsizeError(family, status || result);
      const g = (offset) => view.getUint16(b + IMAGE + offset, true);
      const size = g(4) * g(6);
      let raster = new Uint8Array(0);
      if (handle !== 0) {
        if (M._barsizeBlockSize(handle) >>> 0 < size) throw new Error('the raster block is smaller than the raster');
        const at = M._barsizeBlockBytes(handle) >>> 0;
        raster = M.HEAPU8.slice(at, at + size);
      }
      return new Symbol({
        width: view.getUint16(b + OUTS, true), height: view.getUint16(b + OUTS + 2, true),
        rasterWidth: g(0), rasterHeight: g(2), rasterRows: g(6), bytesPerRow: g(4), scaleX: g(8),
        scaleY: g(10), extraTopRows: g(16), extraBottomRows: g(18), extraWidth: g(20), raster,
      });
    } finally {
      if (handle !== 0) M._barsizeBlockFree(handle);
      M._free(b);
    }
  });
}

// A QR Code's level: "L", "M", "Q", "H" (any case) or the library's code.
function qrLevel(level) {
  if (typeof level !== 'string') return level;
  if (!(level.toUpperCase() in QR_LEVELS)) throw new RangeError(`ecLevel '${level}' is not one of L, M, Q, H`);
  return QR_LEVELS[level.toUpperCase()];
}

/** A QR Code: model 1 or 2, moduleSize 1 to 16 dots, ecLevel "L", "M", "Q",
 * "H" (or the library's codes). Throws BarsizeError with a QrStatus. */
export function qr(data, options) {
  const bytes = bytesOf(data);
  const o = optionsOf('qr', options);
  return symbol('QrStatus', bytes, Symbology.QRCODE, 0,
    [u16('model', o.model), u16('moduleSize', o.moduleSize), u16('ecLevel', qrLevel(o.ecLevel))]);
}

/** A PDF417 symbol: columns and rows 0 for automatic, rowHeight in module
 * widths, error correction by level (ecMode 0) or ratio (ecMode 1). Throws
 * BarsizeError with a Pdf417Status. */
export function pdf417(data, options) {
  const bytes = bytesOf(data);
  const o = optionsOf('pdf417', options);
  return symbol('Pdf417Status', bytes, Symbology.PDF417, 0,
    [u16('columns', o.columns), u16('rows', o.rows), u16('moduleWidth', o.moduleWidth),
      u16('rowHeight', o.rowHeight), u16('ecMode', o.ecMode), u16('ecValue', o.ecValue),
      o.truncated ? 1 : 0]);
}

/** A stacked GS1 DataBar: StackedType.STACKED or STACKED_OMNI (13 digits) or
 * EXPANDED_STACKED (an element string, rows at most rowWidthLimit dots
 * wide). Throws BarsizeError with a StackedStatus. */
export function databar(data, options) {
  const bytes = bytesOf(data);
  const o = optionsOf('databar', options);
  return symbol('StackedStatus', bytes, Symbology.DATABAR_STACKED_2D, i32('subtype', o.subtype),
    [u16('moduleWidth', o.moduleWidth), u16('rowWidthLimit', o.rowWidthLimit)]);
}

// Fit to the paper: the largest symbol that fits a printable width. A symbol
// fits when its width in dots, as the library reports it (with the HRI text
// where printed), is at most the printable width, or a smaller target.
// Settings are tried in a fixed order and the first that fits wins:
//   fitLinear    module width 6 down to 2 (GS1 DataBar 75-78: 8 down to 1)
//   fitQr        module size 16 down to 1
//   fitPdf417    module width 8 down to 1; at each, automatic columns, then
//                30 down to 1 data columns (fewer columns, more rows)
//   fitDatabar   module width 8 down to 1; Expanded Stacked with rows as
//                wide as the limit allows (at most 640 dots)
// The same search as `barsize fit` and the Python binding's fit_*, in this
// package's own loop over the exports.

const PDF417_MOST_COLUMNS = 30;
const WIDEST_ROW = 640; // the library caps the Expanded Stacked row width limit here

/** The answer of a fit call. fits: whether any setting fits; the setting and
 * size are the answer's or, when nothing fits, those of the smallest width
 * reached. height is null for linear codes. spare = printable - width
 * (negative: too wide). wraps: GS1 DataBar Expanded is fewer modules wide
 * here than at module width 1, so it wraps into more rows. */
export class Fit {
  constructor(fields) {
    Object.assign(this, fields);
    Object.freeze(this);
  }
}

/** Printable width in dots of "58mm" or "80mm" paper at 203 or 180 dpi. */
export function printableDots(paper = DEFAULTS.printableDots.paper, dpi = DEFAULTS.printableDots.dpi) {
  const dots = Object.prototype.hasOwnProperty.call(PAPERS, paper) ? PAPERS[paper][String(dpi)] : undefined;
  if (dots === undefined || !Number.isInteger(dpi)) {
    throw new RangeError(`no preset for paper '${paper}' at ${dpi} dpi (58mm or 80mm at 203 or 180 dpi; or give dots)`);
  }
  return dots;
}

// [printable, limit] of a fit call's options.
function limitsOf(o) {
  const printable = o.dots !== null ? i32('dots', o.dots) : printableDots(o.paper, o.dpi);
  if (printable < 1) throw new RangeError('the printable width must be at least 1 dot');
  if (o.target !== null && i32('target', o.target) < 1) throw new RangeError('target must be at least 1 dot');
  return [printable, o.target !== null && o.target < printable ? o.target : printable];
}

// Runs fn(measure) where measure(words) is one get2DBarCodeWidth call with
// no raster copy: { ok, status, width, height }.
function measuring2d(bytes, symbology, subtype, fn) {
  return withBytes(bytes, (data) => {
    const b = M._malloc(SCRATCH);
    if (b === 0) throw new Error('out of WebAssembly memory');
    try {
      return fn((words) => {
        M.HEAPU8.fill(0, b, b + SCRATCH); // pixels null: no block is made
        let view = new DataView(M.HEAPU8.buffer);
        words.forEach((w, i) => view.setUint16(b + PARAMS + 2 * i, w, true));
        const result = M._get2DBarCodeWidth(data, bytes.length, symbology, subtype, b + PARAMS,
          b + OUTS, b + OUTS + 2, b + OUTS + 4, b + IMAGE);
        view = new DataView(M.HEAPU8.buffer);
        if (result !== 0) return { ok: false, status: view.getInt16(b + OUTS + 4, true) || result };
        return { ok: true, status: 0, width: view.getUint16(b + OUTS, true), height: view.getUint16(b + OUTS + 2, true) };
      });
    } finally {
      M._free(b);
    }
  });
}

// The first setting [module, columns, rowLimit] that fits, or the smallest;
// BarsizeError with the first setting's status if every one is refused.
function search(settings, measure, printable, limit, family, wrapsCheck) {
  let best = null;
  let firstStatus = null;
  for (const setting of settings) {
    const m = measure(...setting);
    if (firstStatus === null) firstStatus = m.status;
    if (!m.ok) continue;
    const fits = m.width <= limit;
    if (fits || best === null || m.width < best.width) best = { setting, width: m.width, height: m.height };
    if (fits) break;
  }
  if (best === null) throw new BarsizeError(family, firstStatus);
  const [moduleWidth, columns, rowWidthLimit] = best.setting;
  let wraps = false;
  if (wrapsCheck && moduleWidth > 1) {
    const one = measure(1, 0, rowWidthLimit);
    wraps = one.ok && Math.floor(best.width / moduleWidth) < one.width;
  }
  return new Fit({
    fits: best.width <= limit, moduleWidth, columns, rowWidthLimit, width: best.width,
    height: best.height < 0 ? null : best.height, printable, limit, spare: printable - best.width, wraps,
  });
}

function* modules(high, low, columns = [0], rowLimit = 0) {
  for (let m = high; m >= low; --m) for (const c of columns) yield [m, c, rowLimit];
}

/** The largest linear symbol (Symbology.UPC_A ... CODE128, DATABAR_OMNI ...
 * DATABAR_EXPANDED) that fits: module width 6 down to 2 (DataBar 8 down to
 * 1). Throws BarsizeError when every setting is refused. */
export function fitLinear(data, symbology, options) {
  const bytes = bytesOf(data);
  symbology = i32('symbology', symbology);
  const databar = symbology >= 75 && symbology <= 78;
  if (!((symbology >= 0 && symbology <= 8) || databar)) {
    throw new BarsizeError('LinearStatus', LinearStatus.SYMBOLOGY);
  }
  const o = optionsOf('fitLinear', options);
  const [printable, limit] = limitsOf(o);
  const hriPosition = i32('hriPosition', o.hriPosition);
  const hriCharWidth = i32('hriCharWidth', o.hriCharWidth);
  return withBytes(bytes, (p) => {
    const measure = (module) => {
      const w = M._get1DBarCodeWidth(p, bytes.length, symbology, module, hriPosition, hriCharWidth, 0);
      return { ok: w >= 0, status: w < 0 ? w : 0, width: Math.max(w, 0), height: -1 };
    };
    return search(databar ? modules(8, 1) : modules(6, 2), measure, printable, limit,
      databar ? 'DataBarStatus' : 'LinearStatus', symbology === Symbology.DATABAR_EXPANDED);
  });
}

/** The largest QR Code that fits: module size 16 down to 1. Throws
 * BarsizeError with a QrStatus when every setting is refused. */
export function fitQr(data, options) {
  const bytes = bytesOf(data);
  const o = optionsOf('fitQr', options);
  const level = u16('ecLevel', qrLevel(o.ecLevel));
  const model = u16('model', o.model);
  const [printable, limit] = limitsOf(o);
  return measuring2d(bytes, Symbology.QRCODE, 0, (measure2d) => search(modules(16, 1),
    (module) => measure2d([model, module, level]), printable, limit, 'QrStatus', false));
}

/** The largest PDF417 symbol that fits: module width 8 down to 1; at each,
 * automatic columns first, then 30 down to 1 data columns. Throws
 * BarsizeError with a Pdf417Status when every setting is refused. */
export function fitPdf417(data, options) {
  const bytes = bytesOf(data);
  const o = optionsOf('fitPdf417', options);
  const fixed = [u16('rowHeight', o.rowHeight), u16('ecMode', o.ecMode), u16('ecValue', o.ecValue),
    o.truncated ? 1 : 0];
  const [printable, limit] = limitsOf(o);
  const columns = [0];
  for (let c = PDF417_MOST_COLUMNS; c >= 1; --c) columns.push(c);
  return measuring2d(bytes, Symbology.PDF417, 0, (measure2d) => search(modules(8, 1, columns),
    (module, c) => measure2d([c, 0, module, ...fixed]), printable, limit, 'Pdf417Status', false));
}

/** The largest stacked GS1 DataBar that fits: module width 8 down to 1;
 * Expanded Stacked with its rows as wide as the limit allows. Throws
 * BarsizeError with a StackedStatus when every setting is refused. */
export function fitDatabar(data, options) {
  const bytes = bytesOf(data);
  const o = optionsOf('fitDatabar', options);
  const subtype = i32('subtype', o.subtype);
  const [printable, limit] = limitsOf(o);
  const expanded = subtype === StackedType.EXPANDED_STACKED;
  const rowLimit = expanded ? Math.min(limit, WIDEST_ROW) : 0;
  return measuring2d(bytes, Symbology.DATABAR_STACKED_2D, subtype, (measure2d) => search(
    modules(8, 1, [0], rowLimit), (module, _c, rows) => measure2d([module, rows]), printable, limit,
    'StackedStatus', expanded));
}
