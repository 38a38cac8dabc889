#!/usr/bin/env python3
"""Writes the thirty level templates (assets/templates/Levels/LevelNN.json) from
the drawings below, and sets the play order in the Game scene and the level
count of the levels system to match.

Each level is a picture (assets/pictures, see tools/make_level_pictures.py)
with a layout drawn on a grid of 9 columns (x = -3.6 .. 3.6, 0.9 apart) and up
to 22 rows (row 0 at y = 6.2, then 0.45 lower each row):

    .  nothing        b  brick (1 hit)      B  strong brick (3 hits)
    *  brick that surely carries a power-up #  solid brick (only the gun breaks it)
    o  bomb           g  ball gate          3  three-ball trigger      u  gun trigger

    tools/make_levels.py [assets]
"""
import json
import re
import sys
from pathlib import Path

COLUMNS = [-3.6 + 0.9 * i for i in range(9)]
TOP_ROW_Y = 6.2
ROW_STEP = 0.45
PICTURE_PIXELS = 1024

# Five brick colours per level theme, picked to sit well beside its picture.
THEMES = {
    "warm": ["#FF6B6B", "#FF9F43", "#FFD93D", "#FF7EB6", "#F25F5C"],
    "fresh": ["#6BCB77", "#4D96FF", "#FFD93D", "#2EC4B6", "#A0E426"],
    "cool": ["#4D96FF", "#6A8DFF", "#9B5DE5", "#00BBF9", "#48CAE4"],
    "candy": ["#FF7EB6", "#C77DFF", "#7BDFF2", "#FFD6A5", "#F15BB5"],
    "earth": ["#E76F51", "#F4A261", "#E9C46A", "#2A9D8F", "#8AB17D"],
}

# picture, theme, level colour, picture size (world units) and centre y, layout rows from row 0.
LEVELS = [
    ("apple", "warm", "#F25F5C", 6.4, 2.6, []),
    ("strawberry", "warm", "#FF4D6D", 6.0, 2.4, [
        "bbbbbbbbb"]),
    ("cat", "warm", "#FF9F43", 5.6, 2.8, [
        "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        ".bbbbbbb.",
        "..bbbbb.."]),
    ("watermelon", "fresh", "#2EC4B6", 5.6, 2.6, [
        "bbbbbbbbb",
        "b.......b", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "b*b*b*b*b"]),
    ("dog", "earth", "#F4A261", 5.6, 2.7, [
        "BBBBBBBBB",
        "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "bb.bbb.bb",
        ".bbbbbbb."]),
    ("lemon", "fresh", "#FFD93D", 5.2, 2.8, [
        "bbbbbbbbb",
        "bbbbbbbbb", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "##.....##",
        "..bbbbb.."]),
    ("fox", "warm", "#FF9F43", 5.6, 2.6, [
        "bbbobbbob",
        "bbbbbbbbb", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "bob...bob"]),
    ("house", "earth", "#E76F51", 5.4, 2.8, [
        "bbbbbbbbb",
        "BbbbBbbbB", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "bbbb.bbbb", "", "", "",
        ".g.....g."]),
    ("cherries", "candy", "#F15BB5", 5.6, 2.6, [
        "bbbbbbbbb",
        "bbbbbbbbb", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "bb.....bb",
        "bb..3..bb"]),
    ("panda", "cool", "#4D96FF", 5.4, 2.8, [
        "###bbb###",
        "bbbbbbbbb", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "BB.....BB",
        "...u.u..."]),
    ("rocket", "cool", "#9B5DE5", 5.8, 2.4, [
        "b.b.b.b.b",
        ".b.b.b.b.",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "#.......#",
        "#bbobobb#",
        "", "", "", "", "3.......3"]),
    ("turtle", "fresh", "#6BCB77", 5.6, 2.6, [
        "BBBBBBBBB",
        "bbbbbbbbb", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "b#b#b#b#b",
        "", "", "", ".g.....g."]),
    ("grapes", "candy", "#C77DFF", 5.4, 2.7, [
        "bobbobbob",
        "bbbbbbbbb",
        "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "BBB...BBB",
        "", "", "", "....3...."]),
    ("owl", "earth", "#F4A261", 5.4, 2.8, [
        "##bbbbb##",
        "bbBBBBBbb",
        "", "", "", "", "", "", "", "", "", "", "", "", "",
        "b.......b",
        "bb.###.bb",
        "", "", "", ".u.....u."]),
    ("umbrella", "cool", "#00BBF9", 5.8, 2.5, [
        "b*b*b*b*b",
        "BBBBBBBBB",
        "", "", "", "", "", "", "", "", "", "", "", "", "",
        "##.....##",
        "", "", "", "", ".g..3..g."]),
    ("pineapple", "warm", "#FFD93D", 5.2, 2.9, [
        "bbobbbobb",
        "bbbbbbbbb",
        "bBbBbBbBb",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "#bb...bb#",
        "#bbbobbb#"]),
    ("fish", "cool", "#48CAE4", 5.6, 2.6, [
        "BBBBBBBBB",
        "bbbbbbbbb",
        "", "", "", "", "", "", "", "", "", "", "", "", "",
        "#b#b.b#b#",
        "bbbbbbbbb",
        "", "", "", "3...u...3"]),
    ("guitar", "earth", "#E76F51", 5.6, 2.6, [
        "bobobobob",
        "BBBBBBBBB",
        "", "", "", "", "", "", "", "", "", "", "", "", "",
        "###...###",
        "bbb...bbb",
        "", "", "", ".g..u..g."]),
    ("penguin", "cool", "#4D96FF", 5.4, 2.8, [
        "#BBBBBBB#",
        "#bbbbbbb#",
        "#b*b*b*b#",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "bb#...#bb",
        "bbb...bbb",
        "", "", "....3...."]),
    ("castle", "earth", "#8AB17D", 5.6, 2.6, [
        "BbBbBbBbB",
        "bbbbobbbb",
        "bbbbbbbbb",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "#.#.#.#.#",
        "BBBBBBBBB",
        "", "", ".g.3.u.g."]),
    ("banana", "warm", "#FFD93D", 5.6, 2.6, [
        "obbbobbbo",
        "bBBBbBBBb",
        "bbbbbbbbb",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "##bbobb##",
        "..bbbbb..",
        "", "", "3.......3"]),
    ("octopus", "candy", "#F15BB5", 5.8, 2.5, [
        "BBBBBBBBB",
        "bobbobbob",
        "", "", "", "", "", "", "", "", "", "", "", "", "",
        "b#bb.bb#b",
        "bbbbbbbbb",
        "BBB...BBB",
        "", ".g..3..g."]),
    ("crown", "warm", "#FF9F43", 5.2, 2.9, [
        "#bbbbbbb#",
        "#BBBBBBB#",
        "#bobbbob#",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "bBbBbBbBb",
        "#bb...bb#",
        "", "", ".u..3..u."]),
    ("frog", "fresh", "#6BCB77", 5.4, 2.7, [
        "bbbbbbbbb",
        "BBBBBBBBB",
        "bobobobob",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "###b.b###",
        "bbbbbbbbb",
        "", "", "3..g.g..3"]),
    ("sailboat", "cool", "#00BBF9", 5.6, 2.6, [
        "BBBBBBBBB",
        "BbBbBbBbB",
        "bbbbbbbbb",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "#.#bob#.#",
        "bbbbbbbbb",
        "BB.....BB",
        "", "...u.3..."]),
    ("butterfly", "candy", "#C77DFF", 5.8, 2.5, [
        "bobbobbob",
        "BBBBBBBBB",
        "b*bbbbb*b",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "##b...b##",
        "bBbBbBbBb",
        "", "", ".g.3.3.g."]),
    ("volcano", "warm", "#F25F5C", 5.6, 2.6, [
        "ooooooooo",
        "BBBBBBBBB",
        "bbbbbbbbb",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "#bbbobbb#",
        "#BBBBBBB#",
        "##.....##",
        "", "3...u...3"]),
    ("unicorn", "candy", "#F15BB5", 5.6, 2.6, [
        "BBBBBBBBB",
        "BBBBBBBBB",
        "bobbobbob",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "#B#B.B#B#",
        "bbbbbbbbb",
        "bbbbbbbbb",
        "", ".g3.u.3g."]),
    ("ferris_wheel", "earth", "#9B5DE5", 5.8, 2.5, [
        "BBBBBBBBB",
        "bobobobob",
        "BBBBBBBBB",
        "", "", "", "", "", "", "", "", "", "", "", "",
        "##bbobb##",
        "BBBBBBBBB",
        "#.......#",
        "", "3.g.u.g.3"]),
    ("island", "fresh", "#2EC4B6", 5.6, 2.6, [
        "BBBBBBBBB",
        "BobBobBoB",
        "BBBBBBBBB",
        "bbbbbbbbb",
        "", "", "", "", "", "", "", "", "", "", "",
        "#bBbobBb#",
        "BBBBBBBBB",
        "##b...b##",
        "", "3g.3u3.g3"]),
]

BRICK_TEMPLATES = {"b": "Bricks/Brick", "*": "Bricks/Brick", "B": "Bricks/BrickStrong",
                   "#": "Bricks/BrickSolid", "o": "Bricks/Bomb"}
TRIGGERS = {"3": ("ThreeBall", "sprites/play/powerup_threeball.png"),
            "u": ("Shooter", "sprites/play/powerup_shooter.png")}


def picture(name, size, y):
    return {
        "name": "Picture", "tag": "Destructible", "layer": "Destructible", "position": [0, y, 0],
        "components": [
            {"type": "Engine.DestructibleSprite", "picture": f"pictures/{name}.png",
             "pixelsPerUnit": round(PICTURE_PIXELS / size, 3), "sortingOrder": 0},
            {"type": "Quenlock.DestructibleSystem.DestructibleObject",
             "destructibleSprite": "Picture:Engine.DestructibleSprite"},
        ],
    }


def piece(kind, name, x, y, colour):
    position = [round(x, 2), round(y, 2), 0]
    if kind in "b*B":
        fields = {"path": ".", "type": "Quenlock.BricksSystem.DestructibleBrick", "mainColor": colour}
        if kind == "*":
            fields["hasPowerUp"] = True
        return {"template": BRICK_TEMPLATES[kind], "name": name, "position": position, "overrides": [fields]}
    if kind in "#o":
        return {"template": BRICK_TEMPLATES[kind], "name": name, "position": position}
    if kind == "g":
        return {"name": name, "position": position, "components": [
            {"type": "Engine.CircleCollider2D", "radius": 0.6, "isTrigger": True},
            {"type": "Quenlock.BallSystem.BallGate", "force": 5},
            {"type": "Engine.SpriteRenderer", "sprite": "sprites/gate.png", "pixelsPerUnit": 106,
             "sortingOrder": 3, "rotationInvariant": True}]}
    power_up, sprite = TRIGGERS[kind]
    return {"name": name, "position": position, "components": [
        {"type": "Engine.CircleCollider2D", "radius": 0.3, "isTrigger": True},
        {"type": "Quenlock.PowerUpSystem.PowerUpTrigger", "powerUpType": power_up},
        {"type": "Engine.SpriteRenderer", "sprite": sprite, "pixelsPerUnit": 160, "sortingOrder": 30,
         "rotationInvariant": True}]}


NAMES = {"b": "Brick", "*": "Power Brick", "B": "Strong Brick", "#": "Solid Brick", "o": "Bomb",
         "g": "Gate", "3": "Three Balls", "u": "Gun"}


def level_template(spec):
    name, theme, colour, size, y, rows = spec
    children = [picture(name, size, y)]
    colours = THEMES[theme]
    for r, row in enumerate(rows):
        if row and len(row) != len(COLUMNS):
            raise ValueError(f"{name}: row {r} has {len(row)} cells, not {len(COLUMNS)}")
        for c, kind in enumerate(row):
            if kind == ".":
                continue
            if kind not in NAMES:
                raise ValueError(f"{name}: row {r} has an unknown cell {kind!r}")
            children.append(piece(kind, f"{NAMES[kind]} {r + 1}.{c + 1}", COLUMNS[c],
                                  TOP_ROW_Y - ROW_STEP * r, colours[r % len(colours)]))
    return {"name": f"Level {name}", "components": [
        {"type": "Quenlock.Core.Level", "mainColor": colour, "destructibleObject": "Picture",
         "dieObjectTemplate": "template:Effects/PictureHit"}], "children": children}


def replace_once(path, pattern, text):
    source = path.read_text()
    result, count = re.subn(pattern, lambda _: text, source, count=1, flags=re.S)
    if count != 1:
        sys.exit(f"{path}: found no {pattern!r} to replace")
    path.write_text(result)


def main():
    assets = Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
    folder = assets / "templates" / "Levels"
    for old in folder.glob("Level*.json"):
        old.unlink()
    for number, spec in enumerate(LEVELS, start=1):
        with open(folder / f"Level{number}.json", "w") as f:
            json.dump(level_template(spec), f, indent=1)
            f.write("\n")
    names = ", ".join(f'"template:Levels/Level{n}"' for n in range(1, len(LEVELS) + 1))
    replace_once(assets / "scenes" / "Game.json", r'"levels": \[[^\]]*\]', f'"levels": [{names}]')
    replace_once(assets / "scenes" / "Splash.json", r'"levelsCount": \d+', f'"levelsCount": {len(LEVELS)}')
    print(f"wrote {len(LEVELS)} levels to {folder}")


if __name__ == "__main__":
    main()
