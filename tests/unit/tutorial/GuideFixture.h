#pragma once
// The guided lesson on a 1280 x 720 headless view, driven through the
// engine's own input path like the Arcade board (ArcadeFixture), with its
// pictures standing in at the sizes the real ones have, so the cat, the bubble
// and the circles measure as they do in the game.
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "tutorial/GuideArcade.h"

class GuideFixture : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        gametest::writeStandInSheet(data, {{"meo.png", 300, 540},
                          {"bubble.png", 1000, 860},
                          {"circle.png", 160, 160},
                          {"hand.png", 128, 128},
                          {"guide_on.png", 128, 128},
                          {"head_boy.png", 128, 128},
                          {"head_girl1.png", 128, 128}});
    }

    // The lesson as the first scene, one frame run.
    GuideArcade* openGuide() {
        guide = GuideArcade::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(guide, 0);
        director().runWithScene(scene);
        frame();
        return guide;
    }

    // A tap on the cat, away from every tile of the board.
    void tapAside() { tap({1200, 60}); }
    void tapAside(int times) {
        for (int i = 0; i < times; ++i) tapAside();
    }

    engine::Vec2 candyCentre(int k) const { return guide->getCandies()[std::size_t(k)]->getPosition(); }
    engine::Vec2 boyStart() const { return guide->getCells()[6]->getPosition(); }
    engine::Vec2 girlCentre() const { return guide->getGirlHead()->getPosition(); }
    std::string text() const { return guide->getBubbleText()->getString(); }

    // The sounds played after the first `before` of them.
    std::vector<std::string> soundsSince(std::size_t before) const {
        const std::vector<std::string> all = sounds();
        return {all.begin() + long(std::min(before, all.size())), all.end()};
    }

    // The labels on the layer showing that text.
    int labelsReading(const std::string& reading) const {
        int n = 0;
        for (engine::Node* node : guide->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == reading) ++n;
        return n;
    }

    // The "scene" lines of the event log, in order.
    std::vector<std::string> sceneEvents() const {
        std::vector<std::string> lines;
        std::ifstream in(logPath);
        for (std::string line; std::getline(in, line);)
            if (line.find("\"event\": \"scene\"") != std::string::npos) lines.push_back(line);
        return lines;
    }

    GuideArcade* guide = nullptr;
};
