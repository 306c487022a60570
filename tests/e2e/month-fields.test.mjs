// The month fields of posts and studies, typed with the keyboard as a teacher writes months: every
// form read as the same month, shown as "09.2016", stored as "2016-09"; what is not a month gets a
// note under the field and leaves the document as it was; the arrow keys step the month; no key
// lands in another field.
import test from 'node:test';
import assert from 'node:assert/strict';
import { startApp, stopApp, settle, clickSeen, storedDocument, restartApp, typeInto, screenshot } from './harness.mjs';

const FORMS = ['09.2016', '9.2016', '092016', '09/2016', 'septembrie 2016', 'sept. 2016', '2016-09', 'Septembrie 2016'];

async function openPanel(page, key) {
  await clickSeen(page, `#nav [data-panel="${key}"]`);
  await settle(page);
}
// Types `text` into the empty field, then leaves it with Tab.
async function typeMonth(page, selector, text) {
  await typeInto(page, selector, text);
  await page.keyboard.press('Tab');
  await settle(page);
}
const shown = (page, selector) => page.$eval(selector, e => e.value);
const note = (page, selector) => page.$eval(`${selector}-note`, e => (e.offsetParent ? e.textContent : ''));
test('a post\'s and a study\'s months typed in every form, wrong months and the arrow keys', async () => {
  let app = await startApp();
  let { page, home } = app;
  await openPanel(page, 'experience');
  const job = await page.$eval('#jobsList article.job-card', e => e.id.slice(4));
  const start = `#job-${job}-start`;
  const end = `#job-${job}-end`;
  await typeInto(page, `#job-${job}-employmentType`, 'Normă întreagă');

  for (const form of FORMS) {
    await typeMonth(page, start, form);
    assert.equal(await shown(page, start), '09.2016', form);
    assert.equal(await note(page, start), '', form);
  }
  // Every key stayed in its field: the next one keeps its text.
  assert.equal(await shown(page, `#job-${job}-employmentType`), 'Normă întreagă');
  await typeMonth(page, end, '06.2020');
  assert.equal(await shown(page, end), '06.2020');

  // What is not a month: the note under the field, the document as it was.
  await typeMonth(page, end, '13.2020');
  assert.equal(await note(page, end), '„13.2020” nu este o lună. Scrieți luna și anul, de exemplu 09.2016 sau septembrie 2016.');
  assert.equal(await page.$eval(end, e => e.getAttribute('aria-invalid')), 'true');
  assert.equal(await shown(page, end), '13.2020');
  await screenshot(page, 'month-field-note.png');

  // Arrow keys step the month in the field and in the document.
  await clickSeen(page, start);
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowDown');
  await settle(page);
  assert.equal(await shown(page, start), '12.2016');
  assert.equal(await page.evaluate(() => document.activeElement.id), start.slice(1));

  // A study's months read the same.
  await openPanel(page, 'education');
  await clickSeen(page, '#addEducationBtn');
  await settle(page);
  const edu = await page.$eval('#educationList article.record', e => e.id.slice(4));
  await typeMonth(page, `#edu-${edu}-start`, 'oct. 2005');
  await typeMonth(page, `#edu-${edu}-end`, '7/2008');
  await typeMonth(page, `#edu-${edu}-end`, 'iunie');
  assert.equal(await note(page, `#edu-${edu}-end`), '„iunie” nu este o lună. Scrieți luna și anul, de exemplu 09.2016 sau septembrie 2016.');
  await typeMonth(page, `#edu-${edu}-end`, 'iunie 2008');
  assert.equal(await note(page, `#edu-${edu}-end`), '');

  // Stored as year and month; shown so again after a restart, and in the sheet.
  app = await restartApp(app);
  ({ page, home } = app);
  const doc = storedDocument(home);
  const post = doc.jobs.find(j => j.id === job);
  assert.deepEqual([post.start, post.end, post.employmentType], ['2016-12', '2020-06', 'Normă întreagă']);
  const study = doc.education.find(e => e.id === edu);
  assert.deepEqual([study.start, study.end], ['2005-10', '2008-06']);
  await openPanel(page, 'experience');
  assert.deepEqual([await shown(page, start), await shown(page, end)], ['12.2016', '06.2020']);
  await openPanel(page, 'education');
  assert.deepEqual([await shown(page, `#edu-${edu}-start`), await shown(page, `#edu-${edu}-end`)], ['10.2005', '06.2008']);
  await openPanel(page, 'preview');
  const sheet = await page.$eval('#cvPaper', e => e.textContent);
  assert.match(sheet, /12\.2016 – 06\.2020/);
  assert.match(sheet, /10\.2005 – 06\.2008/);
  await stopApp(app);
});
