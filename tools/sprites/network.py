"""What carries and stores power: wires, stations, storage, the tower, and carbon capture."""

from .drawing import SIZE, around, block, contact_shadow, document, flat, join, line, placed, plot, puff, rod, shape
from .palette import AMBER, BLUE, CONCRETE, GRAVEL, GREEN, INK, ORANGE, RED, SLATE, SOOT, STEEL, TEAL, VIOLET, WHITE
from .paths import bolt, circle, polar, polygon, rect, star

FULL_CHARGE = 5
WIRE_WIDTHS = (3.8, 5.4, 7, 9, 11)
# The board draws a part a cell and a half wide, so that it reaches under the buildings at its ends. Its
# neighbours overlap it to within a sixth of the picture from the middle: the bend must be tighter than that.
STRAIGHT = "M-16 32H80"
CORNER = "M-16 32H21.5A10.5 10.5 0 0 0 32 21.5V-16"


def wire(course, width):
    """White, since the board colours it; the dark sheath keeps any colour clear of the grass."""
    return line(course, INK, width + 2.4) + line(course, "#dcdcdc", width) + line(course, WHITE, width * 0.55)


def charge_bars(charge, bar_path):
    lit = GREEN.base if charge == FULL_CHARGE else AMBER.base
    return join(*(flat(bar_path(i), lit if i < charge else SLATE.dark) for i in range(FULL_CHARGE)))


def burn_marks():
    spark = shape(star(44, 25, 5.5, 12.5, 7), RED.base) + flat(star(44, 25, 3, 7, 7), AMBER.light)
    return join(puff(24, 17, 7, "#9b9799"), puff(31, 7, 4.5, "#c4c1c2"), spark)


def capacitor(charge):
    bars = charge_bars(charge, lambda i: rect(22, 48 - 6.2 * i, 18, 4.8, 1))
    return join(
        contact_shadow(23),
        shape(rect(20, 4, 7, 9, 2), RED.base),
        shape(rect(37, 4, 7, 9, 2), CONCRETE.base),
        block(10.5, 14, 43, 45, BLUE, 6),
        block(9.5, 10.5, 45, 8, STEEL, 3),
        flat(rect(20, 21.2, 22, 33.6, 2.5), INK),
        bars,
    )


def battery(charge, casing=CONCRETE, lid=GREEN):
    bars = charge_bars(charge, lambda i: rect(10 + 8.8 * i, 28, 7, 22, 1.2))
    return join(
        contact_shadow(),
        shape(rect(8, 5, 11, 9, 2), RED.base),
        shape(rect(45, 5, 11, 9, 2), SLATE.base),
        block(3.5, 18, 57, 39, casing, 3),
        block(2, 10.5, 60, 11, lid, 2.5),
        line("M11 16h5M13.5 13.5v5M48 16h5"),
        flat(rect(8, 26, 46.2, 26, 2.5), INK),
        bars,
    )


def regular_polygon(radius, corners):
    return polygon(*(polar(32, 32, radius, 360 * (i + 0.5) / corners) for i in range(corners)))


def station(size, material, mark):
    """A transformer in its yard, seen from above, because the board turns it towards its wire.

    Sizes 0 to 2 differ in the yard's outline and in the number of insulators.
    """
    yard = (circle(32, 32, 24), rect(6.5, 6.5, 51, 51, 6), regular_polygon(32.5, 8))[size]
    burnt = material is SOOT
    half = 11.5 + 1.5 * size
    reach = half + 7
    ribs = join(*(f"M{32 - reach} {32 + 4 * i}h{2 * reach}" for i in (-1, 0, 1)))
    radiators = shape(
        rect(32 - reach, 24, 2 * reach, 16, 2), SOOT.dark if burnt else CONCRETE.base, line(ribs, INK, 1.2)
    )
    insulators = (
        shape(circle(x, y, 4), material.light) + flat(circle(x, y, 1.4), INK)
        for x in (32 + 10 * (i - size / 2) for i in range(size + 1))
        for y in (28.5 - half, 35.5 + half)
    )
    return join(
        line(yard, INK, 5, 0.14),
        shape(yard, SOOT.light if burnt else GRAVEL),
        radiators,
        *insulators,
        block(32 - half, 32 - half, 2 * half, 2 * half, material, 4),
        mark,
    )


STATIONS = {"station_low": ORANGE, "station_high": BLUE, "station_grand": VIOLET}
STATION_IDLE = shape(bolt(32, 32, 20), WHITE)
STATION_ARROW = shape("M32 21.5 41.5 32.5h-5.5V41h-8v-8.5h-5.5Z", WHITE)


def distribution_station():
    """Seen from above: its stubs leave in up to eight directions."""
    outlet = rod("M32 20V8", STEEL.light, 4) + shape(circle(32, 6.5, 4.8), AMBER.base)
    hub = shape(circle(32, 32, 19), TEAL.dark, flat(circle(31, 31, 16), TEAL.base))
    arrows = around(flat("M32 17.5l5.5 6.5h-3.5v8h-4v-8h-3.5Z", WHITE), 4)
    return join(
        shape(circle(32, 32, 25), GRAVEL),
        around(rod("M32 20V9", STEEL.light, 3), 4, 45),
        around(outlet, 4),
        hub,
        arrows,
    )


def tower():
    frame = "M19 58 27.5 30 29 10l3-7 3 7 1.5 20L45 58M14 17l15-6h6l15 6ZM7 30l21-6h8l21 6Z"
    bracing = "M29 17l7 7M35 17l-7 7M27.5 30 40 42H24l12.5-12M24 42l20 14M40 42 20 56"
    insulators = (
        shape(rect(x - 2.2, y + 1, 4.4, 7, 2.2), AMBER.base) for x, y in ((14, 16), (50, 16), (7, 29), (57, 29))
    )
    feet = shape(rect(13.5, 55.5, 11, 5, 1.5) + rect(39.5, 55.5, 11, 5, 1.5), STEEL.base)
    girders = join(
        line(bracing, INK, 3.8), line(frame, INK, 5.2), line(bracing, STEEL.light, 1.4), line(frame, WHITE, 2.4)
    )
    return join(contact_shadow(24), *insulators, girders, feet, shape(circle(32, 4.5, 2.8), RED.base))


def carbon_capture(material):
    """Twice as wide as high. Its duct leaves by the left edge, which reaches into the plant's cell."""
    tanks = (
        shape(
            rect(42, y, 62, 23, 11.5),
            CONCRETE.dark,
            flat(rect(43, y, 60, 17, 8.5), CONCRETE.base),
            flat(rect(54, y, 7, 23) + rect(85, y, 7, 23), material.base),
        )
        for y in (7, 34)
    )
    leaf = shape("M66 39c-4-10 4-15 15-15 0 11-5 19-15 15Z", GREEN.base) + line("M64 41l10-10")
    return join(
        flat(rect(36, 3, 73, 59, 15), INK, 0.16),
        rod("M0 32h30M46 18.5H38q-8 0-8 8v11q0 8 8 8h8", material.base, 7),
        shape(rect(12, 23, 6, 18, 2), STEEL.light),
        *tanks,
        shape(circle(73, 32, 14), WHITE),
        leaf,
    )


def sprites():
    for amp_class, width in enumerate(WIRE_WIDTHS, 1):
        yield f"wire{amp_class}", document(wire(STRAIGHT, width))
        yield f"wire_cross{amp_class}", document(wire(CORNER, width))
    for charge in range(FULL_CHARGE + 1):
        yield f"capacitor{charge}", document(capacitor(charge))
        yield f"battery{charge}", document(battery(charge))
    yield "battery_over", document(battery(0, SOOT, SOOT), burn_marks())
    for size, (name, material) in enumerate(STATIONS.items()):
        yield name, document(station(size, material, STATION_IDLE))
        yield f"{name}2", document(station(size, material, STATION_ARROW))
        yield f"{name}_over", document(station(size, SOOT, ""), placed(burn_marks(), -5, 6))
    yield "distribution", document(distribution_station())
    yield "tower", document(plot(), tower())
    yield "ccs_coal1", document(carbon_capture(ORANGE), width=2 * SIZE)
    yield "ccs_gas1", document(carbon_capture(TEAL), width=2 * SIZE)
