// The sheet's pages as the PDF print will break them, read from the preview's layout when the PDF
// export is asked for: the click's button carries them (data-sheet-pages) into the operation, so
// that the inventory's page numbers are written for the right count in the first print. The
// preview's sheet has the printed page's width and type; a page holds 270 mm of it (the last 15 mm
// of the A4 page are the stamps' band). 0 when the sheet is not laid out at that width (a narrow
// window).
'use strict';
(() => {
  const MM = 96 / 25.4;
  const PAGE_PX = 270 * MM;
  const SHEET_PX = 180 * MM;
  // Every block laid out for the measure: the preview skips the blocks out of sight, and a hidden
  // panel the whole sheet.
  const WHOLE = '#panel-preview, #panel-preview #cvEuro > *, #panel-preview #cvPaper > .annex-page ' +
    '{ content-visibility: visible !important; }';

  // The boxes of the sheet in order, each either kept whole by a page break (it avoids breaks
  // inside it, or holds no elements) or flowing over pages (a row laid out in columns that does not
  // avoid breaks: the engine's print cuts it between its lines wherever a page ends). Another box
  // is cut between its children.
  function boxesOf(el, out) {
    const style = getComputedStyle(el);
    if (style.display === 'none') return;
    const children = Array.from(el.children);
    const flows = style.display === 'flex' && style.breakInside !== 'avoid';
    if (flows || !children.length || style.breakInside === 'avoid' || el.tagName === 'IMG') {
      const box = el.getBoundingClientRect();
      out.push({ top: box.top, bottom: box.bottom, flows });
      return;
    }
    for (const child of children) boxesOf(child, out);
  }

  // `loss`: what a page of flowing rows holds less than a whole page: the print keeps two lines of
  // a bullet or a paragraph together at each end of a page (orphans and widows), so about two
  // lines move on.
  function pagesOf(boxes, loss) {
    let pages = 1, pageTop = boxes[0].top;
    for (const box of boxes) {
      if (box.bottom - pageTop <= PAGE_PX + 0.5) continue;
      if (box.flows) {
        // It fills the page it starts on, then the next ones.
        let end = pageTop + PAGE_PX;
        while (box.bottom > end + 0.5) {
          ++pages;
          end += PAGE_PX - loss;
        }
        pageTop = end - PAGE_PX;
        continue;
      }
      // A box kept whole starts the next page, and is cut there when taller than a page.
      const cut = Math.ceil((box.bottom - box.top) / PAGE_PX) - 1;
      pages += 1 + cut;
      pageTop = box.top + cut * PAGE_PX;
    }
    return pages;
  }

  function sheetPages() {
    const sheet = document.getElementById('cvPaper');
    const rows = document.getElementById('cvEuro');
    if (!sheet || !rows) return 0;
    const whole = document.createElement('style');
    whole.textContent = WHOLE;
    document.head.append(whole);
    try {
      if (Math.abs(sheet.getBoundingClientRect().width - SHEET_PX) > 1) return 0;
      const boxes = [];
      boxesOf(rows, boxes);
      if (!boxes.length) return 0;
      const loss = 2 * parseFloat(getComputedStyle(rows).lineHeight) || 0;
      // Each annex page takes one page of its own.
      return pagesOf(boxes, loss) + sheet.querySelectorAll(':scope > .annex-page').length;
    } finally {
      whole.remove();
    }
  }

  // The PDF buttons, and the check's "Exportă oricum" when the export it goes on with is the PDF's;
  // the Word buttons and "Verifică dosarul" too, whose check says how many pages the PDF would have.
  const MEASURED = '[data-op="exportPdf"], [data-op="exportAnyway"][data-export="exportPdf"], ' +
    '[data-op="exportWord"], [data-op="checkDossier"]';
  document.addEventListener('click', event => {
    const button = event.target.closest && event.target.closest(MEASURED);
    if (button) button.dataset.sheetPages = String(sheetPages());
  }, true);
})();
