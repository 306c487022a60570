// "Verifică dosarul": before the first export of a run the check opens when it finds something,
// its lines grouped by panel, each a link to its field; "Corectez" exports nothing, "Exportă
// oricum" exports; the check is not asked again in the run; asked for, it has no export buttons.
import test from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { startApp, stopApp, settle, clickSeen, typeInto, readDownloads, downloadsDir, sleep, screenshot } from './harness.mjs';

const dialogOpen = page => page.$eval('#checkModal', d => d.open);
const groups = page => page.$$eval('#checkList .check-group', els => els.map(g => ({
  panel: g.querySelector('h4').textContent,
  lines: [...g.querySelectorAll('.check-link')].map(b => b.textContent),
})));
async function click(page, selector) {
  await clickSeen(page, selector);
  await settle(page);
}
async function waitForFile(home, extension) {
  for (let i = 0; i < 600; i++) {
    const file = readDownloads(home).find(f => f.endsWith(extension));
    if (file) return file;
    await sleep(50);
  }
  throw new Error(`no ${extension} saved`);
}

test('the check before the first export, its links, and the check asked for', async () => {
  const app = await startApp({ dossierChecked: false });
  const { page, home } = app;
  await typeInto(page, '#fullName', 'Ionescu Maria');
  await click(page, '#nav-experience');
  const job = await page.$eval('#jobsList article.job-card', e => e.id.slice(4));
  await typeInto(page, `#job-${job}-institution`, 'Școala Gimnazială nr. 5');
  await click(page, '#nav-preview');  // the pages are those of the preview's layout

  await click(page, '#wordBtn');
  assert.equal(await dialogOpen(page), true);
  assert.deepEqual(await groups(page), [
    { panel: 'Date personale și obiectiv', lines: ['Lipsește adresa de e-mail.', 'Lipsește textul „Despre mine”.'] },
    { panel: 'Experiență profesională', lines: [
      'Experiența „Profesor – Școala Gimnazială nr. 5” nu are data începerii.',
      'Experiența „Profesor – Școala Gimnazială nr. 5” nu are data încheierii și nu este marcată „În prezent”.',
    ] },
  ]);
  assert.equal(await page.$eval('#checkPdf', e => e.textContent), 'Exportul PDF ar avea 1 pagină de CV.');
  assert.equal(await page.$eval('#checkExportActions', e => e.hidden), false);
  await screenshot(page, 'dossier-check.png');

  // "Corectez" closes it and exports nothing.
  await click(page, '#checkFixBtn');
  assert.equal(await dialogOpen(page), false);
  await sleep(300);
  assert.deepEqual(readDownloads(home), []);

  // A line shows its panel and puts the focus in its field.
  await click(page, '#nav-profile');
  await click(page, '#checkBtn');
  assert.equal(await page.$eval('#checkExportActions', e => e.hidden), true);
  await click(page, `#checkList .check-link[data-target="job-${job}-start"]`);
  assert.equal(await dialogOpen(page), false);
  assert.equal(await page.$eval('#nav-experience', e => e.getAttribute('aria-current')), 'page');
  assert.equal(await page.evaluate(() => document.activeElement.id), `job-${job}-start`);
  await page.keyboard.type('09.2016');
  await settle(page);

  // Shown once in the run: the export goes on at once.
  await click(page, '#wordBtn');
  assert.equal(await dialogOpen(page), false);
  assert.match(await waitForFile(home, '.docx'), /^Ionescu_Maria/);
  await stopApp(app);
});

test('"Exportă oricum" exports the file the check was shown for', async () => {
  const app = await startApp({ dossierChecked: false });
  const { page, home } = app;
  await click(page, '#nav [data-panel="preview"]');  // the sheet laid out once
  await click(page, '#pdfBtn');
  assert.deepEqual(await groups(page), [
    { panel: 'Date personale și obiectiv', lines: ['CV-ul este gol: completați datele personale, experiența și studiile.'] },
  ]);
  await click(page, '#checkExportBtn');
  assert.equal(await dialogOpen(page), false);
  const file = await waitForFile(home, '.pdf');
  assert.match(file, /\.pdf$/);
  // The export it went on with had the sheet's pages read from the preview, as the PDF has them.
  assert.equal(await page.$eval('#checkExportBtn', b => b.dataset.sheetPages),
    execFileSync('qpdf', ['--show-npages', path.join(downloadsDir(home), file)], { encoding: 'utf8' }).trim());
  await stopApp(app);
});
