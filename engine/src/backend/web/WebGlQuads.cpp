/*
 * Draws textured quads in batches with one shader program, one vertex buffer and a fixed index
 * buffer. open must succeed first; a frame is then beginFrame, the drawQuad calls and endFrame.
 * drawQuad collects vertices in batch_, and flush draws them with the texture and blend state GL
 * holds at that moment, so code that changes this state in mid-frame flushes first. batchTexture_
 * is the texture bound for the batch, and 0 makes the next quad bind its own. The handles callers
 * hold are keys of textures_, not GL names.
 */
#include "backend/web/WebGlQuads.h"
#include "engine/Log.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Quads per draw call at most; their indices fit 16 bits.
constexpr std::size_t kBatchQuads = 2048;

// Positions from 0 to designSize map to -1..1: in a design 800 wide, x = 200 gives 200 / 800 * 2 -
// 1 = -0.5. The tint is multiplied by its own alpha because the texels already are, and the blend
// functions expect premultiplied colour.
const char* const kVertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 tint;
uniform vec2 designSize;
varying vec2 uv;
varying vec4 colour;
void main() {
    // Design units, y up, to the viewport, which is the letterboxed picture.
    gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
    uv = texel;
    colour = vec4(tint.rgb * tint.a, tint.a);
}
)";

// Texture coordinates need more than medium precision on a large sheet.
const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 uv;
varying vec4 colour;
uniform sampler2D picture;
void main() {
    gl_FragColor = texture2D(picture, uv) * colour;
}
)";

// c * a / 255, rounded to the nearest, without a division.
inline uint8_t timesAlpha(unsigned c, unsigned a) {
    // Adding 128 does the rounding, and adding t >> 8 corrects a division by 256 into one by 255.
    // For c = 200 and a = 128, t is 25728, t >> 8 is 100, and 25828 >> 8 gives 100; the exact
    // value is 100.39.
    const unsigned t = c * a + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

GLuint compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        logFormat(LogCategory::Render, "WebGL shader: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Leaves the new texture bound, so batchTexture_ must not go on naming an earlier one. Null pixels
// only reserve the storage, which WebGL fills with zeros.
GLuint makeTexture(int width, int height, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Textures of any size: no mipmaps, clamped at the edges (WebGL 1's rule).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return id;
}

}  // namespace

WebGlQuads::~WebGlQuads() {
    if (!context_) return;
    for (auto& entry : textures_) glDeleteTextures(1, &entry.second.id);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(program_);
    emscripten_webgl_destroy_context(context_);
}

bool WebGlQuads::open(const char* canvasSelector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // The picture is opaque; nothing of the page shows through it. (The page
    // makes the context early with the same settings, so this one is that.)
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    // Plain WebGL 1 is all the quads need; turning extensions on costs time at start.
    attributes.enableExtensionsByDefault = EM_FALSE;
    context_ = emscripten_webgl_create_context(canvasSelector, &attributes);
    // Emscripten reports failure as zero or a negative code. Storing 0 lets the other methods test
    // context_ as a plain yes or no.
    if (context_ <= 0) {
        logFormat(LogCategory::Render, "this browser gives the page no WebGL");
        context_ = 0;
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    if (!buildProgram()) return false;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide_);

    // The index pattern is the same for every batch, so it is uploaded once at full length. A quad
    // is two triangles sharing corners 0 and 2: quad 1 gets 4, 5, 6, 4, 6, 7. The highest index is
    // 2048 * 4 - 1 = 8191.
    std::vector<uint16_t> indices(kBatchQuads * 6);
    for (std::size_t q = 0; q < kBatchQuads; ++q) {
        const uint16_t first = static_cast<uint16_t>(q * 4);
        const uint16_t corners[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i) indices[q * 6 + i] = static_cast<uint16_t>(first + corners[i]);
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // These pointers refer to the buffer bound now; flush refills that same buffer, so they are
    // set just once. Locations 0, 1 and 2 match the names bound in buildProgram. The colour bytes
    // are normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);

    // A plain-colour quad samples this one white texel, which leaves the tint unchanged, so it
    // needs no second shader program.
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, white);
    glEnable(GL_BLEND);
    batch_.reserve(kBatchQuads * 4);
    return true;
}

bool WebGlQuads::buildProgram() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Attribute locations take effect at linking, so they are bound before glLinkProgram.
    glBindAttribLocation(program_, 0, "position");
    glBindAttribLocation(program_, 1, "texel");
    glBindAttribLocation(program_, 2, "tint");
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        logFormat(LogCategory::Render, "WebGL program does not link");
        return false;
    }
    // glUniform calls act on the program in use, so this comes first. The sampler's 0 is a texture
    // unit, not a texture.
    glUseProgram(program_);
    designSizeUniform_ = glGetUniformLocation(program_, "designSize");
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    return true;
}

uint32_t WebGlQuads::createTexture(int width, int height) {
    if (!context_ || width <= 0 || height <= 0 || width > maxTextureSide_ || height > maxTextureSide_) {
        logFormat(LogCategory::Render, "cannot create a %dx%d texture", width, height);
        return 0;
    }
    flush();  // the quads gathered so far were meant for the textures as they were bound
    const uint32_t handle = nextHandle_++;
    // Handle 0 means failure here and plain colour in drawQuad, so the counter skips it when it
    // wraps round.
    if (nextHandle_ == 0) nextHandle_ = 1;
    textures_[handle] = Texture{makeTexture(width, height, nullptr), width, height};
    batchTexture_ = 0;  // the bound texture changed
    return handle;
}

bool WebGlQuads::updateRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) {
    auto it = textures_.find(handle);
    if (it == textures_.end()) return false;
    const Texture& texture = it->second;
    // Written as a subtraction because firstRow + rowCount could overflow. With a height of 64 and
    // 16 rows, the last firstRow accepted is 48.
    if (!rgba || rowCount <= 0 || firstRow < 0 || firstRow > texture.height - rowCount) return false;
    // Quads drawn earlier in this frame show the texture before the change.
    flush();
    const std::size_t count = static_cast<std::size_t>(texture.width) * rowCount;
    premultiplied_.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* s = rgba + i * 4;
        uint8_t* d = &premultiplied_[i * 4];
        const unsigned a = s[3];
        // Most texels of a sheet are opaque or empty.
        if (a == 255) {
            std::memcpy(d, s, 4);
        } else if (a == 0) {
            std::memset(d, 0, 4);
        } else {
            d[0] = timesAlpha(s[0], a);
            d[1] = timesAlpha(s[1], a);
            d[2] = timesAlpha(s[2], a);
            d[3] = static_cast<uint8_t>(a);
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied_.data());
    batchTexture_ = 0;  // the bound texture changed
    return true;
}

void WebGlQuads::destroyTexture(uint32_t handle) {
    auto it = textures_.find(handle);
    if (it == textures_.end()) return;
    flush();
    // GL may give a deleted texture's name to a later one, which drawQuad would then take for
    // already bound.
    if (batchTexture_ == it->second.id) batchTexture_ = 0;
    glDeleteTextures(1, &it->second.id);
    textures_.erase(it);
}

void WebGlQuads::beginFrame(int canvasWidth, int canvasHeight, const Letterbox& picture, Color clear) {
    if (!context_) return;
    batch_.clear();
    batchTexture_ = 0;
    // The bars: the whole canvas black.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, canvasWidth, canvasHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The picture: GL counts rows from the bottom.
    const int x = static_cast<int>(std::lround(picture.offsetX));
    const int w = static_cast<int>(std::lround(picture.width));
    const int h = static_cast<int>(std::lround(picture.height));
    // offsetY counts from the top: on a canvas 900 high, an offset of 40 and a picture height of
    // 820 give y = 900 - 40 - 820 = 40.
    const int y = canvasHeight - static_cast<int>(std::lround(picture.offsetY)) - h;
    glViewport(x, y, w, h);
    // glClear heeds the scissor box but not the viewport, so this box is what keeps the clear
    // colour off the black bars.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUniform2f(designSizeUniform_, float(picture.designWidth), float(picture.designHeight));
    // Each frame starts from Normal, and blend_ is set along with GL's own state, since
    // setBlendMode skips the GL call when the two modes are equal.
    blend_ = BlendMode::Normal;
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void WebGlQuads::setBlendMode(BlendMode mode) {
    if (mode == blend_) return;
    flush();
    blend_ = mode;
    // Premultiplied pixels: "source over", or light added to what is there
    // (the picture's alpha stays as it was).
    if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void WebGlQuads::drawQuad(uint32_t textureHandle, const Quad& quad) {
    if (!context_) return;
    unsigned texture = white_;
    if (textureHandle != 0) {
        auto it = textures_.find(textureHandle);
        // A quad with an unknown handle is left out rather than drawn in plain colour.
        if (it == textures_.end()) return;
        texture = it->second.id;
    }
    // The waiting quads must go out before the bind, or they would be drawn with the new texture.
    // A batch of 8192 vertices is flushed as well, because the index buffer reaches no further.
    if (texture != batchTexture_ || batch_.size() == kBatchQuads * 4) {
        flush();
        glBindTexture(GL_TEXTURE_2D, texture);
        batchTexture_ = texture;
    }
    for (int i = 0; i < 4; ++i) {
        batch_.push_back(Vertex{quad.corners[i].x, quad.corners[i].y, quad.uv[i].x, quad.uv[i].y, quad.color.r,
                                quad.color.g, quad.color.b, quad.color.a});
    }
}

void WebGlQuads::flush() {
    if (batch_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, batch_.size() * sizeof(Vertex), batch_.data(), GL_STREAM_DRAW);
    // Four vertices become six indices, so 3 quads are 12 vertices and 18 indices. The null
    // pointer is offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    batch_.clear();
}

void WebGlQuads::endFrame() { flush(); }

}  // namespace engine
