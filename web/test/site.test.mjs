// The web-app folder build/web/site on a web server: the manifest names the
// program and its icons, the service worker keeps every file, and once it
// has, the program starts and computes with the network gone (the server
// ended), in each engine of the table (web/tools/browser.mjs).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { Engines, Idle, Launch, Readouts, root } from '../tools/browser.mjs';

const site = path.join(root, 'build', 'web', 'site');
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };

// The server: it answers until the network is gone (offline()).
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
after(() => offline());

// No server any more, and no open connection to it.
function offline() {
  if (!server.listening) return;
  server.close();
  for (const socket of sockets) socket.destroy();
}

test('the manifest describes an installable app with its icons', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Sternwippe');
  assert.equal(manifest.lang, 'de');
  assert.ok(manifest.icons.some((icon) => icon.sizes === '256x256'));
  for (const icon of manifest.icons) assert.ok(fs.existsSync(path.join(site, icon.src)), icon.src);
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  assert.match(html, /<link rel="manifest" href="manifest.webmanifest">/);
});

// Each engine visits once while the server answers; then the server is gone
// and every engine starts the program again from its cache.
const visited = [];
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
  });
}

test('without the network, the program starts and computes', async (t) => {
  offline();
  try {
    for (const { engine, page } of visited) {
      await t.test(engine.name, async () => {
        await page.reload();
        await Idle(page);
        await page.click('Button12');
        await Idle(page);
        assert.deepEqual(await Readouts(page), ['0,000', '0,0', '4,000', '1,000', '103,26', '0,0549', '           ']);
        assert.deepEqual(await page.evaluate(() => window.sternwippeErrors), []);
      });
    }
  } finally {
    for (const { browser } of visited.splice(0)) await browser.close();
  }
});
