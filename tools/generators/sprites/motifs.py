"""Drawings that several sprites share. Each is centred on the origin and about 100 units across."""

from .painter import flat, glow, line, place, solid, tube
from .palette import *
from .shapes import arc, box, circle, ellipse, mirrored, path, polar, regular, rounded, star

BOLT = rounded("-6 -50 26 -50 10 -14 34 -14 -14 52 -4 8 -30 8")
HEART = mirrored("M0 -24 C10 -50 50 -46 50 -12 C50 14 20 32 0 46")
FLAME = path("M2 -52 C8 -30 40 -18 39 14 C38 38 20 50 0 50 C-22 50 -39 36 -38 12 C-38 -2 -30 -14 -24 -24"
             "C-20 -16 -17 -12 -12 -10 C-14 -26 -8 -42 2 -52")
DROP = mirrored("M0 -52 C10 -30 37 -10 37 14 C37 36 20 50 0 50")
ARROW = rounded("0 -48 42 0 19 0 19 44 -19 44 -19 0 -42 0", 6)
PLUS = rounded("-15 -44 15 -44 15 -15 44 -15 44 15 15 15 15 44 -15 44 -15 15 -44 15 -44 -15 -15 -15", 7)
PLAY = rounded("-30 -46 46 0 -30 46", 12)
SPARKLE = star(4, 50, 13, 4)
STAR = star(5, 54, 27, 6)


def ring_of(drawing, count, radius=0, scale=1):
    turns = [360 * i / count for i in range(count)]
    return [part for turn in turns for part in place(drawing, *polar(radius, turn), scale, turn)]


def pile(drawing, spots):
    """Copies of the drawing at each (x, y, scale, turn)."""
    return [part for spot in spots for part in place(drawing, *spot)]


def badged(drawing, badge, scale=0.5):
    return drawing + place(badge, 32, 30, scale)


def sparkles(*spots):
    return pile(flat(SPARKLE, WHITE), spots)


def up():
    return solid(ARROW, GREEN)


def bolt(colour=GOLD):
    return solid(BOLT, colour)


def heart():
    return solid(HEART, RED)


def flame():
    return solid(FLAME, "#FF6B35") + place(flat(DROP, GOLD), 1, 18, 0.55) + place(flat(DROP, CREAM), 1, 29, 0.3)


def snowflake(colour=ICE):
    arm = tube("0 0 0 -46", colour, 10) + tube("-13 -39 0 -26 13 -39", colour, 8)
    return ring_of(arm, 6) + flat(regular(6, 13, 1), WHITE)


def skull(colour=SNOW):
    head = mirrored("M0 -46 C28 -46 45 -30 45 -6 C45 10 38 18 27 23 L27 38 Q27 46 19 46 L0 46")
    eyes = flat(ellipse(-19, -2, 12, 13), INK) + flat(ellipse(19, -2, 12, 13), INK)
    teeth = line("-9 33 -9 45", INK, 4) + line("9 33 9 45", INK, 4)
    return solid(head, colour) + eyes + flat(rounded("0 10 8 24 -8 24"), INK) + teeth


def poison():
    face = flat(circle(-13, 12, 8), INK) + flat(circle(13, 12, 8), INK) + flat(rounded("0 20 6 31 -6 31", 2), INK)
    return solid(DROP, TOXIC) + face + solid(circle(33, -30, 9), TOXIC) + solid(circle(-32, -34, 6), TOXIC)


ELEMENTS = {
    "freeze": (snowflake(), BLUE),
    "fire": (flame(), RED),
    "electric": (bolt("#FFE14D"), VIOLET),
    "poison": (poison(), "#2FA85A"),
}


def bullet(tip=ORANGE):
    nose = mirrored("M0 -50 C12 -42 18 -26 18 -8 L0 -8")
    return solid(nose, tip) + solid(box(0, 16, 38, 52), GOLD) + solid(box(0, 44, 44, 12), darker(GOLD, 0.2))


def sword_outline():
    return rounded("0 -56 14 -40 12 16 27 16 27 28 7 28 7 52 -7 52 -7 28 -27 28 -27 16 -12 16 -14 -40", 2)


def sword(blade=SNOW):
    return place(solid(rounded("0 -66 16 -48 14 20 -14 20 -16 -48"), blade) + line("0 -46 0 14", STEEL, 4)
                 + solid(box(0, 40, 15, 30), WOOD) + solid(box(0, 22, 58, 15, 7), GOLD)
                 + solid(circle(0, 56, 10), GOLD), turn=45)


def token(kind):
    colour, emblem = {
        "damage": (RED, place(flat(sword_outline(), WHITE), scale=0.6, turn=45)),
        "fire_rate": (BLUE, place(flat(BOLT, WHITE), scale=0.58)),
        "health": (MINT, place(flat(HEART, WHITE), 0, 2, 0.52)),
    }[kind]
    return solid(circle(0, 0, 50), colour) + flat(circle(0, 0, 36), darker(colour, 0.36)) + emblem


def all_tokens():
    return (place(token("fire_rate"), 0, -22, 0.6) + place(token("health"), 24, 18, 0.6)
            + place(token("damage"), -24, 18, 0.6))


def gem(colour=GEM):
    outline = "-27 -38 27 -38 50 -10 0 46 -50 -10 -27 -38"
    facets = (("-27 -38 -20 -10 -50 -10", lighter(colour, 0.45)), ("0 -38 20 -10 -20 -10", lighter(colour, 0.65)),
              ("-27 -38 0 -38 -20 -10", lighter(colour, 0.2)), ("27 -38 0 -38 20 -10", lighter(colour, 0.3)),
              ("27 -38 20 -10 50 -10", colour), ("-50 -10 -20 -10 0 46", darker(colour, 0.08)),
              ("-20 -10 20 -10 0 46", lighter(colour, 0.12)), ("50 -10 20 -10 0 46", darker(colour, 0.35)))
    return (solid(outline, colour) + [part for facet in facets for part in flat(*facet)] + line(outline, INK, 4)
            + sparkles((-18, -20, 0.24)))


def ticket():
    body = path("-52 -32 52 -32") + arc(52, 0, 11, 360, 180) + path("52 32 -52 32") + arc(-52, 0, 11, 180, 0)
    dashes = pile(line("0 -3 0 3", darker(ORANGE, 0.6), 3.5), [(25, y) for y in (-20, -7, 7, 20)])
    return place(solid(body, ORANGE) + dashes + place(flat(PLAY, WHITE), -10, 0, 0.42), turn=-18)


def money():
    dollar = (line("M8 -8 C2 -15 -9 -12 -8 -5 C-7 1 8 -1 8 6 C8 13 -4 14 -9 8", WHITE, 5)
              + line("0 -16 0 16", WHITE, 3.5))
    bill = solid(box(0, 0, 100, 58, 6), GREEN)
    face = flat(circle(0, 0, 21), darker(GREEN, 0.35)) + pile(flat(circle(0, 0, 5), CREAM), [(-34, 0), (34, 0)])
    return place(bill, 2, 12, 1, 4) + place(bill + face + dollar, 0, -8, 1, -12)


def daily_xp():
    letters = (line("-25 -13 -7 13", WHITE, 8) + line("-7 -13 -25 13", WHITE, 8)
               + line("M7 13 L7 -13 L15 -13 C29 -13 29 4 15 4 L8 4", WHITE, 7.5))
    return solid(regular(6, 56, 9), GOLD) + solid(regular(6, 43, 7), VIOLET) + letters


def ammo_box(colour=BLUE):
    bullets = pile(bullet(), [(x, -24, 0.56) for x in (-26, 0, 26)])
    return (bullets + solid(box(0, 20, 90, 56, 8), colour) + solid(box(0, -6, 100, 18, 6), lighter(colour, 0.2))
            + place(flat(BOLT, WHITE), 0, 24, 0.32))


def crown():
    tips = pile(solid(circle(0, 0, 8), GOLD), [(-46, -22), (0, -38), (46, -22)])
    return (solid(rounded("-46 -20 -22 2 0 -36 22 2 46 -20 37 30 -37 30"), GOLD) + tips
            + solid(box(0, 33, 80, 16, 6), ORANGE) + solid(rounded("0 -3 10 9 0 21 -10 9", 2), RED))


def clock(colour=BLUE):
    return (solid(circle(0, 0, 50), colour) + solid(circle(0, 0, 36), SNOW) + line("0 -22 0 0 15 10", INK, 7)
            + flat(circle(0, 0, 5), RED))


def video():
    return solid(box(0, 0, 100, 78, 18), SNOW) + place(flat(PLAY, PANEL), 1, 0, 0.5)


def check(colour=GREEN):
    return solid(rounded("-50 2 -31 -17 -13 2 31 -42 50 -23 -13 40", 6), colour)


def enemy(colour=RED):
    feet = pile(solid(box(0, 0, 24, 24, 8), darker(colour)), [(-20, 40), (20, 40)])
    eyes = pile(flat(circle(0, 0, 7), WHITE), [(-14, -6), (14, -6)])
    return feet + solid(box(0, -4, 84, 80, 22), colour) + flat(box(0, -6, 62, 28, 13), INK) + eyes


def crosshair(colour=RED):
    return tube(arc(0, 0, 35, 0, 360), colour, 9) + ring_of(tube("0 -22 0 -48", colour, 9), 4)


def flask(colour):
    glass = mirrored("M0 -40 L14 -40 L14 -20 C30 -14 39 -2 39 14 C39 38 20 50 0 50")
    liquid = mirrored("M0 4 L31 4 C38 30 18 44 0 44")
    bubbles = flat(circle(-10, 20, 6), WHITE, 0.7) + flat(circle(12, 28, 4), WHITE, 0.7)
    return (solid(box(0, -48, 22, 16), WOOD) + solid(glass, "#D5F0FF") + flat(liquid, colour) + bubbles
            + solid(box(0, -37, 40, 11, 5), SNOW))


def burst(colour, tips=10):
    return solid(star(tips, 56, 40), colour) + glow(0, 0, 38, lighter(colour, 0.6), 0.8)


def chest(body, trim, contents=None):
    """Closed, or open and showing the drawing `contents`."""
    straps = [(-33, 0), (33, 0)]
    base = (solid(rounded("-48 0 48 0 44 46 -44 46", 6), body) + line("-42 25 42 25", darker(body, 0.5), 2.5)
            + pile(solid(box(0, 24, 14, 46, 3), trim), straps) + solid(box(0, 3, 104, 12), trim))
    lock = solid(box(0, 7, 24, 28, 8), trim) + flat(circle(0, 4, 4.5), INK) + line("0 5 0 13", INK, 4)
    if contents is None:
        lid = solid(mirrored("M0 -42 L28 -42 Q49 -42 49 -14 L49 0 L0 0"), body)
        return (lid + line("-44 -20 44 -20", darker(body, 0.5), 2.5)
                + pile(solid(box(0, -21, 14, 46, 5), trim), straps) + base + lock)
    lid = solid(rounded("-44 0 -51 -52 51 -52 44 0", 10), trim) + flat(rounded("-36 0 -41 -42 41 -42 36 0", 6),
                                                                       darker(body, 0.6))
    return lid + glow(0, -14, 44, CREAM) + contents + base + lock + sparkles((-30, -34, 0.18), (32, -28, 0.13))


def heap(item, scale=0.36):
    """A heap that fits the mouth of a chest or a sack."""
    return pile(item, [(x, y, scale, turn) for x, y, turn in
                       ((0, -26, 8), (-17, -16, -20), (18, -16, 22), (-30, -5, -12), (30, -5, 15), (0, -6, -5))])


def sack(colour, contents):
    body = mirrored("M0 -8 L28 -8 C48 8 56 52 28 54 L0 54")
    return place(contents, 0, -8, 0.85) + solid(body, colour) + solid(box(0, -6, 76, 15, 7), lighter(colour, 0.2))


def gift(colour=RED, ribbon=GOLD):
    loop = solid("M0 -24 C6 -56 44 -52 32 -30 C28 -24 12 -22 0 -24", ribbon)
    return (loop + place(loop, flip=True) + solid(box(0, 20, 80, 58, 7), colour) + solid(box(0, -12, 94, 24, 6), colour)
            + solid(box(0, 12, 20, 74, 2), ribbon))


def island():
    rock = solid(rounded("-48 4 48 4 42 34 22 42 4 60 -16 44 -40 36", 6), WOOD)
    peaks = solid(rounded("-42 8 -24 -26 -4 8", 8), STEEL)
    flag = solid(rounded("6 -52 48 -35 6 -17"), RED) + solid(box(5, -22, 9, 64), SNOW)
    return rock + solid(ellipse(0, 6, 55, 22), GREEN) + peaks + flag


def calendar():
    rings = pile(solid(box(0, 0, 11, 24, 5), STEEL), [(-23, -41), (23, -41)])
    return (solid(box(0, 5, 92, 86, 12), SNOW) + solid(mirrored("M0 -38 L34 -38 Q46 -38 46 -26 L46 -12 L0 -12"), RED)
            + rings + place(solid(STAR, GOLD), 0, 19, 0.46))


def turning_arrow(colour=SNOW):
    head = path("0 -54 30 -32 0 -9 0 -22")
    return solid(head + arc(0, 0, 22, 0, -285) + arc(0, 0, 43, -285, 0), colour)
