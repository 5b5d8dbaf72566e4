"""world_tables.py PROGRAMS: world tables that a designer might send, each served by the local backend to a new install:
the shipped table with a row of one world scaled by 0.01 to 100, a cell emptied, a row dropped or repeated, or the
world's spawn chances written as fractions. Each table is refused for the built-in one, or the automatic player
finishes the tutorial and wins world 1 with it.
"""
import functools
import random

from harness import ROOT, Game, backend, count, require, run_cases

ROWS_PER_WORLD = 14
NUMBER_ROWS = [1, 2, 3, 4, 6, 7, 8, 9, 10, 13]
CHANCE_ROWS = range(7, 11)
REJECTED = "Error while parsing balancing data: "


def shipped_rows():
    return [line.split(",") for line in (ROOT / "data/balancing/worlds.csv").read_text().split()]


def number_text(value, whole):
    return str(int(value)) if whole else f"{value:.6g}"


def scale_row(rows, world, chooser):
    row = chooser.choice(NUMBER_ROWS)
    factor = 10 ** chooser.uniform(-2, 2)
    cells = rows[world * ROWS_PER_WORLD + row]
    whole = row not in (2, *CHANCE_ROWS)
    for column in range(1, len(cells)):
        if cells[column]:
            cells[column] = number_text(float(cells[column]) * factor, whole)
    return f"row {row} of world {world + 1} scaled by {factor:.3g}"


def empty_cell(rows, world, chooser):
    row = chooser.randrange(1, ROWS_PER_WORLD)
    column = chooser.randrange(1, len(rows[0]))
    rows[world * ROWS_PER_WORLD + row][column] = ""
    return f"cell ({world * ROWS_PER_WORLD + row},{column}) emptied"


def drop_row(rows, world, chooser):
    row = world * ROWS_PER_WORLD + chooser.randrange(ROWS_PER_WORLD)
    del rows[row]
    return f"row {row} dropped"


def repeat_row(rows, world, chooser):
    row = world * ROWS_PER_WORLD + chooser.randrange(ROWS_PER_WORLD)
    rows.insert(row, list(rows[row]))
    return f"row {row} repeated"


def fractions(rows, world, _chooser):
    block = world * ROWS_PER_WORLD
    for column in range(1, len(rows[block + 5])):
        if rows[block + 5][column]:
            chances = [float(rows[block + row][column]) for row in CHANCE_ROWS]
            for row, chance in zip(CHANCE_ROWS, chances):
                rows[block + row][column] = number_text(chance / sum(chances), False)
    return f"chances of world {world + 1} as fractions"


MUTATIONS = [scale_row, scale_row, scale_row, empty_cell, drop_row, repeat_row, fractions]


def table(seed):
    chooser = random.Random(seed)
    rows = shipped_rows()
    # World 1 is the one that a new player must get through, so it is changed half of the time.
    world = 0 if chooser.random() < 0.5 else chooser.randrange(10)
    change = chooser.choice(MUTATIONS)(rows, world, chooser)
    return change, " ".join(",".join(cells) for cells in rows)


def play(seed, folder):
    change, text = table(seed)
    with backend(folder, {"groups": {"general": {"BALANCING_WORLDS": text}, "sdk": {}}}) as device:
        with Game(folder, "--seed", str(seed), device=device) as game:
            game.send("autoplay 3600 until save.progression.onboardingStep >= 19",
                      "autoplay 36000 until save.progression.bestChapterWave.chapter >= 2")
            log = game.quit()
    rejections = [line.split(REJECTED, 1)[1] for line in log.splitlines() if REJECTED in line]
    require(len(rejections) <= 1, f"a table is rejected once: {rejections}")
    verdict = f"refused ({rejections[0]})" if rejections else "used"
    return f"{change}: {verdict}, and the tutorial finished and world 1 won"


first = count("FIRST_TABLE", 1)
run_cases({f"table {seed}": functools.partial(play, seed) for seed in range(first, first + count("TABLES", 200))})
