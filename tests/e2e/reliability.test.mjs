// Nothing the teacher typed is lost: a second start, a renderer that ends, a damaged or
// unreadable store, a data file that is not a CV or nests too deep, a picture bomb.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {
  BIN, startApp, stopApp, restartApp, settle, typeInto, sql, storedDocument, storedAnnexes, storePath,
  dataDir, programEnv, chooseFiles, recordToasts, waitForToast, seedDocument, tempHome, sleep,
  readDownloads, downloadsDir,
} from './harness.mjs';
import { makePng, makeBombPng } from './fixtures.mjs';

const CURRENT = 'vernadil_cv_didactic_final_v3';

async function show(page, panel) {
  await page.click(`#nav [data-panel="${panel}"]`);
  await settle(page);
}

async function waitFor(check, what, timeout = 20000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    if (await check()) return;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

const noticeText = page => page.$eval('#storeNotice', el => (el.hidden ? '' : el.textContent));
const dialogs = page => page.evaluate(() => window.__dialogs);

test('a second start brings the first window forward and ends: never two writers', async () => {
  const app = await startApp();
  await typeInto(app.page, '#fullName', 'Prima fereastră');
  const second = spawn(BIN, [], { env: programEnv(app.home), stdio: ['ignore', 'ignore', 'pipe'] });
  const code = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => { second.kill('SIGKILL'); reject(new Error('the second start did not end')); }, 20000);
    second.once('exit', c => { clearTimeout(timer); resolve(c); });
  });
  assert.equal(code, 0);
  await waitFor(() => app.proc.stderrText.includes('a second start handed over to this window'), 'the hand-over');
  // The first window goes on working and saving.
  await typeInto(app.page, '#location', 'Brașov');
  await stopApp(app);
  const stored = storedDocument(app.home);
  assert.equal(stored.profile.fullName, 'Prima fereastră');
  assert.equal(stored.profile.location, 'Brașov');
});

test('a renderer that ends right after typing loses nothing: the page is drawn again from memory', async () => {
  const app = await startApp();
  await typeInto(app.page, '#fullName', 'Scris înainte de oprire');
  // The store is changed behind the program's back: a page drawn from the store would show this.
  sql(app.home, `UPDATE kv SET value = json_set(value, '$.profile.fullName', 'Din fișier') WHERE key = '${CURRENT}'`);
  const session = await app.page.target().createCDPSession();
  session.send('Page.crash').catch(() => {});
  let page = null;
  await waitFor(async () => {
    page = (await app.browser.pages()).find(p => p.url().startsWith('app://')) || null;
    if (!page) return false;
    try {
      return await page.evaluate(() => document.documentElement.dataset.ready === '1');
    } catch {
      return false;
    }
  }, 'the page loaded again');
  assert.equal(await page.$eval('#fullName', el => el.value), 'Scris înainte de oprire');
  await stopApp(app);
  assert.equal(storedDocument(app.home).profile.fullName, 'Scris înainte de oprire');
});

test('a damaged store keeps every annex over later starts and its document can be recovered', async () => {
  let app = await startApp();
  const { home } = app;
  const png = path.join(home, 'diploma.png');
  makePng(png, 320, 200, (x, y) => [x % 256, y % 256, 120]);
  await typeInto(app.page, '#fullName', 'Ana Dinainte');
  await show(app.page, 'criteria');
  await recordToasts(app.page);
  await chooseFiles(app, '#addAttachmentsBtn', [png]);
  await waitForToast(app.page, 'O anexă a fost importată.');
  await stopApp(app);
  const [annexId] = Object.keys(storedAnnexes(home));
  assert.ok(annexId);
  // Damage a page of the file that is not the document's own row: the check fails, the row stays.
  sql(home, `CREATE TABLE umplutura(x); WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 2000)
             INSERT INTO umplutura SELECT randomblob(500) FROM c; PRAGMA wal_checkpoint(TRUNCATE);`);
  const size = fs.statSync(storePath(home)).size;
  const fd = fs.openSync(storePath(home), 'r+');
  fs.writeSync(fd, Buffer.alloc(8192, 0xff), 0, 8192, Math.floor(size / 2));
  fs.closeSync(fd);

  app = await startApp({ home });
  const notice = await noticeText(app.page);
  assert.match(notice, /Un fișier de date local deteriorat a fost păstrat separat, neatins: .*vernadil-cv-didactic\.sqlite\.damaged-/);
  assert.equal(await app.page.$eval('#fullName', el => el.value), '');
  await typeInto(app.page, '#location', 'Sinaia');
  app = await restartApp(app);  // the second start: a fresh, empty document is saved meanwhile
  await sleep(700);
  assert.ok(storedAnnexes(home)[annexId], 'the annex bytes are kept while the damaged file lies aside');
  assert.match(await noticeText(app.page), /Documentul din el poate fi recuperat/);
  await recordToasts(app.page);
  await app.page.click('#storeNotice [data-op="recoverDamagedDocument"]');
  await settle(app.page);
  assert.equal(await app.page.$eval('#fullName', el => el.value), 'Ana Dinainte');
  assert.equal(await noticeText(app.page), '');
  await show(app.page, 'criteria');
  assert.equal(await app.page.$$eval('#attachmentsList .annex-row', rs => rs.length), 1);
  assert.equal(await app.page.$$eval('#attachmentsList .annex-missing', rs => rs.length), 0);
  await stopApp(app);
  assert.equal(storedDocument(home).profile.fullName, 'Ana Dinainte');
});

test('a stored document that cannot be read is kept, not saved over, until the teacher sets it aside', async () => {
  const home = tempHome();
  seedDocument(home, {}, CURRENT);
  sql(home, `UPDATE kv SET value = '{stricat' WHERE key = '${CURRENT}'`);
  const app = await startApp({ home });
  assert.match(await noticeText(app.page), /Documentul salvat nu a putut fi citit/);
  await typeInto(app.page, '#fullName', 'Lucru nou');
  await sleep(900);  // past the silent save
  assert.equal(sql(home, `SELECT value FROM kv WHERE key='${CURRENT}'`), '{stricat');
  await app.page.click('#storeNotice [data-op="setAsideUnreadableDocument"]');
  await settle(app.page);
  const kept = fs.readdirSync(dataDir(home)).filter(f => f.startsWith('document-nelizibil-'));
  assert.equal(kept.length, 1);
  assert.equal(fs.readFileSync(path.join(dataDir(home), kept[0]), 'utf8'), '{stricat');
  await waitFor(() => storedDocument(home)?.profile?.fullName === 'Lucru nou', 'the save after setting aside');
  assert.equal(await noticeText(app.page), '');
  await stopApp(app);
});

test('an import checks the file, then asks before replacing work; {} and a file nested too deep are refused unasked', async () => {
  const app = await startApp();
  const { home, page } = app;
  await typeInto(page, '#fullName', 'Munca mea');
  const empty = path.join(home, 'gol.json');
  fs.writeFileSync(empty, '{}');
  await chooseFiles(app, '#importJsonBtn', [empty]);
  await page.waitForFunction(() => window.__dialogs.some(d => d[0] === 'alert'), { timeout: 30000 });
  // The file is read through before she is asked: one that cannot replace her work is refused.
  assert.deepEqual(await dialogs(page), [['alert', 'Fișierul nu conține datele unui CV.']]);
  assert.equal(await page.$eval('#fullName', el => el.value), 'Munca mea');

  const deep = path.join(home, 'adanc.json');
  fs.writeFileSync(deep, '['.repeat(100000) + ']'.repeat(100000));
  await page.evaluate(() => { window.__dialogs = []; });
  await chooseFiles(app, '#importJsonBtn', [deep]);
  await page.waitForFunction(() => window.__dialogs.some(d => d[0] === 'alert'), { timeout: 30000 });
  assert.deepEqual(await dialogs(page),
    [['alert', 'Fișierul cuprinde mai mult decât încape într-un CV (fișierul are mai mult de 256 niveluri).']]);

  // Declined, nothing is read and nothing changes.
  const other = path.join(home, 'alt.json');
  fs.writeFileSync(other, JSON.stringify({ profile: { fullName: 'Din fișier' } }));
  await page.evaluate(() => { window.__dialogs = []; window.confirm = m => { window.__dialogs.push(['confirm', m]); return false; }; });
  await chooseFiles(app, '#importJsonBtn', [other]);
  await sleep(500);
  await settle(page);
  assert.equal(await page.$eval('#fullName', el => el.value), 'Munca mea');
  await stopApp(app);
  assert.equal(storedDocument(home).profile.fullName, 'Munca mea');
});

test('a picture bomb is refused at import and left out of a Word export without decoding it', async () => {
  const app = await startApp();
  const { home, page } = app;
  const bomb = path.join(home, 'bomba.png');
  const bytes = makeBombPng(bomb, 15000, 15000);
  await show(page, 'criteria');
  await recordToasts(page);
  await chooseFiles(app, '#addAttachmentsBtn', [bomb]);
  await waitForToast(page, 'Nicio anexă nu a fost importată.');
  assert.ok((await page.evaluate(() => window.__toasts))
    .includes('Fișierul bomba.png are prea mulți pixeli (15000 × 15000) și nu a fost importat.'));
  // The same picture inside a data file reaches the annex store undecoded; the Word export leaves
  // it out and the program stays up.
  const file = path.join(home, 'cu-bomba.json');
  fs.writeFileSync(file, JSON.stringify({
    profile: { fullName: 'Ana Bomba' },
    attachments: [{ id: 'b1', name: 'bomba.png', type: 'image/png', size: bytes.length, includeInCv: true,
      showImage: true, dataUrl: 'data:image/png;base64,' + bytes.toString('base64') }],
  }));
  await chooseFiles(app, '#importJsonBtn', [file]);
  await waitForToast(page, 'Datele și anexele disponibile au fost importate.');
  assert.ok(storedAnnexes(home).b1);
  // The preview's annex page does not get the picture, which the engine would decode whole: the
  // page stays responsive and shows the picture's alternative text.
  await show(page, 'preview');
  await page.waitForFunction(() => {
    const img = document.querySelector('#cvPaper .annex-page img');
    return img && img.complete && img.naturalWidth === 0;
  }, { timeout: 10000 });
  await page.click('#wordBtn');
  await page.waitForFunction(() => !document.getElementById('wordBtn').disabled, { timeout: 120000 });
  const docx = readDownloads(home).find(f => f.endsWith('.docx'));
  assert.ok(docx, readDownloads(home).join(', '));
  const entries = execFileSync('python3', ['-m', 'zipfile', '-l', path.join(downloadsDir(home), docx)], { encoding: 'utf8' });
  assert.deepEqual(entries.match(/word\/media\/\S+/g), ['word/media/image1.png']);  // the logo alone
  assert.match(fs.readFileSync(path.join(dataDir(home), 'vernadil-cv-didactic.log'), 'utf8'), /are prea mulți pixeli/);
  await stopApp(app);
});

test('the page runs only the program\'s scripts and reaches nothing outside the program', async () => {
  // A server on this machine that counts what reaches it.
  let hits = 0;
  const server = http.createServer((req, res) => { hits++; res.end('secret'); });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/secret`;
  const app = await startApp();
  const { page } = app;
  const outcome = await page.evaluate(async url => {
    // An inline script, as injected markup would bring, does not run.
    window.__ran = false;
    const script = document.createElement('script');
    script.textContent = 'window.__ran = true;';
    document.body.appendChild(script);
    let fetched;
    try {
      await fetch(url);
      fetched = 'answered';
    } catch {
      fetched = 'refused';
    }
    const image = new Image();
    image.src = url + '.png';
    await new Promise(resolve => { image.onload = image.onerror = resolve; });
    return { ran: window.__ran, fetched };
  }, url);
  assert.deepEqual(outcome, { ran: false, fetched: 'refused' });
  assert.equal(hits, 0);
  server.close();
  // The window never shows a page other than the program's.
  await page.evaluate(() => { location.href = 'data:text/html,<h1>altceva</h1>'; });
  await sleep(500);
  assert.ok(page.url().startsWith('app://localhost/'), page.url());
  assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), '1');
  await stopApp(app);
});
