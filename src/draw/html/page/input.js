// Mouse, touch and keys on the picture, through the action table
// (actions.js): drag turns, right or shift drag moves, wheel and pinch zoom,
// a click picks; keys anywhere on the page but in a text field or list.
import { ACTIONS, keyAction, pointerAction } from './actions.js';
import { worldPerPixel } from './view.js';

const CLICK_SLACK = 2;  // pixels a press may move and still be a click

export function listen(viewer, stage) {
  const { state, change, context } = viewer;
  const act = (action, detail) => change(ACTIONS[action](state, context, detail));
  const canvasPoint = (event) => {
    const box = viewer.canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  };

  const pointers = new Map();  // pointer id -> { x, y, button, shiftKey } of its press
  let dragged = false;
  let pinch = 0;  // the two pointers' last spread, 0 before it is known
  stage.addEventListener('contextmenu', (event) => event.preventDefault());
  stage.addEventListener('pointerdown', (event) => {
    // A press focuses the picture for its keys without the keyboard focus edge.
    stage.focus({ focusVisible: false });
    stage.setPointerCapture(event.pointerId);
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY, button: event.button,
      shiftKey: event.shiftKey });
    dragged = false;
    pinch = 0;
  });
  stage.addEventListener('pointermove', (event) => {
    const pointer = pointers.get(event.pointerId);
    if (!pointer) {
      hover(event);
      return;
    }
    const dx = event.clientX - pointer.x;
    const dy = event.clientY - pointer.y;
    if (Math.abs(dx) + Math.abs(dy) > CLICK_SLACK) dragged = true;
    pointer.x = event.clientX;
    pointer.y = event.clientY;
    const action = pointerAction({ count: pointers.size, button: pointer.button, shiftKey: pointer.shiftKey });
    if (action === 'pinch') {
      const [p, q] = [...pointers.values()];
      const spread = Math.hypot(p.x - q.x, p.y - q.y);
      if (pinch > 0 && spread > 0) act('pinch', { ratio: spread / pinch });
      pinch = spread;
    } else {
      act(action, { dx, dy, perPixel: worldPerPixel(viewer.cameras, state.perspective, state.zoom) });
    }
  });
  const release = (event) => {
    if (pointers.delete(event.pointerId) && !dragged && event.type === 'pointerup' && event.button === 0) {
      act('click', { atom: viewer.pick(...canvasPoint(event)) });
    }
  };
  stage.addEventListener('pointerup', release);
  stage.addEventListener('pointercancel', release);
  stage.addEventListener('wheel', (event) => {
    event.preventDefault();
    act('wheel', { deltaY: event.deltaY });
  }, { passive: false });

  // The atom under a pointer that hovers, found once an animation frame.
  let hoverAt = null;
  function hover(event) {
    const first = hoverAt === null;
    hoverAt = canvasPoint(event);
    if (!first) return;
    requestAnimationFrame(() => {
      const atom = viewer.pick(...hoverAt);
      hoverAt = null;
      act('hover', { atom });
    });
  }

  window.addEventListener('keydown', (event) => {
    const target = event.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement) {
      if (target.type !== 'checkbox' && target.type !== 'range') return;
    }
    const action = keyAction(event.key, event);
    if (!action) return;
    event.preventDefault();
    act(action, {});
  });
}
