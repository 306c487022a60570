// What the benchmarks at scale share: the annex files of exactly 20 MB (PDFs and, one in ten, PNG
// pictures of noise) and the peak memory of the program's processes.
import fs from 'node:fs';
import path from 'node:path';
import { makePdf, makePng, MB20 } from '../tests/e2e/fixtures.mjs';

export const PICTURE_EVERY = 10;  // one PNG picture among every ten files

// `count` files in `dir` (kept when already there), in order.
export function annexFixtures(dir, count) {
  fs.mkdirSync(dir, { recursive: true });
  const files = [];
  for (let i = 1; i <= count; i++) {
    const picture = i % PICTURE_EVERY === 0;
    const file = path.join(dir, `anexa-${String(i).padStart(2, '0')}.${picture ? 'png' : 'pdf'}`);
    if (!fs.existsSync(file)) {
      if (picture) {
        // Noise does not compress: 2500 × 2700 RGB makes a PNG just under 20 MB, padded to 20 MB.
        let a = i * 7919;
        makePng(file, 2500, 2700, () => {
          a = (a * 1103515245 + 12345) >>> 0;
          return [a >>> 24, (a >>> 16) & 255, (a >>> 8) & 255];
        }, { size: MB20 });
      } else {
        makePdf(file, MB20, { seed: i, label: `Anexa ${i}` });
      }
    }
    files.push(file);
  }
  return files;
}

function status(pid) {
  try {
    const text = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    const kb = key => Number((text.match(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm')) || [])[1] || 0);
    return { name: (text.match(/^Name:\s+(.*)$/m) || [])[1], hwm: kb('VmHWM') / 1024, rss: kb('VmRSS') / 1024 };
  } catch { return null; }
}
function children(pid) {
  const out = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === pid) out.push(Number(entry), ...children(Number(entry)));
    } catch { /* gone */ }
  }
  return out;
}
// Peak memory (VmHWM, MB) of the program's own process and of the engine's processes (its
// descendants).
export function memory(app) {
  const core = status(app.proc.pid);
  const engine = children(app.proc.pid).map(status).filter(Boolean);
  return { core: core.hwm, engine: engine.map(e => e.hwm), engineTotal: engine.reduce((s, e) => s + e.hwm, 0) };
}
export const mb = v => `${v.toFixed(0)} MB`;
