"""Pictures of the screens around the board: stars, badges, the lesson's
bubble, ring and hand, the title, the menu frame, sliders and the result
pictures."""
import math
import random

from artkit import *  # noqa: F401,F403
from artkit import picture, document
from characters import boy_head, girl_head


# ---------------------------------------------------------------- stars
# star.png and star_border.png share one outline, because the result screen
# fills an outline by cutting star.png from the bottom up at the same scale.

STAR = dict(cx=64, cy=67, outer=60, inner=29, points=5, roundness=0.16)


def _star_shape():
    return rounded_star_path(STAR["cx"], STAR["cy"], STAR["outer"], STAR["inner"], STAR["points"],
                             STAR["roundness"])


@picture("star", 128, 128)
def star(d, w, h):
    fill = d.radial([(0, "#fff7b0"), (0.5, "#ffd21f"), (1, "#f29a00")], cx=0.45, cy=0.4, r=0.6)
    out = (path(_star_shape(), fill=fill, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round") +
           path(rounded_star_path(64, 67, 40, 19, 5, 0.16), fill="none", stroke="#ffffff",
                stroke_width=3, opacity=0.4) +
           gloss(50, 44, 12, 7, 0.7, -35) + circle(82, 52, 4, fill="#ffffff", opacity=0.85))
    return document(w, h, d, out)


@picture("star_border", 128, 128)
def star_border(d, w, h):
    """An empty star: a light candy outline that shows on dark wood too."""
    out = (path(_star_shape(), fill="#ffffff", opacity=0.2) +
           path(_star_shape(), fill="none", stroke=OUTLINE, stroke_width=11, stroke_linejoin="round") +
           path(_star_shape(), fill="none", stroke="#ffe9b8", stroke_width=5, stroke_linejoin="round"))
    return document(w, h, d, out)


@picture("starBase", 128, 128)
def star_base(d, w, h):
    """The little round plate each star of a level button stands on."""
    fill = d.radial([(0, "#7a4422"), (1, "#4a240f")], r=0.6)
    out = (circle(64, 68, 56, fill="#000000", opacity=0.25) +
           circle(64, 64, 56, fill=fill, stroke=OUTLINE, stroke_width=4) +
           circle(64, 64, 47, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.2))
    return document(w, h, d, out)


@picture("border", 200, 76)
def counter_box(d, w, h):
    """The box behind a number (stars, lives): a solid dark pill, so nothing
    behind it (the frame's rope) shows through next to the number; it also
    reads well when the board tints it black."""
    out = (rect(3, 5, w - 6, h - 8, (h - 8) / 2, fill="#3a1c06", opacity=0.6) +
           rect(3, 3, w - 6, h - 8, (h - 8) / 2, fill="#5b3416",
                stroke="#fff4dc", stroke_width=4))
    return document(w, h, d, out)


@picture("noti", 64, 64)
def notice(d, w, h):
    fill = d.radial([(0, "#ff8f8f"), (1, "#e0262f")], cx=0.4, cy=0.35, r=0.7)
    out = (circle(32, 34, 28, fill="#000000", opacity=0.25) +
           circle(32, 32, 28, fill=fill, stroke="#ffffff", stroke_width=4) +
           circle(32, 32, 30, fill="none", stroke=OUTLINE, stroke_width=2.5) +
           gloss(26, 20, 10, 5, 0.5, -25))
    return document(w, h, d, out)


# ---------------------------------------------------------------- the lesson

@picture("circle", 160, 160)
def highlight_ring(d, w, h):
    """A turning ring of candy dashes with sparkles: marks what the lesson
    talks about and doubles as the waiting spinner."""
    cx = cy = 80
    out = circle(cx, cy, 62, fill="none", stroke="#ffffff", stroke_width=16, opacity=0.45)
    for k in range(12):
        a = math.radians(k * 30)
        x, y = cx + 62 * math.cos(a), cy + 62 * math.sin(a)
        colour = ["#ff5fa2", "#ffb81c", "#36a3f0", "#4cbf56"][k % 4]
        size = 7 + 4 * (k / 11)
        out += circle(x, y, size, fill=colour, stroke=OUTLINE, stroke_width=2.5)
    for (a, s) in ((45, 9), (165, 7), (290, 8)):
        x, y = cx + 76 * math.cos(math.radians(a)) * 0.95, cy + 76 * math.sin(math.radians(a)) * 0.95
        out += path(rounded_star_path(x, y, s, s * 0.35, 4, 0.1), fill="#fff7b0", stroke=OUTLINE,
                    stroke_width=1.5)
    return document(w, h, d, out)


@picture("hand", 128, 128)
def pointing_hand(d, w, h):
    """A hand pointing up; the tip of the finger is the top centre."""
    skin = d.linear([(0, "#ffe3c4"), (1, "#f3b88a")], x2=1, y2=0)
    out = path("M56,6 C50,6 48,12 48,18 L48,64 C44,58 36,54 30,58 C24,62 26,70 30,76 "
               "L46,104 C52,116 62,122 76,122 L88,122 C104,122 112,110 112,96 L112,70 "
               "C112,62 104,58 98,62 C98,54 90,50 84,56 C84,48 76,44 70,50 L64,50 L64,18 "
               "C64,12 62,6 56,6Z",
               fill=skin, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    out += path("M84,56 L84,74 M98,62 L98,78 M70,50 L70,72", stroke=OUTLINE, stroke_width=3.5,
                stroke_linecap="round", fill="none", opacity=0.8)
    out += rect(50, 10, 10, 16, 5, fill="#ffffff", opacity=0.55)
    out += rect(54, 112, 54, 14, 6, fill="#36a3f0", stroke=OUTLINE, stroke_width=4)  # a blue cuff
    # Moved so the fingertip is exactly the top centre of the picture.
    return document(w, h, d, group(out, transform="translate(8,0)"))


@picture("bubble", 1000, 860)
def speech_bubble(d, w, h):
    """The cat's speech balloon: its middle is the picture's centre, where the
    lesson text goes; the tail points down-left to the cat."""
    cx, cy = w / 2, h / 2
    rx, ry = 440, 350
    tail = f"M{cx - 260},{cy + 250} Q{cx - 330},{cy + 380} {cx - 440},{cy + 420} Q{cx - 250},{cy + 400} {cx - 120},{cy + 320}Z"
    lumps = ""
    for k in range(14):
        a = math.radians(k * 360 / 14)
        lumps += ellipse(cx + rx * 0.9 * math.cos(a), cy + ry * 0.9 * math.sin(a), 110, 95)
    shape = ellipse(cx, cy, rx, ry) + lumps
    out = group(path(tail) + shape, fill="#000000", opacity=0.15, transform="translate(10,14)")
    out += group(path(tail) + shape, fill="none", stroke=OUTLINE, stroke_width=28, stroke_linejoin="round")
    out += group(path(tail) + shape, fill="#fffdf6")
    out += ellipse(cx - 150, cy - 250, 130, 32, fill="#ffffff", opacity=0.9)
    return document(w, h, d, out)


# ---------------------------------------------------------------- titles

def _candy_text(d, x, y, content, size, colours=("#ff6fa5", "#ff3d7a"), outline=OUTLINE, stroke=None):
    fill = d.linear([(0, colours[0]), (1, colours[1])])
    stroke = stroke or size * 0.16
    return (text(x, y + size * 0.06, content, size, fill="#3a1c06", opacity=0.35, stroke="#3a1c06",
                 stroke_width=stroke, stroke_linejoin="round") +
            text(x, y, content, size, fill="none", stroke=outline, stroke_width=stroke,
                 stroke_linejoin="round") +
            text(x, y, content, size, fill="none", stroke="#ffffff", stroke_width=stroke * 0.45,
                 stroke_linejoin="round") +
            text(x, y, content, size, fill=fill))


def _sign(d, w, h, seed):
    """A wooden sign board filling the picture."""
    fill = d.linear([(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)])
    r = h * 0.16
    return (rect(6, 12, w - 12, h - 16, r, fill="#3a1c06", opacity=0.35) +
            rect(6, 6, w - 12, h - 16, r, fill=fill) +
            group(wood_grain_lines(6, 6, w - 12, h - 16, 7, seed),
                  clip_path=d.clip(rect(6, 6, w - 12, h - 16, r))) +
            rect(6, 6, w - 12, h - 16, r, fill="none", stroke=OUTLINE, stroke_width=7) +
            rect(18, 18, w - 36, h - 40, r * 0.7, fill="none", stroke="#ffe2b0", stroke_width=3,
                 opacity=0.5))


@picture("title", 960, 324)
def game_title(d, w, h):
    """The game's name on a wooden sign. The loading screen hangs it from two
    ropes that come down over its upper part, so the lettering keeps to the
    lower half."""
    out = _sign(d, w, h, 12)
    out += _candy_text(d, w / 2, h * 0.8, "Sugar Trail", 132, ("#ff8fc0", "#ff3d7a"))
    return document(w, h, d, out)


@picture("loading", 1280, 220)
def loading_strip(d, w, h):
    """Candy ground along the bottom of the loading screen."""
    hill = d.linear([(0, "#ffc4d6"), (1, "#f08cb0")])
    out = path(f"M0,{h * 0.5} Q160,{h * 0.22} 340,{h * 0.45} T700,{h * 0.42} T1040,{h * 0.46} T1280,{h * 0.35} V{h} H0Z",
               fill=hill, stroke="#d86a92", stroke_width=5)
    cream = d.linear([(0, "#fffaf0"), (1, "#ffe9d0")])
    out += path(f"M0,{h * 0.62} Q200,{h * 0.5} 420,{h * 0.6} T860,{h * 0.58} T1280,{h * 0.55} V{h} H0Z",
                fill=cream, stroke="#e8c9a8", stroke_width=4)
    rnd = random.Random(5)
    candies = ["#ff3d5a", "#ffc21a", "#2f8cf0", "#3fbf3a", "#ff6fae"]
    for k in range(16):
        x = 40 + k * 80 + rnd.uniform(-15, 15)
        y = h * 0.72 + rnd.uniform(0, h * 0.18)
        c = candies[k % len(candies)]
        if k % 3 == 0:
            out += path(rounded_star_path(x, y, 18, 8, 5, 0.2), fill=c, stroke=OUTLINE, stroke_width=3)
        elif k % 3 == 1:
            out += path(heart_path(x, y, 34), fill=c, stroke=OUTLINE, stroke_width=3)
        else:
            out += circle(x, y, 14, fill=c, stroke=OUTLINE, stroke_width=3)
        out += circle(x - 5, y - 5, 4, fill="#ffffff", opacity=0.7)
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.55, h)
        out += rect(x, y, 12, 4, 2, fill=rnd.choice(candies), opacity=0.7,
                    transform=f"rotate({rnd.uniform(0, 180):.0f} {x:.1f} {y:.1f})")
    return document(w, h, d, out)


# ---------------------------------------------------------------- menu frame

@picture("select_mode_top", 900, 150)
def menu_sign(d, w, h):
    """The sign on top of the main menu's block of mode tiles."""
    out = _sign(d, w, h, 31)
    # Kept narrow: the menu's two ropes come down onto this sign at a third of
    # its width from each end.
    out += _candy_text(d, w / 2, h * 0.68, "Select Mode", 70, ("#fff3a0", "#ffb81c"))
    return document(w, h, d, out)


@picture("select_mode_bot", 900, 110)
def menu_plank(d, w, h):
    """A plain plank, drawn symmetric so it also serves upside down as the
    top of the pause and result frames."""
    fill = d.linear([(0, WOOD_DARK), (0.25, WOOD), (0.5, WOOD_LIGHT), (0.75, WOOD), (1, WOOD_DARK)])
    r = h * 0.3
    out = (rect(4, 6, w - 8, h - 12, r, fill=fill) +
           group(wood_grain_lines(4, 6, w - 8, h - 12, 6, 44),
                 clip_path=d.clip(rect(4, 6, w - 8, h - 12, r))) +
           rect(4, 6, w - 8, h - 12, r, fill="none", stroke=OUTLINE, stroke_width=6))
    for x in (h * 0.55, w - h * 0.55):
        out += circle(x, h / 2, h * 0.08, fill="#d9d2c4", stroke=OUTLINE, stroke_width=3)
    return document(w, h, d, out)


@picture("btnBase", 200, 200)
def level_button(d, w, h):
    """A level's button: a raspberry candy tile; the number goes in its upper
    half and three stars on little plates in its lower third."""
    face = d.linear([(0, "#ff7aa8"), (0.55, "#e8336f"), (1, "#b81d52")])
    out = (rect(8, 14, w - 16, h - 18, 34, fill="#3a1c06", opacity=0.35) +
           rect(8, 8, w - 16, h - 18, 34, fill=face, stroke=OUTLINE, stroke_width=7) +
           rect(20, 18, w - 40, 34, 17, fill="#ffffff", opacity=0.3) +
           rect(18, 18, w - 36, h - 38, 26, fill="none", stroke="#ffd0e0", stroke_width=3, opacity=0.6))
    return document(w, h, d, out)


@picture("lock", 96, 112)
def level_lock(d, w, h):
    """The padlock on a locked level's button: a golden body with a keyhole
    under a steel shackle, outlined dark so it reads over the pink tile."""
    steel = d.linear([(0, "#f4f4f4"), (0.5, "#b9b9c4"), (1, "#7d7d8c")], x2=1, y2=0)
    gold = d.linear([(0, "#ffe27a"), (0.5, "#ffc21c"), (1, "#d98a00")])
    shackle = f"M{w * 0.25},{h * 0.5} V{h * 0.3} A{w * 0.25},{w * 0.25} 0 0 1 {w * 0.75},{h * 0.3} V{h * 0.5}"
    out = (path(shackle, fill="none", stroke=OUTLINE, stroke_width=20, stroke_linecap="round") +
           path(shackle, fill="none", stroke=steel, stroke_width=11, stroke_linecap="round") +
           rect(6, h * 0.44, w - 12, h * 0.52, 14, fill=gold, stroke=OUTLINE, stroke_width=6) +
           rect(14, h * 0.48, w - 28, h * 0.1, 5, fill="#ffffff", opacity=0.4) +
           circle(w / 2, h * 0.66, w * 0.09, fill=OUTLINE) +
           path(f"M{w * 0.46},{h * 0.68} h{w * 0.08} l{w * 0.03},{h * 0.16} h{-w * 0.14}Z", fill=OUTLINE))
    return document(w, h, d, out)


# ---------------------------------------------------------------- sliders
# bar_a is the groove, bar_b the fill (cut to the volume from its left end,
# so it has the groove's size), bar_c the knob that sets the slider's scale.

@picture("bar_a", 400, 40)
def slider_back(d, w, h):
    out = (rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill="#4a240f", stroke=OUTLINE, stroke_width=4) +
           rect(8, h * 0.55, w - 16, h * 0.18, h * 0.09, fill="#000000", opacity=0.25))
    return document(w, h, d, out)


@picture("bar_b", 400, 40)
def slider_fill(d, w, h):
    fill = d.linear([(0, "#ffb0d0"), (0.5, "#ff5f9e"), (1, "#d92f72")])
    stripes = "".join(path(f"M{x},{h} l{h},{-h} h12 l{-h},{h}Z", fill="#ffffff", opacity=0.25)
                      for x in range(-40, w + 40, 36))
    shape = rect(2, 2, w - 4, h - 4, (h - 4) / 2)
    out = (shape.replace("/>", f' fill="{fill}"/>') + group(stripes, clip_path=d.clip(shape)) +
           rect(10, 6, w - 20, h * 0.2, h * 0.1, fill="#ffffff", opacity=0.45) +
           rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill="none", stroke=OUTLINE, stroke_width=4))
    return document(w, h, d, out)


@picture("bar_c", 64, 64)
def slider_knob(d, w, h):
    fill = d.radial([(0, "#fff7b0"), (0.6, "#ffc21a"), (1, "#e08a00")], cx=0.4, cy=0.35, r=0.65)
    out = (circle(32, 35, 27, fill="#000000", opacity=0.25) +
           circle(32, 32, 27, fill=fill, stroke=OUTLINE, stroke_width=4) +
           gloss(26, 22, 10, 5, 0.7, -25))
    return document(w, h, d, out)


# ---------------------------------------------------------------- result

@picture("win_char_1", 400, 260)
def winners(d, w, h):
    """The boy and the girl together, happy, with hearts."""
    out = shadow(d, w / 2, h - 16, 170, 12, 0.2)
    for (x, colour) in ((130, "#36a3f0"), (270, "#ff6fae")):  # shoulders
        out += path(f"M{x - 80},{h - 8} Q{x - 78},{h - 80} {x},{h - 86} Q{x + 78},{h - 80} {x + 80},{h - 8}Z",
                    fill=colour, stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    out += boy_head(d, 130, 118, 74)
    out += girl_head(d, 272, 122, 72)
    for (x, y, s) in ((200, 40, 44), (168, 18, 22), (236, 16, 26)):
        out += path(heart_path(x, y + 14, s), fill="#ff3d7a", stroke=OUTLINE, stroke_width=3)
    return document(w, h, d, out)


@picture("lose_char", 400, 260)
def loser(d, w, h):
    """The boy alone and sad, a tear on his cheek."""
    out = shadow(d, w / 2, h - 16, 120, 12, 0.2)
    out += path(f"M{w / 2 - 100},{h - 8} Q{w / 2 - 96},{h - 84} {w / 2},{h - 90} Q{w / 2 + 96},{h - 84} {w / 2 + 100},{h - 8}Z",
                fill="#36a3f0", stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    out += boy_head(d, w / 2, 120, 84, mood="sad")
    out += path(f"M{w / 2 + 50},{138} q-9,16 0,22 q9,-6 0,-22Z", fill="#7ac7ff", stroke=OUTLINE,
                stroke_width=3)
    for (x, y) in ((w / 2 - 150, 70), (w / 2 + 150, 60)):  # little rain clouds of gloom
        out += group(ellipse(x, y, 34, 16) + circle(x - 12, y - 8, 16) + circle(x + 10, y - 12, 18),
                     fill="#b9c4d6", stroke=OUTLINE, stroke_width=3)
        out += path(f"M{x - 12},{y + 24} l-4,10 M{x + 6},{y + 26} l-4,10", stroke="#7ac7ff",
                    stroke_width=4, stroke_linecap="round")
    return document(w, h, d, out)


@picture("win", 480, 64)
def win_headline(d, w, h):
    return document(w, h, d, _candy_text(d, w / 2, h * 0.78, "You Win!", 58, ("#fff3a0", "#ffb81c"), stroke=9))


@picture("lose", 480, 64)
def lose_headline(d, w, h):
    return document(w, h, d, _candy_text(d, w / 2, h * 0.78, "Oh No!", 58, ("#b9dcff", "#5b8fd6"), stroke=9))
