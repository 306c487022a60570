// The document kept in the store across runs: saves, take-over of older keys, "Dosar nou",
// a damaged store file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, restartApp, settle, typeInto, toastText, sql, storedDocument, storePath, dataDir,
  stubDialogs, tempHome, sleep, seedDocument,
} from './harness.mjs';

const CURRENT = 'vernadil_cv_didactic_final_v3';
const OLD = 'vernadil_cv_didactic_v2_2';
const LEGACY = 'vernadil_cv_didactic_v2';

test('explicit save reports success and writes at once; typed data comes back after a restart', async () => {
  let app = await startApp();
  const { page } = app;
  await typeInto(page, '#fullName', 'Popescu Ana');
  await page.click('#saveBtn');
  await settle(page);
  assert.equal(await toastText(page), 'Datele au fost salvate local.');
  assert.equal(storedDocument(app.home).profile.fullName, 'Popescu Ana');

  await typeInto(app.page, '#location', 'Sinaia, Prahova');
  app = await restartApp(app);  // closing the window writes the pending save
  assert.equal(await app.page.$eval('#fullName', el => el.value), 'Popescu Ana');
  assert.equal(await app.page.$eval('#location', el => el.value), 'Sinaia, Prahova');
  assert.equal(storedDocument(app.home).jobs.length, 1);
  await stopApp(app);
});

test('a silent save waits for 450 ms of quiet', async () => {
  const app = await startApp();
  await sleep(600);  // the first post's save
  const { page } = app;
  await page.click('#fullName');
  let lastKey = 0;
  for (const ch of 'Ionescu') {
    await page.keyboard.type(ch);
    lastKey = Date.now();
    await sleep(120);
    assert.notEqual(storedDocument(app.home).profile.fullName, 'Ionescu');
  }
  await sleep(Math.max(0, lastKey + 300 - Date.now()));
  if (Date.now() - lastKey < 430) assert.notEqual(storedDocument(app.home).profile.fullName, 'Ionescu');
  await sleep(Math.max(0, lastKey + 800 - Date.now()));
  assert.equal(storedDocument(app.home).profile.fullName, 'Ionescu');
  await stopApp(app);
});

test('with only the previous generation stored, it is taken over and the next save writes the current key', async () => {
  const home = tempHome();
  const old = { profile: { fullName: 'Din v2.2', targetCv: 'merit' }, jobs: [{ id: 'j1', role: 'Învățător', roles: {} }], legacyOnly: 1 };
  seedDocument(home, old, OLD);
  seedDocument(home, { profile: { fullName: 'Din v2' } }, LEGACY);
  const app = await startApp({ home });
  const { page } = app;
  assert.equal(await page.$eval('#toast', el => el.textContent), 'Datele din versiunea anterioară au fost preluate.');
  assert.equal(await page.$eval('#fullName', el => el.value), 'Din v2.2');
  assert.equal(await page.$eval('#targetCv', el => el.value), 'merit');
  assert.equal(storedDocument(home), null);
  await page.click('#saveBtn');
  await settle(page);
  const saved = storedDocument(home);
  assert.equal(saved.profile.fullName, 'Din v2.2');
  assert.equal(saved.jobs.length, 1);  // the stored post is kept, no second one added
  assert.equal(saved.legacyOnly, 1);   // unknown keys survive
  assert.ok(storedDocument(home, OLD));  // the older key stays
  await stopApp(app);
});

test('"Dosar nou": refused changes nothing, accepted gives the empty document with one post', async () => {
  let app = await startApp();
  const { page } = app;
  await typeInto(page, '#fullName', 'De păstrat');
  await page.click('#saveBtn');
  await settle(page);
  await stubDialogs(page, { confirmAnswer: false });
  await page.click('#resetBtn');
  await settle(page);
  const dialogs = await page.evaluate(() => window.__dialogs);
  assert.deepEqual(dialogs, [['confirm', 'Ștergeți datele curente, inclusiv anexele, și începeți un CV nou?']]);
  assert.equal(await page.$eval('#fullName', el => el.value), 'De păstrat');
  assert.equal(storedDocument(app.home).profile.fullName, 'De păstrat');

  const jobIdBefore = storedDocument(app.home).jobs[0].id;
  await stubDialogs(page, { confirmAnswer: true });
  await page.click('#resetBtn');
  await settle(page);
  assert.equal(await toastText(page), 'A fost creat un dosar nou.');
  assert.equal(await page.$eval('#fullName', el => el.value), '');
  assert.equal(await page.$eval('#nationality', el => el.value), 'Română');
  await sleep(700);
  const saved = storedDocument(app.home);
  assert.equal(saved.profile.fullName, '');
  assert.equal(saved.jobs.length, 1);
  assert.notEqual(saved.jobs[0].id, jobIdBefore);
  assert.equal(saved.roleBuilder.jobId, saved.jobs[0].id);
  app = await restartApp(app);
  assert.equal(await app.page.$eval('#fullName', el => el.value), '');
  await stopApp(app);
});

test('a stored value that is not JSON starts an empty document and is never saved over unasked', async () => {
  const home = tempHome();
  seedDocument(home, {}, CURRENT);
  sql(home, `UPDATE kv SET value = '{broken' WHERE key = '${CURRENT}'`);
  const app = await startApp({ home });
  assert.equal(await app.page.$eval('#fullName', el => el.value), '');
  await sleep(700);  // the first post's silent save would have replaced it
  assert.equal(sql(home, `SELECT value FROM kv WHERE key='${CURRENT}'`), '{broken');
  await stopApp(app);  // nor does the final save
  assert.equal(sql(home, `SELECT value FROM kv WHERE key='${CURRENT}'`), '{broken');
  assert.match(fs.readFileSync(path.join(dataDir(home), 'vernadil-cv-didactic.log'), 'utf8'), /nu sunt un document/);
});

test('a damaged store file is moved aside, the program starts fresh and offers its recovery', async () => {
  const home = tempHome();
  fs.mkdirSync(dataDir(home), { recursive: true });
  fs.writeFileSync(storePath(home), 'not a database '.repeat(500));
  let app = await startApp({ home });
  const aside = fs.readdirSync(dataDir(home)).filter(f => f.includes('.damaged-'));
  assert.equal(aside.length, 1);
  assert.equal(fs.readFileSync(path.join(dataDir(home), aside[0]), 'utf8'), 'not a database '.repeat(500));
  const notice = () => app.page.$eval('#storeNotice', el => (el.hidden ? '' : el.textContent));
  assert.ok((await notice()).includes(path.join(dataDir(home), aside[0])));
  await typeInto(app.page, '#fullName', 'După reparare');
  app = await restartApp(app);
  assert.equal(await app.page.$eval('#fullName', el => el.value), 'După reparare');
  // Still there, still offered; nothing can be read from this one.
  assert.match(await notice(), /Documentul din el poate fi recuperat/);
  await app.page.click('#storeNotice [data-op="recoverDamagedDocument"]');
  await settle(app.page);
  assert.match(await toastText(app.page), /^Documentul nu a putut fi recuperat din fișierul deteriorat/);
  assert.equal(await app.page.$eval('#fullName', el => el.value), 'După reparare');
  await app.page.click('#storeNotice [data-op="hideStoreNotice"]');
  await settle(app.page);
  assert.equal(await notice(), '');
  await stopApp(app);
});
