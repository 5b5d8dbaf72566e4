"""flaky_backend.py PROGRAMS: on the real clock, against a backend that fails in every way, with pauses and quits."""
import functools
import random

from harness import Game, backend, count, require, run_cases, write_save

SETTINGS = {
    "fault": "flaky",
    "groups": {"general": {"SFX_ENABLED": True}, "sdk": {"sdk-ads-dummy": {}}},
    "segments": [{"name": "all", "groups": {"general": {"RV_REVIVE_ALL": False}}}],
}
DISTURBANCES = [["wait 0.5"], ["wait 2"], ["autoplay 2"], ["pause", "resume"], ["pause", "wait 0.3", "resume"],
                ["online off", "wait 0.3", "online on"]]


def launch_repeatedly(seed, folder):
    chance = random.Random(seed)
    write_save(folder)
    launches = count("FLAKY_LAUNCHES", 10)
    with backend(folder, SETTINGS) as device:
        for _ in range(launches):
            with Game(folder, "--realtime", "--seed", seed, device=device, patience=60) as game:
                game.send(f"frames {chance.choice([0, 1, 5, 30, 100])}")
                for _ in range(chance.choice([0, 2, 12, 12])):
                    game.send(*chance.choice(DISTURBANCES))
                game.quit()
    uploads = folder / "uploads/analytics.jsonl"
    require(uploads.exists(), "some analytics got through")
    return f"{launches} launches, {len(uploads.read_bytes().splitlines())} batches delivered"


run_cases({f"seed {seed}": functools.partial(launch_repeatedly, seed) for seed in range(count("FLAKY_SEEDS", 8))})
