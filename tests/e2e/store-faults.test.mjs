// The store when its files go from under the running program: a data folder deleted (a cleaning
// tool, a synced folder reset) is made again and the whole document, annexes included, written
// there; the text typed after the deletion is there after a restart. An annex imported on a full
// disk waits in memory, marked, until the disk takes it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, restartApp, settle, typeInto, chooseFiles, recordToasts, waitForToast, dataDir,
  storedDocument, storedAnnexes, tempHome, screenshot, ROOT_USER, mountSmall, fillDisk,
} from './harness.mjs';
import { makePng } from './fixtures.mjs';

const REWRITTEN = 'Fișierele de date ale programului au fost șterse sau înlocuite în timp ce rula: dosarul de date a ' +
  'fost refăcut și tot documentul, cu anexele și versiunile păstrate, a fost scris din nou.';

test('a data folder deleted while the program runs is made again with the whole document', async () => {
  const app = await startApp();
  const { home, page } = app;
  await recordToasts(page);
  await typeInto(page, '#fullName', 'Înainte de ștergere');
  await page.click('#nav-criteria');
  await settle(page);
  const png = path.join(home, 'diploma.png');
  makePng(png, 320, 200, (x, y) => [x % 256, y % 256, 90]);
  await chooseFiles(app, '#addAttachmentsBtn', [png]);
  await waitForToast(page, 'O anexă a fost importată.');
  await page.click('#saveBtn');
  await waitForToast(page, 'Datele au fost salvate local.');
  const annexesBefore = storedAnnexes(home);
  assert.equal(Object.keys(annexesBefore).length, 1);

  fs.rmSync(dataDir(home), { recursive: true, force: true });
  await page.click('#nav-profile');
  await settle(page);
  await typeInto(page, '#fullName', 'Scris după ștergere');
  await page.evaluate(() => { window.__toasts.length = 0; });
  await page.click('#saveBtn');
  await waitForToast(page, REWRITTEN);
  await waitForToast(page, 'Datele au fost salvate local.');
  assert.equal(storedDocument(home).profile.fullName, 'Scris după ștergere');

  // A second annex after the deletion reaches the annex file made again, beside the first.
  await page.click('#nav-criteria');
  await settle(page);
  const png2 = path.join(home, 'adeverinta.png');
  makePng(png2, 200, 320, (x, y) => [y % 256, 40, x % 256]);
  await chooseFiles(app, '#addAttachmentsBtn', [png2]);
  await waitForToast(page, 'O anexă a fost importată.');
  await settle(page);

  const again = await restartApp(app);
  assert.equal(await again.page.$eval('#fullName', el => el.value), 'Scris după ștergere');
  const annexes = storedAnnexes(home);
  assert.equal(Object.keys(annexes).length, 2);
  for (const [id, a] of Object.entries(annexesBefore)) assert.equal(annexes[id].sha, a.sha);
  assert.equal(await again.page.$$eval('#attachmentsList .annex-missing', rs => rs.length), 0);
  await stopApp(again);
});

test('an annex imported on a full disk is marked unsaved and written once space returns', { skip: !ROOT_USER && 'needs root to mount a small file system' }, async () => {
  const home = tempHome();
  const unmount = mountSmall(dataDir(home));
  try {
    const app = await startApp({ home });
    const { page } = app;
    await recordToasts(page);
    await page.click('#nav-criteria');
    await settle(page);
    const png = path.join(home, 'diploma-mare.png');
    makePng(png, 300, 300, (x, y) => [x % 256, y % 256, 60], { size: 1024 * 1024 });
    const filler = fillDisk(dataDir(home), 64 * 1024);
    await chooseFiles(app, '#addAttachmentsBtn', [png]);
    await waitForToast(page, 'Anexa „diploma-mare.png” nu a putut fi scrisă pe disc: discul este plin. ' +
      'Programul o păstrează și o scrie de îndată ce discul o primește.');
    await settle(page);
    assert.equal(await page.$$eval('#attachmentsList .annex-unsaved', rs => rs.length), 1);
    await screenshot(page, 'annex-unsaved.png');

    fs.rmSync(filler);
    await waitForToast(page, 'Anexa „diploma-mare.png” a fost scrisă pe disc.', 30000);
    await settle(page);
    assert.equal(await page.$$eval('#attachmentsList .annex-unsaved', rs => rs.length), 0);
    const again = await restartApp(app);
    assert.equal(await again.page.$$eval('#attachmentsList .annex-row', rs => rs.length), 1);
    assert.equal(await again.page.$$eval('#attachmentsList .annex-missing', rs => rs.length), 0);
    assert.equal(Object.values(storedAnnexes(home))[0].length > 1000000, true);
    await stopApp(again);
  } finally {
    unmount();
  }
});

test('a read-only data folder starts the program on a store in memory, not as "already running"', { skip: !ROOT_USER && 'needs root to mount a small file system' }, async () => {
  const home = tempHome();
  const unmount = mountSmall(dataDir(home), { readOnly: true });
  try {
    const app = await startApp({ home });
    assert.equal(app.proc.exitCode, null);
    assert.notEqual(await app.page.$eval('#storeNotice', el => el.textContent.trim()), '');
    await stopApp(app);
  } finally {
    unmount();
  }
});
