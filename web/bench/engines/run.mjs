// Times the model step (engines.html with a timing program built by
// build.sh) in Chromium, Firefox ESR and WebKit (WebKitGTK's MiniBrowser on
// a private X server), one engine after the other, each started on a fresh
// profile with the page's address and ended once the page has posted its
// figures to this script's server on 127.0.0.1.
//
//   node web/bench/engines/run.mjs [--engines chromium,firefox,webkit]
//        [--cores O2,O3] [--rounds 9] [--steps 10] [--repeat 1]
//        [--page engines|pipeline]  (pipeline.html: the page's core and
//                                    worker, build/web/wasm and web/src)
//        [--events 15]              (pipeline.html: events per slider)
//        [--nice -10]               (the browsers' priority, as nice(1))
//        [--worker 1]               (engines.html: in a Web Worker)
//        [--env NAME=VALUE ...]   (for every browser, e.g. JSC_useOMGJIT=0)
//        [--pref NAME=VALUE ...]  (Firefox preferences, e.g.
//                                  javascript.options.wasm_optimizingjit=false)
//
// Prints per engine and core the median milliseconds of a whole synthesis
// and of each slider's event, then each figure over Chromium's. The curve's
// hash must be the same in every engine.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const served = path.join(root, 'build/web/engines');

const args = {engines: 'chromium,firefox,webkit', cores: 'O2', rounds: '9', steps: '10',
  repeat: '1', env: [], pref: [], timeout: '600', page: 'engines', events: '15', nice: '0', worker: '0'};
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, '');
  if (!(name in args)) throw new Error(`unknown option ${process.argv[i]}`);
  if (Array.isArray(args[name])) args[name].push(process.argv[i + 1]);
  else args[name] = process.argv[i + 1];
}
const extraEnv = Object.fromEntries(args.env.map((e) => e.split(/=(.*)/s).slice(0, 2)));

let pending = null; // resolves with the posted result
const server = http.createServer((req, res) => {
  if (req.method === 'POST' && req.url === '/result') {
    let body = '';
    req.on('data', (d) => (body += d));
    req.on('end', () => {
      res.end('ok');
      if (pending) pending(JSON.parse(body));
    });
    return;
  }
  // The page's core and worker for pipeline.html, as they are built.
  const name = path.normalize(new URL(req.url, 'http://x').pathname);
  const file = name === '/core/sternwippe_core.js' ? path.join(root, 'build/web/wasm/sternwippe_core.js')
    : name === '/core/worker.js' ? path.join(root, 'web/src/worker.js')
    : name.endsWith('.html') ? path.join(here, name) : path.join(served, name);
  if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  const type = file.endsWith('.html') ? 'text/html' : 'text/javascript';
  res.writeHead(200, {'content-type': type, 'cache-control': 'no-store'});
  fs.createReadStream(file).pipe(res);
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const port = server.address().port;

function browserCommand(engine, url, profile) {
  if (engine === 'chromium') {
    return ['/usr/bin/chromium', ['--headless=new', '--no-sandbox', '--no-first-run',
      '--disable-gpu', '--enable-logging=stderr', '--log-level=0', `--user-data-dir=${profile}`, url]];
  }
  if (engine === 'firefox') {
    const prefs = [
      ['browser.shell.checkDefaultBrowser', 'false'],
      ['datareporting.policy.dataSubmissionEnabled', 'false'],
      ['toolkit.telemetry.reportingpolicy.firstRun', 'false'],
      ['browser.startup.homepage_override.mstone', '"ignore"'],
      // performance.now() to the microsecond, as in the other engines.
      ['privacy.reduceTimerPrecision', 'false'],
      ...args.pref.map((p) => p.split(/=(.*)/s).slice(0, 2)),
    ];
    fs.writeFileSync(path.join(profile, 'user.js'),
        prefs.map(([k, v]) => `user_pref("${k}", ${v});\n`).join(''));
    return ['firefox-esr', ['--headless', '--no-remote', '--profile', profile, url]];
  }
  if (engine === 'webkit') {
    return ['bash', [path.join(root, 'tests/support/private_x_server.sh'), '1280x800x24',
      '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', url]];
  }
  throw new Error(`unknown engine ${engine}`);
}

async function runOnce(engine, core) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `engines-${engine}-`));
  const url = `http://127.0.0.1:${port}/${args.page}.html?core=${core}` +
      `&rounds=${args.rounds}&steps=${args.steps}&events=${args.events}&worker=${args.worker}`;
  const [browser, browserArgs] = browserCommand(engine, url, profile);
  // A raised priority keeps the other work on a shared machine out of the
  // figures (negative values need root).
  const [cmd, argv] = args.nice === '0' ? [browser, browserArgs]
    : ['nice', ['-n', args.nice, browser, ...browserArgs]];
  const env = {...process.env, ...extraEnv, HOME: profile,
    WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS: '1', MOZ_CRASHREPORTER_DISABLE: '1'};
  const log = fs.openSync(path.join(profile, 'browser.log'), 'w');
  const child = spawn(cmd, argv, {env, detached: true, stdio: ['ignore', log, log]});
  let timer;
  try {
    return await new Promise((ok, fail) => {
      pending = ok;
      child.on('exit', (code) => fail(new Error(`${engine} ended (${code}) before posting; ` +
          `see ${path.join(profile, 'browser.log')}`)));
      timer = setTimeout(() => fail(new Error(`${engine} timed out`)), Number(args.timeout) * 1000);
    });
  } finally {
    pending = null;
    clearTimeout(timer);
    try { process.kill(-child.pid, 'SIGTERM'); } catch {}
    await new Promise((r) => setTimeout(r, 1000));
    try { process.kill(-child.pid, 'SIGKILL'); } catch {}
  }
}

const table = {}; // core -> engine -> case -> [medians]
const hashes = new Set();
for (let r = 0; r < Number(args.repeat); ++r) {
  for (const core of args.cores.split(',')) {
    for (const engine of args.engines.split(',')) {
      const result = await runOnce(engine, core);
      if (result.error) throw new Error(`${engine}: ${result.error}`);
      for (const line of result.lines) {
        if (line.startsWith('#')) continue;
        const [name, median, fastest, hash] = line.split(' ');
        hashes.add(`${name} ${hash}`);
        ((table[core] ??= {})[engine] ??= {})[name] ??= [];
        table[core][engine][name].push([Number(median), Number(fastest)]);
      }
      console.error(`${core} ${engine}: ${result.lines.join(' | ')}`);
    }
  }
}
server.close();

// Over repeated runs: the median of the runs' medians, the fastest of their
// fastest rounds (the least disturbed by other work on a busy machine).
const med = (xs) => xs.map((x) => x[0]).sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fast = (xs) => Math.min(...xs.map((x) => x[1]));
for (const [core, engines] of Object.entries(table)) {
  console.log(`core ${core}  ms per step: median / fastest round, and the median over Chromium's` +
      (Object.keys(extraEnv).length ? `  env ${args.env.join(' ')}` : '') +
      (args.pref.length ? `  prefs ${args.pref.join(' ')}` : ''));
  const base = engines.chromium;
  const names = Object.keys(engines);
  console.log(['case'.padEnd(16), ...names.map((e) => e.padStart(22))].join(''));
  for (const c of Object.keys(Object.values(engines)[0])) {
    console.log([c.padEnd(16), ...names.map((engine) => {
      const m = med(engines[engine][c]);
      const ratio = base && engine !== 'chromium' ? ` ${(m / med(base[c])).toFixed(2)}x` : '';
      return `${m.toFixed(2)}/${fast(engines[engine][c]).toFixed(2)}${ratio}`.padStart(22);
    })].join(''));
  }
}
const names = new Set([...hashes].map((h) => h.split(' ')[0]));
if (names.size !== hashes.size) {
  console.log('DIFFERENT CURVES:', [...hashes].join(', '));
  process.exitCode = 1;
}
