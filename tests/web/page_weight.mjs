// What a participant's browser downloads before the first trial, and a
// teacher's before the summary page reads a file: each build's files, as they
// are and as a server compresses them (gzip), against the limits the pages
// are held to.
//
//   node page_weight.mjs DIR
//
// DIR is the web build's folder (web/, web-single/, jspsych/, summary-page/,
// summary-single/ inside).

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

// name, file, the most bytes it may have (null: printed only).
const files = [
  ['the window page: its WebAssembly', 'web/index.wasm', 160000],
  ['the window page: its script', 'web/index.js', null],
  ['the window page: its HTML', 'web/index.html', null],
  ['the one-file page', 'web-single/muller-lyer.html', 260000],
  ['the jsPsych trial type', 'jspsych/index.browser.js', 140688],
  ['the summary page: its WebAssembly', 'summary-page/summary.wasm', null],
  ['the one-file summary page', 'summary-single/summary.html', null],
];

const build = process.argv[2];
let failed = false;
for (const [name, file, limit] of files) {
  const bytes = readFileSync(join(build, file));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  const within = limit === null || bytes.length <= limit;
  console.log(`${name} (${file}): ${bytes.length} bytes, ${gzipped} gzipped` +
    (limit === null ? '' : `; limit ${limit}${within ? '' : ' EXCEEDED'}`));
  if (!within) failed = true;
}
// Library code that came into the module by accident before, each known by
// a text only it carries: printf's floating-point formatting, and the system
// error messages that the standard clocks' failure path brings with it.
const strangers = [
  ['printf with floating point', '-0X+0X 0X-0x+0x 0x'],
  ['system error messages', 'unspecified system_category error'],
];
// A script carries its module inline, in base64.
const modulesIn = (bytes) => {
  const inline = [...bytes.toString('latin1').matchAll(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/g)];
  return inline.length ? inline.map((m) => Buffer.from(m[1], 'base64')) : [bytes];
};
for (const file of ['web/index.wasm', 'web-single/muller-lyer.html', 'jspsych/index.browser.js']) {
  const modules = modulesIn(readFileSync(join(build, file)));
  for (const [what, marker] of strangers) {
    if (modules.some((bytes) => bytes.includes(marker))) {
      console.log(`${file} links ${what}`);
      failed = true;
    }
  }
}
process.exit(failed ? 1 : 0);
