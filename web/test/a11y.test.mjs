// The page as screen readers meet it: the spoken results (a polite live
// region that speaks once a recompute has settled, not at every step of a
// drag), the star cards' facts and the diagram's description as text, names
// that contain the visible captions, and axe-core's checks in the main
// states (the explanatory page's text: infotext.test.mjs). In each engine of the table (web/tools/browser.mjs).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { Engines, Idle, Launch, Open, Readouts, Visible } from '../tools/browser.mjs';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const program = process.env.SW_WEB_REFERENCE_PROGRAM;
const reference = program && fs.existsSync(program)
  ? JSON.parse(execFileSync(program, { encoding: 'utf8', maxBuffer: 64 << 20 }))
  : null;

// The violations of serious or critical impact that are left, each with the
// reason and the elements it may concern; any other one fails the test.
const Exceptions = {};

// The line the live region speaks for the readouts Edit1 .. Edit7.
const ResultsLine = (r) => [['Summe der Abweichungsquadrate', r[6], ''], ['Geschwindigkeitsamplitude', r[4], ' m/s'],
  ['große Halbachse', r[5], ' AU']].filter(([, text]) => text.trim()).map(([caption, text, unit]) =>
  `${caption} ${text.trim()}${unit}`).join('; ');

const Pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Longer than the page's quiet time before it speaks.
const Settle = 900;

for (const engine of Engines) describe(engine.name, () => {
  let browser;
  let page;
  before(async () => {
    browser = await Launch(engine);
    page = await Open(browser);
    // Every text the live region takes, in order.
    await page.evaluate(() => {
      window.spokenLines = [];
      const region = document.getElementById('Spoken');
      new MutationObserver(() => {
        if (region.textContent) window.spokenLines.push(region.textContent);
      }).observe(region, { childList: true, characterData: true, subtree: true });
    });
  });
  after(async () => browser && browser.close());

  const Click = async (id) => {
    await page.click(id);
    await Idle(page);
  };
  const Spoken = () => page.evaluate(() => window.spokenLines.splice(0));
  const Attribute = (id, name) => page.evaluate(([elementId, attribute]) =>
    document.getElementById(elementId).getAttribute(attribute), [id, name]);

  // axe-core's serious and critical violations in the page's present state,
  // as "rule: target" lines, with the excepted ones apart.
  const Axe = async () => {
    const violations = await page.evaluate(async (source) => {
      if (!window.axe) (0, eval)(source);
      const results = await window.axe.run(document, {
        resultTypes: ['violations'],
        rules: { 'label-content-name-mismatch': { enabled: true } },
      });
      return results.violations.map((v) => ({ id: v.id, impact: v.impact,
        targets: v.nodes.map((node) => node.target.join(' ')) }));
    }, axeSource);
    const found = { serious: [], excepted: [], minor: [] };
    for (const v of violations) {
      for (const target of v.targets) {
        const line = `${v.id}: ${target}`;
        if (!['serious', 'critical'].includes(v.impact)) found.minor.push(line);
        else if (Exceptions[v.id] && Exceptions[v.id].allowed(target)) found.excepted.push(line);
        else found.serious.push(line);
      }
    }
    if (process.env.SW_AXE_REPORT) {
      console.log(`axe ${engine.name}: ${JSON.stringify(violations.map((v) => [v.id, v.impact, v.targets.length]))}`);
    }
    return found;
  };

  describe('axe-core', () => {
    const states = [
      // The explanatory page with its text version and the MathML formulas.
      ['start: the info page and its text', async () => {
        assert.equal(await page.evaluate(() => document.querySelectorAll('#InfoText math[display="block"]').length), 4);
        assert.ok(await Visible(page, 'InfoText'));
      }],
      ['the program with an entry', async () => {
        await Click('Button12');
        await Click('RadioButton1');
        await Click('Button7');
      }],
      ['the data panel', async () => Click('Button6')],
      ['the message box', async () => {
        await Click('Button8');
        await page.evaluate(() => {
          navigator.clipboard.write = () => Promise.reject(new DOMException('verweigert', 'NotAllowedError'));
        });
        await Click('Button3');
        assert.ok(await Visible(page, 'Message'));
      }],
    ];
    for (const [name, reach] of states) {
      test(`no serious or critical violation beyond the named exceptions: ${name}`, async () => {
        await reach();
        const found = await Axe();
        assert.deepEqual(found.serious, []);
        // The table's empty corner is no header, so no empty one is left.
        assert.deepEqual(found.minor.filter((line) => line.startsWith('empty-table-header')), []);
      });
    }
    test('back from the message box', async () => {
      await Click('MessageOk');
      assert.ok(!(await Visible(page, 'Message')));
    });
  });

  describe('spoken results', () => {
    before(async () => {
      await Pause(Settle);
      await Spoken();
    });

    test('after a recompute the results are spoken in one line, as the readouts show them', async () => {
      await page.evaluate(() => {
        const slider = document.getElementById('ScrollBar3');
        slider.value = String(Number(slider.value) + 100);
        slider.dispatchEvent(new Event('input', { bubbles: true }));
      });
      await Idle(page);
      await Pause(Settle);
      const readouts = await Readouts(page);
      const spoken = await Spoken();
      assert.deepEqual(spoken, [ResultsLine(readouts)]);
      assert.match(spoken[0], /^Summe der Abweichungsquadrate \d+,\d+; Geschwindigkeitsamplitude \d+,\d+ m\/s; große Halbachse \d+,\d+ AU$/);
      assert.deepEqual([await Attribute('Spoken', 'role'), await Attribute('Spoken', 'aria-live')], ['status', 'polite']);
    });

    test('a drag speaks once, after the slider is let go', async () => {
      await page.evaluate(async () => {
        const slider = document.getElementById('ScrollBar4');
        slider.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, pointerId: 1 }));
        for (let k = 1; k <= 20; ++k) {
          slider.value = String(2000 + 50 * k);
          slider.dispatchEvent(new Event('input', { bubbles: true }));
          await window.sternwippe.whenIdle();
          await new Promise((resolve) => setTimeout(resolve, 40));
        }
      });
      await Idle(page);
      await Pause(Settle);
      assert.deepEqual(await Spoken(), [], 'nothing while the slider is held');
      await page.evaluate(() => document.getElementById('ScrollBar4')
        .dispatchEvent(new PointerEvent('pointerup', { bubbles: true, pointerId: 1 })));
      await Idle(page);
      await Pause(Settle);
      assert.equal(await page.evaluate(() => document.getElementById('Edit4').value), '3,000');
      assert.deepEqual(await Spoken(), [ResultsLine(await Readouts(page))], 'once, at the end');
    });

    test('keys held down speak once, at the end', async () => {
      await page.evaluate(async () => {
        const slider = document.getElementById('ScrollBar1');
        slider.focus();
        for (let k = 0; k < 15; ++k) {
          slider.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true, cancelable: true }));
          await new Promise((resolve) => setTimeout(resolve, 30));
        }
      });
      await Idle(page);
      await Pause(Settle);
      assert.equal(await page.evaluate(() => document.getElementById('Edit1').value), '0,015');
      assert.deepEqual(await Spoken(), [ResultsLine(await Readouts(page))]);
    });

    test('a selection recomputes nothing and says nothing; closing the data panel recomputes and speaks', async () => {
      await Click('RadioButton2');
      await Click('Button6');
      await Pause(Settle);
      assert.deepEqual(await Spoken(), []);
      await Click('Button8');
      await Pause(Settle);
      assert.deepEqual(await Spoken(), [ResultsLine(await Readouts(page))]);
    });
  });

  describe('text alternatives', () => {
    // A card of each form: symbols for the Sun's mass and radius, the words,
    // and the two sources.
    const cards = [
      ['Kepler 5b, symbols', 'RadioButton1', 'Image2', 'Stern: Kepler 5. Entfernung: 3200 Lichtjahre. ' +
        'Masse: 1,374 Sonnenmassen. Radius: 1,792 Sonnenradien. Inklinationswinkel der Planetenbahn: i = 86,3°. ' +
        'Daten (Radialgeschwindigkeit): Koch et al. 2010, ApJ 713, L131 (Keck HIRES)'],
      ['Gliese 581 c, words', 'RadioButton11', 'Image12', 'Stern: Gliese 581. Entfernung: 20,3 Lichtjahre. ' +
        'Masse: 0,33 Sonnenmasse. Radius: 0,38 Sonnenradius. Inklinationswinkel der Planetenbahn: unbekannt. ' +
        'Daten (Radialgeschwindigkeit): nachgebildet nach Mayor et al. 2009, A&A 507, 487 (HARPS)'],
      ['XO-3b, two sources', 'RadioButton3', 'Image4', 'Stern: XO-3. Entfernung: 570 Lichtjahre. ' +
        'Masse: 1,213 Sonnenmassen. Radius: 1,377 Sonnenradien. Inklinationswinkel der Planetenbahn: i = 84,2°. ' +
        'Daten: Stern: Johns-Krull et al. 2008, ApJ 677, 657; Radialgeschwindigkeit: Hébrard et al. 2008, ' +
        'A&A 488, 763 (SOPHIE)'],
    ];
    for (const [name, radio, card, text] of cards) {
      test(`the star card's facts as text: ${name}`, async () => {
        await Click(radio);
        await Click('Button6');
        assert.ok(await Visible(page, card));
        assert.equal(await Attribute(card, 'alt'), text);
        await Click('Button8');
      });
    }

    test('every star card has its facts as text', async () => {
      const alts = await page.evaluate(() => [...document.querySelectorAll('#Panel1 img')]
        .map((img) => [img.id, img.alt]));
      assert.equal(alts.length, 13);
      for (const [id, alt] of alts) {
        assert.match(alt, /^Stern: .+\. Entfernung: [\d,]+ Lichtjahre\. Masse: [\d,]+ Sonnenmassen?\. Radius: [\d,]+ Sonnenradi(us|en)\. Inklinationswinkel der Planetenbahn: (i = [\d,]+°|unbekannt)\. Daten/, id);
      }
    });

    test('every caption is in its control\'s accessible name', async () => {
      const pairs = await page.evaluate(() => [...document.querySelectorAll('button, label.radio')].map((el) => {
        const control = el.matches('label') ? el.querySelector('input') : el;
        const caption = el.textContent;
        return [control.id, caption, control.getAttribute('aria-label') || caption];
      }));
      // Letters and digits only: "Kurve --> aus" is named "Kurve aus".
      const words = (text) => text.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, ' ').trim();
      for (const [id, caption, name] of pairs) {
        if (words(caption).length < 2) continue; // "X": a symbol, not a word
        assert.ok(` ${words(name)} `.includes(` ${words(caption)} `), `${id}: "${name}" holds "${caption}"`);
      }
    });

    const Description = () => Attribute('Image1', 'aria-description');
    test('the diagram described: the entry, its points, the axes', async () => {
      const cases = [
        ['RadioButton1', 'Messwerte von Kepler 5: 8 Messpunkte; Zeitachse 0 bis 5 Tage, Radialgeschwindigkeit −400 bis 400 m/s'],
        ['RadioButton12', 'Messwerte von HD 85512 b: 185 Messpunkte; Zeitachse 0 bis 65 Tage, Radialgeschwindigkeit −5 bis 5 m/s'],
        ['RadioButton5', 'keine Daten; Zeitachse 0 bis 5 Tage, Radialgeschwindigkeit −400 bis 400 m/s'],
      ];
      for (const [radio, description] of cases) {
        await Click(radio);
        assert.equal(await Description(), description, radio);
        assert.equal(await Attribute('PaintBox1', 'aria-description'), description, radio);
      }
    });

    test('the diagram described for every entry as the catalogue lays it out', { skip: !reference && 'no reference' }, async () => {
      assert.equal(reference.entries.length, 14);
      const number = (value) => String(Number(value.toFixed(2))).replace('.', ',');
      for (const entry of reference.entries) {
        await Click(entry.radio);
        const velocity = number(250 / entry.velocityScale);
        const axes = `Zeitachse 0 bis ${entry.spanDays} Tage, Radialgeschwindigkeit −${velocity} bis ${velocity} m/s`;
        const description = await Description();
        if (entry.points) {
          assert.match(description, new RegExp(`^Messwerte von .+: ${entry.points} Messpunkte; `), entry.radio);
          assert.ok(description.endsWith(axes), `${entry.radio}: ${description}`);
        } else {
          assert.equal(description, `keine Daten; ${axes}`);
        }
      }
    });
  });

  describe('axe-core in the compact column (390 x 844)', () => {
    // Once the page has seen the new size and chosen its arrangement.
    before(async () => {
      await page.setViewport(390, 844);
      for (let k = 0; k < 40; ++k) {
        if (await page.evaluate(() => window.sternwippe.arrangement()) === 'Compact') break;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    });
    after(async () => page.setViewport(1040, 740));
    const states = [
      ['the program', async () => {}],
      ['the data panel', async () => {
        await Click('RadioButton1');
        await Click('Button6');
        assert.ok(await Visible(page, 'Panel1'));
      }],
      ['the info page', async () => {
        await Click('Button8');
        await Click('Button5');
        assert.ok(await Visible(page, 'Panel3'));
      }],
    ];
    for (const [name, reach] of states) {
      test(`no serious or critical violation beyond the named exceptions: ${name}`, async () => {
        await reach();
        assert.equal(await page.evaluate(() => window.sternwippe.arrangement()), 'Compact');
        assert.deepEqual((await Axe()).serious, []);
      });
    }
    test('back to the program', async () => Click('Button12'));
  });

  test('no errors', async () => {
    assert.deepEqual(await page.errors(), []);
  });
});
