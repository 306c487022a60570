// Annexes at scale, in the real program: N files of exactly 20 MB each (PDFs and a few PNG
// pictures) imported in one choice, then a restart. Prints the import time per file, the longest
// gap between two painted frames while the import runs, the peak memory (VmHWM) of the program's
// own process and of the web engine's processes, the start-up and preview times after the
// restart, and checks that every annex is listed with its bytes. A first, small run of the same
// kind shows whether the program's peak follows the largest annex or the total.
//
//   node bench/annex-scale.mjs [COUNT=50] [SMALL_COUNT=5]
//
// Needs COUNT × 20 MB twice over in the temporary folder (the files and the store); everything it
// writes is removed at the end. Not a test: it prints figures.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  startApp, stopApp, settle, chooseFiles, recordToasts, waitForToast, storedAnnexes, annexStorePath, storedDocument,
  sleep, tempHome, screenshot,
  annexesImported,
} from '../tests/e2e/harness.mjs';
import { sha3File, MB20 } from '../tests/e2e/fixtures.mjs';
import { annexFixtures as fixtures, memory, mb, PICTURE_EVERY } from './scale-fixtures.mjs';
import { median, percentile } from './stats.mjs';

const COUNT = Number(process.argv[2] || 50);
const SMALL_COUNT = Number(process.argv[3] || 5);
async function importRun(label, files, { restart }) {
  const home = tempHome();
  let app = await startApp({ home });
  let { page } = app;
  await recordToasts(page);
  await page.click('#nav [data-panel="criteria"]');
  await settle(page);
  const before = memory(app);
  // Progress lines with their times, and the longest gap between two painted frames.
  await page.evaluate(() => {
    window.__progress = [];
    window.__frameGaps = [];  // [gap, end time] of every gap over 50 ms
    const el = document.getElementById('attachmentProgress');
    new MutationObserver(() => {
      const now = el.querySelector('.annex-now');
      if (now && window.__progress.at(-1)?.[0] !== now.textContent) window.__progress.push([now.textContent, performance.now()]);
    }).observe(el, { childList: true, subtree: true });
    let last = performance.now();
    const frame = t => {
      if (t - last > 50) window.__frameGaps.push([t - last, t]);
      last = t;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
  const started = Date.now();
  await chooseFiles(app, '#addAttachmentsBtn', files);
  await waitForToast(page, annexesImported(files.length), files.length * 60000);
  const doneAt = await page.evaluate(text => window.__toastTimes[window.__toasts.lastIndexOf(text)], annexesImported(files.length));
  const total = (Date.now() - started) / 1000;
  const progress = await page.evaluate(() => window.__progress);
  const perFile = progress.map(([, t], i) => (i + 1 < progress.length ? progress[i + 1][1] : doneAt) - t);
  // Each long gap with the phase it ended in: a file being imported, or the card drawn at the end.
  const gaps = (await page.evaluate(() => window.__frameGaps)).filter(([, t]) => t >= progress[0][1] && t < doneAt + 1000).map(([gap, t]) => {
    const k = progress.findLastIndex(([, start]) => start <= t);
    return [gap, t < doneAt ? `file ${k + 1}` : 'the card drawn at the end'];
  }).sort((a, b) => b[0] - a[0]);
  const afterImport = memory(app);
  const rows = await page.$$eval('#attachmentsList .annex-row', r => r.length);
  console.log(`\n${label}: ${files.length} files of ${MB20} bytes (${files.filter(f => f.endsWith('.png')).length} PNG pictures, the rest PDF)`);
  console.log(`  import: ${total.toFixed(1)} s in all; per file median ${(median(perFile) / 1000).toFixed(2)} s, ` +
    `p95 ${(percentile(perFile, 95) / 1000).toFixed(2)} s, min ${(Math.min(...perFile) / 1000).toFixed(2)} s, ` +
    `max ${(Math.max(...perFile) / 1000).toFixed(2)} s; ${rows} rows listed`);
  console.log(`  gaps of more than 50 ms between two painted frames during the import: ${gaps.length}` +
    (gaps.length ? `; longest ${gaps.slice(0, 4).map(([g, w]) => `${g.toFixed(0)} ms (${w})`).join(', ')}` : ''));
  console.log(`  peak memory (VmHWM): program ${mb(afterImport.core)} (${mb(before.core)} before the import); ` +
    `web engine ${afterImport.engine.map(mb).join(' + ')}; largest annex 20 MB, all annexes ${(files.length * MB20 / 1048576).toFixed(0)} MB`);
  const annexFile = fs.statSync(annexStorePath(home)).size;
  console.log(`  annex store on disk: ${(annexFile / 1048576).toFixed(0)} MB`);
  if (!restart) {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
    return afterImport;
  }

  // Restart: every annex listed with its bytes, the preview with its pages.
  await sleep(600);
  await stopApp(app);
  const t0 = Date.now();
  app = await startApp({ home });
  page = app.page;
  const startup = (Date.now() - t0) / 1000;
  await page.click('#nav [data-panel="criteria"]');
  await settle(page);
  const listed = await page.$$eval('#attachmentsList .annex-row', rs => rs.map(r => !r.querySelector('.annex-missing')));
  const stored = storedAnnexes(home);
  const doc = storedDocument(home);
  const pictures = files.filter(f => f.endsWith('.png')).length;
  let whole = 0;
  for (const [i, a] of doc.attachments.entries()) {
    const row = stored[a.id];
    if (!row) continue;
    if (a.type === 'application/pdf' ? row.sha === sha3File(files[i]) : row.mime === 'image/jpeg') whole++;
  }
  console.log(`  after a restart (ready in ${startup.toFixed(1)} s from spawn): ${listed.filter(Boolean).length} of ${listed.length} listed with content; ` +
    `${whole} of ${doc.attachments.length} stored whole (PDFs byte for byte, pictures reduced to JPEG)`);
  const p0 = Date.now();
  await page.click('#nav [data-panel="preview"]');
  await settle(page);
  await page.waitForFunction(n => {
    const imgs = [...document.querySelectorAll('#cvPaper .annex-page img')];
    return imgs.length === n && imgs.every(i => i.complete && i.naturalWidth > 0);
  }, { timeout: 120000 }, pictures);
  const inventory = await page.$$eval('#cvPaper .euro-ul li', lis => lis.filter(li => li.textContent.startsWith('Anexa ')).length);
  console.log(`  preview: ${inventory} annexes in the inventory, ${pictures} picture pages loaded in ${((Date.now() - p0) / 1000).toFixed(1)} s`);
  await screenshot(page, 'annex-scale-preview.png');
  const restarted = memory(app);
  console.log(`  peak memory after the restart and the preview: program ${mb(restarted.core)}; web engine ${restarted.engine.map(mb).join(' + ')}`);
  const hasExports = await page.evaluate(() => !!document.querySelector('#wordBtn[data-op], #pdfBtn[data-op]'));
  console.log(`  Word and PDF exports: ${hasExports ? 'present (not driven by this script)' : 'not on this branch, not checked'}`);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
  return afterImport;
}

const need = 2 * COUNT * MB20;
const free = Number(execFileSync('df', ['-B1', '--output=avail', os.tmpdir()], { encoding: 'utf8' }).split('\n')[1]);
if (free < need + 2 * 1024 ** 3) {
  console.error(`not enough room in ${os.tmpdir()}: ${(free / 1024 ** 3).toFixed(1)} GB free, ${(need / 1024 ** 3).toFixed(1)} GB needed`);
  process.exit(1);
}
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-annex-scale-'));
try {
  const made = Date.now();
  const files = fixtures(dir, COUNT);
  console.log(`fixtures: ${COUNT} files in ${((Date.now() - made) / 1000).toFixed(0)} s (${dir})`);
  const small = await importRun('small run', files.slice(0, SMALL_COUNT).concat(files.slice(PICTURE_EVERY - 1, PICTURE_EVERY)), { restart: false });
  const large = await importRun('large run', files, { restart: true });
  console.log(`\nprogram peak: ${mb(small.core)} with ${SMALL_COUNT + 1} annexes, ${mb(large.core)} with ${COUNT} ` +
    `(${((large.core - small.core) / ((COUNT - SMALL_COUNT - 1) * 20)).toFixed(3)} MB more per 20 MB annex)`);
} finally {
  fs.rmSync(dir, { recursive: true, force: true });
}
