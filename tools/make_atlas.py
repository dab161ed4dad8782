#!/usr/bin/python3
"""Writes assets/atlas/map.tsv and the flags that we draw ourselves."""

import argparse
import csv
import json
import tarfile
from pathlib import Path

from atlas import flags, land, layout

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("package", help="the archive that `npm pack world-atlas@2.0.2` leaves")
    with tarfile.open(parser.parse_args().package) as package:
        topology = json.load(package.extractfile("package/countries-10m.json"))
    with open(ASSETS / "atlas/countries.tsv", encoding="utf-8") as file:
        countries = list(csv.DictReader(file, delimiter="\t"))

    shapes = land.read(topology, countries)
    (ASSETS / "atlas/map.tsv").write_text(layout.table(countries, shapes), encoding="utf-8")
    rows = {country["name"]: row for row, country in enumerate(countries)}
    for name, drawing in flags.drawings(shapes).items():
        (ASSETS / f"sprites/countries/flag/{rows[name]:03}.svg").write_text(drawing, encoding="utf-8")


if __name__ == "__main__":
    main()
