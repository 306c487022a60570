// Real key presses timed in the program's page, shared by the typing benchmarks.
//
// A keystroke is a real key press sent through the engine's input (keydown, the character, keyup).
// Its time runs in the page from the keydown to the view having applied the last answer of the
// dispatch it sent, with layout forced: the last change the patch makes in the page. Each
// keystroke starts right after an animation frame.
import { settle } from '../tests/e2e/harness.mjs';

// A field's keys, pressed in turn; a month field's, on an emptied field, type a month and take it
// back key by key (the month stored at its last digit and again when emptied).
export const TEXT = [...'abcdefghij klmnoprstu vxyz '].map(ch => (ch === ' ' ? 'Space' : ch));
export const MONTH = [...'09.2016', ...Array(7).fill('Backspace')];

// In the page: a keydown starts a timing that ends when the view has applied every answer sent
// since (its pending count back to 0 after having risen) and layout is done.
export function installKeyTiming() {
  const root = document.documentElement;
  let current = null;
  window.__keyTiming = { times: [] };
  document.addEventListener('keydown', () => {
    current = { t0: performance.now(), rose: false };
  }, true);
  new MutationObserver(() => {
    if (!current) return;
    if (root.dataset.pending !== '0') {
      current.rose = true;
      return;
    }
    if (!current.rose) return;
    void document.body.offsetHeight;
    window.__keyTiming.times.push(performance.now() - current.t0);
    current = null;
  }).observe(root, { attributes: true, attributeFilter: ['data-pending'] });
}

export async function openPanel(page, panel) {
  await page.evaluate(p => document.querySelector(`#nav [data-panel="${p}"]`).click(), panel);
  await settle(page);
}

// Focuses the field at the end of its text (emptied first when `from` is 0 and the keys are a
// month's), then presses `count` of its keys from the `from`th, each after the previous one's
// answer was applied and a frame drawn. Returns the times measured.
export async function typeKeys(page, selector, keys, count, from) {
  await page.evaluate((s, empty) => {
    const el = document.querySelector(s);
    if (!el) throw new Error(`no ${s} in the page`);
    el.scrollIntoView({ block: 'center' });
    el.focus();
    if (empty) el.value = '';
    const end = el.value.length;
    el.setSelectionRange?.(end, end);
  }, selector, from === 0 && keys === MONTH);
  const before = await page.evaluate(() => window.__keyTiming.times.length);
  for (let i = 0; i < count; i++) {
    await page.evaluate(() => new Promise(r => requestAnimationFrame(() => r())));
    await page.keyboard.press(keys[(from + i) % keys.length]);
    await page.waitForFunction(n => window.__keyTiming.times.length >= n, { polling: 'mutation' }, before + i + 1);
  }
  return page.evaluate(n => window.__keyTiming.times.slice(n), before);
}
