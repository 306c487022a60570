// The complete CV the program composes for a preschool, a primary and a subject teacher, read in
// the real program: the summary, the default roles and the texts fit the profile, and the sheet is
// kept as a picture (build/screenshots/composed-cv-<profile>.png) for reading it whole.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startApp, stopApp, settle, typeInto, sheetText } from './harness.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

async function select(page, sel, value) {
  await page.select(sel, value);
  await settle(page);
}

const cases = [
  {
    profile: 'preschool', degree: 'Grad didactic II',
    summary: /^Profesor pentru educație timpurie, cu 12 ani de experiență în învățământ\. Deține gradul didactic II și experiență în proiectarea, desfășurarea și evaluarea activităților educaționale\. Parcursul profesional include activitatea didactică în educația timpurie și calitatea de membru al comisiei metodice a profesorilor pentru educație timpurie și al Consiliului profesoral\./,
    said: ['Membru – comisia metodică a profesorilor pentru educație timpurie', 'progresului copiilor'],
    unsaid: ['diriginte', 'purtare', 'absolvenți', 'catedra/comisia', 'Educație timpurie', 'Olimpiade', 'Informaţii'],
  },
  {
    profile: 'primary', degree: 'Definitivat',
    summary: /^Profesor pentru învățământul primar, cu 12 ani de experiență în învățământ\. Deține definitivarea în învățământ și experiență în proiectarea, desfășurarea și evaluarea activităților educaționale\. Parcursul profesional include activitatea didactică în învățământul primar și calitatea de membru al comisiei metodice a profesorilor pentru învățământul primar și al Consiliului profesoral\./,
    said: ['clasele a II-a și a IV-a', 'Profesor pentru învățământul primar, definitivat'],
    unsaid: ['diriginte', 'purtare', 'catedra/comisia', 'Învățământ primar', 'Informaţii'],
  },
  {
    profile: 'subject_teacher', discipline: 'Informatică și TIC', degree: 'Grad didactic I',
    summary: /^Cadru didactic specializat în informatică și TIC, cu 12 ani de experiență în învățământ\. Deține gradul didactic I și experiență în proiectarea, desfășurarea și evaluarea activităților educaționale\. Parcursul profesional include activitatea didactică la informatică și TIC, funcția de profesor diriginte și calitatea de membru al catedrei\/comisiei metodice de informatică și TIC și al Consiliului profesoral\./,
    said: ['Profesor de informatică și TIC, grad didactic I', 'Membru – catedra/comisia metodică de Informatică și TIC'],
    unsaid: ['și tic', 'Informaţii', 'instructiv'],
  },
];

for (const c of cases) {
  test(`the complete CV of a ${c.profile} teacher says only what fits the profile`, async () => {
    const app = await startApp();
    const { page } = app;
    await typeInto(page, '#fullName', 'Ana Popescu');
    await select(page, '#teachingProfile', c.profile);
    if (c.discipline) await typeInto(page, '#discipline', c.discipline);
    await select(page, '#teachingDegree', c.degree);
    await typeInto(page, '#seniority', '12 ani');
    await page.click('#generateCvBtn');
    await settle(page);
    assert.match(await page.$eval('#summary', e => e.value), c.summary);
    const sheet = await sheetText(page);
    for (const part of c.said) assert.ok(sheet.includes(part), part);
    for (const part of c.unsaid) assert.ok(!sheet.includes(part), part);
    const paper = await page.$('#cvPaper');
    await paper.screenshot({ path: path.join(ROOT, `build/screenshots/composed-cv-${c.profile}.png`) });
    await stopApp(app);
  });
}
