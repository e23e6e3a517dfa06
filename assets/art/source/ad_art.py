"""The game's own ads: the wooden banner strip, the four posters of the
modes for the full-screen ad, its close button and the little "Ad" tag.
They are drawn like the rest of the game, so an ad for one of its modes
looks like a page of the game and not like a stranger's."""
import math

from artkit import *  # noqa: F401,F403
from artkit import picture, document
from characters import boy_head, girl_head


# ---------------------------------------------------------------- the banner

@picture("ad_banner", 1280, 120)
def ad_banner(d, w, h):
    """A long plank with a candy-striped trim along its top edge; the ad's
    candy and words go on it."""
    fill = d.linear([(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)])
    body_top, r = 16, 14
    plank = rect(2, body_top, w - 4, h - body_top - 2, r)
    out = rect(2, body_top + 3, w - 4, h - body_top - 2, r, fill="#3a1c06", opacity=0.35)
    out += rect(2, body_top, w - 4, h - body_top - 4, r, fill=fill)
    out += group(wood_grain_lines(2, body_top, w - 4, h - body_top - 4, 6, 41) +
                 knots(2, body_top, w - 4, h - body_top - 4, 3, 41), clip_path=d.clip(plank))
    out += rect(2, body_top, w - 4, h - body_top - 4, r, fill="none", stroke=OUTLINE, stroke_width=4)
    # the candy-cane trim
    stripes = ""
    for x in range(-20, w + 20, 28):
        stripes += polygon([(x, 2), (x + 14, 2), (x + 4, 24), (x - 10, 24)], fill="#ff5f8f")
    trim = rect(6, 3, w - 12, 20, 10)
    out += rect(6, 3, w - 12, 20, 10, fill="#fff4f0")
    out += group(stripes, clip_path=d.clip(trim))
    out += rect(6, 3, w - 12, 20, 10, fill="none", stroke=OUTLINE, stroke_width=3.5)
    out += rect(18, 6, w - 36, 5, 2.5, fill="#ffffff", opacity=0.5)
    for x in (26, w - 26):  # nails
        out += circle(x, body_top + (h - body_top) * 0.52, 5, fill="#d9d2c4", stroke=OUTLINE, stroke_width=2)
    return document(w, h, d, out)


@picture("ad_tag", 112, 60)
def ad_tag(d, w, h):
    """The small yellow tag that says the picture is an ad."""
    fill = d.linear([(0, "#fff3a0"), (1, "#ffc21a")])
    out = (rect(4, 7, w - 8, h - 10, (h - 10) / 2, fill="#3a1c06", opacity=0.3) +
           rect(4, 4, w - 8, h - 11, (h - 11) / 2, fill=fill, stroke=OUTLINE, stroke_width=4) +
           rect(16, 9, w - 32, 7, 3.5, fill="#ffffff", opacity=0.55) +
           text(w / 2, h * 0.68, "Ad", 32, fill=OUTLINE))
    return document(w, h, d, out)


# ---------------------------------------------------------------- posters
# Each poster is a little board of that mode: biscuit tiles, candies, the
# ribbon of a path from the boy to the girl, and the mode's own sign.

POSTER_W, POSTER_H = 640, 400
COLS, ROWS = 5, 3
TILE = 86
BOARD_X = (POSTER_W - COLS * TILE) / 2
BOARD_Y = 128
# The path runs along the top row, down the right side and back along the bottom.
ROUTE = [(0, 0), (1, 0), (2, 0), (3, 0), (4, 0), (4, 1), (3, 1), (2, 1), (1, 1), (0, 1), (0, 2), (1, 2)]
CANDY_COLOURS = ["#f0303c", "#ffc21a", "#2f8cf0", "#3fbf3a"]


def _tile_centre(col, row):
    return BOARD_X + TILE * (col + 0.5), BOARD_Y + TILE * (row + 0.5)


def _mini_tile(d, col, row, lit=True):
    x, y = BOARD_X + col * TILE, BOARD_Y + row * TILE
    top, bottom = ("#fde7c2", "#f0c48c") if lit else ("#4a4d7a", "#33365c")
    fill = d.linear([(0, top), (1, bottom)])
    return (rect(x + 3, y + 5, TILE - 6, TILE - 6, 16, fill="#3a1c06", opacity=0.25) +
            rect(x + 3, y + 3, TILE - 6, TILE - 6, 16, fill=fill, stroke=OUTLINE, stroke_width=3.5) +
            rect(x + 12, y + 9, TILE - 24, 6, 3, fill="#ffffff", opacity=0.4 if lit else 0.12))


def _mini_candy(d, kind, cx, cy, s, colour=None):
    """One of the four candies, small: wrapped sweet, star, heart, gumdrop."""
    colour = colour or CANDY_COLOURS[kind]
    fill = d.radial([(0, "#ffffff"), (0.25, colour), (1, colour)], cx=0.38, cy=0.35, r=0.7)
    if kind == 0:
        out = ""
        for side in (-1, 1):
            out += polygon([(cx + side * s * 0.45, cy - s * 0.15), (cx + side * s * 0.95, cy - s * 0.45),
                            (cx + side * s * 0.95, cy + s * 0.45), (cx + side * s * 0.45, cy + s * 0.15)],
                           fill="#ff9aa8", stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
        return out + circle(cx, cy, s * 0.52, fill=fill, stroke=OUTLINE, stroke_width=3)
    if kind == 1:
        return path(rounded_star_path(cx, cy, s * 0.85, s * 0.4, 5, 0.22), fill=fill, stroke=OUTLINE,
                    stroke_width=3, stroke_linejoin="round")
    if kind == 2:
        return path(heart_path(cx, cy, s * 1.5), fill=fill, stroke=OUTLINE, stroke_width=3,
                    stroke_linejoin="round")
    dome = (f"M{cx - s * 0.75:.1f},{cy + s * 0.55:.1f} C{cx - s * 0.78:.1f},{cy - s * 0.1:.1f} {cx - s * 0.4:.1f},{cy - s * 0.75:.1f} "
            f"{cx:.1f},{cy - s * 0.75:.1f} C{cx + s * 0.4:.1f},{cy - s * 0.75:.1f} {cx + s * 0.78:.1f},{cy - s * 0.1:.1f} "
            f"{cx + s * 0.75:.1f},{cy + s * 0.55:.1f} Q{cx:.1f},{cy + s * 0.75:.1f} {cx - s * 0.75:.1f},{cy + s * 0.55:.1f}Z")
    return path(dome, fill=fill, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")


def _ribbon(steps, colour="#ff5f8f"):
    """The drawn path: a fat candy ribbon through the centres of the tiles."""
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in (_tile_centre(c, r) for c, r in steps))
    line = f'<polyline points="{pts}" fill="none" stroke-linecap="round" stroke-linejoin="round" '
    return (line + f'stroke="{OUTLINE}" stroke-width="30"/>' + line + f'stroke="{colour}" stroke-width="20"/>' +
            line + 'stroke="#ffffff" stroke-width="5" opacity="0.55" stroke-dasharray="12 18"/>')


def _poster(d, sky, board, sign, walked=6):
    """The poster's frame and board. `board(col, row)` draws what stands on a
    tile (beyond the walked part of the route); `sign` is the mode's emblem."""
    w, h = POSTER_W, POSTER_H
    frame = rect(6, 6, w - 12, h - 12, 28)
    out = rect(6, 12, w - 12, h - 12, 28, fill="#3a1c06", opacity=0.35)
    out += rect(6, 6, w - 12, h - 12, 28, fill=sky)
    out += group(sign, clip_path=d.clip(frame))
    tiles = "".join(_mini_tile(d, c, r) for r in range(ROWS) for c in range(COLS))
    out += tiles
    out += _ribbon(ROUTE[:walked])
    for r in range(ROWS):
        for c in range(COLS):
            if (c, r) in ROUTE[:walked]:
                continue
            out += board(c, r)
    bx, by = _tile_centre(*ROUTE[walked - 1])
    out += boy_head(d, bx, by - 2, 30)
    gx, gy = _tile_centre(*ROUTE[-1])
    out += girl_head(d, gx, gy - 2, 30)
    out += rect(6, 6, w - 12, h - 12, 28, fill="none", stroke=OUTLINE, stroke_width=6)
    out += rect(16, 14, w - 32, 10, 5, fill="#ffffff", opacity=0.35)
    return out


def _candy_board(d):
    """What stands on the tiles of a plain board: a candy on every one but the girl's."""
    def board(c, r):
        if (c, r) == ROUTE[-1]:
            return ""
        return _mini_candy(d, (c + 2 * r) % 4, *_tile_centre(c, r), 27)
    return board


def _sparkle(x, y, s, colour="#fff7b0"):
    return path(rounded_star_path(x, y, s, s * 0.35, 4, 0.1), fill=colour, stroke=OUTLINE, stroke_width=2)


@picture("ad_arcade", POSTER_W, POSTER_H)
def ad_arcade(d, w, h):
    sky = d.linear([(0, "#ffc9de"), (1, "#fff3d1")])
    board = _candy_board(d)
    sign = ""
    for (x, y, s) in ((60, 60, 18), (150, 40, 12), (500, 50, 16), (590, 80, 11), (320, 36, 14)):
        sign += _sparkle(x, y, s)
    sign += path(rounded_star_path(w - 70, 64, 40, 19, 5, 0.16), fill="#ffd21f", stroke=OUTLINE, stroke_width=4)
    return document(w, h, d, _poster(d, sky, board, sign))


@picture("ad_time", POSTER_W, POSTER_H)
def ad_time(d, w, h):
    sky = d.linear([(0, "#cfeaff"), (1, "#fff3d1")])
    board = _candy_board(d)
    # a stopwatch in the corner, its hand near the end
    cx, cy, r = w - 80, 76, 42
    face = d.radial([(0, "#ffffff"), (1, "#ffe9b8")], cx=0.4, cy=0.35, r=0.7)
    sign = (rect(cx - 10, cy - r - 18, 20, 16, 4, fill="#ff5f6d", stroke=OUTLINE, stroke_width=3) +
            circle(cx, cy + 4, r, fill="#3a1c06", opacity=0.25) +
            circle(cx, cy, r, fill="#ff5f6d", stroke=OUTLINE, stroke_width=4) +
            circle(cx, cy, r * 0.78, fill=face, stroke=OUTLINE, stroke_width=3))
    for k in range(12):
        a = math.radians(k * 30)
        sign += path(f"M{cx + r * 0.62 * math.cos(a):.1f},{cy + r * 0.62 * math.sin(a):.1f} "
                     f"L{cx + r * 0.72 * math.cos(a):.1f},{cy + r * 0.72 * math.sin(a):.1f}",
                     stroke=OUTLINE, stroke_width=3, stroke_linecap="round")
    sign += path(f"M{cx},{cy} L{cx + r * 0.5 * math.cos(math.radians(-60)):.1f},{cy + r * 0.5 * math.sin(math.radians(-60)):.1f}",
                 stroke=OUTLINE, stroke_width=5, stroke_linecap="round")
    sign += circle(cx, cy, 5, fill=OUTLINE)
    for (x, y, s) in ((60, 52, 14), (170, 36, 10), (470, 40, 12)):
        sign += _sparkle(x, y, s, "#ffffff")
    return document(w, h, d, _poster(d, sky, board, sign))


@picture("ad_dark", POSTER_W, POSTER_H)
def ad_dark(d, w, h):
    sky = d.linear([(0, "#232653"), (1, "#3c3f78")])
    end = ROUTE[5]

    def board(c, r):
        if (c, r) == ROUTE[-1]:
            return ""
        near = abs(c - end[0]) + abs(r - end[1]) <= 1
        if not near:
            # out of sight: a dark cover over the tile
            x, y = BOARD_X + c * TILE, BOARD_Y + r * TILE
            return rect(x + 3, y + 3, TILE - 6, TILE - 6, 16, fill="#1b1d3f", opacity=0.88, stroke=OUTLINE,
                        stroke_width=3.5) + circle(x + TILE / 2, y + TILE / 2, 5, fill="#ffffff", opacity=0.25)
        return _mini_candy(d, (c + 2 * r) % 4, *_tile_centre(c, r), 27)
    moon = d.radial([(0, "#fffbe0"), (1, "#ffe27a")], cx=0.4, cy=0.35, r=0.7)
    # a crescent: the moon with the night sky biting into it
    sign = (circle(w - 84, 66, 52, fill="#fff6c0", opacity=0.12) +
            circle(w - 84, 66, 38, fill=moon, stroke=OUTLINE, stroke_width=4) +
            circle(w - 66, 54, 32, fill="#262a58"))
    for (x, y, s) in ((60, 50, 10), (130, 80, 7), (230, 40, 9), (340, 64, 6), (430, 36, 10), (500, 82, 7)):
        sign += _sparkle(x, y, s)
    return document(w, h, d, _poster(d, sky, board, sign))


@picture("ad_trap", POSTER_W, POSTER_H)
def ad_trap(d, w, h):
    sky = d.linear([(0, "#dff5d0"), (1, "#fff3d1")])
    fake = (2, 2)

    def board(c, r):
        if (c, r) == ROUTE[-1]:
            return ""
        cx, cy = _tile_centre(c, r)
        if (c, r) == fake:
            # the fake candy: a purple sweet with a warning bubble
            return (_mini_candy(d, 3, cx, cy, 27, "#a05cff") +
                    circle(cx + 30, cy - 30, 16, fill="#ff3b3b", stroke=OUTLINE, stroke_width=3) +
                    text(cx + 30, cy - 21, "!", 26, fill="#ffffff"))
        return _mini_candy(d, (c + 2 * r) % 4, cx, cy, 27)
    # a warning sign in the corner
    cx, cy = w - 78, 62
    sign = (polygon([(cx, cy - 48), (cx + 50, cy + 40), (cx - 50, cy + 40)], fill="#ffd21f", stroke=OUTLINE,
                    stroke_width=5, stroke_linejoin="round") +
            text(cx, cy + 32, "!", 64, fill=OUTLINE))
    for (x, y, s) in ((60, 52, 14), (170, 36, 10), (470, 40, 12)):
        sign += _sparkle(x, y, s, "#ffffff")
    return document(w, h, d, _poster(d, sky, board, sign))
