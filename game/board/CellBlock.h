/*
 * Refuses each step in Pass, so stepOnto returns before the path or the head changes.
 */
#pragma once
#include "board/Cell.h"

// A brick: the path can never enter it.
class CellBlock : public Cell {
public:
    static CellBlock* createWithTexture(engine::Texture* texture) { return createKind<CellBlock>(texture); }
    static CellBlock* createWithSpriteFrame(engine::SpriteFrame* frame) { return createKind<CellBlock>(frame); }
    bool Pass(Cell* from) override { (void)from; return false; }
    std::string typeName() const override { return "CellBlock"; }

protected:
    // Lets code in Cell call the protected constructor below.
    friend class Cell;
    CellBlock() = default;
};
