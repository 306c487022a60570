// Files for the tests, made on the spot: PDFs and PNG pictures of exact sizes, without any tool
// beyond node itself.
import crypto from 'node:crypto';
import fs from 'node:fs';
import zlib from 'node:zlib';

export const MB20 = 20 * 1024 * 1024;

export function sha3(bytes) {
  return crypto.createHash('sha3-256').update(bytes).digest('hex');
}
export function sha3File(file) {
  return sha3(fs.readFileSync(file));
}

// A valid one-page PDF of exactly `size` bytes (at least about 700): the page shows `label`, and
// a stream object of pseudo-random bytes from `seed` fills the rest.
export function makePdf(file, size, { label = 'Anexa', seed = 1 } = {}) {
  const content = Buffer.from(`BT /F1 24 Tf 72 720 Td (${label}) Tj ET`);
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>',
    null,  // 4: the page content
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
    null,  // 6: the filler
  ];
  const build = fillerLength => {
    const parts = [Buffer.from('%PDF-1.4\n%\xe2\xe3\xcf\xd3\n', 'latin1')];
    const offsets = [];
    let at = parts[0].length;
    const push = b => { parts.push(b); at += b.length; };
    objects.forEach((body, i) => {
      offsets.push(at);
      if (i === 3) {
        push(Buffer.from(`4 0 obj\n<< /Length ${content.length} >>\nstream\n`));
        push(content);
        push(Buffer.from('\nendstream\nendobj\n'));
      } else if (i === 5) {
        push(Buffer.from(`6 0 obj\n<< /Length ${fillerLength} >>\nstream\n`));
        push(noise(fillerLength, seed));
        push(Buffer.from('\nendstream\nendobj\n'));
      } else {
        push(Buffer.from(`${i + 1} 0 obj\n${body}\nendobj\n`));
      }
    });
    const xref = at;
    let table = `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
    for (const o of offsets) table += `${String(o).padStart(10, '0')} 00000 n \n`;
    push(Buffer.from(table + `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`));
    return Buffer.concat(parts);
  };
  // The length digits change the total by a few bytes: converge on the exact size.
  let filler = Math.max(0, size - build(0).length);
  for (let i = 0; i < 4; i++) filler += size - build(filler).length;
  const pdf = build(filler);
  if (pdf.length !== size) throw new Error(`PDF of ${pdf.length} bytes instead of ${size}`);
  fs.writeFileSync(file, pdf);
  return pdf;
}

function noise(length, seed) {
  const out = Buffer.alloc(length);
  let a = seed >>> 0 || 1;
  for (let i = 0; i < length; i++) {
    a ^= a << 13; a >>>= 0; a ^= a >>> 17; a ^= a << 5; a >>>= 0;
    out[i] = a & 0xff;
  }
  return out;
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])));
  return Buffer.concat([head, data, crc]);
}

// An RGB PNG of width × height whose pixel (x, y) is pixel(x, y) -> [r, g, b]; when `size` is
// given, a private ancillary chunk before the end brings the file to exactly that many bytes.
export function makePng(file, width, height, pixel, { size } = {}) {
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0, o = 0; y < height; y++) {
    raw[o++] = 0;  // no filter
    for (let x = 0; x < width; x++) {
      const [r, g, b] = pixel(x, y);
      raw[o++] = r; raw[o++] = g; raw[o++] = b;
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; ihdr[9] = 2;  // 8-bit RGB
  const parts = [
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 6 })),
  ];
  const end = chunk('IEND', Buffer.alloc(0));
  let png = Buffer.concat([...parts, end]);
  if (size !== undefined) {
    const pad = size - png.length - 12;
    if (pad < 0) throw new Error(`PNG of ${png.length} bytes is larger than ${size}`);
    png = Buffer.concat([...parts, chunk('zpAd', noise(pad, width ^ height)), end]);
  }
  fs.writeFileSync(file, png);
  return png;
}

// A valid PDF whose pages have the sizes given ([width, height] in points), each page showing
// its number and size. A page may add { rotate: 90 } (shown turned) or { foot: true } (a grey
// band with text across its bottom 60 points).
export function makePagedPdf(file, sizes) {
  const n = sizes.length;
  const objects = ['<< /Type /Catalog /Pages 2 0 R >>', null, '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>'];
  const kids = [];
  sizes.forEach(([w, h, { rotate = 0, foot = false } = {}], i) => {
    let content = `BT /F1 18 Tf 20 ${h - 40} Td (Pagina ${i + 1} ${w}x${h}) Tj ET`;
    if (foot) content += ` 0.6 g 0 0 ${w} 60 re f 0 g BT /F1 10 Tf 20 30 Td (${'Subsol plin de text '.repeat(8)}) Tj ET`;
    kids.push(`${objects.length + 1} 0 R`);
    objects.push(`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${w} ${h}] /Rotate ${rotate} /Resources << /Font << /F1 3 0 R >> >> /Contents ${objects.length + 2} 0 R >>`);
    objects.push(`<< /Length ${content.length} >>\nstream\n${content}\nendstream`);
  });
  objects[1] = `<< /Type /Pages /Kids [${kids.join(' ')}] /Count ${n} >>`;
  let out = '%PDF-1.4\n';
  const offsets = objects.map((body, i) => {
    const at = out.length;
    out += `${i + 1} 0 obj\n${body}\nendobj\n`;
    return at;
  });
  const xref = out.length;
  out += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const o of offsets) out += `${String(o).padStart(10, '0')} 00000 n \n`;
  out += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  fs.writeFileSync(file, out, 'latin1');
}

// A CV document of about three A4 pages: posts with activities of different lengths, so that
// rows and bullets meet page ends.
export function threePageCv() {
  const jobs = [], activities = [];
  for (let j = 0; j < 3; j++) {
    jobs.push({ id: `j${j}`, role: `Profesor de limba română ${j + 1}`, institution: `Școala Gimnazială nr. ${j + 2}`,
      location: 'Iași', start: `20${10 + j}-09`, end: `20${11 + j}-08`, current: false, employmentType: 'Normă de bază',
      overview: '', roles: {} });
    for (let a = 0; a < 6 + (j % 3); a++) {
      activities.push({ id: `a${j}-${a}`, jobId: `j${j}`, groupTitle: a < 3 ? 'Activități didactice' : 'Proiecte și parteneriate',
        origin: 'custom', text: `Coordonarea activității ${a + 1} a catedrei: ` + 'planificare, evaluare și raportare a rezultatelor elevilor, '.repeat(1 + ((a + j) % 3)) + 'cu diseminare în consiliul profesoral.' });
    }
  }
  return {
    profile: { fullName: 'Ionescu Maria', targetCv: 'merit', email: 'maria.ionescu@scoala.ro', phone: '0722 000 000' },
    jobs, activities, languages: 'Engleză — B2',
  };
}

// A PNG of width × height grey pixels, all black: megabytes on disk for billions of pixels once
// decoded (a picture bomb).
export function makeBombPng(file, width, height) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; ihdr[9] = 0;  // 8-bit grey
  const raw = Buffer.alloc((width + 1) * height);  // every row: filter 0, then zeros
  const png = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
  fs.writeFileSync(file, png);
  return png;
}
