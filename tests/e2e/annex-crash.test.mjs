// The real program killed (SIGKILL) while it imports several annexes: both stores stay intact,
// every annex of the saved document has its whole bytes, no annex is half-written, and bytes the
// saved document does not name are gone after the next start.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import {
  startApp, killApp, stopApp, settle, chooseFiles, storedDocument, storedAnnexes, annexStorePath, storePath,
  tempHome, sleep,
} from './harness.mjs';
import { makePdf, sha3File } from './fixtures.mjs';

const integrity = file => execFileSync('sqlite3', [file, 'PRAGMA integrity_check'], { encoding: 'utf8' }).trim();

test('killing the program during a multi-file import never leaves a half-written annex', async () => {
  const home = tempHome();
  const files = [1, 2, 3, 4, 5, 6].map(i => {
    const f = path.join(home, `dovada-${i}.pdf`);
    makePdf(f, (6 + i) * 1024 * 1024, { seed: 10 + i });
    return f;
  });
  const shaByName = Object.fromEntries(files.map(f => [path.basename(f), sha3File(f)]));
  const sources = new Set(Object.values(shaByName));

  // From before the first file is stored to the end of the import.
  const delays = [150, 300, 450, 600, 800, 1100];
  for (const [round, delay] of delays.entries()) {
    const app = await startApp({ home });
    await app.page.click('#nav [data-panel="criteria"]');
    await settle(app.page);
    await chooseFiles(app, '#addAttachmentsBtn', files);
    await sleep(delay);
    await killApp(app);

    assert.equal(integrity(storePath(home)), 'ok', `round ${round}`);
    assert.equal(integrity(annexStorePath(home)), 'ok', `round ${round}`);
    const stored = storedAnnexes(home);
    for (const [id, row] of Object.entries(stored)) {
      assert.ok(sources.has(row.sha), `round ${round}: annex ${id} holds ${row.length} bytes of no chosen file`);
    }
    const doc = storedDocument(home);
    for (const a of doc ? doc.attachments : []) {
      assert.ok(stored[a.id], `round ${round}: ${a.name} (${a.id}) is in the saved document without its bytes`);
      assert.equal(stored[a.id].sha, shaByName[a.name], `round ${round}: ${a.name}`);
      assert.equal(stored[a.id].length, a.size);
    }
  }

  // The next start lists the saved annexes with their contents and drops the bytes nobody names.
  const app = await startApp({ home });
  const listed = storedDocument(home).attachments;
  await app.page.click('#nav [data-panel="criteria"]');
  await settle(app.page);
  const rows = await app.page.$$eval('#attachmentsList .annex-row', rs => rs.map(r => [r.dataset.annex, !!r.querySelector('.annex-missing')]));
  assert.deepEqual(rows, listed.map(a => [a.id, false]));
  await sleep(1000);  // the clean-up runs on the store's thread
  assert.deepEqual(Object.keys(storedAnnexes(home)).sort(), listed.map(a => a.id).sort());
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});
