// Where the keyboard focus is after each action that redraws, removes or disables what it was on,
// done from the keyboard alone in the real program: never the page's body, and the place a
// keyboard user expects (the control again, the next record, the new record's first field, the
// export button once it works again, what undo brought back).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { startApp, stopApp, settle, chooseNext } from './harness.mjs';
import { makePng } from './fixtures.mjs';

// What has the focus: its id, else its data-op and data-id, else its tag and text.
const focused = page => page.evaluate(() => {
  const el = document.activeElement;
  if (!el || el === document.body) return 'body';
  if (el.id) return '#' + el.id;
  if (el.dataset.op) return `${el.dataset.op}:${el.dataset.id || el.dataset.key || el.dataset.level || ''}`;
  return `${el.tagName.toLowerCase()}:${el.textContent.trim().slice(0, 40)}`;
});

// Focuses a control and presses a key on it, as a keyboard user does; waits for the answer.
async function press(page, selector, key = 'Enter') {
  await page.$eval(selector, el => el.focus());
  await page.keyboard.press(key);
  await settle(page);
}

const ids = (page, selector) => page.$$eval(selector, els => els.map(el => el.dataset.id));
const show = (page, panel) => press(page, `#nav-${panel}`);

test('the focus follows every redraw, removal, addition, export and undo, never falling to the body', async () => {
  const app = await startApp();
  const { page, home } = app;
  const photo = path.join(home, 'portret.png');
  makePng(photo, 300, 400, (x, y) => [x % 256, y % 256, 90]);
  const state = {};

  // [what is done, how, where the focus must be after it]
  const actions = [
    ['"+ Adaugă experiență"', async () => {
      await show(page, 'experience');
      await press(page, '#addJobBtn');
      const first = await ids(page, '#jobsList [data-op="deleteJob"]');
      await press(page, '#addJobBtn');
      state.jobs = await ids(page, '#jobsList [data-op="deleteJob"]');
      state.added = state.jobs.find(id => !first.includes(id));
    }, () => `#job-${state.added}-role`],
    ['a capacity ticked', () => press(page, `#job-${state.jobs[0]}-cap-teacher-teacher`, 'Space'),
      () => `#job-${state.jobs[0]}-cap-teacher-teacher`],
    ['"Sumar" pressed', () => press(page, `#job-${state.jobs[0]}-roles [data-level="summary"]`),
      () => `setJobDetail:${state.jobs[0]}`],
    ['"+ Adaugă activitate proprie"', async () => {
      await press(page, `#job-${state.jobs[0]} [data-op="addCustomActivity"]`);
      state.acts = await ids(page, `#job-${state.jobs[0]}-activities .act-delete`);
    }, () => `#jobact-${state.acts[state.acts.length - 1]}`],
    ['an activity deleted (the next one takes the focus)', () => press(page, `#job-${state.jobs[0]}-activities [data-id="${state.acts[0]}"]`),
      () => `deleteActivity:${state.acts[1]}`],
    ['a post deleted (the next post takes the focus)', () => press(page, `#job-${state.jobs[0]}-delete`),
      () => `#job-${state.jobs[1]}-fold`],
    ['Ctrl+Z brings the post back, focused', async () => {
      await page.keyboard.down('Control');
      await page.keyboard.press('z');
      await page.keyboard.up('Control');
      await settle(page);
    }, () => `#job-${state.jobs[0]}-role`],
    ['"+ Adaugă" of a study', async () => {
      await show(page, 'education');
      await press(page, '#addEducationBtn');
      state.edu = (await ids(page, '#educationList [data-op="deleteEducation"]'))[0];
    }, () => `#edu-${state.edu}-type`],
    ['a study deleted (its list\'s heading takes the focus)', () => press(page, `#educationList [data-id="${state.edu}"][data-op="deleteEducation"]`),
      () => 'h3:Educație și formare'],
    ['"+ Adaugă limbă"', async () => {
      await press(page, '#addLanguageBtn');
      state.lang = (await ids(page, '#languageRows [data-op="deleteLanguage"]'))[0];
    }, () => `#lang-${state.lang}-language`],
    ['a language deleted', () => press(page, `#lang-${state.lang}-delete`), () => 'h3:Competențe lingvistice'],
    ['a criterion ticked (its card is drawn again)', async () => {
      await show(page, 'criteria');
      state.key = await page.$eval('#criteriaGrid input[type=checkbox]', el => el.dataset.key);
      await press(page, `#criteriaGrid input[data-key="${state.key}"]`, 'Space');
    }, () => `toggleCriterion:${state.key}`],
    ['an annex deleted (the next annex takes the focus)', async () => {
      chooseNext(home, [photo, photo]);
      await press(page, '#addAttachmentsBtn');
      await page.waitForFunction(() => document.querySelectorAll('#attachmentsList .annex-row').length === 2);
      state.annexes = await ids(page, '#attachmentsList [data-op="removeAttachment"]');
      await press(page, `#attachmentsList [data-op="removeAttachment"][data-id="${state.annexes[0]}"]`);
    }, () => `#annex-${state.annexes[1]}-description`],
    ['the Word export, once finished', async () => {
      await press(page, '#wordBtn');
      await page.waitForFunction(() => !document.getElementById('wordBtn').disabled, { timeout: 90000 });
      await settle(page);
    }, () => '#wordBtn'],
    ['the photo removed', async () => {
      await show(page, 'profile');
      chooseNext(home, [photo]);
      await press(page, '#photoBtn');
      await page.waitForFunction(() => document.getElementById('photoCropModal').open);
      await press(page, '#photoCropApply');
      await page.waitForFunction(() => !document.getElementById('photoRemoveBtn').hidden);
      await press(page, '#photoRemoveBtn');
    }, () => '#photoBtn'],
  ];

  const wrong = [];
  for (const [what, act, expected] of actions) {
    await act();
    const where = await focused(page);
    if (where !== expected()) wrong.push(`${what}: the focus is on ${where}, expected ${expected()}`);
  }
  assert.deepEqual(wrong, []);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});
