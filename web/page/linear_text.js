// Text of linear symbols, kept apart from the rest of the page so that the
// command-line tool's own code can take its place:
//   - plainToCode128: plain ASCII text to the shortest Code 128 data in the
//     library's form ({A {B {C start, {A {B {C switches, {S shift, {{ brace,
//     set C pairs as one byte 0 to 99);
//   - hriLayout: which characters the printer puts under or over the bars and
//     in which of the library's character cells (the cell grid is the one the
//     library measures, so the text ends where measure 2 says).
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.LinearText = factory();
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const A = 0, B = 1, C = 2;
  const SET_LETTER = ['A', 'B', 'C'];
  const inSet = (set, c) => (set === A ? c < 96 : c >= 32 && c <= 127);
  const isDigit = (c) => c >= 48 && c <= 57;

  // Plain text (a string of characters 0 to 127) to Code 128 data with the
  // fewest symbol characters. Returns { data: Uint8Array } or { error }.
  function plainToCode128(text) {
    const t = [];
    for (let i = 0; i < text.length; ++i) {
      const c = text.charCodeAt(i);
      if (c > 127) return { error: 'Code 128 plain text holds only ASCII characters: ' + JSON.stringify(text[i]) + ' at character ' + i };
      t.push(c);
    }
    const n = t.length;
    // here[i][s]: symbols for t[i..] when the next item is encoded in set s
    // without switching first; best[i][s]: the same, switching allowed.
    const here = Array.from({ length: n + 1 }, () => [Infinity, Infinity, Infinity]);
    const best = Array.from({ length: n + 1 }, () => [0, 0, 0]);
    const move = Array.from({ length: n + 1 }, () => [null, null, null]);
    for (let i = n - 1; i >= 0; --i) {
      for (const s of [A, B, C]) {
        if (s === C) {
          if (i + 1 < n && isDigit(t[i]) && isDigit(t[i + 1])) here[i][C] = 1 + best[i + 2][C];
          continue;
        }
        const other = s === A ? B : A;
        if (inSet(s, t[i])) here[i][s] = 1 + best[i + 1][s];
        else if (inSet(other, t[i])) here[i][s] = 2 + best[i + 1][s];  // SHIFT
      }
      for (const s of [A, B, C]) {
        best[i][s] = here[i][s];
        move[i][s] = s;
        for (const to of [B, A, C]) {
          if (to !== s && 1 + here[i][to] < best[i][s]) {
            best[i][s] = 1 + here[i][to];
            move[i][s] = to;
          }
        }
      }
    }
    let set = B;
    for (const s of [A, C]) if (here[0][s] < here[0][set]) set = s;
    const out = [123, SET_LETTER[set].charCodeAt(0)];
    for (let i = 0; i < n;) {
      const to = move[i][set];
      if (to !== set) {
        out.push(123, SET_LETTER[to].charCodeAt(0));
        set = to;
      }
      if (set === C) {
        out.push((t[i] - 48) * 10 + (t[i + 1] - 48));
        i += 2;
      } else if (inSet(set, t[i])) {
        if (t[i] === 123) out.push(123, 123);
        else out.push(t[i]);
        i += 1;
      } else {
        out.push(123, 83, t[i]);  // {S and the character from the other set
        i += 1;
      }
    }
    return { data: new Uint8Array(out) };
  }

  function gs1Check(digits) {
    let sum = 0;
    for (let k = 0; k < digits.length; ++k) {
      const weight = (digits.length - k) % 2 === 1 ? 3 : 1;
      sum += weight * digits[k];
    }
    return (10 - (sum % 10)) % 10;
  }

  // The six UPC-E digits for an 11-digit UPC-A number of number system 0, or null.
  const UPC_E_RULES = [
    ['0xx00000xxx', '0'], ['0xx10000xxx', '1'], ['0xx20000xxx', '2'], ['0xxx00000xx', '3'],
    ['0xxxx00000x', '4'], ['0xxxxx00005', '5'], ['0xxxxx00006', '6'], ['0xxxxx00007', '7'],
    ['0xxxxx00008', '8'], ['0xxxxx00009', '9'],
  ];
  function upcE(digits11) {
    for (const [rule, last] of UPC_E_RULES) {
      let kept = '';
      let ok = true;
      for (let k = 0; k < 11 && ok; ++k) {
        if (rule[k] === 'x') kept += digits11[k];
        else ok = digits11[k] === rule[k];
      }
      if (ok) return kept + last;
    }
    return null;
  }

  function withCheck(text, shortLength) {
    if (text.length !== shortLength) return text;
    return text + gs1Check([...text].map(Number));
  }

  // Code 93 shows a control character as its two-character full-ASCII form.
  function code93Shown(c) {
    if (c === 0) return '%U';
    if (c <= 26) return '$' + String.fromCharCode(64 + c);
    if (c <= 31) return '%' + String.fromCharCode(65 + c - 27);
    if (c === 127) return '%T';
    return String.fromCharCode(c);
  }

  // The characters of Code 128 data as printed: escapes show nothing but
  // '{{', set C pairs show two digits, control characters a space.
  function code128Shown(d) {
    let set = d[1] === 65 ? A : d[1] === 67 ? C : B;
    let text = '';
    for (let i = 2; i < d.length; ++i) {
      let inEffect = set;
      if (d[i] === 123 && i + 1 < d.length) {
        const e = d[++i];
        if (e === 123) text += '{';
        else if (e === 65 || e === 66 || e === 67) set = e - 65;
        else if (e === 83 && i + 1 < d.length) {
          inEffect = set === A ? B : A;
          const c = d[++i];
          text += c < 32 ? ' ' : String.fromCharCode(c);
        }
        continue;
      }
      if (inEffect === C) text += String(d[i]).padStart(2, '0');
      else text += d[i] < 32 ? ' ' : String.fromCharCode(d[i]);
    }
    return text;
  }

  // For a linear symbology (0 to 8) and data the library accepted: the
  // library's cell grid { cells, left, right } (modules left out at each end)
  // and the characters, each with its cell. null for symbologies without HRI.
  function hriLayout(symbology, data) {
    const s = String.fromCharCode(...data);
    let grid, text;
    switch (symbology) {
      case 0: grid = [13, 3, 3]; text = withCheck(s, 11); break;
      case 1: grid = [6, 3, 6]; text = upcE(s.slice(0, 11)) || ''; break;
      case 2: grid = [14, 3, 6]; text = withCheck(s, 12); break;
      case 3: grid = [14, 3, 6]; text = withCheck(s, 7); break;
      case 4: grid = [s.length + 2, 0, 0]; text = '*' + s + '*'; break;
      case 5: grid = [s.length, 4, 4]; text = s; break;
      case 6: grid = [s.length, 0, 0]; text = s; break;
      case 7: text = '*' + [...data].map(code93Shown).join('') + '*'; grid = [text.length, 0, 0]; break;
      case 8: text = code128Shown(data); grid = [text.length, 11, 13]; break;
      default: return null;
    }
    const [cells, left, right] = grid;
    const n = text.length;
    // As many characters as cells: one each. Fewer (UPC/EAN): spread from
    // the first cell to the last.
    const chars = [...text].map((ch, k) => ({
      ch, cell: n === cells || n < 2 ? k : Math.round((k * (cells - 1)) / (n - 1)),
    }));
    return { cells, left, right, chars };
  }

  // Dots of an HRI font: hriCharWidth 0, 1, 2 are the 12-, 9- and 8-dot
  // fonts; 6 to 32 a width in dots. Height as the printer's fonts (about twice the width).
  function hriFont(hriCharWidth) {
    const width = [12, 9, 8][hriCharWidth] || hriCharWidth;
    const height = { 12: 24, 9: 17, 8: 16 }[width] || 2 * width;
    return { width, height };
  }

  // Left edge of each character in dots from the left of the bars, as the
  // library places them: cells of equal pitch between the excluded modules,
  // each character starting in the middle of its cell.
  function hriPositions(layout, barWidth, moduleWidth) {
    const { cells, left, right } = layout;
    if (cells <= 0) return [];
    const pitch = Math.trunc((barWidth - moduleWidth * left - moduleWidth * right) / cells);
    return layout.chars.map((c) => ({ ch: c.ch, x: moduleWidth * left + c.cell * pitch + Math.trunc(pitch / 2) }));
  }

  return { plainToCode128, hriLayout, hriFont, hriPositions, code128Shown };
});
