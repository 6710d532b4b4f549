// Writes the trial type as jsPsych's plugins come (into --out): index.browser.js,
// a plain script that defines the global jsPsychMullerLyer after jsPsych's
// browser build (jsPsychModule); index.js, an ES module that imports jspsych;
// and their package.json. Each holds the core's factory with its wasm inside,
// the page's canvas and the plugin.
//
//   node bundle.mjs --core muller-lyer-core.js --canvas canvas.js --settings setting_table.js --plugin plugin.js \
//     --version V --out DIR

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) => {
  if (a.startsWith('--')) pairs.push([a.slice(2), all[i + 1]]);
  return pairs;
}, []));

// The factory without its exports for CommonJS and AMD loaders: inside the
// bundle it is nobody's to load.
const core = readFileSync(args.core, 'utf8').replace(/\nif \(typeof exports === 'object'[\s\S]*$/, '\n');
if (!/var mlMullerLyerCore = /.test(core)) throw new Error(`no factory in ${args.core}`);
// The scripts' comment lines, indentation and the line breaks after , { ( [
// and ; stay in the sources: a participant's browser downloads the code
// alone. (Their comments stand on lines of their own, and no template text
// spans lines, so no line break there carries meaning.)
const code = (file) => readFileSync(file, 'utf8').replace(/^[ \t]*\/\/.*\n/gm, '').replace(/^[ \t]+/gm, '')
  .replace(/([,{([;])\n/g, '$1');
const body = [core, code(args.canvas), code(args.settings), code(args.plugin).replaceAll('@VERSION@', args.version)]
  .join('\n');
const banner = `/* jsPsychMullerLyer ${args.version}: a trial type for jsPsych 8. MIT License. */\n`;

mkdirSync(args.out, { recursive: true });
writeFileSync(join(args.out, 'index.browser.js'),
  `${banner}var jsPsychMullerLyer = (function (jspsych) {\n'use strict';\n${body}\nreturn MullerLyerPlugin;\n})(jsPsychModule);\n`);
writeFileSync(join(args.out, 'index.js'),
  `${banner}import { ParameterType } from 'jspsych';\nconst jspsych = { ParameterType };\n${body}\nexport default MullerLyerPlugin;\n`);
writeFileSync(join(args.out, 'package.json'), JSON.stringify({
  name: 'jspsych-plugin-muller-lyer',
  version: args.version,
  description: 'A method-of-adjustment trial type for jsPsych 8: the Müller-Lyer figure drawn pixel-exact, each pixel whole device pixels',
  type: 'module',
  main: 'index.js',
  exports: { '.': './index.js' },
  unpkg: 'index.browser.js',
  files: ['index.js', 'index.browser.js', 'README.md', 'LICENSE'],
  keywords: ['jspsych', 'jspsych-plugin', 'psychophysics', 'method-of-adjustment'],
  peerDependencies: { jspsych: '>=8.0.0' },
  license: 'MIT',
}, null, 2) + '\n');
