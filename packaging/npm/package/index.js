// barsize: how wide a barcode prints, in printer dots, and the one-bit
// raster of PDF417, QR Code and stacked GS1 DataBar symbols. The library
// compiled to WebAssembly (barsize_wasm.mjs, the binary inside), with the
// Python binding's four calls under the same names, options and defaults
// (camelCase), and its results.
import createBarsizeModule from './barsize_wasm.mjs';
import {
  DEFAULTS, QR_LEVELS, STATUS_TEXTS, DataBarStatus, LinearStatus, Measure, Pdf417Status, QrStatus,
  StackedStatus, StackedType, Symbology,
} from './constants.js';

export {
  DataBarStatus, LinearStatus, Measure, Pdf417Status, QrStatus, StackedStatus, StackedType, Symbology,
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

/** A QR Code: model 1 or 2, moduleSize 1 to 16 dots, ecLevel "L", "M", "Q",
 * "H" (or the library's codes). Throws BarsizeError with a QrStatus. */
export function qr(data, options) {
  const bytes = bytesOf(data);
  const o = optionsOf('qr', options);
  let level = o.ecLevel;
  if (typeof level === 'string') {
    if (!(level.toUpperCase() in QR_LEVELS)) throw new RangeError(`ecLevel '${level}' is not one of L, M, Q, H`);
    level = QR_LEVELS[level.toUpperCase()];
  }
  return symbol('QrStatus', bytes, Symbology.QRCODE, 0,
    [u16('model', o.model), u16('moduleSize', o.moduleSize), u16('ecLevel', level)]);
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
