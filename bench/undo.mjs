// Undo, redo and restoring a version in the real program on the large CV of make-large-cv.mjs,
// timed inside the page as keystroke.mjs is (page-timing.mjs): t0 right after an animation frame,
// t1 when the view has applied the answer and layout is done.
// - A typing step (five keystrokes in #fullName, the profile panel shown): "Anulează" and "Refă"
//   clicked in turns (the keys click the same buttons), 60 after 6 unmeasured.
// - A capacity ticked on the second post, the experience panel shown: the same.
// - "Restabilește" on the newest version of "Istoric versiuni", the window opened before each:
//   15 after 2 unmeasured.
// Undo and redo are timed twice: each move taken in the frame that paints the one before (the
// page's painting of the last move then runs before the answer can apply), and each move taken
// once that painting is done, as a key pressed at any moment finds the page ("settled"). The goal
// is read on the second: the first counts work of the move before.
// Goals: undo and redo p95 under one frame (16 ms); restoring p95 under 200 ms.
import fs from 'node:fs';
import { stopApp, tempHome } from '../tests/e2e/harness.mjs';
import { describe, seedLargeCv } from './make-large-cv.mjs';
import { met, openPanel, spread, startTimedApp, typeInPage } from './page-timing.mjs';
import { percentile } from './stats.mjs';

const MOVES = 60;
const UNMEASURED_MOVES = 6;
const RESTORES = 15;
const UNMEASURED_RESTORES = 2;
const GOAL_MOVE_P95_MS = 16;
const GOAL_RESTORE_P95_MS = 200;
const CARD = '#jobsList > article.job-card:nth-of-type(2)';

// Undo (even i) and redo (odd i) by their buttons.
function undoRedo(page, settled) {
  return page.evaluate((count, unmeasured, settled) => window.__benchTiming.measure(
    i => document.getElementById(i % 2 ? 'redoBtn' : 'undoBtn').click(), count, unmeasured, settled),
  MOVES, UNMEASURED_MOVES, settled);
}

// Both timings of undo and redo.
async function undoRedoBoth(page) {
  return { backToBack: await undoRedo(page, false), settled: await undoRedo(page, true) };
}

async function tickOnce(page) {
  await page.evaluate(async card => {
    const box = document.querySelector(`${card} input[data-op="toggleJobRole"][data-role="homeroom"][data-variant="homeroom"]`);
    box.scrollIntoView({ block: 'center' });
    box.click();
    await window.__benchTiming.idle();
  }, CARD);
}

async function restores(page) {
  const updated = [], frame = [];
  for (let i = 0; i < UNMEASURED_RESTORES + RESTORES; i++) {
    await page.evaluate(async () => {
      document.getElementById('historyBtn').click();
      await window.__benchTiming.idle();
    });
    const t = await page.evaluate(() => window.__benchTiming.measure(
      () => document.querySelector('#historyList button[data-op="restoreVersion"]').click(), 1, 0));
    if (i >= UNMEASURED_RESTORES) {
      updated.push(...t.updated);
      frame.push(...t.frame);
    }
  }
  return { updated, frame };
}

const LABEL = 40;
const home = tempHome();
try {
  const seeded = seedLargeCv(home);
  console.log(describe(seeded) + '\n');
  const app = await startTimedApp({ home });
  let typing, tick, restore;
  try {
    const { page } = app;
    await openPanel(page, 'profile');
    await typeInPage(page, '#fullName', 5, 0);
    typing = await undoRedoBoth(page);
    await openPanel(page, 'experience');
    await tickOnce(page);
    tick = await undoRedoBoth(page);
    restore = await restores(page);
  } finally {
    await stopApp(app);
  }
  console.log(`ms from the click to the answer applied and laid out, and to the next frame (large CV)`);
  console.log(`${''.padEnd(LABEL)}   updated and laid out        next frame`);
  console.log(`${''.padEnd(LABEL)}${['p50', 'p95', 'max', 'p50', 'p95', 'max'].map(h => h.padStart(7)).join('')}`);
  const row = (name, t) => console.log(`${name.padEnd(LABEL)}${spread(t.updated)}${spread(t.frame)}`);
  row('undo/redo of a typing step', typing.settled);
  row('  in the frame painting the one before', typing.backToBack);
  row('undo/redo of a capacity ticked', tick.settled);
  row('  in the frame painting the one before', tick.backToBack);
  row('restoring a version', restore);
  const p95 = t => percentile(t.updated, 95);
  console.log(`goal: undo and redo p95 < ${GOAL_MOVE_P95_MS} ms: typing ${met(p95(typing.settled) < GOAL_MOVE_P95_MS)}, ` +
    `capacity ${met(p95(tick.settled) < GOAL_MOVE_P95_MS)}`);
  console.log(`goal: restoring a version p95 < ${GOAL_RESTORE_P95_MS} ms: ${met(p95(restore) < GOAL_RESTORE_P95_MS)}`);
} finally {
  fs.rmSync(home, { recursive: true, force: true });
}
