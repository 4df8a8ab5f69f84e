// The page's two arrangements: the compact column on portrait and narrow
// screens, the desktop window on landscape screens from 1024 pixels on,
// switched on resize; large touch targets and no sideways scrolling in the
// column; the same readouts and pixels in both; zoom allowed; pictures drawn
// smaller than their pixels resampled smoothly. In each engine of the table
// (web/tools/browser.mjs).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { CanvasHash, Dispatch, Engines, Idle, Launch, Open, Readouts, Visible } from '../tools/browser.mjs';

const program = process.env.SW_WEB_REFERENCE_PROGRAM;
const reference = program && fs.existsSync(program)
  ? JSON.parse(execFileSync(program, { encoding: 'utf8', maxBuffer: 64 << 20 }))
  : null;

const Frame = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(() => resolve()))));

// FNV-1a 32 of the surface export's pixels.
const SurfaceHash = (page) => page.evaluate(() => {
  const canvas = window.sternwippe.surfaceExport();
  const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let hash = 2166136261;
  for (let k = 0; k < bytes.length; ++k) hash = Math.imul(hash ^ bytes[k], 16777619) >>> 0;
  return [canvas.width, canvas.height, hash];
});

// What a student sees of the program's results: readouts, slider positions,
// the title, the checked entry and both canvases' pixels.
async function Results(page) {
  return {
    readouts: await Readouts(page),
    shown: await page.evaluate(() => ({
      sliders: [1, 2, 3, 4, 5].map((i) => document.getElementById(`ScrollBar${i}`).value),
      label4: document.getElementById('Label4').textContent,
      label9: document.getElementById('Label9').textContent,
      checked: document.querySelector('input[name=Planet]:checked').value,
    })),
    image1: await CanvasHash(page, 'Image1'),
    paintBox1: await CanvasHash(page, 'PaintBox1'),
  };
}

// The steps both arrangements are driven through.
const Steps = [
  { t: 'button', n: 12 }, { t: 'radio', n: 8 }, { t: 'button', n: 7 }, { t: 'slider', i: 3, p: 2500 },
  { t: 'slider', i: 1, p: 400 }, { t: 'button', n: 11 }, { t: 'radio', n: 11 }, { t: 'slider', i: 5, p: -20000 },
];

for (const engine of Engines) describe(engine.name, () => {
  let browser;
  let page;
  before(async () => {
    browser = await Launch(engine);
    page = await Open(browser);
  });
  after(async () => browser && browser.close());

  const Resize = async (width, height) => {
    await page.setViewport(width, height);
    await Frame(page);
  };
  // The page loaded again: a fresh program core, at the info page.
  const Restart = async () => {
    await page.evaluate(() => {
      window.sternwippeBeforeReload = true;
      setTimeout(() => location.reload(), 0);
    });
    for (let k = 0; ; ++k) {
      try {
        if (await page.evaluate(() => !window.sternwippeBeforeReload && !!(window.sternwippe && window.sternwippe.view()))) break;
      } catch (error) {
        // the old page is going away
      }
      if (k >= 300) throw new Error('the page did not load again');
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await Idle(page);
    await Frame(page);
  };
  const Click = async (id) => {
    await page.click(id);
    await Idle(page);
  };

  describe('which arrangement', () => {
    const cases = [
      ['phone, portrait', 390, 844, 'Compact'],
      ['tablet, portrait', 820, 1180, 'Compact'],
      ['small tablet, portrait', 768, 1024, 'Compact'],
      ['narrow window', 900, 700, 'Compact'],
      ['laptop', 1280, 800, 'Desktop'],
      ['1024 x 768', 1024, 768, 'Desktop'],
    ];
    for (const [name, width, height, want] of cases) {
      test(`${name} (${width} x ${height}): ${want}`, async () => {
        await Resize(width, height);
        const shown = await page.evaluate(() => {
          const box = (id) => document.getElementById(id).getBoundingClientRect();
          return { arrangement: window.sternwippe.arrangement(), compact: document.documentElement.classList.contains('compact'),
            width: document.documentElement.clientWidth, image1: box('Image1').toJSON(), paintBox1: box('PaintBox1').toJSON(),
            groups: [1, 2, 3, 4, 5].map((k) => box(`GroupBox${k}`).toJSON()) };
        });
        assert.equal(shown.arrangement, want);
        assert.equal(shown.compact, want === 'Compact');
        if (want === 'Compact') {
          // The diagram on top, nearly the full width; below it the
          // parameters, the results, the planets, control and exports.
          // (The column grows to twice its size at most.)
          const column = Math.min(shown.width, 2 * 390);
          assert.ok(shown.image1.width >= 0.9 * column, `the diagram ${shown.image1.width} wide of ${column}`);
          const tops = [shown.image1, ...shown.groups].map((r) => r.top);
          assert.deepEqual([...tops].sort((a, b) => a - b), tops, 'top to bottom in reading order');
          // The curve lies on the diagram's columns 40 .. 737 at its scale.
          const scale = shown.image1.width / 740;
          assert.ok(Math.abs(shown.paintBox1.left - (shown.image1.left + 40 * scale)) < 0.01);
          assert.ok(Math.abs(shown.paintBox1.height - shown.image1.height) < 0.01);
        }
      });
    }

    test('back to 1040 x 740: the desktop window where it stands on the desktop', async () => {
      await Resize(1040, 740);
      const shown = await page.evaluate(() => ['Image1', 'GroupBox3', 'Button4', 'ScrollBar5', 'RadioButton13Box']
        .map((id) => Object.values(document.getElementById(id).getBoundingClientRect().toJSON()).slice(0, 4)));
      assert.deepEqual(shown, [[8, 8, 740, 500], [752, 176, 265, 332], [890, 136, 103, 20], [216, 669, 409, 12],
        [768, 420, 113, 17]]);
    });
  });

  describe('the compact column', () => {
    before(async () => {
      if (await Visible(page, 'Panel3')) await Click('Button12');
      await Click('RadioButton1');
    });

    for (const [width, height] of [[390, 844], [820, 1180]]) {
      test(`every slider, radio button and button is a target at least 44 pixels high and wide: ${width} x ${height}`, async () => {
        await Resize(width, height);
        const Small = () => page.evaluate(() => {
          const small = [];
          for (const el of document.querySelectorAll('#Form1 input.slider, #Form1 label.radio, #Form1 button')) {
            const r = el.getBoundingClientRect();
            if (!r.width) continue; // not shown now
            if (r.height < 44 || r.width < 44) small.push(`${el.id || el.htmlFor}: ${r.width} x ${r.height}`);
          }
          return small;
        });
        assert.deepEqual(await Small(), []);
        await Click('Button6');
        assert.ok(await Visible(page, 'Button8'));
        assert.deepEqual(await Small(), [], 'with the data panel open');
        await Click('Button8');
      });
    }

    test('no sideways scrolling at 390 pixels; the page scrolls down', async () => {
      await Resize(390, 844);
      const shown = await page.evaluate(() => {
        const d = document.documentElement;
        scrollTo(100, 400);
        const by = [scrollX, scrollY];
        scrollTo(0, 0);
        return { scrollWidth: d.scrollWidth, clientWidth: d.clientWidth, by };
      });
      assert.ok(shown.scrollWidth <= shown.clientWidth, `${shown.scrollWidth} > ${shown.clientWidth}`);
      assert.deepEqual(shown.by, [0, 400]);
    });

    test('the slider\'s arrow buttons step and a press beside the thumb pages', async () => {
      await Resize(390, 844);
      await page.evaluate(() => document.getElementById('GroupBox1').scrollIntoView());
      const at = (x) => page.evaluate((fromLeft) => {
        const r = document.getElementById('ScrollBar1').getBoundingClientRect();
        return [fromLeft < 0 ? r.right + fromLeft : r.left + fromLeft, r.top + r.height / 2];
      }, x);
      const Value = () => page.evaluate(() => document.getElementById('Edit1').value);
      const before = await Value();
      for (const [x, step, what] of [[-20, 1, 'right arrow'], [-20, 1, 'right arrow'], [20, -1, 'left arrow'],
        [-60, 10, 'beside the thumb, right']]) {
        const from = Number((await Value()).replace(',', '.'));
        await page.mouseClick(...(await at(x)));
        await Idle(page);
        assert.equal(await Value(), (from + step / 1000).toFixed(3).replace('.', ','), what);
      }
      assert.notEqual(await Value(), before);
    });

    test('the data panel opens over the column, seen from its top, and closes', async () => {
      await Resize(390, 844);
      await page.evaluate(() => scrollTo(0, 900));
      await Click('Button6');
      const shown = await page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        return { scrollY, panel: box('Panel1').toJSON(), close: box('Button8').toJSON(), grid: box('StringGrid1Box').toJSON(),
          width: document.documentElement.clientWidth, rows: document.getElementById('StringGrid1').rows.length };
      });
      assert.equal(shown.scrollY, 0);
      assert.ok(shown.panel.left >= 0 && shown.panel.right <= shown.width + 0.5);
      assert.ok(shown.close.bottom <= 844 && shown.close.right <= shown.width + 0.5, '"X" in sight');
      assert.ok(shown.grid.right <= shown.width + 0.5 && shown.rows > 1, 'the table inside the column');
      // The planets below stay usable while it is open, and the page stays
      // where it is when one is chosen.
      await page.evaluate(() => document.getElementById('RadioButton2Box').scrollIntoView());
      const y = await page.evaluate(() => scrollY);
      assert.ok(y > 0);
      await Click('RadioButton2');
      assert.equal(await page.evaluate(() => scrollY), y);
      assert.ok(await Visible(page, 'Panel1'), 'the data panel, now of the planet chosen');
      await page.evaluate(() => scrollTo(0, 0));
      await Click('Button8');
      assert.ok(!(await Visible(page, 'Panel1')));
    });

    test('the info page lies over the column and "zum Programm" is in sight', async () => {
      await Resize(390, 844);
      await page.evaluate(() => scrollTo(0, 1500));
      await Click('Button5');
      const shown = await page.evaluate(() => ({ scrollY, button: document.getElementById('Button12').getBoundingClientRect().toJSON(),
        picture: document.getElementById('Image7').getBoundingClientRect().toJSON(), width: document.documentElement.clientWidth }));
      assert.equal(shown.scrollY, 0);
      assert.ok(shown.button.bottom <= 844 && shown.picture.right <= shown.width + 0.5);
      await Click('Button12');
    });
  });

  describe('the same results in both arrangements', () => {
    test('readouts, sliders, title and both canvases after each step, and the surface export', async () => {
      const Run = async (width, height) => {
        await Resize(width, height);
        await Restart();
        assert.equal(await page.evaluate(() => window.sternwippe.arrangement()), width < 1024 ? 'Compact' : 'Desktop');
        const seen = [];
        for (const ev of Steps) {
          await Dispatch(page, ev);
          await Idle(page);
          seen.push(await Results(page));
        }
        seen.push(await SurfaceHash(page));
        assert.deepEqual(await page.errors(), []);
        return seen;
      };
      const desktop = await Run(1280, 800);
      const compact = await Run(390, 844);
      assert.deepEqual(compact, desktop);
      assert.ok(desktop[3].image1 && desktop[3].paintBox1, 'a diagram and a curve were drawn');
    });

    test('every step of the desktop program\'s reference, shown in the compact column', { skip: !reference && 'no reference' }, async () => {
      await Resize(390, 844);
      await Restart();
      assert.equal(await page.evaluate(() => window.sternwippe.arrangement()), 'Compact');
      for (const step of reference.steps) {
        for (const ev of step.events) {
          await Dispatch(page, ev);
          await Idle(page);
        }
        assert.deepEqual(await Readouts(page), step.readouts, `${step.name}: readouts`);
        assert.equal(await CanvasHash(page, 'Image1'), step.picture, `${step.name}: Image1 pixels`);
        assert.equal(await CanvasHash(page, 'PaintBox1'), step.paintbox, `${step.name}: PaintBox1 pixels`);
      }
    });
  });

  describe('zoom and sharpness', () => {
    test('the viewport allows zoom', async () => {
      const content = await page.evaluate(() => document.querySelector('meta[name=viewport]').content);
      assert.doesNotMatch(content, /user-scalable\s*=\s*(no|0)|maximum-scale/);
    });

    // Browser zoom as the page sees it: the device pixel ratio grows by the
    // zoom, the viewport in CSS pixels shrinks by it (the getters replaced).
    const Zoomed = (zoom) => page.evaluate((by) => {
      const root = document.documentElement;
      const saved = window.sternwippeSaved = [[window, 'devicePixelRatio'], [window, 'innerWidth'],
        [window, 'innerHeight'], [root, 'clientWidth'], [root, 'clientHeight']]
        .map(([on, key]) => [on, key, Object.getOwnPropertyDescriptor(on, key)]);
      const values = saved.map(([on, key]) => on[key]);
      const scaled = values.map((value, k) => (k === 0 ? value * by : value / by));
      saved.forEach(([on, key], k) => Object.defineProperty(on, key, { configurable: true, get: () => scaled[k] }));
      dispatchEvent(new Event('resize'));
    }, zoom);
    const Unzoomed = () => page.evaluate(() => {
      for (const [on, key, descriptor] of window.sternwippeSaved) {
        delete on[key];
        if (descriptor) Object.defineProperty(on, key, descriptor);
      }
      dispatchEvent(new Event('resize'));
    });
    // The stage's width in device pixels, and whether the page scrolls.
    const Shown = () => page.evaluate(() => ({ arrangement: window.sternwippe.arrangement(),
      width: document.getElementById('Form1').getBoundingClientRect().width * window.devicePixelRatio,
      scrolls: document.documentElement.classList.contains('scrolls') }));

    // (The desktop window at a size where its width limits it.)
    for (const [name, width, height, zoom, arrangement] of [['desktop window', 1200, 900, 1.1, 'Desktop'],
      ['compact column', 390, 844, 1.25, 'Compact']]) {
      test(`browser zoom enlarges the ${name}, and the page then scrolls`, async () => {
        await Resize(width, height);
        // The page judges a zoom against the window size it saw last. Told
        // of the size as it is now, it does not depend on when the driver's
        // resize reached it (in WebKit that once made the zoom read as a
        // move to another screen).
        await page.evaluate(() => dispatchEvent(new Event('resize')));
        const before = await Shown();
        await Zoomed(zoom);
        await Frame(page);
        const zoomed = await Shown();
        await Unzoomed();
        const after = await Shown();
        assert.equal(zoomed.arrangement, arrangement);
        assert.ok(Math.abs(zoomed.width / before.width - zoom) < 0.01, `${before.width} -> ${zoomed.width} device pixels`);
        assert.ok(zoomed.scrolls);
        assert.deepEqual(after, before, 'back at the zoom of the start');
      });
    }

    test('a window moved to a screen of twice the pixel density keeps its size on the screen', async () => {
      await Resize(1280, 800);
      const before = await Shown();
      await page.evaluate(() => {
        const ratio = window.devicePixelRatio;
        window.sternwippeSaved = [[window, 'devicePixelRatio', Object.getOwnPropertyDescriptor(window, 'devicePixelRatio')]];
        Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: () => 2 * ratio });
        dispatchEvent(new Event('resize'));
      });
      const moved = await Shown();
      await Unzoomed();
      assert.ok(Math.abs(moved.width / before.width - 2) < 0.01, 'the same CSS size: twice the device pixels');
      assert.ok(!moved.scrolls);
    });

    test('at 1024 x 768 the pictures and the diagram drawn smaller than their pixels are smoothed, not thinned', async () => {
      await Resize(1024, 768);
      const shown = await page.evaluate(() => ({
        ratio: window.devicePixelRatio,
        scale: document.getElementById('Form1').getBoundingClientRect().width / 1040,
        rendering: ['Image1', 'PaintBox1', 'Image7', 'Image2'].map((id) => getComputedStyle(document.getElementById(id)).imageRendering),
      }));
      if (shown.ratio * shown.scale >= 1) return; // drawn at least at their pixel size
      assert.deepEqual(shown.rendering, ['auto', 'auto', 'auto', 'auto']);
    });

    test('enlarged, they keep hard pixel edges', async () => {
      await Resize(1600, 1100);
      const rendering = await page.evaluate(() => ['Image1', 'PaintBox1', 'Image7', 'Image2']
        .map((id) => getComputedStyle(document.getElementById(id)).imageRendering));
      assert.deepEqual(rendering, Array(4).fill('pixelated'));
      await Resize(1040, 740);
    });
  });

  test('no errors', async () => {
    assert.deepEqual(await page.errors(), []);
  });
});
