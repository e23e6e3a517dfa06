#pragma once
// The studio logo, the title screen and the main menu on the engine's
// recording backend: a fresh folder that is both the asset root and the
// writable folder, holding a sprite sheet of 100 x 100 stand-ins for every
// picture these screens name (touched looks from the sheet's right half), the
// logo's three parts as textures of distinct sizes, and a system font under
// the game's font names. The wall clock moves with the frames; the event log
// is read back as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "../files/StandInAssets.h"
#include "backend/Backend.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Texture.h"
#include "engine/Utils.h"
#include "state/Database.h"

class OpeningScreensTest : public ScreenFixture {
protected:
    // 2026-03-01 12:00:00 UTC.
    static constexpr double kEpoch = 1772366400;
    // The logo parts' own sizes: the emblem, the ribbon's left and right halves.
    static constexpr engine::Size kTopSize{200, 150}, kLeftSize{300, 80}, kRightSize{260, 100};

    void SetUp() override {
        ScreenFixture::SetUp();
        director().setWallClock(kEpoch, true);
        writeSpriteSheet();
        writeTexture("KX1.png", kTopSize);
        writeTexture("KX2.png", kLeftSize);
        writeTexture("KX3.png", kRightSize);
        // Again, now that the clock stands at kEpoch.
        Database::getInstance().Load();
    }

    // The window a device would report, before the screen is made.
    void useWindow(int width, int height) { director().createView("test", width, height); }

    // The running scene's screen layer, or null.
    template <class Screen>
    Screen* running() const {
        engine::Scene* scene = director().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<Screen*>(scene->getChildren().front());
    }

    void down(engine::Vec2 p) { backend.touch(engine::InputType::TouchDown, p.x, p.y), frame(); }
    void move(engine::Vec2 p) { backend.touch(engine::InputType::TouchMove, p.x, p.y), frame(); }
    void up(engine::Vec2 p) { backend.touch(engine::InputType::TouchUp, p.x, p.y), frame(); }
    void tap(engine::Vec2 p) { down(p), up(p); }

    // The lines of the event log with this event kind and, when given, this text in them.
    std::vector<std::string> events(const std::string& kind, const std::string& containing = "") const {
        std::vector<std::string> found = logLines("\"event\": \"" + kind + "\"");
        std::erase_if(found, [&](const std::string& line) { return line.find(containing) == std::string::npos; });
        return found;
    }

private:
    void writeSpriteSheet() {
        std::vector<std::string> normal = {"Background.png", "title.png", "Rope.png", "loading.png",
                                           "select_mode_top.png", "select_mode_bot.png", "Left.png", "Right.png",
                                           "Tie.png", "Base.png", "head_boy.png", "border.png", "star.png",
                                           "add.png", "guide_on.png", "sound_on.png", "Block1.png", "Block2.png",
                                           "circle.png"};
        for (const auto& run : {numberedPictures("Normal", 1, 8), numberedPictures("Candy", 1, 4)})
            normal.insert(normal.end(), run.begin(), run.end());
        writeStandInSheet(data, normal, {"add_.png", "guide_off.png", "sound_off.png"});
    }
    void writeTexture(const std::string& name, engine::Size size) {
        engine::Image image;
        image.width = int(size.width);
        image.height = int(size.height);
        image.rgba.assign(std::size_t(image.width * image.height * 4), 200);
        engine::encodePng(image, data.path() + name);
    }
};
