// Texts without end: a pasted book is cut to its field's bound with a notice and the window keeps
// answering; a stored document holding one is cut at the start; a long link wraps in the sheet.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  startApp, stopApp, restartApp, settle, recordToasts, waitForToast, storedDocument, seedDocument, tempHome,
  screenshot,
} from './harness.mjs';

const LONG = 20000;
const paste = (page, selector, text) => page.$eval(selector, (el, t) => {
  el.focus();
  el.value = t;
  el.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
}, text);

test('a 5 MB paste into "Despre mine" is cut to 20,000 characters with a notice, and kept so', async () => {
  const app = await startApp();
  const { page } = app;
  await recordToasts(page);
  await paste(page, '#summary', 'Predare interactivă. '.repeat(250000));  // 5.25 MB
  await settle(page);
  await page.waitForFunction(() => window.__toasts.some(t => /a fost scurtat la 20\.000 de caractere/.test(t)));
  assert.match((await page.evaluate(() => window.__toasts)).at(-1),
    /^Textul din „Profil \/ „Despre mine”” a fost scurtat la 20\.000 de caractere, cât încape în câmpul său\.$/);
  assert.equal(await page.$eval('#summary', el => el.value.length), LONG);
  // The window answers: the next keystroke is drawn in the sheet.
  await page.click('#nav-preview');
  await settle(page);
  assert.equal(await page.$eval('#cvPaper', el => el.textContent.includes('Predare interactivă.')), true);
  const again = await restartApp(app);
  assert.equal(storedDocument(again.home).profile.summary.length, LONG);
  assert.equal(await again.page.$eval('#summary', el => el.value.length), LONG);
  await stopApp(again);
});

test('a stored book is cut at the start with a notice; a long link wraps inside the sheet', async () => {
  const home = tempHome();
  const link = 'https://drive.google.com/file/d/' + '1AbCdEfGhIjKlMnOpQrStUvWxYz0123456789'.repeat(2) + '/view?usp=sharing';
  seedDocument(home, {
    profile: { fullName: 'Ana Pop', summary: 'x'.repeat(3 * 1024 * 1024) },
    achievements: [{ id: 'r1', type: 'Proiect educațional', title: 'Proiect', details: `Materiale: ${link}`, link }],
  });
  const app = await startApp({ home, waitReady: false });
  const { page } = app;
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
  assert.match(await page.$eval('#toast', el => el.textContent),
    /Un text mai lung decât încape în câmpul său a fost scurtat \(cel mult 20\.000 de caractere/);
  assert.equal(await page.$eval('#summary', el => el.value.length), LONG);

  await page.click('#nav-preview');
  await settle(page);
  const overflow = await page.$eval('#cvPaper', paper => {
    for (const el of paper.querySelectorAll('*')) el.style.contentVisibility = 'visible';
    // The boxes of the text itself: an element keeps its width while its text runs past it.
    const edge = paper.getBoundingClientRect().right;
    const walker = document.createTreeWalker(paper, NodeFilter.SHOW_TEXT);
    const past = [];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const range = document.createRange();
      range.selectNodeContents(node);
      if ([...range.getClientRects()].some(r => r.right > edge + 0.5)) past.push(node.textContent.slice(0, 40));
    }
    return past;
  });
  await screenshot(page, 'bounds-long-link.png');
  assert.equal(await page.$eval('#cvPaper', el => el.textContent.includes('view?usp=sharing')), true);
  assert.deepEqual(overflow, []);
  await stopApp(app);
});
