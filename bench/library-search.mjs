// A keystroke in the library's search field to the result list drawn, in the real program, on a
// small CV (a fresh HOME) and on the large CV of make-large-cv.mjs, with the library panel shown.
// Times are taken inside the page with performance.now() (0.1 ms resolution).
//
// Right after an animation frame the search field's value becomes the next prefix of a search
// term and an 'input' event is dispatched (t0); the view sends the search, the core filters the
// current library list and answers the result cards and the selection status, the view applies
// them and layout is forced: t1, "list drawn". The next animation frame after that is t2. The
// terms give from 0 to 17 cards, so the list is redrawn with every keystroke.
//
//   node bench/library-search.mjs
import fs from 'node:fs';
import { startApp, stopApp, settle, tempHome } from '../tests/e2e/harness.mjs';
import { describe, seedLargeCv } from './make-large-cv.mjs';
import { median, percentile } from './stats.mjs';

const ROUNDS = 3;
const KEYSTROKES = 200;
const UNMEASURED_KEYSTROKES = 10;
const GOAL_P95_MS = 16;
const TERMS = ['evaluare', 'formare continuă', 'management și calitate', 'proiect', 'merit', 'MENTORAT',
  'olimpiade și concursuri', 'învățare', 'digital', 'curriculum'];

function searchInPage(page, count, unmeasured, terms) {
  return page.evaluate(async (count, unmeasured, terms) => {
    const input = document.getElementById('libSearch');
    const list = document.getElementById('libraryList');
    const root = document.documentElement;
    const prefixes = terms.flatMap(t => [...t].map((_, i) => t.slice(0, i + 1)));
    const nextFrame = () => new Promise(resolve => requestAnimationFrame(() => resolve(performance.now())));
    const drawn = [], frame = [], cards = [];
    await nextFrame();
    for (let i = 0; i < unmeasured + count; i++) {
      const applied = new Promise(resolve => {
        const observer = new MutationObserver(() => {
          if (root.dataset.pending !== '0') return;
          observer.disconnect();
          void list.offsetHeight;
          resolve(performance.now());
        });
        observer.observe(root, { attributes: true, attributeFilter: ['data-pending'] });
      });
      const t0 = performance.now();
      input.value = prefixes[i % prefixes.length];
      input.dispatchEvent(new Event('input', { bubbles: true }));
      const t1 = await applied;
      const t2 = await nextFrame();
      if (i >= unmeasured) {
        drawn.push(t1 - t0);
        frame.push(t2 - t0);
        cards.push(list.querySelectorAll('.lib-card').length);
      }
    }
    return { drawn, frame, cards };
  }, count, unmeasured, terms);
}

async function measureCv(label, home) {
  const app = await startApp({ home });
  try {
    const { page } = app;
    await page.click('#nav [data-panel="library"]');
    await settle(page);
    const rounds = [];
    for (let r = 0; r < ROUNDS; r++) {
      rounds.push(await searchInPage(page, KEYSTROKES, UNMEASURED_KEYSTROKES, TERMS));
      await settle(page);
    }
    const editorEntries = await page.$$eval('#selectedActivities .sel-act', l => l.length);
    return { label, rounds, editorEntries };
  } finally {
    await stopApp(app);
  }
}

const num = v => v.toFixed(v < 10 ? 1 : 0).padStart(7);
const LABEL = 30;

function report(results) {
  console.log(`Keystroke in #libSearch to the result list drawn, ms from the input event ` +
    `(${ROUNDS} rounds of ${KEYSTROKES} keystrokes after ${UNMEASURED_KEYSTROKES} unmeasured)`);
  console.log(`${''.padEnd(LABEL)}       list drawn              next frame`);
  console.log(`${''.padEnd(LABEL)}${['p50', 'p95', 'max', 'p50', 'p95', 'max'].map(h => h.padStart(7)).join('')}`);
  for (const r of results) {
    const row = (name, t) => console.log(`${name.padEnd(LABEL)}${[t.drawn, t.frame]
      .flatMap(v => [50, 95, 100].map(p => num(percentile(v, p)))).join('')}`);
    r.rounds.forEach((t, i) => row(`${r.label}, round ${i + 1}`, t));
    row(`${r.label}, all rounds`, {
      drawn: r.rounds.flatMap(t => t.drawn), frame: r.rounds.flatMap(t => t.frame),
    });
    const cards = r.rounds.flatMap(t => t.cards);
    console.log(`${''.padEnd(LABEL)}cards per result list: ${Math.min(...cards)}–${Math.max(...cards)}, ` +
      `median ${median(cards)}; activities in the editor: ${r.editorEntries}`);
  }
  const large = results.at(-1);
  const p95s = large.rounds.map(t => percentile(t.drawn, 95));
  const worst = Math.max(...p95s);
  console.log(`goal: ${large.label}, list drawn p95 < ${GOAL_P95_MS} ms in every round: ` +
    `${p95s.map(v => v.toFixed(1)).join(' / ')} ms, ${worst < GOAL_P95_MS ? 'met' : 'MISSED'}`);
}

const homes = [tempHome(), tempHome()];
try {
  const seeded = seedLargeCv(homes[1]);
  console.log(describe(seeded) + '\n');
  report([await measureCv('small CV', homes[0]), await measureCv('large CV', homes[1])]);
} finally {
  for (const h of homes) fs.rmSync(h, { recursive: true, force: true });
}
