"""Mutates the files that the game keeps on the device: the save, the preferences and the SDK's caches.

`mutate(files, chance)` changes one to three of them, given as {path relative to the data folder: bytes}, in their
fields (numbers at their limits, NaN, infinities, wrong types, empty values, huge lists and maps) or in their structure
(members left out or repeated, text cut short, bytes changed), or puts in a file's place what no file of the game is
(`Special`). A save may also claim an older version, whose migration then runs on it. Texts that hold JSON, as some
preferences do, are mutated inside. The same `random.Random` gives the same files; `write` puts one in its place.
"""
import json
import os
import re

LIMITS = [0, -1, 1, 2**31 - 1, -2**31, 2**31, 2**53 + 1, 2**63 - 1, -2**63, 2**64 - 1, 1e300, -1e300, 1e-300, 3.5e38,
          float("nan"), float("inf"), float("-inf")]
WRONG = ["", "text", True, None, [], {}, [1, 2], {"a": 1}]
XML_TEXTS = ["", "0", "-1", "2147483647", "2147483648", "-2147483649", "9e18", "1e300", "NaN", "Infinity", "-inf",
             "0.5", "text", "None", "true", "\u00e9\u20ac"]
HUGE = [1_000, 20_000, 100_000]
# The versions whose saves change as they load: a save now and then claims one of them, besides its other mutation.
OLD_VERSIONS = ["0.4.1", "0.5", "0.5.1", "0.6", "0.8", "0.9.1", "0.10", "0.11", "0.13", "0.13.1", "0.13.2"]


def _nodes(value, path=()):
    """Every place of a JSON value, as paths of keys and indices."""
    yield path
    if isinstance(value, dict):
        for key, item in value.items():
            yield from _nodes(item, path + (key,))
    elif isinstance(value, list):
        for index, item in enumerate(value[:50]):
            yield from _nodes(item, path + (index,))


def _get(value, path):
    for step in path:
        value = value[step]
    return value


def _set(value, path, new):
    if not path:
        return new
    _get(value, path[:-1])[path[-1]] = new
    return value


def _huge(item, chance):
    return [item] * chance.choice(HUGE)


def _mutate_json(value, chance, depth=0):
    paths = list(_nodes(value))
    path = chance.choice(paths)
    node = _get(value, path)
    kind = chance.randrange(8)
    if isinstance(node, str) and depth < 2 and node[:1] in "{[":
        try:
            inner = json.loads(node)
        except ValueError:
            inner = None
        if inner is not None:
            return _set(value, path, json.dumps(_mutate_json(inner, chance, depth + 1)))
    if kind <= 2:
        return _set(value, path, chance.choice(LIMITS))
    if kind == 3:
        return _set(value, path, chance.choice(WRONG))
    if kind == 4 and path:
        parent = _get(value, path[:-1])
        del parent[path[-1]]
        return value
    if kind == 5:
        if isinstance(node, list) and node:
            return _set(value, path, _huge(chance.choice(node), chance))
        if isinstance(node, dict):
            model = chance.choice(list(node.values())) if node else 0
            node.update({str(number): model for number in range(chance.choice(HUGE))})
            return value
        return _set(value, path, _huge(node, chance))
    if kind == 6 and isinstance(node, (int, float)) and not isinstance(node, bool):
        return _set(value, path, -node if chance.random() < 0.5 else node * 10**chance.randrange(1, 30))
    return _set(value, path, chance.choice(LIMITS + WRONG))


def _dump_json(value, chance):
    # NaN and the infinities come out as tokens that JSON does not have; a repeated member only as text.
    text = json.dumps(value, allow_nan=True)
    if chance.random() < 0.1 and text.startswith("{") and len(text) > 2:
        first = re.match(r'\{("[^"]*"\s*:\s*[^,{}\[\]]*)', text)
        if first:
            text = "{" + first.group(1) + ", " + text[1:]
    return text


def _mutate_xml(text, chance):
    if chance.random() < 0.2:
        version = f"<appVersion>{chance.choice(OLD_VERSIONS)}</appVersion>"
        text = re.sub(r"<appVersion>[^<]*</appVersion>", version, text, count=1)
    elements = list(re.finditer(r"<(\w+)>([^<]*)</\1>", text))
    if not elements:
        return text
    element = chance.choice(elements)
    name, inner = element.group(1), element.group(2)
    kind = chance.randrange(6)
    if kind <= 2:
        replacement = f"<{name}>{chance.choice(XML_TEXTS)}</{name}>"
    elif kind == 3:
        replacement = ""
    elif kind == 4:
        replacement = element.group(0) * 2
    else:
        # A list grows by one of its items, or by a new one of its parent's items.
        opening = [match for match in re.finditer(r"<(\w+)>", text[:element.start()])]
        parent = opening[-1] if opening else None
        closing = parent and text.find(f"</{parent.group(1)}>", element.end())
        if parent and closing and closing > 0 and chance.random() < 0.5:
            whole = text[parent.start():closing + len(parent.group(1)) + 3]
            return text.replace(whole, whole * min(chance.choice(HUGE), 20_000), 1)
        replacement = element.group(0) * chance.choice(HUGE)
    return text[:element.start()] + replacement + text[element.end():]


def _mutate_text(data, chance):
    text = data.decode("utf-8", errors="replace")
    if text.lstrip().startswith("<"):
        return _mutate_xml(text, chance).encode()
    lines = text.splitlines()
    if len(lines) > 1 and all(line.lstrip().startswith("{") for line in lines if line.strip()):
        index = chance.randrange(len(lines))
        try:
            lines[index] = _dump_json(_mutate_json(json.loads(lines[index]), chance), chance)
        except ValueError:
            lines[index] = lines[index][:chance.randrange(len(lines[index]) + 1)]
        return ("\n".join(lines) + "\n").encode()
    try:
        value = json.loads(text)
    except ValueError:
        return _mutate_raw(data, chance)
    return _dump_json(_mutate_json(value, chance), chance).encode()


def _mutate_raw(data, chance):
    if not data:
        return b"\xff"
    kind = chance.randrange(3)
    if kind == 0:
        return data[:chance.randrange(len(data))]
    if kind == 1:
        index = chance.randrange(len(data))
        return data[:index] + bytes([chance.randrange(256)]) + data[index + 1:]
    return b""


class Special:
    """What may stand in a file's place instead of the file: a link to a device that never ends, a pipe that nobody
    writes, a folder, or the file itself grown by a hole to 4 GiB, which takes no room on the disk."""
    KINDS = ("endless", "pipe", "folder", "huge")

    def __init__(self, kind, data):
        self.kind = kind
        self.data = data


def write(path, data):
    """Puts `data`, bytes or a `Special`, in the place of `path`."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if not isinstance(data, Special):
        path.write_bytes(data)
    elif data.kind == "endless":
        path.symlink_to("/dev/zero")
    elif data.kind == "pipe":
        os.mkfifo(path)
    elif data.kind == "folder":
        (path / "inside").mkdir(parents=True)
    else:
        path.write_bytes(data.data)
        os.truncate(path, 4 << 30)


def mutate(files, chance):
    """Returns a new {path: bytes or Special} with one to three of `files` changed, and the names of those changed."""
    files = dict(files)
    changed = chance.sample(sorted(files), min(len(files), chance.choice([1, 1, 2, 3])))
    for name in changed:
        data = files[name]
        kind = chance.random()
        if kind < 0.02:
            files[name] = Special(chance.choice(Special.KINDS), data)
        elif kind < 0.17:
            files[name] = _mutate_raw(data, chance)
        else:
            files[name] = _mutate_text(data, chance)
    return files, changed
