// The program starts and shows its page; when it cannot start it says so on stderr and ends with
// a failure status.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { BIN, tempHome, seedDocument, settle, sleep, startApp, stopApp } from './harness.mjs';

const MESSAGE = 'eroare la pornirea aplicației Vernadil ZE Vuveveze';

function run(env) {
  const base = { ...process.env, HOME: tempHome() };
  delete base.DISPLAY;
  delete base.WAYLAND_DISPLAY;
  return spawnSync(BIN, [], { env: { ...base, ...env }, encoding: 'utf8', timeout: 60000 });
}

test('starts: the page is ready, the profile panel shown, and closing the window ends it with status 0', async () => {
  const app = await startApp();
  const [title, panel] = await app.page.evaluate(() =>
    [document.title, document.querySelector('.panel.active')?.id]);
  assert.equal(title, 'Vernadil – ZE Vuveveze');
  assert.equal(panel, 'panel-profile');
  assert.equal(await stopApp(app), 0);
});

// The page as drawn: the markup of every element (the label links the page adds itself left out)
// and the value of every control.
function pageState(page) {
  return page.evaluate(() => ({
    markup: document.body.innerHTML.replace(/ (for|id)="fld_[a-z0-9]+"/g, ''),
    controls: Array.from(document.querySelectorAll('input, textarea, select'),
      el => [el.id, el.type === 'checkbox' ? el.checked : el.value]),
  }));
}

test('the page arrives drawn: the start-up answer brings only the panels not shown, and what it showed is what the start-up draws', async () => {
  const home = tempHome();
  seedDocument(home, {
    profile: { fullName: 'Ionescu <Ana> & „Maria”', teachingProfile: 'primary', targetCv: 'mobility', summary: '\nDouă\nrânduri' },
    languageEntries: [{ id: 'l1', language: 'Engleză', level: 'B2' }],
    education: [{ id: 'e1', type: 'Studii universitare', title: 'Licență', institution: 'Universitatea din Iași', details: 'a\nb' }],
    settings: { documentTitle: 'Dosar', descriptionStyle: 'paragraph', compactMode: true, numberPages: false },
    digitalSkillsOther: 'Canva',
  });
  const app = await startApp({ home });
  try {
    const { page } = app;
    // The start-up's change (the first post) saved before the reload: its time is in the page served.
    await page.waitForFunction(() => document.getElementById('savedAt').textContent !== '', { timeout: 10000 });
    // A reload serves the page again; the changes of its content are watched from the moment the
    // markup is parsed until the start-up's answer has been applied.
    await page.evaluateOnNewDocument(() => {
      window.__changes = [];
      document.addEventListener('DOMContentLoaded', () => {
        new MutationObserver(records => {
          for (const r of records) {
            if (r.type === 'attributes' && ['for', 'id'].includes(r.attributeName)) continue;  // label links
            window.__changes.push(r.type + ' ' + (r.target.id || r.target.nodeName) + ' ' + (r.attributeName || ''));
          }
        }).observe(document.body, { childList: true, subtree: true, characterData: true, attributes: true });
      });
    });
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
    // The shown panel came finished; the others come in the answer, each in one piece.
    assert.deepEqual(await page.evaluate(() => window.__changes),
      ['experience', 'library', 'education', 'criteria', 'preview'].map(panel => `childList panel-${panel} `));
    const served = await pageState(page);
    assert.equal(served.controls.find(([id]) => id === 'fullName')[1], 'Ionescu <Ana> & „Maria”');
    assert.equal(served.controls.find(([id]) => id === 'summary')[1], '\nDouă\nrânduri');
    assert.equal(served.controls.find(([id]) => id === 'compactMode')[1], true);
    assert.equal(served.controls.find(([id]) => id === 'descriptionStyle')[1], 'paragraph');
    // The start-up dispatched again draws the whole page: nothing differs from what was served.
    await page.evaluate(() => window.view.dispatch('startup'));
    await settle(page);
    await sleep(300);  // the labels linked again
    assert.deepEqual(await pageState(page), served);
  } finally {
    await stopApp(app);
  }
});

test('what is typed between the first paint and the scripts reaches the document', async () => {
  const app = await startApp();
  try {
    const { page } = app;
    // The page is parsed and painted before its scripts arrive: a name typed then is only in the field.
    const early = await page.evaluateOnNewDocument(() => {
      document.addEventListener('DOMContentLoaded', () => {
        const name = document.getElementById('fullName');
        if (name) name.value = 'Scris devreme';
      });
    });
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
    await settle(page);
    // Served again from the core's document, the page shows it.
    await page.removeScriptToEvaluateOnNewDocument(early.identifier);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
    assert.equal(await page.$eval('#fullName', el => el.value), 'Scris devreme');
  } finally {
    await stopApp(app);
  }
});

test('no display: the start-up failure message and a failure status', () => {
  const r = run({ QT_QPA_PLATFORM: 'xcb' });
  assert.notEqual(r.status, 0);
  assert.ok(r.stderr.includes(MESSAGE + ': '), r.stderr);
});

test('no web engine: the start-up failure message and a failure status', () => {
  const r = run({ QT_QPA_PLATFORM: 'offscreen', QTWEBENGINEPROCESS_PATH: '/nonexistent/QtWebEngineProcess' });
  assert.notEqual(r.status, 0);
  assert.ok(r.stderr.includes(MESSAGE + ': '), r.stderr);
});
