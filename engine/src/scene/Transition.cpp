#include "scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/Layer.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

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
        tileOrder_.resize(std::size_t(columns) * std::size_t(rows));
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

void Transition::drawFoldedPage(Renderer& renderer, Scene* page, float fold) {
    // The fold line runs slightly aslant, so a corner lifts first; it sweeps
    // from the bottom-right corner until the whole page lies folded off the window.
    const float len = std::hypot(1.0f, 0.35f);
    const Vec2 n(1 / len, -0.35f / len);
    const float most = n.x * window_.width;      // at the bottom-right corner
    const float least = n.y * window_.height;    // at the top-left corner
    const float c = most - (most - least) * fold;
    pageFold_.set(n, c, PageFoldEffect::Part::Front);
    renderer.setEffect(&pageFold_);
    page->visit(renderer, Affine{}, 255);
    pageFold_.set(n, c, PageFoldEffect::Part::Flap);
    page->visit(renderer, Affine{}, 255);
    renderer.setEffect(nullptr);
    pageFold_.drawPaperBack(renderer.backend(), window_);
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
            // The old scene is a page turned from its bottom-right corner,
            // uncovering the new one, which brightens as it shows.
            incoming_->visit(renderer, identity, 255);
            drawShade(renderer, 0.45f * (1 - p));
            drawFoldedPage(renderer, outgoing_, p);
            break;
        case TransitionKind::PageTurnBackward:
            // The new scene is the page coming back: the same turn run backwards.
            outgoing_->visit(renderer, identity, 255);
            drawShade(renderer, 0.45f * p);
            drawFoldedPage(renderer, incoming_, 1 - p);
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
