#include "screens/SplashScreen.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "flow/ScreenFlow.h"
#include "screens/LoadingScreen.h"
#include "screens/SplashLayout.h"
#include "screens/ScreenDepths.h"

namespace {
// The left part slides during the first half second, the right part during
// the second, and the emblem fades in during the second second.
constexpr float kLeftSlideEnd = 0.5f;
constexpr float kRightSlideEnd = 1.0f;

// Moves the sprite across by `step`, but never past `endX`.
void slideTowards(engine::Sprite* sprite, float step, float endX) {
    const float x = sprite->getPositionX() + step;
    sprite->setPosition(step > 0 ? std::min(x, endX) : std::max(x, endX), sprite->getPositionY());
}

void placeAt(engine::Sprite* sprite, float x) {
    if (sprite->getPositionX() != x) sprite->setPosition(x, sprite->getPositionY());
}

}  // namespace

SplashScreen* SplashScreen::create() {
    auto* layer = new (std::nothrow) SplashScreen();
    return engine::finishCreate(layer, layer && layer->init());
}

bool SplashScreen::init() {
    // Taps and keys change nothing here, so the splash takes none.
    if (!initScreen(engine::Color::white(), Input::None)) return false;
    logoTop = textureSprite("KX1.png");
    logoLeft = textureSprite("KX2.png");
    logoRight = textureSprite("KX3.png");

    const SplashLayout layout =
        splashLayout(engine::Director::getInstance().getWindowSize(), logoTop->getContentSize(),
                     logoLeft->getContentSize(), logoRight->getContentSize());
    for (engine::Sprite* part : {logoTop, logoLeft, logoRight}) part->setScale(layout.scale);
    logoTop->setPosition(layout.top);
    logoTop->setOpacity(0);
    logoLeft->setPosition(layout.leftStart);
    logoRight->setPosition(layout.rightStart);
    speedLeft = layout.speedLeft;
    speedRight = layout.speedRight;
    leftEndX = layout.leftEndX;
    rightEndX = layout.rightEndX;

    addChild(logoTop, depth::splash::kLogo, "logoTop");
    addChild(logoLeft, depth::splash::kLogo, "logoLeft");
    addChild(logoRight, depth::splash::kLogo, "logoRight");
    elapsed = 0;
    return true;
}

void SplashScreen::Update(float dt) {
    elapsed += dt;
    if (elapsed > 0) UpdateKXLogo(dt);
    preload.step();
}

void SplashScreen::UpdateKXLogo(float dt) {
    // The logo stays up, whole, until the title's pictures are in (a page
    // fetches them while it shows); the title carries on with the preload.
    if (elapsed > kSeconds && !engine::Files::getInstance().assetsArriving(kTitleAssets)) {
        showPage(LoadingScreen::create(preload), nullptr);
        return;
    }
    if (elapsed <= kLeftSlideEnd) {
        slideTowards(logoLeft, speedLeft * dt * 2, leftEndX);
        return;
    }
    placeAt(logoLeft, leftEndX);
    if (elapsed <= kRightSlideEnd) {
        slideTowards(logoRight, -speedRight * dt * 2, rightEndX);
        return;
    }
    placeAt(logoRight, rightEndX);
    topOpacity = std::min(255.0f, topOpacity + 255 * dt);
    logoTop->setOpacity(uint8_t(std::lround(topOpacity)));
}

void SplashScreen::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("elapsed", double(elapsed));
    out.fieldJson("state", state.str());
}
