/*
 * Turns a string into an RGBA picture, with a TextFace supplying only line widths and glyph
 * coverage. Both entry points run layoutText first: it splits the text into paragraphs, has
 * wrapParagraph break them into lines, and works out the picture's size and the text block's place
 * in it. Measuring stops there. Drawing goes on to gather the glyphs in one coverage mask, copies
 * that mask shifted and blurred as the shadow, and blends the two in the style's colours. Nothing
 * is kept between calls.
 */
#include "backend/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Length in bytes of the UTF-8 character starting at s[i].
std::size_t utf8Length(const std::string& s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte counts as one, so a caller stepping by this length still moves on.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A character cut short at the end of the string must not reach past it.
    return std::min(n, s.size() - i);
}

// The width is measured once, when the line is made, and reused for the block's width and the
// alignment.
struct Line {
    std::string text;
    int width = 0;
};

// Greedy word wrap of one paragraph into lines no wider than maxWidth; a word
// wider than the box is cut between characters rather than overflowing it.
void wrapParagraph(TextFace& face, const std::string& paragraph, int maxWidth, std::vector<Line>& out) {
    // Without a box width the paragraph stays one line, spaces included.
    if (maxWidth <= 0) {
        out.push_back({paragraph, face.lineWidth(paragraph)});
        return;
    }
    std::string current;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        std::size_t end = paragraph.find(' ', i);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(i, end - i);
        std::string candidate = current;
        if (!candidate.empty()) candidate += ' ';
        candidate += word;
        if (face.lineWidth(candidate) <= maxWidth) {
            current = candidate;
        } else {
            // The word did not fit, so the line so far is finished without it. At the start of a
            // paragraph there is nothing to finish, and no blank line is added.
            if (!current.empty()) out.push_back({current, face.lineWidth(current)});
            current.clear();
            // Cut an over-long word between characters.
            std::string piece;
            // A word that fits a line of its own passes through here too and simply comes out
            // whole as one piece.
            for (std::size_t k = 0; k < word.size();) {
                std::size_t n = utf8Length(word, k);
                std::string next = piece + word.substr(k, n);
                // The first character of a piece is taken even when it alone is wider than the
                // box, so no empty piece is ever put out.
                if (!piece.empty() && face.lineWidth(next) > maxWidth) {
                    out.push_back({piece, face.lineWidth(piece)});
                    piece = word.substr(k, n);
                } else {
                    piece = next;
                }
                k += n;
            }
            // The last piece stays open, so the following words can still join it on the same
            // line.
            current = piece;
        }
        i = end + 1;
    }
    // This also runs for an empty paragraph, which gives one empty line and so keeps blank lines
    // in the text.
    out.push_back({current, face.lineWidth(current)});
}

// Where everything goes in the output picture.
struct Layout {
    std::vector<Line> lines;
    int lineSkip = 0;
    int width = 0, height = 0;  // the picture
    int blockX = 0, blockY = 0, blockWidth = 0;  // the text block's top-left and width, picture rows top first
};

// Fills `layout`, whose line list is expected to start empty. The box's width and height are
// handled separately, so a style may fix the width and let the height follow the wrapped lines.
void layoutText(TextFace& face, const std::string& text, const TextStyle& style, Layout& layout) {
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        // "a\n\nb" gives three lines, the middle one empty; an empty text gives one empty line.
        wrapParagraph(face, text.substr(start, nl == std::string::npos ? std::string::npos : nl - start),
                      style.boxWidth, layout.lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    layout.lineSkip = face.lineSkip();
    int textW = 0;
    for (const Line& l : layout.lines) textW = std::max(textW, l.width);
    int textH = static_cast<int>(layout.lines.size()) * layout.lineSkip;

    // A fitted picture grows to hold the shadow; a box keeps its size and clips it.
    int padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
    if (style.shadow) {
        int blur = std::max(0, style.shadowBlur);
        // The picture grows by the blur on every side and by the offset on the side the shadow
        // falls. With a blur of 2 and a dx of 3, the left gets 2 and the right 5.
        padLeft = blur + std::max(0, -style.shadowDx);
        padRight = blur + std::max(0, style.shadowDx);
        padTop = blur + std::max(0, style.shadowDy);  // dy is in design units, y up
        padBottom = blur + std::max(0, -style.shadowDy);
    }
    // In a fitted picture the lines align against the widest one: beside a line of 100, a centred
    // line of 60 starts 20 in.
    layout.blockWidth = style.boxWidth > 0 ? style.boxWidth : textW;
    if (style.boxWidth > 0) {
        layout.width = style.boxWidth;
        layout.blockX = 0;
    } else {
        layout.width = textW + padLeft + padRight;
        layout.blockX = padLeft;
    }
    if (style.boxHeight > 0) {
        layout.height = style.boxHeight;
        // Negative when the text is taller than the box; a centred or bottom-aligned block then
        // starts above the picture, and the rows outside are dropped when drawing.
        int free = style.boxHeight - textH;
        layout.blockY = style.vAlign == 1 ? free / 2 : style.vAlign == 2 ? free : 0;
    } else {
        layout.height = textH + padTop + padBottom;
        layout.blockY = padTop;
    }
}

// Two box-blur passes per axis: close enough to a Gaussian for a soft shadow.
void blurMask(std::vector<float>& mask, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<float> tmp(mask.size());
    // Averages each pixel with its neighbours along one axis, counting those beyond the edge as 0.
    // At radius 1 the row 0, 3, 0 becomes 1, 1, 1.
    auto pass = [&](bool horizontal) {
        int len = horizontal ? w : h, lines = horizontal ? h : w;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> float& {
                return horizontal ? mask[static_cast<std::size_t>(line) * w + i] : mask[static_cast<std::size_t>(i) * w + line];
            };
            auto out = [&](int i) -> float& {
                return horizontal ? tmp[static_cast<std::size_t>(line) * w + i] : tmp[static_cast<std::size_t>(i) * w + line];
            };
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < len) ? at(i) : 0;
            for (int i = 0; i < len; ++i) {
                out(i) = sum / (2 * radius + 1);
                // The window's sum slides along by one pixel entering and one leaving, so the cost
                // does not grow with the radius.
                int add = i + radius + 1, drop = i - radius;
                if (add < len) sum += at(add);
                if (drop >= 0) sum -= at(drop);
            }
        }
        // The result must become the mask before the next pass, which reads from it.
        mask.swap(tmp);
    };
    for (int k = 0; k < 2; ++k) {
        pass(true);
        pass(false);
    }
}

}  // namespace

void measureTextWith(TextFace& face, const std::string& text, const TextStyle& style, int& width, int& height) {
    Layout layout;
    layoutText(face, text, style, layout);
    width = layout.width;
    height = layout.height;
}

// `out` is written only after every line has been drawn, so a failure leaves it as it was.
bool setTextWith(TextFace& face, const std::string& text, const TextStyle& style, Image& out, std::string& error) {
    Layout layout;
    layoutText(face, text, style, layout);
    // Empty text without a box has no width, and the picture still needs a pixel.
    int w = std::max(1, layout.width), h = std::max(1, layout.height);

    // Coverage of the text alone, 0..1 per pixel.
    std::vector<float> mask(static_cast<std::size_t>(w) * h, 0.0f);
    LineCoverage glyphs;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        // A blank line draws nothing but keeps its height, since y0 comes from the line's index.
        if (line.text.empty()) continue;
        if (!face.drawLine(line.text, glyphs, error)) return false;
        int free = layout.blockWidth - line.width;
        int x0 = layout.blockX + (style.hAlign == 1 ? free / 2 : style.hAlign == 2 ? free : 0);
        int y0 = layout.blockY + static_cast<int>(i) * layout.lineSkip;
        for (int y = 0; y < glyphs.height; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= h) continue;
            const uint8_t* row = &glyphs.alpha[static_cast<std::size_t>(y) * glyphs.width];
            for (int x = 0; x < glyphs.width; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= w) continue;
                float& m = mask[static_cast<std::size_t>(ty) * w + tx];
                // Where glyph pictures overlap, the stronger coverage wins, which keeps the mask
                // within 0..1.
                m = std::max(m, row[x] / 255.0f);
            }
        }
    }

    std::vector<float> shadow;
    if (style.shadow) {
        shadow.assign(mask.size(), 0.0f);
        int dx = style.shadowDx, dy = -style.shadowDy;  // picture rows grow downwards
        for (int y = 0; y < h; ++y) {
            // Each shadow pixel looks back to the mask pixel it comes from; those whose source
            // lies outside the picture stay 0.
            int sy = y - dy;
            if (sy < 0 || sy >= h) continue;
            for (int x = 0; x < w; ++x) {
                int sx = x - dx;
                if (sx >= 0 && sx < w) shadow[static_cast<std::size_t>(y) * w + x] = mask[static_cast<std::size_t>(sy) * w + sx];
            }
        }
        blurMask(shadow, w, h, style.shadowBlur);
    }

    // Text over shadow, straight alpha.
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        float ta = mask[i] * style.color.a / 255.0f;
        // The shadow shows only through what the text leaves open: under text of alpha 0.5, a full
        // shadow adds 0.5.
        float sa = shadow.empty() ? 0.0f : shadow[i] * style.shadowColor.a / 255.0f * (1.0f - ta);
        float a = ta + sa;
        // Fully clear pixels keep their zeros, and the divisions below never see a zero alpha.
        if (a <= 0) continue;
        uint8_t* d = &out.rgba[i * 4];
        // Dividing by the combined alpha turns the weighted sum back into a straight colour.
        d[0] = static_cast<uint8_t>(std::lround((style.color.r * ta + style.shadowColor.r * sa) / a));
        d[1] = static_cast<uint8_t>(std::lround((style.color.g * ta + style.shadowColor.g * sa) / a));
        d[2] = static_cast<uint8_t>(std::lround((style.color.b * ta + style.shadowColor.b * sa) / a));
        d[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
    }
    return true;
}

}  // namespace engine
