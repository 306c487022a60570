// Pictures that are not what their names say are refused at import, by their content, with a
// notice naming them; nothing becomes an empty page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { startApp, stopApp, settle, chooseFiles, recordToasts, waitForToast } from './harness.mjs';
import { makePdf, makePng } from './fixtures.mjs';

test('a PDF named .jpg, an empty PNG and a HEIC photo are refused at import; a real picture is kept', async () => {
  const app = await startApp();
  const { home, page } = app;
  await recordToasts(page);
  await page.click('#nav-criteria');
  await settle(page);
  const lying = path.join(home, 'diploma.jpg');
  makePdf(lying, 20000);
  const empty = path.join(home, 'gol.png');
  fs.writeFileSync(empty, '');
  const heic = path.join(home, 'telefon.heic');
  fs.writeFileSync(heic, Buffer.concat([Buffer.from([0, 0, 0, 0x18]), Buffer.from('ftypheic\0\0\0\0mif1heic'), Buffer.alloc(2000, 7)]));
  const good = path.join(home, 'bun.png');
  makePng(good, 120, 80, (x, y) => [x, y, 100]);
  await chooseFiles(app, '#addAttachmentsBtn', [lying, empty, heic, good]);
  await waitForToast(page, 'O anexă a fost importată.');
  const toasts = await page.evaluate(() => window.__toasts);
  assert.ok(toasts.includes('Fișierul diploma.jpg nu este o imagine pe care programul o poate citi și nu a fost importat.'), toasts.join('\n'));
  assert.ok(toasts.includes('Fișierul gol.png nu este o imagine pe care programul o poate citi și nu a fost importat.'), toasts.join('\n'));
  assert.ok(toasts.some(t => t.startsWith('Fișierul telefon.heic ')), toasts.join('\n'));
  await settle(page);
  assert.deepEqual(await page.$$eval('#attachmentsList .annex-row', rows => rows.map(r => r.getAttribute('aria-label'))), ['bun.png']);
  await stopApp(app);
});
