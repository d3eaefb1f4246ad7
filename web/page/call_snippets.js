// The call the page made, written out with the same arguments: in C with the
// exports of barsize.h, in C# with the BarsizeNet binding and in Python with
// the barsize package (bindings/dotnet, bindings/python).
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

  // C# data: a string for printable ASCII (the binding sends it as UTF-8,
  // the same bytes), else the bytes.
  function csData(bytes) {
    if ([...bytes].every((b) => b >= 32 && b < 127)) {
      return '"' + String.fromCharCode(...bytes).replace(/[\\"]/g, (ch) => '\\' + ch) + '"';
    }
    return 'new byte[] { ' + [...bytes].map((b) => '0x' + b.toString(16).padStart(2, '0')).join(', ') + ' }';
  }

  // The bindings' names of the symbology codes and stacked DataBar types.
  const SYMBOLOGY = {
    0: ['UPC_A', 'UpcA'], 1: ['UPC_E', 'UpcE'], 2: ['EAN13', 'Ean13'], 3: ['EAN8', 'Ean8'], 4: ['CODE39', 'Code39'],
    5: ['ITF', 'Itf'], 6: ['CODABAR', 'Codabar'], 7: ['CODE93', 'Code93'], 8: ['CODE128', 'Code128'],
    75: ['DATABAR_OMNI', 'DatabarOmni'], 76: ['DATABAR_TRUNCATED', 'DatabarTruncated'],
    77: ['DATABAR_LIMITED', 'DatabarLimited'], 78: ['DATABAR_EXPANDED', 'DatabarExpanded'],
  };
  const STACKED = { 72: ['STACKED', 'Stacked'], 73: ['STACKED_OMNI', 'StackedOmni'], 76: ['EXPANDED_STACKED', 'ExpandedStacked'] };
  const LEVELS = ['L', 'M', 'Q', 'H'];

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

  // Name of a code in the bindings (i 0: Python, 1: C#), or the number as a cast.
  const named = (table, code, i, prefix, cast) =>
    table[code] ? prefix + table[code][i] : cast + code;

  function csharp(call) {
    const p = call.params || {};
    const head = 'using System;\nusing BarsizeNet;\n\n' + `var data = ${csData(call.data)};\n`;
    if (call.kind === 'linear') {
      return head + `int width = Barsize.LinearWidth(data, ${named(SYMBOLOGY, call.symbology, 1, 'Symbology.', '(Symbology)')}, ` +
        `moduleWidth: ${call.moduleWidth}, hriPosition: ${call.hriPosition}, hriCharWidth: ${call.hriCharWidth});\n` +
        'Console.WriteLine(width);  // dots; a refusal throws BarsizeException\n';
    }
    let symbol;
    if (p.kind === 'qr') {
      const level = LEVELS[p.ecLevel] ? 'QrLevel.' + LEVELS[p.ecLevel] : '(QrLevel)' + p.ecLevel;
      symbol = `Barsize.Qr(data, moduleSize: ${p.moduleSize}, level: ${level}, model: ${p.model})`;
    } else if (p.kind === 'pdf417') {
      symbol = `Barsize.Pdf417(data, columns: ${p.columns}, rows: ${p.rows}, moduleWidth: ${p.moduleWidth}, ` +
        `rowHeight: ${p.rowHeight}, ecMode: ${p.ecMode}, ecValue: ${p.ecValue}, truncated: ${p.options ? 'true' : 'false'})`;
    } else {
      symbol = `Barsize.StackedDataBar(data, ${named(STACKED, call.subtype, 1, 'StackedType.', '(StackedType)')}, ` +
        `moduleWidth: ${p.moduleWidth}, rowWidthLimit: ${p.rowWidthLimit})`;
    }
    return head + `Symbol symbol = ${symbol};\n` +
      'Console.WriteLine(symbol.Width + " " + symbol.Height);  // dots; a refusal throws BarsizeException\n';
  }

  function python(call) {
    const p = call.params || {};
    const head = `import barsize\n\ndata = ${pyBytes(call.data)}\n`;
    if (call.kind === 'linear') {
      return head + `width = barsize.width(data, ${named(SYMBOLOGY, call.symbology, 0, 'barsize.Symbology.', '')}, ` +
        `module_width=${call.moduleWidth}, hri_position=${call.hriPosition}, hri_char_width=${call.hriCharWidth})\n` +
        'print(width)  # dots; a refusal raises barsize.BarsizeError\n';
    }
    let symbol;
    if (p.kind === 'qr') {
      const level = LEVELS[p.ecLevel] ? `"${LEVELS[p.ecLevel]}"` : p.ecLevel;
      symbol = `barsize.qr(data, module_size=${p.moduleSize}, ec_level=${level}, model=${p.model})`;
    } else if (p.kind === 'pdf417') {
      symbol = `barsize.pdf417(data, columns=${p.columns}, rows=${p.rows}, module_width=${p.moduleWidth}, ` +
        `row_height=${p.rowHeight}, ec_mode=${p.ecMode}, ec_value=${p.ecValue}, truncated=${p.options ? 'True' : 'False'})`;
    } else {
      symbol = `barsize.databar(data, ${named(STACKED, call.subtype, 0, 'barsize.StackedType.', '')}, ` +
        `module_width=${p.moduleWidth}, row_width_limit=${p.rowWidthLimit})`;
    }
    return head + `symbol = ${symbol}\n` +
      'print(symbol.width, symbol.height)  # dots; a refusal raises barsize.BarsizeError\n';
  }

  return { c, csharp, python };
});
