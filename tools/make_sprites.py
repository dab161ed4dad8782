#!/usr/bin/python3
"""Writes every generated picture to assets/sprites."""

from pathlib import Path

from sprites import icons, illustrations, land, machines, mine, network, plants, props

FAMILIES = (icons, illustrations, land, machines, mine, network, plants, props)
SPRITES = Path(__file__).resolve().parent.parent / "assets" / "sprites"


def main():
    for family in FAMILIES:
        for name, text in family.sprites():
            file = SPRITES / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)


if __name__ == "__main__":
    main()
