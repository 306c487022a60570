// Pages of the large CV without and with "Mod compact": the sheet's rows (their height over the
// PDF page's 273 mm), the Word file (as LibreOffice lays it out) and the PDF, each without the
// annexes' pages (the ten image annex pages; in the PDF also the appended PDF annexes), which the
// setting does not change.
//
//   node bench/compact-pages.mjs     (after `make build`)
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
import { startApp, stopApp, settle, tempHome, waitForDownload } from '../tests/e2e/harness.mjs';
import { readWithClients } from '../tests/e2e/word-clients.mjs';
import { seedLargeCv, SIZES } from './make-large-cv.mjs';

const NAME = 'Popescu_Maria-Ioana_merit';

async function exportFile(page, button, name) {
  await page.click(button);
  const file = await waitForDownload(home, name, 300000);
  await page.waitForFunction(() => !document.body.classList.contains('exporting'), { timeout: 300000 });
  return file;
}

const home = tempHome();
seedLargeCv(home);
const app = await startApp({ home });
const { page } = app;
const rows = [];
try {
  await page.click('#nav [data-panel="preview"]');
  await settle(page);
  for (const [compact, suffix] of [[false, ''], [true, ' (1)']]) {
    if (compact) {
      await page.click('#compactMode');
      await settle(page);
    }
    // The panel's sheet lays out only the blocks near the window (the others hold an estimated
    // height): every block is laid out for the measure, then left as it was.
    const sheetPages = await page.$eval('#cvEuro', el => {
      const whole = document.createElement('style');
      whole.textContent = '#panel-preview #cvEuro > * { content-visibility: visible !important; }';
      document.head.append(whole);
      const height = el.getBoundingClientRect().height;
      whole.remove();
      return height / (273 * 96 / 25.4);
    });
    const word = await exportFile(page, '#wordBtn', `${NAME}${suffix}.docx`);
    const pdf = await exportFile(page, '#pdfBtn', `${NAME}${suffix}.pdf`);
    const pdfPages = Number(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }).match(/^Pages:\s+(\d+)/m)[1]);
    rows.push({ compact, sheetPages, word, pdfPages });
  }
} finally {
  await stopApp(app);
}
const read = readWithClients(rows.map(r => r.word));
const PDF_ANNEX_PAGES = SIZES.annexes + SIZES.pdfAnnexes * SIZES.pdfPages;
console.log(`Large CV (${SIZES.posts} posts, ${SIZES.activities} activities; the annexes' pages left out of the counts: ` +
            `${SIZES.annexes} image annex pages, and in the PDF ${SIZES.pdfAnnexes} × ${SIZES.pdfPages} appended pages)`);
console.log('                 sheet rows   Word   PDF');
for (const r of rows) {
  console.log(`${r.compact ? 'compact   ' : 'regular   '}       ${r.sheetPages.toFixed(1).padStart(6)}   ${String(read[r.word].pages - SIZES.annexes).padStart(4)}  ${String(r.pdfPages - PDF_ANNEX_PAGES).padStart(4)}`);
}
fs.rmSync(home, { recursive: true, force: true });
