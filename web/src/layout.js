// The window's layout, as the desktop window TForm1 lays it out (ui/Unit1.cpp):
// every control with its designer name, parent, bounds (left, top, width,
// height in pixels relative to the parent's client area), caption, font and
// colours. The page builds its elements from this table and the surface
// export paints it onto a canvas, so both show the same layout.
'use strict';

const Colours = {
  Window: 'rgb(89,89,89)', // window background
  Group: 'rgb(65,65,65)', // groups, data panel, info panel
  GroupCaption: 'rgb(151,255,255)',
  Diagram: 'rgb(238,238,238)', // diagram picture, title label
  White: 'rgb(255,255,255)',
  Black: 'rgb(0,0,0)',
  Aqua: 'rgb(0,255,255)', // "keine Daten"
  Navy: 'rgb(0,0,128)', // sum-of-squares readout text
  Silver: 'rgb(192,192,192)', // sum-of-squares readout background
  ButtonFace: 'rgb(239,239,239)',
  ButtonShadow: 'rgb(160,160,160)',
  ButtonHighlight: 'rgb(255,255,255)',
  ButtonBorder: 'rgb(118,118,118)',
  ButtonText: 'rgb(0,0,0)',
  DisabledText: 'rgb(160,160,160)',
  Highlight: 'rgb(48,140,198)', // focus mark
  Trough: 'rgb(224,224,224)', // slider trough
  Thumb: 'rgb(192,192,192)', // slider thumb
};

// The bundled substitutes: Liberation Sans for "MS Sans Serif", Comfortaa
// Bold for "Arial Rounded MT Bold" (the group captions, shown italic).
function Sans(px, bold) {
  return { family: 'SwSans', px, bold: !!bold, italic: false };
}
const GroupCaptionFont = { family: 'SwRounded', px: 15, bold: true, italic: true };

// Layout size: the page shows it as one picture of this size.
const StageWidth = 1040;
const StageHeight = 740;

// Slider ranges (program/SliderRange.h): min, max, start, arrow step, page step.
const SliderRanges = {
  ScrollBar1: [0, 950, 0, 1, 10],
  ScrollBar2: [0, 3600, 0, 1, 10],
  ScrollBar3: [100, 120000, 4000, 1, 100],
  ScrollBar4: [100, 15000, 1000, 1, 10],
  ScrollBar5: [-900000, 600000, 0, 200, 1000],
};

// kind: group, label, slider, edit, radio, button, canvas, picture, panel, grid.
// The order within a parent is the painting order (bottom first); the
// window's own children stack GroupBox1, GroupBox2, GroupBox3, GroupBox4,
// Panel1, GroupBox5, Panel3, Panel2, above the diagram.
const Layout = [
  { id: 'Image1', kind: 'canvas', parent: null, bounds: [8, 8, 740, 500],
    label: 'Diagramm: Radialgeschwindigkeit (m/s) über der Zeit (Tage)' },
  { id: 'PaintBox1', kind: 'canvas', parent: null, bounds: [48, 8, 698, 500],
    label: 'Diagramm: Messwerte und Geschwindigkeitskurve' },

  { id: 'GroupBox1', kind: 'group', parent: null, bounds: [8, 512, 740, 193], caption: ' Parameter ' },
  { id: 'Label3', kind: 'label', parent: 'GroupBox1', bounds: [32, 25, 0, 16], caption: 'Umlaufzeit  T', font: Sans(13, true) },
  { id: 'Label12', kind: 'label', parent: 'GroupBox1', bounds: [128, 27, 0, 13], caption: '( Tage )', font: Sans(11, false) },
  { id: 'Label13', kind: 'label', parent: 'GroupBox1', bounds: [144, 59, 0, 13], caption: '(  MJupiter )', font: Sans(11, false) },
  { id: 'Label4', kind: 'label', parent: 'GroupBox1', bounds: [32, 57, 0, 16], caption: 'Planetenmasse ', font: Sans(13, true), covers: 'Label13' },
  { id: 'Label1', kind: 'label', parent: 'GroupBox1', bounds: [32, 89, 0, 16], caption: 'Exzentrizität', font: Sans(13, true) },
  { id: 'Label2', kind: 'label', parent: 'GroupBox1', bounds: [32, 121, 0, 16], caption: 'Periastronwinkel', font: Sans(13, true) },
  { id: 'Label11', kind: 'label', parent: 'GroupBox1', bounds: [152, 123, 0, 13], caption: '( Grad )', font: Sans(11, false) },
  { id: 'Label5', kind: 'label', parent: 'GroupBox1', bounds: [32, 153, 0, 16], caption: 'Offset - Zeit', font: Sans(13, true) },
  { id: 'ScrollBar3', kind: 'slider', parent: 'GroupBox1', bounds: [208, 29, 409, 12], label: 'Umlaufzeit T (Tage)' },
  { id: 'Edit3', kind: 'edit', parent: 'GroupBox1', bounds: [632, 26, 65, 19], font: Sans(11, true), label: 'Umlaufzeit T (Tage)' },
  { id: 'ScrollBar4', kind: 'slider', parent: 'GroupBox1', bounds: [208, 61, 409, 12], label: 'Planetenmasse (MJupiter)' },
  { id: 'Edit4', kind: 'edit', parent: 'GroupBox1', bounds: [632, 58, 65, 19], font: Sans(11, true), label: 'Planetenmasse (MJupiter)' },
  { id: 'ScrollBar1', kind: 'slider', parent: 'GroupBox1', bounds: [208, 93, 409, 12], label: 'Exzentrizität' },
  { id: 'Edit1', kind: 'edit', parent: 'GroupBox1', bounds: [632, 90, 65, 19], font: Sans(11, true), label: 'Exzentrizität' },
  { id: 'ScrollBar2', kind: 'slider', parent: 'GroupBox1', bounds: [208, 125, 409, 12], label: 'Periastronwinkel (Grad)' },
  { id: 'Edit2', kind: 'edit', parent: 'GroupBox1', bounds: [632, 122, 65, 19], font: Sans(11, true), label: 'Periastronwinkel (Grad)' },
  { id: 'ScrollBar5', kind: 'slider', parent: 'GroupBox1', bounds: [208, 157, 409, 12], label: 'Offset-Zeit' },
  { id: 'Edit8', kind: 'edit', parent: 'GroupBox1', bounds: [624, 160, 97, 24], font: Sans(13, true), hidden: true, text: 'Edit8' },

  { id: 'GroupBox2', kind: 'group', parent: null, bounds: [752, 512, 265, 193], caption: ' Ergebnisse ' },
  { id: 'Label8', kind: 'label', parent: 'GroupBox2', bounds: [16, 25, 0, 16], caption: 'Summe der Abweichungsquadrate', font: Sans(13, true) },
  { id: 'Label6', kind: 'label', parent: 'GroupBox2', bounds: [40, 89, 0, 16], caption: 'große Halbachse (in AU)', font: Sans(13, true) },
  { id: 'Label7', kind: 'label', parent: 'GroupBox2', bounds: [16, 140, 0, 16], caption: 'Geschwindigkeitsamplitude (m/s)', font: Sans(13, true) },
  { id: 'Edit7', kind: 'edit', parent: 'GroupBox2', bounds: [72, 45, 105, 26], font: Sans(16, true), colour: Colours.Navy, background: Colours.Silver, label: 'Summe der Abweichungsquadrate' },
  { id: 'Edit6', kind: 'edit', parent: 'GroupBox2', bounds: [88, 108, 73, 19], font: Sans(11, true), label: 'große Halbachse (in AU)' },
  { id: 'Edit5', kind: 'edit', parent: 'GroupBox2', bounds: [88, 160, 73, 19], font: Sans(11, true), label: 'Geschwindigkeitsamplitude (m/s)' },

  { id: 'GroupBox3', kind: 'group', parent: null, bounds: [752, 176, 265, 332], caption: ' Exoplaneten ' },
  { id: 'Label10', kind: 'label', parent: 'GroupBox3', bounds: [72, 24, 0, 16], caption: 'Jupiterähnlich', font: Sans(13, true) },
  { id: 'Label14', kind: 'label', parent: 'GroupBox3', bounds: [88, 168, 0, 16], caption: 'Erdähnlich', font: Sans(13, true) },
  { id: 'RadioButton1', kind: 'radio', parent: 'GroupBox3', bounds: [16, 52, 113, 17], caption: 'Kepler 5b', n: 1 },
  { id: 'RadioButton2', kind: 'radio', parent: 'GroupBox3', bounds: [144, 52, 113, 17], caption: 'HD 17156 b', n: 2 },
  { id: 'RadioButton3', kind: 'radio', parent: 'GroupBox3', bounds: [16, 78, 113, 17], caption: 'XO-3b', n: 3 },
  { id: 'RadioButton4', kind: 'radio', parent: 'GroupBox3', bounds: [144, 78, 113, 17], caption: 'Corot-10b', n: 4 },
  { id: 'RadioButton6', kind: 'radio', parent: 'GroupBox3', bounds: [16, 104, 113, 17], caption: 'HAT-P-14b', n: 6 },
  { id: 'RadioButton7', kind: 'radio', parent: 'GroupBox3', bounds: [144, 104, 105, 17], caption: 'HAT-P-2b', n: 7 },
  { id: 'RadioButton8', kind: 'radio', parent: 'GroupBox3', bounds: [16, 130, 113, 17], caption: 'HD 80606', n: 8 },
  { id: 'RadioButton9', kind: 'radio', parent: 'GroupBox3', bounds: [144, 130, 97, 17], caption: 'Corot-9b', n: 9 },
  { id: 'RadioButton10', kind: 'radio', parent: 'GroupBox3', bounds: [16, 196, 113, 17], caption: 'Proxima C.-b', n: 10 },
  { id: 'RadioButton11', kind: 'radio', parent: 'GroupBox3', bounds: [144, 196, 105, 17], caption: 'Gliese 581 c', n: 11 },
  { id: 'RadioButton12', kind: 'radio', parent: 'GroupBox3', bounds: [16, 220, 113, 17], caption: 'HD 85512 b', n: 12 },
  { id: 'RadioButton15', kind: 'radio', parent: 'GroupBox3', bounds: [144, 220, 113, 17], caption: 'Gliese 686 b', n: 15 },
  { id: 'RadioButton13', kind: 'radio', parent: 'GroupBox3', bounds: [16, 244, 113, 17], caption: 'LHS 1140 b', n: 13 },
  { id: 'RadioButton5', kind: 'radio', parent: 'GroupBox3', bounds: [144, 244, 113, 17], caption: 'keine Daten', n: 5, colour: Colours.Aqua },
  { id: 'Button6', kind: 'button', parent: 'GroupBox3', bounds: [16, 288, 97, 24], caption: 'Daten ', font: Sans(13, true), n: 6, label: 'Daten' },
  { id: 'Button10', kind: 'button', parent: 'GroupBox3', bounds: [16, 288, 97, 25], caption: 'Diagramm', font: Sans(13, true), n: 10, hidden: true },
  { id: 'Button7', kind: 'button', parent: 'GroupBox3', bounds: [128, 282, 121, 33], caption: 'Vorschlag für Kurvenanpassung', font: Sans(11, false), n: 7, wrap: true },

  { id: 'GroupBox4', kind: 'group', parent: null, bounds: [752, 8, 265, 97], caption: ' Steuerung ' },
  { id: 'Button1', kind: 'button', parent: 'GroupBox4', bounds: [24, 24, 105, 17], caption: 'Kurve --> aus', font: Sans(11, true), n: 1, label: 'Kurve aus' },
  { id: 'Button9', kind: 'button', parent: 'GroupBox4', bounds: [24, 48, 105, 17], caption: 'Kurve --> dünn', font: Sans(11, true), n: 9, label: 'Kurve dünn' },
  { id: 'Button11', kind: 'button', parent: 'GroupBox4', bounds: [24, 72, 105, 17], caption: 'Kurve --> fett', font: Sans(11, true), n: 11, label: 'Kurve fett' },
  { id: 'Button5', kind: 'button', parent: 'GroupBox4', bounds: [168, 24, 73, 25], caption: 'Info', font: Sans(13, true), n: 5 },
  { id: 'Button2', kind: 'button', parent: 'GroupBox4', bounds: [168, 64, 73, 25], caption: 'Ende', font: Sans(13, true), n: 2 },

  { id: 'Panel1', kind: 'panel', parent: null, bounds: [8, 8, 740, 500], hidden: true },
  ...['Image2', 'Image3', 'Image4', 'Image5', 'Image6', 'Image8', 'Image10', 'Image11', 'Image9',
    'Image12', 'Image13', 'Image14', 'Image15'].map((id) => ({
    id, kind: 'picture', parent: 'Panel1',
    bounds: [168, 16, 445, { Image2: 161, Image3: 161, Image4: 161, Image5: 161, Image6: 161,
      Image8: 161, Image10: 159 }[id] || 160],
    hidden: ['Image10', 'Image11', 'Image15'].includes(id), card: true })),
  { id: 'StringGrid1', kind: 'grid', parent: 'Panel1', bounds: [168, 184, 445, 300], font: Sans(13, false), label: 'Messwerte' },
  { id: 'Button8', kind: 'button', parent: 'Panel1', bounds: [704, 8, 25, 25], caption: 'X', font: Sans(13, true), n: 8, label: 'Daten schließen' },

  { id: 'GroupBox5', kind: 'group', parent: null, bounds: [752, 107, 265, 65], caption: ' Zwischenspeicher ' },
  { id: 'Button3', kind: 'button', parent: 'GroupBox5', bounds: [18, 29, 103, 20], caption: 'Diagramm', font: Sans(11, true), n: 3, label: 'Diagramm in die Zwischenablage' },
  { id: 'Button4', kind: 'button', parent: 'GroupBox5', bounds: [138, 29, 103, 20], caption: 'Oberfäche', font: Sans(11, true), n: 4, label: 'Oberfäche in die Zwischenablage' },

  { id: 'Panel3', kind: 'panel', parent: null, bounds: [8, 8, 1017, 697] },
  { id: 'Image7', kind: 'picture', parent: 'Panel3', bounds: [8, 8, 1000, 650],
    label: 'Erklärung: Kurvenanpassung mit der Radialgeschwindigkeitsmethode' },
  { id: 'Label15', kind: 'label', parent: 'Panel3', bounds: [776, 668, 0, 13], caption: 'Sternwippe – Lernprogramm Exoplaneten', font: Sans(11, false) },
  { id: 'Button12', kind: 'button', parent: 'Panel3', bounds: [448, 664, 153, 25], caption: 'zum Programm', font: Sans(13, true), n: 12 },

  { id: 'Panel2', kind: 'panel', parent: null, bounds: [320, 16, 121, 25], flat: true, background: Colours.ButtonFace, label: 'Planet' },
  { id: 'Label9', kind: 'label', parent: 'Panel2', bounds: [0, 2, 0, 16], caption: '', font: Sans(13, true), colour: Colours.Black, background: Colours.Diagram },
];

// Keyboard order (Tab), as the desktop window's tab order.
const TabOrder = [
  'ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4', 'ScrollBar5', 'Edit1', 'Edit2', 'Edit3', 'Edit4',
  'Edit6', 'Edit7', 'Edit5',
  'RadioButton1', 'RadioButton2', 'RadioButton3', 'RadioButton4', 'Button6', 'RadioButton5', 'RadioButton6',
  'RadioButton7', 'RadioButton8', 'RadioButton9', 'Button10', 'RadioButton10', 'RadioButton11', 'Button7',
  'RadioButton12', 'RadioButton15', 'RadioButton13',
  'Button1', 'Button2', 'Button5', 'Button9', 'Button11',
  'StringGrid1', 'Button8',
  'Button12',
  'Button3', 'Button4',
];

// CSS font shorthand of a font description.
function CssFont(font) {
  return `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${font.px}px ${font.family}`;
}
