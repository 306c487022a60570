// Memory of the whole program — its own process and every process of the web engine it started —
// on an empty CV and on the large CV of make-large-cv.mjs, after every panel has been opened once
// and the program has settled: the sum of the unique set sizes (USS: the pages only that process
// maps, /proc/PID/smaps_rollup), with the proportional set sizes (PSS) beside it, which also count
// a share of the engine's libraries and move with other programs mapping them. Median of RUNS
// starts of each.
import fs from 'node:fs';
import { sleep, startApp, stopApp, settle, tempHome } from '../tests/e2e/harness.mjs';
import { seedLargeCv } from './make-large-cv.mjs';
import { treeMemory } from './process-memory.mjs';
import { median } from './stats.mjs';

const RUNS = Number(process.argv[2] || 3);
const PANELS = ['experience', 'library', 'education', 'criteria', 'preview', 'profile'];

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
      return treeMemory(app.proc.pid);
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
console.log(`Memory of all the program's processes after every panel was opened, MB, median of ${RUNS} (each run)`);
for (const [label, list] of Object.entries(figures)) {
  const cells = key => `${median(list.map(m => m[key])).toFixed(0).padStart(6)} (${list.map(m => m[key].toFixed(0)).join(', ')})`;
  console.log(`${`${label} CV`.padEnd(12)}USS ${cells('uss')}   PSS ${cells('pss')}`);
}
