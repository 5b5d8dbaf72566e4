#!/usr/bin/env python3
"""Prints a device profile that points at the backend: device_profile.py URL.

A later --device of the game's changes what it says, endpoints one by one.
"""
import json
import sys

print(json.dumps({"endpoints": dict.fromkeys(["liveOps", "analytics", "logs"], sys.argv[1])}))
