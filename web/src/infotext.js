// The explanatory page as text. The info panel shows the page as a picture;
// its text, with the formulas as MathML, lies over the picture in the same
// place, transparent and out of the pointer's way, so that a screen reader
// reads the words (and shows its reading cursor where they are drawn) while
// no pixel of the window changes. The picture keeps its name and is
// described by the text, as on the desktop (Image7's accessible
// description there is the same text, formulas written out).
// The text is written by the core from the same source as the picture
// (SW_INFO_PAGE, put in by web/tools/build-page.mjs).
/* global Layout, SW_INFO_PAGE */
'use strict';

(function () {
  const entry = Layout.find((item) => item.infoPage);
  const picture = entry && document.getElementById(entry.id);
  if (!picture || !SW_INFO_PAGE) return;
  const text = document.createElement('section');
  text.id = 'InfoText';
  text.className = 'info-text';
  // Read as a document, also inside the window's application role.
  text.setAttribute('role', 'document');
  text.setAttribute('aria-labelledby', 'InfoTextTitle');
  text.innerHTML = SW_INFO_PAGE;
  const [x, y, w, h] = entry.bounds;
  Object.assign(text.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
  picture.after(text);
  picture.setAttribute('aria-describedby', text.id);
})();
