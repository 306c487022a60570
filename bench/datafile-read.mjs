// The data file's reading in the core (bench_data_file_read: readDataFile, the annexes decoded and
// handed over, the document built) beside a plain read, JSON parse and base64 decode of the same
// file in node, by turns, at 1, 5 and 20 annexes of 5 MB; and the core's peak memory at each count.
//
//   node bench/datafile-read.mjs [ROUNDS=5]
//
// BENCH_DATA_FILE_READ names another build of bench_data_file_read (an older core), measured by
// turns beside the others.
// Goals: the core's read at 20 annexes within 1.5× of the plain parse and decode (medians); its
// peak memory at 20 annexes within one annex (and 20 MB) of its peak at 1.
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { met } from './page-timing.mjs';
import { median, percentile } from './stats.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const ROUNDS = Number(process.argv[2] || 5);
const COUNTS = [1, 5, 20];
const ANNEX_BYTES = 5 * 1048576;
const GOAL_RATIO = 1.5;
const GOAL_FLAT_MB = ANNEX_BYTES / 1048576 + 20;
const readers = [['core', path.join(ROOT, 'build/bench/bench_data_file_read')]];
if (process.env.BENCH_DATA_FILE_READ) readers.push(['core before', path.resolve(process.env.BENCH_DATA_FILE_READ)]);

// A data file as the program writes it: the document indented by two spaces, each annex record
// with its content as a data URL.
function dataFile(file, count) {
  const attachments = Array.from({ length: count }, (_, i) => ({
    id: `anexa${i}`, name: `anexa-${i + 1}.pdf`, type: 'application/pdf', size: ANNEX_BYTES,
    description: `Anexa ${i + 1}`, includeInCv: true,
    dataUrl: 'data:application/pdf;base64,' + crypto.randomBytes(ANNEX_BYTES).toString('base64'),
  }));
  fs.writeFileSync(file, JSON.stringify({ profile: { fullName: 'Popescu Maria' }, attachments }, null, 2));
}

function plainRead(file) {
  const t0 = performance.now();
  const doc = JSON.parse(fs.readFileSync(file, 'utf8'));
  let bytes = 0;
  for (const a of doc.attachments) bytes += Buffer.from(a.dataUrl.slice(a.dataUrl.indexOf(',') + 1), 'base64').length;
  const ms = performance.now() - t0;
  if (bytes !== doc.attachments.length * ANNEX_BYTES) throw new Error('plain read: wrong bytes');
  return ms;
}

function coreRead(tool, file, count) {
  const out = JSON.parse(execFileSync(tool, ['1', file], { encoding: 'utf8' }));
  if (out.annexes !== count || out.bytes !== count * ANNEX_BYTES) throw new Error(`${tool}: wrong annexes`);
  return { ms: out.read[0], peakMB: out.peakKb / 1024 };
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-datafile-read-'));
try {
  const rows = [];
  for (const count of COUNTS) {
    const file = path.join(work, `date-${count}.json`);
    dataFile(file, count);
    const times = Object.fromEntries([...readers.map(([name]) => [name, []]), ['plain', []]]);
    const peaks = Object.fromEntries(readers.map(([name]) => [name, []]));
    for (let r = 0; r < ROUNDS; r++) {
      for (const [name, tool] of readers) {
        const one = coreRead(tool, file, count);
        times[name].push(one.ms);
        peaks[name].push(one.peakMB);
      }
      times.plain.push(plainRead(file));
    }
    rows.push({ count, mb: fs.statSync(file).size / 1048576, times, peaks });
    fs.rmSync(file);
  }
  const f = v => v.toFixed(0).padStart(6);
  console.log(`The data file read, ms (p50 / p95 of ${ROUNDS} rounds by turns); annexes of ${ANNEX_BYTES / 1048576} MB`);
  for (const { count, mb, times, peaks } of rows) {
    const cells = Object.entries(times).map(([name, l]) => `${name} ${f(median(l))} /${f(percentile(l, 95))}`).join('   ');
    const ratio = median(times.core) / median(times.plain);
    console.log(`  ${String(count).padStart(2)} annexes (${mb.toFixed(0)} MB): ${cells}   core / plain ${ratio.toFixed(2)}×; ` +
      `core peak memory ${Object.entries(peaks).map(([n, l]) => `${n} ${median(l).toFixed(0)} MB`).join(', ')}`);
  }
  const last = rows.at(-1), first = rows[0];
  const ratio = median(last.times.core) / median(last.times.plain);
  console.log(`goal: core read ≤ ${GOAL_RATIO}× a plain parse and decode at ${last.count} annexes: ${ratio.toFixed(2)}×, ${met(ratio <= GOAL_RATIO)}`);
  const growth = median(last.peaks.core) - median(first.peaks.core);
  console.log(`goal: core peak memory flat in the annexes (${last.count} against ${first.count}: ≤ +${GOAL_FLAT_MB} MB): ` +
    `+${growth.toFixed(0)} MB, ${met(growth <= GOAL_FLAT_MB)}`);
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}
