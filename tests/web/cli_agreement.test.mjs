// The page's module runs the command-line tool's own code for Code 128 text
// and for drawing linear symbols; here its answers are set against the tool's:
// the same Code 128 data (or the same refusal) for plain text and GS1 element
// strings, and the same picture, dot for dot, with HRI text and long guard bars.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadApi } from './wasm_calls.mjs';
import { cliCode128, cliPicture, cliFit, fitCases, fitAnswerText } from './oracles.mjs';
import { paths } from './paths.mjs';

const api = await loadApi(paths.site);
const latin1 = (s) => [...Buffer.from(s, 'latin1')];

test('Code 128 data for plain text and GS1 element strings is the tool\'s', () => {
  const cases = [
    ...['Hello', '1234567890', 'A1234567B', 'Receipt 0042 total 12.50', '{braces}', 'tab\there', 'ctrl\x01\x02 and lower',
      'ABC\x1fdef\x7f', '0', '123', 'x'.repeat(100), '9'.repeat(200), 'café', 'y'.repeat(300)].map((t) => [t, false]),
    ...['(01)09501101530003(10)AB12', '(10)ABC(21)123', '(01)09501101530003(17)251231(10)X-1', '(00)123456789012345675',
      'x', '(01', '(21)' + 'A'.repeat(300)].map((t) => [t, true]),
  ];
  for (const [text, gs1] of cases) {
    const page = api.code128FromText(text, gs1);
    const tool = cliCode128(text, gs1);
    const label = `${gs1 ? 'GS1' : 'text'} ${JSON.stringify(text.slice(0, 40))}`;
    if (tool.error) assert.deepEqual(page, { error: tool.error }, label);
    else assert.deepEqual({ data: [...page.data], values: page.values }, tool, label);
  }
});

test('linear symbols are drawn as `barsize render --hri` draws them', () => {
  // symbology, data, module, bar height, HRI position, HRI character width (the library's values)
  const cases = [
    [0, '01234567890', 2, 80, 2, 0], [0, '725272730706', 3, 40, 3, 1], [0, '01234567890', 2, 60, 0, 0],
    [1, '01234500005', 2, 50, 2, 32], [1, '04220000526', 3, 50, 1, 2], [2, '590123412345', 2, 70, 1, 2],
    [3, '9638507', 3, 50, 3, 6], [4, 'CODE-39 $12', 2, 30, 2, 6], [5, '12345678', 3, 40, 2, 7],
    [6, 'A40156B', 2, 40, 3, 0], [7, 'a\x00b\x7f', 2, 40, 2, 0], [8, '{C\x0c\x22\x38', 3, 50, 3, 1],
    [8, '{B{{A{S\x01', 2, 40, 2, 9], [8, '{BReceipt {C\x00\x2a', 6, 20, 1, 32],
    [75, '0950110153000', 2, 0, 0, 0], [76, '0950110153000', 1, 0, 0, 0], [77, '0950110153000', 3, 0, 0, 0],
    [78, '(01)09501101530003(10)AB-123', 2, 0, 0, 0],
  ];
  for (const [symbology, data, module, height, hri, hriChar] of cases) {
    const bytes = latin1(data);
    const label = `${symbology} ${JSON.stringify(data)} module ${module} HRI ${hri}/${hriChar}`;
    const page = api.printedLinear(new Uint8Array(bytes), symbology, module, height, hri, hriChar);
    assert.equal(page.status, 0, label);
    assert.equal(page.width, api.barCodeWidth(new Uint8Array(bytes), bytes.length, symbology, module, 0, 0, 1), label);
    const options = ['--module', String(module), ...(symbology <= 8 ? ['--height', String(height), '--hri', String(hri), '--hri-char', String(hriChar)] : [])];
    const tool = cliPicture(symbology, bytes, options);
    assert.deepEqual([page.pictureWidth, page.pictureHeight], [tool.width, tool.height], label);
    assert.ok(Buffer.from(page.dark).equals(Buffer.from(tool.dark)), label + ': pictures differ');
  }
  assert.equal(api.printedLinear(new Uint8Array(latin1('12345')), 0, 2, 50, 2, 0).status, -11);
});

test('fit to the paper: the module\'s search gives the shared table\'s answers, as `barsize fit` does', () => {
  const cases = fitCases();
  assert.ok(cases.length > 30);
  for (const c of cases) {
    const label = `fit_cases.tsv line ${c.line}`;
    const page = api.fit(new Uint8Array(c.bytes), c.symbology, c.subtype, c.printable, c.target, c.fixed);
    assert.equal(fitAnswerText(page), c.answer, label);
    assert.equal(fitAnswerText(cliFit(c.args, c.bytes)), c.answer, label + ' (barsize fit ' + c.args.join(' ') + ')');
  }
});
