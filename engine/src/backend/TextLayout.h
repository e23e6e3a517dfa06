#pragma once
// Text set into a picture, the same way whatever font engine draws the glyphs:
// lines break at '\n' and, inside a box, between words (a word wider than the
// box between characters); each line is aligned in the box; the drop shadow is
// the text's own coverage, shifted and blurred, under the text. Measuring and
// drawing share one layout, so a label's content size is exactly the size of
// the picture it shows. The desktop sets text with SDL_ttf, a browser with its
// canvas; each only says how wide a line is and what its glyphs cover.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/Backend.h"

namespace engine {

// What one line's glyphs cover, 0..255 per pixel, top row first; the picture's
// top-left is the line's top-left.
struct LineCoverage {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

// One font file at one size, as a font engine opened it.
class TextFace {
public:
    virtual ~TextFace() = default;
    // The advance width of one line (no '\n') in pixels; 0 for an empty line.
    virtual int lineWidth(const std::string& line) = 0;
    // Pixels from one line's top to the next one's.
    virtual int lineSkip() = 0;
    // The glyphs of one non-empty line.
    virtual bool drawLine(const std::string& line, LineCoverage& out, std::string& error) = 0;
};

// The size of the picture setText would make.
void measureTextWith(TextFace& face, const std::string& text, const TextStyle& style, int& width, int& height);
// The text in the style's colour over its shadow, straight alpha, at least 1 x 1.
bool setTextWith(TextFace& face, const std::string& text, const TextStyle& style, Image& out, std::string& error);

}  // namespace engine
