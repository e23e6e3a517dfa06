#pragma once
// The studio logo, the title screen and the main menu on the headless engine
// (ScreenFixture): the board's stand-in sheet with the pictures these screens
// name besides, 100 x 100 each, the logo's three parts as textures of distinct
// sizes, and the wall clock moving with the frames from kEpoch.
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/Texture.h"
#include "enginetest/TestPicture.h"
#include "gametest/StandInAssets.h"

class OpeningScreensTest : public ScreenFixture {
protected:
    // 2026-03-01 12:00:00 UTC.
    static constexpr double kEpoch = 1772366400;
    // The logo parts' own sizes: the emblem, the ribbon's left and right halves.
    static constexpr engine::Size kTopSize{200, 150}, kLeftSize{300, 80}, kRightSize{260, 100};

    void SetUp() override {
        ScreenFixture::SetUp();
        director().setWallClock(kEpoch, true);
        std::vector<gametest::StandIn> pictures;
        for (const char* name : {"title.png", "loading.png", "select_mode_top.png", "select_mode_bot.png", "add.png",
                                 "add_.png", "guide_on.png", "guide_off.png", "circle.png"})
            pictures.push_back({name, 100, 100});
        gametest::writeStandInSheet(data, pictures);
        writeTexture("KX1.png", kTopSize);
        writeTexture("KX2.png", kLeftSize);
        writeTexture("KX3.png", kRightSize);
        // Again, now that the clock stands at kEpoch.
        Database::getInstance().Load();
    }

    void TearDown() override {
        // The pictures these screens loaded go with the test.
        director().reset();
        engine::SpriteFrameCache::getInstance().removeAll();
        engine::TextureCache::getInstance().removeAll();
        ScreenFixture::TearDown();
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

    void down(engine::Vec2 p) { backend.touchDown(p.x, p.y), frame(); }
    void up(engine::Vec2 p) { backend.touchUp(p.x, p.y), frame(); }
    void tap(engine::Vec2 p) { down(p), up(p); }

    // The lines of the event log with this event kind and, when given, this text in them.
    std::vector<std::string> events(const std::string& kind, const std::string& containing = "") const {
        std::vector<std::string> found = logLines("\"event\": \"" + kind + "\"");
        std::erase_if(found, [&](const std::string& line) { return line.find(containing) == std::string::npos; });
        return found;
    }

private:
    void writeTexture(const std::string& name, engine::Size size) {
        enginetest::writePng(enginetest::solidPicture(int(size.width), int(size.height), engine::Color(200, 120, 160)),
                             data.path() + name);
    }
};
