#!/usr/bin/env python3
"""Writes the five tables of upgrade prices from the constants below. The output is committed."""

import json
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "data" / "tables" / "upgrade_prices.json"
TOP_LEVEL = 60
UNAFFORDABLE = 2**31 - 1

# Level k costs (FLOOR + SCALE * k^exponent * GROWTH^k) * weight. The power shapes the first worlds, and the growth
# stays a little ahead of the token drops of the later ones, which double from world to world, so that each of them
# takes a few runs.
FLOOR = 5
SCALE = 0.6
GROWTH = 1.15
EXPONENTS = {"A": 1.3, "B": 1.5, "Control": 1.65, "D": 1.8, "E": 2}
WEIGHTS = {"damagePrice": 1, "fireRatePrice": 1.1, "healthPrice": 0.9}


def price(level, exponent, weight):
    """Rounded to a whole number of at most three significant digits."""
    exact = (FLOOR + SCALE * level**exponent * GROWTH**level) * weight
    return round(float(f"{exact:.3g}"))


def table(name, exponent):
    tracks = []
    for track, weight in WEIGHTS.items():
        prices = [0, *(price(level, exponent, weight) for level in range(1, TOP_LEVEL + 1)), UNAFFORDABLE]
        tracks.append(f'    "{track}": ' + json.dumps({"PriceListToParse": " ".join(map(str, prices))}))
    return f'  "{name}": {{\n' + ",\n".join(tracks) + "}"


def main():
    tables = ",\n".join(table(name, exponent) for name, exponent in EXPONENTS.items())
    note = "Written by tools/generators/generate_prices.py."
    OUTPUT.write_text(f'{{"note": "{note}", "type": "UpgradePricesConfig", "assets": {{\n{tables}\n}}}}\n')


if __name__ == "__main__":
    main()
