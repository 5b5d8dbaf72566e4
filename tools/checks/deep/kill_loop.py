"""kill_loop.py PROGRAMS: kills a game that saves or buys all the time. The next start has all that was completed."""
import functools
import random
import threading

from harness import Failure, Game, count, require, run_cases, write_save

KILLS_PER_FOLDER = 50
SAVE = ["resume", "frames 1", "pause"]
# Without a pause, so that only the purchase itself can have saved.
PURCHASE = ["tap Gems50", "frames 2"]


def scroll_to_gem_pack(game):
    game.send("wait 4", "tap ShopTab", "wait 1")
    for _ in range(20):
        if any(control["path"].endswith("/Gems50") for control in game.send("screen")["controls"]):
            return
        game.send("drag 0.5,0.6 0.5,0.45", "wait 2")
    raise Failure("the shop shows no gem pack")


def repeat_until_killed(game, commands, completed):
    """Returns the progression after the last round that is known to be complete."""
    while all(game.ask(command) for command in commands) and (state := game.ask("state")):
        completed = state["save"]["progression"]
    return completed


def kill_repeatedly(seed, kills, folder):
    chance = random.Random(seed)
    write_save(folder, "<gems>77</gems>")
    completed = {"playtime": 0, "gems": 77}
    unfinished = set()
    for kill in range(kills + 1):
        with Game(folder, "--seed", kill, patience=60) as game:
            loaded = game.progression()
            require(loaded["playtime"] >= completed["playtime"], f"start {kill} has the last completed save")
            require(loaded["gems"] >= completed["gems"], f"start {kill} has every completed purchase")
            if kill < kills:
                buys = kill % 3 == 0
                if buys:
                    scroll_to_gem_pack(game)
                elif chance.random() < 0.7:
                    game.send("wait 3")
                threading.Timer(chance.uniform(0, 0.15), game.process.kill).start()
                completed = repeat_until_killed(game, PURCHASE if buys else SAVE, loaded)
                if buys:
                    completed["playtime"] = loaded["playtime"]
                require(game.process.wait() == -9, "the game runs until it is killed")
        require("Load Save Failed" not in game.log, f"start {kill} finds Save.s whole")
        unfinished |= {(file, file.stat().st_mtime_ns) for file in (folder / "data").rglob("*.tmp")}
    purchases = (completed["gems"] - 77) // 50
    require(completed["playtime"] > 0 and purchases > 0, "anything was saved and bought")
    return f"{kills} kills, {purchases} purchases, {len(unfinished)} files left half written"


total = count("KILLS", 1000)
run_cases({f"from kill {start}": functools.partial(kill_repeatedly, start, min(KILLS_PER_FOLDER, total - start))
           for start in range(0, total, KILLS_PER_FOLDER)})
