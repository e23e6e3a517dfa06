#include "board/GamingLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "board/BoardDepths.h"
#include "board/BoardFrame.h"
#include "board/CandyBurst.h"
#include "board/CellFinish.h"
#include "board/CellNormal.h"
#include "board/CellReady.h"
#include "board/PathRibbon.h"
#include "common/FileHelpers.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "common/TextHelpers.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Particles.h"
#include "flow/ScreenFlow.h"
#include "flow/ScreenMakers.h"
#include "layout/WindowShape.h"
#include "rules/BoardLayout.h"
#include "rules/BoyRoute.h"
#include "rules/MapCheck.h"
#include "rules/PointList.h"
#include "rules/ScoreRules.h"
#include "state/Database.h"
#include "widgets/ButtonX.h"
#include "widgets/SheetButton.h"

namespace {

constexpr const char* kCollectedSound = "Audio/collected.wav";
constexpr const char* kWinSound = "Audio/win.wav";
constexpr const char* kLoseSound = "Audio/lose.wav";
constexpr const char* kCaptionFont = "fonts/Marker Felt.ttf";
// One tile of the boy's walk takes this long.
constexpr float kStepSeconds = 0.1f;
// A candy on the path is dimmed to this opacity; collected or undone it is whole again.
constexpr uint8_t kDimmedCandy = 100;
// The boy stands on a tile when his position matches its centre this closely.
constexpr float kOnTileTolerance = 1e-3f;
// The depth of the tiles: the ribbon of the path lies on them.
constexpr int kRibbonZ = depth::kTiles;
// The candy bursts fly above everything on the board, under this name.
constexpr int kBurstZ = depth::kTouchTrail;
constexpr const char* kBurstName = "burst";

bool samePlace(engine::Vec2 a, engine::Vec2 b) {
    return std::fabs(a.x - b.x) <= kOnTileTolerance && std::fabs(a.y - b.y) <= kOnTileTolerance;
}

float boxWidth(const engine::Node* n) { return n->getBoundingBox().size.width; }
float boxHeight(const engine::Node* n) { return n->getBoundingBox().size.height; }

}  // namespace

// --- creation ---------------------------------------------------------------------------

GamingLayer::GamingLayer(const GameMode& modeRow) : mode(modeRow) {}
GamingLayer::~GamingLayer() = default;

bool GamingLayer::init() {
    // Arcade is a plain layer; the other modes fill theirs with opaque white.
    if (!initScreen(mode.whiteFill ? std::optional(engine::Color::white()) : std::nullopt)) return false;
    tileCount = 0;
    level = 1;
    elapsed = 0;
    playState = kPlaying;
    resultDelay = 0.5f;
    resultTimer = 0;

    // The fire trail under the finger: stopped until a touch begins.
    if (auto* particle = engine::ParticleSystem::create("FireParticle.plist")) {
        particle->stopSystem();
        addChild(particle, depth::kTouchTrail, "particle");
    }
    return true;
}

bool GamingLayer::MapInit(int levelNumber) {
    level = levelNumber;
    std::vector<std::string> lines;
    readAllLine(mapFolder() + integer2string(levelNumber) + ".txt", lines);
    levelMap = readLevelMapLines(lines);
    if (!isPlayableLevelMap(levelMap)) {
        std::fprintf(stderr, "sugartrail: level %s%d has no board (missing or empty file, or no start and finish)\n",
                     mapFolder().c_str(), levelNumber);
        return false;
    }
    buildBackground();
    createBoard();
    // Over every tile (the same depth, added after them) and under the
    // candies, the heads and Dark's covers.
    ribbon = PathRibbon::create(tileSide);
    if (ribbon) addChild(ribbon, kRibbonZ, "ribbon");
    followPath();
    return true;
}

void GamingLayer::buildBackground() {
    addBoardBackground(this, engine::Director::getInstance().getWindowSize());
}

// --- the board ----------------------------------------------------------------------------

void GamingLayer::createBoard() {
    const engine::Size win = computeLayout();
    frameBars = addFrameBars(this, layout);
    addFrameTies(this, frameBars);
    afterFrameBuilt();
    // The buttons, the counters and the toggle keep their size against the
    // window's short side, whatever room the board leaves.
    ButtonInit(addLongRope(this, win.height, layout::WindowShape{win.width, win.height}.shortSide()));
    addHangingRopes(this, frameBars, win.height);
    addBaseAndCat(this, frameBars, win.width, layout.layoutHeight);
    placeTiles();
    buildStarCounter();
    buildCaptions();
}

engine::Size GamingLayer::computeLayout() {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    layout = board::computeBoardLayout(win.width, win.height, int(levelMap.size()), int(levelMap.front().size()),
                                       board::boardPlacementFor(win.width, win.height));
    tileSide = layout.tileSide;
    return win;
}

void GamingLayer::placeTiles() {
    for (int i = 0; i < int(levelMap.size()); ++i)
        for (int j = 0; j < int(levelMap[i].size()); ++j) placeMapEntry(i, j, levelMap[i][j]);
}

GamingLayer::MapEntry GamingLayer::makeEntry(int code, bool startTaken, engine::SpriteFrame* floor) {
    return makeArcadeEntry(code, startTaken, floor);
}

void GamingLayer::placeMapEntry(int row, int col, int code) {
    engine::SpriteFrame* floor = floorBeforeEntry(code);
    const MapEntry entry = makeEntry(code, boyHead != nullptr, floor);
    Cell* tile = entry.tile;
    if (!tile) return;
    if (entry.counted) ++tileCount;
    placeTile(this, tile, tileSide, layout.tileCentre(row, col));
    // Every kind keeps its state hook empty; the call is where a kind with
    // state of its own would set it up.
    tile->StateInit();
    cells.pushBack(tile);

    if (entry.candy) candies.pushBack(addCandy(this, tile->getPosition(), tileSide));
    if (entry.start) {
        currentCell = tile;
        tile->setPassed(true);
        boyHead = addBoyHead(this, tile->getPosition(), tileSide);
        path.begin(tile->getPosition());
        boyRoute.reset(tile->getPosition());
    }
    if (entry.finish) girlHead = addGirlHead(this, tile->getPosition(), tileSide);
    afterEntryPlaced(entry);
}

void GamingLayer::buildStarCounter() {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const float H = layout::WindowShape{win.width, win.height}.shortSide();
    const engine::Node* top = frameBars.top;

    engine::Sprite* star = sheetSprite("star.png");
    star->setScale((H / 10) / boxHeight(star));
    star->setPosition(top->getPositionX() - boxWidth(top) / 2 + boxWidth(star), top->getPositionY());
    engine::Sprite* border = sheetSprite("border.png");
    border->setScale(H * 0.08f / boxHeight(border));
    border->setPosition(star->getPositionX() + boxWidth(border) / 2.2f, star->getPositionY());
    border->setColor(engine::Color::black());
    starLabel = engine::Label::createWithTTF(integer2string(Database::getInstance().getMoney()), kCaptionFont,
                                             boxHeight(border) / 2);
    addChild(border, depth::kFrameTop);
    if (starLabel) {
        starLabel->setPosition(border->getPosition());
        addChild(starLabel, depth::kStarCount);
    }
    addChild(star, depth::kStarIcon);
}

void GamingLayer::buildCaptions() {
    if (!girlHead) return;
    adultLabel = engine::Label::createWithTTF("18+", kCaptionFont, tileSide / 3);
    childLabel = engine::Label::createWithTTF("not for child", kCaptionFont, tileSide / 6);
    if (!adultLabel || !childLabel) return;
    for (engine::Label* caption : {adultLabel, childLabel}) caption->setTextColor(kArrivalCaptionColour);
    const float a = boxHeight(adultLabel);
    const float b = boxHeight(childLabel);
    const float gap = (tileSide - a - b) / 2;
    adultLabel->setPosition(girlHead->getPositionX(), girlHead->getPositionY() + tileSide / 2 - gap - a / 2);
    childLabel->setPosition(adultLabel->getPositionX(), adultLabel->getPositionY() - a / 2 - b / 2);
    adultLabel->setScale(0);
    childLabel->setScale(0);
    addChild(adultLabel, depth::kCaptions);
    addChild(childLabel, depth::kCaptions);
}

// --- buttons ------------------------------------------------------------------------------------

void GamingLayer::ButtonInit(float x) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const engine::Node* top = frameBars.top;
    const board::ButtonPlaces places = board::buttonPlaces(layout, win.width, win.height, x);
    // The paying buttons are greyed while they cannot act; Menu and pause never are.
    const struct {
        ButtonX** button;
        const char* normal;
        const char* touched;
        const char* disabled;
    } buttons[] = {
        {&undoButton, "Undo_Normal.png", "Undo_Touched.png", "Undo_Disabled.png"},
        {&resetButton, "Reset_Normal.png", "Reset_Touched.png", "Reset_Disabled.png"},
        {&redoButton, "Redo_Normal.png", "Redo_Touched.png", "Redo_Disabled.png"},
        {&menuButton, "Menu_Normal.png", "Menu_Touched.png", nullptr},
        {&pauseButton, "freeze.png", "freeze_.png", nullptr},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        ButtonX* button = sheetButton(buttons[i].normal, buttons[i].touched, places.side, places.side);
        if (buttons[i].disabled) button->setDisabledLook(sheetFrame(buttons[i].disabled));
        button->setPosition(places.centres[i]);
        addChild(button, depth::kButtons);
        *buttons[i].button = button;
    }
    // Asked in this order while a touch moves; only one can be under the finger.
    // A paying button asks the path when the finger lifts, not how it looked
    // when pressed: a key may have done its command meanwhile.
    columnButtons.add(undoButton, [this] { payAndRunIfPossible(&PathModel::canUndo, &GamingLayer::Undo); });
    columnButtons.add(redoButton, [this] { payAndRunIfPossible(&PathModel::canRedo, &GamingLayer::Redo); });
    columnButtons.add(resetButton, [this] { payAndRunIfPossible(&PathModel::canReset, &GamingLayer::Reset); });
    columnButtons.add(menuButton, [this] {
        // A level that is over goes to its result, which records it.
        if (!levelInPlay()) return;
        pause();
        screenMakers().showLevelSelection(mapFolder(), ChildName::kSelect, engine::TransitionKind::TurnOffTiles, 0.3f);
    });
    columnButtons.add(pauseButton, [this] { openPauseOverlay(); });

    // The sound toggle rides on the right end of the top bar; touched means music off.
    // As wide as 0.8 of a full bar on a window held across, also over a
    // narrower board or the thinner bars of a 9 x 9 one.
    soundButton = sheetButton("sound_on.png", "sound_off.png",
                              layout::WindowShape{win.width, win.height}.shortSide() / 7 * 0.8f, 0);
    // Where the frame fills the width (held upright) the end of the bar is
    // the window's edge: the toggle moves in just far enough to be whole.
    soundButton->setPosition(layout::keepInside({top->getPositionX() + boxWidth(top) / 2, top->getPositionY()},
                                                soundButton->getBoundingBox().size, {win.width, win.height}));
    soundButton->setTouch(!Database::getInstance().getMusic(), false);
    addChild(soundButton, depth::kFrameTop, "sound");
}

void GamingLayer::TouchButtonControl(const engine::Touch& touch) {
    columnButtons.press(touch);
}

bool GamingLayer::payOneStar() {
    Database& record = Database::getInstance();
    board::StarBalance balance{record.getMoneyReal(), record.getMoneyActive()};
    if (!board::payStars(balance, 1)) return false;
    record.setMoneyReal(balance.real);
    record.setMoneyActive(balance.active);
    if (starLabel) starLabel->setString(integer2string(balance.total()));
    return true;
}

void GamingLayer::payAndRunIfPossible(bool (PathModel::*possible)() const, void (GamingLayer::*command)()) {
    // Asked of the path as it is now, not of the button's look of the last
    // frame: two chords within one frame must not pay for a command that the
    // first one left with nothing to do.
    if (paidCommandPossible(possible, Database::getInstance().getMoney())) payAndRun(command);
}

void GamingLayer::payAndRun(void (GamingLayer::*command)()) {
    // Once the level is won or lost its path is final: the buttons only click,
    // and no star goes on a command that could not change the result.
    if (levelInPlay() && payOneStar()) (this->*command)();
}

void GamingLayer::openPauseOverlay() {
    if (!levelInPlay()) return;
    pause();
    addOverlay(screenMakers().pauseOverlay(mapFolder(), level), 0);
}

void GamingLayer::runButtonActions(const engine::Touch& touch) {
    if (soundButton && isTouched(touch, soundButton)) {
        const bool on = soundButton->isTouching();
        soundButton->setTouch(!on, true);
        Database::getInstance().setMusic(on);
        return;
    }
    columnButtons.release();
}

// --- touches and keys -------------------------------------------------------------------------------

bool GamingLayer::onTouchBegan(const engine::Touch& touch) {
    if (touchesActive()) {
        TouchCellControl(touch);
        TouchButtonControl(touch);
        TouchParticleControl(touch, this, true);
    }
    return true;
}

void GamingLayer::onTouchMoved(const engine::Touch& touch) {
    if (!touchesActive()) return;
    TouchCellControl(touch);
    TouchButtonControl(touch);
    TouchParticleControl(touch, this, false);
}

void GamingLayer::onTouchEnded(const engine::Touch& touch) {
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(getChildByName("particle"))) particle->stopSystem();
    runButtonActions(touch);
}

void GamingLayer::onKeyReleased(int keyCode) {
    // The half second between a win or a loss and the result keeps what the player has heard.
    if (!levelInPlay()) return;
    if (keyCode == engine::KEY_BACK) {
        lose(LossReason::GaveUp);
        return;
    }
    // The keyboard plays exactly when a finger could: the arrows draw, the
    // chords are the paying buttons and Space or P the pause button.
    if (!touchesActive()) return;
    switch (keyCode) {
        case engine::KEY_LEFT: stepTowards(board::kLeft); break;
        case engine::KEY_RIGHT: stepTowards(board::kRight); break;
        case engine::KEY_UP: stepTowards(board::kUp); break;
        case engine::KEY_DOWN: stepTowards(board::kDown); break;
        case engine::KEY_CTRL | engine::KEY_Z: payAndRunIfPossible(&PathModel::canUndo, &GamingLayer::Undo); break;
        case engine::KEY_CTRL | engine::KEY_Y: payAndRunIfPossible(&PathModel::canRedo, &GamingLayer::Redo); break;
        case engine::KEY_CTRL | engine::KEY_R: payAndRunIfPossible(&PathModel::canReset, &GamingLayer::Reset); break;
        case engine::KEY_SPACE:
        case engine::KEY_P: openPauseOverlay(); break;
        default: break;
    }
}

void GamingLayer::TouchCellControl(const engine::Touch& touch) {
    if (playState != kPlaying) return;
    for (Cell* tile : cells)
        if (isTouched(touch, tile)) stepOnto(tile);
}

void GamingLayer::stepTowards(int direction) {
    if (playState != kPlaying || !currentCell) return;
    const board::TileBox head = currentCell->tileBox();
    for (Cell* tile : cells) {
        if (board::stepDirection(head, tile->tileBox()) != direction) continue;
        stepOnto(tile);
        return;
    }
}

void GamingLayer::stepOnto(Cell* tile) {
    if (!path.empty()) {
        if (!tile->Pass(currentCell)) return;
        currentCell = tile;
        path.extend(tile->getPosition());
        if (dynamic_cast<CellFinish*>(tile)) {
            playState = kPathComplete;
        } else {
            for (engine::Sprite* candy : candies)
                if (candy->getPosition() == tile->getPosition()) {
                    candy->setOpacity(kDimmedCandy);
                    break;
                }
        }
        afterStep();
    } else if (dynamic_cast<CellReady*>(tile)) {
        tile->setPassed(true);
        currentCell = tile;
        path.extend(tile->getPosition());
    }
}

int GamingLayer::NumAvailablilityCell(Cell* cell, const engine::RefList<Cell>& tiles) {
    // A real candy or the finish; bricks, the start and fake candies never count.
    return countFreeNeighbours(cell, tiles, [](const Cell* t) {
        const auto* normal = dynamic_cast<const CellNormal*>(t);
        return (normal && !normal->getTrapped()) || dynamic_cast<const CellFinish*>(t);
    });
}

int GamingLayer::countFreeNeighbours(const Cell* cell, const engine::RefList<Cell>& tiles,
                                     bool (*walkable)(const Cell*)) {
    if (!cell) return 0;
    std::vector<board::NeighbourCandidate> candidates;
    candidates.reserve(tiles.size());
    for (Cell* t : tiles) candidates.push_back({t->tileBox(), t->getPassed(), walkable(t)});
    return board::countFreeNeighbours(cell->tileBox(), candidates);
}

// --- the play loop ------------------------------------------------------------------------------------

void GamingLayer::Update(float dt) {
    // Whatever changed the path this frame (a touch, a key, a button) shows before the frame is drawn.
    followPath();
    if (boyHead && (playState == kPlaying || playState == kPathComplete)) {
        elapsed += dt;
        beforeWalk(dt);
        if (boyHead->getNumberOfRunningActions() == 0) {
            collectCandyUnderBoy();
            if (!path.empty() && boyHead->getPosition() != *path.head())
                walkBoy();
            else
                applyDeadEndRule();
        }
        // The record's balance, which the star label shows: two sums, not a parse of the label's text.
        enablePayingButtons(Database::getInstance().getMoney());
        applyArrivalRule();
        updateTiles(dt);
        columnButtons.update(dt);
        if (soundButton) soundButton->Update(dt);
    } else if (boyHead) {
        showArrival();
        if (resultTimer < resultDelay) {
            resultTimer += dt;
        } else if (!levelFinished) {
            levelFinished = true;
            removeCandyBursts();
            finishLevel();
        }
    }
}

void GamingLayer::followPath() {
    if (!ribbon) return;
    ribbon->follow(path, [this](engine::Vec2 point) {
        const Cell* tile = cellAt(point);
        return tile && tileHidden(tile);
    });
}

void GamingLayer::updateTiles(float dt) {
    for (Cell* tile : cells) tile->Update(dt);
}

void GamingLayer::finishLevel() {
    // The result overlay takes the level over from here; the board stands still under it.
    const float boardSize = float(levelMap.size() * levelMap.front().size());
    ScreenLayer* result = screenMakers().resultOverlay(
        {level, elapsed, boardSize, playState == kLost, getLossReason(), mapFolder(), Rating()});
    if (result) addOverlay(result, 0, ChildName::kResult);
    pause();
}

void GamingLayer::removeCandyBursts() {
    // The layer pauses under the result overlay, and a burst still flying
    // would hang there in mid-air: the ones left go with the board's last frame.
    std::vector<engine::Node*> bursts;
    for (engine::Node* child : getChildren())
        if (child->getName() == kBurstName) bursts.push_back(child);
    for (engine::Node* burst : bursts) removeChild(burst, true);
}

void GamingLayer::setPlayState(int state, const char* sound) {
    playState = state;
    engine::Audio::getInstance().playEffect(sound);
}

void GamingLayer::lose(LossReason why) {
    lossReason = why;
    setPlayState(kLost, kLoseSound);
}

void GamingLayer::collectCandyUnderBoy() {
    const engine::Vec2 boy = boyHead->getPosition();
    // Only a tile of the path gives up its candy: the boy also crosses undone
    // tiles on his way back, and their candies wait for the path to come again.
    if (indexOfPoint(path.points(), boy) < 0) return;
    for (engine::Sprite* candy : candies) {
        if (candy->getPosition() != boy || !isChild(candy)) continue;
        if (engine::ParticleSystem* burst = createCandyBurst(candy)) addChild(burst, kBurstZ, kBurstName);
        removeChild(candy, true);
        engine::Audio::getInstance().playEffect(kCollectedSound);
        return;
    }
}

Cell* GamingLayer::cellAt(engine::Vec2 position) const {
    for (Cell* tile : cells)
        if (tile->getPosition() == position) return tile;
    return nullptr;
}

void GamingLayer::walkBoy() {
    const engine::Vec2 boy = boyHead->getPosition();
    for (Cell* tile : cells) {
        if (!samePlace(tile->getPosition(), boy)) continue;
        if (const auto target = boyRoute.nextStep(tile->getPosition(), path.points(), path.redoList())) {
            boyRoute.stepTaken(*target);
            boyHead->runAction(engine::MoveTo::create(kStepSeconds, *target));
        }
        return;
    }
}

void GamingLayer::applyDeadEndRule() {
    if (currentCell && !dynamic_cast<CellFinish*>(currentCell) && freeNeighboursOfHead() == 0) lose(LossReason::DeadEnd);
}

int GamingLayer::freeNeighboursOfHead() {
    // The boy stands still for most frames of a level; the count only changes
    // with the path, so it is not worked out over every tile's box each frame.
    if (headFreedom.count < 0 || headFreedom.revision != path.revision() || headFreedom.head != currentCell) {
        headFreedom.revision = path.revision();
        headFreedom.head = currentCell;
        headFreedom.count = NumAvailablilityCell(currentCell, cells);
    }
    return headFreedom.count;
}

void GamingLayer::applyArrivalRule() {
    if (!girlHead || boyHead->getPosition() != girlHead->getPosition()) return;
    // A boy who steps onto the girl after the step to her was undone only
    // passes by on his way back: the level goes on.
    if (path.empty() || *path.head() != girlHead->getPosition()) return;
    if (int(path.length()) == tileCount)
        setPlayState(kWon, kWinSound);
    else
        lose(LossReason::ArrivedEarly);
}

bool GamingLayer::paidCommandPossible(bool (PathModel::*possible)() const, int stars) const {
    return stars > 0 && (path.*possible)();
}

void GamingLayer::enablePayingButtons(int stars) {
    const auto want = [](ButtonX* button, bool enabled) {
        if (button && button->isDisable() == enabled) button->setDisable(!enabled);
    };
    want(resetButton, paidCommandPossible(&PathModel::canReset, stars));
    want(redoButton, paidCommandPossible(&PathModel::canRedo, stars));
    want(undoButton, paidCommandPossible(&PathModel::canUndo, stars));
}

void GamingLayer::showArrival() {
    if (!girlHead || boyHead->getPosition() != girlHead->getPosition()) return;
    if (boyHead->getScaleX() != 0 || boyHead->getScaleY() != 0) boyHead->setScale(0);
    if (girlHead->getScaleX() != 0 || girlHead->getScaleY() != 0) girlHead->setScale(0);
    for (engine::Label* caption : {adultLabel, childLabel})
        if (caption && caption->getScaleX() == 0) caption->setScale(1);
}

// --- path commands -------------------------------------------------------------------------------------

void GamingLayer::Undo() {
    const std::optional<engine::Vec2> undone = path.undo();
    if (!undone) return;
    for (Cell* tile : cells)
        if (tile->getPosition() == *undone) tile->Reset();
    for (engine::Sprite* candy : candies) {
        if (candy->getPosition() != *undone) continue;
        candy->setOpacity(255);
        if (!isChild(candy)) addChild(candy, depth::kCandies);
    }
    currentCell = cellAt(*path.head());
    if (currentCell) currentCell->Undo();
    // The path no longer reaches the girl: drawing goes on.
    if (playState == kPathComplete) playState = kPlaying;
}

void GamingLayer::Redo() {
    const std::optional<engine::Vec2> next = path.redo();
    if (!next) return;
    if (Cell* tile = cellAt(*next)) {
        tile->Pass(currentCell);
        currentCell = tile;
    }
    for (engine::Sprite* candy : candies)
        if (candy->getPosition() == *next) candy->setOpacity(kDimmedCandy);
    if (playState == kPlaying && dynamic_cast<CellFinish*>(currentCell)) playState = kPathComplete;
}

void GamingLayer::Reset() {
    for (Cell* tile : cells) tile->Reset();
    for (engine::Sprite* candy : candies) {
        if (isChild(candy)) removeChild(candy, true);
        addChild(candy, depth::kCandies);
        candy->setOpacity(255);
    }
    for (Cell* tile : cells) {
        if (!dynamic_cast<CellReady*>(tile)) continue;
        currentCell = tile;
        tile->setPassed(true);
        path.begin(tile->getPosition());
        break;
    }
    if (boyHead && !path.empty()) {
        boyHead->stopAllActions();
        boyHead->setPosition(path.points().front());
        boyRoute.reset(path.points().front());
    }
    if (playState == kPathComplete) playState = kPlaying;
}

int GamingLayer::Rating() {
    return board::arcadeStars(tileCount, elapsed);
}

// --- dump -------------------------------------------------------------------------------------------------

void GamingLayer::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    dumpState(state);
    out.fieldJson("state", state.str());
}

void GamingLayer::dumpState(engine::DumpWriter& state) const {
    state.field("playState", playState);
    state.field("lossReason", lossReasonName(getLossReason()));
    state.field("elapsed", double(elapsed));
    state.field("tileCount", tileCount);
    state.field("level", level);
    state.fieldJson("path", pointsJson(path.points()));
    state.fieldJson("redoList", pointsJson(path.redoList()));
}
