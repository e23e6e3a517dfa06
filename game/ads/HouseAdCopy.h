#pragma once
// What the game's own ads say about each mode: the poster of the full-screen
// ad, the candy of the banner and the two lines a player reads.
#include "rules/GameModes.h"

struct HouseAdCopy {
    const char* poster;    // the full-screen ad's picture, "ad_time.png"
    const char* candy;     // the banner's candy, "Candy2.png"
    const char* headline;  // "Try Time mode!"
    const char* tagline;   // "Beat the clock through every candy!"
};

const HouseAdCopy& houseAdCopy(ModeId mode);
