// Typing in every panel of the real program, on a fresh HOME (an empty CV) and on the large CV of
// make-large-cv.mjs, both programs running at once and typing by turns (TURN keystrokes in one,
// then in the other), so that both CVs meet the same machine. Every panel has been opened once
// before, as the teacher's pages hold them after a while of work.
//
// A keystroke is a real key press, timed as key-timing.mjs says.
//
// Goals: for every field, the large CV's p95 within 1.2× of the empty CV's, and under 12 ms.
import fs from 'node:fs';
import { sleep, startApp, stopApp, tempHome } from '../tests/e2e/harness.mjs';
import { installKeyTiming, MONTH, openPanel, TEXT, typeKeys as type } from './key-timing.mjs';
import { describe, seedLargeCv } from './make-large-cv.mjs';
import { met, num, spread } from './page-timing.mjs';
import { percentile } from './stats.mjs';

const KEYSTROKES = Number(process.argv[2] || 600);
const UNMEASURED = 10;
const TURN = 20;
const GOAL_RATIO = 1.2;
const GOAL_P95_MS = 12;
const PANELS = ['experience', 'library', 'education', 'criteria', 'preview', 'profile'];
const FIELDS = [
  ['profile', '#fullName'],
  ['experience', '#jobsList input[id$="-institution"]'],
  ['experience', '#jobsList input[id$="-start"]', MONTH],
  ['library', '#libSearch'],
  ['education', '#digitalSkillsOther'],
  ['criteria', '#evidenceNotes'],
  ['preview', '#documentTitle'],
];

const homes = [tempHome(), tempHome()];
const apps = [];
try {
  const seeded = seedLargeCv(homes[1]);
  console.log(describe(seeded) + '\n');
  for (const home of homes) apps.push(await startApp({ home }));
  await sleep(1000);
  for (const { page } of apps) {
    await page.evaluate(installKeyTiming);
    for (const panel of PANELS) await openPanel(page, panel);
  }
  const results = [];
  for (const [panel, selector, keys = TEXT] of FIELDS) {
    const times = [[], []];
    for (const [k, { page }] of apps.entries()) {
      await openPanel(page, panel);
      await type(page, selector, keys, UNMEASURED, 0);
    }
    for (let done = 0; done < KEYSTROKES; done += TURN) {
      for (const [k, { page }] of apps.entries()) {
        times[k].push(...await type(page, selector, keys, Math.min(TURN, KEYSTROKES - done), UNMEASURED + done));
      }
    }
    results.push({ panel: keys === MONTH ? `${panel} month` : panel, selector, small: times[0], large: times[1] });
  }
  console.log(`Keydown to the answer applied and laid out, ms (${KEYSTROKES} keystrokes after ${UNMEASURED}, by turns of ${TURN})`);
  console.log(`${''.padEnd(34)}        empty CV             large CV`);
  console.log(`${''.padEnd(34)}${['p50', 'p95', 'max', 'p50', 'p95', 'max'].map(h => h.padStart(7)).join('')}   large/empty p95`);
  for (const r of results) {
    const ratio = percentile(r.large, 95) / percentile(r.small, 95);
    console.log(`${`${r.panel}, ${r.selector}`.slice(0, 34).padEnd(34)}${spread(r.small)}${spread(r.large)}${num(ratio)}×`);
  }
  for (const r of results) {
    const p95 = percentile(r.large, 95);
    const ratio = p95 / percentile(r.small, 95);
    console.log(`goal: ${r.panel}: large CV p95 ≤ ${GOAL_RATIO}× the empty CV's: ${ratio.toFixed(2)}×, ${met(ratio <= GOAL_RATIO)}; ` +
      `p95 < ${GOAL_P95_MS} ms: ${p95.toFixed(1)} ms, ${met(p95 < GOAL_P95_MS)}`);
  }
} finally {
  for (const app of apps) await stopApp(app);
  for (const h of homes) fs.rmSync(h, { recursive: true, force: true });
}
