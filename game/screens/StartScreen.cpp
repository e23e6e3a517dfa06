#include "screens/StartScreen.h"

#include <new>

#include "app/ScreenFlow.h"
#include "screens/ScreenPieces.h"

StartScreen* StartScreen::create() {
    auto* layer = new (std::nothrow) StartScreen();
    return engine::finishCreate(layer, layer && layer->init());
}

void StartScreen::show(engine::TransitionKind kind, float seconds, bool swapSound) {
    showPage(create(), ChildName::kStart, kind, seconds, swapSound);
}

bool StartScreen::init() {
    if (!initScreen()) return false;
    addBackground(this);
    return true;
}
