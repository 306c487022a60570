// The legal window in the real program: it opens from every panel with the six sources and the
// note, closes by "Închide" and by the backdrop only, changes nothing, and its links are handed
// to the host, which opens web addresses outside the program (here: the test seam's file) while
// the page stays on app://.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { startApp, stopApp, settle, screenshot, sleep, storedDocument, openedUrls } from './harness.mjs';

const SOURCES = [
  ['Legea învățământului preuniversitar nr. 198/2023, forma consolidată',
    'Cadrul general privind cariera didactică, funcțiile, responsabilitățile și managementul sistemului.'],
  ['ROFUIP – OME nr. 5.726/2024, cu modificările și completările ulterioare',
    'Reglementează organizarea unităților, atribuțiile profesorului diriginte și comisiile permanente, temporare și ocazionale.'],
  ['OMEC nr. 3.919/2026 – gradația de merit, sesiunea 2026',
    'Metodologia și criteriile generale; fișele sunt diferențiate pe categorii și discipline/specialități.'],
  ['OMEC nr. 6.695/2025 – mobilitatea 2026–2027',
    'Metodologia-cadru privind ocuparea posturilor, transferul, pretransferul și celelalte etape de mobilitate.'],
  ['OMEC nr. 4.155/2026 – concurs director/director adjunct',
    'Metodologia privind condițiile și organizarea concursului pentru funcțiile de conducere din unitățile de învățământ de stat.'],
  ['Europass – ghid oficial pentru CV',
    'Recomandări privind selectarea informațiilor relevante, ordinea cronologică inversă și adaptarea CV-ului la scopul candidaturii.'],
];
const NOTE = 'ROFUIP stabilește șase comisii permanente. Aceasta include și structurile colective, responsabilități instituționale și comisii temporare frecvente.';
const PANELS = ['profile', 'experience', 'library', 'education', 'criteria', 'preview'];

const isOpen = page => page.$eval('#legalModal', el => el.classList.contains('open') && getComputedStyle(el).display !== 'none');
async function clickAt(page, x, y) {
  await page.mouse.click(x, y);
  await settle(page);
}

test('opens on every panel, closes by its button or its backdrop only, changes nothing', async () => {
  const app = await startApp();
  const { page, home } = app;
  assert.equal(await isOpen(page), false);
  await sleep(600);  // the first post's save
  const before = storedDocument(home);

  for (const panel of PANELS) {
    await page.click(`#nav [data-panel="${panel}"]`);
    await settle(page);
    const heading = await page.$eval('#pageTitle', el => el.textContent);
    await page.click('#legalBtn');
    await settle(page);
    assert.equal(await isOpen(page), true, panel);
    if (panel === 'profile') {
      assert.equal(await page.$eval('#legalModal h3', el => el.textContent), 'Baza legislativă utilizată');
      assert.equal(await page.$eval('#closeLegal', el => el.textContent), 'Închide');
      assert.deepEqual(await page.$$eval('#legalSources .legal-source', els => els.map(e => [
        e.querySelector('h4').textContent, e.querySelector('p').textContent, e.querySelector('a').textContent,
      ])), SOURCES.map(([t, d]) => [t, d, 'Deschide sursa oficială']));
      assert.equal(await page.$eval('#legalModal .legal-amber', el => el.textContent), NOTE);
      // Every link opens a new window without access to this page, at an official web address.
      const links = await page.$$eval('#legalSources a', as => as.map(a => [a.target, a.rel, a.href]));
      for (const [target, rel, href] of links) {
        assert.equal(target, '_blank');
        assert.match(rel, /noopener/);
        assert.match(href, /^https:\/\/(legislatie\.just\.ro|europa\.eu)\//);
      }
      await screenshot(page, 'legal-window.png');
    }
    // Clicks inside the box keep it open: the title, a description, the note, its padding.
    for (const selector of ['#legalModal h3', '#legalSources .legal-source:nth-child(3) p', '#legalModal .legal-amber']) {
      await page.click(selector);
      await settle(page);
      assert.equal(await isOpen(page), true, `${panel}: ${selector}`);
    }
    const box = await page.$eval('#legalModal .modal-box', el => { const r = el.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
    await clickAt(page, box.x + 8, box.y + box.h / 2);
    assert.equal(await isOpen(page), true, `${panel}: the box's padding`);
    // Closed by "Închide" on odd panels, by the backdrop beside the box on even ones.
    if (PANELS.indexOf(panel) % 2) {
      await page.click('#closeLegal');
      await settle(page);
    } else {
      await clickAt(page, Math.max(5, box.x / 2), box.y + box.h / 2);
    }
    assert.equal(await isOpen(page), false, panel);
    assert.equal(await page.$eval('#pageTitle', el => el.textContent), heading);
    assert.equal(await page.$eval(`#nav [data-panel="${panel}"]`, el => el.classList.contains('active')), true);
  }
  await sleep(600);
  assert.deepEqual(storedDocument(home), before);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});

test('"Deschide sursa oficială" hands the https address to the host; the page stays on app://', async () => {
  const app = await startApp();
  const { page, browser, home } = app;
  const pagesBefore = (await browser.pages()).length;
  await page.click('#legalBtn');
  await settle(page);
  const urls = await page.$$eval('#legalSources a', as => as.map(a => a.href));
  await page.click('#legalSources .legal-source:nth-child(1) a');
  await page.click('#legalSources .legal-source:nth-child(6) a');
  const deadline = Date.now() + 10000;
  while (Date.now() < deadline && openedUrls(home).length < 2) await sleep(50);
  assert.deepEqual(openedUrls(home), [urls[0], urls[5]]);
  assert.equal(urls[0], 'https://legislatie.just.ro/Public/DetaliiDocument/271896');
  assert.equal(urls[5], 'https://europa.eu/europass/ro/create-europass-cv');
  await sleep(300);
  assert.match(page.url(), /^app:\/\//);
  assert.equal(await isOpen(page), true);  // the window is where it was
  assert.equal((await browser.pages()).filter(p => !p.url().startsWith('about:')).length, pagesBefore);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});
