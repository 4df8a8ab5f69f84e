// Makes a bundled TrueType font smaller for the page: the outlines of every
// glyph that no character of the page's character set reaches (directly or
// as a part of a composite glyph) are left empty, and the glyph names go.
// Glyph numbers, metrics, kerning and hinting stay as they are, so the text
// the page sets with the font is the text the desktop sets with it.
//
//   Subset(buffer, ranges) -> Buffer   ranges: [[first, last], ...] of code points

const Tag = (b, o) => b.toString('latin1', o, o + 4);

function Tables(font) {
  const count = font.readUInt16BE(4);
  const tables = new Map();
  for (let k = 0; k < count; ++k) {
    const o = 12 + 16 * k;
    tables.set(Tag(font, o), { offset: font.readUInt32BE(o + 8), length: font.readUInt32BE(o + 12) });
  }
  return tables;
}

// Code point -> glyph from the Unicode cmap (format 4 or 12).
function GlyphsOf(font, cmap, codePoints) {
  const glyphs = new Set();
  const subtables = font.readUInt16BE(cmap.offset + 2);
  let best = null;
  for (let k = 0; k < subtables; ++k) {
    const o = cmap.offset + 4 + 8 * k;
    const platform = font.readUInt16BE(o);
    const encoding = font.readUInt16BE(o + 2);
    const at = cmap.offset + font.readUInt32BE(o + 4);
    const format = font.readUInt16BE(at);
    if ((platform === 3 && (encoding === 1 || encoding === 10)) || platform === 0) {
      if (format === 12 || (format === 4 && (!best || best.format !== 12))) best = { format, at };
    }
  }
  if (!best) throw new Error('no Unicode cmap');
  const { format, at } = best;
  for (const c of codePoints) {
    let glyph = 0;
    if (format === 4) {
      const segments = font.readUInt16BE(at + 6) / 2;
      const ends = at + 14;
      const starts = ends + 2 * segments + 2;
      const deltas = starts + 2 * segments;
      const rangeOffsets = deltas + 2 * segments;
      for (let s = 0; s < segments; ++s) {
        if (c > font.readUInt16BE(ends + 2 * s)) continue;
        const start = font.readUInt16BE(starts + 2 * s);
        if (c < start) break;
        const delta = font.readInt16BE(deltas + 2 * s);
        const rangeOffset = font.readUInt16BE(rangeOffsets + 2 * s);
        if (rangeOffset === 0) glyph = (c + delta) & 0xffff;
        else {
          const g = font.readUInt16BE(rangeOffsets + 2 * s + rangeOffset + 2 * (c - start));
          glyph = g ? (g + delta) & 0xffff : 0;
        }
        break;
      }
    } else {
      const groups = font.readUInt32BE(at + 12);
      for (let g = 0; g < groups; ++g) {
        const o = at + 16 + 12 * g;
        const first = font.readUInt32BE(o);
        const last = font.readUInt32BE(o + 4);
        if (c >= first && c <= last) {
          glyph = font.readUInt32BE(o + 8) + (c - first);
          break;
        }
      }
    }
    if (glyph) glyphs.add(glyph);
  }
  return glyphs;
}

function Checksum(data) {
  let sum = 0;
  const padded = Buffer.concat([data, Buffer.alloc((4 - (data.length % 4)) % 4)]);
  for (let k = 0; k < padded.length; k += 4) sum = (sum + padded.readUInt32BE(k)) >>> 0;
  return sum;
}

export function Subset(font, ranges) {
  const tables = Tables(font);
  const head = tables.get('head');
  const longLoca = font.readInt16BE(head.offset + 50) === 1;
  const glyphCount = font.readUInt16BE(tables.get('maxp').offset + 4);
  const loca = tables.get('loca');
  const glyf = tables.get('glyf');
  const where = (g) => (longLoca ? font.readUInt32BE(loca.offset + 4 * g) : 2 * font.readUInt16BE(loca.offset + 2 * g));

  const codePoints = [];
  for (const [first, last] of ranges) for (let c = first; c <= last; ++c) codePoints.push(c);
  const keep = GlyphsOf(font, tables.get('cmap'), codePoints);
  keep.add(0);
  // Parts of composite glyphs.
  const pending = [...keep];
  while (pending.length) {
    const g = pending.pop();
    const start = glyf.offset + where(g);
    if (where(g + 1) === where(g) || font.readInt16BE(start) >= 0) continue;
    let o = start + 10;
    for (;;) {
      const flags = font.readUInt16BE(o);
      const part = font.readUInt16BE(o + 2);
      if (!keep.has(part)) {
        keep.add(part);
        pending.push(part);
      }
      o += 4 + (flags & 1 ? 4 : 2);
      if (flags & 8) o += 2;
      else if (flags & 0x40) o += 4;
      else if (flags & 0x80) o += 8;
      if (!(flags & 0x20)) break;
    }
  }

  const outlines = [];
  const offsets = [0];
  let size = 0;
  for (let g = 0; g < glyphCount; ++g) {
    if (keep.has(g)) {
      const data = font.subarray(glyf.offset + where(g), glyf.offset + where(g + 1));
      outlines.push(data);
      size += data.length;
      if (data.length % 4) {
        outlines.push(Buffer.alloc(4 - (data.length % 4)));
        size += 4 - (data.length % 4);
      }
    }
    offsets.push(size);
  }
  const newGlyf = Buffer.concat(outlines);
  const newLoca = Buffer.alloc(longLoca ? 4 * (glyphCount + 1) : 2 * (glyphCount + 1));
  offsets.forEach((o, g) => (longLoca ? newLoca.writeUInt32BE(o, 4 * g) : newLoca.writeUInt16BE(o / 2, 2 * g)));
  // Glyph names: none (post format 3).
  const post = Buffer.from(font.subarray(tables.get('post').offset, tables.get('post').offset + 32));
  post.writeUInt32BE(0x00030000, 0);

  const replaced = new Map([['glyf', newGlyf], ['loca', newLoca], ['post', post]]);
  const dropped = new Set(['DSIG', 'FFTM']);
  const tags = [...tables.keys()].filter((tag) => !dropped.has(tag)).sort();
  const datas = tags.map((tag) => {
    if (replaced.has(tag)) return replaced.get(tag);
    const { offset, length } = tables.get(tag);
    return Buffer.from(font.subarray(offset, offset + length));
  });
  const headData = datas[tags.indexOf('head')];
  headData.writeUInt32BE(0, 8); // checkSumAdjustment, set below

  const count = tags.length;
  let power = 1;
  let log = 0;
  while (power * 2 <= count) {
    power *= 2;
    ++log;
  }
  const directory = Buffer.alloc(12 + 16 * count);
  directory.writeUInt32BE(font.readUInt32BE(0), 0);
  directory.writeUInt16BE(count, 4);
  directory.writeUInt16BE(power * 16, 6);
  directory.writeUInt16BE(log, 8);
  directory.writeUInt16BE(count * 16 - power * 16, 10);
  const parts = [directory];
  let offset = directory.length;
  tags.forEach((tag, k) => {
    const data = datas[k];
    const o = 12 + 16 * k;
    directory.write(tag, o, 'latin1');
    directory.writeUInt32BE(Checksum(data), o + 4);
    directory.writeUInt32BE(offset, o + 8);
    directory.writeUInt32BE(data.length, o + 12);
    const padding = (4 - (data.length % 4)) % 4;
    parts.push(data, Buffer.alloc(padding));
    offset += data.length + padding;
  });
  const out = Buffer.concat(parts);
  const headOffset = directory.readUInt32BE(12 + 16 * tags.indexOf('head') + 8);
  out.writeUInt32BE((0xb1b0afba - Checksum(out)) >>> 0, headOffset + 8);
  return out;
}

// The characters the page writes: Latin with the German letters, general
// punctuation (dashes, quotes), the euro, degree and multiplication signs.
export const PageCharacters = [[0x20, 0x7e], [0xa0, 0x17f], [0x2010, 0x2027], [0x2030, 0x203a],
  [0x20ac, 0x20ac], [0x2122, 0x2122], [0x2212, 0x2212]];
