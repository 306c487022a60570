// "Descarcă CV PDF" in the real program. The engine prints the sheet off the window's page: real
// text in reading order with its diacritics, fonts embedded, A4 pages, no row or bullet cut across
// a page end, image annex pages on pages of their own, the PDF annexes appended after them in the
// order of the list with their own page sizes, unreadable annexes named and left out, live links,
// the document's properties, the file checked by qpdf and read by poppler's tools, the window's
// sheet untouched. When printing fails, the page's raster (A4 pages of one JPEG each); when that
// fails too, the print dialog.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  BIN, startApp, stopApp, settle, tempHome, seedDocument, chooseFiles, recordToasts, waitForToast, readDownloads, downloadsDir,
  dataDir, screenshot, sleep, failPrints, storedDocument,
} from './harness.mjs';
import { makePagedPdf, makePng, threePageCv } from './fixtures.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const SHOTS = path.join(ROOT, 'build/screenshots');
const NAME = 'Ionescu_Maria_merit.pdf';
// Two of the four PDF annexes cannot be appended: the notice does not claim them.
const SAVED = 'CV-ul PDF a fost descărcat fără anexele PDF care nu au putut fi alipite (2 din 4). '
  + `Fișierul „${NAME}” este în dosarul Downloads.`;
const FALLBACK = 'Exportul PDF direct nu a reușit. Se deschide dialogul de tipărire.';
const NO_SPLIT = '.euro-row, .euro-secrow, .euro-ul > li';
const ANNEX_TOASTS = ['Anexa PDF „criptat.pdf” nu a putut fi alipită.', 'Anexa PDF „stricat.pdf” nu a putut fi alipită.'];

const run = (cmd, args) => execFileSync(cmd, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
const words = text => text.replace(/\s+/g, ' ').trim();

// pdfinfo's page sizes of pages first..last, rounded to points.
function pageSizes(file, first, last) {
  return [...run('pdfinfo', ['-f', String(first), '-l', String(last), file]).matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/gm)]
    .map(m => [Math.round(Number(m[1])), Math.round(Number(m[2]))]);
}
// pdfimages' list: one row per image.
function images(file) {
  return run('pdfimages', ['-list', file]).trim().split('\n').slice(2).map(line => {
    const c = line.trim().split(/\s+/);
    return { page: Number(c[0]), type: c[2], width: Number(c[3]), height: Number(c[4]), enc: c[8], xppi: Number(c[12]), yppi: Number(c[13]) };
  });
}
// The text of page k, in the order it is drawn (pdftotext -raw), without its page number.
const pageText = (file, k) => run('pdftotext', ['-raw', '-f', String(k), '-l', String(k), file, '-'])
  .replace(/Pagina \d+ din \d+/g, '');
// Every object of the file, as qpdf's JSON shows them.
function pdfObjects(file) {
  const json = JSON.parse(run('qpdf', ['--json=2', '--json-key=qpdf', file]));
  return Object.values(json.qpdf[1]).map(o => o.value).filter(Boolean);
}
// One page rendered in grey at 100 dpi: { width, height, at(x, y) }.
function greyPage(file, pageNo) {
  const out = path.join(path.dirname(file), `grey-${pageNo}`);
  run('pdftoppm', ['-r', '100', '-gray', '-f', String(pageNo), '-l', String(pageNo), '-singlefile', file, out]);
  const buf = fs.readFileSync(out + '.pgm');
  const header = buf.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  const data = buf.subarray(header[0].length);
  return { width, height, at: (x, y) => data[y * width + x] };
}
const mm = v => Math.round(v / 25.4 * 100);  // millimetres to pixels at 100 dpi
// The darkest pixel of the picture area (15 to 195 mm across) between y0 and y1 millimetres.
function darkest(page, y0, y1) {
  let min = 255;
  for (let y = mm(y0); y < mm(y1); y++) for (let x = mm(15); x < mm(195); x++) min = Math.min(min, page.at(x, y));
  return min;
}

async function watchButtons(page) {
  await page.evaluate(() => {
    window.__pdf = [];
    const note = () => {
      const b = document.getElementById('pdfBtn'), b2 = document.getElementById('pdfBtn2');
      window.__pdf.push({ label: b.textContent, label2: b2.textContent, disabled: b.disabled, disabled2: b2.disabled,
        exporting: document.body.classList.contains('exporting') });
    };
    note();
    const o = new MutationObserver(note);
    for (const el of [document.getElementById('pdfBtn'), document.getElementById('pdfBtn2'), document.body]) {
      o.observe(el, { attributes: true, childList: true, characterData: true, subtree: el !== document.body });
    }
  });
}
async function waitForButtons(page) {
  await page.waitForFunction(() => ['pdfBtn', 'pdfBtn2'].every(id => !document.getElementById(id).disabled
    && document.getElementById(id).textContent === 'Descarcă CV PDF') && !document.body.classList.contains('exporting'),
  { timeout: 60000 });
}
async function waitForFile(home, name, timeoutMs = 60000) {
  const file = path.join(downloadsDir(home), name);
  for (const deadline = Date.now() + timeoutMs; !fs.existsSync(file); await sleep(50)) {
    if (Date.now() > deadline) throw new Error(`${name} was not saved; Downloads holds ${readDownloads(home)}`);
  }
  return file;
}

// "Descarcă CV PDF" when the PDF cannot be made: the print dialog opens, nothing is saved. Returns
// the program's log.
async function printDialogInstead(page, home) {
  await page.click('#pdfBtn');
  await waitForToast(page, FALLBACK);
  await waitForButtons(page);
  assert.deepEqual(await page.evaluate(() => window.__dialogs), [['print']]);
  assert.deepEqual(readDownloads(home), []);
  return fs.readFileSync(path.join(dataDir(home), 'vernadil-cv-didactic.log'), 'utf8');
}

// A CV of several pages with every diacritic in its values and a post whose activities take more
// than a page (its bullets meet page ends), and six annexes: two pictures, two good PDFs and two
// unreadable ones.
async function cvWithAnnexes() {
  const home = tempHome();
  const cv = threePageCv();
  for (let a = 0; a < 40; a++) {
    cv.activities.push({ id: `lung-${a}`, jobId: 'j0', groupTitle: 'Formare continuă', origin: 'custom',
      text: `Participarea la cursul ${a + 1} de formare: ` + 'metode active, evaluare formativă și incluziune, '.repeat(3 + (a % 3)) + 'cu certificat.' });
  }
  Object.assign(cv.profile, { location: 'Str. Ștefan cel Mare 12, Țuțora, Iași', website: 'www.scoala-ionescu.ro',
    drivingLicense: 'ăâîșț ĂÂÎȘȚ' });
  seedDocument(home, cv);
  const app = await startApp({ home });
  const p = app.page;
  await recordToasts(p);
  const files = path.join(home, 'anexe');
  fs.mkdirSync(files);
  const f = name => path.join(files, name);
  makePng(f('diploma.png'), 900, 600, (x, y) => [40 + (x % 180), 90, 160 + (y % 90)]);
  makePagedPdf(f('adeverinta.pdf'), [[300, 400], [310, 410], [320, 420]]);
  makePng(f('certificat.png'), 500, 1000, (x, y) => [200, 60 + (y % 150), x % 256]);  // taller than an annex page allows
  makePagedPdf(f('sursa.pdf'), [[200, 200]]);
  run('qpdf', ['--encrypt', 'parola', 'proprietar', '256', '--', f('sursa.pdf'), f('criptat.pdf')]);
  fs.writeFileSync(f('stricat.pdf'), Buffer.concat([Buffer.from('%PDF-1.4\n'), Buffer.alloc(2000, 7)]));
  makePagedPdf(f('recomandare.pdf'), [[500, 700], [510, 710]]);
  await p.click('#nav [data-panel="criteria"]');
  await settle(p);
  await chooseFiles(app, '#addAttachmentsBtn', ['diploma.png', 'adeverinta.pdf', 'certificat.png', 'criptat.pdf',
    'stricat.pdf', 'recomandare.pdf'].map(f));
  await waitForToast(p, '6 anexe au fost importate.', 60000);
  await settle(p);
  return app;
}

// The rows and bullets of the preview's sheet: their text, and whether one fits on a page.
async function sheetBlocks(p) {
  await p.click('#nav [data-panel="preview"]');
  await settle(p);
  return p.evaluate(noSplit => {
    const pageHeight = 273 / 25.4 * 96;
    const rows = [...document.querySelectorAll('#cvEuro .euro-row, #cvEuro .euro-secrow')].map(row =>
      [...row.children].map(cell => cell.innerText).join(' '));
    const blocks = [...document.querySelectorAll(`#cvPaper :is(${noSplit})`)]
      .filter(el => el.getBoundingClientRect().height <= pageHeight)
      .map(el => el.innerText);
    return { rows, blocks };
  }, NO_SPLIT);
}

test('the CV printed by the engine: real text, embedded fonts, A4 pages, rows kept whole, annexes in list order', async () => {
  const app = await cvWithAnnexes();
  const { home, page: p } = app;
  try {
    // A picture annex with a caption of three lines: its page still fits one page.
    await p.evaluate(() => window.view.dispatch('saveState', {}));
    await settle(p);
    const certificat = storedDocument(home).attachments.find(a => a.name === 'certificat.png').id;
    await p.evaluate(id => window.view.dispatch('updateAttachment', { id, field: 'description', value: 'Certificat de '
      + 'participare la cursul de formare continuă „Metode active de învățare”, acreditat, 40 de credite transferabile, '
      + 'eliberat de Casa Corpului Didactic Iași în anul școlar 2022–2023, cu mențiunea absolvirii cu calificativul '
      + 'Foarte bine și recomandarea comisiei de evaluare.' }), certificat);
    await settle(p);
    // The export starts from another panel, the window scrolled down; the window's sheet is not
    // touched meanwhile: no change in it, no shadow lost, no scroll.
    await p.click('#nav [data-panel="profile"]');
    await settle(p);
    await p.evaluate(() => window.scrollTo(0, 400));
    await watchButtons(p);
    await p.evaluate(() => {
      window.__toasts.length = 0;
      const paper = document.getElementById('cvPaper');
      window.__sheet = { changes: 0, shadow: getComputedStyle(paper).boxShadow, shadows: [], scrolled: window.scrollY };
      new MutationObserver(list => { window.__sheet.changes += list.length; })
        .observe(paper, { attributes: true, childList: true, subtree: true, characterData: true });
      new MutationObserver(() => window.__sheet.shadows.push(getComputedStyle(paper).boxShadow))
        .observe(document.body, { attributes: true, attributeFilter: ['class'] });
    });
    await p.$eval('#pdfBtn', b => b.click());  // a click that scrolls nothing into view
    const file = await waitForFile(home, NAME);
    await waitForButtons(p);
    const states = await p.evaluate(() => window.__pdf);
    assert.ok(states.some(s => s.label === 'Se generează...' && s.label2 === 'Se generează...' && s.disabled && s.disabled2 && s.exporting),
      JSON.stringify(states));
    const sheet = await p.evaluate(() => ({ ...window.__sheet, scroll: window.scrollY }));
    assert.equal(sheet.changes, 0, 'the window\'s sheet changed');
    assert.ok(sheet.shadows.length >= 2 && sheet.shadows.every(s => s === sheet.shadow), JSON.stringify(sheet));
    assert.equal(sheet.scroll, sheet.scrolled);
    assert.deepEqual(await p.evaluate(() => window.__toasts), [...ANNEX_TOASTS, SAVED]);
    assert.equal(await p.evaluate(() => window.__dialogs.length), 0);
    assert.deepEqual(readDownloads(home), [NAME]);
    const log = fs.readFileSync(path.join(dataDir(home), 'vernadil-cv-didactic.log'), 'utf8');
    assert.match(log, /PDF anexă invalid: criptat\.pdf: /);
    assert.match(log, /PDF anexă invalid: stricat\.pdf: /);
    assert.doesNotMatch(log, /Tipărirea PDF/);  // printed, not rasterised
    assert.match(run('qpdf', ['--check', file]), /No syntax or stream encoding errors found/);

    // A4 pages for the CV, then the annexes in the inventory's order: annex 1 (an image, on an A4
    // page of its own), annex 2 (three pages), annex 3 (an image), annex 6 (two), each page its own size.
    const total = Number(run('qpdf', ['--show-npages', file]).trim());
    const cvPages = total - 7;
    assert.ok(cvPages >= 2, `${cvPages} CV pages`);
    assert.deepEqual(pageSizes(file, 1, cvPages), Array(cvPages).fill([595, 842]));
    assert.deepEqual(pageSizes(file, cvPages + 1, total),
      [[595, 842], [300, 400], [310, 410], [320, 420], [595, 842], [500, 700], [510, 710]]);
    // Real text, not pictures of it: no picture but the logo and the two annex images.
    assert.deepEqual(images(file).filter(i => i.type === 'image').map(i => i.page), [1, cvPages + 1, cvPages + 5]);

    // Every row of the sheet, label and value, in reading order and with its diacritics as
    // typed (ș ț with the comma below); every row and bullet on one page.
    const texts = Array.from({ length: cvPages }, (_, k) => words(pageText(file, k + 1)));
    // The printed inventory also says where each annex is (the preview's does not).
    const notes = / — (pagina \d+|paginile \d+–\d+|nealipită: fișierul nu a putut fi citit)/g;
    const all = texts.join(' ').replace(notes, '');
    assert.ok(texts.join(' ').includes(`Anexa 2: adeverinta.pdf (PDF) — paginile ${cvPages + 2}–${cvPages + 4}`));
    const { rows, blocks } = await sheetBlocks(p);
    assert.ok(rows.length > 30, `${rows.length} rows`);
    let at = 0;
    for (const row of rows) {
      const found = all.indexOf(words(row), at);
      assert.ok(found >= 0, `row not found in order: ${words(row)}`);
      at = found + words(row).length;
    }
    for (const value of ['Str. Ștefan cel Mare 12, Țuțora, Iași', 'ăâîșț ĂÂÎȘȚ', 'Școala Gimnazială nr. 4, Iași']) {
      assert.ok(all.includes(value), value);
    }
    // The post whose activities take more than a page starts right under the row before it, not
    // on a new page with the rest of the one before left empty.
    const pageOf = text => texts.findIndex(t => t.includes(text));
    const longPost = pageOf('Coordonarea activității 1 a catedrei: planificare, evaluare și raportare a rezultatelor elevilor, cu diseminare');
    assert.ok(longPost >= 0);
    assert.equal(longPost, pageOf('Profesor de limba română 1'));
    for (const block of blocks) {
      assert.ok(texts.some(t => t.replace(notes, '').includes(words(block))), `cut across a page end: ${words(block).slice(0, 80)}`);
    }
    // Nothing is drawn in the page margins but the stamp, in its band at the foot.
    for (let k = 1; k <= cvPages + 1; k++) {
      const bbox = run('pdftotext', ['-bbox', '-f', String(k), '-l', String(k), file, '-']);
      for (const m of bbox.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)) {
        const [yMin, yMax] = [Number(m[2]), Number(m[4])];
        if (yMin > 842 - 15 / 25.4 * 72) {  // the stamp, at least 10 mm from the edge
          assert.ok(yMax <= 842 - 10 / 25.4 * 72 + 0.5, `page ${k}: stamp "${m[5]}" at ${yMin}–${yMax}`);
          continue;
        }
        assert.ok(yMin >= 12 / 25.4 * 72 - 1 && yMax <= 842 - 15 / 25.4 * 72 + 1, `page ${k}: "${m[5]}" at ${yMin}–${yMax}`);
      }
    }
    // Breaks a typesetter would make: no CV page but the last ends with more than a quarter of its
    // height blank, and none ends with a section's title or a post's first rows.
    const mmPt = v => v / 25.4 * 72;
    const lastLines = [];
    for (let k = 1; k <= cvPages; k++) {
      const bbox = run('pdftotext', ['-bbox', '-f', String(k), '-l', String(k), file, '-']);
      const ws = [...bbox.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)]
        .map(m => ({ y0: Number(m[2]), y1: Number(m[4]), text: m[5] })).filter(w => w.y0 < 842 - mmPt(15));
      const bottom = Math.max(...ws.map(w => w.y1));
      if (k < cvPages) assert.ok(bottom >= mmPt(12) + 0.75 * mmPt(270), `page ${k} ends at ${bottom}`);
      const last = ws.filter(w => w.y1 > bottom - 6).map(w => w.text).join(' ');
      lastLines.push(last);
      for (const start of ['Experienţa profesională', 'Educaţie şi formare', 'Aptitudini şi competenţe personale',
        'Informaţii suplimentare', 'Anexe', 'Perioada', 'Funcţia sau postul ocupat']) {
        if (k < cvPages) assert.ok(!last.startsWith(start) && !last.includes(' ' + start), `page ${k} ends with "${last}"`);
      }
    }

    // The image annexes each on a page of their own, at their place, labelled in the stamp.
    assert.match(words(pageText(file, cvPages + 1)), /^ANEXA 1 .* Ionescu Maria Anexa 1 – diploma\.png · p\. 1\/1$/);
    assert.match(words(pageText(file, cvPages + 5)), /^ANEXA 3 .* recomandarea comisiei de evaluare\. Ionescu Maria Anexa 3 – Certificat de participare/);
    assert.match(words(pageText(file, cvPages + 3)), /Ionescu Maria Anexa 2 – adeverinta\.pdf · p\. 2\/3$/);

    // Fonts: every one embedded, the stamps' a subset of the sheet's own font.
    const fonts = run('pdffonts', ['-f', '1', '-l', String(cvPages + 1), file]).trim().split('\n').slice(2)
      .map(line => line.trim().split(/\s+/));
    assert.ok(fonts.some(f => f[0].endsWith('+LiberationSans') && f.includes('CID')), JSON.stringify(fonts));
    for (const f of fonts) assert.equal(f[f.length - 5], 'yes', `not embedded: ${f.join(' ')}`);

    // Live links, and the document's properties.
    const objects = pdfObjects(file);
    const uris = objects.map(o => o['/A'] && o['/A']['/URI']).filter(Boolean);
    assert.ok(uris.includes('u:mailto:maria.ionescu@scoala.ro'), JSON.stringify(uris));
    assert.ok(uris.includes('u:https://www.scoala-ionescu.ro/'), JSON.stringify(uris));
    assert.ok(uris.every(u => !u.startsWith('u:app:')), JSON.stringify(uris));
    // Bookmarks for every section, post and annex; the file opens with them; each inventory line
    // of an annex with pages goes to its first page.
    assert.ok(objects.some(o => o['/Type'] === '/Catalog' && o['/PageMode'] === '/UseOutlines'));
    const titles = objects.filter(o => o['/Title'] && o['/Dest']).map(o => o['/Title'].replace(/^u:/, ''));
    for (const section of ['Informații personale', 'Experiența profesională', 'Educație și formare', 'Aptitudini și competențe personale', 'Anexe']) {
      assert.ok(titles.includes(section), `${section}: ${JSON.stringify(titles)}`);
    }
    assert.ok(titles.some(t => /^Profesor de limba română 1 – /.test(t)), JSON.stringify(titles));
    assert.ok(titles.includes(`Anexa 2 – adeverinta.pdf (p. ${cvPages + 2}–${cvPages + 4})`), JSON.stringify(titles));
    assert.ok(titles.includes(`Anexa 6 – recomandare.pdf (p. ${cvPages + 6}–${cvPages + 7})`), JSON.stringify(titles));
    const pageIds = JSON.parse(run('qpdf', ['--json=2', '--json-key=pages', file])).pages.map(pg => pg.object);
    const inventoryLinks = objects.filter(o => o['/Subtype'] === '/Link' && Array.isArray(o['/Dest'])).map(o => pageIds.indexOf(o['/Dest'][0]) + 1);
    assert.deepEqual(inventoryLinks.sort((a, b) => a - b), [cvPages + 1, cvPages + 2, cvPages + 5, cvPages + 6]);
    assert.ok(objects.some(o => o['/Type'] === '/Catalog' && o['/Lang'] === 'u:ro-RO'));
    const info = run('pdfinfo', [file]);
    assert.match(info, /^Title:\s+Curriculum vitae Europass – Ionescu Maria$/m);
    assert.match(info, /^Author:\s+Ionescu Maria$/m);
    assert.match(info, /^Creator:\s+Vernadil ZE Vuveveze \d/m);

    // Page 1 and an image annex page as pictures, beside the preview's sheet.
    run('pdftoppm', ['-r', '80', '-png', '-f', '1', '-l', '1', '-singlefile', file, path.join(SHOTS, 'pdf-export-page-1')]);
    run('pdftoppm', ['-r', '80', '-png', '-f', String(cvPages + 1), '-l', String(cvPages + 1), '-singlefile', file,
      path.join(SHOTS, 'pdf-export-annex-page')]);
    await p.evaluate(() => window.scrollTo(0, 0));
    await p.waitForFunction(() => [...document.querySelectorAll('#cvPaper img')].every(i => i.complete && i.naturalWidth > 0));
    await screenshot(p, 'pdf-export-preview.png');

    // The button of the preview's card: the same file again, numbered like a browser.
    await p.click('#pdfBtn2');
    await waitForFile(home, 'Ionescu_Maria_merit (1).pdf');
    await waitForButtons(p);
    assert.match(run('qpdf', ['--check', path.join(downloadsDir(home), 'Ionescu_Maria_merit (1).pdf')]), /No syntax or stream encoding errors/);
  } finally {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
});

test('when printing fails, the sheet is rasterised into A4 pages of one JPEG each, rows never split', async () => {
  const app = await cvWithAnnexes();
  const { home, page: p } = app;
  try {
    failPrints(home, true);
    await p.click('#nav [data-panel="profile"]');
    await settle(p);
    await p.evaluate(() => { window.__toasts.length = 0; });
    await p.click('#pdfBtn');
    const file = await waitForFile(home, NAME);
    await waitForButtons(p);
    // The notices say that the file is made of pictures of the pages, and why.
    assert.deepEqual(await p.evaluate(() => window.__toasts), [...ANNEX_TOASTS, 'PDF-ul a fost realizat din imagini ale '
      + 'paginilor (textul nu poate fi selectat), deoarece tipărirea directă nu a reușit: tipărirea a fost refuzată (probă).', SAVED]);
    assert.deepEqual(readDownloads(home), [NAME]);
    const log = fs.readFileSync(path.join(dataDir(home), 'vernadil-cv-didactic.log'), 'utf8');
    assert.match(log, /Tipărirea PDF a CV-ului nu a reușit \(tipărirea a fost refuzată \(probă\)\); CV-ul se randează ca imagine\./);
    assert.match(run('qpdf', ['--check', file]), /No syntax or stream encoding errors found/);

    // The CV's pages: A4 portrait, one JPEG each, all of the raster's width, proportions kept; the
    // last one shorter. Then annex 2 (three pages) and annex 6 (two), each page its own size.
    const pics = images(file);
    const cvPages = pics.length;
    assert.ok(cvPages >= 3, `${cvPages} CV pages`);
    // (the raster's last page, the second image annex, has its place after annex 2)
    assert.deepEqual(pics.map(i => i.page), [...Array.from({ length: cvPages - 1 }, (_, i) => i + 1), cvPages + 3]);
    for (const i of pics) {
      assert.equal(i.type, 'image');
      assert.equal(i.enc, 'jpeg');
      assert.equal(i.width, pics[0].width);
      assert.equal(i.xppi, i.yppi, 'the picture keeps its proportions');
    }
    const full = pics[0].height;
    assert.ok(Math.abs(full - pics[0].width * 270 / 180) <= 1, `${full} rows of ${pics[0].width}`);
    assert.ok(pics.slice(0, -1).every(i => i.height === full));
    assert.ok(pics[cvPages - 1].height < full);
    const total = Number(run('qpdf', ['--show-npages', file]).trim());
    assert.equal(total, cvPages + 5);
    assert.deepEqual(pageSizes(file, 1, cvPages - 1), Array(cvPages - 1).fill([595, 842]));
    // The raster's image annex pages at their places among the PDF annexes.
    assert.deepEqual(pageSizes(file, cvPages - 1, total),
      [[595, 842], [300, 400], [310, 410], [320, 420], [595, 842], [500, 700], [510, 710]]);

    // The page geometry of the same sheet, laid out as the raster lays it out: no row or bullet
    // crosses a page end (and at least one had to move), every annex page starts a page.
    const geometry = await p.evaluate(async (noSplit) => {
      const r = await window.pdfExport.preparePages(document.getElementById('cvPaper'), 'probe.pdf');
      const origin = r.container.getBoundingClientRect().top;
      const box = el => { const b = el.getBoundingClientRect(); return [b.top - origin, b.bottom - origin]; };
      const out = {
        pageHeight: r.pageHeight,
        height: r.container.getBoundingClientRect().height,
        rows: [...r.container.querySelectorAll(noSplit)].map(box),
        annexTops: [...r.container.querySelectorAll('.annex-page')].map(el => box(el)[0]),
        moved: r.spacers.filter(s => s.nextElementSibling && s.nextElementSibling.matches(noSplit)).length,
      };
      r.overlay.remove();
      return out;
    }, NO_SPLIT);
    const H = geometry.pageHeight;
    assert.equal(H * 2, full, 'the spacers use the page height the raster is cut at');
    assert.ok(geometry.moved >= 1, 'a row or bullet that would cross a page end was moved');
    for (const [top, bottom] of geometry.rows) {
      if (bottom - top > H) continue;  // taller than a page: cut where the page ends
      assert.equal(Math.floor(top / H + 1e-6), Math.ceil(bottom / H - 1e-6) - 1, `row ${top}–${bottom} crosses a page end`);
    }
    assert.equal(geometry.annexTops.length, 2);
    const annexPageNos = geometry.annexTops.map(top => {
      assert.ok(Math.abs(top / H - Math.round(top / H)) < 1e-6, `annex page at ${top} starts no page`);
      return Math.round(top / H) + 1;
    });
    assert.equal(cvPages, Math.ceil(Math.ceil(geometry.height) / H));
    assert.deepEqual(annexPageNos, [cvPages - 1, cvPages]);

    // In the raster: every page but the last ends in white (no sliver of the next page's first
    // line); each annex page shows its heading at its top.
    for (let k = 1; k < cvPages; k++) {
      const grey = greyPage(file, k);
      assert.ok(darkest(grey, 280.8, 282) >= 235, `page ${k} ends in a sliver of the next page`);
      assert.ok(darkest(grey, 12, 282) < 120, `page ${k} is blank`);
    }
    for (const k of [cvPages - 1, cvPages + 3]) assert.ok(darkest(greyPage(file, k), 12, 30) < 200, `page ${k} has no heading at its top`);
    run('pdftoppm', ['-r', '80', '-png', '-f', '1', '-l', '1', '-singlefile', file, path.join(SHOTS, 'pdf-export-raster-page-1')]);
  } finally {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
});

test('a sheet too tall for one picture is never saved blank: the print dialog opens', async () => {
  const home = tempHome();
  const cv = threePageCv();
  for (let a = 0; a < 400; a++) {
    cv.activities.push({ id: `lung-${a}`, jobId: 'j0', groupTitle: 'Formare continuă', origin: 'custom',
      text: `Participarea la cursul ${a + 1} de formare: ` + 'metode active, evaluare formativă și incluziune, '.repeat(3) + 'cu certificat.' });
  }
  seedDocument(home, cv);
  const app = await startApp({ home });
  const { page } = app;
  try {
    failPrints(home, true);
    await recordToasts(page);
    const log = await printDialogInstead(page, home);
    assert.match(log, /foaia este prea lungă pentru o singură imagine/);
  } finally {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
});

test('when printing and the raster both fail, the print dialog opens on the sheet', async () => {
  const app = await startApp();
  const { home, page } = app;
  try {
    failPrints(home, true);
    await recordToasts(page);
    // The library loads, but its entry point never appears: the page keeps html2pdf undefined.
    await page.evaluate(() => Object.defineProperty(window, 'html2pdf', { get: () => undefined, set: () => {}, configurable: false }));
    await page.click('#nav [data-panel="education"]');
    await settle(page);
    const log = await printDialogInstead(page, home);
    // The sheet was drawn for the printout although the preview panel is not the one shown.
    assert.ok(await page.$eval('#cvPaper', el => el.querySelector('.euro-head') !== null));
    assert.match(log, /Tipărirea PDF a CV-ului nu a reușit [^]*Exportul PDF a eșuat: randarea nu a reușit: Bibliotecă indisponibilă/);

    // The loader's outcomes: ready at once, a load that fails, a script that loads without what
    // was expected, and a second loader of the same asset that waits for it in vain (12 s).
    const outcomes = await page.evaluate(async () => {
      const load = (url, testFn) => window.pdfExport.loadExternalScript(url, testFn).then(() => 'ready', e => e.message);
      const waiting = load('vendor/html2pdf.bundle.min.js', () => false);
      return [
        await load('vendor/none.js', () => true),
        await load('app://elsewhere/vendor/x.js', () => false),
        await load('qwebchannel.js', () => false),
        await waiting,
      ];
    });
    assert.deepEqual(outcomes, ['ready', 'Conexiune indisponibilă', 'Bibliotecă indisponibilă', 'Încărcare bibliotecă eșuată']);
  } finally {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
});

test('a program without its PDF module beside it says why in its log and opens the print dialog', async () => {
  // The program alone in a folder of its own: the module it loads for the first PDF is not there.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-alone-'));
  const bin = path.join(folder, path.basename(BIN));
  fs.copyFileSync(BIN, bin);
  fs.chmodSync(bin, 0o755);
  const app = await startApp({ bin });
  const { home, page } = app;
  try {
    await recordToasts(page);
    const log = await printDialogInstead(page, home);
    assert.match(log, /Exportul PDF a eșuat: modulul PDF \(vernadil-pdf\.so\) lipsește de lângă program/);
    assert.deepEqual(await page.$$eval('#pdfBtn, #pdfBtn2', els => els.map(e => [e.disabled, e.textContent])),
      [[false, 'Descarcă CV PDF'], [false, 'Descarcă CV PDF']]);
  } finally {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
