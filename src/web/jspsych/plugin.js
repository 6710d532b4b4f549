// The trial type for jsPsych 8: the window's stimulus, each stimulus pixel
// whole device pixels, and its length control on the keyboard. The outward
// figure starts at the initial length; ↑/↓ (step_keys) step it by 1 as the
// window's length control does, a held key on the window's 400/100 ms beat
// (the core's KeyHold, the same in every browser and on every keyboard); a
// confirm key ends the trial. With method 'constant' the figure is shown at
// comparison_length, and ↑ (longer) or ↓ (shorter) answers and ends the
// trial. Methods 'limits' and 'staircase' are judgments too, run by the
// timelines limitsTimeline and staircaseTimeline make: the core's run picks
// each length from the answers so far, as the window's experiment does
// (with three categories Space answers 'same'). The data carry the trial
// record's columns, so that muller-lyer-render --summary reads jsPsych's CSV
// of these trials.
//
// bundle.mjs wraps this file with the core's factory (mlMullerLyerCore), the
// page's canvas (MlCanvas) and the core's settings table (mlSettingTable),
// and gives it `jspsych` (ParameterType).

// The drawn settings, named by their record columns, in the table's order
// (the order of the core's defaults().settings).
const mlDrawnSettings = mlSettingTable.filter((setting) => setting.drawn);
const mlSettingNames = mlDrawnSettings.map((setting) => setting.column);
const mlFigureTypeSetting = mlSettingTable.find((setting) => setting.kind === 'figure-type');

// What the participant is told under the image unless the trial says
// otherwise; a judgment of three categories tells the third answer too.
const mlJudgedPrompt = (same) => `<p>外向図形が内向図形より長く見えたら ↑ キー、短く見えたら ↓ キー${same}を押してください。</p>`;
const mlPrompts = {
  adjustment: '<p>外向図形の長さを調節して内向図形の見えの長さと等しくする。矢印↑↓キーで調整、Enter キーで決定。</p>',
  constant: mlJudgedPrompt(''),
  same: mlJudgedPrompt('、同じに見えたらスペースキー'),
};

// Each parameter shows the window's default and its meaning; a value set to
// null takes the default too.
const mlParameters = {
  figure_type: {
    type: jspsych.ParameterType.STRING,
    default: mlFigureTypeSetting.defaultText,
    description: mlFigureTypeSetting.help,
  },
  ...Object.fromEntries(mlDrawnSettings.map((setting) => [setting.column, {
    type: jspsych.ParameterType.INT,
    default: Number(setting.defaultText),
    description: setting.help,
  }])),
  initial_length: { type: jspsych.ParameterType.INT, default: null },
  method: {
    type: jspsych.ParameterType.STRING,
    default: 'adjustment',
    description: "'adjustment': the participant adjusts the outward figure; 'constant': judges it at comparison_length longer (↑) or shorter (↓); 'limits', 'staircase': likewise, in their timelines",
  },
  comparison_length: {
    type: jspsych.ParameterType.INT,
    default: null,
    description: "the outward figure's length a 'constant' trial shows (its shaft, as initial_length)",
  },
  // (A 'constant' trial left with this default shows its own: mlPrompts.)
  // Set by limitsTimeline and staircaseTimeline: { run, cells }.
  adaptive: { type: jspsych.ParameterType.OBJECT, default: null },
  prompt: { type: jspsych.ParameterType.HTML_STRING, default: mlPrompts.adjustment },
  confirm_keys: { type: jspsych.ParameterType.KEYS, default: ['Enter'] },
  step_keys: { type: jspsych.ParameterType.KEYS, default: ['ArrowUp', 'ArrowDown'] },
};

const mlDataFields = {
  figure_type: { type: jspsych.ParameterType.STRING },
  ...Object.fromEntries(mlSettingNames.map((name) => [name, { type: jspsych.ParameterType.INT }])),
  initial_length: { type: jspsych.ParameterType.INT },
  final_length: { type: jspsych.ParameterType.INT },
  series: { type: jspsych.ParameterType.STRING },
  constant_error: { type: jspsych.ParameterType.INT },
  steps_up: { type: jspsych.ParameterType.INT },
  steps_down: { type: jspsych.ParameterType.INT },
  rt: { type: jspsych.ParameterType.INT },
  display_scale: { type: jspsych.ParameterType.INT },
  screen_width: { type: jspsych.ParameterType.INT },
  screen_height: { type: jspsych.ParameterType.INT },
  version: { type: jspsych.ParameterType.STRING },
  build: { type: jspsych.ParameterType.STRING },
  method: { type: jspsych.ParameterType.STRING },
  comparison_length: { type: jspsych.ParameterType.INT },
  response: { type: jspsych.ParameterType.STRING },
  ...Object.fromEntries(['track', 'repetition', 'step', 'categories', 'reversals', 'max_trials', 'discard', 'seed',
    'scheduled'].map((name) => [name, { type: jspsych.ParameterType.INT }])),
  reversal: { type: jspsych.ParameterType.STRING },
};

// A parameter's value as an error names it: as JSON, except where JSON would
// name another value (NaN and Infinity are null to it, undefined nothing).
function mlShown(value) {
  if (Array.isArray(value)) return '[' + value.map(mlShown).join(',') + ']';
  if (typeof value === 'number' && !Number.isFinite(value)) return String(value);
  const json = JSON.stringify(value);
  return json === undefined ? String(value) : json;
}

// A key parameter as jsPsych's own trial types take one (a key, a list of
// keys, 'ALL_KEYS' or 'NO_KEYS'), as { all, keys }; null when it is none of them.
function mlKeysOf(value) {
  const isKey = (k) => typeof k === 'string' && k !== '';
  if (value === 'ALL_KEYS') return { all: true, keys: [] };
  if (value === 'NO_KEYS') return { all: false, keys: [] };
  if (isKey(value)) return { all: false, keys: [value] };
  if (Array.isArray(value) && value.every(isKey)) return { all: false, keys: value };
  return null;
}

// The confirm keys: any that jsPsych takes, except none at all, which would
// leave the trial no way to end.
function mlConfirmKeys(value) {
  const keys = mlKeysOf(value);
  if (keys === null || (!keys.all && keys.keys.length === 0)) {
    throw new Error(`muller-lyer: confirm_keys must be a key, a list of keys or 'ALL_KEYS', not ${mlShown(value)}`);
  }
  return keys;
}

// The step keys: ↑'s and ↓'s, [up, down], or none ('NO_KEYS', or an empty
// list): the length stays at its start. A lone key or 'ALL_KEYS' says
// neither which way it steps.
function mlStepKeys(value) {
  const keys = mlKeysOf(value);
  const lone = !Array.isArray(value) && value !== 'NO_KEYS';
  if (keys === null || keys.all || lone || ![0, 2].includes(keys.keys.length)) {
    throw new Error(`muller-lyer: step_keys must be two keys, [up, down], or 'NO_KEYS', not ${mlShown(value)}`);
  }
  return keys.keys;
}

// Each adaptive method's own parameters and their defaults (the conditions
// file's); a step has none.
const mlAdaptiveOwn = {
  limits: { step: null, categories: 2 },
  staircase: { step: null, reversals: 8, max_trials: 50, discard: 2 },
};

// A whole number from least to most, or an error naming the parameter.
function mlWhole(name, value, least, most = 2147483647) {
  if (!Number.isInteger(value) || value < least || value > most) {
    throw new Error(`muller-lyer: ${name} must be a whole number from ${least} to ${most}, not ${mlShown(value)}`);
  }
  return value;
}

// The timeline of a method of limits' series (whole, in the seeded order) or
// of a staircase's interleaved tracks, each length from the answers so far by
// the core's run, as the window's experiment runs them. Options: a
// condition's settings, its method's parameters, repetitions, seed, and
// conditions (a list of conditions, each what it sets apart from the rest);
// prompt and step_keys go to every trial. A promise of the timeline, or an
// error naming the first parameter a run cannot use (the conditions file's
// checks).
async function mlAdaptiveTimeline(method, options) {
  const own = mlAdaptiveOwn[method];
  const names = ['figure_type', ...mlSettingNames, 'initial_length_1', 'initial_length_2', ...Object.keys(own)];
  const list = options.conditions || [{}];
  const repetitions = mlWhole('repetitions', options.repetitions ?? 1, 1, 1000);
  // A run without a seed draws one: the data record it, so the order can be run again.
  const seed = mlWhole('seed', options.seed ?? crypto.getRandomValues(new Uint32Array(1))[0], 0, 4294967295);

  const core = await MullerLyerPlugin.loadCore();
  const defaults = core.defaults();
  const given = (o) => Object.fromEntries(names.filter((n) => o[n] != null).map((n) => [n, o[n]]));
  const conditions = list.map((c) => ({
    figure_type: defaults.figure_type, ...Object.fromEntries(defaults.settings),
    initial_length_1: defaults.initial_lengths[0], initial_length_2: defaults.initial_lengths[1],
    ...own, ...given(options), ...given(c),
  }));
  // As the conditions file's rows (the drawn settings as every trial's):
  // the series and the tracks start on either side of the standard.
  for (const c of conditions) {
    mlWhole('step', c.step, 1);
    if (method === 'limits') mlWhole('categories', c.categories, 2, 3);
    else {
      mlWhole('reversals', c.reversals, 1);
      mlWhole('discard', c.discard, 0, c.reversals - 1);
      mlWhole('max_trials', c.max_trials, 1);
    }
    mlWhole('initial_length_1', c.initial_length_1, 1, c.shaft_length - 1);
    mlWhole('initial_length_2', c.initial_length_2, c.shaft_length + 1);
  }
  const run = core.adaptiveStart(method, conditions.map((c) => [c.shaft_length, c.initial_length_1,
    c.initial_length_2, c.step, c.categories || 2, c.reversals || 1, c.discard || 0, c.max_trials || 1]), repetitions, seed);
  if (run < 0) throw new Error('muller-lyer: over 16 adaptive timelines');
  let scheduled = 0;
  const shown = () => core.adaptiveCurrent(run);
  const ofShown = (name) => () => conditions[shown().condition][name];
  const trial = {
    type: MullerLyerPlugin,
    method,
    comparison_length: () => shown().length,
    ...Object.fromEntries(['figure_type', ...mlSettingNames].map((name) => [name, ofShown(name)])),
    // The record's cells of the presentation: the run's, and its condition's parameters.
    adaptive: () => {
      const { condition, track, series, repetition } = shown();
      const cells = { series, track, repetition, step: conditions[condition].step };
      for (const name of Object.keys(own).slice(1)) cells[name] = conditions[condition][name];
      return { run, cells: { ...cells, seed, scheduled: ++scheduled } };
    },
  };
  for (const name of ['prompt', 'step_keys']) if (options[name] !== undefined) trial[name] = options[name];
  return { timeline: [trial], loop_function: () => shown() !== null };
}

// One core for every trial of the page, loaded with the first.
let mlCorePromise = null;

class MullerLyerPlugin {
  static info = { name: 'muller-lyer', version: '@VERSION@', parameters: mlParameters, data: mlDataFields };

  // The core, loaded once (the benchmark and tests reach it here too).
  static loadCore() {
    if (!mlCorePromise) mlCorePromise = mlMullerLyerCore().then((core) => core.mlj);
    return mlCorePromise;
  }

  // The timelines of the method of limits and the staircase (mlAdaptiveTimeline).
  static limitsTimeline(jsPsych, options = {}) {
    return mlAdaptiveTimeline('limits', options);
  }

  static staircaseTimeline(jsPsych, options = {}) {
    return mlAdaptiveTimeline('staircase', options);
  }

  constructor(jsPsych) {
    this.jsPsych = jsPsych;
  }

  trial(display_element, trial) {
    // Every value is checked before anything shows: a timeline with a wrong
    // value stops at that trial and says which.
    if (trial.figure_type !== null && trial.figure_type !== 'stacked' && trial.figure_type !== 'brentano') {
      throw new Error(`muller-lyer: figure_type must be 'stacked' or 'brentano', not ${mlShown(trial.figure_type)}`);
    }
    if (!['adjustment', 'constant', 'limits', 'staircase'].includes(trial.method)) {
      throw new Error(`muller-lyer: method must be 'adjustment', 'constant', 'limits' or 'staircase', not ${mlShown(trial.method)}`);
    }
    // An adaptive trial's length comes from its run: alone it would be a
    // constant trial with the wrong name in its data.
    if ((trial.method === 'limits' || trial.method === 'staircase') !== (trial.adaptive !== null)) {
      throw new Error(`muller-lyer: method ${mlShown(trial.method)} runs in ${trial.method}Timeline only`);
    }
    // As the conditions file's rows: a judgment needs its length, an
    // adjustment takes none.
    const judged = trial.method !== 'adjustment';
    if (judged !== (trial.comparison_length !== null)) {
      throw new Error(`muller-lyer: comparison_length must be ${judged ? `a whole number with method '${trial.method}'`
        : "left out with method 'adjustment'"}, not ${mlShown(trial.comparison_length)}`);
    }
    for (const name of [...mlSettingNames, 'initial_length', 'comparison_length']) {
      const v = trial[name];
      if (v !== null && !(Number.isInteger(v) && v >= -2147483648 && v <= 2147483647)) {
        throw new Error(`muller-lyer: ${name} must be a whole number within 32 bits, not ${mlShown(v)}`);
      }
    }
    const keys = { confirm: mlConfirmKeys(trial.confirm_keys), step: mlStepKeys(trial.step_keys) };
    if (judged && keys.step.length === 0) {
      throw new Error(`muller-lyer: step_keys must be two keys, [longer, shorter], with method '${trial.method}', not 'NO_KEYS'`);
    }
    MullerLyerPlugin.loadCore().then((core) => this.run(core, display_element, trial, keys));
  }

  run(core, display_element, trial, keys) {
    const defaults = core.defaults();
    const drawn = defaults.settings.map(([name, value]) => (trial[name] === null ? value : trial[name]));
    const figureType = trial.figure_type === null ? defaults.figure_type : trial.figure_type;

    display_element.innerHTML = '';
    const image = new MlCanvas(600, 400);
    Object.assign(image.element.style, { position: 'relative', width: '600px', height: '400px', overflow: 'hidden', margin: '0 auto' });
    Object.assign(image.canvas.style, { position: 'absolute', imageRendering: 'pixelated' });
    image.element.id = 'muller-lyer-stimulus';
    display_element.appendChild(image.element);
    const judged = trial.method !== 'adjustment';
    const takesSame = trial.adaptive !== null && trial.adaptive.cells.categories === 3;
    const prompt = judged && trial.prompt === mlPrompts.adjustment ? (takesSame ? mlPrompts.same : mlPrompts.constant)
      : trial.prompt;
    if (prompt !== null) display_element.insertAdjacentHTML('beforeend', prompt);
    // Laid once the prompt is in: the canvas's corner lands on a whole device pixel.
    image.watch();
    if (!core.begin(figureType, drawn, judged ? trial.comparison_length : trial.initial_length, MlCanvas.pixelBlock(),
      (rgba, x, y, width, height) => image.putPixels(rgba, x, y, width, height), trial.method)) {
      throw new Error(`muller-lyer: no figure type ${mlShown(figureType)}`);
    }
    image.onPixelBlockChanged = (k) => core.setPixelBlock(k);
    const shown = performance.now();

    const same = (k, key) => this.jsPsych.pluginAPI.compareKeys(k, key);
    const stepOf = (key) => (keys.step.length === 0 ? null
      : same(keys.step[0], key) ? 'up' : same(keys.step[1], key) ? 'down' : null);
    const confirms = (key) => keys.confirm.all || keys.confirm.keys.some((k) => same(k, key));
    const onKeyDown = (event) => {
      const step = stepOf(event.key);
      if (step && judged) {
        // The answer, once: a key the keyboard repeats (the last trial's
        // answer still held) answers nothing.
        event.preventDefault();
        if (!event.repeat) end(step === 'up' ? 'longer' : 'shorter');
      } else if (takesSame && event.key === ' ') {
        event.preventDefault();
        if (!event.repeat) end('same');
      } else if (step) {
        event.preventDefault();
        // The keyboard's own repeat steps nothing (the hold keeps its own
        // beat), and a key held since before the trial began steps only
        // once it has come up and gone down again.
        if (!event.repeat) core.key(step === 'up', true);
      } else if (!judged && confirms(event.key) && !event.repeat) {
        event.preventDefault();
        end();
      }
    };
    const onKeyUp = (event) => {
      const step = stepOf(event.key);
      if (step) core.key(step === 'up', false);
    };
    const onBlur = () => core.releaseKeys();
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('keyup', onKeyUp);
    window.addEventListener('blur', onBlur);

    const end = (response) => {
      document.removeEventListener('keydown', onKeyDown);
      document.removeEventListener('keyup', onKeyUp);
      window.removeEventListener('blur', onBlur);
      image.unwatch();
      const ratio = window.devicePixelRatio || 1;
      const data = core.finish(Math.round(screen.width * ratio), Math.round(screen.height * ratio), response);
      data.rt = Math.round(performance.now() - shown);
      if (trial.adaptive !== null) {
        const reversal = core.adaptiveAnswer(trial.adaptive.run, response);
        Object.assign(data, trial.adaptive.cells, trial.method === 'staircase' ? { reversal: reversal ? 'yes' : 'no' } : {});
      }
      display_element.innerHTML = '';
      this.jsPsych.finishTrial(data);
    };
  }
}
