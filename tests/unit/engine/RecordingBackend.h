/*
 * Keeps what the engine asks of a display in public members, so a test can run frames and then
 * look at the results. Nothing is rasterized: readFrame reports failure, and the clock stands at
 * 0. A texture stays in the map from its creation until destroyTexture, so the map shows which
 * ones are still held.
 */
#pragma once
// A backend for engine tests: records the quads of each frame, hands out
// texture handles, and delivers injected input on the next frame.
#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "backend/Backend.h"

namespace enginetest {

struct DrawnQuad {
    uint32_t texture;
    engine::Quad quad;
};

class RecordingBackend : public engine::Backend {
public:
    bool openView(const std::string&, int w, int h) override {
        width = w;
        height = h;
        return true;
    }
    bool hasView() const override { return width > 0; }
    int viewWidth() const override { return width; }
    int viewHeight() const override { return height; }
    void setDesignSize(int, int) override {}

    uint32_t createTexture(const engine::Image& image) override {
        ++texturesCreated;
        liveTextures[nextHandle] = image;
        // Handles count up from 1 and are not reused after a destroy, so an old handle does not
        // find a newer texture.
        return nextHandle++;
    }
    uint32_t createEmptyTexture(int w, int h) override {
        engine::Image image;
        image.width = w;
        image.height = h;
        image.rgba.assign(std::size_t(w) * h * 4, 0);
        return createTexture(image);
    }
    bool updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) override {
        auto it = liveTextures.find(handle);
        // With a height of 8, two rows from row 6 fit and three are refused. The caller must
        // supply width * 4 bytes for each row.
        if (it == liveTextures.end() || firstRow < 0 || rowCount <= 0 || firstRow + rowCount > it->second.height)
            return false;
        const std::size_t rowBytes = std::size_t(it->second.width) * 4;
        std::copy(rgba, rgba + rowBytes * rowCount, it->second.rgba.begin() + std::ptrdiff_t(firstRow * rowBytes));
        return true;
    }
    void destroyTexture(uint32_t handle) override { liveTextures.erase(handle); }

    void beginFrame(engine::Color) override {
        // Cleared at the start and not at the end, so the quads can be read once the frame is
        // over. They stay in the order they were drawn.
        quads.clear();
        ++frames;
    }
    void drawQuad(uint32_t texture, const engine::Quad& quad) override { quads.push_back({texture, quad}); }
    void endFrame() override {}
    bool readFrame(engine::Image&) override { return false; }

    void pollEvents(std::vector<engine::InputEvent>& out) override {
        out.insert(out.end(), pending.begin(), pending.end());
        // Each event is handed over once, in the order it was injected.
        pending.clear();
    }
    double nowSeconds() override { return 0; }
    void sleepSeconds(double) override {}


    void touch(engine::InputType type, float x, float y) { pending.push_back({type, {x, y}, 0}); }
    void key(int code) { pending.push_back({engine::InputType::KeyReleased, {}, code}); }

    int width = 0, height = 0;
    int frames = 0;
    int texturesCreated = 0;
    uint32_t nextHandle = 1;
    std::map<uint32_t, engine::Image> liveTextures;
    std::vector<DrawnQuad> quads;  // of the last frame
    std::deque<engine::InputEvent> pending;
};

}  // namespace enginetest
