#include "scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "backend/Backend.h"
#include "engine/Layer.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kStrips = 8;  // strips per quad under perspective

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

Affine translation(float x, float y) {
    Affine t;
    t.tx = x;
    t.ty = y;
    return t;
}

// Scale and clockwise turn about the window's centre.
Affine zoomAboutCentre(Size window, float scale, float degrees) {
    const float rad = degrees * kPi / 180.0f;
    const float cx = window.width / 2, cy = window.height / 2;
    Affine t;
    t.a = scale * std::cos(rad);
    t.b = -scale * std::sin(rad);
    t.c = scale * std::sin(rad);
    t.d = scale * std::cos(rad);
    t.tx = cx - (t.a * cx + t.c * cy);
    t.ty = cy - (t.b * cx + t.d * cy);
    return t;
}

// Small deterministic generator: the tile order must not draw from the game's
// seeded random numbers, or a transition would change what the game rolls.
uint32_t nextTileRandom(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

// --- PerspectiveEffect ------------------------------------------------------------

void PerspectiveEffect::set(float axisX, float centreY, float angle, float eyeDistance) {
    axisX_ = axisX;
    centreY_ = centreY;
    cos_ = std::cos(angle);
    sin_ = std::sin(angle);
    eye_ = eyeDistance;
    light_ = 0.55f + 0.45f * std::fabs(cos_);
}

Vec2 PerspectiveEffect::project(Vec2 p) const {
    const float dx = p.x - axisX_;
    const float depth = dx * sin_;  // > 0: away from the viewer
    const float f = eye_ / std::max(eye_ * 0.05f, eye_ + depth);
    return {axisX_ + dx * cos_ * f, centreY_ + (p.y - centreY_) * f};
}

void PerspectiveEffect::drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) {
    for (int i = 0; i < kStrips; ++i) {
        const float t0 = float(i) / kStrips, t1 = float(i + 1) / kStrips;
        Quad s;
        s.color = Color(uint8_t(quad.color.r * light_), uint8_t(quad.color.g * light_), uint8_t(quad.color.b * light_),
                        quad.color.a);
        const Vec2 c[4] = {lerp(quad.corners[0], quad.corners[1], t0), lerp(quad.corners[0], quad.corners[1], t1),
                           lerp(quad.corners[3], quad.corners[2], t1), lerp(quad.corners[3], quad.corners[2], t0)};
        s.uv[0] = lerp(quad.uv[0], quad.uv[1], t0);
        s.uv[1] = lerp(quad.uv[0], quad.uv[1], t1);
        s.uv[2] = lerp(quad.uv[3], quad.uv[2], t1);
        s.uv[3] = lerp(quad.uv[3], quad.uv[2], t0);
        for (int k = 0; k < 4; ++k) s.corners[k] = project(c[k]);
        backend.drawQuad(textureHandle, s);
    }
}

// --- TileClipEffect -------------------------------------------------------------------

void TileClipEffect::setGrid(int columns, int rows, Size window) {
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    tileW_ = window.width / float(columns_);
    tileH_ = window.height / float(rows_);
    on_.assign(std::size_t(columns_ * rows_), 1);
}

namespace {
struct ClipVertex {
    Vec2 p, uv;
};

// Sutherland-Hodgman against one edge: keeps the side where inside(v) holds.
// The quads of the scene are parallelograms, so uv is affine in position and
// interpolating along the edges is exact.
template <typename Inside, typename Cross>
int clipAgainst(const ClipVertex* in, int n, ClipVertex* out, Inside inside, Cross cross) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        const bool ia = inside(a.p), ib = inside(b.p);
        if (ia) out[m++] = a;
        if (ia != ib) {
            const float t = cross(a.p, b.p);
            out[m++] = ClipVertex{lerp(a.p, b.p, t), lerp(a.uv, b.uv, t)};
        }
    }
    return m;
}
}  // namespace

void TileClipEffect::drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) {
    float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
    for (const Vec2& c : quad.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const int c0 = std::max(0, int(std::floor(minX / tileW_))), c1 = std::min(columns_ - 1, int(std::floor(maxX / tileW_)));
    const int r0 = std::max(0, int(std::floor(minY / tileH_))), r1 = std::min(rows_ - 1, int(std::floor(maxY / tileH_)));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            if (!on_[std::size_t(r * columns_ + c)]) continue;
            const float x0 = c * tileW_, x1 = x0 + tileW_, y0 = r * tileH_, y1 = y0 + tileH_;
            ClipVertex a[12], b[12];
            for (int k = 0; k < 4; ++k) a[k] = ClipVertex{quad.corners[k], quad.uv[k]};
            int n = 4;
            n = clipAgainst(a, n, b, [&](Vec2 p) { return p.x >= x0; }, [&](Vec2 p, Vec2 q) { return (x0 - p.x) / (q.x - p.x); });
            n = clipAgainst(b, n, a, [&](Vec2 p) { return p.x <= x1; }, [&](Vec2 p, Vec2 q) { return (x1 - p.x) / (q.x - p.x); });
            n = clipAgainst(a, n, b, [&](Vec2 p) { return p.y >= y0; }, [&](Vec2 p, Vec2 q) { return (y0 - p.y) / (q.y - p.y); });
            n = clipAgainst(b, n, a, [&](Vec2 p) { return p.y <= y1; }, [&](Vec2 p, Vec2 q) { return (y1 - p.y) / (q.y - p.y); });
            if (n < 3) continue;
            // The clipped piece is convex: a fan of quads, the last one a triangle
            // (its fourth corner repeats the third) when the count is even.
            for (int i = 1; i + 1 < n; i += 2) {
                const int j = std::min(i + 2, n - 1);
                const ClipVertex* v[4] = {&a[0], &a[i], &a[i + 1], &a[j]};
                Quad piece;
                piece.color = quad.color;
                for (int k = 0; k < 4; ++k) {
                    piece.corners[k] = v[k]->p;
                    piece.uv[k] = v[k]->uv;
                }
                backend.drawQuad(textureHandle, piece);
            }
        }
}

// --- Transition ----------------------------------------------------------------------------

void Transition::start(TransitionKind kind, float duration, Scene* outgoing, Scene* incoming, Size window) {
    kind_ = kind;
    duration_ = duration;
    elapsed_ = 0;
    outgoing_ = outgoing;
    incoming_ = incoming;
    window_ = window;
    if (kind == TransitionKind::TurnOffTiles) {
        // Square-ish tiles: 16 across, as many down as the window's shape asks.
        const int columns = 16;
        const int rows = std::max(1, int(std::lround(columns * window.height / std::max(1.0f, window.width))));
        tiles_.setGrid(columns, rows, window);
        tileOrder_.resize(std::size_t(columns * rows));
        for (std::size_t i = 0; i < tileOrder_.size(); ++i) tileOrder_[i] = uint32_t(i);
        uint32_t state = 0x9e3779b9u;
        for (std::size_t i = tileOrder_.size(); i > 1; --i) std::swap(tileOrder_[i - 1], tileOrder_[nextTileRandom(state) % i]);
    }
}

void Transition::clear() {
    kind_ = TransitionKind::None;
    outgoing_ = incoming_ = nullptr;
    duration_ = elapsed_ = 0;
}

bool Transition::advance(float dt) {
    elapsed_ += dt;
    return elapsed_ + 1e-5f >= duration_;
}

float Transition::progress() const { return duration_ <= 0 ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f); }

void Transition::drawShade(Renderer& renderer, float alpha) {
    const uint8_t a = uint8_t(std::clamp(alpha, 0.0f, 1.0f) * 255);
    if (a == 0) return;
    renderer.drawColorQuad(makeQuad(Affine{}, Rect(0, 0, window_.width, window_.height), 0, 0, 1, 1, Color(0, 0, 0, a)));
}

void Transition::draw(Renderer& renderer) {
    const float p = progress();
    const Affine identity;
    const float w = window_.width, h = window_.height;
    switch (kind_) {
        case TransitionKind::None:
            incoming_->visit(renderer, identity, 255);
            break;
        case TransitionKind::SlideInFromLeft:
            // The new scene pushes in from the left; the old one gives way to the right.
            outgoing_->visit(renderer, translation(w * p, 0), 255);
            incoming_->visit(renderer, translation(-w + w * p, 0), 255);
            break;
        case TransitionKind::RotateAndZoom:
            // The old scene spins away into the centre, the new one spins out of it.
            if (p < 0.5f) {
                const float q = p * 2;
                outgoing_->visit(renderer, zoomAboutCentre(window_, std::max(0.001f, 1 - q), 720 * q), 255);
            } else {
                const float q = (p - 0.5f) * 2;
                incoming_->visit(renderer, zoomAboutCentre(window_, std::max(0.001f, q), -720 * (1 - q)), 255);
            }
            break;
        case TransitionKind::FlipAboutVerticalAxis:
            // A card turned about the window's vertical centre line: the old face
            // turns edge-on, then the new face turns in from edge-on.
            if (p < 0.5f) {
                perspective_.set(w / 2, h / 2, p * kPi, w * 1.5f);
                renderer.setEffect(&perspective_);
                outgoing_->visit(renderer, identity, 255);
            } else {
                perspective_.set(w / 2, h / 2, (p - 1) * kPi, w * 1.5f);
                renderer.setEffect(&perspective_);
                incoming_->visit(renderer, identity, 255);
            }
            renderer.setEffect(nullptr);
            break;
        case TransitionKind::PageTurnForward:
            // The old scene is a page lifted from its left edge towards the
            // viewer, uncovering the new one, which brightens as it shows.
            incoming_->visit(renderer, identity, 255);
            drawShade(renderer, 0.5f * (1 - p));
            perspective_.set(0, h / 2, -p * kPi / 2, w * 2);
            renderer.setEffect(&perspective_);
            outgoing_->visit(renderer, identity, 255);
            renderer.setEffect(nullptr);
            break;
        case TransitionKind::PageTurnBackward:
            // The new scene is the page coming back down over the old one.
            outgoing_->visit(renderer, identity, 255);
            drawShade(renderer, 0.5f * p);
            perspective_.set(0, h / 2, -(1 - p) * kPi / 2, w * 2);
            renderer.setEffect(&perspective_);
            incoming_->visit(renderer, identity, 255);
            renderer.setEffect(nullptr);
            break;
        case TransitionKind::TurnOffTiles: {
            // The old scene goes out tile by tile in a scattered order, showing the new one below.
            incoming_->visit(renderer, identity, 255);
            auto& on = tiles_.tilesOn();
            const std::size_t off = std::min(tileOrder_.size(), std::size_t(p * float(tileOrder_.size())));
            for (std::size_t i = 0; i < tileOrder_.size(); ++i) on[tileOrder_[i]] = i >= off;
            renderer.setEffect(&tiles_);
            outgoing_->visit(renderer, identity, 255);
            renderer.setEffect(nullptr);
            break;
        }
    }
}

}  // namespace engine
