"""long_play.py PROGRAMS: the automatic player and the monkey take turns, over many seeds, saves and remote switches."""
import functools
import json
import random
import re

from harness import ROOT, Game, count, require, require_playable, run_cases, write, write_save

SWITCHES = re.findall(r"REMOTE\(bool, (\w+),", (ROOT / "game/run/balancing/dvr.h").read_text())
RICH = "".join(f"<{name}>5000</{name}>" for name in ["gems", "tokenDamage", "tokenFireRate", "tokenHealth"])
SAVES = [None, "", RICH + "<tickets>20</tickets>"]
TURN_SECONDS = 30


def choose_switches(seed, chance):
    """As shipped, all on, all off, or at random."""
    return [{}, dict.fromkeys(SWITCHES, True), dict.fromkeys(SWITCHES, False),
            {name: chance.random() < 0.5 for name in SWITCHES}][seed % 4]


def play(seed, folder):
    chance = random.Random(seed)
    write(folder / "assets/LiveOps/default-response-data.json",
          json.dumps({"ConfigGroups": [{"Id": "general", "Config": choose_switches(seed, chance)}]}))
    if (save := SAVES[seed % len(SAVES)]) is not None:
        write_save(folder, save)
    device = {"region": chance.choice(["US", "DE"]), "consent": chance.choice(["ask", "accept", "refuse"]),
              "ads": chance.choice(["show", "complete", "complete", "skip", "no-fill", "fail-to-show"]),
              "store": chance.choice(["ask", "buy", "buy", "cancel", "fail"])}

    minutes = count("PLAY_MINUTES", 25)
    with Game(folder, "--seed", seed, device=device) as game:
        for _ in range(minutes * 60 // (2 * TURN_SECONDS)):
            game.send(f"autoplay {TURN_SECONDS}", f"monkey {TURN_SECONDS}")
            game.send(*chance.choice([["online on"], ["online on"], ["online off"], ["pause", "skip 13", "resume"]]))
        require_playable(game)
        game.quit()
    with Game(folder, "--seed", seed, device=device) as game:
        require_playable(game)
        game.quit()
    return f"{minutes} minutes, and playable after them and after a new start"


first = count("FIRST_SEED", 1)
run_cases({f"seed {seed}": functools.partial(play, seed) for seed in range(first, first + count("PLAY_SEEDS", 24))})
