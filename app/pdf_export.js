// The PDF export's raster: the one part of the PDF export that needs the web engine. The core
// draws the sheet and names a render on it (`data-pdf-export` on #cvPaper, a token); this script
// copies the sheet off screen, cuts it into A4 pages with spacers, rasterises it with html2pdf.js
// (html2canvas and jsPDF, loaded on first use) and hands the PDF to the host as a download named
// after the token. The core appends the PDF annexes and saves the file; a failure here goes back
// through `pdfRenderFailed`, and the core opens the print dialog instead.
'use strict';
(() => {
  const POLL_MS = 120;
  const LOAD_LIMIT_MS = 12000;
  const RENDERER = 'vendor/html2pdf.bundle.min.js';
  const MARK = 'data-pdf-export';
  const SCALE = 2;
  // The tallest canvas the engine draws, in pixels: a taller sheet would come out blank.
  const MAX_CANVAS_PX = 32767;
  // An element that starts a page, and one that is never split (unless taller than a page).
  const BREAK_BEFORE = '.annex-page';
  const NO_SPLIT = '.euro-row, .euro-secrow, .euro-ul > li';
  const BREAK_VALUES = ['always', 'page', 'left', 'right'];
  const AVOID_VALUES = ['avoid', 'avoid-page'];

  // The sheet arrives with its panel's markup, after this script has run.
  const sheet = () => document.getElementById('cvPaper');

  // ---- libraries ----
  // Loads one library asset unless `testFn` already passes. A second call for the same asset
  // (its script element is there) polls the test instead of loading it again.
  function loadExternalScript(url, testFn) {
    return new Promise((resolve, reject) => {
      if (testFn()) { resolve(); return; }
      let settled = false;
      let poll = 0;
      let limit = 0;
      const finish = error => {
        if (settled) return;
        settled = true;
        clearInterval(poll);
        clearTimeout(limit);
        if (error) reject(new Error(error)); else resolve();
      };
      const existing = [...document.scripts].find(s => s.dataset.library === url);
      if (existing) {
        poll = setInterval(() => { if (testFn()) finish(); }, POLL_MS);
        limit = setTimeout(() => finish(testFn() ? null : 'Încărcare bibliotecă eșuată'), LOAD_LIMIT_MS);
        return;
      }
      const script = document.createElement('script');
      script.src = url;
      script.async = true;
      script.dataset.library = url;
      script.onload = () => finish(testFn() ? null : 'Bibliotecă indisponibilă');
      script.onerror = () => finish('Conexiune indisponibilă');
      limit = setTimeout(() => finish(testFn() ? null : 'Timp de așteptare depășit'), LOAD_LIMIT_MS);
      document.head.appendChild(script);
    });
  }

  // The renderer is required. The annexes are appended by the core, so nothing else is loaded.
  function ensurePdfLibraries() {
    return loadExternalScript(RENDERER, () => typeof window.html2pdf === 'function');
  }

  // ---- pages ----
  // A4 portrait in millimetres; the content area is 180 × 270 mm, 15 mm from the left and 12 mm
  // from the top. Page breaks are made by `paginate`, not by html2pdf.js: its own spacers use a
  // page height rounded otherwise than its raster slices, which leaves slivers of the next
  // page's first line at page bottoms.
  function cvRenderOptions(fname) {
    return {
      filename: fname,
      margin: [12, 15, 15, 15],  // top, left, bottom, right: the last 15 mm are the stamps' band
      image: { type: 'jpeg', quality: 0.98 },
      html2canvas: { scale: SCALE, backgroundColor: '#ffffff', scrollX: 0, scrollY: 0, logging: false },
      jsPDF: { unit: 'mm', format: 'a4', orientation: 'portrait' },
      pagebreak: { mode: [] },
      enableLinks: false,
    };
  }

  // The page height in CSS pixels that the raster slices: html2canvas makes a canvas of
  // floor(ceil(width) × scale) pixels, and html2pdf.js cuts it every floor(W × 270 / 180) rows.
  function pageHeightPx(container, pageSize) {
    const width = Math.floor(Math.ceil(container.getBoundingClientRect().width) * SCALE);
    return Math.floor(width * pageSize.inner.ratio) / SCALE;
  }

  function startsPage(el, style) {
    return el.matches(BREAK_BEFORE) || BREAK_VALUES.includes(style.breakBefore) || BREAK_VALUES.includes(style.pageBreakBefore);
  }
  function keepsWhole(el, style) {
    return el.matches(NO_SPLIT) || AVOID_VALUES.includes(style.breakInside) || AVOID_VALUES.includes(style.pageBreakInside);
  }

  // Inserts the spacers, walking the copy's elements in document order: an element that starts
  // a page moves to the next multiple of `pageHeight`; one that must not be split, is at most a
  // page tall and would cross a page end moves to the next page; a taller one is cut where the
  // page ends. Answers the spacers inserted.
  function paginate(root, pageHeight) {
    const origin = root.getBoundingClientRect().top;
    const spacers = [];
    for (const el of root.querySelectorAll('*')) {
      const style = getComputedStyle(el);
      const before = startsPage(el, style);
      if (!before && !keepsWhole(el, style)) continue;
      const rect = el.getBoundingClientRect();
      const top = rect.top - origin;
      const offset = top % pageHeight;
      let gap = 0;
      if (before) {
        gap = offset > 0 ? pageHeight - offset : 0;
      } else if (rect.height <= pageHeight && rect.height > 0) {
        const firstPage = Math.floor(top / pageHeight);
        const lastPage = Math.ceil((top + rect.height) / pageHeight) - 1;
        if (lastPage !== firstPage) gap = pageHeight - offset;
      }
      if (gap <= 0) continue;
      const spacer = document.createElement('div');
      spacer.className = 'pdf-spacer';
      spacer.style.cssText = `display:block;height:${gap}px;margin:0;padding:0;border:0`;
      el.parentNode.insertBefore(spacer, el);
      spacers.push(spacer);
    }
    return spacers;
  }

  // The sheet copied into html2pdf.js's off-screen container and cut into pages. The container
  // does not take the pointer, so the window stays usable while the raster is made.
  function preparePages(source, fname) {
    return window.html2pdf().set(cvRenderOptions(fname)).from(source).toContainer().then(function () {
      this.prop.overlay.style.pointerEvents = 'none';
      this.prop.container.firstElementChild.removeAttribute('id');  // the sheet keeps its id alone
      const pageHeight = pageHeightPx(this.prop.container, this.prop.pageSize);
      const spacers = paginate(this.prop.container, pageHeight);
      if (this.prop.container.getBoundingClientRect().height * SCALE > MAX_CANVAS_PX) {
        throw new Error('foaia este prea lungă pentru o singură imagine');
      }
      return { container: this.prop.container, overlay: this.prop.overlay, pageHeight, spacers };
    });
  }

  // ---- a render ----
  const timings = {};
  let handedOver = null;  // the object URL of the last PDF handed to the host

  // The preview loads its annex pictures as they come into sight: all of them are wanted now.
  function imagesLoaded(root) {
    return Promise.all([...root.querySelectorAll('img')].map(img => {
      img.loading = 'eager';
      return img.decode().catch(() => {});
    }));
  }

  async function render(token) {
    const fname = `vernadil-cv-${token}.pdf`;
    timings.start = performance.now();
    await ensurePdfLibraries();
    timings.libraries = performance.now();
    const paper = sheet();
    await imagesLoaded(paper);
    const blob = await preparePages(paper, fname).toPdf().outputPdf('blob');
    timings.rendered = performance.now();
    handedOver = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = handedOver;
    link.download = fname;
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    timings.handedOver = performance.now();
    timings.handedOverEpoch = performance.timeOrigin + timings.handedOver;
  }

  // The core names a render by setting the mark, and removes it when the export has ended.
  new MutationObserver(records => {
    if (!records.some(r => r.target.id === 'cvPaper')) return;
    const token = sheet().getAttribute(MARK);
    if (!token) {
      if (handedOver) URL.revokeObjectURL(handedOver);
      handedOver = null;
      return;
    }
    if (token === timings.token) return;
    timings.token = token;
    render(token).catch(err => {
      for (const overlay of document.querySelectorAll('.html2pdf__overlay')) overlay.remove();
      console.error('pdf: ' + (err && err.stack || err));
      window.view.dispatch('pdfRenderFailed', { token, error: String(err && err.message || err) });
    });
  }).observe(document.body, { attributes: true, attributeFilter: [MARK], subtree: true });

  window.pdfExport = Object.freeze({ loadExternalScript, ensurePdfLibraries, cvRenderOptions, preparePages, paginate, timings });
})();
