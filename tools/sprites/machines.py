"""The tiles of the cell page: the stages between a plant's fuel and its wire."""

from .drawing import block, document, flat, join, line, rod, shape
from .palette import AMBER, BLUE, BRICK, CONCRETE, GREEN, INK, ORANGE, RED, SKY, SLATE, STEEL, TEAL, WHITE
from .paths import arc, bolt, circle, drop, rect
from .plants import trefoil


def dynamo(material, symbol):
    return join(
        shape("M12 58l4-9h30l4 9Z", SLATE.light),
        shape(rect(54, 28, 8, 8, 1.5), STEEL.light),
        shape(rect(22, 7, 18, 8, 2), STEEL.base),
        block(4, 13, 52, 38, material, 8),
        shape(circle(30, 32, 14), WHITE),
        symbol,
    )


def transformer():
    bushings = (
        rod(f"M{x} 22V5", STEEL.light, 2) + rod(f"M{x - 3.5} 10h7M{x - 3.5} 16h7", ORANGE.base, 2.2)
        for x in (18, 32, 46)
    )
    fins = shape(rect(3, 29, 58, 22, 2), STEEL.dark, line("M3 36h58M3 44h58"))
    return join(
        *bushings,
        fins,
        block(10, 22, 44, 36, STEEL, 3),
        shape("M31 28 44 51H18Z", AMBER.base),
        flat(bolt(31, 42.5, 13), INK),
    )


def furnace(casing, fire):
    hearth = flat("M16 53V37a15 15 0 0 1 30 0v16Z", INK)
    flames = (
        flat(drop(23.5, 47, 5) + drop(38.5, 47, 5), fire.dark)
        + flat(drop(31, 43, 8.5), fire.base)
        + flat(drop(31, 47, 4.2), WHITE, 0.85)
    )
    return join(
        block(37, 3, 11, 14, STEEL),
        block(7, 14, 50, 42, casing, 5),
        hearth,
        flames,
        shape(rect(4, 53, 56, 6, 2), SLATE.light),
    )


def reactor():
    rods = rod("M23 16V4M32 16V4M41 16V4", GREEN.base, 3)
    pipes = rod("M4 28h10", RED.base, 4.5) + rod("M50 46h10", SKY.dark, 4.5)
    return join(
        rods, pipes, block(12, 11, 40, 50, CONCRETE, 13), shape(rect(9, 19, 46, 5, 2), STEEL.base), trefoil(31, 41, 12)
    )


def sprites():
    yield "generator_dc", document(dynamo(AMBER, line("M22 28.5h16M22 35.5h2M29 35.5h2M36 35.5h2", INK, 3)))
    yield "generator_ac", document(dynamo(BLUE, line("M21 32q4.5-12 9 0t9 0", INK, 3)))
    yield "off2", document(dynamo(SLATE, line(arc(30, 32.5, 7.5, 45, 315) + "M30 23.5V32", RED.base, 3)))
    yield "transformator", document(transformer())
    yield "stove", document(furnace(BRICK, ORANGE))
    yield "gas_stove", document(furnace(TEAL, SKY))
    yield "reactor", document(reactor())
