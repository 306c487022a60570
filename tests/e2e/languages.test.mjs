// Languages by skill in the real program: an older record (one level) shows five equal levels;
// one skill changed alone reaches the sheet's grid, the Word table, the PDF's text and the data
// file, which a fresh program reads back with the five levels.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, settle, chooseFiles, recordToasts, waitForToast, storedDocument, seedDocument, tempHome,
  waitForDownload, screenshot,
} from './harness.mjs';
import { readWithClients } from './word-clients.mjs';

const SKILLS = ['listening', 'reading', 'spokenInteraction', 'spokenProduction', 'writing'];

const grid = page => page.$$eval('#cvPaper .euro-lang tbody tr', rows => rows.map(r => [...r.cells].map(c => c.textContent)));
const choices = (page, id) => page.$$eval(SKILLS.map(s => `#lang-${id}-${s}`).join(','), els => els.map(e => e.value));

async function choose(page, selector, value) {
  await page.select(selector, value);
  await settle(page);
}

test('five levels per language: the panel, the sheet, Word, PDF and the data file', async () => {
  const home = tempHome();
  seedDocument(home, {
    profile: { fullName: 'Ionescu Maria' },
    languageEntries: [{ id: 'l1', language: 'Engleză', level: 'B2' }, { id: 'l2', language: 'Franceză', level: 'A2' }],
  });
  let app = await startApp({ home });
  try {
    let { page } = app;
    await recordToasts(page);
    await page.click('#nav [data-panel="education"]');
    await settle(page);
    assert.deepEqual(await choices(page, 'l1'), ['B2', 'B2', 'B2', 'B2', 'B2']);
    assert.deepEqual(await page.$$eval('#lang-l1 .lang-skills label', ls => ls.map(l => l.textContent)),
      ['Ascultare', 'Citire', 'Participare la conversație', 'Discurs oral', 'Scriere']);
    // Reading C1 alone: the global choice shows none; the global level again sets the five.
    await choose(page, '#lang-l1-reading', 'C1');
    assert.equal(await page.$eval('#lang-l1-level', e => e.value), '');
    await choose(page, '#lang-l2-level', 'B1');
    assert.deepEqual(await choices(page, 'l2'), ['B1', 'B1', 'B1', 'B1', 'B1']);
    await choose(page, '#lang-l2-writing', 'A2');
    await screenshot(page, 'languages-by-skill.png');

    await page.click('#nav [data-panel="preview"]');
    await settle(page);
    const expected = [['Engleză', 'B2', 'C1', 'B2', 'B2', 'B2'], ['Franceză', 'B1', 'B1', 'B1', 'B1', 'A2']];
    assert.deepEqual(await grid(page), expected);
    await page.click('#saveBtn');
    await waitForToast(page, 'Datele au fost salvate local.');
    const stored = storedDocument(home);
    assert.deepEqual(stored.languageEntries.map(l => SKILLS.map(s => l.levels[s])), expected.map(r => r.slice(1)));
    assert.equal(stored.languages.split('\n')[0],
      'Engleză — ascultare B2, citire C1, participare la conversație B2, discurs oral B2, scriere B2');

    // Word: every cell of the language table as the grid has it.
    await page.click('#wordBtn');
    const docx = await waitForDownload(home, 'Ionescu_Maria_general.docx');
    const { probe } = readWithClients([docx])[docx];
    const row = name => probe.texts.slice(probe.texts.indexOf(name), probe.texts.indexOf(name) + 6);
    assert.deepEqual([row('Engleză'), row('Franceză')], expected);
    // PDF: the printed grid's cells.
    await page.click('#pdfBtn');
    const pdf = await waitForDownload(home, 'Ionescu_Maria_general.pdf');
    const pdfText = execFileSync('pdftotext', ['-raw', pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
    assert.match(pdfText, /Engleză B2 C1 B2 B2 B2 Franceză B1 B1 B1 B1 A2/);

    // The data file carries the five levels into a fresh program.
    await page.click('#exportJsonBtn');
    const json = await waitForDownload(home, 'Ionescu_Maria_general.json');
    assert.deepEqual(JSON.parse(fs.readFileSync(json, 'utf8')).languageEntries[0].levels,
      { listening: 'B2', reading: 'C1', spokenInteraction: 'B2', spokenProduction: 'B2', writing: 'B2' });
    await stopApp(app);
    app = await startApp();
    page = app.page;
    await recordToasts(page);
    const copy = path.join(app.home, 'date.json');
    fs.copyFileSync(json, copy);
    await chooseFiles(app, '#importJsonBtn', [copy]);
    await waitForToast(page, 'Datele și anexele disponibile au fost importate.');
    await page.click('#nav [data-panel="preview"]');
    await settle(page);
    assert.deepEqual(await grid(page), expected);
  } finally {
    await stopApp(app);
  }
});
