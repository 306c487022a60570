// A post's card folds to its header ("▸") and opens again ("▾"); each post keeps its state while
// the cards are drawn again (another post moved, typed in).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, stopApp, settle, tempHome, seedDocument, clickSeen, typeInto } from './harness.mjs';

const post = (id, role) => ({ id, role, institution: `Școala ${id}`, start: '2015-09', end: '2016-06', current: false,
  employmentType: 'Normă de bază', roles: {} });

test('a post folds to its header and keeps its state as the cards are drawn again', async () => {
  const home = tempHome();
  seedDocument(home, { profile: { fullName: 'Ionescu Maria' }, jobs: [post('a', 'Profesor'), post('b', 'Director adjunct')] });
  const app = await startApp({ home });
  const { page } = app;
  await clickSeen(page, '#nav-experience');
  await settle(page);
  const state = id => page.$eval(`#job-${id}`, card => ({
    folded: card.classList.contains('folded'),
    fieldsShown: card.querySelector('[data-field="role"]').offsetParent !== null,
    button: [card.querySelector('.job-fold').textContent, card.querySelector('.job-fold').getAttribute('aria-expanded'),
      card.querySelector('.job-fold').getAttribute('aria-label')],
  }));
  assert.deepEqual(await state('a'), { folded: false, fieldsShown: true, button: ['▾', 'true', 'Restrânge experiența Profesor – Școala a'] });

  await clickSeen(page, '#job-a-fold');
  await settle(page);
  assert.deepEqual(await state('a'), { folded: true, fieldsShown: false, button: ['▸', 'false', 'Desfășoară experiența Profesor – Școala a'] });
  assert.equal((await state('b')).folded, false);
  assert.ok(await page.$eval('#job-a', e => e.getBoundingClientRect().height) < 120);

  // The other post typed in and moved up: the folded one stays folded.
  await typeInto(page, '#job-b-institution', 'Liceul B');
  await clickSeen(page, '#job-b-up');
  await settle(page);
  assert.deepEqual(await page.$$eval('#jobsList .job-card', cs => cs.map(c => c.id)), ['job-b', 'job-a']);
  assert.equal((await state('a')).folded, true);

  await clickSeen(page, '#job-a-fold');
  await settle(page);
  assert.deepEqual(await state('a'), { folded: false, fieldsShown: true, button: ['▾', 'true', 'Restrânge experiența Profesor – Școala a'] });
  await stopApp(app);
});
