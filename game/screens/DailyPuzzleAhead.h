#pragma once
// Today's puzzle, made ahead while the main menu shows. A Sunday board takes a
// phone seconds of work; spread over the menu's spare frame time it is usually
// ready by the time the player presses the calendar button, and the waiting
// overlay only finishes what is left. The board depends on the day alone, so
// where the work was done changes nothing.
#include <chrono>
#include <cstdint>
#include <memory>

#include "puzzle/DailyPuzzle.h"

class DailyPuzzleAhead {
public:
    static DailyPuzzleAhead& getInstance();

    // The maker of the puzzle of `day` (a local day number); the work on
    // another day's puzzle is dropped when the day changes.
    DailyPuzzleMaker& makerFor(int64_t day);

    // Works on the puzzle of `day` for about `share` of this frame; nothing
    // once it is made.
    void workOn(int64_t day, std::chrono::microseconds share);

private:
    DailyPuzzleAhead() = default;

    int64_t day_ = 0;
    std::unique_ptr<DailyPuzzleMaker> maker_;
};
