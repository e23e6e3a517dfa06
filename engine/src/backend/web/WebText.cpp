// Text in a browser: the page's canvas sets the glyphs in the fonts it loaded
// at start (web_text.js), under the layout the desktop shares (TextLayout).
#include <algorithm>
#include <cmath>

#include "backend/Backend.h"
#include "backend/TextLayout.h"
#include "backend/web/PageCalls.h"

namespace engine {

namespace {

// The face web_text_select chose last; the canvas keeps it between calls.
class CanvasTextFace : public TextFace {
public:
    int lineWidth(const std::string& line) override { return line.empty() ? 0 : web_text_line_width(line.c_str()); }
    int lineSkip() override { return web_text_line_height(); }
    bool drawLine(const std::string& line, LineCoverage& out, std::string& error) override {
        out.width = std::max(1, lineWidth(line));
        out.height = std::max(1, lineSkip());
        out.alpha.assign(static_cast<std::size_t>(out.width) * out.height, 0);
        web_text_draw_line(line.c_str(), out.alpha.data(), out.width, out.height);
        (void)error;
        return true;
    }
};

// Whole pixel sizes, as the desktop's font engine rounds its point sizes.
bool selectFace(const TextStyle& style) {
    return web_text_select(style.fontPath.c_str(), std::max(1, static_cast<int>(std::lround(style.size)))) != 0;
}

}  // namespace

bool measureText(const std::string& text, const TextStyle& style, int& width, int& height) {
    if (!selectFace(style)) return false;
    CanvasTextFace face;
    measureTextWith(face, text, style, width, height);
    return true;
}

bool renderText(const std::string& text, const TextStyle& style, Image& out, std::string& error) {
    if (!selectFace(style)) {
        error = "cannot open font " + style.fontPath + ": the page did not load it";
        return false;
    }
    CanvasTextFace face;
    return setTextWith(face, text, style, out, error);
}

}  // namespace engine
