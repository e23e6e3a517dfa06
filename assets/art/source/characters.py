"""The cast: the boy, the girl and the cat, drawn once and reused by the
board heads, the lives icon and the result pictures."""
from artkit import *  # noqa: F401,F403


def eyes(cx, cy, spread, r, lashes=False, look=(0, 0), mood="happy"):
    out = ""
    for side in (-1, 1):
        x = cx + side * spread
        if mood == "sad":
            out += path(f"M{x - r * 1.1:.1f},{cy - r * 1.4 - side * r * 0.3:.1f} L{x + r * 1.1:.1f},{cy - r * 1.4 + side * r * 0.3:.1f}",
                        stroke=OUTLINE, stroke_width=r * 0.35, stroke_linecap="round")
        out += ellipse(x, cy, r * 0.82, r, fill="#3b2314")
        out += circle(x + look[0] - r * 0.28, cy + look[1] - r * 0.35, r * 0.34, fill="#ffffff")
        out += circle(x + look[0] + r * 0.3, cy + look[1] + r * 0.3, r * 0.14, fill="#ffffff")
        if lashes:
            out += path(f"M{x + side * r * 0.6:.1f},{cy - r * 0.7:.1f} l{side * r * 0.55:.1f},{-r * 0.45:.1f}",
                        stroke="#3b2314", stroke_width=r * 0.25, stroke_linecap="round")
    return out


def cheeks(cx, cy, spread, r):
    return (ellipse(cx - spread, cy, r * 1.2, r * 0.75, fill=CHEEK, opacity=0.6) +
            ellipse(cx + spread, cy, r * 1.2, r * 0.75, fill=CHEEK, opacity=0.6))


def mouth(cx, cy, w, mood="happy"):
    if mood == "sad":
        return path(f"M{cx - w / 2:.1f},{cy + w * 0.18:.1f} Q{cx:.1f},{cy - w * 0.3:.1f} {cx + w / 2:.1f},{cy + w * 0.18:.1f}",
                    fill="none", stroke=OUTLINE, stroke_width=w * 0.16, stroke_linecap="round")
    return (path(f"M{cx - w / 2:.1f},{cy:.1f} Q{cx:.1f},{cy + w * 0.75:.1f} {cx + w / 2:.1f},{cy:.1f}Z",
                 fill="#c2413f", stroke=OUTLINE, stroke_width=w * 0.12, stroke_linejoin="round") +
            ellipse(cx, cy + w * 0.28, w * 0.2, w * 0.1, fill="#ff8c8c"))


def boy_head(d, cx, cy, s, mood="happy"):
    """The boy's round face with a brown tuft and a blue cap; s = face radius."""
    skin = d.radial([(0, "#ffe6cc"), (1, SKIN_SHADE)], cx=0.45, cy=0.4, r=0.6)
    hair = "#7a4520"
    out = ""
    for side in (-1, 1):  # ears
        out += circle(cx + side * s * 0.95, cy + s * 0.08, s * 0.2, fill=SKIN_SHADE, stroke=OUTLINE,
                      stroke_width=s * 0.06)
    out += circle(cx, cy, s, fill=skin, stroke=OUTLINE, stroke_width=s * 0.07)
    # hair fringe under the cap
    out += path(f"M{cx - s * 0.92:.1f},{cy - s * 0.2:.1f} Q{cx - s * 0.7:.1f},{cy - s * 0.55:.1f} {cx - s * 0.35:.1f},{cy - s * 0.42:.1f} "
                f"Q{cx - s * 0.15:.1f},{cy - s * 0.62:.1f} {cx + s * 0.1:.1f},{cy - s * 0.45:.1f} "
                f"Q{cx + s * 0.45:.1f},{cy - s * 0.65:.1f} {cx + s * 0.92:.1f},{cy - s * 0.2:.1f} "
                f"Q{cx + s * 0.9:.1f},{cy - s * 0.95:.1f} {cx:.1f},{cy - s * 0.98:.1f} Q{cx - s * 0.9:.1f},{cy - s * 0.95:.1f} {cx - s * 0.92:.1f},{cy - s * 0.2:.1f}Z",
                fill=hair, stroke=OUTLINE, stroke_width=s * 0.06, stroke_linejoin="round")
    # cap with its peak
    cap = d.linear([(0, "#5cc0ff"), (1, "#1f78d1")])
    out += path(f"M{cx - s * 0.86:.1f},{cy - s * 0.48:.1f} Q{cx - s * 0.8:.1f},{cy - s * 1.12:.1f} {cx:.1f},{cy - s * 1.12:.1f} "
                f"Q{cx + s * 0.8:.1f},{cy - s * 1.12:.1f} {cx + s * 0.86:.1f},{cy - s * 0.48:.1f} Q{cx:.1f},{cy - s * 0.66:.1f} {cx - s * 0.86:.1f},{cy - s * 0.48:.1f}Z",
                fill=cap, stroke=OUTLINE, stroke_width=s * 0.06, stroke_linejoin="round")
    out += path(f"M{cx + s * 0.2:.1f},{cy - s * 0.6:.1f} Q{cx + s * 0.9:.1f},{cy - s * 0.72:.1f} {cx + s * 1.22:.1f},{cy - s * 0.5:.1f} "
                f"Q{cx + s * 0.9:.1f},{cy - s * 0.4:.1f} {cx + s * 0.3:.1f},{cy - s * 0.46:.1f}Z",
                fill="#1f78d1", stroke=OUTLINE, stroke_width=s * 0.06, stroke_linejoin="round")
    out += circle(cx, cy - s * 1.1, s * 0.1, fill="#ffd23f", stroke=OUTLINE, stroke_width=s * 0.04)
    out += gloss(cx - s * 0.35, cy - s * 0.9, s * 0.22, s * 0.08, 0.45, -15)
    out += eyes(cx, cy + s * 0.05, s * 0.36, s * 0.17, mood=mood)
    out += cheeks(cx, cy + s * 0.38, s * 0.58, s * 0.13)
    out += mouth(cx, cy + s * 0.45, s * 0.42, mood)
    return out


def girl_head(d, cx, cy, s, mood="happy"):
    """The girl's round face with long hair, a fringe and a pink bow."""
    skin = d.radial([(0, "#ffe9d6"), (1, SKIN_SHADE)], cx=0.45, cy=0.4, r=0.6)
    hair = d.linear([(0, "#b8602e"), (1, "#7e3a18")])
    out = ""
    # long hair behind the face
    out += path(f"M{cx - s * 1.05:.1f},{cy + s * 0.95:.1f} Q{cx - s * 1.25:.1f},{cy - s * 0.2:.1f} {cx - s * 0.75:.1f},{cy - s * 0.85:.1f} "
                f"Q{cx:.1f},{cy - s * 1.35:.1f} {cx + s * 0.75:.1f},{cy - s * 0.85:.1f} Q{cx + s * 1.25:.1f},{cy - s * 0.2:.1f} {cx + s * 1.05:.1f},{cy + s * 0.95:.1f} "
                f"Q{cx:.1f},{cy + s * 1.1:.1f} {cx - s * 1.05:.1f},{cy + s * 0.95:.1f}Z",
                fill=hair, stroke=OUTLINE, stroke_width=s * 0.06, stroke_linejoin="round")
    out += circle(cx, cy, s * 0.92, fill=skin, stroke=OUTLINE, stroke_width=s * 0.07)
    # fringe
    out += path(f"M{cx - s * 0.9:.1f},{cy - s * 0.05:.1f} Q{cx - s * 0.95:.1f},{cy - s * 0.95:.1f} {cx:.1f},{cy - s * 0.96:.1f} "
                f"Q{cx + s * 0.95:.1f},{cy - s * 0.95:.1f} {cx + s * 0.9:.1f},{cy - s * 0.05:.1f} "
                f"Q{cx + s * 0.7:.1f},{cy - s * 0.45:.1f} {cx + s * 0.3:.1f},{cy - s * 0.45:.1f} Q{cx + s * 0.15:.1f},{cy - s * 0.3:.1f} {cx:.1f},{cy - s * 0.5:.1f} "
                f"Q{cx - s * 0.3:.1f},{cy - s * 0.35:.1f} {cx - s * 0.55:.1f},{cy - s * 0.45:.1f} Q{cx - s * 0.8:.1f},{cy - s * 0.4:.1f} {cx - s * 0.9:.1f},{cy - s * 0.05:.1f}Z",
                fill=hair, stroke=OUTLINE, stroke_width=s * 0.06, stroke_linejoin="round")
    out += gloss(cx - s * 0.4, cy - s * 0.72, s * 0.25, s * 0.07, 0.35, -20)
    # bow
    bx, by = cx + s * 0.55, cy - s * 0.82
    bow = d.linear([(0, "#ff9ccc"), (1, "#e83e8c")])
    for side in (-1, 1):
        out += path(f"M{bx:.1f},{by:.1f} L{bx + side * s * 0.42:.1f},{by - s * 0.26:.1f} Q{bx + side * s * 0.5:.1f},{by:.1f} {bx + side * s * 0.42:.1f},{by + s * 0.26:.1f}Z",
                    fill=bow, stroke=OUTLINE, stroke_width=s * 0.05, stroke_linejoin="round")
    out += circle(bx, by, s * 0.11, fill="#ff6fae", stroke=OUTLINE, stroke_width=s * 0.05)
    out += eyes(cx, cy + s * 0.08, s * 0.34, s * 0.17, lashes=True, mood=mood)
    out += cheeks(cx, cy + s * 0.4, s * 0.55, s * 0.13)
    out += mouth(cx, cy + s * 0.48, s * 0.36, mood)
    return out


def cat(d, w, h):
    """The orange cat that keeps the player company, sitting upright."""
    fur = d.linear([(0, "#ffb35c"), (1, "#f08a2c")])
    fur_dark = "#d96f1c"
    belly = "#fff1dc"
    out = shadow(d, w * 0.5, h - 14, w * 0.4, 10, 0.25)
    # tail curling up on the right
    out += path(f"M{w * 0.7:.1f},{h - 40:.1f} Q{w * 1.0:.1f},{h - 60:.1f} {w * 0.94:.1f},{h - 200:.1f} Q{w * 0.9:.1f},{h - 270:.1f} {w * 0.8:.1f},{h - 290:.1f}",
                fill="none", stroke=OUTLINE, stroke_width=40, stroke_linecap="round")
    out += path(f"M{w * 0.7:.1f},{h - 40:.1f} Q{w * 1.0:.1f},{h - 60:.1f} {w * 0.94:.1f},{h - 200:.1f} Q{w * 0.9:.1f},{h - 270:.1f} {w * 0.8:.1f},{h - 290:.1f}",
                fill="none", stroke="#f49a3c", stroke_width=32, stroke_linecap="round")
    for t in (0.35, 0.55, 0.75):
        y = h - 40 - 250 * t
        out += path(f"M{w * 0.86:.1f},{y:.1f} l{w * 0.11:.1f},-6", stroke=fur_dark, stroke_width=7,
                    stroke_linecap="round")
    # body
    body = (f"M{w * 0.16:.1f},{h - 20:.1f} Q{w * 0.08:.1f},{h * 0.62:.1f} {w * 0.3:.1f},{h * 0.4:.1f} "
            f"L{w * 0.7:.1f},{h * 0.4:.1f} Q{w * 0.92:.1f},{h * 0.62:.1f} {w * 0.84:.1f},{h - 20:.1f}Z")
    out += path(body, fill=fur, stroke=OUTLINE, stroke_width=7, stroke_linejoin="round")
    out += group(
        ellipse(w * 0.5, h * 0.75, w * 0.22, h * 0.2, fill=belly) +
        "".join(path(f"M{w * 0.1:.1f},{h * (0.55 + 0.08 * k):.1f} q{w * 0.1:.1f},6 {w * 0.16:.1f},0",
                     stroke=fur_dark, stroke_width=8, fill="none", stroke_linecap="round") +
                path(f"M{w * 0.9:.1f},{h * (0.55 + 0.08 * k):.1f} q{-w * 0.1:.1f},6 {-w * 0.16:.1f},0",
                     stroke=fur_dark, stroke_width=8, fill="none", stroke_linecap="round")
                for k in range(3)),
        clip_path=d.clip(path(body)))
    # front paws
    for x in (w * 0.36, w * 0.64):
        out += ellipse(x, h - 26, w * 0.12, 20, fill="#ffc27a", stroke=OUTLINE, stroke_width=6)
        out += path(f"M{x - 8:.1f},{h - 34:.1f} v10 M{x + 8:.1f},{h - 34:.1f} v10", stroke=OUTLINE,
                    stroke_width=3, stroke_linecap="round")
    # head
    hx, hy, hr = w * 0.5, h * 0.3, w * 0.4
    for side in (-1, 1):
        ear = [(hx + side * hr * 0.95, hy - hr * 0.15), (hx + side * hr * 0.8, hy - hr * 1.15),
               (hx + side * hr * 0.2, hy - hr * 0.78)]
        out += polygon(ear, fill=fur, stroke=OUTLINE, stroke_width=7, stroke_linejoin="round")
        inner = [(hx + side * hr * 0.8, hy - hr * 0.35), (hx + side * hr * 0.74, hy - hr * 0.92),
                 (hx + side * hr * 0.38, hy - hr * 0.7)]
        out += polygon(inner, fill="#ffb0b8")
    out += ellipse(hx, hy, hr, hr * 0.86, fill=fur, stroke=OUTLINE, stroke_width=7)
    for k in (-1, 0, 1):  # forehead stripes
        out += path(f"M{hx + k * hr * 0.22:.1f},{hy - hr * 0.84:.1f} l{k * 4:.1f},{hr * 0.26:.1f}",
                    stroke=fur_dark, stroke_width=9, stroke_linecap="round")
    out += ellipse(hx, hy + hr * 0.38, hr * 0.5, hr * 0.34, fill=belly)
    out += eyes(hx, hy + hr * 0.02, hr * 0.38, hr * 0.17, look=(3, 0))
    out += path(f"M{hx - 9:.1f},{hy + hr * 0.22:.1f} h18 l-9,10Z", fill="#ff7f8e", stroke=OUTLINE,
                stroke_width=3, stroke_linejoin="round")
    out += path(f"M{hx:.1f},{hy + hr * 0.22 + 10:.1f} q-10,16 -22,6 M{hx:.1f},{hy + hr * 0.22 + 10:.1f} q10,16 22,6",
                fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round")
    for side in (-1, 1):
        for k in (-1, 0, 1):
            out += path(f"M{hx + side * hr * 0.42:.1f},{hy + hr * (0.35 + k * 0.08):.1f} l{side * hr * 0.55:.1f},{k * 10:.1f}",
                        stroke=OUTLINE, stroke_width=3, stroke_linecap="round", opacity=0.8)
    out += cheeks(hx, hy + hr * 0.32, hr * 0.62, hr * 0.11)
    # a candy-pink collar with a bell
    out += path(f"M{w * 0.28:.1f},{h * 0.45:.1f} Q{w * 0.5:.1f},{h * 0.5:.1f} {w * 0.72:.1f},{h * 0.45:.1f}",
                fill="none", stroke="#e83e8c", stroke_width=14, stroke_linecap="round")
    out += circle(w * 0.5, h * 0.49, 13, fill="#ffd23f", stroke=OUTLINE, stroke_width=4)
    return out
