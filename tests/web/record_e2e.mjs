// Trial records in the page (`?record`), in headless Chromium: a study page
// (docs/record-host.html) collects the rows the framed page posts; a reload
// keeps the rows and goes on numbering; a browser that stores nothing still
// gets every row posted and offered; without `?record` nothing is posted or
// stored; only a serialised `origin=` gets rows; a reload after storage filled
// up and a duplicated tab each start a new run and say so; a long participant
// code still gets its file; a reload during an experiment goes on with its
// schedule.
//
//   node record_e2e.mjs --page DIR --source DIR --scenario NAME
//
// DIR is the folder build (index.html), --source the source tree (for the
// example host page).

import { mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browser, Keys } from './cdp.mjs';
import { args, check, checkEqual, runScenarios } from './e2e_run.mjs';
import { serveFolder } from './static_server.mjs';

const work = mkdtempSync(join(tmpdir(), 'ml-record-e2e-'));

const columns = ['participant', 'run_start', 'trial', 'trial_start', 'trial_end', 'version', 'build',
  'figure_type', 'shaft_length', 'shaft_width', 'gap', 'frame_gray', 'fill_gray', 'fin_gray', 'frame_width',
  'fin_width', 'fin_length', 'fin_angle', 'initial_length_1', 'initial_length_2', 'initial_length', 'series',
  'final_length', 'constant_error', 'duration_ms', 'steps_up', 'steps_down', 'typed', 'ended_by',
  'display_scale', 'screen_width', 'screen_height', 'experiment', 'condition', 'repetition', 'seed', 'scheduled', 'planned',
  'method', 'comparison_length', 'response', 'track', 'reversal', 'step', 'categories', 'reversals', 'max_trials',
  'discard'];
const time = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d$/;

// The cells of a CSV line whose cells hold no comma or quote, as these do.
function cellsOf(line) {
  return Object.fromEntries(line.replace(/\r\n$/, '').split(',').map((cell, i) => [columns[i], cell]));
}

// The cells that do not depend on the clock, and the clock's cells checked.
function steady(row, what) {
  for (const column of ['run_start', 'trial_start', 'trial_end']) check(time.test(row[column]), `${what}: ${column} ${row[column]}`);
  check(/^\d+$/.test(row.duration_ms), `${what}: duration_ms ${row.duration_ms}`);
  const { run_start, trial_start, trial_end, duration_ms, ...rest } = row;
  return rest;
}

// A row of the default settings: the columns that vary are given.
function expectedRow(participant, trial, initial, final, more) {
  const row = {
    participant, trial: String(trial), version: '1.0', build: 'web', figure_type: 'stacked', shaft_length: '150',
    shaft_width: '1', gap: '150', frame_gray: '0', fill_gray: '255', fin_gray: '0', frame_width: '1',
    fin_width: '1', fin_length: '50', fin_angle: '30', initial_length_1: '50', initial_length_2: '250',
    initial_length: String(initial), series: initial < 150 ? 'ascending' : 'descending',
    final_length: String(final), constant_error: String(final - 150), steps_up: '0', steps_down: '0', typed: 'no',
    experiment: '', condition: '', repetition: '', seed: '', scheduled: '', planned: '',
    method: 'adjustment', comparison_length: '', response: '', track: '', reversal: '', step: '', categories: '',
    reversals: '', max_trials: '', discard: '',
    ...more,
  };
  // In file order, as the rows arrive.
  return Object.fromEntries(columns.filter((c) => c in row).map((c) => [c, row[c]]));
}

// A CSV file as the page offers it: header row and rows, each ended by CRLF.
function readCsv(file, what) {
  const text = readFileSync(file, 'utf8');
  check(text.endsWith('\r\n') && !text.replace(/\r\n/g, '').includes('\n'), `${what}: every line ends with CRLF`);
  const lines = text.split('\r\n').slice(0, -1);
  checkEqual(lines[0], columns.join(','), `${what}: the header row`);
  return lines.slice(1).map(cellsOf);
}

// --- the page -----------------------------------------------------------------

async function newPage(browser, { width = 1100, height = 800, ratio = 1 } = {}) {
  const page = await browser.newPage();
  await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile: false,
    screenWidth: 1920, screenHeight: 1080 });
  // Every message the page receives, as it came.
  await page.send('Page.addScriptToEvaluateOnNewDocument', {
    source: `window.received = []; window.addEventListener('message', (e) => window.received.push(e.data));`,
  });
  return page;
}

const readyIn = (doc) => `${doc} && ${doc}.getElementById('form') && ${doc}.getElementById('form').dataset.ready === 'true'`;
const inFrame = `document.querySelector('iframe').contentDocument`;

async function reload(page) {
  const loaded = page.browser.waitFor('Page.loadEventFired', () => true, page.sessionId);
  await page.send('Page.reload');
  await loaded;
}

// Clicks the middle of an element of the page or of its frame (of its first
// line: a link that wraps may have no text in the middle of its box).
async function clickOn(page, selector, doc = 'document') {
  const { x, y } = await page.eval(`(() => {
    const f = ${doc} === document ? { left: 0, top: 0 } : document.querySelector('iframe').getBoundingClientRect();
    const r = ${doc}.querySelector(${JSON.stringify(selector)}).getClientRects()[0];
    return { x: f.left + r.left + r.width / 2, y: f.top + r.top + r.height / 2 }; })()`);
  await page.click(x, y);
}

const length = (page, doc) => page.eval(`${doc}.querySelector('#SpinEdit1 input').value`).then(Number);
const label32 = (page, doc) => page.eval(`${doc}.getElementById('Label32').textContent`);
const altC = { code: 'KeyC', keyCode: 67, modifiers: 1 };

async function keys(page, key, n) {
  for (let i = 0; i < n; ++i) await page.key(key.key, key);
}

// Downloads into a folder of their own; returns how the one that the action
// starts ended ('completed' or 'canceled') and its file.
async function download(browser, page, action, folder) {
  const path = join(work, folder);
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: path, eventsEnabled: true });
  const done = browser.waitFor('Browser.downloadProgress', (p) => p.state === 'completed' || p.state === 'canceled');
  await action();
  const { state } = await done;
  const files = readdirSync(path);
  return { state, name: files[0], file: join(path, files[0] || ''), count: files.length };
}

const errorBoxIn = (doc) => `(() => { const d = ${doc}.getElementById('errorBox'); return [d.open, d.querySelector('.message').textContent]; })()`;
const runName = async (page, doc) => (await label32(page, doc)).replace(/^試行を記録中: /, '');
// The trial numbers of the rows stored under a run's name.
const storedTrials = (page, name) => page.eval(`JSON.parse(localStorage.getItem(${JSON.stringify('muller-lyer-record:' + name)}))
  .rows.map((line) => line.split(',')[2])`);
// Fills the origin's local storage to the last character, as other pages of
// the same site can.
const fillStorage = `(() => {
  for (let chunk = 'x'.repeat(1 << 20), i = 0; chunk.length > 0;) {
    try { localStorage.setItem('filler-' + i, chunk); ++i; } catch (e) { chunk = chunk.slice(0, chunk.length >> 1); }
  } })()`;

function checkScriptErrors(page, what) {
  checkEqual(page.consoleErrors, [], `${what}: script errors`);
}

// --- scenarios -------------------------------------------------------------------

const scenarios = {
  // The example study page collects three trials: ↑ steps and the next trial,
  // ↓ and an arrow click and a figure type change, typed text and the end.
  async host(browser, site) {
    const page = await newPage(browser);
    await page.goto(site.origin + '/record-host.html?participant=P-07');
    await page.waitUntil(readyIn(inFrame));
    const label = await label32(page, inFrame);
    const name = label.replace(/^試行を記録中: /, '');
    check(/^試行を記録中: muller-lyer-P-07-\d{4}-\d\d-\d\d-\d{6}\.csv$/.test(label), `Label32 while recording: ${label}`);
    checkEqual(await page.eval(`${inFrame}.getElementById('Label32').style.color`), 'rgb(0, 128, 128)', 'Label32\'s colour');

    await clickOn(page, '#Image1', inFrame);
    const first = await length(page, inFrame);
    await keys(page, Keys.ArrowUp, 3);
    await clickOn(page, '#Button2', inFrame);
    const second = await length(page, inFrame);
    await keys(page, Keys.ArrowDown, 2);
    await clickOn(page, '#SpinEdit1 .arrow.up', inFrame);
    await clickOn(page, '#RadioGroup1 label:nth-of-type(2) input', inFrame);
    const third = await length(page, inFrame);
    await page.eval(`${inFrame}.querySelector('#SpinEdit1 input').select()`);
    await page.send('Input.insertText', { text: '162' });
    await page.key('c', altC);
    await page.waitUntil(`window.received.some((m) => m.type === 'muller-lyer-ended')`);

    const received = await page.eval('window.received');
    const trials = received.filter((m) => m.type === 'muller-lyer-trial');
    checkEqual(received.map((m) => m.type), ['muller-lyer-trial', 'muller-lyer-trial', 'muller-lyer-trial', 'muller-lyer-ended'],
      'the messages posted');
    checkEqual(trials.map((m) => [m.version, m.run, m.header]), trials.map(() => [1, name, columns]), 'each message\'s version, run and header');
    checkEqual(trials.map((m) => cellsOf(m.csv)), trials.map((m) => m.row), 'each message\'s CSV line holds its row');
    checkEqual(trials.map((m, i) => steady(m.row, `row ${i + 1}`)), [
      expectedRow('P-07', 1, first, first + 3, { steps_up: '3', ended_by: 'next_trial', display_scale: '1', screen_width: '1920', screen_height: '1080' }),
      expectedRow('P-07', 2, second, second - 1, { steps_up: '1', steps_down: '2', ended_by: 'figure_type', display_scale: '1', screen_width: '1920', screen_height: '1080' }),
      expectedRow('P-07', 3, third, 162, { figure_type: 'brentano', typed: 'yes', ended_by: 'closed', display_scale: '1', screen_width: '1920', screen_height: '1080' }),
    ], 'the rows');
    checkEqual(new Set(trials.map((m) => m.row.run_start)).size, 1, 'one run start');
    const ended = received[3];
    const file = columns.join(',') + '\r\n' + trials.map((m) => m.csv).join('');
    checkEqual([ended.version, ended.run, ended.trials, ended.csv], [1, name, 3, file], 'the end message');

    // The study page's table and download, and the ended page's own download.
    checkEqual(await page.eval(`Array.from(document.querySelectorAll('#rows tbody tr')).map((r) => r.cells[2].textContent)`),
      ['1', '2', '3'], 'the study page\'s table');
    const hosts = await download(browser, page, () => clickOn(page, '#download'), 'host');
    checkEqual(readFileSync(hosts.file, 'utf8'), file, 'the study page\'s CSV');
    check(await page.eval(`!!${inFrame}.getElementById('ended')`), 'the program has ended');
    const own = await download(browser, page, () => clickOn(page, '#recordDownload', inFrame), 'page');
    checkEqual([own.name, own.count], [name, 1], 'the ended page\'s download');
    checkEqual(readFileSync(own.file, 'utf8'), file, 'the ended page\'s CSV');
    checkEqual(await page.eval(`location.pathname`), '/record-host.html', 'the study page stays');
    checkScriptErrors(page, 'host');
  },

  // A reload mid-trial ends that trial as closed and the run goes on; the
  // download at the end holds every row. At device scale 2 the rows say so.
  async reload(browser, site) {
    const page = await newPage(browser, { width: 1008, height: 698, ratio: 2 });
    await page.goto(site.origin + '/index.html?record&participant=R%201');
    await page.waitUntil(readyIn('document'));
    const label = await label32(page, 'document');
    const first = await length(page, 'document');
    await keys(page, Keys.ArrowUp, 2);
    await clickOn(page, '#Button2');
    const second = await length(page, 'document');
    await keys(page, Keys.ArrowUp, 1);
    await reload(page);
    await page.waitUntil(readyIn('document'));
    checkEqual(await label32(page, 'document'), label, 'Label32 after the reload: the same run');
    const name = label.replace(/^試行を記録中: /, '');
    checkEqual(await page.eval(`JSON.parse(localStorage.getItem(${JSON.stringify('muller-lyer-record:' + name)})).rows.length`), 2,
      'the rows stored before the reload');
    const third = await length(page, 'document');
    await keys(page, Keys.ArrowDown, 1);
    await page.key('c', altC);
    const saved = await download(browser, page, () => clickOn(page, '#recordDownload'), 'reload');
    checkEqual(saved.name, name, 'the download\'s name');
    const rows = readCsv(saved.file, 'the download');
    const screen = { display_scale: '2', screen_width: '3840', screen_height: '2160' };
    checkEqual(rows.map((r, i) => steady(r, `row ${i + 1}`)), [
      expectedRow('R 1', 1, first, first + 2, { steps_up: '2', ended_by: 'next_trial', ...screen }),
      expectedRow('R 1', 2, second, second + 1, { steps_up: '1', ended_by: 'closed', ...screen }),
      expectedRow('R 1', 3, third, third - 1, { steps_down: '1', ended_by: 'closed', ...screen }),
    ], 'the rows across the reload');
    checkEqual(new Set(rows.map((r) => r.run_start)).size, 1, 'one run start across the reload');
    checkEqual(await page.eval(`JSON.parse(localStorage.getItem(${JSON.stringify('muller-lyer-record:' + name)})).ended`), true,
      'the stored run has ended');

    // Once the program has ended, a reload starts a new run from trial 1.
    await reload(page);
    await page.waitUntil(readyIn('document'));
    await page.key('c', altC);
    const next = await download(browser, page, () => clickOn(page, '#recordDownload'), 'next');
    const nextRows = readCsv(next.file, 'the next run\'s download');
    const last = nextRows[nextRows.length - 1];
    checkEqual([last.trial, last.ended_by, last.run_start !== rows[0].run_start], ['1', 'closed', true], 'the next run');
    checkScriptErrors(page, 'reload');
  },

  // A reload during an experiment (no seed in the address) goes on after the
  // trials finished before it: the same seed and schedule, the trial cut off
  // by the reload scheduled again, and Label32 says the run goes on.
  async resume(browser, site) {
    const page = await newPage(browser);
    await page.goto(site.origin + '/index.html?experiment=resume.csv&record&participant=E1');
    await page.waitUntil(readyIn('document'));
    const before = await label32(page, 'document');
    check(/^試行 1 \/ 4　試行を記録中: /.test(before), `Label32 at the start: ${before}`);
    const name = before.replace(/^.*試行を記録中: /, '');
    await clickOn(page, '#Button2');
    await clickOn(page, '#Button2');
    await reload(page);
    await page.waitUntil(readyIn('document'));
    checkEqual(await label32(page, 'document'), `試行 3 / 4（前回の続き）　試行を記録中: ${name}`,
      'Label32 after the reload');
    await clickOn(page, '#Button2');
    await clickOn(page, '#Button2');
    const rows = (await page.eval(`JSON.parse(localStorage.getItem(${JSON.stringify('muller-lyer-record:' + name)})).rows`))
      .map(cellsOf);
    checkEqual(rows.map((r) => [r.trial, r.scheduled, r.ended_by, r.planned]), [['1', '1', 'next_trial', '4'],
      ['2', '2', 'next_trial', '4'], ['3', '3', 'closed', '4'], ['4', '3', 'next_trial', '4'], ['5', '4', 'next_trial', '4']],
    'the rows go on with the schedule: trial, scheduled, ended_by, planned');
    checkEqual(new Set(rows.map((r) => `${r.run_start} ${r.seed}`)).size, 1, 'one run and one seed');
    checkEqual(rows[3].condition, rows[2].condition, 'the cut-off trial\'s condition again');
    checkScriptErrors(page, 'resume');
  },

  // Where the browser stores nothing (full, or blocked), the error box says so
  // once, and every row is still posted, once, and offered.
  async nostorage(browser, site) {
    const page = await newPage(browser);
    await page.send('Page.addScriptToEvaluateOnNewDocument', {
      source: `Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };`,
    });
    await page.goto(site.origin + '/record-host.html?participant=S');
    await page.waitUntil(readyIn(inFrame));
    const name = (await label32(page, inFrame)).replace(/^試行を記録中: /, '');
    const errorBox = `(() => { const d = ${inFrame}.getElementById('errorBox'); return [d.open, d.querySelector('.message').textContent]; })()`;
    await clickOn(page, '#Image1', inFrame);
    await clickOn(page, '#Button2', inFrame);
    checkEqual(await page.eval(errorBox), [true, `試行の記録を '${name}' に書き込めません.`], 'the first row not stored');
    await page.key('Enter', Keys.Enter);
    await clickOn(page, '#Button2', inFrame);
    checkEqual((await page.eval(errorBox))[0], false, 'no second error box');
    await page.key('c', altC);
    await page.waitUntil(`window.received.some((m) => m.type === 'muller-lyer-ended')`);
    const received = await page.eval('window.received');
    checkEqual(received.map((m) => (m.type === 'muller-lyer-trial' ? m.row.trial + ' ' + m.row.ended_by : m.trials)),
      ['1 next_trial', '2 next_trial', '3 closed', 3], 'the messages posted');
    const own = await download(browser, page, () => clickOn(page, '#recordDownload', inFrame), 'page');
    checkEqual(readCsv(own.file, 'the download').map((r) => r.trial), ['1', '2', '3'], 'the rows offered');
    checkScriptErrors(page, 'nostorage');
  },

  // Without ?record the page posts nothing, stores nothing and offers no
  // file; with it, rows go only to the origin the address names.
  async off(browser, site) {
    const page = await newPage(browser);
    await page.goto(site.origin + '/plain-host.html');
    await page.waitUntil(readyIn(inFrame));
    checkEqual(await label32(page, inFrame), 'データの保存機能はありません', 'Label32 without recording');
    await clickOn(page, '#Image1', inFrame);
    await keys(page, Keys.ArrowUp, 1);
    await clickOn(page, '#Button2', inFrame);
    await page.key('c', altC);
    await page.waitUntil(`${inFrame}.getElementById('ended')`);
    await new Promise((r) => setTimeout(r, 200));
    checkEqual(await page.eval(`[window.received.length, !!${inFrame}.getElementById('recordDownload'),
      localStorage.length, sessionStorage.length]`), [0, false, 0, 0], 'without ?record: posted, offered, stored');

    await page.eval(`document.querySelector('iframe').src = '/index.html?record&participant=X&origin=' + encodeURIComponent('http://127.0.0.1:1')`);
    await page.waitUntil(readyIn(inFrame));
    await clickOn(page, '#Image1', inFrame);
    await clickOn(page, '#Button2', inFrame);
    await page.key('c', altC);
    await page.waitUntil(`${inFrame}.getElementById('recordDownload')`);
    await new Promise((r) => setTimeout(r, 200));
    checkEqual(await page.eval(`[window.received.length, localStorage.length]`), [0, 1], 'another origin named: posted, stored');
    checkScriptErrors(page, 'off');
  },

  // What the address's origin= names: a serialised origin gets the rows; any
  // other value (no scheme, the opaque origin, a script, nothing) gets none,
  // and the error box says so before the first trial.
  async origin(browser, site) {
    const page = await newPage(browser);
    await page.goto(site.origin + '/plain-host.html');
    await page.waitUntil(readyIn(inFrame));
    const refused = (o) => [true, `送り先の origin '${o}' が scheme://host[:port] の形ではないため, 試行の記録を送りません.`];
    // [origin=, the error box, the messages the study page receives]
    const cases = [
      ['localhost:8766', refused('localhost:8766'), []],
      ['null', refused('null'), []],
      ['javascript:alert(1)', refused('javascript:alert(1)'), []],
      ['', refused(''), []],
      [site.origin + '/', refused(site.origin + '/'), []],
      [site.origin, [false, ''], ['muller-lyer-trial', 'muller-lyer-trial', 'muller-lyer-ended']],
    ];
    for (const [origin, box, posted] of cases) {
      const search = '?record&participant=O&origin=' + encodeURIComponent(origin);
      await page.eval(`window.received = []; document.querySelector('iframe').src = '/index.html${search}'`);
      // (the frame's document is the one before until the new one comes)
      await page.waitUntil(`${inFrame} && ${inFrame}.location.search === '${search}' && ${readyIn(inFrame)}`);
      const shown = await page.eval(errorBoxIn(inFrame));
      checkEqual(shown, box, `origin=${origin}: the error box`);
      if (shown[0]) await clickOn(page, '#errorBox button', inFrame);
      await clickOn(page, '#Image1', inFrame);
      await clickOn(page, '#Button2', inFrame);
      await page.key('c', altC);
      await page.waitUntil(`${inFrame}.getElementById('recordDownload')`);
      await new Promise((r) => setTimeout(r, 200));
      checkEqual(await page.eval('window.received.map((m) => m.type)'), posted, `origin=${origin}: posted`);
    }
    checkScriptErrors(page, 'origin');
  },

  // Storage fills up after the run was stored: the rows after that are not
  // stored, so a reload cannot go on with the run as stored; it starts a new
  // run and says so, and the file offered is that run's, whole.
  async fullreload(browser, site) {
    const page = await newPage(browser);
    await page.goto(site.origin + '/index.html?record&participant=F');
    await page.waitUntil(readyIn('document'));
    const first = await runName(page, 'document');
    await page.eval(fillStorage);
    await clickOn(page, '#Image1');
    await clickOn(page, '#Button2');
    checkEqual(await page.eval(errorBoxIn('document')), [true, `試行の記録を '${first}' に書き込めません.`], 'the first row not stored');
    await page.key('Enter', Keys.Enter);
    await clickOn(page, '#Button2');
    await reload(page);
    await page.waitUntil(readyIn('document'));
    const second = await runName(page, 'document');
    checkEqual([second === first, await page.eval(errorBoxIn('document'))],
      [false, [true, `前の記録 '${first}' の試行をブラウザーにすべては保存できなかったため, 新しい記録 '${second}' を始めます.`]],
      'after the reload: a new run, and the error box says so');
    await page.key('Enter', Keys.Enter);
    await page.key('c', altC);
    checkEqual(await page.eval(errorBoxIn('document')), [true, `試行の記録を '${second}' に書き込めません.`],
      'the new run\'s first row not stored either');
    await page.key('Enter', Keys.Enter);
    const saved = await download(browser, page, () => clickOn(page, '#recordDownload'), 'full');
    checkEqual([saved.name, readCsv(saved.file, 'the download').map((r) => r.trial + ' ' + r.ended_by)],
      [second, ['1 closed']], 'the new run\'s file');
    await page.eval('localStorage.clear()');
    checkScriptErrors(page, 'fullreload');
  },

  // A duplicated tab (which starts with a copy of the tab's session storage)
  // starts a run of its own and says so; each tab's rows stay in its run.
  async duplicate(browser, site) {
    const url = site.origin + '/index.html?record&participant=D';
    const first = await newPage(browser);
    await first.goto(url);
    await first.waitUntil(readyIn('document'));
    const firstName = await runName(first, 'document');
    await clickOn(first, '#Image1');
    await clickOn(first, '#Button2');
    const copied = await first.eval('JSON.stringify(Object.entries(sessionStorage))');
    const copy = await newPage(browser);
    await copy.send('Page.addScriptToEvaluateOnNewDocument', {
      source: `if (!sessionStorage.length) for (const [k, v] of ${copied}) sessionStorage.setItem(k, v);`,
    });
    await copy.goto(url);
    await copy.waitUntil(readyIn('document'));
    const copyName = await runName(copy, 'document');
    checkEqual([copyName === firstName, await copy.eval(errorBoxIn('document'))],
      [false, [true, `記録 '${firstName}' はほかのタブで続いているため, 新しい記録 '${copyName}' を始めます.`]],
      'the duplicated tab: a new run, and the error box says so');
    await copy.key('Enter', Keys.Enter);
    await clickOn(copy, '#Image1');
    await clickOn(copy, '#Button2');
    await first.send('Page.bringToFront');
    await clickOn(first, '#Button2');
    checkEqual([await storedTrials(first, firstName), await storedTrials(first, copyName)], [['1', '2'], ['1']],
      'each tab\'s rows in its own run');
    checkScriptErrors(first, 'duplicate');
    checkScriptErrors(copy, 'duplicate (the copy)');
  },

  // A participant code with a control character, as the desktop's
  // --participant, runs nothing: the error box says why, the character shown
  // as messages show one; a plain code records.
  async participant(browser, site) {
    const refused = (shown) => `参加者 ID '${shown}' に制御文字か UTF-8 でない文字があるため, 試行を記録できません.`;
    const cases = [
      ['a\u0000b', refused('a\\x00b')],
      ['P01\r\nx', refused('P01\\x0d\\x0ax')],
      ['a\u0085', refused('a\\xc2\\x85')],
      ['P 01 あ', null],
    ];
    for (const [code, message] of cases) {
      const what = `participant ${JSON.stringify(code)}`;
      const page = await newPage(browser);
      await page.goto(site.origin + '/index.html?record&participant=' + encodeURIComponent(code));
      await page.waitUntil(`document.body.dataset.refused === 'true' || (${readyIn('document')})`);
      if (message === null) {
        checkEqual(await page.eval(errorBoxIn('document')), [false, ''], `${what}: no error box`);
        checkEqual(await runName(page, 'document') !== '', true, `${what}: a run recorded`);
      } else {
        checkEqual(await page.eval(errorBoxIn('document')), [true, message], `${what}: the error box`);
        checkEqual(await page.eval(`document.getElementById('form')`), null, `${what}: no window`);
      }
      checkScriptErrors(page, what);
      await browser.send('Target.closeTarget', { targetId: page.targetId });
    }
  },

  // A participant code that makes the run's name longer than a file name can
  // be: the file is offered under the name cut to 244 bytes of whole
  // characters (room for the browser's ".crdownload" within 255), its start,
  // its date and time and ".csv" kept.
  async longname(browser, site) {
    const page = await newPage(browser);
    await page.goto(site.origin + '/index.html?record&participant=' + encodeURIComponent('あ'.repeat(300)));
    await page.waitUntil(readyIn('document'));
    const name = await runName(page, 'document');
    await page.key('c', altC);
    const saved = await download(browser, page, () => clickOn(page, '#recordDownload'), 'long');
    checkEqual([saved.state, /^muller-lyer-あ{70}-\d{4}-\d\d-\d\d-\d{6}\.csv$/.test(saved.name || ''),
      (saved.name || '').slice(-22) === name.slice(-22)], ['completed', true, true], `the download's name ${saved.name}`);
    if (saved.state === 'completed') {
      checkEqual(readCsv(saved.file, 'the download').map((r) => r.participant), ['あ'.repeat(300)], 'the file\'s row');
    }
    checkScriptErrors(page, 'longname');
  },
};

const plainHost = `<!doctype html><html><head><meta charset="utf-8"><title>study</title></head>
<body><iframe src="/index.html" width="1010" height="700" style="border:0"></iframe></body></html>`;

const browser = await Browser.launch();
const site = await serveFolder(args.page, {
  '/record-host.html': readFileSync(join(args.source, 'docs/record-host.html'), 'utf8'),
  '/plain-host.html': plainHost,
  '/resume.csv': 'fin-angle\r\n15\r\n45\r\n',
});
await runScenarios(scenarios, { browser, site, work });
