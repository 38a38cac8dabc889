#!/usr/bin/env python3
"""Makes the sprites of the kit's test scene (made for this project, CC0):
sprites/kit/block.png, a white rounded square with a soft bevel (lighter top,
darker bottom), sprites/kit/bar.png, the same look as a long flat bar, and
sprites/kit/card.png, a plain white rounded card for UI panels. Sprite
renderers and images tint them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_ui_sprites import write_png  # noqa: E402


def rounded(width, height, radius, bevel=True):
    def pixel(x, y):
        # Distance outside the rounded rectangle (negative inside), for a one-pixel smooth edge.
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        outside = math.hypot(x + 0.5 - cx, y + 0.5 - cy) - radius
        alpha = max(0.0, min(1.0, 0.5 - outside))
        shade = 255
        if bevel:
            t = y / (height - 1)  # 0 at the top row
            shade = 255 if t < 0.12 else round(238 - 40 * t)
            if min(x, y, width - 1 - x, height - 1 - y) < 3:
                shade = round(shade * 0.8)  # a thin darker outline
        return [shade, shade, shade, round(alpha * 255)]
    return pixel


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(root, "sprites", "kit")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "block.png"), 128, 128, rounded(128, 128, 28))
    write_png(os.path.join(folder, "bar.png"), 512, 48, rounded(512, 48, 20))
    write_png(os.path.join(folder, "card.png"), 492, 220, rounded(492, 220, 20, bevel=False))


if __name__ == "__main__":
    main()
