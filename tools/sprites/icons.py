"""Interface and maintenance icons: 24 x 24, white so that the scene can tint them, stroke 2."""

from typing import NamedTuple

from .paths import arc, bolt, circle, cog, drop, ellipse, polar, polyline, rays, rect, star


class Icon(NamedTuple):
    stroked: str = ""
    filled: str = ""


def dots(*centres, radius=0.3):
    """Points for an icon's filled part; the stroke adds 1 to their radius."""
    # Small ones are squares, because a circle thinner than its own stroke is drawn with a hole.
    side = 1.6 * radius
    return "".join(
        circle(x, y, radius) if radius >= 1 else rect(x - side / 2, y - side / 2, side, side) for x, y in centres
    )


def fan_blades(reach):
    def blade(angle):
        (ax, ay), (bx, by) = polar(12, 12, reach, angle - 38), polar(12, 12, reach, angle + 38)
        return f"M12 12C{ax:.1f} {ay:.1f} {bx:.1f} {by:.1f} 12 12Z"

    return "".join(blade(angle) for angle in (0, 120, 240))


RING = circle(12, 12, 9.5)
FRAME = rect(3.5, 3.5, 17, 17, 3)
SPEAKER = "M3 9.5h3.5L11 5.5v13l-4.5-4H3Z"
BATTERY = rect(2, 7, 17, 10, 2) + "M22 10.5v3"
LOCK_BODY = rect(5, 10.5, 14, 10, 2.5) + "M12 14.5v2"
TRAY = "M4 15.5v3a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-3"
AXES = "M3.5 3.5v17h17"
CLOUD = "M7 18.5a4.5 4.5 0 0 1-.6-8.96 6 6 0 0 1 11.5 1.04A4 4 0 0 1 17.5 18.5Z"
SHIELD = "M12 2.5l8 3v6c0 5-3.5 8.2-8 10-4.5-1.8-8-5-8-10v-6Z"
FLAME = "M12 2.5c1 4 6.5 6.5 6.5 12.5a6.5 6.5 0 0 1-13 0c0-2.2 1-4 2.3-5.3.4 1.3 1 2 1.9 2.3C9.2 8.5 10 5 12 2.5Z"
PYLON = "M7 21.5 12 2.5l5 19M5.5 7.5h13M4 12h16M4 12v2M20 12v2M9.5 12l6.3 5.5M14.5 12l-6.3 5.5"
SINE = "M7 12q2.5-6 5 0t5 0"
HEART = "M12 20.5C6 16.5 3 13 3 9a4.7 4.7 0 0 1 9-1.8A4.7 4.7 0 0 1 21 9c0 4-3 7.5-9 11.5Z"
STAR = star(12, 12.8, 4.6, 9.8, 5)
COILS = circle(8.5, 12, 6) + circle(15.5, 12, 6)

NAVIGATION = {
    "back": Icon("M20 12H4.5M11 5l-7 7 7 7"),
    "arrow_left": Icon("M20 12H4.5M11 5l-7 7 7 7"),
    "arrow_right": Icon("M4 12h15.5M13 5l7 7-7 7"),
    "arrow_up": Icon("M12 20V4.5M5 11l7-7 7 7"),
    "arrow_down": Icon("M12 4v15.5M5 13l7 7 7-7"),
    "chevron_left": Icon("M15.5 5l-7 7 7 7"),
    "chevron_right": Icon("M8.5 5l7 7-7 7"),
    "chevron_up": Icon("M5 15.5l7-7 7 7"),
    "chevron_down": Icon("M5 8.5l7 7 7-7"),
    "chevrons_left": Icon("M11 6l-6 6 6 6M19 6l-6 6 6 6"),
    "chevrons_right": Icon("M13 6l6 6-6 6M5 6l6 6-6 6"),
    "chevrons_up": Icon("M6 11l6-6 6 6M6 19l6-6 6 6"),
    "chevrons_down": Icon("M6 13l6 6 6-6M6 5l6 6 6-6"),
    "triangle_up": Icon(filled="M12 7l7 10H5Z"),
    "triangle_down": Icon(filled="M12 17l7-10H5Z"),
    "close": Icon("M5.5 5.5l13 13M18.5 5.5l-13 13"),
    "menu": Icon("M4 6h16M4 12h16M4 18h16"),
    "more": Icon(filled=dots((5, 12), (12, 12), (19, 12), radius=1)),
    "home": Icon("M3 11.5 12 3.5l9 8M5.5 10v10.5H10V15h4v5.5h4.5V10"),
    "exit": Icon("M10 3.5H6a2 2 0 0 0-2 2v13a2 2 0 0 0 2 2h4M10 12h11M16.5 7.5 21 12l-4.5 4.5"),
    "expand": Icon("M14 4h6v6M20 4l-6 6M10 20H4v-6M4 20l6-6"),
    "window": Icon(rect(3, 4, 18, 16, 2.5) + "M3 8.5h18", dots((6.25, 6.25), (8.75, 6.25), radius=0.4)),
    "crosshair": Icon(circle(12, 12, 7) + rays(12, 12, 4.5, 10, 4)),
    "target": Icon(RING + circle(12, 12, 5), dots((12, 12))),
    "search": Icon(circle(10.5, 10.5, 7) + "M15.8 15.8 21 21"),
    "pin": Icon("M12 21.5c-4.5-4.3-7-8-7-12a7 7 0 0 1 14 0c0 4-2.5 7.7-7 12Z" + circle(12, 9.5, 2.3)),
}

ACTIONS = {
    "check": Icon("M4.5 12.5l5 5.5L19.5 6.5"),
    "check_circle": Icon(RING + "M7.5 12.3l3.2 3.2 5.8-6.5"),
    "plus": Icon("M12 4.5v15M4.5 12h15"),
    "minus": Icon("M4.5 12h15"),
    "trash": Icon("M3.5 6.5h17M9 6.5v-3h6v3M5.8 6.5l1 14h10.4l1-14M10 10.5v6M14 10.5v6"),
    "move": Icon("M12 2.5v19M2.5 12h19M9 5.5l3-3 3 3M9 18.5l3 3 3-3M5.5 9l-3 3 3 3M18.5 9l3 3-3 3"),
    "undo": Icon("M8.5 4 4 8.5 8.5 13M4 8.5h10.5a5.75 5.75 0 0 1 0 11.5H9"),
    "reset": Icon(arc(12, 12, 8.5, -62, 250) + "M4 3.5V8.5h5"),
    "refresh": Icon(arc(12, 12, 8.5, -80, 62) + arc(12, 12, 8.5, 100, 242) + "M20 3.5v5h-5M4 20.5v-5h5"),
    "swap": Icon("M4 7.5h16M16 3.5l4 4-4 4M20 16.5H4M8 12.5l-4 4 4 4"),
    "sort": Icon("M7.5 20V4M3.5 8l4-4 4 4M16.5 4v16M12.5 16l4 4 4-4"),
    "filter": Icon("M3.5 4.5h17L14 12.5v6l-4 2v-8Z"),
    "copy": Icon(rect(8.5, 8.5, 12, 12, 2.5) + "M15.5 5a2 2 0 0 0-2-1.5h-8a2 2 0 0 0-2 2v8a2 2 0 0 0 1.5 2"),
    "edit": Icon("M3.5 20.5l1-5 12-12 4 4-12 12ZM13.5 6.5l4 4"),
    "send": Icon("M21 3 3 10.5l7.5 3 3 7.5ZM10.5 13.5 21 3"),
    "export": Icon(TRAY + "M12 15V3.5M7.5 8 12 3.5 16.5 8"),
    "import": Icon(TRAY + "M12 3.5V15M7.5 10.5 12 15l4.5-4.5"),
    "play": Icon(filled="M7.5 5l12 7-12 7Z"),
    "pause": Icon(filled=rect(7, 5, 2, 14) + rect(15, 5, 2, 14)),
    "fast_forward": Icon(filled="M3.5 7l7 5-7 5ZM14 7l7 5-7 5Z"),
    "power": Icon(arc(12, 13, 8, 42, 318) + "M12 2.5V12"),
    "upgrade": Icon("M12 3l8.5 9H16v4H8v-4H3.5ZM8 20.5h8"),
    "ban": Icon(RING + "M5.5 5.5l13 13"),
    "slash": Icon("M17 3 7 21"),
    "link": Icon("M10.5 6.5l2-2a5 5 0 0 1 7 7l-2 2M13.5 17.5l-2 2a5 5 0 0 1-7-7l2-2M9 15l6-6"),
    "hand": Icon(
        "M9 14V4.5a1.75 1.75 0 0 1 3.5 0V10l5.5 1.2a2.5 2.5 0 0 1 1.9 2.8l-1.2 7.5H10L4.5 15a1.7 1.7 0 0 1 2.4-2.4L9 14.5"
    ),
    "brush": Icon("M20.5 3.5 13 11M10 9l5 5-3 7c-4-1-8-5-9-9ZM7 17l2.5-2.5"),
    "select": Icon("M4 8V4h4M16 4h4v4M20 16v4h-4M8 20H4v-4" + rect(9, 9, 6, 6, 1)),
}

SYSTEM = {
    "info": Icon(RING + "M12 11.5v5", dots((12, 7.7))),
    "help": Icon(RING + "M9.2 9.5a2.9 2.9 0 1 1 4.4 2.3c-1 .6-1.6 1-1.6 1.9", dots((12, 17))),
    "question": Icon("M7.5 8a4.5 4.5 0 1 1 7 3.7c-1.5 1-2.5 1.6-2.5 3.5", dots((12, 20))),
    "warning": Icon("M12 3 22 20.5H2ZM12 10v4", dots((12, 17.3))),
    "gear": Icon(cog(12, 12, 7.2, 10, 8) + circle(12, 12, 3)),
    "sliders": Icon("M3.5 7h9M18 7h2.5M3.5 17H6M11.5 17h9" + circle(15, 7, 2.6) + circle(9, 17, 2.6)),
    "bell": Icon("M4 17.5c1.5-1.5 2-3.5 2-8a6 6 0 0 1 12 0c0 4.5.5 6.5 2 8ZM10.3 21h3.4"),
    "disk": Icon("M3.5 5.5a2 2 0 0 1 2-2h11l4 4v11a2 2 0 0 1-2 2h-13a2 2 0 0 1-2-2ZM8 3.5v4.5h6.5M7.5 20.5v-7h9v7"),
    "bug": Icon(
        rect(7, 7.5, 10, 13.5, 5)
        + "M9 8V6.5a3 3 0 0 1 6 0V8M12 13v8M7 14H3M17 14h4M7 10.5 4 8M17 10.5 20 8M7.5 18 4.5 20.5M16.5 18l3 2.5"
    ),
    "camera": Icon(
        "M2.5 9a2 2 0 0 1 2-2h3L9 4.5h6L16.5 7h3a2 2 0 0 1 2 2v9a2 2 0 0 1-2 2h-15a2 2 0 0 1-2-2Z" + circle(12, 13, 3.4)
    ),
    "image": Icon(FRAME + "M4 18l6-6 8 8", dots((15.5, 8.5), radius=0.7)),
    "video": Icon(rect(2.5, 4.5, 19, 15, 3), "M10.5 9.7l4 2.3-4 2.3Z"),
    "lock": Icon(LOCK_BODY + "M8 10.5v-3a4 4 0 0 1 8 0v3"),
    "unlock": Icon(LOCK_BODY + "M8 10.5v-3a4 4 0 0 1 7.6-1.7"),
    "key": Icon(circle(7.5, 16.5, 4.3) + "M10.7 13.3 20 4M17 7l3 3M14 10l2 2"),
    "sound": Icon(SPEAKER + arc(11, 12, 5, 52, 128) + arc(11, 12, 10, 48, 132)),
    "mute": Icon(SPEAKER + "M15.5 9.2l5.6 5.6M21.1 9.2l-5.6 5.6"),
    "music": Icon(circle(6.5, 18, 2.7) + circle(17, 16, 2.7) + "M9.2 18V5.5l10.5-2V16"),
    "eye": Icon("M2 12c5-9.3 15-9.3 20 0-5 9.3-15 9.3-20 0Z" + circle(12, 12, 2.8)),
    "language": Icon(
        "M2.5 6h11M8 3v3M11 6c-.7 4-3.5 7-7.5 8.5M5.5 9.5c1.2 2 2.8 3.5 5 4.5M12.5 21 17 10.5 21.5 21M14 17.8h6"
    ),
    "terminal": Icon(rect(2.5, 4, 19, 16, 3) + "M7 9l3 3-3 3M13 15h4"),
    "file": Icon("M5 21V3h9l5 5v13ZM13.5 3v5.5H19"),
    "report": Icon("M8.5 5H5v16.5h14V5h-3.5M9 12.5h6M9 16.5h4" + rect(8.5, 2.5, 7, 4.5, 1.5)),
    "book": Icon(
        "M12 6.5C9.5 4.5 6 4.3 2.5 5v13.5c3.5-.7 7-.5 9.5 1.5 2.5-2 6-2.2 9.5-1.5V5c-3.5-.7-7-.5-9.5 1.5ZM12 6.5V20"
    ),
    "list": Icon("M9 6h11.5M9 12h11.5M9 18h11.5", dots((4.3, 6), (4.3, 12), (4.3, 18))),
    "grid": Icon(FRAME + "M9.2 3.5v17M14.8 3.5v17M3.5 9.2h17M3.5 14.8h17"),
    "checkbox": Icon(FRAME),
    "circle": Icon(RING),
    "dot": Icon(filled=circle(12, 12, 11)),
    "spinner": Icon(arc(12, 12, 9, 0, 280)),
    "mail": Icon(rect(2.5, 5, 19, 14, 2.5) + "M3.5 7l8.5 6.5L20.5 7"),
    "bulb": Icon("M9 17.5c0-3.5-3.5-4-3.5-8.5a6.5 6.5 0 0 1 13 0c0 4.5-3.5 5-3.5 8.5ZM10 21.2h4"),
}

ECONOMY = {
    "cash": Icon(RING + "M14.9 9.7a3.7 3.7 0 1 0 0 4.6M12 6.2v11.6"),
    "coins": Icon(ellipse(12, 6, 8, 3) + "M4 6v12a8 3 0 0 0 16 0V6M4 12a8 3 0 0 0 16 0"),
    "premium": Icon("M7 4h10l4.5 5.5L12 20.5 2.5 9.5ZM2.5 9.5h19M8.5 9.5l3.5 11 3.5-11"),
    "store": Icon("M3 9.5 5 3.5h14l2 6a3 3 0 0 1-6 0 3 3 0 0 1-6 0 3 3 0 0 1-6 0ZM5 12.5v8h14v-8M10 20.5V16h4v4.5"),
    "cart": Icon("M2 3.5h3l3 12h10.5L21 7H6", dots((9, 20), (17.5, 20), radius=0.7)),
    "gift": Icon(
        rect(3, 8, 18, 4.5, 1)
        + "M5 12.5V21h14v-8.5M12 8v13M12 8C10.5 1 5 2.5 7 6.5 7.6 7.5 9 8 12 8c1.5-7 7-5.5 5-1.5C16.4 7.5 15 8 12 8"
    ),
    "games": Icon(
        "M7.5 6h9c3 0 4.5 3 5.3 9.5.4 3.5-3 4.5-4.8 2L15.5 15.5h-7L7 17.5c-1.8 2.5-5.2 1.5-4.8-2C3 9 4.5 6 7.5 6ZM8 9v4M6 11h4",
        dots((15, 12), (17.3, 9.8), radius=0.1),
    ),
    "dice": Icon(FRAME, dots((8, 8), (16, 8), (12, 12), (8, 16), (16, 16))),
    "trophy": Icon(
        "M7 3.5h10V10a5 5 0 0 1-10 0ZM7 5.5H3c0 4 1.5 5.5 4 5.8M17 5.5h4c0 4-1.5 5.5-4 5.8M12 15v5.5M8 20.5h8"
    ),
    "star": Icon(STAR),
    "star_filled": Icon(filled=STAR),
    "heart": Icon(HEART),
    "chest": Icon("M3 20V10a5 5 0 0 1 5-5h8a5 5 0 0 1 5 5v10ZM3 12h7M14 12h7" + rect(10, 10, 4, 5, 1)),
    "box": Icon("M12 2.5l8.5 4.5v10L12 21.5 3.5 17V7ZM3.5 7l8.5 4.5L20.5 7M12 11.5v10"),
    "pickaxe": Icon("M3.5 20.5 16 8M7 4c7-1.5 14.5 6 13 13C17.5 11.5 12.5 6.5 7 4Z"),
    "drill": Icon("M6 3h12v5H6ZM7.5 8 12 21.5 16.5 8M9 13l7-3M10.3 17l4-2"),
    "bomb": Icon(circle(10.5, 14, 7) + "M15.5 9l2.5-2.5M18 2.5V3M21.5 6.5H22M21 3.5l.3-.3"),
    "calculator": Icon(
        rect(4.5, 2.5, 15, 19, 2.5) + "M8.5 7h7",
        dots(*((x, y) for x in (8.5, 12, 15.5) for y in (12.5, 17)), radius=0.1),
    ),
    "percent": Icon("M19 5 5 19" + circle(7, 7, 2.6) + circle(17, 17, 2.6)),
    "chart": Icon(AXES + "M8.5 16.5v-4M13.5 16.5V6.5M18.5 16.5v-7"),
    "trend": Icon(AXES + "M7.5 15.5l4-5 3.5 3 5-7"),
    "person": Icon(circle(12, 7.5, 4) + "M4.5 21a7.5 6.5 0 0 1 15 0"),
    "people": Icon(
        circle(9, 8, 3.6) + "M2.5 20.5a6.5 5.5 0 0 1 13 0M16 4.7a3.6 3.6 0 0 1 0 6.6M18.3 15.5c2 1 3.2 2.7 3.2 5"
    ),
    "helmet": Icon(
        rect(2.5, 15.5, 19, 3.5, 1.2) + "M4.5 15.5c0-4.5 2-7.5 5.5-8.5M19.5 15.5c0-4.5-2-7.5-5.5-8.5M10 11V5h4v6"
    ),
    "city": Icon("M2 20.5h20M4.5 20.5v-17h9v17M13.5 10h6v10.5M8 8h2M8 12h2M8 16h2"),
}

WORLD = {
    "clock": Icon(RING + "M12 6.5V12l3.8 2.3"),
    "timer": Icon(circle(12, 13.5, 8) + "M9.5 2h5M12 13.5l3-3.5"),
    "hourglass": Icon("M5 3h14M5 21h14M7 3v3.5l10 11V21M17 3v3.5l-10 11V21"),
    "calendar": Icon(rect(3.5, 5, 17, 16, 2.5) + "M3.5 10.5h17M8 2.5v4M16 2.5v4"),
    "globe": Icon(RING + ellipse(12, 12, 4.2, 9.5) + "M2.5 12h19"),
    "map": Icon("M3 6.5l6-3 6 3 6-3v14l-6 3-6-3-6 3ZM9 3.5v14M15 6.5v14"),
    "layers": Icon("M12 3l9.5 5L12 13 2.5 8ZM2.5 12.3l9.5 5 9.5-5M2.5 16.5l9.5 5 9.5-5"),
    "flag": Icon("M5 21.5V3.5M5 4.5h14.5l-3 4.7 3 4.8H5"),
    "leaf": Icon("M6.5 17.5C2.5 10 9 4 20.5 3.5 21 15 14 21.5 6.5 17.5ZM3.5 20.5 14 10"),
    "cloud": Icon(CLOUD),
    "co2": Icon(
        "M7.5 8.5a3.2 4.3 0 1 0 0 6" + ellipse(13, 11.5, 2.7, 4.3) + "M18.5 14.5c.8-2 3.8-1.3 3 1L18.7 19.5H22"
    ),
    "sun": Icon(circle(12, 12, 4) + rays(12, 12, 7.5, 10, 8)),
    "moon": Icon("M10.5 3.2a9 9 0 1 0 10.3 10.3A7.5 7.5 0 0 1 10.5 3.2Z"),
    "snow": Icon(
        rays(12, 12, 0, 9.5, 6)
        + "".join(
            polyline(polar(12, 12, 9, a - 18), polar(12, 12, 5.8, a), polar(12, 12, 9, a + 18))
            for a in range(0, 360, 60)
        )
    ),
    "wind": Icon("M2.5 8.5h9a2.7 2.7 0 1 0-2.5-3.7M2.5 12.5h16a3 3 0 1 0-2.8-4M2.5 16.5h11a2.5 2.5 0 1 1-2.3 3.5"),
    "drop": Icon(drop(12, 14.7, 6.6)),
    "flame": Icon(FLAME),
    "tree": Icon("M12 2.5l5.5 7.5H15l5 7.5H4L9 10H6.5ZM12 17.5v4"),
}

POWER = {
    "bolt": Icon(bolt(12, 12, 20)),
    "bolt_filled": Icon(filled=bolt(12, 12, 20)),
    "battery": Icon(BATTERY + "M6 10.5v3M9.5 10.5v3"),
    "battery_full": Icon(BATTERY, rect(6, 11, 9, 2)),
    "battery_empty": Icon(BATTERY),
    "capacitor": Icon("M2 12h7M15 12h7M9 4.5v15M15 4.5v15"),
    "plug": Icon("M9 2.5v5M15 2.5v5M6 7.5h12V11a6 6 0 0 1-12 0ZM12 17v4.5"),
    "unplugged": Icon(
        "M2 12h3M9.5 7.5v9a4.5 4.5 0 0 1 0-9ZM9.5 10h2.5M9.5 14h2.5M15.5 7.5v9a4.5 4.5 0 0 0 0-9ZM20 12h2"
    ),
    "wire": Icon(circle(5, 18.5, 2.5) + circle(19, 5.5, 2.5) + "M7.5 18.5H9a3 3 0 0 0 3-3v-7a3 3 0 0 1 3-3h1.5"),
    "tower": Icon(PYLON),
    "factory": Icon("M3.5 20.5v-17H8V13l6-4v4l6.5-4v11.5ZM12 17h.5M16 17h.5"),
    "turbine": Icon(rays(12, 10, 2, 8, 3) + circle(12, 10, 1.6) + "M12 12v9.5M9 21.5h6"),
    "solar": Icon("M5 4.5h14l2.5 11h-19ZM3.8 10h16.4M12 4.5v16M8 20.5h8"),
    "atom": Icon(
        "M4.2 4.2C8-.2 24.2 16 19.8 19.8 16 24.2-.2 8 4.2 4.2ZM19.8 4.2C16-.2-.2 16 4.2 19.8 8 24.2 24.2 8 19.8 4.2Z",
        dots((12, 12)),
    ),
    "generator": Icon(RING + SINE),
    "transformer": Icon(COILS),
    "station": Icon(
        rect(4, 8.5, 16, 12, 2) + "M8 8.5v-5M16 8.5v-5M6.5 5.5h3M14.5 5.5h3M12.8 11.7 10.8 14.5h2.4l-2 2.8"
    ),
    "distribution": Icon(
        circle(12, 12, 3) + rays(12, 12, 3, 7, 4), dots((12, 3.5), (20.5, 12), (12, 20.5), (3.5, 12), radius=1)
    ),
    "fuel": Icon(
        "M4.5 20.5v-15a2 2 0 0 1 2-2H12a2 2 0 0 1 2 2v15M3 20.5h12.5M4.5 10.5H14M14 13.5h3V17a2 2 0 0 0 4 0V9l-3-3"
    ),
    "gauge": Icon(arc(12, 13.5, 9.5, -125, 125) + "M12 13.5l4.3-4.8", dots((12, 13.5), radius=0.9)),
    "controller": Icon(
        rect(6, 6, 12, 12, 2)
        + "M9.5 2.5V6M14.5 2.5V6M9.5 18v3.5M14.5 18v3.5M2.5 9.5H6M2.5 14.5H6M18 9.5h3.5M18 14.5h3.5",
        rect(11, 11, 2, 2),
    ),
    "pulse": Icon("M2 12h4.5l3-8 5 16 3-8H22"),
    "wrench": Icon(
        "M17.5 3.3a6 6 0 0 0-7.6 7.4L3.5 17.1a2.4 2.4 0 0 0 3.4 3.4l6.4-6.4a6 6 0 0 0 7.4-7.6L17.2 10l-2.7-.5L14 6.8Z"
    ),
    "hammer": Icon("M9 7.5 13.5 3l8 8L17 15.5ZM11.5 10 3 18.5 5.5 21l8.5-8.5"),
    "shield": Icon(SHIELD),
}

MAINTENANCE = {
    "mtransformator": Icon(COILS),
    "mgenerator": Icon(RING + SINE),
    "mboiler": Icon(rect(4.5, 5, 15, 14, 4) + "M12 2v3M8 19v2.5M16 19v2.5", drop(12, 13.3, 1.9)),
    "mfans": Icon(rect(2.5, 2.5, 19, 19, 5), fan_blades(9.5)),
    "mpumps": Icon("M10.5 5.5H21.5v5h-4.6A7 7 0 1 1 10.5 5.5ZM4.5 21.5h12" + circle(10.3, 12.5, 2.2)),
    "mcondenser": Icon("M2.5 3.5H17a2.5 2.5 0 0 1 0 5H7a2.5 2.5 0 0 0 0 5h14.5", drop(8, 20, 0.9) + drop(16, 20, 0.9)),
    "mtransport": Icon(
        rect(2, 14, 20, 6.5, 3.25) + "M5 10.5l2-5h3.5l1.5 5ZM15.5 10.5l1-3.5h2l1 3.5Z",
        dots((6, 17.25), (12, 17.25), (18, 17.25), radius=0.05),
    ),
    "mfilters": Icon("M3.5 8h17L14 15v4.5l-4 2V15Z", dots((7, 3.8), (12, 3.8), (17, 3.8), radius=0.2)),
    "mhigh": Icon(PYLON),
    "mlow": Icon("M12 3v18.5M4.5 7.5h15M5.5 7.5V5M18.5 7.5V5M7.5 7.5 12 13l4.5-5.5M8.5 21.5h7"),
    "msafety": Icon(SHIELD + "M8.5 11.8l2.6 2.6 4.5-5"),
    "msensors": Icon(
        "".join(arc(12, 12, r, a - 42, a + 42) for r in (5.5, 10) for a in (90, 270)), dots((12, 12), radius=1.1)
    ),
    "mturbines": Icon("M5 9l14-5.5v17L5 15ZM9.7 7.3v9.4M14.3 5.5v13M2 12h3M19 12h3"),
}

INTERFACE = NAVIGATION | ACTIONS | SYSTEM | ECONOMY | WORLD | POWER

# Icons that the code asks for by a name of their own.
NAMED = {"sound": "sound", "sound2": "mute"}


def markup(icon, color="#fff"):
    stroked = f'<path d="{icon.stroked}" fill="none"/>' if icon.stroked else ""
    filled = f'<path d="{icon.filled}" fill="{color}"/>' if icon.filled else ""
    return f'<g stroke="{color}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">{stroked}{filled}</g>'


def _document(icon):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">{markup(icon)}</svg>\n'


def sprites():
    for name, icon in INTERFACE.items():
        yield f"icons/{name}", _document(icon)
    for name, icon in MAINTENANCE.items():
        yield f"maintenance/{name}", _document(icon)
    for name, icon_name in NAMED.items():
        yield name, _document(INTERFACE[icon_name])
