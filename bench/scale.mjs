// How the program's costs grow with the CV: each measured at three sizes and fitted to a power of
// the size (time ∝ size^k, least squares on the logarithms); the goal for every curve is k ≤ 1.1,
// no worse than linear.
//
//   node bench/scale.mjs [KEYSTROKES=100] [ROUNDS=3]
//
// BENCH_PROGRAM names another build of the program to measure (an older one, to compare);
// SCALE_PARTS the parts to run (default "123").
//
// 1. The real program on the large CV of make-large-cv.mjs with 1, 10 and 40 posts of 40
//    activities each, the three programs running at once and measured by turns (so that the three
//    sizes meet the same machine), every panel opened once before:
//    - typing in every panel (real key presses, key-timing.mjs), KEYSTROKES per field by turns of
//      TURN, and the activity texts of the first post (its card) and of the library's editor;
//      goal besides the curve: p95 at 40 posts within 1.2× of 1 post's;
//    - a capacity ticked and unticked on the first post (page-timing.mjs, updated and laid out);
//    - the preview panel opened after a change of the name;
//    - "Generează CV complet", click to the preview drawn;
//    - the whole program's memory (USS, PSS beside it) after every panel was opened; goal: USS at
//      40 posts within 1.5× of 10 posts';
//    - the Word and the PDF exports, click to the file saved, ROUNDS by turns.
// 2. The data file's import at 1, 5 and 20 annexes of 5 MB: "Importă datele salvate" on a fresh
//    HOME, the file chosen to the notice, ROUNDS by turns.
// 3. The core's merge of the PDF export (bench_pdf_merge) at 200, 2,000 and 20,000 annex pages.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  startApp, stopApp, sleep, tempHome, chooseFiles, recordToasts, waitForToast, downloadsDir, readDownloads,
  annexesImported,
} from '../tests/e2e/harness.mjs';
import { makePagedPdf, makePdf } from '../tests/e2e/fixtures.mjs';
import { installKeyTiming, MONTH, openPanel, TEXT, typeKeys } from './key-timing.mjs';
import { seedLargeCv } from './make-large-cv.mjs';
import { met, openPanel as openTimedPanel, startTimedApp } from './page-timing.mjs';
import { treeMemory } from './process-memory.mjs';
import { exportedNotice } from './scale-fixtures.mjs';
import { median, percentile } from './stats.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const KEYSTROKES = Number(process.argv[2] || 100);
const ROUNDS = Number(process.argv[3] || 3);
const PARTS = process.env.SCALE_PARTS || '123';
const BIN = process.env.BENCH_PROGRAM ? { bin: path.resolve(process.env.BENCH_PROGRAM) } : {};
const UNMEASURED = 10;
const TURN = 20;
const POSTS = [1, 10, 40];
const PER_POST = 40;
const ANNEXES = [1, 5, 20];
const ANNEX_MB = 5;
const MERGE_PAGES = [200, 2000, 20000];
const GOAL_EXPONENT = 1.1;
const GOAL_TYPING_RATIO = 1.2;
const GOAL_MEMORY_RATIO = 1.5;
const PANELS = ['experience', 'library', 'education', 'criteria', 'preview', 'profile'];
const FIELDS = [
  ['profile', '#fullName'],
  ['experience', '#jobsList input[id$="-institution"]'],
  ['experience', '#jobsList input[id$="-start"]', MONTH],
  ['experience', '#jobsList textarea[data-op="updateActivity"]'],
  ['library', '#libSearch'],
  ['library', '#selectedActivities textarea[data-field="text"]'],
  ['education', '#digitalSkillsOther'],
  ['criteria', '#evidenceNotes'],
  ['preview', '#documentTitle'],
];
const TICK = '#jobsList article.job-card input[data-op="toggleJobRole"]';
const IMPORTED = 'Datele și anexele disponibile au fost importate.';
const DATA_FILE = 'CV_cadru_didactic_general.json';

// The exponent k of size^k that fits the points best (least squares on the logarithms).
function exponent(sizes, values) {
  const xs = sizes.map(Math.log), ys = values.map(v => Math.log(Math.max(v, 1e-3)));
  const mx = xs.reduce((a, b) => a + b) / xs.length, my = ys.reduce((a, b) => a + b) / ys.length;
  let num = 0, den = 0;
  xs.forEach((x, i) => { num += (x - mx) * (ys[i] - my); den += (x - mx) ** 2; });
  return num / den;
}
const f1 = v => v.toFixed(v < 10 ? 2 : v < 100 ? 1 : 0);
const goals = [];
// One curve: its values at each size (p50 and p95 of each list) and its fitted exponent, read on
// the medians.
function curve(label, unit, sizes, lists) {
  const p50 = lists.map(l => median(l)), p95 = lists.map(l => percentile(l, 95));
  const k = exponent(sizes, p50);
  const cells = sizes.map((s, i) => `${s}: ${f1(p50[i])} / ${f1(p95[i])}`).join('   ');
  console.log(`  ${label.padEnd(44)} ${cells} ${unit} (p50 / p95)   k = ${k.toFixed(2)}`);
  goals.push(`goal: ${label}: exponent ≤ ${GOAL_EXPONENT}: ${k.toFixed(2)}, ${met(k <= GOAL_EXPONENT)}`);
  return { p50, p95 };
}

// Click to the file saved in Downloads (emptied before: the name follows the CV's target, which
// "Generează CV complet" may have changed).
async function exportFile(app, button, extension) {
  const dir = downloadsDir(app.home);
  for (const f of readDownloads(app.home)) fs.rmSync(path.join(dir, f), { force: true });
  const t0 = Date.now();
  await app.page.click(button);
  while (!readDownloads(app.home).some(f => f.endsWith(extension))) await sleep(5);
  const ms = Date.now() - t0;
  await app.page.waitForFunction(() => !document.body.classList.contains('exporting'), { timeout: 600000 });
  return ms;
}

// Takes `act(app, k)` for each program by turns, `rounds` times; answers the results per program.
async function byTurns(apps, rounds, act) {
  const out = apps.map(() => []);
  for (let r = 0; r < rounds; r++) {
    for (const [k, app] of apps.entries()) out[k].push(...[].concat(await act(app, k, r)));
  }
  return out;
}

async function programAtScale() {
  const homes = POSTS.map(() => tempHome());
  const apps = [];
  try {
    homes.forEach((home, i) => seedLargeCv(home, { posts: POSTS[i], perPost: PER_POST }));
    for (const home of homes) apps.push(await startTimedApp({ home, ...BIN }));
    await sleep(1000);
    for (const { page } of apps) {
      await page.evaluate(installKeyTiming);
      for (const panel of PANELS) await openPanel(page, panel);
    }
    await sleep(3000);  // pictures decoded, saves written, the engine's collections run
    const memory = apps.map(app => treeMemory(app.proc.pid));
    console.log(`1. The real program with ${POSTS.join(', ')} posts of ${PER_POST} activities, the three at once, by turns`);
    console.log(`  memory after every panel opened, MB: ${POSTS.map((p, i) => `${p}: USS ${memory[i].uss.toFixed(0)} (PSS ${memory[i].pss.toFixed(0)})`).join('   ')}`);
    const elements = await Promise.all(apps.map(a => a.page.evaluate(() => document.getElementsByTagName('*').length)));
    console.log(`  elements in the page: ${POSTS.map((p, i) => `${p}: ${elements[i]}`).join('   ')}`);
    const ussRatio = memory[2].uss / memory[1].uss;
    goals.push(`goal: USS at ${POSTS[2]} posts ≤ ${GOAL_MEMORY_RATIO}× ${POSTS[1]} posts': ${ussRatio.toFixed(2)}×, ${met(ussRatio <= GOAL_MEMORY_RATIO)}`);

    console.log(`  typing, keydown to the answer applied, ms (${KEYSTROKES} keys after ${UNMEASURED}, by turns of ${TURN})`);
    for (const [panel, selector, keys = TEXT] of FIELDS) {
      for (const { page } of apps) {
        await openPanel(page, panel);
        await typeKeys(page, selector, keys, UNMEASURED, 0);
      }
      const times = await byTurns(apps, Math.ceil(KEYSTROKES / TURN), ({ page }, k, r) => typeKeys(page, selector, keys, TURN, UNMEASURED + r * TURN));
      const { p95 } = curve(`${panel}, ${selector}`.slice(0, 44), 'ms', POSTS, times);
      const ratio = p95[2] / p95[0];
      goals.push(`goal: typing ${panel}, ${selector}: p95 at ${POSTS[2]} posts ≤ ${GOAL_TYPING_RATIO}× 1 post's: ${ratio.toFixed(2)}×, ${met(ratio <= GOAL_TYPING_RATIO)}`);
    }

    for (const { page } of apps) await openTimedPanel(page, 'experience');
    const ticks = await byTurns(apps, 4, async ({ page }) => (await page.evaluate(sel =>
      window.__benchTiming.measure(() => document.querySelector(sel).click(), 10, 2, true), TICK)).updated);
    curve('a capacity ticked or unticked, first post', 'ms', POSTS, ticks);

    const openings = await byTurns(apps, 20, async ({ page }, k, r) => {
      await openTimedPanel(page, 'profile');
      await page.evaluate(async r => {
        const el = document.getElementById('fullName');
        el.value = `Popescu Maria ${r}`;
        el.dispatchEvent(new Event('input', { bubbles: true }));
        await window.__benchTiming.idle();
      }, r);
      return (await page.evaluate(() => window.__benchTiming.measure(
        () => document.querySelector('#nav [data-panel="preview"]').click(), 1, 0, true))).updated;
    });
    curve('the preview opened after a change of the name', 'ms', POSTS, openings);

    const complete = await byTurns(apps, ROUNDS + 1, async ({ page }, k, r) => {
      await openTimedPanel(page, 'profile');
      const one = await page.evaluate(() => window.__benchTiming.measure(() => document.getElementById('generateCvBtn').click(), 1, 0));
      return r ? one.updated : [];  // the first run changes most of the sheet
    });
    curve('"Generează CV complet", click to the sheet drawn', 'ms', POSTS, complete);

    for (const { page } of apps) await openTimedPanel(page, 'preview');
    const word = await byTurns(apps, ROUNDS, app => exportFile(app, '#wordBtn', '.docx'));
    curve('Word export, click to the file', 'ms', POSTS, word);
    const pdf = await byTurns(apps, ROUNDS, app => exportFile(app, '#pdfBtn', '.pdf'));
    curve('PDF export, click to the file', 'ms', POSTS, pdf);
  } finally {
    for (const app of apps) await stopApp(app);
    for (const h of homes) fs.rmSync(h, { recursive: true, force: true });
  }
}

// Data files with 1, 5 and 20 annexes, written by the program's "Exportă datele" from a CV given
// the annexes one count after the other.
async function dataFiles(work) {
  const files = Array.from({ length: ANNEXES.at(-1) }, (_, i) => {
    const file = path.join(work, `anexa-${i + 1}.pdf`);
    makePdf(file, ANNEX_MB * 1048576, { seed: i + 1, label: `Anexa ${i + 1}` });
    return file;
  });
  const home = tempHome();
  const app = await startApp({ home });
  const out = [];
  try {
    await recordToasts(app.page);
    await openPanel(app.page, 'criteria');
    let had = 0;
    for (const count of ANNEXES) {
      await chooseFiles(app, '#addAttachmentsBtn', files.slice(had, count));
      await waitForToast(app.page, annexesImported(count - had), 600000);
      had = count;
      const file = path.join(downloadsDir(home), DATA_FILE);
      fs.rmSync(file, { force: true });
      await app.page.evaluate(() => { window.__toasts.length = 0; });  // the last export's notice
      await app.page.click('#exportJsonBtn');
      await waitForToast(app.page, exportedNotice(DATA_FILE), 600000);
      const kept = path.join(work, `date-${count}.json`);
      fs.renameSync(file, kept);
      out.push(kept);
    }
  } finally {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
  return out;
}

async function importAtScale(work) {
  const files = await dataFiles(work);
  const times = ANNEXES.map(() => []);
  for (let r = 0; r < ROUNDS; r++) {
    for (const [i, file] of files.entries()) {
      const home = tempHome();
      const app = await startApp({ home, ...BIN });
      try {
        await recordToasts(app.page);
        const t0 = Date.now();
        await chooseFiles(app, '#importJsonBtn', [file]);
        await waitForToast(app.page, IMPORTED, 600000);
        times[i].push(Date.now() - t0);
      } finally {
        await stopApp(app);
        fs.rmSync(home, { recursive: true, force: true });
      }
    }
  }
  console.log(`2. The data file's import on a fresh HOME, ${ANNEXES.join(', ')} annexes of ${ANNEX_MB} MB (files of ` +
    `${files.map(f => (fs.statSync(f).size / 1048576).toFixed(0)).join(', ')} MB), ${ROUNDS} rounds by turns`);
  curve('import, file chosen to the notice', 'ms', ANNEXES, times);
}

function mergeAtScale(work) {
  const cv = path.join(work, 'cv.pdf');
  makePagedPdf(cv, Array.from({ length: 3 }, () => [595, 842]));
  const tool = path.join(ROOT, 'build/bench/bench_pdf_merge');
  const times = MERGE_PAGES.map(pages => {
    const annex = path.join(work, `anexa-${pages}.pdf`);
    makePagedPdf(annex, Array.from({ length: pages }, () => [595, 842]));
    return JSON.parse(execFileSync(tool, [String(ROUNDS), path.join(work, 'out.pdf'), cv, annex], { encoding: 'utf8' })).merge;
  });
  console.log(`3. The core's merge of one annex of ${MERGE_PAGES.join(', ')} pages after a 3-page CV, ${ROUNDS} rounds after one`);
  curve('merge, read to written', 'ms', MERGE_PAGES, times);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-scale-'));
try {
  if (PARTS.includes('1')) await programAtScale();
  if (PARTS.includes('2')) await importAtScale(work);
  if (PARTS.includes('3')) mergeAtScale(work);
  for (const g of goals) console.log(g);
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}
