#pragma once
// One square tile of the board: a picture that knows whether the path holds
// it and through which sides the path enters and leaves it.
#include <new>
#include <string>

#include "engine/Sprite.h"
#include "rules/TileGeometry.h"

class Cell : public engine::Sprite {
public:
    // A tile showing the whole texture / the frame; the picture is also kept in `frames`.
    static Cell* createWithTexture(engine::Texture* texture);
    static Cell* createWithSpriteFrame(engine::SpriteFrame* frame);

    virtual bool initWithTexture(engine::Texture* texture);
    virtual bool initWithSpriteFrame(engine::SpriteFrame* frame);

    void AddFrames(engine::SpriteFrame* frame);
    bool getPassed() const { return passed; }
    void setPassed(bool value) { passed = value; }
    int getExitDirection() const { return exitDirection; }
    int getEntryDirection() const { return entryDirection; }

    // Edge to edge along a row or a column (within one design unit).
    bool isNextTo(const Cell* other) const;
    // Try to enter this tile from `from`, the current end of the path: records
    // the side of the step on both tiles and marks this one passed.
    virtual bool Pass(Cell* from);
    // Off the path: no directions, not passed.
    virtual void Reset();
    // This tile is the end of the path again: it no longer leaves anywhere.
    void Undo() { exitDirection = board::kNoDirection; }
    // Per-kind state hooks; the plain kinds keep none.
    virtual void StateInit() {}
    virtual void Update(float dt) { (void)dt; }

    // Position and bounding-box size, as the path rules see the tile.
    board::TileBox tileBox() const;

    std::string typeName() const override { return "Cell"; }
    void dumpFields(engine::DumpWriter& out) const override;

protected:
    Cell() = default;
    // The fields of the dump's "state" object; kinds with more state add theirs.
    virtual void dumpState(engine::DumpWriter& state) const;
    // The shared tail of the kinds' creators: a picture, no entry in `frames`.
    template <typename Kind>
    static Kind* createKind(engine::SpriteFrame* frame) {
        auto* tile = new (std::nothrow) Kind();
        return engine::finishCreate(tile, tile && tile->initWithSpriteFrame(frame));
    }
    template <typename Kind>
    static Kind* createKind(engine::Texture* texture) {
        auto* tile = new (std::nothrow) Kind();
        return engine::finishCreate(tile, tile && tile->initWithTexture(texture));
    }

    engine::RefList<engine::SpriteFrame> frames;
    int exitDirection = board::kNoDirection;
    int entryDirection = board::kNoDirection;
    bool passed = false;
};
