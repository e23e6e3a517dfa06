#pragma once
// Opening a level straight from the command line (--open MODE:LEVEL), past the
// opening screens: the game layer of the mode replaces the running scene.
#include <string>

// MODE is "arcade", "time", "dark" or "trap"; LEVEL counts from 0. Returns 0
// when the level opened, 2 when it could not (the reason is on stderr).
int openLevelAtLaunch(const std::string& mode, int level);
