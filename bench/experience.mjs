// The experience panel of the real program on the large CV of make-large-cv.mjs (10 post cards of
// 69 capacity boxes and 40 activities each): ticking a capacity on a post, and typing in one of
// its activities. Timed inside the page as keystroke.mjs is (page-timing.mjs): t0 right after an
// animation frame, t1 when the view has applied the answer and layout is done.
//
// Capacity: a box `input[data-op="toggleJobRole"]` of the second post card is clicked (the view
// sends toggleJobRole on 'change'); the core answers with that capacity's boxes and labels and the
// activities it adds or takes away. The post is scrolled to the top of the window first, as a
// user ticking it sees it.
// Cycle: tick the homeroom capacity, tick membership of the methodical commission, untick the
// first, untick the second; after each cycle the post is as it was.
// The post's activity list is long, so the group a tick adds lands far below the window. A second
// series ticks the same capacities on a post added for it, without activities, with the homeroom
// box in the middle of the window: the new group lands right under the capacity boxes, near the
// window, and is laid out and painted at once.
// Activity: keystrokes in the first `textarea[data-op="updateActivity"]` of that post (the view
// sends updateActivity on 'input').
import fs from 'node:fs';
import { stopApp, settle, tempHome } from '../tests/e2e/harness.mjs';
import { describe, seedLargeCv } from './make-large-cv.mjs';
import { met, openPanel, spread, startTimedApp, typeInPage } from './page-timing.mjs';
import { percentile, ms } from './stats.mjs';

const TICKS = 120;
const UNMEASURED_TICKS = 20;  // a multiple of the cycle's 4, so the measured ones start with a tick
const KEYSTROKES = 200;
const UNMEASURED_KEYSTROKES = 10;
const GOAL_TICK_P95_MS = 16;  // one frame
const GOAL_KEYSTROKE_P95_MS = 8;  // as typing in the profile
const POST = 2;  // the post card ticked and typed in (1-based)
const CARD = `#jobsList > article.job-card:nth-of-type(${POST})`;
const NEW_CARD = '#jobsList > article.job-card:last-of-type';
const NEW_POST_TICKS = 60;
const NEW_POST_UNMEASURED = 8;
const CAPACITIES = [['homeroom', 'homeroom'], ['methodical', 'member']];

// Clicks capacity boxes of the post card `card`: tick A, tick B, untick A, untick B, ... The card
// is scrolled to the top of the window, or with `centred` its first box to the middle. Returns
// { updated, frame }.
function tickInPage(page, card, count, unmeasured, centred = false) {
  return page.evaluate((card, capacities, count, unmeasured, centred) => {
    const box = ([role, variant]) =>
      document.querySelector(`${card} input[data-op="toggleJobRole"][data-role="${role}"][data-variant="${variant}"]`);
    for (const capacity of capacities) {
      if (!box(capacity)) throw new Error(`no capacity box ${capacity.join('/')} in ${card}`);
      if (box(capacity).checked) throw new Error(`capacity ${capacity.join('/')} already ticked in ${card}`);
    }
    if (centred) box(capacities[0]).scrollIntoView({ block: 'center' });
    else document.querySelector(card).scrollIntoView({ block: 'start' });
    // Each click looks its box up again, in case the answer redrew it.
    return window.__benchTiming.measure(i => box(capacities[i % capacities.length]).click(), count, unmeasured);
  }, card, CAPACITIES, count, unmeasured, centred);
}

// Adds a post (the last card) and waits for the answer.
function addPost(page) {
  return page.evaluate(async () => {
    document.getElementById('addJobBtn').click();
    await window.__benchTiming.idle();
  });
}

// The activity count of the post card with none, one and both capacities ticked, after one
// cycle: the first tick regenerates the post's activities (the fixture's own activities of origin
// `role` carry made-up generated keys and go).
function activityCounts(page) {
  return page.evaluate(async (card, capacities) => {
    const { idle } = window.__benchTiming;
    const count = () => document.querySelectorAll(`${card} textarea[data-op="updateActivity"]`).length;
    const click = async ([role, variant]) => {
      document.querySelector(`${card} input[data-op="toggleJobRole"][data-role="${role}"][data-variant="${variant}"]`).click();
      await idle();
    };
    for (const capacity of [...capacities, ...capacities]) await click(capacity);
    const counts = [count()];
    for (const capacity of capacities) { await click(capacity); counts.push(count()); }
    for (const capacity of capacities) await click(capacity);
    return counts;
  }, CARD, CAPACITIES);
}

const LABEL = 64;

const home = tempHome();
try {
  const seeded = seedLargeCv(home);
  console.log(describe(seeded) + '\n');
  const app = await startTimedApp({ home });
  let ticks, nearTicks, typing, counts;
  try {
    const { page } = app;
    await openPanel(page, 'experience');
    counts = await activityCounts(page);
    await settle(page);
    ticks = await tickInPage(page, CARD, TICKS, UNMEASURED_TICKS);
    await settle(page);
    await addPost(page);
    await settle(page);
    nearTicks = await tickInPage(page, NEW_CARD, NEW_POST_TICKS, NEW_POST_UNMEASURED, true);
    await settle(page);
    typing = await typeInPage(page, `${CARD} textarea[data-op="updateActivity"]`, KEYSTROKES, UNMEASURED_KEYSTROKES);
  } finally {
    await stopApp(app);
  }

  console.log(`Experience panel, post ${POST} of ${seeded.posts}: its activities with no capacity, one and both ticked: ` +
    `${counts.join(', ')}`);
  console.log(`${''.padEnd(LABEL)}  updated and laid out        next frame`);
  console.log(`${''.padEnd(LABEL)}${['p50', 'p95', 'max', 'p50', 'p95', 'max'].map(h => h.padStart(7)).join('')}`);
  console.log(`${`capacity ticked / unticked (${TICKS} after ${UNMEASURED_TICKS})`.padEnd(LABEL)}` +
    `${spread(ticks.updated)}${spread(ticks.frame)}`);
  console.log(`${`the same on a new post, group near the window (${NEW_POST_TICKS} after ${NEW_POST_UNMEASURED})`.padEnd(LABEL)}` +
    `${spread(nearTicks.updated)}${spread(nearTicks.frame)}`);
  console.log(`${`activity text, keystroke (${KEYSTROKES} after ${UNMEASURED_KEYSTROKES})`.padEnd(LABEL)}` +
    `${spread(typing.updated)}${spread(typing.frame)}`);
  const tickP95 = percentile(ticks.updated, 95);
  const typingP95 = percentile(typing.updated, 95);
  const nearP95 = percentile(nearTicks.updated, 95);
  console.log(`goal: capacity, updated and laid out p95 < ${GOAL_TICK_P95_MS} ms: ${ms(tickP95)}, ${met(tickP95 < GOAL_TICK_P95_MS)}`);
  console.log(`goal: the same, group near the window, p95 < ${GOAL_TICK_P95_MS} ms: ${ms(nearP95)}, ${met(nearP95 < GOAL_TICK_P95_MS)}`);
  console.log(`goal: activity keystroke, updated and laid out p95 < ${GOAL_KEYSTROKE_P95_MS} ms: ${ms(typingP95)}, ` +
    `${met(typingP95 < GOAL_KEYSTROKE_P95_MS)}`);
} finally {
  fs.rmSync(home, { recursive: true, force: true });
}
