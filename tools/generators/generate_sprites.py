#!/usr/bin/env python3
"""Writes every SVG under data/sprites. The output is deterministic and committed."""

from pathlib import Path

from sprites import abilities, effects, icons, interface, turrets

SPRITES = Path(__file__).resolve().parents[2] / "data" / "sprites"

FAMILIES = {
    "ui": interface.sprites,
    "icons": icons.sprites,
    "boxes": icons.boxes,
    "power_ups": abilities.power_ups,
    "boosters": abilities.boosters,
    "turrets": turrets.sprites,
    "fx": effects.sprites,
}


def main():
    for folder, family in FAMILIES.items():
        (SPRITES / folder).mkdir(parents=True, exist_ok=True)
        for name, document in family().items():
            (SPRITES / folder / f"{name}.svg").write_text(document)


if __name__ == "__main__":
    main()
