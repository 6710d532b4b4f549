// Headless Chromium driven through the DevTools protocol over a pipe
// (--remote-debugging-pipe: commands on fd 3, events and replies on fd 4, each
// message JSON ended by a NUL byte). Needs nothing beyond Node.js.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class Browser {
  static async launch(chromium = process.env.ML_CHROMIUM || '/usr/bin/chromium') {
    const profile = mkdtempSync(join(tmpdir(), 'ml-chromium-'));
    const child = spawn(chromium, [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--hide-scrollbars', '--mute-audio', `--user-data-dir=${profile}`, '--remote-debugging-pipe',
      'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    // The first reply shows the pipe is up.
    await browser.send('Browser.getVersion');
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.stderr = '';
    child.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end = buffer.indexOf(0); end >= 0; end = buffer.indexOf(0)) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
    child.on('exit', () => {
      for (const { reject } of this.pending.values()) reject(new Error('chromium exited\n' + this.stderr));
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!call) return;
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of [...this.listeners]) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // Calls listener(params) for each event of that name (from that session);
  // returns a function that stops it.
  on(method, listener, sessionId = undefined) {
    const wrapped = (m) => {
      if (m.method === method && (sessionId === undefined || m.sessionId === sessionId)) listener(m.params);
    };
    this.listeners.push(wrapped);
    return () => { this.listeners = this.listeners.filter((l) => l !== wrapped); };
  }

  waitFor(method, predicate = () => true, sessionId = undefined, timeout = 15000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => { stop(); reject(new Error('timed out waiting for ' + method)); }, timeout);
      const stop = this.on(method, (params) => {
        if (!predicate(params)) return;
        clearTimeout(timer);
        stop();
        resolve(params);
      }, sessionId);
    });
  }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Network.enable');
    // As the one window on a desktop: shown (so it renders frames) and focused.
    await page.send('Page.bringToFront');
    await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
    return page;
  }

  async close() {
    const exited = this.child.exitCode !== null ? Promise.resolve()
      : new Promise((resolve) => this.child.once('exit', resolve));
    this.send('Browser.close').catch(() => {});
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(timer);
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

export class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.requests = [];
    this.consoleErrors = [];
    browser.on('Network.requestWillBeSent', (p) => this.requests.push(p.request.url), sessionId);
    browser.on('Runtime.exceptionThrown', (p) => this.consoleErrors.push(p.exceptionDetails.text +
      ' ' + (p.exceptionDetails.exception ? p.exceptionDetails.exception.description : '')), sessionId);
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async goto(url) {
    const loaded = this.browser.waitFor('Page.loadEventFired', () => true, this.sessionId);
    await this.send('Page.navigate', { url });
    await loaded;
  }

  // The value of a JavaScript expression (awaited if a promise).
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) {
      throw new Error('in page: ' + (r.exceptionDetails.exception ? r.exceptionDetails.exception.description : r.exceptionDetails.text));
    }
    return r.result.value;
  }

  async waitUntil(expression, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
      if (await this.eval(`!!(${expression})`)) return;
      if (Date.now() > end) throw new Error('timed out waiting until ' + expression);
      await new Promise((r) => setTimeout(r, 20));
    }
  }

  // A key as the keyboard gives it: down (with its text, if any), then up.
  async key(key, { code = key, keyCode = 0, text, modifiers = 0 } = {}) {
    const base = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers };
    await this.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', text, ...base });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
  }

  async click(x, y) {
    const base = { x, y, button: 'left', clickCount: 1 };
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...base });
    await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...base });
  }

  async screenshot(clip) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png', clip: { ...clip, scale: 1 } });
    return Buffer.from(data, 'base64');
  }
}

export const Keys = {
  ArrowUp: { key: 'ArrowUp', keyCode: 38 },
  ArrowDown: { key: 'ArrowDown', keyCode: 40 },
  Tab: { key: 'Tab', keyCode: 9 },
  Enter: { key: 'Enter', keyCode: 13, text: '\r' },
  Escape: { key: 'Escape', keyCode: 27 },
};
