// The preview panel's settings card: stored with the document, and the sheet unchanged by the
// settings that do not shape the CV.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, stopApp, restartApp, settle, typeInto, sleep } from './harness.mjs';

test('title, style and compact mode are kept but leave the sheet identical', async () => {
  let app = await startApp();
  const { page } = app;
  await page.click('#nav [data-panel="preview"]');
  await settle(page);
  const sheet = () => page.$eval('#cvPaper', el => el.innerHTML);
  const before = await sheet();
  assert.ok(before.includes('class="euro"'));
  await typeInto(page, '#documentTitle', 'CV pentru gradație');
  await page.select('#descriptionStyle', 'paragraph');
  await page.click('#compactMode');
  await page.click('#includeCriteria');
  await settle(page);
  assert.equal(await sheet(), before);
  await sleep(700);
  app = await restartApp(app);
  const settings = await app.page.evaluate(() => ({
    title: document.getElementById('documentTitle').value,
    style: document.getElementById('descriptionStyle').value,
    compact: document.getElementById('compactMode').checked,
    criteria: document.getElementById('includeCriteria').checked,
  }));
  assert.deepEqual(settings, { title: 'CV pentru gradație', style: 'paragraph', compact: true, criteria: false });
  await stopApp(app);
});
