/*
 * Builds one page of the demo as a layer in its own scene: backdrop, tiles, title, walker and
 * fire, sized as fractions of the window. The page number picks the backdrop, shifts the candy
 * colours and selects the transition to the next page. Each page ends by scheduling its successor,
 * so the chain goes on without an outside driver. Pictures and fonts are looked for among the
 * assets, with plain squares, a system font and a hand-set particle effect in their place when
 * they are absent.
 */
#include "app/DemoScene.h"

#include <array>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

using engine::Color;
using engine::Size;
using engine::Vec2;

namespace {

// Each page arrives through the next kind of transition.
constexpr std::array kTransitions = {
    engine::TransitionKind::PageTurnForward, engine::TransitionKind::TurnOffTiles,
    engine::TransitionKind::SlideInFromLeft, engine::TransitionKind::RotateAndZoom,
    engine::TransitionKind::FlipAboutVerticalAxis, engine::TransitionKind::PageTurnBackward,
};
constexpr float kTransitionSeconds = 1.0f;

// Before the assets are built the demo still shows something: plain colours and a system font.
constexpr const char* kSheet = "TP/TP.plist";
constexpr const char* kTitleFont = "fonts/Marker Felt.ttf";
// An absolute path outside the asset folders; the caption uses it directly, and the title only
// when its own font is missing.
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr std::array kBackdrops = {Color(255, 214, 224), Color(206, 240, 222), Color(255, 236, 196)};
// Entry i stands in for the frame "Candy" followed by i + 1, so the order here has to match the
// sheet's numbering.
constexpr std::array kCandyColours = {Color(239, 83, 120), Color(255, 176, 59), Color(120, 196, 92),
                                      Color(86, 160, 230)};
constexpr Color kTileColour(250, 246, 238);
constexpr Color kBrickColour(176, 104, 74);

bool sheetLoaded() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    // Asked for every square, so a sheet already loaded is answered at once and the file is read
    // at the first need only.
    if (frames.isSheetLoaded(kSheet)) return true;
    return engine::Files::getInstance().isFileExist(kSheet) && frames.addSpriteFramesWithFile(kSheet);
}

// A square picture of the given side centred on its position: the sheet's frame
// when the sheet has it, otherwise a plain square of the fallback colour.
engine::Node* makeSquare(const std::string& frameName, Color fallback, float side) {
    if (sheetLoaded()) {
        if (auto* sprite = engine::Sprite::createWithSpriteFrameName(frameName)) {
            const Size size = sprite->getContentSize();
            // Each axis is scaled by itself, so the result is always side by side: a frame of 80
            // by 40 at side 40 gets the scales 0.5 and 1. The check keeps an empty frame from
            // dividing by zero.
            if (size.width > 0 && size.height > 0) sprite->setScale(side / size.width, side / size.height);
            return sprite;
        }
    }
    auto* square = engine::ColorLayer::create(fallback, side, side);
    square->setAnchorPoint({0.5f, 0.5f});
    return square;
}

std::string fontFile(const char* asset) {
    return engine::Files::getInstance().isFileExist(asset) ? asset : kFallbackFont;
}

}  // namespace

engine::Scene* DemoScene::createScene(int page) {
    auto* scene = engine::Scene::create();
    scene->addChild(DemoScene::create(page), 0, "demo");
    return scene;
}

DemoScene* DemoScene::create(int page) {
    auto* layer = new (std::nothrow) DemoScene();
    if (layer && layer->initWithPage(page)) {
        // The layer is handed out autoreleased, so the caller has to give it a parent, as
        // createScene does, rather than delete it. When the setup fails it was never autoreleased
        // and is deleted here.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool DemoScene::initWithPage(int page) {
    if (!Layer::init()) return false;
    // Set before the calls below, because the tiles, the caption and the next transition are
    // worked out from it.
    page_ = page;
    const Size window = engine::Director::getInstance().getWindowSize();

    // The remainder repeats the three backdrops: page 4 takes entry 1, the green one.
    const Color backdrop = kBackdrops[static_cast<std::size_t>(page) % kBackdrops.size()];
    addChild(engine::ColorLayer::create(backdrop, window.width, window.height), -1, "backdrop");
    addTiles(window);
    addTitle(window);
    addWalker(window);
    addFireTrail(window);
    scheduleNextPage();
    return true;
}

void DemoScene::addTiles(Size window) {
    // A small board: a row of bricks in the middle, candies everywhere else.
    constexpr int kColumns = 7, kRows = 3;
    const float side = window.height * 0.12f;
    const float gap = side * 0.12f;
    // Centres the row of tile middles: from first to last there are kColumns - 1 steps of side +
    // gap. In a window of 960 by 540 a step is about 72.6, so the first middle lies near x 262 and
    // the last near 698.
    const Vec2 origin(window.width / 2 - (kColumns - 1) * (side + gap) / 2, window.height * 0.30f);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 at(origin.x + column * (side + gap), origin.y + row * (side + gap));
            // Two cells of the middle row are bricks, and they get no candy; the other 19 cells
            // do.
            const bool brick = row == 1 && (column == 2 || column == 4);
            auto* tile = makeSquare(brick ? "Block1.png" : "Normal1.png", brick ? kBrickColour : kTileColour, side);
            tile->setPosition(at);
            addChild(tile, 0);
            if (brick) continue;
            // Counts the cells row by row and adds the page, so each new page moves every candy on
            // by one colour. Row 1, column 3 on page 0 gives 10 % 4 = 2, which is Candy3.png.
            const auto colour = static_cast<std::size_t>(row * kColumns + column + page_) % kCandyColours.size();
            auto* candy = makeSquare("Candy" + std::to_string(colour + 1) + ".png", kCandyColours[colour],
                                     side * 0.55f);
            candy->setPosition(at);
            addChild(candy, 1);
        }
    }
}

void DemoScene::addTitle(Size window) {
    auto* title = engine::Label::createWithTTF("Sugar Trail", fontFile(kTitleFont), window.height * 0.12f);
    title->setTextColor(Color(200, 40, 90));
    title->enableShadow(Color(90, 20, 40, 150), Size(3, -3));
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(window.width / 2, window.height * 0.84f);
    addChild(title, 2, "title");

    // Page n was brought in by page n - 1, whose scheduleNextPage used entry (n - 1) % 6, so the
    // same sum names it here: page 7 names entry 0. Page 0 had no transition and shows the game's
    // rule instead.
    const std::string arrived =
        page_ == 0 ? "draw one path through every candy"
                   : std::string("arrived by ") +
                         engine::transitionName(kTransitions[static_cast<std::size_t>(page_ - 1) % kTransitions.size()]);
    auto* caption = engine::Label::createWithTTF(arrived, kFallbackFont, window.height * 0.05f);
    caption->setTextColor(Color(70, 50, 60));
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(window.width / 2, window.height * 0.70f);
    addChild(caption, 2, "caption");
}

void DemoScene::addWalker(Size window) {
    // The boy walks to the girl and back along the bottom of the page, for ever.
    const float side = window.height * 0.14f;
    const Vec2 left(window.width * 0.12f, window.height * 0.12f);
    const Vec2 right(window.width * 0.88f, window.height * 0.12f);

    auto* girl = makeSquare("head_girl1.png", Color(236, 90, 150), side);
    girl->setPosition(right);
    addChild(girl, 2, "girl");

    auto* walker = makeSquare("head_boy.png", Color(70, 120, 220), side);
    walker->setPosition(left);
    addChild(walker, 3, "walker");
    // Both moves go to fixed points and the second ends where the walker starts, so the repeat
    // shows no jump. The first stops one side short of the girl, leaving the two heads next to
    // each other instead of overlapping.
    walker->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveTo::create(2.0f, right - Vec2(side, 0)),
        engine::MoveTo::create(2.0f, left),
    })));
}

void DemoScene::addFireTrail(Size window) {
    engine::ParticleSystem* fire = nullptr;
    if (engine::Files::getInstance().isFileExist("FireParticle.plist"))
        fire = engine::ParticleSystem::create("FireParticle.plist");
    // Catches a particle file that is there but gives no system as well as one that is missing.
    if (!fire) {
        fire = engine::ParticleSystem::createExplosion();
        fire->setDuration(-1);
        // Room to spare: 80 particles a second living at most 0.8 + 0.3 seconds make about 88 at
        // once, so the limit of 120 does not hold back the emission.
        fire->setTotalParticles(120);
        fire->setEmissionRate(80);
        fire->setLife(0.8f);
        fire->setLifeVar(0.3f);
        fire->setSpeed(70);
        fire->setSpeedVar(25);
        fire->setStartColor(Color(255, 200, 60, 255));
        fire->setEndColor(Color(230, 40, 20, 0));
        fire->setStartSize(18);
        fire->setStartSizeVar(6);
        fire->setEndSize(4);
    }
    fire->setPosition(window.width * 0.85f, window.height * 0.84f);  // beside the title until touched
    addChild(fire, 4, "particle");

    // The fire follows the finger (the mouse on a desktop).
    auto* listener = engine::TouchListener::create();
    // The handlers keep a bare pointer to the fire, which is good while the fire remains a child
    // of this layer. Code that removes the fire earlier must remove the listener too.
    listener->onTouchBegan = [fire](const engine::Touch& touch) {
        fire->resetSystem();
        fire->setPosition(touch.getLocation());
        return true;
    };
    listener->onTouchMoved = [fire](const engine::Touch& touch) { fire->setPosition(touch.getLocation()); };
    listener->onTouchEnded = [](const engine::Touch&) {};
    addTouchListener(listener);
}

void DemoScene::scheduleNextPage() {
    // The page number keeps growing; the remainders taken wherever it is used bring it back into
    // the tables.
    const int next = page_ + 1;
    const auto kind = kTransitions[static_cast<std::size_t>(page_) % kTransitions.size()];
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kPageSeconds),
        engine::CallFunc::create([next, kind] {
            // The next scene is built only when the delay is over. The function holds copies of
            // the number and the kind and does not touch this layer, which is being replaced.
            engine::Director::getInstance().replaceScene(DemoScene::createScene(next), kind, kTransitionSeconds);
        }),
    }));
}
