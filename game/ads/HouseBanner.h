#pragma once
// The game's own banner ad: a wooden plank along the bottom of the window with
// the candy and the name of one of the game's modes, a line about it and the
// "Ad" tag. It lies above the game and keeps the touches that land on it, as a
// banner of any kit does; it has nothing to open, so they do nothing.
#include "engine/Node.h"
#include "rules/GameModes.h"

class HouseBanner : public engine::Node {
public:
    static HouseBanner* create(ModeId mode);
    // The strip's height in a window of that height: a ninth of it.
    static float heightFor(float shortSide);

    std::string typeName() const override { return "HouseBanner"; }
    void dumpFields(engine::DumpWriter& out) const override;

private:
    HouseBanner() = default;
    bool initForMode(ModeId mode);
    ModeId mode = ModeId::Arcade;
};
