"""bad_disk.py PROGRAMS: when nothing can be written, the log says so, the game plays on, and the old save stands."""
import functools
import os
import subprocess

from harness import Game, require, run_cases, write_save


def full_disk(room, _):
    """Writes fail beyond `room` bytes of any file."""
    return ["env", "--ignore-signal=XFSZ", "prlimit", f"--fsize={room}"]


def read_only_folder(folder):
    subprocess.run(["chmod", "-R", "a-w", folder / "data"], check=True)
    return ["setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"] if os.getuid() == 0 else []


def play(spoil, folder):
    write_save(folder, "<gems>77</gems>")
    with Game(folder) as game:
        game.send("wait 5")
        game.quit()
    kept = {name: (folder / "data" / name).read_bytes() for name in ["Save.s", "SaveBackup.s", "preferences.json"]}

    with Game(folder, launcher=spoil(folder)) as game:
        game.send("autoplay 300 until save.progression.currentWave >= 2", "pause", "resume", "autoplay 30")
        log = game.quit()
    require(any(line.startswith("[error] Could not write") and "Save.s" in line for line in log.splitlines()),
            "the log names the failure")
    for name, contents in kept.items():
        require((folder / "data" / name).read_bytes() == contents, f"{name} is intact")

    subprocess.run(["chmod", "-R", "u+w", folder / "data"], check=True)
    with Game(folder) as game:
        game.send("wait 5", "expect save.progression.gems == 77", "expect sdkInitialized == true")
        game.quit()
    return f"played on, with {log.count('[error]')} errors logged"


run_cases({"full disk": functools.partial(play, functools.partial(full_disk, 0)),
           "disk that fills up in mid-write": functools.partial(play, functools.partial(full_disk, 500)),
           "read-only folder": functools.partial(play, read_only_folder)})
