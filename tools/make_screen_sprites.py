#!/usr/bin/env python3
"""Draws the pictures of the level-select and shop screens (assets/sprites/screens):
the screen card, level and shop tiles with a soft bevel, the highlight ring,
the star, the padlock, the page dot and the pointer's marks. White shapes are
tinted by the images that show them. Shapes and the PNG writer come from
make_menu_sprites.py.

Run from the repository root: python3 tools/make_screen_sprites.py
"""
import math

from make_menu_sprites import circle, coverage, panel, rounded_box, segment, white, write_png


def beveled_tile(w, h, r):
    """A white rounded tile, a touch lighter at the top and darker at the bottom edge."""
    def pixel(x, y):
        d = rounded_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, r)
        shade = 255
        if y > h - 14:
            shade = 222
        elif y < 12:
            shade = 255
        else:
            shade = int(255 - 18 * (y / h))
        return (shade, shade, shade, int(255 * coverage(d)))
    return pixel


def ring(w, h, r, thickness):
    return white(lambda x, y: abs(rounded_box(x, y, w / 2, h / 2, w / 2 - thickness / 2 - 1,
                                              h / 2 - thickness / 2 - 1, r)) - thickness / 2)


def star_distance(px, py, cx, cy, outer, inner):
    """Signed distance to a five-pointed star, one point up (y grows downwards)."""
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    best = min(segment(px, py, *pts[i], *pts[(i + 1) % 10], 0.0) for i in range(10))
    inside = False
    for i in range(10):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % 10]
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -best if inside else best


def star(size):
    c = size / 2
    return white(lambda x, y: star_distance(x, y, c, c * 1.06, c * 0.96, c * 0.42) - size * 0.02)


def padlock(size):
    s = size
    def shape(x, y):
        body = rounded_box(x, y, s * 0.5, s * 0.64, s * 0.3, s * 0.24, s * 0.07)
        arch = abs(circle(x, y, s * 0.5, s * 0.4, s * 0.19)) - s * 0.06
        arch = arch if y < s * 0.44 else max(arch, abs(x - s * 0.5) - s * 0.25)
        shackle = min(arch, segment(x, y, s * 0.31, s * 0.4, s * 0.31, s * 0.5, s * 0.06),
                      segment(x, y, s * 0.69, s * 0.4, s * 0.69, s * 0.5, s * 0.06))
        hole = min(circle(x, y, s * 0.5, s * 0.6, s * 0.06),
                   rounded_box(x, y, s * 0.5, s * 0.7, s * 0.025, s * 0.08, s * 0.02))
        return min(max(body, -hole), shackle)
    return white(shape)


def grid_icon(size):
    s = size
    cells = [(i, j) for i in range(3) for j in range(3)]
    return white(lambda x, y: min(rounded_box(x, y, s * (0.22 + 0.28 * i), s * (0.22 + 0.28 * j),
                                              s * 0.1, s * 0.1, s * 0.04) for i, j in cells))


def bag_icon(size):
    s = size
    def shape(x, y):
        body = rounded_box(x, y, s * 0.5, s * 0.62, s * 0.32, s * 0.27, s * 0.08)
        handle = abs(circle(x, y, s * 0.5, s * 0.36, s * 0.15)) - s * 0.05
        handle = handle if y < s * 0.38 else 1.0
        return min(body, handle)
    return white(shape)


def main():
    write_png("sprites/screens/card_984x1500.png", 984, 1500, panel(984, 1500, 72))
    write_png("sprites/screens/tile_250x250.png", 250, 250, beveled_tile(250, 250, 56))
    write_png("sprites/screens/ring_290x290.png", 290, 290, ring(290, 290, 74, 12))
    write_png("sprites/screens/shop_tile_400x470.png", 400, 470, beveled_tile(400, 470, 60))
    write_png("sprites/screens/shop_ring_440x510.png", 440, 510, ring(440, 510, 78, 12))
    write_png("sprites/screens/star.png", 64, 64, star(64))
    write_png("sprites/screens/lock.png", 96, 96, padlock(96))
    write_png("sprites/screens/grid.png", 96, 96, grid_icon(96))
    write_png("sprites/screens/bag.png", 96, 96, bag_icon(96))
    write_png("sprites/screens/dot_24.png", 24, 24, white(lambda x, y: circle(x, y, 12, 12, 11)))
    write_png("sprites/screens/touch_96.png", 96, 96, white(lambda x, y: abs(circle(x, y, 48, 48, 40)) - 5))
    write_png("sprites/screens/pointer_80.png", 80, 80, white(lambda x, y: circle(x, y, 40, 40, 34)))


if __name__ == "__main__":
    main()
