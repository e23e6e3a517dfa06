#pragma once
// The Dark game layer: the plain rules on a board the player sees only around
// the head of the path. Every other tile lies under a cover, a plain floor
// picture that hides its candy or its brick; the start and the finish are
// never covered. The covers follow the head as it grows and shrinks.
#include <optional>
#include <vector>

#include "board/GamingLayer.h"

class GamingDark : public GamingLayer {
public:
    static GamingDark* create();

    // Tiles next to `cell` that are not on the path and not bricks.
    int NumAvailablilityCell(Cell* cell, const engine::RefList<Cell>& tiles) override;

    const engine::RefList<engine::Sprite>& getCovers() const { return covers; }
    // Indexes in the tile list of the tiles whose cover is on the board now.
    std::vector<int> coveredTiles() const;

protected:
    GamingDark();

    engine::SpriteFrame* floorBeforeEntry(int code) override;
    void afterEntryPlaced(const MapEntry& entry) override;
    // The board covered as soon as it is built: the page turn that brings a
    // level in draws the board before its first frame runs.
    void createBoard() override;
    // The sight rule: tiles in sight get their update and lose their cover,
    // the others are covered.
    void updateTiles(float dt) override;
    // Covers on the tiles out of sight of the head and off those in sight;
    // with `dt`, the tiles in sight also get their per-frame update.
    void followSight(std::optional<float> dt);
    // Out of sight of the head, and neither the start nor the finish: under its cover.
    bool tileHidden(const Cell* tile) const override;
    // The tile is the head of the path or next to it.
    bool inSightOfHead(const Cell* tile) const;
    void dumpState(engine::DumpWriter& state) const override;

    // One cover per tile, at the tile's index; a child of the layer exactly
    // while its tile is out of sight.
    engine::RefList<engine::Sprite> covers;
    // Which tiles are in sight of the head `sightHead`, by index in the tile list.
    const Cell* sightHead = nullptr;
    std::vector<bool> inSight;
};
