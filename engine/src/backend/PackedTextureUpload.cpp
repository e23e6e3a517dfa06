// The usual way a packed picture becomes a texture: decoded band by band
// straight into the backend's texture, so its pixels never sit whole in
// memory beside it, either all at once or a frame's share at a time.
#include <algorithm>
#include <chrono>
#include <limits>

#include "backend/Backend.h"
#include "engine/PackedPicture.h"

namespace engine {

namespace {

// A band of about a megabyte: small beside the texture, large enough that
// the per-band costs do not show, short enough (about a millisecond) that a
// frame's share of the work ends close to its budget.
int bandRowsFor(int width) { return std::max(1, (1 << 20) / (std::max(width, 1) * 4)); }

}  // namespace

PackedTextureUpload::PackedTextureUpload(Backend& backend, std::string packed, int width, int height)
    : backend_(backend), packed_(std::move(packed)), width_(width), height_(height), bandRows_(bandRowsFor(width)) {}

PackedTextureUpload::~PackedTextureUpload() {
    if (handle_) backend_.destroyTexture(handle_);
}

bool PackedTextureUpload::step(double budgetSeconds) {
    if (done_) return true;
    const auto fail = [&](std::string why) {
        error_ = std::move(why);
        if (handle_) backend_.destroyTexture(handle_);
        handle_ = 0;
        done_ = true;
        return true;
    };
    // Making the texture is a piece of work of its own (the driver may clear it).
    if (!handle_) {
        if (!reader_.open(std::move(packed_), error_)) return fail(error_);
        if (reader_.width() != width_ || reader_.height() != height_)
            return fail("the picture's size changed on the way");
        handle_ = backend_.createEmptyTexture(width_, height_);
        if (!handle_)
            return fail("the backend refused a " + std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return false;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    // At least one band a step; another only when one more, as long as the
    // longest so far, still ends within the budget: a step that ran on past it
    // would lengthen the frame it is in.
    double longestBand = 0;
    for (;;) {
        const double before = spent();
        std::string why;
        const bool ok = reader_.nextBand(bandRows_, [&](int firstRow, int rowCount, const uint8_t* rgba) {
            return backend_.updateTextureRows(handle_, firstRow, rowCount, rgba);
        }, why);
        if (!ok) return fail(why);
        const double now = spent();
        longestBand = std::max(longestBand, now - before);
        if (reader_.finished() || now + longestBand > budgetSeconds) break;
    }
    done_ = reader_.finished();
    return done_;
}

uint32_t PackedTextureUpload::takeHandle() {
    if (!done_ || failed()) return 0;
    const uint32_t handle = handle_;
    handle_ = 0;
    return handle;
}

uint32_t Backend::createPackedTexture(std::string packed, int width, int height, std::string& error) {
    PackedTextureUpload upload(*this, std::move(packed), width, height);
    while (!upload.step(std::numeric_limits<double>::infinity())) {
    }
    error = upload.error();
    return upload.takeHandle();
}

}  // namespace engine
