#include "puzzle/DailyPuzzle.h"

DailyPuzzleMaker::DailyPuzzleMaker(CalendarDate date) {
    made.date = date;
    static const PuzzleMode kModes[] = {PuzzleMode::Arcade, PuzzleMode::Time, PuzzleMode::Dark, PuzzleMode::Trap,
                                        PuzzleMode::Arcade, PuzzleMode::Time, PuzzleMode::Dark};
    made.mode = kModes[weekdayOf(date)];
}

bool DailyPuzzleMaker::step() {
    if (done()) return true;
    if (++steps < 3) return false;
    const int n = 5;
    made.grid = LevelGrid(n, n);
    made.solution.clear();
    for (int r = 0; r < n; ++r)
        for (int i = 0; i < n; ++i) made.solution.push_back({r, r % 2 ? n - 1 - i : i});
    made.grid.setEnds(made.solution.front(), made.solution.back());
    return true;
}

DailyPuzzle makeDailyPuzzle(CalendarDate date) {
    DailyPuzzleMaker maker(date);
    while (!maker.step()) {
    }
    return maker.puzzle();
}
