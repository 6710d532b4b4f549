// The jsPsych trial type's adaptive timelines under Node.js, without a
// browser: the built script in a context of its own, its timelines run by a
// stand-in for jsPsych's loop (each trial's parameters evaluated, answered as
// the trial answers its run) and a participant whose answers are given.
//
//   node jspsych_adaptive_test.mjs PLUGIN_DIR

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import vm from 'node:vm';
import { check, checkEqual, runScenarios } from './e2e_run.mjs';

const script = readFileSync(join(process.argv[2], 'index.browser.js'), 'utf8');
const context = vm.createContext({
  jsPsychModule: { ParameterType: { INT: 'int', STRING: 'string', HTML_STRING: 'html', KEYS: 'keys', OBJECT: 'object' } },
  window: {}, crypto, atob, console, WebAssembly, performance, setTimeout, TextDecoder,
});
vm.runInContext(`${script}\nthis.MullerLyer = jsPsychMullerLyer;`, context);
const { MullerLyer } = context;

// Runs a timeline as jsPsych would: the trial's function parameters
// evaluated when it starts, the answer handed to the run as the trial's end
// does, the loop asked after each. answer(shown) is the participant.
function runTimeline({ timeline: [trial], loop_function: again }, answer) {
  const data = [];
  do {
    const shown = Object.fromEntries(Object.entries(trial).map(([name, v]) =>
      [name, typeof v === 'function' && name !== 'type' ? v() : v]));
    const response = answer(shown);
    const reversal = MullerLyer.loadCoreSync.adaptiveAnswer(shown.adaptive.run, response);
    data.push({ method: shown.method, comparison_length: shown.comparison_length, response, ...shown.adaptive.cells,
      ...(shown.method === 'staircase' ? { reversal: reversal ? 'yes' : 'no' } : {}), fin_angle: shown.fin_angle });
    if (data.length > 500) throw new Error('the run does not end');
  } while (again());
  return data;
}
MullerLyer.loadCoreSync = await MullerLyer.loadCore();

const L = 'longer', S = 'shorter', E = 'same';
const scenarios = {
  // One track answered as the staircase's worked case (start 110, step 2):
  // its lengths and reversals; the other track, from above, answered so
  // that it reverses at once and stops at its fifth reversal too.
  async staircase() {
    const given = [L, L, L, S, L, S, S, L, L, S];
    const timeline = await MullerLyer.staircaseTimeline(null, { shaft_length: 120, initial_length_1: 110,
      initial_length_2: 250, step: 2, reversals: 5, discard: 1, seed: 11 });
    const counts = { 1: 0, 2: 0 };
    const data = runTimeline(timeline, (t) => (t.adaptive.cells.track === 1 ? given[counts[1]++]
      : [L, S][counts[2]++ % 2]));
    const first = data.filter((d) => d.track === 1);
    checkEqual(first.map((d) => d.comparison_length), [110, 108, 106, 104, 106, 104, 106, 108, 106, 104],
      'the first track\'s lengths');
    checkEqual(first.filter((d) => d.reversal === 'yes').map((d) => d.comparison_length), [104, 106, 104, 108, 104],
      'its reversals');
    checkEqual(data.filter((d) => d.track === 2).map((d) => d.comparison_length), [250, 248, 250, 248, 250, 248],
      'the second track\'s lengths');
    checkEqual(data.map((d) => d.scheduled), data.map((_, i) => i + 1), 'scheduled');
    checkEqual([...new Set(data.map((d) => JSON.stringify([d.method, d.series, d.repetition, d.step, d.reversals,
      d.max_trials, d.discard, d.seed, d.track])))].sort(),
    [["staircase", "ascending", 1, 2, 5, 50, 1, 11, 1], ["staircase", "descending", 1, 2, 5, 50, 1, 11, 2]]
      .map((row) => JSON.stringify(row)), 'the cells of each track');
    // Interleaved: the tracks take turns at random, not one after the other.
    check(data.findIndex((d) => d.track === 2) < data.findLastIndex((d) => d.track === 1), 'the tracks interleave');
    const again = await MullerLyer.staircaseTimeline(null, { shaft_length: 120, initial_length_1: 110,
      initial_length_2: 250, step: 2, reversals: 5, discard: 1, seed: 11 });
    const counts2 = { 1: 0, 2: 0 };
    checkEqual(runTimeline(again, (t) => (t.adaptive.cells.track === 1 ? given[counts2[1]++] : [L, S][counts2[2]++ % 2]))
      .map((d) => d.track), data.map((d) => d.track), 'the same seed, the same turns');
  },

  // Series of the method of limits, two and three categories (the worked
  // cases: standard 100), every series whole; the participant answers by
  // the series' direction.
  async limits() {
    const rows = [
      // [categories, the participant: [ascending, descending] (length → answer),
      //  the lengths of an ascending series, and of a descending one]
      [2, [(n) => (n >= 107 ? L : S), (n) => (n <= 109 ? S : L)],
        [96, 98, 100, 102, 104, 106, 108], [120, 118, 116, 114, 112, 110, 108]],
      [3, [(n) => (n >= 110 ? L : n >= 104 ? E : S), (n) => (n >= 112 ? L : n >= 106 ? E : S)],
        [96, 98, 100, 102, 104, 106, 108, 110], [120, 118, 116, 114, 112, 110, 108, 106, 104]],
    ];
    for (const [categories, participant, ascending, descending] of rows) {
      const timeline = await MullerLyer.limitsTimeline(null, { shaft_length: 100, initial_length_1: 96,
        initial_length_2: 120, step: 2, categories, repetitions: 2, seed: 5 });
      const data = runTimeline(timeline, (t) => participant[t.adaptive.cells.series === 'ascending' ? 0 : 1](t.comparison_length));
      const what = `${categories} categories`;
      const series = [];
      for (const d of data) {
        if (!series.length || series.at(-1).track !== d.track) series.push({ track: d.track, series: d.series,
          repetition: d.repetition, lengths: [] });
        series.at(-1).lengths.push(d.comparison_length);
      }
      checkEqual(series.map((s) => s.track), [1, 2, 3, 4], `${what}: four whole series, numbered as run`);
      checkEqual(series.map((s) => s.series).sort(), ['ascending', 'ascending', 'descending', 'descending'],
        `${what}: two of each direction`);
      for (const s of series) {
        checkEqual(s.lengths, s.series === 'ascending' ? ascending : descending, `${what}: series ${s.track}'s lengths`);
      }
      checkEqual(['ascending', 'descending'].map((dir) => series.filter((s) => s.series === dir).map((s) => s.repetition).sort()),
        [[1, 2], [1, 2]], `${what}: repetitions per direction`);
      check(data.every((d) => d.method === 'limits' && d.categories === categories && d.step === 2 && d.seed === 5
        && d.reversal === undefined), `${what}: the cells`);
      check(categories === 3 || data.every((d) => d.response !== E), `${what}: 「同じ」 only with three`);
    }
    // Conditions interleave series by series; a seed drawn is in the data.
    const timeline = await MullerLyer.limitsTimeline(null, { step: 50, conditions: [{ fin_angle: 15 }, { fin_angle: 45 }] });
    const data = runTimeline(timeline, (t) => (t.adaptive.cells.series === 'ascending' ? L : S));
    checkEqual(data.map((d) => [d.fin_angle, d.comparison_length]).sort(), [[15, 250], [15, 50], [45, 250], [45, 50]],
      'each condition, one series each way');
    check(Number.isInteger(data[0].seed) && data.every((d) => d.seed === data[0].seed), `a drawn seed: ${data[0].seed}`);
  },

  // A parameter a run cannot use: the error names it, before any trial.
  async refused() {
    for (const [method, options, named] of [
      ['limits', {}, 'step'], ['limits', { step: 0 }, 'step'], ['limits', { step: 2, categories: 4 }, 'categories'],
      ['staircase', { step: 2, reversals: 0 }, 'reversals'], ['staircase', { step: 2, reversals: 4, discard: 4 }, 'discard'],
      ['staircase', { step: 2, max_trials: 0 }, 'max_trials'], ['limits', { step: 2, initial_length_1: 150 }, 'initial_length_1'],
      ['staircase', { step: 2, conditions: [{}, { shaft_length: 300 }] }, 'initial_length_2'],
      ['limits', { step: 2, repetitions: 0 }, 'repetitions'], ['limits', { step: 2, seed: -1 }, 'seed'],
      ['staircase', { step: '2' }, 'step']]) {
      const message = await MullerLyer[`${method}Timeline`](null, options).then(() => 'no error', (e) => e.message);
      check(message.startsWith(`muller-lyer: ${named} `), `${method} ${JSON.stringify(options)}: ${message}`);
    }
  },
};
// No browser and no site: the scenarios run in this process.
const none = { close: async () => {} };
await runScenarios(scenarios, { browser: none, site: none, work: join(process.argv[2], 'no-such-folder') });
