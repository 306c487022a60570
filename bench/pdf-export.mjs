// The PDF export in the real program, its two roads side by side on the same CV (about three A4
// pages, two PDF annexes of 20 A4 pages each): the engine's print of the sheet (vector) and the
// page's raster (html2pdf.js, the fallback, taken here by making the prints fail through the
// host's test seam). Then the page numbers and the annex inventory's pages, numbered exports beside
// plain ones; the core's merge (qpdf) beside the npm `pdf-lib` package; and the merge at scale.
//
//   node bench/pdf-export.mjs [RUNS]     (after `make build`; RUNS defaults to 5)
//
// 1. Vector and raster, numbering off: the first export of each after start-up (vector first,
//    3 s after the window is up, as a first click comes), then RUNS of each, alternating. Each from the click on "Descarcă CV PDF" to the file in
//    Downloads. For the raster also its parts: click to render start, raster, transfer (the
//    page's hand-over against the host's "render received" line), merge and save.
//    Goals: vector click-to-file at most 1/5 of the raster's (medians, and the first exports);
//    the CV's pages at most 1/10 of the raster's bytes; as many pages or fewer. The first pages of
//    both, rendered by pdftoppm, are saved in build/screenshots/ with a pixel-difference figure.
// 2. Numbered exports ("Pagina X din Y" and the inventory's pages) beside plain ones, vector,
//    RUNS of each alternating, and the first numbered export at once after a restart (its
//    inventory needs a second print, the printer's page is not ready yet). Goal: numbering adds
//    at most 20%.
// 3. The merge alone, core (qpdf) beside pdf-lib, RUNS rounds (goal: core ≥ 3× faster), both with
//    the annexes' bytes in memory, the CV read from its file and the result written to a file; and
//    one merge of a 20,000-page annex.
// 4. The program closed during the export of a 20,000-page annex: the time until it has ended.
// 5. The large CV, numbered: the first export after a start (the preview shown before, and not)
//    beside steady ones, with the prints each took. Goal: the first ≤ 1.2× a steady one.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PDFDocument } from 'pdf-lib';
import {
  startApp, stopApp, restartApp, settle, tempHome, seedDocument, chooseFiles, waitForToast, recordToasts, downloadsDir,
  sleep, failPrints,
} from '../tests/e2e/harness.mjs';
import { makePagedPdf, threePageCv } from '../tests/e2e/fixtures.mjs';
import { seedLargeCv, SIZES } from './make-large-cv.mjs';
import { median, percentile } from './stats.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const SHOTS = path.join(ROOT, 'build/screenshots');
const RUNS = Number(process.argv[2] || 5);
const NAME = 'Ionescu_Maria_merit.pdf';
const ANNEX_PAGES = 40;
const IDLE_MS = 3000;
const STARTS = 3;
const ENV = { QT_LOGGING_RULES: 'vernadil.pdf.debug=true' };
const fmt = v => `${v.toFixed(v < 10 ? 1 : 0)} ms`.padStart(9);
const run = (cmd, args) => execFileSync(cmd, args, { encoding: 'utf8' });
const pageCount = file => Number(run('qpdf', ['--show-npages', file]).trim());

// One export from the click to the file; `road` is 'vector' or 'raster'.
async function exportOnce(app, road, { name = NAME, annexPages = ANNEX_PAGES } = {}) {
  failPrints(app.home, road === 'raster');
  const file = path.join(downloadsDir(app.home), name);
  fs.rmSync(file, { force: true });
  const before = app.proc.stderrText.length;
  const clicked = await app.page.evaluate(() => {
    const t = performance.timeOrigin + performance.now();
    document.getElementById('pdfBtn').click();
    return t;
  });
  while (!fs.existsSync(file)) await sleep(2);
  const saved = Date.now();
  await app.page.waitForFunction(() => !document.body.classList.contains('exporting'), { timeout: 60000 });
  await sleep(50);  // the log lines of this export
  const log = app.proc.stderrText.slice(before);
  const out = {
    total: saved - clicked,
    merge: Number(log.match(/pdf: annexes appended and saved in ([\d.]+) ms/)[1]),
    pages: pageCount(file) - annexPages,
    file: path.join(app.home, `last-${road}.pdf`),
  };
  fs.copyFileSync(file, out.file);  // the next export takes its name
  if (road === 'vector') {
    out.passes = Number(log.match(/pdf: CV printed in (\d+) pass/)[1]);
    out.loaded = Number(log.match(/pdf: print document loaded in (\d+) ms/)[1]);
    out.printed = Number(log.match(/pdf: printed in (\d+) ms after the request/)[1]);
    return out;
  }
  const received = Number(log.match(/pdf: render received at (\d+)/)[1]);
  const t = await app.page.evaluate(() => ({ ...window.pdfExport.timings }));
  const startEpoch = t.handedOverEpoch - (t.handedOver - t.start);
  return { ...out, toStart: startEpoch - clicked, raster: t.rendered - t.start, transfer: received - t.handedOverEpoch };
}

// The CV's own pages of an exported file, as a file of their own.
function cvPages(file, pages, out) {
  run('qpdf', ['--empty', '--pages', file, `1-${pages}`, '--', out]);
  return out;
}

// Page 1 of a PDF in grey at 50 dpi: { width, height, data }.
function greyFirstPage(file, out) {
  run('pdftoppm', ['-r', '50', '-gray', '-f', '1', '-l', '1', '-singlefile', file, out]);
  const buf = fs.readFileSync(out + '.pgm');
  const header = buf.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  return { width: Number(header[1]), height: Number(header[2]), data: buf.subarray(header[0].length) };
}

// Mean absolute difference of two grey pages (0–255) and the share of pixels that differ by more
// than 64 levels.
function pixelDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) throw new Error('pages of different sizes');
  let sum = 0, far = 0;
  for (let i = 0; i < a.data.length; i++) {
    const d = Math.abs(a.data[i] - b.data[i]);
    sum += d;
    if (d > 64) far++;
  }
  return { mean: sum / a.data.length, far: far / a.data.length };
}

// Times of a list of exports: median, p95.
const summary = (list, key = 'total') => ({ p50: median(list.map(x => x[key])), p95: percentile(list.map(x => x[key]), 95) });
const verdict = (ok, goal) => `(goal ${goal}: ${ok ? 'MET' : 'MISSED'})`;

async function setNumbering(app, on) {
  await app.page.click('#nav [data-panel="preview"]');
  await settle(app.page);
  if (await app.page.$eval('#numberPages', el => el.checked) !== on) {
    await app.page.click('#numberPages');
    await settle(app.page);
  }
  await app.page.click('#nav [data-panel="profile"]');
  await settle(app.page);
}

// As the core merges: the annexes' bytes in memory (the core reads them from its store before),
// the CV read from its file, the result written to a file.
async function pdfLibMerge(cvFile, annexBytes, outFile) {
  const out = await PDFDocument.load(fs.readFileSync(cvFile));
  for (const bytes of annexBytes) {
    const annex = await PDFDocument.load(bytes);
    for (const page of await out.copyPages(annex, annex.getPageIndices())) out.addPage(page);
  }
  const bytes = await out.save();
  fs.writeFileSync(outFile, bytes);
  return bytes;
}

// The first export of each road after start-up (their first uses load different things: the
// printer's page, html2pdf.js), over STARTS starts of the program, which road goes first
// alternating; then RUNS of each in the last start, alternating. Answers the program still
// running and the CV's pages of both roads.
async function roads(app, work) {
  const firsts = { vector: [], raster: [] };
  for (let s = 0; s < STARTS; s++) {
    app = await restartApp(app, { env: ENV });
    await sleep(IDLE_MS);  // a teacher's first click comes after the window is up: the printer's page is ready by then
    for (const road of s % 2 ? ['raster', 'vector'] : ['vector', 'raster']) firsts[road].push(await exportOnce(app, road));
  }
  const first = { vector: summary(firsts.vector), raster: summary(firsts.raster) };
  const all = { vector: [], raster: [] };
  const files = {};
  for (let r = 0; r < RUNS; r++) {
    for (const road of ['vector', 'raster']) {
      const one = await exportOnce(app, road);
      all[road].push(one);
      files[road] = cvPages(one.file, one.pages, path.join(work, `${road}.pdf`));
    }
  }
  const v = summary(all.vector), r = summary(all.raster);
  console.log(`1. The two roads, numbering off: the first export after start-up (median of ${STARTS} starts), then ${RUNS} of each alternating`);
  console.log('                              vector      raster');
  console.log(`  click to file, median   ${fmt(v.p50)}   ${fmt(r.p50)}   ratio 1/${(r.p50 / v.p50).toFixed(1)} ${verdict(v.p50 * 5 <= r.p50, '≤ 1/5')}`);
  console.log(`  click to file, p95      ${fmt(v.p95)}   ${fmt(r.p95)}`);
  console.log(`  first, ${IDLE_MS / 1000} s after start  ${fmt(first.vector.p50)}   ${fmt(first.raster.p50)}   ratio 1/${(first.raster.p50 / first.vector.p50).toFixed(1)} ${verdict(first.vector.p50 * 5 <= first.raster.p50, '≤ 1/5')}   (each: ${firsts.vector.map(x => Math.round(x.total)).join(', ')} / ${firsts.raster.map(x => Math.round(x.total)).join(', ')})`);
  console.log(`  merge and save (core)   ${fmt(summary(all.vector, 'merge').p50)}   ${fmt(summary(all.raster, 'merge').p50)}`);
  console.log(`  vector's parts (medians): print document loaded ${fmt(summary(all.vector, 'loaded').p50)}, printed ${fmt(summary(all.vector, 'printed').p50)} after the request; the firsts: ${fmt(summary(firsts.vector, 'loaded').p50)}, ${fmt(summary(firsts.vector, 'printed').p50)}`);
  console.log(`  raster's parts (medians): click to render start ${fmt(summary(all.raster, 'toStart').p50)}, raster ${fmt(summary(all.raster, 'raster').p50)}, transfer ${fmt(summary(all.raster, 'transfer').p50)}`);
  const bytes = { vector: fs.statSync(files.vector).size, raster: fs.statSync(files.raster).size };
  console.log(`  the CV's pages          ${`${(bytes.vector / 1024).toFixed(0)} KB`.padStart(9)}   ${`${(bytes.raster / 1024).toFixed(0)} KB`.padStart(9)}   ratio 1/${(bytes.raster / bytes.vector).toFixed(1)} ${verdict(bytes.vector * 10 <= bytes.raster, '≤ 1/10')}`);
  const pages = { vector: all.vector[0].pages, raster: all.raster[0].pages };
  console.log(`  the CV's page count     ${String(pages.vector).padStart(9)}   ${String(pages.raster).padStart(9)}   ${verdict(pages.vector <= pages.raster, 'same or fewer')}`);
  fs.mkdirSync(SHOTS, { recursive: true });
  for (const road of ['vector', 'raster']) {
    run('pdftoppm', ['-r', '80', '-png', '-f', '1', '-l', '1', '-singlefile', files[road], path.join(SHOTS, `pdf-bench-${road}-page-1`)]);
  }
  const diff = pixelDifference(greyFirstPage(files.vector, path.join(work, 'gv')), greyFirstPage(files.raster, path.join(work, 'gr')));
  console.log(`  first page, vector against raster (grey, 50 dpi): mean difference ${diff.mean.toFixed(2)} of 255, ${(diff.far * 100).toFixed(2)}% of pixels differ by more than 64 (build/screenshots/pdf-bench-*-page-1.png)`);
  return { app, files };
}

async function numbering(app) {
  await setNumbering(app, true);
  const firstNumbered = await exportOnce(app, 'vector');  // the CV's page count known from the exports before
  const all = { on: [], off: [] };
  for (let r = 0; r < RUNS; r++) {
    await setNumbering(app, true);
    all.on.push(await exportOnce(app, 'vector'));
    await setNumbering(app, false);
    all.off.push(await exportOnce(app, 'vector'));
  }
  await setNumbering(app, true);
  const on = summary(all.on), off = summary(all.off);
  const overhead = on.p50 / off.p50 - 1;
  console.log(`2. Page numbers and the inventory's pages (vector), ${RUNS} numbered and ${RUNS} plain exports alternating`);
  console.log('                              numbered    plain');
  console.log(`  click to file, median   ${fmt(on.p50)}   ${fmt(off.p50)}   ${overhead >= 0 ? "+" : ""}${(overhead * 100).toFixed(0)}% ${verdict(overhead <= 0.2, '≤ +20%')}`);
  console.log(`  click to file, p95      ${fmt(on.p95)}   ${fmt(off.p95)}`);
  console.log(`  merge, numbering, save  ${fmt(summary(all.on, 'merge').p50)}   ${fmt(summary(all.off, 'merge').p50)}`);
  const passes = [firstNumbered, ...all.on].map(x => x.passes);
  console.log(`  prints per numbered export: ${passes.join(', ')}`);
}

async function mergeAlone(cv, annexes, work) {
  const tool = path.join(ROOT, 'build/bench/bench_pdf_merge');
  const core = JSON.parse(run(tool, [String(RUNS), path.join(work, 'core.pdf'), cv, ...annexes]));
  const peer = [];
  let peerBytes = 0;
  const annexBytes = annexes.map(f => fs.readFileSync(f));
  for (let r = 0; r <= RUNS; r++) {
    const t0 = performance.now();
    const bytes = await pdfLibMerge(cv, annexBytes, path.join(work, 'peer.pdf'));
    if (r) peer.push(performance.now() - t0);
    peerBytes = bytes.length;
  }
  const ratio = median(peer) / median(core.merge);
  console.log(`3. The merge alone (the vector CV and the two annexes; both sides with the annexes in memory, the CV read ` +
    `from its file and the result written to one), ${RUNS} rounds after one unmeasured; medians`);
  console.log(`  core (qpdf)            ${fmt(median(core.merge))}   ${(core.bytes / 1048576).toFixed(2)} MB`);
  console.log(`  npm pdf-lib 1.17.1     ${fmt(median(peer))}   ${(peerBytes / 1048576).toFixed(2)} MB`);
  console.log(`goal: merge, pdf-lib / core ≥ 3×: ${ratio.toFixed(1)}×, ${ratio >= 3 ? 'MET' : 'MISSED'}`);
  const big = path.join(work, 'anexa-20000.pdf');
  makePagedPdf(big, Array.from({ length: 20000 }, () => [595, 842]));
  const scale = JSON.parse(run(tool, ['1', path.join(work, 'big-out.pdf'), cv, big]));
  console.log(`  one annex of 20,000 pages: ${fmt(scale.merge[0])}, ${scale.listed} page entries listed for ${scale.pages} pages`);
}

// The large CV, numbered (its two PDF annexes of 20 pages, ten image annexes): the first export
// after each of STARTS starts, IDLE_MS after the window is up, with the preview shown once before
// (the teacher looks at the CV first) and without, then RUNS steady exports. Goal: the first
// numbered export, preview shown, at most 1.2× a steady one (medians).
async function largeCvExports() {
  const home = tempHome();
  let app;
  try {
    seedLargeCv(home);
    const name = 'Popescu_Maria-Ioana_merit.pdf';
    const once = async () => {
      const one = await exportOnce(app, 'vector', { name, annexPages: SIZES.pdfAnnexes * SIZES.pdfPages });
      fs.rmSync(one.file, { force: true });
      return one;
    };
    const firsts = { preview: [], none: [] };
    for (let s = 0; s < STARTS; s++) {
      for (const way of ['preview', 'none']) {
        app = await startApp({ home, env: ENV });
        if (way === 'preview') {
          await app.page.click('#nav [data-panel="preview"]');
          await settle(app.page);
          await app.page.click('#nav [data-panel="profile"]');
          await settle(app.page);
        }
        await sleep(IDLE_MS);
        firsts[way].push(await once());
        await stopApp(app);
        app = null;
      }
    }
    app = await startApp({ home, env: ENV });
    await once();
    const steady = [];
    for (let r = 0; r < RUNS; r++) steady.push(await once());
    const s = summary(steady), fp = summary(firsts.preview), fn = summary(firsts.none);
    console.log(`5. The large CV (${steady[0].pages} pages, numbered): the first export after ${STARTS} starts, ${RUNS} steady exports`);
    console.log(`  first, preview shown before ${fmt(fp.p50)} / ${fmt(fp.p95)} (p50 / p95), prints ${firsts.preview.map(x => x.passes).join(', ')}`);
    console.log(`  first, preview never shown ${fmt(fn.p50)} / ${fmt(fn.p95)}, prints ${firsts.none.map(x => x.passes).join(', ')}`);
    console.log(`  steady                     ${fmt(s.p50)} / ${fmt(s.p95)}, prints ${steady.map(x => x.passes).join(', ')}`);
    const ratio = fp.p50 / s.p50;
    console.log(`goal: large CV, first numbered export (preview shown) ≤ 1.2× a steady one: ${ratio.toFixed(2)}×, ${ratio <= 1.2 ? 'MET' : 'MISSED'}`);
  } finally {
    if (app) await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
}

// The program closed (SIGTERM, as the window's close) while the merge of a 20,000-page annex is
// under way: how long until the process has ended.
async function closingDuringAnExport(work) {
  const home = tempHome();
  let app;
  try {
    const big = path.join(work, 'anexa-20000.pdf');
    const cv = threePageCv();
    seedDocument(home, cv);
    app = await startApp({ home, env: ENV });
    await recordToasts(app.page);
    await app.page.click('#nav [data-panel="criteria"]');
    await settle(app.page);
    await chooseFiles(app, '#addAttachmentsBtn', [big]);
    await waitForToast(app.page, 'O anexă a fost importată.', 120000);
    await settle(app.page);
    const times = [];
    for (const delay of [300, 1500]) {
      await app.page.$eval('#pdfBtn', b => b.click());
      await sleep(delay);
      const t0 = Date.now();
      await stopApp(app);
      times.push(`${delay} ms after the click: ${Date.now() - t0} ms`);
      app = await startApp({ home, env: ENV });
    }
    console.log(`4. Closing the program during the export of a 20,000-page annex, until the process has ended: ${times.join('; ')}`);
    console.log(`  no file left behind: ${fs.existsSync(path.join(downloadsDir(home))) ? fs.readdirSync(downloadsDir(home)).length === 0 : true}`);
  } finally {
    if (app) await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
}

async function main() {
  const home = tempHome();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-pdf-bench-'));
  let app;
  try {
    const cv = threePageCv();
    cv.settings = { numberPages: false };
    seedDocument(home, cv);
    const annexes = ['anexa-a.pdf', 'anexa-b.pdf'].map(n => path.join(work, n));
    annexes.forEach((f, k) => makePagedPdf(f, Array.from({ length: ANNEX_PAGES / 2 }, (_, i) => [595 - k * 10, 842 - i])));
    app = await startApp({ home, env: ENV });
    await recordToasts(app.page);
    await app.page.click('#nav [data-panel="criteria"]');
    await settle(app.page);
    await chooseFiles(app, '#addAttachmentsBtn', annexes);
    await waitForToast(app.page, '2 anexe au fost importate.', 60000);
    await settle(app.page);
    await app.page.click('#nav [data-panel="profile"]');
    await settle(app.page);

    let files;
    ({ app, files } = await roads(app, work));
    await numbering(app);
    app = await restartApp(app, { env: ENV });
    const restarted = await exportOnce(app, 'vector');
    console.log(`  first numbered export at once after start-up (the printer's page not ready yet): ${fmt(restarted.total)}, ${restarted.passes} prints`);
    await stopApp(app);
    app = null;
    await mergeAlone(files.vector, annexes, work);
    await closingDuringAnExport(work);
    await largeCvExports();
  } finally {
    if (app) await stopApp(app);
    fs.rmSync(work, { recursive: true, force: true });
    fs.rmSync(home, { recursive: true, force: true });
  }
}

await main();
