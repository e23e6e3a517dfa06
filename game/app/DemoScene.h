#pragma once
// A showcase of the engine for as long as the game's own screens do not
// exist: a board of candy-coloured tiles, a title, a walker that goes back and
// forth, a fire trail that follows the finger, and a new page every few
// seconds through each kind of scene transition in turn.
#include <string>

#include "engine/Layer.h"

class DemoScene : public engine::Layer {
public:
    // A fresh scene holding page `page` of the demo under the child name "demo".
    static engine::Scene* createScene(int page = 0);
    static DemoScene* create(int page);

    std::string typeName() const override { return "DemoScene"; }

    // Seconds each page stays before the next one comes in.
    static constexpr float kPageSeconds = 5.0f;

private:
    DemoScene() = default;
    bool initWithPage(int page);
    void addTiles(engine::Size window);
    void addTitle(engine::Size window);
    void addWalker(engine::Size window);
    void addFireTrail(engine::Size window);
    void scheduleNextPage();

    int page_ = 0;
};
