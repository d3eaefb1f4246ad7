// Where the web tests find what `make web` and `make build` built.
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const webBuild = resolve(root, process.env.BARSIZE_WEB_BUILD || 'build-web');

export const paths = {
  root,
  site: webBuild + '/site',
  artifacts: webBuild + '/artifacts',
  nativeCalls: resolve(root, process.env.BARSIZE_NATIVE_CALLS || 'build/tests/native_calls'),
  nativeLibrary: resolve(root, process.env.BARSIZE_NATIVE_LIBRARY || 'build/libbarsize.so'),
  cli: resolve(root, process.env.BARSIZE_CLI || 'build/cli/barsize'),
  decoder: root + '/tests/decoder/decode.mjs',
  chromium: process.env.BARSIZE_CHROMIUM || '/usr/bin/chromium',
};
