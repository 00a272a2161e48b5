#!/usr/bin/env python3
"""The sample promotion server's catalogue and pictures: ten fictional apps of the studio
Quendle in three groups, each with an "icon" (180 x 180 PNG) and a "thumb" (700 x 330 JPEG,
the popup's picture window) in the game's own look.

usage: promo.py OUT_DIR

Writes OUT_DIR/dunkora/cp.json (its baseUrl is the placeholder BASE_URL/, which
tools/promo-server/serve.sh fills in), OUT_DIR/pictures/icon/<app>.png and
OUT_DIR/pictures/thumb/<app>.jpg. Deterministic: two runs give the same bytes.
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (PALETTE, Sprite, circle, ellipse, rect, path, polygon, group, lighter, darker,
                    shine, line, arc, text)  # noqa: E402
from food import donut_top  # noqa: E402
from backgrounds import star_points, heart_d  # noqa: E402
import decor  # noqa: E402
import shell  # noqa: E402

INK = PALETTE["ink"]
WINDOW = "#eceafe"  # the popup frame's picture window, behind the thumb's round corners
THUMB_W, THUMB_H = 700, 330


# ---- heroes, drawn in a 128 x 128 box like the built-in icons -------------------------------
def fish():
    return group([shell.splat_fish("#ff9fb5")], transform="translate(4 26) scale(0.66)")


def jelly():
    return group([shell.jelly_fish("#b8a6ff")], transform="translate(12 6) scale(0.7)")


def turtle():
    return group([shell.turtle("#8fdcae")], transform="translate(0 20) scale(0.7)")


def golden():
    return donut_top(64, 62, 44, "#ffd045", fried=True, mood="happy")


def lolly():
    return (line([(64, 70), (64, 118)], darker("#ffffff", 0.2), width=10)
            + circle(64, 52, 38, "#ff9fb5")
            + arc(64, 52, 24, 0, 320, "#ffffff", width=9) + arc(64, 52, 10, 0, 300, "#ff7f7f", width=7)
            + shine(48, 34, 9, 5, -30, 0.7))


def pancakes():
    stack = "".join(ellipse(64, y, 46, 13, "#f1cf8e", stroke=darker("#e8b67a", 0.2)) for y in (98, 84, 70, 56))
    return (ellipse(64, 106, 54, 12, "#f5f6fa", stroke=darker("#c9d3e0", 0.1)) + stack
            + path("M34 52 Q 64 38 94 52 Q 96 62 84 64 Q 80 76 72 64 Q 64 60 52 64 Q 40 68 34 52 Z", "#c47f27")
            + rect(54, 34, 20, 14, "#ffe08a", r=4) + shine(44, 50, 8, 3, -10, 0.6))


def shake():
    return (polygon([(38, 44), (90, 44), (82, 116), (46, 116)], "#9ad7f5")
            + rect(42, 60, 44, 10, "#ffffff", r=5, outline=False, opacity=0.6)
            + ellipse(64, 44, 30, 12, "#fff3df") + circle(52, 36, 12, "#fff3df") + circle(74, 34, 14, "#fff3df")
            + circle(66, 18, 8, "#ff5a6e") + line([(76, 40), (92, 6)], "#ff7f7f", width=8))


def macarons():
    def one(cx, cy, c):
        return (ellipse(cx, cy + 10, 26, 10, c) + rect(cx - 24, cy - 2, 48, 10, "#fff3df", r=5)
                + ellipse(cx, cy - 6, 26, 11, c) + shine(cx - 10, cy - 10, 7, 3, -10, 0.7))
    return one(44, 88, "#9be3c4") + one(84, 88, "#ffb3c6") + one(64, 50, "#a29bfe")


def fruits():
    return (group([decor.fruit(0)], transform="translate(2 30) scale(0.95)")
            + group([decor.fruit(5)], transform="translate(58 48) scale(0.95)")
            + group([decor.fruit(1)], transform="translate(38 -2) scale(0.9)"))


def candies():
    return (group([decor.candy(2)], transform="translate(2 52) scale(0.9)")
            + group([decor.candy(0)], transform="translate(58 40) scale(1.0)")
            + group([decor.candy(4)], transform="translate(14 4) scale(0.8)"))


# id, title, description, colour, hero
APPS = [
    ("candy_sea", "Candy Sea", "Tap the candy fish as they swim by.", "#9ad7f5", fish),
    ("jelly_jam", "Jelly Jam", "Wobbly jelly friends make music.", "#b8a6ff", jelly),
    ("gummy_garden", "Gummy Garden", "Grow a garden of gummy turtles.", "#9be3c4", turtle),
    ("donut_dash", "Donut Dash", "Roll the golden donut home.", "#ffd45e", golden),
    ("lolly_town", "Lolly Town", "Build a town of lollipops.", "#ff9fb5", lolly),
    ("pancake_party", "Pancake Party", "Stack, pour and flip pancakes.", "#f1cf8e", pancakes),
    ("shake_shop", "Shake Shop", "Blend a milkshake for every friend.", "#9ad7f5", shake),
    ("macaron_magic", "Macaron Magic", "Fill and match sweet macarons.", "#a29bfe", macarons),
    ("fruit_pop", "Fruit Pop", "Pop the fruit before it falls.", "#fab1a0", fruits),
    ("candy_train", "Candy Train", "Load the train with sweets.", "#ffe08a", candies),
]
GROUPS = [("featured", APPS[0:4]), ("new", APPS[4:7]), ("classics", APPS[7:10])]
PATTERNS = ["dots", "stars", "hearts"]


def icon(colour, hero):
    return shell.app_icon(lighter(colour, 0.7), hero())


def decoration(kind, x, y, colour):
    if kind == "stars":
        return polygon(star_points(x, y, 16, 7), colour, outline=False)
    if kind == "hearts":
        return path(heart_d(x, y, 12), colour, outline=False)
    return circle(x, y, 9, colour, outline=False)


def thumb(title, colour, hero, pattern):
    """A landscape 'screenshot': patterned sky, a rounded hill, the hero big, two friends and the
    app's name in the banner font."""
    sky = lighter(colour, 0.65)
    deco = "".join(decoration(pattern, 20 + x * 70 + (35 if y % 2 else 0), 24 + y * 62, lighter(colour, 0.3))
                   for y in range(5) for x in range(11))
    hill = path("M0 250 Q 175 200 350 240 Q 525 280 700 226 L700 330 L0 330 Z", lighter(colour, 0.25),
                stroke=darker(colour, 0.15))
    size = 50 if len(title) < 12 else 42
    scene = (rect(0, 0, THUMB_W, THUMB_H, sky, outline=False) + deco + hill
             + group([hero()], transform="translate(40 40) scale(2.05)")
             + group([hero()], transform="translate(560 170) scale(1.0)")
             + group([hero()], transform="translate(350 186) scale(0.82)")
             + text(490, 120, title, size, "#ffffff", outline_colour=darker(colour, 0.45), width=12))
    # Round corners like the popup's picture window; a JPEG has no alpha, so the corners take
    # the window's colour.
    clip = '<clipPath id="window"><rect x="0" y="0" width="%d" height="%d" rx="30"/></clipPath>' % (
        THUMB_W, THUMB_H)
    body = (rect(0, 0, THUMB_W, THUMB_H, WINDOW, outline=False)
            + '<g clip-path="url(#window)">%s</g>' % scene)
    return Sprite("thumb", THUMB_W, THUMB_H, body, defs=clip)


def rasterise(sprite, png, px=None):
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "s.svg")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(sprite.svg())
        w, h = px or sprite.px
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png, svg], check=True)


def to_jpeg(png, jpg):
    subprocess.run(["convert", png, "-strip", "-sampling-factor", "4:2:0", "-quality", "88", jpg],
                   check=True)


def unit(app, priority):
    app_id, title, desc, _, _ = app
    return {"id": app_id, "title": title, "desc": desc, "priority": priority,
            "iosUrl": "https://apps.apple.com/app/quendle-" + app_id.replace("_", "-"),
            "googleUrl": "https://play.google.com/store/apps/details?id=com.quendle." + app_id,
            "amazonUrl": "https://www.amazon.com/gp/mas/dl/android?p=com.quendle." + app_id,
            "images": [{"id": "icon/%s.png" % app_id, "type": "icon", "ver": 1},
                       {"id": "thumb/%s.jpg" % app_id, "type": "thumb", "ver": 1}]}


def catalogue():
    # Priorities run against file order in the first group, so a reader sees the sort.
    groups = []
    for gid, apps in GROUPS:
        n = len(apps)
        prios = [(n - i) * 10 for i in range(n)] if gid == "featured" else [i * 10 for i in range(n)]
        groups.append({"id": gid, "units": [unit(a, p) for a, p in zip(apps, prios)]})
    return {"baseUrl": "BASE_URL/pictures/", "groups": groups}


def main():
    out = sys.argv[1]
    for sub in ("dunkora", "pictures/icon", "pictures/thumb"):
        os.makedirs(os.path.join(out, sub), exist_ok=True)
    for i, (app_id, title, _, colour, hero) in enumerate(APPS):
        rasterise(Sprite("icon", 128, 128, icon(colour, hero)),
                  os.path.join(out, "pictures/icon", app_id + ".png"), (180, 180))
        with tempfile.TemporaryDirectory() as tmp:
            png = os.path.join(tmp, "t.png")
            rasterise(thumb(title, colour, hero, PATTERNS[i % len(PATTERNS)]), png)
            to_jpeg(png, os.path.join(out, "pictures/thumb", app_id + ".jpg"))
    with open(os.path.join(out, "dunkora", "cp.json"), "w", encoding="utf-8") as f:
        json.dump(catalogue(), f, indent=1)
        f.write("\n")
    print("promo: %d apps in %d groups" % (len(APPS), len(GROUPS)))


if __name__ == "__main__":
    main()
