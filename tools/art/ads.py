"""The house ads: the card frame and the banner strip of the studio's own ad network, the three
fictional Quendle apps it advertises (icon and a wide picture each), the close button, the
rewarded card's watch bar, the test badge and the parents' ads switch."""
from svgkit import (PALETTE, Sprite, circle, ellipse, rect, path, polygon, group, lighter, darker, shine, face,
                    fmt, line, text)
from shell import round_button, lettering, ICONS

WHITE = PALETTE["white"]
INK = PALETTE["ink"]
STUDIO = "#a29bfe"


# ---- the three apps: a mascot each, drawn in a 200 x 200 box --------------------------------
def pancakes():
    stack = "".join(ellipse(100, 150 - i * 24, 74 - i * 2, 24, "#f1c27a") + ellipse(100, 142 - i * 24, 70 - i * 2, 14,
                                                                                    "#f8d99c", outline=False)
                    for i in range(4))
    syrup = path("M44 76 C 60 60 140 60 156 76 C 160 96 146 92 140 110 C 134 96 120 104 112 96 C 100 110 86 94 76 104 "
                 "C 70 92 52 98 44 76 Z", "#c47f27")
    return (ellipse(100, 178, 86, 14, "#e3d9f7", outline=False) + stack + syrup
            + rect(84, 52, 34, 22, "#fff07a", r=6) + face(100, 130, 14) + shine(70, 118, 12, 5, -20, 0.5))


def cupcake():
    return (path("M52 110 L148 110 L134 178 L66 178 Z", "#9ad7f5")
            + "".join(line([(x, 116), (x - 4, 172)], darker("#9ad7f5", 0.2), width=4) for x in (80, 100, 120))
            + path("M40 112 C 30 84 60 70 70 74 C 66 48 96 36 108 52 C 124 36 156 52 146 78 C 170 84 166 114 150 112 Z",
                   "#ffb3c6")
            + circle(104, 40, 14, "#ff5a6e") + path("M104 26 C 108 14 118 10 124 12", "none", stroke="#7fd89a",
                                                     width=5)
            + "".join(rect(x, y, 12, 5, c, r=2.5, outline=False) for x, y, c in
                      ((66, 88, "#fff07a"), (96, 72, "#9be3c4"), (126, 90, "#a29bfe"), (86, 100, "#ffffff")))
            + face(100, 146, 13) + shine(72, 86, 12, 5, -30, 0.6))


def ice_pop():
    pops = ""
    for dx, colour, tilt in ((-40, "#ff9fb5", -12), (40, "#9be3c4", 12), (0, "#ffe08a", 0)):
        body = (rect(94, 132, 12, 46, "#e8b67a", r=5) + rect(66, 30, 68, 112, colour, r=32)
                + rect(78, 44, 12, 60, lighter(colour, 0.5), r=6, outline=False, opacity=0.8))
        pops += group([body], transform="rotate(%s 100 170) translate(%s 0)" % (fmt(tilt), fmt(dx)))
    return (ellipse(100, 184, 90, 12, "#f8e9c4", outline=False) + pops + face(100, 96, 12))


APPS = {
    "pancake_party": ("Pancake Party", "Flip, stack and top the fluffiest pancakes!", "#ffe08a", pancakes),
    "cupcake_castle": ("Cupcake Castle", "Bake a cupcake fit for a queen.", "#ffb3c6", cupcake),
    "ice_pop_island": ("Ice Pop Island", "Freeze fruity pops on a sunny beach.", "#9ad7f5", ice_pop),
}


def app_icon(bg, mascot):
    return (rect(6, 6, 148, 148, bg, r=38, width=6) + rect(16, 14, 128, 60, lighter(bg, 0.45), r=28, outline=False)
            + group([mascot()], transform="translate(12 14) scale(0.68)") + shine(42, 30, 16, 6, -30, 0.6))


def app_shot(name, bg, mascot):
    """The card's wide picture: the mascot on the app's own colour, with the app's name."""
    hills = path("M0 200 C 120 150 220 190 330 170 C 450 148 540 190 640 160 L640 250 L0 250 Z", lighter(bg, 0.3),
                 outline=False)
    dots = "".join(circle(x, y, r, WHITE, outline=False, opacity=0.55) for x, y, r in
                   ((40, 40, 10), (120, 24, 6), (300, 30, 8), (590, 36, 12), (520, 80, 6), (250, 90, 5)))
    return (rect(0, 0, 640, 250, lighter(bg, 0.55), r=28, outline=False) + dots + hills
            + group([mascot()], transform="translate(24 16) scale(1.1)")
            + lettering(440, 120, " ".join(name.split()[:-1]), 62, [darker(bg, 0.45), INK])
            + lettering(440, 190, name.split()[-1], 62, [darker(bg, 0.45), INK]))


# ---- the card, the strip and their controls -------------------------------------------------
def ad_tag(x, y):
    return rect(x, y, 64, 34, "#ffe08a", r=10, stroke=darker("#ffe08a", 0.35), width=3) + text(x + 32, y + 25, "Ad",
                                                                                              22, INK)


def studio_stamp(x, y):
    return (circle(x, y, 20, STUDIO, stroke=darker(STUDIO, 0.3), width=3) + face(x, y - 2, 6)
            + text(x + 30, y + 8, "by Quendle", 24, darker(STUDIO, 0.35), anchor="start"))


def card():
    return (rect(6, 6, 748, 508, WHITE, r=46, stroke=darker(STUDIO, 0.25), width=8)
            + rect(24, 70, 712, 270, "#eceafe", r=30, outline=False)
            + rect(24, 356, 712, 140, lighter(STUDIO, 0.75), r=30, outline=False)
            + ad_tag(30, 20) + studio_stamp(480, 38))


def banner():
    """The 320 x 50 strip at twice its size: the studio's apps in a row and a play call."""
    icons = "".join(group([app_icon(bg, m)], transform="translate(%d 10) scale(0.5)" % x)
                    for x, (_, _, bg, m) in zip((70, 156, 242), APPS.values()))
    return (rect(3, 3, 634, 94, WHITE, r=22, stroke=darker(STUDIO, 0.25), width=5) + ad_tag(12, 12)
            + icons + text(470, 46, "Quendle games", 30, darker(STUDIO, 0.4))
            + rect(380, 58, 180, 32, "#7fd89a", r=16, width=3) + text(470, 82, "Play free!", 22, WHITE))


def bar_back():
    return rect(3, 3, 434, 34, "#eadfe6", r=17, stroke=darker(STUDIO, 0.25), width=5)


def bar_fill():
    return rect(0, 0, 420, 26, "#ffd45e", r=13, outline=False) + rect(10, 4, 400, 7, "#ffffff", r=3.5, outline=False,
                                                                      opacity=0.5)


def badge():
    return rect(3, 3, 174, 44, "#ff9fb5", r=22, stroke=darker("#ff9fb5", 0.3), width=4)


def ads_icon(off):
    sign = rect(24, 36, 72, 48, WHITE, r=12, stroke=INK, width=7) + text(60, 72, "AD", 30, INK)
    if not off:
        return sign
    return sign + line([(28, 28), (92, 92)], INK, width=16) + line([(28, 28), (92, 92)], "#ff7f7f", width=7)


def sprites():
    yield Sprite("sprites/ads/card", 760, 520, card())
    yield Sprite("sprites/ads/banner", 640, 100, banner())
    yield Sprite("sprites/ads/close", 96, 96, round_button(96, "#ff9fb5", ICONS["close"]()))
    yield Sprite("sprites/ads/bar", 440, 40, bar_back())
    yield Sprite("sprites/ads/bar_fill", 420, 26, bar_fill())
    yield Sprite("sprites/ads/badge", 180, 50, badge())
    # The parents' switch: ads are shown (on) or switched off.
    yield Sprite("sprites/ads/switch_shown", 120, 120, round_button(120, "#9be3c4", ads_icon(False)))
    yield Sprite("sprites/ads/switch_off", 120, 120, round_button(120, "#c9c4dd", ads_icon(True)))
    for key, (name, _, bg, mascot) in APPS.items():
        yield Sprite("sprites/ads/apps/%s_icon" % key, 160, 160, app_icon(bg, mascot))
        yield Sprite("sprites/ads/apps/%s_shot" % key, 640, 250, app_shot(name, bg, mascot))
