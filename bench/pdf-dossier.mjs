// The numbered PDF export of the large CV (10 image annexes, two PDF annexes of 20 pages) by two
// builds of the program side by side: the annexes in the inventory's order, their stamps in the
// sheet's embedded font, appended pages scaled above the stamps' band, bookmarks and links, against
// a build without them. Each program has its own copy of the same seeded home; after one
// unmeasured export each, RUNS exports of each by turns, from the click on "Descarcă CV PDF" to
// the file in Downloads. Goal: this build's median at most 1.15× the other's. Page 1 and the
// first page of a PDF annex of both files are rendered into build/screenshots/ (pdf-dossier-*).
//
//   node bench/pdf-dossier.mjs BEFORE_BIN [RUNS]   (after `make build`; RUNS defaults to 10)
//
// BEFORE_BIN is the other build's program, its vernadil-pdf.so beside it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { BIN, startApp, stopApp, settle, tempHome, downloadsDir, sleep } from '../tests/e2e/harness.mjs';
import { seedLargeCv } from './make-large-cv.mjs';
import { median, percentile } from './stats.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const SHOTS = path.join(ROOT, 'build/screenshots');
const BEFORE = process.argv[2];
const RUNS = Number(process.argv[3] || 10);
if (!BEFORE || !fs.existsSync(BEFORE)) {
  console.error('usage: node bench/pdf-dossier.mjs BEFORE_BIN [RUNS]');
  process.exit(2);
}
const run = (cmd, args) => execFileSync(cmd, args, { encoding: 'utf8', maxBuffer: 256 << 20 });

async function exportOnce(app) {
  const dir = downloadsDir(app.home);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const clicked = await app.page.evaluate(() => {
    const t = performance.timeOrigin + performance.now();
    document.getElementById('pdfBtn').click();
    return t;
  });
  let file;
  while (!(file = fs.readdirSync(dir).find(n => n.endsWith('.pdf') && !n.startsWith('.')))) await sleep(2);
  const ms = Date.now() - clicked;
  await app.page.waitForFunction(() => !document.body.classList.contains('exporting'), { timeout: 120000 });
  const kept = path.join(app.home, 'last.pdf');
  fs.copyFileSync(path.join(dir, file), kept);
  return { ms, file: kept };
}

// The first page of the file showing a page of the 20-page annexes (its own text: "Pagina 1 595x842").
function firstAnnexPage(file) {
  const pages = Number(run('qpdf', ['--show-npages', file]).trim());
  for (let k = 1; k <= pages; k++) {
    if (/Pagina 1 595x842/.test(run('pdftotext', ['-f', String(k), '-l', String(k), file, '-']))) return k;
  }
  return 0;
}

const apps = {};
try {
  for (const [name, bin] of [['before', BEFORE], ['after', BIN]]) {
    const home = tempHome();
    seedLargeCv(home);
    apps[name] = await startApp({ home, bin });
    await settle(apps[name].page);
    await sleep(2000);  // the printer's page made ready
    await exportOnce(apps[name]);  // unmeasured
  }
  const times = { before: [], after: [] };
  let last = {};
  for (let i = 0; i < RUNS; i++) {
    for (const name of i % 2 ? ['after', 'before'] : ['before', 'after']) {
      const r = await exportOnce(apps[name]);
      times[name].push(r.ms);
      last[name] = r.file;
    }
  }
  fs.mkdirSync(SHOTS, { recursive: true });
  const line = name => {
    const t = times[name];
    return `${name.padEnd(6)} median ${median(t).toFixed(0)} ms, p95 ${percentile(t, 95).toFixed(0)} ms, ` +
      `${Number(run('qpdf', ['--show-npages', last[name]]).trim())} pages, ${(fs.statSync(last[name]).size / 1048576).toFixed(2)} MB`;
  };
  console.log(`Numbered PDF export of the large CV, ${RUNS} by turns (the machine is shared: noisy)`);
  console.log(line('before'));
  console.log(line('after'));
  const ratio = median(times.after) / median(times.before);
  console.log(`after / before: ${ratio.toFixed(2)} (goal ≤ 1.15: ${ratio <= 1.15 ? 'MET' : 'MISSED'})`);
  for (const name of ['before', 'after']) {
    const annex = firstAnnexPage(last[name]);
    run('pdftoppm', ['-r', '60', '-png', '-f', '1', '-l', '1', '-singlefile', last[name], path.join(SHOTS, `pdf-dossier-${name}-page-1`)]);
    if (annex) {
      run('pdftoppm', ['-r', '60', '-png', '-f', String(annex), '-l', String(annex), '-singlefile', last[name],
        path.join(SHOTS, `pdf-dossier-${name}-annex-page`)]);
    }
    fs.copyFileSync(last[name], path.join(SHOTS, `pdf-dossier-${name}.pdf`));
  }
} finally {
  for (const app of Object.values(apps)) {
    await stopApp(app);
    fs.rmSync(app.home, { recursive: true, force: true });
  }
}
