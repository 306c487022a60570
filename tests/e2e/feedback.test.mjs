// What the teacher is told and shown after she acts: undo and redo on the preview redraw the
// sheet; "Generează CV complet" says what it changed; each save shows its time in the sidebar.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, stopApp, settle, typeInto, clickSeen, sheetText, toastText } from './harness.mjs';

async function click(page, selector) {
  await clickSeen(page, selector);
  await settle(page);
}

test('undo and redo on the preview, the complete CV\'s notice, the time of the last save', async () => {
  const app = await startApp();
  const { page } = app;
  const heading = () => page.$eval('#cvTitle', e => e.textContent);
  const compact = () => page.$eval('#cvEuro', e => e.classList.contains('compact'));
  await typeInto(page, '#fullName', 'Ionescu Maria');
  await page.waitForFunction(() => /^Salvat la \d\d:\d\d$/.test(document.getElementById('savedAt').textContent), { timeout: 10000 });
  assert.equal(await page.$eval('#savedAt', e => e.offsetParent !== null), true);

  await click(page, '#nav-preview');
  await typeInto(page, '#documentTitle', 'Dosar de merit');
  assert.match(await heading(), /^Dosar de merit/);
  await click(page, '#undoBtn');
  assert.equal(await page.$eval('#nav-preview', e => e.getAttribute('aria-current')), 'page');
  assert.match(await heading(), /^Curriculum vitae/);
  await click(page, '#redoBtn');
  assert.match(await heading(), /^Dosar de merit/);

  await click(page, '#compactMode');
  assert.equal(await compact(), true);
  await click(page, '#undoBtn');
  assert.equal(await compact(), false);
  await click(page, '#redoBtn');
  assert.equal(await compact(), true);

  const before = await sheetText(page);
  await click(page, '#generateCvBtn');
  assert.match(await toastText(page), /^CV-ul complet a fost generat: \d+ de activități adăugate; rolurile obișnuite bifate la o experiență; textul „Despre mine” scris din nou\./);
  assert.notEqual(await sheetText(page), before);
  await click(page, '#undoBtn');
  assert.equal(await sheetText(page), before);
  await click(page, '#redoBtn');
  assert.match(await sheetText(page), /Activități și responsabilități principale/);
  await stopApp(app);
});
