/*
 * Keeps the path's trace on the tiles themselves: Pass joins a tile to the one before it, and
 * Reset clears a single tile. The geometry rules decide from the tile boxes whether two tiles
 * touch and in which direction a step goes.
 */
#include "board/Cell.h"

#include <new>

#include "engine/EventLog.h"

Cell* Cell::createWithTexture(engine::Texture* texture) {
    Cell* tile = createKind<Cell>(texture);
    // The frame is made inside initWithTexture, so it is fetched back from the sprite here.
    if (tile && tile->getSpriteFrame()) tile->AddFrames(tile->getSpriteFrame());
    return tile;
}

Cell* Cell::createWithSpriteFrame(engine::SpriteFrame* frame) {
    Cell* tile = createKind<Cell>(frame);
    if (tile) tile->AddFrames(frame);
    return tile;
}

bool Cell::initWithTexture(engine::Texture* texture) {
    if (!texture) return false;
    const engine::Size size = texture->getContentSize();
    return initWithSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, size.width, size.height)));
}

bool Cell::initWithSpriteFrame(engine::SpriteFrame* frame) {
    Sprite::initWithSpriteFrame(frame);
    return true;
}

void Cell::AddFrames(engine::SpriteFrame* frame) {
    frames.pushBack(frame);
}

board::TileBox Cell::tileBox() const {
    // The box size is the scaled one, so neighbours are judged as drawn.
    const engine::Rect box = getBoundingBox();
    return {getPositionX(), getPositionY(), box.size.width, box.size.height};
}

bool Cell::isNextTo(const Cell* other) const {
    return other && board::tilesAdjacent(tileBox(), other->tileBox());
}

// Both refusals come before the first write, so a failed step leaves both tiles as they were.
// Opposite sides differ only in sign: if the step's direction is 2, `from` is left by 2 and this
// tile entered by -2. A passed tile must be Reset before it can be entered again.
bool Cell::Pass(Cell* from) {
    if (passed || !from) return false;
    const int exit = board::stepDirection(from->tileBox(), tileBox());
    if (exit == board::kNoDirection) return false;
    from->exitDirection = exit;
    entryDirection = -exit;
    passed = true;
    return true;
}

// The tile before this one keeps its exit direction until its own Reset or Undo.
void Cell::Reset() {
    exitDirection = board::kNoDirection;
    entryDirection = board::kNoDirection;
    passed = false;
}

void Cell::dumpFields(engine::DumpWriter& out) const {
    Sprite::dumpFields(out);
    engine::DumpWriter state;
    dumpState(state);
    out.fieldJson("state", state.str());
}

void Cell::dumpState(engine::DumpWriter& state) const {
    state.field("passed", passed);
}
