#!/usr/bin/env python3
"""Writes the turrets' definitions, upgrade curves and list of visuals from MODELS. The output is committed."""

import json
from dataclasses import dataclass
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data"
NOTE = "Written by tools/generators/generate_turrets.py."
TOP_LEVEL = 60
ELEMENTS = {"fire": 1, "freeze": 2, "electric": 3, "poison": 4}


@dataclass
class Curve:
    """Starts at `first` and gains `step` a level. A cubic part, which the early levels hardly feel, takes it to `last`."""

    first: float
    step: float
    last: float

    def at(self, level):
        return self.first + self.step * level + (self.last - self.first - self.step * TOP_LEVEL) * (level / TOP_LEVEL) ** 3


@dataclass
class Model:
    """Rarities share a model's curves: the game adds their modifiers."""

    title: str
    description: str
    damage: Curve  # Added to that of the ammunition.
    fire_rate: Curve  # Shots a second.
    health: Curve  # An enemy that gets through takes 5.
    element: str = None
    chance: int = 0  # Of the element, or of piercing, in percent.
    rarities: tuple = ("Common", "Rare", "Epic")


MODELS = {
    "Classic": Model("Cannon", "A steady gun for every job.",
                     Curve(3, 2.4, 260), Curve(1.15, 0.07, 4.6), Curve(15, 2, 185)),
    "Sniper": Model("Sniper", "Fires slowly, and gets the most out of every bullet.",
                    Curve(8, 1.68, 312), Curve(0.6, 0.033, 2.3), Curve(15, 2, 185)),
    "Riffle": Model("Minigun", "Fires very fast. Keep the ammo coming!",
                    Curve(1.6, 0.72, 136), Curve(1.6, 0.088, 6.1), Curve(15, 2, 185)),
    "MultiTarget": Model("Twin Gun", "Two guns, each with a target of its own.",
                         Curve(1.6, 0.8, 144), Curve(0.7, 0.038, 2.7), Curve(20, 2, 190)),
    "Freeze": Model("Frost Cannon", "{chance}% of its shots freeze an enemy to half its speed.",
                    Curve(4, 1.12, 216), Curve(1, 0.055, 3.8), Curve(25, 2, 195), "freeze", 35),
    "Fire": Model("Flame Cannon", "{chance}% of its shots set an enemy on fire.",
                  Curve(4, 1.12, 216), Curve(1, 0.055, 3.8), Curve(20, 2, 190), "fire", 30),
    "Electric": Model("Shock Coil", "{chance}% of its shots stop an enemy for 2 seconds.",
                      Curve(143, 4.225, 923), Curve(1.1, 0.061, 4.2), Curve(35, 2, 205), "electric", 25),
    "Poison": Model("Toxic Cannon", "{chance}% of its shots poison an enemy, which slows it and wears it down.",
                    Curve(143, 4.225, 923), Curve(1.1, 0.061, 4.2), Curve(35, 2, 205), "poison", 40),
    "Piercing": Model("Railgun", "{chance}% of its shots pass through every enemy in their way.",
                      Curve(182, 5.525, 1196), Curve(0.8, 0.044, 3), Curve(30, 2, 200), chance=50),
    "RiffleFreeze": Model("Frost Minigun", "Fires very fast, and {chance}% of its shots freeze an enemy.",
                          Curve(117, 3.575, 773.5), Curve(1.6, 0.088, 6.1), Curve(35, 2, 205), "freeze", 20),
    "RiffleFire": Model("Flame Minigun", "Fires very fast, and {chance}% of its shots set an enemy on fire.",
                        Curve(117, 3.575, 773.5), Curve(1.6, 0.088, 6.1), Curve(30, 2, 200), "fire", 20),
    "VIP": Model("Royal Cannon", "Every shot explodes and harms up to 5 enemies nearby.",
                 Curve(20, 9.1, 1700), Curve(1.5, 0.083, 5.7), Curve(45, 2, 215), rarities=("Legendary",)),
}
TYPES = [(name, rarity) for name, model in MODELS.items() for rarity in model.rarities]


def tracks(model):
    """Each track's token, curve, and the decimals that the upgrade screen shows."""
    return [("Damage", model.damage, 1), ("FireRate", model.fire_rate, 2), ("Health", model.health, 0)]


def curves():
    for name, model in MODELS.items():
        for token, curve, decimals in tracks(model):
            values = " ".join(f"{round(curve.at(level), decimals):g}" for level in range(TOP_LEVEL + 1))
            yield f"{name}_{token}", {"token": token, "ValuesListToParse": values}


def shared_definition(name, model):
    stats = {f"{token}Upgrade": f"tables/turret_curves#{name}_{token}" for token, _, _ in tracks(model)}
    stats |= {"specialDamageType": ELEMENTS.get(model.element, 0), "specialDamageChance": model.chance}
    fields = {"title": model.title, "description": model.description.format(chance=model.chance), "stats": stats}
    return fields | ({"elementIcon": f"sprites/icons/element_{model.element}"} if model.element else {})


def definitions():
    for name, rarity in TYPES:
        model = MODELS[name]
        own = {"turretType": {"model": name, "rarity": rarity}, "icon": f"sprites/turrets/{name}_{rarity}"}
        rest = shared_definition(name, model) if rarity == model.rarities[0] else {"like": f"{name}_{model.rarities[0]}"}
        yield f"{name}_{rarity}", own | rest


def visuals():
    for name, rarity in [("None", "Common")] + TYPES:
        style = "TurretVisual.TwoGuns" if name == "MultiTarget" else "TurretVisual.OneGun"
        visual = {"prefab": f"prefabs/turret_visuals/{name}_{rarity}", "style": style}
        yield {"turretType": {"model": name, "rarity": rarity}, "visual": visual}


def write(path, opening, lines, closing):
    """One entry a line."""
    (DATA / path).write_text(opening + "\n  " + ",\n  ".join(lines) + "\n" + closing + "\n")


def write_table(path, asset_type, entries):
    lines = [f'"{name}": {json.dumps(entry)}' for name, entry in entries]
    write(path, f'{{"note": "{NOTE}", "type": "{asset_type}", "assets": {{', lines, "}}")


def write_list(path, component, field, items):
    write(path, f'{{"note": "{NOTE}", "{component}": {{"{field}": [', map(json.dumps, items), "]}}")


def main():
    write_table("tables/turret_curves.json", "TurretPermanentUpgradeElementSO", curves())
    write_table("tables/turrets.json", "TurretSO", definitions())
    write_list("prefabs/combat/turret_visual_selector.json", "TurretVisualSelector", "visualList", visuals())
    lines = [f'"tables/turrets#{name}_{rarity}"' for name, rarity in TYPES]
    write("styles/turret_definitions.json",
          f'{{"TurretDefinitions": {{"note": "{NOTE}", "TurretManager": {{"turretDefinitions": [', lines, "]}}}")


if __name__ == "__main__":
    main()
