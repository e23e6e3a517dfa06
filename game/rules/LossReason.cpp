/*
 * Gives each loss reason two texts, a line for the player and a fixed word for dumps.
 */
#include "rules/LossReason.h"

std::string lossLine(LossReason reason) {
    switch (reason) {
    case LossReason::DeadEnd: return "A dead end: no way on!";
    case LossReason::ArrivedEarly: return "You left candies behind!";
    case LossReason::ClockRanOut: return "The clock ran out!";
    case LossReason::FakeCandy: return "That candy was a fake!";
    case LossReason::GaveUp: return "You gave the level up.";
    case LossReason::None: break;
    }
    // None ends up here, as would a value outside the enum, so the caller must be ready for an
    // empty string.
    return {};
}

const char* lossReasonName(LossReason reason) {
    switch (reason) {
    case LossReason::DeadEnd: return "deadEnd";
    case LossReason::ArrivedEarly: return "arrivedEarly";
    case LossReason::ClockRanOut: return "clockRanOut";
    case LossReason::FakeCandy: return "fakeCandy";
    case LossReason::GaveUp: return "gaveUp";
    case LossReason::None: break;
    }
    return "none";
}
