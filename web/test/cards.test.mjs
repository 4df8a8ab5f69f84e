// The star cards' text alternatives (CardTexts, web/src/speech.js) against
// the cards' source (assets/src/cards.txt, from which the pictures are
// drawn): every fact each card shows is in its text, with the units written
// out, and no card is left without one. No browser needed.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

// speech.js as the page runs it: its top-level constants in one scope.
const CardTexts = (() => {
  const context = vm.createContext({});
  vm.runInContext(`${fs.readFileSync(path.join(root, 'web', 'src', 'speech.js'), 'utf8')}\nthis.CardTexts = CardTexts;`, context);
  return context.CardTexts;
})();

// The cards as cards.txt gives them: { Image2: { left: [[label, value]], right: [...], data, sources: [[label, text]] } }.
function ReadCards(source) {
  const cards = {};
  let card = null;
  for (const raw of source.split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const section = /^\[(Image\d+)\]/.exec(line);
    if (section) {
      card = cards[section[1]] = { left: [], right: [], data: '', sources: [] };
      continue;
    }
    const [, key, value] = /^(\w+)\s*=\s*(.*)$/.exec(line);
    const parts = value.split('|').map((part) => part.trim());
    if (key === 'left') card.left.push(parts);
    else if (key === 'right') card.right.push(...parts);
    else if (key === 'data') card.data = value;
    else if (key === 'source') card.sources.push(parts.length === 2 ? parts : ['', parts[0]]);
  }
  return cards;
}

const cards = ReadCards(fs.readFileSync(path.join(root, 'assets', 'src', 'cards.txt'), 'utf8'));

// A value as a screen reader should hear it: no markup, units in words.
const Spoken = (value) => value
  .replace(/\*/g, '')
  .replace(/~/g, ' ')
  .replace(/^([\d,]+) · M_Sonne$/, '$1 Sonnenmassen')
  .replace(/^([\d,]+) · r_Sonne$/, '$1 Sonnenradien')
  .replace(/^([\d,]+) L ?J$/, '$1 Lichtjahre')
  .replace(/^i\s*=\s*/, 'i = ');

test('every card of the source has a text, and every text a card', () => {
  assert.deepEqual(Object.keys(CardTexts).sort(), Object.keys(cards).sort());
  assert.equal(Object.keys(cards).length, 13);
});

for (const [id, card] of Object.entries(cards)) {
  test(`every fact of ${id} is in its text`, () => {
    const text = CardTexts[id];
    for (const [label, value] of card.left) {
      assert.ok(text.includes(`${label} ${Spoken(value)}.`), `${id}: "${label} ${Spoken(value)}" in "${text}"`);
    }
    // "Inklinationswinkel" over "der Planetenbahn(:)", then the angle or "unbekannt".
    const [first, second, angle] = card.right;
    assert.equal(first, 'Inklinationswinkel');
    assert.match(second, /^der Planetenbahn:?$/);
    assert.ok(text.includes(`Inklinationswinkel der Planetenbahn: ${Spoken(angle)}.`), `${id}: ${angle}`);
    assert.ok(text.includes(card.data), `${id}: ${card.data}`);
    for (const [label, source] of card.sources) {
      const spoken = Spoken(source);
      assert.ok(text.includes(label ? `${label.replace(/:$/, '')}: ${spoken}` : spoken), `${id}: ${label} ${spoken}`);
    }
  });
}

test('the four planets whose inclination is unknown say so', () => {
  const unknown = Object.keys(cards).filter((id) => cards[id].right.includes('unbekannt')).sort();
  assert.deepEqual(unknown, ['Image12', 'Image13', 'Image14', 'Image9']);
  for (const id of unknown) assert.match(CardTexts[id], /Inklinationswinkel der Planetenbahn: unbekannt\./);
});
