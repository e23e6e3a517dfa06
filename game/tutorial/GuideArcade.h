#pragma once
// The guided lesson. A fixed three-by-three board stands in its frame at a
// third of the window, the cat beside it telling the lesson in a speech
// bubble, one text per tap: it dims the board, points at the boy, the girl and
// the candies with turning circles, lets a hand trace the path, then has the
// player draw the one correct path tile by tile while the boy walks and eats
// the candies, names the four modes and opens the main menu.
//
// It is a layer of its own, not a game mode: no path rules, no buttons, no
// play time, no win or loss, and it never touches the lives, the stars, the
// level progress or the play count. The steps are the rows of the lesson
// script (tutorial/GuideScript.h); this layer walks them.
#include <string>
#include <vector>

#include "board/BoardTiles.h"
#include "board/BoyWalk.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "flow/ScreenLayer.h"
#include "rules/BoardLayout.h"
#include "rules/LevelMap.h"
#include "rules/PathModel.h"
#include "tutorial/GuideScript.h"

class GuideArcade : public ScreenLayer {
public:
    static GuideArcade* create();
    ~GuideArcade() override;

    // The fixed map, the background, then the board.
    void MapInit();
    // The frame, the cat and its bubble, the tiles, the circles and the hand.
    virtual void createBoard();
    // Steps 7 to 12: the touch reached the next tile of the path.
    virtual void TouchCellControl(const engine::Touch& touch);
    // The boy, the girl and the candies dimmed and greyed.
    virtual void UnHighLightAll();

    void Update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(int keyCode) override;

    // --- read access, for tests ----------------------------------------------
    int getGuideStep() const { return guideStep; }
    // The tiles the finger has reached that the boy has not set off to yet;
    // until the hand has shown the way he has not set off at all, not even
    // onto his own tile.
    std::vector<engine::Vec2> getWalkQueue() const;
    const engine::RefList<Cell>& getCells() const { return boardTiles.tiles(); }
    const engine::RefList<engine::Sprite>& getCandies() const { return boardTiles.candies(); }
    engine::Sprite* getBoyHead() const { return boyWalk.head(); }
    engine::Sprite* getGirlHead() const { return girlHead; }
    engine::Label* getBubbleText() const { return bubbleText; }
    engine::Sprite* getGuideIcon() const { return guideIcon; }
    const engine::RefList<engine::Sprite>& getCircles() const { return circles; }
    engine::Sprite* getHand() const { return hand; }
    const LevelRows& getLevelMap() const { return levelMap; }

    std::string typeName() const override { return "GuideArcade"; }
    void dumpFields(engine::DumpWriter& out) const override;

protected:
    GuideArcade();
    bool init() override;

private:
    // --- building the board, in createBoard's order ---------------------------------
    void placeTiles();
    // The bubble over the cat's shoulder, its text and the guide button's picture,
    // all shrunk together where the window is too small for them.
    void buildBubble(const engine::Sprite* cat);
    void buildCircles();

    // --- the lesson ------------------------------------------------------------------
    // Moves on to the next step and does what its row says.
    void advance();
    void apply(guide::Effect effect, guide::Target target);
    // The candy or the girl a touch step waits for.
    engine::Sprite* targetSprite(guide::Target target) const;
    static void light(engine::Sprite* sprite);
    void showCircle(std::size_t index);
    void hideCircle(std::size_t index);
    void startHand();
    void stopHand();

    // --- a frame of the lesson ------------------------------------------------------------
    void turnCircles(float dt);
    // The boy eats the candy he stands on and walks on along the path the
    // finger has drawn; at its end the arrival shows.
    void walkBoy();
    void showArrival();

    // --- fields, in the game's own names ---------------------------------------------
    int guideStep = 0;
    // The board's own tiles, walk and path: the lesson's board looks and
    // walks as a level's does. The path grows by the tiles the script lets
    // the finger reach, in order; nothing takes a step off it.
    BoardTiles boardTiles;
    BoyWalk boyWalk;
    PathModel path;
    engine::Sprite* girlHead = nullptr;
    engine::Label* bubbleText = nullptr;
    engine::Sprite* guideIcon = nullptr;
    engine::RefList<engine::Sprite> circles;
    engine::Sprite* hand = nullptr;
    LevelRows levelMap;

    board::BoardLayout layout;
    // The boy has begun his walk; until then all of the path is ahead of him.
    bool boySetOff = false;
    // The captions on the girl's tile are up: the boy has arrived.
    bool arrivalShown = false;
};
