#include "screens/StartScreen.h"

#include <chrono>
#include <new>

#include "ads/AdKit.h"
#include "ads/AdManager.h"
#include "common/Fonts.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "common/TextHelpers.h"
#include "engine/Audio.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Utils.h"
#include "flow/ScreenFlow.h"
#include "layout/WindowShape.h"
#include "screens/DailyPuzzleAhead.h"
#include "screens/DailyPuzzleWait.h"
#include "screens/MenuFrame.h"
#include "screens/ScreenDepths.h"
#include "screens/ScreenPieces.h"
#include "screens/SelectLevelScreen.h"
#include "screens/WaitingScreen.h"
#include "state/Database.h"
#include "tutorial/GuideArcade.h"
#include "widgets/ButtonX.h"
#include "widgets/CounterBox.h"
#include "widgets/SheetButton.h"
#include "widgets/SoundToggle.h"

namespace {

constexpr const char* kModeFont = fonts::kRounded;
constexpr const char* kNotifySound = "Audio/sound_notify.wav";
// The share of a menu frame that goes to making today's puzzle ahead.
constexpr std::chrono::microseconds kDailyWorkPerFrame{2000};
constexpr int kBannerPosition = 0;

// A place in the block: column -1, 0 or +1 from the middle, row centre in tile sides up.
struct BlockCell {
    float column, row;
};

// Each mode's tile in the block, the candy drawn on it and the font size of
// its name as a share of the tile side.
struct ModeTileLook {
    ModeId mode;
    BlockCell cell;
    const char* candy;
    float fontShare;
};
constexpr ModeTileLook kModeTiles[] = {
    {ModeId::Arcade, {0, 3.5f}, "Candy1.png", 1 / 4.0f},
    {ModeId::Time, {0, 1.5f}, "Candy2.png", 1 / 3.0f},
    {ModeId::Dark, {-1, 2.5f}, "Candy3.png", 1 / 4.0f},
    {ModeId::Trap, {1, 2.5f}, "Candy4.png", 1 / 4.0f},
};
// The five bricks fill the corners and the middle, in the order they are made.
constexpr BlockCell kBrickCells[] = {{-1, 3.5f}, {1, 3.5f}, {0, 2.5f}, {-1, 1.5f}, {1, 1.5f}};

engine::Vec2 centreOf(BlockCell cell, const layout::MenuLayout& l) { return l.blockCentre(cell.column, cell.row); }

// The lives (`counter` 0) or the stars (1) in a light box at the top left,
// in front of the menu's background.
CounterPieces addMenuCounter(engine::Node* layer, const layout::MenuLayout& menu, int counter, const char* icon,
                             const std::string& text) {
    CounterLook look;
    look.icon = icon;
    look.iconHeight = menu.counterIconHeight;
    look.boxHeight = 0.08f * menu.shortSide;
    look.iconDepth = depth::menu::kCounterIcon;
    look.boxDepth = depth::menu::kCounterBox;
    look.numberDepth = depth::menu::kCounterNumber;
    const auto iconAt = [&](engine::Size size) { return menu.counterIconAt(counter, size.height); };
    return addCounter(layer, look, iconAt, text);
}

}  // namespace

// --- the mode buttons by mode -------------------------------------------------------------------

template <class Screen>
auto& StartScreen::modeButtonOf(Screen& screen, ModeId mode) {
    switch (mode) {
        case ModeId::Arcade: return screen.buttonArcade;
        case ModeId::Time: return screen.buttonTime;
        case ModeId::Dark: return screen.buttonDark;
        case ModeId::Trap: break;
    }
    return screen.buttonTrap;
}

template <class Screen>
auto& StartScreen::modeCandyOf(Screen& screen, ModeId mode) {
    switch (mode) {
        case ModeId::Arcade: return screen.candyArcade;
        case ModeId::Time: return screen.candyTime;
        case ModeId::Dark: return screen.candyDark;
        case ModeId::Trap: break;
    }
    return screen.candyTrap;
}

StartScreen* StartScreen::create() {
    auto* layer = new (std::nothrow) StartScreen();
    return engine::finishCreate(layer, layer && layer->init());
}

void StartScreen::show(engine::TransitionKind kind, float seconds, bool swapSound) {
    showPage(create(), ChildName::kStart, kind, seconds, swapSound);
}

bool StartScreen::init() {
    if (!initScreen()) return false;
    // A full-screen ad closed from now on gives this menu's life.
    AdManager::getInstance().setScreen(AdManager::kStartScreen);
    modePath.clear();
    addTouchParticle();
    ButtonInit();
    addBackground(this);
    const layout::MenuLayout menu = menuLayoutForWindow();
    addMenuFrame(this, menu);

    Database& record = Database::getInstance();
    if (record.getLife() == 0) engine::messageBox("Watch video to get life.", "Info");
    addCounters();
    addTopBarButtons(menu);
    addDailyButton(menu);

    showBannerAd(kBannerPosition);
    setAnalyticsScreenName("Main menu");
    return true;
}

void StartScreen::addTouchParticle() {
    engine::Files::getInstance().addSearchPath("Particles");
    addTouchTrail(this);
}

void StartScreen::ButtonInit() {
    const layout::MenuLayout menu = menuLayoutForWindow();
    const float s = menu.tileSide;

    // Each mode button stands on a floor tile of its own, picked at random.
    for (const ModeTileLook& look : kModeTiles) {
        ButtonX* button = ButtonX::createWithSpriteFrame(sheetFrame(getRandomNormalCell(1, 8)), s, s);
        givePlaceholderSize(button);
        button->setPosition(centreOf(look.cell, menu));
        addChild(button, depth::menu::kModeTiles, gameMode(look.mode).key);
        modeButtonOf(*this, look.mode) = button;
    }
    bricks.clear();
    for (const BlockCell& cell : kBrickCells) {
        engine::Sprite* brick = sheetSprite(getRandomBlockCell(1, 2));
        scaleContentTo(brick, s, s);
        brick->setPosition(centreOf(cell, menu));
        addChild(brick, depth::menu::kBricks);
        bricks.pushBack(brick);
    }
    for (const ModeTileLook& look : kModeTiles) {
        const engine::Vec2 at = centreOf(look.cell, menu);
        engine::Sprite* candy = sheetSprite(look.candy);
        scaleContentTo(candy, 0.6f * s, 0.6f * s);
        candy->setPosition(at.x, at.y - 0.7f * s / 6);
        addChild(candy, depth::menu::kModeCandies);
        modeCandyOf(*this, look.mode) = candy;

        // The name above the candy, 0.3 of a tile high whatever its font size.
        if (engine::Label* name = engine::Label::createWithTTF(gameMode(look.mode).caption, kModeFont,
                                                               look.fontShare * s)) {
            name->setTextColor(engine::Color::black());
            name->setScale(0.9f * s / (3 * name->getBoundingBox().size.height));
            name->setPosition(at.x, at.y + s / 3);
            addChild(name, depth::menu::kModeNames);
        }
    }

    // Asked in this order while the finger moves; no two of them overlap.
    fingerButtons.clear();
    for (ButtonX* button : {buttonArcade, buttonTime, buttonTrap, buttonDark}) fingerButtons.add(button);
}

void StartScreen::addCounters() {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const float H = layout::WindowShape{win.width, win.height}.shortSide();
    Database& record = Database::getInstance();
    const layout::MenuLayout menu = menuLayoutForWindow();
    const CounterPieces lives = addMenuCounter(this, menu, 0, "head_boy.png", integer2string(record.getLife()));
    lifeLabel = lives.number;

    buttonAddLife = sheetButton("add.png", "add_.png", 0.09f * H, 0.09f * H);
    const engine::Size lifeBoxSize = lives.box->getBoundingBox().size;
    const float addWidth = buttonAddLife->getBoundingBox().size.width;
    buttonAddLife->setPosition(lives.box->getPositionX() + lifeBoxSize.width / 2 + addWidth / 2,
                               lives.box->getPositionY());
    addChild(buttonAddLife, depth::menu::kAddLife);

    moneyLabel = addMenuCounter(this, menu, 1, "star.png", integer2string(record.getMoney())).number;
}

void StartScreen::addTopBarButtons(const layout::MenuLayout& menu) {
    const float g = menu.smallButtonWidth;

    buttonGuide = sheetButton("guide_on.png", "guide_off.png", g, 0);
    buttonGuide->setPosition(menu.guide);
    addChild(buttonGuide, depth::menu::kBarButtons, "help");

    // Touched means music off.
    buttonSound = makeSoundToggle(g);
    buttonSound->setPosition(menu.sound);
    addChild(buttonSound, depth::menu::kBarButtons, "sound");

    fingerButtons.add(buttonGuide);
    fingerButtons.add(buttonAddLife);
}

void StartScreen::addDailyButton(const layout::MenuLayout& menu) {
    const float g = menu.smallButtonWidth;
    buttonDaily = sheetButton("daily.png", "daily_.png", g, 0);
    buttonDaily->setPosition(menu.daily);
    addChild(buttonDaily, depth::menu::kBarButtons, "daily");
    fingerButtons.add(buttonDaily);

    // The day is looked up once: the C library's local time is no per-frame work.
    Database& record = Database::getInstance();
    today = record.today();
    streakShown = record.dailyStreak().shownOn(today);
    // The streak on a badge at the button's lower right, over its rim.
    const engine::Vec2 badgeAt(menu.daily.x + 0.36f * g, menu.daily.y - 0.34f * g);
    engine::Sprite* badge = sheetSprite("daily_badge.png");
    scaleContentTo(badge, 0.44f * g, 0.44f * g);
    badge->setPosition(badgeAt);
    addChild(badge, depth::menu::kStreakBadge);
    // In the counters' font, as a count the player keeps an eye on.
    streakLabel = engine::Label::createWithTTF(integer2string(streakShown), fonts::kMarker, 0.26f * g);
    if (streakLabel) {
        // A long streak is set smaller so that it stays on the badge.
        const float room = 0.34f * g, wide = streakLabel->getBoundingBox().size.width;
        if (wide > room) streakLabel->setScale(room / wide);
        streakLabel->setPosition(badgeAt);
        addChild(streakLabel, depth::menu::kStreakNumber, "dailyStreak");
    }
}

// --- every frame ------------------------------------------------------------------------------

void StartScreen::Update(float dt) {
    Database& record = Database::getInstance();
    if (lifeLabel) lifeLabel->setString(record.getLifeString());
    if (moneyLabel) moneyLabel->setString(integer2string(record.getMoney()));
    modePath = touchedModeFolder();
    // A candy dims together with its button.
    for (const GameMode& mode : gameModes()) {
        const uint8_t opacity = getModeButton(mode.id)->getOpacity();
        engine::Sprite* candy = getModeCandy(mode.id);
        if (candy->getOpacity() != opacity) candy->setOpacity(opacity);
    }
    fingerButtons.update(dt);
    buttonSound->Update(dt);
    // Today's puzzle is made ahead in a small share of each frame, so the
    // calendar button opens it with little or no wait.
    DailyPuzzleAhead::getInstance().workOn(today, kDailyWorkPerFrame);
}

std::string StartScreen::touchedModeFolder() const {
    for (const GameMode& mode : gameModes())
        if (getModeButton(mode.id)->isTouching()) return mode.mapFolder;
    return {};
}

// --- touches and keys -------------------------------------------------------------------------

void StartScreen::TouchCellControl(const engine::Touch& touch) { fingerButtons.press(touch); }

bool StartScreen::onTouchBegan(const engine::Touch& touch) {
    TouchParticleControl(touch, this, true);
    TouchCellControl(touch);
    return true;
}

void StartScreen::onTouchMoved(const engine::Touch& touch) {
    TouchParticleControl(touch, this, false);
    TouchCellControl(touch);
}

void StartScreen::onTouchEnded(const engine::Touch& touch) {
    // The mode under the finger as it lifts, even when the finger came down,
    // slid or lifted since the last frame looked.
    modePath = touchedModeFolder();
    stopTouchTrail(this);
    switchMusicIfLiftedOn(buttonSound, touch);
    if (buttonGuide->isTouching()) openGuide();
    if (buttonAddLife->isTouching()) addLifeByAd();
    if (buttonDaily->isTouching()) openDailyPuzzle();
    for (const GameMode& mode : gameModes()) {
        ButtonX* button = getModeButton(mode.id);
        if (button->isTouching()) button->setTouch(false, true);
    }
    if (!modePath.empty()) openModeOfModePath();
}

void StartScreen::openGuide() {
    hideBannerAd(kBannerPosition);
    showPage(GuideArcade::create(), nullptr, engine::TransitionKind::PageTurnBackward, 0.3f, true);
}

void StartScreen::addLifeByAd() {
    buttonAddLife->setTouch(false, true);
    const int wait = Database::getInstance().getTimeLeftToAddLife();
    if (wait != 0) {
        engine::Audio::getInstance().playEffect(kNotifySound);
        engine::messageBox("Please wait " + integer2string(wait) + " seconds to get next life.", "Info");
        return;
    }
    // The ad manager gives the life and resumes this menu when the ad closes;
    // the overlay resumes it if no ad closes in time.
    WaitingScreen::showAdOver(this);
}

void StartScreen::openDailyPuzzle() {
    buttonDaily->setTouch(false, true);
    hideBannerAd(kBannerPosition);
    // Today as the timers' clock has it now, which may be a later day than when the menu opened.
    DailyPuzzleWait::showOver(this, Database::getInstance().today());
}

void StartScreen::openModeOfModePath() {
    hideBannerAd(kBannerPosition);
    SelectLevelScreen::show(modePath, ChildName::kSelectLevel, engine::TransitionKind::PageTurnForward, 0.5f, true);
}

void StartScreen::onKeyReleased(int keyCode) {
    if (keyCode == engine::KEY_BACK) quitGame();
}

ButtonX* StartScreen::getModeButton(ModeId mode) const { return modeButtonOf(*this, mode); }

engine::Sprite* StartScreen::getModeCandy(ModeId mode) const { return modeCandyOf(*this, mode); }

void StartScreen::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("modePath", modePath);
    state.field("today", double(today));
    state.field("streakShown", streakShown);
    out.fieldJson("state", state.str());
}
