// Where the keyboard focus goes when a patch takes away, disables or redraws the control that held
// it: the view calls `pageFocus.around(source, apply)` for every patch it applies. One rule for the
// whole page, knowing no panel:
// - a control drawn again is found again (its id, else its operation and data-* arguments);
// - a record taken away (the outermost element around the control that names the control's
//   data-id) gives the focus to the next record of its list, else the one before, else the list's
//   heading;
// - a control hidden gives it to a control beside it, else to the heading before it, else to the
//   panel's heading;
// - a control disabled (an export running) leaves the focus on the panel's heading until a later
//   patch enables it again, and takes it back then if nobody moved it meanwhile;
// - after a control marked data-focus="new" ("+ Adaugă…", undo, redo), the first field of a record
//   its patch brought into the page (a record whose id the page did not hold).
'use strict';
(() => {
  const FOCUSABLE = 'a[href], button, input:not([type="hidden"]), select, textarea, [tabindex]';
  const FIELD = 'textarea, select, input:not([type="checkbox"]):not([type="radio"]):not([type="file"]):not([type="hidden"])';
  const HEADING = 'h1, h2, h3, h4, h5, h6';

  function focusable(el) {
    return !!el && el.isConnected && !el.disabled && !el.closest('[inert]') && el.getClientRects().length > 0;
  }

  // How a control is found again once its markup has been replaced.
  function identityOf(el) {
    if (el.id) return { id: el.id };
    if (el.dataset && el.dataset.op) return { op: el.dataset.op, data: JSON.stringify(Object.entries(el.dataset).sort()) };
    return null;
  }

  function find(identity) {
    if (!identity) return null;
    if (identity.id) return document.getElementById(identity.id);
    for (const el of document.querySelectorAll(`[data-op="${CSS.escape(identity.op)}"]`)) {
      if (JSON.stringify(Object.entries(el.dataset).sort()) === identity.data) return el;
    }
    return null;
  }

  function firstControl(scope, selector = FOCUSABLE) {
    if (!scope) return null;
    for (const el of scope.querySelectorAll(selector)) if (el.tabIndex >= 0 && focusable(el)) return el;
    return null;
  }

  // The first control acting on the record of that id, wherever the record is drawn now.
  function firstControlOf(recordId) {
    if (!recordId) return null;
    for (const el of document.querySelectorAll(`[data-id="${CSS.escape(recordId)}"]`)) if (focusable(el)) return el;
    return null;
  }

  function namesRecord(el, recordId) {
    return Array.prototype.some.call(el.attributes, a => a.name !== 'class' && a.value.includes(recordId));
  }

  function recordOf(control) {
    const recordId = control.dataset && control.dataset.id;
    if (!recordId) return null;
    let record = null;
    for (let el = control.parentElement; el && !el.matches('.panel, dialog, body'); el = el.parentElement) {
      if (namesRecord(el, recordId)) record = el;
    }
    return record;
  }

  function recordIdIn(el) {
    if (!el) return '';
    const control = el.matches('[data-id]') ? el : el.querySelector('[data-id]');
    return control ? control.dataset.id : '';
  }

  // The last heading before `el` in the page's order, looked for among its earlier siblings and
  // those of its ancestors.
  function headingBefore(el) {
    for (let n = el; n && n !== document.body; n = n.parentElement) {
      for (let s = n.previousElementSibling; s; s = s.previousElementSibling) {
        const heading = s.matches(HEADING) ? s : Array.from(s.querySelectorAll(HEADING)).pop();
        if (heading && heading.getClientRects().length) return heading;
      }
      if (n.matches('.panel, dialog')) break;
    }
    return null;
  }

  function focusHeading(heading) {
    if (!heading) return false;
    if (!heading.hasAttribute('tabindex')) heading.tabIndex = -1;
    heading.focus();
    return document.activeElement === heading;
  }

  function pageHeading() {
    const dialog = document.querySelector('dialog[open]');
    return dialog ? dialog.querySelector(HEADING) : document.getElementById('pageTitle');
  }

  // The places to try, in order, when the control that has the focus is gone after the patch.
  function fallbacksFor(control) {
    const tries = [];
    const record = recordOf(control);
    if (record) {
      const next = recordIdIn(record.nextElementSibling);
      const previous = recordIdIn(record.previousElementSibling);
      const heading = headingBefore(record);
      tries.push(() => firstControlOf(next), () => firstControlOf(previous), () => heading);
    }
    const siblings = Array.from(control.parentElement ? control.parentElement.children : []).filter(el => el !== control);
    const after = siblings.filter(el => control.compareDocumentPosition(el) & Node.DOCUMENT_POSITION_FOLLOWING);
    const before = siblings.filter(el => !after.includes(el)).reverse();
    for (const el of [...after, ...before]) {
      const identity = identityOf(el);
      tries.push(() => (focusable(el) ? el : find(identity)));
    }
    const heading = headingBefore(control);
    tries.push(() => heading, pageHeading);
    return tries;
  }

  function moveTo(el) {
    if (!el) return false;
    if (el.matches(HEADING)) return focusHeading(el);
    if (!focusable(el)) return false;
    el.focus();
    return document.activeElement === el;
  }

  // A control disabled while it had the focus, waiting to be enabled again.
  let parked = null;  // { identity, at }

  function takeBackParked(active) {
    if (!parked) return;
    if (active !== parked.at && active !== document.body) { parked = null; return; }
    const el = find(parked.identity);
    if (focusable(el)) { parked = null; el.focus(); }
  }

  // The records a patch brought: elements it added whose id the page did not hold before it.
  function addedRecords(mutations) {
    const gone = new Set();
    for (const m of mutations) for (const n of m.removedNodes) if (n.id) gone.add(n.id);
    const added = [];
    for (const m of mutations) {
      for (const n of m.addedNodes) {
        if (n.nodeType === Node.ELEMENT_NODE && n.id && n.isConnected && !gone.has(n.id)) added.push(n);
      }
    }
    return added;
  }

  function around(source, apply) {
    const before = document.activeElement;
    // Only a focus the user could see is kept (not the autofocus of a dialog that is closed).
    const held = before && before !== document.body && focusable(before) ? before : null;
    const identity = held && identityOf(held);
    const tries = held ? fallbacksFor(held) : [];
    const wantsNew = source && source.isConnected && source.dataset.focus === 'new';
    const watcher = wantsNew ? new MutationObserver(() => {}) : null;
    if (watcher) watcher.observe(document.body, { childList: true, subtree: true });
    try {
      apply();
    } finally {
      const mutations = watcher ? watcher.takeRecords() : [];
      if (watcher) watcher.disconnect();
      settle(held, identity, tries, wantsNew ? addedRecords(mutations) : []);
    }
  }

  function settle(held, identity, tries, added) {
    const active = document.activeElement;
    // The patch put the focus somewhere itself (a focus step).
    if (active !== held && active && active !== document.body) { parked = null; return; }
    if (added.length && (!held || active === held || !focusable(active))) {
      for (const record of added) {
        const field = firstControl(record, FIELD) || firstControl(record);
        if (field) { field.focus(); return; }
      }
    }
    if (focusable(active) && active !== document.body) { takeBackParked(active); return; }
    if (!held) { takeBackParked(active); return; }
    // A dialog that closed gives the focus back to what opened it (view.js), or leaves it.
    const dialog = held.closest('dialog');
    if (dialog && !dialog.open) return;
    if (held.isConnected && held.disabled) {
      parked = { identity, at: pageHeading() };
      focusHeading(parked.at);
      return;
    }
    const again = find(identity);
    if (again !== held && moveTo(again)) return;
    for (const attempt of tries) if (moveTo(attempt())) return;
  }

  // "Salt la conținut" puts the focus on the panel shown, so the next Tab reaches its first field.
  document.addEventListener('click', event => {
    if (!event.target.closest || !event.target.closest('a.skip-link')) return;
    event.preventDefault();
    const panel = document.querySelector('.panel.active');
    if (!panel) return;
    panel.tabIndex = -1;
    panel.focus();
  });

  window.pageFocus = Object.freeze({ around });
})();
