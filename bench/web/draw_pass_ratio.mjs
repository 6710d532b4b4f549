// The default draw pass as WebAssembly under Node.js against the same pass
// built natively, measured in the same run. Target: within 2×.
//
//   node draw_pass_ratio.mjs NATIVE_PROGRAM WASM_PROGRAM.js

import { execFileSync } from 'node:child_process';

const [native, wasm] = process.argv.slice(2);
const time = (command, args) => Number(execFileSync(command, args, { encoding: 'utf8' }).trim());
// In turn, the fastest of each kept.
let nativeNs = Infinity, wasmNs = Infinity;
for (let i = 0; i < 3; ++i) {
  nativeNs = Math.min(nativeNs, time(native, []));
  wasmNs = Math.min(wasmNs, time(process.execPath, [wasm]));
}
const ratio = wasmNs / nativeNs;
console.log(`draw pass: native ${(nativeNs / 1000).toFixed(1)} us, WebAssembly under Node.js ${(wasmNs / 1000).toFixed(1)} us; ratio ${ratio.toFixed(2)} (target <= 2)`);
