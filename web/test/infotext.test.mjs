// The explanatory page as text: the info panel holds the page's text (written
// by the core from the same source as the picture) with its formulas as
// MathML, read as a document named by the page's title and describing the
// picture; every engine lays
// the formulas out as formulas; the text is never drawn and takes no
// pointer, so the window's pixels stay as they are; it goes with the panel.
// In each engine of the table (web/tools/browser.mjs).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { Engines, Idle, Launch, Open, Visible } from '../tools/browser.mjs';

const Title = 'Kurvenanpassung mit der Radialgeschwindigkeitsmethode';

// Sentences of each part of the page, as the text holds them (blanks
// collapsed; formulas in the text read as their MathML's characters).
const Sentences = [
  'Ein Stern und sein Planet umlaufen ihren gemeinsamen Schwerpunkt.',
  'Aus der Verschiebung erhält man die Radialgeschwindigkeit des Sterns, also die Komponente seiner Geschwindigkeit in Richtung zum Beobachter.',
  'Die große Halbachse a folgt aus dem dritten Keplerschen Gesetz:',
  'Inklination: Neigung der Bahn gegen den Beobachter',
  'Periastronwinkel: Drehung der Ellipse gegen den Beobachter',
  'die das Programm numerisch löst.',
  'Je kleiner χ2, desto besser passt die Kurve zu den Messungen.',
  'Die Messwerte stammen aus Quellen im Internet (siehe Daten).',
  'Ihre Inklination und damit sin⁡i sind bekannt, die angepassten Massen sind also wahre Massen.',
  'Bei den übrigen vier erdähnlichen Planeten ist die Inklination unbekannt.',
];

for (const engine of Engines) describe(engine.name, () => {
  let browser;
  let page;
  before(async () => {
    browser = await Launch(engine);
    page = await Open(browser);
  });
  after(async () => browser && browser.close());

  const Click = async (id) => {
    await page.click(id);
    await Idle(page);
  };

  test('the info panel holds the page\'s text, named by its title, in place of the picture', async () => {
    const found = await page.evaluate(() => {
      const text = document.getElementById('InfoText');
      const title = document.getElementById(text.getAttribute('aria-labelledby'));
      return {
        parent: text.parentElement.id,
        after: text.previousElementSibling.id,
        role: text.getAttribute('role'),
        name: title && title.textContent,
        heading: title && title.tagName,
        text: text.textContent.replace(/\s+/g, ' '),
        hiddenFromReaders: !!text.closest('[aria-hidden="true"]'),
        pictureAlt: document.getElementById('Image7').getAttribute('alt'),
        pictureDescribedBy: document.getElementById('Image7').getAttribute('aria-describedby'),
        paragraphs: text.querySelectorAll('p').length,
        symbols: [...text.querySelectorAll('dt')].map((dt) => dt.textContent),
      };
    });
    assert.equal(found.parent, 'Panel3');
    assert.equal(found.after, 'Image7', 'read right where the picture is');
    assert.equal(found.role, 'document');
    assert.equal(found.name, Title);
    assert.equal(found.heading, 'H2');
    assert.equal(found.hiddenFromReaders, false);
    assert.equal(found.pictureAlt, 'Erklärung: Kurvenanpassung mit der Radialgeschwindigkeitsmethode',
      'the picture keeps the desktop\'s name');
    assert.equal(found.pictureDescribedBy, 'InfoText', 'and is described by the text, as on the desktop');
    assert.equal(found.paragraphs, 12);
    assert.deepEqual(found.symbols, ['i', 'e', 'ω', 'T', 'm,M', 'φ', 'G']);
    for (const sentence of Sentences) assert.ok(found.text.includes(sentence), sentence);
    assert.ok(await Visible(page, 'InfoText'));
  });

  test('the four formulas are MathML that the engine lays out as formulas', async () => {
    const formulas = await page.evaluate(() => {
      const box = (el) => {
        const r = el.getBoundingClientRect();
        return { top: r.top, bottom: r.bottom, left: r.left, right: r.right, width: r.width, height: r.height };
      };
      // What the formula's parts cover together.
      const extent = (math) => {
        const parts = [...math.children].map(box);
        const left = Math.min(...parts.map((p) => p.left));
        const top = Math.min(...parts.map((p) => p.top));
        return { width: Math.max(...parts.map((p) => p.right)) - left, height: Math.max(...parts.map((p) => p.bottom)) - top };
      };
      return [...document.querySelectorAll('#InfoText math[display="block"]')].map((math) => ({
        mathml: math instanceof MathMLElement,
        box: extent(math),
        // numerator over denominator
        fractions: [...math.querySelectorAll('mfrac')].map((f) => [box(f.children[0]), box(f.children[1])]),
        // the radicand beside or under its sign, the index small and left
        roots: [...math.querySelectorAll('msqrt, mroot')].map((r) => ({ whole: box(r), radicand: box(r.firstElementChild) })),
        // the limit under the sum
        limits: [...math.querySelectorAll('munder')].map((u) => [box(u.children[0]), box(u.children[1])]),
        // a raised exponent
        powers: [...math.querySelectorAll('msup')].map((s) => [box(s.children[0]), box(s.children[1])]),
        text: math.textContent,
      }));
    });
    assert.deepEqual(formulas.map((f) => f.text), [
      'vz(φ)=−2πamsin⁡iT(M+m)1−e2(cos⁡(φ+ω)+ecos⁡ω)',
      'a=G(m+M)T24π23',
      'dφdt=2πT·(1+ecos⁡φ)2(1−e2)3,',
      'χ2=∑i(yi,theo−yi,messσi)2',
    ]);
    for (const [k, f] of formulas.entries()) {
      assert.ok(f.mathml, `formula ${k}: a MathML element`);
      assert.ok(f.box.width > 60 && f.box.height > 15, `formula ${k}: laid out with a size ${JSON.stringify(f.box)}`);
      for (const [numerator, denominator] of f.fractions) {
        assert.ok(numerator.height > 0 && denominator.height > 0, `formula ${k}: both parts of a fraction`);
        assert.ok(numerator.bottom <= denominator.top + 1, `formula ${k}: numerator above denominator`);
      }
      for (const { whole, radicand } of f.roots) {
        assert.ok(radicand.width > 0 && whole.width > radicand.width, `formula ${k}: a root sign beside its radicand`);
      }
      for (const [sum, limit] of f.limits) assert.ok(limit.top >= sum.bottom - 2, `formula ${k}: the limit under the sum`);
      for (const [base, exponent] of f.powers) assert.ok(exponent.top < base.top, `formula ${k}: a raised exponent`);
    }
    assert.equal(formulas[0].fractions.length, 1);
    assert.equal(formulas[1].roots.length, 1);
    assert.equal(formulas[2].fractions.length, 3);
    assert.equal(formulas[3].limits.length, 1);
  });

  test('the text is never drawn and takes no pointer: the picture stays what the eye and the mouse meet', async () => {
    const found = await page.evaluate(() => {
      const text = document.getElementById('InfoText');
      const style = getComputedStyle(text);
      const picture = document.getElementById('Image7').getBoundingClientRect();
      const r = text.getBoundingClientRect();
      const hits = [[0.1, 0.1], [0.5, 0.3], [0.25, 0.6], [0.75, 0.6], [0.9, 0.95]].map(([fx, fy]) =>
        document.elementFromPoint(picture.left + fx * picture.width, picture.top + fy * picture.height).id);
      return {
        opacity: style.opacity, pointer: style.pointerEvents, overflow: style.overflow,
        inside: r.left >= picture.left - 0.5 && r.top >= picture.top - 0.5 &&
          r.right <= picture.right + 0.5 && r.bottom <= picture.bottom + 0.5,
        hits,
      };
    });
    assert.equal(found.opacity, '0');
    assert.equal(found.pointer, 'none');
    assert.equal(found.overflow, 'hidden');
    assert.ok(found.inside, 'within the picture');
    assert.deepEqual(found.hits, ['Image7', 'Image7', 'Image7', 'Image7', 'Image7']);
  });

  test('the text goes with the info panel and comes back with it', async () => {
    await Click('Button12');
    assert.equal(await Visible(page, 'InfoText'), false);
    assert.equal(await page.evaluate(() => document.getElementById('InfoText').getClientRects().length), 0,
      'not rendered, so not read');
    await Click('Button5');
    assert.ok(await Visible(page, 'InfoText'));
    assert.ok(await page.evaluate(() => document.getElementById('InfoText').getClientRects().length > 0));
  });

  test('no errors', async () => {
    assert.deepEqual(await page.errors(), []);
  });
});
