#pragma once
// The hint bulb's answer on the board: the tile it lights, glowing for two
// seconds, and, when the path cannot be finished any more, a short note that
// the path must go back to the glowing tile. The answer is worked out from
// the level map and the path as they stand when the bulb is pressed; on the
// largest boards that takes a few milliseconds, well inside the frame.
#include <vector>

#include "engine/EventLog.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "rules/BoardLayout.h"
#include "rules/LevelMap.h"

class BoardHint {
public:
    // How long the tile glows.
    static constexpr float kGlowSeconds = 2;

    // Works out the hint for `path` (tile centres from the start) on the
    // board `map` laid out by `layout`, and lights its tile on `layer`.
    // False when the board has no way to a win from the start at all.
    bool show(engine::Node* layer, const LevelRows& map, const board::BoardLayout& layout,
              const std::vector<engine::Vec2>& path);
    // Counts the glow down and takes it away when its time is over.
    void update(float dt);
    // Takes the glow and the note away now (the level is over).
    void clear();

    bool glowing() const { return timeLeft > 0; }
    // The centre of the glowing tile; meaningful while glowing().
    engine::Vec2 tileCentre() const { return centre; }

    // The "hint" field of the board's dump: the glowing tile, whether the
    // path must go back to it and the time left, or null.
    void dump(engine::DumpWriter& state) const;

private:
    engine::Node* board = nullptr;
    engine::Sprite* glow = nullptr;
    engine::Label* note = nullptr;
    engine::Sprite* backing = nullptr;  // the dark box the note is read on
    engine::Vec2 centre;
    int row = -1, col = -1;
    bool goBack = false;
    float timeLeft = 0;
};
