#!/usr/bin/env python3
"""Changes one designer value at a time in a copy of assets/ and sees what the
data check and the game make of it: the data check of the copy
(`quenlock --check-data`), then a short headless run of the game with the bot
on that copy (the game reads the assets beside an installed binary, so each
copy is laid out as bin/quenlock and share/quenlock/assets).

The changes come in classes: a number set to -1, 0, 2147483647 or 1e30, a
string emptied or naming nothing, a reference set to null, a list emptied or
given its first element twice. From every value of every file under data/,
templates/ and scenes/ (of the level templates, the first) a seeded sample
is taken, the same on every run.

Each change ends as one of:
  refused    the check names it (exit 1) and the game does not crash on it
  accepted   the check passes it and the game runs without an error line
  disagree   the check passes it, but the game writes error lines
  crash      the check or the game dies, hangs, or a sanitizer reports

Values of layout (positions, rectangles, which components an object has) are
left alone: a designer moves and builds freely there.

    tools/mutate_data.py [build/release/app/quenlock] [--count N] [--jobs N] [--seed N] [--frames N]

Prints a line for each change that is not refused and the counts at the end.
Exit status 1 when anything crashed.
"""
import argparse
import collections
import concurrent.futures
import json
import random
import shutil
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
# Where objects sit and what they are made of, rather than the values of their
# fields: a designer moves and builds freely there, and the readers check the
# build itself (types, kinds) on every file anyway.
LAYOUT_KEYS = {"type", "name", "text", "description", "itemDescription", "position", "rotation", "scale",
               "components", "children", "overrides", "objects", "path", "tag", "layer"}
SANITIZER_WORDS = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "terminate called")


def leaves(value, pointer=""):
    """Every value of a JSON tree with its JSON pointer, containers too."""
    yield pointer, value
    if isinstance(value, dict):
        for key, child in value.items():
            yield from leaves(child, f"{pointer}/{key.replace('~', '~0').replace('/', '~1')}")
    elif isinstance(value, list):
        for index, child in enumerate(value):
            yield from leaves(child, f"{pointer}/{index}")


def changes_of(value):
    """The class and the new value of each change a value can take."""
    if isinstance(value, bool):
        return []
    if isinstance(value, (int, float)):
        return [("number -1", -1), ("number 0", 0), ("number 2147483647", 2147483647), ("number 1e30", 1e30)]
    if isinstance(value, str):
        if value.startswith(("asset:", "template:")):
            prefix = value.split(":")[0]
            return [("reference null", None), ("reference to nothing", prefix + ":Nowhere")]
        return [("string empty", ""), ("string naming nothing", "Nowhere")]
    if isinstance(value, list) and value:
        return [("list empty", []), ("list first twice", [value[0]] + value)]
    return []


def all_changes():
    changes = []
    for folder in ("data", "templates", "scenes"):
        for file in sorted((ASSETS / folder).rglob("*.json")):
            if file.parent.name == "Levels" and file.stem != "Level1":
                continue  # thirty levels of one make: the first stands for them
            relative = file.relative_to(ASSETS).as_posix()
            tree = json.loads(file.read_text())
            for pointer, value in leaves(tree):
                segments = pointer.split("/")
                if not pointer or "rect" in segments or LAYOUT_KEYS.intersection(segments[-2:]):
                    continue
                for kind, new in changes_of(value):
                    changes.append((kind, relative, pointer, new))
    return changes


def sample(changes, count, seed):
    by_kind = collections.defaultdict(list)
    for change in changes:
        by_kind[change[0]].append(change)
    rng = random.Random(seed)
    share = max(1, count // len(by_kind))
    picked = []
    for kind in sorted(by_kind):
        picked += rng.sample(by_kind[kind], min(share, len(by_kind[kind])))
    return picked


def set_at(tree, pointer, new):
    parts = [p.replace("~1", "/").replace("~0", "~") for p in pointer.split("/")[1:]]
    node = tree
    for part in parts[:-1]:
        node = node[int(part)] if isinstance(node, list) else node[part]
    last = parts[-1]
    node[int(last) if isinstance(node, list) else last] = new


def run(command, timeout):
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=timeout,
                              env={"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy", "PATH": "/usr/bin:/bin"})
    except subprocess.TimeoutExpired:
        return "hang", ""
    output = done.stderr + done.stdout
    if done.returncode < 0 or any(word in output for word in SANITIZER_WORDS):
        return "crash", output
    return done.returncode, output


def try_change(app, change, frames):
    kind, relative, pointer, new = change
    with tempfile.TemporaryDirectory(prefix="quenlock-mutation-") as work:
        work = Path(work)
        (work / "bin").mkdir()
        shutil.copy2(app, work / "bin" / "quenlock")
        assets = work / "share" / "quenlock" / "assets"
        shutil.copytree(ASSETS, assets)
        tree = json.loads((assets / relative).read_text())
        set_at(tree, pointer, new)
        (assets / relative).write_text(json.dumps(tree))
        binary = str(work / "bin" / "quenlock")
        check, check_output = run([binary, "--check-data"], 120)
        game, game_output = run([binary, "--headless", "--frames", str(frames), "--autoplay",
                                 "--save-dir", str(work / "save")], 300)
    errors = [line for line in game_output.splitlines() if line.startswith("Error")]
    if "crash" in (check, game) or "hang" in (check, game):
        outcome = "crash"
    elif check == 1:
        outcome = "refused"
    else:
        outcome = "disagree" if errors else "accepted"
    detail = (check_output.strip().splitlines() or [""])[0] if check == 1 else (errors[0] if errors else "")
    return outcome, change, detail


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("app", nargs="?", default=str(ROOT / "build/release/app/quenlock"))
    parser.add_argument("--count", type=int, default=240, help="about how many changes, spread over the classes")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=28)
    parser.add_argument("--frames", type=int, default=600)
    options = parser.parse_args()
    changes = sample(all_changes(), options.count, options.seed)
    counts = collections.Counter()
    by_kind = collections.defaultdict(collections.Counter)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for outcome, (kind, relative, pointer, new), detail in pool.map(
                lambda c: try_change(options.app, c, options.frames), changes):
            counts[outcome] += 1
            by_kind[kind][outcome] += 1
            if outcome != "refused":
                print(f"{outcome:9} {kind:22} {relative}: {pointer} = {json.dumps(new)[:40]}  {detail[:120]}",
                      flush=True)
    print()
    for kind in sorted(by_kind):
        print(f"{kind:22} " + ", ".join(f"{n} {o}" for o, n in sorted(by_kind[kind].items())))
    print(f"{sum(counts.values())} changes: " + ", ".join(f"{n} {o}" for o, n in sorted(counts.items())))
    return 1 if counts["crash"] else 0


if __name__ == "__main__":
    raise SystemExit(main())
