// Headless Chromium (Debian's /usr/bin/chromium) for the browser tests and
// the benchmark, driven by playwright-core; nothing is downloaded. Each test
// file starts one browser with a fresh profile and opens the single-file
// page from file://.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url)); // web/tools
export const root = path.resolve(here, '..', '..');
export const pagePath = process.env.SW_WEB_PAGE || path.join(root, 'build', 'web', 'sternwippe.html');
export const pageUrl = pathToFileURL(pagePath).href;

const ChromiumArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export async function Launch(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sternwippe-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.SW_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ChromiumArgs,
    viewport: { width: 1040, height: 740 },
    locale: 'de-DE',
    ...options,
  });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}

// Opens the page; every request other than file: is refused, and the
// page's errors fail the test.
export async function Open(context, url = pageUrl) {
  const page = context.pages()[0] || await context.newPage();
  const blocked = [];
  const errors = [];
  await page.route('**/*', (route) => {
    const requested = route.request().url();
    if (requested.startsWith('file:') || requested.startsWith('data:') || requested.startsWith('blob:')) {
      return route.continue();
    }
    blocked.push(requested);
    return route.abort();
  });
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url);
  await Idle(page);
  return { page, blocked, errors };
}

export function Idle(page) {
  return page.evaluate(() => window.sternwippe.whenIdle());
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
  if (ev.t === 'slider') {
    await page.evaluate(({ i, p }) => {
      const slider = document.getElementById(`ScrollBar${i}`);
      slider.value = String(p);
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    }, ev);
  } else if (ev.t === 'radio') {
    await page.evaluate((n) => document.getElementById(`RadioButton${n}`).click(), ev.n);
  } else {
    await page.evaluate((n) => document.getElementById(`Button${n}`).click(), ev.n);
  }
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
