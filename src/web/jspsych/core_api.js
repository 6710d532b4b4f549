// The core's entry points (plugin_entry.cpp) as the trial type calls them,
// on the module object: texts and numbers in and out of the WebAssembly heap
// stay here. Runs inside the module's factory (--pre-js), after heap.js.

'use strict';

Module.mlj = {
  // { figure_type, settings: [[name, value], …], initial_lengths: [a, b] }
  defaults: () => JSON.parse(UTF8ToString(_mlj_defaults())),

  // Starts a trial; put(rgba, x, y, width, height) receives its pixels. drawn:
  // the drawn settings' values in defaults().settings' order; initial: a
  // number, or null for the window's coin; judged: a judgment trial, shown
  // at initial. False for an unknown figure type.
  begin(figureType, drawn, initial, k, put, judged = false) {
    Module.mljPutPixels = put;
    const values = _malloc(4 * drawn.length);
    try {
      drawn.forEach((v, i) => { HEAP32[(values >> 2) + i] = v; });
      return mlWithTexts([figureType], (type) =>
        _mlj_begin(type, values, initial === null ? 0 : 1, initial === null ? 0 : initial, k, judged ? 1 : 0)) === 0;
    } finally {
      _free(values);
    }
  },

  key: (up, down) => _mlj_key(up ? 1 : 0, down ? 1 : 0),
  releaseKeys: () => _mlj_release_keys(),
  setPixelBlock: (k) => _mlj_set_pixel_block(k),
  // response: a judgment's 'longer' or 'shorter', else nothing.
  finish: (screenWidth, screenHeight, response) => JSON.parse(UTF8ToString(
    _mlj_finish(screenWidth, screenHeight, response === 'longer' ? 1 : response === 'shorter' ? 2 : 0))),
  timeDrawPasses: (n) => _mlj_time_draw_passes(n),
};
