// Benchmark: slider events at the slowest setting (Kepler 5b at a 120-day
// period, 31,104 samples) in every browser engine, and the recompute in
// Chromium against the native software back end, in one run.
//
//   node web/bench/recompute.mjs [--runs 21] [--engines chromium,firefox,webkit,chromium-x4]
//                                [--setting circular|eccentric]
//                                [--native build/dev/bench/bench_model]
//                                [--core build/web/wasm/sternwippe_core.js] [--page build/web/sternwippe.html]
//                                [--breakdown] [--settle]
//
// Slider events on the real page: each of the five sliders moves by one
// step and back, the sliders taking turns, --runs events each; the time of
// an event is the wall time from the input event until the page has shown
// the state the core sent back (sternwippe.whenIdle()), median per slider.
// "chromium-x4" is Chromium with the page's processor throttled four times
// (DevTools Emulation.setCPUThrottlingRate), a stand-in for a school
// Chromebook; Chromium throttles the page's main thread, not its Web Worker,
// so the core's part is measured throttled on its own as well (the core on
// the page's main thread, one slider event each), and the bench estimates
// the page with its worker throttled too: the throttled page less its
// worker's core time plus the throttled core's time.
//
// --breakdown: where an event's time goes, per engine and slider (medians,
// from the page's and the worker's timing of each answer): the way to the
// worker (from the input event until the worker takes the batch up; the
// page's rendering of the frame before is in it when it comes first), the
// core's work, the worker's packing of the state, the way back (from the
// worker's post until the page's handler runs), the page's showing, and how
// long the worker's postMessage of the answer before took. On this 2-core
// machine WebKit's call often returns only after the page has shown that
// answer and posted the next batch (0.8-1.6 ms, against 0.1 in Chromium and
// Firefox): the worker's thread waits for a processor while the page's
// thread runs, and takes the batch up as soon as the call has returned.
//
// --settle: each event starts two animation frames after the page showed
// the answer before, once the browser has rendered it (the events otherwise
// follow each other at once, each overlapping the rendering of the last).
//
// Chromium's CPU time: the compiled core runs on a page's main thread; the
// CPU time of that thread comes from the DevTools protocol
// (Performance.getMetrics, ThreadTime; TaskDuration beside it) around N
// ScrollBar1 events. An event is the whole pipeline (model step, readouts,
// overlay bitmap). Native: Google Benchmark's
// ModelStep/software_extended/Period120dCircular.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Engines, Launch, Open, root } from '../tools/browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const k = args.indexOf(name);
  return k >= 0 ? args[k + 1] : fallback;
};
const runs = Number(option('--runs', '21'));
const engineNames = option('--engines', 'chromium,firefox,webkit,chromium-x4').split(',');
const native = option('--native', path.join(root, 'build', 'dev', 'bench', 'bench_model'));
const corePath = option('--core', path.join(root, 'build', 'web', 'wasm', 'sternwippe_core.js'));
const pagePath = option('--page', path.join(root, 'build', 'web', 'sternwippe.html'));
const breakdown = args.includes('--breakdown');
const settle = args.includes('--settle');
const Throttle = 4;

// The sliders: number, quantity, and the two positions an event moves
// between (the start of the setting and one step from it).
// ScrollBar<i>, its quantity, two positions, the parameter it moves (the
// core's slider number, as the layout table's slider).
// --setting picks the eccentricity and the periastron angle the events start
// from: circular (e = 0, ω = 0: the steps of the angles take no cosine, so
// a period event takes one cosine per sample, as an ω event does) or
// eccentric (e = 0.9, ω = 90°: a period or e event takes two per sample, an
// ω event one).
const Settings = { circular: { e: 0, omega: 0, text: 'e = 0, ω = 0', native: 'Period120dCircular' },
  eccentric: { e: 900, omega: 900, text: 'e = 0.9, ω = 90°', native: 'Period120dE09Omega90' } };
const setting = Settings[option('--setting', 'circular')];
if (!setting) throw new Error(`--setting: one of ${Object.keys(Settings).join(', ')}`);
const Sliders = [[1, 'e', setting.e, setting.e + 1, 0], [2, 'ω', setting.omega, setting.omega + 1, 1],
  [3, 'T', 120000, 119999, 2], [4, 'm', 1000, 1001, 3], [5, 'Offset', 0, 200, 4]];
const Period = 3; // the slider every event is compared with

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

function Native() {
  if (!fs.existsSync(native)) return null;
  const out = JSON.parse(execFileSync(native, [`--benchmark_filter=ModelStep/.*/${setting.native}$`,
    '--benchmark_format=json', '--benchmark_min_time=1'], { encoding: 'utf8' }));
  const ms = (b) => (b.cpu_time * { ns: 1e-6, us: 1e-3, ms: 1 }[b.time_unit]);
  return Object.fromEntries(out.benchmarks.map((b) => [b.name, ms(b)]));
}

// The page is served from 127.0.0.1 as cross-origin isolated (COOP and
// COEP): there the engines' clocks are fine enough to time an event
// (WebKit's otherwise counts whole milliseconds).
const server = http.createServer((request, response) => {
  response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8',
    'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' });
  response.end(fs.readFileSync(pagePath));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const pageAddress = `http://127.0.0.1:${server.address().port}/`;

// Slider events on the real page; per slider the medians of the whole event
// and of the core's part in the worker (ms), and whether the page was
// cross-origin isolated.
async function PageEvents(engineName) {
  const throttled = engineName.endsWith(`-x${Throttle}`);
  const engine = Engines.find((e) => e.name === engineName.replace(/-x\d+$/, '')) ||
    { name: engineName.replace(/-x\d+$/, '') };
  const browser = await Launch(engine);
  try {
    if (browser.allowed) browser.allowed.push(pageAddress);
    const page = await Open(browser, pageAddress);
    if (throttled) await (await page.cdp()).send('Emulation.setCPUThrottlingRate', { rate: Throttle });
    const times = await page.evaluate(async ({ sliders, n, settle }) => {
      const s = window.sternwippe;
      document.getElementById('Button12').click();
      document.getElementById('RadioButton1').click();
      for (const [i, , a] of sliders) {
        const slider = document.getElementById(`ScrollBar${i}`);
        slider.value = String(a);
        slider.dispatchEvent(new Event('input'));
      }
      await s.whenIdle();
      const total = sliders.map(() => []);
      const core = sliders.map(() => []);
      const parts = sliders.map(() => []);
      const now = () => performance.timeOrigin + performance.now();
      // Three rounds to warm up, then n measured ones.
      for (let k = -3; k < n; ++k) {
        for (const [j, [i, , a, b]] of sliders.entries()) {
          const slider = document.getElementById(`ScrollBar${i}`);
          if (settle) await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
          const start = now();
          slider.value = String(k % 2 ? a : b);
          slider.dispatchEvent(new Event('input'));
          await s.whenIdle();
          if (k < 0) continue;
          const end = now();
          const t = s.timing();
          total[j].push(end - start);
          core[j].push(t.compute);
          parts[j].push([t.start - start, t.compute, t.pack, t.received - t.sent, t.show, end - t.received - t.show, t.lastPost]);
        }
      }
      return { total, core, parts, period: document.getElementById('Edit3').value, isolated: self.crossOriginIsolated };
    }, { sliders: Sliders, n: runs, settle });
    if (!/^11\d,\d{3}$|^120,000$/.test(times.period)) throw new Error(`period ${times.period}, not 120 days`);
    const parts = times.parts.map((list) => list[0].map((_, p) => median(list.map((event) => event[p]))));
    return { total: times.total.map(median), core: times.core.map(median), parts, isolated: times.isolated };
  } finally {
    await browser.close();
  }
}

// The compiled core on a Chromium page's main thread: the CPU time of
// ScrollBar1 events, and each slider's event timed alone, at full speed and
// throttled.
async function ChromiumCore() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sternwippe-bench-'));
  const benchPage = path.join(dir, 'bench.html');
  fs.writeFileSync(benchPage, `<!DOCTYPE html><meta charset="utf-8"><script>${fs.readFileSync(corePath, 'utf8')}</script>`);
  const browser = await Launch(Engines.find((e) => e.name === 'chromium') || { name: 'chromium' });
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(benchPage).href);
    await page.evaluate(async (sliders) => {
      const core = await SternwippeCore();
      const handle = core._sw_create(0, 0, 0);
      core._sw_press(handle, 10); // "zum Programm" (CloseInfo)
      core._sw_choose(handle, 0); // Kepler 5b
      for (const [, , a, , parameter] of sliders) core._sw_move(handle, parameter, a); // 120 days
      // Warm-up in several tasks, so the optimised code is in place.
      for (let k = 0; k < 5; ++k) {
        core._sw_bench_recompute(handle, 2);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      window.bench = (n) => core._sw_bench_recompute(handle, n);
      // One slider event as the worker carries it out (without packing),
      // the sliders taking turns after two rounds to warm up.
      window.sliderEvents = (sliders, n) => {
        const lists = sliders.map(() => []);
        for (let k = -2; k < n; ++k) {
          for (const [j, [, , a, b, parameter]] of sliders.entries()) {
            const start = performance.now();
            core._sw_move(handle, parameter, k % 2 ? a : b);
            if (core._sw_pending(handle)) core._sw_finish(handle);
            core._sw_view(handle);
            if (k >= 0) lists[j].push(performance.now() - start);
          }
        }
        for (const [, , a, , parameter] of sliders) core._sw_move(handle, parameter, a);
        return lists.map((list) => list.sort((x, y) => x - y)[Math.floor(n / 2)]);
      };
    }, Sliders);
    const session = await page.cdp();
    await session.send('Performance.enable');
    // ThreadTime: CPU time of the page's main thread; TaskDuration: the wall
    // time of its tasks (longer when other programs share the processor).
    const metrics = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics
      .map((m) => [m.name, m.value]));
    const before = await metrics();
    const wall = await page.evaluate((n) => {
      const start = performance.now();
      window.bench(n);
      return performance.now() - start;
    }, runs);
    const after = await metrics();
    // bench() runs n + 1 pipelines (it puts the slider back at the end).
    const perEvent = ((after.ThreadTime - before.ThreadTime) * 1000) / (runs + 1);
    const taskPerEvent = ((after.TaskDuration - before.TaskDuration) * 1000) / (runs + 1);
    const sliders = await page.evaluate(({ sliders: list, n }) => window.sliderEvents(list, n), { sliders: Sliders, n: runs });
    await session.send('Emulation.setCPUThrottlingRate', { rate: Throttle });
    const throttled = await page.evaluate(({ sliders: list, n }) => window.sliderEvents(list, n), { sliders: Sliders, n: runs });
    await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    return { perEvent, taskPerEvent, wallPerEvent: wall / (runs + 1), sliders, throttled };
  } finally {
    await browser.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const pad = (text, width) => String(text).padEnd(width);
function Table(title, rows) {
  console.log(title);
  const head = Sliders.map(([i, name]) => `ScrollBar${i} (${name})`);
  console.log(`  ${pad('engine', 26)}${head.map((h) => pad(h, 22)).join('')}`);
  for (const [name, values] of rows) {
    const p = values[Period - 1];
    const cells = values.map((v) => pad(`${v.toFixed(1)} ms  ${(v / p).toFixed(2)}`, 22));
    console.log(`  ${pad(name, 26)}${cells.join('')}`);
  }
}

const label = (name) => (name.endsWith(`-x${Throttle}`) ? `${name.replace(/-x\d+$/, '')}, CPU / ${Throttle}` : name);
const pageRows = [];
const coreRows = [];
const partRows = [];
for (const name of engineNames) {
  const result = await PageEvents(name);
  if (!result.isolated) console.log(`${label(name)}: the page was not cross-origin isolated (a coarser clock)`);
  pageRows.push([label(name), result.total]);
  coreRows.push([label(name), result.core]);
  partRows.push([label(name), result.parts]);
}
server.close();
const chromium = await ChromiumCore();
const nativeTimes = Native();
const soft = nativeTimes && nativeTimes[`ModelStep/software_extended/${setting.native}`];
const x87 = nativeTimes && nativeTimes[`ModelStep/x87_extended/${setting.native}`];

console.log(`Slider events at a 120-day period (Kepler 5b, 31,104 samples), ${setting.text}, ${runs} events per slider, medians;`);
console.log('each cell: ms per event, and the ratio to the period slider\'s event (ScrollBar3) in that engine');
// Chromium throttles the page's main thread only: for a processor that is
// slower in every thread, the worker's core is taken as the throttled core
// on the main thread.
const throttledRow = pageRows.findIndex(([name]) => name === label(`chromium-x${Throttle}`));
if (throttledRow >= 0) {
  const [, total] = pageRows[throttledRow];
  pageRows.splice(throttledRow + 1, 0, [`  and its worker (est.)`,
    total.map((v, j) => v - coreRows[throttledRow][1][j] + chromium.throttled[j])]);
}
Table('The page: from the input event until the page shows the result', pageRows);
Table('Of that, the core in the Web Worker (events carried out, curve and readouts ready)', coreRows);
Table('The core on a Chromium page\'s main thread', [['chromium', chromium.sliders],
  [`chromium, CPU / ${Throttle}`, chromium.throttled]]);
if (breakdown) {
  console.log('Where the page\'s time goes (ms, medians): to worker / core / pack / to page / show / rest' +
    ' / the worker\'s post of the answer before');
  console.log(`  ${pad('engine', 26)}${Sliders.map(([i, name]) => pad(`ScrollBar${i} (${name})`, 36)).join('')}`);
  for (const [name, parts] of partRows) {
    const cells = parts.map((p) => pad(p.map((v) => (Number.isFinite(v) ? v.toFixed(1) : '-')).join(' '), 36));
    console.log(`  ${pad(name, 26)}${cells.join('')}`);
  }
}
console.log(`Chromium, whole pipeline (model step, readouts, overlay), ${runs} ScrollBar1 events: ` +
  `${chromium.perEvent.toFixed(1)} ms CPU per event (task ${chromium.taskPerEvent.toFixed(1)} ms, wall ${chromium.wallPerEvent.toFixed(1)} ms)`);
if (soft) console.log(`  native model step, software back end: ${soft.toFixed(2)} ms  (Chromium / native ${(chromium.perEvent / soft).toFixed(1)} x)`);
if (x87) console.log(`  native model step, x87 back end: ${x87.toFixed(2)} ms`);
console.log(`  goal: at most 16 ms per slider event: ${chromium.perEvent <= 16 ? 'met' : 'not met'}`);
