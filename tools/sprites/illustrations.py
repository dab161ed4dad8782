"""Larger pictures, put together from the board's own drawings. None holds text, so all suit every language."""

from . import land, network, plants
from .drawing import ball, document, flat, gradient, join, line, placed, puff, rod, shape
from .icons import INTERFACE, MAINTENANCE, markup
from .palette import AMBER, BLUE, CONCRETE, GREEN, INK, ORANGE, RED, SKY, SLATE, STEEL, TEAL, VIOLET, WHITE
from .paths import bolt, circle, rect
from .props import hand

CARD_WIDTH, CARD_HEIGHT = 256, 192
CARD = rect(0, 0, CARD_WIDTH, CARD_HEIGHT, 12)
PANEL = "#243042"


def card(*parts):
    return document(*parts, width=CARD_WIDTH, height=CARD_HEIGHT)


def clue():
    """What the tutorial asks for last: an AC plant wired to the tower."""
    course = "M64 128h46a18 18 0 0 0 18-18V82a18 18 0 0 1 18-18h50"
    grid = "M32 0v192M96 0v192M160 0v192M224 0v192M0 32h256M0 96h256M0 160h256"
    alternating = shape(circle(46, 52, 19), WHITE) + line("M34 52q6-17 12 0t12 0", BLUE.base, 3.6)
    done = ball(206, 144, 21, GREEN._replace(light=GREEN.base)) + line("M196 144l7 7 13-14", WHITE, 5)
    return card(
        flat(CARD, land.SUMMER.ground),
        line(grid, land.SUMMER.grid, 1),
        rod(course, AMBER.base, 6),
        line("M84 121l7 7-7 7M121 100l7-7 7 7M157 57l7 7-7 7", INK, 3),
        placed(plants.contact_shadow() + plants.small_coal_plant(), 8, 76, 1.2),
        placed(network.tower(), 160, 8, 1.35),
        alternating,
        done,
    )


def automatic_time():
    """A settings list whose clock row is being switched on."""

    def row(y, icon, color, switch, knob_x):
        return join(
            placed(markup(INTERFACE[icon], color), 26, y - 15, 1.25),
            line(f"M72 {y - 5}h76", color, 7),
            line(f"M72 {y + 8}h44", color, 4, 0.5),
            flat(rect(180, y - 13, 50, 26, 13), switch),
            flat(circle(knob_x, y, 10), WHITE),
        )

    chosen = rect(12, 66, 232, 60, 10)
    return card(
        flat(CARD, PANEL),
        row(36, "globe", SLATE.light, SLATE.dark, 193),
        row(156, "calendar", SLATE.light, SLATE.dark, 193),
        flat(chosen, SLATE.dark) + line(chosen, AMBER.base, 2.5),
        row(96, "clock", WHITE, GREEN.dark, 217),
        placed(hand(), 186, 100),
    )


def landscape():
    return card(
        gradient("sky", (SKY.dark, SKY.light, WHITE)),
        flat(CARD, "url(#sky)"),
        flat(circle(212, 40, 28), WHITE, 0.3) + flat(circle(212, 40, 19), AMBER.light),
        puff(44, 34, 11) + puff(146, 26, 8),
        flat("M0 124q60-44 132-10 66-32 124-6v60H0Z", "#a9d793"),
        placed(plants.wind_turbine(1), 12, 52) + placed(plants.wind_turbine(3), 62, 58, 0.8),
        flat("M0 150q120-36 256-8v38q0 12-12 12H12q-12 0-12-12Z", land.SUMMER.ground),
        placed(network.tower(), 176, 72, 1.2),
        placed(plants.contact_shadow() + plants.nuclear_plant(), 100, 96, 1.15),
        placed(plants.solar_plant(), 40, 128, 0.8),
        land.fir(20, 176, 0.8) + land.fir(232, 184, 0.7),
    )


def emblem():
    """A bolt over a grid of nodes and wires."""
    tile = rect(2, 2, 60, 60, 14)
    traces = "M12 20h8q3 0 3-3v-6M52 44h-8q-3 0-3 3v6M12 46h10M52 18H42"
    nodes = join(*(circle(x, y, 2.6) for x, y in ((11, 20), (23, 10), (53, 44), (41, 54), (11, 46), (53, 18))))
    flash = bolt(32, 32, 48)
    return join(
        gradient("tile", ("#3b8cf5", "#173f8f")),
        gradient("flash", (AMBER.light, AMBER.base, ORANGE.base)),
        flat(tile, "url(#tile)"),
        line(rect(2.6, 2.6, 58.8, 58.8, 13.4), WHITE, 1.2, 0.2),
        line(traces, SKY.base, 1.8),
        flat(nodes, SKY.light),
        placed(flat(flash, INK, 0.3), 1.2, 2),
        shape(flash, "url(#flash)"),
    )


# The plant schematic: each module's column, row and colour. The scene writes a caption under each.
MODULES = {
    "mtransport": (0, 0, ORANGE),
    "mboiler": (1, 0, RED),
    "mfilters": (2, 0, STEEL),
    "mfans": (0, 1, TEAL),
    "mturbines": (1, 1, CONCRETE),
    "mpumps": (2, 1, SKY),
    "msensors": (0, 2, VIOLET),
    "mgenerator": (1, 2, AMBER),
    "mcondenser": (2, 2, SKY),
    "msafety": (0, 3, VIOLET),
    "mtransformator": (1, 3, AMBER),
    "mlow": (0, 4, AMBER),
    "mhigh": (2, 4, AMBER),
}
# Pipes leave a module by its sides and run in the lanes between the columns, clear of the captions.
PIPES = (
    (ORANGE, "M100 46H300"),
    (STEEL, "M300 46H500"),
    (TEAL, "M100 200h80q12 0 12-12V82q0-12 12-12h96"),
    (RED, "M300 80h80q12 0 12 12v80q0 12-12 12h-80"),
    (SKY, "M500 200h-80q-12 0-12-12V76q0-12-12-12h-96"),
    (SKY, "M300 216h80q12 0 12 12v104q0 12 12 12h96"),
    (SKY, "M500 344h82q12 0 12-12V212q0-12-12-12h-82"),
    (CONCRETE, "M300 216h-84q-12 0-12 12v88q0 12 12 12h84"),
    (VIOLET, "M100 344H18q-12 0-12 12v120q0 12 12 12h82"),
    (AMBER, "M300 360h84q12 0 12 12v88q0 12-12 12h-84"),
    (AMBER, "M300 500h-88q-12 0-12 12v108q0 12-12 12h-88M300 500h88q12 0 12 12v108q0 12 12 12h88"),
)


def schematic():
    def module(name, column, row, material):
        x, y = 100 + 200 * column, 56 + 144 * row
        plate = rect(x - 48, y - 43, 96, 86, 18)
        icon = placed(markup(MAINTENANCE[name], material.base), x - 30, y - 30, 2.5)
        return flat(plate, PANEL) + line(plate, material.base, 3) + icon

    pipes = (line(course, material.dark, 7) + line(course, material.light, 2) for material, course in PIPES)
    return document(*pipes, *(module(name, *place) for name, place in MODULES.items()), width=600, height=720)


def sprites():
    yield "art/clue", clue()
    yield "art/autotime", automatic_time()
    yield "art/advert", landscape()
    yield "art/schematic", schematic()
    yield "art/logo", document(emblem())
    yield "art/app_icon", document(emblem())
