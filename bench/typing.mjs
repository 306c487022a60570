// Typing in every panel of the real program, on a fresh HOME (an empty CV) and on the large CV of
// make-large-cv.mjs, both programs running at once and typing by turns (TURN keystrokes in one,
// then in the other), so that both CVs meet the same machine. Every panel has been opened once
// before, as the teacher's pages hold them after a while of work.
//
// A keystroke is a real key press sent through the engine's input (keydown, the character, keyup).
// Its time runs in the page from the keydown to the view having applied the last answer of the
// dispatch it sent, with layout forced: the last change the patch makes in the page. Each
// keystroke starts right after an animation frame.
//
// Goals: for every field, the large CV's p95 within 1.2× of the empty CV's, and under 12 ms.
import fs from 'node:fs';
import { sleep, startApp, stopApp, settle, tempHome } from '../tests/e2e/harness.mjs';
import { describe, seedLargeCv } from './make-large-cv.mjs';
import { met, num, spread } from './page-timing.mjs';
import { percentile } from './stats.mjs';

const KEYSTROKES = Number(process.argv[2] || 600);
const UNMEASURED = 10;
const TURN = 20;
const GOAL_RATIO = 1.2;
const GOAL_P95_MS = 12;
const PANELS = ['experience', 'library', 'education', 'criteria', 'preview', 'profile'];
// A field's keys, pressed in turn; a month field's, on an emptied field, type a month and take it
// back key by key (the month stored at its last digit and again when emptied).
const TEXT = [...'abcdefghij klmnoprstu vxyz '].map(ch => (ch === ' ' ? 'Space' : ch));
const MONTH = [...'09.2016', ...Array(7).fill('Backspace')];
const FIELDS = [
  ['profile', '#fullName'],
  ['experience', '#jobsList input[id$="-institution"]'],
  ['experience', '#jobsList input[id$="-start"]', MONTH],
  ['library', '#libSearch'],
  ['education', '#digitalSkillsOther'],
  ['criteria', '#evidenceNotes'],
  ['preview', '#documentTitle'],
];

// In the page: a keydown starts a timing that ends when the view has applied every answer sent
// since (its pending count back to 0 after having risen) and layout is done.
function installKeyTiming() {
  const root = document.documentElement;
  let current = null;
  window.__keyTiming = { times: [] };
  document.addEventListener('keydown', () => {
    current = { t0: performance.now(), rose: false };
  }, true);
  new MutationObserver(() => {
    if (!current) return;
    if (root.dataset.pending !== '0') {
      current.rose = true;
      return;
    }
    if (!current.rose) return;
    void document.body.offsetHeight;
    window.__keyTiming.times.push(performance.now() - current.t0);
    current = null;
  }).observe(root, { attributes: true, attributeFilter: ['data-pending'] });
}

async function openPanel(page, panel) {
  await page.evaluate(p => document.querySelector(`#nav [data-panel="${p}"]`).click(), panel);
  await settle(page);
}

// Focuses the field at the end of its text (emptied first when `from` is 0 and the keys are a
// month's), then presses `count` of its keys from the `from`th, each after the previous one's
// answer was applied and a frame drawn. Returns the times measured.
async function type(page, selector, keys, count, from) {
  await page.evaluate((s, empty) => {
    const el = document.querySelector(s);
    el.scrollIntoView({ block: 'center' });
    el.focus();
    if (empty) el.value = '';
    const end = el.value.length;
    el.setSelectionRange?.(end, end);
  }, selector, from === 0 && keys === MONTH);
  const before = await page.evaluate(() => window.__keyTiming.times.length);
  for (let i = 0; i < count; i++) {
    await page.evaluate(() => new Promise(r => requestAnimationFrame(() => r())));
    await page.keyboard.press(keys[(from + i) % keys.length]);
    await page.waitForFunction(n => window.__keyTiming.times.length >= n, { polling: 'mutation' }, before + i + 1);
  }
  return page.evaluate(n => window.__keyTiming.times.slice(n), before);
}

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
