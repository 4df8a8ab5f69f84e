// The page's Web Worker: runs the program core (sternwippe_core.js, put in
// front of this text by the page) and answers each batch of events with the
// state to show. A batch is carried out in order; a curve left pending by
// closing a panel is drawn after the whole batch, as the desktop window draws
// it after the events that waited during its repaint.
//
//   page -> worker  { recycle: [buffers] } pictures shown, for reuse (no answer)
//                   { id: 0, background: <Image1's PNG as a data URL>, events: [] } first, then
//                   { id, events: [{ t: 'slider', i, p } | { t: 'radio', n } | { t: 'button', n }] }
//   worker -> page  { id, view, table?, picture?, overlay? }
//     view     the program's view state (ProgramView as JSON)
//     table    { RowCount, Cells } when the table's texts changed
//     picture  740 x 500 RGBA bytes of Image1's picture when it was redrawn
//     overlay  740 x 500 RGBA bytes of the overlay bitmap when it was redrawn
//     caption  { width, height, data } the export caption "Rv (m/s) " (first answer only)
//     timing   { compute, pack } milliseconds for the events and for packing the state
/* global SternwippeCore */
'use strict';

const Width = 740;
const Height = 500;

let core = null;
let handle = 0;
let modelOnly = false;
const shown = { picture: -1, overlay: -1, table: -1 };

// Until the core carries the whole program it answers with readouts alone;
// the rest of the view is kept here (panels, selection, sliders).
const stub = {
  Sliders: [0, 0, 4000, 1000, 0], CheckedRadio: 5, Panel1Visible: false, Panel3Visible: true,
  Button6Visible: true, Button6Enabled: false, Button10Visible: false, InfoCard: '',
  CurveShown: false, Label4Caption: 'Planetenmasse ', Label4Colour: 0xffffff,
  Label9Caption: '            ', Edit8: 'Edit8', PictureVersion: 0, OverlayVersion: 0,
  TableVersion: 0, TableResets: 0, PipelineRuns: 0, Closed: false,
};

function StubEvent(ev) {
  if (ev.t === 'slider') {
    stub.Sliders[ev.i - 1] = ev.p;
    if (ev.i === 5) stub.Edit8 = String(ev.p);
  } else if (ev.t === 'radio') {
    stub.CheckedRadio = ev.n;
    stub.Button6Enabled = ev.n !== 5;
    if (ev.n === 5) stub.Panel1Visible = false;
    else stub.InfoCard = `Image${[0, 2, 3, 4, 5, 0, 6, 8, 10, 11, 9, 12, 13, 15, 0, 14][ev.n]}`;
  } else if (ev.t === 'button') {
    if (ev.n === 5) stub.Panel3Visible = true;
    if (ev.n === 12) stub.Panel3Visible = false;
    if (ev.n === 6) Object.assign(stub, { Panel1Visible: true, Button6Visible: false, Button10Visible: true });
    if (ev.n === 8 || ev.n === 10) Object.assign(stub, { Panel1Visible: false, Button6Visible: true, Button10Visible: false });
    if (ev.n === 2) stub.Closed = true;
  }
}

function Apply(ev) {
  if (ev.t === 'slider') core._sw_slider(handle, ev.i, ev.p);
  else if (ev.t === 'radio') core._sw_radio(handle, ev.n);
  else if (ev.t === 'button') core._sw_button(handle, ev.n);
}

// Picture buffers the page has shown and handed back, for reuse: a fresh
// 1.5 MB buffer per event costs more than the copy into it.
const pool = [];

// A copy of 740 x 500 words 0xFFRRGGBB as the canvas's R, G, B, A bytes: on
// a little-endian machine (every browser) a word 0xAABBGGRR.
function Pixels(pointer) {
  if (!pointer) return null;
  const count = Width * Height;
  const words = new Int32Array(core.HEAPU8.buffer, pointer, count);
  const reused = pool.pop();
  const out = reused ? new Int32Array(reused) : new Int32Array(count);
  for (let k = 0; k < count; ++k) {
    const c = words[k];
    out[k] = (c & 0xff00ff00) | ((c >>> 16) & 0xff) | ((c & 0xff) << 16);
  }
  return out.buffer;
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
  let view = JSON.parse(core.UTF8ToString(core._sw_view(handle)));
  if (modelOnly) view = Object.assign({}, stub, { Readouts: view.Readouts, ModelOnly: true });
  const message = { id, view };
  const transfer = [];
  if (id === 0) message.caption = Caption();
  if (view.TableVersion !== shown.table) {
    shown.table = view.TableVersion;
    message.table = JSON.parse(core.UTF8ToString(core._sw_table(handle)));
  }
  if (view.PictureVersion !== shown.picture) {
    shown.picture = view.PictureVersion;
    message.picture = Pixels(core._sw_picture_words(handle));
    if (message.picture) transfer.push(message.picture);
  }
  if (view.OverlayVersion !== shown.overlay) {
    shown.overlay = view.OverlayVersion;
    message.overlay = Pixels(core._sw_overlay_words(handle));
    if (message.overlay) transfer.push(message.overlay);
  }
  return [message, transfer];
}

// Image1's picture, decoded from its PNG without any colour conversion.
async function DecodeBackground(url) {
  const blob = await (await fetch(url)).blob();
  const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  return context.getImageData(0, 0, bitmap.width, bitmap.height);
}

let started = null;
const ready = new Promise((resolve) => { started = resolve; }).then(async (background) => {
  core = await SternwippeCore();
  if (core._sw_builtin_background()) {
    handle = core._sw_create(0, 0, 0);
    modelOnly = false;
    return;
  }
  const image = await DecodeBackground(background);
  const bytes = core._malloc(image.data.length);
  core.HEAPU8.set(image.data, bytes);
  handle = core._sw_create(bytes, image.width, image.height);
  core._free(bytes);
  modelOnly = !!JSON.parse(core.UTF8ToString(core._sw_view(handle))).ModelOnly;
});

self.onmessage = async (e) => {
  if (e.data.recycle) {
    for (const buffer of e.data.recycle) if (buffer.byteLength === Width * Height * 4 && pool.length < 4) pool.push(buffer);
    return;
  }
  if (e.data.background) started(e.data.background);
  try {
    await ready;
  } catch (error) {
    self.postMessage({ id: e.data.id, error: String(error && error.message ? error.message : error) });
    return;
  }
  const { id, events } = e.data;
  const start = performance.now();
  for (const ev of events || []) {
    Apply(ev);
    if (modelOnly) StubEvent(ev);
  }
  if (core._sw_pending(handle)) core._sw_finish(handle);
  const computed = performance.now();
  const [message, transfer] = State(id);
  message.timing = { compute: computed - start, pack: performance.now() - computed };
  self.postMessage(message, transfer);
};
