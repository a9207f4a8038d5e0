// Records a movie of the canvas: the frames that play (all, or one mode's),
// or one swing of a mode played smoothly, in the current view and repeat.
// WebM with the browser's own recorder where it has one, else an animated
// PNG that the page writes (recorder.js). The state is put back afterwards.
import { animatedPng, recorderKind } from './recorder.js';
import { playRange } from './frames.js';
import { swingsSmoothly } from './vibration.js';

const SWING_FRAMES = 24;  // pictures of one swing of a mode played smoothly
const wait = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });
const nextAnimationFrame = () => new Promise((resolve) => { requestAnimationFrame(resolve); });

// The pictures of the movie: each a patch of the state.
function pictures(viewer, count) {
  const { state, context } = viewer;
  if (swingsSmoothly(state, context.modes)) {
    const n = count ?? SWING_FRAMES;
    return Array.from({ length: n }, (_, k) => ({ phase: 2 * Math.PI * k / n }));
  }
  const range = playRange(context.frames, context.modes, state.mode);
  const shown = range.length > 0 ? range : [state.frame];
  const n = count ?? shown.length;
  return Array.from({ length: n }, (_, k) => ({ frame: shown[k % shown.length], phase: null }));
}

// A promise of the movie as a Blob. `options`: frames (pictures; default
// the frames that play, or one swing), fps and loops (default the panel's),
// and format "webm" or "png" (default: WebM where the browser records it).
export const recordMovie = async (viewer, options = {}) => {
  const { state, change } = viewer;
  const fps = Math.min(Math.max(Number(options.fps) || state.recordFps, 1), 60);
  const loops = Math.max(Math.trunc(Number(options.loops ?? state.recordLoops)) || 0, 0);
  const count = Number.isFinite(Number(options.frames)) && Number(options.frames) >= 1
    ? Math.min(Math.trunc(Number(options.frames)), 1000) : undefined;
  const format = options.format === 'png' || options.format === 'webm' ? options.format
    : recorderKind({ MediaRecorder: window.MediaRecorder, canvas: viewer.canvas });
  const before = { frame: state.frame, phase: state.phase, playing: state.playing };
  change({ playing: false });
  const patches = pictures(viewer, count);
  try {
    if (format === 'png') {
      const frames = [];
      let size = null;
      for (const patch of patches) {
        change(patch);
        const picture = viewer.pixels();
        size = picture;
        frames.push(picture.data);
      }
      return new Blob([animatedPng(frames, size.width, size.height, fps, loops)], { type: 'image/png' });
    }
    const stream = viewer.canvas.captureStream(0);
    const [track] = stream.getVideoTracks();
    const recorder = new window.MediaRecorder(stream, { mimeType: 'video/webm' });
    const chunks = [];
    recorder.ondataavailable = (event) => { if (event.data.size > 0) chunks.push(event.data); };
    const stopped = new Promise((resolve) => { recorder.onstop = resolve; });
    recorder.start();
    const started = performance.now();
    for (let k = 0; k < patches.length; ++k) {
      // Each picture drawn in an animation frame of its own, so that the canvas shows it before the next.
      await nextAnimationFrame();
      change(patches[k]);
      viewer.drawNow(false);
      track.requestFrame();
      // Each picture stands for 1/fps seconds from the start, however long it took to draw.
      await wait(Math.max(started + (k + 1) * 1000 / fps - performance.now(), 0));
    }
    // The last picture again at the movie's end, so that the last frame lasts its 1/fps seconds, and
    // time for the encoder to take it before the recorder stops.
    await nextAnimationFrame();
    viewer.drawNow(false);
    track.requestFrame();
    await wait(500 + 3000 / fps);
    recorder.stop();
    await stopped;
    track.stop();
    return new Blob(chunks, { type: 'video/webm' });
  } finally {
    change(before);
    viewer.drawNow(false);
  }
};
