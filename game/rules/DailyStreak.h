#pragma once
// The streak of the puzzle of the day: how many days in a row the player has
// won it, and the last day won. Days are counted as day numbers of the
// player's local calendar (days since 1970-01-01), so the rules are plain
// arithmetic.
//
// A win on the day after the last won day adds one; a second win the same day
// changes nothing; after a missed day the streak starts again at 1. A day
// before the last won day can only be a clock set back, and never changes it.
#include <cstdint>

struct DailyStreak {
    // No daily won yet: an old record, or a player who never played one.
    static constexpr int64_t kNoDay = INT64_MIN;

    int days = 0;
    int64_t lastWonDay = kNoDay;

    bool operator==(const DailyStreak&) const = default;

    // The streak after the daily of `today` is won.
    DailyStreak afterWinOn(int64_t today) const;
    // Whether a win on `today` counts: it is later than the last won day. Only
    // a counted win pays its stars, so replaying a day, or a clock set back to
    // a day already behind, pays nothing.
    bool winCounts(int64_t today) const { return lastWonDay == kNoDay || today > lastWonDay; }
    // What the calendar button shows on `today`: the streak while it can still
    // go on (today is the last won day or the day after), 0 once a day was missed.
    int shownOn(int64_t today) const;
};
