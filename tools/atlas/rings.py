"""Plane geometry on rings: closed lists of (x, y) points."""

import math
from collections import defaultdict


def edges(ring):
    return zip(ring, ring[1:] + ring[:1])


def area(ring):
    return abs(sum(ax * by - bx * ay for (ax, ay), (bx, by) in edges(ring))) / 2


def bounds(rings):
    xs, ys = zip(*(point for ring in rings for point in ring))
    return min(xs), min(ys), max(xs), max(ys)


def centre(rings):
    left, bottom, right, top = bounds(rings)
    return (left + right) / 2, (bottom + top) / 2


def circle(middle, radius, corners=40):
    turns = (2 * math.pi * corner / corners for corner in range(corners))
    return [(middle[0] + radius * math.cos(turn), middle[1] + radius * math.sin(turn)) for turn in turns]


def moved(rings, source, target, scale=1):
    """Scaled about `source`, which then goes to `target`."""
    return [[(target[0] + (x - source[0]) * scale, target[1] + (y - source[1]) * scale) for x, y in r] for r in rings]


def simplified(line, tolerance):
    """Douglas-Peucker: keeps both ends, so lines that met still meet."""
    if len(line) < 3:
        return line
    (ax, ay), (bx, by) = line[0], line[-1]
    length = math.hypot(bx - ax, by - ay)

    def distance(index):
        x, y = line[index]
        return abs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / length if length else math.hypot(x - ax, y - ay)

    farthest = max(range(1, len(line) - 1), key=distance)
    if length and distance(farthest) < tolerance:
        return [line[0], line[-1]]
    return simplified(line[: farthest + 1], tolerance)[:-1] + simplified(line[farthest:], tolerance)


def dissolved(rings):
    """The same land without the borders that two of the rings share."""
    all_edges = [edge for ring in rings for edge in edges(ring)]
    known = set(all_edges)
    onward = defaultdict(list)
    for start, end in all_edges:
        if (end, start) not in known:
            onward[start].append(end)
    result = []
    for point in list(onward):
        ring = []
        while onward[point]:
            ring.append(point)
            point = onward[point].pop()
        if len(ring) > 2:
            result.append(ring)
    return result


def split(ring, y):
    """The parts above and below a level line."""
    above, below = [], []
    for (ax, ay), (bx, by) in edges(ring):
        (above if ay > y else below).append((ax, ay))
        if (ay > y) != (by > y):
            crossing = (ax + (bx - ax) * (y - ay) / (by - ay), y)
            above.append(crossing)
            below.append(crossing)
    return above, below
