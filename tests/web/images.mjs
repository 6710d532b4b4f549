// Pixels for comparing: a PNG screenshot and a 24-bit BMP decoded to RGB
// rows, and the stimulus enlarged k times, as the page must show it.

import { inflateSync } from 'node:zlib';

// { width, height, rgb: Uint8Array of width · height · 3 }, rows top-down.
export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8;
  let width = 0, height = 0, colorType = 0, bitDepth = 0, interlace = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      bitDepth = body[8];
      colorType = body[9];
      interlace = body[12];
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  if (bitDepth !== 8 || (colorType !== 2 && colorType !== 6) || interlace !== 0) {
    throw new Error(`PNG kind not handled: depth ${bitDepth}, colour type ${colorType}, interlace ${interlace}`);
  }
  const channels = colorType === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const prev = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = v & 0xff;
    }
  }
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0, j = 0; i < rgb.length; i += 3, j += channels) {
    rgb[i] = rows[j]; rgb[i + 1] = rows[j + 1]; rgb[i + 2] = rows[j + 2];
  }
  return { width, height, rgb };
}

// The stimulus file: 54 header bytes, rows bottom-up, blue-green-red.
export function decodeBmp(buffer) {
  const width = buffer.readInt32LE(18);
  const height = buffer.readInt32LE(22);
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const row = 54 + (height - 1 - y) * width * 3;
    for (let x = 0; x < width; ++x) {
      const s = row + x * 3, d = (y * width + x) * 3;
      rgb[d] = buffer[s + 2]; rgb[d + 1] = buffer[s + 1]; rgb[d + 2] = buffer[s];
    }
  }
  return { width, height, rgb };
}

// Whether the region of `shot` at (left, top) holds `image` with every pixel
// a k × k block; null when so, else where the first difference lies.
export function enlargementMismatch(shot, left, top, image, k) {
  if (left < 0 || top < 0 || left + image.width * k > shot.width || top + image.height * k > shot.height) {
    return `the ${image.width * k} x ${image.height * k} image at (${left}, ${top}) does not fit the ${shot.width} x ${shot.height} shot`;
  }
  for (let y = 0; y < image.height * k; ++y) {
    for (let x = 0; x < image.width * k; ++x) {
      const s = ((top + y) * shot.width + left + x) * 3;
      const i = (Math.floor(y / k) * image.width + Math.floor(x / k)) * 3;
      if (shot.rgb[s] !== image.rgb[i] || shot.rgb[s + 1] !== image.rgb[i + 1] || shot.rgb[s + 2] !== image.rgb[i + 2]) {
        return `device pixel (${x}, ${y}) of the image is ${[...shot.rgb.subarray(s, s + 3)]}, stimulus pixel (${Math.floor(x / k)}, ${Math.floor(y / k)}) is ${[...image.rgb.subarray(i, i + 3)]}`;
      }
    }
  }
  return null;
}

// Where the top-left corner of `image` (k×) lies in `shot`, searching a small
// window around the expected place: the page puts the canvas on whole device
// pixels, which may be a pixel off a fractional product.
export function findEnlargement(shot, expectLeft, expectTop, image, k, reach = 2) {
  let first = null;
  for (let dy = -reach; dy <= reach; ++dy) {
    for (let dx = -reach; dx <= reach; ++dx) {
      const why = enlargementMismatch(shot, expectLeft + dx, expectTop + dy, image, k);
      if (!why) return { left: expectLeft + dx, top: expectTop + dy };
      if (dx === 0 && dy === 0) first = why;
    }
  }
  return { error: first };
}
