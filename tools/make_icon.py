#!/usr/bin/env python3
"""Writes src/win32/res/muller-lyer.ico: the program's icon, drawn here from
scratch: the two figures of the illusion, black on a white tile, the upper one
with its fins pointing back over its line, the lower one with fins pointing
away. Sizes 16, 32 and 48, 32 bits per pixel. Run by hand after a change."""
import struct
import sys
from pathlib import Path


def draw(size):
    """The icon's pixels, rows top-down, each pixel (b, g, r, a)."""
    clear, white, black = (0, 0, 0, 0), (255, 255, 255, 255), (0, 0, 0, 255)
    margin = max(1, size // 16)
    px = [[clear] * size for _ in range(size)]
    for y in range(margin, size - margin):
        for x in range(margin, size - margin):
            px[y][x] = white
    fin = max(2, size // 8)
    shaft_left, shaft_right = size // 2 - size * 3 // 10, size // 2 + size * 3 // 10
    upper, lower = size // 3, size - size // 3 - 1

    def dot(x, y):
        if margin <= x < size - margin and margin <= y < size - margin:
            px[y][x] = black

    for y, outward in ((upper, False), (lower, True)):
        for x in range(shaft_left, shaft_right + 1):
            dot(x, y)
        for k in range(1, fin + 1):
            # Inward fins run back over the line, outward fins away from it.
            step = -k if outward else k
            for x0, sign in ((shaft_left, 1), (shaft_right, -1)):
                dot(x0 + sign * step, y - k)
                dot(x0 + sign * step, y + k)
    return px


def entry_bytes(size):
    px = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes(p) for row in reversed(px) for p in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytes(mask_row * size)  # all visible; alpha decides
    return header + colour + mask


def main():
    sizes = (16, 32, 48)
    images = [entry_bytes(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "src/win32/res/muller-lyer.ico"
    target.write_bytes(out)
    print(f"wrote {target}")


if __name__ == "__main__":
    main()
