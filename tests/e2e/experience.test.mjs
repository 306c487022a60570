// The experience panel in the real program: posts added, named, moved and deleted; capacities
// ticked and their activities generated at two levels; an activity edited in place; the current
// flag; the preview; everything back after a restart; and the room a post's activities hold
// before the engine draws them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {
  startApp, stopApp, restartApp, settle, typeInto, stubDialogs, storedDocument, screenshot, sleep, clickSeen, sheetText,
  tempHome, seedDocument,
} from './harness.mjs';
import { threePageCv } from './fixtures.mjs';

const cards = page => page.$$eval('#jobsList article.job-card', els => els.map(e => ({
  id: e.id.slice(4),
  title: e.querySelector('.job-head strong').textContent,
  place: e.querySelector('.job-head span').textContent,
  activities: e.querySelectorAll('.job-activity').length,
  groups: [...new Set([...e.querySelectorAll('.job-activity-head span')].map(s => s.textContent))],
  ticked: [...e.querySelectorAll('input[data-op="toggleJobRole"]:checked')].map(b => `${b.dataset.role}:${b.dataset.variant}`),
})));
const card = (id, rest = '') => `#job-${id} ${rest}`;

async function click(page, selector) {
  await clickSeen(page, selector);
  await settle(page);
}
async function tick(page, jobId, role, variant) {
  await click(page, card(jobId, `input[data-role="${role}"][data-variant="${variant}"]`));
}
// Sets a month field's text at once, as a paste does.
async function setMonth(page, selector, value) {
  await page.$eval(selector, (el, v) => { el.value = v; el.dispatchEvent(new Event('input', { bubbles: true })); }, value);
  await settle(page);
}

test('posts, ticked capacities and their activities, from the first click to a restart', async () => {
  let app = await startApp();
  let { page } = app;
  await typeInto(page, '#discipline', 'Matematică');
  await click(page, '#nav [data-panel="experience"]');

  // The first post is there from the start; two more are added.
  let list = await cards(page);
  assert.equal(list.length, 1);
  assert.deepEqual([list[0].title, list[0].place], ['Profesor', 'Instituție necompletată']);
  assert.equal(await page.$eval(card(list[0].id, '.job-activities .empty'), e => e.textContent),
    'Bifați roluri mai sus și activitățile apar automat aici. Puteți adăuga și manual.');
  await click(page, '#addJobBtn');
  await click(page, '#addJobBtn');
  list = await cards(page);
  const [a, b, c] = list.map(x => x.id);
  assert.equal(list.length, 3);
  for (const [id, role, institution] of [[a, 'Profesor A', 'Școala A'], [b, 'Profesor B', 'Școala B'], [c, 'Director C', 'Liceul C']]) {
    await typeInto(page, card(id, '[data-field="role"]'), role);
    await typeInto(page, card(id, '[data-field="institution"]'), institution);
  }
  // The header follows the typing, and the criteria selector names the posts.
  assert.deepEqual((await cards(page)).map(x => `${x.title} / ${x.place}`),
    ['Profesor A / Școala A', 'Profesor B / Școala B', 'Director C / Liceul C']);
  assert.deepEqual(await page.$$eval('#criteriaJobId option', os => os.map(o => o.textContent)),
    ['Fără asociere / alte activități', 'Profesor A – Școala A', 'Profesor B – Școala B', 'Director C – Liceul C']);

  // Moves: A down, then C up; the ends do nothing.
  await click(page, card(a, '[data-op="moveJob"][data-dir="1"]'));
  await click(page, card(c, '[data-op="moveJob"][data-dir="-1"]'));
  await click(page, card(b, '[data-op="moveJob"][data-dir="-1"]'));
  assert.deepEqual((await cards(page)).map(x => x.id), [b, c, a]);

  // Capacities on two posts; the homeroom first, so its group leads.
  await tick(page, a, 'homeroom', 'homeroom');
  await tick(page, a, 'teacher', 'teacher');
  await tick(page, a, 'methodical', 'member');
  await tick(page, a, 'teachers_council', 'member');
  await tick(page, c, 'ceac', 'member');
  let byId = Object.fromEntries((await cards(page)).map(x => [x.id, x]));
  assert.equal(byId[a].activities, 31);
  assert.deepEqual(byId[a].groups, ['Profesor diriginte', 'Activitate didactică – Matematică',
    'Membru – catedra/comisia metodică de Matematică', 'Membru – Consiliul profesoral']);
  assert.deepEqual(byId[a].ticked, ['teacher:teacher', 'homeroom:homeroom', 'methodical:member', 'teachers_council:member']);
  assert.equal(await page.$$eval(card(a, 'label.role-choice.on'), l => l.length), 4);
  assert.equal(byId[c].activities, 5);
  assert.equal(byId[b].activities, 0);
  // Another variant replaces the former; its group comes last.
  await tick(page, a, 'methodical', 'responsible');
  byId = Object.fromEntries((await cards(page)).map(x => [x.id, x]));
  assert.equal(byId[a].activities, 33);
  assert.equal(byId[a].groups.at(-1), 'Responsabil – catedra/comisia metodică de Matematică');

  // "Sumar" on post C, then back.
  await click(page, card(c, '[data-op="setJobDetail"][data-level="summary"]'));
  assert.equal((await cards(page)).find(x => x.id === c).activities, 1);
  assert.equal(await page.$eval(card(c, '.level.active'), e => e.textContent), 'Sumar');

  // Typing inside an activity's text: the focus and the caret stay where the user types.
  const area = card(a, 'textarea[data-op="updateActivity"]');
  const original = await page.$eval(area, e => e.value);
  await page.focus(area);
  await page.$eval(area, e => e.setSelectionRange(10, 10));
  await page.keyboard.type('XYZ');
  await settle(page);
  const after = await page.$eval(area, e => ({
    value: e.value, caret: e.selectionStart, focused: document.activeElement === e,
  }));
  assert.equal(after.value, original.slice(0, 10) + 'XYZ' + original.slice(10));
  assert.equal(after.caret, 13);
  assert.equal(after.focused, true);

  // A custom activity on post B, typed into.
  await click(page, card(b, '[data-op="addCustomActivity"]'));
  assert.equal(await page.evaluate(() => document.activeElement.dataset.op), 'updateActivity');
  await page.keyboard.type('Coordonarea cercului de robotică.');
  await settle(page);

  // "În prezent" empties and disables the end; unticking enables it again, still empty.
  await setMonth(page, card(b, '[data-field="start"]'), '2019-09');
  await setMonth(page, card(b, '[data-field="end"]'), '2023-06');
  await click(page, card(b, `#job-${b}-current`));
  assert.deepEqual(await page.$eval(card(b, '[data-field="end"]'), e => [e.value, e.disabled]), ['', true]);
  await click(page, card(b, `#job-${b}-current`));
  assert.deepEqual(await page.$eval(card(b, '[data-field="end"]'), e => [e.value, e.disabled]), ['', false]);
  await click(page, card(b, `#job-${b}-current`));

  // The preview: each post's groups in CV order (the current post first).
  await click(page, '#nav [data-panel="preview"]');
  const sheet = await sheetText(page);
  const at = s => { const i = sheet.indexOf(s); assert.ok(i >= 0, s); return i; };
  assert.ok(at('Profesor B') < at('Coordonarea cercului de robotică.'));
  assert.ok(at('Profesor A') < at('Profesor diriginte'));
  assert.ok(at('Profesor diriginte') < at('Activitate didactică – Matematică'));
  assert.ok(at('Activitate didactică – Matematică') < at('Membru – Consiliul profesoral'));
  assert.ok(at('Membru – Consiliul profesoral') < at('Responsabil – catedra/comisia metodică de Matematică'));
  assert.ok(at(original.slice(0, 10) + 'XYZ') > 0);
  await screenshot(page, 'experience-preview.png');

  // Deleting a post: refused, then accepted; its activities stay without a post.
  await click(page, '#nav [data-panel="experience"]');
  await stubDialogs(page, { confirmAnswer: false });
  await click(page, card(c, '[data-op="deleteJob"]'));
  assert.equal((await cards(page)).length, 3);
  assert.deepEqual(await page.evaluate(() => window.__dialogs),
    [['confirm', 'Ștergeți această experiență și legăturile activităților asociate?']]);
  await stubDialogs(page, { confirmAnswer: true });
  await click(page, card(c, '[data-op="deleteJob"]'));
  assert.deepEqual((await cards(page)).map(x => x.id), [b, a]);
  await screenshot(page, 'experience-panel.png');
  await sleep(600);
  const orphans = storedDocument(app.home).activities.filter(x => x.jobId === '');
  assert.equal(orphans.length, 1);
  assert.equal(orphans[0].groupTitle, 'Membru – CEAC');

  // After a restart everything is back, the order of the ticked capacities included.
  app = await restartApp(app);
  page = app.page;
  await click(page, '#nav [data-panel="experience"]');
  const back = await cards(page);
  assert.deepEqual(back.map(x => x.id), [b, a]);
  const restoredA = back.find(x => x.id === a);
  assert.equal(restoredA.activities, 33);
  assert.deepEqual(restoredA.groups[0], 'Profesor diriginte');
  const stored = storedDocument(app.home);
  assert.deepEqual(Object.keys(stored.jobs.find(j => j.id === a).roles),
    ['homeroom:homeroom', 'teacher:teacher', 'teachers_council:member', 'methodical:responsible']);
  assert.deepEqual(await page.$eval(card(b, '[data-field="end"]'), e => [e.value, e.disabled]), ['', true]);
  assert.equal(await page.$eval(card(b, '[data-field="start"]'), e => e.value), '09.2019');
  assert.ok((await page.$$eval(card(a, 'textarea[data-op="updateActivity"]'), es => es.map(e => e.value)))
    .includes(original.slice(0, 10) + 'XYZ' + original.slice(10)));
  await stopApp(app);
});

test('the post selectors of the criteria and the library keep their choice, "Fără asociere" included, while a post is typed in', async () => {
  const app = await startApp();
  const { page } = app;
  await click(page, '#nav [data-panel="experience"]');
  await click(page, '#addJobBtn');
  const [first, second] = (await cards(page)).map(x => x.id);
  await click(page, '#nav [data-panel="criteria"]');
  assert.equal(await page.$eval('#criteriaJobId', e => e.value), first);
  await page.select('#criteriaJobId', '');
  await settle(page);
  await click(page, '#nav [data-panel="library"]');
  await page.select('#libraryJobId', second);
  await settle(page);
  await click(page, '#nav [data-panel="experience"]');
  for (const ch of 'Sinaia') {
    await page.type(card(first, '[data-field="location"]'), ch);
    await settle(page);
    assert.equal(await page.$eval('#criteriaJobId', e => e.value), '');
    assert.equal(await page.$eval('#libraryJobId', e => e.value), second);
  }
  assert.equal(await page.$eval('#criteriaJobId', e => e.selectedOptions[0].textContent), 'Fără asociere / alte activități');
  await page.select('#libraryJobId', '');
  await settle(page);
  await typeInto(page, card(second, '[data-field="role"]'), 'Director');
  assert.equal(await page.$eval('#libraryJobId', e => e.value), '');
  assert.equal(await page.$eval('#libraryJobId', e => e.selectedOptions[0].textContent), 'Fără asociere / alte activități');
  await stopApp(app);
});

test('a post and its activities far from the window hold the height they take once drawn', async () => {
  const home = tempHome();
  seedDocument(home, threePageCv());  // three posts of 6, 7 and 8 activities
  const app = await startApp({ home });
  const { page } = app;
  try {
    await click(page, '#nav [data-panel="experience"]');
    // The last post lies thousands of pixels below the window: not drawn yet, it holds the height
    // reserved for a post of its number of activities, and so do its activities inside it.
    const card = '#jobsList article.job-card:last-of-type';
    const last = `${card} .job-activities`;
    const height = selector => page.$eval(selector, el => el.getBoundingClientRect().height);
    const reservedCard = await height(card);
    const reserved = await height(last);
    await page.$eval(last, el => el.scrollIntoView({ block: 'start' }));
    const drawn = await page.$eval(last, el => new Promise(resolve =>
      requestAnimationFrame(() => requestAnimationFrame(() => resolve(el.getBoundingClientRect().height)))));
    const drawnCard = await height(card);
    assert.equal(await page.$$eval(`${last} .job-activity`, els => els.length), 8);
    assert.ok(Math.abs(reserved - drawn) <= drawn * 0.03, `activities: reserved ${reserved} px, drawn ${drawn} px`);
    assert.ok(Math.abs(reservedCard - drawnCard) <= drawnCard * 0.03, `post: reserved ${reservedCard} px, drawn ${drawnCard} px`);
  } finally {
    await stopApp(app);
    fs.rmSync(home, { recursive: true, force: true });
  }
});
