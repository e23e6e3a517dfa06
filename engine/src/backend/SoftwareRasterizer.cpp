#include "backend/SoftwareRasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "engine/PackedPicture.h"

namespace engine {

using namespace pixel;

namespace {

constexpr double kFixedOne = double(1 << kFractionBits);
constexpr double kFixedLimit = 1e12;

int64_t toFixed(double texels) { return int64_t(std::clamp(texels * kFixedOne, -kFixedLimit, kFixedLimit)); }

// 255 * c / a rounded, capped at 255, for every alpha and colour: turning the
// premultiplied frame back into straight colours without a division per channel.
const std::array<uint8_t, 256 * 256>& unpremultiplyTable() {
    static const auto table = [] {
        std::array<uint8_t, 256 * 256> t{};
        for (unsigned a = 1; a < 256; ++a)
            for (unsigned c = 0; c < 256; ++c) t[a * 256 + c] = uint8_t(std::min(255u, (c * 255u + a / 2) / a));
        return t;
    }();
    return table;
}

struct BlendOver {
    uint32_t operator()(uint32_t dst, uint32_t src) const { return blendOver(dst, src); }
};
struct BlendAdd {
    uint32_t operator()(uint32_t dst, uint32_t src) const { return blendAdd(dst, src); }
};

// The corners' texture map agrees across the whole quad (it is an affine
// image of the texture rectangle, as every sprite is) and the quad is convex:
// then it is filled as one polygon with one map, otherwise as two triangles.
bool isAffineConvexQuad(const RasterVertex v[4], const TexelGradient& gradient) {
    constexpr double kTolerance = 1e-3;  // texels
    const double u3 = gradient.u(v[3].x, v[3].y), v3 = gradient.v(v[3].x, v[3].y);
    if (std::fabs(u3 - v[3].u) > kTolerance || std::fabs(v3 - v[3].v) > kTolerance) return false;
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        const RasterVertex& a = v[i];
        const RasterVertex& b = v[(i + 1) % 4];
        const RasterVertex& c = v[(i + 2) % 4];
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (turn == 0 || (sign != 0 && (turn > 0) != (sign > 0))) return false;
        sign = turn;
    }
    return true;
}

}  // namespace

void SoftwareRasterizer::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    // Nothing drawn at the old size is of use at the new one.
    frame_ = RecordedFrame{};
    previous_ = RecordedFrame{};
    drawn_ = 0;
    started_ = true;  // the pixels are the cleared frame of no draws
    kept_.valid = false;
    std::vector<uint32_t>().swap(kept_.pixels);
}

uint32_t SoftwareRasterizer::addTexture(Texture texture) {
    const uint32_t handle = nextHandle_++;
    if (nextHandle_ == 0) nextHandle_ = 1;
    texture.content = nextContent_++;
    textures_[handle] = std::move(texture);
    return handle;
}

uint32_t SoftwareRasterizer::createTexture(const Image& image) {
    if (image.rgba.size() != static_cast<std::size_t>(std::max(image.width, 0)) * std::max(image.height, 0) * 4)
        return 0;
    const uint32_t handle = createEmptyTexture(image.width, image.height);
    if (handle != 0 && !updateTextureRows(handle, 0, image.height, image.rgba.data())) {
        destroyTexture(handle);
        return 0;
    }
    return handle;
}

uint32_t SoftwareRasterizer::createEmptyTexture(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.texels.resize(static_cast<std::size_t>(width) * height);
    return addTexture(std::move(texture));
}

bool SoftwareRasterizer::updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) {
    auto it = textures_.find(handle);
    if (it == textures_.end()) return false;
    Texture& texture = it->second;
    if (!rgba || rowCount <= 0 || firstRow < 0 || firstRow > texture.height - rowCount) return false;
    drawAskedBeforeChange();
    texture.packed.clear();  // rows written now replace a picture not yet decoded
    if (texture.texels.empty()) texture.texels.resize(static_cast<std::size_t>(texture.width) * texture.height);
    storeRows(texture, firstRow, rowCount, rgba);
    texture.content = nextContent_++;
    return true;
}

void SoftwareRasterizer::storeRows(Texture& texture, int firstRow, int rowCount, const uint8_t* rgba) {
    uint32_t* out = &texture.texels[static_cast<std::size_t>(firstRow) * texture.width];
    const uint8_t* s = rgba;
    const std::size_t count = static_cast<std::size_t>(texture.width) * rowCount;
    for (std::size_t i = 0; i < count; ++i, s += 4) {
        // Most texels of a sheet are either fully opaque or fully transparent.
        const uint8_t a = s[3];
        out[i] = a == 255 ? pack(s[0], s[1], s[2], 255) : a == 0 ? 0 : premultiply(s[0], s[1], s[2], a);
    }
}

uint32_t SoftwareRasterizer::createPackedTexture(std::string packed, int width, int height) {
    int w = 0, h = 0;
    std::string error;
    if (width <= 0 || height <= 0 || !packedPictureSize(packed, w, h, error) || w != width || h != height ||
        !packedPictureFrameIsWhole(packed))
        return 0;
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.packed = std::move(packed);
    return addTexture(std::move(texture));
}

void SoftwareRasterizer::unpackDeferred(Texture& texture) {
    std::string packed;
    packed.swap(texture.packed);
    texture.texels.resize(static_cast<std::size_t>(texture.width) * texture.height);
    constexpr int kBandRows = 64;
    std::string error;
    if (!unpackPicture(packed, kBandRows, [&](int firstRow, int rowCount, const uint8_t* rgba) {
            storeRows(texture, firstRow, rowCount, rgba);
            return true;
        }, error)) {
        std::fill(texture.texels.begin(), texture.texels.end(), 0u);
        logFormat(LogCategory::Render, "a %dx%d packed texture cannot be unpacked (%s); it is drawn transparent",
                     texture.width, texture.height, error.c_str());
    }
}

void SoftwareRasterizer::destroyTexture(uint32_t handle) {
    if (!textures_.count(handle)) return;
    drawAskedBeforeChange();
    textures_.erase(handle);
}

void SoftwareRasterizer::clear(Color color) {
    // A new frame: what the last one asked for is what this one is compared with.
    std::swap(previous_, frame_);
    frame_.clear = color;
    frame_.draws.clear();
    drawn_ = 0;
    started_ = false;
}

void SoftwareRasterizer::drawQuad(uint32_t textureHandle, const Quad& quad) {
    uint64_t content = 0;
    if (textureHandle != 0) {
        auto it = textures_.find(textureHandle);
        if (it == textures_.end()) return;
        if (!it->second.packed.empty()) unpackDeferred(it->second);
        content = it->second.content;
    }
    if (quad.color.a == 0 || width_ == 0 || height_ == 0) return;
    frame_.draws.push_back(RecordedDraw{textureHandle, content, quad, blend_});
}

void SoftwareRasterizer::startFrame() {
    started_ = true;
    const std::size_t stable = drawsInCommon(frame_, previous_);
    const bool reused = kept_.valid && beginsWith(frame_, kept_.commands);
    if (reused) {
        std::copy(kept_.pixels.begin(), kept_.pixels.end(), pixels_.begin());
        drawn_ = kept_.commands.draws.size();
    } else {
        const Color c = frame_.clear;
        std::fill(pixels_.begin(), pixels_.end(), premultiply(c.r, c.g, c.b, c.a));
        drawn_ = 0;
        kept_.valid = false;
    }
    // The draws this frame shares with the last are likely to come again:
    // their pixels are kept when they are reached, unless those kept already
    // cover as much.
    keepAfter_ = stable > 0 && (!reused || stable > drawn_) ? std::ptrdiff_t(stable) : -1;
}

void SoftwareRasterizer::keepPixels() {
    kept_.pixels.assign(pixels_.begin(), pixels_.end());
    kept_.commands.clear = frame_.clear;
    kept_.commands.draws.assign(frame_.draws.begin(), frame_.draws.begin() + keepAfter_);
    kept_.valid = true;
    keepAfter_ = -1;
}

void SoftwareRasterizer::drawPending() {
    if (!started_) startFrame();
    for (; drawn_ < frame_.draws.size(); ++drawn_) {
        if (std::ptrdiff_t(drawn_) == keepAfter_) keepPixels();
        const RecordedDraw& draw = frame_.draws[drawn_];
        blendNow_ = draw.blend;
        drawNow(draw.texture, draw.quad);
    }
    if (std::ptrdiff_t(drawn_) == keepAfter_) keepPixels();
}

void SoftwareRasterizer::drawAskedBeforeChange() {
    // Quads of this frame already asked for see a texture as it was when they were.
    if (drawn_ < frame_.draws.size()) drawPending();
}

void SoftwareRasterizer::drawNow(uint32_t textureHandle, const Quad& quad) {
    Fill fill{nullptr, {}};
    if (textureHandle != 0) {
        auto it = textures_.find(textureHandle);
        if (it == textures_.end()) return;
        fill.texture = &it->second;
    }
    const uint32_t a = quad.color.a;
    fill.tint = Tint{mulDiv255(quad.color.r, a), mulDiv255(quad.color.g, a), mulDiv255(quad.color.b, a), a};

    const float texW = fill.texture ? float(fill.texture->width) : 1.0f;
    const float texH = fill.texture ? float(fill.texture->height) : 1.0f;
    RasterVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = RasterVertex{quad.corners[i].x, float(height_) - quad.corners[i].y, quad.uv[i].x * texW,
                            quad.uv[i].y * texH};
    }
    TexelGradient whole;
    if (whole.set(v[0], v[1], v[2]) && isAffineConvexQuad(v, whole)) {
        fillPolygon(v, 4, &whole, fill);
        return;
    }
    // A quad reshaped by a transition: split along the diagonal 0-2, each
    // half with its own texture map.
    const RasterVertex halves[2][3] = {{v[0], v[1], v[2]}, {v[0], v[2], v[3]}};
    for (const auto& half : halves) {
        TexelGradient gradient;
        if (gradient.set(half[0], half[1], half[2])) fillPolygon(half, 3, &gradient, fill);
    }
}

void SoftwareRasterizer::fillPolygon(const RasterVertex* corners, int count, const TexelGradient* gradient,
                                     const Fill& fill) {
    ConvexCoverage coverage;
    if (!coverage.set(corners, count, width_, height_)) return;
    if (blendNow_ == BlendMode::Additive)
        fillRows(coverage, gradient, fill, BlendAdd{});
    else
        fillRows(coverage, gradient, fill, BlendOver{});
}

template <typename Blend>
void SoftwareRasterizer::fillRows(const ConvexCoverage& coverage, const TexelGradient* gradient, const Fill& fill,
                                  Blend blend) {
    const Texture* texture = fill.texture;
    const Tint tint = fill.tint;
    const bool tinted = !tint.isIdentity();
    if (!texture) {
        const uint32_t colour = tint.colour();
        for (int row = coverage.firstRow(); row <= coverage.lastRow(); ++row) {
            int first, last;
            if (!coverage.span(row, first, last)) continue;
            uint32_t* dst = &pixels_[static_cast<std::size_t>(row) * width_];
            for (int x = first; x <= last; ++x) dst[x] = blend(dst[x], colour);
        }
        return;
    }

    const int texW = texture->width, texH = texture->height;
    const uint32_t* texels = texture->texels.data();
    const int64_t lastU = int64_t(texW - 1) << kFractionBits;
    const int64_t lastV = int64_t(texH - 1) << kFractionBits;
    const int64_t dudx = toFixed(gradient->dudx), dvdx = toFixed(gradient->dvdx);
    // Not turned: v stays the same along a framebuffer row, so each row reads
    // the same two texel rows with the same vertical weight.
    const bool unturned = gradient->dvdx == 0;
    // Not turned and not slanted either (every sprite at rest): u depends on
    // the column alone, so the columns' samples are worked out once and shared
    // by every row that starts where they were worked out from.
    const bool upright = unturned && gradient->dudy == 0;
    columns_.reset();
    auto put = [&](uint32_t* dst, uint32_t texel) {
        if (texel == 0) return;  // fully transparent: nothing to add
        *dst = blend(*dst, tinted ? tint.apply(texel) : texel);
    };

    for (int row = coverage.firstRow(); row <= coverage.lastRow(); ++row) {
        int first, last;
        if (!coverage.span(row, first, last)) continue;
        uint32_t* dst = &pixels_[static_cast<std::size_t>(row) * width_];
        // Texel centres sit at half-integer positions.
        const double px = first + 0.5, py = row + 0.5;
        int64_t u = toFixed(gradient->u(px, py) - 0.5);
        int64_t v = toFixed(gradient->v(px, py) - 0.5);
        if (unturned) {
            const AxisSample sy = sampleAxis(v, lastV, texH);
            const uint32_t* top = texels + static_cast<std::size_t>(sy.first) * texW;
            const uint32_t* bottom = texels + static_cast<std::size_t>(sy.second) * texW;
            if (upright) {
                const AxisSample* sx = columns_.cover(first, last, u, dudx, lastU, texW);
                uint32_t* out = dst + first;
                const int count = last - first + 1;
                if (sy.weight == 0 && columns_.weightless()) {
                    // Texels land on pixels: each pixel takes its texel as it is.
                    for (int i = 0; i < count; ++i) put(out + i, top[sx[i].first]);
                } else if (sy.weight == 0) {
                    // A pixel row on a texel row: only the horizontal blend is left
                    // (the vertical one with no weight gives the top row back exactly).
                    for (int i = 0; i < count; ++i) put(out + i, lerp(top[sx[i].first], top[sx[i].second], sx[i].weight));
                } else {
                    for (int i = 0; i < count; ++i)
                        put(out + i, bilinear(top[sx[i].first], top[sx[i].second], bottom[sx[i].first],
                                              bottom[sx[i].second], sx[i].weight, sy.weight));
                }
                continue;
            }
            for (int x = first; x <= last; ++x, u += dudx) {
                const AxisSample sx = sampleAxis(u, lastU, texW);
                put(dst + x, bilinear(top[sx.first], top[sx.second], bottom[sx.first], bottom[sx.second], sx.weight,
                                      sy.weight));
            }
        } else {
            for (int x = first; x <= last; ++x, u += dudx, v += dvdx) {
                const AxisSample sx = sampleAxis(u, lastU, texW);
                const AxisSample sy = sampleAxis(v, lastV, texH);
                const uint32_t* top = texels + static_cast<std::size_t>(sy.first) * texW;
                const uint32_t* bottom = texels + static_cast<std::size_t>(sy.second) * texW;
                put(dst + x, bilinear(top[sx.first], top[sx.second], bottom[sx.first], bottom[sx.second], sx.weight,
                                      sy.weight));
            }
        }
    }
}

void SoftwareRasterizer::read(Image& out) {
    out.width = width_;
    out.height = height_;
    out.rgba.resize(pixels_.size() * 4);
    if (!pixels_.empty()) readInto(out.rgba.data(), width_ * 4);
}

void SoftwareRasterizer::readInto(uint8_t* rgba, int pitch) {
    drawPending();
    const auto& table = unpremultiplyTable();
    for (int y = 0; y < height_; ++y) {
        const uint32_t* src = &pixels_[static_cast<std::size_t>(y) * width_];
        uint8_t* d = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
        // An opaque pixel's premultiplied word is its straight colour, and in
        // memory its bytes already read R, G, B, A: the row is copied whole,
        // then the few pixels that are not opaque are turned back to straight colour.
        if constexpr (std::endian::native == std::endian::little) std::memcpy(d, src, std::size_t(width_) * 4);
        for (int x = 0; x < width_; ++x) {
            const uint32_t p = src[x];
            const uint32_t a = alphaOf(p);
            uint8_t* out = d + 4 * x;
            if (a == 255) {
                if constexpr (std::endian::native != std::endian::little)
                    out[0] = uint8_t(p), out[1] = uint8_t(p >> 8), out[2] = uint8_t(p >> 16), out[3] = 255;
            } else {
                const uint8_t* row = &table[a * 256];  // row 0 is all zeros: transparent stays black
                out[0] = row[p & 0xFF], out[1] = row[(p >> 8) & 0xFF], out[2] = row[(p >> 16) & 0xFF];
                out[3] = uint8_t(a);
            }
        }
    }
}

}  // namespace engine
