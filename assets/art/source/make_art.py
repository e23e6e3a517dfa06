#!/usr/bin/env python3
"""Writes every picture of the game as an SVG file.

    python3 assets/art/source/make_art.py

Run it after changing a drawing and commit the SVG files it writes: the build
renders those files with rsvg-convert and does not run this script.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import ad_art  # noqa: E402,F401
import artkit  # noqa: E402
import board_art  # noqa: E402,F401
import button_art  # noqa: E402,F401
import path_art  # noqa: E402,F401
import screen_art  # noqa: E402,F401
import single_art  # noqa: E402,F401


def main():
    out_root = os.path.dirname(HERE)
    written = 0
    for name, (folder, width, height, fn) in sorted(artkit.PICTURES.items()):
        svg = fn(artkit.Defs(), width, height)
        target = os.path.join(out_root, folder, name + ".svg")
        old = open(target).read() if os.path.exists(target) else None
        if old != svg:
            with open(target, "w") as f:
                f.write(svg)
            written += 1
    print(f"{len(artkit.PICTURES)} pictures, {written} written")


if __name__ == "__main__":
    main()
