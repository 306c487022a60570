// The program's text size: Ctrl+plus up to 200 % in a 1280 × 800 window leaves nothing cut on any
// panel and is kept after a restart; Ctrl+0 brings 100 % back. At 320 CSS px the page reflows
// without a horizontal scroll, the preview's tables scroll inside the sheet.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { startApp, stopApp, restartApp, settle, screenshot } from './harness.mjs';

const PANELS = ['profile', 'experience', 'library', 'education', 'criteria', 'preview'];

// The window's inner size as the engine lays it out, in device-independent pixels.
async function windowSize(page, width, height) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
}

async function pressCtrl(page, key, times = 1) {
  await page.keyboard.down('Control');
  for (let i = 0; i < times; i++) await page.keyboard.press(key);
  await page.keyboard.up('Control');
  await settle(page);
}

// What does not fit on a panel: a page wider than the window, a navigation entry outside it, a
// field too narrow to read.
function cut() {
  const faults = [];
  const width = document.documentElement.clientWidth;
  if (document.documentElement.scrollWidth > width) faults.push(`the page is ${document.documentElement.scrollWidth} px wide in ${width}`);
  for (const entry of document.querySelectorAll('#nav button')) {
    const box = entry.getBoundingClientRect();
    if (box.width === 0 || box.left < 0 || box.right > width) faults.push(`${entry.id} at ${box.left}–${box.right}`);
  }
  // A choice or a field squeezed to a few letters.
  for (const field of document.querySelectorAll('.panel.active select, .panel.active input[type=text], .panel.active textarea')) {
    const box = field.getBoundingClientRect();
    if (box.width > 0 && box.width < 120) faults.push(`${field.id || field.dataset.field} is ${Math.round(box.width)} px wide`);
  }
  return faults;
}

async function faultsOnEveryPanel(page, name) {
  const found = [];
  for (const panel of PANELS) {
    await page.click(`#nav-${panel}`);
    await settle(page);
    found.push(...(await page.evaluate(cut)).map(f => `${panel}: ${f}`));
    if (panel === 'experience' || panel === 'preview') await screenshot(page, `${name}-${panel}.png`);
  }
  return found;
}

test('Ctrl+plus sets 200 % in a 1280 × 800 window, nothing is cut, and the size is kept after a restart', async () => {
  let app = await startApp();
  await app.page.click('#generateCvBtn');
  await settle(app.page);
  await windowSize(app.page, 1280, 800);
  await pressCtrl(app.page, '+', 6);
  assert.equal(await app.page.$eval('#textSizeValue', el => el.textContent), '200 %');
  assert.equal(await app.page.evaluate(() => window.innerWidth), 640);
  assert.deepEqual(await faultsOnEveryPanel(app.page, 'text-size-200'), []);

  app = await restartApp(app);
  await windowSize(app.page, 1280, 800);
  assert.equal(await app.page.$eval('#textSizeValue', el => el.textContent), '200 %');
  assert.equal(await app.page.evaluate(() => window.innerWidth), 640);
  await pressCtrl(app.page, '0');
  assert.equal(await app.page.$eval('#textSizeValue', el => el.textContent), '100 %');
  assert.equal(await app.page.evaluate(() => window.innerWidth), 1280);
  await pressCtrl(app.page, '-', 9);
  assert.equal(await app.page.$eval('#textSizeValue', el => el.textContent), '50 %');
  await stopApp(app);
  fs.rmSync(app.home, { recursive: true, force: true });
});

test('at 320 CSS px every panel reflows with nothing cut and the sheet\'s tables scroll within it', async () => {
  const app = await startApp();
  const { page, home } = app;
  await page.click('#generateCvBtn');
  await settle(page);
  await page.click('#nav-education');
  await settle(page);
  await page.click('#addLanguageBtn');
  await settle(page);
  await windowSize(page, 320, 640);
  assert.deepEqual(await faultsOnEveryPanel(page, 'reflow-320'), []);
  // The sheet's wide parts (the language table) are inside a box that scrolls sideways.
  const sheet = await page.$eval('#cvPaper', paper => {
    const box = paper.getBoundingClientRect();
    return { right: box.right, scrolls: getComputedStyle(paper).overflowX, wider: paper.scrollWidth > paper.clientWidth };
  });
  assert.ok(sheet.right <= 320, `the sheet ends at ${sheet.right}`);
  if (sheet.wider) assert.equal(sheet.scrolls, 'auto');
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});
