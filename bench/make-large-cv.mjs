// A large CV document for the benchmarks: 10 posts, 400 activities, 12 studies with two-line
// details, 6 languages, a 600 × 800 portrait, 10 image annexes of 900 × 1200 and two PDF annexes
// of 20 pages, every competence and setting filled in, and its seeding into a HOME's store so
// that the program starts with it.
//
//   node bench/make-large-cv.mjs [HOME]    seeds HOME (a new temporary one when omitted)
//
// The texts come from a fixed pseudo-random sequence, so every call gives the same document.
// The pictures are drawn once by build/bench/bench_fixture_image (bench/fixture_image.cpp, Qt only)
// and kept in build/bench-cache.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { annexStorePath, dataDir, storePath, tempHome } from '../tests/e2e/harness.mjs';
import { makePagedPdf } from '../tests/e2e/fixtures.mjs';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const CACHE = path.join(ROOT, 'build/bench-cache');
const FIXTURE_IMAGE = path.join(ROOT, 'build/bench/bench_fixture_image');  // left by `make build`
const STORAGE_KEY = 'vernadil_cv_didactic_final_v3';

export const SIZES = { posts: 10, activities: 400, studies: 12, annexes: 10, pdfAnnexes: 2, pdfPages: 20 };

// ---- deterministic choices ----
function generator(seed) {
  let a = seed >>> 0;
  const next = () => {  // mulberry32
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const pick = list => list[Math.floor(next() * list.length)];
  const id = () => Array.from({ length: 12 }, () => pick('0123456789abcdefghijklmnopqrstuvwxyz')).join('');
  return { next, pick, id };
}

// ---- texts ----
const OPENINGS = [
  'Proiectarea și desfășurarea', 'Organizarea', 'Coordonarea', 'Elaborarea', 'Realizarea',
  'Monitorizarea', 'Evaluarea', 'Implementarea', 'Asigurarea', 'Facilitarea', 'Dezvoltarea', 'Aplicarea',
];
const OBJECTS = [
  'unor activități de învățare diferențiată', 'lecțiilor de limba și literatura română',
  'portofoliilor de progres ale elevilor', 'programului de pregătire suplimentară pentru examene',
  'activităților extracurriculare ale catedrei', 'instrumentelor de evaluare formativă',
  'parteneriatelor educaționale cu instituții culturale locale', 'resurselor educaționale deschise',
  'planurilor de intervenție personalizată', 'proiectului educațional „Lectura ca abilitate de viață”',
  'activităților metodice ale comisiei', 'simulărilor pentru evaluarea națională',
  'cercului de lectură și creație literară', 'testelor inițiale și a interpretării rezultatelor',
  'orelor de consiliere și orientare', 'concursurilor școlare la nivel județean',
];
const CONTEXTS = [
  'pentru elevii claselor a V-a – a VIII-a', 'în vederea creșterii ratei de promovare',
  'cu accent pe dezvoltarea competențelor de lectură', 'în colaborare cu familiile elevilor',
  'prin utilizarea platformelor digitale de învățare', 'în conformitate cu programa școlară în vigoare',
  'pentru elevii cu cerințe educaționale speciale', 'în echipă cu profesorii diriginți ai nivelului',
  'la nivelul unității de învățământ și al cercului pedagogic', 'pe baza unei analize de nevoi a colectivului',
  'cu sprijinul bibliotecii școlare și al centrului de documentare', 'în cadrul programului „Școala altfel”',
];
const OUTCOMES = [
  ', cu rezultate consemnate în rapoartele semestriale ale comisiei.',
  ', concretizată prin creșterea mediilor la evaluările curente.',
  ', valorificată prin diplome și mențiuni obținute de elevi.',
  ', documentată în portofoliul profesional și în procesele-verbale ale catedrei.',
  ', apreciată în raportul de inspecție și în fișa de evaluare anuală.',
  ', cu impact măsurabil asupra frecvenței și motivației elevilor.',
  ', diseminată în cadrul cercului pedagogic al profesorilor de specialitate.',
  ', urmărită prin instrumente de feedback aplicate elevilor și părinților.',
  '.',
  ' și a materialelor-suport aferente, adaptate nivelului clasei.',
];

// A new sentence of 120–220 characters, never one given before.
function sentenceMaker(rng) {
  const seen = new Set();
  return () => {
    for (;;) {
      const contexts = rng.next() < 0.5 ? [rng.pick(CONTEXTS)] : [rng.pick(CONTEXTS), rng.pick(CONTEXTS)];
      if (contexts[1] === contexts[0]) contexts.pop();
      const s = `${rng.pick(OPENINGS)} ${rng.pick(OBJECTS)} ${contexts.join(', ')}${rng.pick(OUTCOMES)}`;
      if (s.length >= 120 && s.length <= 220 && !seen.has(s)) {
        seen.add(s);
        return s;
      }
    }
  };
}

const SCHOOLS = [
  ['Colegiul Național „Mihai Eminescu”', 'Iași'], ['Școala Gimnazială nr. 3', 'Pașcani'],
  ['Liceul Teoretic „Ion Creangă”', 'Târgu Frumos'], ['Școala Gimnazială „Ștefan cel Mare”', 'Hârlău'],
  ['Colegiul Tehnic „Gheorghe Asachi”', 'Iași'], ['Școala Gimnazială „Vasile Alecsandri”', 'Bacău'],
  ['Liceul Tehnologic nr. 1', 'Vaslui'], ['Școala Gimnazială „Nicolae Iorga”', 'Botoșani'],
  ['Colegiul Național „Costache Negruzzi”', 'Iași'], ['Școala Gimnazială „George Coșbuc”', 'Suceava'],
];
const ROLE_GROUPS = [
  'Activitate didactică la clasă', 'Profesor diriginte', 'Comisia pentru curriculum',
  'Comisia pentru evaluarea și asigurarea calității', 'Responsabil cu proiecte și programe educative',
];
const LIBRARY_GROUPS = [
  'Formare profesională continuă', 'Proiecte și parteneriate educaționale',
  'Activități extracurriculare și concursuri școlare',
];
const STUDIES = [
  ['Studii universitare', 'Licență în Filologie, specializarea Limba și literatura română – Limba engleză'],
  ['Studii universitare', 'Master în Didactica limbii și literaturii române'],
  ['Grad didactic', 'Gradul didactic definitiv'], ['Grad didactic', 'Gradul didactic II'],
  ['Grad didactic', 'Gradul didactic I'],
  ['Program de formare', 'Mentorat pentru formarea inițială a cadrelor didactice'],
  ['Program de formare', 'Evaluator pentru examenele naționale'],
  ['Program de formare', 'Competențe digitale pentru profesori'],
  ['Program de formare', 'Educație incluzivă în școala românească'],
  ['Program de formare', 'Managementul clasei de elevi'],
  ['Alte studii', 'Metode interactive de predare a lecturii'],
  ['Certificare', 'Certificat de competență lingvistică în limba engleză'],
];
const LANGUAGES = [['Engleză', 'B2'], ['Franceză', 'B1'], ['Germană', 'A2'], ['Italiană', 'A2'], ['Spaniolă', 'A1'], ['Rusă', 'A1']];
const ANNEXES = [
  'Diplomă de licență', 'Certificat de acordare a gradului didactic I', 'Adeverință de vechime',
  'Diplomă de excelență', 'Certificat de formare continuă', 'Adeverință de mentor',
  'Diplomă de participare la simpozionul național', 'Acord de parteneriat educațional',
  'Raport de inspecție', 'Certificat de competență lingvistică',
];

const month = (year, m) => `${year}-${String(m).padStart(2, '0')}`;

// `posts` posts, the schools taken in turn; ten posts span 30 years, more share them.
function makeJobs(rng, posts) {
  const years = Math.max(1, Math.floor(30 / posts));
  return Array.from({ length: posts }, (_, i) => {
    const [institution, location] = SCHOOLS[i % SCHOOLS.length];
    const start = 2024 - years * (i + 1);
    return {
      id: rng.id(), role: i === 0 ? 'Profesor titular' : 'Profesor', institution, location,
      start: month(start, 9), end: i === 0 ? '' : month(start + years, 8), current: i === 0,
      employmentType: 'Normă de bază', overview: '', roles: {}, detail: 'detailed',
    };
  });
}

function makeActivities(rng, jobs, perPost) {
  const sentence = sentenceMaker(rng);
  const activities = [];
  jobs.forEach((job, j) => {
    const groups = [...ROLE_GROUPS.slice(j % 2, j % 2 + 3), ...LIBRARY_GROUPS.slice(0, 1 + (j % 3))];
    for (let k = 0; k < perPost; k++) {
      const groupTitle = groups[k % groups.length];
      const origin = ROLE_GROUPS.includes(groupTitle) ? 'role' : 'library';
      const text = sentence();
      activities.push({
        id: rng.id(), libraryId: origin === 'library' ? `lib_${k % 24}` : '',
        title: text.split(' ').slice(0, 4).join(' '), groupTitle, text, jobId: job.id,
        period: origin === 'library' ? `${job.start.slice(0, 4)}–${Number(job.start.slice(0, 4)) + 1}` : '',
        tags: ['general', 'merit'],
        source: origin === 'role' ? 'ROFUIP (OMEC nr. 4183/2022); fișa postului' : 'Bibliotecă profesională',
        origin,
        ...(origin === 'role' ? { generatedKey: `role:r${k % 5}:detailed:${job.id}:Profesor:romana:${k}` } : {}),
      });
    }
  });
  return activities;
}

function makeEducation(rng) {
  return STUDIES.map(([type, title], i) => ({
    id: rng.id(), type, title,
    institution: i < 2 ? 'Universitatea „Alexandru Ioan Cuza” din Iași' : 'Casa Corpului Didactic Iași',
    start: month(2000 + 2 * i, 10), end: month(2001 + 2 * i, 6),
    details: 'Competențe dobândite: proiectare didactică, evaluare, comunicare educațională și consiliere.\n' +
      'Lucrare finală susținută cu calificativul „Foarte bine”, aplicată la clasele de gimnaziu.',
  }));
}

// ---- pictures ----
// A JPEG drawn once with Qt (soft light, a fractal texture and Gaussian grain, so that it
// compresses like a photo or a scan) and kept in the cache. The file name holds every argument.
function picture(name, width, height, seed, grain, quality) {
  const file = path.join(CACHE, `${name}-${width}x${height}-s${seed}-g${grain}-q${quality}.jpg`);
  if (!fs.existsSync(file)) {
    if (!fs.existsSync(FIXTURE_IMAGE)) throw new Error(`${FIXTURE_IMAGE} is missing: run make build first`);
    fs.mkdirSync(CACHE, { recursive: true });
    execFileSync(FIXTURE_IMAGE, [width, height, seed, grain, quality, `${file}.part`].map(String));
    fs.renameSync(`${file}.part`, file);
  }
  return file;
}

// A PDF of A4 pages, kept in the cache.
function pagedPdf(name, pages) {
  const file = path.join(CACHE, `${name}-${pages}p.pdf`);
  if (!fs.existsSync(file)) {
    fs.mkdirSync(CACHE, { recursive: true });
    makePagedPdf(`${file}.part`, Array.from({ length: pages }, () => [595, 842]));
    fs.renameSync(`${file}.part`, file);
  }
  return file;
}

// The selections of a competence catalog: the options of these ids ticked.
const ticks = ids => Object.fromEntries(ids.map(id => [id, true]));

const jpegDataUrl = file => 'data:image/jpeg;base64,' + fs.readFileSync(file).toString('base64');

// ---- the document ----
// The whole document (data URLs included) and the annex files behind its attachments; `posts`
// posts of `perPost` activities each (the large CV's by default).
export function largeCv({ posts = SIZES.posts, perPost = SIZES.activities / SIZES.posts } = {}) {
  const rng = generator(20240915);
  const jobs = makeJobs(rng, posts);
  const languageEntries = LANGUAGES.map(([language, level]) => ({ id: rng.id(), language, level }));
  const annexFiles = ANNEXES.map((description, i) => {
    const file = picture('annex', 900, 1200, 101 + i, 0.4, 85);
    return { id: rng.id(), file, type: 'image/jpeg', name: `anexa-${String(i + 1).padStart(2, '0')}.jpg`, description, size: fs.statSync(file).size };
  });
  for (let i = 0; i < SIZES.pdfAnnexes; i++) {
    const file = pagedPdf(`annex-${i + 1}`, SIZES.pdfPages);
    annexFiles.push({ id: rng.id(), file, type: 'application/pdf', name: `dosar-${i + 1}.pdf`,
      description: `Portofoliu de evaluare ${i + 1}`, size: fs.statSync(file).size });
  }
  const state = {
    profile: {
      fullName: 'Popescu Maria-Ioana', professionalTitle: 'Profesor de limba și literatura română',
      phone: '0745 123 456', email: 'maria.popescu@example.ro', location: 'Iași, județul Iași',
      website: '', teachingProfile: 'subject_teacher', discipline: 'Limba și literatura română',
      teachingDegree: 'Gradul didactic I', seniority: '21 de ani', employmentStatus: 'Titular',
      summary: 'Profesor de limba și literatura română cu peste douăzeci de ani de activitate la catedră, ' +
        'preocupat de dezvoltarea competențelor de lectură și de incluziunea tuturor elevilor.',
      targetCv: 'merit', targetRole: '', targetInstitution: '',
      photo: jpegDataUrl(picture('portrait', 600, 800, 7, 0.6, 90)),
      nationality: 'Română', birthDate: '12.03.1978', sex: 'Feminin', nativeLanguage: 'Română',
      drivingLicense: 'Categoria B', showLegalFootnote: false,
    },
    jobs,
    activities: makeActivities(rng, jobs, perPost),
    education: makeEducation(rng),
    achievements: [],
    languages: languageEntries.map(e => `${e.language} — ${e.level}`).join('\n'),
    languageEntries,
    attachments: annexFiles.map(a => ({
      id: a.id, name: a.name, type: a.type, size: a.size,
      description: a.description, includeInCv: true, showImage: a.type === 'image/jpeg',
    })),
    digitalSkillSelections: ticks(['office', 'workspace', 'lms', 'assessment', 'content', 'communication']),
    digitalSkillsOther: 'Canva, Kahoot și Wordwall pentru activități interactive',
    managerialSkillSelections: ticks(['planning', 'projects', 'teams', 'quality', 'communication']),
    managerialSkillsOther: 'Coordonarea echipei de proiect Erasmus+',
    pedagogicalSkillSelections: ticks(['curriculum', 'teaching', 'assessment', 'differentiation', 'inclusion', 'classroom']),
    pedagogicalSkillsOther: 'Metoda proiectului la lectura literară',
    evidenceNotes: 'Decizii de numire în comisii; adeverințe de participare; diplome ale elevilor.\nRapoarte semestriale.',
    settings: {
      documentTitle: 'Curriculum vitae', descriptionStyle: 'bullets', compactMode: false,
      includeCriteria: true, wordFormat: 'editable', numberPages: true,
    },
    roleBuilder: { jobId: jobs[0].id, detailLevel: 'detailed', period: '', replaceGenerated: false },
  };
  return { state, annexFiles };
}

const sqlText = s => `'${s.replace(/'/g, "''")}'`;

// Writes the stores of `home` as the program keeps them: the kv row holds the document (annex
// records without their bytes) and the annex store the annexes' bytes. Returns a short description.
export function seedLargeCv(home, sizes) {
  const { state, annexFiles } = largeCv(sizes);
  fs.mkdirSync(dataDir(home), { recursive: true });
  const jsonFile = path.join(dataDir(home), 'large-cv.json');
  const json = JSON.stringify(state);
  fs.writeFileSync(jsonFile, json);
  fs.rmSync(storePath(home), { force: true });
  execFileSync('sqlite3', [storePath(home)], { input: [
    'CREATE TABLE kv (key TEXT PRIMARY KEY, value TEXT NOT NULL);',
    `INSERT INTO kv VALUES ('${STORAGE_KEY}', CAST(readfile(${sqlText(jsonFile)}) AS TEXT));`,
  ].join('\n') });
  fs.rmSync(annexStorePath(home), { force: true });
  execFileSync('sqlite3', [annexStorePath(home)], { input: [
    'PRAGMA auto_vacuum=INCREMENTAL;',
    'CREATE TABLE attachments (id TEXT PRIMARY KEY, bytes BLOB NOT NULL,' +
      " name TEXT NOT NULL DEFAULT '', type TEXT NOT NULL DEFAULT '', size INTEGER NOT NULL DEFAULT 0," +
      " mime TEXT NOT NULL DEFAULT '', version TEXT NOT NULL DEFAULT '');",
    ...annexFiles.map(a => `INSERT INTO attachments VALUES (${sqlText(a.id)}, readfile(${sqlText(a.file)}),` +
      ` ${sqlText(a.name)}, ${sqlText(a.type)}, ${a.size}, ${sqlText(a.type)}, '');`),
  ].join('\n') });
  fs.rmSync(jsonFile);
  return {
    home,
    documentMB: Buffer.byteLength(json) / 1048576,
    posts: state.jobs.length,
    activities: state.activities.length,
    studies: state.education.length,
    languages: state.languageEntries.length,
    photoKB: state.profile.photo.length / 1024,
    annexMB: annexFiles.filter(a => a.type === 'image/jpeg').map(a => a.size / 1048576),
    pdfAnnexes: annexFiles.filter(a => a.type === 'application/pdf').length,
  };
}

// Adds `count` kept versions of the large document to the store seeded in `home`, an hour apart,
// as the program keeps them (the document's JSON compressed as Qt's qCompress writes it: its
// length in four bytes, big-endian, then a zlib stream), as a teacher's store holds them after a
// few months of work: the store's file grows by about 0.25 MB each.
export function seedKeptVersions(home, count) {
  const { state } = largeCv();
  const json = Buffer.from(JSON.stringify(state));
  const length = Buffer.alloc(4);
  length.writeUInt32BE(json.length);
  const blobFile = path.join(dataDir(home), 'version.bin');
  fs.writeFileSync(blobFile, Buffer.concat([length, zlib.deflateSync(json, { level: 6 })]));
  const annexes = sqlText(JSON.stringify(state.attachments.map(a => a.id)));
  const now = Math.floor(Date.now() / 1000);
  execFileSync('sqlite3', [storePath(home)], { input: [
    'CREATE TABLE IF NOT EXISTS versions (id INTEGER PRIMARY KEY AUTOINCREMENT, created INTEGER NOT NULL,' +
      ' description TEXT NOT NULL, annexes TEXT NOT NULL, document BLOB NOT NULL);',
    ...Array.from({ length: count }, (_, i) =>
      `INSERT INTO versions (created, description, annexes, document) VALUES (${now - 3600 * (count - i)}, 'editare', ` +
      `${annexes}, readfile(${sqlText(blobFile)}));`),
  ].join('\n') });
  fs.rmSync(blobFile);
}

export function describe(seeded) {
  const annexes = seeded.annexMB;
  return `large CV: ${seeded.posts} posts, ${seeded.activities} activities, ${seeded.studies} studies, ` +
    `${seeded.languages} languages, portrait data URL ${seeded.photoKB.toFixed(0)} KB, ` +
    `${annexes.length} image annexes of ${Math.min(...annexes).toFixed(2)}–${Math.max(...annexes).toFixed(2)} MB JPEG, ` +
    `${seeded.pdfAnnexes} PDF annexes of ${SIZES.pdfPages} pages; ` +
    `document JSON ${seeded.documentMB.toFixed(1)} MB`;
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const home = process.argv[2] ? path.resolve(process.argv[2]) : tempHome();
  const started = Date.now();
  const seeded = seedLargeCv(home);
  console.log(describe(seeded));
  console.log(`seeded ${storePath(home)} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
}
