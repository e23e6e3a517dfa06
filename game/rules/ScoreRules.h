#pragma once
// What a level earns and what a path command costs, as plain arithmetic.

namespace board {

// Stars for a play time: 3 up to the first limit, 2 up to the second, else 1.
int starsForTime(float elapsed, float threeStarLimit, float twoStarLimit);

// Each mode's rating of a level of `tileCount` tiles played in `elapsed` seconds.
// Arcade: half a second a tile for three stars, three quarters for two.
int arcadeStars(int tileCount, float elapsed);
// Time: a quarter of a second a tile for three stars, a third for two.
int timeStars(int tileCount, float elapsed);
// Dark and Trap, whose boards take longer to read: three quarters of a second
// a tile for three stars, 1.125 s for two.
int darkStars(int tileCount, float elapsed);
int trapStars(int tileCount, float elapsed);

// The player's two star balances: `active` is spent first, then `real`.
struct StarBalance {
    int real = 0;
    int active = 0;
    int total() const { return real + active; }
};

// What the path commands (Undo, Redo, Reset) and the hint bulb cost.
inline constexpr int kCommandStars = 1;
inline constexpr int kHintStars = 3;

// Takes `cost` stars from the balance, the active one first. Returns false and
// leaves the balance as it was when the two together cannot pay.
bool payStars(StarBalance& balance, int cost);

}  // namespace board
