// The library panel and the studies and competences panel in the real program: a search with a
// chip, ticks across two searches, "Bifează rezultatele", the addition to a post with a period,
// an added activity edited and moved to another post in the editor without losing the focus,
// the preview following; studies, an achievement, two languages and the Europass language grid;
// competences ticked and preset; and everything back after a restart.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  startApp, stopApp, restartApp, settle, typeInto, toastText, storedDocument, screenshot, sleep, sheetText,
} from './harness.mjs';

async function click(page, selector) {
  await page.click(selector);
  await settle(page);
}
async function openPanel(page, key) {
  await click(page, `#nav [data-panel="${key}"]`);
}
async function select(page, selector, value) {
  await page.select(selector, value);
  await settle(page);
}
async function setMonth(page, selector, value) {
  await page.$eval(selector, (el, v) => { el.value = v; el.dispatchEvent(new Event('input', { bubbles: true })); }, value);
  await settle(page);
}
// The cards displayed (a search hides the others), and the list's empty text when displayed.
const cardIds = page => page.$$eval('#libraryList .lib-card', els => els.filter(e => e.offsetParent).map(e => e.dataset.card));
const emptyText = page => page.$eval('#libraryEmpty', e => (e.offsetParent ? e.textContent : ''));
const tickBox = id => `#libraryList input[data-op="toggleLibrarySelection"][data-id="${id}"]`;
const editorEntries = page => page.$$eval('#selectedActivities .sel-act', els => els.map(e => ({
  id: e.id.slice('selact-'.length),
  heading: e.querySelector('.sel-act-head strong').textContent,
  badge: e.querySelector('.origin-badge').textContent,
  title: e.querySelector('[data-field="title"]').value,
  period: e.querySelector('[data-field="period"]').value,
  post: e.querySelector('select[data-field="jobId"]').value,
  text: e.querySelector('textarea[data-field="text"]').value,
})));
// The sheet's text, and the value cell of the row with that label (null when absent).
const rowHtml = (page, label) => page.$eval('#cvPaper', (el, l) => {
  const row = [...el.querySelectorAll('.euro-row')].find(r => r.querySelector('.euro-lab').textContent === l);
  return row ? row.querySelector('.euro-val').innerHTML : null;
}, label);
const langGrid = page => page.$$eval('#cvPaper table.euro-lang tbody tr',
  rows => rows.map(r => [...r.querySelectorAll('td')].map(td => td.textContent)));

test('library search, ticks and addition, the editor, studies, languages, competences, restart', async () => {
  let app = await startApp();
  let { page } = app;

  // Two posts, named.
  await openPanel(page, 'experience');
  await click(page, '#addJobBtn');
  const [a, b] = await page.$$eval('#jobsList article.job-card', els => els.map(e => e.id.slice(4)));
  await typeInto(page, `#job-${a}-role`, 'Profesor A');
  await typeInto(page, `#job-${a}-institution`, 'Școala A');
  await typeInto(page, `#job-${b}-role`, 'Profesor B');
  await typeInto(page, `#job-${b}-institution`, 'Liceul B');

  // A chip: the term in the search field, selected, and its four results.
  await openPanel(page, 'library');
  assert.equal((await cardIds(page)).length, 17);
  assert.equal(await page.$eval('#librarySelectionStatus', e => e.textContent),
    'Nicio activitate bifată. Selecțiile rămân păstrate când schimbați căutarea.');
  await click(page, '#librarySuggestions .chip[data-term="evaluare"]');
  assert.deepEqual(await cardIds(page), ['lib_digital', 'lib_school_offer', 'lib_school_project', 'lib_mentor']);
  assert.deepEqual(await page.evaluate(() => {
    const el = document.activeElement;
    return [el.id, el.value, el.selectionStart, el.selectionEnd];
  }), ['libSearch', 'evaluare', 0, 8]);

  // Ticks in the first search; the ticked card is highlighted without the list being redrawn.
  const firstCard = await page.$('#libraryList .lib-card[data-card="lib_digital"]');
  await click(page, tickBox('lib_digital'));
  await click(page, tickBox('lib_mentor'));
  assert.equal(await firstCard.evaluate(e => e.isConnected && e.classList.contains('on')), true);
  assert.equal(await page.$eval('#libraryCount', e => e.textContent), '2');

  // A second search keeps them (typed without diacritics, or in capitals, it finds the same);
  // "Bifează rezultatele" adds its results.
  await typeInto(page, '#libSearch', 'formare continua');
  assert.deepEqual(await cardIds(page), ['lib_training']);
  await typeInto(page, '#libSearch', 'FORMARE continuă ');
  assert.deepEqual(await cardIds(page), ['lib_training']);
  assert.match(await page.$eval('#librarySelectionStatus', e => e.textContent), /^2 selecții păstrate: Integrarea tehnologiei×\s*Mentorat pentru colegi×$/);
  await click(page, '#selectVisibleLibraryBtn');
  assert.equal(await toastText(page), 'Rezultatele afișate au fost bifate. Puteți schimba căutarea și continua selecția.');
  assert.equal(await page.$eval('#libraryCount', e => e.textContent), '3');
  // Filters that leave nothing; then "Șterge căutarea" (the filters keep their choice).
  await select(page, '#libCategory', 'Management și calitate');
  await select(page, '#libRelevance', 'mobility');
  assert.deepEqual(await cardIds(page), []);
  assert.equal(await emptyText(page), 'Nu există rezultate pentru filtrele selectate.');
  await click(page, '#clearLibSearchBtn');
  assert.equal(await page.$eval('#libSearch', e => [e.value, document.activeElement === e].join()), ',true');
  assert.equal(await emptyText(page), 'Nu există rezultate pentru filtrele selectate.');
  await select(page, '#libCategory', 'all');
  await select(page, '#libRelevance', 'all');
  assert.equal((await cardIds(page)).length, 17);

  // The post and the common period; the three ticked items added once, the ticks emptied.
  assert.deepEqual(await page.$$eval('#libraryJobId option', os => os.map(o => o.textContent)),
    ['Fără asociere / alte activități', 'Profesor A – Școala A', 'Profesor B – Liceul B']);
  assert.equal(await page.$eval('#libraryJobId', e => e.value), a);
  await typeInto(page, '#libraryPeriod', '2022–2026');
  await click(page, '#addSelectedLibraryBtn');
  assert.equal(await toastText(page), '3 activități au fost adăugate în CV.');
  assert.equal(await page.$eval('#libraryCount', e => e.textContent), '0');
  let entries = await editorEntries(page);
  assert.deepEqual(entries.map(e => [e.heading, e.badge, e.title, e.period, e.post]), [
    ['Activitate didactică', 'bibliotecă', 'Integrarea tehnologiei', '2022–2026', a],
    ['Formare și mentorat', 'bibliotecă', 'Mentorat pentru colegi', '2022–2026', a],
    ['Formare și mentorat', 'bibliotecă', 'Formare continuă', '2022–2026', a],
  ]);
  await screenshot(page, 'library-panel.png');

  // Typing in an added activity's text: the focus and the caret stay.
  const training = entries[2];
  const area = `#selact-${training.id}-text`;
  await page.focus(area);
  await page.$eval(area, e => e.setSelectionRange(10, 10));
  await page.keyboard.type('XYZ');
  await settle(page);
  const edited = training.text.slice(0, 10) + 'XYZ' + training.text.slice(10);
  assert.deepEqual(await page.$eval(area, e => [e.value, e.selectionStart, document.activeElement === e]), [edited, 13, true]);
  await openPanel(page, 'preview');
  let sheet = await sheetText(page);
  assert.ok(sheet.indexOf('Profesor A') < sheet.indexOf(edited) && sheet.indexOf(edited) < sheet.indexOf('Profesor B'));

  // Another post in its selector: it moves to that post in the preview and on the post cards.
  // The choice holds its own post until it is reached, then every post.
  await openPanel(page, 'library');
  const postChoice = `#selact-${training.id}-jobId`;
  const choiceTexts = () => page.$eval(postChoice, e => [...e.options].map(o => o.textContent));
  assert.deepEqual(await choiceTexts(), ['Profesor A – Școala A']);
  await page.focus(postChoice);
  assert.deepEqual(await choiceTexts(), ['Fără asociere / alte activități', 'Profesor A – Școala A', 'Profesor B – Liceul B']);
  assert.equal(await page.$eval(postChoice, e => e.value), a);
  await select(page, postChoice, b);
  assert.equal(await page.$eval(postChoice, e => e.value), b);
  await openPanel(page, 'preview');
  sheet = await sheetText(page);
  assert.ok(sheet.indexOf('Profesor B') < sheet.indexOf(edited));
  await openPanel(page, 'experience');
  assert.equal(await page.$eval(`#jobact-${training.id}`, e => e.closest('.job-card').id), `job-${b}`);
  assert.equal(await page.$eval(`#jobact-${training.id}`, e => e.value), edited);

  // Studies, an achievement and two languages.
  await openPanel(page, 'education');
  assert.equal(await page.$eval('#educationList', e => e.textContent), 'Nu ați adăugat studii sau programe de formare.');
  await click(page, '#addEducationBtn');
  const edu = await page.$eval('#educationList article.record', e => e.id.slice(4));
  assert.equal(await page.$eval(`#edu-${edu} .record-head strong`, e => e.textContent), 'Studii universitare');
  await typeInto(page, `#edu-${edu}-title`, 'Licență în Matematică');
  await typeInto(page, `#edu-${edu}-institution`, 'Universitatea din București');
  await setMonth(page, `#edu-${edu}-start`, '2005-10');
  await setMonth(page, `#edu-${edu}-end`, '2008-07');
  await click(page, '#addAchievementBtn');
  const ach = await page.$eval('#achievementsList article.record', e => e.id.slice(4));
  await select(page, `#ach-${ach}-type`, 'Publicație / resursă');
  await typeInto(page, `#ach-${ach}-title`, 'Culegere de probleme');
  await typeInto(page, `#ach-${ach}-role`, 'autor');
  await typeInto(page, `#ach-${ach}-date`, '2021');
  for (const [name, level] of [['Engleză', 'B2'], ['Franceză', 'C1']]) {
    await click(page, '#addLanguageBtn');
    const row = (await page.$$eval('#languageRows .lang-row', els => els.map(e => e.id.slice(5)))).at(-1);
    await typeInto(page, `#lang-${row}-language`, name);
    await select(page, `#lang-${row}-level`, level);
  }

  // Competences: a tick, a preset, the roles' recommendation and a free line.
  await click(page, '#skill-digital-lms input');
  assert.equal(await page.$eval('#skill-digital-lms', e => e.classList.contains('on')), true);
  await typeInto(page, '#digitalSkillsOther', 'Programare în Scratch.');
  await click(page, '#selectTeacherPedagogicalBtn');
  assert.equal(await page.$$eval('#pedagogicalSkillsCatalog input:checked', l => l.length), 11);
  // No capacity that leads anything is ticked: nothing managerial is claimed for her.
  await click(page, '#selectRoleManagementBtn');
  assert.deepEqual(await page.$$eval('#managerialSkillsCatalog input:checked', l => l.map(i => i.dataset.id)), []);
  await screenshot(page, 'education-panel.png');

  // The preview: studies, the language grid, the three competence fields, the achievement.
  await openPanel(page, 'preview');
  sheet = await sheetText(page);
  assert.match(sheet, /10\.2005 – 07\.2008/);
  assert.match(sheet, /Licență în Matematică/);
  assert.match(sheet, /Culegere de probleme — autor, 2021/);
  assert.deepEqual(await langGrid(page), [
    ['Engleză', 'B2', 'B2', 'B2', 'B2', 'B2'],
    ['Franceză', 'C1', 'C1', 'C1', 'C1', 'C1'],
  ]);
  const digital = await rowHtml(page, 'Competențe și aptitudini de utilizare a calculatorului');
  assert.equal(digital.split('<br>').length, 2);
  assert.match(digital, /^Administrarea activităților de învățare prin platforme.*<br>Programare în Scratch\.$/);
  assert.equal((await rowHtml(page, 'Competențe pedagogice și abilități sociale')).split('<br>').length, 11);
  assert.equal(await rowHtml(page, 'Competențe și aptitudini organizatorice'), null);  // none recommended
  await page.evaluate(() => document.querySelector('#cvPaper .euro-lang').scrollIntoView());
  await screenshot(page, 'library-education-preview.png');
  await sleep(600);
  const stored = storedDocument(app.home);
  assert.equal(stored.languages, 'Engleză — B2\nFranceză — C1');
  assert.deepEqual(stored.librarySelections, {});

  // After a restart everything is back.
  app = await restartApp(app);
  page = app.page;
  await openPanel(page, 'library');
  entries = await editorEntries(page);
  assert.deepEqual(entries.map(e => [e.title, e.post, e.period]), [
    ['Integrarea tehnologiei', a, '2022–2026'], ['Mentorat pentru colegi', a, '2022–2026'], ['Formare continuă', b, '2022–2026'],
  ]);
  assert.equal(entries[2].text, edited);
  assert.equal(await page.$eval('#libraryPeriod', e => e.value), '2022–2026');
  await openPanel(page, 'education');
  assert.equal(await page.$eval(`#edu-${edu} .record-head strong`, e => e.textContent), 'Licență în Matematică');
  assert.equal(await page.$eval(`#edu-${edu}-start`, e => e.value), '10.2005');
  assert.equal(await page.$eval(`#ach-${ach}-type`, e => e.value), 'Publicație / resursă');
  assert.deepEqual(await page.$$eval('#languageRows .lang-row', rows => rows.map(r =>
    [r.querySelector('input').value, r.querySelector('select').value])), [['Engleză', 'B2'], ['Franceză', 'C1']]);
  assert.equal(await page.$eval('#digitalSkillsOther', e => e.value), 'Programare în Scratch.');
  assert.deepEqual(await page.$$eval('#digitalSkillsCatalog input:checked', l => l.map(i => i.dataset.id)), ['lms']);
  assert.equal(await page.$$eval('#pedagogicalSkillsCatalog .skill-option.on', l => l.length), 11);
  await openPanel(page, 'preview');
  assert.equal((await langGrid(page)).length, 2);
  assert.match(await rowHtml(page, 'Competențe și aptitudini de utilizare a calculatorului'), /Programare în Scratch\.$/);
  await stopApp(app);
});

test('deleting a language, a study and an activity in the editor', async () => {
  const app = await startApp();
  const { page } = app;
  await openPanel(page, 'education');
  await click(page, '#addLanguageBtn');
  const row = await page.$eval('#languageRows .lang-row', e => e.id.slice(5));
  await typeInto(page, `#lang-${row}-language`, 'Germană');
  await click(page, `#lang-${row} [data-op="deleteLanguage"]`);
  assert.equal(await page.$eval('#languageRows', e => e.textContent), 'Nu a fost adăugată nicio limbă. Apăsați „Adaugă limbă”.');
  await click(page, '#addEducationBtn');
  await click(page, '#educationList [data-op="deleteEducation"]');
  assert.equal(await page.$eval('#educationList', e => e.textContent), 'Nu ați adăugat studii sau programe de formare.');

  await openPanel(page, 'experience');
  const post = await page.$eval('#jobsList article.job-card', e => e.id.slice(4));
  await click(page, `#job-${post} [data-op="addCustomActivity"]`);
  await page.keyboard.type('Coordonarea cercului de lectură.');
  await settle(page);
  await openPanel(page, 'library');
  const [entry] = await editorEntries(page);
  assert.deepEqual([entry.heading, entry.badge, entry.text], ['Alte activități', 'manual', 'Coordonarea cercului de lectură.']);
  await click(page, `#selact-${entry.id} [data-op="deleteActivity"]`);
  assert.equal(await page.$eval('#selectedActivities', e => e.textContent), 'Nu ați inclus încă activități.');
  await openPanel(page, 'experience');
  assert.equal(await page.$$eval(`#job-${post} .job-activity`, l => l.length), 0);
  await sleep(600);
  const stored = storedDocument(app.home);
  assert.deepEqual([stored.activities, stored.languageEntries, stored.education, stored.languages], [[], [], [], '']);
  await stopApp(app);
});
