#pragma once
// The drawn path made visible: a ribbon from the start tile's centre through
// every tile of the path to its head, with a marker on the head. It lies over
// the tiles and under the candies, the boy and the girl (and so under Dark's
// covers), and shows the path only: the undone steps waiting to be redone are
// not drawn. It changes no rule; the path model stays the one truth.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "rules/PathModel.h"

class PathRibbon : public engine::Node {
public:
    // A ribbon for tiles of side `tileSide`, empty until it first follows a path.
    static PathRibbon* create(float tileSide);

    // Whether the tile at a point of the path lies under a cover.
    using HiddenTile = std::function<bool(engine::Vec2)>;

    // Brings the ribbon in line with the path; the pieces are laid anew only
    // when the path has changed since the last call. `hidden` (none: every
    // tile in sight) is asked then, so what it answers may change only with
    // the path, as Dark's covers do.
    void follow(const PathModel& path, const HiddenTile& hidden = {});

    // The tile centres the ribbon runs through, start first.
    const std::vector<engine::Vec2>& points() const { return points_; }

    std::string typeName() const override { return "PathRibbon"; }
    void dumpFields(engine::DumpWriter& out) const override;

private:
    explicit PathRibbon(float tileSide) : tileSide_(tileSide) {}
    void layPieces(const std::vector<bool>& hidden);
    void addPiece(const char* picture, engine::Vec2 at, float length, float thickness, bool upright,
                  engine::Color tint);

    float tileSide_;
    std::vector<engine::Vec2> points_;
    bool followed_ = false;
    std::uint64_t revision_ = 0;
};
