// How far apart two screen pictures of one size are.
import { PNG } from 'pngjs';

// The share of pixels whose colour differs by more than `step` in any channel: small
// differences of scaling and antialiasing pass, a missing or misplaced picture does not.
export function differingShare(pngA, pngB, step = 48) {
  const a = PNG.sync.read(pngA);
  const b = PNG.sync.read(pngB);
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`the pictures are ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  let differing = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    if (Math.abs(a.data[i] - b.data[i]) > step || Math.abs(a.data[i + 1] - b.data[i + 1]) > step ||
        Math.abs(a.data[i + 2] - b.data[i + 2]) > step) differing++;
  }
  return differing / (a.width * a.height);
}
