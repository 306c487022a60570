// The preview panel's settings card: stored with the document, and shaping the sheet.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, stopApp, restartApp, settle, typeInto, sleep, seedDocument, tempHome } from './harness.mjs';

test('title, style and compact mode are kept and shape the sheet', async () => {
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
  const after = await sheet();
  assert.ok(after.includes('<div class="euro compact" id="cvEuro">'));
  assert.ok(after.includes('<span id="cvTitle">CV pentru gradație</span><strong>Europass</strong>'));
  assert.equal(after.replace(' compact', '').replace('CV pentru gradație', 'Curriculum vitae'), before);
  await sleep(700);
  app = await restartApp(app);
  const settings = await app.page.evaluate(() => ({
    title: document.getElementById('documentTitle').value,
    style: document.getElementById('descriptionStyle').value,
    compact: document.getElementById('compactMode').checked,
    criteria: document.getElementById('includeCriteria').checked,
  }));
  assert.deepEqual(settings, { title: 'CV pentru gradație', style: 'paragraph', compact: true, criteria: false });
  await app.page.click('#nav [data-panel="preview"]');
  await settle(app.page);
  assert.equal(await app.page.$eval('#cvPaper', el => el.innerHTML), after);
  await stopApp(app);
});

test('the portrait and annex images reach the sheet through the program, not as data URLs', async () => {
  // A 2×3 PNG and a 4×2 PNG.
  const png23 = 'iVBORw0KGgoAAAANSUhEUgAAAAIAAAADCAIAAAA2iEnWAAAAEElEQVR4nGM4IScHRAwoFABEDQYZFCZhYwAAAABJRU5ErkJggg==';
  const png42 = 'iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEElEQVR4nGM4IScHRwzIHABvCgghBqXSdgAAAABJRU5ErkJggg==';
  const home = tempHome();
  const doc = {
    profile: { fullName: 'Ana', photo: `data:image/png;base64,${png23}` },
    attachments: [
      { id: 'pdf1', name: 'adeverinta.pdf', type: 'application/pdf', size: 10, includeInCv: true, showImage: false },
      { id: 'img/1 ă', name: 'diploma.png', type: 'image/png', size: 70, description: 'Diplomă <i>', includeInCv: true, showImage: true,
        dataUrl: `data:image/png;base64,${png42}` },
    ],
  };
  seedDocument(home, doc);
  const app = await startApp({ home });
  const { page } = app;
  await page.click('#nav [data-panel="preview"]');
  await settle(page);
  await page.waitForFunction(() => [...document.querySelectorAll('#cvPaper img')].every(i => i.complete), { timeout: 5000 });
  const images = await page.$$eval('#cvPaper img', imgs => imgs.map(i => ({
    cls: i.className, src: i.getAttribute('src'), w: i.naturalWidth, h: i.naturalHeight,
  })));
  const photo = images.find(i => i.cls === 'euro-photo');
  assert.match(photo.src, /^\/media\/photo\/[0-9a-f]+$/);
  assert.deepEqual([photo.w, photo.h], [2, 3]);
  const annex = images.find(i => i.src.startsWith('/media/annex/'));
  assert.deepEqual([annex.w, annex.h], [4, 2]);
  assert.ok(images.every(i => !i.src.startsWith('data:')));
  assert.ok(images.find(i => i.cls === 'euro-logo').w > 0);
  const pages = await page.$$eval('#cvPaper .annex-page', ps => ps.map(p => [p.querySelector('h2').textContent, p.querySelector('.annex-caption').textContent]));
  assert.deepEqual(pages, [['Anexa 2', 'Diplomă <i>']]);
  await stopApp(app);
});

test('the sheet, given only what changed, equals the sheet drawn whole by a new page', async () => {
  let app = await startApp();
  let { page } = app;
  const open = async key => { await page.click(`#nav [data-panel="${key}"]`); await settle(page); };
  const sheet = () => page.$eval('#cvPaper', el => el.innerHTML);
  await open('preview');
  await open('profile');
  await typeInto(page, '#fullName', 'Ana Pop');
  await open('experience');
  const box = role => `#jobsList input[data-op="toggleJobRole"][data-role="${role}"]`;
  await page.click(box('homeroom'));
  await page.click(box('ceac'));
  await settle(page);
  await open('preview');
  await open('experience');
  await page.click(box('homeroom'));  // a group leaves the middle of the post
  await page.click('#jobsList button[data-op="addCustomActivity"]');
  await settle(page);
  await typeInto(page, '#jobsList textarea[data-op="updateActivity"]:focus', 'Coordonarea revistei școlii.');
  await open('preview');
  const changed = await sheet();
  assert.ok(changed.includes('Ana Pop') && changed.includes('Coordonarea revistei școlii.'));
  assert.ok(!changed.includes('Profesor diriginte'));
  await sleep(700);
  app = await restartApp(app);
  page = app.page;
  await open('preview');
  assert.equal(await sheet(), changed);
  await stopApp(app);
});
