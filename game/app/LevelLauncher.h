#pragma once
// Opening a level or the lesson straight from the command line (--open
// MODE:LEVEL, --open guide), past the opening screens: the layer replaces the
// running scene at once.
#include <string>

// MODE is "arcade", "time", "dark" or "trap"; LEVEL counts from 0. Returns 0
// when the level opened, 2 when it could not (the reason is on stderr).
int openLevelAtLaunch(const std::string& mode, int level);

// The guided lesson, as the main menu's guide button opens it (no child name).
// Returns 0.
int openGuideAtLaunch();
