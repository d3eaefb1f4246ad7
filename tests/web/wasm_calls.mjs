// Runs the corpus of call_corpus.mjs through the WebAssembly module with the
// page's binding and prints what tests/web/native_calls.c prints natively.
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const PAD = 65552;  // as native_calls.c

function fnv1a(bytes) {
  let h = 0xcbf29ce484222325n;
  for (const b of bytes) {
    h ^= BigInt(b);
    h = (h * 0x100000001b3n) & 0xffffffffffffffffn;
  }
  return h.toString(16).padStart(16, '0');
}

export async function loadApi(siteDir) {
  const { bind } = require(siteDir + '/barsize_api.js');
  const create = require(siteDir + '/barsize.js');
  return bind(await create(), { pad: PAD });
}

export function runCall(api, line) {
  const f = line.split('\t');
  const [id, fn, hex] = f;
  const length = Number(f[3]);
  const a = f.slice(4).map(Number);
  const data = hex === '-' ? null : new Uint8Array(Buffer.from(hex, 'hex'));
  switch (fn) {
    case 'w':
    case 'w1':
      return `${id}\t${api.barCodeWidth(data, length, a[0], a[1], a[2], a[3], a[4], fn === 'w1')}`;
    case 'd2':
    case 'd2l': {
      const [symbology, subtype, nullMask, ...words] = a;
      const locked = fn === 'd2l';
      const params = nullMask & 16 ? null : { kind: 'words', words };
      const r = api.barCode2D(data, length, symbology, subtype, params, { locked, keepBlock: locked, nullMask });
      const im = r.image;
      const fields = [im.width, im.height, im.bytesPerRow, im.rowCount, im.scaleX, im.scaleY,
        im.extraTopRows, im.extraBottomRows, im.extraWidth, im.reserved].join(' ');
      const raster = r.raster ? fnv1a(r.raster) : '-';
      const block = r.block ? `${r.block.length}:${fnv1a(r.block)}` : '-';
      return [id, r.result, r.width, r.height, r.status, fields, raster, block].join('\t');
    }
    case 'pw': return `${id}\t${api.pdf417Width(data, length, ...a.slice(0, 7))}`;
    case 'ph': return `${id}\t${api.pdf417Height(data, length, ...a.slice(0, 7))}`;
    case 'qw': return `${id}\t${api.qrCodeWidth(data, length, ...a.slice(0, 3))}`;
    case 'gw': return `${id}\t${api.gs1Width(data, length, ...a.slice(0, 3))}`;
    case 'gh': return `${id}\t${api.gs1Height(data, length, ...a.slice(0, 3))}`;
    default: throw new Error('unknown export ' + fn);
  }
}
