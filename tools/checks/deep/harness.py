"""What the deep checks share: the game under its driver, the local backend, and the counts."""
import concurrent.futures
import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[3]
PROGRAMS = pathlib.Path(sys.argv[1]).resolve()
sys.path.insert(0, str(ROOT / "tools"))
from drive.client import Driver, Failure  # noqa: E402

OBLIGING_DEVICE = {"consent": "accept", "ads": "complete", "store": "buy"}


def require(holds, claim):
    if not holds:
        raise Failure(f"it is not true that {claim}")


def require_playable(game):
    """A run can be reached, and it goes on: the game is not wedged."""
    game.send("online on", "autoplay 600 until state == InGame")
    before = game.progression()
    game.send("autoplay 20")
    after = game.progression()
    require(any(before[name] != after[name] for name in ["currentWaveTimer", "currentWave", "money", "runCount"]),
            "the run goes on")


def count(name, default):
    return int(os.environ.get(name, default))


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write_save(folder, progression=""):
    """The save of a player who is past the tutorial."""
    write(folder / "data/Save.s", '<?xml version="1.0" encoding="utf-8"?><SaveContainer><appVersion>0.14</appVersion>'
          f"<progression><onboardingStep>19</onboardingStep>{progression}</progression></SaveContainer>")


def run_cases(cases):
    """Runs each `case(folder)` of a dictionary by name, and exits with the verdict. A failed one keeps its folder."""
    def run(name):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="boltrush-deep-"))
        try:
            print(f"{name}: {cases[name](folder)}", flush=True)
        except Failure as failure:
            print(f"{name}: FAILED: {failure} (see {folder})", flush=True)
            return False
        shutil.rmtree(folder)
        return True

    with concurrent.futures.ThreadPoolExecutor(count("JOBS", os.cpu_count())) as pool:
        sys.exit(0 if all(list(pool.map(run, cases))) else 1)


class Game(Driver):
    """One launch on folder/data and folder/assets. The commands and the log are kept as folder/script and folder/log."""

    def __init__(self, folder, *options, device=OBLIGING_DEVICE, launcher=(), patience=600):
        (folder / "assets").mkdir(exist_ok=True)
        write(folder / "device.json", json.dumps(device))
        super().__init__(PROGRAMS, "--data-dir", folder / "data", "--assets", folder / "assets", "--device",
                         folder / "device.json", *options, launcher=launcher, log=folder / "log",
                         script=folder / "script", patience=patience)

    def progression(self):
        return self.send("state")["save"]["progression"]

    def quit(self):
        """Returns the log. A sanitizer's report shows in the exit status."""
        status = super().quit(self.patience)
        require(status == 0, f"the exit is clean: its status is {status}")
        return self.log


@contextlib.contextmanager
def backend(folder, settings):
    """Serves folder/settings.json, and gives the device profile that reaches it."""
    write(folder / "settings.json", json.dumps(settings))
    words = [os.environ.get("BACKEND", ROOT / "build/bin/boltrush-backend"), folder / "settings.json", "--uploads",
             folder / "uploads"]
    with subprocess.Popen(words, stdout=subprocess.PIPE, text=True) as server:
        try:
            url = server.stdout.readline().strip()
            require(url, "the backend starts")
            yield OBLIGING_DEVICE | {"endpoints": dict.fromkeys(["liveOps", "analytics", "logs"], url)}
        finally:
            server.kill()
