// The peer of the start-up and memory goals: the least an SDL program does
// to show a frame in a 1280 x 720 window with the accelerated renderer (open
// the window and renderer, clear, present once, close).
//
// With --texture WxH it also uploads one texture of that size, a band of rows
// at a time as the game uploads its sheet, and draws 200 quads from it in
// both blend modes before presenting: the memory that drawing from a texture
// of the sheet's size costs any program on this renderer, whatever else it does.
//
// With --frames N it shows N frames, 60 a second, each looking for events
// first (where a frame starts, for the stamps) and then drawing what the
// one frame draws: the least a program's frames cost on this renderer and
// this machine as it is loaded, the peer of the game's opening.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1280, kHeight = 720, kBandRows = 64, kQuads = 200;
constexpr Uint32 kFrameMs = 16;

SDL_Texture* uploadTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    std::vector<uint8_t> band(std::size_t(width) * kBandRows * 4);
    for (int y = 0; y < height; y += kBandRows) {
        const int rows = height - y < kBandRows ? height - y : kBandRows;
        for (std::size_t i = 0; i < band.size(); ++i) band[i] = uint8_t(i * 7 + std::size_t(y));
        const SDL_Rect rect{0, y, width, rows};
        SDL_UpdateTexture(texture, &rect, band.data(), width * 4);
    }
    return texture;
}

void drawQuads(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height) {
    for (int i = 0; i < kQuads; ++i) {
        const SDL_Rect src{(i * 97) % (width - 128), (i * 53) % (height - 128), 128, 128};
        const SDL_FRect dst{float((i * 37) % (kWidth - 96)), float((i * 23) % (kHeight - 96)), 96, 96};
        SDL_SetTextureBlendMode(texture, i % 7 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
        SDL_RenderCopyF(renderer, texture, &src, &dst);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int textureWidth = 0, textureHeight = 0, frames = 1;
    for (int i = 1; i < argc; i += 2) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--texture") == 0) {
            if (std::sscanf(argv[i + 1], "%dx%d", &textureWidth, &textureHeight) != 2 || textureWidth < 128 ||
                textureHeight < 128) {
                std::fprintf(stderr, "peer_window: --texture wants WxH, each at least 128\n");
                return 2;
            }
        } else if (hasValue && std::strcmp(argv[i], "--frames") == 0) {
            if (std::sscanf(argv[i + 1], "%d", &frames) != 1 || frames < 1) {
                std::fprintf(stderr, "peer_window: --frames wants a count of at least 1\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: peer_window [--texture WxH] [--frames N]\n");
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window = SDL_CreateWindow("peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_Texture* texture = textureWidth ? uploadTexture(renderer, textureWidth, textureHeight) : nullptr;
    if (textureWidth && !texture) return 1;
    for (int frame = 0; frame < frames; ++frame) {
        const Uint32 start = SDL_GetTicks();
        if (frames > 1) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (texture) drawQuads(renderer, texture, textureWidth, textureHeight);
        SDL_RenderPresent(renderer);
        const Uint32 spent = SDL_GetTicks() - start;
        if (frame + 1 < frames && spent < kFrameMs) SDL_Delay(kFrameMs - spent);
    }
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
