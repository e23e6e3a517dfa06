#pragma once
// The maker of each mode's game layer, kept apart from the mode table so that
// the table stays plain data the level tools link without the board.
#include "rules/GameModes.h"

class GamingLayer;

// A fresh game layer of the mode, before MapInit.
GamingLayer* createGameLayer(const GameMode& mode);
