/*
 * Rates play times against limits that grow with the tile count, and charges star costs to a
 * two-part balance.
 */
#include "rules/ScoreRules.h"

namespace board {

int starsForTime(float elapsed, float threeStarLimit, float twoStarLimit) {
    if (elapsed <= threeStarLimit) return 3;
    if (elapsed <= twoStarLimit) return 2;
    return 1;
}

int arcadeStars(int tileCount, float elapsed) {
    const float h = float(tileCount) * 0.5f;
    return starsForTime(elapsed, h, h * 1.5f);
}

int timeStars(int tileCount, float elapsed) {
    const float h = float(double(tileCount) * 0.5);
    // For 40 tiles h is 20, so the limits are 10 s and about 13.3 s.
    return starsForTime(elapsed, h / 2, h / 1.5f);
}

int darkStars(int tileCount, float elapsed) {
    const float h = float(tileCount) * 0.75f;
    return starsForTime(elapsed, h, h * 1.5f);
}

int trapStars(int tileCount, float elapsed) {
    return darkStars(tileCount, elapsed);
}

bool payStars(StarBalance& balance, int cost) {
    if (balance.real + balance.active < cost) return false;
    if (balance.active >= cost) {
        balance.active -= cost;
    } else {
        // With active 2, real 5 and cost 3, real pays 1; clearing active first would charge real
        // all 3.
        balance.real -= cost - balance.active;
        balance.active = 0;
    }
    return true;
}

}  // namespace board
