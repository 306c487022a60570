// Timing inside the program's page, shared by the benchmarks that drive the real program. All
// times come from performance.now() in the page (0.1 ms resolution there).
//
// An action (a keystroke, a tick) is taken right after an animation frame: t0. The view sends its
// operation, the core answers with a patch and the view applies it; t1 is when the view's pending
// count (`data-pending` on the root element) is back to '0' and layout has been forced, "updated
// and laid out". t2 is the next animation frame after that, "next frame". Both count from t0; a
// next frame of one frame period (16.7 ms) means the update made the first frame.
import { startApp } from '../tests/e2e/harness.mjs';
import { percentile } from './stats.mjs';

// Defines window.__benchTiming in the page: nextFrame(), idle() and
// measure(act, count, unmeasured, settled).
function pageTiming() {
  const root = document.documentElement;
  const nextFrame = () => new Promise(resolve => requestAnimationFrame(() => resolve(performance.now())));
  // Resolves when every dispatch sent so far has been applied.
  const idle = () => new Promise(resolve => {
    if (root.dataset.pending === '0') return resolve();
    const observer = new MutationObserver(() => {
      if (root.dataset.pending !== '0') return;
      observer.disconnect();
      resolve();
    });
    observer.observe(root, { attributes: true, attributeFilter: ['data-pending'] });
  });
  // Resolves with the time at which the view, after the action, has applied every answer and the
  // page is laid out again.
  const applied = () => new Promise(resolve => {
    const observer = new MutationObserver(() => {
      if (root.dataset.pending !== '0') return;
      observer.disconnect();
      void document.body.offsetHeight;
      resolve(performance.now());
    });
    observer.observe(root, { attributes: true, attributeFilter: ['data-pending'] });
  });
  // Takes `unmeasured + count` actions, act(i), each right after an animation frame. Returns
  // { updated, frame }: ms from t0 to t1 and to t2 of the measured ones.
  // The frame of t2 paints the previous action's changes after its callbacks have run, so an
  // action taken there waits for that painting. `settled` takes each action one frame later, when
  // the previous one has been painted, as a key pressed at any moment finds the page.
  async function measure(act, count, unmeasured, settled = false) {
    const updated = [], frame = [];
    await nextFrame();
    for (let i = 0; i < unmeasured + count; i++) {
      if (settled) await nextFrame();
      const done = applied();
      const t0 = performance.now();
      act(i);
      const t1 = await done;
      const t2 = await nextFrame();
      if (i >= unmeasured) {
        updated.push(t1 - t0);
        frame.push(t2 - t0);
      }
    }
    return { updated, frame };
  }
  window.__benchTiming = { nextFrame, idle, measure };
}

// Starts the program (harness startApp) with the timing helpers installed in its page.
export async function startTimedApp(options) {
  const app = await startApp(options);
  await app.page.evaluate(pageTiming);
  return app;
}

// Types `count` characters into the text control `selector` after `unmeasured` ones: one value
// change and 'input' event each, as the view receives typing. The field holds the first
// `from + 1` characters of a long text after the first keystroke (pass the keystrokes already
// typed to go on typing). Returns { updated, frame }.
export function typeInPage(page, selector, count, unmeasured, from = 0) {
  return page.evaluate((selector, count, unmeasured, from) => {
    const control = document.querySelector(selector);
    if (!control) throw new Error(`no ${selector} in the page`);
    const text = 'Popescu Maria-Ioana Ștefănescu, profesor de română. '.repeat(8);
    return window.__benchTiming.measure(i => {
      control.value = text.slice(0, ((from + i) % text.length) + 1);
      control.dispatchEvent(new Event('input', { bubbles: true }));
    }, count, unmeasured);
  }, selector, count, unmeasured, from);
}

// Clicks the navigation button of `panel` and waits until the view has applied the answer and
// the page has drawn a frame.
export function openPanel(page, panel) {
  return page.evaluate(async panel => {
    document.querySelector(`#nav [data-panel="${panel}"]`).click();
    await window.__benchTiming.idle();
    await window.__benchTiming.nextFrame();
  }, panel);
}

// ---- report ----
export const num = v => v.toFixed(v < 10 ? 1 : 0).padStart(7);
export const met = ok => (ok ? 'MET' : 'MISSED');
// p50, p95 and max of a list, as table cells.
export const spread = values => [50, 95, 100].map(p => num(percentile(values, p))).join('');
