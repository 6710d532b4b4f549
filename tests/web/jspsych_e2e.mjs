// The jsPsych trial type in the real jsPsych, in a headless browser: a
// timeline of our trials (both figure types, both series, a fin angle beyond
// two turns) at device pixel ratios 1, 1.5 and 2, each image on the screen
// compared with muller-lyer-render's, k × k device pixels a stimulus pixel;
// keys step the outward figure, a held key repeats on the window's beat, and
// the data, as jsPsych's CSV, give the summary's points of subjective
// equality. Also the ES module, and the benchmark: a key press to the updated
// canvas against one draw pass.
//
//   node jspsych_e2e.mjs --browser chromium|firefox --plugin DIR --jspsych DIR --example DIR --render PROGRAM [--scenario NAME]
//
// --plugin is the built trial type (index.browser.js, index.js), --jspsych
// jsPsych's npm package folder, --example the example's folder (its
// constant-stimuli timeline runs in scenario constant).

import { execFileSync } from 'node:child_process';
import { mkdtempSync, symlinkSync, writeFileSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchBrowser } from './browsers.mjs';
import { args, check, checkEqual, runScenarios } from './e2e_run.mjs';
import { decodeBmp, decodePng, findEnlargement } from './images.mjs';
import { serveFolder } from './static_server.mjs';

const work = mkdtempSync(join(tmpdir(), 'ml-jspsych-'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The site: jsPsych's browser build and style under /jspsych/, the trial type
// under /plugin/, and the test's pages.
const siteDir = join(work, 'site');
execFileSync('mkdir', ['-p', siteDir]);
symlinkSync(resolve(args.jspsych), join(siteDir, 'jspsych'));
symlinkSync(resolve(args.plugin), join(siteDir, 'plugin'));
symlinkSync(resolve(args.example), join(siteDir, 'example'));
const head = `<!doctype html><html><head><meta charset="utf-8">
<link rel="stylesheet" href="/jspsych/css/jspsych.css"></head><body>`;
const pages = {
  '/timeline.html': `${head}
<script src="/jspsych/dist/index.browser.js"></script>
<script src="/plugin/index.browser.js"></script>
<script>
// What the test watches as a camera and a key logger would: when the canvas
// was drawn on, and when keys went down and up, by the page's clock.
window.puts = [];
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (...a) { puts.push(performance.now()); return put.apply(this, a); };
window.keyTimes = [];
for (const type of ['keydown', 'keyup']) document.addEventListener(type, (e) => keyTimes.push([type, e.key, e.timeStamp]), true);
window.runTimeline = (trials) => {
  window.jsPsych = initJsPsych({ on_finish: () => { window.finished = true; } });
  window.jsPsych.run([{ type: jsPsychHtmlKeyboardResponseStandIn }, ...trials.map((t) => ({ type: jsPsychMullerLyer, ...t }))]);
};
// A trial of another type first, as a timeline has: the summary passes it over.
class jsPsychHtmlKeyboardResponseStandIn {
  static info = { name: 'welcome', version: '1', parameters: {}, data: {} };
  constructor(jsPsych) { this.jsPsych = jsPsych; }
  trial(element) { element.innerHTML = '<p>ようこそ, "始め"</p>'; this.jsPsych.finishTrial({ stimulus: 'ようこそ, "始め"' }); }
}
</script></body></html>`,
  // The example's constant-stimuli timeline, as example.html?method=constant runs it.
  '/constant.html': `${head}
<script src="/jspsych/dist/index.browser.js"></script>
<script src="/plugin/index.browser.js"></script>
<script src="/example/example-timeline.js"></script>
<script>
window.jsPsych = initJsPsych({ on_finish: () => { window.finished = true; } });
jsPsych.run([mullerLyerConstantTimeline(jsPsych)]);
</script></body></html>`,
  // A short staircase: two tracks of at most four presentations; then a
  // method of limits' series each way, in steps of 100, three categories.
  '/staircase.html': `${head}
<script src="/jspsych/dist/index.browser.js"></script>
<script src="/plugin/index.browser.js"></script>
<script>
window.jsPsych = initJsPsych({ on_finish: () => { window.finished = true; } });
Promise.all([jsPsychMullerLyer.staircaseTimeline(jsPsych, { step: 20, reversals: 2, discard: 0, max_trials: 4, seed: 3 }),
  jsPsychMullerLyer.limitsTimeline(jsPsych, { step: 100, categories: 3, seed: 1 })])
  .then((timelines) => jsPsych.run(timelines));
</script></body></html>`,
  '/module.html': `${head}
<script src="/jspsych/dist/index.browser.js"></script>
<script type="importmap">{ "imports": { "jspsych": "/module-jspsych.js" } }</script>
<script type="module">
import MullerLyer from '/plugin/index.js';
window.moduleInfo = { name: MullerLyer.info.name, parameters: Object.keys(MullerLyer.info.parameters),
  defaults: Object.fromEntries(Object.entries(MullerLyer.info.parameters).map(([name, p]) => [name, p.default])) };
MullerLyer.loadCore().then((core) => { window.coreDefaults = core.defaults(); });
const jsPsych = initJsPsych();
window.jsPsych = jsPsych;
jsPsych.run([{ type: MullerLyer, initial_length: 77 }]);
</script></body></html>`,
};
// The module's 'jspsych' is the browser build's, as a bundler would give one.
writeFileSync(join(siteDir, 'module-jspsych.js'), 'export const ParameterType = window.jsPsychModule.ParameterType;\n');

// muller-lyer-render's image for these settings (the data's names).
let renders = 0;
function rendered(settings) {
  const file = join(work, `expected${renders++}.bmp`);
  const options = Object.entries(settings).flatMap(([name, value]) =>
    [name === 'figure_type' ? '--type' : '--' + name.replaceAll('_', '-'), String(value)]);
  execFileSync(args.render, [...options, '-o', file]);
  return decodeBmp(readFileSync(file));
}

// Null when the screen shows `image` with each pixel k × k device pixels, else where not.
async function screenMismatch(page, ratio, image) {
  const rect = await page.eval(`(() => { const r = document.querySelector('#muller-lyer-stimulus canvas').getBoundingClientRect();
    return { x: r.left, y: r.top }; })()`);
  const clip = { x: Math.max(0, Math.floor(rect.x) - 4), y: Math.max(0, Math.floor(rect.y) - 4), width: 608, height: 408 };
  const shot = decodePng(await page.screenshot(clip));
  const found = findEnlargement(shot, Math.round((rect.x - clip.x) * ratio), Math.round((rect.y - clip.y) * ratio),
    image, Math.max(1, Math.floor(ratio)));
  return found.error || null;
}

async function checkShows(page, ratio, settings, what) {
  const image = rendered(settings);
  let why = null;
  for (const end = Date.now() + 5000; Date.now() < end; await sleep(50)) {
    if (!(why = await screenMismatch(page, ratio, image))) return;
  }
  check(false, `${what}: the screen does not show the renderer's image (${why})`);
}

// The timeline: each trial with what the test does in it and the final
// length that follows. Trials 1 and 4 are one condition, from both series.
const settingsOf = ({ initial_length, ...settings }) => settings;
const timeline = [
  { trial: { figure_type: 'stacked', fin_angle: 750, initial_length: 120 }, series: 'ascending',
    keys: ['ArrowUp', 'ArrowUp', 'ArrowUp'], final: 123 },
  { trial: { figure_type: 'brentano', fin_length: 40, shaft_width: 3, initial_length: 190 }, series: 'descending',
    keys: ['ArrowDown', 'ArrowDown'], final: 188 },
  // Held for about a second: a step at once, then at 400, 500, … ms.
  { trial: { figure_type: 'brentano', fin_angle: -45, shaft_length: 160, initial_length: 100 }, series: 'ascending',
    hold: 1050 },
  { trial: { figure_type: 'stacked', fin_angle: 750, initial_length: 200 }, series: 'descending',
    keys: ['ArrowUp'], final: 201 },
];

// Holds ↑ for about `ms` and checks the steps against the page's clock: one
// as the key goes down, the next 400 ms after it, then every 100 ms, none
// after it comes up. A browser's timers fire late, never early, and the
// test's own timing under load is loose: the beat is checked, not a count.
// Returns the number of steps.
async function checkHold(page, ms, what) {
  await page.eval(`(puts.length = 0, keyTimes.length = 0, true)`);
  await page.keyDown('ArrowUp');
  await sleep(ms);
  await page.keyUp('ArrowUp');
  await sleep(300);
  const { puts, keyTimes } = await page.eval(`({ puts, keyTimes })`);
  const down = keyTimes.find(([type]) => type === 'keydown')[2];
  const up = keyTimes.find(([type]) => type === 'keyup')[2];
  const at = puts.map((t) => Math.round(t - down));
  const held = up - down;
  const most = 1 + Math.floor((held - 400) / 100) + 1;
  check(at.length >= 3 && at.length <= most, `${what}: a ${Math.round(held)} ms hold stepped at ${at} ms, expected 2 to ${most} steps`);
  check(at[0] < 50, `${what}: the first step at ${at[0]} ms, expected at once`);
  // Each tick is set one interval after the last fired, so the i-th repeat
  // comes no sooner than 400 + 100 (i - 1) ms after the key went down.
  check(at.slice(1).every((t, i) => t >= 398 + 100 * i), `${what}: the repeat's beat, steps at ${at} ms`);
  check(puts.every((t) => t <= up + 1), `${what}: a step after the key came up at ${Math.round(held)} ms: ${at}`);
  return at.length;
}

async function runTimeline(browser, ratio, { withSummary }) {
  const page = await browser.newPage({ width: 1008, height: 698, ratio });
  await page.goto(site.origin + '/timeline.html');
  await page.eval(`(runTimeline(${JSON.stringify(timeline.map((t) => t.trial))}), true)`);
  for (const [i, t] of timeline.entries()) {
    const what = `ratio ${ratio}, trial ${i + 1}`;
    await page.waitUntil(`document.querySelector('#muller-lyer-stimulus canvas') && jsPsych.data.get().count() === ${i + 1}`);
    await checkShows(page, ratio, { ...settingsOf(t.trial), length: t.trial.initial_length }, what + ' at the start');
    for (const key of t.keys || []) await page.press(key);
    if (t.hold) t.final = t.trial.initial_length + await checkHold(page, t.hold, what);
    await checkShows(page, ratio, { ...settingsOf(t.trial), length: t.final }, what + ' after the keys');
    await page.press('Enter');
  }
  await page.waitUntil('window.finished');
  const data = await page.eval(`jsPsych.data.get().filter({ trial_type: 'muller-lyer' }).values()`);
  const k = Math.max(1, Math.floor(ratio));
  for (const [i, t] of timeline.entries()) {
    const d = data[i];
    const what = `ratio ${ratio}, trial ${i + 1}'s data`;
    for (const [name, value] of Object.entries(t.trial)) checkEqual(d[name], value, `${what}: ${name}`);
    checkEqual([d.series, d.build, d.display_scale, d.constant_error === d.final_length - d.shaft_length],
      [t.series, 'jspsych', k, true], `${what}: series, build, display scale, constant error`);
    checkEqual(d.final_length, t.final, `${what}: final_length`);
    checkEqual([d.steps_up, d.steps_down], t.hold ? [t.final - t.trial.initial_length, 0]
      : [t.keys.filter((x) => x === 'ArrowUp').length, t.keys.filter((x) => x === 'ArrowDown').length],
    `${what}: steps_up, steps_down`);
    check(Number.isInteger(d.rt) && d.rt > 0 && d.screen_width > 0, `${what}: rt ${d.rt}, screen ${d.screen_width}`);
  }
  if (withSummary) {
    const csv = join(work, `data-${ratio}.csv`);
    writeFileSync(csv, await page.eval('jsPsych.data.get().csv()'));
    const table = execFileSync(args.render, ['--summary', csv, '-o', join(work, 'summary.png')], { encoding: 'utf8' });
    // fin_angle=750 stacked: ascending 123, descending 201.
    const row = table.split('\n').find((line) => line.includes('fin_angle=750'));
    checkEqual(row && row.trim().split(/\s+/).slice(-8), ['150', '1', '123.00', '1', '201.00', '2', '162.00', '+12.00'],
      'the summary of jsPsych\'s CSV, fin_angle=750');
  }
  checkOnlyOwnRequests(page, 'timeline');
  checkEqual(page.consoleErrors, [], 'script errors');
  await page.close();
}

function checkOnlyOwnRequests(page, what) {
  const foreign = page.requests.filter((url) => !url.startsWith(site.origin) && !url.startsWith('data:'));
  checkEqual(foreign, [], `${what}: requests that leave the origin`);
}

const scenarios = {
  async timeline(browser) {
    for (const ratio of [1, 1.5, 2]) await runTimeline(browser, ratio, { withSummary: ratio === 1 });
  },

  // The ES module under an import map, a trial's defaults from the window's.
  async module(browser) {
    const page = await browser.newPage({ width: 1008, height: 698, ratio: 1 });
    await page.goto(site.origin + '/module.html');
    await page.waitUntil(`window.moduleInfo && document.querySelector('#muller-lyer-stimulus canvas')`);
    const info = await page.eval('window.moduleInfo');
    checkEqual(info.name, 'muller-lyer', 'the module\'s plugin');
    // Every setting the core draws is a parameter with the core's default:
    // one left out of the plugin would silently draw something else.
    await page.waitUntil('window.coreDefaults');
    const core = await page.eval('window.coreDefaults');
    checkEqual([info.defaults.figure_type, ...core.settings.map(([name]) => info.defaults[name])],
      [core.figure_type, ...core.settings.map(([, value]) => value)], 'each drawn setting a parameter, with its default');
    await checkShows(page, 1, { length: 77 }, 'the module\'s trial with the window\'s defaults');
    await page.press('Enter');
    await page.waitUntil('jsPsych.data.get().count() === 1');
    const d = (await page.eval('jsPsych.data.get().values()'))[0];
    checkEqual([d.figure_type, d.shaft_length, d.fin_angle, d.final_length, d.steps_up],
      ['stacked', 150, 30, 77, 0], 'the defaults\' data');
    await page.close();
  },

  // A value the core cannot draw stops the timeline with an error naming it.
  async refused(browser) {
    const page = await browser.newPage({ width: 1008, height: 698, ratio: 1 });
    await page.goto(site.origin + '/timeline.html');
    for (const [trial, named] of [[{ gap: 2 ** 31 }, 'gap'], [{ fin_angle: -(2 ** 31) - 1 }, 'fin_angle'],
      [{ figure_type: 'müller' }, 'figure_type'], [{ initial_length: '50' }, 'initial_length'],
      [{ confirm_keys: 'NO_KEYS' }, 'confirm_keys'], [{ confirm_keys: [] }, 'confirm_keys'], [{ confirm_keys: 13 }, 'confirm_keys'],
      [{ step_keys: 'ArrowUp' }, 'step_keys'], [{ step_keys: 'ALL_KEYS' }, 'step_keys'],
      [{ step_keys: ['ArrowUp', 'ArrowDown', 'w'] }, 'step_keys'], [{ step_keys: ['ArrowUp', null] }, 'step_keys'],
      [{ method: 'constants', comparison_length: 150 }, 'method'], [{ method: 'constant' }, 'comparison_length'],
      [{ comparison_length: 150 }, 'comparison_length'], [{ method: 'constant', comparison_length: '150' }, 'comparison_length'],
      [{ method: 'constant', comparison_length: 150, step_keys: 'NO_KEYS' }, 'step_keys']]) {
      const message = await page.eval(`Promise.race([
        initJsPsych().run([{ type: jsPsychMullerLyer, ...${JSON.stringify(trial)} }]).then(() => 'the trial ran', (e) => e.message),
        new Promise((r) => setTimeout(() => r('no error within 3 s'), 3000))])`);
      check(message.startsWith(`muller-lyer: ${named} `), `${JSON.stringify(trial)} refused: ${message}`);
    }
    // The value the message names is the one given, also where JSON has no
    // word for it.
    for (const [trial, shown] of [['{ fin_angle: NaN }', 'NaN'], ['{ gap: -Infinity }', '-Infinity'],
      ['{ step_keys: ["ArrowUp", NaN] }', '["ArrowUp",NaN]']]) {
      const message = await page.eval(`Promise.race([
        initJsPsych().run([{ type: jsPsychMullerLyer, ...${trial} }]).then(() => 'the trial ran', (e) => e.message),
        new Promise((r) => setTimeout(() => r('no error within 3 s'), 3000))])`);
      check(message.endsWith(`, not ${shown}`), `${trial} refused naming ${shown}: ${message}`);
    }
    await page.close();
  },

  // The key parameters as jsPsych's own trial types take them, each trial's
  // keys and the length it ends at; and a key held down through the key that
  // ends a trial steps nothing in the next one, however often the keyboard
  // repeats it, until it comes up and goes down again.
  async keys(browser) {
    const page = await browser.newPage({ width: 1008, height: 698, ratio: 1 });
    await page.goto(site.origin + '/timeline.html');
    // [parameters, keys pressed in turn (the last one ends the trial), final length from 100]
    const rows = [
      [{ confirm_keys: 'Enter' }, ['ArrowUp', 'a', 'r', 'Enter'], 101],
      [{ confirm_keys: 'ALL_KEYS' }, ['ArrowDown', 'ArrowDown', 'x'], 98],
      [{ step_keys: 'NO_KEYS' }, ['ArrowUp', 'Enter'], 100],
      [{ step_keys: ['w', 's'], confirm_keys: [' ', 'Enter'] }, ['w', 'ArrowUp', 'w', 's', 'A', ' '], 101],
      [{ step_keys: [] }, ['ArrowUp', 'Enter'], 100],
    ];
    const trials = [...rows.map(([params]) => ({ initial_length: 100, ...params })), { initial_length: 100 }];
    await page.eval(`(runTimeline(${JSON.stringify(trials)}), true)`);
    for (const [i, [params, keys]] of rows.entries()) {
      await page.waitUntil(`document.querySelector('#muller-lyer-stimulus canvas') && jsPsych.data.get().count() === ${i + 1}`);
      if (i < rows.length - 1) {
        for (const key of keys) await page.press(key);
        continue;
      }
      // ↑, which steps nothing in the last row, stays down through its Enter
      // and repeats in the next trial before it comes up; then one press.
      await page.keyDown('ArrowUp');
      await page.press('Enter');
      await page.waitUntil(`document.querySelector('#muller-lyer-stimulus canvas') && jsPsych.data.get().count() === ${i + 2}`);
      for (let n = 0; n < 3; ++n) await page.keyDown('ArrowUp', { repeat: true });
      await page.keyUp('ArrowUp');
      await page.press('ArrowUp');
      await page.press('Enter');
    }
    await page.waitUntil('window.finished');
    const data = await page.eval(`jsPsych.data.get().filter({ trial_type: 'muller-lyer' }).values()`);
    checkEqual(data.map((d) => d.final_length), [...rows.map((row) => row[2]), 101],
      `the final lengths of ${JSON.stringify(rows.map((row) => row[0]))}, then the trial after a held ↑`);
    checkEqual([data[rows.length].steps_up, data[rows.length].steps_down], [1, 0], 'the steps after a held ↑');
    checkEqual(page.consoleErrors, [], 'script errors');
    await page.close();
  },

  // The example's constant-stimuli timeline: each trial shows the figure at
  // its comparison length (found on the screen among the five), no digit;
  // ↑ or ↓ answers it at once, a key the keyboard repeats into the next
  // trial answers nothing; the data are the record's judgment rows.
  async constant(browser) {
    const levels = [130, 140, 150, 160, 170];
    const images = levels.map((length) => rendered({ length }));
    const page = await browser.newPage({ width: 1008, height: 698, ratio: 1 });
    await page.goto(site.origin + '/constant.html');
    const shown = [];
    const answers = [];
    for (let i = 0; i < 10; ++i) {
      await page.waitUntil(`document.querySelector('#muller-lyer-stimulus canvas:not([data-seen])') && jsPsych.data.get().count() === ${i}`);
      await page.eval(`document.querySelector('#muller-lyer-stimulus canvas').dataset.seen = 'yes'`);
      let length = null;
      for (const end = Date.now() + 5000; length === null && Date.now() < end; await sleep(50)) {
        for (const [j, image] of images.entries()) if (!(await screenMismatch(page, 1, image))) length = levels[j];
      }
      check(length !== null, `trial ${i + 1}: the screen shows none of the five lengths`);
      shown.push(length);
      const text = await page.eval(`document.body.innerText`);
      check(!/[0-9]/.test(text) && text.includes('↑'), `trial ${i + 1}: the prompt, and no digit: ${JSON.stringify(text)}`);
      const key = length >= 150 ? 'ArrowUp' : 'ArrowDown';
      answers.push(key === 'ArrowUp' ? 'longer' : 'shorter');
      if (i !== 3) {
        await page.press(key);
        continue;
      }
      // Held through the next trial's start: the keyboard's repeat answers nothing.
      await page.keyDown(key);
      await page.waitUntil(`jsPsych.data.get().count() === ${i + 1}`);
      for (let n = 0; n < 3; ++n) await page.keyDown(key, { repeat: true });
      await page.keyUp(key);
      await sleep(200);
      checkEqual(await page.eval(`jsPsych.data.get().count()`), i + 1, 'a repeated key answers nothing');
    }
    await page.waitUntil('window.finished');
    const data = await page.eval(`jsPsych.data.get().filter({ trial_type: 'muller-lyer' }).values()`);
    checkEqual([...shown].sort(), [130, 130, 140, 140, 150, 150, 160, 160, 170, 170], 'each level twice');
    checkEqual(data.map((d) => [d.method, d.comparison_length, d.response]),
      shown.map((length, i) => ['constant', length, answers[i]]), 'method, comparison_length, response');
    checkEqual(data.map((d) => [d.figure_type, d.shaft_length, d.fin_angle, d.initial_length === d.comparison_length,
      d.final_length === d.comparison_length, d.series, d.steps_up, d.steps_down]),
    data.map(() => ['stacked', 150, 30, true, true, '', 0, 0]), 'the drawn settings and the record\'s judgment columns');
    check(data.every((d) => Number.isInteger(d.rt) && d.rt > 0), 'rt');
    checkEqual(page.consoleErrors, [], 'script errors');
    await page.close();
  },

  // A short staircase answered with key presses: each track's lengths step
  // as its answers say, its reversals are where the answer turned, it stops
  // at two reversals or four presentations; Space, no answer with two
  // categories, answers nothing; the first trial shows the renderer's image.
  // Then the limits' series: Space answers 「同じ」 with three categories.
  async staircase(browser) {
    const page = await browser.newPage({ width: 1008, height: 698, ratio: 1 });
    await page.goto(site.origin + '/staircase.html');
    const keys = ['ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowUp', 'ArrowDown', 'ArrowDown', 'ArrowUp', 'ArrowDown'];
    for (let i = 0; ; ++i) {
      await page.waitUntil(`window.finished || (document.querySelector('#muller-lyer-stimulus canvas') && jsPsych.data.get().count() === ${i})`);
      if (await page.eval(`window.finished === true || jsPsych.data.get().last(1).values()[0]?.track !== undefined
        && jsPsych.getCurrentTrial().method === 'limits'`)) break;
      check(i < keys.length, `presentation ${i + 1}: the run goes on past two tracks of four`);
      if (i >= keys.length) break;
      if (i === 0) {
        const track = await page.eval(`jsPsychMullerLyer.loadCore().then((core) => core.adaptiveCurrent(0))`);
        await checkShows(page, 1, { length: track.length }, 'the first presentation');
        await page.press(' ');
        await sleep(100);
        checkEqual(await page.eval('jsPsych.data.get().count()'), 0, 'Space with two categories');
      }
      await page.press(keys[i]);
    }
    // The limits' series: ascending 50 「同じ」, 150 「長い」; descending 250 「短い」 at once.
    const limitsStart = await page.eval('jsPsych.data.get().count()');
    for (let n = 0; n < 3; ++n) {
      await page.waitUntil(`document.querySelector('#muller-lyer-stimulus canvas') && jsPsych.data.get().count() === ${limitsStart + n}`);
      // (The second run of the page, the first being the staircase's.)
      const length = await page.eval('jsPsychMullerLyer.loadCore().then((core) => core.adaptiveCurrent(1).length)');
      if (n === 0) check((await page.eval('document.body.innerText')).includes('スペースキー'), 'three categories\' prompt');
      await page.press(length === 50 ? ' ' : length === 150 ? 'ArrowUp' : 'ArrowDown');
    }
    await page.waitUntil('window.finished');
    const limits = (await page.eval(`jsPsych.data.get().filter({ method: 'limits' }).values()`))
      .map((d) => [d.series, d.track, d.comparison_length, d.response, d.categories, d.seed]);
    checkEqual(limits.sort(), [['ascending', limits[0][0] === 'ascending' ? 1 : 2, 50, 'same', 3, 1],
      ['ascending', limits[0][0] === 'ascending' ? 1 : 2, 150, 'longer', 3, 1],
      ['descending', limits[0][0] === 'ascending' ? 2 : 1, 250, 'shorter', 3, 1]].sort(), 'the limits\' series');
    const data = await page.eval(`jsPsych.data.get().filter({ method: 'staircase' }).values()`);
    for (const track of [1, 2]) {
      const rows = data.filter((d) => d.track === track);
      const what = `track ${track}`;
      checkEqual(rows[0] && rows[0].comparison_length, track === 1 ? 50 : 250, `${what}: its start`);
      rows.forEach((d, i) => {
        if (i > 0) checkEqual(d.comparison_length, rows[i - 1].comparison_length + (rows[i - 1].response === 'longer' ? -20 : 20),
          `${what}, presentation ${i + 1}: the length after '${rows[i - 1].response}'`);
        checkEqual(d.reversal, i > 0 && d.response !== rows[i - 1].response ? 'yes' : 'no', `${what}, presentation ${i + 1}: reversal`);
      });
      const reversals = rows.filter((d) => d.reversal === 'yes').length;
      check(rows.length === 4 ? reversals <= 2 : reversals === 2, `${what}: stopped after ${rows.length} with ${reversals} reversals`);
      checkEqual([...new Set(rows.map((d) => JSON.stringify([d.method, d.series, d.repetition, d.step, d.reversals,
        d.max_trials, d.discard, d.seed, d.final_length === d.comparison_length])))],
      [JSON.stringify(['staircase', track === 1 ? 'ascending' : 'descending', 1, 20, 2, 4, 0, 3, true])], `${what}: its cells`);
    }
    checkEqual(data.map((d) => d.scheduled), data.map((_, i) => i + 1), 'scheduled');
    check(data.every((d) => ['longer', 'shorter'].includes(d.response) && Number.isInteger(d.rt)), 'responses and rt');
    checkEqual(page.consoleErrors, [], 'script errors');
    await page.close();
  },

  // A key press to the updated canvas, against one draw pass of the same
  // image, both in the page: reported, not asserted.
  async bench(browser) {
    const page = await browser.newPage({ width: 1008, height: 698, ratio: 1 });
    await page.goto(site.origin + '/timeline.html');
    await page.eval(`(runTimeline([{ fin_angle: 750, initial_length: 120 }]), true)`);
    await page.waitUntil(`document.querySelector('#muller-lyer-stimulus canvas') && jsPsych.data.get().count() === 1`);
    const n = 60;
    const result = await page.eval(`(async () => {
      const core = await jsPsychMullerLyer.loadCore();
      const pass = core.timeDrawPasses(${n}) / ${n};
      let total = 0;
      for (let i = 0; i < ${n}; ++i) {
        const key = i % 2 ? 'ArrowDown' : 'ArrowUp';
        const start = performance.now();
        document.dispatchEvent(new KeyboardEvent('keydown', { key }));
        // The canvas has the new pixels once a read sees them.
        document.querySelector('#muller-lyer-stimulus canvas').getContext('2d').getImageData(0, 0, 1, 1);
        total += performance.now() - start;
        document.dispatchEvent(new KeyboardEvent('keyup', { key }));
      }
      return { pass, press: total / ${n} };
    })()`);
    console.log(`bench ${browser.name} jspsych keypress: ${result.press.toFixed(3)} ms a key press to the updated canvas, `
      + `${result.pass.toFixed(3)} ms a draw pass: ratio ${(result.press / result.pass).toFixed(2)}`);
    await page.close();
  },
};

const browser = await launchBrowser(args.browser || 'chromium');
const site = await serveFolder(siteDir, pages);
await runScenarios(scenarios, { browser, site, work });
