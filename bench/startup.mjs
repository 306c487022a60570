// Start-up to the first full render of the program, cold (a fresh HOME per run: the web profile
// and the store are created) and warm (the same HOME again after one priming run), beside the
// load time of a bare Qt WebEngine page measured the same way in the same run, and cold on the
// large CV of make-large-cv.mjs. Each time runs from the spawn to the line the process writes on
// its standard error stream when its page has been painted, told the same way by both: a timer
// set from the first animation frame writes to the console, which the host copies there. For the
// program, the page is painted with the document in it ("first render"); "ready" (the web channel
// open, the start-up answered) is shown beside it, and the bare page's "loaded" (the engine's load
// finished, before its first frame; the baseline of earlier figures) beside its own. The large CV
// is also started with its store holding 100 kept versions (about 26 MB), as after months of work.
//
// Before all that, the time each takes to reach its `main` (every library loaded, relocated and
// initialised; bench_to_main.so, preloaded, stops the process there), TO_MAIN_RUNS of each by
// turns: what the program links beyond the engine shows there, finer than in the whole start-up.
//
// A second baseline: the bare page's program showing the program's own first page (served once by
// the program, empty and large CV, and kept in a file). It parts what the engine spends on that
// page from what the program adds around it; goal: the program's first paint and its "ready" at
// most 1.05× that baseline.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { BIN, programEnv, startApp, stopApp, tempHome } from '../tests/e2e/harness.mjs';
import { seedKeptVersions, seedLargeCv } from './make-large-cv.mjs';
import { median, ms, percentile } from './stats.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const BARE_BIN = process.env.VERNADIL_BARE_BIN || path.join(ROOT, 'build/bench/bench_bare_page');
const TO_MAIN = path.join(ROOT, 'build/bench/bench_to_main.so');
const TO_MAIN_RUNS = 60;
const RUNS = Number(process.argv[2] || 5);
const GOAL_RATIO = 1.1;        // empty CV, cold and warm, to the bare page
const GOAL_LARGE_RATIO = 1.2;  // large CV, cold, to the bare page cold
const GOAL_PAGE_RATIO = 1.05;  // first paint and ready, to the bare engine showing the same page
const ALSO_WAIT_MS = 3000;
const KEPT_VERSIONS = 100;  // as many as the program keeps

const subjects = {
  program: { bin: BIN, line: 'vernadil.view: "vernadil: first render"', also: 'vernadil.view: "vernadil: ready"' },
  bare: { bin: BARE_BIN, line: 'painted', also: 'loaded' },
};
// The bare page's program showing a page the program served (`args`: its file).
const bareShowing = file => ({ bin: BARE_BIN, args: [file], line: 'vernadil: first render' });

// The environment of the end-to-end harness, without remote debugging.
const envFor = home => programEnv(home, { QT_LOGGING_RULES: 'vernadil.view.debug=true' });

// Milliseconds from the spawn to `subject.line` on stderr, pushed to `into` (and to
// `subject.also`, when it has one, pushed to `alsoInto`); the process is then ended (SIGTERM, so
// the program writes its pending save) and waited for.
function timeToLine(subject, home, into, alsoInto = [], timeoutMs = 30000) {
  const env = envFor(home);
  return new Promise((resolve, reject) => {
    const t0 = performance.now();
    const proc = spawn(subject.bin, subject.args || [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    let elapsed = null, also = null;
    const timer = setTimeout(() => proc.kill('SIGKILL'), timeoutMs);
    proc.stderr.on('data', chunk => {
      stderr += chunk;
      if (elapsed === null && stderr.includes(subject.line)) {
        elapsed = performance.now() - t0;
        // A program without the second line (an older build) is not waited for long.
        if (subject.also) setTimeout(() => proc.kill('SIGTERM'), ALSO_WAIT_MS);
      }
      if (subject.also && also === null && stderr.includes(subject.also)) also = performance.now() - t0;
      if (elapsed !== null && (!subject.also || also !== null)) proc.kill('SIGTERM');
    });
    proc.on('exit', () => {
      clearTimeout(timer);
      if (elapsed === null) return reject(new Error(`${subject.bin}: no "${subject.line}" line\n${stderr}`));
      into.push(elapsed);
      if (also !== null) alsoInto.push(also);
      resolve();
    });
  });
}

// Milliseconds from the spawn to the start of `main` of `bin`, where bench_to_main.so stops it
// (both read the monotonic clock).
function timeToMain(bin) {
  const t0 = process.hrtime.bigint();
  const { stderr } = spawnSync(bin, [], { env: { ...process.env, LD_PRELOAD: TO_MAIN }, encoding: 'utf8' });
  const at = /to-main (\d+)/.exec(stderr);
  if (!at) throw new Error(`${bin}: it did not stop at main\n${stderr}`);
  return Number(BigInt(at[1]) - t0) / 1e6;
}

// The page the program serves first for the document in `home`, asked for again once it runs (the
// same document gives the same page), written to a file of `dir`.
async function servedPage(home, dir, name) {
  const app = await startApp({ home });
  try {
    // The engine lets a page fetch from its own scheme only by XMLHttpRequest.
    const markup = await app.page.evaluate(() => new Promise((resolve, reject) => {
      const request = new XMLHttpRequest();
      request.open('GET', '/index.html');
      request.onload = () => resolve(request.responseText);
      request.onerror = () => reject(new Error('the page could not be asked for again'));
      request.send();
    }));
    const file = path.join(dir, name);
    fs.writeFileSync(file, markup);
    return file;
  } finally {
    await stopApp(app);
  }
}

async function measure() {
  const times = { program: { cold: [], warm: [], large: [], versions: [] }, bare: { cold: [], warm: [] },
                  page: { cold: [], large: [] } };
  // The second line of each: the program ready, the bare page loaded.
  const also = { program: { cold: [], warm: [], large: [] }, bare: { cold: [], warm: [] } };
  const homes = [];
  const home = () => { const h = tempHome(); homes.push(h); return h; };
  const toMain = { program: [], bare: [] };
  for (let i = 0; i < TO_MAIN_RUNS; i++) for (const name of Object.keys(toMain)) toMain[name].push(timeToMain(subjects[name].bin));
  try {
    const pages = home();
    const largeHome = home();
    seedLargeCv(largeHome);
    const shown = { cold: bareShowing(await servedPage(home(), pages, 'empty.html')),
                    large: bareShowing(await servedPage(largeHome, pages, 'large.html')) };
    // One unmeasured run of each: the executables and libraries come into the file cache.
    for (const s of Object.values(subjects)) await timeToLine(s, home(), []);
    for (let i = 0; i < RUNS; i++) {
      for (const [name, s] of Object.entries(subjects)) await timeToLine(s, home(), times[name].cold, also[name].cold);
      await timeToLine(shown.cold, home(), times.page.cold);
    }
    const warmHomes = {};
    for (const [name, s] of Object.entries(subjects)) {
      warmHomes[name] = home();
      await timeToLine(s, warmHomes[name], []);  // priming run
    }
    for (let i = 0; i < RUNS; i++) {
      for (const [name, s] of Object.entries(subjects)) await timeToLine(s, warmHomes[name], times[name].warm, also[name].warm);
    }
    for (let i = 0; i < RUNS; i++) {
      const h = home();
      seedLargeCv(h);
      await timeToLine(subjects.program, h, times.program.large, also.program.large);
      // The bare page again, so that the large CV's runs meet the same machine as its own.
      await timeToLine(subjects.bare, home(), times.bare.cold);
      await timeToLine(shown.large, home(), times.page.large);
      // The large CV after months of work: its store holds as many kept versions as it can.
      const kept = home();
      seedLargeCv(kept);
      seedKeptVersions(kept, KEPT_VERSIONS);
      await timeToLine(subjects.program, kept, times.program.versions);
    }
  } finally {
    for (const h of homes) fs.rmSync(h, { recursive: true, force: true });
  }
  return { times, also, toMain };
}

function report({ times, also, toMain }) {
  const row = (label, list) =>
    `${label.padEnd(28)}${ms(median(list)).padStart(10)}   (${list.map(v => v.toFixed(0)).join(', ')})`;
  const p95 = list => percentile(list, 95);
  console.log(`To main (libraries loaded and initialised), ${TO_MAIN_RUNS} runs of each by turns, median / p95: ` +
    `program ${ms(median(toMain.program))} / ${ms(p95(toMain.program))}, bare page ${ms(median(toMain.bare))} / ` +
    `${ms(p95(toMain.bare))}; program − bare page ${ms(median(toMain.program) - median(toMain.bare))} (no goal)`);
  console.log(`Start-up to the page painted with the document, median of ${RUNS} runs (each run in ms)`);
  for (const kind of ['cold', 'warm']) {
    console.log(row(`program, ${kind}`, times.program[kind]));
    console.log(row(`bare page, ${kind}`, times.bare[kind]));
  }
  console.log(row('program, cold, large CV', times.program.large));
  console.log(row(`program, large, ${KEPT_VERSIONS} versions`, times.program.versions));
  console.log(row('bare, program\'s page, cold', times.page.cold));
  console.log(row('bare, program\'s page, large', times.page.large));
  console.log('The program ready (channel open, start-up answered), the bare page loaded (before its first frame):');
  for (const kind of ['cold', 'warm', 'large']) {
    if (also.program[kind].length) console.log(row(`program ready, ${kind}`, also.program[kind]));
  }
  for (const kind of ['cold', 'warm']) {
    if (also.bare[kind].length) console.log(row(`bare page loaded, ${kind}`, also.bare[kind]));
  }
  const bare = { cold: median(times.bare.cold), warm: median(times.bare.warm) };
  for (const kind of ['cold', 'warm']) {
    const ratio = median(times.program[kind]) / bare[kind];
    console.log(`ratio program / bare page, ${kind}: ${ratio.toFixed(2)}× (goal ≤ ${GOAL_RATIO}×: ${ratio <= GOAL_RATIO ? 'MET' : 'MISSED'})`);
  }
  const large = median(times.program.large) / bare.cold;
  console.log(`ratio program on the large CV / bare page, cold: ${large.toFixed(2)}× (goal ≤ ${GOAL_LARGE_RATIO}×: ` +
    `${large <= GOAL_LARGE_RATIO ? 'MET' : 'MISSED'})`);
  // The parts of the ratio: the engine showing the program's page, then the program around it:
  // its first paint, and the moment every panel is usable ("ready").
  for (const kind of ['cold', 'large']) {
    const page = median(times.page[kind]);
    const program = median(times.program[kind]);
    const ready = median(also.program[kind]);
    const label = kind === 'cold' ? 'empty CV' : 'large CV';
    console.log(`${label}: bare showing the program's page / bare page ${(page / bare.cold).toFixed(2)}× (no goal)`);
    for (const [what, t] of [['first paint', program], ['ready', ready]]) {
      const ratio = t / page;
      console.log(`goal: ${label}, program's ${what} / the bare engine showing the same page ≤ ${GOAL_PAGE_RATIO}×: ` +
        `${ratio.toFixed(2)}×, ${ratio <= GOAL_PAGE_RATIO ? 'MET' : 'MISSED'}`);
    }
  }
}

report(await measure());
