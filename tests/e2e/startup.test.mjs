// When the program cannot start it says so on stderr and ends with a failure status.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { BIN, tempHome } from './harness.mjs';

const MESSAGE = 'eroare la pornirea aplicației Vernadil ZE Vuveveze';

function run(env) {
  const base = { ...process.env, HOME: tempHome() };
  delete base.DISPLAY;
  delete base.WAYLAND_DISPLAY;
  return spawnSync(BIN, [], { env: { ...base, ...env }, encoding: 'utf8', timeout: 60000 });
}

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
