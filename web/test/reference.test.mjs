// The page against the desktop program: after every step of the reference
// table (all fourteen entries, suggestions, slider settings, curve widths,
// panels), the readouts, sliders, captions and panels equal the desktop's,
// and the diagram and curve canvases equal its pixels exactly; in each
// engine of the table (web/tools/browser.mjs).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { CanvasHash, Dispatch, Engines, Idle, Launch, Open, Readouts, Visible } from '../tools/browser.mjs';

const program = process.env.SW_WEB_REFERENCE_PROGRAM;
const reference = program && fs.existsSync(program)
  ? JSON.parse(execFileSync(program, { encoding: 'utf8', maxBuffer: 64 << 20 }))
  : null;

test('the reference table is there', { skip: !program && 'SW_WEB_REFERENCE_PROGRAM not set' }, () => {
  assert.ok(reference, `no reference from ${program}`);
  assert.ok(reference.steps.length > 40);
});

for (const engine of Engines) describe(engine.name, () => {
  let browser;
  let page;
  before(async () => {
    if (!reference) return;
    browser = await Launch(engine);
    page = await Open(browser);
  });
  after(async () => browser && browser.close());

  test('every step shows what the desktop program shows', { skip: !reference && 'no reference' }, async (t) => {
    for (const step of reference.steps) {
      // One event after the other, each shown before the next (as a person
      // sees "Daten " enabled before pressing it).
      for (const ev of step.events) {
        await Dispatch(page, ev);
        await Idle(page);
      }
      await t.test(step.name, async () => {
        assert.deepEqual(await Readouts(page), step.readouts, 'readouts Edit1 .. Edit7');
        const shown = await page.evaluate(() => ({
          sliders: [1, 2, 3, 4, 5].map((i) => Number(document.getElementById(`ScrollBar${i}`).value)),
          checked: Number(document.querySelector('input[name=Planet]:checked').value),
          label4: document.getElementById('Label4').textContent,
          massNames: ['ScrollBar4', 'Edit4'].map((id) => document.getElementById(id).getAttribute('aria-label')),
          label9: document.getElementById('Label9').textContent,
          edit8: document.getElementById('Edit8').value,
          button6Disabled: document.getElementById('Button6').disabled,
        }));
        assert.deepEqual(shown.sliders, step.sliders, 'slider positions');
        assert.equal(shown.checked, step.view.ChosenEntry, 'checked radio button');
        assert.equal(shown.label4, step.view.MassCaption, 'Label4');
        assert.deepEqual(shown.massNames, [step.view.MassName, step.view.MassName], 'the mass slider\'s name');
        assert.equal(shown.label9, step.view.Title, 'Label9');
        assert.equal(shown.edit8, step.view.OffsetText, 'Edit8');
        assert.equal(shown.button6Disabled, !step.view.DataButtonEnabled, 'Button6 enabled');
        for (const [id, key] of [['Panel1', 'DataPanelShown'], ['Panel3', 'InfoPanelShown'],
          ['Button6', 'DataButtonShown'], ['Button10', 'DiagramButtonShown']]) {
          assert.equal(await Visible(page, id), step.view[key], `${id} visible`);
        }
        const cards = await page.evaluate((entry) => entry === Entries.NoData ? null : [
          [...document.querySelectorAll('#Panel1 img')].filter((card) => !card.hidden).map((card) => card.id),
          Layout.filter((item) => item.card && item.entry === entry).map((item) => item.id)], step.view.CardEntry);
        if (cards) assert.deepEqual(cards[0], cards[1], 'the entry\'s info card, alone on the data panel');
        assert.equal(await CanvasHash(page, 'Image1'), step.picture, 'Image1 pixels');
        assert.equal(await CanvasHash(page, 'PaintBox1'), step.paintbox, 'PaintBox1 pixels');
        if (step.table) {
          const table = await page.evaluate(() => [...document.getElementById('StringGrid1').rows]
            .map((row) => [...row.cells].map((cell) => cell.textContent)));
          assert.deepEqual(table, step.table, 'StringGrid1');
        }
      });
    }
    assert.deepEqual(await page.errors(), []);
  });

  test('the diagram export carries the desktop\'s caption at (4, 10)', { skip: !reference && 'no reference' }, async () => {
    const { width, height, hash } = reference.caption;
    const shown = await page.evaluate(({ w, h }) => {
      const canvas = window.sternwippe.diagramExport();
      const bytes = canvas.getContext('2d').getImageData(4, 10, w, h).data;
      let value = 2166136261;
      for (let k = 0; k < bytes.length; ++k) value = Math.imul(value ^ bytes[k], 16777619) >>> 0;
      return [canvas.width, canvas.height, value];
    }, { w: width, h: height });
    assert.deepEqual(shown, [700, 500, hash]);
  });
});
