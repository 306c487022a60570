// The data file in the real program: "Exportă datele" writes the whole CV with every annex into
// Downloads; "Importă datele salvate" on a fresh HOME brings back every field, post, role,
// activity, selection, setting, the portrait and every annex byte for byte, also twice in a row.
// Files that are not valid (not JSON, a broken annex) change nothing, the value null gives the
// empty document, an older layout is converted.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, settle, chooseFiles, recordToasts, waitForToast, storedDocument, storedAnnexes,
  seedDocument, tempHome, downloadsDir, readDownloads, screenshot, sleep,
} from './harness.mjs';
import { makePdf, makePng, sha3 } from './fixtures.mjs';

const IMPORTED = 'Datele și anexele disponibile au fost importate.';
const INVALID = 'Fișierul nu este valid.';
const NOT_A_CV = 'Fișierul nu conține datele unui CV.';

// A full CV as a teacher leaves it: three posts with roles, activities of every origin, library
// ticks, criteria with their sentences, studies, achievements, languages, competences, settings,
// and a key of a later version of the program.
function fullCv() {
  const jobs = [
    { id: 'post1', role: 'Profesor', institution: 'Liceul Teoretic „Mihai Eminescu”', location: 'Iași', start: '2015-09', end: '', current: true,
      employmentType: 'Normă de bază', overview: 'Titular pe catedra de matematică.', roles: { 'homeroom:homeroom': true, 'methodical:responsible': true }, detail: 'detailed' },
    { id: 'post2', role: 'Director adjunct', institution: 'Școala Gimnazială nr. 3', location: 'Iași', start: '2019-09', end: '2022-08', current: false,
      employmentType: 'Cumul', overview: '', roles: { 'management:deputy': true }, detail: 'summary' },
    { id: 'post3', role: 'Profesor', institution: 'Colegiul Național', location: 'Vaslui', start: '2010-09', end: '2015-08', current: false,
      employmentType: 'Plata cu ora', overview: '', roles: { 'teachers_council:member': true }, detail: 'detailed' },
  ];
  const activity = (id, jobId, origin, text, extra = {}) => ({
    id, libraryId: '', title: `Activitate ${id}`, groupTitle: 'Activități didactice', text, jobId, period: '2020–2023',
    tags: ['general', 'merit'], source: 'ROFUIP, art. 72', origin, ...extra,
  });
  return {
    profile: {
      fullName: 'Popescu Dud Dovev', professionalTitle: 'Profesor de matematică, grad didactic I', phone: '0722 000 111',
      email: 'popescu@example.ro', location: 'Iași, Iași', website: 'https://exemplu.ro', teachingProfile: 'subject_teacher',
      discipline: 'Matematică', teachingDegree: 'Gradul didactic I', seniority: '15 ani', employmentStatus: 'Titular',
      summary: 'Profesor cu experiență „în predare” și <management>.\nA doua linie.', targetCv: 'merit', targetRole: 'Gradație de merit',
      targetInstitution: 'ISJ Iași', photo: '', nationality: 'Română', birthDate: '1980-05-04', sex: 'F', nativeLanguage: 'Română',
      drivingLicense: 'B', showLegalFootnote: true,
    },
    jobs,
    activities: [
      activity('act1', 'post1', 'role', 'Coordonarea activității clasei și a relației cu familiile elevilor.', { generatedKey: 'role:homeroom:homeroom:post1:x:y:0' }),
      activity('act2', 'post1', 'library', 'Elaborarea de resurse educaționale deschise.', { libraryId: 'lib_results' }),
      activity('act3', 'post2', 'criteria', 'Monitorizarea progresului elevilor.', { generatedKey: 'criteria:merit:progress:0' }),
      activity('act4', '', 'custom', 'Activitate proprie fără post.'),
    ],
    education: [{ id: 'ed1', type: 'Studii universitare', title: 'Licență în matematică', institution: 'Universitatea „Al. I. Cuza”', start: '1999-10', end: '2003-07', details: 'Media 9,50' }],
    achievements: [{ id: 'ach1', type: 'Proiect educațional', title: 'Matematica altfel', role: 'Coordonator', institution: 'Liceul', date: '2021', details: 'Proiect județean', link: 'https://exemplu.ro/p' }],
    languages: '',
    languageEntries: [{ id: 'l1', language: 'Engleză', level: 'B2' }, { id: 'l2', language: 'Franceză', level: 'A2' }],
    digitalSkills: '', digitalSkillSelections: { office: true, lms: true }, digitalSkillsOther: 'GeoGebra',
    managerialSkills: '', managerialSkillSelections: {}, managerialSkillsOther: 'Coordonarea echipelor de proiect',
    pedagogicalSkills: '', pedagogicalSkillSelections: {}, pedagogicalSkillsOther: '',
    criteria: { merit_progress: true, merit_innovation: true },
    generatedCriteria: [{ id: 'merit_progress', groupTitle: 'Gradație de merit', label: 'Rezultate și progres al elevilor', text: 'Rezultate profesionale susținute.' }],
    roleSelections: { homeroom: 'homeroom' },
    librarySelections: { lib_inclusion: true, lib_remedial: true },
    libraryBuilder: { jobId: 'post2', period: '2021–2022' },
    roleBuilder: { jobId: 'post1', detailLevel: 'summary', period: '2020', replaceGenerated: true },
    attachments: [],
    evidenceNotes: 'De cerut adeverința de la secretariat.',
    settings: { documentTitle: 'CV didactic', descriptionStyle: 'paragraph', compactMode: true, includeCriteria: false, wordFormat: 'editable' },
    fromALaterVersion: { kept: [1, 'două', null] },
  };
}

async function show(page, panel) {
  await page.click(`#nav [data-panel="${panel}"]`);
  await settle(page);
}
const withoutContents = doc => ({ ...doc, attachments: doc.attachments.map(({ dataUrl, ...rest }) => rest) });
const dataUrlBytes = url => Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
// id -> sha, mime and length of every stored annex (the record's own type and size aside).
const annexBytes = home => Object.fromEntries(Object.entries(storedAnnexes(home)).map(([id, r]) => [id, [r.sha, r.mime, r.length]]));
async function importFile(app, file) {
  await chooseFiles(app, '#importJsonBtn', [file]);
  await app.page.waitForFunction(() => !document.getElementById('importJsonBtn').disabled, { timeout: 60000 });
  await settle(app.page);
}
const alerts = page => page.evaluate(() => window.__dialogs.filter(d => d[0] === 'alert').map(d => d[1]));

test('a full CV exported and imported on a fresh HOME comes back whole, also twice in a row', async () => {
  const homeA = tempHome();
  seedDocument(homeA, fullCv());
  let app = await startApp({ home: homeA });
  let { page } = app;
  await recordToasts(page);

  // The portrait through its own chooser and framing, three annexes through theirs.
  const portrait = path.join(homeA, 'portret.png');
  makePng(portrait, 900, 1200, (x, y) => [x % 256, y % 256, 90]);
  await chooseFiles(app, '#photoBtn', [portrait]);
  await page.waitForFunction(() => document.getElementById('photoCropModal').classList.contains('open'));
  await page.click('#photoCropApply');
  await waitForToast(page, 'Fotografia a fost încadrată și adăugată în CV.');
  const files = [path.join(homeA, 'adeverinta.pdf'), path.join(homeA, 'diploma.png'), path.join(homeA, 'decizie.pdf')];
  makePdf(files[0], 60000, { label: 'Adeverinta', seed: 5 });
  makePng(files[1], 300, 200, (x, y) => [200, x % 256, y % 256]);
  makePdf(files[2], 2_000_000, { label: 'Decizie', seed: 6 });
  await show(page, 'criteria');
  await chooseFiles(app, '#addAttachmentsBtn', files);
  await waitForToast(page, '3 anexe au fost importate.');
  await settle(page);
  await page.click('#attachmentsList .annex-row:nth-child(2) input[data-field="showImage"]');
  await page.type('#attachmentsList .annex-row:nth-child(1) input[data-field="description"]', 'Adeverință de vechime');
  await page.click('#saveBtn');
  await waitForToast(page, 'Datele au fost salvate local.');
  const savedA = storedDocument(homeA);
  const bytesA = annexBytes(homeA);
  assert.equal(Object.keys(bytesA).length, 3);

  await page.click('#exportJsonBtn');
  await waitForToast(page, 'Datele au fost exportate. Fișierul „Popescu_Dud_Dovev_merit.json” este în dosarul Downloads.');
  assert.deepEqual(readDownloads(homeA), ['Popescu_Dud_Dovev_merit.json']);
  const exportedPath = path.join(downloadsDir(homeA), 'Popescu_Dud_Dovev_merit.json');
  const text = fs.readFileSync(exportedPath, 'utf8');
  const exported = JSON.parse(text);
  assert.equal(text, JSON.stringify(exported, null, 2));  // two spaces per level
  assert.notEqual(text.charCodeAt(0), 0xfeff);
  assert.deepEqual(withoutContents(exported), savedA);
  assert.match(exported.profile.photo, /^data:image\/jpeg;base64,/);
  // Every annex with its bytes as data URL, beside its record's fields.
  for (const a of exported.attachments) {
    assert.deepEqual(Object.keys(a).slice(0, 5), ['id', 'name', 'type', 'size', 'dataUrl']);
    const bytes = dataUrlBytes(a.dataUrl);
    assert.deepEqual([sha3(bytes), a.dataUrl.slice(5, a.dataUrl.indexOf(';')), bytes.length], bytesA[a.id]);
  }
  assert.equal(sha3(dataUrlBytes(exported.attachments[0].dataUrl)), sha3(fs.readFileSync(files[0])));
  await stopApp(app);

  // A fresh HOME: an empty document until the file is imported, twice.
  const homeB = tempHome();
  app = await startApp({ home: homeB });
  page = app.page;
  await recordToasts(page);
  for (let round = 1; round <= 2; round++) {
    await importFile(app, exportedPath);
    await waitForToast(page, IMPORTED);
    assert.deepEqual(await alerts(page), []);
    await sleep(300);  // the document is written at once, off the window's thread
    assert.deepEqual(storedDocument(homeB), savedA, `round ${round}`);
    assert.deepEqual(annexBytes(homeB), bytesA, `round ${round}`);
  }
  assert.equal(await page.$eval('#fullName', el => el.value), 'Popescu Dud Dovev');
  assert.equal(await page.$eval('#targetCv', el => el.value), 'merit');
  assert.equal(await page.$eval('#digitalSkillsOther', el => el.value), 'GeoGebra');
  assert.match(await page.$eval('#photoThumb img', el => el.getAttribute('src')), /^\/media\/photo\//);
  await show(page, 'experience');
  assert.equal(await page.$$eval('#jobsList .job-card', cards => cards.length), 3);
  await show(page, 'criteria');
  assert.equal(await page.$eval('#attachmentSummary', el => el.textContent),
    '3 fișiere: 1 imagini și 2 PDF. PDF-urile bifate vor fi alipite automat la exportul PDF.');
  assert.equal(await page.$$eval('#attachmentsList .annex-missing', els => els.length), 0);
  await show(page, 'preview');
  await page.waitForFunction(() => { const i = document.querySelector('#cvPaper .euro-photo'); return i && i.complete && i.naturalWidth === 600; });
  await screenshot(page, 'datafile-imported.png');
  await stopApp(app);
  for (const home of [homeA, homeB]) fs.rmSync(home, { recursive: true, force: true });
});

test('files that are not valid, null and {} among them, change nothing; an older layout is converted', async () => {
  const home = tempHome();
  seedDocument(home, fullCv());
  const app = await startApp({ home });
  const { page } = app;
  await recordToasts(page);
  const annex = path.join(home, 'anexa.pdf');
  makePdf(annex, 30000, { seed: 9 });
  await show(page, 'criteria');
  await chooseFiles(app, '#addAttachmentsBtn', [annex]);
  await waitForToast(page, 'O anexă a fost importată.');
  await page.click('#saveBtn');
  await waitForToast(page, 'Datele au fost salvate local.');
  const before = storedDocument(home);
  const bytesBefore = annexBytes(home);

  // A file whose first annex is new and whose second has a broken data URL: the first one's bytes
  // were already set aside when the second failed, and are gone again.
  const pdf = makePdf(path.join(home, 'noua.pdf'), 5000, { seed: 10 });
  const broken = { ...fullCv(), attachments: [
    { id: 'nou1', name: 'noua.pdf', type: 'application/pdf', size: pdf.length, dataUrl: `data:application/pdf;base64,${pdf.toString('base64')}` },
    { id: 'nou2', name: 'stricat.pdf', type: 'application/pdf', size: 10, dataUrl: 'data:application/pdf;base64,JVBER*i0x' },
  ] };
  broken.profile.fullName = 'Alt nume';
  const cases = {
    'nu-json.json': 'Acesta nu este un fișier de date.',
    'trunchiat.json': JSON.stringify(broken, null, 2).slice(0, 2000),
    'anexa-stricata.json': JSON.stringify(broken, null, 2),
  };
  for (const [name, content] of Object.entries(cases)) {
    const file = path.join(home, name);
    fs.writeFileSync(file, content);
    await page.evaluate(() => { window.__dialogs.length = 0; });
    await importFile(app, file);
    assert.deepEqual(await alerts(page), [INVALID], name);
    assert.equal(await page.$eval('#fullName', el => el.value), 'Popescu Dud Dovev', name);
    await sleep(300);
    assert.deepEqual(storedDocument(home), before, name);
    assert.deepEqual(annexBytes(home), bytesBefore, name);
  }
  assert.ok(!(await page.evaluate(() => window.__toasts)).includes(IMPORTED));
  assert.equal(await page.$$eval('#attachmentsList .annex-row', rows => rows.length), 1);

  // null and {} hold none of the CV's sections: refused, saying so.
  for (const [name, content] of [['null.json', 'null'], ['gol.json', '{}']]) {
    const file = path.join(home, name);
    fs.writeFileSync(file, content);
    await page.evaluate(() => { window.__dialogs.length = 0; });
    await importFile(app, file);
    assert.deepEqual(await alerts(page), [NOT_A_CV], name);
    assert.equal(await page.$eval('#fullName', el => el.value), 'Popescu Dud Dovev', name);
    assert.deepEqual(storedDocument(home), before, name);
  }

  // A file of the previous layout: languages and digital competences as single texts.
  const older = path.join(home, 'vechi.json');
  fs.writeFileSync(older, JSON.stringify({
    profile: { fullName: 'Ionescu Maria' }, languages: 'Engleză – B2; Franceză\nGermană-A1', digitalSkills: 'Word, Excel, PowerPoint',
  }));
  await importFile(app, older);
  await waitForToast(page, IMPORTED);
  await sleep(300);
  const converted = storedDocument(home);
  assert.deepEqual(converted.languageEntries.map(l => [l.language, l.level]), [['Engleză', 'B2'], ['Franceză', ''], ['Germană', 'A1']]);
  assert.equal(converted.digitalSkillsOther, 'Word, Excel, PowerPoint');
  await show(page, 'education');
  assert.equal(await page.$eval('#digitalSkillsOther', el => el.value), 'Word, Excel, PowerPoint');
  assert.deepEqual(await page.$$eval('#languageRows .lang-row', rows => rows.map(r => [r.querySelector('input').value, r.querySelector('select').value])),
    [['Engleză', 'B2'], ['Franceză', ''], ['Germană', 'A1']]);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});
