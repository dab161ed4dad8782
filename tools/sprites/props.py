"""Single figures of the interface: hints, people, prizes, and white shapes for tinting."""

from .drawing import SIZE, ball, block, document, flat, gradient, join, line, placed, rod, shape, turned
from .mine import coin
from .palette import AMBER, BLUE, CONCRETE, GREEN, INK, ORANGE, RED, SLATE, STEEL, VIOLET, WHITE, WOOD, Material
from .paths import bolt, circle, polar, polygon, rect, star

SKIN = Material("#ffe3c9", "#f8c9a0", "#dfa476")


def arrow():
    return shape(
        "M32 3 57 32H42v29H22V32H7Z",
        AMBER.base,
        flat("M32 3 57 32H42v29h-6V27h9Z", AMBER.dark),
        line("M30 11 16 28", WHITE, 1.8),
    )


def hand():
    outline = "M27 38V7a5 5 0 0 1 10 0v17q7-3 8.5 3 6.5-2 8 3.5 7-1 6.5 6.5c0 9-2 14-6 19H29L14 39c-3-5 3-9 7-6Z"
    return join(
        shape(outline, WHITE, flat("M55 31q5.5 0 5 6c0 9-2 14-6 19h-6q8-10 7-25Z", CONCRETE.dark)),
        line("M37 24v9M45.5 27v7M53.5 30.5V36"),
        shape(rect(27, 55, 29, 7.5, 2), BLUE.base),
    )


def hard_hat():
    dome = shape("M16 22a16 17 0 0 1 32 0Z", AMBER.base, flat("M38 6.5A16 17 0 0 1 48 22h-6q0-9-4-15.5Z", AMBER.dark))
    return join(dome, shape(rect(28.5, 3.5, 7, 13, 2), AMBER.light), shape(rect(12.5, 20, 39, 5, 2.5), AMBER.base))


def employee():
    vest = flat("M18 46l8-3 6 9 6-9 8 3v16H18Z", ORANGE.base) + line("M23 47v14M41 47v14", WHITE, 2.4)
    face = flat(circle(26.5, 30.5, 1.6) + circle(37.5, 30.5, 1.6), INK) + line("M28 36q4 3.5 8 0", INK, 1.5)
    return join(
        shape("M8 62c0-13 8-19 24-19s24 6 24 19Z", BLUE.base, vest),
        shape(circle(32, 29, 14), SKIN.base),
        face,
        hard_hat(),
    )


def walker():
    """Faces left, the way it walks."""
    toolbox = shape(rect(39, 40, 15, 9, 1.5), RED.base)
    return join(
        rod("M33 41l5 9 7 8-3 2", BLUE.dark, 4.5),
        rod("M30 26l-6 8-6 1", BLUE.dark, 3.6),
        rod("M31 41l-6 8-2 11h-4", BLUE.base, 4.5),
        shape(rect(25.5, 22, 13, 21, 4.5), ORANGE.base, line("M26.5 36h11", WHITE, 2.2)),
        rod("M34 26l8 6 4 7", BLUE.base, 3.6),
        toolbox,
        shape(circle(31, 15, 7), SKIN.base),
        flat(circle(27.5, 16, 1.1), INK),
        shape("M20 12.5h3.5a8 9.5 0 0 1 16 0Z", AMBER.base),
    )


def coins():
    def pile(x, count):
        return join(*(block(x, 52 - 7 * i, 27, 7, AMBER, 2.5) for i in range(count)))

    return pile(33, 6) + pile(10, 4) + placed(coin(), 1, 27, 0.56)


def premium_points():
    hexagon = polygon(*(polar(32, 32, 29, 60 * i) for i in range(6)))
    inner = polygon(*(polar(32, 32, 22.5, 60 * i) for i in range(6)))
    return shape(hexagon, VIOLET.dark, flat(inner, VIOLET.base), line("M10 32V19.5L32 6.5", VIOLET.light, 1.8)) + flat(
        star(32, 33, 7, 16, 5), WHITE
    )


def gift():
    bow = shape("M32 19C24 0 9 8 17 16q4 3 15 3Zm0 0C40 0 55 8 47 16q-4 3-15 3Z", AMBER.base)
    return join(
        bow, block(9, 28, 46, 31, VIOLET, 2), block(5, 19, 54, 12, VIOLET, 2), shape(rect(27, 19, 10, 40), AMBER.base)
    )


def trophy():
    cup = shape("M16 6h32v16a16 17 0 0 1-32 0Z", AMBER.base, flat("M41 6h7v16a16 17 0 0 1-16 17q9-5 9-17Z", AMBER.dark))
    handles = rod("M16 12H7q0 15 12 17M48 12h9q0 15-12 17", AMBER.dark, 3)
    return join(
        handles,
        shape("M29 37h6l3 14H26Z", AMBER.dark),
        cup,
        flat(star(30.5, 20, 3.6, 8, 5), WHITE),
        block(17, 49, 30, 11, WOOD, 2),
    )


def slot_machine():
    reels = (shape(rect(x, 23, 12, 19, 1.5), WHITE) + flat(bolt(x + 6, 32.5, 13), AMBER.dark) for x in (8.5, 22, 35.5))
    lever = rod("M52 41h6V20", STEEL.light, 2.4) + ball(58, 16, 4.5, AMBER)
    return join(
        lever,
        shape(rect(13, 6, 30, 12, 5), AMBER.base),
        block(4, 15, 48, 43, RED, 5),
        *reels,
        flat(rect(16, 48, 24, 5, 2.5), INK),
    )


def drill():
    bit = shape(
        "M19 28h26L32 63Z",
        STEEL.light,
        flat("M36 28h9L32 63Z", STEEL.dark),
        line("M22 36l22-5M25.5 45.5 40.5 40M29 54l8-4"),
    )
    return turned(
        join(bit, block(20, 5, 24, 19, ORANGE, 4), flat(bolt(30.5, 14, 12), INK), block(16, 22, 32, 7, SLATE, 2)), -35
    )


def glow():
    stops = '<stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
    return f'<radialGradient id="g">{stops}</radialGradient>' + flat(circle(32, 32, 32), "url(#g)")


def ribbon():
    tails = flat("M0 14h36v48H0l14-24ZM256 14h-36v48h36l-14-24Z", "#b4b4b4") + flat(
        "M22 52h14v10ZM234 52h-14v10Z", "#787878"
    )
    return gradient("g", (WHITE, "#dedede")) + tails + flat(rect(22, 2, 212, 51, 3), "url(#g)")


FIGURES = {
    "arrow": arrow,
    "coins": coins,
    "drill": drill,
    "employee": employee,
    "gift": gift,
    "glow": glow,
    "hand": hand,
    "points": premium_points,
    "slots": slot_machine,
    "trophy": trophy,
    "walker": walker,
}


def sprites():
    for name, draw in FIGURES.items():
        yield f"art/{name}", document(draw())
    yield "art/ring", document(line(circle(32, 32, 29), WHITE, 4.5))
    yield "art/disc", document(flat(circle(32, 32, 32), WHITE))
    yield "art/banner", document(ribbon(), width=4 * SIZE)
    scale = gradient("g", (RED.base, AMBER.base, GREEN.base), across=True)
    yield "art/legend", document(scale, flat(rect(0, 0, 8 * SIZE, SIZE), "url(#g)"), width=8 * SIZE)
    curve = gradient("g", ["#101722" + alpha for alpha in ("b3", "29", "12", "00", "00", "00", "12", "29", "b3")])
    yield "art/reel_shade", document(curve, flat(rect(0, 0, SIZE, SIZE), "url(#g)"))
