#pragma once
// THROWAWAY STUB standing in for the generator's daily puzzle until it lands.
#include <vector>

#include "puzzle/CalendarDate.h"
#include "puzzle/LevelGrid.h"
#include "puzzle/PuzzleMode.h"

struct DailyPuzzle {
    CalendarDate date;
    PuzzleMode mode = PuzzleMode::Arcade;
    LevelGrid grid{1, 1};
    std::vector<GridPos> solution;
};

class DailyPuzzleMaker {
public:
    explicit DailyPuzzleMaker(CalendarDate date);
    bool step();
    bool done() const { return steps >= 3; }
    const DailyPuzzle& puzzle() const { return made; }

private:
    int steps = 0;
    DailyPuzzle made;
};

DailyPuzzle makeDailyPuzzle(CalendarDate date);
