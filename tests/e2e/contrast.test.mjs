// The focus ring and the edges of text fields, measured in the real program on every panel and in
// each dialog: the ring stands out 3:1 from the surface the control sits on and from the band
// between it and the control; a field's border 3:1 from the surface around it. Then the panels in
// forced colours, as screenshots to look at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { startApp, stopApp, settle, screenshot } from './harness.mjs';

const PANELS = ['profile', 'experience', 'library', 'education', 'criteria', 'preview'];

// Runs in the page: every shown control focused in turn, its ring read from the computed style and
// set against the colours under it (backgrounds composed up the ancestors; a gradient counts by
// each of its colours). Answers the faults, one line each, and how many controls were measured.
function measure() {
  const parse = text => {
    const m = text.match(/rgba?\(([^)]+)\)/);
    if (!m) return null;
    const [r, g, b, a = 1] = m[1].split(/[ ,/]+/).filter(Boolean).map(Number);
    return [r, g, b, a];
  };
  const over = (top, under) => top.slice(0, 3).map((c, i) => c * top[3] + under[i] * (1 - top[3])).concat(1);
  const luminance = ([r, g, b]) => {
    const lin = c => (c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  };
  const contrast = (a, b) => {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
  };
  // The colours an element's surroundings can show behind it.
  const surfaces = el => {
    const layers = [];
    for (let n = el; n; n = n.parentElement) {
      const style = getComputedStyle(n);
      const gradient = style.backgroundImage.match(/rgba?\([^)]+\)/g);
      if (gradient) { layers.push(gradient.map(parse)); break; }
      const colour = parse(style.backgroundColor);
      if (colour && colour[3] > 0) {
        layers.push([colour]);
        if (colour[3] === 1) break;
      }
    }
    let result = [[255, 255, 255, 1]];
    for (const layer of layers.reverse()) result = layer.flatMap(c => result.map(u => over(c, u)));
    return result;
  };
  const name = el => `${el.closest('[id]')?.id || ''} ${el.tagName.toLowerCase()}${el.id ? '#' + el.id : ''}${el.dataset.op ? '[' + el.dataset.op + ']' : ''}`;
  const faults = [];
  let measured = 0;
  const scope = document.querySelector('dialog[open]') || document;
  const controls = [...scope.querySelectorAll('a[href], button, input:not([type=hidden]), select, textarea')]
    .filter(el => !el.disabled && el.getClientRects().length && !el.closest('[inert]'));
  for (const el of controls) {
    el.focus({ preventScroll: true });
    if (document.activeElement !== el) continue;
    measured++;
    const style = getComputedStyle(el);
    const around = surfaces(el.parentElement);
    const width = parseFloat(style.outlineWidth);
    if (style.outlineStyle === 'none' || width < 2) { faults.push(`${name(el)}: no ring (${style.outlineStyle} ${style.outlineWidth})`); continue; }
    const offset = parseFloat(style.outlineOffset);
    const shadow = style.boxShadow.match(/(rgba?\([^)]+\)) 0px 0px 0px (\d+)px/);
    const ring = parse(style.outlineColor);
    const gap = shadow && Number(shadow[2]) >= offset ? around.map(u => over(parse(shadow[1]), u))
      : offset > 0 ? around : surfaces(el);
    for (const [what, colours] of [['surface', around], ['band', gap]]) {
      const worst = Math.min(...colours.map(u => contrast(over(ring, u), u)));
      if (worst < 3) faults.push(`${name(el)}: ring ${worst.toFixed(2)}:1 against its ${what}`);
    }
    if (el.matches('input[type=text], input[type=email], input:not([type]), select, textarea')) {
      const border = parse(style.borderTopColor);
      el.blur();
      const edge = parse(getComputedStyle(el).borderTopColor);
      const worst = Math.min(...around.map(u => contrast(over(edge, u), u)));
      if (worst < 3) faults.push(`${name(el)}: border ${worst.toFixed(2)}:1 (focused ${border})`);
    }
  }
  return { faults, measured };
}

test('the focus ring and the fields\' borders stand out 3:1 on every panel and dialog', async () => {
  const app = await startApp();
  const { page, home } = app;
  await page.click('#generateCvBtn');
  await settle(page);
  // The keyboard was used last, so a focus given by script shows its ring as a Tab would.
  await page.keyboard.press('Tab');
  const found = {};
  for (const panel of PANELS) {
    await page.click(`#nav-${panel}`);
    await settle(page);
    if (panel === 'education') {
      for (const add of ['#addEducationBtn', '#addLanguageBtn']) { await page.click(add); await settle(page); }
    }
    await page.keyboard.press('Tab');
    found[panel] = await page.evaluate(measure);
  }
  await page.focus('#legalBtn');
  await page.keyboard.press('Enter');
  await settle(page);
  await page.keyboard.press('Tab');
  found.legal = await page.evaluate(measure);
  await page.keyboard.press('Escape');
  await settle(page);

  for (const [where, { measured }] of Object.entries(found)) assert.ok(measured > 5, `${where}: ${measured} controls measured`);
  assert.deepEqual(Object.entries(found).flatMap(([where, { faults }]) => faults.map(f => `${where}: ${f}`)), []);

  // Puppeteer's own helper does not know this feature; the engine's protocol does.
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
  assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
  for (const panel of ['experience', 'library']) {
    await page.click(`#nav-${panel}`);
    await settle(page);
    await screenshot(page, `forced-colours-${panel}.png`);
  }
  await stopApp(app);
  fs.rmSync(home, { recursive: true, force: true });
});
