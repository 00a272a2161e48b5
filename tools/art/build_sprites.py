#!/usr/bin/env python3
"""Generates every sprite: writes the SVG sources and rasterises them with rsvg-convert.

usage: build_sprites.py OUT_CONTENT_DIR SVG_DIR [--only PREFIX]
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import kitchen_mix  # noqa: E402
import kitchen_steps  # noqa: E402
import jelly  # noqa: E402
import decor  # noqa: E402
import shell  # noqa: E402
import ads  # noqa: E402
import svgkit  # noqa: E402

FAMILIES = [backgrounds, kitchen_mix, kitchen_steps, jelly, decor, shell, ads]


def all_sprites():
    seen = {}
    for family in FAMILIES:
        for s in family.sprites():
            if s.path in seen:
                raise SystemExit("duplicate sprite path %s (%s and %s)" % (
                    s.path, seen[s.path], family.__name__))
            if s.path != s.path.lower() or s.path.split("/")[0] not in svgkit.SPRITE_ROOTS:
                raise SystemExit("bad sprite path %s" % s.path)
            seen[s.path] = family.__name__
            yield s


def rasterise(sprite, out_dir, svg_dir):
    svg_path = os.path.join(svg_dir, sprite.path + ".svg")
    png_path = os.path.join(out_dir, sprite.path + ".png")
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(sprite.svg())
    w, h = sprite.px
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png_path, svg_path],
                   check=True)
    return sprite.path


def main():
    out_dir, svg_dir = sys.argv[1], sys.argv[2]
    only = sys.argv[4] if len(sys.argv) > 4 and sys.argv[3] == "--only" else ""
    todo = [s for s in all_sprites() if s.path.startswith(only)]
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(lambda s: rasterise(s, out_dir, svg_dir), todo))
    print("sprites: %d" % len(todo))


if __name__ == "__main__":
    main()
