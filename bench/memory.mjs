// Memory of the whole program — its own process and every process of the web engine it started —
// on an empty CV and on the large CV of make-large-cv.mjs, after every panel has been opened once
// and the program has settled: the sum of the proportional set sizes (PSS, /proc/PID/smaps_rollup),
// so that pages the processes share are counted once. Median of RUNS starts of each.
import fs from 'node:fs';
import { sleep, startApp, stopApp, settle, tempHome } from '../tests/e2e/harness.mjs';
import { seedLargeCv } from './make-large-cv.mjs';
import { median } from './stats.mjs';

const RUNS = Number(process.argv[2] || 3);
const PANELS = ['experience', 'library', 'education', 'criteria', 'preview', 'profile'];

// The process and all its descendants.
function processTree(root) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(entry));
    } catch { /* ended meanwhile */ }
  }
  const tree = [];
  const walk = pid => { tree.push(pid); for (const c of children.get(pid) || []) walk(c); };
  walk(root);
  return tree;
}

function pssMB(pid) {
  let kb = 0;
  for (const p of processTree(pid)) {
    try {
      const m = /^Pss:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${p}/smaps_rollup`, 'utf8'));
      if (m) kb += Number(m[1]);
    } catch { /* ended meanwhile */ }
  }
  return kb / 1024;
}

async function measure(large) {
  const home = tempHome();
  try {
    if (large) seedLargeCv(home);
    const app = await startApp({ home });
    try {
      await sleep(1000);
      for (const panel of PANELS) {
        await app.page.evaluate(p => document.querySelector(`#nav [data-panel="${p}"]`).click(), panel);
        await settle(app.page);
        await sleep(300);
      }
      await sleep(3000);  // pictures decoded, saves written, the engine's collections run
      return pssMB(app.proc.pid);
    } finally {
      await stopApp(app);
    }
  } finally {
    fs.rmSync(home, { recursive: true, force: true });
  }
}

const figures = { empty: [], large: [] };
for (let i = 0; i < RUNS; i++) {
  figures.empty.push(await measure(false));
  figures.large.push(await measure(true));
}
console.log(`PSS of all the program's processes after every panel was opened, MB, median of ${RUNS} (each run)`);
for (const [label, list] of Object.entries(figures)) {
  console.log(`${`${label} CV`.padEnd(12)}${median(list).toFixed(0).padStart(8)}   (${list.map(v => v.toFixed(0)).join(', ')})`);
}
