/*
 * Derives each new streak as a fresh value, leaving the current one unchanged.
 */
#include "rules/DailyStreak.h"

DailyStreak DailyStreak::afterWinOn(int64_t today) const {
    if (!winCounts(today)) return *this;
    const bool nextDay = lastWonDay != kNoDay && today == lastWonDay + 1;
    return {nextDay ? days + 1 : 1, today};
}

int DailyStreak::shownOn(int64_t today) const {
    if (lastWonDay == kNoDay) return 0;
    // A day before the last won one still shows the streak.
    return today <= lastWonDay + 1 ? days : 0;
}
