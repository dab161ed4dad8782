"""Everything that makes power. Each has a silhouette and a leading colour of its own."""

from .drawing import (
    OUTLINE,
    ball,
    block,
    contact_shadow,
    document,
    flat,
    join,
    line,
    plot,
    puff,
    rod,
    shape,
    turned,
    windows,
)
from .palette import (
    AMBER,
    BLUE,
    BRICK,
    CONCRETE,
    GREEN,
    INK,
    ORANGE,
    PINE,
    PINK,
    RED,
    SAND,
    SKY,
    SLATE,
    SOOT,
    STEEL,
    TEAL,
    VIOLET,
    WHITE,
)
from .paths import arc, bolt, circle, cog, drop, ellipse, polygon, rays, rect, sector, star

GROUND = 57
TOP_LEVEL = 4
WIND_FRAMES = 4
FULL_TANK = 9


def level_pips(level):
    """One diamond for each level; level 0 is the plain picture of the build palette."""
    pips = join(*(star(32 + 11 * (i - (level - 1) / 2), 57, 3.3, 4.7, 4) for i in range(level)))
    return line(pips, INK, 2 * OUTLINE) + flat(pips, AMBER.base) if level else ""


def stack(x, top, width=8):
    def band(start, end, left=-0.5):
        return rect(x + left * width, start, (0.5 - left) * width, end - start)

    body = band(top, GROUND - 4)
    stripes = flat(band(top, top + 4.5) + band(top + 9, top + 13), RED.base)
    return shape(body, CONCRETE.base, stripes, flat(band(top, GROUND - 4, 0.15), INK, 0.18))


def smoke(x, y, size):
    return puff(x, y, size, "#e3e7ec")


def coal_heap(x):
    heap = f"M{x - 9} {GROUND}l4-8 3-1 2-4 4 3 5 10Z"
    return shape(heap, SOOT.dark, flat(f"M{x - 9} {GROUND}l4-8 3-1 2-4-1 13Z", SOOT.light))


def sawtooth_hall(x, top, teeth, pitch, material):
    right = x + teeth * pitch
    outline = f"M{x} {GROUND}V{top}" + f"l{pitch} -7v7" * teeth + f"V{GROUND}Z"
    return shape(
        outline,
        material.base,
        flat(
            polygon((right - 6, top - 7 + 42 / pitch), (right, top - 7), (right, GROUND), (right - 6, GROUND)),
            material.dark,
        ),
        windows(x + 4, top + 4, teeth, pitch, pitch - 8, 6, SLATE.dark),
    )


def small_coal_plant():
    house = shape("M7 57V38l16-10 16 10v19Z", BRICK.base, flat("M33 57V34.5l6 3.5v19Z", BRICK.dark))
    roof = rod("M5 38.5 23 27l18 11.5", SLATE.base, 2.6)
    return join(smoke(47, 7.5, 5.5), stack(42, 15, 10), house, roof, windows(12, 41, 3, 7, 4.4, 7), coal_heap(52))


def medium_coal_plant():
    return join(
        smoke(22, 6.5, 4.4),
        smoke(40, 6.5, 4.4),
        stack(18, 13, 9),
        stack(36, 13, 9),
        sawtooth_hall(4, 39, 3, 16, SAND),
        coal_heap(53),
    )


def large_coal_plant():
    stacks = (smoke(x + 2, 4.5, 3.4) + stack(x, 9) for x in (29, 42, 55))
    boiler_house = block(3, 22, 21, 35, ORANGE) + windows(7.5, 27, 2) + windows(7.5, 36, 2)
    return join(*stacks, block(20, 38, 41, 19, BRICK), windows(27, 43, 5), boiler_house)


def giant_coal_plant():
    stacks = (smoke(x + 1, 3.2, 2.8) + stack(x, 6) for x in (10, 24.7, 39.3, 54))
    hall = block(2, 35, 60, 22, SLATE) + windows(6.5, 44, 9, 5.8)
    return join(*stacks, hall, block(15, 26, 34, 13, STEEL), windows(20, 30, 4, color=SLATE.dark))


def gas_plant():
    flame = shape(drop(51, 12, 5.5), SKY.dark, flat(drop(51, 14, 2.8), SKY.light))
    tank = rod("M9 42v14M33 42v14", STEEL.dark, 2) + ball(21, 33, 18, CONCRETE) + flat(drop(20.5, 36.5, 6), BLUE.base)
    hall = block(33, 39, 28, 18, TEAL) + windows(38, 44, 3, color=WHITE)
    return join(flame, block(47, 19, 8, 24, STEEL), tank, flat(drop(20.5, 38.5, 2.8), SKY.light), hall)


def hydro_plant():
    """An arched dam between two rocky slopes, the lake brimming behind it and one spillway down its face."""
    slopes = shape("M1 57V24l9-6 8 7 7 32ZM63 57V24l-9-6-8 7-7 32Z", PINE.base, flat("M1 57V40l9 17Z", PINE.dark))
    lake = shape("M8 22V14q6-4 12 0t12 0 12 0 12 0v8Z", BLUE.base, line("M13 17.5h8M37 17.5h8", SKY.light, 1.4))
    face = "M8 22Q32 26 56 22L44 57H20Z"
    courses = line("M12 31Q32 34.5 52 31M15.5 40Q32 43 48.5 40M18.5 49Q32 51 45.5 49", STEEL.base, 1.3)
    wall = shape(face, STEEL.light, flat("M44 57 56 22q-3 .6-6.5 1.1L40 57Z", STEEL.base), courses)
    crest = shape("M6 19.5Q32 24 58 19.5v4Q32 28 6 23.5Z", STEEL.base)
    spillway = shape(
        "M27.5 24.5h9l1.5 32h-12Z",
        SKY.dark,
        line("M30 30v9M33.5 35v10M31.5 45v8", SKY.light, 1.5),
        flat(rect(27.5, 24.5, 9, 3), BLUE.dark),
    )
    foam = (puff(x, 54, 3.4, opacity=1) for x in (27, 32, 37))
    return join(slopes, lake, wall, crest, spillway, *foam)


def cooling_tower(x, top, half, band):
    """`half` is half the width at the foot."""
    neck, waist, height = half * 0.66, half * 0.45, GROUND - top

    def flank(left):
        return (
            f"M{x + left * neck:.1f} {top}H{x + neck:.1f}Q{x + waist:.1f} {top + height * 0.45:.1f} {x + half} {GROUND}"
            f"H{x + left * half:.1f}Q{x + left * waist:.1f} {top + height * 0.45:.1f} {x + left * neck:.1f} {top}Z"
        )

    rim = shape(rect(x - neck - 1, top - 1, 2 * neck + 2, 5, 1), band.base)
    return join(
        puff(x + 1, top - 6, half * 0.36), shape(flank(-1), CONCRETE.base, flat(flank(0.45), CONCRETE.dark)), rim
    )


def trefoil(x, y, radius):
    blades = join(*(sector(x, y, radius * 0.78, angle - 30, angle + 30) for angle in (60, 180, 300)))
    return shape(circle(x, y, radius), AMBER.base, flat(blades, INK), flat(circle(x, y, radius * 0.2), AMBER.base))


def reactor_dome(x, top, radius, material):
    shoulder = top + radius
    return shape(
        f"M{x - radius} {GROUND}V{shoulder}a{radius} {radius} 0 0 1 {2 * radius} 0V{GROUND}Z",
        material.base,
        flat(
            f"M{x} {top}a{radius} {radius} 0 0 1 {radius} {radius}V{GROUND}h-5V{shoulder}Q{x + radius - 5} {top + 3} {x} {top}Z",
            material.dark,
        ),
        line(arc(x, shoulder, radius - 3.2, -75, -25), material.light, 1.5),
    )


def nuclear_plant():
    return join(
        reactor_dome(49, 30, 13, STEEL),
        shape(rect(37, 44, 25, 4.5), GREEN.base),
        cooling_tower(23, 15, 21, GREEN),
        trefoil(22, 38, 8.5),
    )


def twin_nuclear_plant():
    towers = (cooling_tower(x, 12, 15.5, VIOLET) for x in (17, 47))
    return join(*towers, reactor_dome(32, 28, 15, VIOLET), trefoil(31.5, 42, 7.5))


def fusion_plant():
    """A glowing ring that hovers around its column, seen from a little above."""

    def plasma(course):
        return line(course, VIOLET.dark, 10) + line(course, PINK.base, 6.4) + line(course, PINK.light, 2.2)

    def magnet(x, y, tilt):
        return turned(shape(rect(x - 2.2, y - 7, 4.4, 14, 2), CONCRETE.base), tilt, x, y)

    ring = ellipse(32, 28, 24.5, 12)
    near_half = "M7.5 28a24.5 12 0 0 0 49 0"
    return join(
        contact_shadow(),
        shape("M9 58l5-17h36l5 17Z", CONCRETE.base, flat("M43 41h7l5 17h-9Z", CONCRETE.dark)),
        windows(17, 50.5, 5, height=4, color=VIOLET.dark),
        line(ring, INK, 13) + plasma(ring),
        magnet(17, 18.5, -25) + magnet(47, 18.5, 25),
        block(26, 10, 12, 24.5, STEEL, 2),
        line(rays(32, 9, 7.5, 9, 8), PINK.light, 1.5),
        ball(32, 9, 6, PINK),
        plasma(near_half),
        magnet(14, 36, 28) + magnet(32, 40, 0) + magnet(50, 36, -28),
    )


def solar_plant():
    panel = shape(
        "M11 18h42l9 31H2Z",
        BLUE.dark,
        flat("M11 18h30L19 49H2Z", BLUE.base),
        line("M8 28h48M5 38.5h54M21.5 18 17 49M32 18v31M42.5 18 47 49", SKY.light, 1.2),
    )
    sun = line(rays(14, 13, 9.5, 12, 10), AMBER.base, 2) + shape(circle(14, 13, 6.8), AMBER.base)
    return join(
        contact_shadow(27),
        sun,
        rod("M18 50v7M46 50v7", STEEL.base, 3),
        panel,
        shape(rect(1.5, 48, 61, 3.5, 1), CONCRETE.base),
    )


def wind_turbine(frame):
    hub = 32, 25
    blade = shape(
        "M29.7 25 30 2.8q1.8-2.4 3.6 0l4.2 15.2-3.5 7Z", WHITE, flat("M30 2.8q1.8-2.4 3.6 0l1.4 5.2h-5Z", RED.base)
    )
    rotor = (turned(blade, 120 * (i + frame / WIND_FRAMES), *hub) for i in range(3))
    mast = shape("M29.8 25h4.4l2 33h-8.4Z", CONCRETE.base, flat("M32.5 25h1.7l2 33h-3Z", CONCRETE.dark))
    return join(contact_shadow(16), mast, shape(rect(24, 55.5, 16, 4.5, 1.5), STEEL.base), *rotor, ball(*hub, 4, SKY))


def diesel_generator(fuel):
    """Drawn small, because the board shows it a quarter larger than other buildings."""
    color = RED.base if fuel <= 2 else GREEN.base
    level = flat(rect(14, 40.5, 36 * fuel / FULL_TANK, 6, 1.2), color)
    empty_warning = line(rect(13.5, 40, 37, 7, 2), RED.base, 1.4)
    gauge = flat(rect(12.5, 39, 39, 9, 2.5), INK) + (level if fuel else empty_warning)
    return join(
        contact_shadow(27, 54),
        smoke(55, 9, 3.2) if fuel else "",
        rod("M49 24v-7q0-2 2-2h2", STEEL.base, 3),
        shape(rect(20, 9.5, 10, 6, 1.5), RED.base),
        block(15, 14, 29, 11, STEEL, 4),
        shape(rect(11, 50, 9, 5, 1.5) + rect(44, 50, 9, 5, 1.5), SLATE.dark),
        block(8, 22, 48, 29, AMBER, 3),
        line("M15 27.5h16M15 31.2h16M15 34.9h16", INK, 1.6),
        flat(bolt(41, 30.5, 13), INK),
        gauge,
    )


def crank_wheel(level):
    """The board spins the whole picture, so it is a wheel seen face on."""
    if level == 1:
        rim = rod(circle(32, 32, 24), ORANGE.base, 5.5) + line(circle(32, 32, 25), ORANGE.light, 1.3)
    else:
        rim = shape(cog(32, 32, 25.5, 30.5, 12), SKY.base) + shape(circle(32, 32, 19.5), BLUE.dark)
    spokes = rod(rays(32, 32, 0, 20, 3 if level == 1 else 6), CONCRETE.base, 3.6)
    hub = shape(circle(32, 32, 10), SLATE.dark) + flat(bolt(32, 32, 14), AMBER.base)
    parts = spokes + rim if level == 1 else rim + spokes
    return join(flat(circle(32, 32, 31), INK, 0.14), parts, hub, ball(32, 9, 6.5, RED))


LEVELLED = {
    "coal1": small_coal_plant,
    "coal2": medium_coal_plant,
    "coal3": large_coal_plant,
    "coal4": giant_coal_plant,
    "gas": gas_plant,
    "water": hydro_plant,
    "nuclear": nuclear_plant,
    "supernuclear": twin_nuclear_plant,
}


def sprites():
    for name, draw in LEVELLED.items():
        for level in range(TOP_LEVEL + 1):
            yield f"{name}_{level}", document(plot(), contact_shadow(), draw(), level_pips(level))
    for frame in range(WIND_FRAMES):
        yield f"wind{frame + 1}", document(plot(), wind_turbine(frame))
    for fuel in range(FULL_TANK + 1):
        yield f"generator_dc_{fuel}", document(diesel_generator(fuel))
    for level in (1, 2):
        yield f"manual{level}", document(crank_wheel(level))
    yield "solar", document(plot(), solar_plant())
    yield "fusion", document(plot(), fusion_plant())
