"""The flags that iso-flags-svg lacks, has wrong or has in an older form. All are 640 x 480, like its own."""

import math

from . import rings

WHITE = "#fff"


def _polygon(points, fill):
    return f'<polygon points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in points)}" fill="{fill}"/>'


def _fill(path, fill):
    return f'<path d="{path}" fill="{fill}"/>'


def _stroke(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def _disc(x, y, radius, fill):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>'


def _star(x, y, radius, fill, points=5, inner=0.382):
    corners = ((math.pi * i / points, radius * (inner if i % 2 else 1)) for i in range(2 * points))
    return _polygon([(x + reach * math.sin(turn), y - reach * math.cos(turn)) for turn, reach in corners], fill)


def _stripes(*stripes):
    """From the top: (colour, share of the height)."""
    total, top, drawing = sum(share for _, share in stripes), 0, ""
    for colour, share in stripes:
        drawing += _fill(f"M0 {top:.0f}H640V480H0Z", colour)
        top += 480 * share / total
    return drawing


def _both_sides(drawing):
    return f'{drawing}<g transform="matrix(-1 0 0 1 640 0)">{drawing}</g>'


def _mauritania():
    green, gold, red = "#00a95c", "#ffd700", "#d01c1f"
    crescent = _fill("M160 168A162 158 0 0 0 480 168A163 122 0 0 1 160 168Z", gold)
    return _stripes((red, 1), (green, 3), (red, 1)) + crescent + _star(320, 186, 50, gold)


def _liechtenstein():
    gold = "#ffd83d"
    crown = _fill("M104 172C60 110 100 76 160 98C220 76 260 110 216 172Z", gold) + _fill("M104 177h112v16H104Z", gold)
    arches = _stroke("M160 100V168M122 100Q112 134 132 168M198 100Q208 134 188 168", "#1b1b1b", 7)
    cross = _disc(160, 84, 11, gold) + _stroke("M160 46V76M148 58H172", gold, 8)
    return _stripes(("#002b7f", 1), ("#ce1126", 1)) + crown + arches + cross


def _kosovo(land):
    outline = [(x, -y) for x, y in max(land, key=rings.area)]
    _, top, _, bottom = rings.bounds([outline])
    (shape,) = rings.moved([outline], rings.centre([outline]), (320, 290), 250 / (bottom - top))
    turns = (math.radians(degrees) for degrees in range(-25, 26, 10))
    stars = "".join(_star(320 + 370 * math.sin(turn), 470 - 370 * math.cos(turn), 25, WHITE) for turn in turns)
    return _stripes(("#244aa5", 1)) + _polygon(shape, "#d0a650") + stars


def _iraq():
    green = "#007a3d"
    allah = "M486 190V286M456 190V278H426V190M426 278H396V214M396 278H358V246H396"
    akbar = "M306 190V286M262 206L240 240H278V278H204V244M204 278H170V244M170 278Q168 300 138 298"
    letters = _stroke(allah + akbar, green, 16) + _fill("M196 294h16v16h-16Z", green)
    return _stripes(("#ce1126", 1), (WHITE, 1), ("#000", 1)) + letters


def _syria():
    stars = "".join(_star(x, 246, 60, "#ce1126") for x in (160, 320, 480))
    return _stripes(("#007a3d", 1), (WHITE, 1), ("#000", 1)) + stars


def _kyrgyzstan():
    red, gold = "#f00", "#ff0"
    sun = _star(320, 240, 160, gold, points=40, inner=0.58) + _disc(320, 240, 82, red) + _disc(320, 240, 72, gold)
    laths = "".join(
        f"M{258 + 10 * i} {208 - 13 * i}Q{340 + 13 * i} {226 - 11 * i} {350 + 14 * i} {310 - 10 * i}" for i in range(4)
    )
    return _stripes((red, 1)) + sun + _both_sides(_stroke(laths, red, 5))


def _crimea():
    return _stripes(("#0039a6", 1), (WHITE, 4), ("#d52b1e", 1))


def _virgin_islands():
    gold, blue, green = "#f4c53d", "#0081c6", "#369443"
    wing = "M320 200Q262 196 244 140Q190 84 104 62Q108 96 136 112L118 116Q130 146 160 152L146 162Q164 186 192 186"
    wing += "L184 200Q204 218 228 214L226 230Q250 246 320 250Z"
    leg_and_tail = "M300 290L222 338L232 356L296 330L276 404L300 396L308 420L320 410V290Z"
    eagle = _both_sides(_fill(wing + leg_and_tail, gold))
    head = _fill("M292 204L300 138L272 142Q274 112 306 108Q340 102 342 140L350 204Z", gold) + _disc(306, 122, 4, "#000")
    shield = _fill("M268 196H372V280Q372 320 320 342Q268 320 268 280Z", WHITE) + _fill(
        "M268 196H372V236H268Z", "#162667"
    )
    pales = _both_sides(_stroke("M280 236V308M300 236V328M320 236V340", "#a60032", 10))
    leaves = "".join(
        _fill(f"M{218 - 13 * i} {344 - 22 * i}q-34 6 -44 -14q26 -6 44 14q-4 -28 14 -38q8 22 -14 38Z", green)
        for i in range(4)
    )
    arrows = _stroke("M404 384L452 262M412 386L474 274M398 378L430 256", blue, 6)
    heads = "".join(_fill(f"M{x} {y}l-9 -4l18 -20l1 27Z", blue) for x, y in ((452, 264), (474, 276), (430, 258)))
    letters = _stroke("M42 206L76 296L110 206M560 204V304", blue, 16)
    return _stripes((WHITE, 1)) + eagle + head + shield + pales + leaves + arrows + heads + letters


def _wallis_and_futuna():
    """The local flag: the official one is that of France, and the quiz could not tell them apart."""
    red = "#ed2939"
    canton = _fill("M0 0H262V198H0Z", WHITE) + _fill("M0 0H85V192H0Z", "#002395") + _fill("M171 0H256V192H171Z", red)
    cross = _fill("M460 288l-64 -64h128ZM460 312l-64 64h128ZM448 300l-64 -64v128ZM472 300l64 -64v128Z", WHITE)
    return _stripes((red, 1)) + canton + cross


def drawings(land):
    """SVG texts by the country's name."""
    bodies = {
        "Mauritania": _mauritania(),
        "Liechtenstein": _liechtenstein(),
        "Kosovo": _kosovo(land["Kosovo"]),
        "Iraq": _iraq(),
        "Syria": _syria(),
        "Kyrgyzstan": _kyrgyzstan(),
        "Crimea": _crimea(),
        "U.S. Virgin Islands": _virgin_islands(),
        "Wallis and Futuna": _wallis_and_futuna(),
    }
    frame = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 480">{}</svg>\n'
    return {name: frame.format(body) for name, body in bodies.items()}
