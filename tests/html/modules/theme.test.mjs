// Themes, and which balls get a rim.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { THEMES, contrast, rimStrength, themeShown } from '../../../src/draw/html/page/theme.js';

test('auto follows the system; a choice holds', () => {
  assert.deepEqual([themeShown('auto', true), themeShown('auto', false), themeShown('light', true),
    themeShown('dark', false)], ['dark', 'light', 'light', 'dark']);
});

test('dark balls get a rim on the dark theme, light ones on the light theme, and others none', () => {
  const carbon = [0.3, 0.3, 0.3];
  const hydrogen = [0.97, 0.97, 0.97];
  const oxygen = [0.9, 0, 0];
  assert.ok(Math.abs(contrast([0, 0, 0], [1, 1, 1]) - 21) < 1e-9);
  assert.ok(rimStrength(carbon, THEMES.dark.background) > 0.5);
  assert.equal(rimStrength(hydrogen, THEMES.dark.background), 0);
  assert.ok(rimStrength(hydrogen, THEMES.light.background) > 0.5);
  assert.equal(rimStrength(carbon, THEMES.light.background), 0);
  assert.ok(rimStrength(oxygen, THEMES.light.background) < 0.05);
  assert.equal(rimStrength(THEMES.dark.background, THEMES.dark.background), 1);
});
