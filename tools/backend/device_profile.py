#!/usr/bin/env python3
"""Prints a device profile that points at the backend: device_profile.py URL [the game's options].

It starts from the profile that --device names, whose own endpoints stay. It fails silently when that is faulty.
"""
import argparse
import json
import sys

parser = argparse.ArgumentParser(add_help=False, allow_abbrev=False)
parser.add_argument("--device", nargs="?")
given = parser.parse_known_args(sys.argv[2:])[0].device
try:
    profile = json.load(open(given)) if given else {}
    profile["endpoints"] = dict.fromkeys(["liveOps", "analytics", "logs"], sys.argv[1]) | profile.get("endpoints", {})
except (OSError, ValueError, TypeError, AttributeError):
    sys.exit(1)
print(json.dumps(profile))
