// The web-app folder build/web/site on a web server: the manifest names the
// program and its icons, the service worker keeps every file, and once it
// has, the program starts and computes with the network gone (the server
// ended), in each engine of the table (web/tools/browser.mjs).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { Engines, Idle, Launch, Readouts, Reloaded, Visible, root } from '../tools/browser.mjs';

const site = path.join(root, 'build', 'web', 'site');
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };

// The server: it answers until the network is gone (offline()).
const visited = []; // { engine, browser, page } of each engine's first visit
let server;
let base;
const sockets = new Set();
before(async () => {
  server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(site, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(site) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}/`;
});
after(async () => {
  offline();
  for (const { browser } of visited.splice(0)) await browser.close();
});

// No server any more, and no open connection to it.
function offline() {
  if (!server.listening) return;
  server.close();
  for (const socket of sockets) socket.destroy();
}

// The size in a PNG file's header.
const PngSize = (file) => {
  const png = fs.readFileSync(file);
  assert.equal(png.toString('latin1', 1, 4), 'PNG', file);
  return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
};

test('the manifest describes an installable app with its icons, standalone, in either orientation', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.id, 'de.sternwippe.Sternwippe');
  assert.equal(manifest.name, 'Sternwippe');
  assert.equal(manifest.lang, 'de');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, undefined, 'no orientation lock');
  const has = (sizes, purpose) => manifest.icons.some((icon) => icon.sizes === sizes && icon.purpose === purpose);
  for (const [sizes, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['256x256', 'any'],
    ['192x192', 'maskable'], ['512x512', 'maskable']]) {
    assert.ok(has(sizes, purpose), `${sizes} ${purpose}`);
  }
  for (const icon of manifest.icons) assert.equal(PngSize(path.join(site, icon.src)), icon.sizes, icon.src);
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  assert.match(html, /<link rel="manifest" href="manifest.webmanifest">/);
  assert.match(html, /<link rel="apple-touch-icon" href="icons\/maskable-192x192.png">/);
  const sw = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  for (const icon of manifest.icons) assert.ok(sw.includes(`"./${icon.src}"`), `the service worker keeps ${icon.src}`);
});

// The maskable icon's picture lies inside the middle 80 % (every mask keeps
// that circle), and its sky reaches every edge.
test('the maskable icon fills the square and keeps its picture in the safe circle', async (t) => {
  const engine = Engines.find((e) => e.name === 'chromium');
  if (!engine) return t.skip('needs Chromium');
  const browser = await Launch(engine);
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(path.join(site, 'icons', 'maskable-512x512.png')).href);
    const found = await page.evaluate(async () => {
      const image = document.querySelector('img');
      await image.decode();
      const canvas = Object.assign(document.createElement('canvas'), { width: 512, height: 512 });
      const ctx = canvas.getContext('2d');
      ctx.drawImage(image, 0, 0);
      const data = ctx.getImageData(0, 0, 512, 512).data;
      let transparent = 0;
      let bright = 0; // the planet, the orbits and the star are brighter than the sky
      for (let y = 0; y < 512; ++y) {
        for (let x = 0; x < 512; ++x) {
          const k = (y * 512 + x) * 4;
          if (data[k + 3] < 255) ++transparent;
          if (Math.hypot(x + 0.5 - 256, y + 0.5 - 256) > 0.4 * 512 && data[k] + data[k + 1] + data[k + 2] > 3 * 140) ++bright;
        }
      }
      return { transparent, bright };
    });
    assert.deepEqual(found, { transparent: 0, bright: 0 });
  } finally {
    await browser.close();
  }
});

// Each engine visits once while the server answers; then the server is gone
// and every engine starts the program again from its cache.
for (const engine of Engines) {
  test(`${engine.name}: the first visit keeps every file`, async () => {
    const browser = await Launch(engine);
    const page = await browser.newPage();
    page.engine = engine;
    browser.allowed.push(base);
    visited.push({ engine, browser, page });
    await page.goto(base);
    await Idle(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await Idle(page);
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the service worker serves the page');
    // Only Chromium tells whether it would install the app.
    if (page.cdp) {
      const { installabilityErrors } = await (await page.cdp()).send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'installable');
    }
  });
}

test('without the network, the program starts, computes, and after "Ende" starts again', async (t) => {
  offline();
  try {
    for (const { engine, page } of visited) {
      await t.test(engine.name, async () => {
        await page.reload();
        await Idle(page);
        await page.click('Button12');
        await Idle(page);
        assert.deepEqual(await Readouts(page), ['0,000', '0,0', '4,000', '1,000', '103,26', '0,0549', '           ']);
        // "Ende", and "Neu starten" brings the app back from its cache.
        await page.click('Button2');
        await Idle(page);
        assert.ok(await Visible(page, 'Closed'));
        await page.click('Restart');
        await Reloaded(page);
        assert.ok(!(await Visible(page, 'Closed')));
        assert.ok(await Visible(page, 'Panel3'), 'the info page, as at start');
        assert.deepEqual(await page.evaluate(() => window.sternwippeErrors), []);
      });
    }
  } finally {
    for (const { browser } of visited.splice(0)) await browser.close();
  }
});
