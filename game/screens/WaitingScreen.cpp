/*
 * Shows a turning circle over a paused screen while an ad is awaited, and ends the wait itself if
 * it lasts too long. showAdOver asks for the ad, adds the overlay and pauses the screen; Update
 * then turns the circle and watches the limit.
 */
#include "screens/WaitingScreen.h"

#include <new>

#include "ads/AdKit.h"
#include "ads/AdManager.h"
#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Utils.h"
#include "flow/ScreenFlow.h"
#include "screens/ScreenPieces.h"
#include "screens/ScreenDepths.h"

namespace {
// 20 seconds of turning.
constexpr float kGiveUpAngle = 1200;
}  // namespace

WaitingScreen* WaitingScreen::create() {
    // A failed allocation gives null here, and the check below keeps init from being called on it.
    auto* layer = new (std::nothrow) WaitingScreen();
    return engine::finishCreate(layer, layer && layer->init());
}

void WaitingScreen::showAdOver(engine::Node* screen) {
    showFullScreenAd();
    addOverlay(create(), 1, ChildName::kWaiting);
    screen->pause();
}

bool WaitingScreen::init() {
    // No touches or keys of its own: the screen beneath is paused and gets none either.
    if (!initScreen(std::nullopt, Input::None)) return false;
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    addDimmer(this);
    angle = 0;
    circle = sheetSprite("circle.png");
    circle->setPosition(win.width / 2, win.height / 2);
    addChild(circle, depth::waiting::kCircle, "circle");
    return true;
}

void WaitingScreen::Update(float dt) {
    // Scaling by dt ties the angle to time, not to frames: 60 degrees a second reach 1200 after 20
    // seconds.
    angle += kDegreesTurnedPerSecond * dt;
    circle->setRotation(angle);
    if (angle < kGiveUpAngle) return;
    // The overlay keeps no pointer to the screen it covers, so the ad manager's current screen
    // decides which child name to resume.
    switch (AdManager::getInstance().getScreen()) {
        case AdManager::kStartScreen:
            engine::messageBox("Check internet connection and try again. Thank you.", "Info");
            resumeScreen(ChildName::kStart);
            break;
        case AdManager::kResultScreen:
            engine::messageBox("Check internet connection for help us please. Thank you.", "Info");
            resumeScreen(ChildName::kResult);
            break;
        default:
            break;
    }
    // Comes last, so no member is used after the overlay is removed.
    removeOverlay(this);
}

void WaitingScreen::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("angle", double(angle));
    out.fieldJson("state", state.str());
}
