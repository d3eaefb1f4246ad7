// The library's refusals in words, by family: a status is read together
// with the call and symbology that returned it.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory(require('./limits.js'));
  else root.StatusText = factory(root.BarsizeLimits);
})(typeof self !== 'undefined' ? self : this, function (LIMITS) {
  'use strict';

  const LINEAR_NAMES = ['UPC-A', 'UPC-E', 'EAN-13', 'EAN-8', 'Code 39', 'ITF', 'Codabar', 'Code 93', 'Code 128'];
  const LINEAR_LENGTHS = ['11 or 12 digits', '11 or 12 digits', '12 or 13 digits', '7 or 8 digits',
    '1 to 255 characters', 'an even number of digits, 2 to 255', '1 to 255 characters',
    '1 to 255 characters', '2 to 255 bytes (the start selector {A, {B or {C and the data)'];
  const LINEAR_DATA = ['digits only', 'digits only', 'digits only', 'digits only',
    "only 0-9, A-Z, space and - . $ / + %", 'digits only',
    'only 0-9, - $ : / . + and the start/stop letters A-D', 'only ASCII (bytes 0 to 127)',
    'only ASCII (bytes 0 to 127)'];

  const COMMON = {
    '-99': 'a pointer the call needs is null',
  };

  function linear(status, symbology) {
    const s = String(status);
    if (COMMON[s]) return COMMON[s];
    if (symbology >= 75 && symbology <= 78) {
      switch (status) {
        case -1: return 'the DataBar symbol could not be built from this data';
        case -12: return 'GS1 DataBar Omnidirectional, Truncated and Limited take exactly 13 digits (the item number without its check digit)';
        case -15: return 'the GS1 element string was rejected (write it as (AI)value(AI)value…, e.g. (01)09501101530003)';
        case -16: return 'more than 255 data bytes';
        case -20: return 'the 13 characters must all be digits';
        default: return 'refused (status ' + status + ')';
      }
    }
    const name = LINEAR_NAMES[symbology] || 'this symbology';
    switch (status) {
      case -3: return 'module width must be ' + LIMITS.MIN_LINEAR_MODULE_DOTS + ' to ' + LIMITS.MAX_LINEAR_MODULE_DOTS + ' dots';
      case -4: return 'HRI position must be 0 to 3';
      case -5: return 'HRI character width must be 0, 1, 2 or ' + LIMITS.MIN_HRI_CELL_DOTS + ' to ' + LIMITS.MAX_HRI_CELL_DOTS + ' dots';
      case -6: return 'measure must be 0 to 2';
      case -10: return 'not a linear symbology';
      case -32: return 'this UPC-A number cannot be zero-suppressed into UPC-E (number system 0 only)';
      case -37: return 'Codabar data must begin and end with A, B, C or D';
      case -39: return 'Code 128 data must start with {A, {B or {C, and every character and { escape must belong to the code set in use';
      default:
        if (status <= -11 && status >= -19) return name + ' data must be ' + LINEAR_LENGTHS[-11 - status];
        if (status <= -21 && status >= -29) return name + ' data may hold ' + LINEAR_DATA[-21 - status];
        return 'refused (status ' + status + ')';
    }
  }

  function twoD(status, symbology) {
    const s = String(status);
    if (COMMON[s]) return COMMON[s];
    if (status === -1) return 'not a two-dimensional symbology or sub-type';
    if (symbology === 48) {
      switch (status) {
        case -4: return 'PDF417 needs 1 to 65,532 bytes of data';
        case -7: return 'no PDF417 layout within the rows and columns allowed holds this data: allow more rows or columns, or lower the error correction';
        case -11: return 'the data does not fit in a PDF417 symbol of this size: allow more rows or columns, or lower the error correction';
        case -17: return 'error correction would leave fewer than two codewords for data: lower the level or the ratio';
      }
    } else if (symbology === 49) {
      switch (status) {
        case -2: return 'QR Code needs at least one byte of data';
        case -3: return 'QR Code holds at most 7,089 bytes';
        case -4: return 'the data changes mode so often that it needs over 200 segments';
        case -5: return 'no QR Code version of this model holds the data at this error-correction level: lower the level, or use Model 2';
      }
    } else if (symbology === 51) {
      switch (status) {
        case -3: return "the symbol's raster would be empty or too large";
        case -4: return 'this stacked DataBar type cannot be built';
        case -6: return 'data rejected: Stacked types take 13 digits, Expanded Stacked a GS1 element string such as (01)09501101530003, and the symbol must hold it';
        case -12: return 'the data is too long for this stacked DataBar type';
        case -13: return 'a raster line would be too long';
        case -15: return 'a character outside the GS1 DataBar Expanded set';
      }
    }
    return 'refused (status ' + status + ')';
  }

  return { linear, twoD };
});
