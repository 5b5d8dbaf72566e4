#!/usr/bin/env python3
"""Fails when a module includes a header of a module that it does not use.

The build passes one argument per module, lowest first: FOLDER=USED,USED,...
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def read_table(arguments):
    """Maps each module to all the modules that it may include."""
    allowed = {}
    for argument in arguments:
        folder, _, uses = argument.partition("=")
        allowed[folder] = {folder}.union(*(allowed[used] for used in uses.split(",") if used))
    return allowed


def module_of(path, modules):
    return max((m for m in modules if path.startswith(m + "/")), key=len, default=None)


def violations(allowed):
    for module in allowed:
        for source in sorted(pathlib.Path(module).rglob("*")):
            if source.suffix not in (".h", ".cpp") or module_of(source.as_posix(), allowed) != module:
                continue
            for header in INCLUDE.findall(source.read_text()):
                owner = module_of(header, allowed)
                if owner and owner not in allowed[module]:
                    yield f"{source}: error: {module} does not use {owner}, but includes {header}"


if __name__ == "__main__":
    sys.exit("\n".join(violations(read_table(sys.argv[1:]))) or 0)
