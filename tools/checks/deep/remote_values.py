"""remote_values.py PROGRAMS: under each kind of hostile remote value, served by the local backend to a new install, the
automatic player still finishes the tutorial and wins the first world, no number of the save goes below zero, and each
refused value is told once.

Every number of the game's table (game/run/balancing/dvr.h) is served negative, zero, at its type's limits; every text
is its default with each number made negative, zero, huge or empty. The world table is served with waves that send no
enemy, and with no spawn chance. Every value is served of another JSON type than its variable's, and every text,
the world table too, its default repeated to 100 KB (longer than the game takes, shorter than the store keeps) and to
1 MB: each refusal is one warning, and no line of the log is longer than a thousand characters but the one that quotes
the world table being parsed, which is no longer than a valid table can be.
"""
import collections
import functools
import re

from harness import ROOT, Game, backend, require, run_cases

INT_LIMITS = (-2**31, 2**31 - 1)
DOUBLE_LIMITS = (-1.7976931348623157e308, 1.7976931348623157e308)


def variables():
    """(type, key, the default's C++ text) of each entry of the table."""
    table = (ROOT / "game/run/balancing/dvr.h").read_text()
    found = re.findall(r'^\s*X\((bool|int|double|std::string), (\w+), (.*?)\)\s*\\?$', table, re.M | re.S)
    require(len(found) > 150, f"the table of dvr.h is read: {len(found)} variables found")
    return found


def default_text(cpp):
    """The default of a text, from the adjacent literals of its entry; the entry's rule follows them."""
    literals = re.findall(r'"((?:[^"\\]|\\.)*)"', cpp)
    return "".join(literal.encode().decode("unicode_escape") for literal in literals)


def numbers_replaced(text, number):
    return re.sub(r"-?\d+(\.\d+)?", lambda found: number(found.group()), text)


KINDS = {
    "negative": (-5, -1.0, lambda n: f"-{n}"),
    "zero": (0, 0.0, lambda n: "0"),
    "lowest": (INT_LIMITS[0], DOUBLE_LIMITS[0], lambda n: str(INT_LIMITS[0])),
    "highest": (INT_LIMITS[1], DOUBLE_LIMITS[1], lambda n: str(INT_LIMITS[1])),
    "empty items": (None, None, lambda n: ""),
}

# What each kind must show refused, as the tutorial and the first world read them. A daily reward may be zero, and a
# text with an empty item is refused whole, as its rule reads it.
EVERY_GRANT = ["ONBOARDING_BOOSTER_COUNT", "UPGRADE_PRICE_FACTOR", "DAILY_REWARD_VALUES"]
REFUSED = {"negative": EVERY_GRANT, "zero": EVERY_GRANT[:2], "lowest": EVERY_GRANT, "highest": EVERY_GRANT,
           "empty items": EVERY_GRANT[2:]}


def hostile(kind):
    whole, real, item = KINDS[kind]
    served = {}
    for type_, key, cpp in variables():
        if type_ == "int" and whole is not None:
            served[key] = whole
        elif type_ == "double" and real is not None:
            served[key] = real
        elif type_ == "std::string":
            served[key] = numbers_replaced(default_text(cpp), item)
    return served


def world_table(rows_changed, cell):
    """The shipped table on one line, with `cell` in these rows of each world's block, in each wave's column."""
    rows = [line.split(",") for line in (ROOT / "data/balancing/worlds.csv").read_text().split()]
    for block in range(0, len(rows), 14):
        for column in range(1, len(rows[block + 5])):
            if rows[block + 5][column]:
                for row in rows_changed:
                    rows[block + row][column] = cell
    return " ".join(",".join(cells) for cells in rows)


LONGEST_LINE = 1000
LONGEST_TABLE = 140 * 26 * 25  # kLongestTable of game/run/balancing/balancing_text.h


def check_lines(lines):
    """No line quotes more of a value from outside than a log line may, but the parsed table's."""
    for number, line in enumerate(lines):
        quotes_table = number > 0 and lines[number - 1].endswith("TEST: Parsing:")
        longest = LONGEST_TABLE + 40 if quotes_table else LONGEST_LINE
        require(len(line) <= longest, f"no log line is longer than {longest}, but one of {len(line)} is: {line[:200]}")


def play(general, folder):
    with backend(folder, {"groups": {"general": general, "sdk": {}}}) as device:
        with Game(folder, device=device) as game:
            game.send("autoplay 3600 until save.progression.onboardingStep >= 19",
                      "autoplay 36000 until save.progression.bestChapterWave.chapter >= 2")
            save = game.send("state")["save"]["progression"]
            log = game.quit()
    owned = [stock["Item2"]["quantity"] for stock in save["boostersOwned"]]
    for name in ["gems", "tickets", "coin", "tokenDamage", "tokenFireRate", "tokenHealth"]:
        require(save[name] >= 0, f"{name} is not negative: it is {save[name]}")
    require(all(quantity >= 0 for quantity in owned), f"no booster count is negative: {owned}")
    lines = log.splitlines()
    require(not [line for line in lines if "is not written as it was" in line], "the game writes what its loader keeps")
    refusals = collections.Counter(line for line in lines if "The remote value " in line)
    require(all(count == 1 for count in refusals.values()), "each refused value is told once")
    check_lines(lines)
    return lines, refusals


def values(kind, folder):
    general = hostile(kind)
    lines, refusals = play(general, folder)
    refused = {re.match(r".*The remote value (\w+) is", line).group(1) for line in refusals}
    for key in REFUSED[kind]:
        require(key in refused, f"the server's {key} reached the game and was refused")
    return f"tutorial finished and world 1 won, {len(refused)} of {len(general)} values refused"


def worlds(rows_changed, cell, folder):
    lines, _ = play({"BALANCING_WORLDS": world_table(rows_changed, cell)}, folder)
    rejections = [line for line in lines if "Error while parsing balancing data: " in line]
    require(rejections, "the table is rejected")
    return f"tutorial finished and world 1 won on the fallback table: {rejections[0].split(': ', 1)[1]}"


def wrong_type(type_):
    """A value of another JSON type than the variable's: a text for a Boolean or a double, a double for an integer."""
    return {"bool": "true", "int": 2.5, "double": "0.5", "std::string": 7}[type_]


def wrong_types(folder):
    general = {key: wrong_type(type_) for type_, key, _ in variables()}
    lines, refusals = play(general, folder)
    told = {re.match(r".*The remote value (\w+) is .*, where .* is expected", line).group(1) for line in refusals}
    for key in EVERY_GRANT + ["SFX_ENABLED", "RENDER_SCALE"]:
        require(key in told, f"the server's {key} of the wrong type was told of")
    return f"tutorial finished and world 1 won, {len(told)} of {len(general)} values of the wrong type told of"


def repeated(text, length):
    text = text or "x"
    return (text * (length // len(text) + 1))[:length]


def long_texts(length, folder):
    general = {key: repeated(default_text(cpp), length) for type_, key, cpp in variables() if type_ == "std::string"}
    general["BALANCING_WORLDS"] = repeated(" ".join((ROOT / "data/balancing/worlds.csv").read_text().split()) + " ",
                                           length)
    lines, refusals = play(general, folder)
    refused = {re.match(r".*The remote value (\w+) is", line).group(1) for line in refusals}
    for key in ["DAILY_REWARD_VALUES", "BALANCING_WORLDS", "UPGRADE_PRICES"]:
        require(key in refused, f"the server's {key} of {length} bytes was refused")
    longest = max(len(line) for line in lines if "The remote value " in line)
    return f"tutorial finished and world 1 won, {len(refused)} of {len(general)} texts refused, the longest warning " \
           f"{longest} characters"


cases = {f"{kind} values": functools.partial(values, kind) for kind in KINDS}
cases["values of the wrong type"] = wrong_types
cases["texts of 100 KB"] = functools.partial(long_texts, 100_000)
cases["texts of 1 MB"] = functools.partial(long_texts, 1 << 20)
cases["waves of -4 enemies"] = functools.partial(worlds, [6], "-4")
cases["no spawn chance"] = functools.partial(worlds, [7, 8, 9, 10], "0")
run_cases(cases)
