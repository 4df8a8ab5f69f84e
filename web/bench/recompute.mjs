// Benchmark: the recompute at the slowest setting (a 120-day period) in
// Chromium against the native software back end, in one run.
//
//   node web/bench/recompute.mjs [--runs 20] [--native build/dev/bench/bench_model]
//                                [--core build/web/wasm/sternwippe_core.js] [--page build/web/sternwippe.html]
//
// Chromium: the compiled core runs on a page's main thread; the CPU time of
// that thread comes from the DevTools protocol (Performance.getMetrics,
// ThreadTime; TaskDuration beside it) around N slider events at
// ScrollBar3 = 120000 on Kepler 5b.
// An event is the whole pipeline (model step, readouts, overlay bitmap).
// The page's own round trip (event to the worker, state
// back and shown) is measured on the real page as well.
// Native: Google Benchmark's ModelStep/software_extended/Period120dCircular.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Launch, Open, root } from '../tools/browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const k = args.indexOf(name);
  return k >= 0 ? args[k + 1] : fallback;
};
const runs = Number(option('--runs', '20'));
const native = option('--native', path.join(root, 'build', 'dev', 'bench', 'bench_model'));
const corePath = option('--core', path.join(root, 'build', 'web', 'wasm', 'sternwippe_core.js'));
const pagePath = option('--page', path.join(root, 'build', 'web', 'sternwippe.html'));

function Native() {
  if (!fs.existsSync(native)) return null;
  const out = JSON.parse(execFileSync(native, ['--benchmark_filter=ModelStep/.*/Period120dCircular$',
    '--benchmark_format=json', '--benchmark_min_time=1'], { encoding: 'utf8' }));
  const ms = (b) => (b.cpu_time * { ns: 1e-6, us: 1e-3, ms: 1 }[b.time_unit]);
  return Object.fromEntries(out.benchmarks.map((b) => [b.name, ms(b)]));
}

async function Chromium() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sternwippe-bench-'));
  const benchPage = path.join(dir, 'bench.html');
  fs.writeFileSync(benchPage, `<!DOCTYPE html><meta charset="utf-8"><script>${fs.readFileSync(corePath, 'utf8')}</script>`);
  const browser = await Launch();
  try {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    await page.goto(pathToFileURL(benchPage).href);
    await page.evaluate(async () => {
      const core = await SternwippeCore();
      const handle = core._sw_create(0, 0, 0);
      core._sw_button(handle, 12);
      core._sw_radio(handle, 1);
      core._sw_slider(handle, 3, 120000);
      // Warm-up in several tasks, so the optimised code is in place.
      for (let k = 0; k < 5; ++k) {
        core._sw_bench_recompute(handle, 2);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      window.bench = (n) => core._sw_bench_recompute(handle, n);
    });
    const session = await browser.context.newCDPSession(page);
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

    // The real page: one slider event through the worker, shown.
    const { page: real } = await Open(browser.context, pathToFileURL(pagePath).href);
    const roundTrip = await real.evaluate(async (n) => {
      const s = window.sternwippe;
      document.getElementById('Button12').click();
      document.getElementById('RadioButton1').click();
      const slider3 = document.getElementById('ScrollBar3');
      slider3.value = '120000';
      slider3.dispatchEvent(new Event('input'));
      await s.whenIdle();
      const slider1 = document.getElementById('ScrollBar1');
      const parts = { total: [], compute: [], pack: [], show: [] };
      for (let k = 0; k < n; ++k) {
        const start = performance.now();
        slider1.value = String(k % 2 ? 0 : 1);
        slider1.dispatchEvent(new Event('input'));
        await s.whenIdle();
        parts.total.push(performance.now() - start);
        for (const key of ['compute', 'pack', 'show']) parts[key].push(s.timing()[key]);
      }
      const median = (list) => list.sort((a, b) => a - b)[Math.floor(list.length / 2)];
      return Object.fromEntries(Object.entries(parts).map(([key, list]) => [key, median(list)]));
    }, Math.min(runs, 10));
    return { perEvent, taskPerEvent, wallPerEvent: wall / (runs + 1), roundTrip };
  } finally {
    await browser.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const chromium = await Chromium();
const nativeTimes = Native();
const soft = nativeTimes && nativeTimes['ModelStep/software_extended/Period120dCircular'];
const x87 = nativeTimes && nativeTimes['ModelStep/x87_extended/Period120dCircular'];
console.log(`Recompute at a 120-day period, ${runs} slider events`);
console.log('  Chromium, whole pipeline (model step, readouts, overlay): ' +
  `${chromium.perEvent.toFixed(1)} ms CPU per event (task ${chromium.taskPerEvent.toFixed(1)} ms, wall ${chromium.wallPerEvent.toFixed(1)} ms)`);
const trip = chromium.roundTrip;
console.log(`  Chromium page, event to the worker and shown: ${trip.total.toFixed(1)} ms (median; the core ` +
  `${trip.compute.toFixed(1)}, packing ${trip.pack.toFixed(1)}, showing ${trip.show.toFixed(1)})`);
if (soft) console.log(`  native model step, software back end: ${soft.toFixed(2)} ms  (Chromium / native ${(chromium.perEvent / soft).toFixed(1)} x)`);
if (x87) console.log(`  native model step, x87 back end: ${x87.toFixed(2)} ms`);
console.log(`  goal: at most 16 ms per slider event: ${chromium.perEvent <= 16 ? 'met' : 'not met'}`);
