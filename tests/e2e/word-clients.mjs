// Word files read back by real clients: LibreOffice headless converts them to PDF (in a profile
// of the caller's own, so parallel runs never share one) and pdftotext gives their text;
// python-docx (Debian's, under /usr/bin/python3) reports their tables and pictures.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const PROBE = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../clients/docx_probe.py');

// Converts every file in one LibreOffice start; answers { file: { text, probe, pages } }. With
// `page1Png`, page 1 of the first file is also kept there as a picture.
export function readWithClients(files, { page1Png } = {}) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-docx-'));
  try {
    const copies = files.map((f, i) => {
      const copy = path.join(work, `f${i}.docx`);
      fs.copyFileSync(f, copy);
      return copy;
    });
    const out = execFileSync('soffice', ['--headless', '--norestore', `-env:UserInstallation=file://${work}/profile`,
      '--convert-to', 'pdf', '--outdir', path.join(work, 'pdf'), ...copies],
    { encoding: 'utf8', timeout: 240000, stdio: ['ignore', 'pipe', 'pipe'] });
    if (/Error/.test(out)) throw new Error(`LibreOffice: ${out}`);
    const probes = JSON.parse(execFileSync('/usr/bin/python3', [PROBE, ...copies], { encoding: 'utf8', maxBuffer: 64 << 20 }));
    const result = {};
    files.forEach((f, i) => {
      const pdf = path.join(work, 'pdf', `f${i}.pdf`);
      if (!fs.existsSync(pdf)) throw new Error(`LibreOffice did not convert ${f}`);
      const text = execFileSync('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8', maxBuffer: 64 << 20 });
      const pages = Number(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }).match(/^Pages:\s+(\d+)/m)[1]);
      result[f] = { text: text.replace(/\s+/g, ' '), probe: probes[copies[i]], pages };
      if (i === 0 && page1Png) {
        fs.mkdirSync(path.dirname(page1Png), { recursive: true });
        execFileSync('pdftoppm', ['-png', '-r', '96', '-f', '1', '-l', '1', '-singlefile', pdf, page1Png.replace(/\.png$/, '')]);
      }
    });
    return result;
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}
