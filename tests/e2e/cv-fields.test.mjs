// Fields of the profile that reach the CV: the professional title under the name and the status
// with the current post, in the sheet, the Word file (read by LibreOffice) and the PDF alike; the
// photo's hint says where the photo goes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { startApp, stopApp, settle, tempHome, seedDocument, waitForDownload, clickSeen, sheetText, screenshot } from './harness.mjs';
import { readWithClients } from './word-clients.mjs';

const TITLE = 'Profesor de limba și literatura română, grad didactic I';

test('the title under the name and the status with the current post, in all three outputs', async () => {
  const home = tempHome();
  seedDocument(home, {
    profile: { fullName: 'Ionescu Maria', professionalTitle: TITLE, employmentStatus: 'Titular', targetCv: 'merit',
      email: 'maria.ionescu@scoala.ro' },
    jobs: [
      { id: 'now', role: 'Profesor', institution: 'Școala Gimnazială nr. 5', start: '2012-09', end: '', current: true,
        employmentType: 'Normă de bază', roles: {} },
      { id: 'before', role: 'Profesor suplinitor', institution: 'Școala nr. 2', start: '2008-09', end: '2012-06',
        current: false, employmentType: 'Normă de bază', roles: {} },
    ],
  });
  const app = await startApp({ home });
  const { page } = app;
  assert.equal(await page.$eval('.photo-actions .hint', e => e.textContent),
    'Apare în colțul din dreapta sus al CV-ului, identic în PDF și Word, încadrată ca portret (3:4).');

  await clickSeen(page, '#nav-preview');
  await settle(page);
  await screenshot(page, 'cv-fields-sheet.png');
  const sheet = (await sheetText(page)).replace(/\s+/g, ' ');
  await page.click('#wordBtn');
  const word = await waitForDownload(home, 'Ionescu_Maria_merit.docx');
  await page.waitForFunction(() => !document.getElementById('wordBtn').disabled, { timeout: 60000 });
  await page.click('#pdfBtn');
  const pdf = await waitForDownload(home, 'Ionescu_Maria_merit.pdf');
  await stopApp(app);

  const wordText = readWithClients([word])[word].text;
  const pdfText = execFileSync('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  for (const [what, text] of [['sheet', sheet], ['Word', wordText], ['PDF', pdfText]]) {
    assert.match(text, new RegExp(`Ionescu Maria Titlu profesional ${TITLE}`), what);
    assert.match(text, /Învățământ preuniversitar – Normă de bază, titular/, what);
    // The post held before has no status of its own.
    assert.equal(text.match(/, titular/g).length, 1, what);
  }
});
