// The browsers the page's tests run in, behind one small interface, so that a
// test is written once and runs in each: headless Chromium over the DevTools
// protocol (cdp.mjs) or headless Firefox over WebDriver BiDi (bidi.mjs).
//
//   const browser = await launchBrowser('chromium' | 'firefox');
//   const page = await browser.newPage({ width, height, ratio });
//   await page.goto(url); await page.eval(expression); await page.evalAsUser(expression); await page.waitUntil(expression);
//   await page.keyDown('ArrowUp', { repeat }); await page.keyUp('ArrowUp'); await page.press('Enter');
//   await page.mouse('move' | 'down' | 'up', { x, y });   // CSS pixels of the viewport
//   const png = await page.screenshot({ x, y, width, height });   // CSS box, device pixels
//   await page.keyStroke({ key, code, keyCode, text, modifiers });   // a key as scenarios.mjs parses one
//   await page.allowClipboard(); await browser.allowDownloads(folder, (name, path) => …);
//   page.requests (every URL asked for), page.consoleErrors; await page.close(); await browser.close();

import { Browser as Chromium } from './cdp.mjs';

/** Keys by their DOM names: what Chromium's key events carry. */
const chromiumKeys = {
  ArrowUp: { code: 'ArrowUp', keyCode: 38 },
  ArrowDown: { code: 'ArrowDown', keyCode: 40 },
  ArrowLeft: { code: 'ArrowLeft', keyCode: 37 },
  ArrowRight: { code: 'ArrowRight', keyCode: 39 },
  Enter: { code: 'Enter', keyCode: 13, text: '\r' },
  Tab: { code: 'Tab', keyCode: 9 },
  Escape: { code: 'Escape', keyCode: 27 },
  ' ': { code: 'Space', keyCode: 32, text: ' ' },
};

function chromiumKey(key) {
  const known = chromiumKeys[key];
  if (known) return { key, ...known };
  if (/^[a-z0-9]$/i.test(key)) {
    return { key, code: (/[0-9]/.test(key) ? 'Digit' : 'Key') + key.toUpperCase(), keyCode: key.toUpperCase().charCodeAt(0), text: key };
  }
  throw new Error(`no key ${key}`);
}

class ChromiumPage {
  constructor(page) {
    this.page = page;
    this.cdp = page; // the protocol itself, for what only Chromium offers
  }

  get requests() { return this.page.requests; }
  get consoleErrors() { return this.page.consoleErrors; }
  goto(url) { return this.page.goto(url); }
  eval(expression) { return this.page.eval(expression); }
  // As if the user had just acted (what writing the clipboard needs).
  async evalAsUser(expression) {
    const r = await this.page.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true, userGesture: true });
    if (r.exceptionDetails) throw new Error('in page: ' + (r.exceptionDetails.exception ? r.exceptionDetails.exception.description : r.exceptionDetails.text));
    return r.result.value;
  }
  waitUntil(expression, timeout) { return this.page.waitUntil(expression, timeout); }

  async keyDown(name, { repeat = false } = {}) {
    const { key, code, keyCode, text } = chromiumKey(name);
    await this.page.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', key, code, text, autoRepeat: repeat,
      windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
  }

  async keyUp(name) {
    const { key, code, keyCode } = chromiumKey(name);
    await this.page.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
  }

  async press(name) {
    await this.keyDown(name);
    await this.keyUp(name);
  }

  // modifiers: alt 1, ctrl 2, shift 8 (the DevTools protocol's bits).
  async keyStroke({ key, code, keyCode, text, modifiers = 0 }) {
    const base = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers };
    await this.page.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', text, unmodifiedText: text, ...base });
    await this.page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
  }

  allowClipboard(origin) {
    return this.page.browser.send('Browser.grantPermissions', { origin, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  }

  async mouse(action, { x, y }) {
    const type = { move: 'mouseMoved', down: 'mousePressed', up: 'mouseReleased' }[action];
    await this.page.send('Input.dispatchMouseEvent', { type, x, y, button: action === 'move' ? 'none' : 'left',
      buttons: action === 'down' ? 1 : 0, clickCount: 1 });
  }

  screenshot(clip) { return this.page.screenshot(clip); }

  close() { return this.page.browser.send('Target.closeTarget', { targetId: this.page.targetId }).catch(() => {}); }
}

class ChromiumBrowser {
  constructor(browser) {
    this.name = 'chromium';
    this.browser = browser;
  }

  async newPage({ width, height, ratio }) {
    const page = await this.browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile: false });
    return new ChromiumPage(page);
  }

  // Downloads land in `folder`; saved(name, path) for each one complete, under
  // the name the page gave it.
  async allowDownloads(folder, saved) {
    if (!this.downloadNames) {
      this.downloadNames = new Map();
      this.browser.on('Browser.downloadWillBegin', (p) => this.downloadNames.set(p.guid, p.suggestedFilename));
      this.browser.on('Browser.downloadProgress', (p) => {
        const name = this.downloadNames.get(p.guid);
        if (p.state === 'completed' && name !== undefined) this.saved(name, `${this.downloadFolder}/${p.guid}`);
      });
    }
    this.downloadFolder = folder;
    this.saved = saved;
    await this.browser.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true });
  }

  close() { return this.browser.close(); }
}

export async function launchBrowser(name = 'chromium') {
  if (name === 'chromium') return new ChromiumBrowser(await Chromium.launch());
  if (name === 'firefox') {
    const { FirefoxBrowser } = await import('./bidi.mjs');
    return FirefoxBrowser.launch();
  }
  throw new Error(`no browser ${name}`);
}
