/*
 * Grades a play time into stars and takes a price from two balances, all or nothing.
 */
#include "board/ScoreRules.h"

namespace board {

int starsForTime(float elapsed, float threeStarLimit, float twoStarLimit) {
    if (elapsed <= threeStarLimit) return 3;
    if (elapsed <= twoStarLimit) return 2;
    return 1;
}

bool payStars(StarBalance& balance, int cost) {
    if (balance.real + balance.active < cost) return false;
    if (balance.active >= cost) {
        balance.active -= cost;
    } else {
        // Active 3, real 5, cost 4: real pays 1 and keeps 4.
        balance.real -= cost - balance.active;
        balance.active = 0;
    }
    return true;
}

}  // namespace board
