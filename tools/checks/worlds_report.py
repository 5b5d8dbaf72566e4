#!/usr/bin/env python3
"""Turns the driver's answers to worlds.sh, a file for each seed, into a table. Fails when a figure is over budget."""

import json
import sys
from pathlib import Path

FIRST_LOSS_WAVES = range(3, 9)
RUNS = [range(3, 9)] + [range(1, 26)] * 9


def milestones(path):
    """The seconds that each stretch took, with the progression after it: the first defeat, then each world won."""
    answers = [json.loads(line) for line in path.read_text().splitlines()]
    return [(played["seconds"], state["save"]["progression"]) for played, state in zip(answers[::2], answers[1::2])]


def figures(path):
    """For each row of the table that was reached, the number to hold against its budget and the cell's text."""
    stretches = milestones(path)
    if not stretches:
        return
    carried, first_loss = stretches[0]
    wave = first_loss["bestChapterWave"]["wave"] + 1
    yield wave, f"wave {wave}"
    earlier_runs = 0
    for seconds, progression in stretches[1:]:
        runs = progression["runCount"] - earlier_runs
        yield runs, f"{runs} in {(carried + seconds) / 60:3.0f} min"
        carried, earlier_runs = 0, progression["runCount"]


def main():
    paths = [Path(name) for name in sys.argv[1:]]
    columns = [list(figures(path)) for path in paths]
    rows = [("first defeat", FIRST_LOSS_WAVES)] + [(f"world {n} runs", runs) for n, runs in enumerate(RUNS, 1)]
    print(f"{'':14}{'budget':>9}" + "".join(f"{path.stem:>16}" for path in paths))
    misses = 0
    for row, (title, budget) in enumerate(rows):
        cells = [column[row] if row < len(column) else (None, "not reached") for column in columns]
        is_missed = any(number not in budget for number, _ in cells)
        misses += is_missed
        print(f"{title:14}{f'{budget[0]} to {budget[-1]}':>9}" + "".join(f"{text:>16}" for _, text in cells)
              + "  MISSED" * is_missed)
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
