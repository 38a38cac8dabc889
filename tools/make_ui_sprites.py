#!/usr/bin/env python3
"""Makes the kit's plain UI sprites (made for this project, CC0):
sprites/ui/gradient.png, a soft vertical background gradient, and
sprites/ui/circle.png, a white disc with a smooth edge for the loading cover."""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def gradient(top, bottom, height):
    def pixel(_x, y):
        t = y / (height - 1)
        t = t * t * (3 - 2 * t)  # smooth at both ends
        return [round(a + (b - a) * t) for a, b in zip(top, bottom)] + [255]
    return pixel


def disc(size):
    r = size / 2
    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        alpha = max(0.0, min(1.0, r - d))  # one pixel of smooth edge
        return [255, 255, 255, round(alpha * 255)]
    return pixel


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(root, "sprites", "ui")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "gradient.png"), 4, 256, gradient((0x2B, 0x3F, 0x6B), (0x12, 0x1A, 0x2E), 256))
    write_png(os.path.join(folder, "circle.png"), 128, 128, disc(128))


if __name__ == "__main__":
    main()
