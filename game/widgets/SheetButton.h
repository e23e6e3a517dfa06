#pragma once
// The push buttons the game's screens are made of: two looks from the game's
// sprite sheet by picture name, sized by the push button's rule. A missing
// picture is reported once and stands in as a square, so the button can still
// be found and pressed.
#include <string>

#include "widgets/ButtonX.h"

ButtonX* sheetButton(const std::string& normal, const std::string& touched, float width, float height);
