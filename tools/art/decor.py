"""Decorating page: plate, final donuts, glazes, sprinkles, candies, fruits, eyes, mouths, bite."""
import math
from svgkit import (PALETTE, FLAVOURS, FLAVOUR_COLOURS, Sprite, circle, ellipse, rect, path, polygon,
                    group, lighter, darker, mix, shine, fmt, line, arc, polar_path, drop_shadow)
from food import donut_top, egg_shape
from backgrounds import star_points, heart_d

# final donut canvas: 360 x 360, ring centre (180, 172), outer radius 158, hole 54
DW = 360
DCX, DCY, DR = 180, 172, 158
HOLE = DR * 0.34

GLAZES = ["#ff9fc0", "#7a4427", "#fffaf0", "#8fd0ff", "#9be3c4", "#fff07a"]
SPRINKLE_SETS = [
    ("jimmies", ["#ff7f7f", "#ffe08a", "#9be3c4", "#9ad7f5", "#a29bfe"]),
    ("jimmies", ["#5a3a2a", "#7a4a2e", "#9b6a45"]),
    ("hearts", ["#ff6f91", "#ff9fc0", "#ffffff"]),
    ("stars", ["#ffd45e", "#ffffff", "#ffb04a"]),
    ("dots", ["#ff7f7f", "#ffe08a", "#9be3c4", "#9ad7f5", "#a29bfe", "#ffffff"]),
    ("dots", ["#ffffff", "#f5f6fa", "#e8e4ff"]),
]
DECOR_COUNTS = {"glaze": 6, "sprinkles": 6, "candies": 8, "fruits": 8, "uni_eyes": 6, "uni_mouth": 6}


def rng(seed):
    """Tiny deterministic generator so every build scatters sprinkles the same way."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def nxt():
        state[0] = (1103515245 * state[0] + 12345) % 2147483648
        return state[0] / 2147483648
    return nxt


def plate():
    return (drop_shadow(230, 250, 212, 200, 0.14) + circle(230, 230, 214, PALETTE["white"],
                                                            stroke=darker(PALETTE["lavender"], 0.05))
            + circle(230, 230, 160, "#ffffff", stroke=lighter(PALETTE["lavender"], 0.4), width=3))


def glaze(colour, seed):
    def outer(a):
        drip = max(0.0, math.sin(7 * a + seed)) ** 6 * 0.12
        return DR * (0.86 + 0.03 * math.sin(3 * a + seed) + drip)

    def inner(a):
        return HOLE * (1.18 + 0.05 * math.sin(5 * a + seed))
    d = polar_path(DCX, DCY, outer) + " " + polar_path(DCX, DCY, inner)
    return (path(d, colour, evenodd=True, stroke=darker(colour, 0.22))
            + shine(DCX - 70, DCY - 80, 40, 14, -35, 0.5)
            + shine(DCX + 95, DCY + 30, 10, 22, -30, 0.35))


def ring_points(seed, n):
    r = rng(seed)
    pts = []
    while len(pts) < n:
        a = r() * 2 * math.pi
        d = HOLE * 1.45 + r() * (DR * 0.78 - HOLE * 1.45)
        pts.append((DCX + d * math.cos(a), DCY + d * math.sin(a), r()))
    return pts


def sprinkles(kind, colours, seed):
    items = []
    for k, (x, y, t) in enumerate(ring_points(seed, 70 if kind != "hearts" and kind != "stars" else 34)):
        c = colours[k % len(colours)]
        if kind == "jimmies":
            a = t * 180
            items.append(rect(x - 9, y - 3.5, 18, 7, c, r=3.5, width=2).replace(
                "/>", ' transform="rotate(%s %s %s)"/>' % (fmt(a), fmt(x), fmt(y))))
        elif kind == "hearts":
            items.append(path(heart_d(x, y, 6), c, width=2))
        elif kind == "stars":
            items.append(polygon(star_points(x, y, 11, 5, rot=-90 + t * 60), c, width=2))
        else:
            items.append(circle(x, y, 4.5, c, width=1.5))
    return "".join(items)


# ---- free decorations (drawn at 70 x 70 reference, rasterised at 2x) ------------------------
def candy(i):
    c = [PALETTE["rose"], "#ffd45e", "#9be3c4", PALETTE["lavender"], "#ff7f7f", "#ffffff", "#9ad7f5", "#7a4427"][i]
    if i == 0:  # gummy bear
        return (circle(35, 22, 14, c) + circle(24, 11, 6, c) + circle(46, 11, 6, c)
                + ellipse(35, 46, 17, 20, c) + shine(29, 18, 4, 3, -20, 0.7)
                + circle(30, 21, 2, PALETTE["ink"], outline=False) + circle(40, 21, 2, PALETTE["ink"], outline=False))
    if i == 1:  # lollipop
        return (line([(35, 40), (35, 68)], darker("#ffffff", 0.2), width=6)
                + circle(35, 28, 22, c) + arc(35, 28, 12, 0, 300, "#ff7f7f", width=5) + shine(27, 19, 5, 3, -30, 0.7))
    if i == 2:  # wrapped candy
        return (polygon([(8, 20), (22, 35), (8, 50)], c) + polygon([(62, 20), (48, 35), (62, 50)], c)
                + ellipse(35, 35, 18, 14, c) + line([(28, 26), (28, 44)], "#ffffff", width=3, opacity=0.8))
    if i == 3:  # jelly bean
        return path("M14 40 C 10 16 40 10 50 22 C 58 30 62 52 44 54 C 32 56 18 58 14 40 Z", c) + \
            shine(26, 28, 6, 3, -30, 0.7)
    if i == 4:  # candy heart
        return path(heart_d(35, 34, 15), c) + shine(25, 26, 5, 3, -30, 0.7)
    if i == 5:  # marshmallow
        return (rect(14, 18, 42, 38, c, r=12, stroke=darker(PALETTE["peach"], 0.2))
                + ellipse(35, 20, 21, 6, lighter(PALETTE["peach"], 0.5), stroke=darker(PALETTE["peach"], 0.2)))
    if i == 6:  # mint swirl
        return circle(35, 35, 24, "#ffffff", stroke=darker(c, 0.2)) + \
            "".join(path("M35 35 L%s %s A24 24 0 0 1 %s %s Z" % (
                fmt(35 + 23 * math.cos(math.radians(a))), fmt(35 + 23 * math.sin(math.radians(a))),
                fmt(35 + 23 * math.cos(math.radians(a + 30))), fmt(35 + 23 * math.sin(math.radians(a + 30)))),
                c, outline=False) for a in range(0, 360, 60))
    return (circle(35, 35, 22, c) + circle(35, 35, 14, lighter(c, 0.2), outline=False)  # chocolate button
            + "".join(circle(35 + 9 * math.cos(a), 35 + 9 * math.sin(a), 2.5, "#ffffff", outline=False)
                      for a in (0.3, 1.9, 3.5, 5.0)))


def fruit(i):
    if i == 0:  # strawberry
        return (path("M35 64 C 10 50 8 24 22 18 C 30 14 40 14 48 18 C 62 24 60 50 35 64 Z", "#ff5a6e")
                + polygon([(22, 18), (30, 8), (35, 16), (40, 8), (48, 18), (35, 24)], "#7fd68a")
                + "".join(ellipse(x, y, 1.5, 2.5, "#fff3b0", outline=False)
                          for x, y in ((26, 30), (40, 30), (33, 40), (24, 44), (44, 44), (34, 52))))
    if i == 1:  # cherries
        return (path("M24 46 Q 30 20 44 8 Q 44 24 48 44", "none", stroke="#6fae5a", width=4)
                + circle(24, 50, 13, "#e8334f") + circle(48, 50, 13, "#e8334f")
                + shine(19, 45, 3, 4, 0, 0.7) + shine(43, 45, 3, 4, 0, 0.7))
    if i == 2:  # blueberries
        return "".join(circle(x, y, 13, "#6a6fd6") + circle(x, y - 6, 3, darker("#6a6fd6", 0.3), outline=False)
                       for x, y in ((24, 44), (46, 44), (35, 24)))
    if i == 3:  # banana slice
        return circle(35, 35, 26, "#fff3b0", stroke="#e6c75a") + \
            "".join(circle(35 + 9 * math.cos(a), 35 + 9 * math.sin(a), 2.5, "#c9a64a", outline=False)
                    for a in (0, 2.1, 4.2))
    if i == 4:  # kiwi slice
        return (circle(35, 35, 27, "#8fd16a", stroke="#7a5a3a") + circle(35, 35, 9, "#f4f7d8", outline=False)
                + "".join(ellipse(35 + 15 * math.cos(a), 35 + 15 * math.sin(a), 1.5, 3, PALETTE["ink"], outline=False)
                          .replace("/>", ' transform="rotate(%d %s %s)"/>' % (
                              math.degrees(a) + 90, fmt(35 + 15 * math.cos(a)), fmt(35 + 15 * math.sin(a))))
                          for a in [k * math.pi / 6 for k in range(12)]))
    if i == 5:  # orange slice
        return (circle(35, 35, 27, "#ffb347") + circle(35, 35, 21, "#ffd58a", outline=False)
                + "".join(line([(35, 35), (35 + 20 * math.cos(a), 35 + 20 * math.sin(a))], "#ffb347", width=3)
                          for a in [k * math.pi / 4 for k in range(8)]))
    if i == 6:  # raspberry
        return "".join(circle(x, y, 8, "#ff4f7b", width=2.5)
                       for x, y in ((27, 24), (43, 24), (20, 38), (35, 38), (50, 38), (27, 52), (43, 52)))
    return (polygon([(14, 56), (35, 16), (56, 56)], "#ffd84a")  # pineapple piece
            + line([(25, 46), (35, 30), (45, 46)], "#e0a92a", width=3)
            + polygon([(30, 18), (35, 4), (40, 18)], "#7fd68a"))


# ---- face slots (eyes 150 x 60, mouths 100 x 56, rasterised at 2x) ---------------------------
def eyes(i):
    ink = PALETTE["ink"]
    items = []
    for cx in (40, 110):
        if i == 0:      # round happy
            items += [ellipse(cx, 30, 14, 18, ink, outline=False), circle(cx - 5, 23, 5, "#ffffff", outline=False)]
        elif i == 1:    # big sparkly
            items += [circle(cx, 30, 24, "#ffffff", stroke=ink, width=4), circle(cx + 2, 32, 15, ink, outline=False),
                      circle(cx - 3, 26, 6, "#ffffff", outline=False), circle(cx + 7, 38, 3, "#ffffff", outline=False)]
        elif i == 2:    # smiling arcs
            items.append(arc(cx, 38, 16, 200, 340, ink, width=7))
        elif i == 3:    # wink (left closed)
            if cx == 40:
                items.append(arc(cx, 36, 15, 200, 340, ink, width=7))
            else:
                items += [ellipse(cx, 30, 14, 18, ink, outline=False), circle(cx - 5, 23, 5, "#ffffff", outline=False)]
        elif i == 4:    # hearts
            items.append(path(heart_d(cx, 30, 12), "#ff5a7e", stroke=darker("#ff5a7e", 0.3)))
        else:           # stars
            items.append(polygon(star_points(cx, 31, 24, 11), "#ffd45e", stroke=darker("#ffd45e", 0.35)))
    return "".join(items)


def mouth(i):
    ink, tongue = PALETTE["ink"], "#ff8fa3"
    if i == 0:
        return arc(50, 12, 30, 30, 150, ink, width=7)
    if i == 1:
        return path("M18 14 Q 50 14 82 14 Q 80 52 50 52 Q 20 52 18 14 Z", ink, outline=False) + \
            path("M32 40 Q 50 30 68 40 Q 60 50 50 50 Q 40 50 32 40 Z", tongue, outline=False)
    if i == 2:
        return arc(50, 10, 28, 30, 150, ink, width=7) + \
            path("M44 36 L64 36 L64 46 Q 54 56 44 46 Z", tongue, stroke=darker(tongue, 0.3), width=3)
    if i == 3:
        return ellipse(50, 30, 14, 17, ink, outline=False) + ellipse(50, 36, 8, 6, tongue, outline=False)
    if i == 4:
        return arc(36, 18, 14, 20, 160, ink, width=6) + arc(64, 18, 14, 20, 160, ink, width=6)
    return (path("M16 14 Q 50 10 84 14 Q 80 50 50 50 Q 20 50 16 14 Z", "#ffffff", stroke=ink, width=5)
            + line([(38, 14), (38, 46)], ink, width=3) + line([(62, 14), (62, 46)], ink, width=3))


def bite():
    """A bite mark: a scalloped cut-out in the plate's colour, laid over the donut; a soft
    shade along its upper edge gives it depth without an outline."""
    def r(a):
        return 44 + 6 * abs(math.sin(3 * a))
    shade = lighter(PALETTE["lavender"], 0.55)
    return (path(polar_path(55, 55, r), shade, outline=False)
            + path(polar_path(55, 58, lambda a: r(a) - 3), PALETTE["white"], outline=False))


def sprites():
    yield Sprite("sprites/game/decor/plate", 460, 460, plate())
    yield Sprite("sprites/game/decor/bite", 110, 110, bite())
    for f in FLAVOURS:
        yield Sprite("sprites/game/decor/donut/" + f, DW, DW,
                     donut_top(DCX, DCY, DR, FLAVOUR_COLOURS[f]["fried"], fried=True))
    for i, c in enumerate(GLAZES):
        yield Sprite("sprites/game/decor/glaze/_%d" % (i + 1), DW, DW, glaze(c, i * 1.7))
    for i, (kind, colours) in enumerate(SPRINKLE_SETS):
        yield Sprite("sprites/game/decor/sprinkles/_%d" % (i + 1), DW, DW, sprinkles(kind, colours, i + 3))
    for i in range(DECOR_COUNTS["candies"]):
        yield Sprite("sprites/game/decor/candies/_%d" % (i + 1), 70, 70, candy(i), scale=2)
    for i in range(DECOR_COUNTS["fruits"]):
        yield Sprite("sprites/game/decor/fruits/_%d" % (i + 1), 70, 70, fruit(i), scale=2)
    for i in range(DECOR_COUNTS["uni_eyes"]):
        yield Sprite("uni_eyes/_%d" % (i + 1), 150, 60, eyes(i), scale=2)
    for i in range(DECOR_COUNTS["uni_mouth"]):
        yield Sprite("uni_mouth/_%d" % (i + 1), 100, 56, mouth(i), scale=2)
