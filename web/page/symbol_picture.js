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

  // A linear symbol from BarsizeApi.linearBars. Codes 0 to 8: the bar row
  // `barHeight` dots tall, with HRI characters drawn by glyph(ch, font)
  // (a one-bit picture font.width wide) above (1), below (2) or both (3).
  // DataBar codes keep their own raster. `hriGap` dots between bars and text.
  function fromLinear(bars, { barHeight, hriPosition = 0, font = null, positions = [], glyph = null, hriGap = 2 }) {
    if (bars.rows > 1 || bars.height > 0) {
      const pic = blank(bars.width, bars.height);
      paintRaster(pic, bars.bits, bars.pixelWidth, bars.rows, bars.bytesPerRow, 0, 0, 1, 1);
      return { picture: pic, symbolBox: { x: 0, y: 0, width: pic.width, height: pic.height } };
    }
    const above = hriPosition === 1 || hriPosition === 3;
    const below = hriPosition === 2 || hriPosition === 3;
    const textRows = font ? font.height + hriGap : 0;
    let right = bars.width;
    for (const p of positions) right = Math.max(right, p.x + font.width);
    const top = above ? textRows : 0;
    const pic = blank(right, top + barHeight + (below ? textRows : 0));
    for (let y = 0; y < barHeight; ++y) {
      for (let x = 0; x < bars.pixelWidth; ++x) {
        if (bit(bars.bits, bars.bytesPerRow, x, 0)) pic.dark[(top + y) * pic.width + x] = 1;
      }
    }
    const drawText = (y0) => {
      for (const p of positions) {
        const g = glyph(p.ch, font);
        for (let y = 0; y < g.height; ++y) {
          for (let x = 0; x < g.width; ++x) {
            if (g.dark[y * g.width + x]) pic.dark[(y0 + y) * pic.width + p.x + x] = 1;
          }
        }
      }
    };
    if (font && glyph) {
      if (above) drawText(0);
      if (below) drawText(top + barHeight + hriGap);
    }
    return { picture: pic, symbolBox: { x: 0, y: top, width: bars.width, height: barHeight } };
  }

  return { from2D, fromLinear, blank };
});
