"""Textures of their own (not on the sprite sheet): the digit strip, the
dimmer and the studio logo in three parts."""
from artkit import *  # noqa: F401,F403
from artkit import picture, document


@picture("font_number_sprite", 480, 64, folder="single")
def digits(d, w, h):
    """The digits 0 to 9 side by side, each in its own 48-pixel cell."""
    cell = w / 10
    fill = d.linear([(0, "#ffffff"), (1, "#ffe08a")])
    out = ""
    for k in range(10):
        x = cell * (k + 0.5)
        out += text(x, h * 0.82, str(k), 58, "Quicksand", font_weight="bold", fill="none",
                    stroke=OUTLINE, stroke_width=9, stroke_linejoin="round")
        out += text(x, h * 0.82, str(k), 58, "Quicksand", font_weight="bold", fill=fill)
    return document(w, h, d, out)


@picture("gray", 64, 64, folder="single")
def dimmer(d, w, h):
    """A plain dark warm colour; screens lay it over the board half see-through."""
    return document(w, h, d, rect(0, 0, w, h, 0, fill="#2a1a10"))


# The studio logo: an emblem on top and a ribbon below, the ribbon cut into a
# left and a right half that slide in and meet edge to edge.
RIBBON_W, RIBBON_H = 800, 170


def _ribbon(d):
    fill = d.linear([(0, "#ff7aa8"), (1, "#d92f72")])
    tail = d.linear([(0, "#c21f5e"), (1, "#8f1444")])
    w, h = RIBBON_W, RIBBON_H
    out = ""
    for side in (-1, 1):  # folded tails
        x0 = w / 2 + side * (w / 2 - 6)
        x1 = w / 2 + side * (w / 2 - 110)
        out += polygon([(x0, 40), (x1, 40), (x1, 150), (x0, 150), (x0 - side * 40, 95)], fill=tail,
                       stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    out += path(f"M70,20 Q{w / 2},0 {w - 70},20 L{w - 70},130 Q{w / 2},110 70,130Z", fill=fill,
                stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    out += path(f"M84,34 Q{w / 2},16 {w - 84},34", fill="none", stroke="#ffffff", stroke_width=4, opacity=0.5)
    out += text(w / 2, 96, "SUGAR TRAIL STUDIO", 52, "Quicksand", font_weight="bold", fill="#fffaf0",
                stroke=OUTLINE, stroke_width=3, paint_order="stroke", letter_spacing=3)
    return out


@picture("KX1", 400, 300, folder="single")
def logo_top(d, w, h):
    """A swirl lollipop with sparkles."""
    cx, cy, r = w / 2, 130, 105
    out = rect(cx - 12, cy + 60, 24, 150, 10, fill="#fff6ea", stroke=OUTLINE, stroke_width=6)
    out += lollipop_head(d, cx, cy, r, ["#ff3d7a", "#36a3f0", "#4cbf56", "#ff9a1f"], "#ffe27a", 8)
    for (x, y, s) in ((70, 60, 20), (335, 90, 16), (320, 200, 12), (80, 190, 12)):
        out += path(rounded_star_path(x, y, s, s * 0.4, 4, 0.1), fill="#fff7b0", stroke=OUTLINE,
                    stroke_width=3)
    return document(w, h, d, out)


@picture("KX2", RIBBON_W // 2, RIBBON_H, folder="single")
def logo_left(d, w, h):
    return document(w, h, d, _ribbon(d), view=f"0 0 {w} {h}")


@picture("KX3", RIBBON_W // 2, RIBBON_H, folder="single")
def logo_right(d, w, h):
    return document(w, h, d, _ribbon(d), view=f"{RIBBON_W // 2} 0 {w} {h}")
