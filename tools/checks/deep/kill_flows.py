"""Kills inside each flow that grants or spends, and the comparison of what the player owns at the next start.

A flow is played three ways from one prepared folder and seed: stopped by an orderly quit at its start (`before`),
played whole and quit (`after`), and killed at a random moment inside it, either by the driver's `kill` between frames
or by a SIGKILL at a random instant. After a kill the next start must own exactly `before` or exactly `after`, and
after a kill once the flow has visibly landed, exactly `after`. A flow of several grants or spends, one after another,
also accepts what each of them leaves, whole. A flow that ends a run must be paid at the next start even when the app
quit on its run-end screen, or that screen must come back and be finished by touch: its `before` must keep its promise.
"""
import copy
import dataclasses
import json
import random
import shutil
import threading
import time
from typing import Callable

from harness import Failure, Game, require, write
from screenshots import xml

DEFAULT_DATE = "2026-01-05T10:00:00"
FRAME_RATE = 65
DAY_TICKS = 24 * 3600 * 10**7
# Frames after the last command of a flow, once its counters have landed, before the kill that must find it on disk.
LANDED_FRAMES = 3
PROGRESSION_OWNED = [
    "tokenDamage", "tokenFireRate", "tokenHealth", "gems", "tickets", "freeGemsToday", "turretsOwned", "turretsEquiped",
    "boostersOwned", "boostersEquiped", "dailyXP", "dailyChestClaimed", "expeditionDatas", "lastClaimDate",
    "dailyRewardDayNumber", "lastDailyRewardNumberClaimed", "bestChapterWave", "maxTurretBought"]
# What a run spends inside it, owned while the run lasts.
RUN_OWNED = ["money", "reviveAllRVUsedThisRun"]
# The missions' counters that count time or play go on between any two moments, so only their outcome is compared.
PREFERENCE_OWNED = ("Area", "DailyMissionsSave", "_Claimed", "_Completed", "ClaimDailyReward_EventCounter")


@dataclasses.dataclass
class Flow:
    """`reach(game)` drives a launch to the flow's start; `act(game)` gives the flow's commands from there: a list of
    commands, or a list of such lists, one for each grant or spend that lands on its own."""
    progression: dict = dataclasses.field(default_factory=dict)
    iap: dict = dataclasses.field(default_factory=dict)
    # Remote switches, as the live-ops defaults that come with the assets.
    switches: dict = dataclasses.field(default_factory=dict)
    act: Callable = lambda game: []
    reach: Callable = lambda game: game.send("wait 4")
    date: str = DEFAULT_DATE
    ends_run: bool = False
    # The control that finishes a run-end screen that came back.
    finish: str = "Payout/Claim"
    # A flow that begins with the launch keeps what the launch did unsaved, and then only its end is whole.
    pause_at_start: bool = True
    # For a flow whose start is not whole on disk: what its end must own, so that the check sees the flow happen.
    promise: Callable = None
    # Stored preferences, as an earlier session left them.
    preferences: dict = dataclasses.field(default_factory=dict)
    # Owned numbers that go on changing while the flow plays, and by how much they may differ from a reference.
    drift: dict = dataclasses.field(default_factory=dict)
    # What also belongs to the player in this flow, from RUN_OWNED.
    also_owned: tuple = ()
    # Owned lists whose items are drawn at random, so that a grant made again at the next start draws others: only
    # how many they hold in all is compared.
    drawn: tuple = ()
    # Preferences that a start makes afresh, drawn at random, when the flow's own making of them was cut short, such as
    # a new day's missions, by the record and the prefix of its items' own keys: only the day that the record was made
    # for is compared, and its items not at all.
    remade: dict = dataclasses.field(default_factory=dict)


def owned(save, preferences, flow):
    progression = save["progression"]
    mine = {name: copy.deepcopy(progression[name]) for name in [*PROGRESSION_OWNED, *flow.also_owned]}
    for pair in mine["turretsOwned"]:
        for passing in "currentHealth", "revivedThisRun":
            pair["Item2"].pop(passing, None)
    for pair in mine["boostersOwned"]:
        pair["Item2"].pop("remainingCooldown", None)
    # A gift of the day is the day's, whatever its hour: one that a kill cut short is given at the next start.
    mine["iAP"] = save["iAP"] | {"lastVIPDailyClaimed": save["iAP"]["lastVIPDailyClaimed"][:10]}
    mine |= {key: value for key, value in preferences.items() if any(part in key for part in PREFERENCE_OWNED)}
    for name in flow.drawn:
        mine[name] = sum(pair["Item2"]["quantity"] for pair in mine[name])
    for name, prefix in flow.remade.items():
        mine = {key: value for key, value in mine.items() if not key.startswith(prefix)}
        if name in mine:
            mine[name] = json.loads(mine[name])["todayMissionsDateTicks"] // DAY_TICKS
    return mine


def center(rect):
    return f"{rect[0] + rect[2] / 2:.4f},{rect[1] + rect[3] / 2:.4f}"


def find(game, name, index=0):
    """The middle of the `index`th visible control whose path ends with `name`, as a target of `tap`."""
    found = [control["rect"] for control in game.controls() if control["path"].endswith(name)]
    if len(found) <= index:
        raise Failure(f"no control {name} (number {index}) shows")
    return center(found[index])


def scroll_to(game, name, drags=20):
    """Scrolls the shop until `name` shows whole, and gives its middle."""
    for _ in range(drags):
        for control in game.controls():
            if control["path"].endswith(name) and 0.2 < control["rect"][1] + control["rect"][3] / 2 < 0.8:
                return center(control["rect"])
        game.send("drag 0.5,0.6 0.5,0.45", "wait 1")
    raise Failure(f"the shop shows no {name}")


def finish_run(game, button):
    """A run-end screen that came back is finished as the flow would have."""
    for _ in range(3):
        state = game.send("state")["state"]
        if state != "Fail":
            return
        game.send(f"tap {find(game, button)}", "wait 3")
        for control in game.controls():
            if control["path"].endswith(("/Continue", "/Close")):
                game.send(f"tap {center(control['rect'])}", "wait 1")


def frames_of(commands):
    """The flow's commands cut into steps of at most one frame of waiting, so that a kill can fall between any two."""
    steps = []
    for command in commands:
        word, _, amount = command.partition(" ")
        if word == "wait":
            steps += ["frames 1"] * round(float(amount) * FRAME_RATE)
        elif word == "frames":
            steps += ["frames 1"] * int(amount)
        else:
            steps.append(command)
    return steps


class Trial:
    """One flow from one prepared folder: its references, and its kills."""

    def __init__(self, name, flow, folder, seed):
        self.name, self.flow, self.folder, self.seed = name, flow, folder, seed
        self.template = folder / "template"
        write(self.template / "data/Save.s", xml({"SaveContainer": {
            "appVersion": "0.14", "progression": {"onboardingStep": 19, **flow.progression}, "iAP": flow.iap}}))
        if flow.preferences:
            write(self.template / "data/preferences.json", json.dumps(flow.preferences))
        write(self.template / "assets/LiveOps/default-response-data.json",
              json.dumps({"ConfigGroups": [{"Id": "general", "Config": flow.switches}]}))

    @property
    def only_after(self):
        return not self.flow.pause_at_start

    def launch(self, folder, date=None):
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(self.template, folder)
        return Game(folder, "--seed", self.seed, "--date", date or self.flow.date, patience=120)

    def start(self, folder):
        """A launch at the flow's start, which a pause has saved, and the flow's commands from there, by grant."""
        game = self.launch(folder)
        self.flow.reach(game)
        if self.flow.pause_at_start:
            game.send("pause", "resume", "frames 2")
        commands = self.flow.act(game)
        groups = commands if commands and isinstance(commands[0], list) else [commands]
        return game, [command for group in groups for command in group], groups

    def next_start(self, folder):
        """What the player owns at the next start in this folder."""
        with Game(folder, "--seed", self.seed + 1, "--date", self.relaunch_date, patience=120) as game:
            game.send("wait 3")
            if self.flow.ends_run:
                finish_run(game, self.flow.finish)
            save = game.send("state")["save"]
            game.quit()
        preferences = json.loads((folder / "data/preferences.json").read_text())
        return owned(save, preferences, self.flow)

    def references(self):
        game, commands, groups = self.start(self.folder / "after")
        with game:
            began = time.monotonic()
            game.send(*commands, f"frames {LANDED_FRAMES}")
            self.seconds = time.monotonic() - began
            self.relaunch_date = game.send("state")["date"]
            game.quit()
        self.commands = commands
        self.after = self.next_start(self.folder / "after")
        game, _, _ = self.start(self.folder / "before")
        with game:
            game.quit()
        self.before = self.next_start(self.folder / "before")
        # What each grant or spend but the last leaves, once it has landed.
        self.between = []
        for done in range(1, len(groups)):
            game, _, _ = self.start(self.folder / f"after{done}")
            with game:
                game.send(*[command for group in groups[:done] for command in group], f"frames {LANDED_FRAMES}")
                game.quit()
            self.between.append(self.next_start(self.folder / f"after{done}"))
        if self.flow.promise:
            require(self.flow.promise(self.after), f"{self.name} gives what it promises")
        else:
            require(self.before != self.after, f"{self.name} changes what the player owns")
        if self.flow.ends_run:
            require(self.flow.promise(self.before), f"a run that ended before {self.name} is paid at the next start")

    def kill_between_frames(self, folder, chance):
        game, commands, _ = self.start(folder)
        steps = frames_of(commands) + ["frames 1"] * LANDED_FRAMES
        cut = chance.randint(0, len(steps))
        with game:
            game.send(*steps[:cut], "kill")
            game.process.wait()
        return cut == len(steps), f"killed after step {cut} of {len(steps)}"

    def kill_at_random(self, folder, chance):
        game, commands, _ = self.start(folder)
        delay = chance.uniform(0, self.seconds)
        with game:
            threading.Timer(delay, game.process.kill).start()
            for command in commands:
                if game.ask(command) is None:
                    break
            game.process.wait()
        return False, f"SIGKILL {delay * 1000:.1f} ms into the flow"

    def same(self, found, reference):
        """Equal, but for the numbers that drift by at most their allowance."""
        return found.keys() == reference.keys() and all(
            abs(found[key] - reference[key]) <= self.flow.drift[key] if key in self.flow.drift else
            found[key] == reference[key] for key in found)

    def judge(self, found, landed):
        """What is wrong with `found`, or None."""
        allowed = [self.after] if landed or self.only_after else [self.before, *self.between, self.after]
        if any(self.same(found, reference) for reference in allowed):
            return None
        wrong = []
        for key in sorted(set(self.before) | set(self.after) | set(found)):
            was, promised, now = self.before.get(key), self.after.get(key), found.get(key)
            if now in ([promised] if landed or self.only_after else [was, promised]):
                continue
            bounds = [promised] if landed or self.only_after else [was, promised]
            if all(isinstance(value, (int, float)) for value in (now, *bounds)):
                verdict = "too low" if now < min(bounds) else "too high" if now > max(bounds) else "mixed"
            else:
                verdict = "neither"
            wrong.append(f"{key} {verdict}: {json.dumps(now)} (before {json.dumps(was)}, after {json.dumps(promised)})")
        if not wrong:
            matches = [key for key in found if found[key] == self.before.get(key) != self.after.get(key)]
            wrong.append(f"a mix of before and after, with {', '.join(matches)} from before")
        return "; ".join(wrong)

    def run(self, kills):
        self.references()
        chance = random.Random(self.seed)
        failures = []
        for kill in range(kills):
            folder = self.folder / f"kill{kill}"
            way = self.kill_between_frames if kill % 2 == 0 else self.kill_at_random
            landed, how = way(folder, chance)
            problem = self.judge(self.next_start(folder), landed)
            if problem:
                failures.append(f"{how}: {problem}")
            else:
                shutil.rmtree(folder)
        return failures


def check_flow(name, make_flow, kills, seed, folder):
    trial = Trial(name, make_flow(), folder, seed)
    failures = trial.run(kills)
    if failures:
        raise Failure(f"{len(failures)} of {kills} kills went wrong:\n    " + "\n    ".join(failures))
    return f"{kills} kills, all found the flow's start or its end whole"
