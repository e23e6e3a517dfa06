// What it costs to put pixels on the screen, ours beside a peer in the same
// run: a headless frame of the game with its screenshot, rasterising 1,000
// sprites, and a window frame of the game. The peers are SDL's own software
// renderer with libpng at its fastest, SDL's RenderCopyEx, and the same quads
// sent straight to the same SDL window, frame about frame.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>

#include "GameFrame.h"
#include "GoalReport.h"
#include "backend/SdlBackend.h"
#include "FreshFrames.h"
#include "backend/SoftwareRasterizer.h"

using namespace engine;

namespace {

const std::string kShot = (std::filesystem::temp_directory_path() / "sugartrail-bench-shot.png").string();

// The game's 8 x 8 level with a path being drawn, captured once.
const support::GameFrame& gameFrame() {
    static const support::GameFrame frame = [] {
        support::GameFrame f;
        std::string error;
        const auto data = std::filesystem::temp_directory_path() / "sugartrail-bench-data";
        if (!support::captureGameFrame(support::pathBeingDrawn(SUGARTRAIL_ASSET_DIR, data.string()), f, error))
            std::fprintf(stderr, "%s\n", error.c_str());
        return f;
    }();
    return frame;
}

// --- the peer: SDL's software renderer and libpng --------------------------------

SDL_BlendMode sdlBlend(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// A peer texture and the share of its height the picture fills.
struct PeerTexture {
    SDL_Texture* texture;
    float vScale;
};

void sdlGeometry(SDL_Renderer* renderer, const PeerTexture* texture, const Quad& quad, int height) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {quad.corners[i].x, float(height) - quad.corners[i].y};
        v[i].color = {quad.color.r, quad.color.g, quad.color.b, quad.color.a};
        v[i].tex_coord = {quad.uv[i].x, quad.uv[i].y * (texture ? texture->vScale : 1.0f)};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture ? texture->texture : nullptr, v, 4, kIndices, 6);
}

// SDL's software triangles also read past the end of their source, so each
// peer texture has spare rows below the picture, which the quads never map.
constexpr int kSpareRows = 8;

std::map<uint32_t, PeerTexture> sdlTextures(SDL_Renderer* renderer, const support::GameFrame& frame) {
    std::map<uint32_t, PeerTexture> textures;
    for (const auto& [handle, image] : frame.textures) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                           image.height + kSpareRows);
        const SDL_Rect picture{0, 0, image.width, image.height};
        SDL_UpdateTexture(t, &picture, image.rgba.data(), image.width * 4);
        textures[handle] = {t, float(image.height) / float(image.height + kSpareRows)};
    }
    return textures;
}

void drawFrameWithSdl(SDL_Renderer* renderer, const std::map<uint32_t, PeerTexture>& textures,
                      const support::GameFrame& frame) {
    SDL_SetRenderDrawColor(renderer, frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
    SDL_RenderClear(renderer);
    for (const support::CapturedQuad& q : frame.quads) {
        const PeerTexture* texture = q.texture ? &textures.at(q.texture) : nullptr;
        if (texture) SDL_SetTextureBlendMode(texture->texture, sdlBlend(q.blend));
        else SDL_SetRenderDrawBlendMode(renderer, sdlBlend(q.blend));
        sdlGeometry(renderer, texture, q.quad, frame.height);
    }
}

// SDL's software triangles read one pixel past the end of their target (the
// crash the game's window had with this renderer), so the peer draws into a
// surface one row taller than the picture, its viewport the picture.
SDL_Surface* spareRowSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height + 1, 32, SDL_PIXELFORMAT_RGBA32);
}

// libpng at zlib level 1 with no row filters: its fastest setting.
void writePngFast(const std::string& path, const uint8_t* rgba, int width, int height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, rgba + std::size_t(y) * width * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// --- goal 1: a headless frame with its screenshot --------------------------------

using benchframes::otherClearEachFrame;

void BM_HeadlessFrameWithScreenshot_Ours(benchmark::State& state) {
    const support::GameFrame& frame = gameFrame();
    auto backend = makeHeadlessBackend(true);
    backend->openView("bench", frame.width, frame.height);
    std::map<uint32_t, uint32_t> handles;
    for (const auto& [handle, image] : frame.textures) handles[handle] = backend->createTexture(image);
    Image shot;
    bool odd = false;
    for (auto _ : state) {
        backend->beginFrame(otherClearEachFrame(frame.clear, odd));
        for (const support::CapturedQuad& q : frame.quads) {
            backend->setBlendMode(q.blend);
            backend->drawQuad(q.texture ? handles.at(q.texture) : 0, q.quad);
        }
        backend->endFrame();
        backend->readFrame(shot);
        encodePng(shot, kShot);
    }
    state.counters["quads"] = double(frame.quads.size());
}
BENCHMARK(BM_HeadlessFrameWithScreenshot_Ours)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// SDL's software renderer crashes in RenderGeometry on this frame (it reads
// past its source and target), so the peer draws each quad through its blit
// path instead: the quad's box from its corners, the texture's from its uv.
void copyFrameWithSdl(SDL_Renderer* renderer, const std::map<uint32_t, PeerTexture>& textures,
                      const support::GameFrame& frame) {
    SDL_SetRenderDrawColor(renderer, frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
    SDL_RenderClear(renderer);
    for (const support::CapturedQuad& q : frame.quads) {
        float x0 = q.quad.corners[0].x, x1 = x0, y0 = q.quad.corners[0].y, y1 = y0;
        float u0 = q.quad.uv[0].x, u1 = u0, v0 = q.quad.uv[0].y, v1 = v0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, q.quad.corners[i].x), x1 = std::max(x1, q.quad.corners[i].x);
            y0 = std::min(y0, q.quad.corners[i].y), y1 = std::max(y1, q.quad.corners[i].y);
            u0 = std::min(u0, q.quad.uv[i].x), u1 = std::max(u1, q.quad.uv[i].x);
            v0 = std::min(v0, q.quad.uv[i].y), v1 = std::max(v1, q.quad.uv[i].y);
        }
        const SDL_FRect dst{x0, float(frame.height) - y1, x1 - x0, y1 - y0};
        if (!q.texture) {
            SDL_SetRenderDrawBlendMode(renderer, sdlBlend(q.blend));
            SDL_SetRenderDrawColor(renderer, q.quad.color.r, q.quad.color.g, q.quad.color.b, q.quad.color.a);
            SDL_RenderFillRectF(renderer, &dst);
            continue;
        }
        const PeerTexture& t = textures.at(q.texture);
        int w = 0, h = 0;
        SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
        const SDL_Rect src{int(u0 * w), int(v0 * t.vScale * h), std::max(1, int((u1 - u0) * w)),
                           std::max(1, int((v1 - v0) * t.vScale * h))};
        SDL_SetTextureBlendMode(t.texture, sdlBlend(q.blend));
        SDL_SetTextureColorMod(t.texture, q.quad.color.r, q.quad.color.g, q.quad.color.b);
        SDL_SetTextureAlphaMod(t.texture, q.quad.color.a);
        SDL_RenderCopyF(renderer, t.texture, &src, &dst);
    }
}

void BM_HeadlessFrameWithScreenshot_SdlSoftwareAndLibpng(benchmark::State& state) {
    const support::GameFrame& frame = gameFrame();
    SDL_Surface* surface = spareRowSurface(frame.width, frame.height);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const SDL_Rect picture{0, 0, frame.width, frame.height};
    SDL_RenderSetViewport(renderer, &picture);
    auto textures = sdlTextures(renderer, frame);
    std::vector<uint8_t> shot(std::size_t(frame.width) * frame.height * 4);
    for (auto _ : state) {
        copyFrameWithSdl(renderer, textures, frame);
        SDL_RenderReadPixels(renderer, &picture, SDL_PIXELFORMAT_RGBA32, shot.data(), frame.width * 4);
        writePngFast(kShot, shot.data(), frame.width, frame.height);
    }
    for (auto& entry : textures) SDL_DestroyTexture(entry.second.texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_HeadlessFrameWithScreenshot_SdlSoftwareAndLibpng)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// --- goal 2: 1,000 sprites --------------------------------------------------------

constexpr int kW = 1280, kH = 720, kSprites = 1000, kSide = 32;

// The engine bench's scene: spread over the view, scaled 0.75 to 1.75, every
// third turned, on a 32 x 32 checker texture.
struct Sprite {
    float x, y, scale, degrees;
};
std::vector<Sprite> benchSprites() {
    std::vector<Sprite> sprites;
    for (int i = 0; i < kSprites; ++i)
        sprites.push_back({float((i * 37) % kW), float((i * 53) % kH), 0.75f + float(i % 5) * 0.25f,
                           i % 3 == 0 ? float(i % 360) : 0.0f});
    return sprites;
}

Image checker() {
    Image img;
    img.width = img.height = kSide;
    img.rgba.resize(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &img.rgba[std::size_t((y * kSide + x) * 4)];
            const bool on = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = on ? 240 : 60, p[1] = 120, p[2] = on ? 60 : 200, p[3] = 255;
        }
    return img;
}

// The sprite's quad in design units (y up), turned clockwise on screen by `degrees` as RenderCopyEx turns it.
Quad spriteQuad(const Sprite& s) {
    const float half = kSide * s.scale / 2, rad = s.degrees * float(M_PI) / 180.0f;
    const float c = std::cos(rad), sn = std::sin(rad);
    const float local[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = {s.x + local[i][0] * c + local[i][1] * sn, s.y - local[i][0] * sn + local[i][1] * c};
        q.uv[i] = {uv[i][0], uv[i][1]};
    }
    q.color = Color::white();
    return q;
}

void BM_RasteriseSprites_Ours(benchmark::State& state) {
    SoftwareRasterizer raster;
    raster.resize(kW, kH);
    const uint32_t texture = raster.createTexture(checker());
    std::vector<Quad> quads;
    for (const Sprite& s : benchSprites()) quads.push_back(spriteQuad(s));
    bool odd = false;
    for (auto _ : state) {
        raster.clear(otherClearEachFrame(Color::black(), odd));
        for (const Quad& q : quads) raster.drawQuad(texture, q);
        raster.drawAskedQuads();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RasteriseSprites_Ours)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RasteriseSprites_SdlRenderCopyEx(benchmark::State& state) {
    SDL_Surface* surface = spareRowSurface(kW, kH);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const SDL_Rect picture{0, 0, kW, kH};
    SDL_RenderSetViewport(renderer, &picture);
    const Image img = checker();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, img.rgba.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::vector<Sprite> sprites = benchSprites();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Sprite& s : sprites) {
            const float side = kSide * s.scale;
            const SDL_FRect dst{s.x - side / 2, float(kH) - s.y - side / 2, side, side};
            SDL_RenderCopyExF(renderer, texture, nullptr, &dst, s.degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RasteriseSprites_SdlRenderCopyEx)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// --- goal 3: a window frame at the design size ----------------------------------
// Needs a display (make bench runs this program under xvfb-run); skipped without one.
// Ours and the peer share one window and its renderer and take turns, a frame
// each, so that they meet the same machine frame by frame; each side's CPU
// time is that of this thread (the driver's rasteriser threads and the X
// server do the same work for both). Both draw some frames first: the first
// frames load or compile the driver's shaders for every state they meet,
// which is start-up, not the cost of a frame.
//
// Counted in instructions (callgrind, 30 frames each), our frame costs the
// peer's within one per cent: the driver's share is the same to the
// instruction, ours adds the backend's look-ups, about 50 instructions a quad.
constexpr int kWarmUpFrames = 10;
constexpr int kWindowRepetitions = 9;

double threadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void drawWithBackend(SdlBackend& backend, const std::map<uint32_t, uint32_t>& handles, const support::GameFrame& frame) {
    backend.beginFrame(frame.clear);
    for (const support::CapturedQuad& q : frame.quads) {
        backend.setBlendMode(q.blend);
        backend.drawQuad(q.texture ? handles.at(q.texture) : 0, q.quad);
    }
    backend.endFrame();
}

void drawStraight(SDL_Renderer* renderer, const std::map<uint32_t, PeerTexture>& textures,
                  const support::GameFrame& frame) {
    drawFrameWithSdl(renderer, textures, frame);
    SDL_RenderPresent(renderer);
}

void BM_WindowFrame_OursBesideTheSameQuadsStraight(benchmark::State& state) {
    const support::GameFrame& frame = gameFrame();
    // The frame on OpenGL: left to choose, the window would take the software
    // path on a virtual display, where the peer's SDL triangles cannot draw.
    setenv("SDL_RENDER_DRIVER", "opengl", 0);
    SdlBackend backend;
    if (!backend.openView("bench", frame.width, frame.height)) return state.SkipWithError("no display");
    SDL_Renderer* renderer = SDL_GetRenderer(backend.window());
    std::map<uint32_t, uint32_t> handles;
    for (const auto& [handle, image] : frame.textures) handles[handle] = backend.createTexture(image);
    auto textures = sdlTextures(renderer, frame);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        drawWithBackend(backend, handles, frame);
        drawStraight(renderer, textures, frame);
    }
    double ours = 0, peer = 0;
    for (auto _ : state) {
        const double start = threadCpuMilliseconds();
        drawWithBackend(backend, handles, frame);
        const double between = threadCpuMilliseconds();
        drawStraight(renderer, textures, frame);
        ours += between - start;
        peer += threadCpuMilliseconds() - between;
    }
    for (auto& entry : textures) SDL_DestroyTexture(entry.second.texture);
    const double frames = double(state.iterations());
    state.counters[benchgoal::kOursCounter] = ours / frames;
    state.counters[benchgoal::kPeerCounter] = peer / frames;
    state.counters[benchgoal::kRatioCounter] = ours / peer;
}
BENCHMARK(BM_WindowFrame_OursBesideTheSameQuadsStraight)
    ->Unit(benchmark::kMillisecond)->Repetitions(kWindowRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return benchgoal::runAndReport(
        argc, argv,
        {{"1 (headless frame with screenshot vs SDL software + libpng level 1)", "BM_HeadlessFrameWithScreenshot_Ours",
          "BM_HeadlessFrameWithScreenshot_SdlSoftwareAndLibpng", 1.0},
         {"2 (rasterising 1,000 sprites vs SDL RenderCopyEx)", "BM_RasteriseSprites_Ours",
          "BM_RasteriseSprites_SdlRenderCopyEx", 1.0}},
        {{"3 (window frame at design size vs the same quads straight, CPU of the drawing thread)",
          "BM_WindowFrame_OursBesideTheSameQuadsStraight", 1.1, "ms CPU"}});
}
