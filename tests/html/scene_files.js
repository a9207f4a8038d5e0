// Reads scene and movie files on its own, as the tests' account of what a
// page must show: the atoms, which of them are drawn (their species has a
// spec record), each species' radius and colour, the bond rules, and each
// frame's positions and header.
'use strict';
const fs = require('fs');

// Fields at blanks; a sign after a digit or point starts a new field, as
// fixed-column writers glue a number that fills its field to the one before.
function fields(line) {
  return line.trim().split(/\s+/).filter(Boolean).flatMap((word) => word.split(/(?<=[\d.])(?=[-+])/));
}

function readScene(file) {
  const atoms = [];
  const positions = [];
  const species = new Map();
  const bonds = [];
  const images = new Set();  // atom records that name the atom they bond to
  for (const line of fs.readFileSync(file, 'latin1').split('\n')) {
    const f = fields(line);
    if (f[0] === 'atom' && f.length >= 5) {
      if (f.length > 5) images.add(atoms.length);
      atoms.push(f[1]);
      positions.push(...f.slice(2, 5).map(Number));
    } else if (f[0] === 'spec' && f.length >= 4) {
      const values = f.slice(2).map(Number);
      const colour = values.length >= 4 ? values.slice(1, 4) : [values[1], values[1], values[1]];
      species.set(f[1], { radius: values[0], colour: colour.map((c) => Math.min(Math.max(c, 0), 1)) });
    } else if (f[0] === 'bonds' && f.length >= 5) {
      bonds.push({ species: [f[1], f[2]], shortest: Number(f[3]), longest: Number(f[4]) });
    }
  }
  const drawnAtoms = atoms.map((name, i) => (species.has(name) ? i : -1)).filter((i) => i >= 0);
  return { atoms, positions, species, drawnAtoms, bonds, images };
}

// Each frame: the scene's positions with the frame's triples over the first atoms.
function readMovie(file, scene) {
  const frames = [];
  let values = null;
  const finish = () => {
    if (values === null) return;
    const frame = scene.positions.slice();
    for (let k = 0; k + 2 < values.length && k + 2 < frame.length; k += 3) frame.splice(k, 3, ...values.slice(k, k + 3));
    frames.push(frame);
  };
  for (const line of fs.readFileSync(file, 'latin1').split('\n')) {
    if (line.trim().startsWith('frame')) {
      finish();
      values = [];
    } else if (values !== null) {
      values.push(...fields(line).map(Number));
    }
  }
  finish();
  return frames;
}

// Each frame's header line.
const readHeaders = (file) => fs.readFileSync(file, 'latin1').split('\n').filter((line) => line.trim().startsWith('frame'));

// The drawn atom that moves farthest between two sets of positions.
function mostMoved(from, to, atoms) {
  let best = atoms[0];
  let farthest = -1;
  for (const i of atoms) {
    const d = Math.hypot(to[3 * i] - from[3 * i], to[3 * i + 1] - from[3 * i + 1], to[3 * i + 2] - from[3 * i + 2]);
    if (d > farthest) {
      farthest = d;
      best = i;
    }
  }
  return best;
}

module.exports = { readScene, readMovie, readHeaders, mostMoved };
