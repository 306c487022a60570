// The portrait in the real program: chosen through the host's file chooser, framed on the canvas
// (drag, wheel, slider), stored as a 600 × 800 JPEG without the guide lines, shown in the preview
// header, removed; and every refusal.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  startApp, stopApp, settle, chooseFiles, recordToasts, waitForToast, storedDocument, screenshot, sleep,
} from './harness.mjs';
import { makePng, makeBombPng, MB20 } from './fixtures.mjs';

const W = 600, H = 800;
// The landscape picture: red rises from left to right, green and blue are constant.
const SRC_W = 1200, SRC_H = 600, G = 80, B = 160;
const red = x => Math.round(x * 255 / (SRC_W - 1));

// The framing as the dialog must compute it, independently of the page's script.
function framing() {
  const f = { base: Math.max(W / SRC_W, H / SRC_H), zoom: 1 };
  f.x = (W - SRC_W * f.base) / 2;
  f.y = (H - SRC_H * f.base) / 2;
  f.clamp = () => {
    const s = f.base * f.zoom;
    f.x = Math.min(0, Math.max(W - SRC_W * s, f.x));
    f.y = Math.min(0, Math.max(H - SRC_H * s, f.y));
  };
  f.setZoom = z => {
    const before = f.base * f.zoom;
    const px = (W / 2 - f.x) / before, py = (H / 2 - f.y) / before;
    f.zoom = z;
    f.x = W / 2 - px * f.base * z;
    f.y = H / 2 - py * f.base * z;
    f.clamp();
  };
  return f;
}

const modalOpen = page => page.$eval('#photoCropModal', el => el.classList.contains('open'));

// RGB of the given frame pixels of a JPEG data URL, decoded by the page.
function pixels(page, dataUrl, points) {
  return page.evaluate(async (url, pts) => {
    const img = new Image();
    img.src = url;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const d = ctx.getImageData(0, 0, c.width, c.height).data;
    return { w: c.width, h: c.height, px: pts.map(([x, y]) => Array.from(d.slice((y * c.width + x) * 4, (y * c.width + x) * 4 + 3))) };
  }, dataUrl, points);
}

// A started program with a landscape picture chosen as the photo, its framing dialog open.
async function landscapeInFraming() {
  const app = await startApp();
  const { page, home } = app;
  await recordToasts(page);
  const photo = path.join(home, 'peisaj.png');
  makePng(photo, SRC_W, SRC_H, x => [red(x), G, B]);
  await chooseFiles(app, '#photoBtn', [photo]);
  await page.waitForFunction(() => document.getElementById('photoCropModal').classList.contains('open'));
  return { app, page, home };
}

test('a landscape photo is framed, stored without guides, shown in the header and removed', async () => {
  const { app, page, home } = await landscapeInFraming();
  const f = framing();
  assert.equal(await page.$eval('#photoZoom', el => el.value), '100');

  // Slider to 150, one wheel turn up (155), then a drag of 60 screen pixels to the right.
  await page.$eval('#photoZoom', el => { el.value = '150'; el.dispatchEvent(new Event('input', { bubbles: true })); });
  f.setZoom(1.5);
  const box = await page.$eval('#photoCropCanvas', el => {
    const r = el.getBoundingClientRect();
    return { cx: r.left + r.width / 2, cy: r.top + r.height / 2, w: el.clientWidth };
  });
  await page.mouse.move(box.cx, box.cy);
  await page.mouse.wheel({ deltaY: -100 });
  await page.waitForFunction(() => document.getElementById('photoZoom').value === '155');
  f.setZoom(1.55);
  await page.mouse.down();
  await page.mouse.move(box.cx + 30, box.cy, { steps: 3 });
  await page.mouse.move(box.cx + 60, box.cy, { steps: 3 });
  await page.mouse.up();
  f.x += 60 * W / box.w;
  f.clamp();
  await screenshot(page, 'photo-framing.png');

  await page.click('#photoCropApply');
  await waitForToast(page, 'Fotografia a fost încadrată și adăugată în CV.');
  await settle(page);
  assert.equal(await modalOpen(page), false);
  assert.equal(await page.$eval('#photoRemoveBtn', el => el.hidden), false);
  assert.match(await page.$eval('#photoThumb img', el => el.getAttribute('src')), /^\/media\/photo\/[0-9a-f]{16}$/);

  await page.click('#saveBtn');
  await settle(page);
  const stored = storedDocument(home).profile.photo;
  assert.match(stored, /^data:image\/jpeg;base64,/);
  // The frame shows the picture where the framing put it...
  const scale = f.base * f.zoom;
  const columns = [40, 150, 300, 450, 560];
  const sampled = await pixels(page, stored, columns.map(c => [c, 120]));
  assert.deepEqual([sampled.w, sampled.h], [W, H]);
  sampled.px.forEach(([r, g, b], i) => {
    const expected = red((columns[i] + 0.5 - f.x) / scale - 0.5);
    assert.ok(Math.abs(r - expected) <= 8, `column ${columns[i]}: red ${r}, expected ${expected}`);
    assert.ok(Math.abs(g - G) <= 8 && Math.abs(b - B) <= 8, `column ${columns[i]}: ${r},${g},${b}`);
  });
  // ...and no guide line crosses it: the thirds keep the picture's colours (a guide is 72 % white).
  const guidePoints = [];
  for (let t = 5; t < H; t += 6) guidePoints.push([200, t], [399, t]);
  for (let t = 5; t < W; t += 6) guidePoints.push([t, 266], [t, 533]);
  const guides = await pixels(page, stored, guidePoints);
  const whitish = guides.px.filter(([, g, b]) => g > G + 30 || b > B + 30);
  assert.equal(whitish.length, 0, `guide-like pixels: ${JSON.stringify(whitish.slice(0, 5))}`);

  // The preview header shows it, served by the program.
  await page.click('#nav [data-panel="preview"]');
  await settle(page);
  await page.waitForFunction(() => { const i = document.querySelector('#cvPaper .euro-photo'); return i && i.complete && i.naturalWidth; });
  const header = await page.$eval('#cvPaper .euro-photo', el => [el.getAttribute('src'), el.naturalWidth, el.naturalHeight]);
  assert.match(header[0], /^\/media\/photo\//);
  assert.deepEqual(header.slice(1), [W, H]);
  await screenshot(page, 'photo-preview.png');

  await page.click('#nav [data-panel="profile"]');
  await settle(page);
  await page.click('#photoRemoveBtn');
  await waitForToast(page, 'Fotografia a fost eliminată.');
  await settle(page);
  assert.equal(await page.$eval('#photoThumb', el => el.textContent), 'Fără foto');
  assert.equal(await page.$eval('#photoRemoveBtn', el => el.hidden), true);
  await page.click('#saveBtn');
  await settle(page);
  assert.equal(storedDocument(home).profile.photo, '');
  await page.click('#nav [data-panel="preview"]');
  await settle(page);
  assert.equal(await page.$('#cvPaper .euro-photo'), null);
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});

test('wrong, too large and undecodable pictures are refused; closing keeps the photo', async () => {
  const app = await startApp();
  const { page, home } = app;
  await recordToasts(page);
  const notes = path.join(home, 'note.txt');
  fs.writeFileSync(notes, 'nu este o imagine');
  const huge = path.join(home, 'mare.png');
  makePng(huge, 40, 30, () => [1, 2, 3], { size: MB20 + 1 });
  const exact = path.join(home, 'exact.png');
  makePng(exact, 300, 400, (x, y) => [x % 256, y % 256, 90], { size: MB20 });
  const broken = path.join(home, 'stricata.png');
  fs.writeFileSync(broken, Buffer.alloc(5000, 7));
  // 214 KB on disk; the page would decode it whole to frame it.
  const bomb = path.join(home, 'bomba.png');
  makeBombPng(bomb, 15000, 15000);

  const cases = [
    [notes, 'Selectați un fișier imagine.'],
    [huge, 'Imaginea depășește 20 MB și nu a fost adăugată.'],
    [broken, 'Fotografia nu a putut fi procesată.'],
    [bomb, 'Imaginea are prea mulți pixeli (15000 × 15000) și nu a fost adăugată.'],
  ];
  for (const [file, message] of cases) {
    await chooseFiles(app, '#photoBtn', [file]);
    await waitForToast(page, message);
    assert.equal(await modalOpen(page), false, path.basename(file));
  }

  // A file of exactly 20 MB opens the dialog, twice in a row; closing and cancelling change nothing.
  for (const close of ['#photoCropCancel', '#photoCropClose']) {
    await chooseFiles(app, '#photoBtn', [exact]);
    await page.waitForFunction(() => document.getElementById('photoCropModal').classList.contains('open'));
    await page.click(close);
    await settle(page);
    assert.equal(await modalOpen(page), false);
  }
  // A cancelled chooser does nothing.
  await page.click('#photoBtn');
  await settle(page);
  await sleep(200);
  assert.equal(await modalOpen(page), false);
  assert.equal(await page.$eval('#photoThumb', el => el.textContent), 'Fără foto');
  assert.deepEqual(await page.evaluate(() => window.__toasts), cases.map(c => c[1]));
  await page.click('#saveBtn');
  await settle(page);
  assert.equal(storedDocument(home).profile.photo, '');
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});

test('the frame moves by the arrow keys and the buttons, zooms by +, and Enter on the picture keeps it', async () => {
  const { app, page, home } = await landscapeInFraming();
  const f = framing();

  // The picture takes the focus; the frame goes right by 10, 10, then 50 (Shift), then 50 by "→".
  await page.keyboard.press('Tab');
  await page.focus('#photoCropCanvas');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.down('Shift');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.up('Shift');
  await page.focus('[data-frame-move="ArrowRight"]');
  await page.keyboard.press('Enter');
  f.x -= 10 + 10 + 50 + 50;
  f.clamp();
  await page.focus('#photoCropCanvas');
  await page.keyboard.press('+');
  assert.equal(await page.$eval('#photoZoom', el => el.value), '105');
  f.setZoom(1.05);
  await page.keyboard.press('Enter');
  await waitForToast(page, 'Fotografia a fost încadrată și adăugată în CV.');
  await settle(page);

  await page.click('#saveBtn');
  await settle(page);
  const stored = storedDocument(home).profile.photo;
  const scale = f.base * f.zoom;
  const columns = [40, 300, 560];
  const sampled = await pixels(page, stored, columns.map(c => [c, 120]));
  sampled.px.forEach(([r], i) => {
    const expected = red((columns[i] + 0.5 - f.x) / scale - 0.5);
    assert.ok(Math.abs(r - expected) <= 8, `column ${columns[i]}: red ${r}, expected ${expected}`);
  });
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});
