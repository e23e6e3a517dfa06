// The peer of the page's figures: a bare WebGL page built by the same
// compiler with the same settings as the game's, with nothing of the game.
// It makes its canvas's context at the canvas's full resolution, clears it
// and draws one textured quad over it each animation frame, and tells the
// page when its first frame was drawn.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace {

// The corners are already in clip space, so no matrix is needed; uv maps -1..1 to 0..1, so that at
// = -1 gives 0 and at = 1 gives 1.
const char* kVertexShader =
    "attribute vec2 at; varying vec2 uv;"
    "void main() { uv = at * 0.5 + 0.5; gl_Position = vec4(at, 0.0, 1.0); }";
const char* kFragmentShader =
    "precision mediump float; uniform sampler2D picture; varying vec2 uv;"
    "void main() { gl_FragColor = texture2D(picture, uv); }";

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

int frames = 0;

// CSS size times the pixel ratio, fraction dropped: 800 by 600 at 1.5 gives 1200 by 900. Run each
// frame, it follows resizes; setting the size clears the canvas, so it must come before the
// drawing.
void fitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    emscripten_set_canvas_element_size("#canvas", int(cssWidth * ratio), int(cssHeight * ratio));
}

// Draws with the program, buffer and texture that main() left bound; returning EM_TRUE keeps the
// loop going.
EM_BOOL frame(double, void*) {
    fitCanvas();
    int width = 0, height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.1f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Read once the draw calls are issued, which does not wait for the GPU to finish them.
    if (++frames == 1) EM_ASM(window.bareFirstFrameAt = performance.now(););
    EM_ASM({ window.bareFrames = $0; }, frames);
    return EM_TRUE;
}

}  // namespace

int main() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    // A handle of zero or below means there is no context, so no GL call may follow.
    if (context <= 0) return 1;
    emscripten_webgl_make_context_current(context);

    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    // A bound location takes effect only at the next link; 0 matches the vertex array set up
    // below.
    glBindAttribLocation(program, 0, "at");
    glLinkProgram(program);
    glUseProgram(program);

    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    constexpr int kSide = 256;
    std::vector<uint8_t> pixels(kSide * kSide * 4);
    // Red grows along a row and green from row to row: i = 300 gives red 44, green 1.
    for (int i = 0; i < kSide * kSide; ++i) {
        pixels[i * 4 + 0] = uint8_t(i % kSide), pixels[i * 4 + 1] = uint8_t(i / kSide);
        pixels[i * 4 + 2] = 128, pixels[i * 4 + 3] = 255;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter needs mipmaps, and with none uploaded the texture would sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // Returns at once; the browser calls frame() after main() has ended.
    emscripten_request_animation_frame_loop(frame, nullptr);
    return 0;
}
