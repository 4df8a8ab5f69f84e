// The page's keyboard never acts unseen: the tab stops a panel covers take no
// focus and no keys, Tab follows the document (no positive tabindex) in the
// desktop's order, an opened panel takes the focus and gives it back, Escape
// closes the data panel, and the message box is modal. In each engine of the
// table (web/tools/browser.mjs).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { Engines, Idle, Launch, Open, Readouts, Visible } from '../tools/browser.mjs';

// The tab stops with a planet chosen and no panel open, in the desktop's
// order: of the radio buttons only the checked one.
const ProgramStops = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4', 'ScrollBar5', 'Edit1', 'Edit2',
  'Edit3', 'Edit4', 'Edit6', 'Edit7', 'Edit5', 'RadioButton1', 'Button6', 'Button7', 'Button1', 'Button2',
  'Button5', 'Button9', 'Button11', 'Button3', 'Button4'];

for (const engine of Engines) describe(engine.name, () => {
  let browser;
  let page;
  before(async () => {
    browser = await Launch(engine);
    page = await Open(browser);
    // Two buttons of the test's own before and after the page's controls:
    // Tab goes from one to the other through the page without ever leaving
    // the document for the browser's own controls.
    await page.evaluate(() => {
      const Sentinel = (id) => Object.assign(document.createElement('button'), { id, type: 'button',
        style: 'position: fixed; left: 0; top: 0; width: 1px; height: 1px; opacity: 0' });
      document.body.prepend(Sentinel('TestStart'));
      document.body.append(Sentinel('TestEnd'));
    });
  });
  after(async () => browser && browser.close());

  const Active = () => page.evaluate(() => document.activeElement && document.activeElement.id);
  const Key = async (key) => {
    await page.press(key);
    await Idle(page);
  };
  const Click = async (id) => {
    await page.click(id);
    await Idle(page);
  };
  // The controls Tab reaches, in order, from the test's button before the
  // page to the one after it.
  const TabStops = async () => {
    await page.focus('TestStart');
    const stops = [];
    for (let k = 0; k < 80; ++k) {
      await page.press('Tab');
      const id = await Active();
      if (id === 'TestEnd') return stops;
      stops.push(id);
    }
    throw new Error(`Tab never reached the end: ${stops.join(' ')}`);
  };
  // Focus by a script: refused by a control that takes no focus. (The body
  // is never blurred: Firefox would take the focus from the whole page.)
  const TryFocus = (id) => page.evaluate((elementId) => {
    if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
    document.getElementById(elementId).focus();
    return document.activeElement.id === elementId;
  }, id);
  const Sliders = () => page.evaluate(() => [1, 2, 3, 4, 5].map((i) => document.getElementById(`ScrollBar${i}`).value));

  test('no positive tabindex: the document gives the order', async () => {
    const positive = await page.evaluate(() => [...document.querySelectorAll('[tabindex]')]
      .filter((el) => el.tabIndex > 0).map((el) => el.id));
    assert.deepEqual(positive, []);
  });

  test('at start Tab reaches only the info panel\'s "zum Programm"', async () => {
    assert.deepEqual(await TabStops(), ['Button12']);
  });

  test('the controls beneath the info panel take no focus, and their keys change nothing', async () => {
    const sliders = await Sliders();
    for (const id of ['ScrollBar1', 'ScrollBar5', 'Edit7', 'RadioButton5', 'Button2', 'Button3']) {
      assert.equal(await TryFocus(id), false, id);
    }
    // The focus nowhere, as after a click on the info page: End and Enter
    // reach no slider and no "Ende".
    await TryFocus('ScrollBar3');
    for (const key of ['End', 'Home', 'ArrowUp', 'PageUp', 'Enter', 'Space']) await Key(key);
    assert.deepEqual(await Sliders(), sliders);
    assert.ok(await Visible(page, 'Panel3'));
    assert.ok(!(await Visible(page, 'Closed')), '"Ende" was not pressed');
    assert.equal(await page.evaluate(() => window.sternwippe.view().PipelineRuns), 0);
  });

  test('"zum Programm" by Enter: the focus goes to "Info"', async () => {
    await page.focus('Button12');
    await Key('Enter');
    assert.ok(!(await Visible(page, 'Panel3')));
    assert.equal(await Active(), 'Button5');
  });

  test('with a planet, Tab goes through every shown control in the desktop\'s order', async () => {
    await Click('RadioButton1');
    assert.deepEqual(await TabStops(), ProgramStops);
  });

  const panels = [
    ['"Info" opens on "zum Programm"', 'Button5', 'Button12'],
    ['"zum Programm" gives it back to "Info"', 'Button12', 'Button5'],
    ['"Daten " opens on the table', 'Button6', 'StringGrid1'],
    ['"X" gives it back to "Daten "', 'Button8', 'Button6'],
    ['"Daten " again', 'Button6', 'StringGrid1'],
    ['"Diagramm" gives it back to "Daten "', 'Button10', 'Button6'],
  ];
  for (const [name, button, focused] of panels) {
    test(`the focus goes to the panel and back: ${name}`, async () => {
      await page.focus(button);
      await Key('Enter');
      assert.equal(await Active(), focused);
    });
  }

  test('Escape closes the data panel and gives the focus back to "Daten "', async () => {
    for (const from of ['StringGrid1', 'Button8', 'ScrollBar2']) {
      await page.focus('Button6');
      await Key('Enter');
      assert.ok(await Visible(page, 'Panel1'), from);
      await page.focus(from);
      const sliders = await Sliders();
      await Key('Escape');
      assert.ok(!(await Visible(page, 'Panel1')), from);
      assert.equal(await Active(), 'Button6', from);
      assert.deepEqual(await Sliders(), sliders, `${from}: Escape moves no slider`);
    }
    // With no data panel Escape does nothing.
    const readouts = await Readouts(page);
    await Key('Escape');
    assert.deepEqual(await Readouts(page), readouts);
    assert.ok(await Visible(page, 'Button6'));
  });

  describe('the message box is modal', () => {
    const Refuse = () => page.evaluate(() => {
      navigator.clipboard.write = () => Promise.reject(new DOMException('verweigert', 'NotAllowedError'));
    });
    const OpenBox = async () => {
      await page.focus('Button3');
      await Key('Enter');
      assert.ok(await Visible(page, 'Message'));
      assert.equal(await Active(), 'MessageOk');
    };

    test('Tab goes round inside it', async () => {
      await Refuse();
      await OpenBox();
      const visited = [];
      for (let k = 0; k < 5; ++k) {
        await page.press('Tab');
        visited.push(await Active());
      }
      assert.deepEqual(visited, ['MessageDownload', 'MessageOk', 'MessageDownload', 'MessageOk', 'MessageDownload']);
    });

    test('a click behind it does nothing', async () => {
      const [x, y] = await page.evaluate(() => {
        const r = document.getElementById('Button5').getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
      });
      await page.mouseClick(x, y);
      await Idle(page);
      assert.ok(!(await Visible(page, 'Panel3')), '"Info" was not pressed');
      assert.ok(await Visible(page, 'Message'));
      assert.equal(await TryFocus('Button5'), false, 'nothing behind it takes the focus');
    });

    test('Escape closes it and the export button gets the focus back', async () => {
      await page.focus('MessageOk');
      await Key('Escape');
      assert.ok(!(await Visible(page, 'Message')));
      assert.equal(await Active(), 'Button3');
      assert.ok(await Visible(page, 'Button6'), 'Escape went to the box only');
    });

    test('Enter closes it', async () => {
      await OpenBox();
      await Key('Enter');
      assert.ok(!(await Visible(page, 'Message')));
      assert.equal(await Active(), 'Button3');
      // The page behind it works again.
      await page.focus('Button5');
      await Key('Enter');
      assert.ok(await Visible(page, 'Panel3'));
      await Key('Enter');
    });
  });

  test('after "Ende" only "Neu starten" takes the focus', async () => {
    await page.focus('Button2');
    await Key('Enter');
    assert.ok(await Visible(page, 'Closed'));
    assert.equal(await Active(), 'Restart');
    assert.deepEqual(await TabStops(), ['Restart']);
  });

  test('no errors', async () => {
    assert.deepEqual(await page.errors(), []);
  });
});
