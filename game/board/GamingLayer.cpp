#include "board/GamingLayer.h"

#include <cstdio>
#include <new>

#include "board/BoardDepths.h"
#include "board/BoardFrame.h"
#include "board/CandyBurst.h"
#include "board/CellFinish.h"
#include "board/CellNormal.h"
#include "board/PathRibbon.h"
#include "common/FileHelpers.h"
#include "common/PictureHelpers.h"
#include "common/TextHelpers.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "flow/ScreenFlow.h"
#include "flow/ScreenMakers.h"
#include "layout/WindowShape.h"
#include "rules/BoardLayout.h"
#include "rules/MapCheck.h"
#include "rules/PointList.h"
#include "state/Database.h"

namespace {

constexpr const char* kWinSound = "Audio/win.wav";
constexpr const char* kLoseSound = "Audio/lose.wav";
// The depth of the tiles: the ribbon of the path lies on them.
constexpr int kRibbonZ = depth::kTiles;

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

    addTouchTrail(this);
    return true;
}

bool GamingLayer::MapInit(int levelNumber) {
    level = levelNumber;
    std::vector<std::string> lines;
    const std::string file = mapFolder() + integer2string(levelNumber);
    readAllLine(file + ".txt", lines);
    // A board the level tool would refuse is refused here too, before a row of it is built.
    if (const std::string tooBig = levelMapSizeProblem(lines); !tooBig.empty()) {
        engine::logFormat(engine::LogCategory::Game, "sugartrail: level %s: %s", file.c_str(), tooBig.c_str());
        return false;
    }
    return buildFromRows(readLevelMapLines(lines), "level " + file);
}

bool GamingLayer::DailyInit(const DailyLevel& day) {
    daily = day;
    daily.mode = &mode;
    level = 0;
    const int rows = int(day.rows.size()), cols = rows ? int(day.rows.front().size()) : 0;
    if (rows > kMostBoardSide || cols > kMostBoardSide) {
        engine::logFormat(engine::LogCategory::Game, "sugartrail: the puzzle of %s: %s", day.dateText.c_str(),
                          boardTooBigProblem(rows, cols).c_str());
        return false;
    }
    return buildFromRows(day.rows, "the puzzle of " + day.dateText);
}

bool GamingLayer::buildFromRows(const LevelRows& rows, const std::string& whereFrom) {
    levelMap = rows;
    if (!isPlayableLevelMap(levelMap)) {
        engine::logFormat(engine::LogCategory::Game,
                          "sugartrail: %s has no board (missing or empty file, or no start and finish)",
                          whereFrom.c_str());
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
    placeTiles();
    buttons.buildStarCounter(this, layout::WindowShape{win.width, win.height}.shortSide(), layout);
    // Last, so it stands clear of every control.
    addBaseAndCat(this, frameBars, win.width, layout.layoutHeight, CatStand::WindowCorner, buttons.boxes());
    if (girlHead) captions = addArrivalCaptions(this, girlHead, tileSide);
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
    const MapEntry entry = makeEntry(code, boyWalk.head() != nullptr, floor);
    Cell* tile = entry.tile;
    if (!tile) return;
    if (entry.counted) ++tileCount;
    boardTiles.place(this, entry, tileSide, layout.tileCentre(row, col));
    // Every kind keeps its state hook empty; the call is where a kind with
    // state of its own would set it up.
    tile->StateInit();
    if (entry.start) {
        currentCell = tile;
        tile->setPassed(true);
        boyWalk.place(this, tile->getPosition(), tileSide);
        path.begin(tile->getPosition());
    }
    if (entry.finish) girlHead = addGirlHead(this, tile->getPosition(), tileSide);
    afterEntryPlaced(entry);
}

int GamingLayer::NumAvailablilityCell(Cell* cell, const engine::RefList<Cell>& tiles) {
    // A real candy or the finish; bricks, the start and fake candies never count.
    return countFreeNeighbours(cell, tiles, [](const Cell* t) {
        const auto* normal = dynamic_cast<const CellNormal*>(t);
        return (normal && !normal->getTrapped()) || dynamic_cast<const CellFinish*>(t);
    });
}

// --- the play loop ------------------------------------------------------------------------------------

void GamingLayer::Update(float dt) {
    // Whatever changed the path this frame (a touch, a key, a button) shows before the frame is drawn.
    followPath();
    if (!boyWalk.head()) return;
    if (levelInPlay()) {
        elapsed += dt;
        beforeWalk(dt);
        if (!boyWalk.walking()) {
            boyWalk.eatCandy(this, boardTiles);
            if (!boyWalk.atHeadOf(path))
                boyWalk.walkOn(boardTiles, path);
            else
                applyDeadEndRule();
        }
        // The record's balance, which the star label shows: two sums, not a parse of the label's text.
        buttons.enablePaying(path, Database::getInstance().getMoney(), hintPossible());
        // The glow keeps its two seconds of play; the Time clock runs on meanwhile.
        hint.update(dt);
        applyArrivalRule();
        updateTiles(dt);
        buttons.update(dt);
    } else {
        hint.clear();
        if (girlHead && boyWalk.head()->getPosition() == girlHead->getPosition()) showArrival(boyWalk.head(), girlHead, captions);
        if (resultTimer < resultDelay) {
            resultTimer += dt;
        } else if (!levelFinished) {
            levelFinished = true;
            removeCandyBursts(this);
            finishLevel();
        }
    }
}

void GamingLayer::followPath() {
    if (!ribbon) return;
    ribbon->follow(path, [this](engine::Vec2 point) {
        const Cell* tile = boardTiles.at(point);
        return tile && tileHidden(tile);
    });
}

void GamingLayer::updateTiles(float dt) {
    for (Cell* tile : boardTiles.tiles()) tile->Update(dt);
}

void GamingLayer::finishLevel() {
    // The result overlay takes the level over from here; the board stands still under it.
    const float boardSize = float(levelMap.size() * levelMap.front().size());
    ScreenLayer* result = screenMakers().resultOverlay(
        {level, elapsed, boardSize, playState == kLost, getLossReason(), mapFolder(), Rating(), getDaily()});
    if (result) addOverlay(result, 0, ChildName::kResult);
    pause();
}

void GamingLayer::setPlayState(int state, const char* sound) {
    playState = state;
    engine::Audio::getInstance().playEffect(sound);
}

void GamingLayer::lose(LossReason why) {
    lossReason = why;
    setPlayState(kLost, kLoseSound);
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
        headFreedom.count = NumAvailablilityCell(currentCell, boardTiles.tiles());
    }
    return headFreedom.count;
}

void GamingLayer::applyArrivalRule() {
    if (!girlHead || boyWalk.head()->getPosition() != girlHead->getPosition()) return;
    // A boy who steps onto the girl after the step to her was undone only
    // passes by on his way back: the level goes on.
    if (path.empty() || *path.head() != girlHead->getPosition()) return;
    if (int(path.length()) == tileCount)
        setPlayState(kWon, kWinSound);
    else
        lose(LossReason::ArrivedEarly);
}

// --- path commands -------------------------------------------------------------------------------------

void GamingLayer::Undo() {
    if (!path.undo()) return;
    currentCell = boardTiles.showPath(path, this);
    // The path no longer reaches the girl: drawing goes on.
    if (playState == kPathComplete) playState = kPlaying;
}

void GamingLayer::Redo() {
    if (!path.redo()) return;
    currentCell = boardTiles.showPath(path, this);
    if (playState == kPlaying && dynamic_cast<CellFinish*>(currentCell)) playState = kPathComplete;
}

void GamingLayer::Reset() {
    if (path.empty()) return;
    const engine::Vec2 start = path.points().front();
    path.begin(start);
    currentCell = boardTiles.showPath(path, this);
    if (boyWalk.head()) boyWalk.backTo(start);
    if (playState == kPathComplete) playState = kPlaying;
}

const char* GamingLayer::playStateName(int state) {
    switch (state) {
        case kPlaying: return "playing";
        case kWon: return "won";
        case kLost: return "lost";
        case kPathComplete: return "pathComplete";
    }
    return "unknown";
}

int GamingLayer::Rating() {
    return mode.rating(tileCount, elapsed);
}

// --- dump -------------------------------------------------------------------------------------------------

void GamingLayer::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    dumpState(state);
    out.fieldJson("state", state.str());
}

void GamingLayer::dumpState(engine::DumpWriter& state) const {
    state.field("playState", playState);
    state.field("playStateName", playStateName(playState));
    state.field("lossReason", lossReasonName(getLossReason()));
    state.field("elapsed", double(elapsed));
    state.field("tileCount", tileCount);
    state.field("level", level);
    state.fieldJson("path", pointsJson(path.points()));
    state.fieldJson("redoList", pointsJson(path.redoList()));
    hint.dump(state);
    if (const DailyLevel* day = getDaily()) {
        engine::DumpWriter about;
        about.field("date", day->dateText);
        about.field("day", double(day->day));
        about.field("mode", mode.key);
        std::string route = "[";
        for (const auto& [row, col] : day->solution)
            route += (route.size() > 1 ? ",[" : "[") + std::to_string(row) + "," + std::to_string(col) + "]";
        about.fieldJson("solution", route + "]");
        state.fieldJson("daily", about.str());
    }
}
