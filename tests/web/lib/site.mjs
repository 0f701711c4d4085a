// The page under test, served on 127.0.0.1 by the project's own server script.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const SITE_DIR = process.env.COUNT_ALONG_SITE || path.join(ROOT, 'build-web', 'site');

// Starts scripts/web-serve.py on a free port; resolves to { url, stop() }.
export function serve(dir = SITE_DIR, extra = []) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [path.join(ROOT, 'scripts', 'web-serve.py'), '--port', '0', '--quiet', ...extra, dir],
      { stdio: ['ignore', 'pipe', 'pipe'] });
    let errors = '';
    child.stderr.on('data', (d) => { errors += d; });
    child.on('exit', (code) => reject(new Error(`web-serve.py exited with ${code}: ${errors.trim()}`)));
    createInterface({ input: child.stdout }).once('line', (line) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(line);
      if (!m) { child.kill(); reject(new Error(`web-serve.py said: ${line}`)); return; }
      resolve({
        url: m[1],
        stop: () => new Promise((done) => {
          if (child.exitCode !== null || child.signalCode !== null) { done(); return; }
          child.removeAllListeners('exit');
          child.once('exit', () => done());
          child.kill();
        }),
      });
    });
  });
}
