#pragma once
// Why a level was lost, as the board knows it and the result sign tells it:
// the player should know what to do better next time.
#include <string>

enum class LossReason {
    None,          // not lost (or lost before the reason was known)
    DeadEnd,       // the head of the path has no free neighbour left
    ArrivedEarly,  // the boy reached the girl with candies left behind
    ClockRanOut,   // Time: the clock reached zero
    FakeCandy,     // Trap: the path stepped onto a fake candy
    GaveUp,        // the back key gave the level up
};

// The one short line under the result's headline; empty for None.
std::string lossLine(LossReason reason);
// The reason's name in a dump: "deadEnd", "clockRanOut", ...; "none" for None.
const char* lossReasonName(LossReason reason);
