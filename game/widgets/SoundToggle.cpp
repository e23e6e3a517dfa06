#include "widgets/SoundToggle.h"

#include "common/PictureHelpers.h"
#include "state/Database.h"
#include "widgets/ButtonX.h"
#include "widgets/SheetButton.h"

ButtonX* makeSoundToggle(float width) {
    ButtonX* toggle = sheetButton("sound_on.png", "sound_off.png", width, 0);
    toggle->setTouch(!Database::getInstance().getMusic(), false);
    // The look follows at once, not at the first update: a page turn draws
    // the arriving screen before it runs.
    toggle->Update(0);
    return toggle;
}

bool switchMusicIfLiftedOn(ButtonX* toggle, const engine::Touch& touch) {
    if (!toggle || !isTouched(touch, toggle)) return false;
    // Lifting the finger on a silenced toggle turns the music on, and back.
    const bool silenced = toggle->isTouching();
    toggle->setTouch(!silenced, true);
    Database::getInstance().setMusic(silenced);
    return true;
}
