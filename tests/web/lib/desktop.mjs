// The desktop program's headless player, for what the page should show and play alike.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { ROOT } from './site.mjs';

export const PROGRAM = process.env.COUNT_ALONG_PROGRAM || path.join(ROOT, 'build', 'count-along');

// Runs a headless script (lines "TIME VERB ARGS", where {work} stands for a scratch
// folder) and returns the sounds it played and the named files it wrote, as Buffers.
export function runHeadless(lines, outputs = [], { size = [1280, 768], lang = 'en', epoch = 1700000000 } = {}) {
  const work = mkdtempSync(path.join(os.tmpdir(), 'count-along-desktop-'));
  try {
    const script = path.join(work, 'run.script');
    writeFileSync(script, lines.map((l) => l.replace(/\{work\}/g, work)).join('\n') + '\n');
    const log = path.join(work, 'sounds.log');
    execFileSync(PROGRAM, ['--headless', '--size', `${size[0]}x${size[1]}`, '--lang', lang, '--epoch', String(epoch),
      '--script', script, '--sound-log', log], {
      env: { ...process.env, XDG_DATA_HOME: path.join(work, 'data'), COUNT_ALONG_ASSETS: path.join(ROOT, 'assets'),
        SDL_AUDIODRIVER: 'dummy' },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    const sounds = readFileSync(log, 'utf8').split('\n').map((l) => l.split(' '))
      .filter((f) => f[1] === 'play').map((f) => f[2]);
    const files = Object.fromEntries(outputs.map((name) => [name, readFileSync(path.join(work, name))]));
    return { sounds, files };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// The class of the first game of a headless run that taps the games button: each start
// of the clock draws another. Returns the first run from `epoch` on whose first game is
// of the class, with { epoch, sounds } (the sounds from the taps on).
export function firstGameOfClass(name, taps, epoch, tries = 60) {
  for (let e = epoch; e < epoch + tries; e++) {
    const run = runHeadless([...taps, '5.8 tree {work}/game.json', '5.9 quit'], ['game.json'], { epoch: e });
    if (run.files['game.json'].includes(`"class": "${name}"`) || run.files['game.json'].includes(`"class":"${name}"`)) {
      return { epoch: e, sounds: run.sounds };
    }
  }
  throw new Error(`no start of the clock from ${epoch} begins the games with ${name}`);
}
