// "Descarcă CV Word" in the real program: both buttons save the Europass .docx into Downloads
// under the CV's file name, numbered like a browser when the name is taken, with the
// notification; the buttons say "Se generează..." meanwhile and come back; the window keeps
// answering while a large export runs. Every file is read back by LibreOffice and python-docx.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  startApp, stopApp, settle, tempHome, dataDir, storePath, downloadsDir, readDownloads, screenshot, sleep, toastText,
} from './harness.mjs';
import { readWithClients } from './word-clients.mjs';

const NAME = 'Popescu_Dud_Dovev_merit.docx';

// A PNG of w × h made here (RGB, a pattern that compresses well but decodes as what it is).
function png(w, h) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = buf => {
    let c = 0xffffffff;
    for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type), data]);
    const sum = Buffer.alloc(4); sum.writeUInt32BE(crc(body));
    return Buffer.concat([len, body, sum]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4);
  ihdr[8] = 8; ihdr[9] = 2;  // 8 bits, RGB
  const row = 1 + 3 * w;
  const raw = Buffer.alloc(row * h);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const o = y * row + 1 + 3 * x;
      raw[o] = (x * 7 + y) & 0xff; raw[o + 1] = (y * 3) & 0xff; raw[o + 2] = 160;
    }
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr), chunk('IDAT', zlib.deflateSync(raw, { level: 6 })), chunk('IEND', Buffer.alloc(0))]);
}

// Writes a store holding `doc`, as an earlier run would have; the SQL goes through standard
// input, since a document with pictures is larger than a command-line argument may be.
function seedDocument(home, doc) {
  fs.mkdirSync(dataDir(home), { recursive: true });
  const value = JSON.stringify(doc).replace(/'/g, "''");
  execFileSync('sqlite3', [storePath(home)], { input: `CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT NOT NULL);
INSERT OR REPLACE INTO kv VALUES ('vernadil_cv_didactic_final_v3', '${value}');` });
}

const dataUrl = (mime, buf) => `data:${mime};base64,${buf.toString('base64')}`;

function cvDocument(annexes = []) {
  return {
    profile: {
      fullName: 'Popescu Dud Dovev', targetCv: 'merit', email: 'popescu.dud@scoala.ro',
      photo: dataUrl('image/png', png(60, 80)),
    },
    jobs: [{ id: 'j1', role: 'Profesor titular', institution: 'Școala Gimnazială nr. 3', location: 'Pașcani',
      start: '2015-09', end: '', current: true, employmentType: 'Normă de bază', overview: '', roles: {} }],
    activities: [{ id: 'a1', jobId: 'j1', groupTitle: 'Proiecte educaționale', origin: 'custom',
      text: 'Coordonarea proiectului educațional „Lectura ca abilitate de viață”.' }],
    languages: 'Engleză — B2',
    attachments: annexes,
  };
}

// Records what the Word buttons and the body's mark go through, from now on.
async function watchButtons(page) {
  await page.evaluate(() => {
    window.__word = [];
    const note = () => {
      const b = document.getElementById('wordBtn'), b2 = document.getElementById('wordBtn2');
      window.__word.push({ t: performance.now(), label: b.textContent, label2: b2.textContent,
        disabled: b.disabled, disabled2: b2.disabled, exporting: document.body.classList.contains('exporting') });
    };
    note();
    const o = new MutationObserver(note);
    for (const el of [document.getElementById('wordBtn'), document.getElementById('wordBtn2'), document.body]) {
      o.observe(el, { attributes: true, childList: true, characterData: true, subtree: el !== document.body });
    }
  });
}

async function waitForFile(home, name, timeoutMs = 30000) {
  const file = path.join(downloadsDir(home), name);
  const deadline = Date.now() + timeoutMs;
  while (!fs.existsSync(file)) {
    if (Date.now() > deadline) throw new Error(`${name} was not saved; Downloads holds ${readDownloads(home)}`);
    await sleep(50);
  }
  return file;
}

async function waitForButtons(page) {
  await page.waitForFunction(() => !document.getElementById('wordBtn').disabled
    && document.getElementById('wordBtn').textContent === 'Descarcă CV Word'
    && document.getElementById('wordBtn2').textContent === 'Descarcă CV Word'
    && !document.body.classList.contains('exporting'), { timeout: 60000 });
}

test('both Word buttons save the .docx into Downloads, the second time as " (1)"', async () => {
  const home = tempHome();
  seedDocument(home, cvDocument([
    { id: 'x1', name: 'diploma.png', type: 'image/png', size: 100, description: 'Diplomă', includeInCv: true,
      showImage: true, dataUrl: dataUrl('image/png', png(300, 200)) },
  ]));
  assert.equal(fs.existsSync(downloadsDir(home)), false);  // created by the export
  const app = await startApp({ home });
  const { page } = app;
  let first, second;
  try {
    await watchButtons(page);

    await page.click('#wordBtn');
    first = await waitForFile(home, NAME);
    await waitForButtons(page);
    assert.equal(await toastText(page), 'CV-ul Word (.docx Europass, A4, editabil) a fost descărcat. '
      + `Fișierul „${NAME}” este în dosarul Downloads.`);
    const states = await page.evaluate(() => window.__word);
    assert.ok(states.some(s => s.label === 'Se generează...' && s.label2 === 'Se generează...' && s.disabled && s.disabled2 && s.exporting),
      JSON.stringify(states));

    // The button of the preview's card: the same file again, numbered.
    await page.click('#nav [data-panel="preview"]');
    await settle(page);
    await page.click('#wordBtn2');
    second = await waitForFile(home, 'Popescu_Dud_Dovev_merit (1).docx');
    await waitForButtons(page);
    assert.equal(await toastText(page), 'CV-ul Word (.docx Europass, A4, editabil) a fost descărcat. '
      + 'Fișierul „Popescu_Dud_Dovev_merit (1).docx” este în dosarul Downloads.');
    assert.deepEqual(readDownloads(home), ['Popescu_Dud_Dovev_merit (1).docx', NAME]);
    await page.waitForFunction(() => [...document.querySelectorAll('#cvPaper img')].every(i => i.complete && i.naturalWidth > 0));
    await screenshot(page, 'word-export-preview.png');
    await page.$eval('#cvPaper', el => el.scrollIntoView());
    await page.screenshot({ path: path.resolve('build/screenshots/word-export-sheet.png'), clip: await page.$eval('#cvPaper', el => {
      const r = el.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: Math.min(r.height, 1100) };
    }) });
  } finally {
    await stopApp(app);
  }

  const read = readWithClients([first, second], { page1Png: path.resolve('build/screenshots/word-export-page1.png') });
  for (const file of [first, second]) {
    const { text, probe } = read[file];
    for (const t of ['Curriculum vitae Europass', 'Nume / Prenume', 'Popescu Dud Dovev', 'Gradație de merit',
      'Profesor titular', 'Lectura ca abilitate de viață', 'Engleză', 'Anexa 1: Diplomă (imagine)', 'Anexa 1']) {
      assert.ok(text.includes(t), `${path.basename(file)}: ${t}`);
    }
    assert.equal(probe.tables, 2);
    assert.equal(probe.inlineShapes, 3);  // logo, portrait, the annex
  }
});

test('the window answers while a large export runs', async () => {
  const home = tempHome();
  const big = dataUrl('image/png', png(2000, 2600));
  const annexes = Array.from({ length: 10 }, (_, i) => ({
    id: `big${i}`, name: `scan${i}.png`, type: 'image/png', size: big.length, description: `Scan ${i + 1}`,
    includeInCv: true, showImage: true, dataUrl: big,
  }));
  seedDocument(home, cvDocument(annexes));
  const app = await startApp({ home });
  const { page } = app;
  let file;
  try {
    await watchButtons(page);

    await page.click('#wordBtn');
    await page.waitForFunction(() => document.getElementById('wordBtn').disabled);
    // A click on another panel is answered while the export still runs.
    const clicked = await page.evaluate(() => performance.now());
    await page.click('#nav [data-panel="experience"]');
    await page.waitForFunction(() => document.getElementById('panel-experience').classList.contains('active'));
    const answered = await page.evaluate(() => ({
      t: performance.now(), busy: document.getElementById('wordBtn').disabled,
      label: document.getElementById('wordBtn').textContent,
    }));
    assert.ok(answered.busy, 'the export had already ended; it is too small to show anything');
    assert.equal(answered.label, 'Se generează...');
    assert.ok(answered.t - clicked < 1000, `the panel switch took ${answered.t - clicked} ms`);

    file = await waitForFile(home, NAME, 120000);
    await waitForButtons(page);
    const ended = await page.evaluate(() => window.__word.at(-1).t);
    console.log(`large export: panel switched ${Math.round(answered.t - clicked)} ms after the click; export took ${Math.round(ended - clicked)} ms`);
  } finally {
    await stopApp(app);
  }

  const t0 = Date.now();
  const { text, probe } = readWithClients([file])[file];
  console.log(`LibreOffice and python-docx on the large file: ${Date.now() - t0} ms`);
  assert.ok(text.includes('Anexa 10') && text.includes('Scan 10'));
  assert.equal(probe.tables, 2);
  assert.equal(probe.inlineShapes, 12);
});
