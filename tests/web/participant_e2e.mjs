// The participant screen (`?experiment=…&full-screen`) in a headless browser,
// Chromium or Firefox (browsers.mjs): only 開始 until it is pressed; then the
// stimulus alone, one image pixel a device pixel, in the middle of the
// viewport, with the instruction and the progress under it and no other
// digit; ↑/↓ answer a judgment once, however long the keyboard repeats the
// key; Esc asks before it stops, いいえ goes on, はい ends the run with the
// running trial recorded as closed; after the last trial Esc ends at once.
//
//   node [--experimental-websocket] participant_e2e.mjs [--browser chromium|firefox] --page DIR --render PROGRAM --conditions FILE [--scenario NAME]
//
// DIR is the folder build (index.html), --render the native renderer,
// --conditions the scenario table's constant-stimuli file (seed 11 shows 150,
// 170, 130).

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser } from './browsers.mjs';
import { args, check, checkEqual, runScenarios } from './e2e_run.mjs';
import { decodeBmp, decodePng, enlargementMismatch } from './images.mjs';
import { serveFolder } from './static_server.mjs';

const work = mkdtempSync(join(tmpdir(), 'ml-participant-e2e-'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kConstantInstruction = '外向図形が内向図形より長く見えたら ↑ キー、短く見えたら ↓ キーを押してください。';
const kEndInstruction = '実験が終わりました。ありがとうございました。';
const kStopQuestion = '実験を中止しますか？ここまでの試行は記録されています。';

let renders = 0;
function rendered(length) {
  const file = join(work, `expected${renders++}.bmp`);
  execFileSync(args.render, ['--length', String(length), '-o', file]);
  return decodeBmp(readFileSync(file));
}

// Tries `test` for a few seconds; its last answer.
async function poll(test, seconds = 5) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const answer = await test();
    if (answer || Date.now() > end) return answer;
    await sleep(50);
  }
}

// The page at `ratio` device pixels a CSS pixel, its 開始 pressed.
async function started(browser, site, ratio) {
  const page = await browser.newPage({ width: 1000, height: 700, ratio });
  await page.goto(`${site.origin}/index.html?experiment=constant.csv&seed=11&full-screen`);
  await page.waitUntil(`document.getElementById('participantStart')`);
  const before = await page.eval(`({ text: document.body.innerText.trim(), formShown: !document.getElementById('form').hidden })`);
  checkEqual(before, { text: '開始', formShown: false }, 'before 開始: the start button alone');
  const button = await page.eval(`(() => { const r = document.getElementById('participantStart').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
  await page.mouse('move', button);
  await page.mouse('down', button);
  await page.mouse('up', button);
  await page.waitUntil(`document.querySelector('#participant.running')`);
  return page;
}

// The screen as the participant sees it: the lines, and whether the stimulus
// of that length is on the screen pixel for pixel in the viewport's middle.
async function shows(page, ratio, length) {
  const image = rendered(length);
  const state = async () => {
    const s = await page.eval(`(() => {
      const c = document.querySelector('#participant canvas').getBoundingClientRect();
      const lines = [...document.querySelectorAll('#participant div')];
      return { left: c.left, top: c.top, right: c.right, bottom: c.bottom, width: innerWidth, height: innerHeight,
        lines: lines.map((l) => l.textContent), lineTops: lines.map((l) => l.getBoundingClientRect().top),
        text: document.body.innerText };
    })()`);
    // One image pixel a device pixel, centred: an odd pixel left over goes right and down.
    const left = Math.floor((Math.floor(s.width * ratio) - 600) / 2);
    const top = Math.floor((Math.floor(s.height * ratio) - 400) / 2);
    const placed = Math.round(s.left * ratio) === left && Math.round(s.top * ratio) === top
      && Math.round((s.right - s.left) * ratio) === 600 && Math.round((s.bottom - s.top) * ratio) === 400;
    const clip = { x: Math.floor(s.left), y: Math.floor(s.top), width: Math.ceil(600 / ratio) + 1, height: Math.ceil(400 / ratio) + 1 };
    const shot = decodePng(await page.screenshot(clip));
    const why = enlargementMismatch(shot, Math.round((s.left - clip.x) * ratio), Math.round((s.top - clip.y) * ratio), image, 1);
    return { ...s, placed, why };
  };
  let s = null;
  await poll(async () => { s = await state(); return s.placed && !s.why; });
  check(s.placed, `length ${length}: the canvas is at (${s.left}, ${s.top})-(${s.right}, ${s.bottom}) in a ${s.width} x ${s.height} viewport`);
  check(!s.why, `length ${length}: the screen does not show the renderer's image (${s.why})`);
  check(s.lineTops.every((top) => top >= s.bottom), `length ${length}: the lines are under the stimulus`);
  return s;
}

// The lines once they read `progress`; no digit anywhere else on the page.
async function checkLines(page, instruction, progress) {
  const lines = async () => page.eval(`[...document.querySelectorAll('#participant div')].map((l) => l.textContent)`);
  await poll(async () => (await lines())[1] === progress);
  checkEqual(await lines(), [instruction, progress], `the lines at ${progress}`);
  const text = await page.eval(`document.body.innerText`);
  check(!/[0-9０-９]/.test(text.replace(progress, '')), `no digit but the progress's: ${JSON.stringify(text)}`);
}

// The rows the page keeps for the run, as the offered file would hold them.
async function recordRows(page) {
  const csv = await page.eval(`(() => {
    const going = JSON.parse(sessionStorage.getItem('muller-lyer-record-going:') || 'null');
    const name = going ? going.name : Object.keys(localStorage).find((k) => k.startsWith('muller-lyer-record:'))?.slice(19);
    const run = name && JSON.parse(localStorage.getItem('muller-lyer-record:' + name) || 'null');
    return run ? run.header + run.rows.join('') : '';
  })()`);
  const [header, ...rows] = csv.split('\r\n').filter((line) => line).map((line) => line.split(','));
  return rows.map((cells) => Object.fromEntries(header.map((name, i) => [name, cells[i]])));
}

const pick = (rows, columns) => rows.map((row) => columns.map((c) => row[c]).join(' '));
const rowColumns = ['method', 'comparison_length', 'response', 'ended_by', 'display_scale'];

// ↑ held long enough for the keyboard to repeat it: one answer only.
async function holdWithRepeat(page, key) {
  await page.keyDown(key);
  await sleep(100);
  await page.keyDown(key, { repeat: true });
  await page.keyDown(key, { repeat: true });
  await page.keyUp(key);
}

async function questionShown(page) {
  return poll(async () => page.eval(`(() => { const box = document.getElementById('questionBox');
    return box.open && box.querySelector('.message').textContent; })()`));
}

async function clickAnswer(page, words) {
  const at = await page.eval(`(() => { const b = [...document.querySelectorAll('#questionBox button')].find((b) => b.textContent === ${JSON.stringify(words)});
    const r = b.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
  await page.mouse('move', at);
  await page.mouse('down', at);
  await page.mouse('up', at);
}

const scenarios = {
  // Answers with a repeated key, Esc answered いいえ then はい.
  async stop(browser, site) {
    const ratio = 2;
    const page = await started(browser, site, ratio);
    await shows(page, ratio, 150);
    await checkLines(page, kConstantInstruction, '試行 1 / 3');
    await holdWithRepeat(page, 'ArrowUp');
    await checkLines(page, kConstantInstruction, '試行 2 / 3');
    await shows(page, ratio, 170);
    await sleep(300);
    checkEqual(pick(await recordRows(page), rowColumns), ['constant 150 longer answered 1'], 'one answer from a repeated ↑');

    await page.press('Escape');
    checkEqual(await questionShown(page), kStopQuestion, 'Esc asks');
    await clickAnswer(page, 'いいえ');
    await poll(async () => !(await page.eval(`document.getElementById('questionBox').open`)));
    check(await page.eval(`!document.getElementById('ended')`), 'いいえ: the experiment goes on');
    await page.press('ArrowDown');
    await checkLines(page, kConstantInstruction, '試行 3 / 3');
    await shows(page, ratio, 130);

    await page.press('Escape');
    checkEqual(await questionShown(page), kStopQuestion, 'Esc asks again');
    await clickAnswer(page, 'はい');
    check(await poll(async () => page.eval(`!!document.getElementById('ended') && !document.getElementById('participant')
      && !!document.getElementById('recordDownload')`)), 'はい: the page has ended and offers the record');
    checkEqual(pick(await recordRows(page), rowColumns),
      ['constant 150 longer answered 1', 'constant 170 shorter answered 1', 'constant 130  closed 1'], 'the rows');
    check(!page.consoleErrors.length, `script errors: ${page.consoleErrors.join('; ')}`);
    await page.close();
  },

  // Every trial answered: the end line, no box; Esc then ends at once.
  async end(browser, site) {
    const ratio = 1;
    const page = await started(browser, site, ratio);
    await shows(page, ratio, 150);
    for (const [key, progress] of [['ArrowDown', '試行 2 / 3'], ['ArrowUp', '試行 3 / 3']]) {
      await page.press(key);
      await checkLines(page, kConstantInstruction, progress);
    }
    await page.press('ArrowUp');
    await checkLines(page, kEndInstruction, '試行 3 / 3');
    check(await page.eval(`![...document.querySelectorAll('dialog')].some((d) => d.open)`), 'the end shows no box');
    checkEqual(pick(await recordRows(page), rowColumns),
      ['constant 150 shorter answered 1', 'constant 170 longer answered 1', 'constant 130 longer answered 1'], 'the rows');
    await page.press('Escape');
    check(await poll(async () => page.eval(`!!document.getElementById('ended')`)), 'Esc after the end: the page has ended');
    check(await page.eval(`!document.getElementById('questionBox').open`), 'Esc after the end asks nothing');
    check(!page.consoleErrors.length, `script errors: ${page.consoleErrors.join('; ')}`);
    await page.close();
  },
};

const browser = await launchBrowser(args.browser || 'chromium');
const site = await serveFolder(args.page, { '/constant.csv': readFileSync(args.conditions) });
await runScenarios(scenarios, { browser, site, work });
