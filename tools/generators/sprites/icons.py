"""Currencies, controls, menu features, shop packs and missions."""

from .abilities import rapid_fire
from .motifs import *
from .painter import flat, line, pictures, place, solid, tube
from .palette import *
from .shapes import arc, box, circle, ellipse, mirrored, polar, rounded
from .turrets import classic, turret

TOKENS = ("damage", "fire_rate", "health")
CHESTS = {"wood": (WOOD, STEEL), "silver": (BLUE, SNOW), "gold": (RED, GOLD), "epic": (VIOLET, GOLD)}


def gear():
    tooth = ((36, -17), (50, -11), (50, 11), (36, 17))
    teeth = [polar(radius, 45 * i + offset) for i in range(8) for radius, offset in tooth]
    return solid(rounded(teeth), SNOW) + solid(circle(0, 0, 16), RAISED)


def lock():
    return (tube("M-22 0 L-22 -20 C-22 -50 22 -50 22 -20 L22 0", STEEL, 12) + solid(box(0, 19, 80, 62, 13), GOLD)
            + flat(circle(0, 13, 9), INK) + line("0 15 0 32", INK, 8))


def speaker():
    return solid(rounded("-48 -18 -26 -18 4 -44 4 44 -26 18 -48 18", 6), SNOW)


def struck_out(drawing):
    return place(drawing, scale=0.72) + tube(arc(0, 0, 48, 0, 360), RED, 11) + tube("-33 -33 33 33", RED, 11)


def controls():
    chevron = solid(rounded("-14 -48 34 0 -14 48 -34 28 -6 0 -34 -28", 8), SNOW)
    disc = solid(circle(0, 0, 50), BLUE)
    note = solid(ellipse(0, 0, 17, 14), SNOW)
    buzz = tube("40 -24 48 -12 40 0 48 12 40 24", GOLD, 6)
    half_swap = place(solid(rounded("0 -48 28 -14 11 -14 11 38 -11 38 -11 -14 -28 -14", 5), SNOW), 6, -23, 1, 90)
    ads = (line("-38 15 -28 -15 -18 15", PANEL, 7) + line("-33 7 -23 7", PANEL, 6)
           + line("M-7 -15 L-7 15 C18 17 18 -17 -7 -15", PANEL, 7)
           + line("M38 -12 C22 -22 16 -3 29 0 C44 4 36 22 21 12", PANEL, 7))
    return {
        "pause": pile(solid(box(0, 0, 28, 88, 9), SNOW), [(-22, 0), (22, 0)]),
        "play": solid(PLAY, SNOW),
        "speed": pile(solid(PLAY, SNOW), [(20, 0, 0.8), (-24, 0, 0.8)]),
        "skip": place(solid(PLAY, SNOW), -12, 0, 0.9) + solid(box(36, 0, 20, 78, 7), SNOW),
        "swap": half_swap + place(half_swap, turn=180),
        "settings": gear(),
        "close": tube("-36 -36 36 36", SNOW, 25) + tube("36 -36 -36 36", SNOW, 25),
        "check": check(),
        "lock": lock(),
        "plus": solid(PLUS, SNOW),
        "arrow_right": chevron,
        "arrow_left": place(chevron, flip=True),
        "arrow_up": up(),
        "arrow_down": place(solid(ARROW, RED), turn=180),
        "info": disc + flat(circle(0, -23, 8.5), WHITE) + line("0 -2 0 26", WHITE, 15),
        "question": (disc + line("M-15 -14 C-14 -34 18 -33 16 -13 C15 -3 0 -3 0 8", WHITE, 12)
                     + flat(circle(0, 27, 7.5), WHITE)),
        "warning": (solid(rounded("0 -52 56 44 -56 44", 14), GOLD) + line("0 -16 0 10", INK, 11)
                    + flat(circle(0, 27, 6.5), INK)),
        "video": video(),
        "no_ads": place(solid(box(0, 0, 104, 68, 14), SNOW) + ads, scale=0.78)
                  + tube(arc(0, 0, 52, 0, 360), RED, 10) + line("-36 -36 36 36", RED, 8),
        "sound": speaker() + tube(arc(4, 0, 20, 50, 130), BLUE, 8) + tube(arc(4, 0, 41, 45, 135), BLUE, 8),
        "sound_off": struck_out(speaker()),
        "music": tube("-16 30 -16 -32 38 -42 38 20", SNOW, 10) + tube("-14 -22 36 -32", SNOW, 12)
                 + pile(note, [(-28, 33), (26, 23)]),
        "vibration": solid(box(0, 0, 54, 94, 11), SNOW) + solid(box(0, -4, 36, 62), BLUE) + buzz + place(buzz, flip=True),
        "privacy": solid(mirrored("M0 -50 Q20 -36 43 -36 C46 6 32 36 0 52"), BLUE) + place(check(WHITE), scale=0.5),
        "rotate": turning_arrow(),
        "home": solid(rounded("0 -48 54 2 37 2 37 44 12 44 12 14 -12 14 -12 44 -37 44 -37 2 -54 2", 5), SNOW),
    }


def clipboard():
    row = line("-24 0 -18 6 -9 -6", darker(GREEN, 0.15), 6) + line("2 1 23 1", STEEL, 6)
    return (solid(box(0, 3, 84, 98, 11), WOOD) + solid(box(0, 5, 66, 78, 5), SNOW) + solid(box(0, -42, 40, 18, 7), STEEL)
            + pile(row, [(0, -16), (0, 6), (0, 28)]))


def compass():
    needle = solid("0 -30 11 0 -11 0", RED) + solid("0 30 11 0 -11 0", BLUE)
    return solid(circle(0, -52, 10), GOLD) + solid(circle(0, 0, 48), GOLD) + solid(circle(0, 0, 35), SNOW) + place(
        needle, turn=40)


def treasure_map():
    return (solid(rounded("-50 -34 -17 -43 17 -34 50 -43 50 34 17 43 -17 34 -50 43"), SAND)
            + flat("-17 -41 17 -32 17 41 -17 32", WOOD, 0.3) + line("M-35 24 C-30 -14 -4 34 10 2", WOOD, 5)
            + line("17 -22 37 -2", RED, 8) + line("37 -22 17 -2", RED, 8))


def rocket():
    fin = solid(rounded("16 2 38 26 38 42 14 30"), RED)
    hull = solid(mirrored("M0 -60 C28 -38 28 4 18 32 L0 32"), SNOW)
    nose = solid(mirrored("M0 -60 Q13 -50 19 -33 L0 -33"), RED)
    return place(place(flame(), 0, 46, 0.4, 180) + fin + place(fin, flip=True) + hull + nose
                 + solid(circle(0, -10, 12), BLUE), turn=40)


def hourglass():
    glass = solid(mirrored("M0 -40 L30 -40 C30 -14 8 -10 8 0 C8 10 30 14 30 40 L0 40"), "#D5F0FF")
    sand = flat(mirrored("M0 -22 L19 -22 Q12 -12 0 -3"), ORANGE) + flat(mirrored("M0 14 Q22 22 24 38 L0 38"), ORANGE)
    return glass + sand + pile(solid(box(0, 0, 78, 15, 7), GOLD), [(0, -44), (0, 44)])


def shop():
    stripes = [part for i in range(5) for part in solid(
        f"M{-42 + 16.8 * i} -42 L{-25.2 + 16.8 * i} -42 L{-33 + 22 * i} -10 C{-33 + 22 * i} 6 {-55 + 22 * i} 6 "
        f"{-55 + 22 * i} -10", SNOW if i % 2 else RED)]
    return (solid(box(0, 18, 88, 58, 6), SAND) + solid(box(22, 28, 24, 38), WOOD) + solid(box(-17, 22, 34, 24), BLUE)
            + stripes)


def trophy():
    handle = tube("M28 -34 C60 -40 52 2 20 4", GOLD, 8)
    cup = solid(mirrored("M0 -46 L34 -46 C36 -8 24 10 8 16 L10 34 L0 34"), GOLD)
    return handle + place(handle, flip=True) + cup + solid(box(0, 40, 58, 18, 5), WOOD) + place(
        flat(STAR, WHITE), 0, -18, 0.28)


def booster():
    return solid(circle(0, 0, 50), VIOLET) + place(bolt(), scale=0.92)


def features():
    small_turret = turret(classic, "Common")
    return {
        "clock": clock(), "calendar": calendar(), "gift": gift(), "missions": clipboard(),
        "expedition_short": compass(), "expedition_medium": treasure_map(), "expedition_long": rocket(),
        "idle": badged(hourglass(), token("damage"), 0.46), "vip": crown(),
        "tab_shop": shop(), "tab_world": island(), "tab_turret": small_turret, "tab_booster": flask(GEM),
        "booster": booster(), "heart": heart(), "revive": badged(heart(), solid(PLUS, GREEN), 0.56),
        "skull": skull(), "enemy": enemy(), "star": solid(STAR, GOLD), "star_empty": solid(STAR, SLATE),
        "trophy": trophy(), "ammo_box": ammo_box(), "bullet": place(bullet(), turn=45),
        "damage": sword(), "fire_rate": rapid_fire(),
        "bonus_damage": burst(RED) + place(sword(), scale=0.8),
        "bonus_fire_rate": burst(BLUE) + place(bolt(), scale=0.85),
        "bonus_tokens": burst(GOLD) + place(all_tokens(), scale=0.78),
        "bonus_ammo": burst(GREEN) + place(ammo_box(), scale=0.7),
        "mission_kill": place(enemy(), -6, -4) + place(crosshair(SNOW), 28, 26, 0.58),
        "mission_wave": badged(tube("-36 50 -36 -46", STEEL, 8) + solid(
            "M-32 -44 C-6 -58 16 -28 46 -42 L46 8 C16 22 -6 -8 -32 6", RED), check()),
        "mission_run": solid(circle(0, 0, 50), GREEN) + place(solid(PLAY, WHITE), 3, 0, 0.6),
        "mission_upgrade": small_turret + place(up(), 44, 36, 0.56),
        "mission_video": badged(video(), solid(STAR, GOLD)),
        "mission_merge": place(ammo_box(), -22, -18, 0.66) + place(ammo_box(GREEN), 16, 14, 0.76)
                         + place(solid(PLUS, GOLD), -32, 34, 0.4),
        "mission_booster": badged(booster(), check()), "mission_gems": badged(gem(), check()),
        "mission_expedition": badged(treasure_map(), compass()), "mission_daily": badged(calendar(), check()),
        "mission_time": badged(clock(), check()),
    } | {f"element_{name}": emblem for name, (emblem, _) in ELEMENTS.items()}


def currencies():
    return {f"token_{kind}": token(kind) for kind in TOKENS} | {
        "token_all": all_tokens(), "gem": gem(), "ticket": ticket(), "money": money(), "daily_xp": daily_xp()}


def chests():
    coins = heap(solid(circle(0, 0, 44), GOLD))
    drawings = {}
    for grade, colours in CHESTS.items():
        drawings[f"chest_{grade}"] = chest(*colours)
        drawings[f"chest_{grade}_open"] = chest(*colours, coins)
    return drawings


def packs():
    def trio(item):
        return pile(item, [(-27, 12, 0.6, -18), (28, 12, 0.6, 18), (0, -2, 0.82, 0)])

    def spill(item):
        return pile(item, [(-48, 40, 0.34, -20), (48, 40, 0.36, 18), (24, 47, 0.27, -8)])

    def fan(count):
        return pile(ticket(), [(0, 13 * i, 1, 12 * i - 6 * count + 10) for i in range(count)])

    drawings = {
        "pack_gems_1": place(gem(), 26, 16, 0.55, 18) + place(gem(), -10, 0, 0.85, -10),
        "pack_gems_2": place(heap(gem(), 0.42), 0, 14) + pile(gem(), [(-17, 24, 0.44, -8), (19, 24, 0.44, 10)]),
        "pack_gems_3": sack(WOOD, heap(gem())) + place(gem(), 0, 27, 0.38),
        "pack_gems_4": chest(*CHESTS["wood"], heap(gem())),
        "pack_gems_5": chest(*CHESTS["gold"], heap(gem(), 0.42)) + spill(gem()),
        "pack_gems_6": chest(*CHESTS["epic"], place(gem(), 0, -42, 0.7) + heap(gem(), 0.44)) + spill(gem())
                       + pile(gem(), [(-24, 47, 0.3, 12), (-58, 18, 0.26, -30), (58, 16, 0.26, 30)]),
        "pack_tickets_1": fan(2), "pack_tickets_2": fan(4),
        "pack_tickets_3": chest(*CHESTS["silver"], place(fan(3), 0, -36, 0.7)) + spill(ticket()),
        "pack_boosters_1": trio(booster()),
        "pack_boosters_2": chest(*CHESTS["silver"], place(trio(booster()), 0, -22, 0.85)),
        "pack_starter": gift(BLUE) + place(gem(), -42, 34, 0.46, -14) + place(ticket(), 40, 36, 0.48),
        "pack_world": island() + place(gift(), 36, 36, 0.5) + place(gem(), -36, 38, 0.38, -14),
        "bonus_comeback": burst(GOLD, 12) + place(rocket(), scale=0.8),
        "bonus_better_box": badged(ammo_box(GEM), up()),
    }
    for kind in TOKENS:
        drawings[f"pack_{kind}_1"] = trio(token(kind))
        drawings[f"pack_{kind}_2"] = sack(WOOD, heap(token(kind))) + place(token(kind), 0, 27, 0.36)
    return drawings


def boxes():
    """The tiers that an offer can give, told apart by their number of stars."""
    colours = {3: GEM, 4: ORANGE, 5: RED, 6: VIOLET, 7: GOLD, 8: ICE}

    def stars(count):
        return pile(solid(STAR, GOLD), [(16 * i - 8 * (count - 1), 44, 0.24) for i in range(count)])

    return pictures({f"tier_{tier}": place(ammo_box(colour), 0, -8, 0.9) + stars(tier - 2)
                     for tier, colour in colours.items()}, 320)


def sprites():
    return pictures(controls() | currencies() | features()) | pictures(chests() | packs(), 320)
