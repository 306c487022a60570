// Notices in the real program: several sent together each stay readable on painted frames, none
// hidden by the next; the export notices tell what was left out, name the saved file and its
// folder, and their actions "Deschide" and "Arată în dosar" reach the host (its test seam writes
// the addresses it would open).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, settle, tempHome, seedDocument, chooseFiles, waitForToast, recordToasts, downloadsDir, openedUrls, waitForDownload,
  toastLines, screenshot, sleep,
} from './harness.mjs';
import { makePagedPdf, threePageCv } from './fixtures.mjs';

// Records, for every frame the page draws, the time and the texts of the notices shown.
async function watchFrames(page) {
  await page.evaluate(() => {
    window.__frames = [];
    const toast = document.getElementById('toast');
    const frame = now => {
      const shown = toast.classList.contains('show') && Number(getComputedStyle(toast).opacity) > 0.95;
      window.__frames.push([now, shown ? [...toast.querySelectorAll('.toast-text')].map(e => e.textContent) : []]);
      if (window.__frames.length < 100000) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}
// How long each text was on painted frames: from the first frame that showed it to the last one.
async function shownFor(page, texts) {
  const frames = await page.evaluate(() => window.__frames);
  return Object.fromEntries(texts.map(t => {
    const on = frames.filter(([, shown]) => shown.includes(t)).map(([time]) => time);
    return [t, on.length ? on[on.length - 1] - on[0] : 0];
  }));
}
// Clicks an action of the notice whose text starts with `start`.
async function clickAction(page, start, label) {
  const handle = await page.evaluateHandle((s, l) => [...document.querySelectorAll('#toast .toast-line')]
    .find(line => line.querySelector('.toast-text').textContent.startsWith(s))
    ?.querySelector(`.toast-action:nth-of-type(${l === 'Deschide' ? 1 : 2})`), start, label);
  assert.equal(await handle.evaluate(b => b && b.textContent), label);
  await handle.click();
  await settle(page);
}
const fileUrl = p => `file://${p.split('/').map(encodeURIComponent).join('/')}`;

test('the PDF export: the annex left out and the saved file, both readable, the file opened through the host', async () => {
  const home = tempHome();
  seedDocument(home, threePageCv());
  const app = await startApp({ home });
  const { page } = app;
  try {
    const files = path.join(home, 'anexe');
    fs.mkdirSync(files);
    makePagedPdf(path.join(files, 'adeverinta.pdf'), [[300, 400]]);
    fs.writeFileSync(path.join(files, 'stricat.pdf'), Buffer.concat([Buffer.from('%PDF-1.4\n'), Buffer.alloc(2000, 7)]));
    await recordToasts(page);
    await page.click('#nav [data-panel="criteria"]');
    await settle(page);
    await chooseFiles(app, '#addAttachmentsBtn', [path.join(files, 'adeverinta.pdf'), path.join(files, 'stricat.pdf')]);
    await waitForToast(page, '2 anexe au fost importate.', 60000);
    await sleep(3000);  // the import's notices gone

    await watchFrames(page);
    await page.click('#pdfBtn');
    const name = 'Ionescu_Maria_merit.pdf';
    const file = await waitForDownload(home, name);
    const skipped = 'Anexa PDF „stricat.pdf” nu a putut fi alipită.';
    const saved = 'CV-ul PDF a fost descărcat fără anexele PDF care nu au putut fi alipite (1 din 2). '
      + `Fișierul „${name}” este în dosarul Downloads.`;
    await waitForToast(page, saved, 60000);
    // Both at once, the newest last; only the saved file's notice has actions.
    assert.deepEqual(await toastLines(page), [{ text: skipped, actions: [] }, { text: saved, actions: ['Deschide', 'Arată în dosar'] }]);
    await screenshot(page, 'notices-pdf.png');
    await sleep(2800);
    const times = await shownFor(page, [skipped, saved]);
    assert.ok(times[skipped] >= 1000, `the notice of the annex left out was shown ${times[skipped]} ms`);
    assert.ok(times[saved] >= 1000, `the saved file's notice was shown ${times[saved]} ms`);

    // Its actions: the file, then its folder, opened by the host.
    assert.deepEqual(openedUrls(home), []);
    await clickAction(page, 'CV-ul PDF', 'Deschide');
    await clickAction(page, 'CV-ul PDF', 'Arată în dosar');
    assert.deepEqual(openedUrls(home), [fileUrl(file), fileUrl(downloadsDir(home))]);
    // The pointer on the actions keeps the notice; it goes once the pointer leaves.
    await sleep(8000);
    assert.equal((await toastLines(page)).length, 1);
    await page.mouse.move(10, 10);
    await page.waitForFunction(() => !document.getElementById('toast').classList.contains('show'), { timeout: 5000 });
  } finally {
    await stopApp(app);
  }
});

test('the Word export names the pictures it left out; the data file, its folder opened through the host', async () => {
  const home = tempHome();
  const doc = threePageCv();
  doc.profile.photo = 'data:image/jpeg;base64,AAAA';  // not a picture
  seedDocument(home, doc);
  const app = await startApp({ home });
  const { page } = app;
  try {
    await recordToasts(page);
    await watchFrames(page);
    await page.click('#wordBtn');
    const docx = 'Ionescu_Maria_merit.docx';
    await waitForDownload(home, docx);
    const left = 'O imagine nu a putut fi inclusă în documentul Word: fotografia de profil.';
    const saved = `CV-ul Word (.docx Europass, A4, editabil) a fost descărcat. Fișierul „${docx}” este în dosarul Downloads.`;
    await waitForToast(page, saved, 60000);
    assert.deepEqual((await toastLines(page)).map(l => l.text), [left, saved]);
    await sleep(2800);
    const times = await shownFor(page, [left, saved]);
    assert.ok(times[left] >= 1000 && times[saved] >= 1000, JSON.stringify(times));

    await page.click('#exportJsonBtn');
    const json = 'Ionescu_Maria_merit.json';
    const exported = `Datele au fost exportate. Fișierul „${json}” este în dosarul Downloads.`;
    await waitForToast(page, exported, 60000);
    await clickAction(page, 'Datele au fost exportate', 'Arată în dosar');
    assert.deepEqual(openedUrls(home), [fileUrl(downloadsDir(home))]);
    await clickAction(page, 'Datele au fost exportate', 'Deschide');
    assert.deepEqual(openedUrls(home), [fileUrl(downloadsDir(home)), fileUrl(path.join(downloadsDir(home), json))]);
    // A file removed since: said so, nothing opened.
    fs.rmSync(path.join(downloadsDir(home), json));
    await clickAction(page, 'Datele au fost exportate', 'Deschide');
    await waitForToast(page, `Fișierul „${json}” nu mai este în dosarul Downloads.`);
    assert.equal(openedUrls(home).length, 2);
  } finally {
    await stopApp(app);
  }
});

test('a notice with actions waits while the focus is in it, closes by its button, then leaves the Tab order; it never covers the focused control; an error is an alert', async () => {
  const home = tempHome();
  seedDocument(home, threePageCv());
  const app = await startApp({ home });
  const { page } = app;
  try {
    await recordToasts(page);
    await page.focus('#exportJsonBtn');
    await page.keyboard.press('Enter');
    await waitForToast(page, 'Datele au fost exportate. Fișierul „Ionescu_Maria_merit.json” este în dosarul Downloads.', 60000);
    await page.focus('#toast .toast-action');
    await sleep(11000);  // beyond the time of a notice with actions
    assert.equal((await toastLines(page)).length, 1, 'the notice left while the focus was in it');
    await page.focus('#toast .toast-close');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'exportJsonBtn');
    await page.waitForFunction(() => getComputedStyle(document.getElementById('toast')).visibility === 'hidden', { timeout: 5000 });
    const tree = await page.accessibility.snapshot();
    assert.equal(JSON.stringify(tree).includes('Deschide'), false, 'the faded notice is still in the accessibility tree');

    // A notice over the control that takes the focus moves away from it.
    await page.click('#nav-criteria');
    await settle(page);
    await page.click('#clearCriteriaBtn');
    await page.click('#generateCriteriaBtn');
    await settle(page);
    // The evidence field, as wide as the panel, scrolled under the strip.
    await page.evaluate(() => {
      const strip = document.getElementById('toast').getBoundingClientRect();
      window.scrollBy(0, document.getElementById('evidenceNotes').getBoundingClientRect().top - strip.top);
    });
    const under = 'evidenceNotes';
    await page.focus(`#${under}`);
    assert.equal(await page.evaluate(id => {
      const a = document.getElementById('toast').getBoundingClientRect();
      const b = document.getElementById(id).getBoundingClientRect();
      return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }, under), false);
    // "Bifați cel puțin un criteriu." is an error, read out at once.
    assert.deepEqual(await page.$$eval('#toast .toast-line[role="alert"]', lines => lines.map(l => l.textContent)),
      ['Bifați cel puțin un criteriu.']);
  } finally {
    await stopApp(app);
  }
});
