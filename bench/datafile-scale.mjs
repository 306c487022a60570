// The data file at scale, in the real program: the document of the annex benchmark (COUNT files of
// exactly 20 MB imported as annexes, 1 GB for 50) written with "Exportă datele", then read with
// "Importă datele salvate" on a fresh HOME, and once more on top of itself. Prints for each the
// time, the file's size, the longest gap between two painted frames while it runs, and the peak
// memory (VmHWM) of the program's own process beside the largest annex; then checks that nothing
// was lost (the stored document and every annex's bytes, on both HOMEs).
//
//   node bench/datafile-scale.mjs [COUNT=50]
//
// Needs about COUNT × 20 MB × 4.5 in the temporary folder; everything it writes is removed at the
// end. Not a test: it prints figures.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  startApp, stopApp, settle, chooseFiles, recordToasts, waitForToast, storedAnnexes, storedDocument, tempHome,
  downloadsDir, sleep, screenshot,
  annexesImported,
} from '../tests/e2e/harness.mjs';
import { MB20 } from '../tests/e2e/fixtures.mjs';
import { annexFixtures, exportedNotice, memory, mb } from './scale-fixtures.mjs';

const COUNT = Number(process.argv[2] || 50);
const FILE_NAME = 'CV_cadru_didactic_general.json';
const IMPORTED = 'Datele și anexele disponibile au fost importate.';

// Gaps of more than 50 ms between two painted frames, and every line the progress shows.
async function watchPage(page) {
  await page.evaluate(() => {
    window.__frameGaps = [];
    window.__progress = [];
    let last = performance.now();
    const frame = t => {
      if (t - last > 50) window.__frameGaps.push(t - last);
      last = t;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    const el = document.getElementById('dataFileProgress');
    new MutationObserver(() => {
      const p = el.querySelector('p');
      if (p && window.__progress.at(-1) !== p.textContent) window.__progress.push(p.textContent);
    }).observe(el, { childList: true, subtree: true });
  });
}
async function pageFigures(page) {
  const { gaps, progress } = await page.evaluate(() => ({ gaps: window.__frameGaps, progress: window.__progress }));
  const longest = gaps.length ? Math.max(...gaps) : 0;
  return `frame gaps over 50 ms: ${gaps.length}${gaps.length ? `, longest ${longest.toFixed(0)} ms` : ''}; ` +
    `${progress.length} progress lines${progress.length ? ` (first "${progress[0]}", last "${progress.at(-1)}")` : ''}`;
}
const annexBytes = home => Object.fromEntries(Object.entries(storedAnnexes(home)).map(([id, r]) => [id, `${r.sha}:${r.mime}:${r.length}`]));
const seconds = t0 => ((Date.now() - t0) / 1000).toFixed(1);

const need = COUNT * MB20 * 4.5;
const free = Number(execFileSync('df', ['-B1', '--output=avail', os.tmpdir()], { encoding: 'utf8' }).split('\n')[1]);
if (free < need + 2 * 1024 ** 3) {
  console.error(`not enough room in ${os.tmpdir()}: ${(free / 1024 ** 3).toFixed(1)} GB free, ${(need / 1024 ** 3).toFixed(1)} GB needed`);
  process.exit(1);
}
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-datafile-scale-'));
const homeA = tempHome(), homeB = tempHome();
try {
  let t0 = Date.now();
  const files = annexFixtures(dir, COUNT);
  console.log(`fixtures: ${COUNT} files of ${MB20} bytes in ${seconds(t0)} s`);

  // The document: every file imported as an annex, then saved.
  let app = await startApp({ home: homeA });
  await recordToasts(app.page);
  await app.page.click('#nav [data-panel="criteria"]');
  await settle(app.page);
  t0 = Date.now();
  await chooseFiles(app, '#addAttachmentsBtn', files);
  await waitForToast(app.page, annexesImported(COUNT), COUNT * 60000);
  await app.page.click('#saveBtn');
  await waitForToast(app.page, 'Datele au fost salvate local.');
  console.log(`document: ${COUNT} annexes imported in ${seconds(t0)} s`);
  await stopApp(app);

  // Export, from a program just started (its peak memory is then the export's own).
  app = await startApp({ home: homeA });
  let { page } = app;
  await recordToasts(page);
  await watchPage(page);
  let before = memory(app);
  t0 = Date.now();
  await page.click('#exportJsonBtn');
  await waitForToast(page, exportedNotice(FILE_NAME), COUNT * 60000);
  const exportTime = seconds(t0);
  let after = memory(app);
  const file = path.join(downloadsDir(homeA), FILE_NAME);
  const size = fs.statSync(file).size;
  console.log(`\nexport: ${exportTime} s, file ${(size / 1048576).toFixed(0)} MB (${size} bytes)`);
  console.log(`  ${await pageFigures(page)}`);
  console.log(`  peak memory (VmHWM) of the program: ${mb(after.core)} (${mb(before.core)} when started); largest annex 20 MB, ` +
    `all annexes ${(COUNT * MB20 / 1048576).toFixed(0)} MB`);
  const docA = storedDocument(homeA);
  const bytesA = annexBytes(homeA);
  await stopApp(app);

  // Import on a fresh HOME, then the same file again on top of it.
  app = await startApp({ home: homeB });
  page = app.page;
  await recordToasts(page);
  for (const round of ['import on a fresh HOME', 'the same file again']) {
    await watchPage(page);
    before = memory(app);
    await page.evaluate(() => { window.__toasts.length = 0; });
    t0 = Date.now();
    await chooseFiles(app, '#importJsonBtn', [file]);
    await waitForToast(page, IMPORTED, COUNT * 60000);
    const time = seconds(t0);
    after = memory(app);
    console.log(`\n${round}: ${time} s`);
    console.log(`  ${await pageFigures(page)}`);
    console.log(`  peak memory (VmHWM) of the program: ${mb(after.core)} (${mb(before.core)} before); largest annex 20 MB`);
    await sleep(1000);
    const docB = storedDocument(homeB);
    const bytesB = annexBytes(homeB);
    const same = Object.keys(bytesA).filter(id => bytesB[id] === bytesA[id]).length;
    console.log(`  nothing lost: document ${JSON.stringify(docB) === JSON.stringify(docA) ? 'identical' : 'DIFFERENT'}; ` +
      `${same} of ${Object.keys(bytesA).length} annexes with identical bytes, ${Object.keys(bytesB).length} stored`);
  }
  await page.click('#nav [data-panel="criteria"]');
  await settle(page);
  await screenshot(page, 'datafile-scale-imported.png');
  await stopApp(app);
} finally {
  for (const d of [dir, homeA, homeB]) fs.rmSync(d, { recursive: true, force: true });
}
