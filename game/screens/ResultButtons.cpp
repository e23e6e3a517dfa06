/*
 * Turns the outcome of a level into a slot for each of the three buttons, and a slot into an x
 * offset, without touching any screen or stored state.
 */
#include "screens/ResultButtons.h"

ResultRow resultRow(int lives, bool lost, int stars, bool lastLevel) {
    using S = ResultSlot;
    // Tested first, so having no lives outranks even a win with 3 stars.
    if (lives <= 0) return {S::Hidden, S::Hidden, S::Centre};
    if (!lost && lastLevel) return stars >= 3 ? ResultRow{S::Hidden, S::Hidden, S::Centre}
                                              : ResultRow{S::Hidden, S::NearRight, S::NearLeft};
    if (!lost && stars <= 2) return {S::FarRight, S::Centre, S::FarLeft};
    if (!lost) return {S::NearRight, S::Hidden, S::NearLeft};
    return {S::Hidden, S::NearRight, S::NearLeft};
}

ResultRow dailyResultRow() { return {ResultSlot::Hidden, ResultSlot::Hidden, ResultSlot::Centre}; }

// With b = 40 and w = 60 the near slots lie 40 from the centre and the far ones 70.
float resultSlotOffset(ResultSlot slot, float b, float w) {
    switch (slot) {
        case ResultSlot::FarLeft: return -(b + w / 2);
        case ResultSlot::FarRight: return b + w / 2;
        case ResultSlot::NearLeft: return -(b / 4 + w / 2);
        case ResultSlot::NearRight: return b / 4 + w / 2;
        case ResultSlot::Centre:
        case ResultSlot::Hidden: break;
    }
    return 0;
}
