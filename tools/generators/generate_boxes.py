#!/usr/bin/env python3
"""Writes the ammo boxes' models and prefabs, and the tray's shadows of them, from the table of tiers."""

import json
import pathlib

DATA = pathlib.Path(__file__).resolve().parents[2] / "data"
TILE = 2
HEIGHT = 0.9
# By the number of tiles on the box's longer side.
SCALE_IN_SLOT = {1: 1.0, 2: 0.66, 3: 0.47}
AMMUNITION_COLORS = ["#FFC531", "#FF7A3D", "#5FE3FF", "#FF6BE8"]

# Shape (far row first; "O" is the centre unit), colour, items for each tap, and their ammunition tier.
# Every shape has its near right corner, so that it can stand on the exit alone.
TIERS = [
    (["O"], "#3DB8FF", 1, 1),
    (["#O"], "#4CD964", 5, 1),
    ([".#", "#O"], "#C96BFF", 8, 2),
    (["#", "O", "#"], "#FF9F43", 11, 2),
    (["##", "#O"], "#FF5A5F", 13, 3),
    ([".#.", "#O#"], "#1FD1C1", 16, 3),
    (["##.", ".O#"], "#FF7BC1", 18, 4),
    (["#.#", "#O#"], "#B4E02E", 22, 4),
    (["##.", "#O#"], "#FFD23F", 30, 4),
]


def cells_of(shape):
    """{(column, row): is the centre unit}, with rows counted from the near side."""
    return {(x, z): mark == "O" for z, row in enumerate(reversed(shape)) for x, mark in enumerate(row) if mark != "."}


def place(shape, x, z):
    """A point of the shape's grid, from the middle of the box."""
    return (x - len(shape[0]) / 2) * TILE, (z - len(shape) / 2) * TILE


def corners_of(cells):
    """The anticlockwise outline: each corner with the directions in which it is reached and left."""
    heading = {}
    for x, z in cells:
        for start, (dx, dz) in (((x, z), (1, 0)), ((x + 1, z), (0, 1)), ((x + 1, z + 1), (-1, 0)), ((x, z + 1), (0, -1))):
            if (x + dz, z - dx) not in cells:
                heading[start] = (dx, dz)
    point = min(heading)
    for _ in heading:
        before = heading[point]
        point = (point[0] + before[0], point[1] + before[1])
        if heading[point] != before:
            yield point, before, heading[point]


def slab(shape, inset, bottom, top, color, bevel):
    """The shape as a plate with cut corners, `inset` inside its tiles."""
    cut = 0.16
    points = []
    for corner, before, after in corners_of(cells_of(shape)):
        x, z = place(shape, *corner)
        x, z = x - inset * (before[1] + after[1]), z + inset * (before[0] + after[0])
        points += [[x - cut * before[0], z - cut * before[1]], [x + cut * after[0], z + cut * after[1]]]
    return {"shape": "extrude", "points": [[round(x, 2), round(z, 2)] for x, z in points], "depth": round(top - bottom, 2),
            "bevel": bevel, "rotation": [90, 0, 0], "position": [0, round((top + bottom) / 2, 2), 0], "color": color}


def unit_position(shape, cell, y):
    x, z = place(shape, cell[0] + 0.5, cell[1] + 0.5)
    return [x, y, z]


def model(shape, color, _count, ammunition):
    parts = [slab(shape, 0.16, 0, HEIGHT - 0.3, f"{color}*0.72", 0),
             slab(shape, 0.07, HEIGHT - 0.36, HEIGHT - 0.04, color, 0.09),
             slab(shape, 0.36, HEIGHT - 0.1, HEIGHT, f"{color}*1.14", 0) | {"shadow": False}]
    rounds = [unit_position(shape, cell, HEIGHT + 0.06) for cell, is_center in cells_of(shape).items() if not is_center]
    if rounds:
        parts.append({"model": "#rounds", "palette": {"tip": AMMUNITION_COLORS[ammunition - 1]}, "at": rounds})
    return {"parts": parts}


def prefab(tier, shape, _color, count, ammunition):
    cells = cells_of(shape)
    center = next(cell for cell, is_center in cells.items() if is_center)
    names = {cell: f"Unit{i}" for i, cell in enumerate(cells)}
    return {
        "name": f"Box{tier + 1}", "style": "AmmoBox",
        "ButtonObject": {"tier": tier, "bulletPerClick": count, "bulletTier": ammunition, "scaleInSlot": scale_in_slot(shape),
                         "units": list(names.values()), "centerUnit": names[center]},
        "overrides": {"Meshes": {"ModelRenderer": {"model": f"models/boxes#tier{tier}"}},
                      "Anchor": {"position": unit_position(shape, center, HEIGHT + 0.08)},
                      "Number": {"Text": {"text": str(tier + 1)}}},
        "children": [{"name": name, "position": unit_position(shape, cell, 0), "GridObjectUnit": {},
                      "BoxCollider": {"size": [TILE, HEIGHT, TILE], "center": [0, HEIGHT / 2, 0]}}
                     for cell, name in names.items()],
    }


def scale_in_slot(shape):
    return SCALE_IN_SLOT[max(len(shape), len(shape[0]))]


def shadow(tier, shape, *_):
    return {"name": f"Shadow{tier}", "active": False, "scale": round(scale_in_slot(shape) * 1.1, 2),
            "ModelRenderer": {"model": f"models/boxes#tier{tier}", "material": "tables/board_materials#Shadow", "flash": 0.6}}


def lines(entries):
    return ",\n".join(f"  {json.dumps(key)}: {json.dumps(value)}" for key, value in entries.items())


def main():
    rounds = {"shadow": False, "parts": [
        {"shape": "lathe", "sides": 5, "points": [[0, -0.45], [0.15, -0.45], [0.15, 0.1]], "color": "#FFF1C2"},
        {"shape": "lathe", "sides": 5, "points": [[0.15, 0.1], [0, 0.5]], "color": "tip"}]}
    models = {"palette": {"tip": AMMUNITION_COLORS[0]},
              "rounds": {"parts": [rounds | {"rotation": [90, 0, 0], "at": [[-0.36, 0, 0], [0, 0, 0], [0.36, 0, 0]]}]}}
    models |= {f"tier{i}": model(*tier) for i, tier in enumerate(TIERS)}
    (DATA / "models/boxes.json").write_text(f"{{\n{lines(models)}\n}}\n")

    prefabs = {f"Tier{i}": prefab(i, *tier) for i, tier in enumerate(TIERS)}
    prefabs["Shadows"] = {"name": "Shadows", "children": [shadow(i, *tier) for i, tier in enumerate(TIERS)]}
    (DATA / "prefabs/board/boxes.json").write_text(f'{{"type": "Prefab", "assets": {{\n{lines(prefabs)}\n}}}}\n')


if __name__ == "__main__":
    main()
