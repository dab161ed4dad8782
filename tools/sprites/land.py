"""The ground of a region, what stands on it by nature, and the marks laid over it."""

import random
from typing import NamedTuple

from .drawing import SIZE, ball, block, contact_shadow, document, flat, join, line, placed, rod, shape
from .icons import INTERFACE, markup
from .palette import AMBER, INK, PINE, RED, STEEL, WHITE, WOOD
from .paths import circle, ellipse, rect

REGION_CELLS = 11
REGION_SIZE = REGION_CELLS * SIZE


class Season(NamedTuple):
    ground: str
    alternate: str
    grid: str
    tuft: str
    speck: str


SUMMER = Season("#84c06c", "#80bc68", "#6fab5a", "#69a755", "#e9f5c9")


def ground(season):
    cells = [(column * SIZE, row * SIZE) for column in range(REGION_CELLS) for row in range(REGION_CELLS)]
    scatter = random.Random(7)

    def spots(count):
        return ((x + scatter.randint(12, 52), y + scatter.randint(14, 54)) for x, y in scatter.sample(cells, count))

    whole = rect(0, 0, REGION_SIZE, REGION_SIZE)
    grid = join(*(f"M{at} 0V{REGION_SIZE}M0 {at}H{REGION_SIZE}" for at in range(SIZE, REGION_SIZE, SIZE)))
    return document(
        flat(whole, season.ground),
        flat(join(*(rect(x, y, SIZE, SIZE) for x, y in cells[::2])), season.alternate),
        line(grid, season.grid, 1.2, 0.6),
        line(
            join(*(f"M{x - 3} {y}l-1.5-4M{x} {y}v-6M{x + 3} {y}l1.5-4" for x, y in spots(40))), season.tuft, 1.5, 0.75
        ),
        flat(join(*(circle(x, y, 1.4) + circle(x + 5, y + 3, 1) for x, y in spots(18))), season.speck, 0.7),
        line(whole, season.grid, 4),
        width=REGION_SIZE,
        height=REGION_SIZE,
    )


def fir(x, y, scale):
    """A tree whose trunk stands on (x, y)."""
    crown = shape(
        "M0-40 9-27H5l8 11H8l8 11h-32l8-11h-5l8-11h-4Z",
        PINE.base,
        flat("M0-40 9-27H5l8 11H8l8 11H3Z", PINE.dark),
        line("M-1.5-33-4-29M-4-23l-3.5 4.5M-6-13l-4 5", PINE.light, 1.5),
    )
    return placed(flat(ellipse(1, 0, 13, 3.5), INK, 0.18) + shape(rect(-2.5, -6, 5, 6), WOOD.base) + crown, x, y, scale)


def forest():
    return fir(33, 44, 1) + fir(16, 55, 0.85) + fir(47, 58, 0.9)


def padlock():
    keyhole = flat(circle(31, 39, 4.5) + "M29 41h4l1.5 9h-7Z", INK)
    return join(
        contact_shadow(26),
        rod("M20 28V19a12 12 0 0 1 24 0v9", STEEL.light, 5.5),
        block(10, 26, 44, 32, AMBER, 6),
        keyhole,
    )


def boundary_stone():
    """Stands on the corner place, which can never be built on."""
    rock = shape(
        "M12 56l3-18 11-11 15 3 9 13 2 13Z",
        STEEL.base,
        flat("M41 30l9 13 2 13H36l3-13Z", STEEL.dark),
        flat("M15 38l11-11 8 1.6-9 10Z", STEEL.light),
    )
    return join(contact_shadow(26, 56), rock, shape("M41 58l3-8 8-2 6 10Z", STEEL.base))


def frame():
    """White, for tinting; its corners lie within a quarter of the side, so that it can be nine-sliced."""
    outline = rect(3.5, 3.5, 57, 57, 8)
    return flat(outline, WHITE, 0.5) + line(outline, WHITE, 4)


def badge(icon, material, color):
    return ball(32, 32, 30, material._replace(light=material.base)) + placed(
        markup(INTERFACE[icon], color), 12.2, 12.2, 1.65
    )


def sprites():
    yield "gras1", ground(SUMMER)
    yield "forest", document(forest())
    yield "lock", document(padlock())
    yield "del", document(boundary_stone())
    yield "border", document(frame())
    yield "delete", document(badge("trash", RED, WHITE))
    yield "move", document(badge("move", AMBER, INK))
