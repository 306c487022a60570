// Romanian spell-checking in the text fields: a misspelled word is underlined, correct words and
// the program's own vocabulary are not, and fields that are not prose are not checked.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { startApp, stopApp, typeInto, screenshot, sleep } from './harness.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
// Every word of the program's texts, one per line, as the build lists them.
const CATALOG_WORDS = process.env.VERNADIL_CATALOG_WORDS || path.join(ROOT, 'build/spelling/catalog-words.txt');
const MISSPELLED = 'Evaluareaa';

// The lines of the field that carry the engine's red spelling marks, read from a screenshot of
// the field (decoded by the page itself); only lines `first`…`last` (counted from 0) when given.
async function markedLines(page, selector, { first = 0, last = Infinity, width = Infinity } = {}) {
  const box = await page.$eval(selector, el => {
    const style = getComputedStyle(el);
    // A one-line field whose line height is "normal" is one line.
    const single = Number.isNaN(parseFloat(style.lineHeight));
    const r = el.getBoundingClientRect();
    return {
      x: r.left + window.scrollX, y: r.top + window.scrollY, width: r.width, height: r.height,
      lineHeight: single ? r.height : parseFloat(style.lineHeight),
      top: single ? 0 : parseFloat(style.paddingTop) + parseFloat(style.borderTopWidth),
    };
  });
  const y0 = Math.max(0, Math.floor(box.top + first * box.lineHeight));
  const y1 = Math.min(box.height, Math.ceil(box.top + (last + 1) * box.lineHeight));
  const clip = { x: box.x, y: box.y + y0, width: Math.min(box.width, width), height: y1 - y0 };
  const png = await page.screenshot({ encoding: 'base64', clip, captureBeyondViewport: true });
  const rows = await page.evaluate(async png => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = img.width;
    canvas.height = img.height;
    const g = canvas.getContext('2d');
    g.drawImage(img, 0, 0);
    const { data } = g.getImageData(0, 0, img.width, img.height);
    const red = [];
    for (let y = 0; y < img.height; y++) {
      for (let x = 0; x < img.width; x++) {
        const i = (y * img.width + x) * 4;
        if (data[i] > 180 && data[i + 1] < 100 && data[i + 2] < 100) {
          red.push(y);
          break;
        }
      }
    }
    return red;
  }, png);
  const lines = new Set(rows.map(y => Math.floor((y0 + y - box.top) / box.lineHeight)));
  return [...lines].sort((a, b) => a - b);
}

// Waits until the spell-checker has marked line `line` (it checks a long text in pieces, while
// the page is idle); false when it never does.
async function marked(page, selector, line) {
  for (let i = 0; i < 80; i++) {
    if ((await markedLines(page, selector, { first: line, last: line })).includes(line)) return true;
    await sleep(250);
  }
  return false;
}

// Puts `lines` into the field as its text, grown to show all of them, and focuses it with the
// caret at the start: the engine checks the focused field, the caret's paragraph at once and the
// rest in pieces from the start while the page is idle, so the last line is marked last.
async function showLines(page, selector, lines) {
  await page.$eval(selector, (el, text) => {
    el.value = text;
    el.style.height = '0px';
    el.style.height = el.scrollHeight + 'px';
    el.focus();
    el.setSelectionRange(0, 0);
  }, lines.join('\n'));
}

test('typed into the summary: a misspelled word is underlined, correct words and the acronyms are not', async () => {
  const app = await startApp();
  const { page } = app;
  const lines = [
    'CEAC, ISJ, ISMB, CDEOȘ, CJRAE, CCD, SCIM, PDI, ROFUIP',
    'Am pregătit elevii pentru olimpiadă și Europass.',
    `Am greșit: ${MISSPELLED}`,
  ];
  await typeInto(page, '#summary', lines.join('\n') + ' ');
  assert.ok(await marked(page, '#summary', 2), 'the misspelled word is underlined');
  await screenshot(page, 'spelling-summary.png');
  const el = await page.$('#summary');
  await el.screenshot({ path: path.join(ROOT, 'build/screenshots/spelling-summary-field.png') });
  assert.deepEqual(await markedLines(page, '#summary'), [2], 'only the line of the misspelled word is underlined');
  await stopApp(app);
});

test('every word of the program\'s own texts is accepted by the engine', async () => {
  const words = fs.readFileSync(CATALOG_WORDS, 'utf8').split('\n').filter(Boolean);
  assert.ok(words.length > 1000, `${words.length} words listed`);
  const app = await startApp();
  const { page } = app;
  const flagged = [];
  const size = 400;
  for (let start = 0; start < words.length; start += size) {
    const batch = words.slice(start, start + size);
    // A misspelled word before and after the batch: once both are marked, the batch was checked.
    await showLines(page, '#summary', [MISSPELLED, ...batch, MISSPELLED]);
    assert.ok(await marked(page, '#summary', batch.length + 1), `the batch from word ${start} was checked`);
    // The words take the field's left part: the longest is well under 400 px.
    const lines = await markedLines(page, '#summary', { width: 400 });
    for (const line of lines) if (line >= 1 && line <= batch.length) flagged.push(batch[line - 1]);
  }
  assert.equal(flagged.length, 0, `${flagged.length} words of the program underlined: ${flagged.join(' ')}`);
  await stopApp(app);
});

test('fields that are not prose are not checked', async () => {
  const app = await startApp();
  const { page } = app;
  const fields = await page.$$eval('#fullName, #phone, #email, #website, #birthDate, #libSearch, #libraryPeriod',
    els => els.map(el => [el.id, el.spellcheck]));
  assert.deepEqual(fields.map(([, on]) => on), fields.map(() => false), JSON.stringify(fields));
  // The same misspelled word is marked in a prose field and not in the e-mail field.
  await typeInto(page, '#email', `${MISSPELLED} `);
  await typeInto(page, '#location', `${MISSPELLED} `);
  assert.ok(await marked(page, '#location', 0), 'marked in a prose field');
  await page.focus('#email');
  await sleep(500);
  assert.deepEqual(await markedLines(page, '#email'), []);
  await stopApp(app);
});
