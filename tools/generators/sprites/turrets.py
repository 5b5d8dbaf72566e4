"""Turret portraits: the model decides the gun and its colour, the rarity the trim and the number of pips."""

from .motifs import bolt, crown, flame, flask, pile, snowflake
from .painter import flat, pictures, place, solid
from .palette import *
from .shapes import box, circle, rounded

RARITIES = {"Common": (GREEN, 1), "Rare": ("#3D9BFF", 2), "Epic": ("#F04FE0", 3), "Legendary": (ORANGE, 4)}
FROST = "#7FD8FF"
BLAZE = "#F5503C"
GUNMETAL = "#8490BC"


def barrel(length, width, colour=GUNMETAL, y=0):
    return solid(box(length / 2, y, length, width, 3), colour)


def collar(x, height, colour, y=0, width=11):
    return solid(box(x, y, width, height, 4), colour)


def classic(trim):
    return barrel(54, 24) + collar(54, 33, trim, width=14) + solid(box(-4, 0, 60, 48, 18), "#FFB02E")


def sniper(trim):
    scope = (solid(box(-2, -18, 9, 14, 1), GUNMETAL) + solid(box(0, -28, 42, 13), GUNMETAL) + collar(23, 19, ICE, -28, 9))
    return (barrel(80, 11) + collar(78, 18, trim, width=14) + scope
            + solid(rounded("-34 -16 22 -16 38 -7 38 8 22 18 -34 18", 7), "#8A9E42"))


def rotary(colour, emblem=()):
    def gun(trim):
        barrels = [part for y in (-11, 11, 0) for part in barrel(68, 11, GUNMETAL, y)]
        return (list(emblem) + barrels + collar(56, 40, trim, width=9) + collar(28, 42, darker(colour, 0.15))
                + solid(box(-6, 0, 58, 46, 10), colour))

    return gun


def multi_target(trim):
    gun = barrel(52, 13) + collar(52, 20, trim) + solid(box(2, 0, 50, 26, 10), "#22C7B8")
    return place(gun, -6, -20, 1, -16) + place(gun, 2, 10, 1, 10)


def freeze(trim):
    shard = solid(rounded("0 -32 11 -16 8 8 -8 8 -11 -16", 1), "#DDF7FF")
    crystals = pile(shard, [(-22, -20, 0.75, -28), (8, -22, 0.7, 30), (-7, -26, 1.05, 0)])
    return (crystals + place(shard, 50, 0, 0.9, 90) + barrel(46, 20) + collar(44, 32, trim)
            + solid(rounded("-36 -10 -22 -24 16 -24 30 -10 30 10 16 24 -22 24 -36 10"), FROST))


def fire(trim):
    tank = solid(box(-14, -28, 46, 22, 11), ORANGE) + collar(-14, 25, GUNMETAL, -28, 7)
    return (place(flame(), 69, 0, 0.36, 90) + solid(rounded("20 -9 38 -9 58 -21 58 21 38 9 20 9"), GUNMETAL)
            + collar(32, 27, trim, width=9) + tank + solid(box(-5, 0, 60, 42, 14), BLAZE))


def electric(trim):
    coils = collar(30, 40, ORANGE, width=9) + collar(41, 32, trim, width=9) + collar(52, 24, ORANGE, width=9)
    return (place(bolt("#FFE14D"), -10, -36, 0.36, 20) + barrel(60, 10) + coils + solid(circle(67, 0, 11), "#FFF08A")
            + solid(circle(-4, 0, 28), VIOLET))


def poison(trim):
    return (place(flask(TOXIC), -8, -38, 0.5, 12) + solid(rounded("20 -13 62 -7 62 7 20 13"), GUNMETAL)
            + collar(58, 22, trim) + solid(circle(72, 6, 6), TOXIC) + solid(box(-4, 0, 62, 42, 21), "#4DB83C"))


def piercing(trim):
    rails = solid(rounded("10 -19 58 -19 68 -10 10 -10", 2), trim) + solid(rounded("10 19 58 19 68 10 10 10", 2), trim)
    return (solid(rounded("10 -6 62 -6 90 0 62 6 10 6", 1), SNOW) + rails
            + solid(rounded("-42 -30 -14 -20 20 -20 32 0 20 20 -34 20"), "#CDD6E8"))


def vip(trim):
    return (solid(rounded("10 -15 60 -19 60 19 10 15"), GOLD) + collar(60, 46, CREAM, width=13) + collar(34, 39, RED)
            + solid(box(-5, 0, 64, 52, 24), GOLD) + place(crown(), -8, -40, 0.48))


MODELS = {
    "Classic": classic,
    "Sniper": sniper,
    "Riffle": rotary("#8498BC"),
    "MultiTarget": multi_target,
    "Freeze": freeze,
    "Fire": fire,
    "Electric": electric,
    "Poison": poison,
    "Piercing": piercing,
    "RiffleFreeze": rotary(FROST, place(snowflake("#DDF7FF"), -10, -33, 0.42)),
    "RiffleFire": rotary(BLAZE, place(flame(), -10, -35, 0.42, 15)),
}


def turret(gun, rarity):
    trim, pips = RARITIES[rarity]
    marks = pile(flat(rounded("0 -6 5 0 0 6 -5 0", 1), WHITE), [(13 * i - 6.5 * (pips - 1), 50) for i in range(pips)])
    stand = solid(rounded("-15 8 15 8 25 42 -25 42"), STEEL) + solid(box(0, 50, 82, 21, 9), trim) + marks
    hub = solid(circle(-4, 3, 11), trim) + flat(circle(-4, 3, 4), INK)
    return stand + place(gun(trim) + hub, turn=-24)


def sprites():
    drawings = {f"{model}_{rarity}": turret(gun, rarity)
                for model, gun in MODELS.items() for rarity in ("Common", "Rare", "Epic")}
    return pictures(drawings | {"VIP_Legendary": turret(vip, "Legendary")}, 320)
