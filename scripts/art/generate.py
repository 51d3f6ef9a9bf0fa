#!/usr/bin/env python3
"""Redraws assets/art and assets/avatars. The results are committed, so a build never runs this.

The server hands out avatars as PNG; those are rendered with rsvg-convert (Debian's librsvg2-bin).
"""

import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import avatars
import cards
import chips
import effects
import icons
import props
import scenery

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def _save(folder, name, markup):
    file = ASSETS / folder / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(markup, encoding="utf-8")
    return file


def main():
    for module in (avatars, cards, chips, effects, icons, props, scenery):
        for name, markup in module.pictures():
            _save("art", name, markup)
    for name, markup in avatars.portraits():
        file = _save("avatars", name, markup)
        subprocess.run(["rsvg-convert", "--output", file.with_suffix(".png"), file], check=True)


if __name__ == "__main__":
    main()
