#!/usr/bin/env python3
"""Draws the small sprites of the play field (the stamp, the paddle, the gate,
the ball, and the ball and paddle skins of the shops) into assets/, as PNG
files. Python's standard library only. The level pictures come from
tools/make_level_pictures.py.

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


def pill_of(top, bottom, rim, shine=0.0):
    """A paddle: a rounded pill, light at its top edge, with a darker rim so it reads on the light
    bottom of any sky, and an optional white highlight band."""
    def pill(x, y):
        ex = max(0.0, abs(x) - 0.75) / 0.25
        d = ex * ex + y * y
        if d > 1:
            return CLEAR
        if d > 0.72 or abs(y) > 0.82:
            return (*rim, 255)
        colour = mix(top, bottom, (1 - y) / 1.2)
        if shine and 0.2 < y < 0.5 and abs(x) < 0.72:
            colour = mix(colour, (255, 255, 255), shine)
        return (*colour, 255)
    return pill


pill = pill_of((250, 250, 255), (70, 160, 245), (25, 75, 150))


def ring(x, y):
    """A ball gate: a glowing ring."""
    r = math.hypot(x, y)
    glow = max(0.0, 1 - abs(r - 0.8) / 0.18)
    return (150, 255, 230, round(255 * glow))


def ball_of(inner, outer, rim, stripe=None):
    """A ball: a bright disc with a rim of its own, so it reads on light skies and pictures alike;
    drawn at the size it shows on a 540 x 960 screen."""
    def ball(x, y):
        r = math.hypot(x, y)
        alpha = max(0.0, min(1.0, (1 - r) / 0.15))
        if r > 0.72:
            return (*rim, round(255 * alpha))
        if stripe and abs(0.4 * x - y) < 0.2:
            return (*stripe, round(255 * alpha))
        return (*mix(inner, outer, r / 0.72), round(255 * alpha))
    return ball


ball = ball_of((255, 255, 250), (255, 200, 90), (70, 45, 20))

# The shop's skins as the play field shows them (their shop pictures come from
# tools/make_menu_sprites.py, in the same colours); Classic is the plain ball and paddle.
BALL_SKINS = {
    "sun": ((255, 240, 150), (255, 140, 40), (110, 50, 10), None),
    "mint": ((200, 255, 230), (30, 190, 140), (10, 70, 50), None),
    "candy": ((255, 200, 225), (235, 70, 140), (110, 20, 60), (255, 255, 255)),
    "galaxy": ((170, 140, 255), (60, 30, 150), (230, 220, 255), (255, 220, 120)),
    "ruby": ((255, 160, 160), (200, 25, 55), (80, 5, 20), None),
}
PADDLE_SKINS = {
    "lava": ((255, 190, 90), (210, 50, 30), (110, 20, 10)),
    "ocean": ((130, 225, 255), (20, 100, 200), (10, 45, 110)),
    "forest": ((170, 235, 130), (40, 130, 60), (15, 65, 25)),
}


def white(x, y):
    return (255, 255, 255, 255)


PICTURES = {
    "sprites/stamp_round.png": (64, 64, soft_disc),
    "sprites/paddle.png": (256, 64, pill),
    "sprites/white.png": (4, 4, white),
    "sprites/gate.png": (128, 128, ring),
    "sprites/ball_small.png": (15, 15, ball),
}
PICTURES.update({f"sprites/play/skins/ball_{name}.png": (15, 15, ball_of(*colours))
                 for name, colours in BALL_SKINS.items()})
PICTURES.update({f"sprites/play/skins/paddle_{name}.png": (256, 64, pill_of(*colours, shine=0.35))
                 for name, colours in PADDLE_SKINS.items()})


def main():
    return write_or_check((name, lambda size=size: render(*size)) for name, size in PICTURES.items())


if __name__ == "__main__":
    sys.exit(main())
