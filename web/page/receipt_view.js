// Draws the printed symbol on a strip of receipt paper, one canvas pixel per
// printer dot, and writes it as PNG or SVG.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.ReceiptView = factory();
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const MARGIN = 24;  // dots of table around the paper

  // Paints the receipt: the paper `printable` dots wide, the picture at the
  // left, centre or right of it; what lies beyond the paper is marked.
  // Returns where the picture sits on the canvas.
  function drawReceipt(canvas, picture, { printable, align = 'left', zoom = 1 }) {
    const overflow = Math.max(0, picture.width - printable);
    const width = MARGIN * 2 + printable + overflow;
    const height = MARGIN * 2 + Math.max(picture.height, 1);
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = width * zoom + 'px';
    canvas.style.height = height * zoom + 'px';
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#c9ccd1';
    ctx.fillRect(0, 0, width, height);
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(MARGIN, 0, printable, height);
    if (overflow > 0) {
      ctx.fillStyle = '#f4b6b6';
      ctx.fillRect(MARGIN + printable, 0, overflow, height);
    }
    let x = MARGIN;
    if (overflow === 0 && align === 'center') x += Math.floor((printable - picture.width) / 2);
    if (overflow === 0 && align === 'right') x += printable - picture.width;
    const y = MARGIN;
    if (picture.width > 0 && picture.height > 0) {
      const img = ctx.getImageData(x, y, picture.width, picture.height);
      for (let i = 0; i < picture.dark.length; ++i) {
        if (!picture.dark[i]) continue;
        img.data[4 * i] = img.data[4 * i + 1] = img.data[4 * i + 2] = 0;
        img.data[4 * i + 3] = 255;
      }
      ctx.putImageData(img, x, y);
    }
    return { x, y };
  }

  function pictureCanvas(picture) {
    const canvas = document.createElement('canvas');
    canvas.width = Math.max(1, picture.width);
    canvas.height = Math.max(1, picture.height);
    const ctx = canvas.getContext('2d');
    const img = ctx.createImageData(canvas.width, canvas.height);
    for (let i = 0; i < picture.width * picture.height; ++i) {
      const v = picture.dark[i] ? 0 : 255;
      img.data[4 * i] = img.data[4 * i + 1] = img.data[4 * i + 2] = v;
      img.data[4 * i + 3] = 255;
    }
    ctx.putImageData(img, 0, 0);
    return canvas;
  }

  // PNG, one pixel per dot.
  function pngBlob(picture) {
    return new Promise((resolve) => pictureCanvas(picture).toBlob(resolve, 'image/png'));
  }

  // SVG: one rectangle per run of dark dots, sized in millimetres at `dpi`.
  function svgText(picture, dpi) {
    const mm = (dots) => (dots * 25.4 / dpi).toFixed(2) + 'mm';
    const rects = [];
    for (let y = 0; y < picture.height; ++y) {
      let x = 0;
      while (x < picture.width) {
        if (!picture.dark[y * picture.width + x]) { ++x; continue; }
        const start = x;
        while (x < picture.width && picture.dark[y * picture.width + x]) ++x;
        rects.push(`<rect x="${start}" y="${y}" width="${x - start}" height="1"/>`);
      }
    }
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${mm(picture.width)}" height="${mm(picture.height)}" ` +
      `viewBox="0 0 ${picture.width} ${picture.height}" shape-rendering="crispEdges">\n` +
      `<rect width="100%" height="100%" fill="#fff"/>\n<g fill="#000">\n${rects.join('\n')}\n</g>\n</svg>\n`;
  }

  return { drawReceipt, pngBlob, svgText };
});
