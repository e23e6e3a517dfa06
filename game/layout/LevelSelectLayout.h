#pragma once
// Where the level selection puts its grid of level buttons, the page number,
// the two page arrows and the back button, for any window.
//
// Held across at 16:9 the page is two rows of five square slots, each a fifth
// of the width. On other shapes the slots keep that size against the window's
// short side (16/45 of it) so that a finger finds them as easily; the grid
// takes as many columns as fit (at most five: six at 4:3 and eight at 16:10
// to a page, ten from 16:9 to 21:9, centred) and, held upright, two columns
// with as many rows as the height holds (at most ten levels a page). The
// strip under the grid keeps the page number and the arrows at the size they
// have at 16:9, and the back button stands in the top left corner above the grid.
#include "engine/Types.h"
#include "layout/WindowShape.h"

namespace layout {

struct LevelGrid {
    int columns = 5, rows = 2;
    int perPage = 10;        // columns x rows: the levels one page shows
    float column = 0;        // c: the pitch of the slots, across and down
    int rowOffset = 0;       // r = the whole part of the short side / 7: the band above the grid
    float topInset = 0;      // from the window's top edge down to the grid (r, or more when upright)
    float left = 0;          // the grid's left edge
    float buttonSide = 0;    // 0.9 c: every level button is a square this wide
    float pageLabelY = 0;    // the page number's centre: midway up the strip under the grid
    float pageLabelSize = 0; // its font size, a seventh of the short side
    float arrowSpan = 0;     // b = 0.9 x the strip's height; the arrows and back button are 0.9 b wide
    float captionSize = 0;   // the mode's name at the top
    float noteSize = 0;      // the floating no-life note
    engine::Vec2 prevArrow, nextArrow, backButton;

    // The centre of grid slot j, counted along the rows from the top left.
    engine::Vec2 slotCentre(int slot, float windowHeight) const;
};

LevelGrid levelSelectLayout(const WindowShape& window);

}  // namespace layout
