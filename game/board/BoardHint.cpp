#include "board/BoardHint.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "board/BoardDepths.h"
#include "common/Fonts.h"
#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "layout/WindowShape.h"
#include "puzzle/PathHint.h"

namespace {

constexpr const char* kNoteFont = fonts::kMarker;
constexpr const char* kGoBackNote = "Go back here!\nFrom this tile\nyou can still win.";
// Over the tiles, the ribbon and the candies (added after them), under the
// heads; the ring is open in the middle, so the tile's candy shows through.
constexpr int kGlowZ = depth::kCandies;
// With the board's captions, above the frame.
constexpr int kNoteZ = depth::kCaptions;
// The light pulses twice a second between these opacities.
constexpr float kPulsesPerSecond = 2;
constexpr float kDimmest = 200, kBrightest = 255;

// The puzzle's view of the level map: any code but a candy or an end is a
// tile the path never takes (a brick, a hole, Trap's fake candy).
LevelGrid puzzleGrid(const LevelRows& map) {
    TileRows rows = map;
    for (auto& line : rows)
        for (int& code : line)
            if (code != TileCandy && code != TileEnd) code = TileBlocked;
    return LevelGrid::fromRows(rows);
}

// The tile of the map whose centre is `point`, or {-1, -1}.
GridPos tileAt(const board::BoardLayout& layout, engine::Vec2 point) {
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.cols; ++c)
            if (layout.tileCentre(r, c) == point) return {r, c};
    return {-1, -1};
}

}  // namespace

bool BoardHint::show(engine::Node* layer, const LevelRows& map, const board::BoardLayout& layout,
                     const std::vector<engine::Vec2>& path) {
    const LevelGrid grid = puzzleGrid(map);
    if (!grid.valid()) return false;
    std::vector<GridPos> drawn;
    drawn.reserve(path.size());
    for (engine::Vec2 point : path) drawn.push_back(tileAt(layout, point));
    const PathHint hint = findPathHint(grid, drawn);
    if (!hint.found) return false;

    clear();
    board = layer;
    row = hint.tile.row;
    col = hint.tile.col;
    goBack = hint.goBack;
    centre = layout.tileCentre(row, col);
    timeLeft = kGlowSeconds;

    glow = sheetSprite("hint_glow.png");
    glow->setScale(layout.tileSide * 1.4f / glow->getContentSize().width);
    glow->setPosition(centre);
    layer->addChild(glow, kGlowZ);
    if (goBack) {
        const engine::Size win = engine::Director::getInstance().getWindowSize();
        const layout::WindowShape window{win.width, win.height};
        note = engine::Label::createWithTTF(kGoBackNote, kNoteFont, window.shortSide() / 24);
        if (note) {
            note->setTextColor(engine::Color::white());
            note->enableShadow(engine::Color(90, 20, 50, 255), engine::Size(2, -2));
            const engine::Size box = note->getBoundingBox().size;
            // Beside the tile on the board's side that has more room, under it in
            // the upper half and over it in the lower, moved in from the window's edge.
            const float boardMiddle = (layout.topBar.y + layout.bottomBar.y) / 2;
            const float away = layout.tileSide / 2 + box.height / 2;
            const engine::Vec2 wanted{centre.x, centre.y > boardMiddle ? centre.y - away : centre.y + away};
            note->setPosition(layout::keepInside(wanted, box, window, window.shortSide() / 60));
            backing = sheetSprite("border.png");
            backing->setScaleX((box.width * 1.15f) / backing->getContentSize().width);
            backing->setScaleY((box.height * 1.1f) / backing->getContentSize().height);
            backing->setColor(engine::Color::black());
            backing->setOpacity(170);
            backing->setPosition(note->getPosition());
            layer->addChild(backing, kNoteZ);
            layer->addChild(note, kNoteZ);
        }
    }
    return true;
}

void BoardHint::update(float dt) {
    if (!glowing()) return;
    timeLeft -= dt;
    if (timeLeft <= 0) {
        clear();
        return;
    }
    const float wave = 0.5f + 0.5f * std::cos(2 * float(M_PI) * kPulsesPerSecond * (kGlowSeconds - timeLeft));
    if (glow) glow->setOpacity(static_cast<std::uint8_t>(kDimmest + (kBrightest - kDimmest) * wave));
}

void BoardHint::clear() {
    if (board && glow) board->removeChild(glow, true);
    if (board && note) board->removeChild(note, true);
    if (board && backing) board->removeChild(backing, true);
    glow = nullptr;
    note = nullptr;
    backing = nullptr;
    timeLeft = 0;
}

void BoardHint::dump(engine::DumpWriter& state) const {
    if (!glowing()) {
        state.fieldJson("hint", "null");
        return;
    }
    engine::DumpWriter hint;
    hint.field("row", row);
    hint.field("col", col);
    hint.field("x", double(centre.x));
    hint.field("y", double(centre.y));
    hint.field("goBack", goBack);
    hint.field("timeLeft", double(timeLeft));
    state.fieldJson("hint", hint.str());
}
