#!/usr/bin/env python3
"""Contact sheet: every sprite with its resource path, grouped by folder.

usage: contact_sheet.py CONTENT_DIR OUT_PNG
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
from svgkit import SPRITE_ROOTS  # noqa: E402

TILE = 140
COLUMNS = 10
# No time stamps in the PNG so that two builds give the same bytes.
PNG_OPTS = ["-define", "png:exclude-chunks=date,time", "+set", "date:create", "+set", "date:modify"]
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def groups(content):
    found = {}
    for root in SPRITE_ROOTS:
        for d, _, files in os.walk(os.path.join(content, root)):
            for f in files:
                if f.endswith(".png"):
                    rel = os.path.relpath(os.path.join(d, f), content)[:-4]
                    found.setdefault(os.path.dirname(rel), []).append(rel)
    # folders with only a few sprites are merged into their parent's row for a compact sheet
    merged = {}
    for folder in sorted(found):
        key = folder if len(found[folder]) >= 4 else os.path.dirname(folder) or folder
        merged.setdefault(key, []).extend(sorted(found[folder]))
    return merged


def montage(content, folder, paths, out):
    args = ["montage", "-font", FONT, "-pointsize", "10", "-background", "#ecebf2", "-fill", "#3b2f3f"]
    for p in paths:
        label = p[len(folder) + 1:] if p.startswith(folder + "/") else p
        args += ["-label", label, os.path.join(content, p + ".png")]
    args += ["-tile", "%dx" % COLUMNS, "-geometry", "%dx%d>+6+6" % (TILE, TILE)] + PNG_OPTS + [out]
    subprocess.run(args, check=True)


def heading(title, width, out):
    subprocess.run(["convert", "-size", "%dx34" % width, "xc:#fab1a0", "-font", FONT, "-pointsize", "20",
                    "-fill", "#3b2f3f", "-gravity", "west", "-annotate", "+12+0", title] + PNG_OPTS + [out],
                   check=True)


def main():
    content, out = sys.argv[1], sys.argv[2]
    width = COLUMNS * (TILE + 12)
    parts = []
    with tempfile.TemporaryDirectory() as tmp:
        for k, (folder, paths) in enumerate(sorted(groups(content).items())):
            h, m = os.path.join(tmp, "%03dh.png" % k), os.path.join(tmp, "%03dm.png" % k)
            heading("%s  (%d)" % (folder, len(paths)), width, h)
            montage(content, folder, paths, m)
            parts += [h, m]
        os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
        subprocess.run(["convert", "-background", "#ecebf2"] + parts +
                       ["-gravity", "northwest", "-append", "-colors", "256", "-depth", "8", "-strip"] + PNG_OPTS + [out],
                       check=True)


if __name__ == "__main__":
    main()
