#pragma once
// The tiles of a built board and the candies laid on them: every tile in
// reading order, the candy of each found by its tile, and one step that brings
// the tiles and the candies in line with the path.
#include <vector>

#include "board/BoardPieces.h"
#include "board/Cell.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "rules/PathModel.h"

class BoardTiles {
public:
    // The next tile in reading order, with the candy laid on it (null for none).
    void add(Cell* tile, engine::Sprite* candy);
    // Lays the tile `entry` built on its square at `centre`, `side` wide, with
    // a candy on it when the entry has one, and adds both as the next tile.
    Cell* place(engine::Node* layer, const MapEntry& entry, float side, engine::Vec2 centre);

    const engine::RefList<Cell>& tiles() const { return cells; }
    const engine::RefList<engine::Sprite>& candies() const { return candySprites; }

    // The tile at exactly that board position (a point of the path), or null.
    Cell* at(engine::Vec2 position) const;
    // The tile whose centre `position` is on, within a thousandth of a design
    // unit (where the boy stands when a step ends), or null.
    Cell* under(engine::Vec2 position) const;
    // The candy on that tile, or null.
    engine::Sprite* candyOn(const Cell* tile) const;

    // Brings the tiles and the candies in line with `path`, the one record of
    // it: the tiles of the path passed, each with the sides it is entered and
    // left by, every other tile clear; a candy on the path dimmed, every other
    // one whole and back on `layer` if the boy ate it before its step was
    // undone. Answers the tile at the head of the path (null for no path).
    Cell* showPath(const PathModel& path, engine::Node* layer) const;

    // Tiles of `tiles` next to `cell`, not on the path, that `walkable` lets
    // the path go on into (each mode says which kinds are walkable).
    static int countFreeNeighbours(const Cell* cell, const engine::RefList<Cell>& tiles,
                                   bool (*walkable)(const Cell*));

private:
    engine::RefList<Cell> cells;
    engine::RefList<engine::Sprite> candySprites;
    // The candy of each tile, at the tile's index in `cells`.
    std::vector<engine::Sprite*> candyOfTile;
};
