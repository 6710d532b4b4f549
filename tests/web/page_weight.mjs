// What a participant's browser downloads before the first trial: each
// build's files, as they are and as a server compresses them (gzip), against
// the limits the page is held to.
//
//   node page_weight.mjs DIR
//
// DIR is the web build's folder (web/, web-single/, jspsych/ inside).

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

// name, file, the most bytes it may have (null: printed only). The window
// page runs every method a conditions file names; the method of limits and
// the staircase (their course, rows, end box and resume) brought its
// WebAssembly from about 152 000 to about 176 000 bytes, and these limits
// hold it there until it is made smaller again.
const files = [
  ['the window page: its WebAssembly', 'web/index.wasm', 180000],
  ['the window page: its script', 'web/index.js', null],
  ['the window page: its HTML', 'web/index.html', null],
  ['the one-file page', 'web-single/muller-lyer.html', 295000],
  ['the jsPsych trial type', 'jspsych/index.browser.js', 140688],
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
process.exit(failed ? 1 : 0);
