// ESLint for the page's modules (browser), the site's build, the browser
// tests and the benchmark (node). `npx eslint --max-warnings 0` is clean.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    files: ['web/src/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['web/build.mjs', 'web/benchmark.mjs', 'web/tests/**/*.mjs', 'eslint.config.js'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
  {
    // Code the tests and the benchmark hand to the browser runs there.
    files: ['web/tests/**/*.mjs', 'web/benchmark.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
