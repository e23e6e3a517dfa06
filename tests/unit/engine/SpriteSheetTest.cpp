// Sprite sheets (both key sets, rotated and trimmed frames), frames cut from
// textures, and packed textures with the right and the wrong key.
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/PackedPicture.h"
#include "engine/TextureCipher.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "enginetest/LoggedLines.h"

using namespace engine;
using enginetest::fillRect;
using enginetest::solidImage;

namespace {

// kClear is fully transparent, so the unused parts of the sheet leave the background as it is.
constexpr Color kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0), kClear(0, 0, 0, 0);

// The sheet's picture, 64 x 32:
// - "trimmed.png": a green 20 x 10 picture at (0, 0), trimmed from 30 x 20 and
//   shifted by (2, -3);
// - "tall.png": a 10 x 20 picture, red above and blue below, stored turned a
//   quarter clockwise at (30, 0), where it takes 20 x 10: blue left, red right.
Image sheetPicture() {
    Image img = solidImage(64, 32, kClear);
    fillRect(img, 0, 0, 20, 10, kGreen);
    fillRect(img, 30, 0, 10, 10, kBlue);
    fillRect(img, 40, 0, 10, 10, kRed);
    return img;
}

// For a rotated frame the size is that of the upright picture: tall.png says {10,20} although it
// takes 20 x 10 in the sheet. Offsets run from the centre of the original to the centre of the
// trimmed part, with y upwards. In trimmed.png that part's centre is (7 + 10, 8 + 5) = (17, 13)
// from the top left, against (15, 10) for the original, which gives (2, -3).
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>trimmed.png</key><dict>
      <key>frame</key><string>{{0,0},{20,10}}</string>
      <key>offset</key><string>{2,-3}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{7,8},{20,10}}</string>
      <key>sourceSize</key><string>{30,20}</string>
    </dict>
    <key>tall.png</key><dict>
      <key>frame</key><string>{{30,0},{10,20}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{10,20}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>pics.png</string>
  </dict>
</dict></plist>)";

// The same geometry under the other set of keys. It names no texture, and broken.png has none of
// the keys a frame needs, so the reader has to cope with both.
const char* kFormat3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>tall3.png</key><dict>
      <key>aliases</key><array/>
      <key>spriteOffset</key><string>{1,1}</string>
      <key>spriteSize</key><string>{10,20}</string>
      <key>spriteSourceSize</key><string>{12,22}</string>
      <key>textureRect</key><string>{{30,0},{10,20}}</string>
      <key>textureRotated</key><true/>
    </dict>
    <key>broken.png</key><dict><key>nothing</key><string>here</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";

}  // namespace

using SpriteSheetTest = enginetest::HeadlessEngineTest;

TEST_F(SpriteSheetTest, ReadsFramesOfBothKeySets) {
    // The pictures are written before the sheets are added, because adding a sheet fails when its
    // texture cannot be loaded.
    writePng("pics.png", sheetPicture());
    writePng("sheet3.png", sheetPicture());  // no texture name: the sheet's own name with .png
    writeAsset("sheet.plist", kFormat2);
    writeAsset("sheet3.plist", kFormat3);
    auto& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet3.plist"));
    EXPECT_TRUE(cache.addSpriteFramesWithFile("sheet.plist")) << "a loaded sheet is not read again";
    // trimmed.png and tall.png from the first sheet plus tall3.png from the second. Asking for the
    // first sheet again added nothing.
    EXPECT_EQ(cache.frameCount(), 3u) << "the entry without geometry is skipped";

    const SpriteFrame* trimmed = cache.getSpriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getRect(), Rect(0, 0, 20, 10));
    EXPECT_FALSE(trimmed->isRotated());
    EXPECT_EQ(trimmed->getOffset(), Vec2(2, -3));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(30, 20));
    EXPECT_EQ(trimmed->getTexture()->pixelsWide(), 64);

    const SpriteFrame* tall3 = cache.getSpriteFrameByName("tall3.png");
    ASSERT_NE(tall3, nullptr);
    // The rectangle keeps the upright size from the sheet. isRotated tells that the pixels lie
    // turned, so code that cuts them out must swap width and height itself.
    EXPECT_EQ(tall3->getRect(), Rect(30, 0, 10, 20));
    EXPECT_TRUE(tall3->isRotated());
    EXPECT_EQ(tall3->getOffset(), Vec2(1, 1));
    EXPECT_EQ(tall3->getOriginalSize(), Size(12, 22));

    EXPECT_EQ(cache.getSpriteFrameByName("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
}

TEST_F(SpriteSheetTest, RejectsSheetsThatAreMissingOrNotPropertyLists) {
    auto& cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache.addSpriteFramesWithFile("nowhere.plist"));
    writeAsset("junk.plist", "<plist><dict><key>frames</key>");
    EXPECT_FALSE(cache.addSpriteFramesWithFile("junk.plist"));
    writeAsset("notex.plist", kFormat2);  // names pics.png, which is absent
    EXPECT_FALSE(cache.addSpriteFramesWithFile("notex.plist"));
    // The last sheet is well formed and describes two frames, yet none may stay behind once its
    // texture fails to load.
    EXPECT_EQ(cache.frameCount(), 0u);
}

TEST_F(SpriteSheetTest, RotatedAndTrimmedFramesDrawUprightInPlace) {
    writePng("pics.png", sheetPicture());
    writeAsset("sheet.plist", kFormat2);
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    Scene* scene = Scene::create();
    director().runWithScene(scene);

    Sprite* tall = Sprite::createWithSpriteFrameName("tall.png");
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->getContentSize(), Size(10, 20));
    tall->setPosition(100, 150);
    // The sprite is centred on (100, 150), so it spans x 80 to 120 and y 110 to 190. The samples
    // at y 180 and 120 fall into its upper and lower halves.
    tall->setScale(4);  // 40 x 80 on screen
    scene->addChild(tall);

    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    EXPECT_EQ(trimmed->getContentSize(), Size(30, 20)) << "content is the original, untrimmed size";
    trimmed->setPosition(300, 150);
    // The offset is scaled with the sprite: 300 + 4 x 2 = 308 and 150 - 4 x 3 = 138.
    trimmed->setScale(4);  // the picture's centre lands at (308, 138), 80 x 40
    scene->addChild(trimmed);
    frame();

    EXPECT_EQ(pixel(100, 180), kRed) << "the top of the rotated picture is up";
    EXPECT_EQ(pixel(100, 120), kBlue);
    // The green part reaches 40 to either side of 308, so samples 36 away are just inside it and
    // the one 44 away is just outside. That last point, x = 264, still lies within the untrimmed
    // content, which spans 240 to 360.
    EXPECT_EQ(pixel(308 + 36, 138), kGreen);
    EXPECT_EQ(pixel(308 - 36, 138), kGreen);
    EXPECT_EQ(pixel(308 - 44, 138).a, 255);
    EXPECT_NE(pixel(308 - 44, 138), kGreen) << "left of the trimmed picture is empty";

    // The flip applies to the upright picture, not to the turned pixels in the sheet, so red and
    // blue trade places vertically.
    tall->setFlippedY(true);
    frame();
    EXPECT_EQ(pixel(100, 180), kBlue) << "flipped upside down";
}

TEST_F(SpriteSheetTest, AFrameCutFromATextureShowsOnlyItsRectangle) {
    Image img = solidImage(20, 10, kRed);
    fillRect(img, 10, 0, 10, 10, kBlue);
    writePng("bar.png", img);
    Texture* texture = TextureCache::getInstance().addImage("bar.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(TextureCache::getInstance().addImage("bar.png"), texture) << "cached by path";
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    // Takes the right, blue half of the bar; the red half must not show.
    Sprite* half = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(10, 0, 10, 10)));
    EXPECT_EQ(half->getContentSize(), Size(10, 10));
    half->setPosition(200, 150);
    half->setScale(10);
    scene->addChild(half);
    frame();
    // Scaled by 10, the sprite spans x 150 to 250. Both samples lie near its edges, and the left
    // one would be red if the whole texture were drawn.
    EXPECT_EQ(pixel(160, 150), kBlue);
    EXPECT_EQ(pixel(240, 150), kBlue);
}

TEST_F(SpriteSheetTest, PackedTextureLoadsWithItsKeyAndIsRefusedWithAnother) {
    writePng("plain.png", solidImage(4, 4, kGreen));
    const std::string png = Files::getInstance().getStringFromFile("plain.png");
    // encryptTexture takes no key argument and works with the one set here, so the key must be set
    // before packing.
    setTextureKey(1, 2, 3, 4);
    writeAsset("packed.png", encryptTexture(png));

    setTextureKey(9, 9, 9, 9);
    EXPECT_EQ(TextureCache::getInstance().addImage("packed.png"), nullptr);
    EXPECT_NE(TextureCache::getInstance().lastError().find("cannot unpack"), std::string::npos)
        << TextureCache::getInstance().lastError();

    // Back to the packing key. The path was refused a moment ago under the other key, and that
    // refusal must not stick once the key has changed.
    setTextureKey(1, 2, 3, 4);
    Texture* t = TextureCache::getInstance().addImage("packed.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelsWide(), 4);
    EXPECT_EQ(TextureCache::getInstance().addImage("absent.png"), nullptr);
}

// Only the packer's own container may hold a packed picture: bare, it claims a
// size that nothing checks (a few kilobytes could ask for a gigabyte).
TEST_F(SpriteSheetTest, APackedPictureOutsideThePackersContainerIsNoPicture) {
    const Image green = solidImage(4, 4, kGreen);
    // The same packed bytes are tried twice below, first bare and then inside the container, so
    // the container alone makes the difference.
    const std::string packed = packPicture(green.rgba.data(), 4, 4, 1);
    writeAsset("bare.png", packed);
    EXPECT_EQ(TextureCache::getInstance().addImage("bare.png"), nullptr);
    // The message says "cannot decode", not "cannot unpack": without the container the file is
    // treated as an ordinary picture and fails as one.
    EXPECT_NE(TextureCache::getInstance().lastError().find("cannot decode"), std::string::npos)
        << TextureCache::getInstance().lastError();

    setTextureKey(1, 2, 3, 4);
    writeAsset("sealed.png", encryptTexture(packed));
    Texture* t = TextureCache::getInstance().addImage("sealed.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelsWide(), 4);
}

namespace {

// A format-2 sheet of the frames given as (name, frame, rotated, original size) over pics.png.
struct SheetEntry {
    const char* name;
    const char* frame;
    bool rotated;
    const char* sourceSize;
};

// Writes the geometry keys of kFormat2 without an offset or a format number. Names are inserted
// without XML escaping, so they must not contain < or &.
std::string sheetOf(const std::vector<SheetEntry>& entries) {
    std::string frames;
    for (const SheetEntry& e : entries)
        frames += std::string("<key>") + e.name + "</key><dict><key>frame</key><string>" + e.frame +
                  "</string><key>rotated</key><" + (e.rotated ? "true" : "false") +
                  "/><key>sourceSize</key><string>" + e.sourceSize + "</string></dict>\n";
    return "<plist version=\"1.0\"><dict><key>frames</key><dict>\n" + frames +
           "</dict><key>metadata</key><dict><key>textureFileName</key><string>pics.png</string></dict></dict></plist>";
}

// Counts how often line occurs in said. The search resumes one character after each hit, so
// overlapping occurrences count as well.
int timesSaid(const std::string& said, const std::string& line) {
    int count = 0;
    for (auto at = said.find(line); at != std::string::npos; at = said.find(line, at + 1)) ++count;
    return count;
}

}  // namespace

// A frame whose numbers are no numbers, of a negative size, outside the sheet
// or larger than any picture is left out with a line naming the sheet and the
// frame; the sheet's good frames load as ever.
TEST_F(SpriteSheetTest, BrokenFramesAreLeftOutByName) {
    writePng("pics.png", sheetPicture());  // 64 x 32
    // Apart from good.png, the rows each break one rule. 1e999 is too large for a double.
    // past-the-right.png ends at 40 + 30 = 70, beyond the width of 64. turned-past-the-bottom.png
    // would fit upright, but turned it takes 10 x 40 and the sheet is 32 high. huge-original.png
    // has a good rectangle and fails on its original size alone.
    const std::vector<SheetEntry> entries = {
        {"good.png", "{{0,0},{20,10}}", false, "{20,10}"},
        {"nan.png", "{{-nan,0},{32,32}}", false, "{32,32}"},
        {"infinite.png", "{{0,0},{1e999,10}}", false, "{20,10}"},
        {"negative.png", "{{10,0},{-5,10}}", false, "{5,10}"},
        {"past-the-right.png", "{{40,0},{30,10}}", false, "{30,10}"},
        {"left-of-the-sheet.png", "{{-1,0},{4,4}}", false, "{4,4}"},
        {"turned-past-the-bottom.png", "{{0,0},{40,10}}", true, "{40,10}"},
        {"huge-original.png", "{{0,0},{4,4}}", false, "{1e9,4}"},
    };
    writeAsset("sheet.plist", sheetOf(entries));
    const enginetest::LoggedLines logged;
    // Broken frames do not fail the sheet: the call still returns true.
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    const std::string said = logged.text("assets");

    EXPECT_EQ(SpriteFrameCache::getInstance().frameNames(), std::vector<std::string>{"good.png"});
    // The space after the name in the searched text makes sure that the whole frame name is
    // matched, not just the start of a longer one.
    for (const auto& [name, why] : std::vector<std::pair<std::string, std::string>>{
             {"nan.png", "not finite"},
             {"infinite.png", "not finite"},
             {"negative.png", "negative size"},
             {"past-the-right.png", "outside the 64 x 32 sheet"},
             {"left-of-the-sheet.png", "outside"},
             {"turned-past-the-bottom.png", "outside"},
             {"huge-original.png", "original size"}})
        EXPECT_NE(said.find("sprite sheet sheet.plist: frame " + name + " "), std::string::npos) << name << ": " << said;
    // Eight entries less the good one: one report for each frame left out.
    EXPECT_EQ(timesSaid(said, "skipped"), 7) << said;
}

// A damaged picture is read, unpacked and decoded once: every sprite that
// asks for it again gets the refusal at once, without a second report.
TEST_F(SpriteSheetTest, ADamagedPictureIsReadAndReportedOnce) {
    writePng("plain.png", solidImage(4, 4, kGreen));
    const std::string png = Files::getInstance().getStringFromFile("plain.png");
    writeAsset("cut.png", png.substr(0, png.size() / 2));
    setTextureKey(1, 2, 3, 4);
    std::string packed = encryptTexture(png);
    // Flips a single bit in the last byte and leaves the rest of the file as packed.
    packed[packed.size() - 1] ^= 0x20;  // the checksum no longer matches
    writeAsset("pics.png", packed);
    writeAsset("sheet.plist", kFormat2);

    std::string said;
    {
        // The captured text is copied out before the logger goes at the end of this block, so the
        // later reload is not part of the count.
        const enginetest::LoggedLines logged;
        // Each round asks for one picture directly and for the other by way of its sheet, so a
        // refusal has to be remembered on both routes.
        for (int ask = 0; ask < 5; ++ask) {
            EXPECT_EQ(TextureCache::getInstance().addImage("cut.png"), nullptr);
            EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
        }
        said = logged.text("assets");
    }
    EXPECT_EQ(timesSaid(said, "texture cut.png: cannot decode"), 1) << said;
    EXPECT_EQ(timesSaid(said, "texture pics.png: cannot unpack"), 1) << said;
    // pics.png was the last one asked for, so lastError must name it even though its later
    // refusals came without a new report.
    EXPECT_NE(TextureCache::getInstance().lastError().find("pics.png"), std::string::npos);

    // A picture put right is read afresh once the cache is emptied.
    writePng("cut.png", solidImage(4, 4, kGreen));
    // Emptying the cache has to drop remembered refusals along with the textures; otherwise the
    // rewritten cut.png would still be turned down by its path.
    TextureCache::getInstance().removeAll();
    EXPECT_NE(TextureCache::getInstance().addImage("cut.png"), nullptr);
}
