"""Turns a drawing, a list of parts from back to front, into SVG in the one house style: a thick ink silhouette, thin
inner lines, and light from the upper left."""

import math
from dataclasses import dataclass, replace

from .palette import INK, WHITE, darker, lighter
from .shapes import bounds, circle, inner_edges, path, simplified

CANVAS = 128
MARGIN = 8
SILHOUETTE = 10
INNER_LINE = 3.2


@dataclass(frozen=True)
class Part:
    kind: str
    points: list
    colour: str
    width: float = 0
    opacity: float = 1


def _part(kind, shape, *details):
    return [Part(kind, path(shape) if isinstance(shape, str) else shape, *details)]


def solid(shape, colour):
    """An outlined, shaded body."""
    return _part("solid", shape, colour)


def flat(shape, colour, opacity=1):
    """A patch of plain colour on a body."""
    return _part("flat", shape, colour, 0, opacity)


def line(shape, colour, width, opacity=1):
    """A plain stroke on a body."""
    return _part("line", shape, colour, width, opacity)


def tube(shape, colour, width):
    """An outlined stroke."""
    return _part("tube", shape, colour, width)


def glow(x, y, radius, colour, opacity=1):
    return _part("glow", circle(x, y, radius), colour, 0, opacity)


def place(drawing, x=0, y=0, scale=1, turn=0, flip=False):
    """The drawing mirrored, scaled, turned clockwise and moved, in that order."""
    cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
    side = -1 if flip else 1
    return [
        replace(part, width=part.width * scale,
                points=[(x + side * u * cos - v * sin, y + side * u * sin + v * cos) for u, v in part.points])
        for part in drawing
    ]


def number(value):
    return f"{round(value, 1) + 0:g}"


def path_data(points, closed=True):
    return "M" + " ".join(f"{number(x)} {number(y)}" for x, y in simplified(points)) + ("Z" if closed else "")


class Svg:
    """An SVG document under construction, limited to what the engine's rasteriser understands."""

    def __init__(self, width, height, scale=1, slices=None):
        self.root = f'width="{width * scale:g}" height="{height * scale:g}" viewBox="0 0 {width} {height}"'
        if slices:
            self.root += f' data-slice="{" ".join(map(str, slices))}"'
        self.gradients = []
        self.elements = []

    def add(self, tag, **attributes):
        text = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
        self.elements.append(f"<{tag} {text}/>")
        return self

    def fill(self, points, paint, opacity=1):
        return self.add("path", d=path_data(points), fill=paint, **self._opacity(opacity))

    def stroke(self, data, paint, width, opacity=1):
        return self.add("path", d=data, fill="none", stroke=paint, stroke_width=number(width), **self._opacity(opacity))

    def rect(self, x, y, width, height, radius, paint, opacity=1):
        return self.add("rect", x=x, y=y, width=width, height=height, rx=radius, fill=paint, **self._opacity(opacity))

    def vertical(self, top, bottom, *stops):
        """A paint of evenly spaced stops, each a colour or a (colour, opacity) pair."""
        return self._gradient("linearGradient", f'x1="0" y1="{number(top)}" x2="0" y2="{number(bottom)}"', stops)

    def radial(self, x, y, radius, *stops):
        return self._gradient("radialGradient", f'cx="{number(x)}" cy="{number(y)}" r="{number(radius)}"', stops)

    def text(self):
        definitions = ["<defs>", *self.gradients, "</defs>"] if self.gradients else []
        return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" {self.root}>', *definitions,
                          '<g stroke-linejoin="round" stroke-linecap="round">', *self.elements, "</g>", "</svg>", ""])

    @staticmethod
    def _opacity(opacity):
        return {} if opacity == 1 else {"opacity": opacity}

    def _gradient(self, tag, geometry, stops):
        name = f"g{len(self.gradients)}"
        body = ""
        for index, stop in enumerate(stops):
            colour, alpha = (stop, "") if isinstance(stop, str) else (stop[0], f' stop-opacity="{stop[1]:g}"')
            body += f'<stop offset="{index / (len(stops) - 1):.3g}" stop-color="{colour}"{alpha}/>'
        self.gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{body}</{tag}>')
        return f"url(#{name})"


def _paint_solid(svg, part, ink):
    outline = simplified(part.points)
    left, top, right, bottom = bounds(outline)
    svg.fill(outline, svg.vertical(top, bottom, lighter(part.colour, 0.3), part.colour, darker(part.colour, 0.14)))
    size = min(right - left, bottom - top)
    if size > 13:
        width = min(7, size * 0.13)
        shade = inner_edges(outline, width / 2 + ink / 3, 160, 72)
        shine = inner_edges(outline, width * 0.55 + ink * 0.7, -30, 42)
        for runs, colour, share, opacity in ((shade, darker(part.colour, 0.6), 1, 0.4), (shine, WHITE, 0.55, 0.65)):
            if runs:
                svg.stroke("".join(path_data(run, False) for run in runs), colour, width * share, opacity)
    svg.stroke(path_data(outline), INK, ink if size > 13 else ink * 0.75)


def _paint(svg, part, ink):
    left, top, right, bottom = bounds(part.points)
    if part.kind == "solid":
        _paint_solid(svg, part, ink)
    elif part.kind == "flat":
        svg.fill(part.points, part.colour, part.opacity)
    elif part.kind == "line":
        svg.stroke(path_data(part.points, False), part.colour, part.width, part.opacity)
    elif part.kind == "tube":
        paint = svg.vertical(top - part.width, bottom + part.width, lighter(part.colour), part.colour,
                             darker(part.colour, 0.22))
        svg.stroke(path_data(part.points, False), paint, part.width)
    else:
        stops = ((part.colour, part.opacity * share) for share in (1, 0.6, 0))
        svg.fill(part.points, svg.radial((left + right) / 2, (top + bottom) / 2, (right - left) / 2, *stops))


def _fitted(drawing):
    reach = [(x + side * part.width / 2, y + side * part.width / 2)
             for part in drawing if part.kind != "glow" for x, y in part.points for side in (-1, 1)]
    left, top, right, bottom = bounds(reach)
    scale = (CANVAS - 2 * MARGIN) / max(right - left, bottom - top)
    return place(drawing, CANVAS / 2 - scale * (left + right) / 2, CANVAS / 2 - 1 - scale * (top + bottom) / 2, scale)


def _paint_silhouette(svg, drawing, width):
    lowered = place(drawing, y=width * 0.13)
    bodies = "".join(path_data(part.points) for part in lowered if part.kind == "solid")
    if bodies:
        svg.stroke(bodies, INK, width)
    for part in lowered:
        if part.kind == "tube":
            svg.stroke(path_data(part.points, False), INK, part.width + width)


def picture(drawing, size=192):
    """The drawing fitted into a square of `size` canvas units. Larger pictures get finer lines."""
    svg = Svg(CANVAS, CANVAS, size / CANVAS)
    weight = min(1, math.sqrt(192 / size))
    drawing = _fitted(drawing)
    _paint_silhouette(svg, drawing, SILHOUETTE * weight)
    ink = INNER_LINE * weight
    for index, part in enumerate(drawing):
        # Neighbouring tubes share one outline, so that they read as one body.
        if part.kind == "tube" and (index == 0 or drawing[index - 1].kind != "tube"):
            for joined in drawing[index:]:
                if joined.kind != "tube":
                    break
                svg.stroke(path_data(joined.points, False), INK, joined.width + 2 * ink)
        _paint(svg, part, ink)
    return svg.text()


def pictures(drawings, size=192):
    return {name: picture(drawing, size) for name, drawing in drawings.items()}
