// The rasteriser keeps the pixels of the draws a frame shares with the frame
// before and starts the next frame from them. Whatever came before, a frame
// must come out exactly as a fresh rasteriser draws it: each case draws a
// first frame (twice, so that its pixels are kept), changes something a
// player could change, and draws the next, which is compared pixel for pixel
// with that frame drawn alone.
#include <gtest/gtest.h>

#include <functional>

#include "backend/SoftwareRasterizer.h"
#include "RectQuad.h"

namespace engine {
namespace {

// A small picture whose texels all differ, so a wrong texel shows.
Image ramp(int w, int h, uint8_t seed) {
    Image img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i)
        img.rgba.insert(img.rgba.end(), {uint8_t(seed + 37 * i), uint8_t(seed * 3 + 11 * i), uint8_t(90 + 5 * i),
                                         uint8_t(i % 3 == 0 ? 255 : 120 + i)});
    return img;
}

// The textures a case draws with, made the same way for both rasterisers.
struct Pictures {
    uint32_t background = 0, sprite = 0;
};

struct Case {
    const char* what;
    // Draws the first frame (only when `history`), then what changes, then
    // the second frame; the second is read by the caller.
    std::function<void(SoftwareRasterizer&, Pictures&, bool history)> play;
};

void backgroundAndSprite(SoftwareRasterizer& r, const Pictures& p, float spriteX, Color clear = Color::black()) {
    r.clear(clear);
    r.drawQuad(p.background, rectQuad(0, 0, 16, 12));
    r.drawQuad(p.sprite, rectQuad(spriteX, 3.5f, 5, 4));
    r.drawQuad(0, rectQuad(1, 1, 3, 2, Color(200, 40, 40, 160)));
}

Image read(SoftwareRasterizer& r) {
    Image out;
    r.read(out);
    return out;
}

// The first frame twice: the second time its draws are the ones shared with
// the frame before, so their pixels are kept for the frame after.
void drawnTwice(SoftwareRasterizer& r, const Pictures& p) {
    for (int i = 0; i < 2; ++i) {
        backgroundAndSprite(r, p, 4);
        read(r);
    }
}

TEST(KeptFramePixels, ASecondFrameLooksAsIfDrawnAlone) {
    const Case cases[] = {
        {"the same frame again", [](SoftwareRasterizer& r, Pictures& p, bool history) {
             if (history) drawnTwice(r, p);
             backgroundAndSprite(r, p, 4);
         }},
        {"the sprite over the background moves", [](SoftwareRasterizer& r, Pictures& p, bool history) {
             if (history) drawnTwice(r, p);
             backgroundAndSprite(r, p, 6.25f);
         }},
        {"the background's picture changes between the frames", [](SoftwareRasterizer& r, Pictures& p, bool history) {
             if (history) drawnTwice(r, p);
             const Image fresh = ramp(8, 6, 99);
             r.updateTextureRows(p.background, 2, 3, fresh.rgba.data());
             backgroundAndSprite(r, p, 4);
         }},
        {"another clear colour", [](SoftwareRasterizer& r, Pictures& p, bool history) {
             if (history) drawnTwice(r, p);
             backgroundAndSprite(r, p, 4, Color(0, 0, 255, 255));
         }},
        {"the background replaced by a new texture", [](SoftwareRasterizer& r, Pictures& p, bool history) {
             if (history) drawnTwice(r, p);
             r.destroyTexture(p.background);
             p.background = r.createTexture(ramp(8, 6, 7));
             backgroundAndSprite(r, p, 4);
         }},
        {"fewer draws than were kept", [](SoftwareRasterizer& r, Pictures& p, bool history) {
             if (history) drawnTwice(r, p);
             r.clear(Color::black());
             r.drawQuad(p.background, rectQuad(0, 0, 16, 12));
         }},
        {"the same quads, the sprite added as light", [](SoftwareRasterizer& r, Pictures& p, bool history) {
             if (history) drawnTwice(r, p);
             r.clear(Color::black());
             r.drawQuad(p.background, rectQuad(0, 0, 16, 12));
             r.setBlendMode(BlendMode::Additive);
             r.drawQuad(p.sprite, rectQuad(4, 3.5f, 5, 4));
             r.setBlendMode(BlendMode::Normal);
             r.drawQuad(0, rectQuad(1, 1, 3, 2, Color(200, 40, 40, 160)));
         }},
        {"a frame that is never read, then one that shares less", [](SoftwareRasterizer& r, Pictures& p, bool history) {
             if (history) {
                 drawnTwice(r, p);
                 backgroundAndSprite(r, p, 4);  // skipped: nobody looked at it
             }
             r.clear(Color::black());
             r.drawQuad(p.background, rectQuad(0, 0, 16, 12, Color(255, 255, 255, 200)));
             r.drawQuad(p.sprite, rectQuad(4, 3.5f, 5, 4));
         }},
        {"a picture changed in the middle of a frame", [](SoftwareRasterizer& r, Pictures& p, bool history) {
             if (history) drawnTwice(r, p);
             r.clear(Color::black());
             r.drawQuad(p.background, rectQuad(0, 0, 16, 12));
             const Image fresh = ramp(8, 6, 201);
             r.updateTextureRows(p.background, 0, 6, fresh.rgba.data());  // the quad above shows the old picture
             r.drawQuad(p.background, rectQuad(8, 0, 8, 6));
         }},
    };
    for (const Case& c : cases) {
        Image got, expected;
        for (bool history : {true, false}) {
            SoftwareRasterizer r;
            r.resize(16, 12);
            Pictures p{r.createTexture(ramp(8, 6, 1)), r.createTexture(ramp(5, 4, 50))};
            c.play(r, p, history);
            (history ? got : expected) = read(r);
        }
        EXPECT_TRUE(got.rgba == expected.rgba) << c.what;
    }
}

TEST(KeptFramePixels, AQuadAskedForBeforeItsPictureChangesShowsThePictureAsItWas) {
    const Image before = ramp(8, 6, 1), after = ramp(8, 6, 160);
    SoftwareRasterizer changed, unchanged;
    for (SoftwareRasterizer* r : {&changed, &unchanged}) r->resize(16, 12);
    const uint32_t picture = changed.createTexture(before);
    changed.clear(Color::black());
    changed.drawQuad(picture, rectQuad(0, 0, 16, 12));
    changed.updateTextureRows(picture, 0, 6, after.rgba.data());
    unchanged.clear(Color::black());
    unchanged.drawQuad(unchanged.createTexture(before), rectQuad(0, 0, 16, 12));
    EXPECT_EQ(read(changed).rgba, read(unchanged).rgba);
    // And the next frame draws the new picture.
    changed.clear(Color::black());
    changed.drawQuad(picture, rectQuad(0, 0, 16, 12));
    unchanged.clear(Color::black());
    unchanged.drawQuad(unchanged.createTexture(after), rectQuad(0, 0, 16, 12));
    EXPECT_EQ(read(changed).rgba, read(unchanged).rgba);
}

}  // namespace
}  // namespace engine
