"""White particle shapes; the particle system gives them their colour."""

from .motifs import BOLT, FLAME, PLUS, SPARKLE, STAR, snowflake
from .painter import Svg, flat, path_data, place
from .palette import WHITE
from .shapes import arc, box, circle, ellipse

SIZE = 96
MIDDLE = SIZE / 2


def radial(*opacities, size=SIZE, shape=None):
    """A white disc whose opacity runs through the given values from its middle to its edge."""
    svg = Svg(size, size)
    half = size / 2
    return svg.fill(shape or circle(half, half, half), svg.radial(half, half, half, *((WHITE, o) for o in opacities)))


def stamp(shape, svg=None):
    return (svg or Svg(SIZE, SIZE)).fill(place(flat(shape, WHITE), MIDDLE, MIDDLE, 0.86)[0].points, WHITE)


def smoke():
    svg = Svg(SIZE, SIZE)
    paint = svg.vertical(10, 88, WHITE, WHITE, "#C9CEDC")
    for puff in ((48, 32, 23), (26, 48, 21), (70, 48, 22), (38, 66, 20), (60, 66, 20)):
        svg.fill(circle(*puff), paint)
    return svg


def snow():
    svg = Svg(SIZE, SIZE)
    for part in place(snowflake(), MIDDLE, MIDDLE, 0.86):
        if part.kind == "tube":
            svg.stroke(path_data(part.points, False), WHITE, part.width)
    return svg


def sprites():
    shapes = {
        "dot": radial(1, 0.85, 0.45, 0.14, 0),
        "spark": stamp(SPARKLE, radial(0.8, 0.3, 0.05, 0)),
        "streak": radial(1, 0.9, 0, shape=ellipse(MIDDLE, MIDDLE, 8, MIDDLE)),
        "star": stamp(STAR),
        "smoke": smoke(),
        "ring": radial(0, 0, 0, 0, 0, 0.05, 0.15, 0.4, 1, 1, 0, size=256),
        "flame": stamp(FLAME),
        "snowflake": snow(),
        "bolt": stamp(BOLT),
        "plus": stamp(PLUS),
        "bubble": radial(0.1, 0.1, 0.15, 0.2, 0.3, 0.5, 1, 0).stroke(
            path_data(arc(MIDDLE, MIDDLE, 27, -70, -20), False), WHITE, 7),
        "confetti": stamp(box(0, 0, 56, 96, 10)),
    }
    return {name: svg.text() for name, svg in shapes.items()}
