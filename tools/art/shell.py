"""App shell and shared UI: logo, buttons, hint hand, banners, bars, particles, flavour cards,
promo frames and icons, splat mini-game characters and end logos."""
import math
from svgkit import (PALETTE, FLAVOURS, FLAVOUR_COLOURS, JELLIES, Sprite, circle, ellipse, rect, path,
                    polygon, group, lighter, darker, mix, shine, face, fmt, line, arc, text, drop_shadow,
                    polar_path, ring_path)
from food import donut_top
from backgrounds import star_points, heart_d
import decor

WHITE = PALETTE["white"]
INK = PALETTE["ink"]


# ---- buttons -------------------------------------------------------------------------------
def round_button(size, colour, icon):
    """Round candy button: body, lighter cap, shine, icon centred in a 120-unit box."""
    r = size / 2 - 6
    c = size / 2
    s = size / 120
    return (circle(c, c + 4, r, darker(colour, 0.18), outline=False)
            + circle(c, c, r, colour)
            + ellipse(c, c - r * 0.35, r * 0.72, r * 0.45, lighter(colour, 0.3), outline=False, opacity=0.6)
            + group([icon], transform="translate(%s %s) scale(%s)" % (fmt(c - 60 * s), fmt(c - 60 * s), fmt(s)))
            + shine(c - r * 0.45, c - r * 0.5, r * 0.16, r * 0.08, -40, 0.7))


def icon_style(d, width=7):
    return path(d, WHITE, stroke=INK, width=width)


def ico_arrow(direction):
    d = "M70 30 L40 60 L70 90 L70 72 L88 72 L88 48 L70 48 Z"
    g = icon_style(d)
    return g if direction < 0 else group([g], transform="translate(120 0) scale(-1 1)")


ICONS = {
    "back": lambda: ico_arrow(-1),
    "next": lambda: ico_arrow(1),
    "home": lambda: icon_style("M60 26 L94 56 L84 56 L84 90 L68 90 L68 70 L52 70 L52 90 L36 90 L36 56 L26 56 Z"),
    "skip": lambda: icon_style("M30 34 L60 60 L30 86 Z M60 34 L90 60 L60 86 Z"),
    "close": lambda: line([(40, 40), (80, 80)], INK, width=22) + line([(80, 40), (40, 80)], INK, width=22)
    + line([(40, 40), (80, 80)], WHITE, width=10) + line([(80, 40), (40, 80)], WHITE, width=10),
    "yes": lambda: line([(34, 62), (52, 80), (88, 40)], INK, width=24) + line([(34, 62), (52, 80), (88, 40)], WHITE, width=12),
    "no": lambda: ICONS["close"](),
    "pause": lambda: icon_style("M38 32 L54 32 L54 88 L38 88 Z M66 32 L82 32 L82 88 L66 88 Z"),
    "resume": lambda: icon_style("M44 30 L90 60 L44 90 Z"),
    "restart": lambda: arc(60, 62, 26, -60, 220, INK, width=20) + arc(60, 62, 26, -60, 220, WHITE, width=9)
    + icon_style("M80 20 L92 48 L64 46 Z", 5),
    "music_on": lambda: icon_style("M48 30 L86 22 L86 78 A12 10 0 1 1 78 70 L78 40 L56 44 L56 86 A12 10 0 1 1 48 78 Z", 6),
    "music_off": lambda: ICONS["music_on"]() + line([(28, 28), (92, 92)], INK, width=16) + line([(28, 28), (92, 92)], "#ff7f7f", width=7),
    "sound_on": lambda: icon_style("M28 48 L44 48 L64 30 L64 90 L44 72 L28 72 Z", 6)
    + arc(66, 60, 16, -50, 50, INK, width=8) + arc(66, 60, 30, -50, 50, INK, width=8),
    "sound_off": lambda: icon_style("M28 48 L44 48 L64 30 L64 90 L44 72 L28 72 Z", 6)
    + line([(74, 46), (96, 74)], INK, width=9) + line([(96, 46), (74, 74)], INK, width=9),
    "eat": lambda: group([donut_top(60, 58, 36, FLAVOUR_COLOURS["strawberry"]["fried"], fried=True)])
    + circle(92, 34, 16, PALETTE["white"], outline=False),
    "undo": lambda: arc(62, 66, 24, 200, 400, INK, width=20) + arc(62, 66, 24, 200, 400, WHITE, width=9)
    + icon_style("M24 40 L50 30 L46 60 Z", 5),
    "change_bg": lambda: rect(26, 32, 68, 56, WHITE, r=10, stroke=INK, width=6)
    + polygon([(32, 82), (52, 56), (66, 72), (76, 62), (88, 82)], "#9be3c4", width=4) + circle(44, 48, 7, "#ffd45e", width=3),
    "more_games": lambda: "".join(rect(x, y, 26, 26, c, r=8, stroke=INK, width=5) for (x, y), c in zip(
        [(30, 30), (64, 30), (30, 64), (64, 64)], ["#fab1a0", "#a29bfe", "#9be3c4", "#ffe08a"])),
    "play": lambda: icon_style("M46 28 L92 60 L46 92 Z"),
    # A grown-up and a child: the parents' corner.
    "parents": lambda: icon_style("M30 92 L30 70 Q30 56 46 56 Q62 56 62 70 L62 92 Z", 6)
    + circle(46, 40, 12, WHITE, stroke=INK, width=6)
    + icon_style("M66 92 L66 80 Q66 70 78 70 Q90 70 90 80 L90 92 Z", 6)
    + circle(78, 58, 9, WHITE, stroke=INK, width=6),
}

BUTTON_COLOURS = {
    "back": "#9ad7f5", "next": "#9be3c4", "home": "#a29bfe", "skip": "#ffd45e", "close": "#ff9fb5",
    "yes": "#7fd89a", "no": "#ff8f8f", "pause": "#a29bfe", "resume": "#9be3c4", "restart": "#fab1a0",
    "music_on": "#a29bfe", "music_off": "#c9c4dd", "sound_on": "#9ad7f5", "sound_off": "#c9d3e0",
    "eat": "#ffd45e", "undo": "#fab1a0", "change_bg": "#9be3c4", "more_games": "#ffb3c6",
    "parents": "#ffd45e",
}


def category_icon(cat):
    """Decoration category pictures reuse the first item of each folder."""
    if cat == "glaze":
        return group([decor.glaze(decor.GLAZES[0], 0)], transform="translate(6 4) scale(0.3)")
    if cat == "sprinkles":
        return group([decor.donut_top(decor.DCX, decor.DCY, decor.DR, FLAVOUR_COLOURS["vanilla"]["fried"], True),
                      decor.sprinkles(*decor.SPRINKLE_SETS[0], 3)], transform="translate(6 4) scale(0.3)")
    if cat == "candies":
        return group([decor.candy(1)], transform="translate(18 16) scale(1.2)")
    if cat == "fruits":
        return group([decor.fruit(0)], transform="translate(18 16) scale(1.2)")
    if cat == "uni_eyes":
        return group([decor.eyes(1)], transform="translate(8 34) scale(0.7)")
    return group([decor.mouth(0)], transform="translate(20 36) scale(0.8)")


def play_button():
    return (circle(110, 116, 100, darker("#ff8fa3", 0.2), outline=False) + circle(110, 110, 100, "#ff9fb5", width=6)
            + circle(110, 110, 78, "#ffb8c8", outline=False)
            + polygon([(86, 64), (156, 110), (86, 156)], WHITE, stroke=darker("#ff9fb5", 0.4), width=8)
            + shine(62, 56, 20, 9, -40, 0.7))


def arcade_button():
    return round_button(180, "#9ad7f5", group([splat_fish("#ff9fb5")], transform="translate(14 26) scale(0.5)"))


# ---- lettering -----------------------------------------------------------------------------
def lettering(x, y, word, size, colours, outline=INK):
    spans = "".join('<tspan fill="%s">%s</tspan>' % (colours[i % len(colours)], ch) for i, ch in enumerate(word))
    base = ('<text x="%s" y="%s" font-family="Comfortaa" font-weight="bold" font-size="%s" text-anchor="middle" '
            'letter-spacing="2"' % (fmt(x), fmt(y), fmt(size)))
    return (base + ' fill="#ffffff" stroke="#ffffff" stroke-width="%s" stroke-linejoin="round">%s</text>'
            % (fmt(size * 0.26), word)
            + base + ' fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</text>'
            % (outline, outline, fmt(size * 0.12), word)
            + base + '>%s</text>' % spans)


def logo():
    cols = ["#ff8fa3", "#ffb04a", "#ffd45e", "#7fd89a", "#7cc8f2", "#a29bfe", "#ff8fa3"]
    return (donut_top(578, 62, 46, FLAVOUR_COLOURS["strawberry"]["fried"], fried=True, mood="happy")
            + lettering(292, 178, "Dunkora", 116, cols))


def end_logo(word, colours, deco):
    return deco + lettering(250, 140, word, 104, colours)


# ---- guidance and bars ---------------------------------------------------------------------
def hand():
    """Pointing hand, 140 x 170; the fingertip is at (44, 8)."""
    skin = "#ffd9c2"
    return (path("M34 20 C 34 6 54 6 54 20 L54 74 L60 74 C 60 62 78 62 78 74 L80 78 C 80 66 98 66 98 80 "
                 "L100 84 C 100 72 118 74 118 88 L118 120 C 118 146 98 158 76 158 L64 158 C 44 158 30 146 26 128 "
                 "L16 96 C 12 84 26 76 34 88 Z", skin)
            + rect(52, 150, 70, 20, PALETTE["lavender"], r=8)
            + ellipse(44, 16, 6, 5, "#ffffff", outline=False, opacity=0.6))


def progress_frame():
    return rect(4, 4, 432, 52, WHITE, r=26, stroke=darker(PALETTE["peach"], 0.25), width=6) + \
        rect(14, 12, 412, 36, "#eadfe6", r=18, outline=False)


def progress_fill():
    return (rect(0, 0, 412, 36, "#7fd89a", r=18, outline=False)
            + rect(10, 6, 392, 8, "#ffffff", r=4, outline=False, opacity=0.45))


def banner():
    return (path("M10 40 L60 20 L60 100 L10 80 L30 60 Z", darker(PALETTE["peach"], 0.08))
            + path("M750 40 L700 20 L700 100 L750 80 L730 60 Z", darker(PALETTE["peach"], 0.08))
            + rect(50, 8, 660, 104, PALETTE["peach"], r=40)
            + rect(66, 20, 628, 80, WHITE, r=30, outline=False))


def panel(w, h, colour):
    return rect(6, 6, w - 12, h - 12, WHITE, r=44, stroke=darker(colour, 0.3), width=8) + \
        rect(22, 22, w - 44, h - 44, lighter(colour, 0.55), r=32, outline=False)


def gate_circle():
    """A plain candy circle for the parental gate's numbers; the scene tints each one."""
    return (circle(65, 69, 57, darker(WHITE, 0.22), outline=False)
            + circle(65, 65, 57, WHITE, stroke=darker(WHITE, 0.5), width=6)
            + shine(40, 36, 14, 7, -40, 0.8))


def tab(w, h):
    """A tab of the parents' corner; tinted by the scene when it is the current one."""
    return rect(5, 5, w - 10, h - 10, WHITE, r=30, stroke=darker(PALETTE["lavender"], 0.3), width=6)


def arrow_down():
    return icon_style("M26 10 L54 10 L54 50 L74 50 L40 92 L6 50 L26 50 Z")


def loading_icon():
    return path(ring_path(40, 40, 34, 12), WHITE, evenodd=True, stroke="#e7e8f0", width=4) + \
        "".join(rect(40 + 23 * math.cos(a) - 4, 40 + 23 * math.sin(a) - 2, 8, 4, "#ffffff", r=2, outline=False)
                for a in (0.4, 1.6, 2.8, 4.0, 5.2))


# ---- particles (white or light so the emitter's colour can tint them) ----------------------
PARTICLES = {
    "sparkle": lambda: polygon([(32, 2), (38, 26), (62, 32), (38, 38), (32, 62), (26, 38), (2, 32), (26, 26)],
                               "#fffbe6", stroke="#ffe08a", width=3),
    "star": lambda: polygon(star_points(32, 34, 29, 13), "#ffe27a", stroke=darker("#ffe27a", 0.25), width=3),
    "bubble": lambda: circle(32, 32, 26, "#ffffff", stroke="#bfe6fb", width=4).replace(
        'fill="#ffffff"', 'fill="#ffffff" fill-opacity="0.35"') + shine(22, 22, 7, 4, -40, 0.9),
    "poof": lambda: group([circle(32, 38, 18, "#ffffff", stroke="#e4e4f0", width=3),
                           circle(20, 30, 14, "#ffffff", stroke="#e4e4f0", width=3),
                           circle(42, 26, 16, "#ffffff", stroke="#e4e4f0", width=3),
                           circle(32, 36, 16, "#ffffff", outline=False)]),
    "splat_blob": lambda: path(polar_path(32, 32, lambda a: 20 + 6 * math.sin(5 * a) + 3 * math.sin(3 * a + 1)),
                               "#ffffff", stroke="#e4e4f0", width=3),
    "heart": lambda: path(heart_d(32, 34, 13), "#ff8fa3", stroke=darker("#ff8fa3", 0.25), width=3),
    "crumb": lambda: polygon([(20, 24), (40, 18), (46, 36), (30, 46), (16, 38)], "#f1cf8e", width=3),
    "steam": lambda: path("M30 60 C 14 46 44 36 28 20 C 22 12 30 6 36 4", "none", stroke="#ffffff", width=9),
    "drop": lambda: path("M32 6 C 44 22 52 32 52 42 A20 18 0 1 1 12 42 C 12 32 20 22 32 6 Z", "#ffffff",
                         stroke="#dfe6f0", width=3),
    "confetti": lambda: rect(16, 24, 32, 14, "#ffffff", r=5, stroke="#e4e4f0", width=2),
    "flour": lambda: "".join(circle(x, y, r, "#ffffff", outline=False, opacity=0.9)
                             for x, y, r in ((20, 24, 10), (40, 20, 8), (32, 40, 12), (48, 42, 6))),
}


# ---- flavour selection cards ---------------------------------------------------------------
NAMES = {"chocolate": "Chocolate", "strawberry": "Strawberry", "vanilla": "Vanilla", "matcha": "Matcha",
         "blueberry": "Blueberry", "caramel": "Caramel"}


def flavour_card(flavour):
    c = FLAVOUR_COLOURS[flavour]
    icing = c["sauce"] or "#fffaf0"
    if sum(int(icing[k:k + 2], 16) for k in (1, 3, 5)) < 300:  # keep the face readable on dark icing
        icing = mix(icing, "#ffffff", 0.3)
    def outer(a):
        return 88 * (0.86 + 0.03 * math.sin(3 * a) + max(0.0, math.sin(7 * a)) ** 6 * 0.12)
    return (rect(8, 8, 224, 284, c["card"], r=40, stroke=darker(c["card"], 0.3), width=6)
            + rect(22, 22, 196, 190, lighter(c["card"], 0.5), r=30, outline=False)
            + donut_top(120, 118, 88, c["fried"], fried=True)
            + path(polar_path(120, 118, outer) + " " + polar_path(120, 118, lambda a: 36), icing, evenodd=True,
                   stroke=darker(icing, 0.22))
            + face(120, 168, 15)
            + shine(80, 80, 18, 7, -35, 0.6)
            + rect(22, 222, 196, 56, WHITE, r=26, stroke=darker(c["card"], 0.3), width=4)
            + text(120, 260, NAMES[flavour], 28 if len(NAMES[flavour]) < 10 else 24, INK))


# ---- promo ---------------------------------------------------------------------------------
def popup_frame():
    return (rect(6, 6, 748, 508, WHITE, r=48, stroke=darker(PALETTE["lavender"], 0.25), width=8)
            + rect(30, 30, 700, 330, "#eceafe", r=30, outline=False)
            + rect(30, 380, 120, 120, "#eceafe", r=26, outline=False)
            + "".join(circle(x, 14, 6, c, outline=False) for x, c in zip(range(200, 600, 60),
                                                                          ["#fab1a0", "#a29bfe", "#9be3c4", "#ffe08a"] * 2)))


def sidebar_frame():
    return rect(6, 6, 138, 488, WHITE, r=40, stroke=darker(PALETTE["peach"], 0.25), width=6) + \
        rect(18, 18, 114, 464, lighter(PALETTE["peach"], 0.55), r=30, outline=False)


def app_icon(bg, picture):
    return rect(4, 4, 120, 120, bg, r=30, width=5) + picture + shine(30, 24, 14, 6, -30, 0.6)


def cupcake():
    return (path("M34 70 L94 70 L86 108 L42 108 Z", "#9ad7f5") + ellipse(64, 62, 34, 22, "#ffb3c6")
            + circle(64, 38, 9, "#ff5a6e") + "".join(rect(x, 60, 8, 3, "#ffffff", r=1.5, outline=False)
                                                     for x in (46, 60, 74)))


def ice_cream():
    return (polygon([(44, 62), (84, 62), (64, 112)], "#f1cf8e") + circle(64, 52, 22, "#9be3c4")
            + circle(50, 40, 16, "#ffb3c6") + circle(78, 40, 16, "#fff3b0"))


def pizza():
    return (polygon([(24, 36), (104, 36), (64, 110)], "#ffd45e") + rect(20, 26, 88, 16, "#e8b67a", r=8)
            + circle(56, 54, 7, "#ff7f7f") + circle(76, 52, 7, "#ff7f7f") + circle(64, 78, 7, "#ff7f7f"))


def cookie():
    return circle(64, 66, 38, "#e8b67a") + "".join(circle(x, y, 5, "#7a4427", outline=False)
                                                    for x, y in ((50, 52), (76, 58), (58, 78), (80, 80), (44, 70)))


LOCAL_APPS = {"cupcake": ("#ffe4ec", cupcake), "icecream": ("#e3f7ee", ice_cream),
              "pizza": ("#fff1d6", pizza), "cookie": ("#e9e4ff", cookie)}


# ---- splat mini-game -----------------------------------------------------------------------
SPLAT_KINDS = {"candy_fish": "#ff9fb5", "jelly_fish": "#b8a6ff", "turtle": "#8fdcae", "golden_donut": "#ffd045"}


def splat_fish(colour):
    """Candy fish, 180 x 110, swimming right."""
    return (polygon([(10, 20), (48, 55), (10, 90)], darker(colour, 0.08))
            + ellipse(100, 55, 72, 44, colour)
            + "".join(line([(x, 22), (x - 10, 88)], "#ffffff", width=8, opacity=0.6) for x in (84, 110))
            + circle(140, 44, 11, "#ffffff", stroke=INK, width=3) + circle(143, 45, 6, INK, outline=False)
            + arc(146, 62, 10, 20, 120, INK, width=4) + shine(80, 28, 16, 6, -10, 0.6))


def jelly_fish(colour):
    """Jelly fish, 150 x 170."""
    tent = "".join(path("M%d 90 C %d 120 %d 140 %d 165" % (x, x - 12, x + 12, x), "none",
                        stroke=darker(colour, 0.15), width=8) for x in (40, 62, 88, 110))
    return tent + path("M10 94 C 10 20 140 20 140 94 Q 122 104 106 94 Q 90 104 75 94 Q 58 104 44 94 "
                       "Q 28 104 10 94 Z", colour) + face(75, 66, 16) + shine(44, 44, 14, 7, -30, 0.6)


def turtle(colour):
    """Gummy turtle, 180 x 130."""
    shell_c = darker(colour, 0.05)
    return (ellipse(44, 98, 16, 12, colour) + ellipse(128, 100, 16, 12, colour)
            + ellipse(156, 64, 22, 20, colour) + circle(162, 58, 4, INK, outline=False)
            + arc(160, 70, 7, 20, 140, INK, width=3)
            + path("M24 84 C 24 20 140 20 140 84 Z", shell_c)
            + "".join(polygon([(x - 14, 58), (x, 44), (x + 14, 58), (x, 72)], lighter(colour, 0.35), width=3)
                      for x in (56, 82, 108))
            + shine(60, 38, 14, 6, -20, 0.6))


def golden_donut():
    return (donut_top(80, 76, 68, SPLAT_KINDS["golden_donut"], fried=True, mood="happy")
            + polygon([(132, 10), (137, 24), (152, 26), (140, 36), (144, 50), (132, 42), (120, 50),
                       (124, 36), (112, 26), (127, 24)], "#fffbe6", stroke="#ffb04a", width=3))


def splash(colour):
    def r(a):
        return 62 + 14 * math.sin(7 * a) + 8 * math.sin(3 * a + 0.7)
    drops = "".join(circle(87 + 80 * math.cos(a), 87 + 80 * math.sin(a), 9, colour, width=3)
                    for a in (0.3, 1.5, 2.7, 3.9, 5.2))
    return path(polar_path(87, 87, r), colour, stroke=darker(colour, 0.2)) + drops + \
        shine(66, 62, 16, 8, -30, 0.5)


def sprites():
    for name, colour in BUTTON_COLOURS.items():
        yield Sprite("sprites/ui/buttons/" + name, 120, 120, round_button(120, colour, ICONS[name]()))
    for cat, colour in zip(decor.DECOR_COUNTS, ["#ff9fc0", "#a29bfe", "#9ad7f5", "#9be3c4", "#ffd45e", "#fab1a0"]):
        yield Sprite("sprites/ui/buttons/decor/" + cat, 120, 120, round_button(120, colour, category_icon(cat)))
    yield Sprite("sprites/ui/buttons/play", 220, 220, play_button())
    yield Sprite("sprites/ui/buttons/arcade", 180, 180, arcade_button())
    yield Sprite("sprites/menu/logo", 640, 230, logo())
    yield Sprite("sprites/ui/hand", 140, 170, hand())
    yield Sprite("sprites/ui/progress/frame", 440, 60, progress_frame())
    yield Sprite("sprites/ui/progress/fill", 412, 36, progress_fill())
    yield Sprite("sprites/ui/banner", 760, 120, banner())
    yield Sprite("sprites/ui/panel", 640, 420, panel(640, 420, PALETTE["lavender"]))
    yield Sprite("sprites/ui/scroll_panel", 960, 190, panel(960, 190, PALETTE["peach"]))
    yield Sprite("sprites/ui/item_frame", 110, 110, rect(5, 5, 100, 100, "#ffffff", r=26,
                                                         stroke=darker(PALETTE["peach"], 0.2), width=5))
    yield Sprite("sprites/ui/arrow", 80, 100, arrow_down())
    yield Sprite("sprites/ui/gate/circle", 130, 130, gate_circle())
    yield Sprite("sprites/ui/tab", 220, 96, tab(220, 96))
    yield Sprite("sprites/ui/loading/icon", 80, 80, loading_icon())
    for name, draw in PARTICLES.items():
        yield Sprite("sprites/particles/" + name, 64, 64, draw())
    for f in FLAVOURS:
        yield Sprite("sprites/select/card/" + f, 240, 300, flavour_card(f))
    yield Sprite("sprites/promo/popup_frame", 760, 520, popup_frame())
    yield Sprite("sprites/promo/sidebar_frame", 150, 500, sidebar_frame())
    for name, (bg, draw) in LOCAL_APPS.items():
        yield Sprite("sprites/promo/local/" + name, 128, 128, app_icon(bg, draw()))
    yield Sprite("sprites/splat/candy_fish", 180, 110, splat_fish(SPLAT_KINDS["candy_fish"]))
    yield Sprite("sprites/splat/jelly_fish", 150, 170, jelly_fish(SPLAT_KINDS["jelly_fish"]))
    yield Sprite("sprites/splat/turtle", 180, 130, turtle(SPLAT_KINDS["turtle"]))
    yield Sprite("sprites/splat/golden_donut", 160, 160, golden_donut())
    for kind, colour in SPLAT_KINDS.items():
        yield Sprite("sprites/splat/splash/" + kind, 175, 175, splash(colour))
    stars = "".join(polygon(star_points(x, y, 20, 9), "#ffe27a", stroke=darker("#ffe27a", 0.3), width=3)
                    for x, y in ((40, 40), (460, 50), (430, 170)))
    hearts = "".join(path(heart_d(x, y, 14), "#ff8fa3", stroke=darker("#ff8fa3", 0.3), width=3)
                     for x, y in ((40, 60), (470, 40), (60, 170)))
    yield Sprite("sprites/splat/end/logo1", 500, 200, end_logo("Super!", ["#ff8fa3", "#ffb04a", "#ffd45e", "#7fd89a", "#7cc8f2", "#a29bfe"], stars))
    yield Sprite("sprites/splat/end/logo2", 500, 200, end_logo("Yummy!", ["#a29bfe", "#ff8fa3", "#ffb04a", "#7fd89a", "#7cc8f2", "#ffd45e"], hearts))
    yield Sprite("sprites/splat/end/logo3", 500, 200, end_logo("Wow!", ["#7cc8f2", "#ffd45e", "#ff8fa3", "#7fd89a"], stars + hearts))
