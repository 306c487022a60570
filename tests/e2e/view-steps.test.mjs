// The view's applier of patch steps in the web engine, on the cases the core's applier of steps
// to markup is checked with (tests/unit/data/patch_steps.json): both leave the same page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { startApp, stopApp } from './harness.mjs';

const cases = JSON.parse(fs.readFileSync(new URL('../unit/data/patch_steps.json', import.meta.url), 'utf8'));

let app;
before(async () => { app = await startApp(); });
after(async () => { if (app) await stopApp(app); });

test('each step leaves the page the core expects', async () => {
  for (const k of cases) {
    const seen = await app.page.evaluate(({ markup, steps, expect }) => {
      const host = document.createElement('div');
      host.hidden = true;
      host.innerHTML = markup;
      document.body.append(host);
      window.view.apply(JSON.stringify(steps));
      const out = {};
      for (const [id, want] of Object.entries(expect)) {
        const el = document.getElementById(id);
        const got = {};
        if ('absent' in want) got.absent = !el;
        if ('text' in want) got.text = el.textContent;
        if ('value' in want) got.value = el.value;
        if ('checked' in want) got.checked = el.checked;
        if ('children' in want) got.children = [...el.children].map(c => c.id);
        if ('attr' in want) got.attr = Object.fromEntries(Object.keys(want.attr).map(a => [a, el.getAttribute(a)]));
        out[id] = got;
      }
      host.remove();
      return out;
    }, k);
    assert.deepEqual(seen, k.expect, k.name);
  }
});
