"""Food shapes used by several families: donuts, dough, sauces, ingredient icons."""
import math
from svgkit import (PALETTE, circle, ellipse, rect, path, polygon, group, lighter, darker, mix,
                    polar_path, ring_path, shine, face, fmt, line, arc, drop_shadow)

FLOUR = "#fbf7ee"
YOLK = "#ffc94a"


def donut_top(cx, cy, r, colour, fried=False, mood=None):
    """A donut seen from above: a plump ring with a soft inner shade and shine."""
    hole = r * 0.34
    items = [drop_shadow(cx, cy + r * 0.9, r * 0.85, r * 0.16)]
    items.append(path(ring_path(cx, cy, r, hole), colour, evenodd=True))
    band = mix(colour, "#fff1c4", 0.45) if fried else lighter(colour, 0.25)
    # a lighter band around the middle of the ring (fried donuts get the golden line)
    items.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.8"/>'
                 % (fmt(cx), fmt(cy), fmt((r + hole) / 2 + r * 0.12), band, fmt(r * 0.1)))
    items.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.35"/>'
                 % (fmt(cx), fmt(cy), fmt(hole + r * 0.08), darker(colour, 0.3), fmt(r * 0.1)))
    items.append(shine(cx - r * 0.5, cy - r * 0.55, r * 0.22, r * 0.1, -35))
    if mood:
        items.append(face(cx, cy + r * 0.62, r * 0.2, mood))
    return "".join(items)


def dough_blob(cx, cy, rx, ry, colour, wobble=0.04, seed=0):
    def rad(a):
        return 1 + wobble * math.sin(3 * a + seed) + wobble * 0.6 * math.sin(5 * a + 2 * seed)
    d = polar_path(0, 0, lambda a: rad(a))
    scaled = group([path(d, colour, width=4 / max(rx, ry))],
                   transform="translate(%s %s) scale(%s %s)" % (fmt(cx), fmt(cy), fmt(rx), fmt(ry)))
    return scaled + shine(cx - rx * 0.45, cy - ry * 0.45, rx * 0.2, ry * 0.12, -20, 0.45)


def sauce_swirl(cx, cy, rx, ry, colour, turns=1.6, width=10, opacity=0.9):
    pts = []
    for i in range(60):
        t = i / 59
        a = t * turns * 2 * math.pi
        pts.append((cx + rx * t * math.cos(a), cy + ry * t * math.sin(a)))
    return line(pts, colour, width=width, opacity=opacity)


def wheat(cx, cy, s, colour="#e0a94a"):
    items = [line([(cx, cy + s), (cx, cy - s)], darker(colour, 0.2), width=s * 0.12)]
    for i in range(4):
        y = cy - s * 0.7 + i * s * 0.38
        for side in (-1, 1):
            items.append(ellipse(cx + side * s * 0.2, y, s * 0.16, s * 0.26, colour, width=s * 0.06)
                         .replace("/>", ' transform="rotate(%d %s %s)"/>' % (side * 30, fmt(cx + side * s * 0.2), fmt(y))))
    return "".join(items)


def sugar_cube(cx, cy, s):
    top = [(cx, cy - s), (cx + s, cy - s * 0.5), (cx, cy), (cx - s, cy - s * 0.5)]
    left = [(cx - s, cy - s * 0.5), (cx, cy), (cx, cy + s), (cx - s, cy + s * 0.5)]
    right = [(cx + s, cy - s * 0.5), (cx, cy), (cx, cy + s), (cx + s, cy + s * 0.5)]
    w = s * 0.12
    return (polygon(left, "#f0eefa", width=w) + polygon(right, "#dcd8f0", width=w)
            + polygon(top, "#ffffff", width=w, stroke=darker("#dcd8f0")))


def water_drop(cx, cy, s, colour="#7cc8f2"):
    d = "M%s %s C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx), fmt(cy - s), fmt(cx + s * 0.1), fmt(cy - s * 0.7), fmt(cx + s * 0.6), fmt(cy - s * 0.2),
        fmt(cx + s * 0.6), fmt(cy + s * 0.25), fmt(s * 0.6), fmt(s * 0.6), fmt(cx - s * 0.6),
        fmt(cy + s * 0.25), fmt(cx - s * 0.6), fmt(cy - s * 0.2), fmt(cx - s * 0.1), fmt(cy - s * 0.7),
        fmt(cx), fmt(cy - s))
    return path(d, colour, width=s * 0.1) + shine(cx - s * 0.25, cy + s * 0.1, s * 0.12, s * 0.2, 0)


def egg_shape(cx, cy, s, colour="#fff4e2"):
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx), fmt(cy - s), fmt(cx + s * 0.75), fmt(cy - s), fmt(cx + s * 0.85), fmt(cy + s * 0.75),
        fmt(cx), fmt(cy + s * 0.78), fmt(cx - s * 0.85), fmt(cy + s * 0.75), fmt(cx - s * 0.75),
        fmt(cy - s), fmt(cx), fmt(cy - s))
    return path(d, colour, width=s * 0.08) + shine(cx - s * 0.3, cy - s * 0.35, s * 0.14, s * 0.28, 20)


def butter_block(cx, cy, w, h):
    top = "#fff2a8"
    front = "#ffe27a"
    d = h * 0.35
    return (polygon([(cx - w / 2, cy - h / 2 + d), (cx - w / 2 + d, cy - h / 2), (cx + w / 2, cy - h / 2),
                     (cx + w / 2 - d, cy - h / 2 + d)], top, width=3)
            + polygon([(cx + w / 2 - d, cy - h / 2 + d), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h / 2 - d),
                       (cx + w / 2 - d, cy + h / 2)], darker(front, 0.1), width=3)
            + rect(cx - w / 2, cy - h / 2 + d, w - d, h - d, front, r=4, width=3))


def milk_icon(cx, cy, s):
    return (rect(cx - s * 0.5, cy - s * 0.5, s, s * 1.3, "#ffffff", r=s * 0.1, width=s * 0.08,
                 stroke=darker("#9ad7f5"))
            + polygon([(cx - s * 0.5, cy - s * 0.5), (cx, cy - s * 0.95), (cx + s * 0.5, cy - s * 0.5)],
                      "#9ad7f5", width=s * 0.08)
            + rect(cx - s * 0.5, cy + s * 0.05, s, s * 0.35, "#9ad7f5", outline=False))


def salt_icon(cx, cy, s):
    return (rect(cx - s * 0.4, cy - s * 0.3, s * 0.8, s * 1.1, "#ffffff", r=s * 0.2, width=s * 0.08,
                 stroke=darker("#9ad7f5"))
            + rect(cx - s * 0.45, cy - s * 0.6, s * 0.9, s * 0.35, "#9ad7f5", r=s * 0.12, width=s * 0.08)
            + "".join(circle(cx + dx, cy - s * 0.45, s * 0.05, darker("#9ad7f5", 0.4), outline=False)
                      for dx in (-s * 0.2, 0, s * 0.2)))


def yeast_icon(cx, cy, s):
    return (rect(cx - s * 0.55, cy - s * 0.4, s * 1.1, s * 0.9, "#ffe08a", r=s * 0.15, width=s * 0.08)
            + "".join(circle(cx + dx, cy + dy, s * 0.1, "#d9a441", outline=False)
                      for dx, dy in ((-s * 0.2, -s * 0.05), (s * 0.15, s * 0.1), (0, s * 0.25), (s * 0.28, -s * 0.15))))


def ingredient_icon(name, cx, cy, s):
    """A small picture of an ingredient, used on the recipe panel."""
    if name == "flour":
        return wheat(cx, cy, s * 0.9)
    if name == "sugar":
        return sugar_cube(cx, cy + s * 0.05, s * 0.75)
    if name == "salt":
        return salt_icon(cx, cy + s * 0.1, s)
    if name == "yeast":
        return yeast_icon(cx, cy, s)
    if name == "water":
        return water_drop(cx, cy + s * 0.1, s * 0.9)
    if name == "milk":
        return milk_icon(cx, cy + s * 0.05, s * 0.8)
    if name == "egg":
        return egg_shape(cx, cy + s * 0.05, s * 0.8)
    if name == "butter":
        return butter_block(cx, cy, s * 1.5, s * 0.9)
    raise KeyError(name)
