#!/usr/bin/env python3
"""Makes the sprites of the HUD values and the settings panel (made for this
project, CC0): sprites/ui/coin.png, diamond.png, gear.png (the settings
button), pill.png (a switch's track, 5:2) and card.png (a panel, 14:15, with
rounded corners). Shapes are drawn with a one-pixel smooth edge; white parts
take the image's tint."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_ui_sprites import write_png  # noqa: E402


def coverage(distance):
    """Alpha of a pixel whose centre lies `distance` inside an edge (negative: outside)."""
    return max(0.0, min(1.0, distance + 0.5))


def rounded_rect(width, height, radius):
    def inside(x, y):
        cx = min(max(x, radius), width - radius)
        cy = min(max(y, radius), height - radius)
        return radius - math.hypot(x - cx, y - cy)
    return inside


def coin(size):
    r = size / 2
    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        rim = (0xC8, 0x8A, 0x12) if d > r * 0.78 else (0xFF, 0xC9, 0x3C)
        if r * 0.55 < d < r * 0.62:
            rim = (0xE8, 0xA8, 0x20)
        shine = max(0.0, 1 - math.hypot(x - r * 0.7, y - r * 0.6) / (r * 0.35)) * 0.5
        colour = [round(c + (255 - c) * shine) for c in rim]
        return colour + [round(coverage(r - d) * 255)]
    return pixel


def diamond(size):
    c = size / 2
    def pixel(x, y):
        px, py = x + 0.5 - c, y + 0.5 - c
        top = py < -size * 0.12
        # A gem: a flat top crown over a pointed pavilion.
        if top:
            inside = min(size * 0.42 - abs(px) - (py + size * 0.12) * -0.6, py + size * 0.34)
        else:
            inside = (size * 0.42 - abs(px)) - (py + size * 0.12) * 1.05
        colour = (0x9B, 0xF6, 0xFF) if top else (0x3C, 0xC8, 0xF0)
        if abs(px) < size * 0.12 and not top:
            colour = (0x7A, 0xE4, 0xFF)
        return list(colour) + [round(coverage(inside) * 255)]
    return pixel


def gear(size, teeth=8):
    c = size / 2
    def pixel(x, y):
        px, py = x + 0.5 - c, y + 0.5 - c
        d = math.hypot(px, py)
        angle = math.atan2(py, px)
        tooth = 0.5 + 0.5 * math.cos(teeth * angle)
        outer = size * (0.36 + 0.1 * (1 if tooth > 0.5 else 0))
        inside = min(outer - d, d - size * 0.15)
        return [255, 255, 255, round(coverage(inside) * 255)]
    return pixel


def shape(inside):
    return lambda x, y: [255, 255, 255, round(coverage(inside(x + 0.5, y + 0.5)) * 255)]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(root, "sprites", "ui")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "coin.png"), 96, 96, coin(96))
    write_png(os.path.join(folder, "diamond.png"), 96, 96, diamond(96))
    write_png(os.path.join(folder, "gear.png"), 96, 96, gear(96))
    write_png(os.path.join(folder, "pill.png"), 200, 80, shape(rounded_rect(200, 80, 40)))
    write_png(os.path.join(folder, "card.png"), 280, 300, shape(rounded_rect(280, 300, 28)))


if __name__ == "__main__":
    main()
