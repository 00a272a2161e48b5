"""Jelly page: injector, jar, jelly choices, holes and filled drops."""
from svgkit import (PALETTE, JELLIES, FLAVOUR_COLOURS, Sprite, circle, ellipse, rect, path, group,
                    lighter, darker, shine, face, fmt, line, text)
from food import donut_top, water_drop

GLASS = "#eaf7ff"


def injector_body():
    """Syringe barrel, 120 x 320, needle pointing down; the fill sits at (28, 60) 64 x 200."""
    return (rect(4, 40, 112, 22, PALETTE["lavender"], r=11)
            + rect(24, 52, 72, 216, GLASS, r=20, stroke=darker("#9ad7f5", 0.2)).replace(
                'fill="%s"' % GLASS, 'fill="%s" fill-opacity="0.5"' % GLASS)
            + "".join(line([(30, y), (46, y)], darker("#9ad7f5", 0.25), width=3) for y in range(90, 250, 32))
            + rect(44, 266, 32, 20, PALETTE["lavender"], r=8)
            + path("M56 284 L64 284 L61 318 L59 318 Z", METAL_DARK, width=2)
            + shine(82, 120, 5, 40, 0, 0.6))


METAL_DARK = "#a9b4c4"


def injector_fill(colour):
    return rect(2, 2, 60, 196, colour, r=16, width=3) + shine(18, 60, 5, 34, 0, 0.45)


def plunger():
    return (rect(10, 4, 80, 26, PALETTE["peach"], r=13) + rect(42, 26, 16, 100, PALETTE["white"], r=6,
                                                                stroke=darker(PALETTE["steel"], 0.2))
            + rect(26, 118, 48, 18, PALETTE["rose"], r=8))


def jar():
    return (rect(26, 10, 168, 34, PALETTE["peach"], r=14)
            + path("M20 60 Q 20 44 40 44 L180 44 Q 200 44 200 60 L200 210 Q 200 234 176 234 L44 234 "
                   "Q 20 234 20 210 Z", GLASS, stroke=darker("#9ad7f5", 0.2)).replace(
                'fill="%s"' % GLASS, 'fill="%s" fill-opacity="0.55"' % GLASS)
            + shine(50, 110, 8, 40, 0, 0.6))


def jar_fill(colour):
    """Jelly inside the jar, 176 x 150 (sits at the bottom of the jar)."""
    return (path("M4 30 Q 44 4 88 22 T 172 18 L172 130 Q 172 146 156 146 L20 146 Q 4 146 4 130 Z", colour,
                 width=3)
            + shine(40, 60, 10, 26, 0, 0.4) + face(88, 86, 16))


def choice_button(kind, colour):
    return (circle(75, 75, 68, PALETTE["white"], stroke=darker(colour, 0.25), width=6)
            + circle(75, 75, 56, lighter(colour, 0.6), outline=False)
            + group([jar_fill(colour)], transform="translate(31 44) scale(0.5)")
            + path("M44 38 L106 38 L106 50 L44 50 Z", PALETTE["peach"], width=3))


def hole():
    return circle(22, 22, 16, "#7a4a2e", stroke="#5d3720", width=3) + circle(22, 24, 10, "#4f2e1a", outline=False)


def drop(colour):
    return (path("M28 4 C 40 18 50 28 50 36 A22 20 0 1 1 6 36 C 6 28 16 18 28 4 Z", colour, width=3)
            + shine(20, 34, 5, 8, 20, 0.6))


def ask_picture():
    c = FLAVOUR_COLOURS["vanilla"]["fried"]
    return (donut_top(110, 120, 80, c, fried=True, mood="happy")
            + group([drop(JELLIES["strawberry"])], transform="translate(150 0) scale(1.2)")
            + text(60, 62, "?", 70, PALETTE["lavender"], outline_colour=PALETTE["white"]))


def sprites():
    yield Sprite("sprites/game/jelly/injector", 120, 320, injector_body())
    yield Sprite("sprites/game/jelly/plunger", 100, 140, plunger())
    yield Sprite("sprites/game/jelly/jar", 220, 240, jar())
    yield Sprite("sprites/game/jelly/hole", 44, 44, hole())
    yield Sprite("sprites/game/jelly/donut", 260, 260,
                 donut_top(130, 124, 112, FLAVOUR_COLOURS["vanilla"]["fried"], fried=True))
    yield Sprite("sprites/game/jelly/ask", 220, 220, ask_picture())
    for kind, colour in JELLIES.items():
        yield Sprite("sprites/game/jelly/fill/" + kind, 64, 200, injector_fill(colour))
        yield Sprite("sprites/game/jelly/jar_fill/" + kind, 176, 150, jar_fill(colour))
        yield Sprite("sprites/game/jelly/choice/" + kind, 150, 150, choice_button(kind, colour))
        yield Sprite("sprites/game/jelly/drop/" + kind, 56, 64, drop(colour))
