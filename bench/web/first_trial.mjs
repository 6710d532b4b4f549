// Time from a cold load (nothing cached) to the first trial drawn, in headless
// Chromium: the window page served as a folder and the one-file page, over
// the loopback and over a slow connection, each against a bare page that
// shows one 600×400 image loaded the same way in the same run.
//
//   node first_trial.mjs --page DIR --single FILE
//
// DIR is the folder build (index.html), FILE the one-file build.

import { readFileSync } from 'node:fs';
import { Browser } from '../../tests/web/cdp.mjs';
import { args } from '../../tests/web/e2e_run.mjs';
import { serveFolder } from '../../tests/web/static_server.mjs';

const bare = `<!doctype html><html><head><meta charset="utf-8"><title>bare</title></head>
<body><canvas width="600" height="400"></canvas><script>
const context = document.querySelector('canvas').getContext('2d');
context.putImageData(new ImageData(new Uint8ClampedArray(600 * 400 * 4).fill(255), 600, 400), 0, 0);
window.mlShownAt = performance.now();
</script></body></html>`;

// The page's window is up once its form is marked ready, which it is after
// the first trial is drawn; the moment is taken as the mark is set.
const watchReady = `new MutationObserver((changes, observer) => {
  const form = document.getElementById('form');
  if (form && form.dataset.ready === 'true') { window.mlShownAt = performance.now(); observer.disconnect(); }
}).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['data-ready'] });`;

// A connection of a participant at home on a poor line.
const slow = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

// Milliseconds from the start of the navigation until the first image shows;
// the fastest of a few loads, each in a fresh tab with the cache disabled.
async function firstShown(browser, url, network) {
  let best = Infinity;
  for (let round = 0; round < 3; ++round) {
    const page = await browser.newPage();
    await page.send('Network.setCacheDisabled', { cacheDisabled: true });
    if (network) await page.send('Network.emulateNetworkConditions', network);
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: watchReady });
    await page.goto(url);
    await page.waitUntil('window.mlShownAt !== undefined', 60000);
    best = Math.min(best, await page.eval('window.mlShownAt'));
    await browser.send('Target.closeTarget', { targetId: page.targetId });
  }
  return best;
}

const browser = await Browser.launch();
const site = await serveFolder(args.page, { '/bare.html': bare, '/single.html': readFileSync(args.single, 'utf8') });
try {
  for (const [connection, network] of [['loopback', null], ['slow connection (1.6 Mbit/s, 150 ms)', slow]]) {
    const baseline = await firstShown(browser, site.origin + '/bare.html', network);
    for (const [name, path] of [['window page', '/index.html'], ['one-file page', '/single.html']]) {
      const ms = await firstShown(browser, site.origin + path, network);
      console.log(`first trial, ${name}, ${connection}: ${ms.toFixed(0)} ms; bare page ${baseline.toFixed(0)} ms; ratio ${(ms / baseline).toFixed(2)}`);
    }
  }
} finally {
  site.close();
  await browser.close();
}
