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
