"""Small SVG toolkit shared by every sprite family.

All drawing goes through these helpers so that the whole game keeps one look:
one palette, one outline width, outlines always a softer darker shade of the
fill, rounded joins everywhere.
"""
import math

# Outline width in reference units (the sprite's own viewBox units). Sprites that
# the engine shows at half their native size are drawn in reference units and
# rasterised at twice the size, so the outline looks the same on screen.
OUTLINE = 4.0

PALETTE = {
    "white": "#f5f6fa",      # app accent
    "peach": "#fab1a0",      # app accent
    "lavender": "#a29bfe",   # app accent
    "cream": "#fff3df",
    "butter": "#ffe08a",
    "mint": "#9be3c4",
    "sky": "#9ad7f5",
    "rose": "#ff9fb5",
    "coral": "#ff7f7f",
    "lemon": "#fff07a",
    "grape": "#b28dff",
    "wood": "#e8b67a",
    "steel": "#c9d3e0",
    "ink": "#5a4a5e",        # eyes, text: soft plum instead of black
    "blush": "#ff8fa3",
    "shadow": "#3b2f3f",
}

FLAVOURS = ["chocolate", "strawberry", "vanilla", "matcha", "blueberry", "caramel"]

# dough: raw dough colour; fried: the fried donut; sauce: the flavouring
# (None: no flavouring bowl); card: background of the flavour card.
FLAVOUR_COLOURS = {
    "chocolate": {"dough": "#b07a55", "fried": "#8a5634", "sauce": "#6e3d22", "card": "#e9c9b0"},
    "strawberry": {"dough": "#f9bccb", "fried": "#e99aa8", "sauce": "#ec5b78", "card": "#ffd6df"},
    "vanilla": {"dough": "#f8e9c4", "fried": "#ebc283", "sauce": None, "card": "#fff1cf"},
    "matcha": {"dough": "#c7e3a6", "fried": "#a9c981", "sauce": "#84b35a", "card": "#dcefc7"},
    "blueberry": {"dough": "#d3c3ee", "fried": "#b9a2dc", "sauce": "#7c63c9", "card": "#e3d9f7"},
    "caramel": {"dough": "#f1cf8e", "fried": "#d99a48", "sauce": "#c47f27", "card": "#fbe2b5"},
}

JELLIES = {
    "strawberry": "#ee4d6a",
    "blueberry": "#6a5acd",
    "custard": "#ffd45e",
    "chocolate": "#7a4427",
    "lemon": "#fff06a",
}


def _clamp(v):
    return max(0, min(255, int(round(v))))


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(r, g, b):
    return "#%02x%02x%02x" % (_clamp(r), _clamp(g), _clamp(b))


def mix(a, b, t):
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex(*(x + (y - x) * t for x, y in zip(ra, rb)))


def darker(c, t=0.32):
    """Soft outline colour: the fill pulled towards a warm plum, not black."""
    return mix(c, PALETTE["shadow"], t)


def lighter(c, t=0.45):
    return mix(c, "#ffffff", t)


def fmt(v):
    s = "%.2f" % v
    return s.rstrip("0").rstrip(".") if "." in s else s


def style(fill, outline=True, width=None, opacity=None, stroke=None):
    parts = ['fill="%s"' % fill]
    if outline:
        sc = stroke or darker(fill if fill.startswith("#") else "#888888")
        parts.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                     % (sc, fmt(width if width is not None else OUTLINE)))
    if opacity is not None:
        parts.append('opacity="%s"' % fmt(opacity))
    return " ".join(parts)


def circle(cx, cy, r, fill, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(cy), fmt(r), style(fill, **kw))


def ellipse(cx, cy, rx, ry, fill, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        fmt(cx), fmt(cy), fmt(rx), fmt(ry), style(fill, **kw))


def rect(x, y, w, h, fill, r=0, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(r), style(fill, **kw))


def path(d, fill, evenodd=False, **kw):
    rule = ' fill-rule="evenodd"' if evenodd else ""
    return '<path d="%s"%s %s/>' % (d, rule, style(fill, **kw))


def line(points, colour, width=OUTLINE, opacity=None):
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points)
    op = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, fmt(width), op))


def arc(cx, cy, r, a0, a1, colour, width=OUTLINE):
    """Open circular arc from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return ('<path d="M%s %s A%s %s 0 %d %d %s %s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round"/>' % (fmt(x0), fmt(y0), fmt(r), fmt(r), large, sweep,
                                          fmt(x1), fmt(y1), colour, fmt(width)))


def polygon(points, fill, **kw):
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points) + " Z"
    return path(d, fill, **kw)


def group(items, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None:
        attrs += ' opacity="%s"' % fmt(opacity)
    return "<g%s>%s</g>" % (attrs, "".join(items))


def text(x, y, s, size, fill, anchor="middle", outline_colour=None, width=None):
    """Lettering in the game's banner font (Comfortaa Bold, installed by the build)."""
    stroke = ""
    if outline_colour:
        stroke = (' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"'
                  % (outline_colour, fmt(width or OUTLINE * 2)))
    return ('<text x="%s" y="%s" font-family="Comfortaa" font-weight="bold" font-size="%s" '
            'text-anchor="%s" fill="%s"%s>%s</text>' % (fmt(x), fmt(y), fmt(size), anchor, fill,
                                                       stroke, s))


def polar_path(cx, cy, radius_fn, steps=144):
    """Closed smooth-ish outline from a radius function of the angle (radians)."""
    pts = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        r = radius_fn(a)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts) + " Z"


def ring_path(cx, cy, r_out, r_in, ry_scale=1.0):
    """A donut ring (even-odd path): outer ellipse minus inner ellipse."""
    def ell(r):
        ry = r * ry_scale
        return ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (
            fmt(cx - r), fmt(cy), fmt(r), fmt(ry), fmt(cx + r), fmt(cy),
            fmt(r), fmt(ry), fmt(cx - r), fmt(cy)))
    return ell(r_out) + " " + ell(r_in)


def shine(cx, cy, rx, ry, rotate=-25, opacity=0.55):
    """The soft white highlight every rounded object gets on its upper left."""
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" '
            'transform="rotate(%s %s %s)"/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry),
                                                 fmt(opacity), fmt(rotate), fmt(cx), fmt(cy)))


def face(cx, cy, s, mood="happy"):
    """A cute face: two glossy eyes, blush and a smile. s = eye spacing unit."""
    ink = PALETTE["ink"]
    items = []
    for dx in (-s, s):
        if mood == "sleepy":
            items.append(arc(cx + dx, cy - s * 0.1, s * 0.32, 200, 340, ink, width=s * 0.16))
        else:
            items.append(ellipse(cx + dx, cy, s * 0.26, s * 0.34, ink, outline=False))
            items.append(circle(cx + dx - s * 0.08, cy - s * 0.13, s * 0.1, "#ffffff", outline=False))
        items.append(ellipse(cx + dx * 1.45, cy + s * 0.5, s * 0.26, s * 0.15, PALETTE["blush"],
                             outline=False, opacity=0.75))
    if mood == "wow":
        items.append(ellipse(cx, cy + s * 0.62, s * 0.2, s * 0.24, ink, outline=False))
    else:
        items.append(arc(cx, cy + s * 0.28, s * 0.42, 25, 155, ink, width=s * 0.16))
    return "".join(items)


def drop_shadow(cx, cy, rx, ry, opacity=0.18):
    return ellipse(cx, cy, rx, ry, PALETTE["shadow"], outline=False, opacity=opacity)


def document(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '%s%s</svg>\n' % (w, h, w, h, d, body))


# Top folders of sprite resource paths. A unique face slot loads its pictures from the folder
# named by its own id, so those pictures sit in top folders of their own.
SPRITE_ROOTS = ("sprites", "uni_eyes", "uni_mouth")


class Sprite:
    """One sprite: resource path (relative to content/, no extension), its drawing
    in reference units (w x h) and the raster scale (2 for sprites the engine shows
    at half their native size, 0.5 for ones it fits into a box half the drawing's size)."""

    def __init__(self, path, w, h, body, scale=1, defs=""):
        self.path, self.w, self.h, self.body, self.scale, self.defs = path, w, h, body, scale, defs

    def svg(self):
        return document(self.w, self.h, self.body, self.defs)

    @property
    def px(self):
        return int(round(self.w * self.scale)), int(round(self.h * self.scale))
