// The page as a person uses it: layout and names, keyboard, touch, the
// coalescing of slider moves, panels and buttons, the exports and their
// refusal message, offline use from file://. In each engine of the table
// (web/tools/browser.mjs); a step an engine cannot take skips there.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { CanvasHash, Engines, Idle, Launch, Open, Readouts, Reloaded, Visible } from '../tools/browser.mjs';

for (const engine of Engines) describe(engine.name, () => {
  let browser;
  let page;
  before(async () => {
    browser = await Launch(engine);
    page = await Open(browser);
  });
  after(async () => browser && browser.close());

  const Rect = (id) => page.evaluate((elementId) => {
    const el = document.getElementById(elementId);
    const host = el.closest('label.radio, div.grid') || el;
    const r = host.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height].map((v) => Math.round(v));
  }, id);
  const Value = (id) => page.evaluate((elementId) => document.getElementById(elementId).value, id);
  const Click = async (id) => {
    await page.click(id);
    await Idle(page);
  };
  const Key = async (key) => {
    await page.press(key);
    await Idle(page);
  };

  describe('layout', () => {
    test('controls stand where the desktop window has them (window coordinates)', async () => {
      const expected = {
        Image1: [8, 8, 740, 500], PaintBox1: [48, 8, 698, 500],
        GroupBox1: [8, 512, 740, 193], GroupBox2: [752, 512, 265, 193], GroupBox3: [752, 176, 265, 332],
        GroupBox4: [752, 8, 265, 97], GroupBox5: [752, 107, 265, 65],
        ScrollBar3: [216, 541, 409, 12], ScrollBar5: [216, 669, 409, 12], Edit3: [640, 538, 65, 19],
        Edit7: [824, 557, 105, 26], Edit5: [840, 672, 73, 19],
        RadioButton1: [768, 228, 113, 17], RadioButton5: [896, 420, 113, 17],
        Button6: [768, 464, 97, 24], Button7: [880, 458, 121, 33], Button1: [776, 32, 105, 17],
        Button3: [770, 136, 103, 20], Button4: [890, 136, 103, 20],
        Panel3: [8, 8, 1017, 697], Image7: [16, 16, 1000, 650], Button12: [456, 672, 153, 25],
        Panel2: [320, 16, 121, 25],
      };
      for (const [id, bounds] of Object.entries(expected)) assert.deepEqual(await Rect(id), bounds, id);
    });

    test('designer names, kinds and the desktop\'s ranges', async () => {
      const kinds = await page.evaluate(() => {
        const kind = (id) => {
          const el = document.getElementById(id);
          return el ? `${el.tagName.toLowerCase()}${el.type ? `:${el.type}` : ''}` : null;
        };
        const ids = [...Array(5)].map((_, k) => `ScrollBar${k + 1}`)
          .concat([...Array(7)].map((_, k) => `Edit${k + 1}`))
          .concat([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15].map((n) => `RadioButton${n}`))
          .concat([...Array(12)].map((_, k) => `Button${k + 1}`))
          .concat(['Panel1', 'Panel3', 'Label4', 'Label9', 'StringGrid1', 'Image1', 'PaintBox1'])
          .concat([2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15].map((n) => `Image${n}`));
        return Object.fromEntries(ids.map((id) => [id, kind(id)]));
      });
      for (const [id, k] of Object.entries(kinds)) {
        const want = /^ScrollBar/.test(id) ? 'input:range' : /^Edit/.test(id) ? 'input:text'
          : /^RadioButton/.test(id) ? 'input:radio' : /^Button/.test(id) ? 'button:button'
            : id === 'StringGrid1' ? 'table' : /^(Image1|PaintBox1)$/.test(id) ? 'canvas'
              : /^Image/.test(id) ? 'img' : /^Label/.test(id) ? 'span' : 'div';
        assert.equal(k, want, id);
      }
      const ranges = await page.evaluate(() => [1, 2, 3, 4, 5].map((i) => {
        const s = document.getElementById(`ScrollBar${i}`);
        return [Number(s.min), Number(s.max), Number(s.value), Number(s.dataset.arrowStep), Number(s.dataset.pageStep)];
      }));
      assert.deepEqual(ranges, [[0, 950, 0, 1, 10], [0, 3600, 0, 1, 10], [100, 120000, 4000, 1, 100],
        [100, 15000, 1000, 1, 10], [-900000, 600000, 0, 200, 1000]]);
      assert.ok(await page.evaluate(() => [1, 2, 3, 4, 5, 6, 7].every((k) => document.getElementById(`Edit${k}`).readOnly)));
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    });

    test('accessible names are the desktop\'s', async () => {
      const names = await page.evaluate(() => Object.fromEntries(['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4',
        'ScrollBar5', 'Edit7', 'Edit6', 'Edit5', 'Button1', 'Button3', 'Button4', 'Button6', 'Button8', 'StringGrid1',
        'Image1', 'PaintBox1', 'Image7'].map((id) => {
        const el = document.getElementById(id);
        return [id, el.getAttribute('aria-label') || el.getAttribute('alt')];
      })));
      assert.deepEqual(names, {
        ScrollBar1: 'Exzentrizität', ScrollBar2: 'Periastronwinkel (Grad)', ScrollBar3: 'Umlaufzeit T (Tage)',
        ScrollBar4: 'Planetenmasse (MJupiter)', ScrollBar5: 'Offset-Zeit', Edit7: 'Summe der Abweichungsquadrate',
        Edit6: 'große Halbachse (in AU)', Edit5: 'Geschwindigkeitsamplitude (m/s)', Button1: 'Kurve aus',
        Button3: 'Diagramm in die Zwischenablage', Button4: 'Oberfäche in die Zwischenablage', Button6: 'Daten',
        Button8: 'Daten schließen', StringGrid1: 'Messwerte',
        Image1: 'Diagramm: Radialgeschwindigkeit (m/s) über der Zeit (Tage)',
        PaintBox1: 'Diagramm: Messwerte und Geschwindigkeitskurve',
        Image7: 'Erklärung: Kurvenanpassung mit der Radialgeschwindigkeitsmethode',
      });
    });

    // (Portrait screens get the compact column, which scrolls: arrangement.test.mjs.)
    for (const [name, width, height] of [['1024 x 768', 1024, 768], ['tablet, landscape', 1180, 820],
      ['projector', 1920, 1080]]) {
      test(`fits without scrolling: ${name}`, async () => {
        await page.setViewport(width, height);
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        const fit = await page.evaluate(() => {
          const r = document.getElementById('Form1').getBoundingClientRect();
          const d = document.documentElement;
          return { inside: r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5,
            scroll: d.scrollWidth > innerWidth || d.scrollHeight > innerHeight, scale: r.width / 1040 };
        });
        const moved = await page.evaluate(() => {
          scrollTo(100, 100);
          const by = [scrollX, scrollY];
          scrollTo(0, 0);
          return by;
        });
        assert.deepEqual(moved, [0, 0], 'the page does not move');
        assert.ok(fit.inside, 'the layout lies inside the window');
        assert.ok(!fit.scroll, 'no scrolling');
        assert.ok(fit.scale > 0.5, 'the layout fills the window');
        await page.setViewport(1040, 740);
      });
    }

    test('the fonts are the bundled ones and no request left the page', async () => {
      assert.ok(await page.evaluate(() => document.fonts.check('bold 13px SwSans') && document.fonts.check('15px SwRounded')));
      assert.deepEqual(page.blocked, []);
      assert.deepEqual(await page.errors(), []);
    });
  });

  describe('use', () => {
    test('start: the info page; "zum Programm" computes the first curve', async () => {
      assert.ok(await Visible(page, 'Panel3'));
      assert.ok(await Visible(page, 'Image7'));
      await Click('Button12');
      assert.ok(!(await Visible(page, 'Panel3')));
      assert.deepEqual(await Readouts(page), ['0,000', '0,0', '4,000', '1,000', '103,26', '0,0549', '           ']);
    });

    test('keyboard on a slider (WAI-ARIA): Right and Up raise, Left and Down lower, pages, Home and End', async () => {
      await page.focus('ScrollBar1');
      const cases = [['ArrowRight', '0,001'], ['ArrowUp', '0,002'], ['ArrowDown', '0,001'], ['ArrowLeft', '0,000'],
        ['ArrowLeft', '0,000'], ['ArrowDown', '0,000'], ['PageUp', '0,010'], ['PageDown', '0,000'], ['PageDown', '0,000'],
        ['End', '0,950'], ['ArrowUp', '0,950'], ['Home', '0,000']];
      for (const [key, shown] of cases) {
        await Key(key);
        assert.equal(await Value('Edit1'), shown, key);
      }
      await page.focus('ScrollBar5');
      await Key('ArrowRight');
      assert.equal(await Value('ScrollBar5'), '200');
      await Key('PageUp');
      assert.equal(await Value('ScrollBar5'), '1200');
      await Key('ArrowDown');
      assert.equal(await Value('ScrollBar5'), '1000');
      await Key('Home');
      assert.equal(await Value('ScrollBar5'), '-900000');
      await Key('End');
      await Key('Home');
      await page.evaluate(() => {
        const s = document.getElementById('ScrollBar5');
        s.value = '0';
        s.dispatchEvent(new Event('input'));
      });
      await Idle(page);
    });

    test('mouse on a slider: the arrow buttons step, a click beside the thumb pages', async () => {
      const at = (id, x) => page.evaluate(({ sliderId, fromLeft }) => {
        const r = document.getElementById(sliderId).getBoundingClientRect();
        return [fromLeft < 0 ? r.right + fromLeft : r.left + fromLeft, r.top + r.height / 2];
      }, { sliderId: id, fromLeft: x });
      const cases = [[6, '0,000', 'left arrow at the minimum'], [-6, '0,001', 'right arrow'], [-6, '0,002', 'right arrow'],
        [-60, '0,012', 'beside the thumb, right'], [6, '0,011', 'left arrow'], ['End'], [30, '0,940', 'beside the thumb, left'],
        [-15, '0,950', 'beside the thumb, right, up to the maximum']];
      for (const [x, shown, what] of cases) {
        if (x === 'End') {
          await page.focus('ScrollBar1');
          await Key('End');
          continue;
        }
        await page.mouseClick(...(await at('ScrollBar1', x)));
        await Idle(page);
        assert.equal(await Value('Edit1'), shown, what);
      }
      await page.focus('ScrollBar1');
      await Key('Home');
    });

    test('Tab goes through the controls in the desktop\'s order', async () => {
      await page.focus('ScrollBar1');
      const order = [];
      for (let k = 0; k < 20; ++k) {
        await page.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(order, ['ScrollBar2', 'ScrollBar3', 'ScrollBar4', 'ScrollBar5', 'Edit1', 'Edit2',
        'Edit3', 'Edit4', 'Edit6', 'Edit7', 'Edit5', 'RadioButton5', 'Button7', 'Button1', 'Button2', 'Button5',
        'Button9', 'Button11', 'Button3', 'Button4']);
      const mark = await page.evaluate(() => {
        const style = getComputedStyle(document.activeElement);
        return style.outlineStyle !== 'none' || style.boxShadow !== 'none';
      });
      assert.ok(mark, 'a visible focus mark');
    });

    test('Enter and Space press buttons', async () => {
      await page.focus('Button5');
      await Key('Enter');
      assert.ok(await Visible(page, 'Panel3'), 'Info by Enter');
      await page.focus('Button12');
      await Key('Space');
      assert.ok(!(await Visible(page, 'Panel3')), 'zum Programm by Space');
    });

    test('a planet, its data panel and its table, "X" and "Vorschlag"', async () => {
      await Click('RadioButton1');
      assert.equal(await page.evaluate(() => document.getElementById('Button6').disabled), false);
      await Click('Button6');
      assert.ok(await Visible(page, 'Panel1'));
      assert.ok(await Visible(page, 'Button10'));
      assert.ok(!(await Visible(page, 'Button6')));
      assert.ok(await Visible(page, 'Image2'));
      const rows = await page.evaluate(() => [...document.getElementById('StringGrid1').rows]
        .map((row) => [...row.cells].map((cell) => cell.textContent)));
      assert.deepEqual(rows[0], ['', 'Zeit (Tage)', 'Radialgeschwindigkeit (m/s)', 'Messfehler (m/s)']);
      assert.ok(rows.length > 2 && rows.slice(1).every((row, k) => row[0] === String(k + 1) && row[2] !== ''),
        'one row per measurement, numbered');
      await page.focus('Button11');
      const order = [];
      for (let k = 0; k < 3; ++k) {
        await page.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(order, ['StringGrid1', 'Button8', 'Button3'], 'Tab through the data panel');
      await Click('Button8');
      assert.ok(!(await Visible(page, 'Panel1')));
      assert.ok(await Visible(page, 'Button6'));
      await Click('Button7');
      assert.notEqual((await Value('Edit7')).trim(), '', 'the fit after the suggestion');
      assert.notEqual(await CanvasHash(page, 'PaintBox1'), null, 'the curve is shown');
      await Click('Button1');
      assert.equal(await CanvasHash(page, 'PaintBox1'), null, '"Kurve --> aus" removes it');
      await Click('Button11');
      assert.notEqual(await CanvasHash(page, 'PaintBox1'), null, '"Kurve --> fett" draws it');
    });

    test('a fast drag queues no work: the last position is the one shown', async () => {
      const before = await page.evaluate(() => window.sternwippe.view().PipelineRuns);
      await page.evaluate(() => {
        const s = document.getElementById('ScrollBar3');
        for (let p = 100000; p <= 120000; p += 100) {
          s.value = String(p);
          s.dispatchEvent(new Event('input'));
        }
      });
      await Idle(page);
      assert.equal(await Value('Edit3'), '120,000');
      assert.equal(await Value('ScrollBar3'), '120000');
      const runs = (await page.evaluate(() => window.sternwippe.view().PipelineRuns)) - before;
      assert.ok(runs >= 1 && runs <= 5, `${runs} runs for 201 positions`);
    });

    test('the curve shown after many small moves equals the curve shown after one jump', async () => {
      // Each answer carries only the part of the overlay that changed; the
      // canvas, patched over many small moves, must equal the one reached
      // by a few jumps (each patched differently; the reference test
      // compares the canvas with the desktop's pixels).
      const Move = (i, p) => page.evaluate(({ n, position }) => {
        const s = document.getElementById(`ScrollBar${n}`);
        s.value = String(position);
        s.dispatchEvent(new Event('input'));
        return window.sternwippe.whenIdle();
      }, { n: i, position: p });
      const Position = async (i) => Number(await Value(`ScrollBar${i}`));
      const targets = {};
      for (const [i, steps] of [[4, 40], [2, 30], [5, 25], [1, 8]]) {
        const start = await Position(i);
        const max = Number(await page.evaluate((n) => document.getElementById(`ScrollBar${n}`).max, i));
        const direction = start + steps <= max ? 1 : -1;
        for (let k = 1; k <= steps; ++k) await Move(i, start + direction * k);
        targets[i] = start + direction * steps;
      }
      const stepped = await CanvasHash(page, 'PaintBox1');
      assert.notEqual(stepped, null, 'the curve is shown');
      for (const i of [4, 2, 5, 1]) await Move(i, Number(await page.evaluate((n) => document.getElementById(`ScrollBar${n}`).min, i)));
      assert.notEqual(await CanvasHash(page, 'PaintBox1'), stepped, 'the curve moved away');
      for (const i of [1, 5, 2, 4]) await Move(i, targets[i]);
      assert.equal(await CanvasHash(page, 'PaintBox1'), stepped);
    });

    test('touch: tap a planet, drag a slider', { skip: !engine.touch && 'this driver sends no touch events' }, async () => {
      await page.tap(...(await page.evaluate(() => {
        const r = document.getElementById('RadioButton3Box').getBoundingClientRect();
        return [r.left + 6, r.top + r.height / 2];
      })));
      await Idle(page);
      assert.ok(await page.evaluate(() => document.getElementById('RadioButton3').checked));
      const [x0, y, x1] = await page.evaluate(() => {
        const r = document.getElementById('ScrollBar4').getBoundingClientRect();
        const s = document.getElementById('ScrollBar4');
        const at = r.left + 1 + 12 + 13 + ((Number(s.value) - 100) / 14900) * (r.width - 2 - 24 - 26);
        return [at, r.top + r.height / 2, r.right + 40];
      });
      await page.touchDrag([...Array(11)].map((_, k) => [x0 + ((x1 - x0) * k) / 10, y]));
      await Idle(page);
      assert.equal(await Value('ScrollBar4'), '15000');
      assert.equal(await Value('Edit4'), '15,000');
    });
  });

  describe('screen readers', () => {
    // Each slider's spoken value: its readout's text with the unit; the
    // offset slider (no readout) its time in days, a position being 10 s for
    // HD 80606 (RadioButton8) and 1 s for the others.
    const Spoken = () => page.evaluate(() => [1, 2, 3, 4, 5].map((i) => document.getElementById(`ScrollBar${i}`)
      .getAttribute('aria-valuetext')));
    const SetSliders = (positions) => page.evaluate((list) => list.forEach(([i, p]) => {
      const slider = document.getElementById(`ScrollBar${i}`);
      slider.value = String(p);
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    }), positions);
    const cases = [
      ['Kepler 5b, the suggestion', 'RadioButton1', [[3, 3546], [4, 2120], [1, 0], [2, 0], [5, -139430]],
        ['0,000', '0,0 Grad', '3,546 Tage', '2,120 Jupitermassen', '-1,614 Tage']],
      ['Gliese 581 c, Earth masses', 'RadioButton11', [[1, 950], [2, 3600], [3, 120000], [4, 100], [5, 600000]],
        ['0,950', '360,0 Grad', '120,000 Tage', '0,100 Erdmassen', '6,944 Tage']],
      ['HD 80606, ten seconds a step', 'RadioButton8', [[1, 7], [2, 1234], [3, 100], [4, 15000], [5, -900000]],
        ['0,007', '123,4 Grad', '0,100 Tage', '15,000 Jupitermassen', '-104,167 Tage']],
    ];
    for (const [name, radio, positions, spoken] of cases) {
      test(`aria-valuetext: ${name}`, async () => {
        await Click(radio);
        await SetSliders(positions);
        // Said at once, before the core has answered, and the same once it has.
        assert.deepEqual(await Spoken(), spoken, 'at once');
        await Idle(page);
        assert.deepEqual(await Spoken(), spoken);
        const readouts = await Readouts(page);
        assert.deepEqual((await Spoken()).slice(0, 4).map((text) => text.split(' ')[0]), readouts.slice(0, 4),
          'the readouts\' texts');
      });
    }

    test('aria-valuetext follows the keys', async () => {
      await page.focus('ScrollBar2');
      await Key('Home');
      await Key('ArrowRight');
      assert.equal(await page.evaluate(() => document.getElementById('ScrollBar2').getAttribute('aria-valuetext')),
        '0,1 Grad');
      await Key('Home');
    });
  });

  describe('exports', () => {
    // Each engine's own answer: Chromium writes the picture and reads it back;
    // Firefox and WebKit write it, but headless Firefox keeps no pictures and
    // WebKit's clipboard.read() waits for a paste tap, so no reading back.
    test(`"Diagramm" and "Oberfäche" put PNG pictures of 700 x 500 and 1040 x 740 on the clipboard (${engine.clipboardImage})`, async () => {
      await page.grantClipboard();
      for (const [button, width, height] of [['Button3', 700, 500], ['Button4', 1040, 740]]) {
        await Click(button);
        const last = await page.evaluate(() => window.sternwippe.lastExport());
        assert.deepEqual([last.width, last.height], [width, height], button);
        assert.equal(last.clipboard, engine.clipboardImage !== 'refused', `${button}: on the clipboard`);
        assert.equal(await Visible(page, 'Message'), engine.clipboardImage === 'refused', `${button}: the message`);
        if (engine.clipboardImage === 'read') {
          const size = await page.evaluate(async () => {
            const [item] = await navigator.clipboard.read();
            const bitmap = await createImageBitmap(await item.getType('image/png'));
            return [bitmap.width, bitmap.height];
          });
          assert.deepEqual(size, [width, height], button);
        }
        if (engine.clipboardImage === 'refused') await Click('MessageOk');
      }
    });

    test('the diagram export starts at the velocity axis and carries "Rv (m/s) "', async () => {
      const pixels = await page.evaluate(() => {
        const canvas = window.sternwippe.diagramExport();
        const ctx = canvas.getContext('2d');
        const at = (x, y) => [...ctx.getImageData(x, y, 1, 1).data].slice(0, 3);
        let dark = 0;
        const box = ctx.getImageData(4, 10, 40, 13).data;
        for (let k = 0; k < box.length; k += 4) if (box[k] < 128) ++dark;
        return { axis: at(0, 100), background: at(3, 12), dark };
      });
      assert.deepEqual(pixels.axis, [0, 0, 0], 'column 0 is the velocity axis');
      assert.deepEqual(pixels.background, [238, 238, 238]);
      assert.ok(pixels.dark > 20, 'the caption is written');
    });

    test('where the browser refuses, a German message offers the picture as a download', async () => {
      const readouts = await Readouts(page);
      await page.evaluate(() => {
        navigator.clipboard.write = () => Promise.reject(new DOMException('verweigert', 'NotAllowedError'));
      });
      await Click('Button3');
      assert.ok(await Visible(page, 'Message'));
      assert.match(await page.evaluate(() => document.getElementById('MessageText').textContent), /Zwischenablage/);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'MessageOk');
      // The offered file, as the link holds it.
      const [name, bytes] = await page.evaluate(async () => {
        const link = document.getElementById('MessageDownload');
        return [link.download, [...new Uint8Array(await (await fetch(link.href)).arrayBuffer())]];
      });
      const checkPng = (png, what) => {
        assert.equal(png.toString('latin1', 1, 4), 'PNG', what);
        assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [700, 500], what);
      };
      assert.equal(name, 'sternwippe-diagramm.png');
      checkPng(Buffer.from(bytes), 'the link');
      if (engine.download) {
        const [downloaded, png] = await page.download('MessageDownload');
        assert.equal(downloaded, 'sternwippe-diagramm.png');
        checkPng(png, 'the download');
      }
      await Click('MessageOk');
      assert.ok(!(await Visible(page, 'Message')));
      assert.deepEqual(await Readouts(page), readouts, 'nothing else changes');
    });
  });

  describe('end', () => {
    test('"Ende" ends the program; later events change nothing', async () => {
      await Click('Button2');
      assert.ok(await Visible(page, 'Closed'));
      const readouts = await Readouts(page);
      await page.evaluate(() => {
        const s = document.getElementById('ScrollBar3');
        s.value = '5000';
        s.dispatchEvent(new Event('input'));
        document.getElementById('Button5').click();
      });
      await Idle(page);
      assert.deepEqual(await Readouts(page), readouts, 'no readout changes');
      assert.ok(!(await Visible(page, 'Panel3')), '"Info" does nothing');
      assert.deepEqual(await page.errors(), []);
      assert.deepEqual(page.blocked, []);
    });

    test('"Neu starten" in the end message starts the program again, at the info page', async () => {
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Restart', 'the end message takes the focus');
      assert.equal(await page.evaluate(() => document.getElementById('Restart').textContent), 'Neu starten');
      await page.click('Restart');
      await Reloaded(page);
      assert.ok(!(await Visible(page, 'Closed')));
      assert.ok(await Visible(page, 'Panel3'), 'the info page, as at start');
      await Click('Button12');
      assert.deepEqual(await Readouts(page), ['0,000', '0,0', '4,000', '1,000', '103,26', '0,0549', '           ']);
      assert.deepEqual(await page.evaluate(() => window.sternwippeErrors), []);
    });
  });
});
