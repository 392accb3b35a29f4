#!/usr/bin/env python3
"""Redraws data/art: every family of pictures, or those named (tools/art/draw.py blocks chests).

A family is a module in this folder that has a draw() function.
"""

import importlib
import sys
from pathlib import Path


def main(names):
    modules = sorted(file.stem for file in Path(__file__).parent.glob("*.py") if file.stem != "draw")
    for name in names or modules:
        family = importlib.import_module(name) if name in modules else None
        if hasattr(family, "draw"):
            family.draw()
            print(f"drew {name}")
        elif names:
            sys.exit(f"no such family of pictures: {name}")


if __name__ == "__main__":
    main(sys.argv[1:])
