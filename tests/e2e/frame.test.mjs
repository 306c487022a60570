// The frame in the real program: window, navigation, notifications, label association.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, stopApp, settle, screenshot, sleep, toastText, toastLines } from './harness.mjs';

let app;
before(async () => { app = await startApp(); });
after(async () => { if (app) await stopApp(app); });

test('the window opens at 1440×900 with the product title', async () => {
  const { page } = app;
  const [w, h, title] = await page.evaluate(() => [innerWidth, innerHeight, document.title]);
  assert.equal(w, 1440);
  assert.equal(h, 900);
  assert.equal(title, 'Vernadil – ZE Vuveveze');
  const file = await screenshot(page, 'frame-1440x900.png');
  assert.ok(file.endsWith('.png'));
});

test('each navigation button shows its panel with its title and subtitle', async () => {
  const { page } = app;
  const expected = [
    ['experience', 'Experiență profesională', 'Adăugați toate locurile de muncă și funcțiile relevante.'],
    ['library', 'Bibliotecă profesională', 'Adăugați activități individuale și editați conținutul generat.'],
    ['education', 'Studii și competențe', 'Completați formarea, proiectele, publicațiile și competențele.'],
    ['criteria', 'Criterii și dovezi', 'Transformați criteriile bifate în conținut profesional complet.'],
    ['preview', 'Previzualizare CV', 'Verificați conținutul și exportați documentul.'],
    ['profile', 'Date personale și obiectiv', 'Completați profilul de bază și tipul de CV dorit.'],
  ];
  for (const [key, title, sub] of expected) {
    // A click on the badge inside the button counts as a click on the button.
    await page.click(`#nav [data-panel="${key}"] .num`);
    await settle(page);
    const state = await page.evaluate(k => ({
      title: document.getElementById('pageTitle').textContent,
      sub: document.getElementById('pageSub').textContent,
      visible: [...document.querySelectorAll('section.panel')]
        .filter(s => getComputedStyle(s).display !== 'none' && getComputedStyle(s).visibility !== 'hidden').map(s => s.id),
      active: [...document.querySelectorAll('#nav button.active')].map(b => b.dataset.panel),
    }), key);
    assert.deepEqual(state, { title, sub, visible: [`panel-${key}`], active: [key] });
  }
});

test('opening the preview draws the sheet, and keeps it while nothing changes', async () => {
  const { page } = app;
  await page.click('#nav [data-panel="preview"]');
  await settle(page);
  assert.ok(await page.$eval('#cvPaper', el => el.querySelector('#cvEuro.euro .euro-head') !== null));
  await page.$eval('#cvEuro', el => { el.firstElementChild.dataset.kept = '1'; });
  await page.click('#nav [data-panel="profile"]');
  await settle(page);
  await page.click('#nav [data-panel="preview"]');
  await settle(page);
  assert.equal(await page.$eval('#cvEuro', el => el.firstElementChild.dataset.kept), '1');
  await page.click('#nav [data-panel="profile"]');
  await settle(page);
});

test('two notifications within 2.6 s: both stay readable, each at least 2.6 s from its arrival', async () => {
  const { page } = app;
  await page.click('#saveBtn');
  await settle(page);
  const first = Date.now();
  await sleep(1000);
  await page.click('#autoTitleBtn');
  await settle(page);
  const second = Date.now();
  // The second joins the first as a line of its own; the newest is last.
  assert.deepEqual((await toastLines(page)).map(l => l.text),
    ['Datele au fost salvate local.', 'Titlul profesional a fost adaptat profilului didactic.']);
  assert.equal(await toastText(page), 'Titlul profesional a fost adaptat profilului didactic.');
  // The first leaves 2.6 s after it came, the second stays its own 2.6 s.
  await page.waitForFunction(() => document.querySelectorAll('#toast .toast-line').length === 1, { timeout: 4000 });
  const firstGone = Date.now() - first;
  assert.ok(firstGone >= 2300 && firstGone < 3400, `first gone after ${firstGone} ms`);
  assert.equal(await toastText(page), 'Titlul profesional a fost adaptat profilului didactic.');
  await page.waitForFunction(() => !document.getElementById('toast').classList.contains('show'), { timeout: 4000 });
  const hiddenAfter = Date.now() - second;
  assert.ok(hiddenAfter >= 2300 && hiddenAfter < 3400, `hidden after ${hiddenAfter} ms`);
});

test('a label without a link gets one, also in markup added later; changes inside the sheet do not count', async () => {
  const { page } = app;
  const linked = await page.evaluate(() => {
    const label = [...document.querySelectorAll('label')].find(l => l.textContent === 'Nume și prenume');
    return label.htmlFor === 'fullName' && label.control === document.getElementById('fullName');
  });
  assert.ok(linked);
  await page.evaluate(() => {
    const box = document.createElement('div');
    box.innerHTML = '<label id="lateLabel">Câmp nou</label><div><input id="" class="late"></div>' +
                    '<label id="emptyLabel">Fără câmp</label><div><p>text</p></div>';
    document.getElementById('panel-experience').appendChild(box);
    const paperBox = document.createElement('div');
    paperBox.innerHTML = '<label id="paperLabel">În foaie</label><input class="paper-input">';
    document.getElementById('cvPaper').appendChild(paperBox);
  });
  await page.waitForFunction(() => document.getElementById('lateLabel').htmlFor !== '', { timeout: 2000 });
  const result = await page.evaluate(() => ({
    late: document.getElementById('lateLabel').htmlFor,
    lateInput: document.querySelector('input.late').id,
    empty: document.getElementById('emptyLabel').htmlFor,
  }));
  assert.match(result.late, /^fld_[0-9a-z]{1,7}$/);
  assert.equal(result.late, result.lateInput);
  assert.equal(result.empty, '');
  // A change inside the sheet alone schedules no pass: the label added there stays unlinked.
  await page.evaluate(() => {
    const l = document.createElement('label');
    l.id = 'paperOnly'; l.textContent = 'x';
    const i = document.createElement('input');
    const paper = document.getElementById('cvPaper');
    paper.appendChild(l); paper.appendChild(i);
  });
  await sleep(300);
  assert.equal(await page.$eval('#paperOnly', l => l.htmlFor), '');
});

// The engine's form filling reads, at every key typed in a text field, every field of the field's
// form, or every field of the page that has none: each text field sits in a small form, so a key
// costs the same on a large CV as on an empty one. The forms are never submitted.
test('every text field sits in a small form, and Enter in a field never reloads the page', async () => {
  const { page } = app;
  await page.click('#nav [data-panel="experience"]');
  await settle(page);
  await page.click('#jobsList [data-op="addCustomActivity"]');
  await settle(page);
  await page.click('#nav [data-panel="education"]');
  await settle(page);
  for (const button of ['#addEducationBtn', '#addAchievementBtn', '#addLanguageBtn']) {
    await page.click(button);
    await settle(page);
  }
  for (const panel of ['library', 'criteria', 'preview', 'profile']) {
    await page.click(`#nav [data-panel="${panel}"]`);
    await settle(page);
  }
  const forms = await page.evaluate(() => {
    // The program's fields (the label test before this one adds fields of its own).
    const typed = [...document.querySelectorAll('input:is([data-op], [data-bind])')]
      .filter(i => !['checkbox', 'radio', 'file', 'hidden', 'range'].includes(i.type));
    return {
      typed: typed.length,
      formless: typed.filter(i => !i.form).map(i => i.id),
      largest: Math.max(...[...document.forms].map(f => f.elements.length)),
      editor: document.querySelectorAll('#selectedActivities form input').length,
    };
  });
  assert.ok(forms.typed > 30 && forms.editor > 0, JSON.stringify(forms));
  assert.deepEqual(forms.formless, []);
  assert.ok(forms.largest <= 40, JSON.stringify(forms));

  await page.evaluate(() => { window.__samePage = true; });
  for (const [panel, field] of [['profile', '#fullName'], ['library', '#libSearch'], ['education', '#digitalSkillsOther']]) {
    await page.click(`#nav [data-panel="${panel}"]`);
    await settle(page);
    await page.focus(field);
    await page.keyboard.press('Enter');
    await sleep(300);
    assert.equal(await page.evaluate(() => window.__samePage), true, `Enter in ${field} reloaded the page`);
  }
});
