#pragma once
// The boy on the board: his head, the route he walks along the path a tile at
// a time, and the candy he eats on each tile of the path he stands on.
#include <vector>

#include "board/BoardTiles.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "rules/BoyRoute.h"
#include "rules/PathModel.h"

class BoyWalk {
public:
    // What becomes of a candy he eats: on the board it goes up in a burst and
    // leaves the layer (Undo lays it again); the lesson, which has no Undo,
    // lets it vanish where it lay and keeps its board free of bursts.
    enum class Eating { Burst, Vanish };

    // His head on the start tile, as wide as a tile, added to `layer`.
    void place(engine::Node* layer, engine::Vec2 start, float side);
    engine::Sprite* head() const { return boyHead; }
    // He is between two tiles.
    bool walking() const { return boyHead->getNumberOfRunningActions() != 0; }
    // He stands on the head of the path (or there is none).
    bool atHeadOf(const PathModel& path) const { return path.empty() || boyHead->getPosition() == *path.head(); }

    // Eats the candy of the tile he stands on when that tile is on the path,
    // with its burst and its sound. An undone tile he crosses on his way back
    // keeps its candy for the path to come again.
    void eatCandy(engine::Node* layer, const BoardTiles& tiles, Eating eating = Eating::Burst) const;
    // Sets off to the next tile of his route from the tile he stands on.
    void walkOn(const BoardTiles& tiles, const PathModel& path);
    // Back on the start at once, even halfway through a step.
    void backTo(engine::Vec2 start);
    // A step's time spent on the tile he stands on, as if stepping onto it.
    void stepOnTheSpot();
    // The tiles of the path beyond the one he stands on or is walking to:
    // where he still has to go (none when his tile has left the path).
    std::vector<engine::Vec2> stepsAhead(const PathModel& path) const;

private:
    engine::Sprite* boyHead = nullptr;
    BoyRoute route;
};
