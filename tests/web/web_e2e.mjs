// The page in headless Chromium, driven as a person would drive it (keys and
// mouse through the DevTools protocol), its pixels and saved files compared
// with muller-lyer-render's for the same settings.
//
//   node web_e2e.mjs --page DIR --single FILE --render PROGRAM --source DIR --controls PROGRAM [--scenario NAME]
//
// DIR is the folder build (index.html), FILE the one-file build, PROGRAM the
// native renderer, --source the source tree (for the window's definition
// table), --controls the program that prints the control table with the
// composite controls' parts (where the page must put them, and where a
// person clicks them).

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser, Keys } from './cdp.mjs';
import { decodeBmp, decodePng, findEnlargement } from './images.mjs';
import { args, check, checkEqual, runScenarios } from './e2e_run.mjs';
import { serveFolder } from './static_server.mjs';

const work = mkdtempSync(join(tmpdir(), 'ml-web-e2e-'));

// --- the expected side -------------------------------------------------------

// The definition table's rows as the source gives them:
// {C::Edit1, "Edit1", K::Edit, 280, 572, 57, 27, 2, "150", …}.
function definitionTable() {
  const source = ['h', 'cpp'].map((ext) => readFileSync(join(args.source, `src/form/form_definition.${ext}`), 'utf8')).join('\n');
  const rows = [];
  const row = /\{C::(\w+),\s*"\w+",\s*K::(\w+),\s*(-?\d+),\s*(-?\d+),\s*(-?\d+),\s*(-?\d+),\s*(-?\d+),\s*"([^"]*)"(?:,\s*(\w+|\{\}))?(?:,\s*F::(\w+))?(?:,\s*(-?\d+))?\}/g;
  for (const m of source.matchAll(row)) {
    rows.push({ name: m[1], kind: m[2], left: +m[3], top: +m[4], width: +m[5], height: +m[6], tab: +m[7],
      text: m[8].replace(/\\\\/g, '\\'), color: m[10] || 'Window', fontHeight: m[11] ? +m[11] : -19 });
  }
  if (rows.length !== 54) throw new Error(`read ${rows.length} controls from the definition table, not 54`);
  return rows;
}

// The composite controls' parts ("SpinEdit1.up") as the control table prints
// them: name → [left, top, width, height] in client pixels.
function partsTable() {
  const parts = new Map();
  for (const line of execFileSync(args.controls, { encoding: 'utf8' }).trim().split('\n')) {
    const [name, , left, top, width, height] = line.split(' ');
    if (name.includes('.')) parts.set(name, [+left, +top, +width, +height]);
  }
  return parts;
}

const colors = { Window: null, Black: 'rgb(0, 0, 0)', Red: 'rgb(255, 0, 0)', Blue: 'rgb(0, 0, 255)', Teal: 'rgb(0, 128, 128)' };

let renderCount = 0;
// muller-lyer-render's image for these options, as file bytes.
function renderBmp(options) {
  const file = join(work, `render${renderCount++}.bmp`);
  const argv = [];
  for (const [name, value] of Object.entries(options)) argv.push('--' + name, String(value));
  execFileSync(args.render, [...argv, '-o', file]);
  return readFileSync(file);
}

// --- the page side ------------------------------------------------------------

const ready = `document.getElementById('form') && document.getElementById('form').dataset.ready === 'true'`;

async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.send('Emulation.setDeviceMetricsOverride', { width: 1008, height: 698, deviceScaleFactor: 1, mobile: false });
  await page.goto(url);
  await page.waitUntil(ready);
  return page;
}

async function center(page, name, frame = 'document') {
  return page.eval(`(() => { const r = ${frame}.getElementById('${name}').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
}

// Clicks a part where the control table puts it, at its middle (the page
// shows the client area at the viewport's top left, one pixel a CSS pixel).
async function clickPart(page, name) {
  const [left, top, width, height] = partsTable().get(name);
  const form = await page.eval(`(() => { const r = document.getElementById('form').getBoundingClientRect();
    return { x: r.left, y: r.top }; })()`);
  await page.click(form.x + left + Math.floor(width / 2), form.y + top + Math.floor(height / 2));
}

async function clickControl(page, name) {
  const { x, y } = await center(page, name);
  await page.click(x, y);
}

// Types into an edit as a person would: click into it, select all, type.
async function typeInto(page, name, text) {
  await clickControl(page, name);
  await page.eval(`document.getElementById('${name}').select()`);
  await page.send('Input.insertText', { text });
}

const lengthField = `document.querySelector('#SpinEdit1 input')`;

async function length(page) {
  return page.eval(`${lengthField}.value`);
}

async function activeName(page) {
  return page.eval(`(() => { let e = document.activeElement;
    while (e && !(e.dataset && e.dataset.control)) e = e.parentElement; return e ? e.dataset.control : null; })()`);
}

// The canvas's backing store as RGB, and its pixel block.
async function canvasPixels(page, frame = 'document') {
  const r = await page.eval(`(() => { const c = ${frame}.querySelector('#Image1 canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = ''; for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return { width: c.width, height: c.height, data: btoa(s) }; })()`);
  return { width: r.width, height: r.height, rgb: new Uint8Array(Buffer.from(r.data, 'base64')) };
}

async function checkCanvasShows(page, options, what, frame = 'document') {
  const expected = decodeBmp(renderBmp(options));
  const shown = await canvasPixels(page, frame);
  const k = shown.width / expected.width;
  const found = findEnlargement(shown, 0, 0, expected, k, 0);
  check(!found.error, `${what}: the canvas is not the renderer's image (${JSON.stringify(options)}): ${found.error}`);
}

function checkOnlyOwnRequests(page, origin, what) {
  const foreign = page.requests.filter((u) => !u.startsWith(origin) && !u.startsWith('data:') && !u.startsWith('blob:'));
  checkEqual(foreign, [], `${what}: requests outside ${origin}`);
  checkEqual(page.consoleErrors, [], `${what}: script errors`);
}

// --- scenarios ------------------------------------------------------------------

const scenarios = {
  // An experiment's conditions file that cannot run: from another origin
  // (not fetched), missing, or with a bad value. The error box says why,
  // with the line and column, and the window runs no trial.
  async experiment(browser, site) {
    const cases = [
      ['http://127.0.0.1:1/x.csv', "条件ファイル 'http://127.0.0.1:1/x.csv' は読み込みません（このページと同じ場所にあるファイルの相対アドレスだけを読み込みます）"],
      ['//127.0.0.1:1/x.csv', "条件ファイル '//127.0.0.1:1/x.csv' は読み込みません（このページと同じ場所にあるファイルの相対アドレスだけを読み込みます）"],
      ['missing.csv', "条件ファイル 'missing.csv' を読み込めません: 404 Not Found"],
      ['bad-conditions.csv', "bad-conditions.csv:3:1: fin-angle: 'abc' は整数ではありません"],
      // The address's other parameters, in the page's words.
      ['', '?experiment= に条件ファイルのアドレスがありません（?experiment=条件.csv の形で指定します）'],
      ['locked.csv', "アドレスの seed 'abc' は 0 から 4294967295 までの整数ではありません", '&seed=abc'],
      ['locked.csv', "アドレスの seed '--1' は 0 から 4294967295 までの整数ではありません", '&seed=--1'],
      ['locked.csv', "アドレスの order 'backwards' は random でも file でもありません", '&order=backwards'],
    ];
    for (const [address, message, more = '&seed=1'] of cases) {
      const page = await browser.newPage();
      await page.goto(`${site.origin}/index.html?experiment=${encodeURIComponent(address)}${more}`);
      await page.waitUntil(`document.body.dataset.refused === 'true'`);
      checkEqual(await page.eval(`(() => { const d = document.getElementById('errorBox');
        return d.open ? d.querySelector('.message').textContent : null; })()`), message, `the error box for ${address}`);
      checkEqual(await page.eval(`document.getElementById('form')`), null, `no window for ${address}`);
      await browser.send('Target.closeTarget', { targetId: page.targetId });
    }
  },

  // An experiment's locked controls look locked: the draw button, a field
  // with a colour of its own and the figure-type group (caption and items)
  // in the system's grey text, as a disabled control of the browser's own;
  // the length control and 次の試行 as before.
  async locked(browser, site) {
    const page = await openPage(browser, `${site.origin}/index.html?experiment=locked.csv&seed=1`);
    const shown = await page.eval(`(() => {
      const probe = document.createElement('span');
      probe.style.color = 'GrayText';
      document.body.appendChild(probe);
      const grey = getComputedStyle(probe).color;
      const color = (selector) => getComputedStyle(document.querySelector(selector)).color === grey;
      return { Button1: color('#Button1'), Edit1: color('#Edit1'), Edit8: color('#Edit8'),
               caption: color('#RadioGroup1 .caption'), item: color('#RadioGroup1 label.item'),
               SpinEdit1: color('#SpinEdit1 input'), Button2: color('#Button2') };
    })()`);
    checkEqual(shown, { Button1: true, Edit1: true, Edit8: true, caption: true, item: true, SpinEdit1: false, Button2: false },
      'grey text on the locked controls only');
  },

  // Every control at its place with its text, colour and font height; the
  // caption as the title; the tab order; the first trial drawn, focused.
  async layout(browser, site) {
    const page = await openPage(browser, site.origin + '/index.html');
    const table = definitionTable();
    checkEqual(await page.eval('document.title'), '基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）', 'caption');
    checkEqual(await page.eval(`(() => { const r = document.getElementById('form').getBoundingClientRect(); return [r.width, r.height]; })()`),
      [1008, 698], 'client area');
    const shown = await page.eval(`(() => Array.from(document.querySelectorAll('[data-control]')).map((e) => {
      const f = document.getElementById('form').getBoundingClientRect(), r = e.getBoundingClientRect(), s = getComputedStyle(e);
      const text = e.tagName === 'INPUT' ? e.value : e.classList.contains('group') ? e.querySelector('.caption').textContent
        : e.classList.contains('spin') ? e.querySelector('input').value : e.textContent;
      return { name: e.dataset.control, left: r.left - f.left, top: r.top - f.top, width: r.width, height: r.height,
               text, color: s.color, fontSize: s.fontSize,
               items: Array.from(e.querySelectorAll('label.item')).map((l) => l.textContent) };
    }))()`);
    const byName = new Map(shown.map((s) => [s.name, s]));
    for (const c of table) {
      if (c.kind === 'SaveDialog') continue;
      const s = byName.get(c.name);
      if (!s) { check(false, `${c.name} is missing`); continue; }
      const box = c.kind === 'Label' ? [s.left, s.top, s.height] : [s.left, s.top, s.width, s.height];
      checkEqual(box, c.kind === 'Label' ? [c.left, c.top, c.height] : [c.left, c.top, c.width, c.height], `${c.name}'s box`);
      if (c.kind === 'Label' || c.kind === 'Edit' || c.kind === 'Button' || c.kind === 'RadioGroup') {
        checkEqual(s.text, c.text, `${c.name}'s text`);
      }
      if (c.kind !== 'Image') checkEqual(s.fontSize, -c.fontHeight + 'px', `${c.name}'s font height`);
      if (colors[c.color]) checkEqual(s.color, colors[c.color], `${c.name}'s colour`);
    }
    checkEqual(byName.get('BitBtn1').text.replace(/\s/g, ''), '閉じる(C)', 'the close button');
    checkEqual(byName.get('RadioGroup1').items, ['2つ上下に', 'ブレンターノ型'], 'the figure types');
    // The composite controls' parts at the form layer's boxes.
    const partsShown = await page.eval(`(() => {
      const f = document.getElementById('form').getBoundingClientRect();
      const box = (e) => { const r = e.getBoundingClientRect(); return [r.left - f.left, r.top - f.top, r.width, r.height]; };
      const parts = {};
      document.querySelectorAll('#RadioGroup1 label.item').forEach((e, i) => { parts['RadioGroup1.' + i] = box(e); });
      parts['SpinEdit1.field'] = box(document.querySelector('#SpinEdit1 input'));
      parts['SpinEdit1.up'] = box(document.querySelector('#SpinEdit1 .arrow.up'));
      parts['SpinEdit1.down'] = box(document.querySelector('#SpinEdit1 .arrow.down'));
      return parts;
    })()`);
    checkEqual(partsShown, Object.fromEntries(partsTable()), 'the composite controls\' parts');

    // The first trial: 50 or 250, focused with its text selected, drawn exactly.
    const first = await length(page);
    check(first === '50' || first === '250', `the first trial starts at ${first}`);
    checkEqual(await activeName(page), 'SpinEdit1', 'the focus at start');
    checkEqual(await page.eval(`${lengthField}.selectionStart === 0 && ${lengthField}.selectionEnd === ${lengthField}.value.length`),
      true, 'the length selected at start');
    await checkCanvasShows(page, { length: first }, 'the first trial');

    // Tab runs through the tab order and wraps; Shift+Tab goes back.
    await page.eval(`document.getElementById('BitBtn1').focus()`);
    const order = [await activeName(page)];
    for (let i = 0; i < 19; ++i) {
      await page.key('Tab', Keys.Tab);
      order.push(await activeName(page));
    }
    const tabOrder = table.filter((c) => c.tab >= 0).sort((a, b) => a.tab - b.tab).map((c) => c.name);
    checkEqual(order, [...tabOrder, tabOrder[0]], 'the tab order');
    await page.key('Tab', { ...Keys.Tab, modifiers: 8 });
    checkEqual(await activeName(page), 'Button2', 'Shift+Tab from the first control');
    // Esc presses nothing; Enter only the focused button.
    const before = await length(page);
    await page.key('Escape', Keys.Escape);
    checkEqual(await page.eval(`!!document.getElementById('form')`), true, 'Esc closes nothing');
    await clickControl(page, 'Edit4');
    await page.key('Enter', Keys.Enter);
    checkEqual([await length(page), await activeName(page)], [before, 'Edit4'], 'Enter in an edit presses nothing');
    checkOnlyOwnRequests(page, site.origin, 'layout');
  },

  // ↑ × 5, the figure type, a bad setting.
  async trial(browser, site) {
    const page = await openPage(browser, site.origin + '/index.html');
    const first = +(await length(page));
    for (let i = 0; i < 5; ++i) await page.key('ArrowUp', Keys.ArrowUp);
    checkEqual(await length(page), String(first + 5), '↑ × 5');
    await checkCanvasShows(page, { length: first + 5 }, '↑ × 5');

    // A click on the up arrow steps once and leaves the focus in the field.
    await page.eval(`document.getElementById('Edit1').focus()`);
    await clickPart(page, 'SpinEdit1.up');
    checkEqual([await length(page), await activeName(page)], [String(first + 6), 'SpinEdit1'], 'a click on the up arrow');
    await page.key('ArrowDown', Keys.ArrowDown);

    // Typing filters what is typed; the text reads as it stands.
    await page.eval(`${lengthField}.select()`);
    await page.key('a', { code: 'KeyA', keyCode: 65, text: 'a' });
    checkEqual(await length(page), String(first + 5), 'a letter typed into the length');
    await page.key('7', { code: 'Digit7', keyCode: 55, text: '7' });
    checkEqual(await length(page), '7', 'a digit typed over the selected length');
    await checkCanvasShows(page, { length: 7 }, 'the typed length');

    // Choosing the Brentano form starts a trial with it.
    await clickPart(page, 'RadioGroup1.1');
    const brentano = await length(page);
    check(brentano === '50' || brentano === '250', `the Brentano trial starts at ${brentano}`);
    checkEqual(await activeName(page), 'SpinEdit1', 'the focus after choosing the figure type');
    await checkCanvasShows(page, { type: 'brentano', length: brentano }, 'the Brentano trial');

    // A bad setting: the error box with the exact message; the page goes on.
    await typeInto(page, 'Edit1', 'abc');
    await clickControl(page, 'Button1');
    checkEqual(await page.eval(`(() => { const d = document.getElementById('errorBox');
      return [d.open, d.querySelector('.caption').textContent, d.querySelector('.message').textContent,
              d.querySelector('button').textContent, !!d.querySelector('svg'), document.activeElement === d.querySelector('button')]; })()`),
      [true, 'muller-lyer', "'abc' は整数ではありません.", 'OK', true, true], 'the error box');
    await page.key('Enter', Keys.Enter);
    checkEqual(await page.eval(`document.getElementById('errorBox').open`), false, 'OK closes the error box');
    await typeInto(page, 'Edit1', '120');
    await clickControl(page, 'Button1');
    checkEqual(await activeName(page), 'SpinEdit1', 'the focus after drawing');
    await page.key('ArrowDown', Keys.ArrowDown);
    await checkCanvasShows(page, { type: 'brentano', length: +brentano - 1, 'shaft-length': 120 }, 'after the error box');

    // C types into an edit but closes from a button; Alt+C closes from anywhere.
    await typeInto(page, 'Edit12', '15');
    await page.key('c', { code: 'KeyC', keyCode: 67, text: 'c' });
    checkEqual([await page.eval(`document.getElementById('Edit12').value`), await page.eval(`!!document.getElementById('form')`)],
      ['15c', true], 'C in an edit');
    await page.eval(`document.getElementById('Button1').focus()`);
    await page.key('c', { code: 'KeyC', keyCode: 67, text: 'c' });
    checkEqual(await page.eval(`[!!document.getElementById('ended'), !document.getElementById('form')]`), [true, true], 'C on a button closes');
    const again = await openPage(browser, site.origin + '/index.html');
    await again.key('c', { code: 'KeyC', keyCode: 67, modifiers: 1 });
    checkEqual(await again.eval(`[!!document.getElementById('ended'), location.pathname]`), [true, '/index.html'], 'Alt+C in the length control closes, in place');
    checkOnlyOwnRequests(page, site.origin, 'trial');
  },

  // A held ↑ key repeats by the keyboard's own repeat, a step for each key
  // event and none of the page's own after the key comes up. (A held arrow
  // button, on the page's 400/100 ms clock, is a row of the scenario table.)
  async heldkey(browser, site) {
    const page = await openPage(browser, site.origin + '/index.html');
    const first = +(await length(page));
    const up = { key: 'ArrowUp', code: 'ArrowUp', windowsVirtualKeyCode: 38, nativeVirtualKeyCode: 38 };
    await page.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...up });
    for (let i = 0; i < 12; ++i) {
      await new Promise((r) => setTimeout(r, 33));
      await page.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', autoRepeat: true, ...up });
    }
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...up });
    checkEqual(+(await length(page)), first + 13, 'a held ↑ key, 1 press and 12 repeats');
    await new Promise((r) => setTimeout(r, 600));
    checkEqual(+(await length(page)), first + 13, 'no step after the held key comes up');
    await checkCanvasShows(page, { length: first + 13 }, 'a held ↑ key');
    checkOnlyOwnRequests(page, site.origin, 'heldkey');
  },

  // Saving downloads the file the desktop builds write.
  async save(browser, site) {
    const page = await openPage(browser, site.origin + '/index.html');
    const downloads = join(work, 'downloads');
    await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
    const settings = { 'fin-angle': 750, 'fin-length': 51, 'fin-width': 3 };
    await typeInto(page, 'Edit11', '750');
    await typeInto(page, 'Edit10', '51');
    await typeInto(page, 'Edit8', '3');
    await clickControl(page, 'Button1');
    const shownLength = await length(page);
    const done = browser.waitFor('Browser.downloadProgress', (p) => p.state === 'completed');
    await clickControl(page, 'Button3');
    await done;
    checkEqual(readdirSync(downloads), ['stimulus.bmp'], 'the downloaded file\'s name');
    const saved = readFileSync(join(downloads, 'stimulus.bmp'));
    check(saved.equals(renderBmp({ ...settings, length: shownLength })), 'the downloaded BMP is byte for byte the renderer\'s');
    checkEqual(await activeName(page), 'Button1', 'the focus after saving');

    await typeInto(page, 'Edit3', 'c:\\folder\\');
    await clickControl(page, 'Button3');
    checkEqual(await page.eval(`document.getElementById('errorBox').querySelector('.message').textContent`),
      'ファイル c:\\folder\\ を作成できません.', 'saving under no name');
    await page.key('Enter', Keys.Enter);
    checkEqual(await activeName(page), 'Button3', 'the focus after a failed save');
    checkOnlyOwnRequests(page, site.origin, 'save');
  },

  // At every device scale factor each stimulus pixel is exactly k × k device
  // pixels on the screen, k = max(1, ⌊ratio⌋); the canvas is laid again when
  // the ratio changes.
  async scale(browser, site) {
    const page = await openPage(browser, site.origin + '/index.html');
    const expected = decodeBmp(renderBmp({ length: await length(page) }));
    for (const ratio of [1, 1.25, 1.5, 2, 3, 1]) {
      await page.send('Emulation.setDeviceMetricsOverride', { width: 1008, height: 698, deviceScaleFactor: ratio, mobile: false });
      // A browser's zoom sends a resize; the emulated ratio sends no event.
      await page.eval(`window.dispatchEvent(new Event('resize'))`);
      const k = Math.max(1, Math.floor(ratio));
      await page.waitUntil(`window.devicePixelRatio === ${ratio} && document.querySelector('#Image1 canvas').width === ${600 * k}
        && Math.round(document.querySelector('#Image1 canvas').getBoundingClientRect().width * ${ratio}) === ${600 * k}`);
      const rect = await page.eval(`(() => { const r = document.querySelector('#Image1 canvas').getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height }; })()`);
      checkEqual([rect.width * ratio, rect.height * ratio].map(Math.round), [600 * k, 400 * k], `the canvas's device size at ${ratio}`);
      const clip = { x: Math.floor(rect.x) - 8, y: Math.max(0, Math.floor(rect.y) - 8), width: 616, height: 416 };
      const shot = decodePng(await page.screenshot(clip));
      const scale = shot.width / clip.width;
      checkEqual(scale, ratio, `the screenshot's scale at ${ratio}`);
      const found = findEnlargement(shot, Math.round((rect.x - clip.x) * ratio), Math.round((rect.y - clip.y) * ratio), expected, k);
      check(!found.error, `at device scale ${ratio} the screen does not show the ${k}× image: ${found.error}`);
    }
    // A step after the change puts only its box, into the new backing store.
    await page.key('ArrowUp', Keys.ArrowUp);
    await checkCanvasShows(page, { length: +(await length(page)) }, 'a step after the scale changes');
  },

  // Inside a study page's frame: no focus taken at start, works once clicked,
  // and closing does not navigate the study page.
  async iframe(browser, site) {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', { width: 1100, height: 800, deviceScaleFactor: 1, mobile: false });
    await page.goto(site.origin + '/study.html');
    const frame = `document.querySelector('iframe').contentDocument`;
    await page.waitUntil(`${frame} && ${frame}.getElementById('form') && ${frame}.getElementById('form').dataset.ready === 'true'`);
    checkEqual(await page.eval(`document.activeElement.id`), 'participant', 'the study page keeps its focus');
    const { x, y } = await page.eval(`(() => { const f = document.querySelector('iframe').getBoundingClientRect();
      const r = ${frame}.querySelector('#Image1').getBoundingClientRect();
      return { x: f.left + r.left + 50, y: f.top + r.top + 50 }; })()`);
    await page.click(x, y);
    checkEqual(await page.eval(`${frame}.activeElement === ${frame}.querySelector('#SpinEdit1 input')`), true,
      'a click into the frame gives the length control the focus');
    const first = +(await page.eval(`${frame}.querySelector('#SpinEdit1 input').value`));
    await page.key('ArrowUp', Keys.ArrowUp);
    checkEqual(+(await page.eval(`${frame}.querySelector('#SpinEdit1 input').value`)), first + 1, '↑ in the frame');
    await checkCanvasShows(page, { length: first + 1 }, 'the framed page', frame);
    const close = await page.eval(`(() => { const f = document.querySelector('iframe').getBoundingClientRect();
      const r = ${frame}.getElementById('BitBtn1').getBoundingClientRect();
      return { x: f.left + r.left + r.width / 2, y: f.top + r.top + r.height / 2 }; })()`);
    await page.click(close.x, close.y);
    checkEqual(await page.eval(`[location.pathname, !!${frame}.getElementById('ended'), !${frame}.getElementById('form')]`),
      ['/study.html', true, true], 'closing inside the frame');
    checkOnlyOwnRequests(page, site.origin, 'iframe');
  },

  // The one-file build from file://.
  async single(browser) {
    const url = pathToFileURL(args.single).href;
    const page = await openPage(browser, url);
    const first = await length(page);
    await page.key('ArrowDown', Keys.ArrowDown);
    await checkCanvasShows(page, { length: +first - 1 }, 'the one-file page');
    checkOnlyOwnRequests(page, url, 'one file');
  },
};

// The benchmark: in the page, a key press in the length control until the
// canvas holds the new image, against one draw pass measured in the same page.
async function bench(browser, site) {
  const page = await openPage(browser, site.origin + '/index.html');
  // ↑ and ↓ in turn, so that the length stays at 50 and 51 as in the
  // baseline. Rounds of each in turn, the fastest round of each counted: the
  // machine's other work then weighs on neither.
  await typeInto(page, 'Edit4', '50');
  await typeInto(page, 'Edit13', '50');
  await clickControl(page, 'Button2');
  const r = await page.eval(`(() => {
    const field = ${lengthField};
    const canvas = document.querySelector('#Image1 canvas').getContext('2d');
    const press = (key) => field.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    // A page's clock ticks in steps of 0.1 ms: 30 keys a round keep that
    // within 4 us a key.
    const n = 30;
    let keypress = Infinity, draw = Infinity;
    for (let round = 0; round < 100; ++round) {
      const t0 = performance.now();
      for (let i = 0; i < n; ++i) press(i % 2 ? 'ArrowDown' : 'ArrowUp');
      // The last put has reached the canvas's pixels.
      canvas.getImageData(0, 0, 1, 1);
      keypress = Math.min(keypress, (performance.now() - t0) / n);
      draw = Math.min(draw, _ml_time_draw_passes(n) / n);
    }
    return { keypress, draw, length: field.value };
  })()`);
  if (r.length !== '50') throw new Error('the keys did not keep the length at 50 and 51');
  console.log(`keypress to canvas: ${(r.keypress * 1000).toFixed(1)} us; one draw pass in the page: ${(r.draw * 1000).toFixed(1)} us; ratio ${(r.keypress / r.draw).toFixed(2)} (target <= 2)`);
}

const study = `<!doctype html><html><head><meta charset="utf-8"><title>study</title></head>
<body><p>A study page</p><input id="participant" autofocus>
<iframe src="/index.html" width="1010" height="700" style="border:0"></iframe></body></html>`;

const browser = await Browser.launch();
const site = await serveFolder(args.page, {
  '/study.html': study, '/bad-conditions.csv': 'fin-angle\r\n15\r\nabc\r\n', '/locked.csv': 'fin-angle\r\n15\r\n',
});
// The benchmark runs only when asked for by name.
await runScenarios({ ...scenarios, bench }, {
  browser, site, work,
  skip: (name) => (name === 'bench' && args.scenario !== 'bench') || (name === 'single' && !existsSync(args.single || '')),
});
