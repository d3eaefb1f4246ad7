// The WebAssembly build of the library, called from JavaScript: every call
// copies its data into the module's memory, passes the records as their C
// layouts (wasm32) and copies the answers out. Works in the page (global
// BarsizeApi) and in node (require).
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.BarsizeApi = factory();
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  // The calls of an instantiated module. options.pad: zero bytes after the
  // data in every buffer (a test passes lengths beyond the data).
  function bind(M, options = {}) {
    const PAD = options.pad || 0;
    const u8 = () => M.HEAPU8;
    const view = () => new DataView(M.HEAPU8.buffer);

    // Copies data (Uint8Array) into fresh memory followed by PAD zero bytes,
    // runs fn(pointer) and frees it; data null passes a null pointer.
    function withBytes(data, fn) {
      if (data === null) return fn(0);
      const size = data.length + PAD;
      const p = M._malloc(size > 0 ? size : 1);
      u8().fill(0, p, p + size);
      u8().set(data, p);
      try {
        return fn(p);
      } finally {
        M._free(p);
      }
    }

    function withBlock(size, fn) {
      const p = M._malloc(size);
      u8().fill(0, p, p + size);
      try {
        return fn(p);
      } finally {
        M._free(p);
      }
    }

    function writeU16s(p, values) {
      const v = view();
      values.forEach((x, i) => v.setUint16(p + 2 * i, x & 0xffff, true));
    }

    // SymbolImage, 24 bytes on wasm32.
    function readImage(p) {
      const v = view();
      const g = (o) => v.getUint16(p + o, true);
      return {
        width: g(0), height: g(2), bytesPerRow: g(4), rowCount: g(6), scaleX: g(8), scaleY: g(10),
        pixels: v.getUint32(p + 12, true),
        extraTopRows: g(16), extraBottomRows: g(18), extraWidth: g(20), reserved: g(22),
      };
    }

    const copyOut = (p, n) => u8().slice(p, p + n);

    // The record a 2D symbology takes: { kind: 'pdf417'|'qr'|'stacked', ...fields }.
    function paramsWords(params) {
      switch (params.kind) {
        case 'pdf417':
          return [params.columns, params.rows, params.moduleWidth, params.rowHeight,
            params.ecMode, params.ecValue, params.options];
        case 'qr':
          return [params.model, params.moduleSize, params.ecLevel];
        case 'stacked':
          return [params.moduleWidth, params.rowWidthLimit];
        case 'words':  // the record as raw 16-bit words
          return params.words;
        default:
          throw new Error('unknown parameter record ' + params.kind);
      }
    }

    const api = {
      // getBarCodeWidth or, with locked = true, get1DBarCodeWidth.
      barCodeWidth(data, length, symbology, moduleWidth, hriPosition, hriCharWidth, measure, locked = false) {
        const f = locked ? M._get1DBarCodeWidth : M._getBarCodeWidth;
        return withBytes(data, (p) => f(p, length, symbology, moduleWidth, hriPosition, hriCharWidth, measure));
      },

      // getBarCodeWidth2D (or get2DBarCodeWidth with locked = true, and with
      // keepBlock = true the caller-owned copy of the raster as well).
      // params null passes a null record; nullMask 1, 2, 4, 8 pass null for
      // outWidth, outHeight, outStatus, image.
      barCode2D(data, length, symbology, subtype, params, { locked = false, keepBlock = false, nullMask = 0 } = {}) {
        return withBytes(data, (dp) => withBlock(14 + 6 + 24 + 4, (b) => {
          const pp = b, outs = b + 14, img = b + 20, handle = b + 44;
          if (params) writeU16s(pp, paramsWords(params));
          if (keepBlock) view().setUint32(img + 12, handle, true);
          const f = locked ? M._get2DBarCodeWidth : M._getBarCodeWidth2D;
          const out = (bitValue, p) => (nullMask & bitValue ? 0 : p);
          const result = f(dp, length, symbology, subtype, params ? pp : 0,
            out(1, outs), out(2, outs + 2), out(4, outs + 4), out(8, img));
          const v = view();
          const answer = {
            result,
            width: v.getInt16(outs, true),
            height: v.getInt16(outs + 2, true),
            status: v.getInt16(outs + 4, true),
            image: readImage(img),
            raster: null,
            block: null,
          };
          if (result === 0 && !keepBlock && !(nullMask & 8)) {
            const im = answer.image;
            answer.raster = copyOut(im.pixels, im.bytesPerRow * im.rowCount);
          }
          if (keepBlock) {
            const h = v.getUint32(handle, true);
            if (h !== 0) {
              answer.block = copyOut(M._barsizeBlockBytes(h), M._barsizeBlockSize(h));
              M._barsizeBlockFree(h);
            }
          }
          return answer;
        }));
      },

      pdf417Width: (data, length, ...a) => withBytes(data, (p) => M._getPDF417Width(p, length, ...a)),
      pdf417Height: (data, length, ...a) => withBytes(data, (p) => M._getPDF417Height(p, length, ...a)),
      qrCodeWidth: (data, length, ...a) => withBytes(data, (p) => M._getQRCodeWidth(p, length, ...a)),
      gs1Width: (data, length, ...a) => withBytes(data, (p) => M._getGS1Width(p, length, ...a)),
      gs1Height: (data, length, ...a) => withBytes(data, (p) => M._getGS1Height(p, length, ...a)),

      // A linear symbol drawn as `barsize render` draws it (codes 0 to 8 with
      // HRI text, 75 to 78 at their own height): { status, width, height,
      // pictureWidth, pictureHeight, moduleDots, dark } (dark: one byte per dot).
      printedLinear(data, symbology, moduleWidth, barHeight, hriPosition, hriCharWidth) {
        return withBytes(data, (dp) => withBlock(24, (o) => {
          const width = M._pagePrintedLinear(dp, data.length, symbology, moduleWidth, barHeight,
            hriPosition, hriCharWidth, o);
          if (width < 0) return { status: width };
          const v = view();
          const f = (i) => v.getInt32(o + 4 * i, true);
          const pictureWidth = f(2), pictureHeight = f(3);
          return {
            status: 0, width: f(0), height: f(1), pictureWidth, pictureHeight, moduleDots: f(4),
            dark: copyOut(v.getUint32(o + 20, true), pictureWidth * pictureHeight),
          };
        }));
      },

      // The largest symbol that fits `printable` dots (or `target`, 0 none),
      // as `barsize fit` finds it. fixed: the settings fit keeps, { hriPosition,
      // hriCharWidth, qrModel, qrLevel, pdfRowHeight, pdfEcMode, pdfEcValue,
      // pdfTruncated } (missing ones are the tool's defaults). Answer:
      // { verdict: 'fits'|'nofit'|'refused', status, limit, moduleWidth,
      // columns, rowWidthLimit, width, height (-1 linear), spare, wraps }.
      fit(data, symbology, subtype, printable, target, fixed = {}) {
        const f = Object.assign({ hriPosition: 0, hriCharWidth: 0, qrModel: 2, qrLevel: 0,
          pdfRowHeight: 3, pdfEcMode: 0, pdfEcValue: 1, pdfTruncated: 0 }, fixed);
        const order = ['hriPosition', 'hriCharWidth', 'qrModel', 'qrLevel', 'pdfRowHeight', 'pdfEcMode', 'pdfEcValue', 'pdfTruncated'];
        return withBytes(data, (dp) => withBlock(32 + 40, (b) => {
          const v = view();
          order.forEach((name, i) => v.setInt32(b + 4 * i, f[name], true));
          const o = b + 32;
          M._pageFit(dp, data.length, symbology, subtype, printable, target, b, o);
          const g = (i) => v.getInt32(o + 4 * i, true);
          return {
            verdict: ['fits', 'nofit', 'refused'][g(0)], status: g(1), limit: g(2), moduleWidth: g(3),
            columns: g(4), rowWidthLimit: g(5), width: g(6), height: g(7), spare: g(8), wraps: g(9) === 1,
          };
        }));
      },

      // Code 128 data for plain text (as `barsize width code128 --text`) or,
      // with gs1, for a GS1 element string (as `--gs1`): { data, values } or { error }.
      code128FromText(text, gs1 = false) {
        const bytes = new TextEncoder().encode(text);
        return withBytes(bytes, (tp) => withBlock(12, (o) => {
          const n = M._pageCode128FromText(tp, bytes.length, gs1 ? 1 : 0, o);
          const v = view();
          const out = copyOut(v.getUint32(o + 8, true), v.getInt32(o + 4, true));
          if (n < 0) return { error: new TextDecoder().decode(out) };
          return { data: out, values: v.getInt32(o, true) };
        }));
      },
    };
    return api;
  }

  // Instantiates the module (createBarsizeModule from barsize.js) and binds it.
  async function load(createModule, options = {}) {
    const M = await createModule(options);
    return bind(M);
  }

  return { bind, load };
});
