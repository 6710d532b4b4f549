// The core's entry points (plugin_entry.cpp) as the trial type calls them,
// on the module object: texts and numbers in and out of the WebAssembly heap
// stay here. Runs inside the module's factory (--pre-js), after heap.js.

'use strict';

// As the core's TrialMethod and Judgment number them.
const mljMethods = ['adjustment', 'constant', 'limits', 'staircase'];
const mljAnswers = ['longer', 'shorter', 'same'];

Module.mlj = {
  // { figure_type, settings: [[name, value], …], initial_lengths: [a, b] }
  defaults: () => JSON.parse(UTF8ToString(_mlj_defaults())),

  // Starts a trial; put(rgba, x, y, width, height) receives its pixels. drawn:
  // the drawn settings' values in defaults().settings' order; initial: a
  // number, or null for the window's coin; method: 'adjustment', or a
  // judgment's ('constant', 'limits', 'staircase'), shown at initial. False
  // for an unknown figure type.
  begin(figureType, drawn, initial, k, put, method) {
    Module.mljPutPixels = put;
    const values = _malloc(4 * drawn.length);
    try {
      drawn.forEach((v, i) => { HEAP32[(values >> 2) + i] = v; });
      return mlWithTexts([figureType], (type) =>
        _mlj_begin(type, values, initial === null ? 0 : 1, initial === null ? 0 : initial, k, mljMethods.indexOf(method))) === 0;
    } finally {
      _free(values);
    }
  },

  key: (up, down) => _mlj_key(up ? 1 : 0, down ? 1 : 0),
  releaseKeys: () => _mlj_release_keys(),
  setPixelBlock: (k) => _mlj_set_pixel_block(k),
  // response: a judgment's 'longer', 'shorter' or 'same', else nothing.
  finish: (screenWidth, screenHeight, response) => JSON.parse(UTF8ToString(
    _mlj_finish(screenWidth, screenHeight, mljAnswers.indexOf(response) + 1))),

  // An adaptive timeline's run: conditions [[standard, initial-length-1,
  // initial-length-2, step, categories, reversals, discard, max-trials], …],
  // checked beforehand. Its number, or -1 when the page holds no more.
  adaptiveStart(method, conditions, repetitions, seed) {
    const values = _malloc(4 * 8 * conditions.length);
    try {
      conditions.flat().forEach((v, i) => { HEAP32[(values >> 2) + i] = v; });
      return _mlj_adaptive_start(method === 'staircase' ? 1 : 0, conditions.length, values, repetitions, seed);
    } finally {
      _free(values);
    }
  },
  // { condition, track, series, repetition, length } to show next, or null
  // once the run has ended.
  adaptiveCurrent(run) {
    const at = _mlj_adaptive_current(run) >> 2;
    if (at === 0) return null;
    const [condition, track, series, repetition, length] = HEAP32.subarray(at, at + 5);
    return { condition, track, series: series ? 'descending' : 'ascending', repetition, length };
  },
  // Answers it: whether it was a reversal, or null for an answer it cannot take.
  adaptiveAnswer(run, response) {
    const reversal = _mlj_adaptive_answer(run, mljAnswers.indexOf(response) + 1);
    return reversal < 0 ? null : reversal === 1;
  },
  timeDrawPasses: (n) => _mlj_time_draw_passes(n),
};
