#include "tutorial/GuideArcade.h"

#include <algorithm>
#include <new>

#include "ads/AdKit.h"
#include "board/BoardFrame.h"
#include "board/BoardPieces.h"
#include "common/Fonts.h"
#include "common/NodeBox.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "flow/ScreenFlow.h"
#include "flow/ScreenMakers.h"
#include "layout/WindowShape.h"
#include "rules/SpeechBubbleFit.h"

namespace {

using guide::Effect;

// Row 0 at the top: candies along the top row and down both sides, two bricks
// in the middle column, the boy bottom left and the girl bottom right.
const LevelRows kGuideMap = {
    {MapCandy, MapCandy, MapCandy},
    {MapCandy, MapBrick, MapCandy},
    {MapPerson, MapBrick, MapPerson},
};

// The board stands at a third of the window, no buttons beside it.
constexpr board::BoardPlacement kGuidePlacement{.centreFraction = 1.0f / 3, .buttonColumn = false,
                                                .ridersOnTopBar = false};
// Held upright the board spans the width, high enough to leave the cat and
// its bubble a band below.
constexpr board::BoardPlacement kUprightGuidePlacement{.centreFraction = 0.5f, .buttonColumn = false,
                                                      .centreYFraction = 0.64f, .ridersOnTopBar = false};

constexpr const char* kTouchBeganSound = "Audio/button_release.wav";
constexpr const char* kTouchEndedSound = "Audio/button_pressed.wav";
constexpr const char* kCountSound = "Audio/count.wav";
constexpr const char* kFont = fonts::kMarker;

// The lesson's own sizes of the bubble, its text and the guide button's
// picture, on a window with a 720-pixel short side.
constexpr float kBubbleScale = 0.35f;
constexpr float kTextSize = 37.5f;
constexpr float kIconScale = 0.5f;

// What is not yet talked about is dimmed and greyed.
constexpr uint8_t kDimmedOpacity = 100;
constexpr engine::Color kGrey(166, 166, 166);

// Circles: 0 on the boy, 1 on the girl, then one per candy in reading order.
constexpr std::size_t kBoyCircle = 0;
constexpr std::size_t kGirlCircle = 1;
constexpr std::size_t kFirstCandyCircle = 2;
// Degrees a second; the circles of candies 0 and 2 turn the other way.
constexpr float kTurnSpeed = 60;

// One leg of the hand's demonstration.
constexpr float kHandLegSeconds = 0.3f;
// The boy stands still until the hand has shown the way: he walks from step 5 on.
constexpr int kLastStepBeforeTheWalk = 4;

bool turnsBackwards(std::size_t circle) {
    return circle == kFirstCandyCircle + guide::kCandy0 || circle == kFirstCandyCircle + guide::kCandy2;
}

}  // namespace

// --- creation ---------------------------------------------------------------------------

GuideArcade::GuideArcade() = default;
GuideArcade::~GuideArcade() = default;

GuideArcade* GuideArcade::create() {
    auto* layer = new (std::nothrow) GuideArcade();
    return engine::finishCreate(layer, layer && layer->init());
}

bool GuideArcade::init() {
    if (!initScreen()) return false;
    guideStep = 0;
    MapInit();
    UnHighLightAll();
    setAnalyticsScreenName("Guide");
    return true;
}

void GuideArcade::MapInit() {
    levelMap = kGuideMap;
    addBoardBackground(this, engine::Director::getInstance().getWindowSize());
    createBoard();
}

// --- the board ----------------------------------------------------------------------------

void GuideArcade::createBoard() {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    layout = board::computeBoardLayout(win.width, win.height, int(levelMap.size()), int(levelMap.front().size()),
                                       win.height > win.width ? kUprightGuidePlacement : kGuidePlacement);
    const FrameBars bars = addFrameBars(this, layout);
    addFrameTies(this, bars);
    addHangingRopes(this, bars, win.height);
    const engine::Sprite* cat = addBaseAndCat(this, bars, win.width, layout.layoutHeight,
                                              win.height > win.width ? CatStand::UnderFrame : CatStand::BesideFrame);
    buildBubble(cat);
    placeTiles();
    buildCircles();

    hand = sheetSprite("hand.png");
    hand->setScale(0);
    const engine::Sprite* boyHead = boyWalk.head();
    hand->setPosition(boyHead->getPositionX(), boyHead->getPositionY() - boxHeight(boyHead) / 2);
    addChild(hand, 9);
}

void GuideArcade::buildBubble(const engine::Sprite* cat) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const layout::WindowShape shape{win.width, win.height};
    // As large against the short side as on a 720-pixel-high window.
    const float size = shape.scaled(1);
    engine::Sprite* bubble = sheetSprite("bubble.png");
    bubble->setScale(kBubbleScale * size);
    // Centred on the cat's upper right corner, moved left where that would
    // put it over the window's right edge (a 4:3 tablet); held upright, in
    // the band left of the cat. What still overhangs, the fit below takes in.
    engine::Vec2 corner(cat->getPositionX() + boxWidth(cat) / 2, cat->getPositionY() + boxHeight(cat) / 2);
    if (shape.upright()) corner = {(cat->getPositionX() - boxWidth(cat) / 2) / 2, cat->getPositionY() + boxHeight(cat) / 4};
    corner.x = layout::keepInside(corner, bubble->getBoundingBox().size, shape).x;

    bubbleText = engine::Label::createWithTTF(guide::kOpeningText, kFont, kTextSize * size, engine::Size(0, 0),
                                              engine::TextHAlign::Center, engine::TextVAlign::Center);
    bubbleText->setTextColor(engine::Color::black());
    // The bubble is sized once for the largest of all its texts, so it keeps
    // one size through the lesson. Measuring needs no drawing.
    engine::Size largest = bubbleText->getContentSize();
    for (const guide::GuideStep& step : guide::guideScript()) {
        if (!step.text) continue;
        bubbleText->setString(step.text);
        largest.width = std::max(largest.width, bubbleText->getContentSize().width);
        largest.height = std::max(largest.height, bubbleText->getContentSize().height);
    }
    bubbleText->setString(guide::kOpeningText);

    const float bubbleScale = board::fitSpeechBubble(win, corner, bubble->getBoundingBox().size, largest);
    bubble->setScale(kBubbleScale * size * bubbleScale);
    bubble->setPosition(corner);
    addChild(bubble, 7, "bubble");
    bubbleText->setScale(bubbleScale);
    bubbleText->setPosition(corner);
    addChild(bubbleText, 8, "guideText");

    guideIcon = sheetSprite("guide_on.png");
    guideIcon->setScale(kIconScale * size * bubbleScale);
    guideIcon->setPosition(bubbleText->getPositionX(),
                           bubbleText->getPositionY() - boxHeight(bubbleText) / 10 - boxHeight(guideIcon) / 2);
    guideIcon->setVisible(false);
    addChild(guideIcon, 9);
}

void GuideArcade::placeTiles() {
    const float side = layout.tileSide;
    for (int i = 0; i < int(levelMap.size()); ++i)
        for (int j = 0; j < int(levelMap[i].size()); ++j) {
            const MapEntry entry = makeArcadeEntry(levelMap[i][j], boyWalk.head() != nullptr);
            if (!entry.tile) continue;
            Cell* tile = boardTiles.place(this, entry, side, layout.tileCentre(i, j));
            const engine::Vec2 centre = tile->getPosition();
            if (entry.start) {
                tile->setPassed(true);
                boyWalk.place(this, centre, side);
                path.begin(centre);
            }
            if (entry.finish) girlHead = addGirlHead(this, centre, side);
        }
}

void GuideArcade::buildCircles() {
    const engine::Sprite* boyHead = boyWalk.head();
    const float boyHeight = boxHeight(boyHead);
    const auto addCircle = [this](engine::Vec2 at, float height) {
        engine::Sprite* circle = sheetSprite("circle.png");
        circle->setScale(0, height / circle->getContentSize().height);
        circle->setPosition(at);
        circles.pushBack(circle);
        addChild(circle, 9);
    };
    addCircle(boyHead->getPosition(), 1.5f * boyHeight);
    addCircle(girlHead->getPosition(), 1.5f * boyHeight);
    for (engine::Sprite* candy : getCandies()) addCircle(candy->getPosition(), 1.1f * boyHeight);
}

void GuideArcade::UnHighLightAll() {
    std::vector<engine::Sprite*> all{boyWalk.head(), girlHead};
    all.insert(all.end(), getCandies().begin(), getCandies().end());
    for (engine::Sprite* sprite : all) {
        sprite->setOpacity(kDimmedOpacity);
        sprite->setColor(kGrey);
    }
}

// --- the lesson ------------------------------------------------------------------------------

void GuideArcade::advance() {
    const std::vector<guide::GuideStep>& script = guide::guideScript();
    if (guideStep >= int(script.size())) return;
    const guide::GuideStep& step = script[std::size_t(guideStep)];
    ++guideStep;
    if (step.text) bubbleText->setString(step.text);
    for (Effect effect : step.effects) apply(effect, step.target);
}

void GuideArcade::apply(Effect effect, guide::Target target) {
    switch (effect) {
        case Effect::LightBoy: light(boyWalk.head()); break;
        case Effect::LightGirl: light(girlHead); break;
        case Effect::LightCandies:
            for (std::size_t k = 0; k < getCandies().size(); ++k) {
                light(getCandies()[k]);
                showCircle(kFirstCandyCircle + k);
                engine::Audio::getInstance().playEffect(kCountSound);
            }
            break;
        case Effect::ShowBoyCircle: showCircle(kBoyCircle); break;
        case Effect::HideBoyCircle: hideCircle(kBoyCircle); break;
        case Effect::ShowGirlCircle: showCircle(kGirlCircle); break;
        case Effect::HideGirlCircle: hideCircle(kGirlCircle); break;
        case Effect::HideCandyCircles:
            for (std::size_t k = kFirstCandyCircle; k < circles.size(); ++k) hideCircle(k);
            break;
        case Effect::StartHand: startHand(); break;
        case Effect::StopHand: stopHand(); break;
        case Effect::QueueTarget:
            if (const engine::Sprite* reached = targetSprite(target)) {
                path.extend(reached->getPosition());
                boardTiles.showPath(path, this);
            }
            break;
        case Effect::ShowGuideIcon: guideIcon->setVisible(true); break;
        case Effect::HideGuideIcon: guideIcon->setVisible(false); break;
        case Effect::SwapSound: engine::Audio::getInstance().playEffect(kSwapSound); break;
        case Effect::CountSound: engine::Audio::getInstance().playEffect(kCountSound); break;
        case Effect::OpenMainMenu: screenMakers().showMainMenu(engine::TransitionKind::None, 0, false); break;
    }
}

engine::Sprite* GuideArcade::targetSprite(guide::Target target) const {
    if (target == guide::kGirl) return girlHead;
    if (target >= 0 && std::size_t(target) < getCandies().size()) return getCandies()[std::size_t(target)];
    return nullptr;
}

void GuideArcade::light(engine::Sprite* sprite) {
    sprite->setOpacity(255);
    sprite->setColor(engine::Color::white());
}

void GuideArcade::showCircle(std::size_t index) {
    if (index < circles.size()) circles[index]->setScaleX(circles[index]->getScaleY());
}

void GuideArcade::hideCircle(std::size_t index) {
    if (index < circles.size()) circles[index]->setScaleX(0);
}

void GuideArcade::startHand() {
    // The hand's fingertip, at the top of the picture, points at the centre of
    // each tile of the path in turn; then the hand jumps back to the boy.
    const engine::Sprite* boyHead = boyWalk.head();
    const engine::Vec2 at = boyHead->getPosition();
    const float w = boxWidth(boyHead), h = boxHeight(boyHead);
    hand->setScale(w / hand->getContentSize().width);
    const engine::Vec2 legs[] = {
        {at.x, at.y + h / 2},         {at.x, at.y + 1.5f * h},     {at.x + w, at.y + 1.5f * h},
        {at.x + 2 * w, at.y + 1.5f * h}, {at.x + 2 * w, at.y + h / 2}, {at.x + 2 * w, at.y - h / 2},
    };
    std::vector<engine::Action*> moves;
    for (engine::Vec2 leg : legs) moves.push_back(engine::MoveTo::create(kHandLegSeconds, leg));
    moves.push_back(engine::MoveTo::create(0, {at.x, at.y - h / 2}));
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(moves)));
}

void GuideArcade::stopHand() {
    hand->setScale(0);
    hand->stopAllActions();
}

// --- touches and keys ---------------------------------------------------------------------------

bool GuideArcade::onTouchBegan(const engine::Touch& touch) {
    engine::Audio::getInstance().playEffect(kTouchBeganSound);
    TouchCellControl(touch);
    return true;
}

void GuideArcade::onTouchMoved(const engine::Touch& touch) {
    TouchCellControl(touch);
}

void GuideArcade::onTouchEnded(const engine::Touch& touch) {
    (void)touch;
    engine::Audio::getInstance().playEffect(kTouchEndedSound);
    const std::vector<guide::GuideStep>& script = guide::guideScript();
    if (guideStep < int(script.size()) && script[std::size_t(guideStep)].advancedBy == guide::Advance::Tap)
        advance();
}

void GuideArcade::TouchCellControl(const engine::Touch& touch) {
    // The order of the script is the only rule: only the next tile of the path counts.
    const std::vector<guide::GuideStep>& script = guide::guideScript();
    if (guideStep >= int(script.size())) return;
    const guide::GuideStep& step = script[std::size_t(guideStep)];
    if (step.advancedBy == guide::Advance::Touch && isTouched(touch, targetSprite(step.target))) advance();
}

void GuideArcade::onKeyReleased(int keyCode) {
    // The lesson can be left at any step.
    if (keyCode == engine::KEY_BACK) screenMakers().showMainMenu(engine::TransitionKind::PageTurnForward, 0.5f, true);
}

// --- a frame of the lesson -------------------------------------------------------------------------

void GuideArcade::Update(float dt) {
    turnCircles(dt);
    if (guideStep > kLastStepBeforeTheWalk) walkBoy();
}

void GuideArcade::turnCircles(float dt) {
    for (std::size_t k = 0; k < circles.size(); ++k) {
        const float turn = turnsBackwards(k) ? -kTurnSpeed * dt : kTurnSpeed * dt;
        circles[k]->setRotation(circles[k]->getRotation() + turn);
    }
}

void GuideArcade::walkBoy() {
    if (boyWalk.walking()) return;
    if (!boySetOff) {
        // He sets off by stepping onto his own tile, the first tile of his walk.
        boySetOff = true;
        boyWalk.stepOnTheSpot();
        return;
    }
    boyWalk.eatCandy(this, boardTiles, BoyWalk::Eating::Vanish);
    if (!boyWalk.atHeadOf(path))
        boyWalk.walkOn(boardTiles, path);
    else
        showArrival();
}

std::vector<engine::Vec2> GuideArcade::getWalkQueue() const {
    if (!boySetOff) return path.points();
    return boyWalk.stepsAhead(path);
}

void GuideArcade::showArrival() {
    engine::Sprite* boyHead = boyWalk.head();
    if (arrivalShown || boyHead->getPosition() != girlHead->getPosition()) return;
    arrivalShown = true;
    boyHead->setScale(0);
    girlHead->setScale(0);
    engine::Label* adult = engine::Label::createWithTTF("18+", kFont, 50);
    engine::Label* child = engine::Label::createWithTTF("not for child", kFont, 20);
    adult->setPosition(girlHead->getPosition());
    child->setPosition(adult->getPositionX(), adult->getPositionY() - boxHeight(adult) / 2);
    for (engine::Label* caption : {adult, child}) {
        caption->setTextColor(kArrivalCaptionColour);
        addChild(caption, 9);
    }
}

// --- dump -----------------------------------------------------------------------------------------------

void GuideArcade::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("guideStep", guideStep);
    out.fieldJson("state", state.str());
}
