"""Frames each row's land as a picture, and marks the countries that are too small to tap."""

import itertools
import math
from dataclasses import dataclass, field

from . import rings
from .land import project

PIXEL = 0.04  # map units in one unit of a picture's size: the scale of the page's template
STEPS_PER_UNIT = 500
HALF_PANEL = (102, 54)
MARGIN = 0.02

# These rows are a disc of this size in picture units, with their land inside it.
SMALL_COUNTRIES = {208: 6, 223: 6} | dict.fromkeys(
    (185, 186, 187, 192, 194, 195, 200, 201, 204, 207, 209, 210, 211, 212, 213, 214, 215, 221), 12
)
# Any other row whose largest piece of land is under this area gets a disc over that piece.
SMALLEST_UNMARKED = 0.07
CROWDED_RADIUS, LONELY_RADIUS = 0.15, 0.45
# Where the largest piece is far from the people: (longitude, latitude).
MARKED_AT = {"Vatican City": (12.453, 41.903), "Kiribati": (173, 1.4), "Maldives": (73.5, 4.2), "Tuvalu": (179.2, -8.5)}
# Pictures are padded so that these centres hold; None leaves an axis free.
FIXED_CENTRES = {
    0: (-59.27, 30.99),
    23: (None, 39.12),
    81: (-4.184, 16.32),
    125: (52.998, 9.499),
    169: (69.41, -31.49),
    218: (None, -48.31),
    219: (-98.505, None),
    221: (100.701, None),
    225: (-9.248, -25.062),
}


@dataclass
class Figure:
    land: list
    spot: tuple = None  # the centre of its disc
    radius: float = 0
    centre: tuple = field(default=(None, None))

    def disc(self):
        return [rings.circle(self.spot, self.radius)] if self.spot else []

    def move_to(self, spot):
        self.land, self.spot = rings.moved(self.land, self.spot, spot), spot


def _small_figure(land, size):
    radius = size * PIXEL / 2
    main = rings.centre([max(land, key=rings.area)])
    near = [ring for ring in land if math.dist(rings.centre([ring]), main) < 2 * radius]
    spot = rings.centre(near)
    reach = max(math.dist(point, spot) for ring in near for point in ring)
    return Figure(rings.moved(near, spot, spot, min(1, 0.85 * radius / reach)), spot, radius)


def _figure(row, name, land):
    if row in SMALL_COUNTRIES:
        return _small_figure(land[name], SMALL_COUNTRIES[row])
    largest = max(land[name], key=rings.area, default=None)
    if largest and rings.area(largest) >= SMALLEST_UNMARKED:
        return Figure(land[name])
    spot = project(*MARKED_AT[name]) if name in MARKED_AT else rings.centre([largest])
    foreign = (point for other in land if other != name for ring in land[other] for point in ring)
    crowded = any(math.dist(point, spot) < 1.5 * LONELY_RADIUS for point in foreign)
    return Figure(land[name], spot, CROWDED_RADIUS if crowded else LONELY_RADIUS)


def _spread(figures):
    """Pushes overlapping discs apart."""
    for _ in range(50):
        for a, b in itertools.permutations(figures, 2):
            distance = math.dist(a.spot, b.spot)
            overlap = a.radius + b.radius + MARGIN - distance
            if overlap > 0:
                a.move_to(tuple(p + (p - q) / distance * overlap / 2 for p, q in zip(a.spot, b.spot)))


def _encoded(ring_list):
    texts = []
    for ring in ring_list:
        points = [(0, 0)] + [(round(x * STEPS_PER_UNIT), round(y * STEPS_PER_UNIT)) for x, y in ring]
        texts.append(" ".join(f"{bx - ax} {by - ay}" for (ax, ay), (bx, by) in zip(points, points[1:])))
    return "|".join(texts)


def _line(label, figure, margin):
    everything = figure.land + figure.disc()
    left, bottom, right, top = rings.bounds(everything)
    x, y = (free if fixed is None else fixed for free, fixed in zip(rings.centre(everything), figure.centre))
    width, height = 2 * (max(x - left, right - x) + margin), 2 * (max(y - bottom, top - y) + margin)
    numbers = [f"{number:.3f}" for number in (x, y, width, height)]
    return "\t".join([str(label), *numbers, _encoded(figure.disc()), _encoded(figure.land)])


def _graticule():
    """Every 15 degrees, and beyond the panel, since the view shows some sea around it."""
    reach_x, reach_y = (1.25 * half for half in HALF_PANEL)
    meridians = (project(longitude, 0)[0] for longitude in range(-210, 226, 15))
    parallels = (project(0, latitude)[1] for latitude in range(-60, 76, 15))
    lines = [[(x, -reach_y), (x, reach_y)] for x in meridians] + [[(-reach_x, y), (reach_x, y)] for y in parallels]
    return Figure(lines)


def table(countries, land):
    """The text of map.tsv."""
    figures = [_figure(row, country["name"], land) for row, country in enumerate(countries)]
    _spread([figures[row] for row in SMALL_COUNTRIES])
    lines = ["row\tx\ty\twidth\theight\tdisc\tland"]
    for row, figure in enumerate(figures):
        figure.centre = FIXED_CENTRES.get(row, figure.centre)
        if row in SMALL_COUNTRIES and figure.centre[0]:
            figure.move_to((figure.centre[0], figure.spot[1]))
        lines.append(_line(row, figure, 0 if row in SMALL_COUNTRIES else MARGIN))
    return "\n".join([*lines, _line("graticule", _graticule(), 0), ""])
