// A seeded corpus of library calls for the WebAssembly-versus-native
// comparison: every export, every symbology, valid and invalid data and
// parameters, odd lengths and null pointers. One call per line in the
// format tests/web/native_calls.c reads.

// mulberry32: small, seeded, the same on every machine.
function rng(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// code128Text(text): { data } for plain text, as the page makes Code 128 data.
export function makeCorpus(seed, count, code128Text) {
  const r = rng(seed);
  const int = (lo, hi) => lo + Math.floor(r() * (hi - lo + 1));
  const pick = (xs) => xs[Math.floor(r() * xs.length)];
  const chance = (p) => r() < p;
  const from = (alphabet, n) => Array.from({ length: n }, () => alphabet.charCodeAt(int(0, alphabet.length - 1)));
  const DIGITS = '0123456789';
  const C39 = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%';
  const ASCII = Array.from({ length: 95 }, (_, i) => String.fromCharCode(32 + i)).join('');
  const EDGES = [0, -1, 1, 65535, 65536, 2147483647, -2147483648, 255, 256, 32768];

  const bytes = (n) => Array.from({ length: n }, () => int(0, 255));
  const gs1Check = (ds) => {
    let s = 0;
    ds.forEach((d, k) => { s += ((ds.length - k) % 2 === 1 ? 3 : 1) * d; });
    return (10 - (s % 10)) % 10;
  };
  function gtin() {
    const d = from(DIGITS, 13).map((c) => c - 48);
    return '(01)' + d.join('') + gs1Check(d);
  }
  function elementString() {
    let s = gtin();
    const extras = [() => '(10)' + String.fromCharCode(...from('ABC123-', int(1, 12))),
      () => '(3103)' + String.fromCharCode(...from(DIGITS, 6)),
      () => '(15)' + '2' + String.fromCharCode(...from(DIGITS, 5)),
      () => '(21)' + String.fromCharCode(...from('XYZ0123', int(1, 15))),
      () => '(17)991231'];
    for (let i = int(0, 3); i > 0; --i) s += pick(extras)();
    if (chance(0.1)) s = s.slice(0, int(0, s.length));
    if (chance(0.05)) s += String.fromCharCode(int(0, 255));
    return [...s].map((c) => c.charCodeAt(0) & 0xff);
  }
  function code128() {
    if (chance(0.6)) {
      const text = String.fromCharCode(...from(chance(0.5) ? DIGITS : ASCII, int(0, 60)), ...(chance(0.1) ? [int(0, 31)] : []));
      const r = code128Text(text);
      return r.data ? [...r.data] : [123, 66];  // no text: an empty symbol's data
    }
    const start = [123, pick([65, 66, 67, chance(0.1) ? int(0, 255) : 66])];
    const body = [];
    for (let i = int(0, 40); i > 0; --i) {
      if (chance(0.1)) body.push(123, pick([49, 50, 51, 52, 83, 65, 66, 67, 123, int(0, 127)]));
      else body.push(chance(0.02) ? int(128, 255) : int(0, 127));
    }
    return start.concat(body);
  }

  const linearData = {
    0: () => from(DIGITS, pick([11, 12, 11, 10, 13])),
    1: () => (chance(0.5) ? [48, ...from(DIGITS, 2), 48, 48, 48, 48, 48, ...from(DIGITS, 3)] : from(DIGITS, pick([11, 12]))),
    2: () => from(DIGITS, pick([12, 13, 12, 14])),
    3: () => from(DIGITS, pick([7, 8, 7, 6])),
    4: () => (chance(0.9) ? from(C39, int(1, 40)) : from(ASCII, int(0, 20))),
    5: () => from(chance(0.95) ? DIGITS : ASCII, int(0, 40)),
    6: () => [pick([65, 66, 67, 68, 69])].concat(from('0123456789-$:/.+', int(0, 30)), [pick([65, 66, 67, 68, 97])]),
    7: () => (chance(0.9) ? from(ASCII, int(1, 40)) : bytes(int(0, 20))),
    8: code128,
    75: () => from(DIGITS, pick([13, 13, 12, 14])),
    76: () => from(DIGITS, 13),
    77: () => [pick([48, 49, 50])].concat(from(DIGITS, 12)),
    78: elementString,
  };

  function twoDData(symbology, subtype) {
    if (symbology === 51) return subtype === 76 ? elementString() : from(DIGITS, pick([13, 13, 12, 14]));
    const n = pick([int(1, 30), int(1, 300), int(0, 2000), symbology === 49 ? int(7000, 7200) : int(1, 100)]);
    return pick([() => from(DIGITS, n), () => from(C39, n), () => from(ASCII, n), () => bytes(n),
      () => [...from(DIGITS, n >> 1), ...from(ASCII, n >> 1)]])();
  }

  const lengthFor = (data) => (chance(0.9) ? data.length
    : pick([0, -1, data.length + 1, data.length + 65536, data.length - 65536, -2147483648, 2147483647]));
  const hex = (data) => Buffer.from(data).toString('hex');
  const param = (lo, hi) => (chance(0.05) ? pick(EDGES) : int(lo, hi));

  const lines = [];
  for (let id = 0; id < count; ++id) {
    const kind = r();
    let line;
    if (kind < 0.4) {
      const sym = chance(0.97) ? pick(Object.keys(linearData).map(Number)) : int(-5, 100);
      const data = (linearData[sym] || (() => bytes(int(0, 20))))();
      line = [id, chance(0.8) ? 'w' : 'w1', chance(0.01) ? '-' : hex(data), lengthFor(data), sym,
        chance(0.8) ? int(2, 6) : param(0, 9), param(0, 3), chance(0.9) ? pick([0, 1, 2, int(6, 32)]) : int(3, 40), param(0, 2)];
    } else if (kind < 0.85) {
      const family = pick([48, 49, 51]);
      const subtype = family === 51 ? (chance(0.95) ? pick([72, 73, 76]) : int(0, 100)) : (chance(0.9) ? 0 : int(0, 100));
      const sym = chance(0.98) ? family : int(0, 100);
      const data = twoDData(family, subtype);
      let words;
      if (family === 48) {
        words = [pick([0, 0, int(1, 30)]), pick([0, 0, int(3, 90)]), int(0, 9), int(0, 9), pick([0, 1]),
          int(0, 9), pick([0, 1, 2])];
      } else if (family === 49) {
        words = [pick([1, 2, 49, 50]), int(0, 17), pick([0, 1, 2, 3, 48, 49, 50, 51, 7])];
      } else {
        words = [int(0, 9), pick([0, int(50, 700)])];
      }
      if (chance(0.03)) words = words.map(() => int(0, 65535));
      const nullMask = chance(0.03) ? 1 << int(0, 4) : 0;
      line = [id, chance(0.5) ? 'd2' : 'd2l', chance(0.01) ? '-' : hex(data), lengthFor(data), sym, subtype, nullMask, ...words];
    } else {
      const fn = pick(['pw', 'ph', 'qw', 'gw', 'gh']);
      if (fn === 'pw' || fn === 'ph') {
        const data = twoDData(48, 0);
        line = [id, fn, hex(data), lengthFor(data), pick([0, int(1, 30)]), pick([0, int(3, 90)]), int(0, 9), int(0, 9),
          pick([0, 1]), int(0, 9), pick([0, 1])];
      } else if (fn === 'qw') {
        const data = twoDData(49, 0);
        line = [id, fn, hex(data), lengthFor(data), pick([1, 2, 49, 50]), int(0, 17), pick([0, 1, 2, 3, 48, 51])];
      } else {
        const subtype = pick([72, 73, 76, 75]);
        const data = twoDData(51, subtype);
        line = [id, fn, hex(data), lengthFor(data), subtype, int(0, 9), pick([0, int(50, 700)])];
      }
    }
    lines.push(line.join('\t'));
  }
  return lines;
}
