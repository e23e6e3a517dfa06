/*
 * Lays the pictures of sprite sheets and single files out on one labelled page. Each property list
 * leads to its texture, which is read, decrypted, unpacked and cut into frames; these and the
 * extra files become one list of entries. Only then is the font opened and the page sized from the
 * number of entries, drawn cell by cell and written as PNG. The cipher key has to be set before
 * the first texture is decrypted. An error ends the command with status 1.
 */
#include "ContactCommand.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "FileUtil.h"
#include "Image.h"
#include "SheetPlist.h"
#include "engine/TextureCipher.h"

namespace sheetpack {

namespace {
constexpr int kCell = 200;        // room for one picture, scaled down to fit
constexpr int kLabelHeight = 40;  // the name and the size under it
constexpr int kColumns = 10;
constexpr int kMargin = 8;

// Returns the exit status, so a caller can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "sheetpack contact: %s\n", message.c_str());
    return 1;
}

// The picture stays at full size, because the label gives its original dimensions.
struct Entry {
    std::string name;
    Image picture;
};

// Box-filtered downscale so that the picture fits in max × max.
Image fitInto(const Image& src, int max) {
    // The scale is capped at 1, so small pictures are not enlarged. A 400 x 100 picture with max
    // 200 gets 0.5 and becomes 200 x 50.
    const double scale = std::min(1.0, double(max) / std::max(src.width(), src.height()));
    // A long thin picture could round down to nothing: 1000 x 2 at 0.2 gives a height of 0, which
    // is raised to 1.
    const int w = std::max(1, int(src.width() * scale));
    const int h = std::max(1, int(src.height() * scale));
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Source columns covered by this output column, at least one: at scale 0.5, x = 3
            // covers columns 6 and 7.
            const int x0 = int(x / scale), x1 = std::max(x0 + 1, int((x + 1) / scale));
            const int y0 = int(y / scale), y1 = std::max(y0 + 1, int((y + 1) / scale));
            double acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = y0; sy < std::min(y1, src.height()); ++sy) {
                for (int sx = x0; sx < std::min(x1, src.width()); ++sx) {
                    const uint8_t* p = src.pixel(sx, sy);
                    const double a = p[3] / 255.0;
                    // Colours are weighted by alpha and later divided by the alpha sum, so
                    // transparent pixels do not tint the result. One opaque red and one fully
                    // transparent pixel average to pure red with alpha 127.
                    for (int c = 0; c < 3; ++c) acc[c] += p[c] * a;
                    acc[3] += a;
                    ++n;
                }
            }
            uint8_t* d = out.pixel(x, y);
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(acc[3] > 0 ? acc[c] / acc[3] : 0);
            d[3] = uint8_t(n ? 255.0 * acc[3] / n : 0);
        }
    }
    return out;
}

// Squares of 10 pixels make transparent areas visible. The rectangle must lie inside the page,
// since pixel does no range check.
void fillCheckerboard(Image& page, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool light = ((x / 10) + (y / 10)) % 2 == 0;
            uint8_t* p = page.pixel(x0 + x, y0 + y);
            p[0] = p[1] = p[2] = light ? 236 : 204;
            p[3] = 255;
        }
    }
}

// A text that cannot be drawn becomes one transparent pixel, which blends to nothing, so a bad
// label does not stop the page. fromSurface frees the surface.
Image renderText(TTF_Font* font, const std::string& text) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 24, 12, 255});
    Image out;
    std::string error;
    if (!s || !Image::fromSurface(s, text, out, error)) return Image(1, 1);
    return out;
}

}  // namespace

int runContact(const std::vector<std::string>& args) {
    std::string keyText, fontPath, outPath;
    std::vector<std::string> plistPaths, extras;
    // Repeated --plist options add up, while the others keep their last value. A known option at
    // the very end has no value and is reported as unknown.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--key" && hasValue) keyText = args[++i];
        else if (a == "--plist" && hasValue) plistPaths.push_back(args[++i]);
        else if (a == "--font" && hasValue) fontPath = args[++i];
        else if (a == "--out" && hasValue) outPath = args[++i];
        else if (a.rfind("--", 0) == 0) return fail("unknown option " + a);
        else extras.push_back(a);
    }
    std::string keyProblem;
    if (!useCipherKey(keyText, keyProblem)) return fail(keyProblem);

    // Every frame of every sheet given, sheet after sheet.
    std::string error;
    std::vector<Entry> entries;
    for (const std::string& plistPath : plistPaths) {
        std::string xml;
        SheetInfo info;
        if (!readFile(plistPath, xml)) return fail("cannot read " + plistPath);
        if (!readSheetPlist(xml, info, error)) return fail(plistPath + ": " + error);
        // Keeps the trailing slash: "art/ui.plist" gives "art/". A bare file name gives an empty
        // text, so the texture is looked for in the current directory.
        const std::string dir = plistPath.substr(0, plistPath.size() - baseName(plistPath).size());
        std::string packed, picture;
        if (!readFile(dir + info.textureFileName, packed))
            return fail("cannot read " + dir + info.textureFileName);
        if (!engine::decryptTexture(packed, picture, error)) return fail(info.textureFileName + ": " + error);
        Image sheet;
        if (!Image::unpackPicture(picture, sheet, error)) return fail(info.textureFileName + ": " + error);
        for (const SheetFrame& f : info.frames)
            entries.push_back({f.name, sheet.crop(f.x, f.y, f.width, f.height)});
    }
    for (const std::string& path : extras) {
        Entry e{baseName(path), {}};
        if (!Image::load(path, e.picture, error)) return fail(error);
        entries.push_back(std::move(e));
    }

    if (TTF_Init() != 0) return fail(TTF_GetError());
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 15);
    if (!font) return fail(fontPath + ": " + TTF_GetError());

    const int cellW = kCell + kMargin, cellH = kCell + kLabelHeight + kMargin;
    // Rounds up: 23 entries need 3 rows. No entries give 0 rows and a page that is just the
    // margin.
    const int rows = int((entries.size() + kColumns - 1) / kColumns);
    Image page(kColumns * cellW + kMargin, rows * cellH + kMargin);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            uint8_t* p = page.pixel(x, y);
            p[0] = 250, p[1] = 244, p[2] = 232, p[3] = 255;
        }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entry 12 is in column 2, row 1, so its corner is at x = 8 + 2 * 208 = 424 and y = 8 +
        // 248 = 256.
        const int x0 = kMargin + int(i % kColumns) * cellW;
        const int y0 = kMargin + int(i / kColumns) * cellH;
        fillCheckerboard(page, x0, y0, kCell, kCell);
        const Image thumb = fitInto(entries[i].picture, kCell);
        page.blendOver(thumb, x0 + (kCell - thumb.width()) / 2, y0 + (kCell - thumb.height()) / 2);
        char size[32];
        std::snprintf(size, sizeof size, "%d x %d", entries[i].picture.width(),
                      entries[i].picture.height());
        const Image name = renderText(font, entries[i].name);
        const Image dims = renderText(font, size);
        // Labels are centred, but one wider than the cell starts at its left edge instead of
        // reaching into the cell before it.
        page.blendOver(name, x0 + std::max(0, (kCell - name.width()) / 2), y0 + kCell + 1);
        page.blendOver(dims, x0 + std::max(0, (kCell - dims.width()) / 2), y0 + kCell + 19);
    }
    TTF_CloseFont(font);
    TTF_Quit();

    std::string png;
    if (!page.encodePng(png, error)) return fail(error);
    if (!writeIfChanged(outPath, png)) return fail("cannot write " + outPath);
    std::printf("contact sheet: %zu pictures in %s\n", entries.size(), outPath.c_str());
    return 0;
}

}  // namespace sheetpack
