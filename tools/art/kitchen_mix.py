"""Mixing page: bowl, batter frames, ingredient pieces, streams, flavouring and its bowl, mixer."""
import math
from svgkit import (PALETTE, FLAVOURS, FLAVOUR_COLOURS, Sprite, circle, ellipse, rect, path, polygon,
                    group, lighter, darker, mix, shine, face, fmt, line, text, drop_shadow)
from food import (FLOUR, YOLK, dough_blob, sauce_swirl, ingredient_icon, egg_shape, butter_block,
                  wheat, sugar_cube, water_drop)

# The recipe of every flavour, in the order the pieces are offered. Scene authors copy
# these into the food models; the recipe panel pictures show the same list.
RECIPES = {
    "chocolate": ["flour", "sugar", "salt", "yeast", "water", "egg", "butter"],
    "strawberry": ["flour", "sugar", "salt", "yeast", "water", "milk"],
    "vanilla": ["flour", "sugar", "salt", "yeast", "water", "egg", "milk"],
    "matcha": ["flour", "sugar", "salt", "yeast", "water"],
    "blueberry": ["flour", "sugar", "salt", "yeast", "water", "milk", "butter"],
    "caramel": ["flour", "sugar", "salt", "yeast", "water", "butter"],
}
MIX_FRAMES = 4
STREAM_FRAMES = 3
BOWL = "#c9c4ff"
STREAMS = {"flour": FLOUR, "sugar": "#ffffff", "water": "#8fd3f7", "milk": "#fdfdff",
           "salt": "#f4f8ff", "yeast": "#f3d58a"}
GRAINY = {"flour", "sugar", "salt", "yeast"}

# mixing bowl: 440 x 300, opening centred at (220, 92) with radii 200 x 62
BW, BH, OX, OY, ORX, ORY = 440, 300, 220, 92, 200, 62


def bowl_back():
    return (ellipse(OX, OY, ORX, ORY, BOWL)
            + ellipse(OX, OY + 6, ORX - 14, ORY - 12, darker(BOWL, 0.18), outline=False))


def bowl_front():
    d = ("M%d %d A%d %d 0 0 0 %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z" % (
        OX - ORX, OY, ORX, ORY, OX + ORX, OY, OX + ORX, OY + 130, OX + 110, BH - 16, OX, BH - 16,
        OX - 110, BH - 16, OX - ORX, OY + 130, OX - ORX, OY))
    return (path(d, BOWL) + shine(OX - 120, OY + 95, 26, 60, 20, 0.45)
            + path("M%d %d A%d %d 0 0 0 %d %d" % (OX - ORX + 20, OY + 28, ORX - 20, ORY - 10,
                                                   OX + ORX - 20, OY + 28),
                   "none", stroke=lighter(BOWL, 0.5), width=8)
            + "".join(circle(OX - 60 + i * 60, OY + 150, 12, lighter(PALETTE["peach"], 0.2),
                             outline=False) for i in range(3)))


# batter frames: 360 x 110, a surface ellipse to sit inside the bowl opening
MW, MH = 360, 110


def batter_frame(flavour, i):
    c = FLAVOUR_COLOURS[flavour]
    dough = c["dough"]
    sauce = c["sauce"] or "#fff8e6"
    t = (i - 1) / (MIX_FRAMES - 1)          # 0 = just poured, 1 = smooth
    base = mix(FLOUR, dough, 0.25 + 0.75 * t)
    items = ['<clipPath id="s"><ellipse cx="180" cy="55" rx="176" ry="50"/></clipPath>',
             ellipse(180, 55, 176, 50, base, width=3)]
    inner = []
    if i == 1:
        inner += [ellipse(110, 50, 46, 20, FLOUR, outline=False), ellipse(190, 62, 36, 16, YOLK, outline=False),
                  ellipse(250, 44, 44, 18, lighter(sauce, 0.1), outline=False),
                  ellipse(150, 72, 30, 12, "#ffffff", outline=False, opacity=0.8)]
    else:
        strength = 1 - t
        if strength > 0:
            inner.append(sauce_swirl(180, 55, 150, 42, sauce, turns=1.2 + i * 0.5, width=14 - i * 2,
                                     opacity=0.2 + 0.6 * strength))
        inner.append(sauce_swirl(180, 55, 120, 34, lighter(base, 0.35), turns=1.6 + i * 0.4, width=6,
                                 opacity=0.25 + 0.45 * strength))
    inner.append(shine(110, 36, 50, 10, -5, 0.35 + 0.2 * t))
    items.append(group(inner).replace("<g>", '<g clip-path="url(#s)">', 1))
    return "".join(items[1:]), items[0]


def paper_bag(colour, label):
    """Flour / sugar bag, 180 x 220, folded top."""
    body = path("M28 60 L152 60 L164 206 Q 90 218 16 206 Z", colour)
    top = polygon([(30, 62), (40, 18), (140, 18), (150, 62)], darker(colour, 0.08))
    fold = line([(40, 30), (140, 30)], darker(colour, 0.3), width=4)
    lab = circle(90, 138, 44, PALETTE["white"], stroke=darker(colour, 0.3))
    return body + top + fold + lab + label + shine(46, 110, 10, 40, 5, 0.4)


def jug(liquid):
    glass = "#e9f6ff"
    body = path("M40 40 L150 40 L144 196 Q 95 210 46 196 Z", glass, stroke=darker("#9ad7f5", 0.2))
    water = path("M44 100 L146 100 L143 194 Q 95 206 47 194 Z", liquid, outline=False)
    spout = polygon([(40, 40), (18, 30), (44, 62)], glass, stroke=darker("#9ad7f5", 0.2))
    handle = path("M150 70 C 190 70 190 160 148 160", "none", stroke=darker("#9ad7f5", 0.2), width=12)
    return handle + water + body.replace('fill="%s"' % glass, 'fill="%s" fill-opacity="0.55"' % glass) + spout + \
        shine(66, 120, 10, 44, 0, 0.6)


def carton():
    side = "#9ad7f5"
    body = rect(40, 70, 110, 140, "#ffffff", r=10, stroke=darker(side, 0.25))
    roof = polygon([(40, 70), (95, 26), (150, 70)], side)
    cap = rect(82, 14, 26, 18, PALETTE["peach"], r=6)
    band = rect(40, 150, 110, 34, side, outline=False)
    cow = circle(70, 110, 12, PALETTE["ink"], outline=False) + circle(118, 124, 9, PALETTE["ink"], outline=False)
    return body + band + roof + cap + cow + shine(56, 120, 6, 26, 0, 0.5)


def scoop(colour, heap=None, tipped=False):
    """Measuring scoop, 200 x 150: round cup on the left, handle to the right."""
    items = [rect(96, 64, 100, 22, colour, r=11)]
    if tipped:
        items.append(group([path("M16 50 A54 48 0 0 0 124 50 Z", colour),
                            ellipse(70, 50, 54, 12, darker(colour, 0.2))],
                           transform="rotate(-55 96 75)"))
    else:
        items.append(path("M16 60 A54 48 0 0 0 124 60 Z", colour))
        items.append(ellipse(70, 60, 54, 12, darker(colour, 0.2)))
        items.append(shine(44, 78, 8, 14, 10, 0.45))
    return "".join(items)


def scoop_heap(colour):
    return path("M20 60 Q 70 8 120 60 Z", colour, stroke=darker(colour, 0.2)) + \
        "".join(circle(40 + i * 14, 50 - (i % 3) * 6, 3, darker(colour, 0.12), outline=False) for i in range(6))


def stream(colour, frame, grainy):
    """A falling stream, 70 x 240; frames shift the wobble so it seems to flow."""
    ph = frame * 2 * math.pi / STREAM_FRAMES
    left = [(35 - 12 - 3 * math.sin(ph + y / 30), y) for y in range(0, 241, 20)]
    right = [(35 + 12 + 3 * math.sin(ph + 1 + y / 30), y) for y in range(240, -1, -20)]
    pts = left + right
    items = [polygon(pts, colour, stroke=darker(colour, 0.15), width=3)]
    if grainy:
        for k in range(10):
            y = (k * 26 + frame * 9) % 240
            items.append(circle(35 + ((k * 7) % 5 - 2) * 5, y, 3, darker(colour, 0.12), outline=False))
    else:
        items.append(line([(30, 0), (30 - 2 * math.sin(ph), 240)], "#ffffff", width=4, opacity=0.6))
    items.append(ellipse(35, 232, 26 + 4 * math.sin(ph), 8, colour, stroke=darker(colour, 0.15), width=3))
    return "".join(items)


def in_bowl(name):
    """What an ingredient looks like once it is in the bowl, 160 x 80."""
    colours = {"flour": FLOUR, "sugar": "#ffffff", "salt": "#f1f5ff", "yeast": "#f3d58a",
               "water": "#8fd3f7", "milk": "#ffffff", "butter": "#ffe27a"}
    if name == "egg":
        return ellipse(80, 44, 60, 26, "#fffdf6", stroke="#e9dcc2") + circle(80, 42, 20, YOLK) + \
            shine(72, 34, 6, 4, 0, 0.8)
    if name == "butter":
        return butter_block(80, 42, 90, 54)
    if name in ("water", "milk"):
        return ellipse(80, 46, 70, 24, colours[name], stroke=darker("#8fd3f7", 0.15), width=3) + \
            shine(60, 40, 20, 5, 0, 0.6)
    c = colours[name]
    return path("M12 66 Q 80 0 148 66 Z", c, stroke=darker(c if name != "sugar" else "#dcd8f0", 0.2)) + \
        shine(62, 40, 14, 6, -20, 0.6)


# flavouring bowl: 200 x 140, opening centred at (100, 50) with radii 86 x 24; the flavouring
# (a separate picture, faded out as it pours) lies over the opening
FBW, FBH, FOX, FOY, FORX, FORY = 200, 140, 100, 50, 86, 24


def flavour_bowl():
    """The empty bowl: its inside shows only at the rim once the flavouring has poured out."""
    body = path("M14 50 C 14 120 60 132 100 132 C 140 132 186 120 186 50 Z", PALETTE["white"],
                stroke=darker(PALETTE["lavender"], 0.1))
    return (ellipse(FOX, FOY, FORX, FORY, darker(PALETTE["white"], 0.08), stroke=darker(PALETTE["lavender"], 0.1))
            + body + shine(48, 82, 8, 20, 15, 0.6)
            + circle(100, 96, 16, PALETTE["peach"], outline=False, opacity=0.8))


def flavour_pool(flavour):
    """The flavouring's surface, 180 x 56: fills the small bowl's opening and, faded in, lies on
    the batter in the mixing bowl."""
    sauce = FLAVOUR_COLOURS[flavour]["sauce"]
    return (ellipse(90, 28, FORX, FORY, sauce, stroke=darker(sauce, 0.3))
            + sauce_swirl(90, 28, 60, 15, lighter(sauce, 0.35), 1.4, 5) + shine(58, 20, 14, 5, -8, 0.5))


def recipe_panel(flavour):
    """Recipe card, 440 x 150: the flavour's ingredients in order."""
    ings = RECIPES[flavour]
    c = FLAVOUR_COLOURS[flavour]
    items = [rect(4, 4, 432, 142, PALETTE["white"], r=30, stroke=darker(c["card"], 0.35), width=5),
             rect(14, 14, 412, 122, c["card"], r=22, outline=False, opacity=0.5)]
    n = len(ings) + (1 if c["sauce"] else 0)
    step = 400 / n
    for k, name in enumerate(ings):
        x = 20 + step * (k + 0.5)
        items.append(circle(x, 75, min(27, step * 0.45), "#ffffff", stroke=darker(c["card"], 0.2), width=3))
        items.append(ingredient_icon(name, x, 75, min(22, step * 0.36)))
    if c["sauce"]:
        x = 20 + step * (n - 0.5)
        items.append(circle(x, 75, min(27, step * 0.45), c["sauce"], stroke=darker(c["sauce"], 0.3), width=3))
        items.append(shine(x - 8, 66, 6, 4, -20, 0.6))
    return "".join(items)


def hand_mixer():
    """Electric hand mixer, 200 x 240, handle on top; the beaters hang below (blade frames)."""
    body_c = PALETTE["peach"]
    return (rect(70, 196, 60, 40, PALETTE["steel"], r=14)
            + path("M40 30 C 40 10 160 10 160 30 L160 56 L40 56 Z", darker(body_c, 0.08))
            + rect(58, 24, 84, 20, lighter(body_c, 0.5), r=10, outline=False)
            + path("M20 120 C 20 70 60 52 100 52 C 140 52 180 70 180 120 L180 150 C 180 190 150 206 100 206 "
                   "C 50 206 20 190 20 150 Z", body_c)
            + circle(152, 86, 10, PALETTE["lavender"])
            + shine(52, 92, 14, 26, 25, 0.5) + face(100, 140, 18))


def beaters(frame):
    """Two wire beaters, 100 x 140; three frames of one turn."""
    items = []
    for bx in (30, 70):
        items.append(line([(bx, 0), (bx, 60)], darker(PALETTE["steel"], 0.25), width=8))
        w = 18 * math.cos(frame * math.pi / STREAM_FRAMES + (0 if bx == 30 else 1.2))
        for k in (-1, 1):
            items.append(path("M%s 60 C %s 130 %s 130 %s 60" % (
                fmt(bx), fmt(bx + k * w - 14), fmt(bx + k * w + 14), fmt(bx)), "none",
                stroke=darker(PALETTE["steel"], 0.3), width=5))
    return "".join(items)


def sprites():
    yield Sprite("sprites/game/mix/bowl_back", BW, BH, bowl_back())
    yield Sprite("sprites/game/mix/bowl_front", BW, BH, bowl_front())
    for f in FLAVOURS:
        for i in range(1, MIX_FRAMES + 1):
            body, defs = batter_frame(f, i)
            yield Sprite("sprites/game/mix/batter/%s%d" % (f, i), MW, MH, body, defs=defs)
        yield Sprite("sprites/game/mix/info/" + f, 440, 150, recipe_panel(f))
        if FLAVOUR_COLOURS[f]["sauce"]:
            yield Sprite("sprites/game/mix/flavor/" + f, 180, 56, flavour_pool(f))
            sauce = FLAVOUR_COLOURS[f]["sauce"]
            yield Sprite("sprites/game/mix/flavor/%s_pour" % f, 70, 240, stream(sauce, 0, False))
    yield Sprite("sprites/game/mix/ingred/flour", 180, 220,
                 paper_bag("#f3e3c3", wheat(90, 138, 30)))
    yield Sprite("sprites/game/mix/ingred/sugar", 180, 220,
                 paper_bag("#ffc9d6", sugar_cube(90, 140, 26)))
    yield Sprite("sprites/game/mix/ingred/water", 200, 220, jug("#8fd3f7"))
    yield Sprite("sprites/game/mix/ingred/milk", 190, 220, carton())
    for name, colour, heap in (("salt", "#9ad7f5", "#f4f8ff"), ("yeast", "#ffd07a", "#f3d58a")):
        yield Sprite("sprites/game/mix/ingred/" + name, 200, 150, scoop(colour))
        yield Sprite("sprites/game/mix/ingred/%s_heap" % name, 140, 70, scoop_heap(heap))
        yield Sprite("sprites/game/mix/ingred/%s_pouring" % name, 200, 150, scoop(colour, tipped=True))
    yield Sprite("sprites/game/mix/ingred/butter", 200, 130,
                 ellipse(100, 96, 90, 26, PALETTE["white"], stroke=darker(PALETTE["lavender"], 0.1))
                 + butter_block(100, 70, 120, 64))
    yield Sprite("sprites/game/mix/ingred/butter_block", 120, 70, butter_block(60, 35, 110, 62))
    yield Sprite("sprites/game/mix/ingred/egg", 110, 140, egg_shape(55, 72, 60))
    yield Sprite("sprites/game/mix/ingred/egg_cracked", 220, 160, cracked_egg(), scale=2)
    for name, colour in STREAMS.items():
        for i in range(1, STREAM_FRAMES + 1):
            yield Sprite("sprites/game/mix/stream/%s%d" % (name, i), 70, 240,
                         stream(colour, i - 1, name in GRAINY))
    for name in ("flour", "sugar", "salt", "yeast", "water", "milk", "egg", "butter"):
        yield Sprite("sprites/game/mix/in_bowl/" + name, 160, 80, in_bowl(name))
    yield Sprite("sprites/game/mix/flavor_bowl", FBW, FBH, flavour_bowl())
    yield Sprite("sprites/game/mix/whisk", 200, 240, hand_mixer())
    for i in range(1, STREAM_FRAMES + 1):
        yield Sprite("sprites/game/mix/blade%d" % i, 100, 140, beaters(i - 1))


def cracked_egg():
    shell_c = "#fff4e2"
    zig = " ".join("L%s %s" % (fmt(20 + k * 12), fmt(70 + (8 if k % 2 else -8))) for k in range(7))
    left = path("M20 70 %s L92 70 C 92 130 20 130 20 70 Z" % zig, shell_c, width=3)
    zig2 = " ".join("L%s %s" % (fmt(128 + k * 12), fmt(70 + (8 if k % 2 else -8))) for k in range(7))
    right = path("M128 70 %s L200 70 C 200 130 128 130 128 70 Z" % zig2, shell_c, width=3)
    return (group([left], transform="rotate(-20 56 90)") + group([right], transform="rotate(20 164 90)")
            + ellipse(110, 40, 34, 24, "#fffdf6", stroke="#e9dcc2", width=3) + circle(110, 40, 14, YOLK, width=3))
