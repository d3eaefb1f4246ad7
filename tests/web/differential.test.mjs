// The WebAssembly module answers every call of a seeded corpus exactly as
// the native library does: results, sizes, statuses, image records and the
// digest of every raster and caller-owned block.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync, mkdirSync } from 'node:fs';
import { makeCorpus } from './call_corpus.mjs';
import { loadApi, runCall } from './wasm_calls.mjs';
import { paths } from './paths.mjs';

const SEED = Number(process.env.BARSIZE_CORPUS_SEED || 20261212);
const COUNT = Number(process.env.BARSIZE_CORPUS_CALLS || 5000);

test(`${COUNT} calls (seed ${SEED}) answer alike in WebAssembly and natively`, async () => {
  const api = await loadApi(paths.site);
  const corpus = makeCorpus(SEED, COUNT, (text) => api.code128FromText(text));
  mkdirSync(paths.artifacts, { recursive: true });
  const corpusFile = paths.artifacts + '/corpus.tsv';
  writeFileSync(corpusFile, corpus.join('\n') + '\n');
  const native = execFileSync(paths.nativeCalls, { input: corpus.join('\n') + '\n', maxBuffer: 1 << 28 })
    .toString().trimEnd().split('\n');
  const wasm = corpus.map((line) => runCall(api, line));
  writeFileSync(paths.artifacts + '/native.tsv', native.join('\n') + '\n');
  writeFileSync(paths.artifacts + '/wasm.tsv', wasm.join('\n') + '\n');
  assert.equal(native.length, corpus.length, 'the native runner answered every call');
  const differ = [];
  for (let i = 0; i < corpus.length; ++i) {
    if (native[i] !== wasm[i]) differ.push(`call ${corpus[i].slice(0, 120)}\n  native ${native[i]}\n  wasm   ${wasm[i]}`);
  }
  assert.equal(differ.length, 0, `${differ.length} calls differ (corpus in ${corpusFile}):\n${differ.slice(0, 10).join('\n')}`);
  // The corpus reaches successes and refusals of every export.
  const outcomes = new Set(corpus.map((line, i) => line.split('\t')[1] + (Number(native[i].split('\t')[1]) < 0 ? '-' : '+')));
  for (const fn of ['w', 'w1', 'd2', 'd2l', 'pw', 'ph', 'qw', 'gw', 'gh']) {
    assert.ok(outcomes.has(fn + '+') && outcomes.has(fn + '-'), `${fn}: both answers seen`);
  }
});
