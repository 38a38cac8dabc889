#!/usr/bin/env python3
"""Writes the starter level templates (assets/templates/Levels/LevelN.json).

Each level is a Level component at the root and its pieces as children:
instances of the brick, solid brick and bomb templates, the picture, ball
gates and power-up triggers. The play field is 9 units wide (x from -4.5 to
4.5) below a top wall at y = 6; the paddle runs at y = -6.6. Levels are laid
out for a wall at 6.5 and moved down by DROP.

    tools/make_levels.py            # writes every level
    tools/make_levels.py --check    # exits 1 when a written file differs
"""
import json
import sys

from asset_files import write_or_check

COLOURS = ["#EF476F", "#FFD166", "#06D6A0", "#118AB2", "#9B5DE5"]
COLUMNS = [round(-3.6 + 0.9 * i, 2) for i in range(9)]
DROP = 0.5


def at(x, y):
    return [x, round(y - DROP, 2), 0]


def brick(name, x, y, colour):
    return {"template": "Bricks/Brick", "name": name, "position": at(x, y),
            "overrides": [{"path": ".", "type": "Quenlock.BricksSystem.DestructibleBrick", "mainColor": colour}]}


def solid(name, x, y):
    return {"template": "Bricks/BrickSolid", "name": name, "position": at(x, y)}


def bomb(name, x, y):
    return {"template": "Bricks/Bomb", "name": name, "position": at(x, y)}


def picture(image, y):
    return {
        "name": "Picture", "tag": "Destructible", "layer": "Destructible", "position": at(0, y),
        "components": [
            {"type": "Engine.DestructibleSprite", "picture": image, "pixelsPerUnit": 100, "sortingOrder": 0},
            {"type": "Quenlock.DestructibleSystem.DestructibleObject",
             "destructibleSprite": "Picture:Engine.DestructibleSprite"},
        ],
    }


def gate(name, x, y):
    return {"name": name, "position": at(x, y),
            "components": [{"type": "Engine.CircleCollider2D", "radius": 0.6, "isTrigger": True},
                           {"type": "Quenlock.BallSystem.BallGate", "force": 5},
                           {"type": "Engine.SpriteRenderer", "sprite": "sprites/gate.png", "pixelsPerUnit": 106,
                            "sortingOrder": 3, "rotationInvariant": True}]}


def power_up_trigger(name, kind, icon, x, y):
    return {"name": name, "position": at(x, y),
            "components": [{"type": "Engine.CircleCollider2D", "radius": 0.3, "isTrigger": True},
                           {"type": "Quenlock.PowerUpSystem.PowerUpTrigger", "powerUpType": kind},
                           {"type": "Engine.SpriteRenderer", "sprite": f"sprites/play/{icon}", "pixelsPerUnit": 160,
                            "sortingOrder": 30, "rotationInvariant": True}]}


def brick_rows(prefix, rows):
    """Rows of destructible bricks across the field: rows is a list of y."""
    return [brick(f"{prefix} {r + 1}-{c + 1}", x, y, COLOURS[(r + c) % len(COLOURS)])
            for r, y in enumerate(rows) for c, x in enumerate(COLUMNS)]


def level(colour, children, with_picture=True):
    component = {"type": "Quenlock.Core.Level", "mainColor": colour,
                 "destructibleObject": "Picture" if with_picture else None,
                 "dieObjectTemplate": "template:Effects/PictureHit"}
    return {"components": [component], "children": children}


def level1():
    """Only a picture."""
    return level("#FF6FA5", [picture("pictures/level1.png", 2.4)])


def level2():
    """Only bricks."""
    return level("#FFD166", brick_rows("Brick", [5.9, 5.4, 4.9, 4.4, 3.9, 3.4, 2.9, 2.4]), with_picture=False)


def level3():
    """Bricks, solid bricks and bombs around a picture."""
    top = [brick(f"Top {c + 1}", x, 6.05, COLOURS[c % 5]) for c, x in enumerate(COLUMNS)]
    bottom = []
    for c, x in enumerate(COLUMNS):
        if c in (0, 8):
            bottom.append(solid(f"Solid {c + 1}", x, -1.1))
        elif c in (2, 6):
            bottom.append(bomb(f"Bomb {c + 1}", x, -1.1))
        else:
            bottom.append(brick(f"Bottom {c + 1}", x, -1.1, COLOURS[c % 5]))
    under = [brick(f"Under {c + 1}", x, -1.6, COLOURS[(c + 2) % 5]) for c, x in enumerate(COLUMNS) if c % 2 == 1]
    return level("#F0465A", [picture("pictures/level3.png", 2.5)] + top + bottom + under)


def level4():
    """Ball gates above the paddle pull balls in and aim them."""
    children = [picture("pictures/level4.png", 3.0)] + brick_rows("Brick", [-0.6, -1.1])
    children += [gate("Gate Left", -2.6, -3.2), gate("Gate Right", 2.6, -3.2)]
    return level("#46AAE6", children)


def level5():
    """Power-up triggers that balls and projectiles set off."""
    children = [picture("pictures/level5.png", 2.6)] + brick_rows("Brick", [-0.9])
    children += [power_up_trigger("Three Balls Left", "ThreeBall", "powerup_threeball.png", -2.7, -2.2),
                 power_up_trigger("Three Balls Right", "ThreeBall", "powerup_threeball.png", 2.7, -2.2),
                 power_up_trigger("Gun", "Shooter", "powerup_shooter.png", 0, -2.6)]
    return level("#F5B420", children)


def main():
    levels = [level1, level2, level3, level4, level5]
    return write_or_check((f"templates/Levels/Level{n}.json", lambda make=make: (json.dumps(make(), indent=2) + "\n").encode())
                          for n, make in enumerate(levels, start=1))


if __name__ == "__main__":
    sys.exit(main())
