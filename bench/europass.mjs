// The Europass CV's costs (after `make build`):
//
//   node bench/europass.mjs [RUNS]     (RUNS defaults to 30)
//
// 1. The core's import of a Candidate XML with 10 posts and a portrait (bench_europass_import):
//    RUNS rounds after one unmeasured round. Goal: median < 100 ms.
// 2. The core's memory while it imports a Europass PDF of about 20 MB (its XML holding a large
//    portrait): the peak above the resident size of the started core, three processes in turn.
//    Goal: < 100 MB.
// 3. What the two files the PDF carries (attachment.xml and the data file) add to the large CV's
//    PDF, exported by the real program: the PDF rewritten by qpdf with its streams as they are,
//    with and without the two files. Goal: at most 15 %.
// The machine is shared: figures are noisy; medians and p95 are reported.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startApp, stopApp, settle, waitForDownload } from '../tests/e2e/harness.mjs';
import { seedLargeCv } from './make-large-cv.mjs';
import { median, percentile, ms } from './stats.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const BENCH = path.join(ROOT, 'build/bench/bench_europass_import');
const RUNS = Number(process.argv[2] || 30);
const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };
const verdict = ok => (ok ? 'MET' : 'MISSED');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-europass-'));

try {
  const folder = name => fs.mkdtempSync(path.join(scratch, name));
  const time = JSON.parse(execFileSync(BENCH, ['time', String(RUNS), folder('time-')], { env, encoding: 'utf8' })).import;
  console.log(`1. import of 10 posts and a portrait, ${RUNS} rounds: median ${ms(median(time))}, p95 ${ms(percentile(time, 95))}`
    + ` — goal < 100 ms: ${verdict(median(time) < 100)}`);

  const pdf = path.join(scratch, 'europass.pdf');
  const { bytes } = JSON.parse(execFileSync(BENCH, ['pdf', pdf], { env, encoding: 'utf8' }));
  const above = [];
  for (let i = 0; i < 3; ++i) {
    const m = JSON.parse(execFileSync(BENCH, ['memory', folder('memory-'), pdf], { env, encoding: 'utf8' }));
    above.push((m.peakKb - m.idleKb) / 1024);
  }
  console.log(`2. a ${(bytes / 1048576).toFixed(1)} MB Europass PDF: peak above idle ${above.map(v => v.toFixed(1)).join(', ')} MB`
    + ` — goal < 100 MB: ${verdict(Math.max(...above) < 100)}`);

  const home = fs.mkdtempSync(path.join(scratch, 'large-'));
  seedLargeCv(home);
  const app = await startApp({ home });
  let exported;
  try {
    await app.page.click('#pdfBtn');
    exported = await waitForDownload(home, 'Popescu_Maria-Ioana_merit.pdf', 180000);
    await settle(app.page);
  } finally {
    await stopApp(app);
  }
  const keys = execFileSync('qpdf', ['--list-attachments', exported], { encoding: 'utf8' })
    .split('\n').filter(l => /^\S.* -> /.test(l)).map(l => l.split(' -> ')[0]);
  const withFiles = path.join(scratch, 'with.pdf'), without = path.join(scratch, 'without.pdf');
  execFileSync('qpdf', ['--stream-data=preserve', exported, withFiles]);
  execFileSync('qpdf', ['--stream-data=preserve', exported, ...keys.map(k => `--remove-attachment=${k}`), without]);
  const a = fs.statSync(withFiles).size, b = fs.statSync(without).size;
  const growth = (a - b) / b * 100;
  console.log(`3. the large CV's PDF: ${(b / 1048576).toFixed(2)} MB without its two files, ${(a / 1048576).toFixed(2)} MB with them`
    + ` (+${growth.toFixed(1)} %) — goal ≤ 15 %: ${verdict(growth <= 15)}`);
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
