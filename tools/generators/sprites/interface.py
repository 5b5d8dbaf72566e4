"""The pieces that screens are built from. White ones take their colour from the image that shows them."""

from .effects import radial
from .motifs import ARROW, bolt, bullet, pile, sparkles
from .painter import Svg, flat, glow, line, path_data, picture, place, solid
from .palette import *
from .shapes import arc, box, circle, mirrored, path, rounded, star

OUTLINE = 6
BUTTONS = {"green": GREEN, "yellow": GOLD, "red": RED, "blue": BLUE, "purple": "#B45CF5", "navy": "#5568C4",
           "grey": "#9199B5"}


def plate(width, height, radius, slices):
    """An ink slab for the other layers to lie on."""
    return Svg(width, height, slices=slices).rect(0, 0, width, height, radius, INK)


def inset(svg, width, height, radius, paint, margin=OUTLINE, lip=0, opacity=1):
    return svg.rect(margin, margin, width - 2 * margin, height - 2 * margin - lip, radius - margin, paint, opacity)


def button(colour, lip_colour, top_colour):
    svg = plate(120, 132, 36, (44, 52, 44, 52))
    inset(svg, 120, 132, 36, lip_colour)
    inset(svg, 120, 132, 36, lighter(top_colour, 0.45), lip=16)
    svg.rect(6, 11, 108, 99, 29, svg.vertical(11, 110, top_colour, colour, colour))
    svg.rect(15, 17, 90, 35, 17, svg.vertical(17, 52, (WHITE, 0.36), (WHITE, 0.1)))
    return svg.stroke("M21 33Q22 24 31 23", WHITE, 6, 0.85)


def panel(size, radius, lip, face=WHITE, edge="#A9AEC6", rim=WHITE):
    svg = plate(size, size, radius, (radius + 4, radius + 8, radius + 4, radius + lip + 4))
    inset(svg, size, size, radius, edge)
    inset(svg, size, size, radius, rim, lip=lip)
    return svg.rect(6, 12, size - 12, size - 18 - lip, radius - OUTLINE, face)


def plain(size, radius):
    return Svg(size, size, slices=(radius + 1,) * 4).rect(0, 0, size, size, radius, WHITE)


def well():
    svg = Svg(96, 96, slices=(32, 38, 32, 32)).rect(0, 0, 96, 96, 28, "#9A9FB8")
    return svg.rect(0, 7, 96, 89, 28, WHITE)


def capsule(height):
    half = height // 2
    svg = plate(height + 16, height, half, (half, half - 1, half, half - 1))
    return inset(svg, height + 16, height, half, WHITE, 5)


def bar_fill():
    svg = Svg(56, 36, slices=(18, 17, 18, 17))
    svg.rect(0, 0, 56, 36, 18, svg.vertical(0, 36, "#F4F4F4", "#F4F4F4", "#BFC2CE"))
    return svg.rect(10, 5, 36, 9, 4.5, WHITE)


def top_rounded(radius, outlined):
    svg = Svg(112, 112, slices=(radius + 4, radius + 8, radius + 4, 8))
    if not outlined:
        return svg.rect(0, 0, 112, 160, radius, svg.vertical(0, 112, WHITE, WHITE, "#DCDEE8"))
    svg.rect(0, 0, 112, 170, radius, INK).rect(6, 6, 100, 170, radius - 6, WHITE)
    return svg.rect(6, 13, 100, 170, radius - 6, svg.vertical(13, 112, "#E6E8F0", "#C4C7D8"))


def ribbon(colour, top_colour, tail_colour):
    svg = Svg(340, 150, slices=(130, 0, 130, 0))
    for flip in (False, True):
        tail, fold = place(flat(rounded("80 36 166 36 142 90 166 144 80 144", 5), INK)
                           + flat("80 144 118 116 80 116", INK), 170, flip=flip)
        svg.fill(tail.points, tail_colour).stroke(path_data(tail.points), INK, OUTLINE).fill(fold.points, INK)
    svg.rect(48, 0, 244, 124, 22, INK).rect(54, 6, 232, 112, 16, tail_colour)
    svg.rect(54, 6, 232, 102, 16, svg.vertical(6, 108, top_colour, colour, colour))
    return svg.rect(66, 14, 208, 8, 4, WHITE, 0.45)


def outlined_disc(size, colour):
    half = size / 2
    svg = Svg(size, size).fill(circle(half, half, half), INK).fill(circle(half, half, half - 6), darker(colour))
    svg.fill(circle(half, half - 2, half - 8), svg.vertical(0, size, lighter(colour), colour, colour))
    return svg.stroke(path_data(arc(half, half, half * 0.58, -65, -15), False), WHITE, size / 14, 0.7)


def frame():
    return Svg(112, 112, slices=(44,) * 4).stroke(path_data(box(56, 56, 102, 102, 32)), WHITE, 10)


def soft_shadow():
    svg = Svg(160, 160, slices=(72,) * 4)
    for step in range(16):
        svg.rect(2 * step, 2 * step, 160 - 4 * step, 160 - 4 * step, 68 - 2 * step, WHITE, round(0.02 + step * 0.014, 3))
    return svg


def rays():
    svg = Svg(256, 256, 2)
    paint = svg.radial(128, 128, 128, (WHITE, 1), (WHITE, 0.55), (WHITE, 0))
    for angle in range(0, 360, 30):
        svg.fill([(128, 128)] + arc(128, 128, 128, angle - 8, angle + 8), paint)
    return svg


def fade():
    svg = Svg(16, 128)
    return svg.rect(0, 0, 16, 128, 0, svg.vertical(0, 128, (WHITE, 0), (WHITE, 1)))


def cloud():
    svg = Svg(320, 150)
    paint = svg.vertical(10, 146, WHITE, WHITE, "#D8E6FA")
    for shape in (circle(135, 66, 60), circle(210, 80, 46), circle(72, 96, 38), box(160, 116, 312, 60, 30)):
        svg.fill(shape, paint)
    return svg


def bubble_tail():
    """Overlaps the lower outline of `bubble` by its top 12 units."""
    return Svg(64, 48).fill(path("4 4 60 4 32 44"), WHITE).fill(path("4 0 60 0 60 6 4 6"), WHITE).stroke(
        "M4 9L32 44 60 9", INK, OUTLINE)


def gauge(*zones):
    """A half dial of equal zones around the point 360 across and 360 down."""
    svg = Svg(720, 400)
    band = arc(360, 360, 340, -90, 90) + arc(360, 360, 180, 90, -90)
    svg.stroke(path_data(band), INK, 38).stroke(path_data(band), SNOW, 24)
    for index, colour in enumerate(zones):
        start, end = (180 * i / len(zones) - 90 for i in (index, index + 1))
        zone = arc(360, 360, 340, start, end) + arc(360, 360, 180, end, start)
        svg.fill(zone, svg.radial(360, 360, 340, colour, darker(colour), darker(colour), colour, lighter(colour)))
        svg.stroke(path_data(zone), INK, OUTLINE)
    return svg


def gauge_needle():
    """Turns about the point 48 across and 212 down."""
    svg = Svg(96, 260)
    blade = rounded("48 0 72 212 24 212", 14)
    svg.stroke(path_data(blade), INK, 12).fill(blade, RED).fill(path("48 12 48 212 26 212"), WHITE, 0.35)
    return svg.fill(circle(48, 212, 44), INK).fill(circle(48, 212, 37), SNOW).fill(circle(48, 212, 16), RED)


def hand():
    glove = solid("M-22 4 L-22 -50 C-22 -66 0 -66 0 -50 L0 -22 C4 -32 18 -30 19 -18 C24 -26 36 -23 36 -11 "
                  "C42 -17 52 -13 52 -2 L52 16 C52 30 44 36 42 44 L-12 44 C-22 34 -36 20 -46 4 C-52 -8 -36 -16 -22 4", SNOW)
    creases = line("0 -22 0 -6", INK, 3) + line("19 -18 19 -4", INK, 3) + line("36 -11 36 0", INK, 3)
    return place(glove + creases + solid(box(15, 50, 66, 19, 7), BLUE), turn=-24)


def logo():
    wing = pile(bullet(RED), [(48, 20, 0.5, 104), (54, -3, 0.62, 82), (52, -30, 0.72, 62)])
    shield = solid(mirrored("M0 -54 Q22 -42 46 -42 C50 6 36 40 0 58"), GOLD)
    field = place(solid(shield[0].points, "#3D6BFF"), scale=0.8) + glow(0, 0, 34, ICE, 0.9)
    return (wing + place(wing, flip=True) + shield + field + place(bolt("#FFE14D"), 0, -2, 1.22, 6)
            + sparkles((-24, -20, 0.14), (19, 20, 0.1)))


def sprites():
    pieces = {f"button_{name}": button(colour, darker(colour, 0.42), lighter(colour, 0.18))
              for name, colour in BUTTONS.items()}
    pieces |= {f"ribbon_{name}": ribbon(BUTTONS[name], lighter(BUTTONS[name], 0.2), darker(BUTTONS[name], 0.4))
               for name in ("blue", "yellow", "red", "purple", "green")}
    pieces |= {
        "button": button("#E8E8EC", "#9A9DB2", "#F4F4F6"),
        "ribbon": ribbon("#EEEEF2", WHITE, "#A4A7BC"),
        "panel": panel(160, 52, 12, "#EDEEF4"),
        "panel_navy": panel(160, 52, 12, PANEL, "#232C5A", "#5568C4"),
        "card": panel(112, 34, 10, "#EDEEF4"),
        "card_navy": panel(112, 34, 10, RAISED, "#323F80", "#6B7DD0"),
        **{f"card_{rarity}": panel(112, 34, 10, colour, darker(colour), lighter(colour))
           for rarity, colour in {"common": GREEN, "rare": "#3D9BFF", "epic": "#F04FE0", "legendary": ORANGE}.items()},
        "card_header": top_rounded(28, False),
        "tab": top_rounded(36, True),
        "bubble": inset(plate(112, 112, 40, (44,) * 4), 112, 112, 40, WHITE),
        "bubble_tail": bubble_tail(),
        "square": Svg(8, 8, slices=(2,) * 4).rect(0, 0, 8, 8, 0, WHITE),
        "rounded": plain(72, 28),
        "rounded_small": plain(36, 14),
        "well": well(),
        "pill": capsule(72),
        "toggle": capsule(88),
        "knob": outlined_disc(96, SNOW),
        "bar": capsule(48),
        "bar_fill": bar_fill(),
        "frame": frame(),
        "shadow": soft_shadow(),
        "circle": Svg(192, 192).fill(circle(96, 96, 95), WHITE),
        "disc": outlined_disc(128, "#F4F4F6"),
        "ring": Svg(192, 192).stroke(path_data(circle(96, 96, 86)), WHITE, 18),
        "dot": outlined_disc(64, "#FF3B4E"),
        "glow": radial(1, 0.8, 0.42, 0.14, 0, size=256),
        "rays": rays(),
        "fade": fade(),
        "cloud": cloud(),
        "gauge": gauge(BLUE, GREEN, GOLD, GREEN, BLUE),
        "gauge_four": gauge(BLUE, GREEN, GOLD, RED),
        "gauge_needle": gauge_needle(),
    }
    return {name: svg.text() for name, svg in pieces.items()} | {
        "badge": picture(solid(star(12, 54, 44, 5), SNOW)),
        "hand": picture(hand(), 256),
        "arrow": picture(place(solid(ARROW, GOLD), turn=180)),
        "logo": picture(logo(), 640),
    }
