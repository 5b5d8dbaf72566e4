#!/usr/bin/env python3
"""Photographs the game's screens, popups and worlds by playing it through boltrush-drive.

A tour is one session from a prepared save. Its pictures are written as OUTPUT/<shape>-<name>.png, or with --banner as
OUTPUT/<shape>-banner<height>-<name>.png.
"""

import argparse
import concurrent.futures
import dataclasses
import json
import pathlib
import re
import sys
import tempfile

from drive.client import PROGRAM, Driver, Failure

ROOT = pathlib.Path(__file__).resolve().parent.parent
SHAPES = {"phone": "540x1170", "tablet": "768x1024", "tall": "504x1176"}  # 9:19.5, 3:4 and 9:21
ALL_SHAPES = tuple(SHAPES)
BANNERS = {"smallest": 1, "tallest": 1050}  # what a device profile allows: above 0 and up to 1050 canvas units
TUTORIAL_DONE = 19
PATIENCE_SECONDS = 90
SEEK_DRAGS = 8
LARGEST = 9999999
ARSENAL = ["Freeze Rare", "Classic Common", "Fire Epic", "Sniper Rare", "Poison Common", "Riffle Epic",
           "Electric Epic", "MultiTarget Epic", "RiffleFire Epic", "Piercing Rare", "RiffleFreeze Epic"]


@dataclasses.dataclass
class Tour:
    name: str
    script: str  # commands for Session.perform, parted by semicolons
    save: dict = dataclasses.field(default_factory=dict)
    switches: dict = dataclasses.field(default_factory=dict)
    device: dict = dataclasses.field(default_factory=dict)
    purchases: dict = dataclasses.field(default_factory=dict)
    shapes: tuple = ("phone",)
    settle: float = 3  # seconds from the launch to the first command
    preferences: dict = dataclasses.field(default_factory=dict)
    owned: tuple = ()  # products of the store, by the end of their SKU


def xml(value):
    """A dict is a set of elements; a list repeats the element that holds it."""
    if not isinstance(value, dict):
        return str(value)
    return "".join(f"<{name}>{xml(item)}</{name}>"
                   for name, items in value.items()
                   for item in (items if isinstance(items, list) else [items]))


def turrets(kinds, level):
    """Owns the turrets given as "Model Rarity" and equips the first three."""
    types = [dict(zip(("model", "rarity"), kind.split())) for kind in kinds]
    levels = {"damageLevel": level, "fireRateLevel": level, "healthLevel": level, "currentHealth": 15 + 50 * level}
    return {"turretsOwned": {"ValueTupleOfTurretTypeTurretSaveData": [{"Item1": t, "Item2": levels} for t in types]},
            "turretsEquiped": {"TurretType": types[:3]}}


def boosters(quantity):
    kinds = ["FreezeAll", "NukeAll", "PoisonAll", "BoostDamage"]
    owned = [{"Item1": kind, "Item2": {"type": kind, "quantity": quantity}} for kind in kinds]
    return {"boostersOwned": {"ValueTupleOfBoosterTypeBoosterSaveData": owned},
            "boostersEquiped": {"BoosterType": kinds[:2]}}


def veteran(world, tokens=1840, gems=320, tickets=4, level=3):
    """A player in the menu who has reached `world`."""
    squad = ARSENAL[world - 1:] + ARSENAL[:world - 1]
    # Each world up to `world` has been tried, as the game asks of a save that has reached it.
    attempts = [{"world": index, "attempt": 9} for index in range(world)]
    return {"currentChapterNumber": world, "bestChapterWave": {"chapter": world, "wave": 16}, "runCount": 9,
            "worldAttemptsDictionary": {"dic": {"WorldAttempt": attempts}},
            "tokenDamage": tokens, "tokenFireRate": tokens * 2 // 3, "tokenHealth": tokens // 2, "gems": gems,
            "tickets": tickets, "firstNaturalDeath": "true", **turrets(squad, level), **boosters(tickets)}


def in_run(wave, money=240):
    """What makes a save resume at the start of `wave`."""
    return {"currentWave": wave, "currentWaveTimer": 0.01, "money": money, "currentSpawnIndex": 9,
            "currentAmmoBoxPrice": 145}


def run_tokens(amount):
    return {f"token{kind}_CurrentRun": amount for kind in ("Damage", "FireRate", "Health")}


def filled_board():
    boxes = [(4, 0, 8), (2, 0, 4), (5, 2, 3), (4, 2, 2), (2, 2, 1), (0, 0, 0), (2, 3, 0)]
    return {"gridData": {"GridObjectDatas": {"GridObjectData": [
                {"X": x, "Y": y, "Type": "BaseButton", "Tier": tier} for x, y, tier in boxes]}},
            "slotDatas": {"SlotData": [{"Type": "BaseButton", "Tier": tier} for tier in (1, 0, -1)]}}


def world_tour(world):
    return Tour(f"world-{world}", f"wait 10; shot world-{world}",
                {**veteran(world, level=world - 1), **in_run(9), **filled_board()},
                shapes=ALL_SHAPES if world == 1 else ("phone",))


def tutorial_step(step):
    """Reaches the step as the automatic player would, but for a first drop beside the right tile, which shows step 2,
    and for the offer that comes before the gift of step 12."""
    reach = {0: "", 2: "wait 1; drag TraySlot1 'X:3, Y:1'; wait 2; expect save.progression.onboardingStep == 2;",
             12: "autoplay 900 until save.progression.onboardingStep >= 12; wait 1; tap StarterPackPopup/SafeArea/Panel/NoThanks;"
                 "wait 2;",
             13: "wait 4; tap FirstBoosterPopup/SafeArea/Panel/Continue;"}
    default = f"autoplay 900 until save.progression.onboardingStep >= {step};"
    return reach.get(step, default) + f"shot tutorial-{step};"


def menu_script(name):
    return (f"shot {name}; tap TurretsTab; shot {name}-turrets; tap Fire_Epic/Anchor/Card;"
            f"tap SelectedTurret/Anchor/Actions/Info; shot {name}-upgrades; tap UpgradePopup/Panel/Close;"
            f"tap OpenBoosters; shot {name}-boosters; tap ShopTab; shot {name}-shop")


RICHEST = veteran(10, tokens=LARGEST, gems=LARGEST, tickets=999, level=59)  # the dearest upgrades cost seven digits
LATE_LOSS = {**veteran(10), **turrets(["Classic Common"], 0), **in_run(9), **run_tokens(LARGEST // 10)}
LAST_SEEN = {"lastRecordedTime": "2026-01-04T10:00:00"}
EVERY_ABILITY = {f"{name}UpgradeIndex": 1 for name in """
    piercingShot bouncingShot multipleShot freezingShot burningShot electricShot poisonShot freezingDeath burningDeath
    electricDeath poisonDeath bulletDeath vampireShot criticalShot splitShot instakillShot attackBoost fireRateBoost
    healthBoost boxesBoost tokenBoost berserkerAttack berserkerSpeed slowDebuff""".split()}
NO_ADS = {"removeAdsProductPurchased": "true"}
# Missions drawn on the tours' date, so that the day's experience is kept.
TODAYS_MISSIONS = {"DailyMissionsSave": json.dumps({"previousMissions": [], "todayMissionsDateTicks": 639032040006769231,
                                                    "currentMissions": ["DailyMissions_PlayMinutes_10",
                                                                        "DailyMissions_DefeatEnemies_300"]})}

# A player of the tutorial who has equipped the Nuke, and is to try it in the second world's first run.
NUKE_TO_TRY = {"onboardingStep": 14, "runCount": 2,
               "worldAttemptsDictionary": {"dic": {"WorldAttempt": {"world": 0, "attempt": 2}}},
               "boostersOwned": {"ValueTupleOfBoosterTypeBoosterSaveData": [
                   {"Item1": "NukeAll", "Item2": {"type": "NukeAll", "quantity": 1}}]},
               "boostersEquiped": {"BoosterType": ["NukeAll", "None"]}}

TOURS = [
    # The pictures in docs/images are these at half size, without the strip kept for the banner.
    Tour("readme-run", "wait 11; shot readme-run", {**veteran(2, level=0), **in_run(8), **filled_board()},
         purchases=NO_ADS),
    Tour("readme-boss", "wait 17; shot readme-boss", {**veteran(7, level=3), **in_run(14, 1260), **filled_board()},
         purchases=NO_ADS),
    Tour("readme-menu", "shot readme-menu; tap TurretsTab; shot readme-upgrades", veteran(10), purchases=NO_ADS),
    *map(world_tour, range(1, 11)),
    Tour("menu", menu_script("menu"), veteran(2), shapes=ALL_SHAPES),
    Tour("islands", ";".join(f"shot island-{world}; tap PreviousWorld" for world in range(10, 1, -1)) + ";shot island-1",
         veteran(10)),
    Tour("locked-island", "tap NextWorld; shot locked-island", veteran(2)),
    Tour("popups", "tap Settings; shot settings; tap SettingsPopup/Panel/Close;"
         "tap World3/Drops; shot drops; tap Drops3/Panel/Close; tap RemoveAdsButton; shot remove-ads;"
         "tap RemoveAdsPopup/Panel/Close; tap VipButton; shot vip", veteran(3), {"SFX_ENABLED": True}),
    Tour("daily", "tap DailyRewardButton; shot daily", veteran(3)),
    Tour("missions", "tap MissionsButton; shot missions", veteran(3)),
    Tour("mission-chest", "tap MissionsButton; await ChestReward/Panel/Content/Collect; shot mission-chest",
         {**veteran(3), "dailyXP": 100}, preferences=TODAYS_MISSIONS),
    Tour("loading", "snap loading", settle=0.03, shapes=ALL_SHAPES),
    Tour("debug", "tap DebugOverlay/Tools/Debug; shot debug", veteran(3), device={"developmentBuild": True}),
    Tour("expeditions", "tap ExpeditionsButton; shot expeditions; tap ShortExpedition/Actions/Launch;"
         "shot expedition-away; skip 1; wait 2; tap ShortExpedition/Actions/Claim; shot expedition-reward", veteran(3)),
    Tour("idle", "shot idle", {**veteran(3), **LAST_SEEN}, {"RV_COMEBACK_TOKENS": True}),
    Tour("shop", "tap ShopTab; tap StarterPack; shot store-sheet; tap Sheet/Pay; wait 1; shot purchase", veteran(3)),
    Tour("shelves", "tap ShopTab;" + "".join(f"drag ShopList 0.5,0.05; shot shop-{page};" for page in (2, 3, 4)),
         veteran(3)),
    Tour("consent", "shot consent", device={"region": "FR"}, shapes=ALL_SHAPES),
    Tour("pause", "await Pause; tap Pause; shot pause; tap PowerUp1; shot power-up-detail; tap CloseDetail;"
         "tap Quit; shot quit", {**veteran(3), **in_run(2), **EVERY_ABILITY, **run_tokens(LARGEST)}),
    Tour("run-start", "tap Play; wait 2; shot run-start"),
    Tour("video", "tap FreeBox; shot video", {**veteran(1, tickets=0), **in_run(1)}, device={"ads": "show"}),
    Tour("comeback", "shot comeback", {**veteran(3), **in_run(2), **LAST_SEEN}, {"RV_COMEBACK_BOOST": True}),
    Tour("free-booster", "await Pause; tap BoosterButton1; shot free-booster",
         {**in_run(1), **boosters(0), "boostersEquiped": {"BoosterType": ["FreezeAll", "None"]}}, {"RV_BOOSTER_OFFER": True}),
    Tour("better-box", "tap Play; wait 1; shot better-box",
         {"worldAttemptsDictionary": {"dic": {"WorldAttempt": {"world": 0, "attempt": 3}}}},
         {"RV_BETTER_STARTING_BOX": True}),
    Tour("defeat", "await ReviveOffer/Panel/Content/Accept; shot revive; await Results/Payout/Claim; shot defeat;"
         "tap Results/Payout/Claim; wait 3; shot menu-after-run", LATE_LOSS, shapes=ALL_SHAPES),
    Tour("victory", "await Collect; shot chest; tap Collect; await Results/Payout/Claim; shot victory;"
         "tap Results/Payout/Claim; wait 3; shot new-world; tap NewWorldPopup/Panel/Continue; shot world-pack;"
         "tap WorldPackPopup/SafeArea/Panel/NoThanks; shot after-world-pack",
         {**veteran(1, level=40), "bestChapterWave": {"chapter": 1, "wave": 9}, **in_run(10), **filled_board(),
          **run_tokens(240)}),
    Tour("rating", "tap TurretsTab; shot rating", {"onboardingStep": 10}),
    Tour("first-booster", "autoplay 900 until save.progression.onboardingStep >= 12; wait 1;"
         "tap StarterPackPopup/SafeArea/Panel/NoThanks; wait 2; shot first-booster",
         {"onboardingStep": 0}),
    Tour("booster-recap", "tap ShopTab; seek Boosters3 ShopList; await CollectBoosters;"
         "shot booster-recap", veteran(3)),
    Tour("gauge", "await Results/Payout/Claim; shot gauge", LATE_LOSS, {"NEW_TOKEN_MULTIPLIER_RV": True}),
    Tour("timed-boost", "await DamageBoost/Pivot/Offer; shot timed-boost",
         {**veteran(3, level=2), **in_run(9), **filled_board()}, {"RV_TIMED_TOKEN_DROP_RATE_BOOST": True}),
    Tour("vip-gift", "tap VipButton; tap VipWeekly; await VipGift/Panel/Content/Collect; shot vip-gift", veteran(3),
         device={"store": "buy"}),
    Tour("abilities", "await Card1; shot abilities", {**veteran(1, level=30), **in_run(1), **filled_board()},
         shapes=ALL_SHAPES),
    Tour("two-abilities", "await Card1; shot two-abilities; tap Card1; shot second-ability",
         {**veteran(1, level=30), **in_run(1), **filled_board()}, owned=("others_powerup_choice_run_bonus",)),
    Tour("turret-revive", "await ReviveTurret; shot turret-revive", {**veteran(10, level=0), **in_run(9)},
         {"RV_REVIVE_INDIVIDUAL_TURRET": True}),
    Tour("largest-menu", menu_script("largest"), RICHEST),
    Tour("largest-run", "wait 5; shot largest-run",
         {**RICHEST, **in_run(10, LARGEST), **filled_board(), "currentAmmoBoxPrice": 99999}),
    Tour("tutorial", "".join(map(tutorial_step, range(TUTORIAL_DONE + 1))), {"onboardingStep": 0}),
    Tour("buy-upgrade", "wait 4; shot buy-upgrade", {"onboardingStep": 9, **run_tokens(0), "tokenDamage": 40,
                                                      "tokenFireRate": 40, "tokenHealth": 40}, shapes=ALL_SHAPES),
    # The invitation to the shop after the run with the first booster, which waits for the offer before it, and the shop
    # that it opens, also scrolled on.
    Tour("shop-invitation", "tap PlayRow/Play; await Guide/Lifted/BoosterButton1; tap Guide/Lifted/BoosterButton1;"
         "autoplay 900 until save.progression.onboardingStep >= 16; await Results/Payout/Claim;"
         "tap Results/Payout/Claim; wait 3; shot shop-invitation-offer; tap StarterPackPopup/SafeArea/Panel/NoThanks; wait 2;"
         "shot shop-invitation; tap Lifted/ShopTab; wait 1; shot leave-shop;"
         "drag ShopList 0.5,0.3; wait 1; shot leave-shop-scrolled", NUKE_TO_TRY, shapes=ALL_SHAPES),
    # The hint of the first booster, once the big wave has come; the tutorial's own step 14 is taken in the menu.
    Tour("nuke-hint", "tap PlayRow/Play; await Guide/Lifted/BoosterButton1; shot nuke-hint", NUKE_TO_TRY,
         shapes=ALL_SHAPES),
]


class Session(Driver):
    """A tour's launch of the driver, on the prepared save in folder."""

    def __init__(self, programs, folder, shape, picture_prefix, log):
        super().__init__(programs, "--data-dir", folder, "--assets", folder, "--device", folder / "device.json",
                         "--seed", "1", "--date", "2026-01-05T10:00:00", "--size", SHAPES[shape], log=log)
        self.picture_prefix = picture_prefix

    def perform(self, command):
        """A driver command, `await CONTROL`, `seek CONTROL LIST` or `shot NAME`. Taps and shots let the screen
        settle."""
        verb, _, argument = command.partition(" ")
        if verb == "await":
            self.await_control("/" + argument, PATIENCE_SECONDS)
        elif verb == "seek":  # drags the list up, from its middle, until the control can be tapped, and taps it
            control, scroller = argument.split()
            for _ in range(SEEK_DRAGS):
                try:
                    return self.perform(f"tap {control}")
                except Failure:
                    self.send(f"drag {scroller} 0.5,0.05", "wait 1")
            self.perform(f"tap {control}")
        elif verb in ("shot", "snap"):  # a snap takes what is there, without letting it settle
            if verb == "shot":
                self.send("wait 1")
            self.send(f'shot "{self.picture_prefix}{argument}.png"')
        else:
            self.send(command)
            if verb == "tap":
                self.send("wait 0.7")


def prepare(tour, folder):
    (folder / "Save.s").write_text(xml({"SaveContainer": {
        "appVersion": "0.14", "progression": {"onboardingStep": TUTORIAL_DONE, **tour.save}, "iAP": tour.purchases}}))
    (folder / "device.json").write_text(json.dumps({"ads": "complete", **tour.device}))
    preferences = dict(tour.preferences)
    if "gridData" in tour.save:
        preferences |= dict.fromkeys(("AreaWest", "AreaCorner", "AreaNorth"), 1)
    if preferences:
        (folder / "preferences.json").write_text(json.dumps(preferences))
    if tour.owned:
        receipts = {f"zar.uvevarozid.studio.boltrush.{product}": "2030-01-01T00:00:00Z" for product in tour.owned}
        (folder / "store.json").write_text(json.dumps(receipts))
    (folder / "LiveOps").mkdir()
    (folder / "LiveOps/default-response-data.json").write_text(
        json.dumps({"ConfigGroups": [{"Id": "general", "Config": tour.switches}]}))


def take(tour, shape, banner, programs, output):
    """Plays the tour, with the profile's banner or one of that height. Returns what went wrong, or None."""
    if banner is not None:
        tour = dataclasses.replace(tour, device={**tour.device, "bannerHeight": banner})
        shape = f"{shape}-banner{banner:g}"
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        prepare(tour, folder)
        size = shape.split("-")[0]
        with Session(programs, folder, size, output / f"{shape}-", output / f"{shape}-{tour.name}.log") as session:
            try:
                for command in filter(None, map(str.strip, f"wait {tour.settle}; {tour.script}".split(";"))):
                    session.perform(command)
                session.quit(60)
            except Failure as error:
                return f"{shape}-{tour.name}: {error}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tours", nargs="?", default="", help="takes only the <shape>-<tour> that match this pattern")
    parser.add_argument("--bin", type=pathlib.Path, default=ROOT / "build/bin", help="the folder of boltrush-drive")
    parser.add_argument("--output", type=pathlib.Path, default=ROOT / "build/screenshots")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--banner", action="append", type=float, metavar="HEIGHT", default=[],
                        help="takes each tour with a banner of this height in place of the profile's; the smallest and the "
                             f"tallest allowed are {BANNERS['smallest']:g} and {BANNERS['tallest']:g}; may be repeated")
    parser.add_argument("--all-shapes", action="store_true", help="takes every tour at all three shapes")
    options = parser.parse_args()

    if not (options.bin / PROGRAM).exists():
        parser.error(f"{options.bin / PROGRAM} is missing: run ./check build")
    chosen = [(tour, shape, banner) for tour in TOURS for shape in (ALL_SHAPES if options.all_shapes else tour.shapes)
              for banner in options.banner or [None] if re.search(options.tours, f"{shape}-{tour.name}")]
    if not chosen:
        parser.error("no tour matches")
    options.output.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        failures = list(filter(None, pool.map(lambda job: take(*job, options.bin, options.output), chosen)))
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(chosen) - len(failures)} of {len(chosen)} tours finished; the pictures are in {options.output}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
