/*
 * Looks up a mode's poster, candy and lines in a table built once.
 */
#include "ads/HouseAdCopy.h"

#include <array>

const HouseAdCopy& houseAdCopy(ModeId mode) {
    // In the order of the mode table: Arcade, Time, Dark, Trap.
    static const std::array<HouseAdCopy, 4> copies = {{
        {"ad_arcade.png", "Candy1.png", "Try Arcade mode!", "One path through every candy. How far can you go?"},
        {"ad_time.png", "Candy2.png", "Try Time mode!", "Beat the clock through every candy!"},
        {"ad_dark.png", "Candy3.png", "Try Dark mode!", "Find the way when the lights go out!"},
        {"ad_trap.png", "Candy4.png", "Try Trap mode!", "Not every candy is a candy. Watch your step!"},
    }};
    // The mode's number is the index, unchecked: the rows must follow ModeId's values, and a new
    // mode needs a row.
    return copies[static_cast<std::size_t>(mode)];
}
