// The view: shows what the core sends and forwards what the user does. It knows nothing of the
// CV; every decision is taken by the core, which answers each dispatch with a patch.
'use strict';
(() => {
  const TOAST_MS = 2600;
  const TOAST_ACTION_MS = 10000;
  const LABEL_DELAY_MS = 60;
  let core = null;
  // Dispatches wait for the web channel, which the page opens once it has been painted.
  let attached = null;
  let queue = new Promise(resolve => { attached = resolve; });
  let pending = 0;
  const root = document.documentElement;

  // ---- field read-back: the current values of the static controls ----
  // The bound controls are looked up once, and again only after a step brings markup that holds
  // one: a query of the whole document on every dispatch would grow with the markup of the
  // panels. A control that a step took out of the page is no longer read.
  let boundControls = null;
  function readFields() {
    if (!boundControls) boundControls = document.querySelectorAll('[data-bind]');
    const fields = {};
    for (const el of boundControls) {
      if (!el.isConnected) continue;
      fields[el.id] = el.type === 'checkbox' ? el.checked : el.value;
    }
    return fields;
  }

  // ---- patches ----
  function byId(id) { return document.getElementById(id); }

  function setValue(el, value) {
    if (el.value === value) return;
    el.value = value;
    // A choice whose value is not an option shows its empty choice, when it has one.
    if (el.tagName === 'SELECT' && el.selectedIndex < 0) {
      const empty = Array.from(el.options).findIndex(o => o.value === '');
      if (empty >= 0) el.selectedIndex = empty;
    }
  }

  function markupArrived(markup) {
    if (markup.includes('data-bind')) boundControls = null;
  }

  const steps = {
    value(id, value) { const el = byId(id); if (el) setValue(el, value); },
    check(id, on) { const el = byId(id); if (el) el.checked = on; },
    html(id, markup) {
      const el = byId(id);
      if (!el) return;
      el.innerHTML = markup;
      markupArrived(markup);
    },
    text(id, text) {
      const el = byId(id);
      if (!el) return;
      el.textContent = text;
    },
    textAll(selector, text) {
      for (const el of document.querySelectorAll(selector)) el.textContent = text;
    },
    attr(id, name, value) {
      const el = byId(id);
      if (!el) return;
      if (value === null) el.removeAttribute(name); else el.setAttribute(name, value);
    },
    // A dialog follows its class at once, so that a later step of the same patch can focus a
    // control behind a dialog it closed.
    class(selector, cls, on) {
      for (const el of document.querySelectorAll(selector)) {
        el.classList.toggle(cls, on);
        if (el.tagName === 'DIALOG') syncDialog(el);
      }
    },
    toast(text, actions, kind) { showToast(text, actions || [], kind); },
    alert(text) { window.alert(text); },
    focus(id) { const el = byId(id); if (el) el.focus(); },
    select(id) { const el = byId(id); if (el) { el.focus(); el.select(); } },
    scrollTop() { window.scrollTo({ top: 0, behavior: 'smooth' }); },
    click(id) { const el = byId(id); if (el) el.click(); },
    insert(id, where, markup) {
      const el = byId(id);
      if (!el || !['beforebegin', 'beforeend'].includes(where)) return;
      el.insertAdjacentHTML(where, markup);
      markupArrived(markup);
    },
    remove(id) {
      const el = byId(id);
      if (!el) return;
      el.remove();
    },
    splice(id, from, count, markup) {
      const el = byId(id);
      if (!el) return;
      for (let i = 0; i < count && el.children[from]; i++) el.children[from].remove();
      const parsed = document.createElement('template');
      parsed.innerHTML = markup;
      el.insertBefore(parsed.content, el.children[from] || null);
      markupArrived(markup);
    },
    print() { window.print(); },
    confirm(question, op, args) { if (window.confirm(question)) dispatch(op, args); },
  };

  // Each step applies on its own: one that fails (an element of an unexpected kind) is reported
  // and never keeps the others from applying. The focus is kept somewhere sensible around it
  // (`focus.js`); `source` is the control whose dispatch the patch answers.
  function applyPatch(json, source) {
    window.pageFocus.around(source, () => {
      for (const [kind, ...args] of JSON.parse(json)) {
        const step = steps[kind];
        if (!step) continue;
        try {
          step(...args);
        } catch (err) {
          console.error('step ' + kind + ': ' + (err && err.stack || err));
        }
      }
    });
  }

  function dispatch(op, args = {}, source = null) {
    pending++;
    root.dataset.pending = String(pending);
    // Dispatches run one after the other, so patches apply in the order of the user's actions.
    queue = queue
      .then(() => core.dispatch(op, JSON.stringify({ fields: readFields(), args })))
      .then(json => applyPatch(json, source))
      .catch(err => console.error('dispatch ' + op + ': ' + (err && err.stack || err)))
      .finally(() => { pending--; root.dataset.pending = String(pending); });
    return queue;
  }

  // ---- notifications: each notice stays at least 2.6 s from its arrival. Notices that arrive while
  // others are shown join them as lines of the same strip, newest last, so none hides another; the
  // same text again moves its line to the end and starts its time anew. A notice with actions
  // (the file an export saved: open it, show its folder) stays 10 s and has a close button; no
  // line leaves while the pointer is on a notice's actions or the keyboard's focus is in the strip,
  // and a strip that fades gives the focus back to where it was before it. Each line
  // is read out alone when it comes (the strip is a polite live region of additions; an error is
  // an alert), and the strip moves aside, or the page scrolls, so that it never covers the control
  // that has the focus ----
  const notices = [];  // { text, line, until }
  let noticeTimer = 0;
  let focusBeforeNotices = null;  // where the focus was before it went into the strip

  function showToast(message, actions = [], kind = '') {
    const toast = byId('toast');
    if (!notices.length) toast.replaceChildren();  // the lines of a strip that has faded
    for (const old of notices.filter(n => n.text === message)) {
      notices.splice(notices.indexOf(old), 1);
      old.line.remove();
    }
    const line = document.createElement('div');
    line.className = 'toast-line';
    const text = document.createElement('span');
    text.className = 'toast-text';
    text.textContent = message;
    line.append(text);
    for (const action of actions) {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'toast-action';
      button.dataset.op = action.op;
      for (const [name, value] of Object.entries(action.args || {})) button.dataset[name] = String(value);
      button.textContent = action.label;
      line.append(button);
    }
    if (kind === 'error') line.setAttribute('role', 'alert');
    const notice = { text: message, line, until: performance.now() + (actions.length ? TOAST_ACTION_MS : TOAST_MS) };
    if (actions.length) {
      line.classList.add('with-actions');
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'toast-close';
      close.textContent = '×';
      close.setAttribute('aria-label', 'Închide notificarea');
      close.addEventListener('click', () => closeNotice(notice));
      line.append(close);
    }
    toast.append(line);
    notices.push(notice);
    toast.classList.add('show');
    scheduleNotices();
    keepFocusUncovered();
  }

  function closeNotice(notice) {
    if (!notices.includes(notice)) return;
    const hadFocus = notice.line.contains(document.activeElement);
    dropNotice(notice);
    scheduleNotices();
    if (hadFocus && focusBeforeNotices && focusBeforeNotices.isConnected) focusBeforeNotices.focus();
  }

  function overlaps(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  // The strip stands at the window's lower right; over the focused control it goes to the lower
  // left, and when it covers it there too the page scrolls the control above it.
  function keepFocusUncovered() {
    const toast = byId('toast');
    const el = document.activeElement;
    toast.classList.remove('aside');
    if (!toast.classList.contains('show') || !el || el === document.body || toast.contains(el)) return;
    const target = el.getBoundingClientRect();
    if (!overlaps(toast.getBoundingClientRect(), target)) return;
    toast.classList.add('aside');
    const strip = toast.getBoundingClientRect();
    if (overlaps(strip, target)) window.scrollBy(0, target.bottom - strip.top + 8);
  }

  function initNotices() {
    document.addEventListener('focusin', event => {
      if (!byId('toast').contains(event.target)) {
        focusBeforeNotices = event.target;
        keepFocusUncovered();
      }
    });
  }

  function dropNotice(notice) {
    notices.splice(notices.indexOf(notice), 1);
    // The last line stays while the strip fades out; the next notice clears it.
    if (notices.length) notice.line.remove();
  }

  function scheduleNotices() {
    clearTimeout(noticeTimer);
    if (!notices.length) {
      const toast = byId('toast');
      toast.classList.remove('show');
      // A control of the faded strip (clicked, so without the keyboard's focus) gives the focus back.
      if (toast.contains(document.activeElement) && focusBeforeNotices && focusBeforeNotices.isConnected) focusBeforeNotices.focus();
      return;
    }
    const next = Math.min(...notices.map(n => n.until));
    noticeTimer = setTimeout(expireNotices, Math.max(0, next - performance.now()));
  }

  function expireNotices() {
    const now = performance.now();
    const toast = byId('toast');
    if (toast.querySelector('.with-actions:hover, :focus-visible')) {
      // The pointer on a notice's actions, or the keyboard's focus in the strip, holds every line;
      // each keeps its short time after it leaves.
      for (const n of notices) n.until = Math.max(n.until, now + TOAST_MS);
    } else {
      for (const n of notices.filter(n => n.until <= now)) dropNotice(n);
    }
    scheduleNotices();
  }

  // ---- events: controls carry data-op (and data-on for the event), data-* travel as arguments;
  // one marked data-self reacts only to events on itself, not on what it holds (a dialog's
  // backdrop closes it, a click inside the dialog does not) ----
  // Every control also says which it is, and a field what it is called (its label, else its
  // accessible name): the core tells typing in one field from another and names what it undoes.
  // A field's label is the one around it, else the one naming it in the field's form; a field
  // outside a form is named by its aria-label. The engine's `labels` would search every label of
  // the page, hundreds of them on a large CV, on every keystroke.
  const FIELD = 'textarea, select, input:not([type="checkbox"]):not([type="radio"]):not([type="file"])';
  function labelOf(el) {
    const around = el.closest('label');
    if (around || !el.id || !el.form) return around;
    return el.form.querySelector(`label[for="${CSS.escape(el.id)}"]`);
  }

  // ---- a choice drawn with its own option only names, in data-options, the <template> of the
  // options its list shares; they are copied in when it is about to open (pressed, or reached
  // with the keyboard), so the page holds a list's options once, not once per entry ----
  function fillChoice(event) {
    const el = event.target;
    if (el.tagName !== 'SELECT' || !el.dataset.options) return;
    const options = byId(el.dataset.options);
    delete el.dataset.options;
    if (!options) return;
    const value = el.value;
    el.replaceChildren(options.content.cloneNode(true));
    el.value = value;
  }

  function argsOf(el) {
    const args = Object.assign({}, el.dataset);
    delete args.op; delete args.on; delete args.confirm; delete args.bind; delete args.self;
    delete args.escape; delete args.enter; delete args.shortcut; delete args.arrows; delete args.focus;
    if ('value' in el && el.tagName !== 'BUTTON') args.value = el.value;
    if (el.type === 'checkbox') args.checked = el.checked;
    if (el.id) args.sourceId = el.id;
    if (el.matches(FIELD)) {
      const label = labelOf(el)?.textContent || el.getAttribute('aria-label') || '';
      if (label.trim()) args.sourceLabel = label.trim();
    }
    return args;
  }

  // ---- keyboard shortcuts: a control marked data-shortcut="Ctrl+Z Ctrl+Shift+Z" is clicked by
  // those keys anywhere in the window, text fields included (the engine's own undo of a field
  // is replaced, also when asked for from the context menu) ----
  function shortcutOf(event) {
    return (event.ctrlKey || event.metaKey ? 'Ctrl+' : '') + (event.shiftKey ? 'Shift+' : '') +
      (event.altKey ? 'Alt+' : '') + (event.key.length === 1 ? event.key.toUpperCase() : event.key);
  }

  function pressShortcut(name, event) {
    const el = Array.from(document.querySelectorAll('[data-shortcut]'))
      .find(c => c.dataset.shortcut.split(' ').includes(name));
    if (!el) return;
    event.preventDefault();
    if (!el.disabled) el.click();
  }

  function initShortcuts() {
    document.addEventListener('keydown', event => {
      if (event.ctrlKey || event.metaKey) pressShortcut(shortcutOf(event), event);
    }, true);
    const historyKeys = { historyUndo: 'Ctrl+Z', historyRedo: 'Ctrl+Y' };
    document.addEventListener('beforeinput', event => {
      if (historyKeys[event.inputType]) pressShortcut(historyKeys[event.inputType], event);
    }, true);
  }

  function defaultEvent(el) {
    if (el.tagName === 'SELECT' || el.type === 'checkbox' || el.type === 'radio' || el.type === 'file') return 'change';
    if (el.tagName === 'INPUT' || el.tagName === 'TEXTAREA') return 'input';
    return 'click';
  }

  // A control may name several events (data-on="input change"): its operation is then told which
  // one came (`on`).
  function onEvent(event) {
    const el = event.target.closest && event.target.closest('[data-op]');
    if (!el) return;
    const events = (el.dataset.on || defaultEvent(el)).split(' ');
    if (!events.includes(event.type)) return;
    if ('self' in el.dataset && event.target !== el) return;
    if (el.dataset.confirm && !window.confirm(el.dataset.confirm)) return;
    if (event.type === 'click') event.preventDefault();
    const args = argsOf(el);
    if (events.length > 1) args.on = event.type;
    dispatch(el.dataset.op, args, el);
  }

  // An element that is not a control but has a place in the tab order and an operation (a line of
  // the preview's sheet) does it on Enter, as a click would.
  function onEnterKey(event) {
    if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const el = event.target;
    if (!el.matches || !el.matches('[data-op][tabindex]') || el.matches('button, a, input, select, textarea')) return;
    event.preventDefault();
    el.click();
  }

  // A field marked data-arrows is stepped by the up and down arrow keys: its operation gets
  // `step` 1 or -1 with the field's text.
  function onArrowKey(event) {
    if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const el = event.target;
    if (!el.matches || !el.matches('[data-arrows][data-op]') || el.disabled) return;
    event.preventDefault();
    dispatch(el.dataset.op, Object.assign(argsOf(el), { step: event.key === 'ArrowUp' ? '1' : '-1' }), el);
  }

  // ---- label association: a label without a link gets one to the control after it ----
  const CONTROL = 'input, select, textarea';
  function associateLabels(scope) {
    for (const label of scope.querySelectorAll('label:not([for])')) {
      if (label.querySelector(CONTROL)) continue;
      const next = label.nextElementSibling;
      if (!next) continue;
      const control = next.matches(CONTROL) ? next : next.querySelector(CONTROL);
      if (!control) continue;
      if (!control.id) control.id = 'fld_' + Math.random().toString(36).slice(2, 9);
      label.htmlFor = control.id;
    }
  }

  // Changes inside an element marked data-no-labels (a sheet without form controls) are not
  // watched: they cannot bring a label.
  function initLabelObserver() {
    if (!window.MutationObserver) return;
    const quiet = Array.from(document.querySelectorAll('[data-no-labels]'));
    let timer = 0;
    const observer = new MutationObserver(records => {
      // Only an element brings a label: a text or a value changed brings none.
      const watched = records.some(r => Array.prototype.some.call(r.addedNodes, n => n.nodeType === Node.ELEMENT_NODE) &&
        !quiet.some(el => el === r.target || el.contains(r.target)));
      if (!watched) return;
      clearTimeout(timer);
      timer = setTimeout(() => associateLabels(document), LABEL_DELAY_MS);
    });
    observer.observe(document.querySelector('.main'), { childList: true, subtree: true });
  }

  // ---- dialogs: a <dialog> is shown as a modal one while it carries the class "open" (the
  // core's patch or a page script toggles it); the page behind it is then inert and the engine
  // moves the focus to its control marked autofocus, else to its first control. Escape activates
  // the control named by the dialog's data-escape, Enter (outside buttons, links, text areas and
  // choices) the one named by data-enter; so the dialog closes the way that control closes it.
  // Once closed, the focus goes back to the control that had it when the dialog opened. ----
  const openers = new Map();
  function syncDialog(dialog) {
    const wanted = dialog.classList.contains('open');
    if (wanted === dialog.open) return;
    if (wanted) {
      openers.set(dialog, document.activeElement);
      behindDialogs(true);
      dialog.showModal();
      return;
    }
    dialog.close();
    if (!document.querySelector('dialog[open]')) behindDialogs(false);
    const opener = openers.get(dialog);
    openers.delete(dialog);
    if (opener && opener.isConnected) opener.focus();
  }

  // The page behind a dialog is made inert and hidden by hand as well: the blocks drawn with
  // content-visibility escape the inertness the dialog itself gives (and an inert ancestor's),
  // and stay in the accessibility tree. The notices' live region is left alone.
  function behindDialogs(hide) {
    for (const el of document.body.children) {
      if (el.tagName === 'DIALOG' || el.tagName === 'SCRIPT' || el.hasAttribute('aria-live')) continue;
      el.inert = hide;
      el.toggleAttribute('aria-hidden', hide);
      if (hide) el.setAttribute('aria-hidden', 'true');
    }
  }

  function activate(dialog, key) {
    const control = byId(dialog.dataset[key] || '');
    if (control && !control.disabled) control.click();
  }

  // Tab past the dialog's last control comes back to its first (and Shift+Tab the other way),
  // instead of leaving the page.
  const TABBABLE = 'a[href], button, input, select, textarea, [tabindex]';
  function keepTabInside(dialog, event) {
    const controls = Array.from(dialog.querySelectorAll(TABBABLE))
      .filter(el => el.tabIndex >= 0 && !el.disabled && el.getClientRects().length);
    if (!controls.length) return;
    const edge = event.shiftKey ? controls[0] : controls[controls.length - 1];
    if (document.activeElement !== edge && dialog.contains(document.activeElement)) return;
    event.preventDefault();
    (event.shiftKey ? controls[controls.length - 1] : controls[0]).focus();
  }

  function initDialogs() {
    for (const dialog of document.querySelectorAll('dialog')) {
      new MutationObserver(() => syncDialog(dialog)).observe(dialog, { attributes: true, attributeFilter: ['class'] });
      // The engine's own closing on Escape would leave the class, and the core, behind.
      dialog.addEventListener('cancel', event => {
        event.preventDefault();
        activate(dialog, 'escape');
      });
      dialog.addEventListener('keydown', event => {
        if (event.defaultPrevented) return;
        if (event.key === 'Tab') keepTabInside(dialog, event);
        if (event.key !== 'Enter' || !dialog.dataset.enter) return;
        if (event.target.closest('button, a, textarea, select')) return;
        event.preventDefault();
        activate(dialog, 'enter');
      });
      syncDialog(dialog);
    }
  }

  // Scripts that need the web engine itself (the portrait's framing canvas) send their results
  // through the same queue; `apply` applies steps as a patch of the core does.
  window.view = Object.freeze({ dispatch, apply: applyPatch });

  // ---- start-up: the page arrives drawn by the core and has been painted before this script
  // runs. The web channel opens and the start-up is dispatched first of all; its answer brings the
  // panels not shown at first, and what the markup could not hold (a notice), or everything when
  // the core has drawn or changed since ----
  function attach() {
    new QWebChannel(qt.webChannelTransport, channel => {
      core = channel.objects.core;
      core.patch.connect(applyPatch);
      attached();
    });
  }

  // What the teacher typed or chose between the first paint and this script is sent first, as if
  // it came now, so that the start-up draws the page with it.
  function changedSinceServed(el) {
    if (el.type === 'checkbox') return el.checked !== el.defaultChecked;
    if (el.tagName === 'SELECT') return Array.from(el.options).some(o => o.selected !== o.defaultSelected);
    return el.value !== el.defaultValue;
  }

  function start() {
    for (const type of ['click', 'input', 'change']) document.addEventListener(type, onEvent);
    document.addEventListener('keydown', onArrowKey);
    document.addEventListener('keydown', onEnterKey);
    for (const type of ['pointerdown', 'focusin']) document.addEventListener(type, fillChoice, true);
    initDialogs();
    initShortcuts();
    initNotices();
    for (const el of Array.from(document.querySelectorAll('[data-bind]')).filter(changedSinceServed)) {
      el.dispatchEvent(new Event((el.dataset.on || defaultEvent(el)).split(' ')[0], { bubbles: true }));
    }
    dispatch('startup').then(() => {
      initLabelObserver();
      associateLabels(document);
      root.dataset.ready = '1';
      console.info('vernadil: ready');
    });
    attach();
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
