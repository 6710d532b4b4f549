// The summary page in headless Chromium: record files given through the file
// chooser (clicked as a person clicks it) are summarised with the C++
// summary's figures, a foreign file and a file given twice are named and
// left out, the plots are drawn, the CSV download holds the same numbers,
// the plot downloads as PNG, and the English switch changes the page's texts;
// the one-file page does the same from file://; a large class is read and
// summarised while the page keeps answering; in Firefox too. With --shot FILE the page is
// photographed (the README's picture).
//
//   node summary_e2e.mjs --page DIR --single FILE --source DIR [--scenario NAME] [--shot FILE]

import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './browsers.mjs';
import { Browser } from './cdp.mjs';
import { args, check, checkEqual, runScenarios } from './e2e_run.mjs';
import { serveFolder } from './static_server.mjs';

const work = mkdtempSync(join(tmpdir(), 'ml-summary-e2e-'));
// (The file chooser takes absolute paths only.)
const source = resolve(args.source);
const fixtures = join(source, 'tests/summary');
// Two record files of one class (the later with the columns a newer version
// appends), a batch table that is no record file, and the first again under
// another name.
mkdirSync(join(work, 'in'));
// Also a file whose name holds ':', as a place in a note does.
const files = [join(fixtures, 'summary_records.csv'), join(fixtures, 'summary_records_later.csv'),
  join(source, 'tests/render/cross_render_table.csv'), join(work, 'in', 'again.csv'), join(work, 'in', 'run:2.csv')];
copyFileSync(files[0], files[3]);
writeFileSync(files[4], 'participant,run_start\r\nP09,x\r\n');

// P01 135.50 / 145.50, 佐藤 134.33 / 145.00, P03 131.50 (30° only).
const expectedConditions = [
  ['fin_angle=30', '150', '3', '133.78', '2.06', '1.19', '10.81', '129.67', '136.83'],
  ['fin_angle=60', '150', '2', '145.25', '0.35', '0.25', '3.17', '143.50', '149.00'],
];

const tableCells = (id) => `[...document.querySelectorAll('#${id} tr')].map((row) =>
  [...row.children].map((cell) => cell.textContent))`;

async function chooseFiles(browser, page, paths) {
  await page.send('Page.setInterceptFileChooserDialog', { enabled: true });
  const chooser = browser.waitFor('Page.fileChooserOpened', () => true, page.sessionId);
  const box = await page.eval(`(() => { const r = document.getElementById('files').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  await page.click(box[0], box[1]);
  const { backendNodeId } = await chooser;
  await page.send('DOM.setFileInputFiles', { files: paths, backendNodeId });
}

async function download(browser, page, selector, folder) {
  const path = join(work, folder);
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: path, eventsEnabled: true });
  const done = browser.waitFor('Browser.downloadProgress', (p) => p.state === 'completed' || p.state === 'canceled');
  await page.eval(`document.querySelector('${selector}').scrollIntoView()`);
  const shown = await page.eval(`(() => { const r = document.querySelector('${selector}').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  await page.click(shown[0], shown[1]);
  const { state } = await done;
  const names = readdirSync(path);
  return { state, name: names[0], file: join(path, names[0] || '') };
}

async function summarisesTheClass(browser, page, what) {
  await page.waitUntil(`document.body.dataset.ready === 'true'`);
  await chooseFiles(browser, page, files);
  await page.waitUntil(`document.querySelectorAll('#conditions tr').length > 1`);
  const rows = await page.eval(tableCells('conditions'));
  checkEqual(rows[0], ['条件', '標準刺激の長さ', '参加者数', 'PSE', 'SD', 'SE', '錯視量 (%)', 'PSE（上昇系列）', 'PSE（下降系列）'],
    `${what}: the table's Japanese header`);
  checkEqual(rows.slice(1), expectedConditions, `${what}: each condition's class figures`);
  const people = await page.eval(tableCells('participants'));
  checkEqual(people.slice(1).map((r) => r.join(' ')), ['P01 fin_angle=30 2 135.50 9.67', 'P01 fin_angle=60 2 145.50 3.00',
    '佐藤 fin_angle=30 3 134.33 10.44', '佐藤 fin_angle=60 1 145.00 3.33', 'P03 fin_angle=30 2 131.50 12.33'],
  `${what}: each participant's figures`);
  const notes = await page.eval(`[...document.querySelectorAll('#notes li.file')].map((li) => li.textContent)`);
  check(notes.some((n) => n.startsWith('cross_render_table.csv は除外しました') && n.includes('not a trial record file')),
    `${what}: the foreign file named and left out: ${JSON.stringify(notes)}`);
  check(notes.some((n) => n.startsWith('again.csv は summary_records.csv と同じ内容')),
    `${what}: the file given twice named: ${JSON.stringify(notes)}`);
  check(notes.some((n) => n.startsWith('run:2.csv は除外しました: run:2.csv:') && !n.includes('/records/')
    && !n.includes('2.csv:2.csv')), `${what}: a name with ':' shown whole: ${JSON.stringify(notes)}`);
  // Magnitude against the fin angle: two points with their error bars.
  checkEqual(await page.eval(`[document.querySelectorAll('#magnitudePlot circle.point').length,
    document.querySelectorAll('#magnitudePlot line.error').length,
    [...document.querySelectorAll('#magnitudePlot text')].some((t) => t.textContent === '矢羽の角度')]`),
  [2, 6, true], `${what}: the magnitude plot`);
  checkEqual(await page.eval(`[document.querySelectorAll('#trialsPlot svg .mark').length > 0,
    [...document.querySelectorAll('#trialsPlot text')].some((t) => t.textContent === '上昇系列')]`),
  [true, true], `${what}: the per-trial plot, in Japanese`);
}

// Judgments of the method of constant stimuli: P01 and P02 at five lengths
// (P01's PSE 100.0000, DL 2.2218), and a file mixing P01's adjustments with
// P03's judgments at two lengths (no fit) and P04's at three, parted in one
// step (not estimable, 102.0000 by interpolation).
const constantFiles = [join(fixtures, 'constant_records.csv'), join(fixtures, 'constant_mixed_records.csv')];
const expectedConstantClass = [
  ['figure_type=stacked', '102', 'プロビット', '4', '2', '100.5274', '0.7458', '0.5274', '-1.4726', '1.4437'],
  ['figure_type=stacked', '102', 'ロジット', '4', '2', '100.5543', '0.7839', '0.5543', '-1.4457', '1.4174'],
];

async function summarisesJudgments(page, what) {
  await page.waitUntil(`document.querySelectorAll('#constantClass tr').length > 1`);
  checkEqual((await page.eval(tableCells('constantClass'))).slice(1), expectedConstantClass,
    `${what}: the class's mean PSE over the estimable participants`);
  const fits = (await page.eval(tableCells('constantFits'))).slice(1);
  checkEqual(fits.filter((r) => r[2] === 'プロビット').map((r) => [r[0], r[3], r[4], r[7], r[11]]),
    [['P01', '推定', '100.0000', '2.2218', '100.0000'], ['P02', '推定', '101.0548', '1.9068', '101.5000'],
      ['P03', '水準不足', '—', '—', '—'], ['P04', '推定できない', '—', '—', '102.0000']], `${what}: each participant's probit fit`);
  checkEqual((await page.eval(tableCells('constantLevels'))).length, 16, `${what}: a row per participant and level`);
  checkEqual((await page.eval(tableCells('conditions'))).slice(1).map((r) => r.slice(0, 4)),
    [['figure_type=stacked', '102', '1', '97.00']], `${what}: the adjustment table counts the adjustments alone`);
  const notes = await page.eval(`[...document.querySelectorAll('#notes li.constant')].map((li) => li.textContent)`);
  checkEqual(notes, ['参加者 P02・figure_type=stacked: 長さが増えるのに「長い」の割合が下がっています（x = 100）',
    '参加者 P03・figure_type=stacked: 水準が 3 つ未満（2 水準）のため当てはめません',
    '参加者 P04・figure_type=stacked: 推定できません（「短い」から「長い」へ一段で分かれています（完全分離））。直線補間による 50 % 点: 102.0000'],
  `${what}: the notes on the fits`);
  checkEqual(await page.eval(`[document.querySelectorAll('#psychometricPlot svg .level').length,
    document.querySelectorAll('#psychometricPlot svg .curve').length,
    document.getElementById('constantExplained').children[0].textContent]`),
  [15 + 4, 2 + 1, 'PSE（主観的等価点）: 外向図形が内向図形と同じ長さに見える長さ（「長い」が 50 % になる点）'],
  `${what}: the psychometric plot (a disc per level, a curve per fit, and the legend's) and what PSE means`);
}

// A large class (200 participants of 1 000 trials each, 26 MB), written
// once; participant p adjusts to 130 + 5 (p mod 4) + 1 on average: PSEs 131,
// 136, 141 and 146, 50 each.
let largeFile = null;
function largeClassFile() {
  if (largeFile) return largeFile;
  const header = readFileSync(join(source, 'tests/record/generations/generation-1.csv'), 'utf8').split('\r\n')[0];
  const lines = [header];
  for (let p = 0; p < 200; p += 1) {
    for (let t = 1; t <= 1000; t += 1) {
      const length = 130 + 5 * (p % 4) + 2 * (t % 2);
      lines.push(`P${p},R${p},${t},,,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,`
        + `50,250,50,ascending,${length},${length - 150},9000,1,0,no,next_trial,1,1920,1080`);
    }
  }
  mkdirSync(join(work, 'large'));
  largeFile = join(work, 'large', 'large.csv');
  writeFileSync(largeFile, lines.join('\r\n') + '\r\n');
  return largeFile;
}

// The large class on a page just opened: choose(file) gives it the file,
// clickAt(x, y) clicks as a person does.
async function summarisesLargeClass(page, choose, clickAt, what) {
  await page.waitUntil(`document.body.dataset.ready === 'true'`);
  await page.eval(`(() => { window.ticks = 0; setInterval(() => { window.ticks += 1; }, 10); return true; })()`);
  await choose(largeClassFile());
  // Look at the page until the tables are there: each look that finds the
  // work under way with the progress bar shown and the timer moved on since
  // the last look shows a page that answers.
  let answering = 0, lastTicks = -1, done = false;
  const deadline = Date.now() + 100000;
  while (!done && Date.now() < deadline) {
    const [ticks, working, finished] = await page.eval(`[window.ticks,
      document.getElementById('working')?.classList.contains('hidden') === false
        && document.getElementById('progress')?.offsetWidth > 0,
      document.querySelectorAll('#conditions tr').length > 1]`);
    if (working && lastTicks >= 0 && ticks > lastTicks) answering += 1;
    lastTicks = ticks;
    done = finished && !working;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  check(answering >= 2, `${what}: the page answers while it works, with its progress bar: ${answering} looks`);
  checkEqual((await page.eval(tableCells('conditions'))).slice(1),
    [['figure_type=stacked', '150', '200', '138.50', '5.60', '0.40', '7.67', '138.50', '—']], `${what}: the class's figures`);
  checkEqual(await page.eval(`[document.querySelectorAll('#participants tr').length,
    document.querySelector('#trialsPlot svg') === null, document.getElementById('trialsNote').textContent]`),
  [201, true, '試行が 20000 を超えるため（200000 試行）、この図は描きません。表と CSV にはすべての試行が入っています。'],
  `${what}: every participant shown, the per-trial picture left out with its reason`);
  await clickAt(...await page.eval(`(() => { const r = document.getElementById('language').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2]; })()`));
  await page.waitUntil(`document.documentElement.lang === 'en'`);
  checkEqual(await page.eval(`[${tableCells('conditions')}[1][3],
    document.getElementById('trialsNote').textContent.startsWith('More than 20000 trials (200000)'),
    document.getElementById('working').classList.contains('hidden')]`), ['138.50', true, true],
  `${what}: in English, the same figures, no second summary`);
  checkEqual(page.consoleErrors, [], `${what}: script errors`);
}

const scenarios = {
  async served(browser, site) {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', { width: 1000, height: 1400, deviceScaleFactor: 1, mobile: false });
    await page.goto(site.origin + '/summary.html');
    await summarisesTheClass(browser, page, 'served');
    const csv = await download(browser, page, '#conditionsCsv', 'csv');
    checkEqual([csv.state, csv.name], ['completed', 'summary-conditions.csv'], 'the CSV download');
    if (csv.state === 'completed') {
      const text = readFileSync(csv.file, 'utf8');
      check(text.startsWith('\ufeff'), 'the CSV begins with a byte-order mark');
      checkEqual(text.replace(/^\ufeff/, '').split('\r\n'), [
        '条件,標準刺激の長さ,参加者数,PSE,SD,SE,錯視量 (%),PSE（上昇系列）,PSE（下降系列）',
        ...expectedConditions.map((r) => r.join(',')), ''], 'the CSV rows');
    }
    const png = await download(browser, page, '#magnitudePng', 'png');
    checkEqual([png.state, png.name], ['completed', 'summary-magnitude.png'], 'the plot\'s PNG download');
    if (png.state === 'completed') {
      const bytes = readFileSync(png.file);
      // 640 × 400, as the plot is drawn.
      checkEqual([bytes.subarray(1, 4).toString(), bytes.readUInt32BE(16), bytes.readUInt32BE(20)], ['PNG', 640, 400],
        'the PNG file');
    }
    await page.eval('window.scrollTo(0, 0)');
    await page.click(...await page.eval(`(() => { const r = document.getElementById('language').getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2]; })()`));
    checkEqual((await page.eval(tableCells('conditions')))[0].slice(0, 3), ['Condition', 'Standard', 'Participants'],
      'the English switch');
    checkEqual(page.consoleErrors, [], 'script errors');
  },

  // Judgments: their tables, notes and plot; the tables' CSV with its
  // byte-order mark, the levels table for R, the plot's SVG and PNG as the
  // module wrote them.
  async constant(browser, site) {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', { width: 1000, height: 1400, deviceScaleFactor: 1, mobile: false });
    await page.goto(site.origin + '/summary.html');
    await page.waitUntil(`document.body.dataset.ready === 'true'`);
    await chooseFiles(browser, page, constantFiles);
    await summarisesJudgments(page, 'constant');
    const csv = await download(browser, page, '#constantClassCsv', 'constant-csv');
    checkEqual([csv.state, csv.name], ['completed', 'summary-constant-conditions.csv'], 'the class table\'s CSV download');
    if (csv.state === 'completed') {
      const text = readFileSync(csv.file, 'utf8');
      check(text.startsWith('\ufeff'), 'the CSV begins with a byte-order mark');
      checkEqual(text.split('\r\n')[1], 'figure_type=stacked,102,probit,4,2,100.5274,0.7458,0.5274,-1.4726,1.4437',
        'the CSV keeps the model\'s word');
    }
    const levels = await download(browser, page, '#constantLevelsCsv', 'levels');
    checkEqual([levels.state, levels.name], ['completed', 'summary-levels.csv'], 'the levels table\'s download');
    if (levels.state === 'completed') {
      const lines = readFileSync(levels.file, 'utf8').split('\r\n');
      checkEqual([lines[0], lines[1], lines.length], ['participant,condition,figure_type,shaft_length,shaft_width,gap,'
        + 'frame_gray,fill_gray,fin_gray,frame_width,fin_width,fin_length,fin_angle,x,k,n',
      'P01,figure_type=stacked,stacked,102,1,150,0,255,0,1,1,50,30,96,1,10', 17], 'the levels table for R, without a mark');
    }
    const svg = await download(browser, page, '#psychometricSvg', 'psychometric-svg');
    checkEqual([svg.state, svg.name], ['completed', 'summary-psychometric.svg'], 'the plot\'s SVG download');
    if (svg.state === 'completed') {
      check(readFileSync(svg.file, 'utf8').includes('>proportion &quot;longer&quot; by comparison length (px): 110 judgments, 4 participants<'),
        'the SVG as the renderer writes it, its words English');
    }
    const png = await download(browser, page, '#psychometricPng', 'psychometric-png');
    checkEqual([png.state, png.name], ['completed', 'summary-psychometric.png'], 'the plot\'s PNG download');
    if (png.state === 'completed') {
      const bytes = readFileSync(png.file);
      checkEqual([bytes.subarray(1, 4).toString(), bytes.readUInt32BE(16) > 600], ['PNG', true], 'the PNG file');
    }
    checkEqual(page.consoleErrors, [], 'script errors');
  },

  // The method of limits and the staircase: their tables in Japanese with
  // --summary's figures, the notes on what was left out, the staircase's
  // picture, and the presentations for R as --series writes them.
  async adaptive(browser, site) {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', { width: 1000, height: 1400, deviceScaleFactor: 1, mobile: false });
    await page.goto(site.origin + '/summary.html');
    await page.waitUntil(`document.body.dataset.ready === 'true'`);
    await chooseFiles(browser, page, [join(fixtures, 'limits_records.csv'), join(fixtures, 'staircase_records.csv')]);
    await page.waitUntil(`document.querySelectorAll('#staircase-classes tr').length > 1`);
    const byParticipant = await page.eval(tableCells('limits-byParticipant'));
    checkEqual(byParticipant.map((r) => [r[0], r[8], r[9], r[10], r[13], r[16], r[17]]),
      [['参加者', 'PSE', 'SD', 'SE', '下降 − 上昇', '不確定帯', 'DL'],
        ['P01', '108.0000', '2.5820', '1.2910', '+4.0000', '—', '—'],
        ['P02', '107.0000', '1.4142', '1.0000', '+2.0000', '6.0000', '3.0000']], 'the method of limits per participant');
    checkEqual((await page.eval(tableCells('limits-series'))).slice(1).map((r) => [r[5], r[8], r[11]]),
      [['上昇', '変化', '107.0000'], ['下降', '変化', '109.0000'], ['上昇', '変化', '105.0000'], ['下降', '変化', '111.0000'],
        ['上昇', '最初から終わりの回答', '—'], ['上昇', '変化', '106.0000'], ['下降', '変化', '108.0000']],
      'each series\' end and point');
    checkEqual((await page.eval(tableCells('staircase-series'))).slice(1).map((r) => [r[8], r[10], r[11]]),
      [['途中で終了', '—', '90,92,94*'], ['反転回数に達した', '105.5000', '110,108,106,104*,106*,104*,106,108*,106,104*']],
      'each track: how it stopped, its estimate and lengths');
    checkEqual((await page.eval(tableCells('staircase-classes'))).slice(1),
      [['figure_type=stacked', '100', '1', '1', '105.5000', '+5.5000', '-5.5000']], 'the staircase per condition');
    checkEqual(await page.eval(`[...document.querySelectorAll('#limitsNotes li, #staircaseNotes li')].map((li) => li.textContent)`),
      ['注記: participant P01, figure_type=stacked: 1 of 5 series left out without a transition point: 1 with the end answer first',
        '注記: participant P01, figure_type=stacked: 1 of 2 tracks left out without an estimate (no reversal after the discarded ones)'],
      'what was left out');
    check(await page.eval(`document.getElementById('results').classList.contains('hidden')`),
      'no adjustment table for presentations of the adaptive methods');
    const series = await download(browser, page, '#staircaseSeriesCsv', 'series');
    checkEqual([series.state, series.name], ['completed', 'summary-series.csv'], 'the presentations\' download');
    if (series.state === 'completed') {
      const lines = readFileSync(series.file, 'utf8').split('\r\n');
      checkEqual([lines[1], lines.length], ['P01,figure_type=stacked,stacked,100,1,150,0,255,0,1,1,50,40,limits,1,'
        + '2026-12-20T10:00:00.000+09:00,1,ascending,1,98,shorter,NA', 1 + 32 + 13 + 1], 'the presentations for R, without a mark');
    }
    const svg = await download(browser, page, '#staircaseSvg', 'staircase-svg');
    checkEqual([svg.state, svg.name], ['completed', 'summary-staircase.svg'], 'the staircase picture\'s SVG download');
    if (svg.state === 'completed') {
      check(readFileSync(svg.file, 'utf8').includes('>staircase: length (px) by presentation: 13 presentations, 1 participant<'),
        'the SVG as the renderer writes it, its words English');
    }
    checkEqual(page.consoleErrors, [], 'script errors');
  },

  // A record file of each layout the programs have written (the first ends
  // at screen_height, the second goes on with the experiment's columns),
  // summarised together.
  async generations(browser, site) {
    const page = await browser.newPage();
    await page.goto(site.origin + '/summary.html');
    await page.waitUntil(`document.body.dataset.ready === 'true'`);
    const generations = join(source, 'tests/record/generations');
    await chooseFiles(browser, page, [join(generations, 'generation-1.csv'), join(generations, 'generation-2.csv')]);
    await page.waitUntil(`document.querySelectorAll('#participants tr').length > 1`);
    checkEqual((await page.eval(tableCells('conditions'))).slice(1).map((r) => r.slice(0, 4)),
      [['figure_type=stacked', '150', '1', '136.00'], ['figure_type=brentano', '150', '1', '132.00']],
      'each generation\'s condition');
    checkEqual((await page.eval(tableCells('participants'))).slice(1).map((r) => r.join(' ')),
      ['G1 figure_type=stacked 2 136.00 9.33', 'G2 figure_type=brentano 2 132.00 12.00'],
      'each generation\'s participant');
    checkEqual(await page.eval(`[...document.querySelectorAll('#notes li.file')].map((li) => li.textContent)`), [],
      'no file left out');
    checkEqual(page.consoleErrors, [], 'script errors');
  },

  // A class's records as they come: codes a spreadsheet would run as
  // formulas, two runs without a code, and a partial copy of the file with
  // other line endings. Each run is a participant, each trial counts once,
  // the codes show exactly, and the CSV download keeps them inert.
  async class(browser, site) {
    const header = readFileSync(join(source, 'tests/record/generations/generation-1.csv'), 'utf8').split('\r\n')[0];
    const row = (code, run, trial, length) => `${code},${run},${trial},,,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,`
      + `50,250,50,ascending,${length},${length - 150},9000,1,0,no,next_trial,1,1920,1080`;
    const rows = [row('"=HYPERLINK(""http://x"")"', 'A', 1, 130), row('+1+1', 'B', 1, 131), row('-2', 'C', 1, 132),
      row('@SUM(A1)', 'D', 1, 133), row('', 'R1', 1, 140), row('', 'R1', 2, 142), row('', 'R2', 1, 120)];
    mkdirSync(join(work, 'class'));
    const whole = join(work, 'class', 'class.csv');
    const copy = join(work, 'class', 'copy.csv');
    writeFileSync(whole, [header, ...rows, ''].join('\r\n'));
    writeFileSync(copy, [header, ...rows.slice(4, 6), ''].join('\n'));
    const page = await browser.newPage();
    await page.goto(site.origin + '/summary.html');
    await page.waitUntil(`document.body.dataset.ready === 'true'`);
    await chooseFiles(browser, page, [whole, copy]);
    await page.waitUntil(`document.querySelectorAll('#participants tr').length > 1`);
    const people = ['=HYPERLINK("http://x")', '+1+1', '-2', '@SUM(A1)', '(run-R1)', '(run-R2)'];
    checkEqual((await page.eval(tableCells('participants'))).slice(1).map((r) => [r[0], r[2], r[3]]),
      [[people[0], '1', '130.00'], [people[1], '1', '131.00'], [people[2], '1', '132.00'], [people[3], '1', '133.00'],
        [people[4], '2', '141.00'], [people[5], '1', '120.00']], 'each code exactly, each run a participant, each trial once');
    checkEqual((await page.eval(tableCells('conditions')))[1].slice(0, 4), ['figure_type=stacked', '150', '6', '131.17'],
      'the class counts six participants');
    const notes = await page.eval(`[...document.querySelectorAll('#notes li.row')].map((li) => li.textContent)`);
    checkEqual(notes, ['class.csv:6: 参加者コードのない記録 — この回を 1 名の参加者 (run-R1) として数えました',
      'class.csv:8: 参加者コードのない記録 — この回を 1 名の参加者 (run-R2) として数えました',
      'copy.csv:2: 除外した試行 — the same trial (participant, run_start and trial) as class.csv:6',
      'copy.csv:3: 除外した試行 — the same trial (participant, run_start and trial) as class.csv:7'], 'the notes');
    const csv = await download(browser, page, '#participantsCsv', 'class-csv');
    checkEqual(csv.state, 'completed', 'the participants\' CSV download');
    if (csv.state === 'completed') {
      const lines = readFileSync(csv.file, 'utf8').replace(/^\ufeff/, '').split('\r\n');
      checkEqual(lines.slice(1, 5).map((line) => line.split(',')[0]),
        ['"\'=HYPERLINK(""http://x"")"', '\'+1+1', '\'-2', '\'@SUM(A1)'], 'formula-like codes kept inert');
      checkEqual(lines[5].split(',')[0], '(run-R1)', 'a plain code as it is');
    }
    checkEqual(page.consoleErrors, [], 'script errors');
  },

  // A large class (200 participants of 1 000 trials each, 26 MB): the page
  // keeps answering while the file is read and summarised (its own timer
  // ticks between the looks, the progress bar shows), the figures come out
  // right, the per-trial picture is left out with a note, and the language
  // switches without summarising again.
  async large(browser, site) {
    const page = await browser.newPage();
    await page.goto(site.origin + '/summary.html');
    await summarisesLargeClass(page, (file) => chooseFiles(browser, page, [file]),
      (x, y) => page.click(x, y), 'large');
  },

  // In Firefox: the one file from file:// (its worker started from a Blob)
  // and the large class served.
  async firefox(browser, site) {
    const firefox = await launchBrowser('firefox');
    try {
      const single = await firefox.newPage({ width: 1000, height: 900, ratio: 1 });
      await single.goto(pathToFileURL(args.single).href);
      await single.waitUntil(`document.body.dataset.ready === 'true'`);
      await single.setFiles('#files', files.slice(0, 2));
      await single.waitUntil(`document.querySelectorAll('#conditions tr').length > 1`);
      checkEqual((await single.eval(tableCells('conditions'))).slice(1), expectedConditions, 'Firefox, the one file: the class figures');
      checkEqual(single.consoleErrors, [], 'Firefox, the one file: script errors');
      const judged = await firefox.newPage({ width: 1000, height: 900, ratio: 1 });
      await judged.goto(site.origin + '/summary.html');
      await judged.waitUntil(`document.body.dataset.ready === 'true'`);
      await judged.setFiles('#files', constantFiles);
      await summarisesJudgments(judged, 'Firefox, judgments');
      checkEqual(judged.consoleErrors, [], 'Firefox, judgments: script errors');
      const page = await firefox.newPage({ width: 1000, height: 900, ratio: 1 });
      await page.goto(site.origin + '/summary.html');
      await summarisesLargeClass(page, (file) => page.setFiles('#files', [file]), async (x, y) => {
        await page.mouse('move', { x, y });
        await page.mouse('down', { x, y });
        await page.mouse('up', { x, y });
      }, 'Firefox, large');
    } finally {
      await firefox.close();
    }
  },

  // The one file, opened from disk: no server, the WebAssembly inside it.
  async single(browser) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(args.single).href);
    await summarisesTheClass(browser, page, 'single');
    checkEqual(page.consoleErrors, [], 'script errors');
  },
};

// The README's picture (tools/summary_screenshot.sh): the example class's
// file summarised, photographed down to the magnitude plot. Not a test.
if (args.shot) {
  scenarios.shot = async (browser, site) => {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', { width: 1000, height: 1400, deviceScaleFactor: 1, mobile: false });
    await page.goto(site.origin + '/summary.html');
    await page.waitUntil(`document.body.dataset.ready === 'true'`);
    await chooseFiles(browser, page, [join(source, 'docs/summary-example.csv')]);
    await page.waitUntil(`document.querySelectorAll('#magnitudePlot circle').length > 0`);
    const height = await page.eval(`Math.ceil(document.getElementById('magnitudePlot').getBoundingClientRect().bottom + 16)`);
    writeFileSync(args.shot, await page.screenshot({ x: 0, y: 0, width: 1000, height }));
  };
}

const browser = await Browser.launch();
const site = await serveFolder(args.page);
await runScenarios(scenarios, { browser, site, work });
