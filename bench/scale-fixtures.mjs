// What the benchmarks at scale share: the annex files of exactly 20 MB (PDFs and, one in ten, PNG
// pictures of noise) and the peak memory of the program's processes.
import fs from 'node:fs';
import path from 'node:path';
import { makePdf, makePng, MB20 } from '../tests/e2e/fixtures.mjs';
import { peaks, resetPeaks } from './process-memory.mjs';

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

// Peak memory (VmHWM, MB) of the program's own process and of the engine's processes since the
// last read, which sets the peaks back to the present sizes: a read right before an action and
// one right after it give what the action itself reached, not the start-up's peak.
export function memory(app) {
  const reached = peaks(app.proc.pid);
  resetPeaks(app.proc.pid);
  return reached;
}
export const mb = v => `${v.toFixed(0)} MB`;
// The notice of "Exportă datele" once the file is saved.
export const exportedNotice = file => `Datele au fost exportate. Fișierul „${file}” este în dosarul Downloads.`;
