#pragma once
// Opening a level: the game layer of its mode is built for the level and
// becomes the new page under "gaming". The level selection, the pause and
// result screens and the command line (--open MODE:LEVEL, past the opening
// screens) all open levels this way. The command line's --open guide opens
// the guided lesson the same way.
#include <string>

#include "engine/Director.h"
#include "flow/DailyLevel.h"
#include "rules/GameModes.h"

// Builds level `level` of the mode and shows it. A level whose file is
// missing or unplayable opens nothing: the player is told with a message box
// and false is answered.
bool openLevel(const GameMode& mode, int level, engine::TransitionKind kind = engine::TransitionKind::None,
               float seconds = 0, bool swapSound = false);

// Builds the board of the puzzle of the day under its mode's rules and shows
// it as the new page, under "gaming". False, with the player told, when its
// map cannot be played (a fault of the maker; the menu stays).
bool openDailyLevel(const DailyLevel& daily, engine::TransitionKind kind = engine::TransitionKind::None,
                    float seconds = 0, bool swapSound = false);

// MODE is "arcade", "time", "dark" or "trap"; LEVEL counts from 0. Returns 0
// when the level opened, 2 when it could not (the reason is on stderr).
int openLevelAtLaunch(const std::string& mode, int level);

// A level asked for from outside the game, where a player may ask for anything
// (a page's address): the reason it does not open, or empty when it is a
// level of a mode the player has opened. Unlike --open, a locked level does
// not open.
std::string whyLevelIsNotOpen(const std::string& mode, int level);

// The guided lesson, as the main menu's guide button opens it (no child
// name), past the opening screens. Returns 0.
int openGuideAtLaunch();
