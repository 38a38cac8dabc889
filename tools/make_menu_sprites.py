#!/usr/bin/env python3
"""Draws the UI pictures of assets/sprites/menus (cards, buttons, icons) and the shop's
item pictures. Shapes are signed distance fields with a one-pixel soft edge,
so every picture is smooth at its own size. White shapes are tinted by the
images that show them; item pictures carry their own colours.

Run from the repository root: python3 tools/make_menu_sprites.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "assets")


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b, a = pixel(x + 0.5, y + 0.5)
            rows += bytes((r, g, b, a))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    full = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(png)


def coverage(d):
    """Share of a pixel inside a shape whose signed distance is d."""
    return max(0.0, min(1.0, 0.5 - d))


def rounded_box(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def segment(px, py, ax, ay, bx, by, r):
    pax, pay, bax, bay = px - ax, py - ay, bx - ax, by - ay
    h = max(0.0, min(1.0, (pax * bax + pay * bay) / (bax * bax + bay * bay)))
    return math.hypot(pax - bax * h, pay - bay * h) - r


def triangle(px, py, pts):
    """Signed distance to a convex polygon (points clockwise on screen)."""
    inside = True
    best = 1e9
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        best = min(best, segment(px, py, ax, ay, bx, by, 0.0))
        if (bx - ax) * (py - ay) - (by - ay) * (px - ax) < 0:
            inside = False
    return -best if inside else best


def white(shape):
    return lambda x, y: (255, 255, 255, int(255 * coverage(shape(x, y))))


def mix(c1, c2, t):
    return tuple(int(a + (b - a) * t) for a, b in zip(c1, c2))


def over(top, bottom):
    """Paints colour `top` (rgb, alpha share) over `bottom` (rgba 0..255)."""
    (tr, tg, tb), ta = top
    br, bg, bb, ba = bottom
    ba /= 255.0
    a = ta + ba * (1 - ta)
    if a <= 0:
        return (0, 0, 0, 0)
    mixc = lambda t, b: int((t * ta + b * ba * (1 - ta)) / a)
    return (mixc(tr, br), mixc(tg, bg), mixc(tb, bb), int(a * 255))


def panel(w, h, r):
    return white(lambda x, y: rounded_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, r))


def icon(path, size, shape):
    write_png(path, size, size, white(lambda x, y: shape(x / size, y / size) * size))


def union(*ds):
    return min(ds)


ICONS = {
    "pause": lambda x, y: union(rounded_box(x, y, 0.34, 0.5, 0.09, 0.3, 0.05),
                                rounded_box(x, y, 0.66, 0.5, 0.09, 0.3, 0.05)),
    "play": lambda x, y: triangle(x, y, [(0.3, 0.18), (0.82, 0.5), (0.3, 0.82)]) - 0.02,
    "restart": lambda x, y: union(
        abs(circle(x, y, 0.5, 0.52, 0.27)) - 0.07 if not (x > 0.5 and y < 0.5) else 1.0,
        triangle(x, y, [(0.5, 0.08), (0.72, 0.25), (0.5, 0.42)])),
    "gear": lambda x, y: max(
        union(circle(x, y, 0.5, 0.5, 0.3),
              *[rounded_box(0.5 + (x - 0.5) * math.cos(a) + (y - 0.5) * math.sin(a),
                            0.5 - (x - 0.5) * math.sin(a) + (y - 0.5) * math.cos(a),
                            0.5, 0.5, 0.42, 0.08, 0.03) for a in (0, math.pi / 4, math.pi / 2, 3 * math.pi / 4)]),
        -circle(x, y, 0.5, 0.5, 0.13)),
    "bell": lambda x, y: union(
        rounded_box(x, y, 0.5, 0.5, 0.26, 0.24, 0.22) if y > 0.3 else circle(x, y, 0.5, 0.42, 0.24),
        rounded_box(x, y, 0.5, 0.72, 0.36, 0.05, 0.04),
        circle(x, y, 0.5, 0.84, 0.08),
        circle(x, y, 0.5, 0.15, 0.06)),
    "warning": lambda x, y: max(triangle(x, y, [(0.5, 0.1), (0.92, 0.86), (0.08, 0.86)]) - 0.04,
                                -union(rounded_box(x, y, 0.5, 0.5, 0.05, 0.17, 0.04), circle(x, y, 0.5, 0.76, 0.055))),
    "wrench": lambda x, y: union(
        segment(x, y, 0.3, 0.7, 0.62, 0.38, 0.08),
        max(circle(x, y, 0.66, 0.34, 0.2), -circle(x, y, 0.76, 0.24, 0.1))),
    "next": lambda x, y: union(segment(x, y, 0.2, 0.5, 0.7, 0.5, 0.08),
                               segment(x, y, 0.5, 0.25, 0.76, 0.5, 0.08),
                               segment(x, y, 0.5, 0.75, 0.76, 0.5, 0.08)),
    "check": lambda x, y: union(segment(x, y, 0.2, 0.52, 0.42, 0.74, 0.09),
                                segment(x, y, 0.42, 0.74, 0.82, 0.3, 0.09)),
    "close": lambda x, y: union(segment(x, y, 0.25, 0.25, 0.75, 0.75, 0.08),
                                segment(x, y, 0.75, 0.25, 0.25, 0.75, 0.08)),
    "swipe": lambda x, y: union(circle(x, y, 0.5, 0.5, 0.15),
                                segment(x, y, 0.24, 0.34, 0.1, 0.5, 0.05), segment(x, y, 0.1, 0.5, 0.24, 0.66, 0.05),
                                segment(x, y, 0.76, 0.34, 0.9, 0.5, 0.05), segment(x, y, 0.9, 0.5, 0.76, 0.66, 0.05)),
}


def coin(size):
    def pixel(x, y):
        c = size / 2
        d = circle(x, y, c, c, c - 2)
        base = over(((255, 193, 37), coverage(d)), (0, 0, 0, 0))
        ring = abs(circle(x, y, c, c, c * 0.68)) - size * 0.04
        base = over(((230, 150, 20), coverage(ring) * coverage(d)), base)
        shine = circle(x, y, c * 0.7, c * 0.65, c * 0.18)
        return over(((255, 240, 180), 0.8 * coverage(shine) * coverage(d)), base)
    write_png("sprites/menus/icons/coin.png", size, size, pixel)


def diamond(size):
    pts = [(0.5, 0.1), (0.9, 0.4), (0.5, 0.92), (0.1, 0.4)]
    def pixel(x, y):
        u, v = x / size, y / size
        d = triangle(u, v, pts) * size
        top = v < 0.4
        colour = (120, 220, 255) if top else (60, 170, 240)
        return over((colour, coverage(d)), (0, 0, 0, 0))
    write_png("sprites/menus/icons/diamond.png", size, size, pixel)


def ball_skin(name, inner, outer, stripe=None, size=192):
    c = size / 2
    def pixel(x, y):
        d = circle(x, y, c, c, c - 6)
        t = min(1.0, math.hypot(x - c * 0.7, y - c * 0.7) / (c * 1.4))
        colour = mix(inner, outer, t)
        if stripe and abs((y - c) + 0.4 * (x - c)) < size * 0.09:
            colour = stripe
        px = over((colour, coverage(d)), (0, 0, 0, 0))
        shine = circle(x, y, c * 0.68, c * 0.62, c * 0.2)
        return over(((255, 255, 255), 0.55 * coverage(shine) * coverage(d)), px)
    write_png("sprites/shop/" + name + ".png", size, size, pixel)


def paddle_skin(name, top, bottom, w=320, h=96):
    def pixel(x, y):
        d = rounded_box(x, y, w / 2, h / 2, w / 2 - 6, h / 2 - 14, h / 2 - 14)
        colour = mix(top, bottom, y / h)
        px = over((colour, coverage(d)), (0, 0, 0, 0))
        shine = rounded_box(x, y, w / 2, h * 0.36, w / 2 - 40, 6, 6)
        return over(((255, 255, 255), 0.45 * coverage(shine)), px)
    write_png("sprites/shop/" + name + ".png", w, h, pixel)


def main():
    write_png("sprites/menus/card.png", 880, 880, panel(880, 880, 64))
    write_png("sprites/menus/card_tall.png", 880, 1040, panel(880, 1040, 64))
    write_png("sprites/menus/stat.png", 340, 150, panel(340, 150, 40))
    write_png("sprites/menus/dialog.png", 880, 620, panel(880, 620, 56))
    write_png("sprites/menus/toast.png", 920, 200, panel(920, 200, 48))
    write_png("sprites/menus/pill_620x150.png", 620, 150, panel(620, 150, 75))
    write_png("sprites/menus/pill_460x120.png", 460, 120, panel(460, 120, 60))
    write_png("sprites/menus/pill_340x130.png", 340, 130, panel(340, 130, 65))
    write_png("sprites/menus/pill_540x110.png", 540, 110, panel(540, 110, 55))
    write_png("sprites/menus/circle_132.png", 132, 132, white(lambda x, y: circle(x, y, 66, 66, 65)))
    for name, shape in ICONS.items():
        icon("sprites/menus/icons/" + name + ".png", 96, shape)
    coin(96)
    diamond(96)
    ball_skin("ball_classic", (255, 255, 255), (200, 210, 225))
    ball_skin("ball_sun", (255, 230, 120), (255, 140, 40))
    ball_skin("ball_mint", (190, 255, 225), (30, 190, 140))
    ball_skin("ball_candy", (255, 190, 220), (235, 70, 140), stripe=(255, 255, 255))
    ball_skin("ball_galaxy", (150, 120, 255), (40, 20, 110), stripe=(255, 220, 120))
    ball_skin("ball_ruby", (255, 150, 150), (190, 20, 50))
    paddle_skin("paddle_classic", (245, 248, 255), (180, 190, 210))
    paddle_skin("paddle_lava", (255, 180, 80), (210, 50, 30))
    paddle_skin("paddle_ocean", (120, 220, 255), (20, 100, 200))
    paddle_skin("paddle_forest", (160, 230, 120), (40, 130, 60))


if __name__ == "__main__":
    main()
