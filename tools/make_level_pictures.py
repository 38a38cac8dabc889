#!/usr/bin/env python3
"""Renders the level pictures: thirty emoji of the Fluent Emoji Flat set
(Microsoft Corporation, MIT licence) drawn as 1024 x 1024 PNGs.

The artwork comes from the npm registry at a pinned version, fetched with
`npm pack` into a temporary folder (nothing of the package is kept), and each
picture is drawn by rsvg-convert. Needs `npm` and Debian's `librsvg2-bin`
(only to run this tool; the game uses the committed PNGs).

    tools/make_level_pictures.py [assets/pictures]
"""
import json
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path

PACKAGE = "@iconify-json/fluent-emoji-flat@1.2.6"
SIZE = 1024

# Picture file name -> emoji name in the set, in the order the levels use them.
PICTURES = {
    "apple": "red-apple",
    "strawberry": "strawberry",
    "cat": "cat-face",
    "watermelon": "watermelon",
    "dog": "dog-face",
    "lemon": "lemon",
    "fox": "fox",
    "house": "house",
    "cherries": "cherries",
    "panda": "panda",
    "rocket": "rocket",
    "turtle": "turtle",
    "grapes": "grapes",
    "owl": "owl",
    "umbrella": "umbrella",
    "pineapple": "pineapple",
    "fish": "tropical-fish",
    "guitar": "guitar",
    "penguin": "penguin",
    "castle": "castle",
    "banana": "banana",
    "octopus": "octopus",
    "crown": "crown",
    "frog": "frog",
    "sailboat": "sailboat",
    "butterfly": "butterfly",
    "volcano": "volcano",
    "unicorn": "unicorn",
    "ferris_wheel": "ferris-wheel",
    "island": "desert-island",
}


def fetch_icons(workdir):
    """The icon set's JSON and its information block, from the pinned package."""
    name = subprocess.run(["npm", "pack", PACKAGE, "--silent"], cwd=workdir, check=True,
                          capture_output=True, text=True).stdout.strip().splitlines()[-1]
    with tarfile.open(Path(workdir) / name) as tar:
        icons = json.load(tar.extractfile("package/icons.json"))
        info = json.load(tar.extractfile("package/info.json"))
    return icons, info


def svg_of(icons, name):
    icon = icons["icons"][name]
    width = icon.get("width", icons.get("width", 16))
    height = icon.get("height", icons.get("height", 16))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {width} {height}">{icon["body"]}</svg>')


def render(svg, out):
    subprocess.run(["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE), "-f", "png", "-o", str(out)],
                   input=svg.encode(), check=True)


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/pictures")
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as workdir:
        icons, info = fetch_icons(workdir)
    licence = info["license"]["spdx"]
    if licence != "MIT":
        sys.exit(f"the icon set's licence is now {licence}; check it before using the art")
    for file_name, emoji in PICTURES.items():
        render(svg_of(icons, emoji), folder / f"{file_name}.png")
    print(f"wrote {len(PICTURES)} pictures to {folder} from {PACKAGE} "
          f"({info['name']}, {info['author']['name']}, {licence})")


if __name__ == "__main__":
    main()
