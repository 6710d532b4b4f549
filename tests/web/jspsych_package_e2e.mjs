// The trial type as it ships: the example timeline from disk (file://), and
// the JATOS study archive, its structure against what JATOS's import reads
// and its study page run against a stand-in jatos.js that records the calls
// (JATOS itself needs Java 11, which Debian 12 lacks). Both runs' data go
// through muller-lyer-render --summary, every row naming its participant.
//
//   node jspsych_package_e2e.mjs --browser chromium|firefox --staged DIR --jzip FILE --render PROGRAM [--scenario NAME]
//
// --staged is the jspsych/ folder tools/stage-jspsych.sh wrote, --jzip the
// archive tools/package-jatos.sh wrote from it.

import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './browsers.mjs';
import { args, check, checkEqual, runScenarios } from './e2e_run.mjs';
import { serveFolder } from './static_server.mjs';

const work = mkdtempSync(join(tmpdir(), 'ml-jspsych-package-'));
const trials = 16; // 4 fin angles × 2 initial lengths × 2 repetitions

// Steps every trial once up and confirms it, as a participant would: each
// trial shows a new canvas, marked here once answered.
async function answerAll(page) {
  const fresh = `document.querySelector('#muller-lyer-stimulus canvas:not([data-answered])')`;
  for (let i = 0; i < trials; ++i) {
    await page.waitUntil(fresh);
    await page.eval(`${fresh}.dataset.answered = 'yes'`);
    await page.press('ArrowUp');
    await page.press('Enter');
  }
}

// The summary of a CSV: each fin angle's row, its last eight numbers.
function summary(csvText, name) {
  const csv = join(work, name);
  writeFileSync(csv, csvText);
  const table = execFileSync(args.render, ['--summary', csv, '-o', join(work, name + '.png')], { encoding: 'utf8' });
  // The first table, the PSE per condition (the class's and participants'
  // figures follow it after a blank line).
  return Object.fromEntries(table.split('\n\n')[0].trim().split('\n').slice(1).map((line) => {
    const cells = line.trim().split(/\s+/);
    return [cells[0], cells.slice(-8).join(' ')];
  }));
}

// The participant cell of each row of jsPsych's CSV (every cell quoted).
function participantsOf(csvText) {
  const [header, ...rows] = csvText.trim().split(/\r?\n/)
    .map((line) => [...line.matchAll(/"((?:[^"]|"")*)"/g)].map((m) => m[1].replace(/""/g, '"')));
  return rows.map((row) => row[header.indexOf('participant')]);
}

// Every condition from 50 and from 250, twice each, one step up.
const expectedSummary = Object.fromEntries([15, 30, 45, 60].map((a) =>
  [`fin_angle=${a}`, '150 2 51.00 2 251.00 4 151.00 +1.00']));

const scenarios = {
  async example(browser) {
    const page = await browser.newPage({ width: 1008, height: 698, ratio: 1 });
    await page.goto(pathToFileURL(join(resolve(args.staged), 'example.html')).href);
    await answerAll(page);
    await page.waitUntil(`document.querySelector('#jspsych-data-display')`);
    const shown = await page.eval(`document.querySelector('#jspsych-data-display').textContent`);
    checkEqual(shown.trim().split(/\r?\n/).length, trials + 1, 'the data shown at the end: a header and a row a trial');
    checkEqual(summary(shown, 'example.csv'), expectedSummary, 'the summary of the data shown');
    const codes = new Set(participantsOf(shown));
    check(codes.size === 1 && /^P-[0-9a-f]{8}$/.test([...codes][0]), `every row the run's own participant code: ${[...codes]}`);
    checkEqual(page.requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:')), [],
      'requests that leave the disk');
    checkEqual(page.consoleErrors, [], 'script errors');
    await page.close();
  },

  async jatos(browser) {
    const unpacked = join(work, 'jzip');
    execFileSync('mkdir', ['-p', unpacked]);
    execFileSync('cmake', ['-E', 'tar', 'xf', resolve(args.jzip)], { cwd: unpacked });
    const entries = readdirSync(unpacked).sort();
    const jas = entries.filter((e) => e.endsWith('.jas'));
    checkEqual(jas.length, 1, 'one study description (.jas) in the archive');
    const study = JSON.parse(readFileSync(join(unpacked, jas[0]), 'utf8'));
    const uuid = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;
    checkEqual(study.version, '3', 'the .jas version');
    check(uuid.test(study.data.uuid), `the study's uuid ${study.data.uuid}`);
    check(typeof study.data.title === 'string' && study.data.title.length > 0, 'the study has a title');
    checkEqual(entries, [jas[0], study.data.dirName].sort(), 'the archive holds the .jas and the study assets folder');
    checkEqual(study.data.componentList.length, 1, 'one component');
    const component = study.data.componentList[0];
    check(uuid.test(component.uuid) && component.uuid !== study.data.uuid, `the component's uuid ${component.uuid}`);
    const assets = join(unpacked, study.data.dirName);
    check(existsSync(join(assets, component.htmlFilePath)), `the component's page ${component.htmlFilePath} is in the assets`);
    check(!existsSync(join(assets, 'jatos.js')), 'no jatos.js of our own: JATOS serves it');

    // The study page as JATOS serves it, with a jatos.js that records the
    // calls; ?fail=A,B,… rejects those appends (0 the first), ?fail=N- every
    // one from the Nth on.
    const standIn = `window.jatosCalls = [];
      const fail = new URLSearchParams(location.search).get('fail') || '';
      let appends = 0;
      const rejects = (n) => fail.split(',').some((f) => f !== '' && (f.endsWith('-') ? n >= +f.slice(0, -1) : n === +f));
      window.jatos = {
        onLoad(callback) { window.addEventListener('load', () => setTimeout(callback, 0)); },
        appendResultData(data) {
          const stored = !rejects(appends++);
          jatosCalls.push(['appendResultData', data, stored]);
          return stored ? Promise.resolve() : Promise.reject(new Error('stand-in: not stored'));
        },
        submitResultData(data) { jatosCalls.push(['submitResultData', data]); return Promise.resolve(); },
        endStudy(...a) { jatosCalls.push(['endStudy', ...a]); return Promise.resolve(); },
        endStudyAjax(...a) { jatosCalls.push(['endStudyAjax', ...a]); return Promise.resolve(); },
        studyResultId: 4711,
      };`;
    writeFileSync(join(assets, 'jatos.js'), standIn);
    const site = await serveFolder(assets);
    try {
      // Each case: the appends rejected; the trials JATOS ends up with; how
      // the study ends. A rejected append's rows go again, in order, with the
      // header first, and a study that could not store them all ends failed,
      // saying so on the page.
      const notStored = (n) => `データを保存できませんでした（${n} 試行分）。このページを閉じずに、実験者に連絡してください。`;
      const cases = [
        { fail: '', stored: trials, end: ['endStudy'], shown: null },
        { fail: '0,5,6,15', stored: trials, end: ['endStudy'], shown: null },
        { fail: '3-', stored: 3, end: ['endStudyAjax', false, '結果データを保存できませんでした（13 試行分）'], shown: notStored(13) },
      ];
      for (const c of cases) {
        const what = `appends rejected: '${c.fail}'`;
        const page = await browser.newPage({ width: 1008, height: 698, ratio: 1 });
        await page.goto(`${site.origin}/${component.htmlFilePath}?fail=${c.fail}`);
        await answerAll(page);
        await page.waitUntil(`jatosCalls.some((c) => c[0].startsWith('endStudy'))`);
        const calls = await page.eval('jatosCalls');
        const appends = calls.filter((call) => call[0] === 'appendResultData');
        if (c.fail === '') {
          checkEqual(appends.length, trials, 'a trial appended as it ends');
        }
        checkEqual(calls.filter((call) => call[0] !== 'appendResultData'), [c.end], `${what}: how the study ends`);
        checkEqual(calls[calls.length - 1][0], c.end[0], `${what}: the study ends after the last append`);
        const data = appends.filter((call) => call[2]).map((call) => call[1]).join('');
        const lines = data.split('\r\n');
        checkEqual(lines.length - 2, c.stored, `${what}: the trials stored`);
        checkEqual(lines.map((line) => line.includes('final_length')).indexOf(true), 0, `${what}: the header first`);
        checkEqual(lines.filter((line) => line.includes('final_length')).length, 1, `${what}: one header`);
        if (c.stored === trials) {
          checkEqual(summary(data, 'jatos.csv'), expectedSummary, `${what}: the summary of the result data JATOS keeps`);
          checkEqual([...new Set(participantsOf(data))], ['4711'], `${what}: the study result id as every row's participant`);
        }
        checkEqual(await page.eval(`(document.getElementById('data-not-stored') || {}).textContent || null`), c.shown,
          `${what}: what the participant is told`);
        checkEqual(page.requests.filter((url) => !url.startsWith(site.origin) && !url.startsWith('data:')), [],
          'requests that leave the origin');
        checkEqual(page.consoleErrors, [], `${what}: script errors`);
        await page.close();
      }
    } finally {
      site.close();
    }
  },
};

const browser = await launchBrowser(args.browser || 'chromium');
const none = { close() {} };
await runScenarios(scenarios, { browser, site: none, work });
