// The core's peak memory during a Word and a PDF export of a CV with ten picture annexes that are
// small on disk and huge once decoded, in the real program. Two kinds of picture:
// - bombs: PNGs of 15000 × 15000 pixels, a few hundred KB each; the annex chooser refuses them,
//   so they reach the annex store through a data file ("Importă datele salvate"), as they would
//   from a file written elsewhere;
// - at the bound: PNGs of 6320 × 6320 RGB pixels, just under the most pixels the core decodes,
//   160 MB each once decoded; through a data file too (the chooser would reduce them).
// For each kind and each run: the program started on the HOME holding that document, one export
// ("Descarcă CV Word", then in a new start "Descarcă CV PDF") from the click to the file in
// Downloads and the buttons back, and the peak memory (VmHWM from /proc/PID/status) of the
// program's own process, where the core runs, and of the web engine's processes. Goal: the core's
// peak under 400 MB during each export with ten bombs; the pictures at the bound are the heaviest
// the core accepts, measured against the same figure.
//
//   node bench/picture-bombs.mjs [RUNS=5]      (after `make build`)
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, settle, chooseFiles, recordToasts, waitForToast, storedAnnexes, storedDocument, readDownloads, downloadsDir,
  tempHome, sleep,
} from '../tests/e2e/harness.mjs';
import { makeBombPng, makePng } from '../tests/e2e/fixtures.mjs';
import { memory, mb } from './scale-fixtures.mjs';
import { median, percentile } from './stats.mjs';

const RUNS = Number(process.argv[2] || 5);
const ANNEXES = 10;
const GOAL_MB = 400;

const KINDS = [
  { key: 'bombs', label: 'ten bombs of 15000 × 15000', make: file => makeBombPng(file, 15000, 15000) },
  { key: 'bound', label: 'ten pictures of 6320 × 6320 (at the bound)', make: file => makePng(file, 6320, 6320, () => [40, 90, 160]) },
];

async function show(page, panel) {
  await page.click(`#nav [data-panel="${panel}"]`);
  await settle(page);
}

// A HOME whose document holds ten copies of the kind's picture as included annexes shown as
// pages, put in place through the program's own data file import.
async function seedHome(kind, dir, home) {
  const picture = path.join(dir, `${kind.key}.png`);
  const bytes = kind.make(picture);
  const app = await startApp({ home });
  const { page } = app;
  await recordToasts(page);
  await show(page, 'criteria');
  // The chooser first, as a teacher would try: what it keeps, what it refuses.
  const chosen = [];
  for (let i = 1; i <= ANNEXES; i++) {
    chosen.push(path.join(dir, `${kind.key}-${i}.png`));
    fs.copyFileSync(picture, chosen.at(-1));
  }
  await chooseFiles(app, '#addAttachmentsBtn', chosen);
  await page.waitForFunction(() => window.__toasts.some(t => / anex[ăe] (a|au) fost importat[ăe]\.$/.test(t)), { timeout: 300000 });
  const toasts = await page.evaluate(() => window.__toasts);
  const refused = toasts.filter(t => t.includes('nu a fost importat')).length;
  console.log(`${kind.label}: ${(bytes.length / 1024).toFixed(0)} KB each; the annex chooser: ` +
    `${toasts.filter(t => / anex[ăe] (a|au) fost importat/.test(t)).at(-1)} (${refused} refused)`);
  const file = path.join(dir, `${kind.key}.json`);
  const dataUrl = 'data:image/png;base64,' + bytes.toString('base64');
  fs.writeFileSync(file, JSON.stringify({
    profile: { fullName: 'Ana Bomba' },
    attachments: Array.from({ length: ANNEXES }, (_, i) => ({
      id: `b${i + 1}`, name: `imagine-${i + 1}.png`, type: 'image/png', size: bytes.length, includeInCv: true,
      showImage: true, dataUrl,
    })),
  }));
  await chooseFiles(app, '#importJsonBtn', [file]);
  await waitForToast(page, 'Datele și anexele disponibile au fost importate.', 120000);
  await sleep(600);  // the document's save
  await stopApp(app);
  const stored = storedAnnexes(home);
  const records = storedDocument(home).attachments;
  if (records.length !== ANNEXES || !records.every(a => stored[a.id]?.length === bytes.length)) {
    throw new Error(`the document holds ${records.length} annexes, not the ${ANNEXES} pictures as read`);
  }
  return home;
}

// One export in a program just started on `home`: the click to the file in Downloads and the
// buttons back, then the peaks.
async function exportOnce(home, what) {
  for (const f of readDownloads(home)) fs.rmSync(path.join(downloadsDir(home), f), { force: true });
  const app = await startApp({ home });
  const { page } = app;
  const atStart = memory(app);
  const button = what === 'word' ? '#wordBtn' : '#pdfBtn';
  const ext = what === 'word' ? '.docx' : '.pdf';
  const t0 = Date.now();
  await page.click(button);
  await page.waitForFunction(b => !document.getElementById(b).disabled && !document.body.classList.contains('exporting'),
    { timeout: 600000, polling: 50 }, button.slice(1));
  const seconds = (Date.now() - t0) / 1000;
  const saved = readDownloads(home).filter(f => f.endsWith(ext));
  const peak = memory(app);
  await stopApp(app);
  if (saved.length !== 1) throw new Error(`${what}: Downloads holds ${readDownloads(home).join(', ') || 'nothing'}`);
  return { seconds, start: atStart.core, core: peak.core, engine: Math.max(...peak.engine), size: fs.statSync(path.join(downloadsDir(home), saved[0])).size };
}

const dir = fs.mkdtempSync(path.join(tempHome(), 'pictures-'));
const homes = [];
try {
  for (const kind of KINDS) {
    const home = tempHome();
    homes.push(home);
    await seedHome(kind, dir, home);
    const runs = { word: [], pdf: [] };
    for (let r = 0; r < RUNS; r++) {
      for (const what of ['word', 'pdf']) runs[what].push(await exportOnce(home, what));
    }
    for (const what of ['word', 'pdf']) {
      const list = runs[what];
      const cores = list.map(x => x.core);
      const p95 = percentile(cores, 95);
      const verdict = kind.key === 'bombs' ? (p95 < GOAL_MB ? 'MET' : 'MISSED') : (p95 < GOAL_MB ? 'under' : 'over');
      console.log(`  ${what === 'word' ? 'Word' : 'PDF '} export, ${RUNS} runs: core peak median ${mb(median(cores))}, ` +
        `p95 ${mb(p95)} (${verdict} ${GOAL_MB} MB; ${mb(median(list.map(x => x.start)))} when the window was ready); ` +
        `runs ${cores.map(c => c.toFixed(0)).join(', ')} MB; ` +
        `largest engine process ${mb(median(list.map(x => x.engine)))}; ` +
        `click to done ${median(list.map(x => x.seconds)).toFixed(1)} s, file ${(median(list.map(x => x.size)) / 1024).toFixed(0)} KB`);
    }
  }
} finally {
  for (const home of homes) fs.rmSync(home, { recursive: true, force: true });
  fs.rmSync(path.dirname(dir), { recursive: true, force: true });
}
