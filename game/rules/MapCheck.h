#pragma once
// Whether a level map can be played at all: a first row to measure the board
// by, a start and a finish. A missing or broken level file fails this and is
// never built.
#include "rules/LevelMap.h"

bool isPlayableLevelMap(const LevelRows& rows);
