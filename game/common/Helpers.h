#pragma once
// Every shared helper of the game in one include: text, files, pictures and
// touches, digit sprites.
#include "common/FileHelpers.h"
#include "common/NumberSprites.h"
#include "common/PictureHelpers.h"
#include "common/TextHelpers.h"
