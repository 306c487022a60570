// Typing latency and web channel round trips of the real program, on a small CV (a fresh HOME)
// and on the large CV of make-large-cv.mjs. All times are taken inside the page with
// performance.now(), whose resolution there is 0.1 ms (page-timing.mjs). Both programs run at
// once: the profile keystrokes are typed in them by turns (20 in one, then 20 in the other), so
// that the small and the large CV meet the same machine and their figures compare; everything
// else runs in one program while the other waits.
//
// Keystroke: the value of a field is set and an 'input' event dispatched at t0, right after an
// animation frame; the view sends the operation, the core answers with a patch, the view applies
// it (the sheet is redrawn only while the preview panel is shown and only when it changed) and
// layout is forced: t1, "updated and laid out". The next animation frame after that is t2, "next
// frame". Both count from t0; a next frame of one frame period (16.7 ms) means the update made
// the first frame, two periods that it missed one. Opening the preview: the click on its
// navigation button to the answer applied and the page laid out, with and without a change of the
// sheet since it was last shown.
//
// Round trip: `await core.dispatch(op, payload)` on a web channel handle of the benchmark's own,
// back to back with an operation that answers an empty patch and with a typical patch (one
// profile field, which redraws the preview); and the empty one again, each call right after an
// animation frame that painted a change (as a keystroke's call is: the page then renders that
// frame, style to paint, before it can take the answer). Last, the page's share of that typical
// patch (the sheet's changed row): JSON.parse, parsing the markup, style and layout, with the
// preview hidden and shown.
import fs from 'node:fs';
import { sleep, stopApp, settle, tempHome } from '../tests/e2e/harness.mjs';
import { describe, seedLargeCv } from './make-large-cv.mjs';
import { met, num, spread, startTimedApp, typeInPage } from './page-timing.mjs';
import { median, percentile, ms } from './stats.mjs';

const KEYSTROKES = 200;
const UNMEASURED_KEYSTROKES = 10;
const ROUND_TRIPS = 500;
const UNMEASURED_ROUND_TRIPS = 20;
const PATCH_APPLICATIONS = 50;
const OPENINGS = 100;
const TURN = 20;  // profile keystrokes per turn, the small and the large CV taking turns
const GOAL_KEYSTROKE_P95_MS = 8;
const GOAL_LARGE_TO_SMALL = 1.5;
const GOAL_ROUND_TRIP_MEDIAN_MS = 1;
const GOAL_OPENING_P95_MS = 100;

// Opens the preview panel `count` times from the profile panel: t0 is the click on its navigation
// button, t1 the answer applied and the page laid out. Every other opening follows a change of the
// name on the profile panel, so the sheet has a row to take; the others follow no change. Returns
// { unchanged, changed }, ms per opening.
function openPreviewInPage(page, count) {
  return page.evaluate(async count => {
    const nav = key => document.querySelector(`#nav [data-panel="${key}"]`);
    const name = document.getElementById('fullName');
    const { idle, measure } = window.__benchTiming;
    const out = { unchanged: [], changed: [] };
    for (let i = 0; i < 2 * count; i++) {
      nav('profile').click();
      await idle();
      const changed = i % 2 === 1;
      if (changed) {
        name.value = name.value.endsWith('.') ? name.value.slice(0, -1) : name.value + '.';
        name.dispatchEvent(new Event('input', { bubbles: true }));
        await idle();
      }
      const { updated } = await measure(() => nav('preview').click(), 1, 0);
      out[changed ? 'changed' : 'unchanged'].push(updated[0]);
    }
    return out;
  }, count);
}

// Round trips of core.dispatch from the page. The benchmark's channel handle takes the page's
// transport over (the view's own handle gets no answers afterwards), so this runs after
// everything that goes through the view. The last typical patch stays in window.__benchPatch.
function roundTripsInPage(page, count, unmeasured) {
  return page.evaluate(async (count, unmeasured) => {
    const core = await new Promise(resolve => new QWebChannel(qt.webChannelTransport, ch => resolve(ch.objects.core)));
    const visible = document.getElementById('documentTitle');
    const paintedFrame = i => new Promise(resolve => {
      visible.value = 'Curriculum vitae ' + i;
      requestAnimationFrame(resolve);
    });
    async function measure(op, payloadOf, before = async () => {}) {
      const times = [];
      let patch = '';
      for (let i = 0; i < unmeasured + count; i++) {
        await before(i);
        const payload = payloadOf(i);
        const t0 = performance.now();
        patch = await core.dispatch(op, payload);
        if (i >= unmeasured) times.push(performance.now() - t0);
      }
      return { times, patchBytes: new TextEncoder().encode(patch).length, patch };
    }
    const empty = JSON.stringify({ fields: {}, args: { panel: 'none' } });
    const results = {
      empty: await measure('navigate', () => empty),
      afterFrame: await measure('navigate', () => empty, paintedFrame),
      typical: await measure('profileFieldInput', i => JSON.stringify({ fields: { fullName: 'x' + i }, args: {} })),
    };
    window.__benchPatch = results.typical.patch;
    for (const r of Object.values(results)) delete r.patch;
    return results;
  }, count, unmeasured);
}

// The page's share of the typical patch, applied by hand as the view applies it. The panels are
// switched by their classes (the view's channel no longer answers). Medians in ms.
function patchApplicationInPage(page, count) {
  return page.evaluate(async count => {
    const paper = document.getElementById('cvPaper');
    const nextFrame = () => new Promise(resolve => requestAnimationFrame(resolve));
    const show = id => {
      for (const p of document.querySelectorAll('.panel')) p.classList.toggle('active', p.id === id);
    };
    const med = list => list.sort((a, b) => a - b)[list.length >> 1];
    const out = {};
    for (const [label, panel] of [['preview hidden', 'panel-profile'], ['preview shown', 'panel-preview']]) {
      show(panel);
      const parse = [], inner = [], layout = [];
      for (let i = 0; i < count; i++) {
        await nextFrame();
        const t0 = performance.now();
        const steps = JSON.parse(window.__benchPatch);
        const t1 = performance.now();
        for (const [kind, id, from, count, markup] of steps) {
          if (kind === 'html' && id === 'cvPaper') paper.innerHTML = from;
          if (kind !== 'splice') continue;
          const el = document.getElementById(id);
          for (let k = 0; k < count; k++) el.children[from].remove();
          const parsed = document.createElement('template');
          parsed.innerHTML = markup;
          el.insertBefore(parsed.content, el.children[from] || null);
        }
        const t2 = performance.now();
        void paper.offsetHeight;
        const t3 = performance.now();
        parse.push(t1 - t0); inner.push(t2 - t1); layout.push(t3 - t2);
      }
      out[label] = { parse: med(parse), inner: med(inner), layout: med(layout) };
    }
    return out;
  }, count);
}

// Types in `selector` of every page by turns of TURN keystrokes (after `unmeasured` in each), so
// that whatever else the machine does meanwhile falls on all of them alike: the figures of the
// small and the large CV compare. Returns one { updated, frame } per page.
async function typeByTurns(pages, selector, count, unmeasured) {
  const out = pages.map(() => ({ updated: [], frame: [] }));
  for (const page of pages) await typeInPage(page, selector, 0, unmeasured);
  for (let done = 0; done < count; done += TURN) {
    for (const [k, page] of pages.entries()) {
      const t = await typeInPage(page, selector, Math.min(TURN, count - done), 0, unmeasured + done);
      out[k].updated.push(...t.updated);
      out[k].frame.push(...t.frame);
    }
  }
  return out;
}

// Everything after the profile keystrokes, in one program while the other waits.
async function measureCv(label, app, fullName) {
  const { page } = app;
  const result = { label, typing: [['#fullName, profile panel', fullName]] };
  await settle(page);
  result.openPreview = await openPreviewInPage(page, OPENINGS);
  await settle(page);
  result.typing.push(['#documentTitle, preview shown', await typeInPage(page, '#documentTitle', KEYSTROKES, UNMEASURED_KEYSTROKES)]);
  await settle(page);
  result.roundTrips = await roundTripsInPage(page, ROUND_TRIPS, UNMEASURED_ROUND_TRIPS);
  result.application = await patchApplicationInPage(page, PATCH_APPLICATIONS);
  return result;
}

const size = bytes => (bytes < 1024 ? `${bytes} B` : `${(bytes / 1024).toFixed(1)} KB`);
const LABEL = 52;

function reportTyping(results) {
  console.log(`Keystroke to preview, ms from the input event (${KEYSTROKES} keystrokes after ${UNMEASURED_KEYSTROKES} unmeasured)`);
  console.log(`${''.padEnd(LABEL)}  updated and laid out        next frame`);
  console.log(`${''.padEnd(LABEL)}${['p50', 'p95', 'max', 'p50', 'p95', 'max'].map(h => h.padStart(7)).join('')}`);
  for (const r of results) {
    for (const [field, t] of r.typing) {
      console.log(`${`${r.label}, ${field}`.padEnd(LABEL)}${spread(t.updated)}${spread(t.frame)}`);
    }
  }
  console.log(`\nOpening the preview panel: click to the answer applied and laid out, ms (${OPENINGS} openings each)`);
  for (const r of results) {
    console.log(`${`${r.label}, nothing changed meanwhile`.padEnd(LABEL)}${spread(r.openPreview.unchanged)}`);
    console.log(`${`${r.label}, the name changed meanwhile`.padEnd(LABEL)}${spread(r.openPreview.changed)}`);
  }
  const opening = percentile(results[1].openPreview.changed, 95);
  console.log(`goal: opening the preview on the large CV p95 < ${GOAL_OPENING_P95_MS} ms: ${ms(opening)}, ` +
    `${met(opening < GOAL_OPENING_P95_MS)}`);
  const [small, large] = results;
  const p95 = percentile(large.typing[0][1].updated, 95);
  const ratio = p95 / percentile(small.typing[0][1].updated, 95);
  console.log(`goal: ${large.label}, ${large.typing[0][0]}, updated and laid out p95 < ${GOAL_KEYSTROKE_P95_MS} ms: ` +
    `${ms(p95)}, ${met(p95 < GOAL_KEYSTROKE_P95_MS)}`);
  console.log(`goal: the same p95 at most ${GOAL_LARGE_TO_SMALL}× the small CV's (typed by turns): ` +
    `${ratio.toFixed(2)}×, ${met(ratio <= GOAL_LARGE_TO_SMALL)}`);
}

function reportRoundTrips(results) {
  console.log(`\nWeb channel round trip of core.dispatch, ms (${ROUND_TRIPS} calls after ${UNMEASURED_ROUND_TRIPS} unmeasured)`);
  console.log(`${''.padEnd(LABEL)}${'median'.padStart(7)}${'p95'.padStart(7)}${'patch'.padStart(10)}`);
  for (const r of results) {
    for (const [kind, rt, goal] of [['empty patch (navigate)', r.roundTrips.empty, false],
      ['empty patch, right after a painted frame', r.roundTrips.afterFrame, false],
      ['typical patch (profileFieldInput)', r.roundTrips.typical, r.label === 'small CV']]) {
      const m = median(rt.times);
      console.log(`${`${r.label}, ${kind}`.padEnd(LABEL)}${num(m)}${num(percentile(rt.times, 95))}${size(rt.patchBytes).padStart(10)}` +
        (goal ? `   goal median < ${GOAL_ROUND_TRIP_MEDIAN_MS} ms: ${met(m < GOAL_ROUND_TRIP_MEDIAN_MS)}` : ''));
    }
  }
}

function reportApplication(results) {
  console.log(`\nThe page's share of the typical patch, ms (median of ${PATCH_APPLICATIONS})`);
  console.log(`${''.padEnd(LABEL)}${'JSON.parse'.padStart(11)}${'innerHTML'.padStart(11)}${'style+layout'.padStart(14)}`);
  for (const r of results) {
    for (const [panel, a] of Object.entries(r.application)) {
      console.log(`${`${r.label}, ${panel}`.padEnd(LABEL)}${num(a.parse).padStart(11)}${num(a.inner).padStart(11)}${num(a.layout).padStart(14)}`);
    }
  }
}

const homes = [tempHome(), tempHome()];
const apps = [];
try {
  const seeded = seedLargeCv(homes[1]);
  console.log(describe(seeded) + '\n');
  for (const home of homes) apps.push(await startTimedApp({ home }));
  await sleep(1000);  // the start-up's own work (the large CV's pictures, its first collections) done
  const fullName = await typeByTurns(apps.map(a => a.page), '#fullName', KEYSTROKES, UNMEASURED_KEYSTROKES);
  const results = [await measureCv('small CV', apps[0], fullName[0]), await measureCv('large CV', apps[1], fullName[1])];
  reportTyping(results);
  reportRoundTrips(results);
  reportApplication(results);
} finally {
  for (const app of apps) await stopApp(app);
  for (const h of homes) fs.rmSync(h, { recursive: true, force: true });
}
