#pragma once
#include "board/Cell.h"

// The finish tile, where the girl stands: entering it completes the path.
class CellFinish : public Cell {
public:
    static CellFinish* createWithTexture(engine::Texture* texture) { return createKind<CellFinish>(texture); }
    static CellFinish* createWithSpriteFrame(engine::SpriteFrame* frame) { return createKind<CellFinish>(frame); }
    std::string typeName() const override { return "CellFinish"; }

protected:
    friend class Cell;
    CellFinish() = default;
};
