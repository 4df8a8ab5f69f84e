// The two pictures of the "Zwischenspeicher" group, drawn from what the page
// shows (which is the core's state), not taken from the browser's screen:
//   PaintSurface   the program's surface, 1040 x 740: the window background,
//                  the groups with their captions, labels, sliders, readouts,
//                  radio buttons, buttons, the diagram and curve pixels, the
//                  panels with their pictures and the table;
//   DiagramExport  the diagram as shown from the velocity axis on, 700 x 500,
//                  with the caption "Rv (m/s) " at (4, 10) (the layout
//                  table's ExportArea, from the core).
/* global Layout, Colours, GridColumnWidths, StageWidth, StageHeight, ExportArea */
'use strict';

// CSS font shorthand of a font description of the layout table.
function CssFont(font) {
  return `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${font.px}px ${font.family}`;
}

const GroupFrameTop = 7; // half the caption font's height, less one

function HostVisible(el) {
  for (let node = el; node && node.id !== 'Form1'; node = node.parentElement) {
    if (node.hidden) return false;
  }
  return true;
}

function TextTop(ctx, font, text, x, y, colour) {
  ctx.font = CssFont(font);
  ctx.textBaseline = 'top';
  ctx.fillStyle = colour;
  ctx.fillText(text, x, y);
}

function FontHeight(font) {
  return Math.ceil(font.px * 1.15);
}

function Outline(ctx, x, y, w, h, colour) {
  ctx.strokeStyle = colour;
  ctx.lineWidth = 1;
  ctx.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
}

function PaintItem(ctx, item, el, ox, oy) {
  const [bx, by, bw, bh] = item.bounds;
  const x = ox + bx;
  const y = oy + by;
  switch (item.kind) {
    case 'group': {
      ctx.fillStyle = Colours.Group;
      ctx.fillRect(x, y, bw, bh);
      Outline(ctx, x + 1, y + GroupFrameTop + 1, bw - 1, bh - GroupFrameTop - 1, Colours.ButtonHighlight);
      Outline(ctx, x, y + GroupFrameTop, bw - 1, bh - GroupFrameTop - 1, Colours.ButtonShadow);
      ctx.font = CssFont({ family: 'SwRounded', px: 15, bold: true, italic: true });
      const width = Math.ceil(ctx.measureText(item.caption).width);
      ctx.fillStyle = Colours.Group;
      ctx.fillRect(x + 8, y, width, 17);
      TextTop(ctx, { family: 'SwRounded', px: 15, bold: true, italic: true }, item.caption, x + 8, y,
        Colours.GroupCaption);
      break;
    }
    case 'label': {
      const text = el.textContent;
      const width = el.offsetWidth || Math.ceil(ctx.measureText(text).width);
      ctx.fillStyle = getComputedStyle(el).backgroundColor;
      ctx.fillRect(x, y, width, bh);
      TextTop(ctx, item.font, text, x, y, getComputedStyle(el).color);
      break;
    }
    case 'slider': {
      const min = Number(el.min);
      const max = Number(el.max);
      const value = Number(el.value);
      ctx.fillStyle = Colours.Trough;
      ctx.fillRect(x, y, bw, bh);
      Outline(ctx, x, y, bw, bh, Colours.ButtonShadow);
      // The arrow buttons.
      for (const [left, direction] of [[x + 1, -1], [x + bw - 12, 1]]) {
        ctx.fillStyle = Colours.ButtonFace;
        ctx.fillRect(left, y + 1, 11, bh - 2);
        ctx.fillStyle = Colours.ButtonShadow;
        ctx.fillRect(direction < 0 ? left + 10 : left, y + 1, 1, bh - 2);
        ctx.fillStyle = 'rgb(51,51,51)';
        ctx.beginPath();
        const cx = left + 5.5;
        ctx.moveTo(cx - 2 * direction, y + 3);
        ctx.lineTo(cx - 2 * direction, y + bh - 3);
        ctx.lineTo(cx + 2 * direction, y + bh / 2);
        ctx.fill();
      }
      const thumb = 26;
      const tx = x + 13 + Math.round(((value - min) / (max - min)) * (bw - 26 - thumb));
      ctx.fillStyle = 'rgb(246,246,246)';
      ctx.fillRect(tx, y + 1, thumb, bh - 2);
      Outline(ctx, tx, y + 1, thumb, bh - 2, 'rgb(150,150,150)');
      break;
    }
    case 'edit': {
      const style = getComputedStyle(el);
      ctx.fillStyle = style.backgroundColor;
      ctx.fillRect(x, y, bw, bh);
      Outline(ctx, x, y, bw, bh, Colours.Black);
      const top = y + Math.floor((bh - FontHeight(item.font)) / 2);
      ctx.save();
      ctx.beginPath();
      ctx.rect(x + 1, y + 1, bw - 2, bh - 2);
      ctx.clip();
      TextTop(ctx, item.font, el.value, x + 3, top, style.color);
      ctx.restore();
      break;
    }
    case 'radio': {
      const cy = y + bh / 2;
      ctx.beginPath();
      ctx.arc(x + 7, cy, 6, 0, 2 * Math.PI);
      ctx.fillStyle = Colours.White;
      ctx.fill();
      ctx.strokeStyle = Colours.ButtonBorder;
      ctx.stroke();
      if (el.checked) {
        ctx.beginPath();
        ctx.arc(x + 7, cy, 3, 0, 2 * Math.PI);
        ctx.fillStyle = Colours.Black;
        ctx.fill();
      }
      const font = { family: 'SwSans', px: 13, bold: true, italic: false };
      TextTop(ctx, font, item.caption, x + 18, y + Math.floor((bh - FontHeight(font)) / 2),
        item.colour || Colours.White);
      break;
    }
    case 'button': {
      ctx.fillStyle = Colours.ButtonFace;
      ctx.fillRect(x, y, bw, bh);
      Outline(ctx, x, y, bw, bh, Colours.ButtonBorder);
      ctx.font = CssFont(item.font);
      const lines = item.wrap ? ['Vorschlag für', 'Kurvenanpassung'] : [item.caption];
      const lineHeight = FontHeight(item.font);
      let top = y + Math.floor((bh - lineHeight * lines.length) / 2);
      const colour = el.disabled ? Colours.DisabledText : Colours.ButtonText;
      for (const line of lines) {
        const width = ctx.measureText(line).width;
        TextTop(ctx, item.font, line, x + Math.round((bw - width) / 2), top, colour);
        top += lineHeight;
      }
      break;
    }
    case 'canvas':
      ctx.drawImage(el, x, y);
      break;
    case 'picture':
      if (el.complete && el.naturalWidth) ctx.drawImage(el, x, y);
      break;
    case 'panel':
      ctx.fillStyle = item.background || Colours.Group;
      ctx.fillRect(x, y, bw, bh);
      if (!item.flat) {
        ctx.fillStyle = Colours.ButtonHighlight;
        ctx.fillRect(x, y, bw - 1, 1);
        ctx.fillRect(x, y, 1, bh - 1);
        ctx.fillStyle = Colours.ButtonShadow;
        ctx.fillRect(x + bw - 1, y, 1, bh);
        ctx.fillRect(x, y + bh - 1, bw, 1);
      }
      break;
    case 'grid': {
      const box = el.parentElement;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, bw, bh);
      ctx.clip();
      ctx.fillStyle = Colours.White;
      ctx.fillRect(x, y, bw, bh);
      const widths = GridColumnWidths;
      const rows = [...el.rows];
      const paintRow = (row, top) => {
        let left = x + 1;
        [...row.cells].forEach((cell, column) => {
          const fixed = cell.tagName === 'TH';
          ctx.fillStyle = fixed ? Colours.ButtonFace : Colours.White;
          ctx.fillRect(left, top, widths[column], 24);
          ctx.fillStyle = 'rgb(208,208,208)';
          ctx.fillRect(left + widths[column] - 1, top, 1, 24);
          ctx.fillRect(left, top + 23, widths[column], 1);
          ctx.save();
          ctx.beginPath();
          ctx.rect(left, top, widths[column] - 1, 23);
          ctx.clip();
          TextTop(ctx, item.font, cell.textContent, left + 3, top + 4, Colours.Black);
          ctx.restore();
          left += widths[column];
        });
      };
      const scroll = box.scrollTop;
      rows.slice(1).forEach((row, k) => {
        const top = y + 1 + 24 * (k + 1) - scroll;
        if (top > y - 24 && top < y + bh) paintRow(row, top);
      });
      if (rows[0]) paintRow(rows[0], y + 1);
      ctx.restore();
      Outline(ctx, x, y, bw, bh, Colours.ButtonShadow);
      break;
    }
    default:
      break;
  }
}

// Children that are not windows of their own (pictures, labels, the paint
// box) are painted first, beneath the controls.
function PaintChildren(ctx, parentId, byId, ox, oy) {
  const children = Layout.filter((item) => item.parent === parentId);
  const beneath = (item) => ['label', 'picture', 'canvas'].includes(item.kind);
  const ordered = [...children.filter(beneath), ...children.filter((item) => !beneath(item))];
  for (const item of ordered) {
    const el = byId(item.id);
    if (!HostVisible(el)) continue;
    PaintItem(ctx, item, el, ox, oy);
    if (item.kind === 'group' || item.kind === 'panel') {
      ctx.save();
      ctx.beginPath();
      ctx.rect(ox + item.bounds[0], oy + item.bounds[1], item.bounds[2], item.bounds[3]);
      ctx.clip();
      PaintChildren(ctx, item.id, byId, ox + item.bounds[0], oy + item.bounds[1]);
      ctx.restore();
    }
  }
}

function PaintSurface(byId) {
  const canvas = document.createElement('canvas');
  canvas.width = StageWidth;
  canvas.height = StageHeight;
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = Colours.Window;
  ctx.fillRect(0, 0, StageWidth, StageHeight);
  PaintChildren(ctx, null, byId, 0, 0);
  return canvas;
}

// caption: the core's image of "Rv (m/s) " on its box (ImageData), drawn at
// the layout table's (ExportArea.captionLeft, ExportArea.captionTop);
// without it the caption is set in the bundled font.
function DiagramExport(byId, caption) {
  const surface = PaintSurface(byId);
  const { left, width, height, captionLeft, captionTop } = ExportArea;
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d');
  // From PaintBox1's corner (the diagram's column ExportArea.left) on.
  const [x, y] = Layout.find((item) => item.id === 'Image1').bounds;
  ctx.drawImage(surface, x + left, y, width, height, 0, 0, width, height);
  if (caption) {
    ctx.putImageData(caption, captionLeft, captionTop);
    return canvas;
  }
  const font = { family: 'SwSans', px: 11, bold: false, italic: false };
  ctx.font = CssFont(font);
  const text = 'Rv (m/s) ';
  ctx.fillStyle = Colours.Diagram;
  ctx.fillRect(captionLeft, captionTop, Math.ceil(ctx.measureText(text).width), 13);
  TextTop(ctx, font, text, captionLeft, captionTop, Colours.Black);
  return canvas;
}
