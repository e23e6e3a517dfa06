#pragma once
// The game layer every mode plays on: reads a level, builds the framed board
// with its tiles, candies, the boy and the girl and the button column, lets the
// player draw the path, walks the boy along it and decides won or lost.
//
// Arcade plays it as it is; Time, Dark and Trap add a few rules by redefining
// the game's six redefinable operations and the hooks marked below, each named
// after the moment it runs. A mode's identity (its map folder, its class name,
// its white fill) is its entry of the mode table.
#include <string>
#include <vector>

#include "board/BoardFrame.h"
#include "board/BoardHint.h"
#include "board/BoardPieces.h"
#include "board/BoardTiles.h"
#include "board/BoyWalk.h"
#include "board/ButtonColumn.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "flow/DailyLevel.h"
#include "flow/ScreenLayer.h"
#include "rules/BoardLayout.h"
#include "rules/GameModes.h"
#include "rules/LevelMap.h"
#include "rules/LossReason.h"
#include "rules/PathModel.h"

class Cell;
class ButtonX;
class PathRibbon;

class GamingLayer : public ScreenLayer {
public:
    // Play states.
    enum PlayState : int { kPlaying = 0, kWon = 1, kLost = 2, kPathComplete = 3 };
    // "playing", "won", "lost" or "pathComplete": the dump names the state beside its number.
    static const char* playStateName(int state);

    bool init() override;

    // Reads level `level` of the mode's folder and builds the board. Answers
    // false, building nothing, when the level file is missing, empty or has no
    // start and finish; whoever opens the level tells the player.
    bool MapInit(int level);
    // Builds the board of the puzzle of the day, played under this layer's
    // mode like any level of it; the same answer as MapInit. Its result goes
    // to the daily streak, its Menu button leads to the main menu.
    bool DailyInit(const DailyLevel& daily);
    // The puzzle of the day on this board, or null for a level of a campaign.
    const DailyLevel* getDaily() const { return daily.mode ? &daily : nullptr; }

    // --- the operations a mode may redefine ------------------------------------
    virtual void createBoard();
    // The button column of the given width and the sound toggle on the top bar.
    virtual void ButtonInit(float x);
    // Press feedback of the column buttons while a touch begins or moves.
    virtual void TouchButtonControl(const engine::Touch& touch);
    // Extends the path onto the touched tile when the step rule allows it.
    virtual void TouchCellControl(const engine::Touch& touch);
    // 1 to 3 stars for the play time, by the rule of the mode's row of the mode table.
    virtual int Rating();
    // Tiles of `tiles` next to `cell` that the path may still go on into.
    virtual int NumAvailablilityCell(Cell* cell, const engine::RefList<Cell>& tiles);

    // The per-frame update; a mode adds its rules through the hooks below.
    void Update(float dt) final;

    // The path commands behind the Undo, Redo and Reset buttons (paid for by the buttons).
    void Undo();
    void Redo();
    void Reset();

    // Touch and key handlers (the engine's listeners call them).
    bool onTouchBegan(const engine::Touch& touch) final;
    void onTouchMoved(const engine::Touch& touch) final;
    void onTouchEnded(const engine::Touch& touch) final;
    void onKeyReleased(int keyCode) final;
    // Back from the background with the level in play: the pause overlay opens.
    void onForeground() final;

    // --- read access, for the screens that follow a level and for tests --------
    int getPlayState() const { return playState; }
    // Why the level was lost; None while it is not.
    LossReason getLossReason() const { return playState == kLost ? lossReason : LossReason::None; }
    float getElapsed() const { return elapsed; }
    int getTileCount() const { return tileCount; }
    int getLevel() const { return level; }
    const std::vector<engine::Vec2>& getPath() const { return path.points(); }
    const std::vector<engine::Vec2>& getRedoList() const { return path.redoList(); }
    const engine::RefList<Cell>& getCells() const { return boardTiles.tiles(); }
    const engine::RefList<engine::Sprite>& getCandies() const { return boardTiles.candies(); }
    const LevelRows& getLevelMap() const { return levelMap; }
    Cell* getCurrentCell() const { return currentCell; }
    engine::Sprite* getBoyHead() const { return boyWalk.head(); }
    engine::Sprite* getGirlHead() const { return girlHead; }
    engine::Label* getStarLabel() const { return buttons.starCounter(); }
    ButtonX* getUndoButton() const { return buttons.undo(); }
    ButtonX* getRedoButton() const { return buttons.redo(); }
    ButtonX* getResetButton() const { return buttons.reset(); }
    ButtonX* getHintButton() const { return buttons.hint(); }
    ButtonX* getMenuButton() const { return buttons.menu(); }
    ButtonX* getPauseButton() const { return buttons.pause(); }
    ButtonX* getSoundButton() const { return buttons.sound(); }
    // The side of one tile of the built board.
    float getTileSide() const { return tileSide; }
    // The ribbon that shows the path; null before MapInit.
    const PathRibbon* getRibbon() const { return ribbon; }
    const GameMode& getMode() const { return mode; }
    // The folder of this mode's levels and progress file, such as "Maps/arcade/".
    std::string mapFolder() const { return mode.mapFolder; }

    std::string typeName() const final { return mode.className; }
    void dumpFields(engine::DumpWriter& out) const final;

protected:
    // Out of line: the tile lists need the whole Cell class to be made and dropped.
    explicit GamingLayer(const GameMode& mode);
    ~GamingLayer() override;

    // What one map entry builds (the board's shared pieces define it).
    using MapEntry = ::MapEntry;

    // --- hooks, in the order they run -------------------------------------------
    // A mode adds its rules here and reads the board through the accessors
    // above and below; the layer's own state stays the layer's.
    // Building the board:
    // Right after the frame's bars and ties, before the ropes and the buttons.
    virtual void afterFrameBuilt() {}
    // Before an entry's code is read: a floor picture for it, or null. Arcade
    // draws one for candy tiles only, when it makes them.
    virtual engine::SpriteFrame* floorBeforeEntry(int code) { (void)code; return nullptr; }
    // The tile (and its extras) for one map code; `startTaken` tells whether
    // the start is built, `floor` is what floorBeforeEntry drew.
    virtual MapEntry makeEntry(int code, bool startTaken, engine::SpriteFrame* floor);
    // After an entry's tile is scaled, placed and added, with its candy, the
    // boy or the girl.
    virtual void afterEntryPlaced(const MapEntry& entry) { (void)entry; }
    // A frame of play (playing or path complete):
    // Right after the play time has grown, before the boy walks.
    virtual void beforeWalk(float dt) { (void)dt; }
    // Right after the path took a step, in the middle of the frame's touches
    // and keys: a rule that judges each step (Trap's fakes) acts here, before
    // the next step of the same frame.
    virtual void afterStep() {}
    // After the arrival rule: every tile's own per-frame update.
    virtual void updateTiles(float dt);
    // Whether the tile lies out of sight under a cover (Dark), for the ribbon
    // of the path. It may change only when the path does.
    virtual bool tileHidden(const Cell* tile) const { (void)tile; return false; }
    // Asked when a touch begins or moves: whether it may draw and press the
    // column buttons now (Time stops both once the path is complete).
    virtual bool touchesActive() const { return true; }
    // The level is over and its 0.5 s have passed.
    virtual void finishLevel();
    // Extra fields of the dump's "state" object.
    virtual void dumpState(engine::DumpWriter& state) const;

    // --- what the hooks may use ---------------------------------------------------
    // The free-neighbour count of the head of the path, worked out again only
    // when the path has changed since the last time it was asked.
    int freeNeighboursOfHead();
    // The tile the hint bulb lights, while it glows; null otherwise.
    const Cell* hintedTile() const { return hint.glowing() ? boardTiles.at(hint.tileCentre()) : nullptr; }
    // The level is lost, with its sound.
    void lose(LossReason why);
    // Playing or path complete: the outcome is still open. Once it is won or
    // lost, nothing the player does changes it.
    bool levelInPlay() const { return playState == kPlaying || playState == kPathComplete; }
    // The frame's four bars, from afterFrameBuilt on: what a mode places its
    // own pieces on the frame by (Time's clock on the top bar).
    const FrameBars& getFrameBars() const { return frameBars; }
    // Tiles of `tiles` next to `cell`, not on the path, that `walkable` lets the path go on into.
    static int countFreeNeighbours(const Cell* cell, const engine::RefList<Cell>& tiles,
                                   bool (*walkable)(const Cell*)) {
        return BoardTiles::countFreeNeighbours(cell, tiles, walkable);
    }

private:
    // --- steps of building the board, in createBoard's order ------------------------
    // The board of a map already read and checked for size.
    bool buildFromRows(const LevelRows& rows, const std::string& whereFrom);
    void buildBackground();
    // The layout for this map on this window; answers the window size.
    engine::Size computeLayout();
    // One tile (and its candy, boy or girl) per map entry, in reading order.
    void placeTiles();
    void placeMapEntry(int row, int col, int code);

    // --- steps of a frame of play -------------------------------------------------
    void applyDeadEndRule();
    void applyArrivalRule();
    // The ribbon brought in line with the path (laid anew only when the path changed).
    void followPath();
    // The pause button's action: the layer pauses under the pause overlay.
    void openPauseOverlay();
    // Undo, Redo or Reset, for one star, while the level is being played.
    void payAndRun(void (GamingLayer::*command)());
    // The same from the keyboard, only when its button would be enabled: the
    // path allows the command (`possible`) and there is a star to pay.
    void payAndRunIfPossible(bool (PathModel::*possible)() const, void (GamingLayer::*command)());
    // The hint bulb may act: the level is being drawn (not yet complete), no
    // hint glows and the record holds the hint's stars.
    bool hintPossible() const;
    // The bulb's action: the hint for the path as it stands, paid when shown.
    void showHint();
    // The step of a touch onto `tile`: taken when the step rule allows it.
    void stepOnto(Cell* tile);
    // The step onto the neighbour of the head in that direction (board::kLeft, ...), if there is one.
    void stepTowards(int direction);
    void setPlayState(int state, const char* sound);

    const GameMode& mode;

    // --- members, in the game's own names -----------------------------------------
    int tileCount = 0;
    int level = 1;
    float elapsed = 0;
    int playState = kPlaying;
    LossReason lossReason = LossReason::None;
    float resultDelay = 0.5f;
    float resultTimer = 0;
    // The path and the redo list: the one record of the path, which the tiles,
    // the candies and the ribbon follow.
    PathModel path;
    // The path drawn on the board, laid anew when the path changes.
    PathRibbon* ribbon = nullptr;
    // The tiles in reading order and their candies, which follow the path after every change to it.
    BoardTiles boardTiles;
    // The boy, walking the path behind its head.
    BoyWalk boyWalk;
    engine::Sprite* girlHead = nullptr;
    Cell* currentCell = nullptr;
    ArrivalCaptions captions;
    LevelRows levelMap;
    // The puzzle of the day this board plays (its mode null for a campaign level).
    DailyLevel daily;
    // The buttons beside the board, the star counter and the sound toggle.
    ButtonColumn buttons;
    // The hint bulb's glowing tile and note.
    BoardHint hint;

    // Where the frame and the tiles of the built board go, and the tile side.
    board::BoardLayout layout;
    // The frame's four bars, once built (afterFrameBuilt may place by them).
    FrameBars frameBars;
    float tileSide = 0;
    bool levelFinished = false;
    // The last free-neighbour count of the head, for the path revision and head it was counted for.
    struct {
        std::uint64_t revision = 0;
        const Cell* head = nullptr;
        int count = -1;
    } headFreedom;
};
