#pragma once
// The level selection's pages and grid, as plain arithmetic: ten levels a
// page in two rows of five, the page it opens on, and where everything goes
// on a window of W x H.
#include <string>
#include <vector>

#include "engine/Types.h"

namespace levelpages {

inline constexpr int kPerPage = 10;
inline constexpr int kPerRow = 5;

// (lines - 1) div 10 + 1; a mode without lines has one empty page.
int pageCount(int lineCount);
// The page of the first open level without stars, or the last page when no
// level is open and unplayed.
int openingPage(const std::vector<std::string>& progressLines);
// The level in slot j (0 to 9) of a page counted from 1.
inline int levelOf(int page, int slot) { return (page - 1) * kPerPage + slot; }

struct GridLayout {
    float column = 0;      // c = W / 5: the width of a column
    int rowOffset = 0;     // r = the whole part of H / 7
    float buttonSide = 0;  // 0.9 c
    float pageLabelY = 0;  // 3 H / 7 - W / 5
    float pageLabelSize = 0;  // font size H / 7
    float arrowSpan = 0;   // b = (6 H / 7 - 2 W / 5) x 0.9; the arrows are 0.9 b wide
    // The centre of grid slot j.
    engine::Vec2 slotCentre(int slot, float windowHeight) const;
};
GridLayout gridLayout(float windowWidth, float windowHeight);

}  // namespace levelpages
