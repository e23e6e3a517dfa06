"""Pictures of the board: candies, floor tiles, bricks, heads, frame, cat."""
import math
import random

from artkit import *  # noqa: F401,F403
from artkit import picture, document


# ---------------------------------------------------------------- candies
# Four candies that differ in shape as well as colour: a round wrapped sweet,
# a star, a heart and a gumdrop.

def _candy_shadow(d, w, h):
    return shadow(d, w * 0.5, h * 0.86, w * 0.3, h * 0.05, 0.22)


@picture("Candy1", 128, 128)
def candy_wrapped(d, w, h):
    body = d.radial([(0, "#ff8a8a"), (0.6, "#f0303c"), (1, "#b3121f")], cx=0.4, cy=0.35, r=0.65)
    wrap = d.linear([(0, "#ffd0d6"), (1, "#ff7d8f")])
    ends = ""
    for side in (-1, 1):
        x0 = 64 + side * 30
        x1 = 64 + side * 60
        ends += path(f"M{x0},{64 - 8} L{x1},{64 - 26} Q{64 + side * 52},64 {x1},{64 + 26} L{x0},{64 + 8}Z",
                     fill=wrap, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
        ends += path(f"M{x0 + side * 10},{60} L{x1 - side * 6},{50} M{x0 + side * 10},{68} L{x1 - side * 6},{78}",
                     stroke="#ffffff", stroke_width=3, opacity=0.6, stroke_linecap="round", fill="none")
    swirl = ""
    for k in range(3):
        a = k * 120
        swirl += path("M64,64 q14,-22 30,-4", fill="none", stroke="#ffffff", stroke_width=7,
                      opacity=0.75, stroke_linecap="round", transform=f"rotate({a} 64 64)")
    body_svg = (_candy_shadow(d, w, h) + ends +
                circle(64, 64, 33, fill=body, stroke=OUTLINE, stroke_width=4) + swirl +
                gloss(54, 48, 12, 7, 0.6, -30))
    return document(w, h, d, body_svg)


@picture("Candy2", 128, 128)
def candy_star(d, w, h):
    fill = d.radial([(0, "#fff3a0"), (0.55, "#ffc21a"), (1, "#f08a00")], cx=0.42, cy=0.38, r=0.65)
    shape = rounded_star_path(64, 66, 56, 26, 5, 0.22)
    body = (_candy_shadow(d, w, h) +
            path(shape, fill=fill, stroke=OUTLINE, stroke_width=4.5, stroke_linejoin="round") +
            path(rounded_star_path(64, 66, 38, 18, 5, 0.2), fill="none", stroke="#ffffff",
                 stroke_width=3, opacity=0.35) +
            gloss(52, 46, 10, 6, 0.7, -35) + circle(80, 58, 3.5, fill="#ffffff", opacity=0.8))
    return document(w, h, d, body)


@picture("Candy3", 128, 128)
def candy_heart(d, w, h):
    fill = d.radial([(0, "#9fd8ff"), (0.55, "#2f8cf0"), (1, "#1552b8")], cx=0.38, cy=0.35, r=0.7)
    body = (_candy_shadow(d, w, h) +
            path(heart_path(64, 62, 112), fill=fill, stroke=OUTLINE, stroke_width=4.5,
                 stroke_linejoin="round") +
            path(heart_path(64, 60, 70), fill="none", stroke="#ffffff", stroke_width=3, opacity=0.3) +
            gloss(44, 40, 11, 7, 0.7, -35) + circle(84, 36, 4, fill="#ffffff", opacity=0.75))
    return document(w, h, d, body)


@picture("Candy4", 128, 128)
def candy_gumdrop(d, w, h):
    fill = d.radial([(0, "#b8f59a"), (0.55, "#3fbf3a"), (1, "#1f7f26")], cx=0.4, cy=0.3, r=0.75)
    dome = "M18,98 C16,60 36,16 64,16 C92,16 112,60 110,98 Q64,110 18,98Z"
    rnd = random.Random(4)
    sugar = "".join(
        rect(rnd.uniform(30, 94), rnd.uniform(34, 92), 4, 4, 1, fill="#ffffff", opacity=0.75,
             transform=f"rotate({rnd.uniform(0, 90):.0f} 64 64)")
        for _ in range(16))
    body = (_candy_shadow(d, w, h) +
            path(dome, fill=fill, stroke=OUTLINE, stroke_width=4.5, stroke_linejoin="round") +
            group(sugar, clip_path=d.clip(path(dome))) +
            gloss(48, 38, 10, 14, 0.6, 25))
    return document(w, h, d, body)


# ---------------------------------------------------------------- floor tiles
# Eight biscuit tiles of one family: the same shape, bevel and warm tones,
# each with its own pattern so the board does not look like wallpaper.

TILE_TONES = [
    ("#fde7c2", "#f2c98e"), ("#fbe0c8", "#eebc93"), ("#fdecc9", "#f0cf8c"), ("#fadcc0", "#eab48a"),
    ("#fde5cc", "#f1c39a"), ("#fbe8c0", "#ecc786"), ("#fce1c4", "#efbe8e"), ("#fde9cf", "#f3cb9c"),
]


def _tile(d, w, h, index):
    top, bottom = TILE_TONES[index]
    fill = d.linear([(0, top), (1, bottom)])
    inset, r = 4, 18
    shape = rect(inset, inset, w - 2 * inset, h - 2 * inset, r)
    clip = d.clip(shape)
    rnd = random.Random(index * 31 + 7)
    deco = ""
    if index == 0:   # cracker holes
        for i in range(3):
            for j in range(3):
                deco += circle(32 + 32 * i, 32 + 32 * j, 4.5, fill="#c9935a", opacity=0.55)
    elif index == 1:  # wafer grid
        for k in range(-4, 6):
            o = k * 22
            deco += path(f"M{o},0 l128,128 M{o + 128},0 l-128,128", stroke="#d9a66c",
                         stroke_width=3, opacity=0.45)
    elif index == 2:  # sprinkles
        colours = ["#ff7aa2", "#7ac7ff", "#ffd65a", "#8be08b", "#c89bff"]
        for _ in range(14):
            x, y = rnd.uniform(18, 110), rnd.uniform(18, 110)
            deco += rect(x, y, 11, 4, 2, fill=rnd.choice(colours),
                         transform=f"rotate({rnd.uniform(0, 180):.0f} {x:.1f} {y:.1f})")
    elif index == 3:  # icing drizzle
        for k in range(3):
            y = 34 + 30 * k
            deco += path(f"M10,{y} q14,-12 27,0 t27,0 t27,0 t27,0", fill="none", stroke="#ffffff",
                         stroke_width=5, opacity=0.6, stroke_linecap="round")
    elif index == 4:  # chocolate chips
        for _ in range(7):
            x, y = rnd.uniform(26, 102), rnd.uniform(26, 102)
            deco += ellipse(x, y, 6.5, 5, fill="#7a4a26", opacity=0.8,
                            transform=f"rotate({rnd.uniform(0, 180):.0f} {x:.1f} {y:.1f})")
            deco += circle(x - 2, y - 2, 1.6, fill="#ffffff", opacity=0.4)
    elif index == 5:  # soft checker
        for i in range(4):
            for j in range(4):
                if (i + j) % 2 == 0:
                    deco += rect(8 + 28 * i, 8 + 28 * j, 28, 28, 0, fill="#ffffff", opacity=0.22)
    elif index == 6:  # little hearts
        for (x, y) in ((36, 38), (92, 40), (64, 66), (36, 94), (92, 92)):
            deco += path(heart_path(x, y, 16), fill="#f59aa8", opacity=0.55)
    else:            # stripes of cream
        for k in range(-2, 6):
            deco += rect(k * 30, -20, 12, 170, 0, fill="#ffffff", opacity=0.25,
                         transform="rotate(-30 64 64)")
    body = (rect(inset, inset + 2, w - 2 * inset, h - 2 * inset, r, fill="#8a5528", opacity=0.5) +
            shape.replace("/>", f' fill="{fill}"/>') +
            group(deco, clip_path=clip) +
            rect(inset + 3, inset + 3, w - 2 * inset - 6, h - 2 * inset - 6, r - 3, fill="none",
                 stroke="#ffffff", stroke_width=3, opacity=0.6) +
            rect(inset, inset, w - 2 * inset, h - 2 * inset, r, fill="none", stroke="#b27843",
                 stroke_width=3))
    return document(w, h, d, body)


for _i in range(8):
    picture(f"Normal{_i + 1}", 128, 128)(lambda d, w, h, _k=_i: _tile(d, w, h, _k))


# ---------------------------------------------------------------- bricks

def _bricks(d, w, h, face_top, face_bottom, mortar, seed):
    face = d.linear([(0, face_top), (1, face_bottom)])
    rnd = random.Random(seed)
    rows = 4
    rh = (h - 8) / rows
    out = rect(4, 4, w - 8, h - 8, 10, fill=mortar, stroke=OUTLINE, stroke_width=3)
    for r in range(rows):
        y = 4 + r * rh
        offset = 0 if r % 2 == 0 else -30
        x = 4 + offset
        while x < w - 4:
            bw = 60
            x0, x1 = max(x, 6), min(x + bw, w - 6)
            if x1 - x0 > 8:
                tone = rnd.uniform(-0.08, 0.08)
                out += rect(x0 + 2.5, y + 2.5, x1 - x0 - 5, rh - 5, 4, fill=face,
                            opacity=f"{0.92 + tone:.2f}")
                out += rect(x0 + 5, y + 4.5, x1 - x0 - 12, 3.5, 1.5, fill="#ffffff", opacity=0.28)
                out += rect(x0 + 2.5, y + rh - 7, x1 - x0 - 5, 4.5, 2, fill="#000000", opacity=0.15)
            x += bw
    out += rect(4, 4, w - 8, h - 8, 10, fill="none", stroke=OUTLINE, stroke_width=3.5)
    return document(w, h, d, out)


@picture("Block1", 128, 128)
def brick_red(d, w, h):
    return _bricks(d, w, h, "#e0674a", "#a8361f", "#e9cfa8", 11)


@picture("Block2", 128, 128)
def brick_stone(d, w, h):
    return _bricks(d, w, h, "#a88c7c", "#6f564a", "#d8c7b0", 23)


# ---------------------------------------------------------------- the frame

def _plank_h(d, w, h, seed, light=WOOD_LIGHT, mid=WOOD, dark=WOOD_DARK):
    """A horizontal wooden bar with rounded ends and grain."""
    fill = d.linear([(0, light), (0.45, mid), (1, dark)])
    r = h * 0.3
    body = (rect(2, 3, w - 4, h - 4, r, fill="#3a1c06", opacity=0.35) +
            rect(2, 1, w - 4, h - 5, r, fill=fill) +
            group(wood_grain_lines(2, 1, w - 4, h - 5, 5, seed) + knots(2, 1, w - 4, h - 5, 2, seed),
                  clip_path=d.clip(rect(2, 1, w - 4, h - 5, r))) +
            rect(8, 5, w - 16, h * 0.14, h * 0.07, fill="#ffffff", opacity=0.3) +
            rect(2, 1, w - 4, h - 5, r, fill="none", stroke=OUTLINE, stroke_width=4))
    for x in (h * 0.55, w - h * 0.55):  # nails
        body += circle(x, h * 0.48, h * 0.09, fill="#d9d2c4", stroke=OUTLINE, stroke_width=2)
    return document(w, h, d, body)


def _plank_v(d, w, h, seed):
    fill = d.linear([(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)], x2=1, y2=0)
    r = w * 0.35
    body = (rect(3, 2, w - 5, h - 4, r, fill="#3a1c06", opacity=0.3) +
            rect(1, 2, w - 5, h - 4, r, fill=fill) +
            group(wood_grain_lines(1, 2, w - 5, h - 4, 3, seed, horizontal=False),
                  clip_path=d.clip(rect(1, 2, w - 5, h - 4, r))) +
            rect(5, 8, w * 0.16, h - 16, w * 0.08, fill="#ffffff", opacity=0.28) +
            rect(1, 2, w - 5, h - 4, r, fill="none", stroke=OUTLINE, stroke_width=3.5))
    return document(w, h, d, body)


@picture("Bottom", 700, 100)   # the bar above the board
def bar_above(d, w, h):
    return _plank_h(d, w, h, 5)


@picture("Top", 700, 100)      # the bar below the board
def bar_below(d, w, h):
    return _plank_h(d, w, h, 9)


@picture("Left", 40, 400)
def bar_left(d, w, h):
    return _plank_v(d, w, h, 3)


@picture("Right", 40, 400)
def bar_right(d, w, h):
    return _plank_v(d, w, h, 8)


def _rope_strands(d, w, h, pitch):
    """A twisted rope: light and dark strands turning round it."""
    fill = d.linear([(0, ROPE_DARK), (0.35, ROPE_LIGHT), (0.7, ROPE), (1, ROPE_DARK)], x2=1, y2=0)
    body = rect(w * 0.1, 0, w * 0.8, h, w * 0.3, fill=fill)
    strands = ""
    y = -pitch
    while y < h + pitch:
        strands += path(f"M{w * 0.1:.1f},{y:.1f} Q{w * 0.5:.1f},{y + pitch * 0.25:.1f} {w * 0.9:.1f},{y + pitch * 0.75:.1f}",
                        fill="none", stroke=ROPE_DARK, stroke_width=max(1.5, w * 0.09), opacity=0.8)
        y += pitch * 0.5
    body += group(strands, clip_path=d.clip(rect(w * 0.1, 0, w * 0.8, h, w * 0.3)))
    body += path(f"M{w * 0.1:.1f},0 V{h} M{w * 0.9:.1f},0 V{h}", stroke=OUTLINE,
                 stroke_width=max(1.5, w * 0.08), opacity=0.8)
    return body


@picture("Rope", 30, 400)
def rope(d, w, h):
    return document(w, h, d, _rope_strands(d, w, h, 22))


@picture("longRope", 24, 720)
def long_rope(d, w, h):
    return document(w, h, d, _rope_strands(d, w, h, 18))


@picture("Tie", 56, 64)
def tie(d, w, h):
    """Rope lashed round a corner of the frame, with its loose end."""
    body = ""
    for k, y in enumerate((14, 28, 42)):
        body += path(f"M4,{y + 6} Q28,{y - 10} 52,{y - 4} L52,{y + 6} Q28,{y} 4,{y + 16}Z",
                     fill=ROPE if k % 2 else ROPE_LIGHT, stroke=OUTLINE, stroke_width=2.5,
                     stroke_linejoin="round")
        for t in (0.2, 0.4, 0.6, 0.8):  # the twist of the rope's strands
            x = 4 + 48 * t
            yy = y + (1 - t) ** 2 * 11 - 10 * t * (1 - t) + t * t  # the band's middle line
            body += path(f"M{x - 2:.1f},{yy + 3.5:.1f} l4,-7", stroke=ROPE_DARK, stroke_width=2,
                         stroke_linecap="round", opacity=0.9)
    body += path("M40,50 Q46,58 42,63", fill="none", stroke=OUTLINE, stroke_width=7,
                 stroke_linecap="round")
    body += path("M40,50 Q46,58 42,63", fill="none", stroke=ROPE, stroke_width=4,
                 stroke_linecap="round")
    return document(w, h, d, body)


@picture("Base", 256, 256)
def board_base(d, w, h):
    """The board's backing between the bars: a dark chocolate panel."""
    fill = d.radial([(0, "#7a4422"), (1, "#4a240f")], r=0.75)
    body = rect(0, 0, w, h, 10, fill=fill)
    for k in range(1, 4):
        body += path(f"M0,{k * 64} H{w}", stroke="#2e1607", stroke_width=2, opacity=0.35)
    body += wood_grain_lines(0, 0, w, h, 8, 21, colour="#2e1607", opacity=0.25)
    return document(w, h, d, body)


# ---------------------------------------------------------------- the cast
from characters import boy_head, girl_head, cat  # noqa: E402


@picture("head_boy", 128, 128)
def head_boy(d, w, h):
    return document(w, h, d, boy_head(d, 62, 72, 48))


@picture("head_girl1", 128, 128)
def head_girl(d, w, h):
    return document(w, h, d, girl_head(d, 64, 66, 50))


@picture("meo", 300, 540)
def meo(d, w, h):
    return document(w, h, d, cat(d, w, h))


# ---------------------------------------------------------------- background

def _lollipop(cx, base_y, height, r, colours, d):
    out = rect(cx - 4, base_y - height, 8, height, 3, fill="#fff6ea", stroke=OUTLINE,
               stroke_width=2.5, opacity=0.95)
    return out + lollipop_head(d, cx, base_y - height, r, list(colours[1:]) * 2, colours[0])


def _cloud(cx, cy, s, opacity=0.9):
    return group(
        ellipse(cx, cy, 70 * s, 28 * s) + circle(cx - 30 * s, cy - 12 * s, 30 * s) +
        circle(cx + 18 * s, cy - 22 * s, 38 * s) + circle(cx + 52 * s, cy - 4 * s, 24 * s),
        fill="#ffffff", opacity=opacity)


@picture("Background", 1280, 720)
def background(d, w, h):
    sky = d.linear([(0, "#ffc9de"), (0.55, "#ffe3d6"), (1, "#fff3d1")])
    out = rect(0, 0, w, h, 0, fill=sky)
    sun = d.radial([(0, "#fff9e0", 0.95), (0.5, "#ffe9a8", 0.5), (1, "#ffe9a8", 0)])
    out += circle(1040, 120, 220, fill=sun)
    rays = ""
    for k in range(12):
        rays += polygon([(1040, 120), (1040 + 700 * math.cos(math.radians(k * 30)), 120 + 700 * math.sin(math.radians(k * 30))),
                         (1040 + 700 * math.cos(math.radians(k * 30 + 12)), 120 + 700 * math.sin(math.radians(k * 30 + 12)))],
                        fill="#ffffff", opacity=0.12)
    out += rays
    for (x, y, s) in ((180, 110, 1.2), (520, 70, 0.8), (760, 150, 1.0), (1180, 260, 0.7), (330, 250, 0.6)):
        out += _cloud(x, y, s, 0.85)
    # far hills of mint ice cream, near hills of strawberry
    far = d.linear([(0, "#c9f0d6"), (1, "#9fdcb6")])
    out += path(f"M0,{h * 0.62:.0f} Q160,{h * 0.5:.0f} 330,{h * 0.6:.0f} T700,{h * 0.58:.0f} T1050,{h * 0.6:.0f} T1280,{h * 0.52:.0f} V{h} H0Z",
                fill=far, stroke="#7cc79a", stroke_width=4)
    near = d.linear([(0, "#ffc4d6"), (1, "#f59ab8")])
    out += path(f"M0,{h * 0.78:.0f} Q200,{h * 0.68:.0f} 420,{h * 0.76:.0f} T860,{h * 0.74:.0f} T1280,{h * 0.72:.0f} V{h} H0Z",
                fill=near, stroke="#e07aa0", stroke_width=4)
    # icing drips along the near hill
    for x in range(20, 1280, 60):
        out += ellipse(x, h * 0.85 + 10 * math.sin(x * 0.05), 10, 6, fill="#ffffff", opacity=0.35)
    for (x, ht, r, c) in ((70, 150, 36, ("#ffe3ec", "#ff6f91", "#ffffff")),
                          (1220, 190, 42, ("#e3f3ff", "#7ac7ff", "#ffffff")),
                          (300, 110, 26, ("#fff3a0", "#ff8a3c", "#ffd65a")),
                          (1010, 120, 28, ("#eaffd9", "#6fd15a", "#ffffff"))):
        out += _lollipop(x, h * 0.8 + 10, ht, r, c, d)
    rnd = random.Random(77)
    colours = ["#ff7aa2", "#7ac7ff", "#ffd65a", "#8be08b", "#c89bff", "#ffffff"]
    for _ in range(90):
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.8, h)
        out += rect(x, y, 12, 4, 2, fill=rnd.choice(colours), opacity=0.8,
                    transform=f"rotate({rnd.uniform(0, 180):.0f} {x:.1f} {y:.1f})")
    # a soft light in the middle, where the board stands
    glow = d.radial([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])
    out += ellipse(w / 2, h / 2, w * 0.4, h * 0.45, fill=glow)
    return document(w, h, d, out)
