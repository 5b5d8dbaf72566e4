"""Power-ups and boosters, named as the members of PowerUpTypes and BoosterType."""

from .motifs import *
from .painter import flat, glow, line, pictures, place, solid, tube
from .palette import *
from .shapes import box, circle, rounded, star

ELEMENT_ADJECTIVES = {"freeze": "freezing", "fire": "burning", "electric": "electric", "poison": "poison"}


def rapid_fire():
    shot = tube("-76 -8 -58 -8", ICE, 8) + tube("-88 10 -58 10", ICE, 8) + place(bullet(BLUE), turn=90)
    return place(shot, 4, -24, 0.72, -14) + place(shot, 20, 20, 0.72, -14)


def snail():
    body = solid("M-52 40 Q-30 22 18 22 L20 -6 C22 -26 52 -26 52 -4 C54 26 46 42 26 42 L-52 42", TOXIC)
    spiral = line("M-12 2 C-20 0 -18 -12 -8 -12 C8 -10 8 16 -12 17 C-28 16 -34 0 -28 -12", darker(BLUE, 0.6), 5)
    return (tube("30 -16 26 -36", TOXIC, 5) + tube("43 -16 49 -35", TOXIC, 5) + body + solid(circle(-12, 0, 34), BLUE)
            + spiral + flat(circle(40, -5, 4.5), INK))


def berserker(badge):
    horn = solid("M22 -26 Q40 -30 40 -54 Q62 -26 36 -4", CREAM)
    eye = flat(rounded("6 -2 29 -15 26 5 10 6", 2), CREAM)
    face = horn + place(horn, flip=True) + solid(box(0, 2, 80, 76, 28), RED) + eye + place(eye, flip=True)
    return badged(face + solid(box(-2, 22, 36, 12), WHITE), badge, 0.56)


def power_ups():
    flying = place(bullet(), turn=45)
    target = solid(circle(0, 0, 40), RED) + flat(circle(0, 0, 27), WHITE) + flat(circle(0, 0, 15), RED)
    fang = solid(rounded("-11 0 11 0 0 34"), WHITE)
    drawings = {
        "piercingShot": place(target, -8, 8) + tube("-48 48 14 -14", CREAM, 9) + place(flying, 28, -28, 0.62),
        "bouncingShot": (solid(box(-12, 44, 66, 14), SLATE) + tube("-48 -20 -14 30 10 -2", ICE, 10)
                         + place(bullet(), 26, -24, 0.66, 36)),
        "multipleShot": pile(bullet(), [(-35, 8, 0.7, -24), (35, 8, 0.7, 24), (0, -6, 0.88, 0)]),
        "bulletDeath": ring_of(bullet(), 8, 41, 0.33) + place(skull(), scale=0.56),
        "vampireShot": (solid(HEART, "#C42E6B") + flat(box(0, -2, 62, 10, 5), INK) + pile(fang, [(-17, -3), (17, -3)])),
        "criticalShot": (burst(RED, 8) + solid(rounded("-12 -32 12 -32 7 10 -7 10", 5), CREAM)
                         + solid(circle(0, 24, 9), CREAM)),
        "splitShot": (tube("0 52 0 22 -18 -2", ICE, 11) + tube("0 22 18 -2", ICE, 11)
                      + pile(bullet(), [(-30, -20, 0.58, -34), (30, -20, 0.58, 34)])),
        "slowDebuff": snail(),
        "instakillShot": place(crosshair(), scale=1.1) + place(skull(), scale=0.58),
        "attackBoost": badged(sword(), up()),
        "fireRateBoost": badged(rapid_fire(), up()),
        "healthBoost": badged(heart(), up()),
        "boxesBoost": badged(ammo_box(), up()),
        "tokenBoost": badged(all_tokens(), up()),
        "berserkerAttack": berserker(sword()),
        "berserkerSpeed": berserker(bolt(BLUE)),
    }
    for element, (emblem, colour) in ELEMENTS.items():
        adjective = ELEMENT_ADJECTIVES[element]
        drawings[f"{adjective}Shot"] = place(emblem, -8, -8, 0.92) + place(bullet(colour), 27, 24, 0.62, 45)
        drawings[f"{adjective}Death"] = badged(burst(colour) + place(skull(), -2, -3, 0.6), emblem, 0.54)
    return pictures(drawings, 256)


def bomb():
    return (tube("M20 -28 Q30 -48 42 -40", CREAM, 6) + place(solid(box(0, 0, 26, 20), STEEL), 17, -24, 1, 35)
            + solid(circle(-6, 10, 40), PANEL) + place(skull(), -6, 11, 0.42)
            + place(solid(star(6, 50, 24), GOLD), 44, -40, 0.36))


def boosters():
    crate = solid(box(0, 0, 42, 42, 8), BLUE) + place(flat(BOLT, WHITE), scale=0.24)
    drawings = {
        "FreezeAll": (snowflake(WHITE), BLUE),
        "PoisonAll": (flask(TOXIC), "#2FA85A"),
        "NukeAll": (bomb(), ORANGE),
        "BoostDamage": (badged(sword(), up()), RED),
        "BoostFireRate": (rapid_fire(), VIOLET),
        "BoostAmmoProduction": (badged(ammo_box(ORANGE), solid(PLUS, GREEN)), "#22C7B8"),
        "FillBoardBoxes": (pile(crate, [(-23, -23), (23, -23), (-23, 23), (23, 23)]), GOLD),
    }
    return pictures({name: solid(circle(0, 0, 58), colour) + glow(0, 0, 50, lighter(colour, 0.6), 0.8)
                     + place(emblem, scale=0.86) for name, (emblem, colour) in drawings.items()}, 256)
