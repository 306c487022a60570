// The preview's sheet leads to the fields: a click on a line, or Enter on it, shows the panel that
// holds it and puts the focus in its field, in the window.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, stopApp, settle, tempHome, seedDocument, clickSeen } from './harness.mjs';

const posts = Array.from({ length: 6 }, (_, i) => ({
  id: `p${i}`, role: `Profesor ${i}`, institution: `Școala ${i}`, start: `20${10 + i}-09`, end: `20${11 + i}-06`,
  current: false, employmentType: 'Normă de bază', roles: {},
}));

async function focusedInWindow(page) {
  return page.evaluate(() => {
    const el = document.activeElement;
    const box = el.getBoundingClientRect();
    return { id: el.id, seen: box.top >= 0 && box.bottom <= window.innerHeight && box.height > 0 };
  });
}

test('a line of the sheet, clicked or entered, focuses its field on its panel', async () => {
  const home = tempHome();
  seedDocument(home, {
    profile: { fullName: 'Ionescu Maria', targetCv: 'merit' },
    jobs: posts,
    activities: [{ id: 'a5', jobId: 'p5', groupTitle: 'Proiecte educaționale', origin: 'custom',
      text: 'Coordonarea proiectului „Lectura ca abilitate de viață”.' }],
    education: [{ id: 'e1', type: 'Studii universitare', title: 'Licență în Litere', institution: 'Universitatea din Iași',
      start: '2004-10', end: '2008-07', details: 'Limba și literatura română' }],
  });
  const app = await startApp({ home });
  const { page } = app;
  const toPreview = async () => {
    await clickSeen(page, '#nav-preview');
    await settle(page);
  };

  await toPreview();
  await clickSeen(page, '#cvPaper [data-source="activities/a5"]');
  await settle(page);
  assert.equal(await page.$eval('#nav-experience', e => e.getAttribute('aria-current')), 'page');
  assert.deepEqual(await focusedInWindow(page), { id: 'jobact-a5', seen: true });

  await toPreview();
  await page.$eval('#cvPaper [data-source="education/e1/details"]', e => e.focus());
  await page.keyboard.press('Enter');
  await settle(page);
  assert.equal(await page.$eval('#nav-education', e => e.getAttribute('aria-current')), 'page');
  assert.deepEqual(await focusedInWindow(page), { id: 'edu-e1-details', seen: true });

  await toPreview();
  await clickSeen(page, '#cvPaper [data-source="jobs/p3/institution"]');
  await settle(page);
  assert.deepEqual(await focusedInWindow(page), { id: 'job-p3-institution', seen: true });

  await toPreview();
  await clickSeen(page, '#cvPaper [data-source="profile/fullName"]');
  await settle(page);
  assert.deepEqual(await focusedInWindow(page), { id: 'fullName', seen: true });
  await stopApp(app);
});
