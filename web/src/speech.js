// What the page offers screen readers beyond the controls' names and the
// diagram's description (which the core writes): the star cards' facts as
// text, and one spoken line with the results when a recompute has ended.
'use strict';

// The facts each star card shows, as text: the units written out (a "L J"
// is a light year, "M" and "r" with "Sonne" are the Sun's mass and radius),
// every number as the card prints it.
const CardTexts = (() => {
  const Card = (star, distance, mass, radius, inclination, data) =>
    `Stern: ${star}. Entfernung: ${distance} Lichtjahre. Masse: ${mass}. Radius: ${radius}. ` +
    `Inklinationswinkel der Planetenbahn: ${inclination}. ${data}`;
  const Velocities = (source) => `Daten (Radialgeschwindigkeit): ${source}`;
  const Both = (star, velocities) => `Daten: Stern: ${star}; Radialgeschwindigkeit: ${velocities}`;
  return {
    Image2: Card('Kepler 5', '3200', '1,374 Sonnenmassen', '1,792 Sonnenradien', 'i = 86,3°',
      Velocities('Koch et al. 2010, ApJ 713, L131 (Keck HIRES)')),
    Image3: Card('HD 17156', '255', '1,285 Sonnenmassen', '1,507 Sonnenradien', 'i = 87,8°',
      Velocities('Winn et al. 2009, ApJ 693, 794 (Keck HIRES, Subaru HDS)')),
    Image4: Card('XO-3', '570', '1,213 Sonnenmassen', '1,377 Sonnenradien', 'i = 84,2°',
      Both('Johns-Krull et al. 2008, ApJ 677, 657', 'Hébrard et al. 2008, A&A 488, 763 (SOPHIE)')),
    Image5: Card('Corot-10', '1125', '0,93 Sonnenmassen', '0,79 Sonnenradien', 'i = 88,6°',
      Velocities('nachgebildet nach Bonomo et al. 2010, A&A 520, A65')),
    Image6: Card('HAT-P-14', '668', '1,386 Sonnenmassen', '1,468 Sonnenradien', 'i = 83,5°',
      Velocities('Torres et al. 2010, ApJ 715, 458 (Keck HIRES)')),
    Image8: Card('HAT-P-2', '388', '1,36 Sonnenmassen', '1,64 Sonnenradien', 'i = 86,7°',
      Velocities('teilweise nachgebildet nach Bakos et al. 2007, Pál et al. 2010 u. a.')),
    Image10: Card('HD-80606', '201', '1,05 Sonnenmassen', '0,968 Sonnenradien', 'i = 89,324°',
      Velocities('Winn et al. 2009, ApJ 703, 2091 (Keck HIRES)')),
    Image11: Card('Corot-9', '1500', '0,99 Sonnenmassen', '0,94 Sonnenradien', 'i = 89,99°',
      Velocities('nachgebildet nach Deeg et al. 2010, Nature 464, 384')),
    Image9: Card('Proxima Centauri', '4,2', '0,12 Sonnenmassen', '0,14 Sonnenradien', 'unbekannt',
      Velocities('nachgebildet nach Anglada-Escudé et al. 2016, Nature 536, 437')),
    Image12: Card('Gliese 581', '20,3', '0,33 Sonnenmasse', '0,38 Sonnenradius', 'unbekannt',
      Velocities('nachgebildet nach Mayor et al. 2009, A&A 507, 487 (HARPS)')),
    Image13: Card('HD 85512', '36,4', '0,69 Sonnenmassen', '0,533 Sonnenradius', 'unbekannt',
      Velocities('Pepe et al. 2011, A&A 534, A58 (HARPS)')),
    Image14: Card('Gliese 686', '26,5', '0,42 Sonnenmasse', '0,42 Sonnenradius', 'unbekannt',
      Velocities('nachgebildet nach Affer et al. 2019, A&A 622, A193')),
    Image15: Card('LHS 1140', '49', '0,179 Sonnenmassen', '0,214 Sonnenradien', 'i = 89,9°',
      Both('Dittmann et al. 2017, Nature 544, 333', 'nachgebildet nach Dittmann et al. 2017 (HARPS)')),
  };
})();

// The line spoken when a recompute has ended: the results as their
// readouts show them, with their quantities and units. readouts: the texts
// of Edit1 .. Edit7.
function ResultsLine(readouts) {
  const parts = [];
  const add = (caption, text, unit) => {
    const shown = (text || '').trim();
    if (shown) parts.push(`${caption} ${shown}${unit}`);
  };
  add('Summe der Abweichungsquadrate', readouts[6], '');
  add('Geschwindigkeitsamplitude', readouts[4], ' m/s');
  add('große Halbachse', readouts[5], ' AU');
  return parts.join('; ');
}

// A polite live region that speaks the results once the page has settled:
// nothing is spoken while a slider is held or an event is still queued or
// with the core, nor before QuietTime ms have passed without a new event,
// so a drag or a held key speaks once, at its end. A line is spoken only
// after a recompute and only when it differs from the last one spoken.
//   settled(): no event queued or in flight and no slider held
//   state():   { runs: the core's recompute count, readouts: [Edit1 .. Edit7] }
const QuietTime = 500; // ms
function Announcer(settled, state) {
  const region = document.createElement('div');
  region.id = 'Spoken';
  region.className = 'spoken';
  region.setAttribute('role', 'status');
  region.setAttribute('aria-live', 'polite');
  region.setAttribute('aria-atomic', 'true');
  document.body.append(region);
  let timer = null;
  let spokenRuns = null;
  const Speak = () => {
    timer = null;
    if (!settled()) return;
    const { runs, readouts } = state();
    if (runs === spokenRuns) return;
    spokenRuns = runs;
    const line = ResultsLine(readouts);
    if (line && line !== region.textContent) region.textContent = line;
  };
  return {
    // A new event leaves for the core: whatever was waiting is not spoken yet.
    Posted() {
      clearTimeout(timer);
      timer = null;
    },
    // The core's answer is shown.
    Shown(closed) {
      if (closed) {
        region.textContent = '';
        return;
      }
      // The state the page starts in is no recompute anyone asked for.
      if (spokenRuns === null) spokenRuns = state().runs;
      clearTimeout(timer);
      timer = settled() ? setTimeout(Speak, QuietTime) : null;
    },
  };
}
