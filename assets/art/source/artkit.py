"""Shared drawing kit for the game's pictures: palette, gradients, shapes.

Every picture is a function that returns SVG markup; `picture` registers it
under the file name the game loads. make_art.py writes the registered
pictures into ../sheet/ (frames of the sprite sheet) and ../single/ (textures
of their own). The build only renders the written SVGs, so it needs no Python.
"""
import math

PICTURES = {}

# One warm palette for the whole game.
OUTLINE = "#5b3416"       # dark chocolate outline used by every drawing
WOOD_LIGHT = "#e7a960"
WOOD = "#c47d3c"
WOOD_DARK = "#8f5224"
WOOD_GRAIN = "#7a4219"
ROPE_LIGHT = "#f3dca6"
ROPE = "#d9b572"
ROPE_DARK = "#a07c3e"
CREAM = "#fff4dc"
SKIN = "#ffd9b3"
SKIN_SHADE = "#f2b98c"
CHEEK = "#ff9c9c"


def picture(name, width, height, folder="sheet"):
    """Registers a drawing function under the picture's file stem."""
    def register(fn):
        PICTURES[name] = (folder, width, height, fn)
        return fn
    return register


class Defs:
    """Collects <defs> entries with ids unique within one picture."""

    def __init__(self):
        self.items = []
        self.count = 0

    def _id(self, prefix):
        self.count += 1
        return f"{prefix}{self.count}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id("lg")
        self.items.append(
            f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            + "".join(_stop(s) for s in stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id("rg")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.items.append(
            f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">'
            + "".join(_stop(s) for s in stops) + "</radialGradient>")
        return f"url(#{gid})"

    def blur(self, amount):
        fid = self._id("bl")
        self.items.append(
            f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{amount}"/></filter>')
        return f"url(#{fid})"

    def clip(self, markup):
        cid = self._id("cp")
        self.items.append(f'<clipPath id="{cid}">{markup}</clipPath>')
        return f"url(#{cid})"

    def markup(self):
        return "<defs>" + "".join(self.items) + "</defs>"


def _stop(s):
    offset, colour = s[0], s[1]
    opacity = s[2] if len(s) > 2 else 1
    return f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'


def document(width, height, defs, body, view=None):
    view = view or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{view}">{defs.markup()}{body}</svg>\n')


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{v}"')
    return " ".join(out)


def rect(x, y, w, h, r=0, **kw):
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{r}" ry="{r}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" {attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def polygon(points, **kw):
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(**kw)}/>'


def group(body, **kw):
    return f'<g {attrs(**kw)}>{body}</g>'


def text(x, y, content, size, family="Leckerli One", **kw):
    kw.setdefault("text_anchor", "middle")
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family="{family}" font-size="{size}" '
            f'{attrs(**kw)}>{content}</text>')


def star_points(cx, cy, outer, inner, points=5, rotate=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotate + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, outer, inner, points=5, roundness=0.18):
    """A star with softened tips, friendlier than sharp points."""
    pts = star_points(cx, cy, outer, inner, points)
    n = len(pts)
    d = []
    for i in range(n):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        a = (p1[0] + (p0[0] - p1[0]) * roundness, p1[1] + (p0[1] - p1[1]) * roundness)
        b = (p1[0] + (p2[0] - p1[0]) * roundness, p1[1] + (p2[1] - p1[1]) * roundness)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.2f},{a[1]:.2f}")
        d.append(f"Q{p1[0]:.2f},{p1[1]:.2f} {b[0]:.2f},{b[1]:.2f}")
    return " ".join(d) + "Z"


def heart_path(cx, cy, size):
    s = size / 100.0
    def p(x, y):
        return f"{cx + x * s:.2f},{cy + y * s:.2f}"
    return (f"M{p(0, 38)} C{p(-10, 28)} {p(-50, 4)} {p(-50, -18)} "
            f"C{p(-50, -40)} {p(-30, -50)} {p(-18, -50)} C{p(-8, -50)} {p(-2, -44)} {p(0, -36)} "
            f"C{p(2, -44)} {p(8, -50)} {p(18, -50)} C{p(30, -50)} {p(50, -40)} {p(50, -18)} "
            f"C{p(50, 4)} {p(10, 28)} {p(0, 38)}Z")


def gloss(cx, cy, rx, ry, opacity=0.55, rotate=0):
    """The soft white highlight that makes a shape look like shiny candy."""
    t = f"rotate({rotate} {cx} {cy})" if rotate else None
    return ellipse(cx, cy, rx, ry, fill="#ffffff", opacity=opacity, transform=t)


def shadow(defs, cx, cy, rx, ry, opacity=0.25):
    return ellipse(cx, cy, rx, ry, fill="#3a1c06", opacity=opacity, filter=defs.blur(max(rx, ry) * 0.08))


def wood_grain_lines(x, y, w, h, count, seed, horizontal=True, colour=WOOD_GRAIN, opacity=0.35):
    """Gently waving grain lines across a plank, running along its length."""
    import random
    rnd = random.Random(seed)
    # Each line runs "along" the plank and waves "across" it; a vertical plank
    # just swaps the two axes and waves a little more.
    along, length, across, breadth = (x, w, y, h) if horizontal else (y, h, x, w)
    low, high, width_share = (0.02, 0.06, 0.025) if horizontal else (0.03, 0.08, 0.04)

    def point(a, c):
        return f"{a:.1f},{c:.1f}" if horizontal else f"{c:.1f},{a:.1f}"

    out = []
    for i in range(count):
        middle = across + breadth * (i + 0.5) / count + rnd.uniform(-breadth * 0.05, breadth * 0.05)
        amp = breadth * rnd.uniform(low, high)
        seg = length / 4
        d = "M" + point(along, middle)
        for k in range(4):
            crest = middle + (amp if k % 2 == 0 else -amp)
            d += f" Q{point(along + seg * (k + 0.5), crest)} {point(along + seg * (k + 1), middle)}"
        out.append(path(d, fill="none", stroke=colour, stroke_width=f"{max(1.0, breadth * width_share):.1f}",
                        opacity=opacity, stroke_linecap="round"))
    return "".join(out)


def knots(x, y, w, h, count, seed):
    import random
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        cx = x + rnd.uniform(0.15, 0.85) * w
        cy = y + rnd.uniform(0.25, 0.75) * h
        r = min(w, h) * rnd.uniform(0.06, 0.1)
        out.append(ellipse(cx, cy, r * 1.8, r, fill="none", stroke=WOOD_GRAIN,
                           stroke_width=f"{r * 0.35:.1f}", opacity=0.4))
        out.append(ellipse(cx, cy, r * 0.7, r * 0.4, fill=WOOD_GRAIN, opacity=0.4))
    return "".join(out)


def lollipop_head(d, cx, cy, r, colours, base="#fff3a0", outline_width=None):
    """A round lollipop with curved stripes of the given colours."""
    outline_width = outline_width or max(2.0, r * 0.08)
    out = circle(cx, cy, r, fill=base, stroke=OUTLINE, stroke_width=outline_width)
    swirl = ""
    for k, colour in enumerate(colours):
        angle = k * 360 / len(colours)
        swirl += path(f"M{cx},{cy} q{r * 0.5:.1f},{-r * 0.7:.1f} {r * 0.95:.1f},{-r * 0.2:.1f}", fill="none",
                      stroke=colour, stroke_width=f"{r * 0.19:.1f}", stroke_linecap="round",
                      transform=f"rotate({angle:.0f} {cx} {cy})")
    out += group(swirl, clip_path=d.clip(circle(cx, cy, r - outline_width / 2)))
    out += gloss(cx - r * 0.33, cy - r * 0.5, r * 0.32, r * 0.15, 0.6, -30)
    return out
