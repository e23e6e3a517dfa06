#include "puzzle/PathHint.h"

#include "puzzle/PathCompletion.h"

namespace {

bool canStillWin(const LevelGrid& grid, const std::vector<GridPos>& drawn, size_t length) {
    const std::vector<GridPos> prefix(drawn.begin(), drawn.begin() + static_cast<long>(length));
    return !completePath(grid, prefix).empty();
}

}  // namespace

PathHint findPathHint(const LevelGrid& grid, const std::vector<GridPos>& drawn) {
    PathHint hint;
    if (drawn.empty()) return hint;
    const std::vector<GridPos> whole = completePath(grid, drawn);
    if (!whole.empty()) {
        if (whole.size() == drawn.size()) return hint;
        hint.found = true;
        hint.tile = whole[drawn.size()];
        return hint;
    }
    // A path that can win keeps that for every shorter part of it, so the
    // longest part that can still win is found by halving: a handful of
    // completions, not one per tile of the path.
    size_t winning = 0;                // the longest length known to win (0: none yet)
    size_t losing = drawn.size();      // the shortest length known to lose
    while (losing - winning > 1) {
        const size_t middle = winning + (losing - winning) / 2;
        if (canStillWin(grid, drawn, middle))
            winning = middle;
        else
            losing = middle;
    }
    if (winning == 0) return hint;
    hint.found = true;
    hint.goBack = true;
    hint.tile = drawn[winning - 1];
    return hint;
}
