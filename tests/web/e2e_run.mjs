// What the page's end-to-end programs share: their options, their checks (a
// failed check is counted and the scenario goes on, so one run lists every
// difference), and the loop that runs their scenarios by name in one browser
// and exits with 1 when anything failed.

import { rmSync } from 'node:fs';

/** The command line's --name value pairs, as { name: value }. */
export const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) => {
  if (a.startsWith('--')) pairs.push([a.slice(2), all[i + 1]]);
  return pairs;
}, []));

let failures = 0;

export function check(condition, what) {
  if (condition) return;
  failures += 1;
  console.log('FAILED: ' + what);
}

export function checkEqual(actual, expected, what) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  check(a === e, `${what}: got ${a}, expected ${e}`);
}

/**
 * Runs each scenario (name → async (browser, site) => …) that --scenario
 * names (one, or several with commas), or all when it names none, except those skip() leaves out; a
 * scenario that throws fails and the next one still runs. Then closes the
 * site and the browser, removes the work folder and exits.
 */
export async function runScenarios(scenarios, { browser, site, work, skip = () => false }) {
  try {
    for (const [name, run] of Object.entries(scenarios)) {
      if ((args.scenario && !args.scenario.split(',').includes(name)) || skip(name)) continue;
      const before = failures;
      try {
        await run(browser, site);
      } catch (e) {
        failures += 1;
        console.log(`FAILED: ${name}: ${e.stack}`);
      }
      console.log(`${failures === before ? 'ok' : 'FAILED'} ${name}`);
    }
  } finally {
    site.close();
    await browser.close();
    rmSync(work, { recursive: true, force: true });
  }
  process.exit(failures ? 1 : 0);
}
