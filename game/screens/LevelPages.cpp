#include "screens/LevelPages.h"

#include "state/LevelProgress.h"

namespace levelpages {

int pageCount(int lineCount) { return (lineCount - 1) / kPerPage + 1; }

int openingPage(const std::vector<std::string>& progressLines) {
    const int open = firstOpenLevel(progressLines);
    if (open < 0) return pageCount(int(progressLines.size()));
    return open / kPerPage + 1;
}

GridLayout gridLayout(float W, float H) {
    GridLayout g;
    g.column = W / 5;
    g.rowOffset = int(H / 7);
    g.buttonSide = float(0.9 * double(g.column));
    g.pageLabelY = 3 * H / 7 - W / 5;
    g.pageLabelSize = H / 7;
    g.arrowSpan = (6 * H / 7 - 2 * W / 5) * 0.9f;
    return g;
}

engine::Vec2 GridLayout::slotCentre(int slot, float windowHeight) const {
    const int row = slot / kPerRow, place = slot % kPerRow;
    const double x = (place + 0.5) * column;
    const double y = windowHeight - (row + 0.5) * column - rowOffset;
    return {float(x), float(y)};
}

}  // namespace levelpages
