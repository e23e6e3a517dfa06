#pragma once
// Quads through WebGL 1, the web backend's drawing: textures hold
// premultiplied pixels (so smooth scaling needs no bled rims and additive
// light adds up right), quads are gathered into one vertex buffer and drawn
// together until the texture or the blend mode changes, and the frame goes
// straight into the letterboxed part of the canvas at the screen's resolution.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "backend/Backend.h"
#include "backend/Letterbox.h"

namespace engine {

class WebGlQuads {
public:
    WebGlQuads() = default;
    ~WebGlQuads();
    WebGlQuads(const WebGlQuads&) = delete;
    WebGlQuads& operator=(const WebGlQuads&) = delete;

    // A WebGL context on the canvas; false (the reason on stderr) without one.
    bool open(const char* canvasSelector);

    uint32_t createTexture(int width, int height);  // 0 on failure
    bool updateRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba);
    void destroyTexture(uint32_t handle);

    // The canvas's pixels and where the design picture sits in them.
    void beginFrame(int canvasWidth, int canvasHeight, const Letterbox& picture, Color clear);
    void setBlendMode(BlendMode mode);
    void drawQuad(uint32_t textureHandle, const Quad& quad);
    void endFrame();

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    struct Texture {
        unsigned id;
        int width, height;
    };
    void flush();
    bool buildProgram();

    intptr_t context_ = 0;
    unsigned program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int designSizeUniform_ = -1;
    int maxTextureSide_ = 0;
    unsigned white_ = 0;  // the texture of plain-colour quads
    std::unordered_map<uint32_t, Texture> textures_;
    uint32_t nextHandle_ = 1;
    std::vector<Vertex> batch_;
    unsigned batchTexture_ = 0;
    BlendMode blend_ = BlendMode::Normal;
    std::vector<uint8_t> premultiplied_;  // scratch rows for updateRows
};

}  // namespace engine
