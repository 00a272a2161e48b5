"""Chilling, rolling, cutting, panning and frying pages."""
import math
from svgkit import (PALETTE, FLAVOURS, FLAVOUR_COLOURS, Sprite, circle, ellipse, rect, path, polygon,
                    group, lighter, darker, mix, shine, face, fmt, line, arc, drop_shadow, ring_path)
from food import donut_top, dough_blob

DOUGH_FRAMES = 4
FRIDGE = "#bfe6fb"
METAL = PALETTE["steel"]


# ---- chilling ----------------------------------------------------------------------------
def fridge_body():
    return (rect(10, 10, 360, 520, FRIDGE, r=44)
            + rect(34, 34, 312, 472, "#f2fbff", r=30)
            + "".join(rect(46, y, 288, 10, lighter(FRIDGE, 0.2), r=5) for y in (170, 300))
            + rect(60, 120, 60, 50, PALETTE["rose"], r=14) + rect(250, 110, 56, 60, "#ffe08a", r=14)
            + rect(170, 240, 80, 60, "#9be3c4", r=16)
            + rect(40, 530, 50, 6, darker(FRIDGE), r=3) + rect(290, 530, 50, 6, darker(FRIDGE), r=3))


def fridge_door_closed():
    return (rect(10, 10, 360, 520, FRIDGE, r=44)
            + line([(24, 190), (356, 190)], darker(FRIDGE, 0.25), width=5)
            + rect(318, 70, 22, 90, PALETTE["white"], r=11) + rect(318, 230, 22, 130, PALETTE["white"], r=11)
            + shine(70, 110, 18, 60, 10, 0.4) + face(190, 330, 34, "sleepy")
            + circle(110, 90, 18, PALETTE["peach"]) + circle(150, 120, 12, PALETTE["lavender"]))


def fridge_door_open():
    return (path("M20 10 L110 40 L110 500 L20 530 Z", FRIDGE)
            + "".join(rect(32, y, 66, 14, lighter(FRIDGE, 0.35), r=7) for y in (140, 260, 380))
            + rect(40, 110, 24, 30, PALETTE["peach"], r=6) + rect(68, 230, 20, 30, PALETTE["lavender"], r=6))


def clock_face():
    items = [circle(65, 65, 60, PALETTE["white"], stroke=darker(PALETTE["peach"], 0.2), width=6)]
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 44 if k % 3 else 38
        items.append(line([(65 + r0 * math.sin(a), 65 - r0 * math.cos(a)),
                           (65 + 50 * math.sin(a), 65 - 50 * math.cos(a))], PALETTE["ink"], width=4))
    items.append(circle(65, 65, 7, PALETTE["peach"], width=3))
    return "".join(items)


def clock_hand(length, colour):
    """Hand pointing up; its pivot is the centre of the bottom edge."""
    w = 14
    return rect(2, 2, w - 4, length - 4, colour, r=(w - 4) / 2, width=3)


def dough_ball(flavour, w=200, h=110):
    c = FLAVOUR_COLOURS[flavour]["dough"]
    return drop_shadow(w / 2, h - 14, w * 0.4, 10) + dough_blob(w / 2, h / 2 + 4, w * 0.4, h * 0.38, c, seed=1) \
        + face(w / 2, h / 2 + 6, 14, "sleepy")


def tray(w, h):
    return (rect(4, 4, w - 8, h - 8, METAL, r=h / 3)
            + rect(16, 12, w - 32, h - 24, lighter(METAL, 0.35), r=h / 4, outline=False))


# ---- rolling -----------------------------------------------------------------------------
def board():
    w, h = 720, 340
    items = [rect(6, 6, w - 12, h - 12, PALETTE["wood"], r=60)]
    for k, y in enumerate(range(60, h - 40, 56)):
        items.append(path("M60 %d Q 360 %d 660 %d" % (y, y + (12 if k % 2 else -12), y), "none",
                          stroke=darker(PALETTE["wood"], 0.12), width=4))
    items.append(circle(w - 60, h / 2, 18, lighter(PALETTE["wood"], 0.5)))
    return "".join(items)


def rolling_pin():
    wood = "#f0c48a"
    return (rect(4, 30, 80, 30, darker(wood, 0.08), r=15) + rect(376, 30, 80, 30, darker(wood, 0.08), r=15)
            + rect(70, 8, 320, 74, wood, r=37) + shine(150, 28, 60, 8, 0, 0.5))


def rolled_dough(flavour, i):
    c = FLAVOUR_COLOURS[flavour]["dough"]
    t = (i - 1) / (DOUGH_FRAMES - 1)
    rx, ry = 110 + 105 * t, 90 + 32 * t
    items = [drop_shadow(220, 130 + ry * 0.85, rx * 0.9, 12),
             dough_blob(220, 130, rx, ry, c, wobble=0.05 * (1 - t) + 0.02, seed=i)]
    if i == 1:
        items.append(face(220, 134, 18, "happy"))
    else:
        for k in range(i - 1):
            y = 130 - ry * 0.5 + k * ry * 0.5
            items.append(path("M%s %s Q 220 %s %s %s" % (fmt(220 - rx * 0.6), fmt(y), fmt(y + 6),
                                                          fmt(220 + rx * 0.6), fmt(y)), "none",
                              stroke=darker(c, 0.12), width=3))
        items.append(face(220, 140, 14 + 2 * i, "happy" if i < DOUGH_FRAMES else "wow"))
    return "".join(items)


def raw_ring(flavour, size):
    c = FLAVOUR_COLOURS[flavour]["dough"]
    r = size * 0.44
    return donut_top(size / 2, size / 2 - size * 0.03, r, c)


def cutter():
    return (path(ring_path(75, 75, 66, 54), METAL, evenodd=True)
            + circle(75, 75, 22, PALETTE["peach"]) + circle(75, 75, 10, lighter(PALETTE["peach"], 0.4), outline=False)
            + shine(44, 40, 12, 5, -40, 0.7))


def circle_mark():
    return ('<circle cx="85" cy="85" r="74" fill="none" stroke="%s" stroke-width="8" '
            'stroke-dasharray="22 16" stroke-linecap="round"/>' % PALETTE["lavender"]
            + '<circle cx="85" cy="85" r="74" fill="#ffffff" opacity="0.18"/>')


# ---- panning -----------------------------------------------------------------------------
def sheet_pan():
    return (rect(6, 6, 548, 288, METAL, r=40)
            + rect(26, 26, 508, 248, lighter(METAL, 0.35), r=28)
            + "".join(line([(60 + k * 110, 50), (60 + k * 110, 250)], lighter(METAL, 0.6), width=4)
                      for k in range(5)))


def pan_dough(flavour):
    return "".join(group([raw_ring(flavour, 120)], transform="translate(%d 10)" % x) for x in (0, 120, 240))


# ---- frying ------------------------------------------------------------------------------
def fryer():
    body = PALETTE["peach"]
    return (rect(10, 60, 580, 310, body, r=50)
            + rect(50, 20, 500, 150, METAL, r=60)
            + rect(70, 34, 460, 120, darker(METAL, 0.35), r=50)
            + rect(60, 200, 480, 140, lighter(body, 0.35), r=34)
            + "".join(circle(x, 232, 18, "#d9d2dc") for x in (380, 430))
            + rect(10, 360, 60, 14, darker(body), r=7) + rect(530, 360, 60, 14, darker(body), r=7)
            + face(150, 270, 22))


def oil():
    c = "#ffd36b"
    return (rect(4, 4, 452, 122, c, r=50)
            + "".join(ellipse(x, y, 20, 8, lighter(c, 0.45), outline=False, opacity=0.8)
                      for x, y in ((90, 40), (220, 70), (360, 44), (300, 96), (140, 92)))
            + shine(120, 30, 60, 6, 0, 0.5))


def switch(on):
    c = "#9be3c4" if on else "#ffb3b3"
    a = 40 if on else -40
    return (circle(48, 48, 42, PALETTE["white"], stroke=darker(c, 0.2), width=5)
            + circle(48, 48, 30, c)
            + group([rect(42, 14, 12, 34, darker(c, 0.35), r=6, outline=False)],
                    transform="rotate(%d 48 48)" % a))


def lamp(colour):
    return (circle(22, 22, 18, colour, width=3) + circle(22, 22, 22, colour, outline=False, opacity=0.35)
            + shine(16, 15, 5, 3, -30, 0.8))


def display():
    return rect(4, 4, 142, 56, PALETTE["ink"], r=20) + rect(14, 12, 122, 40, "#6c5f70", r=14, outline=False)


def fried(flavour, size):
    c = FLAVOUR_COLOURS[flavour]["fried"]
    return donut_top(size / 2, size / 2 - size * 0.03, size * 0.44, c, fried=True)


def rack():
    w, h = 520, 120
    items = [rect(6, 20, w - 12, h - 40, lighter(METAL, 0.2), r=30)]
    for x in range(40, w - 20, 40):
        items.append(line([(x, 28), (x, h - 28)], darker(METAL, 0.15), width=4))
    items.append(line([(26, h / 2), (w - 26, h / 2)], darker(METAL, 0.15), width=4))
    return "".join(items)


def sprites():
    yield Sprite("sprites/game/chill/fridge", 380, 540, fridge_body())
    yield Sprite("sprites/game/chill/door_closed", 380, 540, fridge_door_closed())
    yield Sprite("sprites/game/chill/door_open", 130, 540, fridge_door_open())
    yield Sprite("sprites/game/chill/clock", 130, 130, clock_face())
    yield Sprite("sprites/game/chill/clock_hand_long", 14, 52, clock_hand(52, PALETTE["ink"]))
    yield Sprite("sprites/game/chill/clock_hand_short", 14, 36, clock_hand(36, PALETTE["coral"]))
    yield Sprite("sprites/game/chill/tray", 280, 50, tray(280, 50))
    yield Sprite("sprites/game/rolling/board", 720, 340, board())
    yield Sprite("sprites/game/rolling/pin", 460, 90, rolling_pin())
    yield Sprite("sprites/game/rolling/cutter", 150, 150, cutter())
    yield Sprite("sprites/game/rolling/circle_mark", 170, 170, circle_mark())
    yield Sprite("sprites/game/rolling/tray", 460, 170, tray(460, 170))
    yield Sprite("sprites/game/pan/pan", 560, 300, sheet_pan())
    yield Sprite("sprites/game/fry/fryer", 600, 380, fryer())
    yield Sprite("sprites/game/fry/oil", 460, 130, oil())
    yield Sprite("sprites/game/fry/switch_off", 96, 96, switch(False))
    yield Sprite("sprites/game/fry/switch_on", 96, 96, switch(True))
    yield Sprite("sprites/game/fry/lamp_on", 44, 44, lamp("#ffb04a"))
    yield Sprite("sprites/game/fry/lamp_set", 44, 44, lamp("#6fdc8c"))
    yield Sprite("sprites/game/fry/display", 150, 64, display())
    yield Sprite("sprites/game/fry/rack", 520, 120, rack())
    for f in FLAVOURS:
        # the fridge tray shows it fitted into 100 units
        yield Sprite("sprites/game/chill/item/" + f, 200, 110, dough_ball(f), scale=0.5)
        for i in range(1, DOUGH_FRAMES + 1):
            yield Sprite("sprites/game/rolling/dough/%s%d" % (f, i), 440, 260, rolled_dough(f, i), scale=2)
        yield Sprite("sprites/game/rolling/cut/" + f, 120, 120, raw_ring(f, 120))
        yield Sprite("sprites/game/pan/dough/" + f, 360, 140, pan_dough(f))
        yield Sprite("sprites/game/fry/raw/" + f, 150, 150, raw_ring(f, 150))
        yield Sprite("sprites/game/fry/final/" + f, 150, 150, fried(f, 150))
