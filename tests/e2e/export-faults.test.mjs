// Exports into a Downloads folder that refuses them: full, or read-only. Nothing takes the final
// name (nor stays hidden beside it), and the notice says why, for the PDF as for Word.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  startApp, stopApp, settle, typeInto, recordToasts, waitForToast, readDownloads, downloadsDir, tempHome,
  ROOT_USER, mountSmall, fillDisk,
} from './harness.mjs';

const skip = !ROOT_USER && 'needs root to mount a small file system';
const saved = home => readDownloads(home).filter(name => name !== '.filler');

for (const [kind, cause, prepare] of [
  ['full', 'discul este plin', home => { const undo = mountSmall(downloadsDir(home)); fillDisk(downloadsDir(home), 0); return undo; }],
  ['read-only', 'dosarul nu permite scrierea', home => mountSmall(downloadsDir(home), { readOnly: true })],
]) {
  test(`a ${kind} Downloads folder: the PDF and Word exports save nothing and say why`, { skip }, async () => {
    const home = tempHome();
    const unmount = prepare(home);
    try {
      const app = await startApp({ home });
      const { page } = app;
      await recordToasts(page);
      await typeInto(page, '#fullName', 'Ana Pop');
      await page.click('#pdfBtn');
      await waitForToast(page, `CV-ul PDF nu a putut fi salvat în dosarul de descărcări: ${cause}. ` +
        'Se deschide dialogul de tipărire.', 60000);
      await settle(page);
      assert.deepEqual(saved(home), []);
      await page.click('#wordBtn');
      await waitForToast(page, `CV-ul Word nu a putut fi salvat în dosarul de descărcări: ${cause}.`, 60000);
      await page.click('#exportJsonBtn');
      await waitForToast(page, `Datele nu au putut fi salvate în dosarul de descărcări: ${cause}.`, 60000);
      assert.deepEqual(saved(home), []);
      await stopApp(app);
    } finally {
      unmount();
    }
  });
}

test('ten notices with buttons stay below the top bar\'s buttons', async () => {
  const app = await startApp();
  const { page } = app;
  await recordToasts(page);
  await typeInto(page, '#fullName', 'Ana Pop');
  for (let i = 0; i < 10; i++) {
    await page.click('#exportJsonBtn');
    await page.waitForFunction(n => window.__toasts.filter(t => t.startsWith('Datele au fost exportate.')).length === n,
      { timeout: 30000 }, i + 1);
  }
  await settle(page);
  const [strip, buttons] = await page.evaluate(() => [
    document.getElementById('toast').getBoundingClientRect().top,
    Math.max(...[...document.querySelectorAll('.top-actions button')].map(b => b.getBoundingClientRect().bottom)),
  ]);
  assert.ok(strip > buttons, `the strip starts at ${strip}, the buttons end at ${buttons}`);
  assert.ok(await page.$eval('#toast', el => el.querySelectorAll('.toast-line').length) >= 10);
  await stopApp(app);
});
