#!/usr/bin/env python3
"""Plays every level headless with the bot (`quenlock --autoplay`) and writes
docs/levels.md: a table of each level's picture, bricks by kind, the game time
the bot took to win and whether the bricks or the picture won it, the share of
the picture erased, the most balls in play, and a small screenshot of the
level at its start (docs/levels/). With every level played it also writes each
level's star times into assets/data/Rewards/Rules.json from the bot's time.

Each level runs in its own save folder whose current level is set before the
start, several at once. Needs the release build (`./dev play` makes it), and
Debian's `librsvg2-bin` to shrink the screenshots (only for this tool).

    tools/play_levels.py [build/release/app/quenlock] [--jobs N] [--only 1,5,9]
"""
import argparse
import collections
import concurrent.futures
import json
import math
import re
import statistics
import sqlite3
import subprocess
import tempfile
from pathlib import Path

from shrink_png import shrink_png

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
DOCS = ROOT / "docs"
LIMIT_SECONDS = 300  # a level the bot cannot win in five minutes of game time fails
START_FRAMES = 240   # splash and the loading cover, then the level at rest
THUMB = (216, 384)
RULES = ASSETS / "data" / "Rewards" / "Rules.json"
DENSE_FROM = 5  # the level from which fields are dense (tools/make_levels.py)

KINDS = {"Bricks/Brick": "bricks", "Bricks/BrickStrong": "strong", "Bricks/BrickSolid": "solid",
         "Bricks/Bomb": "bombs"}


def level_files():
    game = (ASSETS / "scenes" / "Game.json").read_text()
    names = re.search(r'"levels": \[([^\]]*)\]', game).group(1)
    return [ASSETS / "templates" / f"{n}.json" for n in re.findall(r'"template:([^"]+)"', names)]


def describe(path):
    level = json.loads(path.read_text())
    counts = collections.Counter()
    picture = "-"
    for child in level["children"]:
        kind = KINDS.get(child.get("template"))
        if kind:
            counts[kind] += 1
            continue
        for component in child.get("components", []):
            kind = component["type"]
            if kind == "Engine.DestructibleSprite":
                picture = Path(component["picture"]).stem
            elif kind == "Quenlock.BallSystem.BallGate":
                counts["gates"] += 1
            elif kind == "Quenlock.PowerUpSystem.PowerUpTrigger":
                counts["triggers"] += 1
    return picture, counts


def save_folder(level):
    folder = Path(tempfile.mkdtemp(prefix=f"levels_{level}_"))
    with sqlite3.connect(folder / "save.sqlite") as db:
        db.execute("CREATE TABLE save_values (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL,"
                   " value NOT NULL) WITHOUT ROWID")
        db.execute("INSERT INTO save_values VALUES ('CurrentLevelKey', 'int', ?)", (level,))
    return folder


def play(game, level):
    """Runs the bot on one level until its first result; returns what the log says."""
    frames = str(int((LIMIT_SECONDS + 20) * 60))
    # --debug: the picture's share after each hit and the bricks' win are debug lines.
    process = subprocess.Popen([game, "--headless", "--autoplay", "--debug", "--frames", frames,
                                "--save-dir", str(save_folder(level)), "--seed", str(level)],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    result = {"won": False, "seconds": None, "balls": None, "erased": 0.0, "by": "picture"}
    for line in process.stdout:
        ratio = re.match(r"([0-9.]+) - Picture$", line.strip())
        if ratio:
            result["erased"] = 1 - float(ratio.group(1))
        if line.startswith("All Bricks Done WIN"):
            result["by"] = "bricks"
        report = re.match(r"Autoplay: (Win|Lose) after ([0-9.]+) s, (\d+) balls at most", line)
        if report:
            result.update(won=report.group(1) == "Win", seconds=float(report.group(2)),
                          balls=int(report.group(3)))
            break
    process.kill()
    process.wait()
    return result


def screenshot(game, level, out):
    big = out.with_suffix(".full.png")
    subprocess.run([game, "--headless", "--frames", str(START_FRAMES), "--save-dir", str(save_folder(level)),
                    "--screenshot", str(big)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    shrink_png(big, out, THUMB)
    big.unlink()


def run_level(game, number, path):
    shot = DOCS / "levels" / f"level{number:02}.png"
    screenshot(game, number, shot)
    return number, describe(path), play(game, number)


def table(rows):
    lines = ["| level | picture | bricks | strong | solid | bombs | gates | triggers | bot's time to win | won by | "
             "picture erased | balls at the peak | at the start |",
             "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for number, (picture, counts), result in rows:
        time = f"{result['seconds']:.1f} s" if result["won"] else "not won"
        by = result["by"] if result["won"] else "-"
        balls = result["balls"] if result["balls"] is not None else "-"
        lines.append(f"| {number} | {picture} | {counts['bricks']} | {counts['strong']} | {counts['solid']} | "
                     f"{counts['bombs']} | {counts['gates']} | {counts['triggers']} | {time} | {by} | "
                     f"{result['erased']:.0%} | {balls} | ![level {number}](levels/level{number:02}.png) |")
    return "\n".join(lines)


def all_kinds(counts):
    return sum(counts[kind] for kind in KINDS.values())


def summary(rows):
    dense = [all_kinds(counts) for number, (_, counts), _ in rows if number >= DENSE_FROM]
    by_picture = sum(1 for *_, result in rows if result["won"] and result["by"] == "picture")
    erased = statistics.median(result["erased"] for *_, result in rows)
    return (f"{by_picture} of {len(rows)} levels were won on the picture. At the win the median level had "
            f"{erased:.0%} of its picture erased. From level {DENSE_FROM} on a level has {min(dense)} to "
            f"{max(dense)} bricks of all kinds (bombs too), {statistics.median(dense):g} at the median.")


def star_seconds(seconds):
    """Three stars within one and a half times the bot's time (rounded up to 5 s), two within twice that."""
    three = 5 * math.ceil(1.5 * seconds / 5)
    return [three, 2 * three]


def write_star_times(rows):
    rules = RULES.read_text()
    times = ",\n".join(f"    {star_seconds(result['seconds'])}" for *_, result in rows)
    rules, count = re.subn(r'"starSecondsByLevel": \[.*?\n  \]', lambda _: f'"starSecondsByLevel": [\n{times}\n  ]',
                           rules, count=1, flags=re.S)
    if count != 1:
        raise SystemExit(f"{RULES}: found no starSecondsByLevel to replace")
    RULES.write_text(rules)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game", nargs="?", default=str(ROOT / "build" / "release" / "app" / "quenlock"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    files = list(enumerate(level_files(), start=1))
    if args.only:
        wanted = {int(n) for n in args.only.split(",")}
        files = [(n, p) for n, p in files if n in wanted]
    (DOCS / "levels").mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        rows = sorted(pool.map(lambda item: run_level(args.game, *item), files))
    for number, (picture, _), result in rows:
        time = f"{result['seconds']:.1f} s" if result["seconds"] is not None else "-"
        print(f"level {number:2} {picture:13} {'won' if result['won'] else 'NOT WON':8} {time:>8} "
              f"erased {result['erased']:.0%} balls {result['balls']}")
    if args.only:
        return
    won = sum(1 for *_, result in rows if result["won"] and result["seconds"] < LIMIT_SECONDS)
    (DOCS / "levels.md").write_text(
        "# Levels\n\n"
        f"The {len(rows)} levels in play order, as `tools/play_levels.py` found them: the bot "
        "(`quenlock --headless --autoplay`) plays each level from its start, with the level's number as "
        f"the seed, until the first result. {won} of {len(rows)} won within {LIMIT_SECONDS // 60} minutes "
        "of game time. A level is won when its last destructible brick dies or when no more than 5 % of "
        "its picture is left. \"Triggers\" are the three-ball and gun triggers in the field. "
        + summary(rows) + " The stars' times in `assets/data/Rewards/Rules.json` come from this run: three "
        "stars within one and a half times the bot's time, rounded up to 5 s, two within twice that.\n\n"
        + table(rows) + "\n")
    print(f"{won} of {len(rows)} levels won; wrote {DOCS / 'levels.md'}")
    if won == len(rows):
        write_star_times(rows)
        print(f"wrote the star times to {RULES}")


if __name__ == "__main__":
    main()
