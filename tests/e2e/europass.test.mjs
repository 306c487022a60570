// The Europass CV in the real program: a current-layout XML, a Cedefop XML and a Europass PDF
// (made with qpdf) imported through "Importă CV Europass"; the question asked over a CV with work
// only once the file is checked; a file that is no Europass CV refused with nothing changed; the
// import undone as one step; the exported XML and PDF read back by a fresh program.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, settle, chooseFiles, recordToasts, waitForToast, storedDocument, sheetText,
  waitForDownload, screenshot, sleep,
} from './harness.mjs';
import { makePdf, makePng } from './fixtures.mjs';

const INVALID = 'Fișierul nu este un CV Europass valid.';
const QUESTION = 'Importul înlocuiește CV-ul curent cu CV-ul Europass din fișier. Continuați?';
const b64 = s => Buffer.from(s).toString('base64');

function candidateXml(photoPng) {
  const photo = b64(`data:image/png;base64,${photoPng.toString('base64')}`);
  return `<?xml version="1.0" encoding="UTF-8"?>
<Candidate xmlns="http://www.europass.eu/1.0" xmlns:hr="http://www.hr-xml.org/3" xmlns:oa="http://www.openapplications.org/oagis/9" xmlns:eures="http://www.europass_eures.eu/1.0">
<hr:DocumentID schemeVersionID="4.0"/>
<CandidatePerson><PersonName><oa:GivenName>Maria-Elena</oa:GivenName><hr:FamilyName>Ionescu</hr:FamilyName></PersonName>
<Communication><ChannelCode>Email</ChannelCode><oa:URI>maria@scoala.ro</oa:URI></Communication>
<Communication><ChannelCode>Telephone</ChannelCode><CountryDialing>40</CountryDialing><oa:DialNumber>722000111</oa:DialNumber></Communication>
</CandidatePerson>
<CandidateProfile><hr:ExecutiveSummary>&lt;p&gt;Profesor de limba română.&lt;/p&gt;</hr:ExecutiveSummary>
<EmploymentHistory>
<EmployerHistory><hr:OrganizationName>Liceul Teoretic „Mihai Eminescu”</hr:OrganizationName><PositionHistory><PositionTitle typeCode="FREETEXT">Profesor de limba română</PositionTitle>
<eures:EmploymentPeriod><eures:StartDate><hr:FormattedDateTime>2015-09</hr:FormattedDateTime></eures:StartDate><hr:CurrentIndicator>true</hr:CurrentIndicator></eures:EmploymentPeriod>
<oa:Description>&lt;ul&gt;&lt;li&gt;Predarea limbii române.&lt;/li&gt;&lt;li&gt;Dirigenția clasei a IX-a.&lt;/li&gt;&lt;/ul&gt;</oa:Description></PositionHistory></EmployerHistory>
<EmployerHistory><hr:OrganizationName>Școala Gimnazială nr. 3</hr:OrganizationName><PositionHistory><PositionTitle typeCode="FREETEXT">Profesor</PositionTitle>
<eures:EmploymentPeriod><eures:StartDate><hr:FormattedDateTime>2010-09</hr:FormattedDateTime></eures:StartDate><eures:EndDate><hr:FormattedDateTime>2015-08</hr:FormattedDateTime></eures:EndDate></eures:EmploymentPeriod></PositionHistory></EmployerHistory>
</EmploymentHistory>
<EducationHistory><EducationOrganizationAttendance><hr:OrganizationName>Universitatea „Al. I. Cuza”</hr:OrganizationName>
<AttendancePeriod><StartDate><hr:FormattedDateTime>2004-10</hr:FormattedDateTime></StartDate><EndDate><hr:FormattedDateTime>2008-07</hr:FormattedDateTime></EndDate></AttendancePeriod>
<EducationDegree><hr:DegreeName>Licență în Filologie</hr:DegreeName></EducationDegree></EducationOrganizationAttendance></EducationHistory>
<PersonQualifications>
<PersonCompetency><CompetencyID schemeName="NORMAL">eng</CompetencyID><hr:TaxonomyID>language</hr:TaxonomyID>
${['Understanding-Listening:B2', 'Understanding-Reading:C1', 'Speaking-Interaction:B1', 'Speaking-Production:B1', 'Writing-Production:B2'].map(d => {
    const [code, level] = d.split(':');
    return `<eures:CompetencyDimension><hr:CompetencyDimensionTypeCode>CEF-${code}</hr:CompetencyDimensionTypeCode><eures:Score><hr:ScoreText>${level}</hr:ScoreText></eures:Score></eures:CompetencyDimension>`;
  }).join('')}
</PersonCompetency>
<PersonCompetency><CompetencyID schemeName="NORMAL">fre</CompetencyID><hr:TaxonomyID>language</hr:TaxonomyID></PersonCompetency>
</PersonQualifications>
<eures:Attachment><oa:EmbeddedData>${photo}</oa:EmbeddedData><oa:FileType>photo</oa:FileType></eures:Attachment>
<Others><Title>Voluntariat</Title><Other><Title>Crucea Roșie</Title></Other></Others>
</CandidateProfile></Candidate>`;
}

const SKILLS_PASSPORT = `<?xml version="1.0" encoding="UTF-8"?>
<SkillsPassport xmlns="http://europass.cedefop.europa.eu/Europass" locale="ro"><LearnerInfo>
<Identification><PersonName><FirstName>Ana</FirstName><Surname>Pop</Surname></PersonName></Identification>
<WorkExperienceList><WorkExperience><Period><From year="2012" month="--09"/><Current>true</Current></Period>
<Position><Label>Profesor de fizică</Label></Position><Employer><Name>Colegiul Național „Emil Racoviță”</Name></Employer></WorkExperience></WorkExperienceList>
</LearnerInfo></SkillsPassport>`;

const grid = page => page.$$eval('#cvPaper .euro-lang tbody tr', rows => rows.map(r => [...r.cells].map(c => c.textContent)));
const undoTitle = page => page.$eval('#undoBtn', b => b.title);
const dialogs = page => page.evaluate(() => window.__dialogs);

async function showPreview(page) {
  await page.click('#nav [data-panel="preview"]');
  await settle(page);
}

test('Europass XML and PDF in through the button, undone, and out again', async () => {
  let app = await startApp();
  let page = app.page;
  const dir = app.home;
  try {
    await recordToasts(page);
    const candidate = path.join(dir, 'cv-europass.xml');
    const png = path.join(dir, 'portret.png');
    makePng(png, 300, 300, (x, y) => [x % 256, y % 256, 120]);
    fs.writeFileSync(candidate, candidateXml(fs.readFileSync(png)));

    // An empty CV: no question.
    await chooseFiles(app, '#importEuropassBtn', [candidate]);
    await waitForToast(page, 'CV Europass importat: 2 experiențe, 1 studiu, 2 limbi străine, fotografia.');
    await waitForToast(page, 'O secțiune fără corespondent a fost păstrată ca realizare.');
    assert.deepEqual(await dialogs(page), []);
    assert.equal(await page.$eval('#fullName', e => e.value), 'Ionescu Maria-Elena');
    await showPreview(page);
    const sheet = await sheetText(page);
    for (const text of ['Ionescu Maria-Elena', '+40 722000111', 'Profesor de limba română', 'Predarea limbii române.',
      'Dirigenția clasei a IX-a.', '09.2015', 'Licență în Filologie', 'Crucea Roșie']) {
      assert.ok(sheet.includes(text), text);
    }
    assert.deepEqual(await grid(page), [['Engleză', 'B2', 'C1', 'B1', 'B1', 'B2'], ['Franceză', '', '', '', '', '']]);
    assert.equal(await page.$eval('#photoThumb img', i => i.naturalWidth * 4 === i.naturalHeight * 3), true);
    await screenshot(page, 'europass-imported.png');
    await sleep(600);
    const imported = storedDocument(app.home);
    assert.equal(imported.jobs.length, 2);
    assert.deepEqual(imported.activities.filter(a => a.jobId === imported.jobs[0].id).map(a => [a.text, a.origin]),
      [['Predarea limbii române.', 'custom'], ['Dirigenția clasei a IX-a.', 'custom']]);
    assert.equal(await undoTitle(page), 'Anulează: importul CV-ului Europass (Ctrl+Z)');

    // A file that is no Europass CV: refused before any question, nothing changed.
    const other = path.join(dir, 'altceva.xml');
    fs.writeFileSync(other, '<?xml version="1.0"?><!DOCTYPE a [<!ENTITY x "y">]><a>&x;</a>');
    await chooseFiles(app, '#importEuropassBtn', [other]);
    assert.deepEqual(await dialogs(page), [['alert', INVALID]]);
    assert.equal(await page.$eval('#fullName', e => e.value), 'Ionescu Maria-Elena');

    // Over a CV with work: asked once the file is checked; then undone as one step.
    const passport = path.join(dir, 'cv-cedefop.xml');
    fs.writeFileSync(passport, SKILLS_PASSPORT);
    await chooseFiles(app, '#importEuropassBtn', [passport]);
    await waitForToast(page, 'CV Europass importat: 1 experiență.');
    assert.deepEqual((await dialogs(page)).at(-1), ['confirm', QUESTION]);
    assert.equal(await page.$eval('#fullName', e => e.value), 'Pop Ana');
    assert.match(await sheetText(page), /Colegiul Național „Emil Racoviță”/);
    await page.click('#undoBtn');
    await settle(page);
    assert.equal(await page.$eval('#fullName', e => e.value), 'Ionescu Maria-Elena');
    assert.match(await sheetText(page), /Liceul Teoretic „Mihai Eminescu”/);

    // A Europass PDF: the XML embedded as the current platform does (qpdf, /F only).
    const base = path.join(dir, 'baza.pdf');
    const europassPdf = path.join(dir, 'CV-Europass.pdf');
    makePdf(base, 2000, { label: 'CV' });
    execFileSync('qpdf', [base, '--add-attachment', passport, '--key=attachment.xml', '--filename=attachment.xml', '--', europassPdf]);
    await chooseFiles(app, '#importEuropassBtn', [europassPdf]);
    await waitForToast(page, 'CV Europass importat: 1 experiență.');
    assert.equal(await page.$eval('#fullName', e => e.value), 'Pop Ana');
    await page.click('#undoBtn');
    await settle(page);

    // Out again: the XML through its button.
    await page.click('#europassXmlBtn');
    await waitForToast(page, 'CV-ul Europass XML a fost exportat. Fișierul „Ionescu_Maria-Elena_general.xml” este în dosarul Downloads.');
    const xml = await waitForDownload(app.home, 'Ionescu_Maria-Elena_general.xml');
    execFileSync('xmllint', ['--noout', '--nonet', xml]);  // well-formed for another reader too
    // And the PDF, which carries the XML and the data file.
    await page.click('#pdfBtn');
    const pdf = await waitForDownload(app.home, 'Ionescu_Maria-Elena_general.pdf');
    await settle(page);
    execFileSync('qpdf', ['--check', pdf]);
    const listed = execFileSync('qpdf', ['--list-attachments', pdf], { encoding: 'utf8' });
    assert.match(listed, /attachment\.xml/);
    assert.match(listed, /Ionescu_Maria-Elena_general\.json/);
    await stopApp(app);

    // A fresh program reads it back.
    app = await startApp();
    page = app.page;
    await recordToasts(page);
    await chooseFiles(app, '#importEuropassBtn', [xml]);
    await waitForToast(page, 'CV Europass importat: 2 experiențe, 1 studiu, 2 limbi străine, fotografia.');
    assert.equal(await page.$eval('#fullName', e => e.value), 'Ionescu Maria-Elena');
    await showPreview(page);
    assert.deepEqual(await grid(page), [['Engleză', 'B2', 'C1', 'B1', 'B1', 'B2'], ['Franceză', '', '', '', '', '']]);
    assert.ok((await sheetText(page)).includes('Dirigenția clasei a IX-a.'));
    await stopApp(app);

    // A fresh program reopens the PDF alone: as a Europass CV, and through "Importă datele salvate".
    app = await startApp();
    page = app.page;
    await recordToasts(page);
    await chooseFiles(app, '#importEuropassBtn', [pdf]);
    await waitForToast(page, 'CV Europass importat: 2 experiențe, 1 studiu, 2 limbi străine, fotografia.');
    assert.equal(await page.$eval('#fullName', e => e.value), 'Ionescu Maria-Elena');
    await page.click('#nav [data-panel="profile"]');
    await page.click('#photoRemoveBtn');
    await settle(page);
    assert.equal(await page.$('#photoThumb img'), null);
    await chooseFiles(app, '#importJsonBtn', [pdf]);
    await waitForToast(page, 'Datele și anexele disponibile au fost importate.');
    // The portrait, which the PDF carries in its XML only.
    assert.equal(await page.$eval('#photoThumb img', i => i.naturalWidth * 4 === i.naturalHeight * 3), true);
    await showPreview(page);
    assert.deepEqual(await grid(page), [['Engleză', 'B2', 'C1', 'B1', 'B1', 'B2'], ['Franceză', '', '', '', '', '']]);
    assert.ok((await sheetText(page)).includes('Crucea Roșie'));
  } finally {
    await stopApp(app);
  }
});
