#include "board/GamingDark.h"

#include <new>
#include <string>

#include "board/CellBlock.h"
#include "board/CellFinish.h"
#include "board/CellReady.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "engine/EventLog.h"

namespace {
// Above the candies (3), the boy and the girl (4) and the frame's ties (5).
constexpr int kCoverZ = 6;

// The start and the finish stay in sight wherever the head is.
bool neverCovered(const Cell* tile) {
    return dynamic_cast<const CellReady*>(tile) || dynamic_cast<const CellFinish*>(tile);
}
}  // namespace

GamingDark::GamingDark() : GamingLayer(gameMode(ModeId::Dark)) {}

GamingDark* GamingDark::create() {
    auto* layer = new (std::nothrow) GamingDark();
    return engine::finishCreate(layer, layer && layer->init());
}

engine::SpriteFrame* GamingDark::floorBeforeEntry(int code) {
    // Every entry gets a floor picture for its cover: a covered brick then
    // looks like any other floor tile, and a candy tile is made of the very
    // picture that covers it.
    (void)code;
    return sheetFrame(getRandomNormalCell(1, 8));
}

void GamingDark::afterEntryPlaced(const MapEntry& entry) {
    engine::Sprite* cover =
        entry.floor ? engine::Sprite::createWithSpriteFrame(entry.floor) : engine::Sprite::create();
    givePlaceholderSize(cover);
    const float side = getTileSide();
    scaleContentTo(cover, side, side);
    cover->setPosition(entry.tile->getPosition());
    covers.pushBack(cover);
}

void GamingDark::createBoard() {
    GamingLayer::createBoard();
    followSight(std::nullopt);
}

void GamingDark::updateTiles(float dt) { followSight(dt); }

void GamingDark::followSight(std::optional<float> dt) {
    // The sight follows the head of the path, not the boy walking behind it;
    // which tiles are in sight is worked out again only when the head moves.
    const engine::RefList<Cell>& tiles = getCells();
    if (sightHead != getCurrentCell() || inSight.size() != tiles.size()) {
        sightHead = getCurrentCell();
        inSight.assign(tiles.size(), false);
        for (std::size_t k = 0; k < tiles.size(); ++k) inSight[k] = inSightOfHead(tiles[k]);
    }
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        Cell* tile = tiles[k];
        engine::Sprite* cover = covers[k];
        // The tile the hint lights is uncovered while it glows.
        if (inSight[k] || tile == hintedTile()) {
            if (dt) tile->Update(*dt);
            if (isChild(cover)) removeChild(cover, true);
        } else if (!isChild(cover) && !neverCovered(tile)) {
            addChild(cover, kCoverZ);
        }
    }
}

bool GamingDark::inSightOfHead(const Cell* tile) const {
    const Cell* head = getCurrentCell();
    return tile == head || (head && head->isNextTo(tile));
}

bool GamingDark::tileHidden(const Cell* tile) const {
    return !inSightOfHead(tile) && !neverCovered(tile);
}

int GamingDark::NumAvailablilityCell(Cell* cell, const engine::RefList<Cell>& tiles) {
    // No fake candies here: any tile but a brick can take the path.
    return countFreeNeighbours(cell, tiles, [](const Cell* t) { return !dynamic_cast<const CellBlock*>(t); });
}

std::vector<int> GamingDark::coveredTiles() const {
    std::vector<int> covered;
    for (std::size_t k = 0; k < covers.size(); ++k)
        if (isChild(covers[k])) covered.push_back(int(k));
    return covered;
}

void GamingDark::dumpState(engine::DumpWriter& state) const {
    GamingLayer::dumpState(state);
    std::string list = "[";
    for (int k : coveredTiles()) list += (list.size() > 1 ? ", " : "") + std::to_string(k);
    state.fieldJson("covered", list + "]");
}
