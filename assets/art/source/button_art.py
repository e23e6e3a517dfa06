"""Push buttons: round candy buttons with white icons, and wide pills.

Each button has a normal look and a touched look. The touched look is pressed
in: the face sinks onto its rim, darkens and loses its shine, so the
difference is plain at any size. The board's paying buttons (Undo, Redo,
Reset) have a third, disabled look: greyed right through, flat, with a faded
icon, so that a button that cannot act is told apart even when it is alone.
"""
from artkit import *  # noqa: F401,F403
from artkit import picture, document


def _shade(colour, factor):
    c = colour.lstrip("#")
    rgb = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    if factor < 1:
        rgb = [int(v * factor) for v in rgb]
    else:
        rgb = [int(v + (255 - v) * (factor - 1)) for v in rgb]
    return "#" + "".join(f"{max(0, min(255, v)):02x}" for v in rgb)


def _grey(colour):
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    y = int(0.3 * r + 0.59 * g + 0.11 * b)
    mix = [int(v * 0.35 + y * 0.65) for v in (r, g, b)]
    return "#" + "".join(f"{v:02x}" for v in mix)


ICON_STROKE = "#ffffff"


def _open_arrow(stem, head):
    """Draws an arrow as two open strokes, its stem and its pointed head, in
    the colour and width given, so an icon can lay a dark edge under it."""
    def draw(colour, width):
        return (path(stem, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round") +
                path(head, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                     stroke_linejoin="round"))
    return draw


def _icon(kind, cx, cy, s):
    """White icon with a dark edge, s = half size of the icon's box."""
    def both(markup_fn):
        return markup_fn(OUTLINE, s * 0.36) + markup_fn(ICON_STROKE, s * 0.2)

    if kind in ("undo", "redo"):
        m = -1 if kind == "undo" else 1
        return both(_open_arrow(
            f"M{cx - m * s * 0.7:.1f},{cy + s * 0.55:.1f} Q{cx - m * s * 0.75:.1f},{cy - s * 0.35:.1f} {cx + m * s * 0.25:.1f},{cy - s * 0.3:.1f}",
            f"M{cx + m * s * 0.05:.1f},{cy - s * 0.72:.1f} L{cx + m * s * 0.62:.1f},{cy - s * 0.3:.1f} L{cx + m * s * 0.05:.1f},{cy + s * 0.12:.1f}"))
    if kind == "reset":
        return both(_open_arrow(
            f"M{cx + s * 0.62:.1f},{cy + s * 0.1:.1f} A{s * 0.62:.1f},{s * 0.62:.1f} 0 1,1 {cx + s * 0.2:.1f},{cy - s * 0.58:.1f}",
            f"M{cx - s * 0.05:.1f},{cy - s * 0.9:.1f} L{cx + s * 0.3:.1f},{cy - s * 0.58:.1f} L{cx - s * 0.02:.1f},{cy - s * 0.22:.1f}"))
    if kind == "menu":
        out = ""
        for i in (-1, 1):
            for j in (-1, 1):
                x, y = cx + i * s * 0.36, cy + j * s * 0.36
                out += rect(x - s * 0.27, y - s * 0.27, s * 0.54, s * 0.54, s * 0.12, fill=ICON_STROKE,
                            stroke=OUTLINE, stroke_width=s * 0.09)
        return out
    if kind == "pause":
        return "".join(rect(cx + i * s * 0.32 - s * 0.17, cy - s * 0.62, s * 0.34, s * 1.24, s * 0.12,
                            fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.09) for i in (-1, 1))
    if kind == "play":
        return path(f"M{cx - s * 0.4:.1f},{cy - s * 0.62:.1f} L{cx + s * 0.62:.1f},{cy:.1f} L{cx - s * 0.4:.1f},{cy + s * 0.62:.1f}Z",
                    fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.1, stroke_linejoin="round")
    if kind in ("left", "right"):
        m = 1 if kind == "right" else -1
        return path(f"M{cx - m * s * 0.55:.1f},{cy - s * 0.22:.1f} H{cx:.1f} V{cy - s * 0.62:.1f} L{cx + m * s * 0.65:.1f},{cy:.1f} "
                    f"L{cx:.1f},{cy + s * 0.62:.1f} V{cy + s * 0.22:.1f} H{cx - m * s * 0.55:.1f}Z",
                    fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.1, stroke_linejoin="round")
    if kind == "home":
        return (path(f"M{cx - s * 0.7:.1f},{cy - s * 0.02:.1f} L{cx:.1f},{cy - s * 0.68:.1f} L{cx + s * 0.7:.1f},{cy - s * 0.02:.1f} "
                     f"H{cx + s * 0.48:.1f} V{cy + s * 0.62:.1f} H{cx + s * 0.14:.1f} V{cy + s * 0.22:.1f} H{cx - s * 0.14:.1f} "
                     f"V{cy + s * 0.62:.1f} H{cx - s * 0.48:.1f} V{cy - s * 0.02:.1f}Z",
                     fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.1, stroke_linejoin="round"))
    if kind == "plus":
        return (rect(cx - s * 0.18, cy - s * 0.62, s * 0.36, s * 1.24, s * 0.1, fill=ICON_STROKE, stroke=OUTLINE,
                     stroke_width=s * 0.09) +
                rect(cx - s * 0.62, cy - s * 0.18, s * 1.24, s * 0.36, s * 0.1, fill=ICON_STROKE, stroke=OUTLINE,
                     stroke_width=s * 0.09) +
                rect(cx - s * 0.14, cy - s * 0.14, s * 0.28, s * 0.28, 0, fill=ICON_STROKE))
    if kind == "close":
        def cross(colour, width):
            return path(f"M{cx - s * 0.5:.1f},{cy - s * 0.5:.1f} L{cx + s * 0.5:.1f},{cy + s * 0.5:.1f} "
                        f"M{cx + s * 0.5:.1f},{cy - s * 0.5:.1f} L{cx - s * 0.5:.1f},{cy + s * 0.5:.1f}",
                        fill="none", stroke=colour, stroke_width=width, stroke_linecap="round")
        return cross(OUTLINE, s * 0.42) + cross(ICON_STROKE, s * 0.26)
    if kind == "question":
        return (text(cx, cy + s * 0.5, "?", s * 1.6, "Leckerli One", fill=ICON_STROKE, stroke=OUTLINE,
                     stroke_width=s * 0.09, paint_order="stroke"))
    if kind in ("sound_on", "sound_off"):
        speaker = path(f"M{cx - s * 0.7:.1f},{cy - s * 0.25:.1f} H{cx - s * 0.38:.1f} L{cx:.1f},{cy - s * 0.62:.1f} V{cy + s * 0.62:.1f} "
                       f"L{cx - s * 0.38:.1f},{cy + s * 0.25:.1f} H{cx - s * 0.7:.1f}Z",
                       fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.09, stroke_linejoin="round")
        if kind == "sound_on":
            def waves(colour, width):
                return "".join(
                    path(f"M{cx + s * r:.1f},{cy - s * r * 0.9:.1f} Q{cx + s * r * 1.55:.1f},{cy:.1f} {cx + s * r:.1f},{cy + s * r * 0.9:.1f}",
                         fill="none", stroke=colour, stroke_width=width, stroke_linecap="round")
                    for r in (0.25, 0.55))
            return speaker + waves(OUTLINE, s * 0.26) + waves(ICON_STROKE, s * 0.13)
        def cross(colour, width):
            return path(f"M{cx + s * 0.22:.1f},{cy - s * 0.3:.1f} l{s * 0.5:.1f},{s * 0.6:.1f} m0,{-s * 0.6:.1f} l{-s * 0.5:.1f},{s * 0.6:.1f}",
                        stroke=colour, stroke_width=width, stroke_linecap="round")
        return speaker + cross(OUTLINE, s * 0.3) + cross("#ff5a5a", s * 0.17)
    if kind == "bulb":
        # The glass, a round head over a narrowing neck, and the screw base below it.
        glass = (f"M{cx - s * 0.3:.1f},{cy + s * 0.25:.1f} C{cx - s * 0.3:.1f},{cy + s * 0.05:.1f} "
                 f"{cx - s * 0.62:.1f},{cy - s * 0.1:.1f} {cx - s * 0.62:.1f},{cy - s * 0.4:.1f} "
                 f"A{s * 0.62:.1f},{s * 0.56:.1f} 0 1,1 {cx + s * 0.62:.1f},{cy - s * 0.4:.1f} "
                 f"C{cx + s * 0.62:.1f},{cy - s * 0.1:.1f} {cx + s * 0.3:.1f},{cy + s * 0.05:.1f} "
                 f"{cx + s * 0.3:.1f},{cy + s * 0.25:.1f}Z")
        out = path(glass, fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.1, stroke_linejoin="round")
        for i, width in enumerate((0.3, 0.26)):
            out += rect(cx - s * width, cy + s * (0.3 + i * 0.2), s * width * 2, s * 0.16, s * 0.07,
                        fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.08)
        out += path(f"M{cx - s * 0.14:.1f},{cy + s * 0.72:.1f} Q{cx:.1f},{cy + s * 0.86:.1f} {cx + s * 0.14:.1f},{cy + s * 0.72:.1f}",
                    fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.08, stroke_linejoin="round")
        # The filament, a small zigzag inside the glass.
        out += path(f"M{cx - s * 0.16:.1f},{cy + s * 0.18:.1f} V{cy - s * 0.3:.1f} L{cx - s * 0.06:.1f},{cy - s * 0.42:.1f} "
                    f"L{cx + s * 0.06:.1f},{cy - s * 0.3:.1f} L{cx + s * 0.16:.1f},{cy - s * 0.42:.1f} V{cy + s * 0.18:.1f}",
                    fill="none", stroke="#f0a800", stroke_width=s * 0.08, stroke_linecap="round", stroke_linejoin="round")
        return out
    if kind == "calendar":
        # A page torn from a wall calendar: a red header with two rings over
        # it, and the days as three rows of dots, one of them ringed.
        left, top, width, height = cx - s * 0.66, cy - s * 0.52, s * 1.32, s * 1.22
        out = rect(left, top, width, height, s * 0.16, fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.1)
        out += rect(left, top, width, s * 0.34, s * 0.14, fill="#ff5a5a", stroke=OUTLINE, stroke_width=s * 0.1)
        for i in (-1, 1):
            out += rect(cx + i * s * 0.34 - s * 0.08, top - s * 0.2, s * 0.16, s * 0.4, s * 0.08,
                        fill=ICON_STROKE, stroke=OUTLINE, stroke_width=s * 0.07)
        for row in range(3):
            for col in range(4):
                x, y = left + s * (0.24 + col * 0.28), top + s * (0.56 + row * 0.25)
                if (row, col) == (1, 2):
                    out += circle(x, y, s * 0.13, fill="none", stroke="#ff5a5a", stroke_width=s * 0.07)
                out += circle(x, y, s * 0.06, fill=OUTLINE)
        return out
    raise ValueError(kind)


def disabled_button(d, w, h, icon):
    """Sunk like a pressed button, in flat pale grey, its icon a faint ghost."""
    cx, cy, r = w / 2, h / 2 - 3, w * 0.43
    sink = r * 0.1
    face = d.radial([(0, "#d9d4d0"), (1, "#b3aca6")], cx=0.45, cy=0.35, r=0.65)
    out = circle(cx, cy + r * 0.1, r, fill="#8f8781", stroke="#7a716b", stroke_width=w * 0.04)
    out += circle(cx, cy + sink, r * 0.96, fill=face, stroke="#7a716b", stroke_width=w * 0.04)
    return document(w, h, d, out + group(_icon(icon, cx, cy + sink, r * 0.62), opacity=0.35))


def round_button(d, w, h, colour, icon, touched):
    cx, cy, r = w / 2, h / 2 - 3, w * 0.43
    face_colour = _grey(colour) if touched and icon == "sound_off" else colour
    face_colour = _shade(face_colour, 0.78) if touched else face_colour
    sink = r * 0.1 if touched else 0
    rim = _shade(face_colour, 0.6)
    face = d.radial([(0, _shade(face_colour, 1.35)), (0.7, face_colour), (1, _shade(face_colour, 0.85))],
                    cx=0.45, cy=0.35, r=0.65)
    out = circle(cx, cy + r * 0.14, r, fill="#3a1c06", opacity=0.3) if not touched else ""
    out += circle(cx, cy + r * 0.1, r, fill=rim, stroke=OUTLINE, stroke_width=w * 0.04)
    out += circle(cx, cy + sink, r * 0.96, fill=face, stroke=OUTLINE, stroke_width=w * 0.04)
    if not touched:
        out += gloss(cx - r * 0.1, cy - r * 0.55, r * 0.55, r * 0.22, 0.45)
    else:
        out += circle(cx, cy + sink, r * 0.96, fill="#000000", opacity=0.08)
    icon_markup = _icon(icon, cx, cy + sink, r * 0.62)
    if touched:
        icon_markup = group(icon_markup, opacity=0.85)
    return document(w, h, d, out + icon_markup)


ROUND_BUTTONS = [
    # (normal, touched, colour, icon)
    ("Undo_Normal", "Undo_Touched", "#36a3f0", "undo"),
    ("Redo_Normal", "Redo_Touched", "#36a3f0", "redo"),
    ("Reset_Normal", "Reset_Touched", "#ff9a1f", "reset"),
    ("Menu_Normal", "Menu_Touched", "#4cbf56", "menu"),
    ("freeze", "freeze_", "#ff5fa2", "pause"),
    ("Hint_Normal", "Hint_Touched", "#ffb81c", "bulb"),
    ("guide_on", "guide_off", "#ffb81c", "question"),
    ("daily", "daily_", "#36c2b4", "calendar"),
    ("add", "add_", "#4cbf56", "plus"),
    ("prev", "prev_", "#ff9a1f", "left"),
    ("next", "next_", "#ff9a1f", "right"),
    ("back", "back_", "#ff5f6d", "home"),
    ("retry", "retry_", "#ff9a1f", "reset"),
    ("menu", "menu_", "#4cbf56", "menu"),
    ("ad_close", "ad_close_", "#ff5f6d", "close"),
]

for _normal, _touched, _colour, _icon_kind in ROUND_BUTTONS:
    picture(_normal, 128, 128)(lambda d, w, h, c=_colour, i=_icon_kind: round_button(d, w, h, c, i, False))
    picture(_touched, 128, 128)(lambda d, w, h, c=_colour, i=_icon_kind: round_button(d, w, h, c, i, True))

# The looks of the paying buttons while they cannot act.
for _name, _icon_kind in (("Undo_Disabled", "undo"), ("Redo_Disabled", "redo"), ("Reset_Disabled", "reset"),
                          ("Hint_Disabled", "bulb")):
    picture(_name, 128, 128)(lambda d, w, h, i=_icon_kind: disabled_button(d, w, h, i))

# The glow the hint lays over a tile: a bright gold ring in a warm halo,
# open in the middle so the tile's candy shows through.
picture("hint_glow", 128, 128)(lambda d, w, h: document(w, h, d, circle(
    w / 2, h / 2, w * 0.5, fill=d.radial([(0, "#ffd23a", 0), (0.55, "#ffd23a", 0.15), (0.78, "#ffb81c", 0.95),
                                          (1, "#ff9a1f", 0)])) + circle(
    w / 2, h / 2, w * 0.38, fill="none", stroke="#fff3a0", stroke_width=w * 0.05)))

# The music toggle: its touched look means the music is off.
picture("sound_on", 128, 128)(lambda d, w, h: round_button(d, w, h, "#9b6bff", "sound_on", False))
picture("sound_off", 128, 128)(lambda d, w, h: round_button(d, w, h, "#9b6bff", "sound_off", True))


def pill_button(d, w, h, colour, touched, touched_colour):
    """A wide candy pill; the screen writes its caption on it."""
    face_colour = touched_colour if touched else colour
    sink = h * 0.06 if touched else 0
    r = (h - 16) / 2
    face = d.linear([(0, _shade(face_colour, 1.3)), (0.6, face_colour), (1, _shade(face_colour, 0.85))])
    out = rect(6, 12, w - 12, h - 18, r, fill="#3a1c06", opacity=0.3) if not touched else ""
    out += rect(6, 8, w - 12, h - 16, r, fill=_shade(face_colour, 0.62), stroke=OUTLINE, stroke_width=5)
    out += rect(6, 4 + sink, w - 12, h - 18, r, fill=face, stroke=OUTLINE, stroke_width=5)
    out += rect(14, 10 + sink, w - 28, h - 34, r - 8, fill="none", stroke="#ffffff", stroke_width=3,
                opacity=0.5 if not touched else 0.2)
    if not touched:
        out += rect(w * 0.12, 11, w * 0.76, (h - 18) * 0.22, (h - 18) * 0.11, fill="#ffffff", opacity=0.45)
    return document(w, h, d, out)


picture("button", 360, 120)(lambda d, w, h: pill_button(d, w, h, "#ffd54f", False, "#f0a830"))
picture("button_", 360, 120)(lambda d, w, h: pill_button(d, w, h, "#ffd54f", True, "#f0a830"))
picture("Button", 256, 110)(lambda d, w, h: pill_button(d, w, h, "#ff8fb8", False, "#d9608e"))
picture("Button_", 256, 110)(lambda d, w, h: pill_button(d, w, h, "#ff8fb8", True, "#d9608e"))

# The badge on the calendar button that carries the daily streak: a red disc
# with a white rim, the number written over it by the game.
picture("daily_badge", 64, 64)(lambda d, w, h: document(w, h, d, circle(
    w / 2, h / 2, w * 0.46, fill=d.radial([(0, "#ff8080"), (1, "#e03c3c")], cx=0.45, cy=0.35, r=0.65),
    stroke="#ffffff", stroke_width=w * 0.07) + circle(w / 2, h / 2, w * 0.495, fill="none", stroke=OUTLINE,
                                                      stroke_width=w * 0.03)))
