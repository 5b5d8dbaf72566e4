#!/usr/bin/env python3
"""Plays the tutorial's first run and the upgrade after it in the game's real window, with a real pointer.

The game runs under Xvfb from an empty data folder and is played with xdotool's clicks and drags. Where to press comes
from boltrush-drive, which shows the same layout at the same size: each gesture is made there first, by the name of
its control, and then at that place in the window. The window's log tells when a step is done, and a picture of the
screen is taken at each step: OUTPUT/window-<step>.png.
"""

import argparse
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import screenshots  # noqa: E402
from drive.client import Driver, Failure  # noqa: E402

WIDTH, HEIGHT = 540, 1170
PATIENCE_SECONDS = 120

# Tiles take drops but no presses, so the driver lists none: these are their middles on a frame of this size, which the
# driver confirms before the window is played.
TRAY_BOX = (0.282, 0.774)
BESIDE_EXIT = (0.5, 0.648)  # tile (3, 1)
EXIT = (0.741, 0.696)  # tile (5, 0)
FIELD = (0.5, 0.25)


class Layout(Driver):
    """The layout's oracle: the same game without a window."""

    def __init__(self, binaries, folder, assets=None):
        super().__init__(binaries, "--data-dir", folder, "--size", f"{WIDTH}x{HEIGHT}",
                         *(["--assets", assets, "--device", assets / "device.json"] if assets else []))

    def middle(self, name):
        """Where the control whose path ends so is, in 0..1 from the top left."""
        x, y, width, height = self.await_control(name, 1)
        return x + width / 2, y + height / 2

    def step(self):
        return self.send("state")["save"]["progression"]["onboardingStep"]


def power_up_card(binaries, folder):
    """Where the first power-up card is offered: the driver's own first run may end before any is, so it is found in
    the screenshot tour that shows them."""
    tour = next(tour for tour in screenshots.TOURS if tour.name == "abilities")
    screenshots.prepare(tour, folder)
    with Layout(binaries, folder) as driver:
        driver.send("wait 1")
        driver.await_control("Cards/Card1", screenshots.PATIENCE_SECONDS)
        middle = driver.middle("Cards/Card1")
        driver.quit(30)
        return middle


class Window:
    """The game in a window on a virtual display."""

    def __init__(self, binaries, folder, log_path, assets=None):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                                        "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.display = ":" + numbers.readline().strip()
        self.env = {**os.environ, "DISPLAY": self.display, "SDL_VIDEODRIVER": "x11", "LIBGL_ALWAYS_SOFTWARE": "1"}
        if not assets:
            (folder / "device.json").write_text('{"ads": "complete"}')
        # The game keeps its whole log in its data folder, and leaves its warnings and errors to the terminal.
        self.log_path = log_path
        self.game_log = folder / "boltrush.log"
        terminal = log_path.with_name(f"{log_path.stem}-terminal{log_path.suffix}")
        self.game = subprocess.Popen(
            [binaries / "boltrush", "--data-dir", folder, "--device", (assets or folder) / "device.json",
             *(["--assets", assets] if assets else []), "--size", f"{WIDTH}x{HEIGHT}"], stdout=subprocess.DEVNULL, stderr=open(terminal, "w"), env=self.env)
        self.id = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.game.pid)).split()[0]
        geometry = self.xdotool("getwindowgeometry", "--shell", self.id)
        values = dict(line.split("=") for line in geometry.split())
        self.origin = int(values["X"]), int(values["Y"])
        self.size = int(values["WIDTH"]), int(values["HEIGHT"])

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True, capture_output=True, text=True,
                              timeout=60).stdout

    def pixel(self, point):
        return [str(round(self.origin[i] + point[i] * self.size[i])) for i in (0, 1)]

    def tap(self, point):
        self.xdotool("mousemove", *self.pixel(point))
        time.sleep(0.05)
        self.xdotool("mousedown", "1")
        time.sleep(0.08)
        self.xdotool("mouseup", "1")

    def drag(self, start, end, steps=12):
        self.xdotool("mousemove", *self.pixel(start))
        time.sleep(0.05)
        self.xdotool("mousedown", "1")
        time.sleep(0.15)
        for i in range(1, steps + 1):
            share = i / steps
            self.xdotool("mousemove", *self.pixel([start[k] + (end[k] - start[k]) * share for k in (0, 1)]))
            time.sleep(0.04)
        time.sleep(0.25)
        self.xdotool("mouseup", "1")

    def log(self):
        """The game's log so far, of which a copy is kept beside the pictures."""
        text = self.game_log.read_text(errors="replace") if self.game_log.exists() else ""
        self.log_path.write_text(text)
        return text

    def await_log(self, pattern, seconds=PATIENCE_SECONDS, meanwhile=None):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.game.poll() is not None:
                raise Failure(f"the game ended with status {self.game.returncode}")
            if re.search(pattern, self.log()):
                return
            if meanwhile:
                meanwhile()
            time.sleep(0.5)
        raise Failure(f"window: no {pattern!r} in the log after {seconds} s")

    def shot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path], check=True, timeout=60)

    def grab(self):
        """The window's picture, as a binary PPM."""
        return subprocess.run(["import", "-display", self.display, "-window", self.id, "ppm:-"], check=True,
                              capture_output=True, timeout=60).stdout

    def close(self):
        if self.game.poll() is None:
            self.game.terminate()
            self.game.wait(timeout=30)
        self.server.terminate()
        self.server.wait(timeout=30)


def event(order_and_name):
    return r"OnboardingCategory:V0_14:" + order_and_name


def play(driver, window, card, output):
    """Each stage: its gesture in the driver, its gesture in the window, the event that ends it, a picture."""
    reached = []

    def done(step, pattern, **waiting):
        window.await_log(event(pattern), **waiting)
        time.sleep(1.5)  # the next step shows after its delay
        window.shot(output / f"window-{step}.png")
        reached.append(step)

    def tap(name):
        point = driver.middle(name)
        driver.send(f'tap "{name}"')
        driver.send("wait 1.5")
        window.tap(point)

    def expect_driver(step):
        if driver.step() != step:
            raise Failure(f"driver: at step {driver.step()} and not {step}")

    def drag(start, end, step):
        driver.send(f"drag {start[0]},{start[1]} {end[0]},{end[1]}")
        driver.send("wait 1.5")
        expect_driver(step)
        window.drag(start, end)

    driver.send("wait 3")
    done(0, "1_OnboardingStarted")
    tap("Buy")
    done(1, "2_BoxBought")
    drag(TRAY_BOX, BESIDE_EXIT, 2)
    done(2, "3_DraggedBoxToGrid")
    drag(BESIDE_EXIT, EXIT, 3)
    done(3, "4_DraggedBoxToTrueGrid")
    for _ in range(PATIENCE_SECONDS):  # the turret's first kill, as in the window
        if driver.step() == 4:
            break
        driver.send("wait 1")
    done(4, "5_KilledFirstEnnemy")
    for _ in range(5):
        window.tap(FIELD)
        time.sleep(0.3)
    driver.send("wait 1.5")
    for _ in range(5):
        driver.send(f"tap {FIELD[0]},{FIELD[1]}")
    done(5, "6_TappedToSpeed")
    driver.send("wait 1.5")
    tap("Buy")
    done(6, "7_BoughtSecondBox")
    drag(EXIT, TRAY_BOX, 7)
    done(7, "8_MergedBoxes")

    # The rest of the run: a power-up after each wave, then the defeat's payout.
    claim = None
    while driver.step() == 7:
        driver.send("wait 1")
        for name in (c["path"] for c in driver.controls()):
            if name.endswith(("Cards/Card1", "Payout/Claim")):
                claim = claim or name.endswith("Claim") and driver.middle("Payout/Claim")
                driver.send(f'tap "{name}"')
    if not claim:
        raise Failure("driver: the first run ended without a payout to claim")

    def choose_and_claim():
        log = window.log()
        if log.count("Upgrade:Powerup:TotalUpgrade") < log.count("Progression:WaveCompleted:World_1"):
            window.tap(card)
        if "Player:Death:DiedAt" in log:
            window.tap(claim)

    done(8, "9_FirstRunComplete", seconds=300, meanwhile=choose_and_claim)
    driver.send("wait 2")
    tap("Lifted/TurretsTab")
    time.sleep(1.5)
    tap("Lifted/Anchor/Card")
    time.sleep(1.5)
    tap("Lifted/Anchor/Actions/Info")
    done(9, "10_OpenedUpgradeMenu")
    driver.send("wait 1")
    tap("DamageRow/Pay/Upgrade")
    done(10, "11_BoughtUpgrade")
    for name in ("UpgradePopup/Panel/Close", "WorldTab", "PlayRow/Play"):
        driver.send("wait 1")
        tap(name)
        time.sleep(1.5)
    done(11, "12_StartedNewRun")
    return reached


def parse_options(description, output):
    """The programs' folder, and where the pictures go."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("bin", nargs="?", type=pathlib.Path, default=ROOT / "build/bin")
    parser.add_argument("--output", type=pathlib.Path, default=ROOT / "build" / output)
    options = parser.parse_args()
    options.output.mkdir(parents=True, exist_ok=True)
    return options


def logged_errors(window):
    """Whether the window logged an error; each is printed."""
    errors = [line for line in window.log().splitlines() if line.startswith("[error]")]
    if errors:
        print("The window logged errors:", *errors, sep="\n", file=sys.stderr)
    return bool(errors)


def main():
    options = parse_options(__doc__, "window-tutorial")
    with tempfile.TemporaryDirectory() as temporary:
        folders = [pathlib.Path(temporary) / name for name in ("driver", "window", "cards")]
        for folder in folders:
            folder.mkdir()
        card = power_up_card(options.bin, folders[2])
        driver = Layout(options.bin, folders[0])
        window = Window(options.bin, folders[1], options.output / "window.log")
        try:
            reached = play(driver, window, card, options.output)
        except (Failure, subprocess.SubprocessError) as error:
            window.shot(options.output / "window-failed.png")
            print(f"The window's tutorial stopped: {error}. The log and pictures are in {options.output}",
                  file=sys.stderr)
            return 1
        finally:
            window.close()
            driver.close()
        if logged_errors(window):
            return 1
    print(f"Steps 0 to {reached[-1]} of the tutorial were played in the window; pictures in {options.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
