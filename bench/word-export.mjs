// The Word export's build and pack on the large CV, beside the npm `docx` package (8.5.0)
// building the same Europass document from the same model in this Node process.
//
//   node bench/word-export.mjs [RUNS]     (after `make build`; RUNS defaults to 15)
//
// The core (build/bench/bench_word_export) composes the model of the large CV of
// make-large-cv.mjs, prepares its pictures and hands both over as JSON; each side then builds
// and packs the document RUNS times after one unmeasured round. The peer's document follows the
// same layout: header table, rule, the main table with one row per item, the language table,
// bullets, annex pages and pictures at the same sizes. Goal: the core at least 5× faster.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import * as docx from 'docx';
import { largeCv } from './make-large-cv.mjs';
import { met } from './page-timing.mjs';
import { median, percentile } from './stats.mjs';

const {
  Document, Paragraph, TextRun, ImageRun, Table, TableRow, TableCell, BorderStyle, WidthType, AlignmentType, Packer,
} = docx;

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const RUNS = Number(process.argv[2] || 15);

// ---- the Europass document with the npm package ----
const NAVY = '1F3864', INK = '1A1A1A', RULE = 'B9C4D4';
const NONE = { style: BorderStyle.NONE, size: 0, color: 'FFFFFF' };
const noBorders = { top: NONE, bottom: NONE, left: NONE, right: NONE, insideHorizontal: NONE, insideVertical: NONE };
const euroBorder = (color = RULE, size = 4) => ({ style: BorderStyle.SINGLE, size, color });
const pct = size => ({ size, type: WidthType.PERCENTAGE });

function sizeFit(m, maxW, maxH) {
  const f = Math.min(maxW / m.w, maxH / m.h, 1);
  return { width: Math.max(1, Math.round(m.w * f)), height: Math.max(1, Math.round(m.h * f)) };
}

function euroCell(children, width, { top = NONE, left = 60, right = 60 } = {}) {
  return new TableCell({
    children, width: pct(width), margins: { top: 40, bottom: 40, left, right },
    borders: { top, bottom: NONE, left: NONE, right: NONE },
  });
}

const gap = size => new Paragraph({ children: [new TextRun({ text: '', size })] });
const bullet = text => new Paragraph({ bullet: { level: 0 }, spacing: { after: 10 }, children: [new TextRun({ text, size: 20, color: INK })] });

function euroLangDocx(langs) {
  const line = euroBorder(RULE, 3);
  const cell = (text, width, bold) => new TableCell({
    width: pct(width), margins: { top: 20, bottom: 20, left: 30, right: 30 },
    borders: { top: line, bottom: line, left: line, right: line },
    children: [new Paragraph({ alignment: AlignmentType.CENTER, children: [new TextRun({ text, size: 15, bold })] })],
  });
  const rows = [
    new TableRow({ children: [cell('Autoevaluare', 28, true), cell('Înțelegere', 24, true), cell('Vorbire', 30, true), cell('Scriere', 18, true)] }),
    new TableRow({ children: [cell('', 28, true), cell('Ascultare', 12, true), cell('Citire', 12, true),
      cell('Part. conversație', 15, true), cell('Discurs oral', 15, true), cell('Exprimare scrisă', 18, true)] }),
    ...langs.map(l => new TableRow({ children: [cell(l.name, 28, true), ...[12, 12, 15, 15, 18].map((w, i) => cell(l.levels[i], w, false))] })),
  ];
  return new Table({ width: pct(100), columnWidths: [100, 100, 100, 100, 100, 100], rows,
    borders: { top: line, bottom: line, left: line, right: line, insideHorizontal: line, insideVertical: line } });
}

function euroValParas(item) {
  if (item.t === 'field') {
    return item.val.split('\n').map(v => new Paragraph({ spacing: { after: 10 }, children: [new TextRun({ text: v, size: 20, bold: item.strong, color: INK })] }));
  }
  const out = [];
  if (item.t === 'activities') {
    for (const g of item.groups) {
      out.push(new Paragraph({ spacing: { before: 20, after: 10 }, children: [new TextRun({ text: g.name, bold: true, size: 19, color: '333333' })] }));
      for (const t of g.items) out.push(bullet(t));
    }
  } else if (item.t === 'list') {
    for (const t of item.items) out.push(bullet(t));
  } else if (item.t === 'langgrid') {
    out.push(euroLangDocx(item.langs));
    out.push(new Paragraph({ children: [new TextRun({ text: '(*) Cadrul European Comun de Referință pentru Limbi', size: 15, italics: true, color: '555555' })] }));
  }
  if (!out.length) out.push(new Paragraph({ children: [new TextRun({ text: '', size: 20 })] }));
  return out;
}

function picture(m, size) {
  return new ImageRun({ data: m.bytes, transformation: size });
}

export function buildPeerDocx(items, media) {
  const header = items.find(i => i.t === 'header');
  const left = [];
  if (media.logo) left.push(new Paragraph({ spacing: { after: 20 }, children: [picture(media.logo, sizeFit(media.logo, 120, 66))] }));
  left.push(new Paragraph({ spacing: { after: 30 }, children: [new TextRun({ text: 'Curriculum vitae Europass', bold: true, size: 30, color: NAVY })] }));
  const right = header && header.photo && media.photo
    ? [new Paragraph({ alignment: AlignmentType.RIGHT, children: [picture(media.photo, { width: 102, height: 136 })] })]
    : [gap(8)];
  const children = [
    new Table({ width: pct(100), columnWidths: [7700, 2500], borders: noBorders,
      rows: [new TableRow({ children: [euroCell(left, 76, { right: 100 }), euroCell(right, 24, { left: 100 })] })] }),
    new Paragraph({ border: { bottom: { style: BorderStyle.SINGLE, size: 8, color: NAVY, space: 2 } }, spacing: { after: 40 },
      children: [new TextRun({ text: '', size: 4 })] }),
  ];
  const rows = [];
  for (const item of items) {
    if (item.t === 'header' || item.t === 'annexpages') continue;
    if (item.t === 'sep') {
      rows.push(new TableRow({ children: [euroCell([gap(6)], 33), euroCell([gap(6)], 67)] }));
    } else if (item.t === 'section') {
      const top = euroBorder(NAVY, 10);
      rows.push(new TableRow({ children: [
        euroCell([new Paragraph({ alignment: AlignmentType.LEFT, children: [new TextRun({ text: item.s, bold: true, size: 22, color: NAVY })] })], 33, { top, right: 80 }),
        euroCell([gap(22)], 67, { top }),
      ] }));
    } else {
      const top = euroBorder();
      rows.push(new TableRow({ children: [
        euroCell([new Paragraph({ alignment: AlignmentType.RIGHT, children: [new TextRun({ text: item.lab || '', size: 18, color: NAVY })] })], 33, { top, right: 120 }),
        euroCell(euroValParas(item), 67, { top, left: 120 }),
      ] }));
    }
  }
  children.push(new Table({ width: pct(100), columnWidths: [3370, 6836], borders: noBorders, rows }));
  const pages = items.find(i => i.t === 'annexpages');
  (pages ? pages.pages : []).forEach((page, i) => {
    children.push(new Paragraph({ pageBreakBefore: true, spacing: { after: 80 }, children: [new TextRun({ text: `Anexa ${page.no}`, bold: true, size: 22, color: NAVY })] }));
    const m = media[`annex${i}`];
    if (m) children.push(new Paragraph({ alignment: AlignmentType.CENTER, children: [picture(m, sizeFit(m, 620, 900))] }));
    children.push(new Paragraph({ alignment: AlignmentType.CENTER, spacing: { before: 60 }, children: [new TextRun({ text: page.caption || '', size: 18, color: '555555' })] }));
  });
  return new Document({
    styles: { default: { document: { run: { font: 'Arial', size: 20, color: INK } } } },
    sections: [{ properties: { page: { size: { width: 11906, height: 16838 }, margin: { top: 680, right: 850, bottom: 680, left: 850 } } }, children }],
  });
}

// ---- the run ----
const fmt = v => v.toFixed(v < 10 ? 1 : 0);
const line = (label, values) => `  ${label.padEnd(44)} median ${fmt(median(values)).padStart(6)} ms   p95 ${fmt(percentile(values, 95)).padStart(6)} ms`;

async function main() {
  const tool = path.join(ROOT, 'build/bench/bench_word_export');
  if (!fs.existsSync(tool)) throw new Error('build/bench/bench_word_export is missing: run `make build` first');
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-word-bench-'));
  try {
    // The annexes' bytes as data URLs in their records, where bench_word_export reads them (the
    // program reads them from its annex store), and a content version, which a record has once
    // its bytes are stored.
    const { state, annexFiles } = largeCv();
    const bytesOf = new Map(annexFiles.map(a => [a.id, `data:${a.type};base64,${fs.readFileSync(a.file).toString('base64')}`]));
    state.attachments = state.attachments.map(a => ({ ...a, dataUrl: bytesOf.get(a.id), contentVersion: a.id }));
    fs.writeFileSync(path.join(work, 'state.json'), JSON.stringify(state));
    const core = JSON.parse(execFileSync(tool, [path.join(work, 'state.json'), path.join(work, 'model.json'), String(RUNS)],
      { encoding: 'utf8', maxBuffer: 16 << 20 }));
    const model = JSON.parse(fs.readFileSync(path.join(work, 'model.json'), 'utf8'));
    const media = {};
    for (const [key, m] of Object.entries(model.media)) media[key] = { w: m.w, h: m.h, type: m.type, bytes: Buffer.from(m.base64, 'base64') };

    const peer = [];
    let peerBytes = 0;
    for (let r = 0; r <= RUNS; r++) {
      const t0 = performance.now();
      const buffer = await Packer.toBuffer(buildPeerDocx(model.items, media));
      if (r) peer.push(performance.now() - t0);
      peerBytes = buffer.length;
    }

    const items = model.items.length;
    const activities = model.items.filter(i => i.t === 'activities').reduce((n, i) => n + i.groups.reduce((k, g) => k + g.items.length, 0), 0);
    console.log(`Word export of the large CV: ${items} model items, ${activities} bulleted activities, ${core.pictures} pictures; ${RUNS} rounds after one unmeasured`);
    console.log(line('core: pictures prepared (decode, parallel)', core.prepare));
    console.log(line('core: .docx built and packed', core.build) + `   ${(core.bytes / 1048576).toFixed(1)} MB`);
    console.log(line('core: the same, every part deflated', core.buildDeflateAll) + `   ${(core.bytesDeflateAll / 1048576).toFixed(1)} MB`);
    console.log(line('npm docx 8.5.0: built and packed', peer) + `   ${(peerBytes / 1048576).toFixed(1)} MB`);
    const ratio = median(peer) / median(core.build);
    const ratioAll = median(peer) / median(core.buildDeflateAll);
    console.log(`  with every part deflated as the npm package does: ${ratioAll.toFixed(1)}×`);
    console.log(`goal: Word build and pack, npm docx / core (medians) ≥ 5×: ${ratio.toFixed(1)}×, ${met(ratio >= 5)}`);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

if (import.meta.url === `file://${process.argv[1]}`) await main();
