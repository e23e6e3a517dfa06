#pragma once
// The Time mode's clock as plain arithmetic: how much time a board gives and
// what the clock on the frame shows.

namespace board {

// Every candy tile, the start and the finish give this many seconds.
constexpr float kSecondsPerTile = 0.4f;

// The whole seconds the clock shows for the time left: the integer part plus
// one while any time is left (12.3 and exactly 12 both show 13, 0.2 shows 1),
// and 0 once it is used up, never a negative number.
int clockSeconds(float timeLeft);

}  // namespace board
