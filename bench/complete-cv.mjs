// "Generează CV complet" on the large CV of make-large-cv.mjs, in the real program: from the click
// on the top-bar button to the preview panel shown with its sheet drawn and laid out, timed inside
// the page (page-timing.mjs: t0 right after an animation frame, t1 when the view has applied the
// answer and layout is done). Every run regenerates all ten posts, rebuilds the criteria content
// and rewrites the summary; the preview is left for the profile panel between runs. The first run
// changes most of the sheet (the fixture's activities give way to the generated ones); later runs
// generate the same texts under the same ids, so the sheet is sent only what changed. The first
// run is printed on its own.
import fs from 'node:fs';
import { stopApp, tempHome } from '../tests/e2e/harness.mjs';
import { describe, seedLargeCv } from './make-large-cv.mjs';
import { met, openPanel, spread, startTimedApp } from './page-timing.mjs';
import { percentile, ms } from './stats.mjs';

const RUNS = 10;
const UNMEASURED_RUNS = 2;
const GOAL_P95_MS = 100;  // the first run counted among the measured ones

const home = tempHome();
try {
  const seeded = seedLargeCv(home);
  console.log(describe(seeded) + '\n');
  const app = await startTimedApp({ home });
  const updated = [], frame = [];
  let first = null;
  try {
    const { page } = app;
    for (let i = 0; i < UNMEASURED_RUNS + RUNS; i++) {
      await openPanel(page, 'profile');
      const one = await page.evaluate(() =>
        window.__benchTiming.measure(() => document.getElementById('generateCvBtn').click(), 1, 0));
      if (i === 0) first = one.updated[0];
      if (i >= UNMEASURED_RUNS) {
        updated.push(one.updated[0]);
        frame.push(one.frame[0]);
      }
    }
    const shown = await page.$eval('#panel-preview', el => el.classList.contains('active'));
    if (!shown) throw new Error('the preview panel was not shown');
  } finally {
    await stopApp(app);
  }
  console.log(`${''.padEnd(44)}  updated and laid out        next frame`);
  console.log(`${''.padEnd(44)}${['p50', 'p95', 'max', 'p50', 'p95', 'max'].map(h => h.padStart(7)).join('')}`);
  console.log(`${`complete CV, click to sheet (${RUNS} after ${UNMEASURED_RUNS})`.padEnd(44)}${spread(updated)}${spread(frame)}`);
  console.log(`${'first run (sheet mostly new)'.padEnd(44)}${ms(first).padStart(7)}`);
  const p95 = percentile([first, ...updated], 95);
  console.log(`goal: p95 of the first run and the measured ones < ${GOAL_P95_MS} ms: ${ms(p95)}, ${met(p95 < GOAL_P95_MS)}`);
} finally {
  fs.rmSync(home, { recursive: true, force: true });
}
