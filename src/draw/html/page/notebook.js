// The panel's lab-notebook section: repeats of the cell, the style and a
// species' colour, a vibration mode's arrows, amplitude and smooth play,
// the energy plot of an optimisation and the movie recorder. Its controls
// ask for changes of the state (state.js) and its refreshers show it.
import { REPEAT_MAX, repeatCounts } from './repeat.js';
import { STYLES, colourText } from './styles.js';
import { plotPoints } from './energy.js';
import { fileNameOf, recorderKind } from './recorder.js';

const $ = (id) => document.getElementById(id);
const SVG = 'http://www.w3.org/2000/svg';
const PLOT = { width: 300, height: 120, margin: 8 };

// An SVG element of `name` with `attributes`.
function svg(name, attributes) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  return element;
}

// The energy plot: a line through one point a frame with an energy (and
// the gradient's, scaled to the same height, where given), each point a
// circle that carries its frame (data-frame); a click shows that frame.
function energyPlot(viewer) {
  const { energies, gradients } = viewer.energies;
  const plot = $('energy-plot');
  plot.setAttribute('viewBox', `0 0 ${PLOT.width} ${PLOT.height}`);
  const series = [['energy', energies]];
  if (gradients.some((g) => g !== null)) series.push(['gradient', gradients]);
  const marks = new Map();
  for (const [name, values] of series) {
    const points = plotPoints(values, PLOT.width, PLOT.height, PLOT.margin);
    plot.append(svg('polyline', { class: `line ${name}`, points: points.map((p) => `${p.x},${p.y}`).join(' ') }));
    for (const p of points) {
      const dot = svg('circle', { class: `point ${name}`, cx: p.x, cy: p.y, r: 3.5, 'data-frame': p.frame });
      const tip = svg('title', {});
      tip.textContent = `frame ${p.frame}: ${name} ${values[p.frame - 1]}`;
      dot.append(tip);
      plot.append(dot);
      if (name === 'energy') marks.set(p.frame, dot);
    }
  }
  plot.addEventListener('click', (event) => {
    const frame = Number(event.target.getAttribute?.('data-frame'));
    if (frame > 0) viewer.change({ frame, playing: false, phase: null });
  });
  $('energy-row').hidden = false;
  let marked = null;
  return () => {
    marked?.classList.remove('current');
    marked = marks.get(viewer.state.frame) ?? null;
    marked?.classList.add('current');
  };
}

export function createNotebook(viewer) {
  const { page, state, change, context } = viewer;
  const repeatInputs = ['repeat-a', 'repeat-b', 'repeat-c'].map($);
  const styleList = $('style');
  const speciesList = $('colour-species');
  const colourInput = $('colour');

  if (viewer.repeatCell) {
    $('repeat-row').hidden = false;
    repeatInputs.forEach((input) => { input.max = String(REPEAT_MAX); });
    if (viewer.slab) repeatInputs[2].disabled = true;
    const asked = () => change({ repeat: repeatCounts(repeatInputs.map((input) => input.value), viewer.slab) ??
      undefined });
    repeatInputs.forEach((input) => input.addEventListener('change', asked));
  }

  for (const name of STYLES) styleList.add(new Option(name, name));
  styleList.addEventListener('change', () => change({ style: styleList.value }));
  const drawnSpecies = [...new Set(page.drawnAtoms.map((i) => page.atomSpecies[i]))];
  for (const s of drawnSpecies) speciesList.add(new Option(page.species[s].name, page.species[s].name));
  const speciesColour = (name) => state.colours[name] ?? colourText(page.species.find((s) => s.name === name).colour);
  speciesList.addEventListener('change', () => { colourInput.value = speciesColour(speciesList.value); });
  colourInput.addEventListener('input', () => {
    if (speciesList.value) change({ colours: { ...state.colours, [speciesList.value]: colourInput.value } });
  });

  if (context.modes.size > 0) {
    $('vibration-row').hidden = false;
    $('arrows').addEventListener('change', (event) => change({ arrows: event.target.checked }));
    $('smooth').addEventListener('change', (event) => change({ smooth: event.target.checked, phase: null }));
    $('amplitude').addEventListener('input', (event) => change({ amplitude: Number(event.target.value) }));
    $('arrow-scale').addEventListener('input', (event) => change({ arrowScale: Number(event.target.value) }));
  }
  const markFrame = viewer.energies ? energyPlot(viewer) : () => {};

  if (page.movie.frames > 0) {
    $('lab-section').hidden = false;
    $('record-row').hidden = false;
    $('record-fps').addEventListener('change', (event) => change({ recordFps: Number(event.target.value) }));
    $('record-loops').addEventListener('change', (event) => change({ recordLoops: Number(event.target.value) }));
    const button = $('record');
    button.addEventListener('click', async () => {
      button.disabled = true;
      $('record-status').textContent = 'recording';
      try {
        const blob = await viewer.record({});
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = fileNameOf(page.title, blob.type === 'video/webm' ? 'webm' : 'png');
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        $('record-status').textContent = '';
      } catch (error) {
        $('record-status').textContent = `not recorded: ${error.message}`;
      } finally {
        button.disabled = false;
      }
    });
    const kind = recorderKind({ MediaRecorder: window.MediaRecorder, canvas: viewer.canvas });
    button.title = kind === 'webm' ? 'Record a WebM movie' : 'Record an animated PNG';
  }

  // The refreshers of the section's parts (state.js's PARTS).
  return {
    notebook() {
      state.repeat.forEach((n, v) => { repeatInputs[v].value = String(n); });
      styleList.value = state.style;
      if (!speciesList.value && speciesList.options.length > 0) speciesList.value = speciesList.options[0].value;
      if (speciesList.value) colourInput.value = speciesColour(speciesList.value);
      $('arrows').checked = state.arrows;
      $('smooth').checked = state.smooth;
      $('amplitude').value = String(state.amplitude);
      $('arrow-scale').value = String(state.arrowScale);
      $('record-fps').value = String(state.recordFps);
      $('record-loops').value = String(state.recordLoops);
    },
    energyPlot: markFrame,
  };
}
