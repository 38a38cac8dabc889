#!/usr/bin/env python3
"""Writes the thirty level templates (assets/templates/Levels/LevelNN.json) from
the drawings below, and sets the play order in the Game scene and the level
count of the levels system to match.

Each level is a picture (assets/pictures, see tools/make_level_pictures.py)
with a layout drawn on a grid of 9 to 12 columns that span the field between
its walls (x = -4.5 .. 4.5: 9 columns are 1 unit apart, 10 are 0.9) and up to
22 rows (row 0 at y = 5.25, then 0.45 lower each row). The bricks of a level
are as wide as its columns allow (the level's brickSize):

    .  nothing        b  brick (1 hit)      B  strong brick (3 hits)
    *  brick that surely carries a power-up #  solid brick (only the gun breaks it)
    o  bomb           g  ball gate          3  three-ball trigger      u  gun trigger

    tools/make_levels.py [assets]
"""
import json
import re
import sys
from pathlib import Path

FIELD_HALF_WIDTH = 4.5  # the inside of the walls
COLUMN_COUNTS = range(9, 13)
BRICK_GAP = 0.08  # between two bricks of a row, and between a brick and a wall
BRICK_HEIGHT = 0.4
TOP_ROW_Y = 5.25  # half a unit under the top wall (y = 6): room above for a ball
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

# picture, theme, level colour, picture size (world units) and centre y, and the layout: one line a
# row from row 0; rows left out are empty. On 9 columns a picture of 5.4 covers about rows 2 to 13
# and columns 1 to 7, one of 4.8 rows 2 to 12 and columns 2 to 6.
# Levels whose bricks are all solid (with bombs, gates and triggers) are won on the picture alone:
# their walls and cages make the balls work for it. The others share the work between the bricks
# and the picture; from level 5 on they grow denser and tougher.
LEVELS = [
    ("apple", "cool", "#F25F5C", 5.0, 2.0, """
        bbbbbbbbb
        .bbbbbbb.
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .b.b.b.b.
        b.b.*.b.b"""),
    ("strawberry", "warm", "#FF4D6D", 5.0, 1.8, """
        .b.b.b.b.
        b.b.b.b.b
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        b.......b
        .b.....b.
        ..bb*bb..
        ...bbb..."""),
    ("cat", "warm", "#FF9F43", 5.2, 2.0, """
        bb.....bb
        bbb...bbb
        b.......b
        b.......b
        .........
        .........
        .........
        .........
        bb.....bb
        .........
        .........
        .........
        .........
        .........
        bbbbbbbbb
        .b.*.*.b."""),
    ("watermelon", "fresh", "#2EC4B6", 5.0, 2.0, """
        bBbBbBbBb
        bbbbbbbbb
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        b.b.b.b.b
        .bb.*.bb."""),
    ("dog", "earth", "#F4A261", 5.4, 2.0, """
        ....B....
        ...BbB...
        ..bbbbb..
        .bbbbbbb.
        b.......b
        b.......b
        b.......b
        .........
        .........
        .........
        b.......b
        b.......b
        b.......b
        bb.....bb
        bbb...bbb
        bb.*.*.bb
        bbbbbbbbb"""),
    ("lemon", "fresh", "#FFD93D", 4.8, 2.0, """
        #.#.#.#.#
        .#.#.#.#.
        ##.....##
        #.......#
        .#.....#.
        ##.....##
        #.......#
        .#.....#.
        ##.....##
        #.......#
        .#.....#.
        ##.....##
        #.......#
        .........
        ###...###
        .3..u..3.
        #.#...#.#
        o.......o"""),
    ("fox", "warm", "#FF9F43", 5.4, 1.8, """
        bbbbbbbbb
        bBbBbBbBb
        bb.....bb
        b.......b
        .........
        b.......b
        .........
        b.......b
        bb.....bb
        bo.....ob
        bb.....bb
        .........
        b.......b
        .........
        bbbbbbbbb
        b.b.o.b.b
        b*b...b*b"""),
    ("house", "earth", "#E76F51", 4.8, 1.9, """
        #..###..#
        .##...##.
        ##.....##
        #.......#
        ##.....##
        .#.....#.
        ##.....##
        #.......#
        ##.....##
        .#.....#.
        ##.....##
        #.......#
        #.......#
        .........
        ###.#.###
        ..3.u.3..
        .g..3..g.
        #.......#"""),
    ("cherries", "candy", "#F15BB5", 5.4, 1.8, """
        b.b.b.b.b
        .b.b.b.b.
        b.b.b.b.b
        .bb...bb.
        b.......b
        .b.bbb.b.
        b.b...b.b
        .bb...bb.
        ...bbb...
        b.......b
        b.......b
        .b.....b.
        b.......b
        .b.....b.
        b.b.b.b.b
        .b.b*b.b.
        b.b.3.b.b"""),
    ("panda", "cool", "#4D96FF", 4.8, 1.9, """
        ##.###.##
        #.......#
        ##.....##
        .#.....#.
        ##.....##
        #.......#
        #.......#
        ##.....##
        #.......#
        ##.....##
        .#.....#.
        ##.....##
        #.......#
        .........
        #.#.#.#.#
        .#.....#.
        ..3.u.3..
        ##.....##"""),
    ("rocket", "cool", "#9B5DE5", 5.6, 1.6, """
        b.......b
        bb.....bb
        bbb...bbb
        bbbb.bbbb
        Bb.....bB
        B.......B
        b.......b
        b.......b
        b.......b
        b.......b
        b.......b
        b.......b
        b.......b
        b.......b
        bb...bbbb
        bbbb..bbb
        bbB.....B
        .*.3...*."""),
    ("turtle", "fresh", "#6BCB77", 4.8, 1.9, """
        #########
        #.......#
        ##.....##
        #.......#
        ##.....##
        #.......#
        .........
        ##.....##
        #.......#
        ##.....##
        #.......#
        .........
        .#.....#.
        #.......#
        .#.#.#.#.
        #.......#
        .g.3.3.g.
        ##.....##"""),
    ("grapes", "candy", "#C77DFF", 5.2, 2.0, """
        bob...bob
        obo...obo
        bob...bob
        b.......b
        .........
        .........
        ....b....
        ...bbb...
        ....b....
        .........
        b.......b
        bb.....bb
        bBBBBBBBb
        .BBBoBBB.
        ..BBBBB..
        bob.b.bob
        .b.*.*.b.
        ..b3.3b.."""),
    ("owl", "earth", "#F4A261", 4.8, 2.0, """
        ##.....##
        ###...###
        ##.....##
        ##.....##
        .#.....#.
        #.......#
        ##.....##
        ##.....##
        ##.....##
        #.......#
        .#.....#.
        ##.....##
        #.......#
        #.......#
        ##.###.##
        #.u...u.#
        #...3...#
        ##.....##"""),
    ("umbrella", "cool", "#00BBF9", 5.6, 2.2, """
        ....B....
        ..BBbBB..
        .BbbbbbB.
        BbbbbbbbB
        b.......b
        b.......b
        b.......b
        b.......b
        b.......b
        .........
        b.......b
        .........
        b.......b
        b.......b
        b.B.B.B.b
        bbbbbbbbb
        b.*.3.*.b
        ##.....##"""),
    ("pineapple", "warm", "#FFD93D", 4.8, 1.9, """
        #.#.#.#.#
        ##.#.#.##
        ##.....##
        o#.....#o
        #.......#
        ##.....##
        o.......o
        ##.....##
        #.......#
        o#.....#o
        ##.....##
        #.......#
        #.......#
        o.......o
        ##.#.#.##
        .u..3..u.
        #.......#
        ###...###"""),
    ("fish", "cool", "#48CAE4", 5.4, 1.8, """
        .b.b.b.b.
        b.b.b.b.b
        .b...b...
        ...b...b.
        b.......b
        B..bbb..B
        b.b...b.b
        B.b...b.B
        b..bbb..b
        B.......B
        b.......b
        .........
        .........
        .........
        bbBBbBBbb
        b#b#.#b#b
        .bbb*bbb.
        3..u.u..3"""),
    ("guitar", "earth", "#E76F51", 4.8, 2.0, """
        #.#.#.#.#
        #.#.#.#.#
        ##.....##
        #.......#
        o#.....#o
        #.......#
        ##.....##
        o.......o
        ##.....##
        #.......#
        .#.....#.
        ##.....##
        .........
        .........
        ###...###
        #.......#
        .g..u..g.
        #o#3.3#o#"""),
    ("penguin", "cool", "#4D96FF", 5.0, 1.8, """
        #BBBBBBB#
        #bbbbbbb#
        #bBbBbBb#
        #b.....b#
        Bb.....bB
        bB.....Bb
        Bb.....bB
        bB.....Bb
        Bb.....bB
        b.......b
        b.......b
        .........
        .........
        .........
        bb#bbb#bb
        bBbBbBbBb
        .bbb3bbb.
        ..bBbBb.."""),
    ("castle", "earth", "#8AB17D", 4.8, 2.0, """
        #.#.#.#.#
        #########
        ##.....##
        #.......#
        .........
        ##.....##
        #.......#
        .........
        ##.....##
        #.......#
        .........
        ##.....##
        #.......#
        .........
        #.#.#.#.#
        ##.....##
        ...3.u...
        ###...###"""),
    ("banana", "warm", "#FFD93D", 5.6, 1.8, """
        obbbobbbo
        bBBBbBBBb
        bbBbbbBbb
        B.......B
        bB.....Bb
        B.......B
        bB.....Bb
        o.......o
        bB.....Bb
        B.......B
        bB.....Bb
        b.......b
        .........
        .........
        bbbbbbbbb
        ##bbobb##
        .bBbBbBb.
        .BBbBbBB."""),
    ("octopus", "candy", "#F15BB5", 4.8, 1.8, """
        #########
        #.#.#.#.#
        ##.....##
        #.......#
        o#.....#o
        #.......#
        ##.....##
        o.......o
        ##.....##
        #.......#
        o#.....#o
        ##.....##
        #.......#
        o.......o
        .#.....#.
        #.#.#.#.#
        #g.....g#
        #.......#"""),
    ("crown", "warm", "#FF9F43", 5.0, 2.1, """
        b.B.b.B.b
        bb.bBb.bb
        bBbBoBbBb
        BBBBBBBBB
        bBb...bBb
        B.......B
        bB.....Bb
        B.......B
        bB.....Bb
        B.......B
        bB.....Bb
        b.......b
        b.......b
        .........
        #BbBbBbB#
        bb.bBb.bb
        bBb...bBb
        .BbB.BbB."""),
    ("frog", "fresh", "#6BCB77", 4.8, 2.0, """
        ##.....##
        #.#...#.#
        ##.....##
        o.......o
        ##.....##
        #.......#
        .........
        ##.....##
        #.......#
        o.......o
        ##.....##
        #.......#
        .........
        .........
        ##.###.##
        .#.....#.
        ...g.g...
        ###...###"""),
    ("sailboat", "cool", "#00BBF9", 4.8, 2.2, """
        #.#.#.#.#
        ##.#.#.##
        ##.....##
        #.......#
        ##.....##
        .#.....#.
        ##.....##
        #.......#
        ##.....##
        .........
        o#.....#o
        ##.....##
        #.......#
        .........
        .#.#.#.#.
        #..#.#..#
        .u.....u.
        ##.....##"""),
    ("butterfly", "candy", "#C77DFF", 4.8, 1.9, """
        ##.....##
        #o#...#o#
        ##.....##
        #.......#
        ##.....##
        #.......#
        .........
        ##.....##
        #.......#
        ##.....##
        #.......#
        .........
        ##.....##
        #.......#
        ##.#.#.##
        .#.....#.
        .g.....g.
        #o.u.u.o#"""),
    ("volcano", "warm", "#F25F5C", 4.8, 1.8, """
        ooo...ooo
        #########
        ##.....##
        #.......#
        ##.....##
        .........
        ##.....##
        #.......#
        ##.....##
        .........
        ##.....##
        #.......#
        #.......#
        .........
        ##.....##
        ###...###
        ####.####
        .....u..."""),
    ("unicorn", "candy", "#F15BB5", 4.8, 1.8, """
        ##.###.##
        #.......#
        ##.....##
        o#.....#o
        #.......#
        ##.....##
        #.......#
        ##.....##
        #.......#
        o#.....#o
        ##.....##
        #.......#
        #.......#
        .........
        #.#.#.#.#
        .#.....#.
        .g..u..g.
        ##.....##"""),
    ("ferris_wheel", "earth", "#9B5DE5", 4.8, 1.9, """
        #...#...#
        ##.###.##
        ##.....##
        .#.....#.
        ##.....##
        .........
        o#.....#o
        .........
        ##.....##
        .#.....#.
        ##.....##
        .........
        ##.....##
        #..#.#..#
        ##.....##
        ##..o..##
        #...u...#
        ..g...g.."""),
    ("island", "fresh", "#2EC4B6", 5.2, 2.0, """
        BBBBBBBBB
        BobBobBoB
        BBBBBBBBB
        BB.....BB
        bB.....Bb
        BB.....BB
        ob.....bo
        BB.....BB
        bB.....Bb
        BB.....BB
        bB.....Bb
        BB.....BB
        b.......b
        .........
        #BBBoBBB#
        BBBBBBBBB
        ##BBBBB##
        .BB...BB."""),
]

# How many power-ups each level's picture may release (-1: no limit), level 1 first. Every three-ball
# caught triples the balls, so a few more or fewer decide whether a level ends in a flood of hundreds
# of balls in half a minute or takes minutes: these are set level by level with the bot
# (tools/play_levels.py), for a pace that rises from half a minute to two or three.
PICTURE_POWER_UPS = [-1, -1, 7, 8, 8, 24, 2, 12, 2, 24,
                     0, 24, 24, 32, 24, 16, 32, 7, 2, -1,
                     8, -1, 12, 24, 18, 24, -1, 8, 12, 6]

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


def darker(colour, factor=0.7):
    """Strong bricks wear a deeper shade of their row's colour, so they read as tougher."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(v * factor):02X}" for v in (r, g, b))


def piece(kind, name, x, y, colours, row):
    """colours: the level theme's; a brick wears the row's, or the row's colour of the current palette
    in play (paletteColor), in the shade of its kind (the strong brick template darkens it)."""
    position = [round(x, 2), round(y, 2), 0]
    colour = colours[row % len(colours)]
    if kind in "b*B":
        fields = {"path": ".", "type": "Quenlock.BricksSystem.DestructibleBrick",
                  "mainColor": darker(colour) if kind == "B" else colour, "paletteColor": row % len(colours)}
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


class Grid:
    """Where the cells of a layout of `columns` columns lie, and the size of its bricks."""

    def __init__(self, columns):
        self.step = 2 * FIELD_HALF_WIDTH / columns
        self.xs = [-FIELD_HALF_WIDTH + self.step * (i + 0.5) for i in range(columns)]
        self.brick = (round(self.step - BRICK_GAP, 3), BRICK_HEIGHT)

    def half_size(self, kind):
        return HALF_SIZES.get(kind, (self.brick[0] / 2, self.brick[1] / 2))


def covers_picture(grid, x, y, size, picture_y):
    """True when a solid brick overlaps the picture's square, less the set's blank margin of 1/32 of a
    side: no ball could erase what it hides."""
    half = size / 2 * (1 - 2 / 32)
    hx, hy = grid.half_size("#")
    return abs(x) < hx + half and abs(y - picture_y) < hy + half


# Half sizes of what a cell holds, and the start menu's parts over the field (its swipe hint and its
# card, in world units): nothing may lie under them, so the player sees every brick before the start.
HALF_SIZES = {"g": (0.6, 0.6), "3": (0.3, 0.3), "u": (0.3, 0.3), "o": (0.25, 0.3)}
START_MENU = [(-0.5, -3.67, 0.5, -2.67), (-4.67, -4.92, 4.67, -3.67)]
# From this level on a field holds between these many bricks of all kinds (bombs too).
DENSE_FROM = 5
DENSE_BRICKS = (40, 120)


def under_start_menu(grid, kind, x, y):
    hx, hy = grid.half_size(kind)
    return any(x - hx < right and x + hx > left and y - hy < top and y + hy > bottom
               for left, bottom, right, top in START_MENU)


def rows_of(drawing):
    return [line.strip() for line in drawing.strip("\n").splitlines()] if drawing else []


def grid_of(name, drawing):
    rows = rows_of(drawing)
    columns = len(rows[0]) if rows else min(COLUMN_COUNTS)
    if columns not in COLUMN_COUNTS:
        raise ValueError(f"{name}: {columns} columns, not {COLUMN_COUNTS.start} to {COLUMN_COUNTS.stop - 1}")
    return Grid(columns)


def cells(name, drawing):
    """(row, column, kind) of every filled cell, checked."""
    rows = rows_of(drawing)
    for r, row in enumerate(rows):
        if len(row) != len(rows[0]):
            raise ValueError(f"{name}: row {r} has {len(row)} cells, not {len(rows[0])} as row 0")
        for c, kind in enumerate(row):
            if kind == ".":
                continue
            if kind not in NAMES:
                raise ValueError(f"{name}: row {r} has an unknown cell {kind!r}")
            yield r, c, kind


# The reach check: a ball (radius 0.125) needs a way at least 0.4 wide past the solid bricks.
BALL_CLEARANCE = 0.2
REACH_STEP = 0.05
FIELD_BOTTOM_Y, FIELD_TOP_Y = -5.5, 6.0  # above the paddle, under the top wall


def picture_reachable(grid, solids, size, picture_y):
    """True when a ball from above the paddle can get to the picture past the solid bricks (the other
    kinds break): a flood fill of where the ball's centre may be."""
    hx, hy = grid.half_size("#")
    hx, hy = hx + BALL_CLEARANCE, hy + BALL_CLEARANCE
    columns = int(2 * FIELD_HALF_WIDTH / REACH_STEP)
    rows = int((FIELD_TOP_Y - FIELD_BOTTOM_Y) / REACH_STEP)

    def centre(i, j):
        return -FIELD_HALF_WIDTH + (i + 0.5) * REACH_STEP, FIELD_BOTTOM_Y + (j + 0.5) * REACH_STEP

    def free(i, j):
        x, y = centre(i, j)
        if abs(x) > FIELD_HALF_WIDTH - BALL_CLEARANCE or y > FIELD_TOP_Y - BALL_CLEARANCE:
            return False
        return not any(abs(x - sx) < hx and abs(y - sy) < hy for sx, sy in solids)

    half = size / 2 * (1 - 2 / 32)
    seen = {(i, 0) for i in range(columns) if free(i, 0)}
    todo = list(seen)
    while todo:
        i, j = todo.pop()
        x, y = centre(i, j)
        if abs(x) < half and abs(y - picture_y) < half:
            return True
        for n in ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1)):
            if n not in seen and 0 <= n[0] < columns and 0 <= n[1] < rows and free(*n):
                seen.add(n)
                todo.append(n)
    return False


def level_template(number, design):
    name, theme, colour, size, y, drawing = design
    children = [picture(name, size, y)]
    colours = THEMES[theme]
    grid = grid_of(name, drawing)
    for r, c, kind in cells(name, drawing):
        x, row_y = grid.xs[c], TOP_ROW_Y - ROW_STEP * r
        if kind == "#" and covers_picture(grid, x, row_y, size, y):
            raise ValueError(f"{name}: the solid brick of row {r}, column {c} would hide a part of the picture")
        if under_start_menu(grid, kind, x, row_y):
            raise ValueError(f"{name}: the {NAMES[kind].lower()} of row {r}, column {c} lies under the start menu")
        children.append(piece(kind, f"{NAMES[kind]} {r + 1}.{c + 1}", x, row_y, colours, r))
    solids = [(grid.xs[c], TOP_ROW_Y - ROW_STEP * r) for r, c, kind in cells(name, drawing) if kind == "#"]
    if not picture_reachable(grid, solids, size, y):
        raise ValueError(f"{name}: the solid bricks leave a ball no way to the picture")
    bricks = sum(1 for *_, kind in cells(name, drawing) if kind in BRICK_TEMPLATES)
    low, high = DENSE_BRICKS
    if number >= DENSE_FROM and not low <= bricks <= high:
        raise ValueError(f"{name}: {bricks} bricks, not {low} to {high}")
    return {"components": [
        {"type": "Quenlock.Core.Level", "mainColor": colour, "destructibleObject": "Picture",
         "dieObjectTemplate": "template:Effects/PictureHit", "brickSize": list(grid.brick),
         "maxPicturePowerUps": picture_power_ups(number)}], "children": children}


def picture_power_ups(number):
    return PICTURE_POWER_UPS[number - 1] if number <= len(PICTURE_POWER_UPS) else -1


def replace_once(path, pattern, text):
    source = path.read_text()
    result, count = re.subn(pattern, lambda _: text, source, count=1, flags=re.S)
    if count != 1:
        sys.exit(f"{path}: found no {pattern!r} to replace")
    path.write_text(result)


def main():
    assets = Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
    folder = assets / "templates" / "Levels"
    # Every layout is checked before any file goes: a refused one leaves the levels as they were.
    templates, refused = [], []
    for number, design in enumerate(LEVELS, start=1):
        try:
            templates.append(level_template(number, design))
        except ValueError as error:
            refused.append(str(error))
    if refused:
        sys.exit("\n".join(refused))
    for old in folder.glob("Level*.json"):
        old.unlink()
    for number, template in enumerate(templates, start=1):
        with open(folder / f"Level{number}.json", "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")
    names = ", ".join(f'"template:Levels/Level{n}"' for n in range(1, len(LEVELS) + 1))
    replace_once(assets / "scenes" / "Game.json", r'"levels": \[[^\]]*\]', f'"levels": [{names}]')
    replace_once(assets / "scenes" / "Splash.json", r'"levelsCount": \d+', f'"levelsCount": {len(LEVELS)}')
    print(f"wrote {len(LEVELS)} levels to {folder}")


if __name__ == "__main__":
    main()
