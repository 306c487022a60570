// Annexes in the real program: chosen through the host's file chooser, read and stored by the
// core, listed in the card, numbered in the CV, back after a restart with their bytes, removed for
// good; the size limit, the reduction of large pictures and the import's progress.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, restartApp, settle, chooseFiles, recordToasts, waitForToast, storedDocument,
  storedAnnexes, screenshot, typeInto, sleep,
} from './harness.mjs';
import { makePdf, makePng, sha3File, MB20 } from './fixtures.mjs';

const rows = page => page.$$eval('#attachmentsList .annex-row', rs => rs.map(r => ({
  icon: r.querySelector('.annex-icon').textContent,
  name: r.querySelector('strong').textContent,
  meta: r.querySelector('small').textContent,
  boxes: Array.from(r.querySelectorAll('input[type=checkbox]'), b => [b.dataset.field, b.checked]),
  tag: r.querySelector('.annex-tag')?.textContent || '',
  missing: !!r.querySelector('.annex-missing'),
})));
const inventory = page => page.$$eval('#cvPaper .euro-ul li', lis => lis.map(li => li.textContent).filter(t => t.startsWith('Anexa ')));
async function annexPages(page) {
  await page.waitForFunction(() => [...document.querySelectorAll('#cvPaper .annex-page img')].every(i => i.complete), { timeout: 10000 });
  return page.$$eval('#cvPaper .annex-page', ps => ps.map(p => {
    const img = p.querySelector('img');
    return [p.querySelector('h2').textContent, p.querySelector('.annex-caption').textContent, img.naturalWidth, img.naturalHeight];
  }));
}
async function show(page, panel) {
  await page.click(`#nav [data-panel="${panel}"]`);
  await settle(page);
}
async function waitSaved(page) {
  await settle(page);
  await sleep(700);  // the silent save, 450 ms after the last change
}

test('import, inventory, restart with contents, removal for good', async () => {
  let app = await startApp();
  const { home } = app;
  let { page } = app;
  await recordToasts(page);
  const pdf = path.join(home, 'adeverinta.pdf');
  makePdf(pdf, 40000, { label: 'Adeverinta' });
  const docx = path.join(home, 'scrisoare.docx');
  fs.writeFileSync(docx, Buffer.concat([Buffer.from('PK\x03\x04'), Buffer.alloc(3000, 1)]));
  const png = path.join(home, 'diploma.png');
  makePng(png, 320, 200, (x, y) => [x % 256, y % 256, 120]);
  const png2 = path.join(home, 'certificat.png');
  makePng(png2, 150, 240, (x, y) => [200, x % 256, y % 256]);

  await show(page, 'criteria');
  assert.equal(await page.$eval('#attachmentSummary', el => el.textContent), 'Nu ați importat încă anexe.');
  assert.match(await page.$eval('#attachmentsList', el => el.textContent), /^Importați diplome, adeverințe/);

  await chooseFiles(app, '#addAttachmentsBtn', [pdf, docx, png]);
  await waitForToast(page, '2 anexe au fost importate.');
  await settle(page);
  assert.deepEqual(await page.evaluate(() => window.__toasts), [
    'Fișierul scrisoare.docx nu este PDF sau imagine și nu a fost importat.',
    '2 anexe au fost importate.',
  ]);
  assert.equal(await page.$eval('#attachmentSummary', el => el.textContent),
    '2 fișiere: 1 imagini și 1 PDF. PDF-urile bifate vor fi alipite automat la exportul PDF.');
  // The refusal stays in the card after the count replaced it in the notification.
  assert.equal(await page.$eval('#attachmentProgress', el => el.textContent),
    'Fișierul scrisoare.docx nu este PDF sau imagine și nu a fost importat.');
  const pngSize = fs.statSync(png).size;
  assert.deepEqual(await rows(page), [
    { icon: 'PDF', name: 'adeverinta.pdf', meta: 'PDF · 39.1 KB', boxes: [['includeInCv', true]], tag: 'Se alipește la PDF', missing: false },
    { icon: 'IMG', name: 'diploma.png', meta: `Imagine PNG · ${(pngSize / 1024).toFixed(1)} KB`, boxes: [['includeInCv', true], ['showImage', true]], tag: '', missing: false },
  ]);

  await chooseFiles(app, '#addAttachmentsBtn', [png2]);
  await waitForToast(page, 'O anexă a fost importată.');
  await settle(page);
  // Exclude the PDF, describe the second picture, untick the first picture's page.
  await page.click('#attachmentsList .annex-row:nth-child(1) input[data-field="includeInCv"]');
  await typeInto(page, '#attachmentsList .annex-row:nth-child(3) input[data-field="description"]', 'Certificat de formare');
  await page.click('#attachmentsList .annex-row:nth-child(2) input[data-field="showImage"]');
  await settle(page);
  await page.evaluate(() => document.getElementById('attachmentsCard').scrollIntoView());
  await screenshot(page, 'annexes-card.png');

  await show(page, 'preview');
  assert.deepEqual(await inventory(page), ['Anexa 1: diploma.png (imagine)', 'Anexa 2: Certificat de formare (imagine)']);
  assert.deepEqual(await annexPages(page), [['Anexa 2', 'Certificat de formare', 150, 240]]);

  // Stored: the document without bytes, the annex file with the files' bytes as read.
  await waitSaved(page);
  const doc = storedDocument(home);
  assert.equal(doc.attachments.length, 3);
  for (const a of doc.attachments) {
    assert.equal(a.dataUrl, undefined);
    assert.equal(a.contentVersion, undefined);
  }
  const [aPdf, aPng, aPng2] = doc.attachments;
  assert.deepEqual([aPdf.includeInCv, aPng.showImage, aPng2.description], [false, false, 'Certificat de formare']);
  let stored = storedAnnexes(home);
  assert.equal(stored[aPdf.id].sha, sha3File(pdf));
  assert.equal(stored[aPng.id].sha, sha3File(png));
  assert.equal(stored[aPng2.id].sha, sha3File(png2));

  // Restart: every annex is back with its content.
  app = await restartApp(app);
  page = app.page;
  await recordToasts(page);
  await show(page, 'criteria');
  assert.equal((await rows(page)).filter(r => !r.missing).length, 3);
  await show(page, 'preview');
  assert.deepEqual(await inventory(page), ['Anexa 1: diploma.png (imagine)', 'Anexa 2: Certificat de formare (imagine)']);
  assert.deepEqual(await annexPages(page), [['Anexa 2', 'Certificat de formare', 150, 240]]);

  // Remove the described picture: gone from the card and the CV; its bytes stay in the annex file
  // while undo or a kept version can bring it back.
  await show(page, 'criteria');
  await page.click('#attachmentsList .annex-row:nth-child(3) button[data-op="removeAttachment"]');
  await waitForToast(page, 'Anexa a fost eliminată.');
  assert.equal((await rows(page)).length, 2);
  await waitSaved(page);
  await sleep(300);  // a deletion would run on the store's thread after the save
  assert.deepEqual(storedDocument(home).attachments.map(a => a.id).sort(), [aPdf.id, aPng.id].sort());
  stored = storedAnnexes(home);
  assert.deepEqual(Object.keys(stored).sort(), [aPdf.id, aPng.id, aPng2.id].sort());
  app = await restartApp(app);
  page = app.page;
  await show(page, 'criteria');
  assert.deepEqual((await rows(page)).map(r => r.name), ['adeverinta.pdf', 'diploma.png']);
  await show(page, 'preview');
  assert.deepEqual(await inventory(page), ['Anexa 1: diploma.png (imagine)']);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});

test('the 20 MB limit, the reduction of large pictures, a choice without PDF or picture', async () => {
  const app = await startApp();
  const { page, home } = app;
  await recordToasts(page);
  const exact = path.join(home, 'exact.pdf');
  makePdf(exact, MB20, { seed: 3 });
  const over = path.join(home, 'prea-mare.pdf');
  makePdf(over, MB20 + 1, { seed: 4 });
  const big = path.join(home, 'scan-mare.png');
  makePng(big, 2600, 1700, (x, y) => [x % 256, y % 256, (x + y) % 256], { size: 2_500_000 });
  // Under 2,500,000 bytes, yet wider than 1900 pixels: reduced too.
  const wide = path.join(home, 'scan-lat.png');
  makePng(wide, 2600, 1700, (x, y) => [x % 256, y % 256, (x + y) % 256], { size: 2_499_999 });
  const small = path.join(home, 'scan-mic.png');
  makePng(small, 1800, 1200, (x, y) => [x % 256, y % 256, (x + y) % 256], { size: 2_499_999 });
  const only = path.join(home, 'cerere.odt');
  fs.writeFileSync(only, 'PK\x03\x04');

  await show(page, 'criteria');
  await chooseFiles(app, '#addAttachmentsBtn', [only]);
  await waitForToast(page, 'Selectați fișiere PDF sau imagini.');
  assert.equal(await page.$$eval('#attachmentsList .annex-row', r => r.length), 0);

  await chooseFiles(app, '#addAttachmentsBtn', [over]);
  await waitForToast(page, 'Nicio anexă nu a fost importată.');
  await chooseFiles(app, '#addAttachmentsBtn', [exact, over, big, wide, small]);
  await waitForToast(page, '4 anexe au fost importate.', 60000);
  await settle(page);
  assert.deepEqual(await page.evaluate(() => window.__toasts), [
    'Selectați fișiere PDF sau imagini.',
    'Fișierul prea-mare.pdf depășește 20 MB și nu a fost importat.',
    'Nicio anexă nu a fost importată.',
    'Fișierul prea-mare.pdf depășește 20 MB și nu a fost importat.',
    '4 anexe au fost importate.',
  ]);
  // The records keep the chosen files' type and size; only the large pictures were re-encoded.
  assert.deepEqual((await rows(page)).map(r => r.meta), [
    'PDF · 20.0 MB', 'Imagine PNG · 2.4 MB', 'Imagine PNG · 2.4 MB', 'Imagine PNG · 2.4 MB',
  ]);
  await waitSaved(page);
  const [aExact, aBig, aWide, aSmall] = storedDocument(home).attachments;
  assert.deepEqual([aExact.size, aBig.size, aWide.size, aSmall.size], [MB20, 2_500_000, 2_499_999, 2_499_999]);
  const stored = storedAnnexes(home);
  assert.equal(stored[aExact.id].sha, sha3File(exact));
  assert.equal(stored[aSmall.id].sha, sha3File(small));
  assert.equal(stored[aSmall.id].mime, 'image/png');
  for (const reduced of [aBig, aWide]) {
    assert.equal(stored[reduced.id].mime, 'image/jpeg');
    assert.ok(stored[reduced.id].length < 2_500_000);
  }
  await show(page, 'preview');
  const pages = await annexPages(page);
  assert.deepEqual(pages.map(p => p.slice(0, 2)),
    [['Anexa 2', 'scan-mare.png'], ['Anexa 3', 'scan-lat.png'], ['Anexa 4', 'scan-mic.png']]);
  assert.deepEqual(pages[0].slice(2), [1900, 1242]);  // 2600 × 1700 scaled to 1900 on the longer side
  assert.deepEqual(pages[1].slice(2), [1900, 1242]);
  assert.deepEqual(pages[2].slice(2), [1800, 1200]);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});

test('a multi-file import shows its progress in the card while the window keeps working', async () => {
  const app = await startApp();
  const { page, home } = app;
  await recordToasts(page);
  const files = [1, 2, 3, 4, 5].map(i => {
    const f = path.join(home, `dosar-${i}.pdf`);
    makePdf(f, MB20, { seed: i, label: `Dosar ${i}` });
    return f;
  });
  await show(page, 'criteria');
  await page.evaluate(() => {
    window.__progress = [];
    const el = document.getElementById('attachmentProgress');
    new MutationObserver(() => {
      const now = el.querySelector('.annex-now');
      if (now) window.__progress.push(now.textContent);
    }).observe(el, { childList: true, subtree: true });
  });
  await chooseFiles(app, '#addAttachmentsBtn', files);
  // While the files are read and stored, an edit is answered at once.
  await typeInto(page, '#evidenceNotes', 'Decizie de numire');
  assert.equal(await page.evaluate(() => window.__toasts.length), 0, 'the import is still running');
  await waitForToast(page, '5 anexe au fost importate.', 60000);
  const progress = [...new Set(await page.evaluate(() => window.__progress))];
  assert.deepEqual(progress, [1, 2, 3, 4, 5].map(i => `Se importă fișierul ${i} din 5: dosar-${i}.pdf`));
  assert.equal(await page.$eval('#attachmentProgress', el => el.hidden), true);
  assert.equal(await page.$$eval('#attachmentsList .annex-row', r => r.length), 5);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});

test('the annexes reordered with ↑ and ↓ from the keyboard: the numbering follows, stored, after a restart', async () => {
  let app = await startApp();
  const { home } = app;
  let { page } = app;
  await recordToasts(page);
  const files = ['adeverinta.pdf', 'diploma.png', 'certificat.png'].map(n => path.join(home, n));
  makePdf(files[0], 20000, { label: 'Adeverinta' });
  makePng(files[1], 120, 80, (x, y) => [x % 256, y % 256, 90]);
  makePng(files[2], 80, 120, (x, y) => [150, x % 256, y % 256]);
  await show(page, 'criteria');
  await chooseFiles(app, '#addAttachmentsBtn', files);
  await waitForToast(page, '3 anexe au fost importate.');
  await settle(page);
  const names = async () => (await rows(page)).map(r => r.name);
  assert.deepEqual(await names(), ['adeverinta.pdf', 'diploma.png', 'certificat.png']);

  // ↓ on the first, by the keyboard: it moves, and the focus stays on its ↓, so the key moves it on.
  const first = await page.$eval('#attachmentsList .annex-row', r => r.dataset.annex);
  await page.focus(`#annex-${first}-down`);
  await page.keyboard.press('Enter');
  await settle(page);
  assert.deepEqual(await names(), ['diploma.png', 'adeverinta.pdf', 'certificat.png']);
  assert.equal(await page.evaluate(() => document.activeElement.id), `annex-${first}-down`);
  await page.keyboard.press('Space');
  await settle(page);
  assert.deepEqual(await names(), ['diploma.png', 'certificat.png', 'adeverinta.pdf']);
  assert.equal(await page.$eval(`#annex-${first}-down`, b => b.getAttribute('aria-label')), 'Mută mai jos anexa adeverinta.pdf');
  // The last one goes no further down, the first no further up.
  await page.keyboard.press('Enter');
  await settle(page);
  assert.deepEqual(await names(), ['diploma.png', 'certificat.png', 'adeverinta.pdf']);

  await screenshot(page, 'annexes-reordered.png');

  // The numbering everywhere: the sheet's inventory and its image pages.
  await show(page, 'preview');
  assert.deepEqual(await inventory(page), ['Anexa 1: diploma.png (imagine)', 'Anexa 2: certificat.png (imagine)',
    'Anexa 3: adeverinta.pdf (PDF)']);
  assert.deepEqual((await annexPages(page)).map(p => p[0]), ['Anexa 1', 'Anexa 2']);
  await waitSaved(page);
  assert.deepEqual(storedDocument(home).attachments.map(a => a.name), ['diploma.png', 'certificat.png', 'adeverinta.pdf']);
  ({ page } = app = await restartApp(app));
  await show(page, 'criteria');
  assert.deepEqual(await names(), ['diploma.png', 'certificat.png', 'adeverinta.pdf']);
  await stopApp(app);
});
