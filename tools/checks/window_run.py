#!/usr/bin/env python3
"""Wins world 1 in the game's real window, with a real pointer: a blocker opened, a booster used, the chest shot open.

A prepared save resumes a run at the world's last wave. Where to press comes from boltrush-drive, which plays the same
save at the same size; a control that shows up later is pressed in the window once the window shows what the driver
showed there. Pictures: OUTPUT/run-<moment>.png.
"""

import pathlib
import subprocess
import sys
import tempfile
import time

from window_tutorial import PATIENCE_SECONDS, ROOT, Failure, Layout, Window, logged_errors, parse_options

sys.path.insert(0, str(ROOT / "tools"))
import screenshots  # noqa: E402

BOARD = [(4, 0, 8), (5, 2, 3), (4, 2, 2)]  # clear of the blockers
# Owning every turret that world 1's chest can hold makes it hold tokens, as in the driver.
SQUAD = screenshots.ARSENAL + ["Sniper Common", "Riffle Common", "MultiTarget Common", "Classic Rare"]
SAVE = {**screenshots.veteran(1, level=40), **screenshots.turrets(SQUAD, 40), "bestChapterWave": {"chapter": 1, "wave": 9},
        **screenshots.in_run(10),
        "gridData": {"GridObjectDatas": {"GridObjectData": [
            {"X": x, "Y": y, "Type": "BaseButton", "Tier": tier} for x, y, tier in BOARD]}},
        **screenshots.run_tokens(240)}
ATTEMPTS = 15
AFTER_THE_WIN = 6


def prepare(folder):
    screenshots.prepare(screenshots.Tour("window-run", "", SAVE), folder)
    (folder / "preferences.json").unlink()  # the blockers stay


def middle(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


def play(binaries, work, output):
    for name in ("driver", "window"):
        (work / name).mkdir()
        prepare(work / name)
    driver = Layout(binaries, work / "driver", assets=work / "driver")
    window = Window(binaries, work / "window", output / "run.log", assets=work / "window")
    try:
        driver.send("wait 3")
        window.await_log(r"NextStep: current step = 19")
        time.sleep(1)
        window.shot(output / "run-resumed.png")

        for name, event in (("AreaWest", "Upgrade:UnlockingArea:Unlocked_AreaWest"),
                            ("BoosterButton1", "Booster:FreezeAll:Used")):
            point = driver.middle(name)
            driver.send(f"tap {name}")
            # A booster needs an enemy on the field, and the window may still be in its countdown.
            for attempt in range(ATTEMPTS):
                window.tap(point)
                try:
                    window.await_log(event, seconds=1)
                    break
                except Failure:
                    if attempt == ATTEMPTS - 1:
                        raise
            time.sleep(1)
            window.shot(output / f"run-{name}.png")

        window.await_log("Progression:FirstComplete:World_1")
        for moment in range(3):
            time.sleep(2)
            window.shot(output / f"run-chest-{moment}.png")

        # What the chest held, the payout and the new world's news follow with their buttons at one place, and what
        # they show differs from the driver's: a turret or tokens, and other amounts. Each is pressed there in turn.
        button = middle(driver.await_control("ChestRecap/Collect", PATIENCE_SECONDS))
        for moment in range(AFTER_THE_WIN):
            time.sleep(3)
            window.shot(output / f"run-after-win-{moment}.png")
            window.tap(button)
        window.shot(output / "run-menu.png")
    finally:
        window.close()
        driver.close()
    saved = (work / "window/Save.s").read_text()
    if "<currentChapterNumber>2<" not in saved:
        raise Failure("window: world 2 was not reached, or the game did not save at its end")
    return window


def main():
    options = parse_options(__doc__, "window-run")
    with tempfile.TemporaryDirectory() as temporary:
        try:
            window = play(options.bin, pathlib.Path(temporary), options.output)
        except (Failure, subprocess.SubprocessError) as error:
            print(f"The window's run stopped: {error}. The log and pictures are in {options.output}", file=sys.stderr)
            return 1
    if logged_errors(window):
        return 1
    print(f"World 1 was won in the window, with a blocker opened, a booster used and the chest shot open; "
          f"pictures in {options.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
