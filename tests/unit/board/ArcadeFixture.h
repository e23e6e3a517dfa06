#pragma once
// An Arcade board on a 1280 x 720 headless view, played through the engine's
// own input path: a level file written into a fresh writable folder, touches
// injected into the backend, frames stepped one by one, and the sounds read
// back from the event log. No assets: pictures are stand-in squares.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <filesystem>

#include "../files/AssetFolderTest.h"
#include "../files/StandInAssets.h"
#include "backend/Backend.h"
#include "board/BoardLayout.h"
#include "board/Cell.h"
#include "board/GamingArcade.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Texture.h"
#include "engine/Utils.h"
#include "state/Database.h"
#include "widgets/ButtonX.h"

class ArcadeFixture : public AssetFolderTest {
protected:
    void SetUp() override {
        AssetFolderTest::SetUp();
        writeSpriteSheet();
        writeFont();
        Database::getInstance().Load();
        setStars(0, 0);
    }

    // Every picture the board names, as 100 x 100 frames of one small sheet:
    // normal looks from the left half, touched looks ("_Touched", "_", "off") from
    // the right; `sized` pictures measuring the size the real ones have.
    void writeSpriteSheet(const std::vector<StandIn>& sized = {}) {
        std::vector<std::string> normal = {"Background.png", "Bottom.png", "Top.png", "Left.png", "Right.png",
                                           "Tie.png", "longRope.png", "Base.png", "Rope.png", "meo.png",
                                           "head_boy.png", "head_girl1.png", "star.png", "border.png", "Block1.png",
                                           "Block2.png", "Undo_Normal.png", "Reset_Normal.png", "Redo_Normal.png",
                                           "Menu_Normal.png", "freeze.png", "sound_on.png"};
        for (const auto& run : {numberedPictures("Normal", 1, 8), numberedPictures("Candy", 1, 4)})
            normal.insert(normal.end(), run.begin(), run.end());
        writeStandInSheet(data, normal,
                          {"Undo_Touched.png", "Reset_Touched.png", "Redo_Touched.png", "Menu_Touched.png",
                           "freeze_.png", "sound_off.png"},
                          sized);
    }
    // Any TrueType font of the system under the caption font's name, so labels measure their text.
    void writeFont() { writeStandInFonts(data, {"Marker Felt.ttf"}); }

    static void setStars(int real, int active) {
        Database::getInstance().setMoneyReal(real);
        Database::getInstance().setMoneyActive(active);
    }

    // Lays the level file: rows of codes written with spaces, saved tab-separated
    // as level files are; no rows gives an empty file.
    void writeLevel(const std::vector<std::string>& rows, int levelNumber) {
        std::string text;
        for (const std::string& row : rows) {
            for (char c : row) text += c == ' ' ? '\t' : c;
            text += '\n';
        }
        data.put("Maps/arcade/" + std::to_string(levelNumber) + ".txt", text);
    }

    // Builds the level from its rows and shows it.
    GamingArcade* open(const std::vector<std::string>& rows, int levelNumber = 0) {
        writeLevel(rows, levelNumber);
        layout = board::computeBoardLayout(1280, 720, int(rows.size()), int((rows[0].size() + 1) / 2));
        game = GamingArcade::create();
        if (!game->MapInit(levelNumber)) return nullptr;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(game, 0, "gaming");
        director().runWithScene(scene);
        frame();
        return game;
    }

    engine::Vec2 tile(int row, int col) const { return layout.tileCentre(row, col); }

    void down(engine::Vec2 p) { backend.touch(engine::InputType::TouchDown, p.x, p.y), frame(); }
    void move(engine::Vec2 p) { backend.touch(engine::InputType::TouchMove, p.x, p.y), frame(); }
    void up(engine::Vec2 p) { backend.touch(engine::InputType::TouchUp, p.x, p.y), frame(); }
    void tap(engine::Vec2 p) { down(p), up(p); }
    // One touch through the centres of the given tiles.
    void swipe(const std::vector<engine::Vec2>& points) {
        down(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) move(points[i]);
        up(points.back());
    }
    void pressBack() { backend.key(engine::KEY_BACK), frame(); }
    void seconds(float s) { frame(int(s * 60 + 0.5f)); }

    // The sound files played so far, in order.
    std::vector<std::string> sounds() const {
        std::vector<std::string> files;
        std::ifstream in(logPath);
        const std::string marker = "\"event\": \"sound\", \"file\": \"";
        for (std::string line; std::getline(in, line);)
            if (auto at = line.find(marker); at != std::string::npos) {
                const auto start = at + marker.size();
                files.push_back(line.substr(start, line.find('"', start) - start));
            }
        return files;
    }
    int count(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : sounds()) n += s == sound;
        return n;
    }

    std::vector<engine::Vec2> path(std::initializer_list<std::pair<int, int>> cells) const {
        std::vector<engine::Vec2> points;
        for (auto [r, c] : cells) points.push_back(tile(r, c));
        return points;
    }

    engine::Sprite* candyAt(engine::Vec2 p) const {
        for (engine::Sprite* candy : game->getCandies())
            if (candy->getPosition() == p) return candy;
        return nullptr;
    }
    engine::Label* caption(const std::string& text) const {
        for (engine::Node* n : game->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(n); label && label->getString() == text) return label;
        return nullptr;
    }
    bool collected(engine::Vec2 p) const { return !game->isChild(candyAt(p)); }

    board::BoardLayout layout;
    GamingArcade* game = nullptr;
};
