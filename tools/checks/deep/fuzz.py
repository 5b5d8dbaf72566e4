"""fuzz.py PROGRAMS [NAME...]: runs the fuzzers, starting from what the game and the backend really write."""
import functools
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import urllib.request

from harness import PROGRAMS, ROOT, Game, backend, count, require, run_cases, write_save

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


with tempfile.TemporaryDirectory() as scratch:
    corpora = first_inputs(pathlib.Path(scratch))
run_cases({name: functools.partial(fuzz, name, corpora[name]) for name in sys.argv[2:] or corpora})
