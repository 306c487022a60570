// The document settings and the rows a teacher writes, in the real program: the title, the style
// of the descriptions, the compact mode and the legal note change the sheet, the Word file (read
// back by LibreOffice and python-docx) and the PDF alike; the "Despre mine" row follows the
// personal information; line breaks typed in details and notes stay; activities without a post
// are shown under their own heading, also when the library or the criteria add them with "Fără
// asociere / alte activități"; disciplines are matched by whole words.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  startApp, stopApp, settle, typeInto, tempHome, seedDocument, waitForDownload, clickSeen, screenshot, toastText,
} from './harness.mjs';
import { threePageCv } from './fixtures.mjs';
import { readWithClients } from './word-clients.mjs';

const run = (cmd, args) => execFileSync(cmd, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
const pdfPages = file => Number(run('pdfinfo', [file]).match(/^Pages:\s+(\d+)/m)[1]);
const pdfText = file => run('pdftotext', ['-enc', 'UTF-8', file, '-']).replace(/\s+/g, ' ');

const SUMMARY = 'Profesoară de limba română cu 15 ani de experiență.\nMentor pentru profesorii debutanți.';
const STUDY = 'Limba și literatura română\nLimba și literatura engleză';
const PROJECT = 'Etapa 1: cluburi de lectură\nEtapa 2: concurs județean';
const NOTES = 'Decizia nr. 12/2023\nAdeverința nr. 45/2024';
const FREE = 'Participarea la proiectul „Școala altfel” la nivel județean';
const NOTE_MERIT = 'Surse legislative: Legea învățământului preuniversitar nr. 198/2023, forma consolidată; '
  + 'ROFUIP – OME nr. 5.726/2024, cu modificările și completările ulterioare; '
  + 'OMEC nr. 3.919/2026 – gradația de merit, sesiunea 2026.';

// About three pages, with every kind of row the settings touch.
function settingsCv() {
  const doc = threePageCv();
  doc.profile.summary = SUMMARY;
  doc.education = [{ id: 'e1', type: 'Studii universitare', title: 'Licență în Litere', institution: 'Universitatea din Iași',
    start: '2004-10', end: '2008-07', details: STUDY }];
  doc.achievements = [{ id: 'r1', type: 'Proiect educațional', title: 'Lectura ca abilitate de viață', role: 'coordonator',
    institution: 'Școala nr. 2', date: '2023', details: PROJECT, link: '' }];
  doc.evidenceNotes = NOTES;
  doc.activities.push({ id: 'free1', jobId: '', groupTitle: 'Proiecte județene', origin: 'library', text: FREE });
  return doc;
}

async function show(page, panel) {
  await clickSeen(page, `#nav [data-panel="${panel}"]`);
  await settle(page);
}

async function exportBoth(page, home, suffix) {
  await page.click('#wordBtn');
  const word = await waitForDownload(home, `Ionescu_Maria_merit${suffix}.docx`);
  await page.waitForFunction(() => !document.getElementById('wordBtn').disabled, { timeout: 60000 });
  await page.click('#pdfBtn');
  const pdf = await waitForDownload(home, `Ionescu_Maria_merit${suffix}.pdf`);
  await page.waitForFunction(() => !document.getElementById('pdfBtn').disabled
    && !document.body.classList.contains('exporting'), { timeout: 60000 });
  return { word, pdf };
}

// What the sheet shows of the rows these settings touch.
function sheetFacts(page) {
  return page.evaluate(() => {
    const euro = document.getElementById('cvEuro');
    // The panel lays out only the rows in sight: the facts are those of the whole sheet.
    for (const row of euro.children) row.style.contentVisibility = 'visible';
    const rows = [...euro.querySelectorAll('.euro-row')].map(r => ({
      label: r.querySelector('.euro-lab').textContent, html: r.querySelector('.euro-val').innerHTML,
      text: r.querySelector('.euro-val').innerText,
    }));
    const personal = [];
    for (const el of euro.querySelectorAll('.euro-row, .euro-secrow')) {
      if (el.classList.contains('euro-secrow') && personal.length) break;
      if (el.classList.contains('euro-row')) personal.push(el.querySelector('.euro-lab').textContent);
    }
    return {
      heading: euro.querySelector('.euro-cvtitle').innerText.replace(/\s+/g, ' '),
      compact: euro.classList.contains('compact'),
      fontSize: getComputedStyle(euro).fontSize,
      height: euro.getBoundingClientRect().height,
      bullets: euro.querySelectorAll('.euro-row .euro-ul li').length,
      paragraphs: [...euro.querySelectorAll('.euro-actpara')].map(p => p.textContent),
      note: euro.querySelector('.euro-note')?.textContent ?? null,
      noteIsLast: [...euro.querySelectorAll('.euro-row, .euro-secrow, .euro-sep, .euro-note')].pop()?.classList.contains('euro-note'),
      personal, rows,
    };
  });
}

test('title, style, compact mode and legal note shape the sheet, the Word file and the PDF alike', async () => {
  const home = tempHome();
  seedDocument(home, settingsCv());
  const app = await startApp({ home });
  const { page } = app;
  let before, after;
  try {
    await show(page, 'preview');
    const plain = await sheetFacts(page);
    assert.equal(plain.heading, 'Curriculum vitae Europass');
    assert.equal(plain.compact, false);
    assert.equal(plain.fontSize, '13.3333px');  // 10 pt
    assert.equal(plain.paragraphs.length, 0);
    assert.ok(plain.bullets > 20);
    assert.equal(plain.note, null);
    // "Despre mine" right after the personal information, its line break kept.
    assert.deepEqual(plain.personal.slice(-2), ['Locul de muncă vizat / Domeniul ocupațional', 'Despre mine']);
    const row = label => plain.rows.find(r => r.label === label);
    assert.equal(row('Despre mine').html, SUMMARY.replace('\n', '<br>'));
    // Line breaks of a study's details, an achievement's details and the evidence notes.
    assert.equal(row('Disciplinele principale studiate / competențe profesionale dobândite').html, STUDY.replace('\n', '<br>'));
    const supplementary = plain.rows.find(r => r.html.includes('Etapa 1')).html;
    assert.ok(supplementary.includes(PROJECT.replace('\n', '<br>')), supplementary);
    // The evidence notes printed in the CV: every line its own bullet.
    assert.ok(supplementary.includes(NOTES.split('\n').map(line => `<li>${line}</li>`).join('')), supplementary);
    // The activity without a post, under its own heading after the posts.
    assert.equal(plain.rows.filter(r => r.label === 'Alte activități relevante').length, 1);
    assert.match(row('Alte activități relevante').text, /Proiecte județene\s+Participarea la proiectul „Școala altfel”/);
    before = await exportBoth(page, home, '');

    // The settings changed as a teacher does.
    await typeInto(page, '#documentTitle', 'CV pentru gradația de merit');
    await page.select('#descriptionStyle', 'paragraph');
    await settle(page);
    await clickSeen(page, '#compactMode');
    await settle(page);
    await show(page, 'profile');
    await clickSeen(page, '#showLegalFootnote');
    await settle(page);
    await show(page, 'preview');
    const set = await sheetFacts(page);
    assert.equal(set.heading, 'CV pentru gradația de merit Europass');
    assert.equal(set.compact, true);
    assert.equal(set.fontSize, '12px');  // 9 pt
    assert.ok(set.height < plain.height * 0.85, `${set.height} vs ${plain.height}`);
    // Each group one paragraph, sentences joined with their full stops; the lists of the
    // supplementary information keep their bullets.
    assert.equal(set.bullets, 4);  // the achievement, its details, the two lines of the evidence notes
    assert.ok(set.paragraphs.includes(`${FREE}.`), JSON.stringify(set.paragraphs));
    assert.ok(set.paragraphs.some(p => /consiliul profesoral\. Coordonarea activității 2 a catedrei:/.test(p)));
    assert.equal(set.note, NOTE_MERIT);
    assert.equal(set.noteIsLast, true);
    await screenshot(page, 'cv-settings-sheet.png');
    after = await exportBoth(page, home, ' (1)');
  } finally {
    await stopApp(app);
  }

  const read = readWithClients([before.word, after.word]);
  const [w0, w1] = [read[before.word], read[after.word]];
  assert.equal(w0.probe.title, 'Curriculum vitae Europass – Ionescu Maria');
  assert.equal(w1.probe.title, 'CV pentru gradația de merit Europass – Ionescu Maria');
  assert.ok(w0.text.includes('Curriculum vitae Europass'));
  assert.ok(w1.text.includes('CV pentru gradația de merit Europass'));
  for (const w of [w0, w1]) {
    assert.ok(w.text.includes('Despre mine'));
    assert.ok(w.text.includes('Alte activități relevante'));
    // Line breaks: the summary and the study as paragraphs of their own, the details in a bullet.
    assert.ok(w.probe.texts.includes('Mentor pentru profesorii debutanți.'));
    assert.ok(w.probe.texts.includes('Limba și literatura engleză'));
    assert.ok(w.probe.texts.includes(PROJECT), JSON.stringify(w.probe.texts.filter(t => t.includes('Etapa'))));
    for (const line of NOTES.split('\n')) assert.ok(w.probe.texts.includes(line), line);
  }
  assert.ok(!w0.text.includes('Surse legislative'));
  assert.ok(w1.text.includes(NOTE_MERIT), w1.text.slice(-600));
  assert.ok(w0.probe.texts.includes(FREE));
  assert.ok(w1.probe.texts.includes(`${FREE}.`));
  assert.ok(w1.probe.texts.some(t => /consiliul profesoral\. Coordonarea activității 2 a catedrei:/.test(t)));
  assert.ok(w1.pages < w0.pages, `Word pages ${w0.pages} → ${w1.pages}`);

  // The PDF is made from the sheet: fewer pages when compact; where it carries text, the same texts.
  const [p0, p1] = [pdfPages(before.pdf), pdfPages(after.pdf)];
  assert.ok(p1 < p0, `PDF pages ${p0} → ${p1}`);
  const [t0, t1] = [pdfText(before.pdf), pdfText(after.pdf)];
  if (t0.trim()) {
    assert.ok(t0.includes('Despre mine') && t0.includes('Alte activități relevante') && !t0.includes('Surse legislative'));
    assert.ok(t1.includes('CV pentru gradația de merit') && t1.includes(NOTE_MERIT) && t1.includes(`${FREE}.`));
  }
  console.log(`# pages before/after the settings: Word ${w0.pages} → ${w1.pages}, PDF ${p0} → ${p1}`);
});

test('activities added without a post, from the library and from the criteria, are in the CV', async () => {
  const app = await startApp();
  const { page } = app;
  try {
    await typeInto(page, '#discipline', 'Matematică');
    await page.select('#targetCv', 'merit');
    await settle(page);
    // The library: "Fără asociere / alte activități" chosen, two items added.
    await show(page, 'library');
    await page.select('#libraryJobId', '');
    await settle(page);
    for (const id of await page.$$eval('#libraryList [data-op="toggleLibrarySelection"]', els => els.slice(0, 2).map(e => e.dataset.id))) {
      await clickSeen(page, `#libraryList [data-op="toggleLibrarySelection"][data-id="${id}"]`);
      await settle(page);
    }
    await clickSeen(page, '#addSelectedLibraryBtn');
    await settle(page);
    assert.equal(await toastText(page), '2 activități au fost adăugate în CV.');
    const editorPosts = await page.$$eval('#selectedActivities select[data-field="jobId"]', els => els.map(e => e.value));
    assert.deepEqual(editorPosts, ['', '']);
    // The criteria: the same choice, the activity without a post.
    await show(page, 'criteria');
    await clickSeen(page, '#selectRelevantCriteriaBtn');
    await settle(page);
    await page.select('#criteriaJobId', '');
    await settle(page);
    await clickSeen(page, '#generateCriteriaBtn');
    await settle(page);
    assert.equal(await page.$eval('#criteriaJobId', e => e.value), '');
    await show(page, 'preview');
    const other = await page.$$eval('#cvEuro .euro-row', rows => rows
      .filter(r => r.querySelector('.euro-lab').textContent === 'Alte activități relevante')
      .map(r => [...r.querySelectorAll('.euro-actgroup')].map(g => g.textContent)));
    assert.equal(other.length, 1);
    assert.ok(other[0].length >= 2, JSON.stringify(other));
    assert.ok(other[0].some(g => g.startsWith('Conținut relevant')), JSON.stringify(other));
    const post = await page.$$eval('#cvEuro .euro-row', rows => rows
      .filter(r => r.querySelector('.euro-lab').textContent === 'Activități și responsabilități principale').length);
    assert.equal(post, 0);  // nothing went to the post
  } finally {
    await stopApp(app);
  }
});

test('disciplines match by whole words, cedilla and comma letters and letter case alike', async () => {
  const app = await startApp();
  const { page } = app;
  const badge = () => page.$eval('#profileAdaptationHint .badge', e => e.textContent);
  const cases = [
    ['Instruire practică', 'Profesor de specialitate'],
    ['Informatică și TIC', 'Profesor de specialitate – informatică și TIC'],
    ['Tehnologia informației (TIC)', 'Profesor de specialitate – informatică și TIC'],
    ['Educaţie fizică', 'Profesor de specialitate – educație fizică și sport'],
    ['EDUCAŢIE FIZICĂ ŞI SPORT', 'Profesor de specialitate – educație fizică și sport'],
    ['Fizică', 'Profesor de specialitate – științe'],
    ['Educație tehnologică', 'Profesor de specialitate'],
    ['Limba şi literatura română', 'Profesor de specialitate – limba și literatura română'],
    ['Decor și design', 'Profesor de specialitate'],
  ];
  try {
    for (const [discipline, label] of cases) {
      await typeInto(page, '#discipline', discipline);
      assert.equal(await badge(), label, discipline);
    }
    // "Instruire practică" offers no informatics row in the library.
    await typeInto(page, '#discipline', 'Instruire practică');
    await show(page, 'library');
    const titles = await page.$$eval('#libraryList .lib-card h4', es => es.map(e => e.textContent));
    assert.ok(!titles.includes('Programare, robotică și proiecte digitale'), JSON.stringify(titles.slice(0, 8)));

    // No discipline: the generated text never says "disciplina disciplina predată".
    await show(page, 'profile');
    await typeInto(page, '#discipline', '');
    await show(page, 'experience');
    const job = await page.$eval('#jobsList article.job-card', e => e.id.slice(4));
    await clickSeen(page, `#job-${job} input[data-role="discipline_exam"][data-variant="yes"]`);
    await settle(page);
    await clickSeen(page, `#job-${job} input[data-role="discipline_olympiad"][data-variant="yes"]`);
    await settle(page);
    const texts = await page.$$eval(`#job-${job} textarea[data-op="updateActivity"]`, es => es.map(e => e.value));
    const heads = await page.$$eval(`#job-${job} .job-activity-head span`, es => es.map(e => e.textContent));
    assert.ok(texts.includes('Elaborarea și aplicarea instrumentelor de evaluare specifice disciplinei predate.'), JSON.stringify(texts));
    assert.ok(texts.includes('Identificarea și pregătirea diferențiată a elevilor interesați de performanță.'), JSON.stringify(texts));
    assert.ok(heads.includes('Evaluare și examene – disciplina predată'), JSON.stringify(heads));
    for (const t of texts) assert.ok(!/disciplin\w* disciplina|la disciplina predată/.test(t), t);
  } finally {
    await stopApp(app);
  }
});
