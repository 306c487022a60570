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
