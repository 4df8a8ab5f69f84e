// The page's Web Worker: runs the program core (sternwippe_core.js, put in
// front of this text by the page) and answers each batch of events with the
// state to show. A batch is carried out in order; a curve left pending by
// closing a panel is drawn after the whole batch, as the desktop window draws
// it after the events that waited during its repaint.
//
//   page -> worker  { id, events: [{ t: 'slider', i, p } | { t: 'choose', e } | { t: 'button', c }],
//                     recycle?: [buffers] }
//                     i: the slider (0 .. 4), p: its position, e: the entry (the
//                     layout table's Entries), c: the command (the layout table's Commands),
//                     recycle: picture buffers the page has shown since, for reuse
//   worker -> page  { id, view, table?, picture?, overlay? }
//     view     the program's view state (ProgramView as JSON)
//     table    { RowCount, Cells } when the table's texts changed
//     picture  740 x 500 RGBA bytes of Image1's picture when it was redrawn
//     overlay  { x, y, width, height, data } when the overlay bitmap was
//              redrawn: the rectangle of it that may have changed since the
//              overlay sent before, as the core reports it (the whole 740 x
//              500 the first time), data its RGBA bytes (width x height, from
//              the start of a 740 x 500 buffer the page hands back)
//     caption  { width, height, data } the export caption "Rv (m/s) " (first answer only)
//     timing   { compute, pack } milliseconds for the events and for packing the state,
//              { start, sent } when the batch was taken up and the answer sent (ms since the epoch),
//              { lastPost } how long the worker's postMessage of the answer before took (ms)
/* global SternwippeCore */
'use strict';

const Width = 740;
const Height = 500;

let core = null;
let handle = 0;
const shown = { picture: -1, overlay: -1, table: -1 };

function Apply(ev) {
  if (ev.t === 'slider') core._sw_move(handle, ev.i, ev.p);
  else if (ev.t === 'choose') core._sw_choose(handle, ev.e);
  else if (ev.t === 'button') core._sw_press(handle, ev.c);
}

// Picture buffers the page has shown and handed back, for reuse: a fresh
// 1.5 MB buffer per event costs more than the copy into it.
const pool = [];

// Bytes the core converted for the canvas (count pixels from pointer), at
// the start of a whole-picture buffer from the pool: a fresh one per event
// costs far more than the copy (its memory is new to the process each time).
function Copied(pointer, count) {
  const out = new Uint8Array(pool.pop() || new ArrayBuffer(Width * Height * 4));
  if (pointer) out.set(core.HEAPU8.subarray(pointer, pointer + count * 4));
  return out.buffer;
}

// The overlay's rectangle that changed since the overlay sent before, as
// the core reports it (the whole bitmap the first time), with its pixels;
// null when there is no overlay bitmap.
function Overlay() {
  const changes = core._sw_overlay_changes(handle);
  if (!changes) return null;
  const [x, y, width, height] = new Int32Array(core.HEAPU8.buffer, changes, 4);
  return { x, y, width, height, data: Copied(core._sw_overlay_rect_rgba(handle), width * height) };
}

// The diagram export's caption image, sent once with the first state.
function Caption() {
  const size = core._sw_caption_size();
  const pointer = core._sw_caption(handle);
  if (!size || !pointer) return null;
  const width = size >> 16;
  const height = size & 0xffff;
  return { width, height, data: core.HEAPU8.slice(pointer, pointer + width * height * 4).buffer };
}

function State(id) {
  const view = JSON.parse(core.UTF8ToString(core._sw_view(handle)));
  const message = { id, view };
  const transfer = [];
  if (id === 0) message.caption = Caption();
  if (view.TableVersion !== shown.table) {
    shown.table = view.TableVersion;
    message.table = JSON.parse(core.UTF8ToString(core._sw_table(handle)));
  }
  if (view.PictureVersion !== shown.picture) {
    shown.picture = view.PictureVersion;
    const pointer = core._sw_picture_rgba(handle);
    message.picture = pointer ? Copied(pointer, Width * Height) : null;
    if (message.picture) transfer.push(message.picture);
  }
  if (view.OverlayVersion !== shown.overlay) {
    shown.overlay = view.OverlayVersion;
    message.overlay = Overlay();
    if (message.overlay) transfer.push(message.overlay.data);
  }
  return [message, transfer];
}

const ready = SternwippeCore().then((module) => {
  core = module;
  handle = core._sw_create();
});

// How long the last answer's postMessage took: in WebKit it returns only
// when the worker's thread runs again, which on a busy processor can be
// after the page has shown the answer and posted the next batch.
let lastPost = 0;

self.onmessage = async (e) => {
  for (const buffer of e.data.recycle || []) {
    if (buffer.byteLength === Width * Height * 4 && pool.length < 4) pool.push(buffer);
  }
  try {
    await ready;
  } catch (error) {
    self.postMessage({ id: e.data.id, error: String(error && error.message ? error.message : error) });
    return;
  }
  const { id, events } = e.data;
  const start = performance.now();
  const startAt = performance.timeOrigin + start;
  for (const ev of events || []) {
    Apply(ev);
  }
  if (core._sw_pending(handle)) core._sw_finish(handle);
  const computed = performance.now();
  const [message, transfer] = State(id);
  message.timing = { compute: computed - start, pack: performance.now() - computed, start: startAt,
    sent: performance.timeOrigin + performance.now(), lastPost };
  const posting = performance.now();
  self.postMessage(message, transfer);
  lastPost = performance.now() - posting;
};
