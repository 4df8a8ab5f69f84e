// The README's pictures of the browser edition in both arrangements, taken
// in Chromium (the page tests' browser) with HAT-P-2b and the suggested fit:
//   packaging/screenshots/web-desktop.png        1280 x 800, the desktop window
//   packaging/screenshots/web-compact-phone.png  390 x 844, the compact column
//   packaging/screenshots/web-compact-tablet.png 820 x 1180, a portrait tablet
// Usage (after tools/dev.sh web): node web/tools/screenshots.mjs
import path from 'node:path';
import { Engines, Idle, Launch, Open, root } from './browser.mjs';

const out = path.join(root, 'packaging', 'screenshots');
const browser = await Launch(Engines.find((engine) => engine.name === 'chromium'));
try {
  const page = await Open(browser);
  for (const id of ['Button12', 'RadioButton7', 'Button7']) {
    await page.click(id);
    await Idle(page);
  }
  for (const [name, width, height] of [['web-desktop', 1280, 800], ['web-compact-phone', 390, 844],
    ['web-compact-tablet', 820, 1180]]) {
    await page.setViewport(width, height);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.page.screenshot({ path: path.join(out, `${name}.png`) });
    console.log(`${name}.png: ${await page.evaluate(() => window.sternwippe.arrangement())}`);
  }
} finally {
  await browser.close();
}
