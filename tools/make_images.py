#!/usr/bin/env python3
"""Draws the emblem (BITMAP_1, 204 x 117) and the program icon (32 x 32).

Both are 16-colour pictures in the classic VGA palette, written as 4-bit palette
PNGs with nothing but the standard library, so the pictures can be rebuilt:
    python3 tools/make_images.py [output-dir]   (default: resources/images)
"""
import math
import os
import struct
import sys
import zlib

# The 16 classic VGA colours.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)

# 5 x 7 glyphs of the letters and digits the pictures use.
GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "/": ["....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."],
    " ": ["....."] * 7,
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
}


class Picture:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = c

    def box(self, left, top, right, bottom, c):  # right and bottom exclusive
        for y in range(top, bottom):
            for x in range(left, right):
                self.put(x, y, c)

    def text(self, x, y, s, c, scale=1, spacing=1):
        for ch in s:
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        self.box(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, c)
            x += (5 + spacing) * scale

    def ball(self, cx, cy, r, light, dark, number=None):
        """A shaded lottery ball: outline, a darker lower-right side, a white spot."""
        for y in range(cy - r - 1, cy + r + 2):
            for x in range(cx - r - 1, cx + r + 2):
                d = math.hypot(x - cx, y - cy)
                if d > r + 0.5:
                    continue
                if d > r - 0.5:
                    self.put(x, y, BLACK)
                elif math.hypot(x - cx + r * 0.35, y - cy + r * 0.35) > r * 1.15:
                    self.put(x, y, dark)
                else:
                    self.put(x, y, light)
        spot = max(1, r // 8)
        sx, sy = cx - (r * 3) // 5, cy - (r * 3) // 5
        for y in range(sy - spot, sy + spot + 1):
            for x in range(sx - spot, sx + spot + 1):
                if math.hypot(x - sx, y - sy) <= spot + 0.2:
                    self.put(x, y, WHITE)
        if number is not None:
            s = str(number)
            w = len(s) * 6 - 1
            # A white disc behind the digits keeps them readable on every ball colour.
            for y in range(cy - 5, cy + 6):
                for x in range(cx - 7, cx + 8):
                    if ((x - cx) / 7.5) ** 2 + ((y - cy) / 5.5) ** 2 <= 1.0:
                        self.put(x, y, WHITE)
            self.text(cx - w // 2, cy - 3, s, BLACK)

    def waves(self, top, bottom, bands, phase=0.0, period=34.0, amplitude=2.5):
        """Horizontal bands whose edges follow a sine, one colour per band."""
        band_height = (bottom - top) / len(bands)
        for x in range(self.width):
            for i, c in enumerate(bands):
                shift = amplitude * math.sin(2 * math.pi * (x / period) + phase + i * 1.3)
                start = int(top + i * band_height + shift) if i else top + int(shift) + int(amplitude)
                for y in range(max(start, top), bottom):
                    self.put(x, y, c)

    def bevel(self, left, top, right, bottom, width, light, dark):
        for k in range(width):
            self.box(left + k, top + k, right - k, top + k + 1, light)
            self.box(left + k, top + k, left + k + 1, bottom - k, light)
            self.box(left + k, bottom - k - 1, right - k, bottom - k, dark)
            self.box(right - k - 1, top + k, right - k, bottom - k, dark)


def png(path, pic):
    rows = b""
    for line in pic.px:
        packed = bytearray()
        for i in range(0, len(line), 2):
            hi = line[i]
            lo = line[i + 1] if i + 1 < len(line) else 0
            packed.append((hi << 4) | lo)
        rows += b"\x00" + bytes(packed)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", pic.width, pic.height, 4, 3, 0, 0, 0)
    plte = b"".join(bytes(c) for c in PALETTE)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", plte)
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def emblem():
    pic = Picture(204, 117, SILVER)
    pic.box(3, 3, 201, 114, SILVER)
    # Sky behind the title and the balls.
    pic.box(4, 4, 200, 84, SILVER)
    # The title with a drop shadow.
    title = "TIDEWELL"
    width = len(title) * 18 - 3
    tx = (204 - width) // 2
    pic.text(tx + 2, 9, title, GREY, scale=3)
    pic.text(tx, 7, title, NAVY, scale=3)
    sub = "LOTTO 6/49"
    sw = len(sub) * 12 - 2
    pic.text((204 - sw) // 2, 33, sub, MAROON, scale=2)
    # Six drawn balls riding on the tide.
    balls = [(RED, MAROON, 6), (YELLOW, OLIVE, 13), (LIME, GREEN, 22),
             (AQUA, TEAL, 31), (FUCHSIA, PURPLE, 40), (BLUE, NAVY, 49)]
    for i, (light, dark, n) in enumerate(balls):
        cx = 27 + i * 30
        cy = 66 + (2 if i % 2 else -1)
        pic.ball(cx, cy, 12, light, dark, n)
    pic.waves(82, 114, [AQUA, TEAL, BLUE, NAVY], period=30.0, amplitude=2.2)
    # Foam crests on the first band.
    for x in range(4, 200):
        y = int(82 + 2.2 * math.sin(2 * math.pi * x / 30.0)) + 2
        if (x // 5) % 3 == 0:
            pic.put(x, y, WHITE)
    pic.bevel(0, 0, 204, 117, 2, WHITE, GREY)
    pic.box(2, 2, 202, 3, BLACK)
    pic.box(2, 114, 202, 115, BLACK)
    pic.box(2, 2, 3, 115, BLACK)
    pic.box(201, 2, 202, 115, BLACK)
    return pic


def icon():
    pic = Picture(32, 32, NAVY)
    # A ball afloat: the waves run over its lower edge.
    pic.ball(15, 13, 11, YELLOW, OLIVE, 49)
    pic.waves(23, 32, [AQUA, BLUE, NAVY], period=16.0, amplitude=1.5)
    pic.box(0, 0, 32, 1, BLACK)
    pic.box(0, 31, 32, 32, BLACK)
    pic.box(0, 0, 1, 32, BLACK)
    pic.box(31, 0, 32, 32, BLACK)
    return pic


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "images")
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "bitmap_1.png"), emblem())
    png(os.path.join(out, "tidewell.png"), icon())


if __name__ == "__main__":
    main()
