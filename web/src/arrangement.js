// The arrangement the page shows and its scale. Portrait screens and those
// narrower than 1024 CSS pixels get the compact column (Arrangements.Compact:
// the diagram on top, the sliders, results, planets and buttons below, a
// page that scrolls); landscape screens from 1024 on get the desktop window
// (Arrangements.Desktop), scaled to fit. The choice is made again on every
// resize and rotation, but not while the page is pinch-zoomed.
//
// Scale: the desktop window fits the viewport; the compact column fills its
// width (at most twice its size). Browser zoom (a change of the device pixel
// ratio since the page loaded) enlarges either; where the window then no
// longer fits, the page scrolls.
//
// Sharpness: pictures and canvases drawn smaller than their pixels (less
// than one device pixel per picture pixel) are resampled with the browser's
// smoothing filter, so that no pixel row of a text is dropped; drawn larger,
// they keep hard pixel edges (image-rendering: pixelated). The canvases'
// own pixels are the core's in either case.
/* global Arrangements, Layout */
'use strict';

// Which arrangement a viewport of width x height CSS pixels gets.
function ArrangementFor(width, height) {
  return width < 1024 || height > width ? 'Compact' : 'Desktop';
}

// The largest scale of the compact column (a portrait tablet).
const CompactMaxScale = 2;

// The parts of a slider in layout pixels (the page's hit test and the
// style sheet agree on them): each arrow button, inside the border, and the
// thumb.
function SliderParts() {
  return document.documentElement.classList.contains('compact') ? { arrow: 40, thumb: 40 }
    : { arrow: 12, thumb: 26 };
}

// Places every control of the built page (hosts: the placed element by
// control name) in the arrangement the window's size asks for, and keeps it
// so. The sizes are the layout viewport's (root.clientWidth, clientHeight),
// which pinch zoom leaves alone.
function Arranger(stage, hosts, changed = () => {}) {
  const root = document.documentElement;
  // Browser zoom is the device pixel ratio against this one. A change of
  // the ratio that keeps the window's width in device pixels is zoom; one
  // that changes it with the ratio (the window moved to another screen) is
  // not, and becomes the new base.
  let baseRatio = window.devicePixelRatio || 1;
  let lastRatio = baseRatio;
  let lastDeviceWidth = window.innerWidth * baseRatio;
  function Zoom() {
    const ratio = window.devicePixelRatio || 1;
    const deviceWidth = window.innerWidth * ratio;
    if (ratio !== lastRatio && Math.abs(deviceWidth / lastDeviceWidth - 1) > 0.02) baseRatio *= ratio / lastRatio;
    lastRatio = ratio;
    lastDeviceWidth = deviceWidth;
    return ratio / baseRatio;
  }
  // The page's scrollable extent while it scrolls (the transformed stage
  // adds none of its own).
  const extent = document.createElement('div');
  extent.id = 'Extent';
  extent.setAttribute('aria-hidden', 'true');
  document.body.append(extent);
  let current = null;
  // The info cards take the height of their picture at the given width.
  const cards = new Set(Layout.filter((item) => item.card).map((item) => item.id));
  // The canvases and pictures: drawn at the desktop's bounds, 1:1.
  const pictures = Layout.filter((item) => item.kind === 'canvas' || item.kind === 'picture')
    .map((item) => item.id);

  function Place(name) {
    const arrangement = Arrangements[name];
    for (const [id, [x, y, w, h]] of Object.entries(arrangement.bounds)) {
      const host = hosts[id];
      if (!host) continue;
      host.style.left = `${x}px`;
      host.style.top = `${y}px`;
      // A label's width follows its text; a card's height its picture.
      if (w) host.style.width = `${w}px`;
      if (h && !cards.has(id)) host.style.height = `${h}px`;
    }
    stage.style.width = `${arrangement.width}px`;
    stage.style.height = `${arrangement.height}px`;
    root.classList.toggle('compact', name === 'Compact');
    root.dataset.arrangement = name;
  }

  function Apply() {
    const pinched = window.visualViewport && window.visualViewport.scale > 1.001;
    const name = current && pinched ? current : ArrangementFor(window.innerWidth, window.innerHeight);
    if (name !== current) {
      current = name;
      Place(name);
      changed(name);
    }
    const { width, height } = Arrangements[name];
    const zoom = Zoom();
    let scale;
    let scrolls;
    if (name === 'Compact') {
      // The column scrolls: its scroll bar, where it takes room, is always
      // there, so that the width to fill does not change with it.
      root.classList.add('scrolls');
      scale = Math.min(root.clientWidth / width, CompactMaxScale) * zoom;
      scrolls = true;
    } else {
      const fit = Math.min(root.clientWidth / width, root.clientHeight / height);
      scale = fit * zoom;
      scrolls = zoom > 1.001;
      root.classList.toggle('scrolls', scrolls);
    }
    const viewWidth = root.clientWidth;
    const left = Math.max(0, (viewWidth - width * scale) / 2);
    const top = scrolls ? 0 : Math.max(0, (root.clientHeight - height * scale) / 2);
    stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    extent.hidden = !scrolls;
    extent.style.width = `${Math.floor(left + width * scale)}px`;
    extent.style.height = `${Math.ceil(height * scale)}px`;
    root.classList.toggle('wide', scrolls && left + width * scale > viewWidth + 0.5);
    // Device pixels per picture pixel, for each picture.
    const device = scale * (window.devicePixelRatio || 1);
    for (const id of pictures) {
      const factor = device * Arrangements[name].bounds[id][2] / Arrangements.Desktop.bounds[id][2];
      hosts[id].classList.toggle('enlarged', factor > 1 + 1e-6);
    }
    return { name, scale };
  }

  // A panel opened in the column is seen from its top: the page scrolls up
  // when one opens (not while one stays open).
  const panels = ['Panel1', 'Panel3'].map((id) => hosts[id]);
  let shown = panels.map((panel) => !panel.hidden);
  new MutationObserver(() => {
    const now = panels.map((panel) => !panel.hidden);
    if (current === 'Compact' && now.some((open, k) => open && !shown[k]) && window.scrollY > 0) {
      window.scrollTo(0, 0);
    }
    shown = now;
  }).observe(stage, { attributes: true, attributeFilter: ['hidden'], subtree: true });

  window.addEventListener('resize', Apply);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', Apply);
  window.addEventListener('orientationchange', Apply);
  return { Apply, current: () => current };
}
