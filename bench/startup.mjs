// Start-up to the first full render of the program, cold (a fresh HOME per run: the web profile
// and the store are created) and warm (the same HOME again after one priming run), beside the
// load time of a bare Qt WebEngine page measured the same way in the same run. Each time runs
// from the spawn to the line the process writes on its standard error stream. For scale, the
// program also starts cold on the large CV of make-large-cv.mjs (no goal).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { BIN, programEnv, tempHome } from '../tests/e2e/harness.mjs';
import { seedLargeCv } from './make-large-cv.mjs';
import { median, ms } from './stats.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const BARE_BIN = process.env.VERNADIL_BARE_BIN || path.join(ROOT, 'build/bench/bench_bare_page');
const RUNS = 5;
const GOAL_RATIO = 2;
const GOAL_COLD_MS = 800;

const subjects = {
  program: { bin: BIN, line: 'vernadil.view: "vernadil: first render"' },
  bare: { bin: BARE_BIN, line: 'loaded' },
};

// The environment of the end-to-end harness, without remote debugging.
const envFor = home => programEnv(home, { QT_LOGGING_RULES: 'vernadil.view.debug=true' });

// Milliseconds from the spawn to `subject.line` on stderr; the process is then ended (SIGTERM,
// so the program writes its pending save) and waited for.
function timeToLine(subject, home, timeoutMs = 30000) {
  const env = envFor(home);
  return new Promise((resolve, reject) => {
    const t0 = performance.now();
    const proc = spawn(subject.bin, [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    let elapsed = null;
    const timer = setTimeout(() => proc.kill('SIGKILL'), timeoutMs);
    proc.stderr.on('data', chunk => {
      stderr += chunk;
      if (elapsed === null && stderr.includes(subject.line)) {
        elapsed = performance.now() - t0;
        proc.kill('SIGTERM');
      }
    });
    proc.on('exit', () => {
      clearTimeout(timer);
      if (elapsed === null) reject(new Error(`${subject.bin}: no "${subject.line}" line\n${stderr}`));
      else resolve(elapsed);
    });
  });
}

async function measure() {
  const times = { program: { cold: [], warm: [], large: [] }, bare: { cold: [], warm: [] } };
  const homes = [];
  const home = () => { const h = tempHome(); homes.push(h); return h; };
  try {
    // One unmeasured run of each: the executables and libraries come into the file cache.
    for (const s of Object.values(subjects)) await timeToLine(s, home());
    for (let i = 0; i < RUNS; i++) {
      for (const [name, s] of Object.entries(subjects)) times[name].cold.push(await timeToLine(s, home()));
    }
    const warmHomes = {};
    for (const [name, s] of Object.entries(subjects)) {
      warmHomes[name] = home();
      await timeToLine(s, warmHomes[name]);  // priming run
    }
    for (let i = 0; i < RUNS; i++) {
      for (const [name, s] of Object.entries(subjects)) times[name].warm.push(await timeToLine(s, warmHomes[name]));
    }
    for (let i = 0; i < RUNS; i++) {
      const h = home();
      seedLargeCv(h);
      times.program.large.push(await timeToLine(subjects.program, h));
    }
  } finally {
    for (const h of homes) fs.rmSync(h, { recursive: true, force: true });
  }
  return times;
}

function report(times) {
  const row = (label, list) =>
    `${label.padEnd(26)}${ms(median(list)).padStart(10)}   (${list.map(v => v.toFixed(0)).join(', ')})`;
  console.log(`Start-up to first full render, median of ${RUNS} runs (each run in ms)`);
  for (const kind of ['cold', 'warm']) {
    console.log(row(`program, ${kind}`, times.program[kind]));
    console.log(row(`bare page, ${kind}`, times.bare[kind]));
  }
  console.log(row('program, cold, large CV', times.program.large));
  const programCold = median(times.program.cold);
  for (const kind of ['cold', 'warm']) {
    const ratio = median(times.program[kind]) / median(times.bare[kind]);
    console.log(`ratio program / bare page, ${kind}: ${ratio.toFixed(2)}× (goal ≤ ${GOAL_RATIO}×: ${ratio <= GOAL_RATIO ? 'met' : 'MISSED'})`);
  }
  console.log(`program cold: ${ms(programCold)} (goal < ${GOAL_COLD_MS} ms: ${programCold < GOAL_COLD_MS ? 'met' : 'MISSED'})`);
}

report(await measure());
