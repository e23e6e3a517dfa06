#pragma once
#include "board/Cell.h"

// The start tile, where the boy stands. The board marks it passed as soon as
// it is built, so the path can never enter it again.
class CellReady : public Cell {
public:
    static CellReady* createWithTexture(engine::Texture* texture) { return createKind<CellReady>(texture); }
    static CellReady* createWithSpriteFrame(engine::SpriteFrame* frame) { return createKind<CellReady>(frame); }
    std::string typeName() const override { return "CellReady"; }

protected:
    friend class Cell;
    CellReady() = default;
};
