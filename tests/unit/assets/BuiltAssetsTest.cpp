// Checks the assets the build produced, as the game will load them: every
// picture the game names is on one of the two sheets (or a texture of its
// own), the title's pictures on its own small sheet, the sheets open only with
// the build's key, pictures that the layout pairs up match,
// touched looks differ, fonts open, and the sounds are clean WAV files.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "FileUtil.h"
#include "Image.h"
#include "SheetPlist.h"
#include "engine/TextureCipher.h"
#include "WavFile.h"

namespace {

namespace fs = std::filesystem;
const std::string kAssets = SUGARTRAIL_ASSET_DIR;

std::string slurp(const std::string& path) {
    std::string bytes;
    sheetpack::readFile(path, bytes);
    return bytes;
}

// One of the game's two sheets as built: its list, its packed texture and its pixels.
struct BuiltSheetFile {
    std::string plist;
    sheetpack::SheetInfo info;
    std::string packed;
    sheetpack::Image pixels;
};

// Loads the built sheets once for all the picture tests: the title's small
// one and the big one of every other picture.
class BuiltSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        uint32_t key[4];
        ASSERT_TRUE(sheetpack::parseKey(SUGARTRAIL_TEXTURE_KEY, key));
        engine::setCipherKey(key);
        for (const char* plist : {"TP/Title.plist", "TP/TP.plist"}) {
            BuiltSheetFile& sheet = sheets_.emplace_back();
            sheet.plist = plist;
            std::string error;
            ASSERT_TRUE(sheetpack::readSheetPlist(slurp(kAssets + "/" + plist), sheet.info, error)) << plist << error;
            sheet.packed = slurp(kAssets + "/TP/" + sheet.info.textureFileName);
            std::string picture;
            ASSERT_TRUE(engine::decryptTexture(sheet.packed, picture, error)) << plist << error;
            ASSERT_TRUE(sheetpack::Image::unpackPicture(picture, sheet.pixels, error)) << plist << error;
        }
        for (std::size_t k = 0; k < sheets_.size(); ++k)
            for (const auto& f : sheets_[k].info.frames) {
                frames_[f.name] = f;
                sheetOf_[f.name].push_back(k);
            }
    }

    static bool hasPicture(const std::string& name) {
        return frames_.count(name) || fs::exists(kAssets + "/" + name);
    }

    static sheetpack::Image frame(const std::string& name) {
        const auto& f = frames_.at(name);
        return sheets_[sheetOf_.at(name).front()].pixels.crop(f.x, f.y, f.width, f.height);
    }

    static std::vector<BuiltSheetFile> sheets_;
    static std::map<std::string, sheetpack::SheetFrame> frames_;
    static std::map<std::string, std::vector<std::size_t>> sheetOf_;  // the sheets a picture is in
};

std::vector<BuiltSheetFile> BuiltSheet::sheets_;
std::map<std::string, sheetpack::SheetFrame> BuiltSheet::frames_;
std::map<std::string, std::vector<std::size_t>> BuiltSheet::sheetOf_;

// Every frame the screens and the board ask the sheet for by name.
const char* const kSheetPictures[] = {
    "Background.png", "Bottom.png", "Top.png", "Left.png", "Right.png", "Tie.png", "longRope.png",
    "Base.png", "Rope.png", "meo.png", "head_boy.png", "head_girl1.png", "star.png", "border.png",
    "Normal1.png", "Normal2.png", "Normal3.png", "Normal4.png", "Normal5.png", "Normal6.png",
    "Normal7.png", "Normal8.png", "Block1.png", "Block2.png", "Candy1.png", "Candy2.png",
    "Candy3.png", "Candy4.png", "Undo_Normal.png", "Undo_Touched.png", "Reset_Normal.png",
    "Reset_Touched.png", "Redo_Normal.png", "Redo_Touched.png", "Menu_Normal.png",
    "Menu_Touched.png", "freeze.png", "freeze_.png", "sound_on.png", "sound_off.png", "noti.png",
    "bubble.png", "circle.png", "hand.png", "guide_on.png", "guide_off.png", "title.png",
    "loading.png", "select_mode_top.png", "select_mode_bot.png", "add.png", "add_.png",
    "btnBase.png", "star_border.png", "starBase.png", "prev.png", "prev_.png", "next.png",
    "next_.png", "back.png", "back_.png", "button.png", "button_.png", "bar_a.png", "bar_b.png",
    "bar_c.png", "lose_char.png", "win_char_1.png", "lose.png", "win.png", "retry.png",
    "retry_.png", "menu.png", "menu_.png", "Button.png", "Button_.png", "Undo_Disabled.png",
    "Redo_Disabled.png", "Reset_Disabled.png", "ribbon.png", "ribbon_joint.png", "ribbon_head.png",
    "Hint_Normal.png", "Hint_Touched.png", "Hint_Disabled.png", "hint_glow.png",
};

TEST_F(BuiltSheet, HoldsEveryPictureTheGameNames) {
    for (const char* name : kSheetPictures) EXPECT_TRUE(frames_.count(name)) << name;
    for (const char* name : {"font_number_sprite.png", "gray.jpg", "KX1.png", "KX2.png", "KX3.png"})
        EXPECT_TRUE(fs::exists(kAssets + "/" + name)) << name;
}

// Any picture name written in the game's code must exist, so a typo fails here
// and not in front of a player.
TEST_F(BuiltSheet, EveryPictureNamedInTheGameCodeExists) {
    const std::regex literal("\"([A-Za-z0-9_]+\\.(png|jpg))\"");
    std::set<std::string> missing;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(SUGARTRAIL_SOURCE_DIR) + "/game")) {
        const std::string ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        const std::string code = slurp(entry.path());
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
            if (!hasPicture((*it)[1])) missing.insert((*it)[1].str() + " (" + entry.path().filename().string() + ")");
    }
    for (const auto& m : missing) ADD_FAILURE() << "no picture " << m;
    if (files == 0) GTEST_SKIP() << "no game code to scan yet";
}

// The title screen draws only pictures of its own small sheet, which a page
// fetches before the big one; no picture is in both sheets.
TEST_F(BuiltSheet, TheTitlesPicturesAreInTheTitlesSheetAlone) {
    for (const char* name : {"Background.png", "title.png", "Rope.png", "loading.png"}) {
        ASSERT_TRUE(sheetOf_.count(name)) << name;
        EXPECT_EQ(sheetOf_.at(name), std::vector<std::size_t>{0}) << name;
    }
    for (const auto& [name, sheets] : sheetOf_) EXPECT_EQ(sheets.size(), 1u) << name << " is in both sheets";
}

TEST_F(BuiltSheet, FramesLieInsideTheSheetAndApart) {
    for (const BuiltSheetFile& sheet : sheets_) {
        SCOPED_TRACE(sheet.plist);
        const sheetpack::SheetInfo& info = sheet.info;
        EXPECT_EQ(sheet.pixels.width(), info.width);
        EXPECT_EQ(sheet.pixels.height(), info.height);
        for (std::size_t i = 0; i < info.frames.size(); ++i) {
            const auto& a = info.frames[i];
            EXPECT_FALSE(a.rotated) << a.name;  // cut-out fills (stars, sliders) rely on it
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= info.width && a.y + a.height <= info.height)
                << a.name;
            for (std::size_t j = i + 1; j < info.frames.size(); ++j) {
                const auto& b = info.frames[j];
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                                   b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
            }
        }
    }
}

TEST_F(BuiltSheet, OpensOnlyWithTheBuildKey) {
    uint32_t key[4];
    ASSERT_TRUE(sheetpack::parseKey(SUGARTRAIL_TEXTURE_KEY, key));
    key[2] ^= 0x100u;
    engine::setCipherKey(key);
    for (const BuiltSheetFile& sheet : sheets_) {
        std::string plain, error;
        EXPECT_FALSE(engine::decryptTexture(sheet.packed, plain, error)) << sheet.plist;
        EXPECT_NE(error.find("key"), std::string::npos) << error;
    }
    ASSERT_TRUE(sheetpack::parseKey(SUGARTRAIL_TEXTURE_KEY, key));
    engine::setCipherKey(key);
    // The sheets on disk are no readable pictures by themselves.
    for (const BuiltSheetFile& sheet : sheets_) EXPECT_TRUE(engine::isPackedTexture(sheet.packed)) << sheet.plist;
}

// Mean difference per channel between two equally sized pictures, 0 to 255.
double difference(const sheetpack::Image& a, const sheetpack::Image& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < 4; ++c) sum += std::abs(int(a.pixel(x, y)[c]) - int(b.pixel(x, y)[c]));
    return sum / (double(a.width()) * a.height() * 4);
}

TEST_F(BuiltSheet, TouchedLooksDifferVisiblyFromNormalLooks) {
    const std::pair<const char*, const char*> pairs[] = {
        {"Undo_Normal.png", "Undo_Touched.png"}, {"Reset_Normal.png", "Reset_Touched.png"},
        {"Redo_Normal.png", "Redo_Touched.png"}, {"Menu_Normal.png", "Menu_Touched.png"},
        {"freeze.png", "freeze_.png"}, {"Hint_Normal.png", "Hint_Touched.png"}, {"sound_on.png", "sound_off.png"}, {"guide_on.png", "guide_off.png"},
        {"add.png", "add_.png"}, {"prev.png", "prev_.png"}, {"next.png", "next_.png"},
        {"back.png", "back_.png"}, {"button.png", "button_.png"}, {"retry.png", "retry_.png"},
        {"menu.png", "menu_.png"}, {"Button.png", "Button_.png"},
    };
    for (const auto& [normal, touched] : pairs) {
        if (!frames_.count(normal) || !frames_.count(touched)) continue;  // reported above
        const auto a = frame(normal), b = frame(touched);
        ASSERT_EQ(a.width(), b.width()) << normal;  // a button keeps its size when pressed
        ASSERT_EQ(a.height(), b.height()) << normal;
        EXPECT_GT(difference(a, b), 12.0) << normal << " and " << touched << " look too alike";
    }
}

// How coloured the visible part of a picture is: the mean spread between its
// strongest and weakest channel over the pixels that are mostly opaque.
double meanColourfulness(const sheetpack::Image& picture) {
    double sum = 0;
    int counted = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const auto* p = picture.pixel(x, y);
            if (p[3] < 200) continue;
            sum += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
            ++counted;
        }
    return counted ? sum / counted : 0;
}

TEST_F(BuiltSheet, DisabledLooksAreGreyedAndUnlikeTheTouchedLooks) {
    for (const char* command : {"Undo", "Redo", "Reset", "Hint"}) {
        const std::string disabled = std::string(command) + "_Disabled.png";
        const std::string touched = std::string(command) + "_Touched.png";
        if (!frames_.count(disabled) || !frames_.count(touched)) continue;  // reported above
        const auto a = frame(disabled), b = frame(touched);
        ASSERT_EQ(a.width(), b.width()) << disabled;
        ASSERT_EQ(a.height(), b.height()) << disabled;
        EXPECT_LT(meanColourfulness(a), 16.0) << disabled << " is not grey";
        EXPECT_GT(meanColourfulness(b), 3 * meanColourfulness(a)) << touched << " is as grey as " << disabled;
        EXPECT_GT(difference(a, b), 12.0) << disabled << " and " << touched << " look too alike";
    }
}

TEST_F(BuiltSheet, PicturesTheLayoutCutOrStacksShareTheirSize) {
    // The result screen fills an outline by cutting star.png at the outline's
    // scale; a slider's fill is bar_b cut from the left end of bar_a's length.
    for (const auto& [a, b] : {std::pair{"star.png", "star_border.png"}, std::pair{"bar_a.png", "bar_b.png"}}) {
        EXPECT_EQ(frames_.at(a).width, frames_.at(b).width) << a;
        EXPECT_EQ(frames_.at(a).height, frames_.at(b).height) << a;
    }
}

TEST(BuiltTextures, DigitStripHasTenEqualNonEmptyCells) {
    sheetpack::Image digits;
    std::string error;
    ASSERT_TRUE(sheetpack::Image::load(kAssets + "/font_number_sprite.png", digits, error)) << error;
    ASSERT_EQ(digits.width() % 10, 0);
    const int cell = digits.width() / 10;
    for (int d = 0; d < 10; ++d) {
        int opaque = 0;
        for (int y = 0; y < digits.height(); ++y)
            for (int x = d * cell; x < (d + 1) * cell; ++x) opaque += digits.pixel(x, y)[3] > 128;
        EXPECT_GT(opaque, cell * digits.height() / 10) << "digit " << d;
    }
}

TEST(BuiltTextures, LogoHalvesMeetEdgeToEdge) {
    sheetpack::Image left, right;
    std::string error;
    ASSERT_TRUE(sheetpack::Image::load(kAssets + "/KX2.png", left, error)) << error;
    ASSERT_TRUE(sheetpack::Image::load(kAssets + "/KX3.png", right, error)) << error;
    ASSERT_EQ(left.height(), right.height());
    // The last column of the left half continues into the first of the right.
    double diff = 0;
    int opaque = 0;
    for (int y = 0; y < left.height(); ++y) {
        const uint8_t* a = left.pixel(left.width() - 1, y);
        const uint8_t* b = right.pixel(0, y);
        opaque += a[3] > 128;
        for (int c = 0; c < 4; ++c) diff += std::abs(int(a[c]) - int(b[c]));
    }
    EXPECT_GT(opaque, left.height() / 3) << "the ribbon should cross the cut";
    EXPECT_LT(diff / (left.height() * 4), 20.0);
}

TEST(BuiltFonts, EveryFontOpensAndDrawsText) {
    ASSERT_EQ(TTF_Init(), 0);
    for (const char* name : {"Marker Felt.ttf", "SFUVAGRoundedRegular.TTF", "UTM Arruba.ttf"}) {
        TTF_Font* font = TTF_OpenFont((kAssets + "/fonts/" + name).c_str(), 30);
        ASSERT_NE(font, nullptr) << name << ": " << TTF_GetError();
        int w = 0, h = 0;
        EXPECT_EQ(TTF_SizeUTF8(font, "Tap to play 0123", &w, &h), 0) << name;
        EXPECT_GT(w, 100) << name;
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(BuiltParticles, FireTrailListsItsTextureWhereverItIsFound) {
    for (const std::string& dir : {kAssets + "/Particles/", kAssets + "/"}) {
        const std::string xml = slurp(dir + "FireParticle.plist");
        ASSERT_FALSE(xml.empty()) << dir;
        for (const char* key : {"maxParticles", "particleLifespan", "startColorRed", "finishColorAlpha",
                                "startParticleSize", "emitterType"})
            EXPECT_NE(xml.find(std::string("<key>") + key + "</key>"), std::string::npos) << key;
        const std::smatch found = [&] {
            std::smatch m;
            std::regex_search(xml, m, std::regex("<key>textureFileName</key>\\s*<string>([^<]+)</string>"));
            return m;
        }();
        ASSERT_FALSE(found.empty());
        EXPECT_TRUE(fs::exists(dir + found[1].str())) << dir << found[1];
    }
}

struct SoundStats {
    double seconds = 0, peak = 0, rms = 0;
    int clipped = 0;
};

SoundStats measure(const soundsynth::WavData& wav) {
    SoundStats s;
    double sum = 0;
    for (int16_t v : wav.samples) {
        const double x = v / 32768.0;
        s.peak = std::max(s.peak, std::fabs(x));
        sum += x * x;
        s.clipped += (v >= 32767 || v <= -32767);
    }
    s.seconds = double(wav.samples.size()) / wav.sampleRate;
    s.rms = std::sqrt(sum / std::max<std::size_t>(1, wav.samples.size()));
    return s;
}

TEST(BuiltSounds, EffectsAreShortCleanAndAudible) {
    for (const char* name : {"star", "win", "lose", "button_pressed", "button_release", "collected",
                             "replace_scene", "sound_notify", "count"}) {
        soundsynth::WavData wav;
        std::string error;
        ASSERT_TRUE(soundsynth::decodeWav(slurp(kAssets + "/Audio/" + name + ".wav"), wav, error)) << name << ": " << error;
        EXPECT_EQ(wav.channels, 1) << name;
        EXPECT_GE(wav.sampleRate, 22050) << name;
        const SoundStats s = measure(wav);
        EXPECT_GT(s.seconds, 0.03) << name;
        EXPECT_LT(s.seconds, 3.0) << name;
        EXPECT_GT(s.rms, 0.02) << name << " is nearly silent";
        EXPECT_LT(s.peak, 0.95) << name;
        EXPECT_EQ(s.clipped, 0) << name;
        // Starts and ends at rest, so it does not click.
        EXPECT_LT(std::abs(wav.samples.front()), 400) << name;
        EXPECT_LT(std::abs(wav.samples.back()), 400) << name;
    }
}

TEST(BuiltSounds, MusicIsALongSeamlessLoop) {
    soundsynth::WavData wav;
    std::string error;
    ASSERT_TRUE(soundsynth::decodeWav(slurp(kAssets + "/Audio/nhac_nen.wav"), wav, error)) << error;
    const SoundStats s = measure(wav);
    EXPECT_GE(s.seconds, 20.0);
    EXPECT_GT(s.rms, 0.03);
    EXPECT_EQ(s.clipped, 0);
    // The jump from the last sample back to the first is no bigger than the
    // steps the music takes anyway around the seam.
    const auto& x = wav.samples;
    int largestStep = 0;
    for (std::size_t i = x.size() - 200; i + 1 < x.size(); ++i) largestStep = std::max(largestStep, std::abs(x[i + 1] - x[i]));
    for (std::size_t i = 0; i < 200; ++i) largestStep = std::max(largestStep, std::abs(x[i + 1] - x[i]));
    EXPECT_LE(std::abs(int(x.front()) - int(x.back())), std::max(64, largestStep));
}

}  // namespace
