#pragma once
// The music toggle of the main menu and the board: a two-look button whose
// touched look means the music is off, as the player's record says.
#include "engine/Input.h"

class ButtonX;

// A toggle `width` wide showing the record's music setting; the screen places and adds it.
ButtonX* makeSoundToggle(float width);
// The finger lifted on the toggle, wherever the touch began: the music and
// the toggle's look switch, and true is answered; false for a touch that
// ended elsewhere.
bool switchMusicIfLiftedOn(ButtonX* toggle, const engine::Touch& touch);
