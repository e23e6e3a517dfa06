#include "board/BoardTiles.h"

#include <cmath>

#include "rules/TileGeometry.h"

namespace {

// A candy on the path is dimmed to this opacity; collected or undone it is whole again.
constexpr uint8_t kDimmedCandy = 100;
// The candies lie above the tiles and the ribbon, where the board's pieces lay them.
constexpr int kCandyZ = 3;
// The boy stands on a tile when his position matches its centre this closely.
constexpr float kOnTileTolerance = 1e-3f;

}  // namespace

void BoardTiles::add(Cell* tile, engine::Sprite* candy) {
    cells.pushBack(tile);
    candyOfTile.push_back(candy);
    if (candy) candySprites.pushBack(candy);
}

Cell* BoardTiles::place(engine::Node* layer, const MapEntry& entry, float side, engine::Vec2 centre) {
    placeTile(layer, entry.tile, side, centre);
    add(entry.tile, entry.candy ? addCandy(layer, entry.tile->getPosition(), side) : nullptr);
    return entry.tile;
}

Cell* BoardTiles::at(engine::Vec2 position) const {
    for (Cell* tile : cells)
        if (tile->getPosition() == position) return tile;
    return nullptr;
}

Cell* BoardTiles::under(engine::Vec2 position) const {
    for (Cell* tile : cells) {
        const engine::Vec2 centre = tile->getPosition();
        if (std::fabs(centre.x - position.x) <= kOnTileTolerance && std::fabs(centre.y - position.y) <= kOnTileTolerance)
            return tile;
    }
    return nullptr;
}

engine::Sprite* BoardTiles::candyOn(const Cell* tile) const {
    for (std::size_t k = 0; tile && k < cells.size(); ++k)
        if (cells[k] == tile) return candyOfTile[k];
    return nullptr;
}

Cell* BoardTiles::showPath(const PathModel& path, engine::Node* layer) const {
    // Every tile clear, then the path entered again step by step from the
    // start, so each of its tiles records the sides of its steps.
    for (Cell* tile : cells) tile->Reset();
    Cell* head = nullptr;
    for (engine::Vec2 point : path.points()) {
        Cell* tile = at(point);
        if (!tile) continue;
        if (head)
            tile->Pass(head);
        else
            tile->setPassed(true);
        head = tile;
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
        engine::Sprite* candy = candyOfTile[k];
        if (!candy) continue;
        const bool onPath = cells[k]->getPassed();
        candy->setOpacity(onPath ? kDimmedCandy : 255);
        if (!onPath && !layer->isChild(candy)) layer->addChild(candy, kCandyZ);
    }
    return head;
}

int BoardTiles::countFreeNeighbours(const Cell* cell, const engine::RefList<Cell>& tiles,
                                    bool (*walkable)(const Cell*)) {
    if (!cell) return 0;
    std::vector<board::NeighbourCandidate> candidates;
    candidates.reserve(tiles.size());
    for (Cell* t : tiles) candidates.push_back({t->tileBox(), t->getPassed(), walkable(t)});
    return board::countFreeNeighbours(cell->tileBox(), candidates);
}
