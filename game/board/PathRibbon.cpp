#include "board/PathRibbon.h"

#include <cmath>
#include <new>

#include "common/SheetPictures.h"
#include "engine/EventLog.h"
#include "engine/Sprite.h"
#include "rules/PointList.h"
#include "rules/RibbonShape.h"

namespace {

// Sizes as fractions of the tile side: thin enough to leave a tile's picture
// readable around it, and a head marker that stands out from the ribbon.
constexpr float kRibbonThickness = 0.28f;
constexpr float kHeadMarkerSide = 0.46f;
// The band's picture is a little taller than the band: a clear margin keeps its edges soft.
constexpr float kPictureToBand = 36.0f / 32.0f;

// The three coats, bottom first, each as wide as this share of the ribbon:
// a dark edge, the pink body and a light shine down the middle.
constexpr struct {
    float width;
    engine::Color colour;
} kCoats[] = {
    {1.0f, engine::Color(176, 42, 104)},
    {0.78f, engine::Color(255, 111, 174)},
    {0.26f, engine::Color(255, 209, 230)},
};

}  // namespace

PathRibbon* PathRibbon::create(float tileSide) {
    auto* ribbon = new (std::nothrow) PathRibbon(tileSide);
    return engine::finishCreate(ribbon, ribbon && ribbon->init());
}

void PathRibbon::follow(const PathModel& path, const HiddenTile& hidden) {
    if (followed_ && path.revision() == revision_) return;
    followed_ = true;
    revision_ = path.revision();
    points_ = path.points();
    std::vector<bool> hiddenPoints;
    if (hidden)
        for (engine::Vec2 p : points_) hiddenPoints.push_back(hidden(p));
    layPieces(hiddenPoints);
}

void PathRibbon::layPieces(const std::vector<bool>& hidden) {
    removeAllChildren();
    if (points_.empty()) return;
    const std::vector<board::RibbonRun> runs = board::straightRuns(points_, hidden);
    // Every coat is a band along each straight stretch and a disc where each
    // stretch begins (the start and every turn), all of one colour, so the
    // stretches meet at the turns in round corners without a seam.
    for (const auto& coat : kCoats) {
        const float thickness = tileSide_ * kRibbonThickness * coat.width * kPictureToBand;
        for (const board::RibbonRun& run : runs) {
            const engine::Vec2 middle = (run.from + run.to) * 0.5f;
            const float length = std::fabs(run.to.x - run.from.x) + std::fabs(run.to.y - run.from.y);
            addPiece("ribbon.png", middle, length, thickness, run.from.x == run.to.x, coat.colour);
            addPiece("ribbon_joint.png", run.from, thickness, thickness, false, coat.colour);
        }
    }
    const float marker = tileSide_ * kHeadMarkerSide;
    addPiece("ribbon_head.png", points_.back(), marker, marker, false, engine::Color::white());
}

void PathRibbon::addPiece(const char* picture, engine::Vec2 at, float length, float thickness, bool upright,
                          engine::Color tint) {
    engine::Sprite* piece = sheetSprite(picture);
    // The band's picture runs left to right; an upright stretch turns it a quarter.
    scaleContentTo(piece, length, thickness);
    if (upright) piece->setRotation(90);
    piece->setColor(tint);
    piece->setPosition(at);
    addChild(piece);
}

void PathRibbon::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.fieldJson("points", pointsJson(points_));
    out.fieldJson("state", state.str());
}
