#pragma once
// A game layer of one mode on a 1280 x 720 headless view, played through the
// engine's own input path: a level file written into the mode's folder of a
// fresh writable folder, touches injected into the backend, frames stepped one
// by one, and the sounds read back from the event log. No shipped assets:
// pictures are stand-in squares.
//
// BoardFixture<GamingTime> plays a Time board; the rules every mode shares are
// typed tests over AllModes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/GamingArcade.h"
#include "board/GamingDark.h"
#include "board/GamingTime.h"
#include "board/GamingTrap.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Texture.h"
#include "engine/Utils.h"
#include "gametest/StandInFixture.h"
#include "rules/BoardLayout.h"
#include "rules/GameModes.h"
#include "state/Database.h"
#include "widgets/ButtonX.h"

// The mode each game layer class plays.
template <typename Layer>
const GameMode& modeOf();
template <>
inline const GameMode& modeOf<GamingArcade>() { return gameMode(ModeId::Arcade); }
template <>
inline const GameMode& modeOf<GamingTime>() { return gameMode(ModeId::Time); }
template <>
inline const GameMode& modeOf<GamingDark>() { return gameMode(ModeId::Dark); }
template <>
inline const GameMode& modeOf<GamingTrap>() { return gameMode(ModeId::Trap); }

using AllModes = ::testing::Types<GamingArcade, GamingTime, GamingDark, GamingTrap>;

// Names the typed tests by the mode's caption: "BoardCommands/Time.ResetHalfway...".
struct ModeName {
    template <typename Layer>
    static std::string GetName(int) { return modeOf<Layer>().caption; }
};

template <typename Layer>
class BoardFixture : public gametest::StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        engine::Files::getInstance().setWritablePath(data.path());
        engine::seedRandom(7);
        Database::getInstance().Load();
        setStars(0, 0);
    }

    static void setStars(int real, int active) {
        Database::getInstance().setMoneyReal(real);
        Database::getInstance().setMoneyActive(active);
    }

    // Lays the level file: rows of codes written with spaces, saved
    // tab-separated as level files are; no rows gives an empty file.
    void writeLevel(const std::vector<std::string>& rows, int levelNumber) {
        std::string text;
        for (const std::string& row : rows) {
            for (char c : row) text += c == ' ' ? '\t' : c;
            text += '\n';
        }
        data.put(std::string(modeOf<Layer>().mapFolder) + std::to_string(levelNumber) + ".txt", text);
    }

    // Builds the level from its rows and shows it; null when it cannot be played.
    Layer* open(const std::vector<std::string>& rows, int levelNumber = 0) {
        writeLevel(rows, levelNumber);
        layout = board::computeBoardLayout(1280, 720, int(rows.size()), int((rows[0].size() + 1) / 2));
        game = Layer::create();
        if (!game->MapInit(levelNumber)) return nullptr;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(game, 0, "gaming");
        director().runWithScene(scene);
        frame();
        return game;
    }

    engine::Vec2 tile(int row, int col) const { return layout.tileCentre(row, col); }

    void down(engine::Vec2 p) { backend.touchDown(p.x, p.y), frame(); }
    void move(engine::Vec2 p) { backend.touchMove(p.x, p.y), frame(); }
    void up(engine::Vec2 p) { backend.touchUp(p.x, p.y), frame(); }
    void tap(engine::Vec2 p) { down(p), up(p); }
    // One touch through the centres of the given tiles.
    void swipe(const std::vector<engine::Vec2>& points) {
        down(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) move(points[i]);
        up(points.back());
    }
    void press(ButtonX* button) { tap(button->getPosition()); }
    void pressBack() { key(engine::KEY_BACK); }
    // A key released, then one frame.
    void key(int code) { backend.key(code), frame(); }
    void seconds(float s) { frame(int(s * 60 + 0.5f)); }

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
    Cell* cellAt(int row, int col) const {
        for (Cell* c : game->getCells())
            if (c->getPosition() == tile(row, col)) return c;
        return nullptr;
    }

    board::BoardLayout layout;
    Layer* game = nullptr;
};

using ArcadeFixture = BoardFixture<GamingArcade>;

inline const std::string kCollectedSound = "Audio/collected.wav";
inline const std::string kWinSound = "Audio/win.wav";
inline const std::string kLoseSound = "Audio/lose.wav";
inline const std::string kPressedSound = "Audio/button_pressed.wav";
inline const std::string kReleasedSound = "Audio/button_release.wav";
