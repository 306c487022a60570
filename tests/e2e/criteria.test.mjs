// The criteria panel and the complete CV in the real program: ticks in two groups, the generated
// sentences and activities, the inclusion setting, clearing, a restart, and the one-click CV.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, stopApp, restartApp, settle, typeInto, toastText, storedDocument, screenshot, sleep, sheetText } from './harness.mjs';

const PROGRESS_CV = 'Rezultate profesionale susținute prin monitorizarea progresului elevilor și valorificarea datelor din evaluări și examene.';
const MANAGEMENT_CV = 'Aplicarea cadrului legislativ și a instrumentelor de planificare strategică în activitățile de coordonare desfășurate în unitate.';
const MANAGEMENT_ACTIVITY = 'Aplicarea competențelor de planificare, coordonare, monitorizare, analiză și raportare în activitatea instituțională.';
const INITIAL_NOTE = 'Criteriile bifate nu apar doar ca titluri: după generare vor fi transformate în propoziții profesionale complete și vor fi incluse într-o secțiune dedicată a CV-ului.';

async function click(page, selector) {
  await page.click(selector);
  await settle(page);
}
// The items of the sheet's list under "Informații suplimentare" (empty when the section is absent).
const supplementary = page => page.$eval('#cvPaper', el => {
  const sec = [...el.querySelectorAll('.euro-sec')].find(s => s.textContent === 'Informații suplimentare');
  if (!sec) return [];
  const row = sec.closest('.euro-secrow').nextElementSibling;
  return [...row.querySelectorAll('li')].map(li => li.textContent);
});
const postActivities = (page, jobId) => page.$$eval(`#job-${jobId} .job-activity textarea`, ts => ts.map(t => t.value));

test('a criterion says the capacity she held, and its sentence is edited in the criteria panel and printed as she wrote it', async () => {
  const app = await startApp();
  const { page } = app;
  await click(page, '#nav [data-panel="criteria"]');
  await click(page, 'input[data-op="toggleCriterion"][data-key="merit_exams"]');
  await click(page, 'input[data-op="toggleCriterionCapacity"][data-key="merit_exams"][data-capacity="evaluator"]');
  await click(page, '#generateCriteriaBtn');
  const field = '#criterionText-merit_exams';
  assert.equal(await page.$eval(field, e => e.value),
    'Participarea în comisiile examenelor naționale și ale concursurilor școlare, în calitate de profesor evaluator.');
  await screenshot(page, 'criteria-sentences.png');
  await page.$eval(field, e => { e.value = ''; });
  await typeInto(page, field, 'Profesor evaluator la Evaluarea Națională 2025.');
  await click(page, '#generateCriteriaBtn');
  assert.equal(await page.$eval(field, e => e.value), 'Profesor evaluator la Evaluarea Națională 2025.');
  await click(page, '#nav [data-panel="preview"]');
  assert.ok((await sheetText(page)).includes('Profesor evaluator la Evaluarea Națională 2025.'));
  await stopApp(app);
});

test('criteria in two groups become sentences and activities, survive a restart and are cleared', async () => {
  let app = await startApp();
  let { page } = app;
  await click(page, '#nav [data-panel="experience"]');
  await click(page, '#addJobBtn');
  const [first, second] = await page.$$eval('#jobsList article.job-card', cs => cs.map(c => c.id.slice(4)));
  await click(page, '#nav [data-panel="criteria"]');
  await click(page, 'input[data-key="merit_progress"]');
  await click(page, 'input[data-key="director_management"]');
  await click(page, 'input[data-key="director_tenure"]');
  assert.equal(await page.$eval('#criteriaCount', e => e.textContent), '3');
  assert.equal(await page.$eval('#criteriaGenerationNote', e => e.textContent), INITIAL_NOTE);
  await page.select('#criteriaJobId', second);
  await click(page, '#generateCriteriaBtn');
  assert.equal(await toastText(page), 'Conținutul criteriilor a fost generat.');
  assert.equal(await page.$eval('#criteriaGenerationNote', e => e.textContent),
    'Au fost generate 3 formulări pentru secțiunea de criterii și 2 activități profesionale asociate experienței selectate.');
  await screenshot(page, 'criteria-panel.png');
  await click(page, '#nav [data-panel="experience"]');
  assert.deepEqual(await postActivities(page, first), []);
  assert.ok((await postActivities(page, second)).includes(MANAGEMENT_ACTIVITY));

  await click(page, '#nav [data-panel="preview"]');
  assert.deepEqual(await supplementary(page), [PROGRESS_CV, 'Statut de cadru didactic titular în învățământul preuniversitar.', MANAGEMENT_CV]);
  assert.ok((await sheetText(page)).includes('Conținut relevant – Director / director adjunct'));
  await click(page, '#includeCriteria');
  assert.deepEqual(await supplementary(page), []);
  assert.ok((await sheetText(page)).includes(MANAGEMENT_ACTIVITY));  // the activities stay
  await click(page, '#includeCriteria');

  app = await restartApp(app);
  page = app.page;
  await click(page, '#nav [data-panel="criteria"]');
  assert.equal(await page.$eval('#criteriaCount', e => e.textContent), '3');
  assert.equal(await page.$$eval('#criteriaGrid input:checked', bs => bs.length), 3);
  assert.equal(await page.$eval('#criteriaGenerationNote', e => e.textContent), INITIAL_NOTE);  // not kept
  assert.equal(storedDocument(app.home).generatedCriteria.length, 3);
  await click(page, '#nav [data-panel="experience"]');
  assert.ok((await postActivities(page, second)).includes(MANAGEMENT_ACTIVITY));

  await click(page, '#nav [data-panel="criteria"]');
  await click(page, '#clearCriteriaBtn');
  assert.equal(await toastText(page), 'Criteriile și conținutul generat au fost eliminate.');
  assert.equal(await page.$eval('#criteriaCount', e => e.textContent), '0');
  await click(page, '#nav [data-panel="experience"]');
  assert.deepEqual(await postActivities(page, second), []);
  await click(page, '#nav [data-panel="preview"]');
  assert.deepEqual(await supplementary(page), []);
  await stopApp(app);
});

test('"Generează CV complet" on a fresh document gives the worked example', async () => {
  const app = await startApp();
  const { page } = app;
  await page.$eval('#discipline', e => { e.value = 'Matematică'; e.dispatchEvent(new Event('input', { bubbles: true })); });
  await settle(page);
  await click(page, '#generateCvBtn');
  assert.match(await toastText(page), /^CV-ul complet a fost generat: \d+ de activități adăugate; rolurile obișnuite bifate la o experiență; textul „Despre mine” scris din nou\. Verificați rolurile bifate în fiecare experiență\.$/);
  assert.equal(await page.$eval('#panel-preview', e => e.classList.contains('active')), true);
  const groups = await page.$$eval('#cvPaper .euro-actgroup', gs => gs.map(g => [g.textContent, g.nextElementSibling.querySelectorAll('li').length]));
  assert.deepEqual(groups, [['Activitate didactică – Matematică', 13], ['Profesor diriginte', 10],
    ['Membru – catedra/comisia metodică de Matematică', 4], ['Membru – Consiliul profesoral', 4]]);
  assert.ok((await page.$eval('#summary', e => e.value)).startsWith('Cadru didactic specializat în matematică. Parcursul profesional include activitatea didactică la matematică, funcția de profesor diriginte și calitatea de membru al catedrei/comisiei metodice de matematică și al Consiliului profesoral. '));
  assert.equal(await page.$eval('#professionalTitle', e => e.value), 'Profesor de matematică');
  await screenshot(page, 'complete-cv-preview.png');
  // The experience panel's own button does the same, and a second run changes nothing.
  await click(page, '#nav [data-panel="experience"]');
  await click(page, '#autoGenerateBtn');
  assert.equal(await page.$$eval('#cvPaper .euro-actgroup + ul li', li => li.length), 31);
  await sleep(600);
  assert.equal(storedDocument(app.home).activities.length, 31);
  await stopApp(app);
});
