// The dossier's numbered pages in the real program: "Pagina X din Y" on every page of the PDF, the
// CV's and every appended annex page of whatever size or rotation, readable inside the page and
// on a white strip only as large as the text; the inventory says on which pages each annex is
// (checked against the merged file's pages) and marks the damaged one; the setting
// "Numerotează paginile dosarului" turns all of it off, and the Word file gets a PAGE / NUMPAGES
// footer that LibreOffice renders.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, settle, tempHome, seedDocument, chooseFiles, recordToasts, waitForToast, downloadsDir, sleep,
  storedDocument,
} from './harness.mjs';
import { makePagedPdf, makePng, threePageCv } from './fixtures.mjs';
import { readWithClients } from './word-clients.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const SHOTS = path.join(ROOT, 'build/screenshots');
const run = (cmd, args) => execFileSync(cmd, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
const pageText = (file, k) => run('pdftotext', ['-raw', '-f', String(k), '-l', String(k), file, '-']).replace(/\s+/g, ' ');

// The annex pages: A4, Letter, A5 landscape, an A4 shown turned, and one with text in its foot.
const SHAPES = [[595, 842], [612, 792], [595, 420], [595, 842, { rotate: 90 }], [420, 595, { foot: true }]];

async function waitForFile(home, name) {
  const file = path.join(downloadsDir(home), name);
  for (const deadline = Date.now() + 60000; !fs.existsSync(file); await sleep(50)) {
    if (Date.now() > deadline) throw new Error(`${name} was not saved`);
  }
  return file;
}
async function exportPdf(p, home, name) {
  await p.$eval('#pdfBtn', b => b.click());
  const file = await waitForFile(home, name);
  await p.waitForFunction(() => !document.body.classList.contains('exporting'), { timeout: 60000 });
  return file;
}

// The words of "Pagina X din Y" on page k, and the page's size as shown: pdftotext places words on
// the page as shown, but gives the size of the page unturned.
function stampOn(file, k) {
  const bbox = run('pdftotext', ['-bbox', '-f', String(k), '-l', String(k), file, '-']);
  const turn = Number(run('pdfinfo', ['-f', String(k), '-l', String(k), file]).match(/^Page\s+\d+ rot:\s+(\d+)/m)[1]);
  const size = bbox.match(/<page width="([\d.]+)" height="([\d.]+)">/).slice(1).map(Number);
  const [width, height] = turn % 180 ? size.reverse() : size;
  const words = [...bbox.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)]
    .map(m => ({ x0: Number(m[1]), y0: Number(m[2]), x1: Number(m[3]), y1: Number(m[4]), text: m[5] }));
  const at = words.findIndex((w, i) => w.text === 'Pagina' && words[i + 2] && words[i + 2].text === 'din' && words[i + 3]);
  return { width, height, words: at < 0 ? [] : words.slice(at, at + 4) };
}

test('every page numbered, the inventory giving each annex its pages; the setting turns it off', async () => {
  const home = tempHome();
  seedDocument(home, threePageCv());
  const app = await startApp({ home });
  const p = app.page;
  try {
    await recordToasts(p);
    const dir = path.join(home, 'anexe');
    fs.mkdirSync(dir);
    const f = name => path.join(dir, name);
    makePagedPdf(f('forme.pdf'), SHAPES);
    makePng(f('diploma.png'), 900, 600, (x, y) => [40 + (x % 180), 90, 160 + (y % 90)]);
    fs.writeFileSync(f('stricat.pdf'), Buffer.concat([Buffer.from('%PDF-1.4\n'), Buffer.alloc(2000, 7)]));
    makePagedPdf(f('adeverinta.pdf'), [[595, 842], [595, 842]]);
    await p.click('#nav [data-panel="criteria"]');
    await settle(p);
    await chooseFiles(app, '#addAttachmentsBtn', ['forme.pdf', 'diploma.png', 'stricat.pdf', 'adeverinta.pdf'].map(f));
    await waitForToast(p, '4 anexe au fost importate.', 60000);
    await p.click('#nav [data-panel="preview"]');  // the sheet laid out once
    await settle(p);
    await p.click('#nav [data-panel="profile"]');
    await settle(p);

    const file = await exportPdf(p, home, 'Ionescu_Maria_merit.pdf');
    assert.match(run('qpdf', ['--check', file]), /No syntax or stream encoding errors found/);
    const total = Number(run('qpdf', ['--show-npages', file]).trim());
    const cvPages = total - SHAPES.length - 3;  // the CV's own: the image annex has a page of its own
    const texts = Array.from({ length: total }, (_, k) => pageText(file, k + 1));
    // The pages the page read from the preview's layout for the first print are the pages printed
    // (the image annex's page among them).
    assert.equal(await p.$eval('#pdfBtn', b => Number(b.dataset.sheetPages)), cvPages + 1);

    // "Pagina k din N" once on every page, in order, as real text.
    texts.forEach((t, k) => assert.equal(t.match(/Pagina \d+ din \d+/g)?.join('|'), `Pagina ${k + 1} din ${total}`, `page ${k + 1}`));

    // The inventory's pages, checked against the pages of the file.
    const inventory = texts.slice(0, cvPages).join(' ');
    const range = (name, type) => {
      const m = inventory.match(new RegExp(`Anexa (\\d+): ${name} \\(${type}\\) — pagin(?:a (\\d+)|ile (\\d+)–(\\d+))`));
      assert.ok(m, `${name}: ${inventory.slice(inventory.indexOf('Anexe'))}`);
      return { no: Number(m[1]), first: Number(m[2] || m[3]), last: Number(m[2] || m[4]) };
    };
    // The annexes in the inventory's order, the image annex on a page of its own at its place.
    const forme = range('forme.pdf', 'PDF'), diploma = range('diploma.png', 'imagine'), adeverinta = range('adeverinta.pdf', 'PDF');
    assert.deepEqual([forme.no, diploma.no, adeverinta.no], [1, 2, 4]);
    assert.deepEqual([forme.first, forme.last], [cvPages + 1, cvPages + SHAPES.length]);
    SHAPES.forEach(([w, h], i) => assert.match(texts[forme.first - 1 + i], new RegExp(`Pagina ${i + 1} ${w}x${h}`)));
    assert.equal(diploma.first, forme.last + 1);
    assert.match(texts[diploma.first - 1], new RegExp(`^ANEXA ${diploma.no} `));
    assert.deepEqual([adeverinta.first, adeverinta.last], [diploma.first + 1, diploma.first + 2]);
    assert.match(texts[adeverinta.first - 1], /Pagina 1 595x842/);
    assert.match(texts[adeverinta.last - 1], /Pagina 2 595x842/);
    assert.match(inventory, /Anexa 3: stricat\.pdf \(PDF\) — nealipită: fișierul nu a putut fi citit/);
    // Each annex page says, in its stamp, which annex it is, which of its pages, and whose.
    const label = k => run('pdftotext', ['-raw', '-f', String(k), '-l', String(k), file, '-']);
    for (let i = 0; i < SHAPES.length; i++) {
      assert.match(label(forme.first + i), new RegExp(`Ionescu Maria Anexa 1 – forme\\.pdf · p\\. ${i + 1}/${SHAPES.length}`));
    }
    assert.match(label(diploma.first), /Anexa 2 – diploma\.png · p\. 1\/1/);
    assert.match(label(adeverinta.last), /Anexa 4 – adeverinta\.pdf · p\. 2\/2/);

    // Each stamp inside its page as shown, at its foot, at least 10 mm from its edges, the page
    // number centred on the CV's pages; every size and turn kept.
    assert.deepEqual(run('pdfinfo', ['-f', String(forme.first), '-l', String(forme.last), file])
      .match(/^Page\s+\d+ rot:\s+\d+/gm).map(l => Number(l.split(/\s+/).pop())), [0, 0, 0, 90, 0]);
    const edge = 10 / 25.4 * 72 - 0.5;
    for (let k = 1; k <= total; k++) {
      const { width, height, words } = stampOn(file, k);
      assert.equal(words.length, 4, `page ${k}: no stamp`);
      const x0 = words[0].x0, x1 = words[3].x1, y0 = Math.min(...words.map(w => w.y0)), y1 = Math.max(...words.map(w => w.y1));
      if (k <= cvPages) assert.ok(Math.abs((x0 + x1) / 2 - width / 2) < 2, `page ${k}: stamp at ${x0}–${x1} of ${width}`);
      assert.ok(x0 >= edge && x1 <= width - edge, `page ${k}: stamp at ${x0}–${x1} of ${width}`);
      assert.ok(y0 > height - 15 / 25.4 * 72 && y1 < height - edge, `page ${k}: stamp at ${y0}–${y1} of ${height}`);
    }
    // The page whose own content reaches its foot (a grey band 60 points high, with text) is
    // shown whole: scaled above the stamp's band, the band's grey all there, nothing over it.
    const footPage = forme.first + SHAPES.length - 1;
    run('pdftoppm', ['-r', '72', '-gray', '-f', String(footPage), '-l', String(footPage), '-singlefile', file, path.join(home, 'foot')]);
    const pgm = fs.readFileSync(path.join(home, 'foot.pgm'));
    const hdr = pgm.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
    const [pw, ph] = [Number(hdr[1]), Number(hdr[2])];
    const px = (x, y) => pgm[hdr[0].length + y * pw + x];
    const top = ph - Math.ceil(15 / 25.4 * 72);  // the band's top
    const footRows = Math.floor(60 * (ph - 15 / 25.4 * 72) / ph);
    for (const x of [Math.round(pw * 0.1), Math.round(pw * 0.5), Math.round(pw * 0.9)]) {
      for (let y = top - footRows + 1; y < top - 1; y++) assert.ok(px(x, y) < 200, `the annex's foot hidden at ${x},${y}`);
      for (let y = top + 1; y < top + 5; y++) assert.equal(px(x, y), 255, `the band is not free at ${x},${y}`);
    }
    // Pictures of the annex pages with their stamps, and of a CV page.
    fs.mkdirSync(SHOTS, { recursive: true });
    for (let k = forme.first; k <= forme.last; k++) {
      run('pdftoppm', ['-r', '72', '-png', '-f', String(k), '-l', String(k), '-singlefile', file,
        path.join(SHOTS, `page-numbers-annex-${k - forme.first + 1}`)]);
    }
    run('pdftoppm', ['-r', '72', '-png', '-f', '1', '-l', '1', '-singlefile', file, path.join(SHOTS, 'page-numbers-cv-1')]);

    // The setting off: stored with the document, no numbers and an inventory without pages.
    await p.click('#nav [data-panel="preview"]');
    await settle(p);
    assert.equal(await p.$eval('#numberPages', el => el.checked), true);
    await p.click('#numberPages');
    await settle(p);
    await p.evaluate(() => window.view.dispatch('saveState', {}));
    await settle(p);
    assert.equal(storedDocument(home).settings.numberPages, false);
    const plain = await exportPdf(p, home, 'Ionescu_Maria_merit (1).pdf');
    const plainTotal = Number(run('qpdf', ['--show-npages', plain]).trim());
    const plainText = Array.from({ length: plainTotal }, (_, k) => pageText(plain, k + 1)).join(' ');
    assert.doesNotMatch(plainText, /Pagina \d+ din \d+/);
    assert.match(plainText, /Anexa 1: forme\.pdf \(PDF\) Anexa 2: diploma\.png \(imagine\) Anexa 3: stricat\.pdf \(PDF\) Anexa 4: adeverinta\.pdf \(PDF\)/);
    assert.equal(run('pdffonts', [plain]).includes('WinAnsi'), false);
  } finally {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
});

test('the Word file numbers its pages with PAGE and NUMPAGES fields, when the setting is on', async () => {
  const home = tempHome();
  const on = threePageCv();
  seedDocument(home, on);
  const app = await startApp({ home });
  const p = app.page;
  try {
    await recordToasts(p);
    const exportWord = async name => {
      await p.$eval('#wordBtn', b => b.click());
      await p.waitForFunction(() => window.__toasts.some(t => t.startsWith('CV-ul Word (.docx Europass, A4, editabil) a fost descărcat.')),
        { timeout: 30000 });
      await p.evaluate(() => { window.__toasts.length = 0; });
      return waitForFile(home, name);
    };
    const numbered = await exportWord('Ionescu_Maria_merit.docx');
    const footer = run('unzip', ['-p', numbered, 'word/footer1.xml']);
    assert.match(footer, /Pagina <\/w:t>.*<w:instrText xml:space="preserve"> PAGE <\/w:instrText>.* din <\/w:t>.*<w:instrText xml:space="preserve"> NUMPAGES <\/w:instrText>/s);
    assert.match(run('unzip', ['-p', numbered, 'word/document.xml']), /<w:footerReference w:type="default" r:id="rId\d+"\/>/);

    await p.click('#nav [data-panel="preview"]');
    await settle(p);
    await p.click('#numberPages');
    await settle(p);
    const plain = await exportWord('Ionescu_Maria_merit (1).docx');
    assert.doesNotMatch(run('unzip', ['-l', plain]), /footer/);

    // LibreOffice fills the fields in: every page says which it is.
    const read = readWithClients([numbered, plain], { page1Png: path.join(SHOTS, 'page-numbers-word-page-1.png') });
    const pages = Number(read[numbered].text.match(/Pagina 1 din (\d+)/)?.[1]);
    assert.ok(pages >= 2, read[numbered].text.slice(-300));
    for (let k = 1; k <= pages; k++) assert.ok(read[numbered].text.includes(`Pagina ${k} din ${pages}`), `page ${k}`);
    assert.doesNotMatch(read[plain].text, /Pagina 1 din/);
  } finally {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
});
