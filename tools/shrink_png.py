"""Shrinks a PNG to a given size with Debian's `rsvg-convert` (librsvg2-bin):
the picture goes into an SVG as an image and comes out at the new size."""
import base64
import subprocess
from pathlib import Path


def shrink_png(big: Path, out: Path, size):
    data = base64.b64encode(big.read_bytes()).decode()
    width, height = size
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{width}" height="{height}"><image width="{width}" height="{height}" '
           f'preserveAspectRatio="none" xlink:href="data:image/png;base64,{data}"/></svg>')
    subprocess.run(["rsvg-convert", "-o", str(out)], input=svg.encode(), check=True)
