#!/usr/bin/env python3
"""Draws the small sprites of the play field (the stamp, the paddle, the gate,
the ball) into assets/, as PNG files. Python's standard library only. The
level pictures come from tools/make_level_pictures.py.

    tools/make_pictures.py            # writes every picture
    tools/make_pictures.py --check    # exits 1 when a written file differs

Each picture is a shape function: (x, y) in [-1, 1] (y up) -> (r, g, b, a) in
0..255, sampled 4 times per pixel so edges are smooth.
"""
import math
import struct
import sys
import zlib

from asset_files import write_or_check



def png_bytes(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def render(width, height, shape):
    offsets = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for ox, oy in offsets:
                x = (px + ox) / width * 2 - 1
                y = 1 - (py + oy) / height * 2
                r, g, b, a = shape(x, y)
                acc[0] += r * a
                acc[1] += g * a
                acc[2] += b * a
                acc[3] += a
            alpha = acc[3] / 4
            if alpha <= 0:
                row += (0, 0, 0, 0)
            else:
                row += (round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(alpha))
        rows.append(row)
    return png_bytes(width, height, rows)


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


CLEAR = (0, 0, 0, 0)


def soft_disc(x, y):
    """The ball's stamp: a disc whose rim fades over its outer tenth."""
    r = math.hypot(x, y)
    return (255, 255, 255, round(255 * max(0.0, min(1.0, (1 - r) / 0.1))))


def pill(x, y):
    """The paddle: a rounded pill with a light top edge."""
    half_width, half_height = 1.0, 1.0
    ex = max(0.0, abs(x) - (half_width - 0.25)) / 0.25
    inside = ex * ex + y * y <= 1
    if not inside:
        return CLEAR
    return (*mix((250, 250, 255), (120, 200, 255), (1 - y) / 1.2), 255)


def ring(x, y):
    """A ball gate: a glowing ring."""
    r = math.hypot(x, y)
    glow = max(0.0, 1 - abs(r - 0.8) / 0.18)
    return (150, 255, 230, round(255 * glow))


def ball(x, y):
    """The ball: a bright disc with a soft rim, drawn at the size it shows on a 540 x 960 screen."""
    r = math.hypot(x, y)
    alpha = max(0.0, min(1.0, (1 - r) / 0.15))
    if r > 0.72:  # a dark rim, so the ball reads on light skies and pictures alike
        return (70, 45, 20, round(255 * alpha))
    return (*mix((255, 255, 250), (255, 200, 90), r / 0.72), round(255 * alpha))


def white(x, y):
    return (255, 255, 255, 255)


PICTURES = {
    "sprites/stamp_round.png": (64, 64, soft_disc),
    "sprites/paddle.png": (256, 64, pill),
    "sprites/white.png": (4, 4, white),
    "sprites/gate.png": (128, 128, ring),
    "sprites/ball_small.png": (15, 15, ball),
}


def main():
    return write_or_check((name, lambda size=size: render(*size)) for name, size in PICTURES.items())


if __name__ == "__main__":
    sys.exit(main())
