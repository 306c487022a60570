// The real program killed (SIGKILL) at random moments around its saves: the store is never
// damaged and at most the edits of the last 450 ms are lost.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, killApp, stopApp, typeInto, sql, storedDocument, tempHome, sleep } from './harness.mjs';

const SAVE_DELAY_MS = 450;
const SLACK_MS = 250;  // timer and write latency on a loaded machine

test('killing the program while it saves never damages the store', async () => {
  const home = tempHome();
  let previous = '';
  // Delays below, around and above the save delay.
  const delays = [0, 120, 300, 430, 470, 520, 800, 1000, 60, 700];
  for (let round = 0; round < delays.length; round++) {
    const app = await startApp({ home });
    assert.equal(await app.page.$eval('#fullName', el => el.value), previous, `round ${round}: last saved value is shown`);
    const value = `Runda ${round} ` + 'x'.repeat(round * 50);
    await typeInto(app.page, '#fullName', value);
    const typedAt = Date.now();
    await sleep(delays[round]);
    const waited = Date.now() - typedAt;
    await killApp(app);

    assert.equal(sql(home, 'PRAGMA integrity_check'), 'ok', `round ${round}`);
    const stored = storedDocument(home);
    // Nothing stored yet is only possible when nothing was ever saved.
    assert.ok(stored || previous === '', `round ${round}: the stored document vanished`);
    const name = stored ? stored.profile.fullName : '';
    if (waited >= SAVE_DELAY_MS + SLACK_MS) {
      assert.equal(name, value, `round ${round}: edits older than 450 ms were lost (waited ${waited} ms)`);
    } else {
      assert.ok(name === value || name === previous || value.startsWith(name),
        `round ${round}: unexpected stored name ${JSON.stringify(name)}`);
    }
    previous = name;
  }
  const app = await startApp({ home });
  assert.equal(await app.page.$eval('#fullName', el => el.value), previous);
  await stopApp(app);
});
