// The program starts and shows its page; when it cannot start it says so on stderr and ends with
// a failure status.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { BIN, tempHome, startApp, stopApp } from './harness.mjs';

const MESSAGE = 'eroare la pornirea aplicației Vernadil ZE Vuveveze';

function run(env) {
  const base = { ...process.env, HOME: tempHome() };
  delete base.DISPLAY;
  delete base.WAYLAND_DISPLAY;
  return spawnSync(BIN, [], { env: { ...base, ...env }, encoding: 'utf8', timeout: 60000 });
}

test('starts: the page is ready, the profile panel shown, and closing the window ends it with status 0', async () => {
  const app = await startApp();
  const [title, panel] = await app.page.evaluate(() =>
    [document.title, document.querySelector('.panel.active')?.id]);
  assert.equal(title, 'Vernadil – ZE Vuveveze');
  assert.equal(panel, 'panel-profile');
  assert.equal(await stopApp(app), 0);
});

test('no display: the start-up failure message and a failure status', () => {
  const r = run({ QT_QPA_PLATFORM: 'xcb' });
  assert.notEqual(r.status, 0);
  assert.ok(r.stderr.includes(MESSAGE + ': '), r.stderr);
});

test('no web engine: the start-up failure message and a failure status', () => {
  const r = run({ QT_QPA_PLATFORM: 'offscreen', QTWEBENGINEPROCESS_PATH: '/nonexistent/QtWebEngineProcess' });
  assert.notEqual(r.status, 0);
  assert.ok(r.stderr.includes(MESSAGE + ': '), r.stderr);
});
