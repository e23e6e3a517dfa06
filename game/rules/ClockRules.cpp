/*
 * Truncates the time left and adds one, so 0 means time is up.
 */
#include "rules/ClockRules.h"

namespace board {

int clockSeconds(float timeLeft) {
    if (timeLeft <= 0) return 0;
    return int(timeLeft) + 1;
}

}  // namespace board
