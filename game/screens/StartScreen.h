#pragma once
// The main menu: the four modes as the edge tiles of a framed 3 x 3 block,
// the lives with their countdown and the add-life button, the star balance,
// the sound toggle and the guide button. Every way into it adds it under the
// child name "start", where the ad manager and the waiting overlay find it.
#include "app/ScreenLayer.h"
#include "engine/Director.h"

class StartScreen : public ScreenLayer {
public:
    static StartScreen* create();
    // The main menu as the new page, under "start".
    static void show(engine::TransitionKind kind = engine::TransitionKind::None, float seconds = 0,
                     bool swapSound = false);

    std::string typeName() const override { return "StartScreen"; }

protected:
    StartScreen() = default;
    bool init() override;
};
