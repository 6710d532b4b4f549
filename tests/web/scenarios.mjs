// Runs the scenario table (tests/e2e/scenarios.txt, whose header describes
// it) against the page in a headless browser, Chromium or Firefox
// (browsers.mjs): the steps as real input events, the checks read from the
// page, its pixels on the screen and its downloads compared with
// muller-lyer-render's.
//
//   node [--experimental-websocket] scenarios.mjs [--browser chromium|firefox] --table FILE --page DIR --render PROGRAM --controls PROGRAM
//
// DIR is the folder build (index.html), --render the native renderer,
// --controls the program that prints the window definition's controls (as
// the desktop drivers read them): every click lands where the definition
// puts the part, as a person's would, never on an element the page says it
// has. Prints
// one line a scenario and exits non-zero when any failed. A row marked
// "not-on web" is not run in any browser, one marked "not-on firefox" not in
// Firefox. With ML_SCENARIOS
// set, only the scenarios whose names match that regular expression run;
// with ML_SCENARIO_TRACE set, each line is shown as it runs; with
// ML_SCENARIO_FRESH set, every scenario starts afresh. --dpi N starts the
// page at N / 96 device pixels a CSS pixel where a row names no dpi.

import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { launchBrowser } from './browsers.mjs';
import { decodeBmp, decodePng, findEnlargement } from './images.mjs';
import { args } from './e2e_run.mjs';
import { serveFolder } from './static_server.mjs';

const frontEnd = 'web';
const browserName = args.browser || 'chromium';
const work = mkdtempSync(join(tmpdir(), 'ml-web-scenarios-'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- the table -----------------------------------------------------------------

// [{ name, lines }] in the table's order.
function readTable(file) {
  const scenarios = [];
  for (let line of readFileSync(file, 'utf8').split('\n')) {
    line = line.replace(/\r$/, '').replace(/^ +/, '');
    if (line === '' || line.startsWith('#')) continue;
    if (line.startsWith('scenario ')) scenarios.push({ name: line.slice('scenario '.length), lines: [] });
    else if (scenarios.length) scenarios[scenarios.length - 1].lines.push(line);
    else throw new Error('a step before the first scenario: ' + line);
  }
  return scenarios;
}

// --- where the parts are --------------------------------------------------------

// The window definition's controls and their composite controls' parts
// ("SpinEdit1.up"), as the desktop drivers read them: name → { kind, left,
// top, width, height } in the client area's pixels.
const controls = new Map(execFileSync(args.controls, { encoding: 'utf8' }).trim().split('\n').map((line) => {
  const [name, kind, left, top, width, height] = line.split(' ');
  return [name, { kind, left: +left, top: +top, width: +width, height: +height }];
}));
const formClientWidth = 1008; // the definition's client area

// A part's point in the client area, as the desktop drivers click it: the
// middle of its control or part, and for the length control its field's.
function definitionPoint(part) {
  const c = controls.get(controls.get(part)?.kind === 'spin-edit' ? part + '.field' : part);
  if (!c) return null;
  return { x: c.left + Math.floor(c.width / 2), y: c.top + Math.floor(c.height / 2) };
}

// "verb rest of the line" → [verb, rest].
function split(line) {
  const space = line.indexOf(' ');
  return space < 0 ? [line, ''] : [line.slice(0, space), line.slice(space + 1)];
}

// A step or check that does not hold: the scenario stops there.
class StepFailed extends Error {}
const fail = (why) => { throw new StepFailed(why); };

// --- keys ----------------------------------------------------------------------

// X keysym names as the table writes them → what the keyboard sends.
const namedKeys = {
  Up: { key: 'ArrowUp', code: 'ArrowUp', keyCode: 38 },
  Down: { key: 'ArrowDown', code: 'ArrowDown', keyCode: 40 },
  Left: { key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37 },
  Right: { key: 'ArrowRight', code: 'ArrowRight', keyCode: 39 },
  Tab: { key: 'Tab', code: 'Tab', keyCode: 9 },
  Return: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
  Escape: { key: 'Escape', code: 'Escape', keyCode: 27 },
  space: { key: ' ', code: 'Space', keyCode: 32, text: ' ' },
  BackSpace: { key: 'Backspace', code: 'Backspace', keyCode: 8 },
  End: { key: 'End', code: 'End', keyCode: 35 },
  F4: { key: 'F4', code: 'F4', keyCode: 115 },
};
const modifierBits = { alt: 1, ctrl: 2, shift: 8 };
const punctuationCodes = {
  '.': 'Period', ',': 'Comma', '-': 'Minus', '/': 'Slash', '\\': 'Backslash', ':': 'Semicolon',
  ';': 'Semicolon', '$': 'Digit4', '_': 'Minus', '+': 'Equal', '=': 'Equal',
};

// A character as typed: its key, and its text unless a modifier takes it.
function characterKey(ch) {
  const upper = ch.toUpperCase();
  if (/^[a-zA-Z]$/.test(ch)) return { key: ch, code: 'Key' + upper, keyCode: upper.charCodeAt(0), text: ch };
  if (/^[0-9]$/.test(ch)) return { key: ch, code: 'Digit' + ch, keyCode: ch.charCodeAt(0), text: ch };
  return { key: ch, code: punctuationCodes[ch] || '', keyCode: 0, text: ch };
}

// "shift+Tab", "alt+c", "ctrl+a", "Up", "c" → a key event's fields.
function parseKey(name) {
  const parts = name.split('+');
  const base = parts.pop();
  let modifiers = 0;
  for (const m of parts) {
    if (!(m in modifierBits)) fail(`unknown modifier in ${name}`);
    modifiers |= modifierBits[m];
  }
  const key = namedKeys[base] || (base.length === 1 ? characterKey(base) : fail(`unknown key ${name}`));
  // Alt or Ctrl with a letter types nothing: the page sees the key alone.
  const text = modifiers & (modifierBits.alt | modifierBits.ctrl) ? undefined : key.text;
  return { ...key, text, modifiers };
}

// --- the page ------------------------------------------------------------------

class PageUnderTest {
  constructor(browser, site) {
    this.browser = browser;
    this.site = site;
    this.page = null;
    this.ratio = 1;
    this.scenarioDir = work;
    // A download lands in the scenario's folder under the name the page gave
    // it, a later one replacing an earlier, as a file saved under a name does.
    this.downloads = join(work, 'downloads');
    mkdirSync(this.downloads, { recursive: true });
  }

  // conditions: an experiment's conditions file (served beside the page), run with seed.
  async start(mode, dpi, conditions = null, seed = null) {
    if (mode !== 'normal') fail(`a page has no show state ${mode}`);
    await this.stop();
    // (into the folder of the scenario running when it completes)
    await this.browser.allowDownloads(this.downloads, (name, path) => renameSync(path, join(this.scenarioDir, name)));
    this.ratio = dpi / 96;
    const page = await this.browser.newPage({ width: 1008, height: 698, ratio: this.ratio });
    await page.allowClipboard(this.site.origin);
    const query = conditions === null ? '' : `?experiment=${encodeURIComponent(conditions)}&seed=${seed}`;
    // A start is a fresh program, as the desktop drivers' each record into a
    // folder of their own: the runs an earlier scenario left in the browser
    // go, or an experiment started in the same second would go on with the
    // trials of the one before, as a reload does.
    await page.goto(this.site.origin + '/fresh-start.html');
    await page.eval('(localStorage.clear(), true)');
    await page.goto(this.site.origin + '/index.html' + query);
    await page.waitUntil(`document.getElementById('form') && document.getElementById('form').dataset.ready === 'true'`);
    this.page = page;
  }

  async stop() {
    if (!this.page) return;
    await this.page.close();
    this.page = null;
  }

  // Device pixels per stimulus pixel, as the page lays the canvas.
  get block() { return Math.max(1, Math.floor(this.ratio)); }

  async eval(expression) {
    if (!this.page) fail('no page is open');
    return this.page.eval(expression);
  }

  // The rows of the run the page records (an experiment's), as the offered
  // file would hold them: the run this tab has going, from the browser's storage.
  async recordRows() {
    const csv = await this.eval(`(() => {
      const going = JSON.parse(sessionStorage.getItem('muller-lyer-record-going:') || 'null');
      const run = going && JSON.parse(localStorage.getItem('muller-lyer-record:' + going.name) || 'null');
      return run ? run.header + run.rows.join('') : '';
    })()`);
    // These tests write no quoted cells.
    const [header, ...rows] = csv.split('\r\n').filter((line) => line).map((line) => line.split(','));
    return (rows || []).map((cells) => Object.fromEntries(header.map((name, i) => [name, cells[i]])));
  }

  async running() {
    return !!this.page && this.eval(`!document.getElementById('ended') && !!document.getElementById('form')`);
  }

  // Where a person clicks a part, in CSS pixels: the point the window
  // definition gives (as the desktop drivers click), on the window's client
  // area (the page's form), at the size the page shows it.
  async partPoint(part) {
    const point = definitionPoint(part) || fail(`no part ${part}`);
    const form = await this.eval(`(() => { const r = document.getElementById('form').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width }; })()`);
    const scale = form.width / formClientWidth;
    return { x: form.left + point.x * scale, y: form.top + point.y * scale };
  }

  async click(part) {
    const point = await this.partPoint(part);
    await this.page.mouse('move', point);
    await this.page.mouse('down', point);
    await this.page.mouse('up', point);
  }

  async hold(part, ms) {
    const point = await this.partPoint(part);
    await this.page.mouse('move', point);
    await this.page.mouse('down', point);
    await sleep(ms);
    await this.page.mouse('up', point);
  }

  async key(name) {
    if (!this.page) fail('no page is open');
    await this.page.keyStroke(parseKey(name));
  }

  // A key held down as a person holds one: it goes down, the keyboard
  // repeats it (events marked as repeats) every 50 ms, and it comes up.
  async holdKey(name, ms) {
    if (!this.page) fail('no page is open');
    const { key } = parseKey(name);
    await this.page.keyDown(key);
    const end = Date.now() + ms;
    while (Date.now() < end) {
      await sleep(50);
      await this.page.keyDown(key, { repeat: true });
    }
    await this.page.keyUp(key);
  }

  async type(text) {
    for (const ch of text) await this.page.keyStroke(characterKey(ch));
  }

  async paste(text) {
    await this.page.evalAsUser(`navigator.clipboard.writeText(${JSON.stringify(text)})`);
    await this.key('ctrl+v');
  }

  // The control with the focus, "RadioGroup1.1" for a radio item, "-" none.
  async focus() {
    return this.eval(`(() => {
      const a = document.activeElement;
      let e = a;
      while (e && !(e.dataset && e.dataset.control)) e = e.parentElement;
      if (!e) return '-';
      return a.type === 'radio' ? e.dataset.control + '.' + a.value : e.dataset.control;
    })()`);
  }

  async text(name) {
    const text = await this.eval(`(() => {
      const e = document.getElementById(${JSON.stringify(name)});
      if (!e) return null;
      return e.tagName === 'INPUT' ? e.value : e.classList.contains('spin') ? e.querySelector('input').value : e.textContent;
    })()`);
    return text ?? fail(`no control ${name}`);
  }

  // The error box's message, its line breaks as "\\n" as the desktop
  // probes give them, or null when none shows.
  async box() {
    if (!this.page) return null;
    return this.eval(`(() => { const d = [...document.querySelectorAll('#errorBox, #noticeBox')].find((b) => b.open);
      return d ? d.querySelector('.message').textContent.replace(/\\r?\\n/g, '\\\\n') : null; })()`);
  }

  // The stimulus as the screen shows it: null when it is `image`, each pixel
  // a block of the page's, else where it differs.
  async screenMismatch(image) {
    const rect = await this.eval(`(() => { const r = document.querySelector('#Image1 canvas').getBoundingClientRect();
      return { x: r.left, y: r.top }; })()`);
    const clip = { x: Math.max(0, Math.floor(rect.x) - 8), y: Math.max(0, Math.floor(rect.y) - 8), width: 616, height: 416 };
    const shot = decodePng(await this.page.screenshot(clip));
    const found = findEnlargement(shot, Math.round((rect.x - clip.x) * this.ratio), Math.round((rect.y - clip.y) * this.ratio),
      image, this.block);
    return found.error || null;
  }
}

// --- running -------------------------------------------------------------------

// Tries `test` until it holds or `seconds` pass; its last answer.
async function poll(seconds, test) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const answer = await test();
    if (answer || Date.now() > end) return answer;
    await sleep(50);
  }
}

class Runner {
  constructor(target, renderer) {
    this.target = target;
    this.renderer = renderer;
    this.renders = 0;
  }

  // {dir} becomes the scenario's folder (as the user types it, and where the
  // browser saves), {NAME} a control's text as the page now shows it.
  async substitute(text) {
    text = text.replaceAll('{dir}', this.target.scenarioDir);
    for (let m = text.match(/\{([A-Za-z0-9]+)\}/); m; m = text.match(/\{([A-Za-z0-9]+)\}/)) {
      text = text.replaceAll(m[0], await this.target.text(m[1]));
    }
    return text;
  }

  // muller-lyer-render's file for these options (words).
  render(options) {
    const file = join(work, `expected${this.renders++}.bmp`);
    const words = options.split(' ').filter((w) => w !== '');
    try {
      execFileSync(this.renderer, [...words, '-o', file], { stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (e) {
      fail(`the renderer refused ${options}: ${e.stderr}`);
    }
    return readFileSync(file);
  }

  async step(line) {
    const t = this.target;
    const [verb, rest] = split(line);
    switch (verb) {
      case 'start': {
        let mode = 'normal', dpi = +(args.dpi || 96), conditions = null, seed = null;
        for (const word of rest.split(' ').filter((w) => w)) {
          if (word.startsWith('dpi=')) dpi = +word.slice(4);
          else if (word.startsWith('experiment=')) conditions = word.slice(11);
          else if (word.startsWith('seed=')) seed = word.slice(5);
          else mode = word;
        }
        await t.start(mode, dpi, conditions, seed);
        break;
      }
      case 'click':
        await t.click(rest);
        break;
      case 'hold': {
        const [part, ms] = split(rest);
        await t.hold(part, +ms);
        break;
      }
      case 'key':
        for (const name of rest.split(' ').filter((w) => w)) await t.key(name);
        break;
      case 'hold-key': {
        const [name, ms] = split(rest);
        await t.holdKey(name, +ms);
        break;
      }
      case 'type':
        await t.type(await this.substitute(rest));
        break;
      case 'paste':
        await t.paste(await this.substitute(rest));
        break;
      case 'fill': {
        const [name, text] = split(rest);
        await t.click(name);
        await t.key('ctrl+a');
        await t.key('BackSpace');
        if (text) await t.type(await this.substitute(text));
        break;
      }
      case 'expect':
        await this.check(rest);
        break;
      case 'not-on':
        break;
      default:
        fail(`unknown step: ${line}`);
    }
  }

  async check(line) {
    const t = this.target;
    const [what, rest] = split(line);
    switch (what) {
      case 'focus': {
        const holds = (f) => f === rest || (!rest.includes('.') && f.startsWith(rest + '.'));
        if (!await poll(5, async () => holds(await t.focus()))) fail(`focus on ${await t.focus()}, expected ${rest}`);
        break;
      }
      case 'text': {
        const [name, expected] = split(rest);
        const alternatives = expected.split('|');
        if (!await poll(5, async () => alternatives.includes(await t.text(name)))) {
          fail(`${name} reads '${await t.text(name)}', expected '${expected}'`);
        }
        break;
      }
      case 'starts': {
        const [name, expected] = split(rest);
        if (!await poll(5, async () => (await t.text(name)).startsWith(expected))) {
          fail(`${name} reads '${await t.text(name)}', expected '${expected}…'`);
        }
        break;
      }
      case 'number': {
        const [name, low, high] = rest.split(' ');
        const value = await t.text(name);
        if (!/^-?[0-9]+$/.test(value) || +value < +low || +value > +high) fail(`${name} reads '${value}', expected ${low} … ${high}`);
        break;
      }
      case 'image':
      case 'blank': {
        const options = what === 'image' ? await this.substitute(rest) : '';
        const image = what === 'image' ? decodeBmp(this.render(options))
          : { width: 600, height: 400, rgb: new Uint8Array(600 * 400 * 3).fill(255) };
        let why = null;
        if (await poll(5, async () => !(why = await t.screenMismatch(image)))) break;
        fail(what === 'image' ? `the screen does not show the image for: ${options} (${why})` : `the image is not blank (${why})`);
        break;
      }
      case 'box': {
        const expected = await this.substitute(rest);
        if (!await poll(5, async () => (await t.box()) === expected)) fail(`error box '${await t.box()}', expected '${expected}'`);
        await t.key('Return');
        if (!await poll(5, async () => (await t.box()) === null)) fail('the error box did not close');
        break;
      }
      case 'nobox': {
        await sleep(300);
        const box = await t.box();
        if (box !== null) fail(`an error box says '${box}'`);
        break;
      }
      case 'file': {
        const [path, options] = split(rest);
        const file = await this.substitute(path);
        const expected = this.render(await this.substitute(options));
        const holds = () => existsSync(file) && readFileSync(file).equals(expected);
        if (!await poll(5, holds)) fail(`${file} does not hold the image for: ${options}`);
        break;
      }
      case 'row': {
        const [number, column, expected = ''] = rest.split(' ');
        const cell = async () => ((await t.recordRows())[number - 1] || {})[column];
        if (!await poll(5, async () => (await cell()) === expected)) fail(`row ${number}'s ${column} is '${await cell()}', expected '${expected}'`);
        break;
      }
      case 'rows': {
        if (!await poll(5, async () => (await t.recordRows()).length === +rest)) fail(`${(await t.recordRows()).length} rows recorded, expected ${rest}`);
        break;
      }
      case 'nofile': {
        const file = await this.substitute(rest);
        if (existsSync(file)) fail(`${file} exists`);
        break;
      }
      case 'exit': {
        // A page cannot end a process: ending, it shows that the program has
        // ended and takes no more input, which is the program's exit 0.
        if (!await poll(10, async () => !(await t.running()))) fail('the page has not ended');
        await t.stop();
        if (rest !== '0') fail(`a page ends only as exit 0, expected ${rest}`);
        break;
      }
      case 'running':
        await sleep(300);
        if (!await t.running()) fail('the page has ended');
        break;
      case 'client': {
        const size = await t.eval(`(() => { const r = document.getElementById('form').getBoundingClientRect();
          return Math.round(r.width * devicePixelRatio) + 'x' + Math.round(r.height * devicePixelRatio); })()`);
        if (size !== rest) fail(`the client area is ${size}, expected ${rest}`);
        break;
      }
      case 'window':
        fail('a page has no show state');
        break;
      default:
        fail(`unknown check: ${line}`);
    }
  }

  async scenario({ name, lines }, index) {
    const t = this.target;
    const began = Date.now();
    const seconds = () => `${((Date.now() - began) / 1000).toFixed(1)} s`;
    t.scenarioDir = join(work, `scenario${index}`);
    mkdirSync(t.scenarioDir, { recursive: true });
    let at = '';
    try {
      // A scenario that does not start afresh goes on in the running page;
      // after a failure that is not the state it expects, so it starts afresh
      // (and always with ML_SCENARIO_FRESH, to show that none needs another).
      const goesOn = !lines[0].startsWith('start');
      if (goesOn && (this.lastFailed || process.env.ML_SCENARIO_FRESH || !await t.running())) await this.step('start');
      for (const line of lines) {
        at = line;
        if (process.env.ML_SCENARIO_TRACE) console.log(`    [${seconds()}] ${line}`);
        await this.step(line);
      }
      at = '(the end)';
      if (await t.running()) {
        const box = await t.box();
        if (box !== null) fail(`an error box is left open: ${box}`);
      }
      if (t.page && t.page.consoleErrors.length) fail(`script errors: ${t.page.consoleErrors.join('; ')}`);
      console.log(`  pass: ${name} [${seconds()}]`);
      this.lastFailed = false;
      return true;
    } catch (e) {
      console.log(`    FAIL: ${e instanceof StepFailed ? e.message : e.stack}`);
      console.log(`  FAIL: ${name} (at: ${at}) [${seconds()}]`);
      this.lastFailed = true;
      return false;
    }
  }
}

const browser = await launchBrowser(browserName);
// The conditions files the table's experiments run, beside it, served beside the page.
const conditionsFiles = Object.fromEntries([...readFileSync(args.table, 'utf8').matchAll(/^\s*start .*experiment=(\S+)/gm)]
  .map(([, name]) => [`/${name}`, readFileSync(join(dirname(args.table), name))]));
// (and an empty page of the same origin, where a start clears the browser's storage)
const site = await serveFolder(args.page, { ...conditionsFiles, '/fresh-start.html': '<!doctype html>' });
let passed = 0, failed = 0, skipped = 0;
try {
  const runner = new Runner(new PageUnderTest(browser, site), args.render);
  const only = process.env.ML_SCENARIOS ? new RegExp(process.env.ML_SCENARIOS) : null;
  const scenarios = readTable(args.table);
  for (const [index, scenario] of scenarios.entries()) {
    if (only && !only.test(scenario.name)) continue;
    const notHere = scenario.lines.find((l) => l.startsWith(`not-on ${frontEnd} `) || l.startsWith(`not-on ${browserName} `));
    if (notHere) {
      console.log(`  skip: ${scenario.name} (${notHere.split(' ').slice(2).join(' ')})`);
      skipped += 1;
      continue;
    }
    if (await runner.scenario(scenario, index)) passed += 1;
    else failed += 1;
  }
  console.log(`${passed} passed, ${failed} failed, ${skipped} not for ${frontEnd}`);
} finally {
  site.close();
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
