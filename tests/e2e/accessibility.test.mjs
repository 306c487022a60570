// Accessibility of the real program: axe-core's WCAG 2.1 A and AA rules on every panel of a filled
// CV, then with the preview, the legal window and the framing dialog shown in turn; the dialogs
// used from the keyboard alone; the names assistive technology reads for generated controls.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import {
  startApp, stopApp, settle, stubDialogs, chooseFiles, chooseNext, recordToasts, waitForToast, screenshot, typeInto, storedDocument,
} from './harness.mjs';
import { makePdf, makePng } from './fixtures.mjs';

const AXE_SOURCE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const PANELS = ['profile', 'experience', 'library', 'education', 'criteria', 'preview'];
const SCREENSHOT_PANELS = ['profile', 'experience'];

// The violations axe-core finds in what the page shows, as [rule, impact, node count, first targets].
async function axeViolations(page) {
  await page.evaluate(source => { if (!window.axe) (0, eval)(source); }, AXE_SOURCE);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
      resultTypes: ['violations'],
    });
    return result.violations.map(v => ({
      rule: v.id, impact: v.impact, count: v.nodes.length,
      targets: v.nodes.slice(0, 3).map(n => `${n.target.join(' ')}: ${n.failureSummary.split('\n')[1] || ''}`),
    }));
  });
}

function serious(violations) {
  return violations.filter(v => v.impact === 'serious' || v.impact === 'critical');
}

async function show(page, panel) {
  await page.click(`#nav [data-panel="${panel}"]`);
  await settle(page);
}

// A CV with something in every generated list: the complete CV, a language, studies, an
// achievement, a ticked library card and criterion, a picture and a PDF annex.
async function fillCv(app) {
  const { page, home } = app;
  await recordToasts(page);
  await page.click('#generateCvBtn');
  await settle(page);
  await show(page, 'education');
  for (const button of ['#addEducationBtn', '#addAchievementBtn', '#addLanguageBtn']) {
    await page.click(button);
    await settle(page);
  }
  await show(page, 'library');
  await page.click('#libraryList .lib-card input[type=checkbox]');
  await settle(page);
  await show(page, 'criteria');
  await page.click('#criteriaGrid .criterion input[type=checkbox]');
  await settle(page);
  const png = path.join(home, 'diploma.png');
  makePng(png, 320, 200, (x, y) => [x % 256, y % 256, 120]);
  const pdf = path.join(home, 'adeverinta.pdf');
  makePdf(pdf, 20000, { label: 'Adeverinta' });
  await chooseFiles(app, '#addAttachmentsBtn', [png, pdf]);
  await waitForToast(page, '2 anexe au fost importate.');
  await settle(page);
}

test('no serious or critical WCAG 2.1 A/AA violation on any panel, nor with a dialog open', async t => {
  const app = await startApp();
  const { page, home } = app;
  await fillCv(app);
  const found = {};
  for (const panel of PANELS) {
    await show(page, panel);
    found[panel] = await axeViolations(page);
    if (SCREENSHOT_PANELS.includes(panel)) await screenshot(page, `a11y-${panel}.png`);
  }

  await page.click('#legalBtn');
  await settle(page);
  assert.equal(await page.$eval('#legalModal', el => el.open), true);
  found.legal = await axeViolations(page);
  await page.click('#closeLegal');
  await settle(page);

  await show(page, 'profile');
  const photo = path.join(home, 'portret.png');
  makePng(photo, 300, 400, (x, y) => [x % 256, y % 256, 90]);
  await chooseFiles(app, '#photoBtn', [photo]);
  await page.waitForFunction(() => document.getElementById('photoCropModal').open);
  found.framing = await axeViolations(page);
  await page.click('#photoCropCancel');
  await settle(page);

  for (const [where, violations] of Object.entries(found)) {
    t.diagnostic(`${where}: ${violations.map(v => `${v.rule} (${v.impact}) ×${v.count}`).join(', ') || 'none'}`);
  }
  const failing = Object.entries(found).filter(([, v]) => serious(v).length);
  assert.deepEqual(failing.map(([where, v]) => [where, serious(v)]), []);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});

const focused = page => page.evaluate(() => document.activeElement && document.activeElement.id);
const focusInside = (page, dialog) => page.$eval(dialog, d => d.contains(document.activeElement));
const isShown = (page, dialog) => page.$eval(dialog, d => d.open && d.classList.contains('open'));

// Tab walks the dialog's controls and never leaves it; the page behind takes no focus.
async function assertFocusKeptIn(page, dialog) {
  for (let i = 0; i < 10; i++) {
    await page.keyboard.press('Tab');
    assert.equal(await focusInside(page, dialog), true, `${dialog}: Tab ${i + 1} left it for ${await focused(page)}`);
  }
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focusInside(page, dialog), true, `${dialog}: Shift+Tab`);
  await page.$eval('#fullName', el => el.focus());
  assert.equal(await focusInside(page, dialog), true, `${dialog}: the page behind took the focus`);
}

test('each dialog opens from the keyboard, keeps the focus, closes with Escape and Enter, gives the focus back', async () => {
  const app = await startApp();
  const { page, home } = app;
  await recordToasts(page);

  // The legal window: Enter on its button opens it with the focus on "Închide"; Escape closes it;
  // Enter on "Închide" closes it too. Either way the focus is back on the button.
  for (const closeKey of ['Escape', 'Enter']) {
    await page.focus('#legalBtn');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await isShown(page, '#legalModal'), true);
    assert.equal(await focused(page), 'closeLegal');
    if (closeKey === 'Escape') await assertFocusKeptIn(page, '#legalModal');
    await page.focus('#closeLegal');
    await page.keyboard.press(closeKey);
    await settle(page);
    assert.equal(await page.$eval('#legalModal', d => d.open || d.classList.contains('open')), false, closeKey);
    assert.equal(await focused(page), 'legalBtn', closeKey);
  }

  // The framing dialog: opened by Enter on the photo button, the focus on the zoom, which the
  // arrows move; Escape cancels (no photo), Enter applies (the photo is kept).
  const photo = path.join(home, 'portret.png');
  makePng(photo, 300, 400, (x, y) => [x % 256, y % 256, 90]);
  for (const closeKey of ['Escape', 'Enter']) {
    chooseNext(home, [photo]);
    await page.focus('#photoBtn');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('photoCropModal').open);
    assert.equal(await isShown(page, '#photoCropModal'), true);
    assert.equal(await focused(page), 'photoZoom');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.$eval('#photoZoom', el => el.value), '101');
    if (closeKey === 'Escape') {
      await assertFocusKeptIn(page, '#photoCropModal');
      await page.focus('#photoZoom');
    }
    await page.keyboard.press(closeKey);
    if (closeKey === 'Enter') await waitForToast(page, 'Fotografia a fost încadrată și adăugată în CV.');
    await settle(page);
    assert.equal(await page.$eval('#photoCropModal', d => d.open || d.classList.contains('open')), false, closeKey);
    assert.equal(await focused(page), 'photoBtn', closeKey);
    assert.equal(await page.$eval('#photoThumb', el => !!el.querySelector('img')), closeKey === 'Enter');
  }
  await page.click('#saveBtn');
  await settle(page);
  assert.match(storedDocument(home).profile.photo, /^data:image\/jpeg;base64,/);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});

// The role and name the engine's accessibility tree gives an element.
async function accessible(page, selector) {
  const handle = await page.$(selector);
  assert.ok(handle, selector);
  const node = await page.accessibility.snapshot({ root: handle, interestingOnly: false });
  return node && { role: node.role, name: node.name };
}

test('generated controls are named after what they act on; navigation, panels and notifications are marked', async () => {
  const app = await startApp();
  const { page, home } = app;
  await fillCv(app);
  await show(page, 'experience');
  const jobId = (await page.$eval('#jobsList .job-card', el => el.id)).slice('job-'.length);
  const card = `#job-${jobId}`;
  await typeInto(page, `${card}-role`, 'Profesor');
  await typeInto(page, `${card}-institution`, 'Școala Gimnazială nr. 5');
  const post = 'Profesor – Școala Gimnazială nr. 5';
  assert.deepEqual(await accessible(page, `${card}-delete`), { role: 'button', name: `Șterge experiența ${post}` });
  assert.deepEqual(await accessible(page, `${card}-up`), { role: 'button', name: `Mută mai sus experiența ${post}` });
  assert.deepEqual(await accessible(page, `${card}-down`), { role: 'button', name: `Mută mai jos experiența ${post}` });
  assert.deepEqual(await accessible(page, `${card}-add`), { role: 'button', name: `Adaugă activitate proprie la experiența ${post}` });
  assert.deepEqual(await accessible(page, card), { role: 'article', name: 'Profesor Școala Gimnazială nr. 5' });
  const activity = await page.$eval(`${card}-activities .job-activity`, el => [
    el.querySelector('.job-activity-head span').textContent, el.querySelector('textarea').id,
  ]);
  assert.deepEqual(await accessible(page, `${card}-activities .job-activity .act-delete`),
    { role: 'button', name: `Șterge activitatea ${activity[0]}` });
  assert.deepEqual(await accessible(page, `#${activity[1]}`), { role: 'textbox', name: activity[0] });
  assert.equal((await accessible(page, `${card}-roles .role-group`)).role, 'group');
  assert.equal((await accessible(page, `${card}-roles .level-switch [aria-pressed="true"]`)).name, 'Detaliat');

  // The active navigation entry, and the panel shown is a region named by its heading.
  assert.deepEqual(await page.$$eval('#nav [aria-current]', els => els.map(e => [e.id, e.getAttribute('aria-current')])),
    [['nav-experience', 'page']]);
  assert.deepEqual(await accessible(page, '#panel-experience'), { role: 'region', name: 'Experiență profesională' });
  await show(page, 'library');
  assert.deepEqual(await page.$$eval('#nav [aria-current]', els => els.map(e => e.id)), ['nav-library']);
  assert.deepEqual(await accessible(page, '#panel-library'), { role: 'region', name: 'Bibliotecă profesională' });

  const cardTitle = await page.$eval('#libraryList .lib-card h4', el => el.textContent);
  assert.deepEqual(await accessible(page, '#libraryList .lib-card input[type=checkbox]'),
    { role: 'checkbox', name: `Selectez această activitate: ${cardTitle}` });
  assert.deepEqual(await accessible(page, '#librarySelectionStatus .lib-token button'),
    { role: 'button', name: `Elimină selecția: ${cardTitle}` });
  const entry = await page.$eval('#selectedActivities .sel-act', el => [el.id, el.querySelector('strong').textContent]);
  assert.deepEqual(await accessible(page, `#${entry[0]}`), { role: 'group', name: entry[1] });
  assert.deepEqual(await accessible(page, `#${entry[0]} .act-delete`), { role: 'button', name: `Șterge activitatea ${entry[1]}` });

  await show(page, 'education');
  const language = await page.$eval('#languageRows .lang-row', el => el.id);
  await typeInto(page, `#${language}-language`, 'Engleză');
  assert.deepEqual(await accessible(page, `#${language}-delete`), { role: 'button', name: 'Șterge limba Engleză' });

  await show(page, 'criteria');
  assert.deepEqual(await accessible(page, '#attachmentsList .annex-row:nth-child(1)'), { role: 'group', name: 'diploma.png' });
  assert.deepEqual(await accessible(page, '#attachmentsList .annex-row:nth-child(1) button[data-op="removeAttachment"]'),
    { role: 'button', name: 'Șterge anexa diploma.png' });
  assert.deepEqual(await accessible(page, '#attachmentsList .annex-row:nth-child(2) input[data-field="description"]'),
    { role: 'textbox', name: 'Descrierea anexei adeverinta.pdf' });

  // Notifications are read out politely, each new one alone.
  assert.deepEqual(await page.$eval('#toast', el => ['role', 'aria-live', 'aria-atomic', 'aria-relevant'].map(a => el.getAttribute(a))),
    ['status', 'polite', 'false', 'additions']);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});

test('behind an open dialog nothing is exposed; the skip link leads to the panel; links and post titles tell what they are', async () => {
  const app = await startApp();
  const { page, home } = app;
  // "Salt la conținut" is the first Tab stop of a page just loaded; it puts the next Tab on the
  // panel's first field.
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
  await stubDialogs(page);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Salt la conținut');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'fullName');

  await page.click('#generateCvBtn');
  await settle(page);
  await show(page, 'experience');
  const title = await page.$eval('#jobsList .job-card strong', el => el.id);
  assert.equal((await accessible(page, `#${title}`)).role, 'heading');
  // The sheet's sections are headings, and its languages a table.
  await show(page, 'education');
  await page.click('#addLanguageBtn');
  await settle(page);
  await typeInto(page, '#languageRows input[data-field="language"]', 'Engleză');
  await show(page, 'preview');
  const sheet = await page.$eval('#cvPaper', paper => {
    for (const el of paper.querySelectorAll('#cvEuro > *')) el.style.contentVisibility = 'visible';
    return [...paper.querySelectorAll('.euro-sec')].map(el => el.id || (el.id = `sec-${Math.random().toString(36).slice(2)}`));
  });
  assert.ok(sheet.length >= 3, `${sheet.length} sections`);
  assert.deepEqual(await accessible(page, `#${sheet[0]}`),
    { role: 'heading', name: await page.$eval(`#${sheet[0]}`, el => el.textContent) });
  assert.equal((await accessible(page, '#cvPaper table.euro-lang')).role, 'table');
  await show(page, 'experience');

  // The legal window open over the experience panel: the tree holds the dialog alone (and the
  // notices' live region, which stays heard).
  await page.focus('#legalBtn');
  await page.keyboard.press('Enter');
  await settle(page);
  const nodes = tree => [tree, ...(tree.children || []).flatMap(nodes)].map(n => `${n.role} ${n.name}`);
  const inDialog = new Set(nodes(await page.accessibility.snapshot({ root: await page.$('#legalModal'), interestingOnly: false })));
  const exposed = nodes(await page.accessibility.snapshot()).slice(1);
  assert.deepEqual(exposed.filter(n => !inDialog.has(n) && !n.startsWith('status')), []);
  const links = await page.$$eval('#legalSources a', els => els.map(el => el.id || (el.id = `legal-${Math.random().toString(36).slice(2)}`)));
  const names = [];
  for (const id of links) names.push((await accessible(page, `#${id}`)).name);
  assert.equal(new Set(names).size, links.length, names.join(' | '));
  assert.ok(names.every(n => n.startsWith('Deschide sursa oficială: ')), names[0]);
  await page.keyboard.press('Escape');
  await settle(page);
  assert.equal(await page.$eval('#legalModal', d => d.open), false);
  assert.deepEqual(await accessible(page, '#nav-profile'), { role: 'button', name: 'Date & obiectiv' });
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});
