// How far apart two screen pictures of one size are.
import { PNG } from 'pngjs';

// The picture's colours averaged over squares of block x block pixels (the last ones cut
// short at the edges): what a picture drawn half a pixel off still shares with the
// original, while a missing or misplaced picture still changes whole squares.
function averaged({ width, height, data }, block) {
  if (block === 1) return { width, height, data };
  const w = Math.ceil(width / block), h = Math.ceil(height / block);
  const out = new Float64Array(w * h * 4);
  const counts = new Float64Array(w * h);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const to = Math.floor(y / block) * w + Math.floor(x / block);
      for (let c = 0; c < 3; c++) out[4 * to + c] += data[4 * (y * width + x) + c];
      counts[to]++;
    }
  }
  for (let i = 0; i < w * h; i++) for (let c = 0; c < 3; c++) out[4 * i + c] /= counts[i];
  return { width: w, height: h, data: out };
}

// The share of pixels (of squares, with `block`) whose colour differs by more than `step`
// in any channel: small differences of scaling and antialiasing pass, a missing or
// misplaced picture does not.
export function differingShare(pngA, pngB, { step = 48, block = 1 } = {}) {
  const read = (bytes) => PNG.sync.read(bytes);
  const [rawA, rawB] = [read(pngA), read(pngB)];
  if (rawA.width !== rawB.width || rawA.height !== rawB.height) {
    throw new Error(`the pictures are ${rawA.width}x${rawA.height} and ${rawB.width}x${rawB.height}`);
  }
  const a = averaged(rawA, block);
  const b = averaged(rawB, block);
  let differing = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    if (Math.abs(a.data[i] - b.data[i]) > step || Math.abs(a.data[i + 1] - b.data[i + 1]) > step ||
        Math.abs(a.data[i + 2] - b.data[i + 2]) > step) differing++;
  }
  return differing / (a.width * a.height);
}
