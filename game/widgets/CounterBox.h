#pragma once
// A count the player keeps an eye on: an icon with a rounded box beside it and
// the number in the box. The board's top bar shows the star balance with one,
// the main menu the lives and the stars; each says how big, where and in
// front of what its counter stands, and keeps the number up to date itself.
#include <functional>
#include <string>

#include "engine/Types.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

struct CounterLook {
    const char* icon = "star.png";
    float iconHeight = 0;  // on screen
    float boxHeight = 0;   // on screen; the number is half as high
    engine::Color boxTint = engine::Color::white();
    // The drawing order of the three pieces in the layer they are added to.
    int iconDepth = 0;
    int boxDepth = 0;
    int numberDepth = 0;
};

struct CounterPieces {
    engine::Sprite* icon = nullptr;
    engine::Sprite* box = nullptr;
    engine::Label* number = nullptr;  // null when the font could not be loaded
};

// Adds the counter showing `text` to `layer`. `iconAt` gives the icon's
// centre from its size on screen; the box starts under the icon's middle and
// reaches out to the right, and the number stands in the box's middle.
CounterPieces addCounter(engine::Node* layer, const CounterLook& look,
                         const std::function<engine::Vec2(engine::Size)>& iconAt, const std::string& text);
