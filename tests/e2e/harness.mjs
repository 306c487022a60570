// Starts the real program offscreen with remote debugging on a free loopback port and a
// temporary HOME, and drives its page with puppeteer-core.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
export const BIN = process.env.VERNADIL_BIN || path.join(ROOT, 'build/vernadil-cv-didactic');
export const sleep = ms => new Promise(r => setTimeout(r, ms));

// The notice that ends an import of n annexes, in the program's Romanian.
export function annexesImported(n) {
  if (n === 0) return 'Nicio anexă nu a fost importată.';
  if (n === 1) return 'O anexă a fost importată.';
  return `${n}${n % 100 === 0 || n % 100 >= 20 ? ' de' : ''} anexe au fost importate.`;
}

export function tempHome() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'vernadil-e2e-'));
}

export function dataDir(home) {
  return path.join(home, '.local/share/Vernadil/Vernadil ZE Vuveveze');
}
export function storePath(home) {
  return path.join(dataDir(home), 'vernadil-cv-didactic.sqlite');
}
export function annexStorePath(home) {
  return path.join(dataDir(home), 'vernadil-cv-didactic-annexes.sqlite');
}
export function downloadsDir(home) {
  return path.join(home, 'Downloads');
}
export function readDownloads(home) {
  const dir = downloadsDir(home);
  return fs.existsSync(dir) ? fs.readdirSync(dir).sort() : [];
}
// Waits until Downloads holds `name`; answers its path.
export async function waitForDownload(home, name, timeoutMs = 90000) {
  const file = path.join(downloadsDir(home), name);
  for (const deadline = Date.now() + timeoutMs; !fs.existsSync(file); await sleep(50)) {
    if (Date.now() > deadline) throw new Error(`${name} was not saved; Downloads holds ${readDownloads(home)}`);
  }
  return file;
}

// Runs SQL on the store file with the sqlite3 client; returns its output.
export function sql(home, statement, { json = false } = {}) {
  const args = json ? ['-json', storePath(home), statement] : [storePath(home), statement];
  const out = execFileSync('sqlite3', args, { encoding: 'utf8' });
  return json ? (out.trim() ? JSON.parse(out) : []) : out.trim();
}
// Runs SQL on the annex store (a file of its own beside the document's store).
export function annexSql(home, statement) {
  const out = execFileSync('sqlite3', ['-json', annexStorePath(home), statement], { encoding: 'utf8' });
  return out.trim() ? JSON.parse(out) : [];
}
// id -> { length, sha (SHA3-256 of the bytes, hex), mime } for every stored annex.
export function storedAnnexes(home) {
  const rows = annexSql(home, 'SELECT id, length(bytes) AS length, lower(hex(sha3(bytes, 256))) AS sha, mime, type, size FROM attachments');
  return Object.fromEntries(rows.map(r => [r.id, r]));
}

export function storedDocument(home, key = 'vernadil_cv_didactic_final_v3') {
  const rows = sql(home, `SELECT value FROM kv WHERE key='${key}'`, { json: true });
  return rows.length ? JSON.parse(rows[0].value) : null;
}

// Writes a store holding `doc` under the current key (or `key`), as an earlier run would have.
export function seedDocument(home, doc, key = 'vernadil_cv_didactic_final_v3') {
  fs.mkdirSync(dataDir(home), { recursive: true });
  const value = JSON.stringify(doc).replace(/'/g, "''");
  // Through the client's input: a document of megabytes does not fit on a command line.
  execFileSync('sqlite3', [storePath(home)], {
    input: `CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT NOT NULL);
     INSERT OR REPLACE INTO kv VALUES ('${key}', '${value}');`,
  });
}

// A small file system of its own at `dir`, so that a disk fills up for real (root only: it is
// mounted, and the returned function unmounts it). `readOnly` mounts it read-only.
export const ROOT_USER = process.getuid?.() === 0;
export function mountSmall(dir, { size = '6m', readOnly = false } = {}) {
  fs.mkdirSync(dir, { recursive: true });
  execFileSync('mount', ['-t', 'tmpfs', '-o', `size=${size}${readOnly ? ',ro' : ''}`, 'tmpfs', dir]);
  return () => { try { execFileSync('umount', ['-l', dir]); } catch { /* already gone */ } };
}
// Fills the file system of `dir` but for `spare` bytes with a hidden file; returns its path.
export function fillDisk(dir, spare) {
  const filler = path.join(dir, '.filler');
  const { bavail, bsize } = fs.statfsSync(dir);
  fs.writeFileSync(filler, Buffer.alloc(Math.max(0, bavail * bsize - spare)));
  return filler;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

async function waitForDebugger(port, proc, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (proc.exitCode !== null) throw new Error(`program exited with ${proc.exitCode}: ${proc.stderrText}`);
    try {
      const res = await fetch(`http://127.0.0.1:${port}/json/version`);
      if (res.ok) return;
    } catch { /* not listening yet */ }
    await sleep(50);
  }
  throw new Error('remote debugging did not come up');
}

// The program's environment: offscreen, its own HOME and runtime folder, no XDG overrides.
export function programEnv(home, extra = {}) {
  const env = { ...process.env };
  for (const k of Object.keys(env)) if (k.startsWith('XDG_')) delete env[k];
  Object.assign(env, {
    HOME: home,
    XDG_RUNTIME_DIR: path.join(home, '.runtime'),
    QT_QPA_PLATFORM: 'offscreen',
    LANG: 'ro_RO.UTF-8',
    // The host's test seams: file choosers are answered with the paths listed in this file, and
    // web addresses the program would open in the system's browser are written to that one.
    VERNADIL_TEST_FILE_CHOICE: choiceFile(home),
    VERNADIL_TEST_OPENED_URLS: openedUrlsFile(home),
    // While this file exists, the engine's PDF prints fail (the export falls back to the raster).
    VERNADIL_TEST_PRINT_FAILS: printFailsFile(home),
    ...extra,
  });
  fs.mkdirSync(env.XDG_RUNTIME_DIR, { recursive: true, mode: 0o700 });
  return env;
}

function choiceFile(home) {
  return path.join(home, 'file-choice.txt');
}

function printFailsFile(home) {
  return path.join(home, 'print-fails');
}
// Makes the engine's PDF prints fail (true) or work again (false).
export function failPrints(home, fail) {
  if (fail) fs.writeFileSync(printFailsFile(home), '');
  else fs.rmSync(printFailsFile(home), { force: true });
}

function openedUrlsFile(home) {
  return path.join(home, 'opened-urls.txt');
}
// The web addresses the program handed to the system's browser so far, in order.
export function openedUrls(home) {
  const file = openedUrlsFile(home);
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8').split('\n').filter(Boolean) : [];
}

// Answers the next file chooser the program opens with these paths (none: cancelled).
export function chooseNext(home, paths) {
  fs.writeFileSync(choiceFile(home), paths.join('\n'));
}

// Clicks a control that opens a file chooser, answered with `paths`.
export async function chooseFiles(app, selector, paths) {
  chooseNext(app.home, paths);
  await app.page.click(selector);
  await settle(app.page);
}

// Records every notification text the page shows, in order, in window.__toasts (the same text
// twice in a row too), and when, in window.__toastTimes. Each notice is a line of the strip whose
// text element (`.toast-text`) gets its text once.
export async function recordToasts(page) {
  await page.evaluate(() => {
    window.__toasts = [];
    window.__toastTimes = [];
    const text = Object.getOwnPropertyDescriptor(Node.prototype, 'textContent');
    Object.defineProperty(Node.prototype, 'textContent', {
      configurable: true,
      get() { return text.get.call(this); },
      set(value) {
        if (this.classList && this.classList.contains('toast-text')) {
          window.__toasts.push(String(value));
          window.__toastTimes.push(performance.now());
        }
        text.set.call(this, value);
      },
    });
  });
}
export async function waitForToast(page, text, timeout = 30000) {
  await page.waitForFunction(t => window.__toasts.includes(t), { timeout }, text);
}

// Programs started and not yet stopped. When a test fails before it stops its program, the file's
// run ends with the program killed, instead of waiting on it until the suite's time runs out.
const running = new Set();
if (process.env.NODE_TEST_CONTEXT) {
  const { after } = await import('node:test');
  after(async () => { for (const app of [...running]) await killApp(app); });
}

export async function startApp({ home = tempHome(), env = {}, waitReady = true, bin = BIN, dossierChecked = true } = {}) {
  const port = await freePort();
  const childEnv = programEnv(home, { QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`, ...env });
  const proc = spawn(bin, [], { env: childEnv, stdio: ['ignore', 'ignore', 'pipe'] });
  const started = { proc };
  running.add(started);
  proc.once('exit', () => running.delete(started));
  proc.stderrText = '';
  proc.stderr.on('data', d => { proc.stderrText += d; });
  await waitForDebugger(port, proc, 30000);
  const browser = await puppeteer.connect({ browserURL: `http://127.0.0.1:${port}`, defaultViewport: null });
  let page = null;
  for (let i = 0; i < 200 && !page; i++) {
    // The window's page; the PDF printer's own page, never shown, loads documents under /media/print/.
    page = (await browser.pages()).find(p => p.url().startsWith('app://') && !p.url().includes('/media/print/')) || null;
    if (!page) await sleep(50);
  }
  if (!page) throw new Error('application page not found');
  started.browser = browser;
  const app = { home, port, proc, browser, page };
  if (waitReady) await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
  await stubDialogs(page);
  // The dossier's check, asked for once a run, is not asked again before the first export: a test
  // exports at once unless it starts with `dossierChecked: false`.
  if (waitReady && dossierChecked) {
    await page.evaluate(() => window.view.dispatch('checkDossier').then(() => window.view.dispatch('closeCheck')));
  }
  return app;
}

// Qt's modal dialogs block the program under automation: answer confirm/alert/print in the page.
export async function stubDialogs(page, { confirmAnswer = true } = {}) {
  await page.evaluate(answer => {
    window.__dialogs = [];
    window.confirm = m => { window.__dialogs.push(['confirm', m]); return answer; };
    window.alert = m => { window.__dialogs.push(['alert', m]); };
    window.print = () => { window.__dialogs.push(['print']); };
  }, confirmAnswer);
}

// The whole text of the preview's sheet, as laid out: the panel lays out only the rows and annex
// pages near the window, and the text of the others is left out of `innerText` until then.
export function sheetText(page) {
  return page.$eval('#cvPaper', paper => {
    const parts = [...paper.querySelectorAll('#cvEuro > *, .annex-page')];
    for (const el of parts) el.style.contentVisibility = 'visible';
    const text = paper.innerText;
    for (const el of parts) el.style.contentVisibility = '';
    return text;
  });
}

// Waits until every dispatch sent so far has been answered and applied.
export async function settle(page) {
  await page.waitForFunction(() => (document.documentElement.dataset.pending || '0') === '0');
}

// Ends the program as closing its window would (the pending save is written).
export async function stopApp(app) {
  try { app.browser.disconnect(); } catch { /* already gone */ }
  if (app.proc.exitCode !== null) return app.proc.exitCode;
  const exited = new Promise(r => app.proc.once('exit', code => r(code)));
  app.proc.kill('SIGTERM');
  return exited;
}

export async function killApp(app) {
  try { app.browser.disconnect(); } catch { /* already gone */ }
  if (app.proc.exitCode !== null) return;
  const exited = new Promise(r => app.proc.once('exit', r));
  app.proc.kill('SIGKILL');
  await exited;
}

export async function restartApp(app, options = {}) {
  await stopApp(app);
  return startApp({ home: app.home, ...options });
}

export async function screenshot(page, name) {
  const dir = path.join(ROOT, 'build/screenshots');
  fs.mkdirSync(dir, { recursive: true });
  const file = path.join(dir, name);
  await page.screenshot({ path: file });
  return file;
}

// Clicks a control as a user does: brought to the middle of the window, then clicked once the
// page has drawn it there. The page does not render what is far from the window (the experience
// panel's capacity boxes and activities), and such content takes no click before the frame that
// brings it near has been drawn.
export async function clickSeen(page, selector, options) {
  await page.$eval(selector, el => new Promise(resolve => {
    el.scrollIntoView({ block: 'center' });
    requestAnimationFrame(() => requestAnimationFrame(resolve));
  }));
  await page.click(selector, options);
}

// Replaces the text of a control the way a user's typing does, one input event per character.
export async function typeInto(page, selector, text) {
  await clickSeen(page, selector, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  if (text) await page.type(selector, text);
  await settle(page);
}

// The newest notice the strip shows (empty when it shows none).
export async function toastText(page) {
  return page.$eval('#toast', el => {
    const lines = el.querySelectorAll('.toast-text');
    return el.classList.contains('show') && lines.length ? lines[lines.length - 1].textContent : '';
  });
}

// Every notice the strip shows, oldest first, with the labels of its actions.
export async function toastLines(page) {
  return page.$eval('#toast', el => (el.classList.contains('show')
    ? [...el.querySelectorAll('.toast-line')].map(line => ({
      text: line.querySelector('.toast-text').textContent,
      actions: [...line.querySelectorAll('.toast-action')].map(b => b.textContent),
    }))
    : []));
}
