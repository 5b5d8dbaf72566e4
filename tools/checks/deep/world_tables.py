"""world_tables.py PROGRAMS: world tables that a designer might send, each served by the local backend to a new install:
the shipped table with a row of one world scaled by 0.01 to 100, a cell emptied, a row dropped or repeated, the world's
spawn chances written as fractions, or cells of any row of any world set to values from zero to 1e12. Each table is
refused for the built-in one, or the automatic player finishes the tutorial and wins world 1 with it; a table that is
taken has no world that the game's own judge would refuse, as this check judges it again from the cells; and when the
change is in a later world, a player who has reached that world plays on in it.
"""
import functools
import random

from harness import ROOT, Game, backend, count, require, require_playable, run_cases, write_save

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


def extreme_cells(rows, world, chooser):
    """Some cells of one row, of any kind, set to zero or to a value up to 1e12, written whole or not."""
    row = chooser.randrange(1, ROWS_PER_WORLD)
    cells = rows[world * ROWS_PER_WORLD + row]
    filled = [column for column in range(1, len(cells)) if cells[column]] or [1]
    chosen = filled if chooser.random() < 0.5 else chooser.sample(filled, chooser.randint(1, len(filled)))
    value = 0 if chooser.random() < 0.1 else 10 ** chooser.uniform(0, 12)
    for column in chosen:
        cells[column] = number_text(value, chooser.random() < 0.7)
    return f"{len(chosen)} cells of row {row} of world {world + 1} set to {cells[chosen[0]]}"


MUTATIONS = [scale_row, scale_row, scale_row, empty_cell, drop_row, repeat_row, fractions, extreme_cells,
             extreme_cells, extreme_cells]


def table(seed):
    chooser = random.Random(seed)
    rows = shipped_rows()
    # World 1 is the one that a new player must get through, so it is changed half of the time.
    world = 0 if chooser.random() < 0.5 else chooser.randrange(10)
    change = chooser.choice(MUTATIONS)(rows, world, chooser)
    return world, change, " ".join(",".join(cells) for cells in rows)


# The judge again, from the cells, as the game's own (game/run/balancing/world_check.cpp) states it: against the world of
# the same number in the shipped table, wave by wave, with the built-in wave's last one beyond its end.
MOST_PACE, FEWEST_TOKENS, MOST_TOKENS, LONGEST_RUN = 3, 0.5, 3, 6
SLACK = 1.001  # for the rounding of single-precision chances


def worlds_of(text):
    rows = [line.split(",") for line in text.split()]
    for block in range(0, len(rows), ROWS_PER_WORLD):
        cells = rows[block:block + ROWS_PER_WORLD]
        number = lambda row, column: float(cells[row][column])
        waves = []
        for column in range(1, len(cells[5])):
            if not all(cells[row][column] for row in range(5, 11)):
                break
            waves.append((number(6, column), [number(row, column) for row in CHANCE_ROWS]))
        yield {"drops": [number(1, c) for c in range(1, 5)], "chances": [number(2, c) for c in range(1, 5)],
               "life": [number(3, c) for c in range(1, 5)], "seconds": number(4, 1), "waves": waves}


def over_rolls(rates, each):
    total = 0
    for roll in range(100):
        running = 0
        for tier, rate in enumerate(rates):
            running += rate
            if running > roll:
                total += each(tier)
                break
    return total / 100


def why_refused(world, built_in):
    """Why the judge refuses the world, or None."""
    if not world["waves"]:
        return "no waves"
    hardest = tokens = built_in_tokens = 0
    for index, (enemies, rates) in enumerate(world["waves"]):
        built_in_enemies, built_in_rates = built_in["waves"][min(index, len(built_in["waves"]) - 1)]
        pace = enemies * over_rolls(rates, lambda tier: world["life"][tier]) / world["seconds"]
        built_in_pace = built_in_enemies * over_rolls(built_in_rates, lambda tier: built_in["life"][tier]) / \
            built_in["seconds"]
        if pace > MOST_PACE * built_in_pace * SLACK:
            return f"wave {index + 1} sends {pace:.1f} life a second against {built_in_pace:.1f}"
        hardest = max(hardest, pace / built_in_pace)
        tokens += enemies * over_rolls(rates, lambda tier: world["chances"][tier] / 100 * world["drops"][tier])
        built_in_tokens += built_in_enemies * over_rolls(
            built_in_rates, lambda tier: built_in["chances"][tier] / 100 * built_in["drops"][tier])
        if tokens > MOST_TOKENS * built_in_tokens * SLACK:
            return f"waves 1 to {index + 1} drop {tokens:.0f} tokens against {built_in_tokens:.0f}"
    if tokens * SLACK < max(FEWEST_TOKENS, hardest / MOST_PACE) * built_in_tokens:
        return f"a run drops {tokens:.0f} tokens against {built_in_tokens:.0f}"
    if world["seconds"] * len(world["waves"]) > LONGEST_RUN * built_in["seconds"] * len(built_in["waves"]) * SLACK:
        return "a run is too long"
    return None


def veteran_save(world):
    """A player past the tutorial who has reached `world`, with three turrets of some levels, in the menu there."""
    level = 6 * world
    turret = ("<ValueTupleOfTurretTypeTurretSaveData><Item1><model>Classic</model><rarity>Common</rarity></Item1>"
              f"<Item2><damageLevel>{level}</damageLevel><fireRateLevel>{level}</fireRateLevel>"
              f"<healthLevel>{level}</healthLevel><currentHealth>{15 + 50 * level}</currentHealth></Item2>"
              "</ValueTupleOfTurretTypeTurretSaveData>")
    attempts = "".join(f"<WorldAttempt><world>{index}</world><attempt>3</attempt></WorldAttempt>"
                       for index in range(world))
    return (f"<currentChapterNumber>{world}</currentChapterNumber><bestChapterWave><chapter>{world}</chapter>"
            f"<wave>1</wave></bestChapterWave><runCount>20</runCount><firstNaturalDeath>true</firstNaturalDeath>"
            f"<worldAttemptsDictionary><dic>{attempts}</dic></worldAttemptsDictionary>"
            f"<turretsOwned>{turret}</turretsOwned><turretsEquiped><TurretType><model>Classic</model>"
            "<rarity>Common</rarity></TurretType></turretsEquiped>")


def play(seed, folder):
    world, change, text = table(seed)
    settings = {"groups": {"general": {"BALANCING_WORLDS": text}, "sdk": {}}}
    with backend(folder, settings) as device:
        with Game(folder, "--seed", str(seed), device=device) as game:
            game.send("autoplay 3600 until save.progression.onboardingStep >= 19",
                      "autoplay 36000 until save.progression.bestChapterWave.chapter >= 2")
            log = game.quit()
    rejections = [line.split(REJECTED, 1)[1] for line in log.splitlines() if REJECTED in line]
    require(len(rejections) <= 1, f"a table is rejected once: {rejections}")
    if rejections:
        return f"{change}: refused ({rejections[0]}), and the tutorial finished and world 1 won"

    built_in = list(worlds_of(" ".join((ROOT / "data/balancing/worlds.csv").read_text().split())))
    for number, (served, shipped) in enumerate(zip(worlds_of(text), built_in), 1):
        why = why_refused(served, shipped)
        require(why is None, f"a table that is taken has no world that its judge refuses, but world {number}: {why}")
    if world > 0:
        later = folder / "later"
        write_save(later, veteran_save(world + 1))
        with backend(later, settings) as device:
            with Game(later, "--seed", str(seed), device=device) as game:
                require_playable(game)
                game.quit()
        return f"{change}: used, the tutorial finished, world 1 won, and world {world + 1} played on"
    return f"{change}: used, and the tutorial finished and world 1 won"


first = count("FIRST_TABLE", 1)
run_cases({f"table {seed}": functools.partial(play, seed) for seed in range(first, first + count("TABLES", 200))})
