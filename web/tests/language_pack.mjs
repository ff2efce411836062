// A language's words (web/src/lang/xx.js) as the build bundles them, with
// its CLDR names, for the tests that read them in node.
import * as esbuild from 'esbuild';

import { cldrPlugin } from '../cldr-plugin.mjs';

// The language file's default export: { words, ... }.
export async function languagePack(code) {
  const result = await esbuild.build({
    entryPoints: [new URL(`../src/lang/${code}.js`, import.meta.url).pathname],
    bundle: true,
    format: 'esm',
    write: false,
    logLevel: 'silent',
    plugins: [cldrPlugin],
  });
  const text = Buffer.from(result.outputFiles[0].text).toString('base64');
  return (await import(`data:text/javascript;base64,${text}`)).default;
}
