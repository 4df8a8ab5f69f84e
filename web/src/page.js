// The page: builds the window's controls from the layout table, forwards the
// user's events to the program core in a Web Worker and shows the state the
// core sends back. Slider moves coalesce: while the core works, only the
// latest position of a slider waits, so a fast drag never queues work and the
// last position is always the one shown.
/* global Layout, TabOrder, DocumentOrder, SliderRanges, Commands, Entries, GridColumnWidths, Colours, CssFont, Arranger,
   SliderParts, PaintSurface, DiagramExport, CardTexts, Announcer, ShowKeys, SliderKeyTarget, ModalBox, SW_PICTURES,
   SW_SITE */
'use strict';

(function () {
  const stage = document.getElementById('Form1');
  const elements = {};
  const byId = (id) => elements[id] || document.getElementById(id);

  // --- building the controls ----------------------------------------------
  function Place(el, item) {
    const [x, y, w, h] = item.bounds;
    el.style.left = `${x}px`;
    el.style.top = `${y}px`;
    if (w) el.style.width = `${w}px`;
    if (h) el.style.height = `${h}px`;
  }

  function ApplyFont(el, font) {
    if (font) el.style.font = CssFont(font);
  }

  function Build(item) {
    let el;
    let host; // what is placed in the parent
    switch (item.kind) {
      case 'group': {
        el = document.createElement('div');
        el.className = 'group';
        el.setAttribute('role', 'group');
        el.setAttribute('aria-label', item.caption.trim());
        const caption = document.createElement('span');
        caption.className = 'group-caption';
        caption.textContent = item.caption;
        caption.setAttribute('aria-hidden', 'true');
        el.append(Object.assign(document.createElement('div'), { className: 'frame-light' }),
          Object.assign(document.createElement('div'), { className: 'frame-dark' }), caption);
        break;
      }
      case 'label':
        el = document.createElement('span');
        el.className = 'label';
        el.textContent = item.caption;
        ApplyFont(el, item.font);
        if (item.colour) el.style.color = item.colour;
        if (item.background) el.style.background = item.background;
        break;
      case 'slider': {
        const [min, max, start, arrow, page] = SliderRanges[item.id];
        el = document.createElement('input');
        el.type = 'range';
        el.className = 'slider';
        Object.assign(el, { min, max, step: 1 });
        el.value = String(start);
        el.dataset.arrowStep = String(arrow);
        el.dataset.pageStep = String(page);
        el.setAttribute('aria-label', item.label);
        break;
      }
      case 'edit':
        el = document.createElement('input');
        el.type = 'text';
        el.readOnly = true;
        el.className = 'edit';
        el.value = item.text || '';
        el.spellcheck = false;
        ApplyFont(el, item.font);
        if (item.colour) el.style.color = item.colour;
        if (item.background) el.style.background = item.background;
        if (item.label) el.setAttribute('aria-label', item.label);
        break;
      case 'radio': {
        host = document.createElement('label');
        host.className = 'radio';
        host.id = `${item.id}Box`;
        el = document.createElement('input');
        el.type = 'radio';
        el.name = 'Planet';
        el.value = String(item.entry);
        el.checked = item.entry === Entries.NoData;
        const caption = document.createElement('span');
        caption.textContent = item.caption;
        if (item.colour) caption.style.color = item.colour;
        host.append(el, caption);
        break;
      }
      case 'button':
        el = document.createElement('button');
        el.type = 'button';
        el.className = item.wrap ? 'button wrap' : 'button';
        el.textContent = item.caption;
        ApplyFont(el, item.font);
        if (item.label) el.setAttribute('aria-label', item.label);
        break;
      case 'canvas':
        el = document.createElement('canvas');
        el.width = item.bounds[2];
        el.height = item.bounds[3];
        el.className = 'pixels';
        // A canvas kept in the processor's memory: the pictures come as
        // pixels, and a put into a canvas the graphics processor holds
        // waits for it (WebKit) before each frame.
        el.getContext('2d', { willReadFrequently: true });
        el.setAttribute('role', 'img');
        el.setAttribute('aria-label', item.label);
        break;
      case 'picture':
        el = document.createElement('img');
        el.className = 'picture';
        el.src = SW_PICTURES[item.id] || '';
        el.alt = item.label || CardTexts[item.id] || '';
        el.draggable = false;
        if (item.card) el.style.height = 'auto';
        break;
      case 'panel':
        el = document.createElement('div');
        el.className = item.flat ? 'panel flat' : 'panel';
        if (item.background) el.style.background = item.background;
        if (item.label) {
          el.setAttribute('role', 'group');
          el.setAttribute('aria-label', item.label);
        }
        break;
      case 'grid': {
        host = document.createElement('div');
        host.className = 'grid';
        host.id = `${item.id}Box`;
        el = document.createElement('table');
        el.setAttribute('aria-label', item.label);
        ApplyFont(el, item.font);
        const columns = document.createElement('colgroup');
        for (const width of GridColumnWidths) {
          const col = document.createElement('col');
          col.style.width = `${width}px`;
          columns.append(col);
        }
        el.append(columns, document.createElement('thead'), document.createElement('tbody'));
        host.append(el);
        break;
      }
      default:
        throw new Error(item.kind);
    }
    el.id = item.id;
    host = host || el;
    host.classList.add('control');
    Place(host, item);
    if (item.kind === 'picture' && item.card) host.style.height = 'auto';
    if (item.hidden) host.hidden = true;
    elements[item.id] = el;
    return host;
  }

  const hosts = {};
  const parents = {};
  for (const item of Layout) {
    hosts[item.id] = Build(item);
    parents[item.id] = item.parent;
  }
  // The document's order is the Tab order: the layout table's DocumentOrder
  // puts the tab stops in the desktop's order; the stacking stays the
  // stylesheet's (z-index) and the painting order within each parent.
  for (const id of DocumentOrder) (parents[id] ? byId(parents[id]) : stage).append(hosts[id]);
  const HostOf = (id) => hosts[id];

  // The controls that show a field of the view, in the layout table's order:
  // `shows` is the field's kind and index (a slider's parameter, a readout's
  // number, the entry a radio button chooses or a card shows).
  const showing = Layout.filter((item) => item.shows);
  const Showing = (kind) => showing.filter((item) => item.shows[0] === kind);
  // The element of each index of a kind: ByIndex('Readout')[k].
  const ByIndex = (kind) => {
    const list = [];
    for (const item of Showing(kind)) list[item.shows[1]] = byId(item.id);
    return list;
  };
  const sliderOf = ByIndex('SliderPosition'); // by parameter
  const readoutOf = ByIndex('Readout');
  const massCaption = Showing('MassCaption')[0];
  // The table takes the focus as the desktop's does.
  for (const id of TabOrder) if (byId(id).tabIndex < 0) byId(id).tabIndex = 0;

  // --- arrangement and scale (arrangement.js) ---------------------------
  let view = null; // the last view the core sent
  // Which tab stops a panel covers depends on the arrangement shown.
  const arranger = Arranger(stage, hosts, () => {
    if (view) ShowKeys(view, HostOf, byId, false);
  });
  arranger.Apply();

  // --- the worker ---------------------------------------------------------
  const source = document.getElementById('sw-worker').textContent;
  const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  const queue = [];
  let inFlight = null;
  let nextId = 1;
  let received = false;
  let idleWaiters = [];
  let table = { RowCount: 1, Cells: [] };
  const shownVersions = { overlay: -1, curve: null };
  const pictureData = { picture: null, overlay: null };
  const dragging = new Set();
  let captionImage = null; // "Rv (m/s) " of the diagram export, from the core
  let timing = null; // of the last answer: the core's work, packing, showing (ms)
  let postedAt = 0; // when the batch in flight went to the worker (ms since the epoch)

  function Idle() {
    return received && !inFlight && queue.length === 0;
  }

  function SettleIdle() {
    if (!Idle()) return;
    const waiters = idleWaiters;
    idleWaiters = [];
    for (const resolve of waiters) resolve();
  }

  // The picture buffers the page has shown, back to the worker with the next
  // batch (the worker needs them only to answer one): a message of their own
  // would wake the worker's thread once more per event.
  let recycled = [];
  function Pump() {
    if (inFlight || queue.length === 0) return;
    inFlight = { id: nextId++, events: queue.splice(0) };
    postedAt = performance.timeOrigin + performance.now();
    const recycle = recycled;
    recycled = [];
    worker.postMessage({ id: inFlight.id, events: inFlight.events, recycle }, recycle);
  }

  const posted = [];
  function Post(ev) {
    if (view && view.Closed) return;
    announcer.Posted();
    if (ev.t === 'slider') SpeakSlider(ev.i); // ev.i: the slider's parameter 0 .. 4
    posted.push(JSON.stringify(ev));
    if (posted.length > 64) posted.shift();
    const last = queue[queue.length - 1];
    if (ev.t === 'slider' && last && last.t === 'slider' && last.i === ev.i) last.p = ev.p;
    else queue.push(ev);
    if (received) Pump();
  }

  // The sliders by their number in the view (0 .. 4).
  const sliders = Layout.filter((item) => item.kind === 'slider');
  const radios = Layout.filter((item) => item.kind === 'radio');
  // The controls named after the mass caption (the view's MassName).
  const massNamed = Layout.filter((item) => item.massName);

  function SliderPending(i) {
    const has = (list) => list.some((ev) => ev.t === 'slider' && ev.i === i);
    return has(queue) || (inFlight && has(inFlight.events));
  }

  let failure = null;
  function Fail(text) {
    failure = failure || new Error(text);
    const box = document.getElementById('Closed');
    box.replaceChildren(Object.assign(document.createElement('p'), {
      textContent: 'Der Rechenkern von Sternwippe konnte in diesem Browser nicht starten.' }));
    box.hidden = false;
    const waiters = idleWaiters;
    idleWaiters = [];
    for (const resolve of waiters) resolve();
  }

  worker.onmessage = (e) => {
    if (e.data.error) {
      Fail(e.data.error);
      return;
    }
    const shown = performance.now();
    Show(e.data);
    timing = Object.assign({}, e.data.timing, { show: performance.now() - shown, posted: postedAt,
      received: performance.timeOrigin + shown });
    inFlight = null;
    received = true;
    Pump();
    SettleIdle();
    announcer.Shown(view.Closed);
  };
  worker.onerror = (e) => {
    console.error('Sternwippe: Fehler im Rechenkern', e.message);
    Fail(e.message);
  };
  worker.postMessage({ id: 0, events: [] });

  // --- showing the state --------------------------------------------------
  function Hex(rgb) {
    return `#${(rgb & 0xffffff).toString(16).padStart(6, '0')}`;
  }

  function Shown(el) {
    for (let node = el; node && node !== stage; node = node.parentElement) {
      if (node.hidden) return false;
    }
    return true;
  }

  // Attributes and properties are written only when they change: a write
  // makes the browser recompute style and layout before the next frame.
  function SetVisible(id, visible) {
    const host = HostOf(id);
    if (host.hidden !== !visible) host.hidden = !visible;
  }

  function SetAttribute(el, name, value) {
    if (el.getAttribute(name) !== value) el.setAttribute(name, value);
  }

  // The mass caption's width follows its text: measured (a forced layout)
  // only when the text changed, or the fonts did. Padded, it reaches over
  // the unit label it covers to that label's right end (the desktop's
  // bounds).
  let label4Measured = null;
  function ShowLabel4() {
    const caption = byId(massCaption.id);
    if (caption.textContent === label4Measured) return;
    label4Measured = caption.textContent;
    const covered = Layout.find((item) => item.id === massCaption.covers);
    caption.style.width = '';
    const x = massCaption.bounds[0];
    const unitLeft = covered.bounds[0];
    let width = caption.offsetWidth;
    const padded = caption.textContent.endsWith(' ');
    const unitRight = unitLeft + byId(covered.id).offsetWidth;
    if (padded && x + width > unitLeft) width = Math.max(width, unitRight - x);
    caption.style.width = `${width}px`;
  }
  if (document.fonts) {
    document.fonts.addEventListener('loadingdone', () => {
      label4Measured = null;
      if (view) ShowLabel4();
    });
  }

  function ShowTable(grid) {
    const head = grid.tHead;
    const body = grid.tBodies[0];
    const row = (cells, header) => {
      const tr = document.createElement('tr');
      cells.forEach((text, column) => {
        // The corner, empty, is no heading; drawn as one (style.css).
        const corner = header && column === 0 && !text;
        const cell = document.createElement((header || column === 0) && !corner ? 'th' : 'td');
        cell.textContent = text;
        tr.append(cell);
      });
      return tr;
    };
    head.replaceChildren(row(table.Cells[0] || ['', '', '', ''], true));
    const rows = [];
    for (let r = 1; r < table.RowCount; ++r) rows.push(row(table.Cells[r] || ['', '', '', '']));
    body.replaceChildren(...rows);
  }

  // How each kind of field is shown: Appliers[kind](item, el, v, now) for a
  // control of the layout table that shows a field of that kind (its index
  // item.shows[1]) and its element; now holds the message, the view shown
  // before and the overlay's changed rectangle.
  const Appliers = {
    SliderPosition(item, el, v) {
      const i = item.shows[1];
      if (!SliderPending(i) && !dragging.has(i) && el.value !== String(v.Sliders[i])) {
        el.value = String(v.Sliders[i]);
      }
    },
    Readout(item, el, v) {
      const text = v.Readouts[item.shows[1]];
      if (el.value !== text) el.value = text;
    },
    TimeOffsetText(item, el, v) {
      if (el.value !== v.OffsetText) el.value = v.OffsetText;
    },
    MassCaption(item, el, v, now) {
      if (el.textContent !== v.MassCaption) el.textContent = v.MassCaption;
      if (!now.previous || now.previous.MassCaptionColour !== v.MassCaptionColour) {
        el.style.color = Hex(v.MassCaptionColour);
      }
      ShowLabel4();
    },
    Title(item, el, v) {
      if (el.textContent !== v.Title) el.textContent = v.Title;
    },
    CheckedEntry(item, el, v) {
      if (item.shows[1] === v.ChosenEntry && !el.checked) el.checked = true;
    },
    DataPanelShown(item, el, v) {
      SetVisible(item.id, v.DataPanelShown);
    },
    InfoPanelShown(item, el, v) {
      SetVisible(item.id, v.InfoPanelShown);
    },
    DataButton(item, el, v) {
      SetVisible(item.id, v.DataButtonShown);
      if (el.disabled !== !v.DataButtonEnabled) el.disabled = !v.DataButtonEnabled;
    },
    DiagramButtonShown(item, el, v) {
      SetVisible(item.id, v.DiagramButtonShown);
    },
    // Before any planet was chosen the cards stay as laid out.
    InfoCard(item, el, v) {
      if (v.CardEntry !== Entries.NoData) SetVisible(item.id, item.shows[1] === v.CardEntry);
    },
    DiagramPicture(item, el, v, now) {
      if (now.message.picture) el.getContext('2d').putImageData(pictureData.picture, 0, 0);
      SetAttribute(el, 'aria-description', v.DiagramDescription);
    },
    // A canvas that shows the overlay already gets only the rectangle that
    // changed.
    Curve(item, el, v, now) {
      const paintBox = el.getContext('2d');
      if (v.CurveShown && pictureData.overlay) {
        if (shownVersions.curve !== true || now.whole) {
          paintBox.putImageData(pictureData.overlay, -40, 0);
        } else if (now.changed) {
          paintBox.putImageData(now.changed.image, now.changed.x - 40, now.changed.y);
        }
      } else if (shownVersions.curve !== false) {
        paintBox.clearRect(0, 0, 698, 500);
      }
      SetAttribute(el, 'aria-description', v.DiagramDescription);
    },
    Table(item, el, v, now) {
      if (now.message.table) ShowTable(el);
      if (!now.previous || now.previous.TableResets !== v.TableResets) HostOf(item.id).scrollTop = 0;
    },
  };
  for (const item of showing) {
    if (!Appliers[item.shows[0]]) throw new Error(`no applier for ${item.shows[0]} (${item.id})`);
  }

  function Show(message) {
    if (message.caption) {
      const { width, height, data } = message.caption;
      captionImage = new ImageData(new Uint8ClampedArray(data), width, height);
    }
    const previous = view;
    view = message.view;
    const v = view;
    // The pictures replaced now go back to the worker for reuse.
    const recycle = [];
    if (message.picture) {
      if (pictureData.picture) recycle.push(pictureData.picture.data.buffer);
      pictureData.picture = new ImageData(new Uint8ClampedArray(message.picture), 740, 500);
    }
    // The overlay comes as the rectangle that changed: the page's copy of
    // the whole is brought up to date, and a canvas that shows the overlay
    // before it gets only that rectangle.
    let changed = null;
    let whole = false;
    if (message.overlay) {
      const { x, y, width, height, data } = message.overlay;
      const bytes = new Uint8ClampedArray(data, 0, width * height * 4);
      if (width === 740 && height === 500) {
        if (pictureData.overlay) recycle.push(pictureData.overlay.data.buffer);
        pictureData.overlay = new ImageData(bytes, 740, 500);
        whole = true;
      } else {
        if (width && height) {
          const all = pictureData.overlay.data;
          for (let row = 0; row < height; ++row) {
            all.set(bytes.subarray(row * width * 4, (row + 1) * width * 4), ((y + row) * 740 + x) * 4);
          }
          changed = { x, y, image: new ImageData(bytes, width, height) };
        }
        // Shown by the time the recycled buffers go back.
        if (data.byteLength === 740 * 500 * 4) recycle.push(data);
      }
    }
    if (message.overlay === null && v.Closed) pictureData.overlay = null;
    if (message.table) table = message.table;

    const now = { message, previous, changed, whole };
    for (const item of showing) Appliers[item.shows[0]](item, byId(item.id), v, now);
    recycled.push(...recycle);
    shownVersions.overlay = v.OverlayVersion;
    shownVersions.curve = !!(v.CurveShown && pictureData.overlay);
    for (const item of massNamed) SetAttribute(byId(item.id), 'aria-label', v.MassName);

    if (document.getElementById('Closed').hidden !== !v.Closed) document.getElementById('Closed').hidden = !v.Closed;
    if (v.Closed && !(previous && previous.Closed) && document.getElementById('Restart')) {
      document.getElementById('Restart').focus();
    }
    for (const parameter of sliderOf.keys()) SpeakSlider(parameter);
    ShowKeys(v, HostOf, byId);
  }

  // --- spoken values ------------------------------------------------------
  // Each slider's value as screen readers say it: the text its readout
  // shows (German decimal comma) with the quantity's unit, worked out from
  // the position as the core does, so it is right while a move is still on
  // its way to the core. The offset slider has no readout: its time on the
  // diagram's axis in days (a position is 1 s, or 10 s for the entries
  // with the longest diagrams: HD 80606, Corot-9b and HD 85512 b).
  const Decimal = (value, digits) => value.toFixed(digits).replace('.', ',').replace(/^-(?=0,0*$)/, '');
  // The parameters: 0 eccentricity, 1 periastron angle, 2 period, 3 planet
  // mass, 4 time offset.
  function SpokenValue(parameter, position) {
    switch (parameter) {
      case 0: return Decimal(position / 1000, 3);
      case 1: return `${Decimal(position / 10, 1)} Grad`;
      case 2: return `${Decimal(position / 1000, 3)} Tage`;
      case 3: return `${Decimal(position / 1000, 3)} ${/Erdmassen/.test(byId(massCaption.id).textContent) ? 'Erdmassen' : 'Jupitermassen'}`;
      default: {
        const seconds = position * (view ? view.OffsetStepSeconds : 1);
        return `${Decimal(seconds / 86400, 3)} Tage`;
      }
    }
  }
  function SpeakSlider(parameter) {
    const slider = sliderOf[parameter];
    SetAttribute(slider, 'aria-valuetext', SpokenValue(parameter, Number(slider.value)));
  }
  for (const parameter of sliderOf.keys()) SpeakSlider(parameter);

  // The results spoken once the page has settled after a recompute.
  const announcer = Announcer(() => Idle() && dragging.size === 0,
    () => ({ runs: view.PipelineRuns, readouts: readoutOf.map((edit) => edit.value) }));

  // --- events -------------------------------------------------------------
  // The thumb's travel in layout pixels: the trough between the arrow
  // buttons (inside the one-pixel border), less the thumb.
  function StepTo(slider, i, target) {
    const clamped = Math.min(Number(slider.max), Math.max(Number(slider.min), target));
    if (clamped === Number(slider.value)) return;
    slider.value = String(clamped);
    Post({ t: 'slider', i, p: clamped });
  }
  // A press on an arrow button steps, one beside the thumb pages towards the
  // press (as on the desktop); a press on the thumb drags it.
  function PressSlider(slider, i, clientX) {
    const r = slider.getBoundingClientRect();
    const scale = r.width / slider.offsetWidth;
    const x = (clientX - r.left) / scale - 1;
    const width = slider.offsetWidth - 2;
    const min = Number(slider.min);
    const max = Number(slider.max);
    const value = Number(slider.value);
    const arrow = Number(slider.dataset.arrowStep);
    const page = Number(slider.dataset.pageStep);
    const { arrow: Arrow, thumb: Thumb } = SliderParts();
    if (x < Arrow) return StepTo(slider, i, value - arrow), true;
    if (x >= width - Arrow) return StepTo(slider, i, value + arrow), true;
    const thumbLeft = Arrow + ((value - min) / (max - min)) * (width - 2 * Arrow - Thumb);
    if (x < thumbLeft) return StepTo(slider, i, value - page), true;
    if (x >= thumbLeft + Thumb) return StepTo(slider, i, value + page), true;
    return false;
  }
  for (const item of sliders) {
    const i = item.slider;
    const slider = byId(item.id);
    slider.addEventListener('input', () => Post({ t: 'slider', i, p: Number(slider.value) }));
    slider.addEventListener('mousedown', (e) => {
      if (e.button === 0 && PressSlider(slider, i, e.clientX)) {
        e.preventDefault();
        slider.focus();
      }
    });
    slider.addEventListener('touchstart', (e) => {
      if (e.touches.length === 1 && PressSlider(slider, i, e.touches[0].clientX)) e.preventDefault();
    }, { passive: false });
    slider.addEventListener('pointerdown', () => dragging.add(i));
    const release = () => {
      dragging.delete(i);
      Post({ t: 'slider', i, p: Number(slider.value) });
    };
    slider.addEventListener('pointerup', release);
    slider.addEventListener('pointercancel', release);
    // The keys of the WAI-ARIA slider: Right and Up raise, Left and Down
    // lower by the arrow step, Page Up and Page Down by the page step, Home
    // and End go to the ends.
    slider.addEventListener('keydown', (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey) return;
      const value = Number(slider.value);
      const clamped = SliderKeyTarget(e.key, value, Number(slider.min), Number(slider.max),
        Number(slider.dataset.arrowStep), Number(slider.dataset.pageStep));
      if (clamped === undefined) return;
      e.preventDefault();
      if (clamped === value) return;
      slider.value = String(clamped);
      Post({ t: 'slider', i, p: clamped });
    });
  }
  for (const item of Layout) {
    if (item.kind === 'radio') {
      byId(item.id).addEventListener('change', () => Post({ t: 'choose', e: item.entry }));
    } else if (item.kind === 'button' && item.command !== Commands.CopyDiagram &&
      item.command !== Commands.CopySurface) {
      // Only a click the control allows goes to the core: a button shown
      // and enabled.
      const button = byId(item.id);
      button.addEventListener('click', () => {
        if (!button.disabled && Shown(button)) Post({ t: 'button', c: item.command });
      });
    }
  }

  // Escape closes the data panel, as the core's keyboard rule says.
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || e.ctrlKey || e.altKey || e.metaKey || e.shiftKey || e.defaultPrevented) return;
    if (view && view.Escape >= 0) {
      e.preventDefault();
      Post({ t: 'button', c: view.Escape });
    }
  });

  // --- exports ------------------------------------------------------------
  // The message box is modal.
  const messageBox = ModalBox(document.getElementById('Message'), stage, () => {});
  function Message(text, blob, fileName) {
    document.getElementById('MessageText').textContent = text;
    const link = document.getElementById('MessageDownload');
    if (link.href) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(blob);
    link.download = fileName;
    messageBox.Open(document.getElementById('MessageOk'));
  }
  document.getElementById('MessageOk').addEventListener('click', () => messageBox.Close());

  // After "Ende": the page loaded again starts a fresh program core.
  document.getElementById('Restart').addEventListener('click', () => location.reload());

  const exports = { last: null };
  function Export(kind) {
    const canvas = kind === 'diagram' ? DiagramExport(byId, captionImage) : PaintSurface(byId);
    const blob = new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    const fileName = kind === 'diagram' ? 'sternwippe-diagramm.png' : 'sternwippe-oberflaeche.png';
    const done = (async () => {
      try {
        if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined') {
          throw new Error('keine Zwischenablage');
        }
        await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
        exports.last = { kind, width: canvas.width, height: canvas.height, clipboard: true };
      } catch (error) {
        exports.last = { kind, width: canvas.width, height: canvas.height, clipboard: false };
        Message('Der Browser erlaubt es nicht, das Bild in die Zwischenablage zu legen. ' +
          'Sie können es stattdessen als Datei herunterladen.', await blob, fileName);
      }
    })();
    pendingExports.add(done);
    done.finally(() => pendingExports.delete(done));
  }
  const pendingExports = new Set();
  const ButtonOf = (command) => byId(Layout.find((item) => item.command === command).id);
  ButtonOf(Commands.CopyDiagram).addEventListener('click', () => Export('diagram'));
  ButtonOf(Commands.CopySurface).addEventListener('click', () => Export('surface'));

  // --- for tests and scripts ----------------------------------------------
  window.sternwippe = {
    // Settles when every event so far has been carried out and shown.
    whenIdle() {
      return new Promise((resolve) => {
        idleWaiters.push(resolve);
        if (failure) resolve();
        SettleIdle();
      }).then(() => {
        if (failure) throw failure;
        return Promise.all([...pendingExports]);
      });
    },
    view: () => view,
    // 'Desktop' or 'Compact'.
    arrangement: () => arranger.current(),
    timing: () => timing,
    // The last events forwarded to the core (for tests and bug reports).
    posted: () => posted.map((text) => JSON.parse(text)),
    lastExport: () => exports.last,
    diagramExport: () => DiagramExport(byId, captionImage),
    surfaceExport: () => PaintSurface(byId),
  };

  if (typeof SW_SITE !== 'undefined' && SW_SITE && 'serviceWorker' in navigator &&
      /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('./sw.js').catch(() => {});
  }
})();
