"""The path the player has drawn: a soft pink ribbon from the boy's tile to
the head of the path, and the marker on the head.

The board builds the ribbon out of two white shapes, tinted as it lays them:
"ribbon" is a straight band, stretched along each straight stretch of the
path, and "ribbon_joint" a disc as wide as the band, laid on the start and on
every turn. The ribbon is drawn in three coats, each of bands and discs of one
colour (the dark edge, the pink body, the light shine down the middle), so
the coats join at every turn without a seam. "ribbon_head" marks the tile
where the next step starts.
"""
from artkit import *  # noqa: F401,F403
from artkit import picture, document

# The band's picture is 2 * SIZE tall, the band itself 2 * HALF, with a clear
# margin above and below so that a band scaled down keeps soft edges.
SIZE = 18
HALF = 16
RIBBON_EDGE = "#b02a68"
RIBBON_BODY = "#ff6fae"


@picture("ribbon", 64, 2 * SIZE)
def ribbon(d, w, h):
    """A straight white band, running left to right across the whole picture."""
    return document(w, h, d, rect(-2, SIZE - HALF, w + 4, 2 * HALF, fill="#ffffff"))


@picture("ribbon_joint", 2 * SIZE, 2 * SIZE)
def ribbon_joint(d, w, h):
    """A white disc exactly as wide as the band."""
    return document(w, h, d, circle(SIZE, SIZE, HALF, fill="#ffffff"))


@picture("ribbon_head", 48, 48)
def ribbon_head(d, w, h):
    """A white candy button ringed in the ribbon's colours: the path goes on from here."""
    out = (circle(24, 25, 21, fill="#3a1c06", opacity=0.25) +
           circle(24, 24, 20, fill="#ffffff", stroke=RIBBON_EDGE, stroke_width=4) +
           circle(24, 24, 10, fill=RIBBON_BODY, stroke=RIBBON_EDGE, stroke_width=2.5) +
           gloss(20, 19, 4, 2.5, 0.8, -30))
    return document(w, h, d, out)
