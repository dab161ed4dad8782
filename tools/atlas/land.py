"""Each row's land in map units, from Natural Earth's countries in TopoJSON."""

import itertools
import math
from collections import defaultdict

from . import rings

WEST_EDGE = -168.6  # the map is cut in the Bering Strait
TOLERANCE = 0.004  # map units: under half a pixel at the greatest zoom

# Areas that have no row, or no ISO number to find it by.
DRAWN_WITH = {
    "Kosovo": "Kosovo",
    "Somaliland": "Somalia",
    "N. Cyprus": "Cyprus",
    "Cyprus U.N. Buffer Zone": "Cyprus",
    "Akrotiri": "Cyprus",
    "Dhekelia": "Cyprus",
    "Baikonur": "Kazakhstan",
    "Siachen Glacier": "India",
    "USNB Guantanamo Bay": "Cuba",
    "St-Martin": "Sint Maarten",
    "Åland": "Finland",
    "Faeroe Is.": "Denmark",
    "Isle of Man": "United Kingdom",
    "Jersey": "United Kingdom",
    "Guernsey": "United Kingdom",
}

# Rings centred within (west, south, east, north) go to another row, or off the map.
DETACHED = [
    ("France", (-56, 1, -50, 7), "France (Guyana)"),
    ("France", (54, -22, 57, -20), "France (Réunion)"),
    ("France", (-62, 15.6, -60, 17), "France (Guadeloupe)"),
    ("France", (-62, 14, -60, 15.2), "France (Martinique)"),
    ("France", (44, -14, 46, -12), None),
    ("Russia", (32, 44, 36.5, 46.3), "Crimea"),
    ("Netherlands", (-70, 10, -60, 20), None),
    ("Norway", (0, -60, 10, -50), None),
    ("United States", (0, -60, 200, 80), None),
    ("Kiribati", (WEST_EDGE, -20, 0, 20), None),
    ("New Zealand", (180, -12, 200, 0), None),
]
WESTERN_SAHARA_NORTH = 27.65


def project(longitude, latitude):
    """A stereographic cylinder, which keeps the shapes of the middle latitudes."""
    return 0.5655 * longitude - 6.35, 71.6 * math.tan(math.radians(latitude) / 2) - 14.2


def _arcs(topology):
    (scale_x, scale_y), (west, south) = topology["transform"]["scale"], topology["transform"]["translate"]
    for steps in topology["arcs"]:
        places = itertools.accumulate(steps, lambda place, step: (place[0] + step[0], place[1] + step[1]))
        degrees = ((west + x * scale_x, south + y * scale_y) for x, y in places)
        line = [project(longitude + 360 * (longitude < WEST_EDGE), latitude) for longitude, latitude in degrees]
        yield rings.simplified(line, TOLERANCE)


def _rings(geometry, arcs):
    polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
    for indexes in itertools.chain.from_iterable(polygons):
        ring = [point for index in indexes for point in (arcs[index] if index >= 0 else arcs[~index][::-1])[1:]]
        left, _, right, _ = rings.bounds([ring])
        lies_on_the_cut = right - left > project(270, 0)[0]
        if len(ring) > 2 and not lies_on_the_cut:
            yield ring


def _owner(name, ring):
    x, y = rings.centre([ring])
    for source, (west, south, east, north), target in DETACHED:
        (left, bottom), (right, top) = project(west, south), project(east, north)
        if source == name and left < x < right and bottom < y < top:
            return target
    return name


def _part_western_sahara(land):
    """The source draws the line of control; the row's figures are those of the whole territory."""
    mainland = max(land["Morocco"], key=rings.area)
    north, south = rings.split(mainland, project(0, WESTERN_SAHARA_NORTH)[1])
    land["Morocco"] = [north]
    land["Western Sahara"].append(south)


def read(topology, countries):
    """The rings of every country, by its name."""
    arcs = list(_arcs(topology))
    names = {country["iso_numeric"]: country["name"] for country in countries}
    land = defaultdict(list)
    for geometry in topology["objects"]["countries"]["geometries"]:
        name = DRAWN_WITH.get(geometry["properties"]["name"]) or names.get(geometry.get("id"))
        for ring in _rings(geometry, arcs) if name else []:
            land[_owner(name, ring)].append(ring)
    _part_western_sahara(land)
    return {country["name"]: rings.dissolved(land[country["name"]]) for country in countries}
