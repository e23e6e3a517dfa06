/*
 * Turns level indexes, counted from 0, into pages, counted from 1.
 */
#include "screens/LevelPages.h"

#include "state/LevelProgress.h"

namespace levelpages {

// At 10 a page, 20 lines give 19 / 10 + 1 = 2 and 21 give 3.
int pageCount(int lineCount, int perPage) { return (lineCount - 1) / perPage + 1; }

int openingPage(const std::vector<std::string>& progressLines, int perPage) {
    const int open = firstOpenLevel(progressLines);
    if (open < 0) return pageCount(int(progressLines.size()), perPage);
    return open / perPage + 1;
}

GridLayout gridLayout(float W, float H) { return layout::levelSelectLayout({W, H}); }

}  // namespace levelpages
