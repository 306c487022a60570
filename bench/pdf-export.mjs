// The PDF export in the real program: a CV of about three pages with two PDF annexes of 20 A4
// pages each, from the click on "Descarcă CV PDF" to the file saved in Downloads; and the merge
// of the core (qpdf) beside the npm `pdf-lib` package appending the same annexes in Node.
//
//   node bench/pdf-export.mjs [RUNS]     (after `make build`; RUNS defaults to 5)
//
// One unmeasured export first (it loads the renderer), then RUNS exports. Each is timed apart:
//   click to render start   dispatch, the sheet drawn, the patch applied (page clock)
//   raster                  html2pdf.js: the sheet copied and cut into pages, html2canvas, JPEGs, jsPDF
//   transfer                the PDF handed to the engine as a download until the host has the
//                           file (the page's clock against the host's, both in epoch ms)
//   merge and save          qpdf appends the annexes, the file renamed into Downloads (the core's log)
//   click to file saved     the whole, until the file is in Downloads
// For the choice of the transfer, the same number of bytes as base64 in one web channel call
// (what sending the PDF through the channel would cost), right after a raster.
// Goals: click to file saved under 2.0 s (median); the core's merge at least 3× faster than pdf-lib.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PDFDocument } from 'pdf-lib';
import {
  startApp, stopApp, settle, tempHome, seedDocument, chooseFiles, waitForToast, recordToasts, downloadsDir, sleep,
} from '../tests/e2e/harness.mjs';
import { makePagedPdf, threePageCv } from '../tests/e2e/fixtures.mjs';
import { median } from './stats.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const RUNS = Number(process.argv[2] || 5);
const NAME = 'Ionescu_Maria_merit.pdf';
const fmt = v => `${v.toFixed(v < 10 ? 1 : 0)} ms`.padStart(9);

async function exportOnce(app) {
  const file = path.join(downloadsDir(app.home), NAME);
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
  const received = Number(log.match(/pdf: render received at (\d+)/)[1]);
  const merge = Number(log.match(/pdf: annexes appended and saved in ([\d.]+) ms/)[1]);
  const t = await app.page.evaluate(() => ({ ...window.pdfExport.timings }));
  const startEpoch = t.handedOverEpoch - (t.handedOver - t.start);
  return {
    toStart: startEpoch - clicked,
    raster: t.rendered - t.start,
    transfer: received - t.handedOverEpoch,
    merge,
    total: saved - clicked,
    bytes: fs.statSync(file).size,
  };
}

// The same bytes as base64 through one web channel call, as a PDF sent that way would travel.
function channelCost(page, bytes) {
  return page.evaluate(async bytes => {
    const core = await new Promise(resolve => new QWebChannel(qt.webChannelTransport, ch => resolve(ch.objects.core)));
    const raw = new Uint8Array(bytes);
    for (let i = 0; i < raw.length; i++) raw[i] = (i * 7919) & 0xff;
    let s = '';
    for (let i = 0; i < raw.length; i += 0x8000) s += String.fromCharCode(...raw.subarray(i, i + 0x8000));
    const payload = JSON.stringify({ fields: {}, args: { pdf: btoa(s) } });
    const t0 = performance.now();
    await core.dispatch('navigate', payload);
    return performance.now() - t0;
  }, bytes);
}

async function pdfLibMerge(cvFile, annexFiles) {
  const out = await PDFDocument.load(fs.readFileSync(cvFile));
  for (const f of annexFiles) {
    const annex = await PDFDocument.load(fs.readFileSync(f));
    for (const page of await out.copyPages(annex, annex.getPageIndices())) out.addPage(page);
  }
  return out.save();
}

async function main() {
  const home = tempHome();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-pdf-bench-'));
  let app;
  try {
    seedDocument(home, threePageCv());
    const annexes = ['anexa-a.pdf', 'anexa-b.pdf'].map(n => path.join(work, n));
    annexes.forEach((f, k) => makePagedPdf(f, Array.from({ length: 20 }, (_, i) => [595 - k * 10, 842 - i])));
    app = await startApp({ home, env: { QT_LOGGING_RULES: 'vernadil.pdf.debug=true' } });
    await recordToasts(app.page);
    await app.page.click('#nav [data-panel="criteria"]');
    await settle(app.page);
    await chooseFiles(app, '#addAttachmentsBtn', annexes);
    await waitForToast(app.page, '2 anexe au fost importate.', 60000);
    await settle(app.page);

    const first = await exportOnce(app);
    const runs = [];
    for (let r = 0; r < RUNS; r++) runs.push(await exportOnce(app));
    const m = key => median(runs.map(x => x[key]));
    const file = path.join(downloadsDir(home), NAME);
    const pages = Number(execFileSync('qpdf', ['--show-npages', file], { encoding: 'utf8' }).trim());
    console.log(`PDF export, a ${pages - 40}-page CV with two PDF annexes of 20 pages: ${RUNS} exports after one unmeasured; medians`);
    console.log(`  click to render start  ${fmt(m('toStart'))}`);
    console.log(`  raster (html2pdf.js)   ${fmt(m('raster'))}`);
    console.log(`  transfer (download)    ${fmt(m('transfer'))}   ${(m('bytes') / 1048576).toFixed(1)} MB saved`);
    console.log(`  merge and save (qpdf)  ${fmt(m('merge'))}`);
    const total = m('total');
    console.log(`  click to file saved    ${fmt(total)}   ${total < 2000 ? '(goal < 2.0 s: met)' : '(goal < 2.0 s: MISSED)'}`);
    console.log(`  first export, renderer loaded: ${fmt(first.total)}`);

    // The CV's own pages, as the page rendered them, for the two mergers.
    const cv = path.join(work, 'cv.pdf');
    execFileSync('qpdf', ['--empty', '--pages', file, `1-${pages - 40}`, '--', cv]);
    const rendered = fs.statSync(cv).size;
    const channel = [];
    for (let r = 0; r < RUNS; r++) channel.push(await channelCost(app.page, rendered));
    console.log(`  for comparison, ${(rendered * 4 / 3 / 1048576).toFixed(1)} MB of base64 (the rendered CV) in one web channel call: ${fmt(median(channel))}`);

    const tool = path.join(ROOT, 'build/bench/bench_pdf_merge');
    const core = JSON.parse(execFileSync(tool, [String(RUNS), path.join(work, 'core.pdf'), cv, ...annexes], { encoding: 'utf8' }));
    const peer = [];
    let peerBytes = 0;
    for (let r = 0; r <= RUNS; r++) {
      const t0 = performance.now();
      const bytes = await pdfLibMerge(cv, annexes);
      if (r) peer.push(performance.now() - t0);
      peerBytes = bytes.length;
    }
    const ratio = median(peer) / median(core.merge);
    console.log(`Merge of the same CV and annexes, ${RUNS} rounds after one unmeasured; medians`);
    console.log(`  core (qpdf)            ${fmt(median(core.merge))}   ${(core.bytes / 1048576).toFixed(1)} MB`);
    console.log(`  npm pdf-lib 1.17.1     ${fmt(median(peer))}   ${(peerBytes / 1048576).toFixed(1)} MB`);
    console.log(`  ratio (pdf-lib / core): ${ratio.toFixed(1)}× ${ratio >= 3 ? '(goal ≥ 3×: met)' : '(goal ≥ 3×: MISSED)'}`);
  } finally {
    if (app) await stopApp(app);
    fs.rmSync(work, { recursive: true, force: true });
    fs.rmSync(home, { recursive: true, force: true });
  }
}

await main();
