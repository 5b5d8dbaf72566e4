"""Outlines as lists of (x, y) points. y points down and angles are clockwise degrees from the top."""

import math
import re


def polar(radius, angle, x=0, y=0):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def arc(x, y, radius, start, end):
    steps = max(2, int(abs(end - start) / 5))
    return [polar(radius, start + (end - start) * i / steps, x, y) for i in range(steps + 1)]


def ellipse(x, y, across, down):
    return [(x + u * across, y + v * down) for u, v in arc(0, 0, 1, 0, 355)]


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=4):
    """A rounded rectangle centred on (x, y)."""
    radius = min(radius, width / 2, height / 2)
    u, v = width / 2 - radius, height / 2 - radius
    corners = ((u, -v), (u, v), (-u, v), (-u, -v))
    return [p for i, (a, b) in enumerate(corners) for p in arc(x + a, y + b, radius, 90 * i, 90 * i + 90)]


def bezier(controls, steps=14):
    def at(t):
        points = controls
        while len(points) > 1:
            points = [between(a, b, t) for a, b in zip(points, points[1:])]
        return points[0]

    return [at(i / steps) for i in range(1, steps + 1)]


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def path(text):
    """Points of SVG path data made of absolute M, L, Q and C commands; bare pairs are a polyline."""
    points = []
    for command, arguments in re.findall(r"([MLQC]|^)([^MLQC]+)", text):
        numbers = [float(n) for n in re.findall(r"-?[\d.]+", arguments)]
        pairs = list(zip(numbers[::2], numbers[1::2]))
        points += bezier([points[-1]] + pairs) if command in ("Q", "C") else pairs
    return points


def rounded(points, radius=3):
    """The polygon (points or path data) with its corners cut round."""
    points = path(points) if isinstance(points, str) else points
    result = []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        start, end = (between(corner, p, min(0.5, radius / math.dist(corner, p))) for p in (before, after))
        result += [start] + bezier([start, corner, end], 6)
    return result


def mirrored(text):
    """A symmetric outline from the path data of its right half."""
    half = path(text)
    return half + [(-x, y) for x, y in reversed(half) if x != 0]


def star(tips, outer, inner, radius=3):
    return rounded([polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)], radius)


def regular(sides, size, radius=5):
    return rounded([polar(size, 360 * i / sides) for i in range(sides)], radius)


def distance_to_segment(point, a, b):
    length = (b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2
    along = ((point[0] - a[0]) * (b[0] - a[0]) + (point[1] - a[1]) * (b[1] - a[1])) / length if length else 0
    return math.dist(point, between(a, b, min(1, max(0, along))))


def simplified(points, tolerance=0.09):
    """Drops the points that the eye would not miss."""
    if len(points) < 3:
        return points
    gap, index = max((distance_to_segment(p, points[0], points[-1]), i) for i, p in enumerate(points))
    if gap <= tolerance:
        return [points[0], points[-1]]
    return simplified(points[:index + 1], tolerance)[:-1] + simplified(points[index:], tolerance)


def bounds(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def inner_edges(outline, inset, facing, spread):
    """Polylines `inset` inside the outline, where it faces within `spread` degrees of the angle `facing`."""
    edges = [(a, b) for a, b in zip(outline, outline[1:] + outline[:1]) if a != b]
    turn = 1 if sum(a[0] * b[1] - b[0] * a[1] for a, b in edges) > 0 else -1
    light = polar(1, facing)
    runs = [[]]
    for a, b in edges:
        length = math.dist(a, b)
        normal = turn * (b[1] - a[1]) / length, turn * (a[0] - b[0]) / length
        if normal[0] * light[0] + normal[1] * light[1] < math.cos(math.radians(spread)):
            runs.append([])
            continue
        steps = math.ceil(length / 2)
        for i in range(steps):
            x, y = between(a, b, (i + 0.5) / steps)
            point = x - normal[0] * inset, y - normal[1] * inset
            if all(distance_to_segment(point, *edge) > inset * 0.9 for edge in edges):
                runs[-1].append(point)
    if len(runs) > 1:
        runs[0] = runs.pop() + runs[0]
    return [simplified(run, 0.2) for run in runs if len(run) > 1 and math.dist(run[0], run[-1]) > 4]
