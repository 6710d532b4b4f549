// Headless Firefox (Debian's firefox-esr) driven over WebDriver BiDi, the
// W3C protocol, on a WebSocket: Node's own (run node with
// --experimental-websocket). Offers what browsers.mjs describes.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Keys by their DOM names, as WebDriver's key actions name them.
const webDriverKeys = {
  ArrowUp: '\uE013', ArrowDown: '\uE015', ArrowLeft: '\uE012', ArrowRight: '\uE014',
  Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', Backspace: '\uE003', End: '\uE010', F4: '\uE034',
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
};
const webDriverKey = (key) => webDriverKeys[key] || (key.length === 1 ? key : (() => { throw new Error(`no key ${key}`); })());

// A value the page returned, as JSON: every value crosses as JSON.stringify's text.
function valueOf(result) {
  if (result.type === 'exception') {
    throw new Error('in page: ' + (result.exceptionDetails.text || JSON.stringify(result.exceptionDetails)));
  }
  const text = result.result.value;
  return text === undefined ? undefined : JSON.parse(text);
}

export class FirefoxBrowser {
  static async launch(firefox = process.env.ML_FIREFOX || '/usr/bin/firefox-esr') {
    if (typeof WebSocket !== 'function') throw new Error('run node with --experimental-websocket');
    const profile = mkdtempSync(join(tmpdir(), 'ml-firefox-'));
    // Quiet: nothing fetched but what a page asks for, downloads saved without asking.
    writeFileSync(join(profile, 'user.js'), [
      'user_pref("browser.shell.checkDefaultBrowser", false);',
      'user_pref("app.update.auto", false);',
      'user_pref("datareporting.policy.dataSubmissionEnabled", false);',
      'user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);',
      'user_pref("browser.safebrowsing.update.enabled", false);',
      'user_pref("network.captive-portal-service.enabled", false);',
      'user_pref("network.connectivity-service.enabled", false);',
      'user_pref("ui.key.menuAccessKeyFocuses", false);',
      // No tab icon: the browser's own request for /favicon.ico is no page's.
      'user_pref("browser.chrome.site_icons", false);',
      // A download opens no panel that would take the keys meant for the page.
      'user_pref("browser.download.alwaysOpenPanel", false);',
      'user_pref("browser.download.panel.shown", true);',
    ].join('\n') + '\n');
    const child = spawn(firefox, ['--headless', '--no-remote', '--profile', profile, '--remote-debugging-port=0'], { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, MOZ_CRASHREPORTER_DISABLE: '1' } });
    let stderr = '';
    const url = await new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('firefox did not start WebDriver BiDi\n' + stderr)), 30000);
      child.stderr.on('data', (d) => {
        stderr = (stderr + d).slice(-4000);
        const m = stderr.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
        if (m) { clearTimeout(timer); resolve(m[1]); }
      });
      child.on('exit', () => reject(new Error('firefox exited\n' + stderr)));
    });
    const socket = new WebSocket(url.replace(/\/$/, '') + '/session');
    await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = () => reject(new Error('no WebSocket to ' + url)); });
    const browser = new FirefoxBrowser(child, profile, socket);
    await browser.send('session.new', { capabilities: {} });
    await browser.send('session.subscribe', { events: ['network.beforeRequestSent', 'log.entryAdded',
      'browsingContext.downloadWillBegin', 'browsingContext.downloadEnd'] });
    return browser;
  }

  constructor(child, profile, socket) {
    this.name = 'firefox';
    this.child = child;
    this.profile = profile;
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    socket.onmessage = (event) => {
      const message = JSON.parse(event.data);
      if (message.id !== undefined) {
        const call = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (!call) return;
        if (message.type === 'error') call.reject(new Error(`${call.method}: ${message.error}: ${message.message}`));
        else call.resolve(message.result);
        return;
      }
      for (const listener of [...this.listeners]) listener(message);
    };
  }

  send(method, params = {}) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.socket.send(JSON.stringify({ id, method, params }));
    });
  }

  on(method, listener) {
    const wrapped = (m) => { if (m.method === method) listener(m.params); };
    this.listeners.push(wrapped);
    return () => { this.listeners = this.listeners.filter((l) => l !== wrapped); };
  }

  async newPage({ width, height, ratio }) {
    const { context } = await this.send('browsingContext.create', { type: 'tab' });
    await this.send('browsingContext.setViewport', { context, viewport: { width, height }, devicePixelRatio: ratio });
    return new FirefoxPage(this, context);
  }

  // Downloads land in `folder`; saved(name, path) for each one complete, under
  // the name the page gave it.
  async allowDownloads(folder, saved) {
    if (!this.downloadNames) {
      this.downloadNames = new Map();
      this.on('browsingContext.downloadWillBegin', (p) => this.downloadNames.set(p.url, p.suggestedFilename));
      this.on('browsingContext.downloadEnd', (p) => {
        const name = this.downloadNames.get(p.url); // (a page's download has no navigation id)
        if (p.status === 'complete' && name !== undefined) this.saved(name, p.filepath);
      });
    }
    this.saved = saved;
    await this.send('browser.setDownloadBehavior', { downloadBehavior: { type: 'allowed', destinationFolder: folder } });
  }

  async close() {
    const exited = this.child.exitCode !== null ? Promise.resolve() : new Promise((resolve) => this.child.once('exit', resolve));
    this.send('browser.close').catch(() => {});
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(timer);
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

class FirefoxPage {
  constructor(browser, context) {
    this.browser = browser;
    this.context = context;
    this.requests = [];
    this.consoleErrors = [];
    this.stops = [
      browser.on('network.beforeRequestSent', (p) => { if (p.context === context) this.requests.push(p.request.url); }),
      browser.on('log.entryAdded', (p) => {
        if (p.source && p.source.context === context && p.type === 'javascript' && p.level === 'error') this.consoleErrors.push(p.text);
      }),
    ];
  }

  async goto(url) {
    await this.browser.send('browsingContext.navigate', { context: this.context, url, wait: 'complete' });
  }

  async eval(expression, userActivation = false) {
    const result = await this.browser.send('script.evaluate', {
      expression: `(async () => JSON.stringify(await (${expression})))()`,
      target: { context: this.context }, awaitPromise: true, userActivation });
    return valueOf(result);
  }

  // As if the user had just acted (what writing the clipboard needs).
  evalAsUser(expression) { return this.eval(expression, true); }

  async waitUntil(expression, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
      if (await this.eval(`!!(${expression})`)) return;
      if (Date.now() > end) throw new Error('timed out waiting until ' + expression);
      await new Promise((r) => setTimeout(r, 20));
    }
  }

  keyActions(actions) {
    return this.browser.send('input.performActions', { context: this.context, actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  // A key already down goes down again as the keyboard's repeat (WebDriver
  // marks it so), whether or not { repeat: true } says it.
  keyDown(name) { return this.keyActions([{ type: 'keyDown', value: webDriverKey(name) }]); }
  keyUp(name) { return this.keyActions([{ type: 'keyUp', value: webDriverKey(name) }]); }
  press(name) {
    const value = webDriverKey(name);
    return this.keyActions([{ type: 'keyDown', value }, { type: 'keyUp', value }]);
  }

  // A key as scenarios.mjs parses one; modifiers: alt 1, ctrl 2, shift 8.
  keyStroke({ key, modifiers = 0 }) {
    const held = [[1, 'Alt'], [2, 'Control'], [8, 'Shift']].filter(([bit]) => modifiers & bit).map(([, k]) => webDriverKey(k));
    const value = webDriverKey(key);
    return this.keyActions([
      ...held.map((v) => ({ type: 'keyDown', value: v })),
      { type: 'keyDown', value }, { type: 'keyUp', value },
      ...[...held].reverse().map((v) => ({ type: 'keyUp', value: v })),
    ]);
  }

  // The page may write the clipboard while the user acts (script.evaluate's user activation).
  allowClipboard() { return Promise.resolve(); }

  mouse(action, { x, y }) {
    const step = action === 'move' ? { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }
      : { type: action === 'down' ? 'pointerDown' : 'pointerUp', button: 0 };
    return this.browser.send('input.performActions', { context: this.context,
      actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [step] }] });
  }

  // Files given to the file input the selector finds, as the file chooser
  // gives them (absolute paths).
  async setFiles(selector, files) {
    const found = await this.browser.send('script.evaluate', { expression: `document.querySelector(${JSON.stringify(selector)})`,
      target: { context: this.context }, awaitPromise: false });
    await this.browser.send('input.setFiles', { context: this.context, element: { sharedId: found.result.sharedId }, files });
  }

  async screenshot({ x, y, width, height }) {
    const { data } = await this.browser.send('browsingContext.captureScreenshot', { context: this.context,
      origin: 'viewport', clip: { type: 'box', x, y, width, height } });
    return Buffer.from(data, 'base64');
  }

  async close() {
    this.stops.forEach((stop) => stop());
    await this.browser.send('browsingContext.close', { context: this.context }).catch(() => {});
  }
}
