// Undo, redo and the versions kept across runs, in the real program: typing in two fields, a role
// ticked, a post deleted, "Dosar nou", an import taken back from "Istoric versiuni" after a
// restart, and an annex brought back by undo exported with its bytes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, restartApp, settle, typeInto, stubDialogs, storedDocument, clickSeen, chooseFiles, tempHome,
  seedDocument, waitForToast, recordToasts, downloadsDir, readDownloads, sleep, screenshot,
} from './harness.mjs';
import { makePagedPdf } from './fixtures.mjs';

const value = (page, selector) => page.$eval(selector, el => el.value);
const buttons = page => page.evaluate(() => ['undoBtn', 'redoBtn'].map(id => {
  const b = document.getElementById(id);
  return { disabled: b.disabled, title: b.title };
}));
async function press(page, keys) {
  for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
  await page.keyboard.press(keys[keys.length - 1]);
  for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
  await settle(page);
}
const undo = page => press(page, ['Control', 'z']);
const redo = page => press(page, ['Control', 'y']);
async function click(page, selector) {
  await clickSeen(page, selector);
  await settle(page);
}
// The stored document, once the silent save after the last change has been written.
async function saved(home) {
  await sleep(900);
  return storedDocument(home);
}

test('typing in two fields: two steps, undone and redone by the keys, the stored document follows', async () => {
  const app = await startApp();
  const { page } = app;
  assert.deepEqual(await buttons(page), [{ disabled: true, title: 'Anulează (Ctrl+Z)' }, { disabled: true, title: 'Refă (Ctrl+Y)' }]);
  await typeInto(page, '#fullName', 'Ana Pop');
  await typeInto(page, '#email', 'ana@scoala.ro');
  assert.deepEqual(await buttons(page), [
    { disabled: false, title: 'Anulează: scrierea în „E-mail” (Ctrl+Z)' }, { disabled: true, title: 'Refă (Ctrl+Y)' }]);

  // The keys act inside a text field too, in place of the field's own undo.
  await undo(page);
  assert.equal(await value(page, '#email'), '');
  assert.equal(await value(page, '#fullName'), 'Ana Pop');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'email');
  await undo(page);
  assert.equal(await value(page, '#fullName'), '');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'fullName');
  assert.equal((await saved(app.home)).profile.fullName, '');
  assert.deepEqual((await buttons(page))[1], { disabled: false, title: 'Refă: scrierea în „Nume și prenume” (Ctrl+Y)' });

  await redo(page);
  assert.equal(await value(page, '#fullName'), 'Ana Pop');
  assert.equal(await value(page, '#email'), '');
  const doc = await saved(app.home);
  assert.deepEqual([doc.profile.fullName, doc.profile.email], ['Ana Pop', '']);
  // The other redo key, then the buttons themselves.
  await press(page, ['Control', 'Shift', 'Z']);
  assert.equal(await value(page, '#email'), 'ana@scoala.ro');
  await click(page, '#undoBtn');
  assert.equal(await value(page, '#email'), '');
  await stopApp(app);
});

test('a role ticked, a post deleted and "Dosar nou", each taken back', async () => {
  const app = await startApp();
  const { page } = app;
  await typeInto(page, '#fullName', 'Ana Pop');
  await click(page, '#nav [data-panel="experience"]');
  const job = await page.$eval('#jobsList article.job-card', e => e.id.slice(4));
  const box = `#job-${job} input[data-role="homeroom"][data-variant="homeroom"]`;
  const activities = () => page.$$eval(`#job-${job} .job-activity`, els => els.length);
  await click(page, box);
  const ticked = await activities();
  assert.ok(ticked > 0);
  assert.match((await buttons(page))[0].title, /^Anulează: bifarea „.+” \(Ctrl\+Z\)$/);

  await click(page, '#nav [data-panel="profile"]');
  await undo(page);  // the experience panel is shown again, the box unticked, its activities gone
  assert.equal(await page.$eval('#panel-experience', el => el.classList.contains('active')), true);
  assert.equal(await page.$eval(box, el => el.checked), false);
  assert.equal(await activities(), 0);
  assert.deepEqual((await saved(app.home)).activities, []);
  await redo(page);
  assert.equal(await page.$eval(box, el => el.checked), true);
  assert.equal(await activities(), ticked);
  // Typing on a post card names the card's field by its label.
  await typeInto(page, `#job-${job}-institution`, 'Școala Gimnazială nr. 1');
  assert.equal((await buttons(page))[0].title, 'Anulează: scrierea în „Unitatea / angajatorul” (Ctrl+Z)');
  // The post selectors of the criteria and of the library name the post as it is now.
  for (const selector of ['#criteriaJobId', '#libraryJobId']) {
    assert.match(await page.$eval(`${selector} option[value="${job}"]`, o => o.textContent), / – Școala Gimnazială nr\. 1$/);
  }

  // A post deleted (after its question) comes back with its activities.
  await click(page, '#addJobBtn');
  await click(page, `#job-${job} [data-op="deleteJob"]`);
  assert.equal(await page.$$eval('#jobsList article.job-card', els => els.length), 1);
  await undo(page);
  assert.equal(await page.$$eval('#jobsList article.job-card', els => els.length), 2);
  assert.equal(await activities(), ticked);

  // "Dosar nou", then undo: the whole CV is back.
  await stubDialogs(page, { confirmAnswer: true });
  await click(page, '#nav [data-panel="profile"]');
  await click(page, '#resetBtn');
  assert.equal(await value(page, '#fullName'), '');
  assert.equal((await buttons(page))[0].title, 'Anulează: crearea dosarului nou (Ctrl+Z)');
  await undo(page);
  assert.equal(await value(page, '#fullName'), 'Ana Pop');
  const doc = await saved(app.home);
  assert.equal(doc.jobs.length, 2);
  assert.equal(doc.activities.length, ticked);
  await stopApp(app);
});

test('an import taken back from the version history after a restart', async () => {
  const home = tempHome();
  seedDocument(home, { profile: { fullName: 'Maria Ionescu', discipline: 'Fizică' } });
  let app = await startApp({ home });
  let { page } = app;
  const file = path.join(home, 'alt-cv.json');
  fs.writeFileSync(file, JSON.stringify({ profile: { fullName: 'Alt Nume' }, jobs: [], activities: [] }));
  await chooseFiles(app, '#importJsonBtn', [file]);
  await page.waitForFunction(() => !document.getElementById('importJsonBtn').disabled, { timeout: 60000 });
  await settle(page);
  assert.equal(await value(page, '#fullName'), 'Alt Nume');

  app = await restartApp(app);
  page = app.page;
  assert.equal(await value(page, '#fullName'), 'Alt Nume');
  assert.deepEqual(await buttons(page), [{ disabled: true, title: 'Anulează (Ctrl+Z)' }, { disabled: true, title: 'Refă (Ctrl+Y)' }]);
  await click(page, '#historyBtn');
  assert.equal(await page.$eval('#historyModal', el => el.open), true);
  const entries = await page.$$eval('#historyList .history-entry', els => els.map(e => e.querySelector('span').textContent));
  assert.equal(entries[0], 'înainte de importul datelor');
  await screenshot(page, 'history-window.png');
  await click(page, '#historyList .history-entry:first-child button[data-op="restoreVersion"]');
  assert.equal(await page.$eval('#historyModal', el => el.open), false);
  assert.equal(await value(page, '#fullName'), 'Maria Ionescu');
  assert.equal((await saved(home)).profile.fullName, 'Maria Ionescu');
  // Restoring is a step of its own; the document it replaced is a version too.
  await undo(page);
  assert.equal(await value(page, '#fullName'), 'Alt Nume');
  await click(page, '#historyBtn');
  const after = await page.$$eval('#historyList .history-entry span', els => els.map(e => e.textContent));
  assert.match(after[0], /^înainte de restabilirea versiunii din \d\d\.\d\d\.\d{4}, \d\d:\d\d$/);
  await page.keyboard.press('Escape');
  await settle(page);
  assert.equal(await page.$eval('#historyModal', el => el.open), false);
  await stopApp(app);
});

test('an annex removed then brought back by undo is exported with its bytes', async () => {
  const home = tempHome();
  seedDocument(home, { profile: { fullName: 'Maria Ionescu' } });
  const annex = path.join(home, 'adeverinta.pdf');
  makePagedPdf(annex, [[595, 842], [595, 842]]);
  const app = await startApp({ home });
  const { page } = app;
  await recordToasts(page);
  await click(page, '#nav [data-panel="criteria"]');
  await chooseFiles(app, '#addAttachmentsBtn', [annex]);
  await waitForToast(page, 'O anexă a fost importată.');
  await settle(page);
  await click(page, '#attachmentsList .annex-row button[data-op="removeAttachment"]');
  await waitForToast(page, 'Anexa a fost eliminată.');
  await saved(home);  // saved without it: bytes nothing in the document names any more
  await undo(page);
  assert.equal(await page.$$eval('#attachmentsList .annex-row', els => els.length), 1);

  await click(page, '#nav [data-panel="preview"]');
  await click(page, '#pdfBtn');
  const file = path.join(downloadsDir(home), 'Maria_Ionescu_general.pdf');
  for (const deadline = Date.now() + 60000; !fs.existsSync(file); await sleep(100)) {
    if (Date.now() > deadline) throw new Error(`the PDF was not saved; Downloads holds ${readDownloads(home)}`);
  }
  await sleep(300);
  // The annex's two pages, with their own text, close the file.
  const pages = Number(execFileSync('qpdf', ['--show-npages', file], { encoding: 'utf8' }).trim());
  const pageText = k => execFileSync('pdftotext', ['-f', String(k), '-l', String(k), file, '-'], { encoding: 'utf8' });
  assert.match(pageText(pages - 1), /Pagina 1 595x842/);
  assert.match(pageText(pages), /Pagina 2 595x842/);
  await stopApp(app);
});
