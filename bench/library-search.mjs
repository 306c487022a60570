// A keystroke in the library's search field to the result list drawn, in the real program, on a
// small CV (a fresh HOME) and on the large CV of make-large-cv.mjs, with the library panel shown.
// Times are taken inside the page with performance.now() (0.1 ms resolution).
//
// Right after an animation frame the search field's value becomes the next prefix of a search
// term and an 'input' event is dispatched (t0); the view sends the search, the core filters the
// current library list and answers which cards to show, the view applies it and layout is
// forced: t1, "list drawn". The next animation frame after that is t2. The terms give from 0 to
// 17 cards.
//
// Baseline: every search keystroke is followed by the same keystroke in the panel's period field
// (#libraryPeriod), whose operation draws nothing. Interleaved, both see the same load of the
// machine (a shared one varies from second to second); the baseline is what any keystroke costs
// at that moment, the difference the cost of searching and drawing the list.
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

// `count` keystroke pairs (search, then period) after `unmeasured` ones. Returns per field the ms
// from t0 to the list drawn and to the next frame, and the cards shown after each search.
function typeInPage(page, count, unmeasured, terms) {
  return page.evaluate(async (count, unmeasured, terms) => {
    const list = document.getElementById('libraryList');
    const root = document.documentElement;
    const prefixes = terms.flatMap(t => [...t].map((_, i) => t.slice(0, i + 1)));
    const nextFrame = () => new Promise(resolve => requestAnimationFrame(() => resolve(performance.now())));
    async function keystroke(input, value) {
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
      input.value = value;
      input.dispatchEvent(new Event('input', { bubbles: true }));
      const t1 = await applied;
      const t2 = await nextFrame();
      return [t1 - t0, t2 - t0];
    }
    const search = { drawn: [], frame: [] }, baseline = { drawn: [], frame: [] }, cards = [];
    const fields = [[document.getElementById('libSearch'), search], [document.getElementById('libraryPeriod'), baseline]];
    await nextFrame();
    for (let i = 0; i < unmeasured + count; i++) {
      for (const [input, out] of fields) {
        const [drawn, frame] = await keystroke(input, prefixes[i % prefixes.length]);
        if (i < unmeasured) continue;
        out.drawn.push(drawn);
        out.frame.push(frame);
      }
      if (i >= unmeasured) cards.push(list.querySelectorAll('.lib-card:not(.off)').length);
    }
    return { search, baseline, cards };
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
      rounds.push(await typeInPage(page, KEYSTROKES, UNMEASURED_KEYSTROKES, TERMS));
      await settle(page);
    }
    const editorEntries = await page.$$eval('#selectedActivities .sel-act', l => l.length);
    return { label, rounds, editorEntries };
  } finally {
    await stopApp(app);
  }
}

const num = v => v.toFixed(v < 10 ? 1 : 0).padStart(7);
const LABEL = 34;

function report(results) {
  console.log(`Keystroke in #libSearch to the result list drawn, ms from the input event ` +
    `(${ROUNDS} rounds of ${KEYSTROKES} keystrokes after ${UNMEASURED_KEYSTROKES} unmeasured)`);
  console.log('(baseline: each followed by the same keystroke in #libraryPeriod, whose operation draws nothing)');
  console.log(`${''.padEnd(LABEL)}       list drawn              next frame`);
  console.log(`${''.padEnd(LABEL)}${['p50', 'p95', 'max', 'p50', 'p95', 'max'].map(h => h.padStart(7)).join('')}`);
  const row = (name, t) => console.log(`${name.padEnd(LABEL)}${[t.drawn, t.frame]
    .flatMap(v => [50, 95, 100].map(p => num(percentile(v, p)))).join('')}`);
  const all = (r, key) => ({ drawn: r.rounds.flatMap(t => t[key].drawn), frame: r.rounds.flatMap(t => t[key].frame) });
  for (const r of results) {
    r.rounds.forEach((t, i) => {
      row(`${r.label}, round ${i + 1}, search`, t.search);
      row(`${r.label}, round ${i + 1}, baseline`, t.baseline);
    });
    row(`${r.label}, all rounds, search`, all(r, 'search'));
    row(`${r.label}, all rounds, baseline`, all(r, 'baseline'));
    const cards = r.rounds.flatMap(t => t.cards);
    console.log(`${''.padEnd(LABEL)}cards shown: ${Math.min(...cards)}–${Math.max(...cards)}, ` +
      `median ${median(cards)}; activities in the editor: ${r.editorEntries}`);
  }
  const large = results.at(-1);
  const p95s = large.rounds.map(t => percentile(t.search.drawn, 95));
  const base = large.rounds.map(t => percentile(t.baseline.drawn, 95));
  const worst = Math.max(...p95s);
  console.log(`goal: ${large.label}, list drawn p95 < ${GOAL_P95_MS} ms in every round: ` +
    `${p95s.map(v => v.toFixed(1)).join(' / ')} ms (baseline ${base.map(v => v.toFixed(1)).join(' / ')}), ` +
    `${worst < GOAL_P95_MS ? 'MET' : 'MISSED'}`);
}

const homes = [tempHome(), tempHome()];
try {
  const seeded = seedLargeCv(homes[1]);
  console.log(describe(seeded) + '\n');
  report([await measureCv('small CV', homes[0]), await measureCv('large CV', homes[1])]);
} finally {
  for (const h of homes) fs.rmSync(h, { recursive: true, force: true });
}
