"""The shared manner of the coloured pictures: one outline weight, light from the upper left."""

from .palette import AMBER, GRAVEL, INK, WHITE
from .paths import circle, ellipse, number, rect

OUTLINE = 1.8
SIZE = 64
PLOT_OPACITY = 0.5


def document(*parts, width=SIZE, height=SIZE):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}"'
        f' stroke-linecap="round" stroke-linejoin="round">{"".join(parts)}</svg>\n'
    )


def join(*parts):
    return "".join(parts)


def _opacity(value):
    return "" if value == 1 else f' opacity="{value}"'


def flat(path, color, opacity=1):
    return f'<path d="{path}" fill="{color}"{_opacity(opacity)}/>'


def line(path, color=INK, width=OUTLINE, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{number(width)}"{_opacity(opacity)}/>'


def shape(path, color, *details):
    """A filled figure whose outline is drawn last, over the details inside it."""
    if not details:
        return f'<path d="{path}" fill="{color}" stroke="{INK}" stroke-width="{OUTLINE}"/>'
    return join(flat(path, color), *details, line(path))


def rod(path, color, width):
    """An outlined stroke: a pipe, a girder, a limb."""
    return line(path, INK, width + 1.6 * OUTLINE) + line(path, color, width)


def placed(drawing, x=0, y=0, scale=1):
    return f'<g transform="translate({number(x)} {number(y)}) scale({number(scale)})">{drawing}</g>'


def turned(drawing, angle, x=SIZE / 2, y=SIZE / 2):
    return f'<g transform="rotate({number(angle)} {number(x)} {number(y)})">{drawing}</g>'


def around(drawing, count, start=0):
    return join(*(turned(drawing, start + 360 * i / count) for i in range(count)))


def gradient(name, colors, across=False):
    """Defines evenly spaced colours, top to bottom or left to right, to be used as "url(#name)"."""
    stops = (f'<stop offset="{number(i / (len(colors) - 1))}" stop-color="{c}"/>' for i, c in enumerate(colors))
    return f'<linearGradient id="{name}" x2="{int(across)}" y2="{int(not across)}">{join(*stops)}</linearGradient>'


def contact_shadow(reach=31, y=58):
    return flat(ellipse(32, y, reach, 5.5), INK, 0.14) + flat(ellipse(32, y, reach * 0.88, 3.8), INK, 0.14)


def plot(reach=26):
    """The gravel behind a slim building, which dims the cut ends of its wires: they stop 21 from the middle. It lets
    the ground through, so that under a black tint the building stands out of it as a silhouette of its own."""
    outline = rect(32 - reach, 32 - reach, 2 * reach, 2 * reach, reach * 0.4)
    return flat(outline, GRAVEL, PLOT_OPACITY) + line(outline, INK, OUTLINE, 0.6)


def block(x, y, width, height, material, radius=1):
    """A box or an upright cylinder, its right side in shade."""
    shade = min(width * 0.3, 7)
    return shape(
        rect(x, y, width, height, radius),
        material.dark,
        flat(rect(x, y, width - shade, height, radius), material.base),
        line(f"M{number(x + 2.4)} {number(y + radius + 2)}v{number(height - 2 * radius - 4)}", material.light, 1.2),
    )


def ball(x, y, radius, material):
    return shape(
        circle(x, y, radius),
        material.dark,
        flat(circle(x - radius * 0.12, y - radius * 0.12, radius * 0.82), material.base),
        flat(circle(x - radius * 0.38, y - radius * 0.4, radius * 0.2), material.light),
    )


def windows(x, y, count, pitch=6, width=3.4, height=5, color=AMBER.light):
    return flat(join(*(rect(x + i * pitch, y, width, height, 0.7) for i in range(count))), color)


def puff(x, y, size, color=WHITE, opacity=0.92):
    lobes = ((0, 0, 1), (-1.05, 0.35, 0.68), (1.1, 0.25, 0.78))
    return flat(join(*(circle(x + dx * size, y + dy * size, r * size) for dx, dy, r in lobes)), color, opacity)
