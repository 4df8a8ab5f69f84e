// The page's keyboard: what the program core decides about the keys (which
// tab stops a panel covers, where the focus goes when a panel opens or
// closes, what Escape does) applied to the document, the modal message box,
// and the sliders' keys after the WAI-ARIA slider pattern.
'use strict';

// The tab stops a panel covers become inert: no focus, no keys, no clicks,
// and screen readers pass them by. The focus goes where the core says.
//   hostOf(id)  the element placed for the control (a radio button's label)
//   byId(id)    the control's own element
// In the compact column the core's answer for that arrangement holds (there
// the data panel covers the sliders too); moveFocus is false when only the
// arrangement changed.
function ShowKeys(view, hostOf, byId, moveFocus = true) {
  const compact = document.documentElement.classList.contains('compact');
  const inert = new Set(compact ? view.CompactInert : view.Inert);
  for (const id of TabOrder) {
    const host = hostOf(id);
    if (host.inert !== inert.has(id)) host.inert = inert.has(id);
  }
  const focus = compact ? view.CompactFocus : view.Focus;
  if (moveFocus && focus) {
    const target = byId(focus);
    if (document.activeElement !== target) target.focus();
  }
}

// Where a slider's key takes it (the WAI-ARIA slider pattern): Right and Up
// raise and Left and Down lower by the arrow step, Page Up raises and Page
// Down lowers by the page step, Home and End go to the ends; undefined for
// any other key.
function SliderKeyTarget(key, value, min, max, arrow, page) {
  const target = {
    ArrowRight: value + arrow, ArrowUp: value + arrow, ArrowLeft: value - arrow, ArrowDown: value - arrow,
    PageUp: value + page, PageDown: value - page, Home: min, End: max,
  }[key];
  return target === undefined ? undefined : Math.min(max, Math.max(min, target));
}

// A modal box over the stage: while it is shown everything else on the stage
// is inert (the focus stays in the box, clicks behind it do nothing), Tab and
// Shift+Tab go round its controls, Escape closes it and so does Enter (except
// on a link, which Enter follows). Closed, it gives the focus back to the
// control that had it.
function ModalBox(box, stage, onClose) {
  let returnTo = null;
  const others = () => [...stage.children].filter((el) => el !== box);
  const focusable = () => [...box.querySelectorAll('a[href], button, input, [tabindex]')]
    .filter((el) => !el.disabled && el.tabIndex >= 0 && el.getClientRects().length);

  function Close() {
    if (box.hidden) return;
    box.hidden = true;
    for (const el of others()) el.inert = false;
    onClose();
    if (returnTo && document.contains(returnTo) && !returnTo.closest('[inert]')) returnTo.focus();
    returnTo = null;
  }

  function Open(first) {
    if (box.hidden) returnTo = document.activeElement;
    for (const el of others()) el.inert = true;
    box.hidden = false;
    first.focus();
  }

  box.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.key === 'Escape' || (e.key === 'Enter' && !e.target.closest('a'))) {
      e.preventDefault();
      Close();
    } else if (e.key === 'Tab') {
      const items = focusable();
      if (!items.length) return;
      const at = items.indexOf(document.activeElement);
      const next = e.shiftKey ? (at <= 0 ? items.length - 1 : at - 1) : (at + 1) % items.length;
      e.preventDefault();
      items[next].focus();
    }
  });
  // The focus cannot leave the box while it is shown (a click on the page's
  // margin, a screen reader's jump): it comes back.
  document.addEventListener('focusin', (e) => {
    if (!box.hidden && !box.contains(e.target)) {
      const items = focusable();
      if (items.length) items[items.length - 1].focus();
    }
  });
  return { Open, Close };
}
