// The call the page made, written out in C, C# and Python with the same
// arguments (C# as declared in the README, Python through ctypes).
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.CallSnippets = factory();
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  // C string literal; octal escapes never swallow the digit after them.
  function cString(bytes) {
    let s = '"';
    for (const b of bytes) {
      if (b === 34) s += '\\"';
      else if (b === 92) s += '\\\\';
      else if (b === 63) s += '\\?';  // no trigraphs
      else if (b >= 32 && b < 127) s += String.fromCharCode(b);
      else s += '\\' + b.toString(8).padStart(3, '0');
    }
    return s + '"';
  }

  function pyBytes(bytes) {
    let s = 'b"';
    for (const b of bytes) {
      if (b === 34) s += '\\"';
      else if (b === 92) s += '\\\\';
      else if (b >= 32 && b < 127) s += String.fromCharCode(b);
      else s += '\\x' + b.toString(16).padStart(2, '0');
    }
    return s + '"';
  }

  function csBytes(bytes) {
    const printable = [...bytes].every((b) => b >= 32 && b < 127);
    if (printable) return 'Encoding.ASCII.GetBytes(' + cString(bytes) + ')';
    return 'new byte[] { ' + [...bytes].map((b) => '0x' + b.toString(16).padStart(2, '0')).join(', ') + ' }';
  }

  const RECORD = {
    pdf417: { c: 'Pdf417Params', fields: ['columns', 'rows', 'moduleWidth', 'rowHeight', 'ecMode', 'ecValue', 'options'] },
    qr: { c: 'QrParams', fields: ['model', 'moduleSize', 'ecLevel'] },
    stacked: { c: 'StackedParams', fields: ['moduleWidth', 'rowWidthLimit'] },
  };
  const upper = (f) => f[0].toUpperCase() + f.slice(1);

  // call: { kind: 'linear', data, symbology, moduleWidth, hriPosition, hriCharWidth, measure }
  //    or { kind: '2d', data, symbology, subtype, params: { kind, ...fields } }
  function c(call) {
    const n = call.data.length;
    if (call.kind === 'linear') {
      return '#include "barsize.h"\n\n' +
        `int32_t width = getBarCodeWidth(${cString(call.data)}, ${n}, ${call.symbology}, ${call.moduleWidth}, ` +
        `${call.hriPosition}, ${call.hriCharWidth}, ${call.measure});\n` +
        '/* width in dots, or a negative status */\n';
    }
    const r = RECORD[call.params.kind];
    return '#include "barsize.h"\n\n' +
      `${r.c} params = { ${r.fields.map((f) => call.params[f]).join(', ')} };\n` +
      'int16_t width, height, status;\nSymbolImage image = { 0 };\n' +
      `int32_t result = getBarCodeWidth2D(${cString(call.data)}, ${n}, ${call.symbology}, ${call.subtype}, ` +
      '&params, &width, &height, &status, &image);\n' +
      '/* result 0: width x height dots, raster at image.pixels; else the reason in status */\n';
  }

  function csharp(call) {
    const data = `byte[] data = ${csBytes(call.data)};\n`;
    if (call.kind === 'linear') {
      return data + `int width = Barsize.getBarCodeWidth(data, data.Length, ${call.symbology}, ${call.moduleWidth}, ` +
        `${call.hriPosition}, ${call.hriCharWidth}, ${call.measure});\n`;
    }
    const r = RECORD[call.params.kind];
    return data +
      `var p = new ${r.c} { ${r.fields.map((f) => upper(f) + ' = ' + call.params[f]).join(', ')} };\n` +
      'var image = new SymbolImage();\n' +
      `int result = Barsize.getBarCodeWidth2D(data, data.Length, ${call.symbology}, ${call.subtype}, ` +
      'ref p, out short width, out short height, out short status, ref image);\n';
  }

  function python(call) {
    const head = 'import ctypes\n' +
      'lib = ctypes.CDLL("libbarsize.so")  # 32-bit Windows Python: ctypes.WinDLL("barsize.dll")\n' +
      `data = ${pyBytes(call.data)}\n`;
    if (call.kind === 'linear') {
      return head + `width = lib.getBarCodeWidth(data, len(data), ${call.symbology}, ${call.moduleWidth}, ` +
        `${call.hriPosition}, ${call.hriCharWidth}, ${call.measure})\n`;
    }
    const r = RECORD[call.params.kind];
    return head +
      `class ${r.c}(ctypes.Structure):\n    _fields_ = [${r.fields.map((f) => `("${f}", ctypes.c_uint16)`).join(', ')}]\n` +
      'class SymbolImage(ctypes.Structure):\n    _fields_ = [' +
      ['width', 'height', 'bytesPerRow', 'rowCount', 'scaleX', 'scaleY'].map((f) => `("${f}", ctypes.c_uint16)`).join(', ') +
      ', ("pixels", ctypes.c_void_p), ' +
      ['extraTopRows', 'extraBottomRows', 'extraWidth', 'reserved'].map((f) => `("${f}", ctypes.c_uint16)`).join(', ') + ']\n' +
      `params = ${r.c}(${r.fields.map((f) => call.params[f]).join(', ')})\n` +
      'width, height, status = ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16()\nimage = SymbolImage()\n' +
      `result = lib.getBarCodeWidth2D(data, len(data), ${call.symbology}, ${call.subtype}, ctypes.byref(params),\n` +
      '                               ctypes.byref(width), ctypes.byref(height), ctypes.byref(status), ctypes.byref(image))\n';
  }

  return { c, csharp, python };
});
