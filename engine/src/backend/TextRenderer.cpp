// TrueType text to pixels with SDL_ttf, without a window: the desktop's font
// engine under the shared text layout (TextLayout).
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "backend/Backend.h"
#include "backend/TextLayout.h"

namespace engine {

namespace {

// Answers the layout's questions about one font through SDL_ttf. It borrows the font, which
// FontCache owns and closes, so it must not outlive the cache.
class SdlTextFace : public TextFace {
public:
    explicit SdlTextFace(TTF_Font* font) : font_(font) {}
    int lineWidth(const std::string& line) override {
        int w = 0, h = 0;
        // A line that cannot be measured counts as 0 wide, because this call has no way to report
        // an error.
        if (line.empty() || TTF_SizeUTF8(font_, line.c_str(), &w, &h) != 0) return 0;
        return w;
    }
    // Taking the larger of the two keeps lines at least a full font height apart.
    int lineSkip() override { return std::max(TTF_FontLineSkip(font_), TTF_FontHeight(font_)); }
    bool drawLine(const std::string& line, LineCoverage& out, std::string& error) override {
        // Drawn in opaque white, the surface's alpha is the glyph coverage itself; setTextWith
        // applies the real colour later.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) {
            error = std::string("cannot draw text: ") + TTF_GetError();
            return false;
        }
        // RGBA32 fixes the byte order as R, G, B, A on any machine, so alpha is byte 3 of each
        // pixel.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) {
            error = SDL_GetError();
            return false;
        }
        out.width = rgba->w;
        out.height = rgba->h;
        out.alpha.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Surface rows may be padded, so they are stepped by pitch, while `out.alpha` is
            // packed tightly.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) out.alpha[static_cast<std::size_t>(y) * rgba->w + x] = row[x * 4 + 3];
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return true;
    }

private:
    TTF_Font* font_;
};

// Open fonts by (file, point size). Labels of one font and size share one
// handle for the whole run; fonts are small and few.
class FontCache {
public:
    ~FontCache() {
        // Fonts have to be closed before TTF_Quit shuts the library down.
        for (auto& entry : fonts_) TTF_CloseFont(entry.second);
        if (initialised_) TTF_Quit();
    }
    TTF_Font* get(const std::string& path, float size, std::string& error) {
        // SDL_ttf starts with the first font asked for. A failed start leaves the flag unset, so
        // the next call tries again.
        if (!initialised_) {
            if (TTF_Init() != 0) {
                error = std::string("font engine failed to start: ") + TTF_GetError();
                return nullptr;
            }
            initialised_ = true;
        }
        // Sizes are rounded to whole points, at least 1: 11.6 and 12.4 share the font opened at
        // 12.
        int points = std::max(1, static_cast<int>(std::lround(size)));
        auto key = std::make_pair(path, points);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(path.c_str(), points);
        if (!font) {
            error = "cannot open font " + path + ": " + TTF_GetError();
            return nullptr;
        }
        // Only opened fonts are stored, so a path that failed is tried again next time.
        fonts_[key] = font;
        return font;
    }

private:
    bool initialised_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

}  // namespace

// On failure the width and height are left untouched and the reason is dropped; renderText passes
// it on.
bool measureText(const std::string& text, const TextStyle& style, int& width, int& height) {
    std::string error;
    TTF_Font* font = fontCache().get(style.fontPath, style.size, error);
    if (!font) return false;
    SdlTextFace face(font);
    measureTextWith(face, text, style, width, height);
    return true;
}

bool renderText(const std::string& text, const TextStyle& style, Image& out, std::string& error) {
    TTF_Font* font = fontCache().get(style.fontPath, style.size, error);
    if (!font) return false;
    SdlTextFace face(font);
    return setTextWith(face, text, style, out, error);
}

}  // namespace engine
