#!/usr/bin/env python3
"""Draws the sprites of the play field's pieces into assets/sprites/play/:
bricks (drawn in greys, tinted in the brick's colour by the game), their
cracks and shadows, the strong brick and its marks of the hits left, the solid
brick, the bomb, the power-up marker, the three power-ups, the projectile and
the particles of bursts (shards, sparks and chunks of the picture). Made for this project (CC0); Python's standard
library only, with the PNG writer and sampler of make_pictures.py.

    tools/make_play_sprites.py            # writes every sprite
    tools/make_play_sprites.py --check    # exits 1 when a written file differs
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_pictures  # noqa: E402
from make_pictures import CLEAR, mix  # noqa: E402


def smoothstep(e0, e1, v):
    t = max(0.0, min(1.0, (v - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def rounded_box(px, py, half_w, half_h, radius):
    """Signed distance (pixels) to a rounded rectangle centred on the origin."""
    qx, qy = abs(px) - half_w + radius, abs(py) - half_h + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def pixels(width, height, shape):
    """A shape in pixel units (origin at the centre, y up) for render's [-1, 1] square."""
    return lambda x, y: shape(x * width / 2, y * height / 2)


def coverage(distance):
    """Alpha of an edge a signed distance (pixels) away: one pixel of smoothing."""
    return max(0.0, min(1.0, 0.5 - distance))


# Bricks: 128 x 64 pixels, 1 x 0.5 units at 128 pixels a unit.
BRICK_W, BRICK_H, BRICK_R = 60, 28, 11


def brick(px, py):
    """A soft bevel in greys: light top edge, darker bottom edge, thin darker outline."""
    d = rounded_box(px, py, BRICK_W, BRICK_H, BRICK_R)
    alpha = coverage(d)
    if alpha <= 0:
        return CLEAR
    grey = 226
    grey += 29 * smoothstep(BRICK_H - 13, BRICK_H - 6, py)  # lit top edge
    grey -= 95 * smoothstep(BRICK_H - 14, BRICK_H - 5, -py)  # shaded bottom edge
    grey -= 25 * smoothstep(BRICK_W - 10, BRICK_W - 3, abs(px))  # rounded sides
    grey = mix((grey,) * 3, (70, 70, 70), smoothstep(-4.0, -2.0, d))  # outline
    return (*[round(max(0, min(255, c))) for c in grey], round(255 * alpha))


def strong_brick(px, py):
    """The strong brick: the soft bevel of a brick around a raised inner plate, so it reads as armoured."""
    outer = brick(px, py)
    if outer[3] == 0:
        return outer
    d = rounded_box(px, py, BRICK_W - 9, BRICK_H - 8, BRICK_R - 5)
    groove = 1 - smoothstep(0.0, 2.5, abs(d + 1.0))  # a dark groove round the plate
    lit = smoothstep(-4.0, -1.0, d) * 0.25 * py / BRICK_H  # the plate's rim: lit above, shaded below
    grey = outer[0] * (1 + lit) - 80 * groove
    return (*[round(max(0, min(255, grey)))] * 3, outer[3])


def hits_left(hits):
    """Three pips across a strong brick: white for the hits it has left, a faint ring for those lost."""
    def shape(px, py):
        for i, cx in enumerate((-20, 0, 20)):
            r = math.hypot(px - cx, py)
            if r > 9:
                continue
            if i < hits:
                colour = mix((255, 255, 255), (215, 220, 235), smoothstep(2, 7, r - 2 + py * 0.3))
                alpha = coverage(r - 7) * 0.95
            else:
                alpha = coverage(abs(r - 5.5) - 1.2) * 0.45
                colour = (255, 255, 255)
            shade = coverage(r - 8.5) * 0.35 * (1 - alpha)  # a soft dark ring so the pips read on light colours
            a = alpha + shade
            if a <= 0:
                return CLEAR
            colour = mix((20, 20, 40), colour, alpha / a)
            return (*[round(c) for c in colour], round(255 * a))
        return CLEAR
    return shape


def shard(px, py):
    """A sharp chip of a broken brick (32 x 32), light along one edge; tinted by the burst."""
    corners = [(-13, -10), (14, -5), (-2, 13)]
    inside, nearest = True, 99.0
    for i in range(3):
        (ax, ay), (bx, by) = corners[i], corners[(i + 1) % 3]
        side = ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / math.hypot(bx - ax, by - ay)
        inside &= side >= -1.0
        nearest = min(nearest, side)
    if not inside:
        return CLEAR
    grey = 200 + 55 * smoothstep(6, 0, segment_distance(px, py, -13, -10, -2, 13))
    return (*[round(min(255, grey))] * 3, round(255 * coverage(-nearest)))


def spark(px, py):
    """A soft round glow (32 x 32): a white core fading out."""
    r = math.hypot(px, py)
    alpha = max(0.0, 1 - r / 15) ** 1.6
    return (255, 255, 255, round(255 * alpha)) if alpha > 0.004 else CLEAR


def chunk(px, py):
    """A small bevelled chunk (32 x 32) for debris torn from the picture; tinted by its colour."""
    d = rounded_box(px, py, 11, 11, 4)
    alpha = coverage(d)
    if alpha <= 0:
        return CLEAR
    grey = 235 + 20 * smoothstep(4, 10, py) - 70 * smoothstep(4, 10, -py)
    return (*[round(max(0, min(255, grey)))] * 3, round(255 * alpha))


CRACKS = [(-30, 26, -14, 6), (-14, 6, -22, -12), (-14, 6, 6, -4), (6, -4, 18, -26), (6, -4, 30, 10), (30, 10, 44, 4)]


def cracks(px, py):
    """Dark hairline cracks drawn over a damaged brick."""
    if rounded_box(px, py, BRICK_W - 4, BRICK_H - 4, BRICK_R - 4) > 0:
        return CLEAR
    d = min(segment_distance(px, py, *c) for c in CRACKS)
    alpha = coverage(d - 1.2) * 0.7
    return (30, 25, 35, round(255 * alpha)) if alpha > 0 else CLEAR


def shadow_of(distance_fn, blur):
    def shade(px, py):
        d = distance_fn(px, py)
        alpha = 0.38 * (1 - smoothstep(-blur, blur, d))
        return (10, 12, 30, round(255 * alpha)) if alpha > 0.004 else CLEAR
    return shade


def solid_brick(px, py):
    """Metallic grey with a visible rim and four rivets; not tinted."""
    d = rounded_box(px, py, BRICK_W, BRICK_H, 8)
    alpha = coverage(d)
    if alpha <= 0:
        return CLEAR
    sheen = 0.5 + 0.5 * math.sin((px * 0.6 + py) * 0.09)
    base = mix((120, 128, 140), (185, 192, 204), 0.35 * sheen + 0.5 * (py + BRICK_H) / (2 * BRICK_H))
    rim = smoothstep(-7.5, -5.5, d)
    rim_colour = (225, 230, 238) if py > 0 else (78, 84, 96)
    colour = mix(base, rim_colour, rim)
    colour = mix(colour, (55, 60, 70), smoothstep(-2.5, -1.0, d))
    for rx in (-44, 44):
        for ry in (-13, 13):
            r = math.hypot(px - rx, py - ry)
            if r < 4.5:
                colour = mix((230, 234, 240), (90, 96, 108), (py - ry + 4.5) / 9 * -1 + 1)
    return (*[round(c) for c in colour], round(255 * alpha))


def bomb(px, py):
    """A dark round bomb with a cap, a fuse and a glowing spark (96 x 96)."""
    r = math.hypot(px, py + 8)
    spark = math.hypot(px - 22, py - 38)
    glow = max(0.0, 1 - spark / 14) ** 1.5
    if r < 32:
        light = max(0.0, 1 - math.hypot(px + 11, py - 3) / 22)
        colour = mix((28, 30, 44), (120, 126, 160), light ** 2)
        colour = mix(colour, (12, 12, 20), smoothstep(29, 32, r))
        return (*[round(c) for c in colour], round(255 * coverage(r - 32)))
    if abs(px) < 9 and -8 + 28 < py < -8 + 38:
        return (70, 74, 92, 255)
    fuse = segment_distance(px, py, 0, 30, 12, 38)
    fuse = min(fuse, segment_distance(px, py, 12, 38, 22, 38))
    if fuse < 2.6 and spark > 4:
        return (150, 120, 80, 255)
    if glow > 0:
        core = max(0.0, 1 - spark / 5)
        colour = mix((255, 140, 30), (255, 250, 210), core)
        return (*[round(c) for c in colour], round(255 * min(1.0, glow + core)))
    return CLEAR


def marker(px, py):
    """The star a brick that carries a power-up shows (48 x 48)."""
    angle = math.atan2(py, px) - math.pi / 2
    r = math.hypot(px, py)
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = 9 + 11 * abs(1 - 2 * sector) ** 1.7
    body = coverage(r - edge)
    halo = 0.45 * max(0.0, 1 - r / 23) ** 2
    if body <= 0 and halo <= 0:
        return CLEAR
    colour = mix((255, 200, 40), (255, 255, 235), max(0.0, 1 - r / 14))
    return (*[round(c) for c in colour], round(255 * max(body, halo)))


def badge(inner, outer, icon):
    """A round power-up badge (96 x 96): a coloured disc with a white rim and an icon."""
    def shape(px, py):
        r = math.hypot(px, py)
        if r > 46:
            return CLEAR
        colour = mix(inner, outer, r / 40)
        colour = mix(colour, (255, 255, 255), smoothstep(37, 39, r))
        if icon(px, py):
            colour = (255, 255, 255)
        return (*[round(c) for c in colour], round(255 * coverage(r - 45)))
    return shape


def three_balls(px, py):
    return any(math.hypot(px - cx, py - cy) < 9 for cx, cy in ((0, 13), (-13, -9), (13, -9)))


def rocket(px, py):
    if abs(px) < 7 and -18 < py < 8:
        return True
    if py >= 8 and abs(px) < 7 * (1 - (py - 8) / 14):
        return True
    return -20 < py < -6 and abs(px) < 14 - (py + 20) * 0.5 and abs(px) > 6


BOLT = [(6, 24), (-10, 0), (2, 0), (-6, -24), (12, 4), (0, 4)]


def bolt(px, py):
    inside = False
    n = len(BOLT)
    for i in range(n):
        (ax, ay), (bx, by) = BOLT[i], BOLT[(i + 1) % n]
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def projectile(px, py):
    """The paddle gun's shot (24 x 64): a yellow-hot core, a dark rim, a deep orange glow."""
    d = rounded_box(px, py, 4, 22, 4)
    glow = max(0.0, 1 - max(d, 0) / 8) ** 1.5 * 0.9
    core = coverage(d)
    if glow <= 0 and core <= 0:
        return CLEAR
    colour = mix((235, 80, 10), (255, 240, 150), core)
    colour = mix(colour, (150, 40, 0), smoothstep(-1.5, 0.5, d) * core)
    return (*[round(c) for c in colour], round(255 * max(core, glow)))


SPRITES = {
    "sprites/play/brick.png": (128, 64, brick),
    "sprites/play/brick_cracks.png": (128, 64, cracks),
    "sprites/play/brick_shadow.png": (144, 80, shadow_of(lambda x, y: rounded_box(x, y, BRICK_W, BRICK_H, BRICK_R), 6)),
    "sprites/play/brick_solid.png": (128, 64, solid_brick),
    "sprites/play/brick_strong.png": (128, 64, strong_brick),
    "sprites/play/strong_hits_1.png": (128, 64, hits_left(1)),
    "sprites/play/strong_hits_2.png": (128, 64, hits_left(2)),
    "sprites/play/strong_hits_3.png": (128, 64, hits_left(3)),
    "sprites/play/particle_shard.png": (32, 32, shard),
    "sprites/play/particle_spark.png": (32, 32, spark),
    "sprites/play/particle_chunk.png": (32, 32, chunk),
    "sprites/play/bomb.png": (96, 96, bomb),
    "sprites/play/round_shadow.png": (96, 96, shadow_of(lambda x, y: math.hypot(x, y) - 32, 7)),
    "sprites/play/powerup_marker.png": (48, 48, marker),
    "sprites/play/powerup_threeball.png": (96, 96, badge((80, 220, 170), (20, 140, 120), three_balls)),
    "sprites/play/powerup_shooter.png": (96, 96, badge((255, 130, 90), (200, 50, 50), rocket)),
    "sprites/play/powerup_power.png": (96, 96, badge((170, 120, 255), (90, 50, 200), bolt)),
    "sprites/play/projectile.png": (24, 64, projectile),
}


def main():
    # The writer and --check of make_pictures.py, over this tool's sprites.
    make_pictures.PICTURES = {name: (w, h, pixels(w, h, shape)) for name, (w, h, shape) in SPRITES.items()}
    return make_pictures.main()


if __name__ == "__main__":
    sys.exit(main())
