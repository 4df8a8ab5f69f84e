// The three browser engines for the browser tests and the benchmark, each
// from Debian's packages (nothing is downloaded):
//   chromium  /usr/bin/chromium, headless, driven by playwright-core
//   firefox   /usr/bin/firefox-esr, headless, through WebDriver BiDi
//             (puppeteer-core)
//   webkit    WebKitGTK's MiniBrowser in automation mode, through
//             WebKitWebDriver (WebDriver classic over HTTP, spoken here with
//             fetch), on a private Xvfb of its own
//             (tests/support/private_x_server.sh).
// Every engine is used through the same small page interface (Page below),
// so a test is written once and runs per engine. SW_ENGINES=chromium,webkit
// picks engines (all three by default). Each test file starts one browser
// per engine with a fresh profile.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url)); // web/tools
export const root = path.resolve(here, '..', '..');
export const pagePath = process.env.SW_WEB_PAGE || path.join(root, 'build', 'web', 'sternwippe.html');
export const pageUrl = pathToFileURL(pagePath).href;

const Viewport = { width: 1040, height: 740 };

// What each engine can do for a test, as found on Debian 12's builds. A test
// that needs a capability an engine lacks skips there, naming the reason.
//   clipboardImage  what a click on an export button does with a PNG:
//                   'read'    written, and read back by the page
//                   'written' written; the test cannot read it back
//                   'refused' the browser refuses; the page's message
//   touch           touch input through the driver
//   requests        the driver sees (and refuses) every request
//   download        the driver receives downloads
//   throttle        the processor can be slowed (DevTools protocol)
export const Engines = [
  { name: 'chromium', clipboardImage: 'read', touch: true, requests: true, download: true, throttle: true },
  // Firefox accepts the picture, but headless it keeps none to read back.
  { name: 'firefox', clipboardImage: 'written', touch: true, requests: true, download: false, throttle: false },
  // WebKit accepts the picture, but its clipboard.read() would wait for a
  // paste tap; WebKitWebDriver on Linux turns touch input into mouse events
  // (WebKitGTK has no touch events without a touch screen) and sees no
  // requests.
  { name: 'webkit', clipboardImage: 'written', touch: false, requests: false, download: false, throttle: false },
].filter((engine) => !process.env.SW_ENGINES || process.env.SW_ENGINES.split(',').includes(engine.name));

// Every request other than file:, data: and blob: is refused where the
// driver sees requests.
const Local = (url) => /^(file|data|blob):/.test(url);

// The page's own record of errors (window.onerror, unhandled rejections,
// console.error), written by page.html's first script.
const PageErrors = () => (window.sternwippeErrors || ['no error record: the page did not load']).slice();

// --- Chromium (playwright-core) --------------------------------------------
const ChromiumArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

class ChromiumPage {
  constructor(browser, page) {
    this.browser = browser;
    this.page = page;
    this.blocked = [];
    this.driverErrors = [];
    page.on('pageerror', (error) => this.driverErrors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.driverErrors.push(message.text());
    });
  }

  async goto(url) {
    if (!this.routed) {
      this.routed = true;
      await this.page.route('**/*', (route) => {
        const requested = route.request().url();
        if (Local(requested) || this.browser.allow(requested)) return route.continue();
        this.blocked.push(requested);
        return route.abort();
      });
    }
    await this.page.goto(url);
  }

  reload() { return this.page.reload(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  click(id) { return this.page.click(`#${id}`); }
  focus(id) { return this.page.focus(`#${id}`); }
  press(key) { return this.page.keyboard.press(key); }
  mouseClick(x, y) { return this.page.mouse.click(x, y); }
  tap(x, y) { return this.page.touchscreen.tap(x, y); }
  async touchDrag(points) {
    const session = await this.browser.context.newCDPSession(this.page);
    const touch = (type, [x, y]) => session.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await touch('touchStart', points[0]);
    for (const point of points.slice(1)) await touch('touchMove', point);
    await touch('touchEnd', points[points.length - 1]);
    await session.detach();
  }
  setViewport(width, height) { return this.page.setViewportSize({ width, height }); }
  async grantClipboard() {
    await this.browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  }
  // The file the page offers by clicking element id: [name, bytes].
  async download(id) {
    const downloadPromise = this.page.waitForEvent('download');
    await this.click(id);
    const download = await downloadPromise;
    const chunks = [];
    for await (const chunk of await download.createReadStream()) chunks.push(chunk);
    return [download.suggestedFilename(), Buffer.concat(chunks)];
  }
  // A DevTools session on the page (CPU throttling, performance metrics).
  cdp() { return this.browser.context.newCDPSession(this.page); }
}

class ChromiumBrowser {
  constructor(options) {
    this.options = options;
    this.allowed = [];
  }

  async start() {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sternwippe-chromium-'));
    this.context = await chromium.launchPersistentContext(this.profile, {
      executablePath: process.env.SW_CHROMIUM || '/usr/bin/chromium',
      headless: true,
      args: ChromiumArgs,
      viewport: Viewport,
      locale: 'de-DE',
      hasTouch: true,
    });
  }

  allow(url) { return this.allowed.some((prefix) => url.startsWith(prefix)); }
  async newPage() {
    const page = this.context.pages().find((p) => !this.used?.has(p)) || await this.context.newPage();
    (this.used ||= new Set()).add(page);
    return new ChromiumPage(this, page);
  }

  async close() {
    await this.context.close();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

// --- Firefox (puppeteer-core, WebDriver BiDi) ------------------------------
class FirefoxPage {
  constructor(browser, page) {
    this.browser = browser;
    this.page = page;
    this.blocked = [];
    this.driverErrors = [];
    page.on('pageerror', (error) => this.driverErrors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.driverErrors.push(message.text());
    });
  }

  async goto(url) {
    if (!this.routed) {
      this.routed = true;
      await this.page.setRequestInterception(true);
      this.page.on('request', (request) => {
        if (request.isInterceptResolutionHandled()) return;
        const requested = request.url();
        if (Local(requested) || this.browser.allow(requested)) request.continue();
        else {
          this.blocked.push(requested);
          request.abort();
        }
      });
    }
    await this.page.goto(url);
  }

  reload() { return this.page.reload(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  click(id) { return this.page.click(`#${id}`); }
  focus(id) { return this.page.focus(`#${id}`); }
  press(key) { return this.page.keyboard.press(key === 'Space' ? ' ' : key); }
  mouseClick(x, y) { return this.page.mouse.click(x, y); }
  tap(x, y) { return this.page.touchscreen.tap(x, y); }
  async touchDrag(points) {
    const touch = await this.page.touchscreen.touchStart(...points[0]);
    for (const point of points.slice(1)) await touch.move(...point);
    await touch.end();
  }
  setViewport(width, height) { return this.page.setViewport({ width, height }); }
  async grantClipboard() {}
}

class FirefoxBrowser {
  constructor(options) {
    this.options = options;
    this.allowed = [];
  }

  async start() {
    this.browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.SW_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      defaultViewport: Viewport,
      // Full-resolution performance.now() for the benchmark.
      extraPrefsFirefox: { 'intl.accept_languages': 'de-DE', 'intl.locale.requested': 'de-DE',
        'privacy.reduceTimerPrecision': false },
    });
  }

  allow(url) { return this.allowed.some((prefix) => url.startsWith(prefix)); }
  // A new tab: the first one that Firefox opens never has the focus
  // (document.hasFocus() is false), so Enter would press no button there.
  async newPage() {
    const page = await this.browser.newPage();
    await page.setViewport(Viewport);
    return new FirefoxPage(this, page);
  }

  close() { return this.browser.close(); }
}

// --- WebKit (WebKitWebDriver, WebDriver classic) ----------------------------
// WebDriver's codes for the keys the tests press.
const WebDriverKeys = {
  Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Escape: '\uE00C', Space: ' ', PageUp: '\uE00E',
  PageDown: '\uE00F', End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015',
};

function FreePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

class WebKitPage {
  constructor(browser) {
    this.browser = browser;
    this.blocked = [];
    this.driverErrors = [];
  }

  command(method, where, body) { return this.browser.command(method, where, body); }
  goto(url) { return this.command('POST', '/url', { url }); }
  reload() { return this.command('POST', '/refresh', {}); }
  // The function's text runs in the page with its argument; a promise is
  // awaited (WebDriver's "execute script").
  evaluate(fn, arg) {
    return this.command('POST', '/execute/sync', { script: `return (${fn})(arguments[0]);`, args: [arg] });
  }

  async element(id) {
    const found = await this.command('POST', '/element', { using: 'css selector', value: `#${id}` });
    return Object.values(found)[0];
  }

  async click(id) { return this.command('POST', `/element/${await this.element(id)}/click`, {}); }
  focus(id) { return this.evaluate((elementId) => document.getElementById(elementId).focus(), id); }
  press(key) {
    const value = WebDriverKeys[key] || key;
    return this.actions([{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }]);
  }

  mouseClick(x, y) {
    return this.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
      { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]);
  }

  async actions(actions) {
    await this.command('POST', '/actions', { actions });
    await this.command('DELETE', '/actions');
  }

  // The window so that the page's viewport has the size asked for.
  async setViewport(width, height) {
    for (let k = 0; k < 3; ++k) {
      const [w, h, ow, oh] = await this.evaluate(() => [innerWidth, innerHeight, outerWidth, outerHeight]);
      if (w === width && h === height) return;
      await this.command('POST', '/window/rect', { width: width + ow - w, height: height + oh - h });
    }
  }

  async grantClipboard() {}
}

class WebKitBrowser {
  constructor(options) {
    this.options = options;
    this.allowed = [];
  }

  async start() {
    const port = await FreePort();
    // Its own process group: closing ends the driver, the browser and the X
    // server together.
    this.process = spawn(path.join(root, 'tests', 'support', 'private_x_server.sh'),
      ['1280x1024x24', 'WebKitWebDriver', `--port=${port}`], { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
    this.log = '';
    this.process.stderr.on('data', (chunk) => { this.log = (this.log + chunk).slice(-4000); });
    this.exited = new Promise((resolve) => this.process.on('exit', resolve));
    this.base = `http://127.0.0.1:${port}`;
    for (let k = 0; ; ++k) {
      try {
        if ((await this.request('GET', '/status')).ready) break;
      } catch (error) {
        if (k > 300 || this.process.exitCode !== null) {
          throw new Error(`WebKitWebDriver did not start: ${error.message}\n${this.log}`);
        }
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const session = await this.request('POST', '/session', { capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': {
        binary: process.env.SW_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
        args: ['--automation'],
      },
      timeouts: { script: 600000, pageLoad: 120000 },
    } } });
    this.session = `/session/${session.sessionId}`;
  }

  async request(method, where, body) {
    const response = await fetch(this.base + where, {
      method, headers: { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (answer.value && answer.value.error) {
      throw new Error(`WebKitWebDriver ${method} ${where}: ${answer.value.error}: ${answer.value.message}`);
    }
    return answer.value;
  }

  command(method, where, body) { return this.request(method, this.session + where, body); }
  allow() { return true; }
  async newPage() {
    if (this.page) throw new Error('one page per WebKit session');
    this.page = new WebKitPage(this);
    await this.page.setViewport(Viewport.width, Viewport.height);
    return this.page;
  }

  async close() {
    try {
      if (this.session) await this.request('DELETE', this.session);
    } finally {
      if (this.process.exitCode === null) {
        process.kill(-this.process.pid, 'SIGTERM');
        await this.exited;
      }
    }
  }
}

// --- the shared part ----------------------------------------------------------
const Browsers = { chromium: ChromiumBrowser, firefox: FirefoxBrowser, webkit: WebKitBrowser };

export async function Launch(engine = Engines[0], options = {}) {
  const browser = new Browsers[engine.name](options);
  await browser.start();
  browser.engine = engine;
  return browser;
}

// Opens the page (the single file from file:// by default) in the browser's
// first page. The errors the page or the driver saw are in errors().
export async function Open(browser, url = pageUrl) {
  const page = await browser.newPage();
  page.engine = browser.engine;
  await page.goto(url);
  await Idle(page);
  page.errors = async () => [...page.driverErrors, ...(await page.evaluate(PageErrors))];
  return page;
}

export function Idle(page) {
  return page.evaluate(() => window.sternwippe.whenIdle());
}

// After the page has started to load again (a click on "Neu starten"):
// settles once the fresh core has answered and its answer is shown.
export async function Reloaded(page) {
  for (let k = 0; ; ++k) {
    try {
      if (await page.evaluate(() => !!(window.sternwippe && window.sternwippe.view()))) break;
    } catch (error) {
      // the old page is going away
    }
    if (k >= 300) throw new Error('the page did not load again');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  await Idle(page);
}

// FNV-1a 32 of a canvas's RGBA bytes (all zero alpha: null, nothing shown).
export function CanvasHash(page, id) {
  return page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 2166136261;
    let opaque = false;
    for (let k = 0; k < bytes.length; ++k) {
      hash = Math.imul(hash ^ bytes[k], 16777619) >>> 0;
      if ((k & 3) === 3 && bytes[k]) opaque = true;
    }
    return opaque ? hash : null;
  }, id);
}

// One event of the reference's table, through the page's controls.
export async function Dispatch(page, ev) {
  await page.evaluate((e) => {
    if (e.t === 'slider') {
      const slider = document.getElementById(`ScrollBar${e.i}`);
      slider.value = String(e.p);
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    } else if (e.t === 'radio') {
      document.getElementById(`RadioButton${e.n}`).click();
    } else {
      document.getElementById(`Button${e.n}`).click();
    }
  }, ev);
}

export async function Readouts(page) {
  return page.evaluate(() => [1, 2, 3, 4, 5, 6, 7].map((k) => document.getElementById(`Edit${k}`).value));
}

export async function Visible(page, id) {
  return page.evaluate((elementId) => {
    for (let node = document.getElementById(elementId); node && node.id !== 'Form1'; node = node.parentElement) {
      if (node.hidden) return false;
    }
    return true;
  }, id);
}
