// An annex says what it is and what it proves: its row shows its kind as a teacher names it, and
// the evidence line typed beside its description follows it in the CV's inventory, the sheet and
// the PDF alike, and is kept in the document.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import {
  startApp, stopApp, settle, chooseFiles, clickSeen, typeInto, sheetText, storedDocument, waitForDownload, screenshot,
} from './harness.mjs';
import { makePdf } from './fixtures.mjs';

test('the evidence line of an annex in the inventory of the sheet and the PDF', async () => {
  const app = await startApp();
  const { page, home } = app;
  await typeInto(page, '#fullName', 'Ionescu Maria');
  await clickSeen(page, '#nav-criteria');
  await settle(page);
  const pdf = path.join(home, 'adeverinta.pdf');
  makePdf(pdf, 20000, { label: 'Adeverinta' });
  await chooseFiles(app, '#addAttachmentsBtn', [pdf]);
  await page.waitForFunction(() => document.querySelectorAll('#attachmentsList .annex-row').length === 1, { timeout: 30000 });
  const id = await page.$eval('#attachmentsList .annex-row', e => e.dataset.annex);
  assert.match(await page.$eval('#attachmentsList .annex-file small', e => e.textContent), /^PDF · \d+\.\d KB$/);
  await typeInto(page, `#annex-${id}-description`, 'Adeverință de coordonator');
  await typeInto(page, `#annex-${id}-evidence`, 'coordonarea proiectului „Lectura”');
  await screenshot(page, 'annex-evidence.png');

  await clickSeen(page, '#nav-preview');
  await settle(page);
  const line = 'Anexa 1: Adeverință de coordonator (PDF), dovadă pentru: coordonarea proiectului „Lectura”';
  assert.ok((await sheetText(page)).includes(line));
  await page.click('#pdfBtn');
  const file = await waitForDownload(home, 'Ionescu_Maria_general.pdf');
  await stopApp(app);
  const text = execFileSync('pdftotext', ['-enc', 'UTF-8', file, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  assert.ok(text.includes(line), text.slice(0, 2000));
  assert.equal(storedDocument(home).attachments[0].evidence, 'coordonarea proiectului „Lectura”');
});
