#pragma once
#include "board/Cell.h"

// A walkable tile, usually under a candy. In Trap levels a trapped one is a
// fake candy that loses the level when the path steps on it.
class CellNormal : public Cell {
public:
    static CellNormal* createWithTexture(engine::Texture* texture) { return createKind<CellNormal>(texture); }
    static CellNormal* createWithSpriteFrame(engine::SpriteFrame* frame) { return createKind<CellNormal>(frame); }

    bool getTrapped() const { return trapped; }
    void setTrapped(bool value) { trapped = value; }

    std::string typeName() const override { return "CellNormal"; }

protected:
    friend class Cell;
    CellNormal() = default;
    void dumpState(engine::DumpWriter& state) const override;

    bool trapped = false;
};
