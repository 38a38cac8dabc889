#!/usr/bin/env python3
"""Makes the README's row of screenshots (docs/screenshots/) with four scripted
headless runs of the release game on one fresh save folder: the splash, the
start menu, play on level 7 with hundreds of balls, the win, the level select,
the shop and the settings.

The first run (as shipped) takes the splash and level 1's start menu. The
second (--debug) wins levels 1 to 6 with the debug keys (so the level select
shows progress) and opens the level select and the shop from level 7's start
menu. The third (as shipped) drags the paddle to start level 7 and triples the
balls six times (Space: 1 ball becomes 243). The fourth (--debug) starts it
with the debug key, pauses with the pause button, opens the settings, resumes,
triples the balls as the third did and wins (the balls may win first). Every button is pressed with the mouse at its place on the 540 x 960
screen (docs/script-format.md); their places are the constants below, to be
moved with a menu laid out anew (look at the pictures after a change). The
tool fails when a screenshot is missing or the log lacks a step it needs.
Needs the release build and Debian's `librsvg2-bin` to shrink the screenshots
(`./dev tool make_screenshots` sees to both).

    ./dev tool make_screenshots    (or tools/make_screenshots.py [build/release/app/quenlock])
"""
import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from shrink_png import shrink_png

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "docs" / "screenshots"
SIZE = (270, 480)
SHOTS = ["splash", "start", "play", "win", "levels", "shop", "settings"]
PLAY_LEVEL = 7

# What the run presses, by the names of the UI objects in the Game scene (a
# script's `tap`): a layout change moves them without breaking the run.
START_LEVELS = "Screens Buttons/Levels"
START_SHOP = "Screens Buttons/Shop"
LEVELS_CLOSE = "Levels/Card/Close"
PAUSE_BUTTON = "Game/Pause Button"
PAUSE_RESUME = "Pause/Card/Resume"
PAUSE_SETTINGS = "Pause/Card/Settings"
SETTINGS_CLOSE = "Settings/Panel/Card/Close"
PADDLE = (270, 85)          # a script position (y up from the bottom): the drag that starts the level

# What the log must show for the pictures to be the ones named.
NEEDED = [f"Start Level Level {PLAY_LEVEL}", "Action => Pause", "Action => UnPause",
          f"Win Level Level {PLAY_LEVEL}"]


class Script:
    def __init__(self, shots):
        self.shots = shots
        self.lines = []

    def add(self, *lines):
        self.lines.extend(lines)

    def wait(self, frames):
        self.add(f"wait {frames}")

    def shot(self, name):
        # The picture is of the frame's end: the next input waits for the next frame.
        self.add(f"screenshot {self.shots / (name + '.png')}", "wait 1")

    def click(self, name, settle=40):
        self.add(f"tap {name}")
        self.wait(settle)

    def debug_key(self, key):
        self.add("key down LeftShift", f"key press {key}", "wait 2", "key up LeftShift")

    def text(self):
        return "\n".join(self.lines + ["quit", ""])


def start_level_7(s, debug):
    """Starts the waiting level 7: with the debug key, or as a player with a drag on the paddle."""
    if debug:
        s.debug_key("S")
    else:
        x, y = PADDLE
        s.add(f"finger down 1 {x} {y}", "wait 2", f"finger move 1 {x + 30} {y}", "wait 2",
              f"finger move 1 {x + 70} {y}", "wait 2", f"finger move 1 {x} {y}")
    s.wait(60)


def triple_balls(s):
    """Space six times: 1 ball becomes 243."""
    for _ in range(6):  # three balls of each, once the power's cool-down (0.5 s) is over
        s.add("key press Space")
        s.wait(35)


def make_runs(shots):
    """The runs, in order on one save folder, as (debug, script): the shots a
    player sees come from runs without --debug (no test tools on screen); the
    debug keys win levels 1 to 6 and the win, under the menus' dim."""
    first = Script(shots)
    first.wait(1)
    first.shot("splash")  # the second frame: the game's scene read, the bar full, before it replaces the splash
    first.wait(240)  # the start menu's buttons fade in
    first.shot("start")
    progress = Script(shots)
    progress.wait(60)
    for _ in range(1, PLAY_LEVEL):  # won with the debug keys, then the next level behind the cover
        progress.debug_key("S")
        progress.wait(20)
        progress.debug_key("W")
        progress.wait(60)
        progress.debug_key("R")
        progress.wait(150)
    progress.click(START_LEVELS, settle=60)
    progress.shot("levels")
    progress.click(LEVELS_CLOSE)
    progress.click(START_SHOP, settle=60)
    progress.shot("shop")
    play = Script(shots)
    play.wait(240)
    start_level_7(play, False)
    triple_balls(play)
    play.shot("play")
    win = Script(shots)
    win.wait(240)
    start_level_7(win, True)
    win.click(PAUSE_BUTTON)
    win.click(PAUSE_SETTINGS, settle=60)
    win.shot("settings")
    win.click(SETTINGS_CLOSE)
    win.click(PAUSE_RESUME, settle=20)
    # Tripled after the pause: hundreds of balls may clear level 7 before a pause would come.
    triple_balls(win)
    win.debug_key("W")
    win.wait(60)
    win.wait(100)
    win.shot("win")
    return [(False, first), (True, progress), (False, play), (True, win)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game", nargs="?", default=str(ROOT / "build" / "release" / "app" / "quenlock"))
    args = parser.parse_args()
    if not Path(args.game).is_file():
        print(f"no game at {args.game}: build it first (./dev play builds build/release)", file=sys.stderr)
        return 1
    if not shutil.which("rsvg-convert"):
        print("rsvg-convert is missing: apt-get install librsvg2-bin", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory(prefix="quenlock-screenshots-") as work:
        work = Path(work)
        shots = work / "shots"
        shots.mkdir()
        log, status = "", 0
        for number, (debug, script) in enumerate(make_runs(shots)):
            file = work / f"run{number}.txt"
            file.write_text(script.text())
            options = ["--headless", "--frames", "100000", "--save-dir", str(work / "save"), "--script", str(file)]
            run = subprocess.run([args.game] + options + (["--debug"] if debug else []), capture_output=True, text=True)
            log += run.stdout + run.stderr
            status = status or run.returncode
        (work / "run.log").write_text(log)
        problems = [f"a run of the game ended with status {status}"] if status else []
        problems += [f"the log has no \"{line}\"" for line in NEEDED if line not in log]
        problems += [line for line in log.splitlines() if "cannot tap" in line]
        problems += [f"no screenshot {name}.png" for name in SHOTS if not (shots / f"{name}.png").exists()]
        if problems:
            print("\n".join(problems) + "\n--- the run's log, last lines:\n" + "\n".join(log.splitlines()[-40:]),
                  file=sys.stderr)
            return 1
        OUT.mkdir(parents=True, exist_ok=True)
        for name in SHOTS:
            shrink_png(shots / f"{name}.png", OUT / f"{name}.png", SIZE)
            print(f"wrote {(OUT / name).relative_to(ROOT)}.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
