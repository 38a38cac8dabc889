#!/usr/bin/env python3
"""Makes the game's desktop icon (made for this project, CC0): app/quenlock.png,
256 x 256, a rounded tile with a dusk gradient, three rows of bricks, a ball
and a paddle."""
import os
import sys

from make_ui_sprites import write_png

SIZE = 256
TOP, BOTTOM = (58, 42, 110), (240, 120, 96)
BRICKS = [(255, 214, 102), (118, 214, 196), (255, 143, 171)]


def rounded_inside(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def pixel(x, y):
    if not rounded_inside(x + 0.5, y + 0.5, 8, 8, SIZE - 8, SIZE - 8, 48):
        return [0, 0, 0, 0]
    t = y / (SIZE - 1)
    colour = [round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM)]
    for row, brick in enumerate(BRICKS):
        top = 44 + row * 30
        for column in range(4):
            left = 36 + column * 48
            if rounded_inside(x, y, left, top, left + 42, top + 22, 7):
                colour = list(brick)
    if (x - 150) ** 2 + (y - 160) ** 2 <= 14 * 14:
        colour = [255, 255, 255]
    if rounded_inside(x, y, 78, 196, 178, 214, 9):
        colour = [250, 250, 255]
    return colour + [255]


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    path = os.path.join(root, "app", "quenlock.png")
    write_png(path, SIZE, SIZE, pixel)
    print(path)


if __name__ == "__main__":
    sys.exit(main())
