// The portrait's framing dialog: the one part of the portrait that needs the web engine itself
// (decoding the chosen picture, drawing it on the canvas, pointer, wheel and key input, JPEG
// encoding). The frame moves over the picture by dragging, by the arrow keys on the picture
// (Shift: further) and by the buttons beside it; +/− and the slider zoom.
// The core puts the chosen picture's URL in the canvas's data-src and removes it to close the
// dialog; the framed 600 × 800 JPEG goes back to the core with applyPhotoCrop.
'use strict';
(() => {
  const W = 600, H = 800;  // the frame, in canvas pixels (3:4)
  const WHEEL_STEP = 5;
  const MOVE_STEP = 10, FAR_MOVE_STEP = 50;  // frame pixels per arrow key (Shift: the far step)
  const MOVES = { ArrowUp: [0, -1], ArrowDown: [0, 1], ArrowLeft: [-1, 0], ArrowRight: [1, 0] };
  const canvas = document.getElementById('photoCropCanvas');
  const modal = document.getElementById('photoCropModal');
  const slider = document.getElementById('photoZoom');
  const applyButton = document.getElementById('photoCropApply');
  if (!canvas || !modal || !slider || !applyButton) return;
  let ctx = null;  // made when a picture is first framed: a drawing surface costs the start-up

  // The framing state while a picture is loaded: the picture, the scale at which it just covers
  // the frame, the zoom (1..3) and the position of its top-left corner in frame pixels.
  const crop = { img: null, baseScale: 1, zoom: 1, x: 0, y: 0, dragging: false, lastX: 0, lastY: 0, pointer: null };

  function drawnSize() {
    const scale = crop.baseScale * crop.zoom;
    return [crop.img.naturalWidth * scale, crop.img.naturalHeight * scale];
  }

  // The picture always covers the whole frame.
  function clampPhotoCrop() {
    if (!crop.img) return;
    const [dw, dh] = drawnSize();
    crop.x = Math.min(0, Math.max(W - dw, crop.x));
    crop.y = Math.min(0, Math.max(H - dh, crop.y));
  }

  // The rule-of-thirds guides are drawn on screen only: the stored photo is encoded without them.
  function renderPhotoCrop(guides = true) {
    ctx ||= canvas.getContext('2d');
    ctx.clearRect(0, 0, W, H);
    ctx.fillStyle = '#e7edf2';
    ctx.fillRect(0, 0, W, H);
    if (!crop.img) return;
    const [dw, dh] = drawnSize();
    ctx.drawImage(crop.img, crop.x, crop.y, dw, dh);
    if (!guides) return;
    ctx.save();
    ctx.strokeStyle = 'rgba(255, 255, 255, 0.72)';
    ctx.lineWidth = 2;
    ctx.setLineDash([8, 8]);
    ctx.beginPath();
    for (const f of [1 / 3, 2 / 3]) {
      ctx.moveTo(W * f, 0); ctx.lineTo(W * f, H);
      ctx.moveTo(0, H * f); ctx.lineTo(W, H * f);
    }
    ctx.stroke();
    ctx.restore();
  }

  // Zoom about the frame centre: the picture point under (300, 400) stays there.
  function setPhotoCropZoom(value) {
    if (!crop.img) return;
    let zoom = Number(value) / 100;
    if (!Number.isFinite(zoom) || zoom === 0) zoom = 1;
    zoom = Math.min(3, Math.max(1, zoom));
    const before = crop.baseScale * crop.zoom;
    const px = (W / 2 - crop.x) / before, py = (H / 2 - crop.y) / before;
    crop.zoom = zoom;
    const after = crop.baseScale * zoom;
    crop.x = W / 2 - px * after;
    crop.y = H / 2 - py * after;
    clampPhotoCrop();
    renderPhotoCrop();
  }

  // The frame moved by (dx, dy) frame pixels over the picture: the picture the other way.
  function moveFrame(dx, dy) {
    if (!crop.img) return;
    crop.x -= dx;
    crop.y -= dy;
    clampPhotoCrop();
    renderPhotoCrop();
  }

  function zoomBy(steps) {
    const value = Math.min(300, Math.max(100, Number(slider.value) + steps * WHEEL_STEP));
    slider.value = String(value);
    setPhotoCropZoom(value);
  }

  function endDrag() {
    if (crop.pointer !== null && canvas.hasPointerCapture(crop.pointer)) canvas.releasePointerCapture(crop.pointer);
    crop.dragging = false;
    crop.pointer = null;
    canvas.classList.remove('dragging');
  }

  function drop() {
    endDrag();
    crop.img = null;
    renderPhotoCrop();
  }

  // A picture chosen: decode it, centre it at the covering scale, open the dialog.
  function load(url) {
    drop();
    const img = new Image();
    img.onload = () => {
      if (canvas.getAttribute('data-src') !== url) return;  // another choice came since
      if (!img.naturalWidth || !img.naturalHeight) { img.onerror(); return; }
      crop.img = img;
      crop.baseScale = Math.max(W / img.naturalWidth, H / img.naturalHeight);
      crop.zoom = 1;
      crop.x = (W - img.naturalWidth * crop.baseScale) / 2;
      crop.y = (H - img.naturalHeight * crop.baseScale) / 2;
      slider.value = '100';
      renderPhotoCrop();
      modal.classList.add('open');
    };
    img.onerror = () => {
      if (canvas.getAttribute('data-src') === url) window.view.dispatch('photoCropFailed');
    };
    img.src = url;
  }

  new MutationObserver(() => {
    const url = canvas.getAttribute('data-src');
    if (url) load(url); else drop();
  }).observe(canvas, { attributes: true, attributeFilter: ['data-src'] });

  canvas.addEventListener('pointerdown', e => {
    if (!crop.img) return;
    crop.dragging = true;
    crop.pointer = e.pointerId;
    crop.lastX = e.clientX;
    crop.lastY = e.clientY;
    canvas.classList.add('dragging');
    canvas.setPointerCapture(e.pointerId);
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', e => {
    if (!crop.dragging || !crop.img) return;
    // Screen pixels to frame pixels: the frame's size over its displayed size (inside the border).
    crop.x += (e.clientX - crop.lastX) * (W / canvas.clientWidth);
    crop.y += (e.clientY - crop.lastY) * (H / canvas.clientHeight);
    crop.lastX = e.clientX;
    crop.lastY = e.clientY;
    clampPhotoCrop();
    renderPhotoCrop();
  });
  canvas.addEventListener('pointerup', endDrag);
  canvas.addEventListener('pointercancel', endDrag);
  canvas.addEventListener('wheel', e => {
    if (!crop.img) return;
    e.preventDefault();
    zoomBy(e.deltaY < 0 ? 1 : -1);
  }, { passive: false });
  canvas.addEventListener('keydown', e => {
    if (!crop.img || e.ctrlKey || e.altKey || e.metaKey) return;
    const move = MOVES[e.key];
    const zoom = { '+': 1, '=': 1, '-': -1, '_': -1 }[e.key];
    if (!move && !zoom) return;
    e.preventDefault();
    if (zoom) zoomBy(zoom);
    else moveFrame(move[0] * (e.shiftKey ? FAR_MOVE_STEP : MOVE_STEP), move[1] * (e.shiftKey ? FAR_MOVE_STEP : MOVE_STEP));
  });
  for (const button of modal.querySelectorAll('[data-frame-move], [data-frame-zoom]')) {
    button.addEventListener('click', () => {
      if (button.dataset.frameZoom) { zoomBy(Number(button.dataset.frameZoom)); return; }
      const [dx, dy] = MOVES[button.dataset.frameMove];
      moveFrame(dx * FAR_MOVE_STEP, dy * FAR_MOVE_STEP);
    });
  }
  slider.addEventListener('input', () => setPhotoCropZoom(slider.value));

  applyButton.addEventListener('click', () => {
    if (!crop.img) return;
    renderPhotoCrop(false);
    const photo = canvas.toDataURL('image/jpeg', 0.9);
    renderPhotoCrop(true);
    window.view.dispatch('applyPhotoCrop', { photo });
  });
})();
