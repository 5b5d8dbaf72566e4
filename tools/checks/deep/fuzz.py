"""fuzz.py PROGRAMS [NAME...]: runs the fuzzers, starting from what the game and the backend really write.

The libFuzzer programs of tests/fuzz/ each read one kind of input in process. `stored_files` plays the whole game
instead: each of its inputs is a data folder of a player who has played a while, with some of its files mutated by
tests/fuzz/stored_files.py, and a driver of its own starts the game on it and plays a simulated minute. A minute of play
is what shows a hang or a wedge, a crash must be traced to one folder, and a hang must not stop the inputs after it: so
one process for each input, run side by side, rather than one process for all.
"""
import concurrent.futures
import contextlib
import functools
import json
import os
import pathlib
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

from harness import (OBLIGING_DEVICE, PROGRAMS, ROOT, Failure, Game, backend, count, require, require_playable, run_cases,
                     write_save)

sys.path.insert(0, str(ROOT / "tests/fuzz"))
import stored_files  # noqa: E402

SETTINGS = {
    "groups": {"general": {"SFX_ENABLED": True, "RENDER_SCALE": 1.0}},
    "segments": [{"name": "all", "groups": {"general": {"a": False, "b": 2, "c": 0.5, "d": "text", "e": {"f": [1]}}},
                  "variants": {"A": {"general": {"b": 3}}}},
                 {"name": "testers", "test": True, "groups": {"other": {"a": True}}}],
    "refreshEvents": ["level_completed", "category:name"],
}
MARKUP = "<color=#FF8000><size=50%>é</size></color><size=+4><b>€</b><material=x><sprite=0><br></material><size=40>😀"


def fetch(url, body=None):
    request = urllib.request.Request(url, body, {"Content-Type": "application/json"})
    return urllib.request.build_opener(urllib.request.ProxyHandler({})).open(request, timeout=30).read()


def first_inputs(folder):
    write_save(folder)
    short_save = (folder / "data/Save.s").read_bytes()
    with Game(folder) as game:
        game.send("wait 5")
        game.quit()
    requests = [line for file in (folder / "data").rglob("requests_*.json") for line in file.read_bytes().splitlines()]
    with backend(folder, SETTINGS) as device:
        response = fetch(device["endpoints"]["liveOps"] + "/api/v4/config", b'{"device_id": "someone"}')
        overrides = fetch(json.loads(response)["file"]["url"])
    catalog = json.loads((ROOT / "data/Pelko/Configuration/Catalog.json").read_text())
    patches = [{name: values} for name, values in catalog.items()] + [{'sdk-logger/a.b["c"]': 1, "sdk-logger/a[0]": 2}]
    return {
        "balancing": [(ROOT / "data/balancing/worlds.csv").read_bytes()],
        "catalog_patch": [json.dumps(patch).encode() for patch in patches],
        "live_ops_response": [response, (ROOT / "data/LiveOps/default-response-data.json").read_bytes()],
        "overrides": [overrides],
        "rich_text": [MARKUP.encode()],
        "save": [short_save, short_save.replace(b"0.14", b"0.5"), (folder / "data/Save.s").read_bytes()],
        "stored_request": [min(requests, key=len)],
    }


def fuzz(name, inputs, folder):
    (folder / "corpus").mkdir()
    for number, contents in enumerate(inputs):
        (folder / "corpus" / str(number)).write_bytes(contents)
    with open(folder / "log", "w") as log:
        status = subprocess.run([PROGRAMS / f"{name}_fuzzer", f"-runs={count('FUZZ_RUNS', 1_000_000)}", "-timeout=20",
                                 f"-max_total_time={count('FUZZ_SECONDS', 3600)}", "-close_fd_mask=3", "corpus"],
                                cwd=folder, stderr=log).returncode
    require(status == 0, "every input is survived")
    return re.search(r"Done \d+ runs.*", (folder / "log").read_text(errors="replace"))[0]


def played_folder(folder, save, seconds=90):
    """The data folder of a new player (no save) or of one past the tutorial, after `seconds` of play, a pause and a
    quit, and a short second start.

    The one past the tutorial plays against the local backend, so that its folder also holds the live-ops cache and
    its segmentation overrides."""
    folder.mkdir(parents=True, exist_ok=True)
    if save:
        write_save(folder)
    with contextlib.ExitStack() as stack:
        device = stack.enter_context(backend(folder, SETTINGS)) if save else OBLIGING_DEVICE
        with Game(folder, "--seed", 1, device=device) as game:
            game.send(f"autoplay {seconds}", "pause", "skip 2", "resume", "autoplay 30")
            game.quit()
        # A second start reads the preferences whole, and copies them.
        with Game(folder, "--seed", 2, device=device) as game:
            game.send("wait 2")
            game.quit()
    data = folder / "data"
    return {str(path.relative_to(data)): path.read_bytes() for path in sorted(data.rglob("*")) if path.is_file()}


def paused_before_the_start(folder):
    """The data folder of a new player whose game went to the background and was killed before the SDK started, the
    live-ops server being silent: it holds the events tracked before that start."""
    folder.mkdir(parents=True, exist_ok=True)
    with backend(folder, {"groups": {}, "fault": "silent"}) as device:
        with Game(folder, "--seed", 3, device=device) as game:
            game.send("autoplay 5", "expect sdkInitialized == false", "pause")
            game.process.kill()
            game.process.wait()
    data = folder / "data"
    return {str(path.relative_to(data)): path.read_bytes() for path in sorted(data.rglob("*")) if path.is_file()}


def touchable_soon(game, seconds=2.0, step=0.25):
    """Whether some control can be touched now or within `seconds`. A screen may rightly take none for a moment, as
    a tutorial step does while it lifts its button above the dimming."""
    for _ in range(round(seconds / step)):
        if game.controls():
            return True
        game.send(f"wait {step}")
    return bool(game.controls())


def play_mutated(seeds, number, folder):
    """None, or what went wrong with input `number`, whose folder is then kept."""
    chance = random.Random(number)
    files, changed = stored_files.mutate(chance.choice(seeds), chance)
    for name, data in files.items():
        stored_files.write(folder / "data" / name, data)
    try:
        with Game(folder, "--seed", number, patience=600) as game:
            # A minute of play, of which the check for a wedge is the last twenty seconds or more: after it, some
            # control can be touched, a run can be reached, and that run goes on.
            game.send("autoplay 20", "monkey 20")
            require(touchable_soon(game), "some control can be touched within two seconds")
            require_playable(game)
            game.quit()
    except Failure as failure:
        return f"input {number}, with {', '.join(changed)} changed: {failure} (see {folder})"
    shutil.rmtree(folder)
    return None


# Every kind of file that the game keeps, of which each is found in one of the folders that are mutated.
KEPT_FILES = ["Save.s", "SaveBackup.s", "preferences.json", "preferences.json.backup", "device-id", "notifications.json",
              "pk-extern-config-cache/cache.json", "Pelko/PlayerMonetizationData.json",
              "Pelko/Analytics/analytics-database.json", "Pelko/GoogleUmp/consent-management-requirement.json",
              "Pelko/Privacy/privacy-data-cache.json", "Pelko/LiveOps/remote-config-cache.json",
              "Pelko/LiveOps/segmentation-overrides.bin", "Pelko/PelkoAnalytics/FailedRequests/requests_1.json",
              "Pelko/PelkoAnalytics/early_events.json"]


def fuzz_stored_files(folder):
    # A new player in the tutorial, one past it, one who has played for a while offline, and one killed in the
    # background before the SDK started: the third has earned from ads, been asked to allow notifications, and
    # stored the requests that could not be sent; the last stored the events tracked before that start.
    seeds = [played_folder(folder / "veteran", save=True), played_folder(folder / "newcomer", save=False),
             played_folder(folder / "player", save=False, seconds=300), paused_before_the_start(folder / "early")]
    missing = [name for name in KEPT_FILES if not any(name in seed for seed in seeds)]
    require(not missing, f"the folders to mutate hold every kind of file that the game keeps, {', '.join(missing)} too")
    first = count("FUZZ_FIRST_FILE", 1)
    total = count("FUZZ_STORED_FILES", 100_000)
    deadline = time.monotonic() + count("FUZZ_STORED_SECONDS", 10**9)
    lock = threading.Lock()
    tally = {"played": 0, "failed": 0}

    def one(number):
        if time.monotonic() > deadline:
            return "late"
        result = play_mutated(seeds, number, pathlib.Path(tempfile.mkdtemp(prefix=f"boltrush-stored-{number}-")))
        with lock:
            tally["played"] += 1
            if result:
                tally["failed"] += 1
                print(result, flush=True)
            if tally["played"] % 1000 == 0:
                print(f"stored_files: {tally['played']} of {total} folders from input {first} played, "
                      f"{tally['failed']} failed", flush=True)
        return result

    with concurrent.futures.ThreadPoolExecutor(count("JOBS", os.cpu_count())) as pool:
        results = list(pool.map(one, range(first, first + total)))
    failures = [result for result in results if result not in (None, "late")]
    played = sum(result != "late" for result in results)
    require(not failures, f"every one of {played} folders is played: {len(failures)} are not")
    require(played == total, f"all {total} folders are played within FUZZ_STORED_SECONDS: {played} are")
    return f"{played} folders played for a minute each"


names = sys.argv[2:]
cases = {}
if not names or set(names) - {"stored_files"}:
    with tempfile.TemporaryDirectory() as scratch:
        corpora = first_inputs(pathlib.Path(scratch))
    cases = {name: functools.partial(fuzz, name, corpora[name]) for name in names or corpora if name != "stored_files"}
if not names or "stored_files" in names:
    cases["stored_files"] = fuzz_stored_files
run_cases(cases)
