// Assembles the browser edition from web/src and the compiled core:
//   <out>/sternwippe.html   one self-contained file (core, worker, pictures,
//                           fonts inlined); works from file:// with no network
//   <out>/site/             the same page for a web server as an installable
//                           web app: index.html, manifest.webmanifest, sw.js
//                           (caches everything for offline use), icons/
// Usage: node web/tools/build-page.mjs [--core build/web/wasm/sternwippe_core.js] [--out build/web]
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { PageCharacters, Subset } from './font-subset.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const src = path.join(root, 'web', 'src');

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const k = args.indexOf(name);
  return k >= 0 ? args[k + 1] : fallback;
};
const corePath = path.resolve(option('--core', path.join(root, 'build', 'web', 'wasm', 'sternwippe_core.js')));
const out = path.resolve(option('--out', path.join(root, 'build', 'web')));

const read = (file) => fs.readFileSync(file, 'utf8');
const dataUrl = (file, type) => `data:${type};base64,${fs.readFileSync(file).toString('base64')}`;

// The pictures of the window, by control name (Image1, the diagram, comes
// from the core).
const pictureDir = path.join(root, 'assets', 'pictures');
const pictures = {};
for (const file of fs.readdirSync(pictureDir).sort()) {
  const match = /^(Image\d+)\.png$/.exec(file);
  if (match && match[1] !== 'Image1') pictures[match[1]] = dataUrl(path.join(pictureDir, file), 'image/png');
}

// The bundled fonts (the window's faces).
const fontDir = path.join(root, 'assets', 'fonts');
// Only the outlines of the characters the page writes are kept.
const fontUrl = (file) => `data:font/ttf;base64,${Subset(fs.readFileSync(path.join(fontDir, file)), PageCharacters).toString('base64')}`;
const face = (family, file, weight, style = 'normal') =>
  `@font-face { font-family: ${family}; src: url(${fontUrl(file)}) format('truetype'); ` +
  `font-weight: ${weight}; font-style: ${style}; font-display: block; }`;
const fonts = [
  face('SwSans', 'LiberationSans-Regular.ttf', '400'),
  face('SwSans', 'LiberationSans-Bold.ttf', '700'),
  face('SwRounded', 'Comfortaa-Bold.ttf', '100 900'),
].join('\n');

function Guarded(name, text) {
  if (/<\/script/i.test(text)) throw new Error(`${name} contains a closing script tag`);
  return text;
}

const core = Guarded('core', read(corePath));
// The layout table, written by the core from the window definition, and the
// explanatory page's text version (HTML with MathML), written by the core
// from the page's source.
const [layout, infoPage] = await (async () => {
  const module = await createRequire(import.meta.url)(corePath)();
  return [module.UTF8ToString(module._sw_layout_script()), module.UTF8ToString(module._sw_info_page_html())];
})();
const worker = Guarded('worker', read(path.join(src, 'worker.js')));
const script = (site) => Guarded('page', [
  `const SW_PICTURES = ${JSON.stringify(pictures)};`,
  `const SW_SITE = ${site ? 'true' : 'false'};`,
  layout,
  read(path.join(src, 'surface.js')),
  read(path.join(src, 'speech.js')),
  read(path.join(src, 'arrangement.js')),
  read(path.join(src, 'keyboard.js')),
  read(path.join(src, 'page.js')),
  `const SW_INFO_PAGE = ${JSON.stringify(infoPage)};`,
  read(path.join(src, 'infotext.js')),
].join('\n'));

const siteHead = [
  '<link rel="manifest" href="manifest.webmanifest">',
  '<link rel="icon" type="image/png" sizes="32x32" href="icons/32x32.png">',
  // iOS rounds the corners itself and shows transparent ones black.
  '<link rel="apple-touch-icon" href="icons/maskable-192x192.png">',
  '<meta name="mobile-web-app-capable" content="yes">',
  '<meta name="apple-mobile-web-app-capable" content="yes">',
].join('\n');

function Page(site) {
  const parts = {
    '<!--SITE_HEAD-->': site ? siteHead : '',
    '/*FONTS*/': fonts,
    '/*STYLE*/': read(path.join(src, 'style.css')),
    '/*CORE*/': core,
    '/*WORKER*/': worker,
    '/*PAGE*/': script(site),
  };
  let html = read(path.join(src, 'page.html'));
  for (const [marker, text] of Object.entries(parts)) {
    const k = html.indexOf(marker);
    if (k < 0) throw new Error(`marker ${marker} missing`);
    html = html.slice(0, k) + text + html.slice(k + marker.length);
  }
  return html;
}

fs.mkdirSync(out, { recursive: true });
fs.writeFileSync(path.join(out, 'layout.js'), layout);
const single = Page(false);
fs.writeFileSync(path.join(out, 'sternwippe.html'), single);

// The web app folder.
const site = path.join(out, 'site');
fs.rmSync(site, { recursive: true, force: true });
fs.mkdirSync(path.join(site, 'icons'), { recursive: true });
const index = Page(true);
fs.writeFileSync(path.join(site, 'index.html'), index);
const iconDir = path.join(root, 'packaging', 'icons');
const icons = [];
const Icon = (file, size, name, purpose) => {
  if (!fs.existsSync(file)) throw new Error(`icon ${file} missing (packaging/icons/make_pngs.sh)`);
  fs.copyFileSync(file, path.join(site, 'icons', name));
  icons.push({ src: `icons/${name}`, sizes: size, type: 'image/png', purpose });
};
for (const size of ['32x32', '48x48', '64x64', '128x128', '256x256']) {
  Icon(path.join(iconDir, 'png', size, 'de.sternwippe.Sternwippe.png'), size, `${size}.png`, 'any');
}
// The sizes an installed web app asks for, and the icon for masks of any
// shape (the picture inside the middle 80 %, the sky to the edges).
for (const size of ['192x192', '512x512']) {
  Icon(path.join(iconDir, 'web', `${size}.png`), size, `${size}.png`, 'any');
  Icon(path.join(iconDir, 'web', `maskable-${size}.png`), size, `maskable-${size}.png`, 'maskable');
}
// Standalone, in either orientation; the id keeps the app the same one when
// its start page moves.
const manifest = {
  id: 'de.sternwippe.Sternwippe',
  name: 'Sternwippe',
  short_name: 'Sternwippe',
  description: 'Die Radialgeschwindigkeitsmethode zum Anfassen: eine Keplerkurve an gemessene Radialgeschwindigkeiten anpassen',
  lang: 'de',
  start_url: './index.html',
  scope: './',
  display: 'standalone',
  background_color: '#595959',
  theme_color: '#595959',
  icons,
};
fs.writeFileSync(path.join(site, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);
const files = ['./', './index.html', './manifest.webmanifest', ...icons.map((icon) => `./${icon.src}`)];
const version = createHash('sha256').update(index).digest('hex').slice(0, 16);
fs.writeFileSync(path.join(site, 'sw.js'), read(path.join(src, 'sw.js'))
  .replace('/*VERSION*/', JSON.stringify(version))
  .replace('/*FILES*/', JSON.stringify(files)));

const size = (text) => `${(Buffer.byteLength(text) / 1024).toFixed(0)} KiB, gzipped ` +
  `${(zlib.gzipSync(text, { level: 9 }).length / 1024).toFixed(0)} KiB`;
console.log(`${path.relative(root, path.join(out, 'sternwippe.html'))}: ${size(single)}`);
console.log(`${path.relative(root, site)}/index.html: ${size(index)}`);
