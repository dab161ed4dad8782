#!/usr/bin/python3
"""Draws sprites side by side, each at 96 and at 30 pixels, to judge them as a set."""

import argparse
import base64
import subprocess
from pathlib import Path

SPRITES = Path(__file__).resolve().parent.parent / "assets" / "sprites"
BACKGROUNDS = {"ground": ("#84c06c", "#12240c"), "panel": ("#1f2937", "#cbd5e1")}
LARGE, SMALL, GAP, CAPTION = 96, 30, 6, 16
TILE_WIDTH, TILE_HEIGHT = LARGE + SMALL + 3 * GAP, LARGE + CAPTION + GAP


def picture(file, x, y, size):
    """The sprite rasterised as the game does it, at the size shown."""
    png = subprocess.check_output(["rsvg-convert", "-a", "-w", str(size), "-h", str(size), file])
    data = base64.b64encode(png).decode()
    return f'<image x="{x}" y="{y}" width="{size}" height="{size}" href="data:image/png;base64,{data}"/>'


def tile(file, x, y):
    return (
        picture(file, x, y, LARGE)
        + picture(file, x + LARGE + GAP, y + LARGE - SMALL, SMALL)
        + f'<text x="{x}" y="{y + LARGE + CAPTION - 4}">{file.stem}</text>'
    )


def sheet(files, columns, background):
    paper, ink = BACKGROUNDS[background]
    rows = -(-len(files) // columns)
    tiles = (
        tile(file, GAP + i % columns * TILE_WIDTH, GAP + i // columns * TILE_HEIGHT) for i, file in enumerate(files)
    )
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * TILE_WIDTH}" height="{rows * TILE_HEIGHT + GAP}"'
        f' font-family="Inter" font-size="11" fill="{ink}">'
        f'<rect width="100%" height="100%" fill="{paper}"/>{"".join(tiles)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the PNG file to write")
    parser.add_argument("patterns", nargs="*", default=["*"], help="sprite names, such as 'coal*' or 'icons/*'")
    parser.add_argument("--on", choices=BACKGROUNDS, default="ground", help="what the sprites stand on")
    parser.add_argument("--columns", type=int, default=12)
    arguments = parser.parse_args()
    files = [file for pattern in arguments.patterns for file in sorted(SPRITES.glob(f"{pattern}.svg"))]
    if not files:
        parser.error("no sprite has such a name")
    document = sheet(files, arguments.columns, arguments.on)
    subprocess.run(["rsvg-convert", "-o", arguments.output], input=document.encode(), check=True)


if __name__ == "__main__":
    main()
