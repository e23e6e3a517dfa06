/*
 * Keeps a single maker, for one day at a time, and steps it within a time share.
 */
#include "screens/DailyPuzzleAhead.h"

DailyPuzzleAhead& DailyPuzzleAhead::getInstance() {
    static DailyPuzzleAhead ahead;
    return ahead;
}

DailyPuzzleMaker& DailyPuzzleAhead::makerFor(int64_t day) {
    // Asking for another day destroys the old maker, so a reference from an earlier call must not
    // be kept.
    if (!maker_ || day_ != day) {
        maker_ = std::make_unique<DailyPuzzleMaker>(dateOfDayNumber(day));
        day_ = day;
    }
    return *maker_;
}

void DailyPuzzleAhead::workOn(int64_t day, std::chrono::microseconds share) {
    DailyPuzzleMaker& maker = makerFor(day);
    const auto start = std::chrono::steady_clock::now();
    while (!maker.done() && std::chrono::steady_clock::now() - start < share) maker.step();
}
