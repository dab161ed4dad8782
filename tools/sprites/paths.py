"""SVG path data for common figures. Angles are degrees, clockwise from straight up."""

import math


def number(value):
    return f"{round(value, 2) + 0:g}"


def polar(x, y, radius, angle):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def _pair(x, y):
    return f"{number(x)} {number(y)}"


def polyline(*points):
    return "M" + "L".join(_pair(*point) for point in points)


def polygon(*points):
    return polyline(*points) + "Z"


def ellipse(x, y, rx, ry):
    half = f"a{_pair(rx, ry)} 0 1 0 "
    return f"M{_pair(x - rx, y)}{half}{_pair(2 * rx, 0)}{half}{_pair(-2 * rx, 0)}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(x, y, width, height, radius=0):
    if not radius:
        return f"M{_pair(x, y)}h{number(width)}v{number(height)}h{number(-width)}Z"
    r = min(radius, width / 2, height / 2)
    across, down, turn = width - 2 * r, height - 2 * r, f"a{_pair(r, r)} 0 0 1 "
    return (
        f"M{_pair(x + r, y)}h{number(across)}{turn}{_pair(r, r)}v{number(down)}{turn}{_pair(-r, r)}"
        f"h{number(-across)}{turn}{_pair(-r, -r)}v{number(-down)}{turn}{_pair(r, -r)}Z"
    )


def arc(x, y, radius, start, end):
    return (
        f"M{_pair(*polar(x, y, radius, start))}A{_pair(radius, radius)} 0 {int(end - start > 180)} 1 "
        f"{_pair(*polar(x, y, radius, end))}"
    )


def rays(x, y, inner, outer, count, start=0):
    angles = (start + 360 * i / count for i in range(count))
    return "".join(polyline(polar(x, y, inner, a), polar(x, y, outer, a)) for a in angles)


def star(x, y, inner, outer, points):
    radii = (outer, inner) * points
    return polygon(*(polar(x, y, radius, 180 * i / points) for i, radius in enumerate(radii)))


def cog(x, y, inner, outer, teeth):
    pitch = 360 / teeth
    tooth = ((inner, -0.3), (outer, -0.17), (outer, 0.17), (inner, 0.3))
    return polygon(*(polar(x, y, radius, pitch * (i + at)) for i in range(teeth) for radius, at in tooth))


def bolt(x, y, height):
    """A lightning bolt centred on (x, y)."""
    outline = ((0.12, -0.5), (-0.34, 0.1), (-0.04, 0.1), (-0.12, 0.5), (0.34, -0.1), (0.04, -0.1))
    return polygon(*((x + dx * height, y + dy * height) for dx, dy in outline))


def drop(x, y, radius):
    """A drop of liquid whose round part is centred on (x, y)."""
    tip, right, left = (x, y - 1.8 * radius), polar(x, y, radius, 56), polar(x, y, radius, -56)
    return f"M{_pair(*tip)}L{_pair(*right)}A{_pair(radius, radius)} 0 1 1 {_pair(*left)}Z"


def sector(x, y, radius, start, end):
    return f"{arc(x, y, radius, start, end)}L{_pair(x, y)}Z"
