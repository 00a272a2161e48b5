"""Full-screen backgrounds: kitchen pages, decor cycle, menu, selection, splat sea."""
import math
from svgkit import (PALETTE, Sprite, circle, ellipse, rect, path, polygon, group, lighter, darker,
                    mix, polar_path, fmt, line, shine)

# Backgrounds cover every supported screen shape: 1388 x 852 around the 1136 x 640
# reference canvas (19.5:9 widens it to ~1387, 4:3 heightens it to ~852).
BG_W, BG_H = 1388, 852
SAFE_X, SAFE_Y = (BG_W - 1136) / 2, (BG_H - 640) / 2
COUNTER_Y = SAFE_Y + 470  # counter top line, in full-background coordinates


def pattern_dots(colour, step=70, r=9, offset=0):
    out = []
    for j, y in enumerate(range(0, BG_H + step, step)):
        for x in range(-step, BG_W + step, step):
            xx = x + (step / 2 if (j + offset) % 2 else 0)
            out.append(circle(xx, y, r, colour, outline=False))
    return "".join(out)


def pattern_stripes(colour, step=90, width=40):
    return "".join(rect(x, 0, width, BG_H, colour, outline=False) for x in range(0, BG_W, step))


def pattern_tiles(colour, step=86):
    out = []
    for y in range(10, BG_H, step):
        for x in range(10, BG_W, step):
            out.append(rect(x, y, step - 14, step - 14, colour, r=16, outline=False))
    return "".join(out)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def pattern_stars(colour, step=120):
    out = []
    for j, y in enumerate(range(30, BG_H, step)):
        for i, x in enumerate(range(30, BG_W + step, step)):
            xx = x + (step / 2 if j % 2 else 0)
            out.append(polygon(star_points(xx, y, 20, 9, rot=-90 + (i * 17 + j * 11) % 30),
                               colour, outline=False))
    return "".join(out)


def pattern_hearts(colour, step=110):
    out = []
    for j, y in enumerate(range(40, BG_H, step)):
        for x in range(20, BG_W + step, step):
            xx = x + (step / 2 if j % 2 else 0)
            out.append(path(heart_d(xx, y, 16), colour, outline=False))
    return "".join(out)


def heart_d(cx, cy, s):
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx), fmt(cy + s), fmt(cx - s * 2), fmt(cy - s * 0.2), fmt(cx - s), fmt(cy - s * 1.6),
        fmt(cx), fmt(cy - s * 0.5), fmt(cx + s), fmt(cy - s * 1.6), fmt(cx + s * 2),
        fmt(cy - s * 0.2), fmt(cx), fmt(cy + s)))


def pattern_confetti(colours, step=95):
    out = []
    for j, y in enumerate(range(20, BG_H, step)):
        for i, x in enumerate(range(10, BG_W + step, step)):
            c = colours[(i + j) % len(colours)]
            xx = x + (j * 37 % step)
            out.append(rect(xx, y, 30, 12, c, r=6, outline=False,
                            ) .replace("/>", ' transform="rotate(%d %s %s)"/>' % (
                                (i * 53 + j * 29) % 180, fmt(xx + 15), fmt(y + 6))))
    return "".join(out)


def window(x, y, w, h, sky):
    frame = PALETTE["white"]
    return "".join([
        rect(x, y, w, h, frame, r=28),
        rect(x + 18, y + 18, w - 36, h - 36, sky, r=18),
        ellipse(x + w * 0.35, y + h * 0.42, w * 0.16, h * 0.07, "#ffffff", outline=False, opacity=0.9),
        ellipse(x + w * 0.62, y + h * 0.3, w * 0.12, h * 0.055, "#ffffff", outline=False, opacity=0.9),
        rect(x + w / 2 - 7, y + 18, 14, h - 36, frame, outline=False),
        rect(x + 18, y + h / 2 - 7, w - 36, 14, frame, outline=False),
    ])


def shelf(x, y, w, jar_colours):
    items = [rect(x, y, w, 22, PALETTE["wood"], r=10)]
    n = len(jar_colours)
    for i, c in enumerate(jar_colours):
        jx = x + 30 + i * (w - 60) / max(1, n - 1) - 32
        items += [rect(jx, y - 86, 64, 86, lighter(c, 0.55), r=18),
                  rect(jx + 6, y - 50, 52, 44, c, r=12, outline=False),
                  rect(jx - 4, y - 100, 72, 22, darker(c, 0.1), r=10),
                  shine(jx + 20, y - 62, 8, 16, 0)]
    return "".join(items)


def counter(top_colour, front_colour):
    y = COUNTER_Y
    return "".join([
        rect(-20, y + 34, BG_W + 40, BG_H - y, front_colour, r=0),
        "".join(rect(x, y + 70, 200, BG_H - y - 40, lighter(front_colour, 0.25), r=26)
                for x in range(24, BG_W, 232)),
        rect(-20, y, BG_W + 40, 48, top_colour, r=20),
        rect(-20, y + 6, BG_W + 40, 10, lighter(top_colour, 0.4), r=5, outline=False),
    ])


def kitchen(wall, pattern, counter_top, counter_front, extras=""):
    body = rect(0, 0, BG_W, BG_H, wall, outline=False) + pattern + extras + counter(
        counter_top, counter_front)
    return body


KITCHENS = {
    # page id: wall, pattern colour fn, counter top, counter front, extras
    "mix": ("#ffd9c9", lambda c: pattern_tiles(lighter(c, 0.35)), "#f4a58f", "#e98b7a",
            lambda: shelf(SAFE_X + 60, SAFE_Y + 190, 300, ["#ff9fb5", "#ffe08a", "#9be3c4"])
            + window(SAFE_X + 780, SAFE_Y + 40, 250, 210, "#bfe8ff")),
    "chill": ("#cdeefc", lambda c: pattern_dots(lighter(c, 0.45), r=11), "#9ad7f5", "#7fc3e8",
              lambda: window(SAFE_X + 820, SAFE_Y + 40, 230, 200, "#e6f7ff")),
    "rolling": ("#fff0bf", lambda c: pattern_stripes(lighter(c, 0.45)), "#e8b67a", "#d89c62",
                lambda: shelf(SAFE_X + 760, SAFE_Y + 170, 280, ["#fab1a0", "#a29bfe", "#ffd45e"])),
    "pan": ("#d3f4e4", lambda c: pattern_dots(lighter(c, 0.5), step=60, r=7), "#8fd9b6", "#74c7a2",
            lambda: window(SAFE_X + 60, SAFE_Y + 40, 240, 200, "#d9f4ff")),
    "fry": ("#ffe1d6", lambda c: pattern_tiles(lighter(c, 0.4), step=70), "#fab1a0", "#f08f7f",
            lambda: shelf(SAFE_X + 60, SAFE_Y + 180, 260, ["#ffe08a", "#fab1a0", "#9ad7f5"])),
    "jelly": ("#ffd6e2", lambda c: pattern_hearts(lighter(c, 0.45)), "#ff9fb5", "#f08aa3", lambda: ""),
    "jelly1": ("#ffd6e2", lambda c: pattern_hearts(lighter(c, 0.45)), "#ff9fb5", "#f08aa3",
               lambda: window(SAFE_X + 830, SAFE_Y + 40, 220, 190, "#ffe9f0")),
    "jelly2": ("#e4defe", lambda c: pattern_hearts(lighter(c, 0.45)), "#a29bfe", "#8d85ec", lambda: ""),
}

DECOR_CYCLE = {
    "decor": ("#e4defe", lambda c: pattern_stars(lighter(c, 0.5))),
    "_1": ("#e4defe", lambda c: pattern_stars(lighter(c, 0.5))),
    "_2": ("#d6f5e8", lambda c: pattern_confetti(["#fab1a0", "#a29bfe", "#ffe08a", "#9ad7f5"])),
    "_3": ("#d4eeff", lambda c: pattern_dots(lighter(c, 0.55), step=90, r=18)),
    "_4": ("#fff1c9", lambda c: pattern_hearts(lighter(c, 0.5))),
}


def decor_bg(wall, pattern):
    table_y = COUNTER_Y + 20
    return "".join([
        rect(0, 0, BG_W, BG_H, wall, outline=False), pattern,
        rect(-20, table_y, BG_W + 40, BG_H, "#ffffff", outline=False, opacity=0.55),
        rect(-20, table_y, BG_W + 40, 18, PALETTE["white"], outline=False),
    ])


def sea_bg():
    items = [
        '<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#a8e6ff"/><stop offset="1" stop-color="#6fb7e8"/>'
        '</linearGradient>',
    ]
    body = [rect(0, 0, BG_W, BG_H, "url(#sea)", outline=False)]
    for i in range(7):  # light rays
        x = 120 + i * 210
        body.append(polygon([(x, 0), (x + 90, 0), (x + 220, BG_H), (x + 40, BG_H)], "#ffffff",
                            outline=False, opacity=0.08))
    sand_y = BG_H - 130
    body.append(path("M-10 %d Q 350 %d 700 %d T 1400 %d L1400 %d L-10 %d Z" % (
        sand_y, sand_y - 50, sand_y, sand_y - 20, BG_H + 10, BG_H + 10), "#ffe3a8"))
    for i, x in enumerate(range(80, BG_W, 260)):
        h = 140 + (i * 37) % 90
        body.append(seaweed(x, sand_y + 10, h, ["#7fd6a8", "#9be3c4", "#6cc59a"][i % 3]))
    for i, (x, y) in enumerate([(200, 180), (560, 90), (1000, 220), (1250, 120), (800, 420)]):
        body.append(circle(x, y, 12 + i % 3 * 5, "#ffffff", outline=False, opacity=0.35))
    for i, x in enumerate(range(160, BG_W, 330)):
        body.append(shell(x, sand_y + 60 + (i % 2) * 30, ["#fab1a0", "#ffb3c6", "#ffe08a"][i % 3]))
    return "".join(body), items[0]


def seaweed(x, y, h, colour):
    d = "M%s %s Q %s %s %s %s Q %s %s %s %s L%s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        fmt(x - 14), fmt(y), fmt(x - 50), fmt(y - h * 0.5), fmt(x - 6), fmt(y - h * 0.75),
        fmt(x + 24), fmt(y - h), fmt(x + 4), fmt(y - h - 10),
        fmt(x + 10), fmt(y - h - 10), fmt(x + 40), fmt(y - h), fmt(x + 12), fmt(y - h * 0.7),
        fmt(x - 22), fmt(y - h * 0.45), fmt(x + 14), fmt(y))
    return path(d, colour)


def shell(x, y, colour):
    d = "M%s %s A40 40 0 0 1 %s %s Z" % (fmt(x - 40), fmt(y), fmt(x + 40), fmt(y))
    ribs = "".join(line([(x, y), (x + 36 * math.cos(math.radians(a)), y - 36 * math.sin(math.radians(a)))],
                        darker(colour, 0.25), width=3) for a in (30, 60, 90, 120, 150))
    return path(d, colour) + ribs


def menu_bg():
    body = [rect(0, 0, BG_W, BG_H, "#ffe3ec", outline=False)]
    cx, cy = BG_W / 2, BG_H * 0.55
    for i in range(16):  # soft sunburst
        a0, a1 = i * 22.5, i * 22.5 + 11.25
        r = 1100
        pts = [(cx, cy), (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))),
               (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))]
        body.append(polygon(pts, "#fff5f8", outline=False, opacity=0.7))
    body.append(pattern_dots("#ffffff", step=120, r=6))
    hill_y = BG_H - 170
    body.append(path("M-10 %d Q 300 %d 694 %d T 1400 %d L1400 %d L-10 %d Z" % (
        hill_y, hill_y - 90, hill_y - 10, hill_y - 60, BG_H + 10, BG_H + 10), "#c9f0d9"))
    body.append(path("M-10 %d Q 400 %d 800 %d T 1400 %d L1400 %d L-10 %d Z" % (
        hill_y + 70, hill_y + 20, hill_y + 80, hill_y + 40, BG_H + 10, BG_H + 10), "#a8e4c2"))
    for x, y, s in [(200, 200, 1.0), (1180, 170, 0.8), (980, 90, 0.6), (360, 80, 0.55)]:
        body.append(cloud(x, y, s))
    return "".join(body)


def cloud(x, y, s):
    return group([ellipse(x, y, 90 * s, 40 * s, "#ffffff", outline=False),
                  circle(x - 35 * s, y - 25 * s, 38 * s, "#ffffff", outline=False),
                  circle(x + 25 * s, y - 35 * s, 48 * s, "#ffffff", outline=False)], opacity=0.95)


def select_bg():
    body = [rect(0, 0, BG_W, BG_H, "#fff1e6", outline=False), pattern_stripes("#ffe4d4", 110, 55)]
    body.append(path("M0 0 L%d 0 L%d 120 Q %d 160 %d 120 Q %d 80 0 120 Z" % (
        BG_W, BG_W, BG_W * 0.75, BG_W / 2, BG_W * 0.25), "#fab1a0", outline=False))
    for i, x in enumerate(range(30, BG_W, 90)):  # bunting
        c = ["#a29bfe", "#ffe08a", "#9be3c4", "#ff9fb5"][i % 4]
        body.append(polygon([(x, 150), (x + 70, 150), (x + 35, 210)], c))
    body.append(line([(0, 150), (BG_W, 150)], darker("#fab1a0", 0.3), width=5))
    return "".join(body)


def loading_bg():
    return (rect(0, 0, BG_W, BG_H, "#fab1a0", outline=False)
            + pattern_dots(lighter("#fab1a0", 0.25), step=110, r=26))


def sprites():
    for page, (wall, pat, top, front, extras) in KITCHENS.items():
        yield Sprite("sprites/bg/" + page, BG_W, BG_H, kitchen(wall, pat(wall), top, front, extras()))
    for name, (wall, pat) in DECOR_CYCLE.items():
        yield Sprite("sprites/bg/" + name, BG_W, BG_H, decor_bg(wall, pat(wall)))
    yield Sprite("sprites/menu/bg", BG_W, BG_H, menu_bg())
    yield Sprite("sprites/select/bg", BG_W, BG_H, select_bg())
    body, defs = sea_bg()
    yield Sprite("sprites/splat/bg", BG_W, BG_H, body, defs=defs)
    yield Sprite("sprites/ui/loading/bg", BG_W, BG_H, loading_bg())
    yield Sprite("sprites/ui/overlay", 64, 64, rect(0, 0, 64, 64, PALETTE["shadow"], outline=False,
                                                   opacity=0.55))
