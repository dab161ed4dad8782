"""The mine: its shaft, chests, gems and coin."""

import random

from .drawing import SIZE, ball, contact_shadow, document, flat, gradient, join, line, rod, shape
from .palette import AMBER, BLUE, GREEN, INK, RED, SLATE, SOOT, STEEL, VIOLET, WHITE, WOOD, Material
from .paths import arc, circle, ellipse, polar, polygon, rect, star

SHAFT_COLUMNS, SHAFT_ROWS = 11, 37
FULL_CART = 5
STRATA = ("#7a5637", "#6e4b31", "#65442f", "#593d2e", "#503930", "#473533", "#3e3136", "#362d38", "#2f2937")

# Greys only: a chest's colour is all tint. The tones lie far apart, so that a pure tint still shows a lit lid, a body
# in shade and dark iron bands rather than one flat colour; the lid and the front also darken towards their foot, so
# that even the purest tint reads as a rounded, lit object.
CHEST = Material("#f4f4f4", "#cdcdcd", "#8c8c8c")
CHEST_FRONT = ("#ececec", "#8a8a8a")
CHEST_LID = ("#ffffff", "#c2c2c2")
CHEST_BAND = "#555555"
CHEST_PLANK = "#909090"
CHEST_CLASP = "#7c7c7c"
OPAL = Material("#ffffff", "#e6eefb", "#b7bfe6")


def corners(count, rx, ry, start=0):
    directions = (polar(0, 0, 1, start + 360 * i / count) for i in range(count))
    return [(32 + dx * rx, 32 + dy * ry) for dx, dy in directions]


# Every gem has a cut of its own, for players who cannot tell them apart by colour.
GEMS = {
    "stone_blue": (BLUE, corners(4, 25, 29)),
    "stone_green": (GREEN, [(20, 5), (44, 5), (53, 14), (53, 50), (44, 59), (20, 59), (11, 50), (11, 14)]),
    "stone_red": (RED, corners(6, 28, 28, 30)),
    "stone_white": (OPAL, corners(10, 23, 28)),
    "stone_yellow": (AMBER, [(27, 7), (37, 7), (60, 47), (55, 55), (9, 55), (4, 47)]),
    "stone_purple": (VIOLET, [(17, 9), (47, 9), (60, 25), (32, 59), (4, 25)]),
}


def gem(material, girdle):
    mid_x, mid_y = (sum(axis) / len(girdle) for axis in zip(*girdle))
    table = [(mid_x + (x - mid_x) * 0.52, mid_y + (y - mid_y) * 0.52) for x, y in girdle]

    def facet(i):
        a, b = girdle[i - 1], girdle[i]
        towards_shade = (a[0] + b[0]) / 2 - mid_x + (a[1] + b[1]) / 2 - mid_y
        tone = material.light if towards_shade < -8 else material.dark if towards_shade > 8 else material.base
        path = polygon(a, b, table[i], table[i - 1])
        return flat(path, tone) + line(path, WHITE, 0.7, 0.4)

    facets = (facet(i) for i in range(len(girdle)))
    return shape(polygon(*girdle), material.base, *facets) + flat(star(mid_x - 4, mid_y - 4, 1.5, 6.5, 4), WHITE)


def chest(lid, clasp_y):
    bands = shape(rect(12, 31, 6, 25) + rect(46, 31, 6, 25), CHEST_BAND)
    planks = line("M6 39.5h52M6 48h52", CHEST_PLANK, 1.2)
    clasp = join(
        shape(rect(26.5, clasp_y, 11, 13, 2.5), CHEST_CLASP),
        line(f"M29 {clasp_y + 2.5}h6", WHITE, 1.4, 0.8),
        line(f"M32 {clasp_y + 5}v3.5", INK, 2.6),
    )
    body = shape(
        rect(5, 31, 54, 25, 2),
        CHEST.dark,
        flat(rect(5, 31, 47, 25, 2), "url(#front)"),
        line("M7.4 35v17", CHEST.light, 1.2),
    )
    shades = join(gradient("front", CHEST_FRONT), gradient("lid", CHEST_LID))
    return join(shades, body, planks, bands, lid, clasp)


def closed_lid():
    bands = shape(rect(12, 10, 6, 21) + rect(46, 10, 6, 21), CHEST_BAND)
    shading = join(flat(rect(4, 24, 56, 7), CHEST.dark), line("M9 15q2-3 6-3h34", WHITE, 2, 0.9))
    return shape("M4 31V22q0-12 11-12h34q11 0 11 12v9Z", "url(#lid)", shading) + bands


def open_lid():
    return shape("M9 23 5 9q0-4 5-4h44q5 0 5 4l-4 14Z", CHEST.base, flat("M14 23 11 10h42l-3 13Z", CHEST_BAND)) + shape(
        "M9 23h46l4 8H5Z", "#4a4a4a"
    )


def coin():
    cent = line(arc(32, 32, 10, 130, 410) + "M32 17v30", WOOD.base, 4.2)
    return join(
        ball(32, 32, 28, AMBER._replace(light=AMBER.base)),
        line(circle(32, 32, 21.5), AMBER.dark, 2),
        line(arc(32, 32, 24.8, -80, -15), WHITE, 2),
        cent,
    )


def ore_lump(x, y, material):
    return shape(polygon(*(polar(x, y, 9, 72 * i + x) for i in range(5))), material.light)


def mine_cart(load):
    lumps = ((32, 26, AMBER), (19, 27, SOOT), (45, 27, AMBER), (25, 17, SOOT), (39, 17, AMBER))
    ore = (ore_lump(*lump) for lump in reversed(lumps[:load]))
    tub = shape("M8 30h48l-6 21H14Z", STEEL.base, flat("M48 30h8l-6 21h-6Z", STEEL.dark))
    return join(
        contact_shadow(28),
        *ore,
        tub,
        shape(rect(5, 27, 54, 6, 2), STEEL.light),
        ball(21, 52, 6.5, SLATE),
        ball(43, 52, 6.5, SLATE),
    )


def pickaxe():
    head = shape(
        "M17 8C39 3 61 25 56 47 48 29 35 16 17 8Z",
        STEEL.light,
        flat("M17 8c21 2 37 18 39 39C48 29 35 16 17 8Z", STEEL.dark),
    )
    return rod("M9 55 48 16", WOOD.light, 5.5) + head


def tunnel():
    """A dug cell: a dark hollow within a rim that takes the game's tint."""
    outline = rect(1.5, 1.5, 61, 61, 7)
    return document(gradient("g", ("#4a4038", "#8c7c6e")), flat(outline, "url(#g)"), line(outline, "#fff0e0", 3))


def shaft():
    """Layers of earth that darken with depth."""
    width, height = SHAFT_COLUMNS * SIZE, SHAFT_ROWS * SIZE
    scatter = random.Random(11)

    def layer(index):
        top = index * height // len(STRATA)
        edge = f"M0 {top}q44 {scatter.choice((-22, -14, 16, 24))} 88 0" + "t88 0" * 7 if index else f"M0 0H{width}"
        return flat(f"{edge}V{height}H0Z", STRATA[index])

    def pebbles(count):
        spots = ((scatter.randrange(width), scatter.randrange(height), scatter.randint(3, 10)) for _ in range(count))
        return join(*(ellipse(x, y, size, size * 0.65) for x, y, size in spots))

    layers = (layer(index) for index in range(len(STRATA)))
    return document(
        *layers, flat(pebbles(110), "#000", 0.14), flat(pebbles(90), WHITE, 0.07), width=width, height=height
    )


def sprites():
    for name, (material, girdle) in GEMS.items():
        yield name, document(gem(material, girdle))
    yield "chest", document(chest(closed_lid(), 25))
    yield "chest_open", document(chest(open_lid(), 31))
    yield "coin", document(coin())
    yield "mine", document(pickaxe())
    for load in range(FULL_CART + 1):
        yield f"mine{load}", document(mine_cart(load))
    yield "art/mine_cell", tunnel()
    yield "art/mine_shaft", shaft()
