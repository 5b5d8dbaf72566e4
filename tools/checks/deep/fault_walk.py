"""fault_walk.py PROGRAMS: fails each file operation of a short session in turn, as a disk that breaks down at that
moment would, and kills the game right after it. After each, the next start plays, has all that was on the disk
before the fault, has received every event tracked outside the batch that was open, and reads no cut file.

The session is a new player's first start against the local backend: the tutorial's first steps, a box bought, a
pause, and a kill. FAULT_STEPS (all of them by default) operations of it are tried, spread evenly over it, and
FAULT_THEN says what the game does after the fault: "die" (the default) or "go-on", which plays the session to its end
with the failure in hand before the kill. FAULTS=N,M tries those operations alone."""
import functools
import json
import os
import pathlib
import shutil
import tempfile
import xml.etree.ElementTree as ElementTree

from harness import Game, backend, count, require, run_cases
from kill_loop import TRACKED, received_event_ids, stored_event_ids, trace_tracking

# Each step: its commands, and the name of what it has put on the disk once they are done.
SESSION = [
    (["autoplay 120 until save.progression.onboardingStep >= 2"], "the tutorial's first step"),
    (["autoplay 120 until save.progression.onboardingStep >= 4"], "the tutorial's fourth step"),
    (["autoplay 60 until save.progression.currentSpawnIndex >= 3"], "a box bought"),
    (["autoplay 5", "pause"], "the pause"),
]
# What a step has changed is on the disk within this many seconds; or at once, in the background.
COMMITTED_WITHIN = "wait 1.5"
# The batch that the fault may cut as it is stored, and the one that is open when the game dies.
MOST_LOST = 2 * 5
# Which of a file's members only grow as a player goes on.
GROWING = ["onboardingStep", "bestSpawnIndex", "maxTier", "runCount"]


def player_ids(folder):
    """The player's ids in the preferences on the disk, or none while they cannot be read."""
    try:
        stored = json.loads((folder / "data/preferences.json").read_bytes())
    except (OSError, ValueError):
        return None
    return {key: value for key, value in stored.items() if key.endswith("_id") or key.endswith(".adid")}


def play_first_start(folder, device, fault, then):
    """The session, with the operation numbered `fault` failing (none with 0). Gives each step that was on the disk
    before the game died, with its progression and the number of the last operation by then, and the log."""
    steps = []
    spell = {"disk": {"fault": "operation", "operation": fault, "then": then}} if fault else {}
    with Game(folder, device=device | spell, patience=180) as game:
        for commands, name in SESSION:
            answers = [game.ask(command) for command in commands]
            # The state as it was, and the count of operations once a commit of it is sure to have landed.
            state = None not in answers and game.ask("state")
            waited = state and (game.ask("frames 1") if name == "the pause" else game.ask(COMMITTED_WITHIN))
            disk = waited and game.ask("disk")
            if not disk:
                break
            failed = [answer["error"] for answer in answers + [state, waited, disk] if not answer["ok"]]
            require(not failed, f"the session goes on after the fault: {failed}")
            steps.append((name, state["save"]["progression"], disk["operations"], player_ids(folder)))
        else:
            game.ask("kill")
        status = game.process.wait()
    made = steps[-1][2] if steps else 0
    require(not fault or then != "die" or status == -9 or (steps and made < fault),
            f"the game dies after the fault at operation {fault}, or makes fewer: it made {made}, status {status}")
    return steps, game.log


def cut_files(folder):
    """The files of the data folder that a write cut: JSON or XML that does not parse. A file of lines may end in a cut
    one, which its reader passes over; temporaries, the journal and what a start set aside are left to their owners."""
    cut = []
    for file in (folder / "data").rglob("*"):
        name = file.name
        if not file.is_file() or name.endswith((".tmp", ".temp")) or "pending-commit" in name or \
                ".unreadable-" in name or name.endswith(".damaged"):
            continue
        text = file.read_text(errors="replace")
        try:
            if name.endswith(".s"):
                ElementTree.fromstring(text)
            elif file.parent.name == "FailedRequests" or name in ("early_events.json", "platform-calls.jsonl"):
                for line in text.splitlines()[:-1] if not text.endswith("\n") else text.splitlines():
                    json.loads(line)
            elif name.endswith(".json"):
                json.loads(text)
        except (ValueError, ElementTree.ParseError):
            cut.append(file.relative_to(folder / "data"))
    return cut


def play_second_start(folder, device):
    """A start that plays on, and stays until the backend has every stored event. Gives its first progression."""
    with Game(folder, device=device, patience=120) as game:
        first = game.send("frames 1", "state")["save"]["progression"]
        game.send("autoplay 10")
        later = game.progression()
        require(any(first[name] != later[name] for name in ["onboardingStep", "currentWaveTimer", "money", "runCount"]),
                "the next start plays on")
        early = folder / "data/Pelko/PelkoAnalytics/early_events.json"
        for _ in range(120):
            if not stored_event_ids(folder) and not early.exists():
                break
            game.send("wait 0.5")
        # The open batch closes within its lifespan.
        game.send("wait 4")
        game.quit()
    return first


def walk_one(fault, then, folder):
    """One fault and the start after it. Gives how far the session got."""
    trace_tracking(folder)
    with backend(folder, {"groups": {"general": {}}}) as device:
        steps, log = play_first_start(folder, device, fault, then)
        tracked = TRACKED.findall(log)
        cut = cut_files(folder)
        progression = play_second_start(folder, device)
        received = received_event_ids(folder)

    ids = [step[3] for step in steps if step[3]]
    require(not ids or player_ids(folder) == ids[-1], "the next start keeps the player's ids")
    for name, before, *_ in steps:
        for member in GROWING:
            require(progression[member] >= before[member],
                    f"{name} stands at the next start: {member} is {progression[member]}, not {before[member]}")
    if steps and steps[-1][0] == "the pause":
        require(progression["onboardingStep"] == steps[-1][1]["onboardingStep"], "the pause kept the step")
    lost = [event for event in tracked if event not in received]
    require(set(lost) <= set(tracked[-MOST_LOST:]),
            f"only the last batches are lost: {len(lost)} of {len(tracked)} events, the first lost being "
            f"{len(tracked) - tracked.index(lost[0]) if lost else 0} from the end")
    still_cut = [file for file in cut if file in cut_files(folder)]
    require(not still_cut, f"the next start reads no cut file, yet these stay cut: {still_cut}")
    reached = steps[-1][0] if steps else "the start"
    mended = f" ({', '.join(map(str, cut))}, mended by the next start)" if cut else ""
    return f"stopped after {reached}, {len(lost)} of {len(tracked)} events lost, {len(cut)} files cut{mended}"


def count_operations():
    """The file operations of the whole session, without a fault."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="boltrush-faults-"))
    trace_tracking(folder)
    with backend(folder, {"groups": {"general": {}}}) as device:
        steps, _ = play_first_start(folder, device, 0, "die")
    require(len(steps) == len(SESSION), "the session plays through without a fault")
    shutil.rmtree(folder)
    return steps[-1][2]


def main():
    then = os.environ.get("FAULT_THEN", "die")
    operations = count_operations()
    steps = min(count("FAULT_STEPS", operations), operations)
    faults = sorted({1 + (operations - 1) * i // max(steps - 1, 1) for i in range(steps)})
    if os.environ.get("FAULTS"):
        faults = [int(fault) for fault in os.environ["FAULTS"].split(",")]
    print(f"The session makes {operations} file operations; {len(faults)} of them fail in turn, and the game is to "
          f"{then} then.", flush=True)
    run_cases({f"fault at operation {fault}": functools.partial(walk_one, fault, then) for fault in faults})


if __name__ == "__main__":
    main()
