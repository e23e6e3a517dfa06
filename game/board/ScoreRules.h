#pragma once
// What a level earns and what a path command costs, as plain arithmetic.

namespace board {

// Stars for a play time: 3 up to the first limit, 2 up to the second, else 1.
int starsForTime(float elapsed, float threeStarLimit, float twoStarLimit);

// The player's two star balances: `active` is spent first, then `real`.
struct StarBalance {
    int real = 0;
    int active = 0;
    int total() const { return real + active; }
};

// Takes `cost` stars from the balance, the active one first. Returns false and
// leaves the balance as it was when the two together cannot pay.
bool payStars(StarBalance& balance, int cost);

}  // namespace board
