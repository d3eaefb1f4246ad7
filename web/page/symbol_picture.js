// The symbol as the printer prints it: a one-bit picture of one pixel per
// printer dot, from the library's answers.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.SymbolPicture = factory();
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  function blank(width, height) {
    return { width, height, dark: new Uint8Array(Math.max(0, width * height)) };
  }

  const bit = (bits, bytesPerRow, x, y) => (bits[y * bytesPerRow + (x >> 3)] >> (7 - (x & 7))) & 1;

  // Paints a packed raster at (left, top), each pixel scaleX x scaleY dots.
  function paintRaster(pic, bits, width, rows, bytesPerRow, left, top, scaleX, scaleY) {
    for (let y = 0; y < rows; ++y) {
      for (let x = 0; x < width; ++x) {
        if (!bit(bits, bytesPerRow, x, y)) continue;
        for (let dy = 0; dy < scaleY; ++dy) {
          const py = top + y * scaleY + dy;
          if (py < 0 || py >= pic.height) continue;
          for (let dx = 0; dx < scaleX; ++dx) {
            const px = left + x * scaleX + dx;
            if (px >= 0 && px < pic.width) pic.dark[py * pic.width + px] = 1;
          }
        }
      }
    }
  }

  // A 2D answer of BarsizeApi.barCode2D: the reported width x height, the
  // raster below the extra top rows.
  function from2D(answer) {
    const im = answer.image;
    const pic = blank(answer.width & 0xffff, answer.height & 0xffff);
    paintRaster(pic, answer.raster, im.width, im.rowCount, im.bytesPerRow, 0, im.extraTopRows,
      Math.max(1, im.scaleX), Math.max(1, im.scaleY));
    return { picture: pic, symbolBox: { x: 0, y: 0, width: pic.width, height: pic.height } };
  }

  // A linear symbol from BarsizeApi.printedLinear, drawn by the module with
  // the command-line tool's code (bars, HRI text, long guard bars).
  function fromPrinted(printed) {
    const pic = { width: printed.pictureWidth, height: printed.pictureHeight, dark: printed.dark };
    return { picture: pic, symbolBox: { x: 0, y: 0, width: pic.width, height: pic.height } };
  }

  return { from2D, fromPrinted, blank };
});
