#pragma once
// The rules a board is played under, as far as solving it goes. Arcade and
// Time share the rules of the path (Time only adds a clock, which caps its
// boards); in Dark the player sees only the head of the path and its
// neighbours; in Trap map code 3 is a fake candy that looks like a real one,
// and the notice beside the boy tells how many free neighbours of the head
// are real.
enum class PuzzleMode { Arcade, Time, Dark, Trap };

// Time levels give 0.4 s per tile; beyond this many tiles there is no time left
// to think, so larger boards do not belong in that mode.
constexpr int timeModeMaxTiles = 32;
constexpr double timeSecondsPerTile = 0.4;
