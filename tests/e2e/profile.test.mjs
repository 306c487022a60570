// The profile panel in the real program: defaults, choices, the discipline and the title, the
// destination hint, and the preview following every keystroke.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  startApp, stopApp, settle, typeInto, toastText, storedDocument, seedDocument, tempHome, screenshot, sleep,
} from './harness.mjs';

const val = (page, sel) => page.$eval(sel, el => el.value);
const selectedText = (page, sel) => page.$eval(sel, el => (el.selectedIndex >= 0 ? el.options[el.selectedIndex].text : ''));
// The value cell of the sheet's row with that label ('' when the row is absent).
const rowValue = (page, label) => page.$eval('#cvPaper', (el, l) => {
  const row = [...el.querySelectorAll('.euro-row')].find(r => r.querySelector('.euro-lab').textContent === l);
  return row ? row.querySelector('.euro-val').textContent : null;
}, label);

async function select(page, sel, value) {
  await page.select(sel, value);
  await settle(page);
}

test('a fresh document shows the defaults of the profile panel', async () => {
  const app = await startApp();
  const { page } = app;
  assert.equal(await val(page, '#teachingProfile'), 'subject_teacher');
  assert.equal(await val(page, '#targetCv'), 'general');
  assert.equal(await page.$eval('#targetHint', el => el.textContent),
    'Includeți activitățile relevante pentru parcursul profesional, fără a transforma CV-ul într-un raport exhaustiv.');
  assert.equal(await val(page, '#nationality'), 'Română');
  assert.equal(await val(page, '#nativeLanguage'), 'Română');
  assert.equal(await selectedText(page, '#teachingDegree'), 'Selectați');
  assert.equal(await selectedText(page, '#employmentStatus'), 'Selectați');
  assert.equal(await page.$eval('#discipline', el => el.placeholder), 'Ex.: Matematică, Educație plastică, Istorie');
  assert.equal(await page.$eval('#profileAdaptationHint .badge', el => el.textContent), 'Profesor de specialitate');
  // Changing the destination changes the hint at once.
  await select(page, '#targetCv', 'inspector');
  assert.match(await page.$eval('#targetHint', el => el.textContent), /^Accentul se pune pe experiență didactică și metodică/);
  await stopApp(app);
});

test('a stored degree that is not an option shows "Selectați" and is stored empty after the next read-back', async () => {
  const home = tempHome();
  seedDocument(home, { profile: { teachingDegree: 'Grad didactic III', employmentStatus: 'Pensionar', fullName: 'Ana' } });
  const app = await startApp({ home });
  const { page } = app;
  assert.equal(await selectedText(page, '#teachingDegree'), 'Selectați');
  assert.equal(await selectedText(page, '#employmentStatus'), 'Selectați');
  await typeInto(page, '#seniority', '7 ani');
  await sleep(700);
  const stored = storedDocument(home).profile;
  assert.equal(stored.teachingDegree, '');
  assert.equal(stored.employmentStatus, '');
  assert.equal(stored.seniority, '7 ani');
  await stopApp(app);
});

test('the title the program wrote follows the discipline, letter by letter too, and the degree; a title the user wrote is kept', async () => {
  const app = await startApp();
  const { page } = app;
  await typeInto(page, '#discipline', 'Matematică');  // one input event per letter
  assert.equal(await val(page, '#professionalTitle'), 'Profesor de matematică');
  assert.match(await page.$eval('#profileAdaptationHint', el => el.textContent), /Profesor de specialitate – matematică/);
  await select(page, '#teachingDegree', 'Grad didactic I');
  assert.equal(await val(page, '#professionalTitle'), 'Profesor de matematică, grad didactic I');
  await typeInto(page, '#discipline', 'Fizică');
  assert.equal(await val(page, '#professionalTitle'), 'Profesor de fizică, grad didactic I');
  await typeInto(page, '#professionalTitle', 'Profesor');
  await page.click('#autoTitleBtn');
  await settle(page);
  assert.equal(await val(page, '#professionalTitle'), 'Profesor de fizică, grad didactic I');
  assert.equal(await toastText(page), 'Titlul profesional a fost adaptat profilului didactic.');
  await typeInto(page, '#discipline', 'Chimie');
  assert.equal(await val(page, '#professionalTitle'), 'Profesor de chimie, grad didactic I');
  await typeInto(page, '#professionalTitle', 'Profesor metodist');
  await typeInto(page, '#discipline', 'Biologie');
  assert.equal(await val(page, '#professionalTitle'), 'Profesor metodist');
  await stopApp(app);
});

test('a teaching profile imposes its discipline and the subject teacher clears it again', async () => {
  const app = await startApp();
  const { page } = app;
  await typeInto(page, '#discipline', 'Matematică');
  await select(page, '#teachingProfile', 'primary');
  assert.equal(await val(page, '#discipline'), 'Învățământ primar');
  assert.equal(await val(page, '#professionalTitle'), 'Profesor pentru învățământul primar');
  assert.match(await val(page, '#summary'), /^Profesor pentru învățământul primar\. Activitatea este orientată spre formarea achizițiilor fundamentale/);
  assert.equal(await toastText(page), 'Profilul didactic a fost schimbat; formulările automate au fost adaptate.');
  assert.equal(await page.$eval('#discipline', el => el.placeholder), 'Învățământ primar');
  await select(page, '#teachingProfile', 'subject_teacher');
  assert.equal(await val(page, '#discipline'), '');
  assert.equal(await page.$eval('#discipline', el => el.placeholder), 'Ex.: Matematică, Educație plastică, Istorie');
  assert.equal(await val(page, '#professionalTitle'), '');  // with no discipline the program's title says nothing
  await page.click('#autoSummaryBtn');
  await settle(page);
  assert.match(await val(page, '#summary'), /^Cadru didactic specializat în disciplina predată\./);
  assert.equal(await toastText(page), 'Profilul profesional a fost generat și adaptat specializării.');
  await stopApp(app);
});

async function openPanel(page, key) {
  await page.click(`#nav [data-panel="${key}"]`);
  await settle(page);
}

test('the preview shows each value at once, markup characters literally, and the store follows after the silent save', async () => {
  const app = await startApp();
  const { page } = app;
  await typeInto(page, '#birthDate', '12.05.1985');
  await openPanel(page, 'preview');
  assert.equal(await rowValue(page, 'Data nașterii'), '12.05.1985');
  assert.notEqual(storedDocument(app.home)?.profile?.birthDate, '12.05.1985');
  await sleep(700);
  assert.equal(storedDocument(app.home).profile.birthDate, '12.05.1985');

  await openPanel(page, 'profile');
  const tricky = `Ana & <b>Ion</b> 'x' "y"`;
  await typeInto(page, '#fullName', tricky);
  await typeInto(page, '#targetRole', 'Director <script>alert(1)</script>');
  await typeInto(page, '#phone', '0722 000 111');
  await typeInto(page, '#email', 'ana@scoala.ro');
  await typeInto(page, '#location', 'Sinaia, Prahova');
  await typeInto(page, '#discipline', 'Matematică');
  await openPanel(page, 'preview');
  const name = await page.$eval('#cvPaper', el => {
    const row = [...el.querySelectorAll('.euro-row')].find(r => r.querySelector('.euro-lab').textContent === 'Nume / Prenume');
    return { text: row.querySelector('.euro-val').textContent, bold: row.querySelectorAll('.euro-val b, .euro-val strong').length };
  });
  assert.deepEqual(name, { text: tricky, bold: 1 });
  assert.equal(await page.$$eval('#cvPaper script', s => s.length), 0);
  assert.equal(await rowValue(page, 'Locul de muncă vizat / Domeniul ocupațional'), 'Director <script>alert(1)</script>');
  assert.equal(await rowValue(page, 'Telefon(oane)'), '0722 000 111');

  // On the preview panel the sheet follows the settings at once.
  await page.click('#includeCriteria');
  await settle(page);
  await sleep(300);  // the toast of an earlier action fades
  await screenshot(page, 'preview-profile.png');
  await stopApp(app);
});
