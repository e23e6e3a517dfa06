#pragma once
// The level selection's pages, as plain arithmetic: how many pages, the page
// it opens on and the level in each slot.
#include <string>
#include <vector>

#include "layout/LevelSelectLayout.h"

namespace levelpages {

inline constexpr int kPerPage = 10;

// Ten levels a page on a window from 16:9 to 21:9; fewer where ten would not
// fit at a size a finger can hit (the grid's perPage).
// (lines - 1) div perPage + 1; a mode without lines has one empty page.
int pageCount(int lineCount, int perPage = kPerPage);
// The page of the first open level without stars, or the last page when no
// level is open and unplayed.
int openingPage(const std::vector<std::string>& progressLines, int perPage = kPerPage);
// The level in slot j of a page counted from 1.
inline int levelOf(int page, int slot, int perPage = kPerPage) { return (page - 1) * perPage + slot; }

// The grid's figures for a window (layout/LevelSelectLayout.h).
using GridLayout = layout::LevelGrid;
GridLayout gridLayout(float windowWidth, float windowHeight);

}  // namespace levelpages
