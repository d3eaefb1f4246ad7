// What a person types, turned into the bytes the library gets, and the
// checks the page makes so that it never shows a symbol that does not hold
// all of the data typed.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.DataInput = factory();
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  // Plain text: UTF-8 bytes.
  function plainBytes(text) {
    return new TextEncoder().encode(text);
  }

  // Raw form: characters 0 to 255 are bytes; \xNN is the byte NN, \\ a
  // backslash, \n \r \t as usual. Returns { bytes } or { error }.
  function rawBytes(text) {
    const out = [];
    for (let i = 0; i < text.length; ++i) {
      const c = text.charCodeAt(i);
      if (c === 92) {
        const e = text[i + 1];
        if (e === 'x' && /^[0-9a-fA-F]{2}$/.test(text.slice(i + 2, i + 4))) {
          out.push(parseInt(text.slice(i + 2, i + 4), 16));
          i += 3;
        } else if (e === '\\') { out.push(92); i += 1; }
        else if (e === 'n') { out.push(10); i += 1; }
        else if (e === 'r') { out.push(13); i += 1; }
        else if (e === 't') { out.push(9); i += 1; }
        else return { error: 'raw data: a backslash starts \\xNN, \\\\, \\n, \\r or \\t (at character ' + i + ')' };
      } else if (c > 255) {
        return { error: 'raw data holds bytes 0 to 255 only; write other characters as \\xNN (at character ' + i + ')' };
      } else {
        out.push(c);
      }
    }
    return { bytes: new Uint8Array(out) };
  }

  // Bytes shown in the raw form.
  function rawText(bytes) {
    let s = '';
    for (const b of bytes) {
      if (b === 92) s += '\\\\';
      else if (b >= 32 && b < 127) s += String.fromCharCode(b);
      else s += '\\x' + b.toString(16).padStart(2, '0');
    }
    return s;
  }

  // Data the library would take only in part; null if none. The library
  // reads lengths to 16 bits, the DataBar types end their data at a zero
  // byte, and the Stacked DataBar types read the first 13 digits only.
  function partialDataReason(bytes, symbology, subtype) {
    if (bytes.length > 65535) return bytes.length + ' bytes: at most 65,535 bytes can be passed in one call';
    const dataBar = (symbology >= 75 && symbology <= 78) || symbology === 51;
    if (dataBar && bytes.includes(0)) return 'GS1 DataBar data ends at a zero byte: the bytes after it would be left out';
    if (symbology === 51 && (subtype === 72 || subtype === 73) && bytes.length > 13) {
      return 'GS1 DataBar Stacked types take exactly 13 digits (the item number without its check digit); ' +
        bytes.length + ' bytes given';
    }
    return null;
  }

  return { plainBytes, rawBytes, rawText, partialDataReason };
});
