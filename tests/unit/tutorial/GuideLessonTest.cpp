// The lesson walked step by step: what each tap and each touch on the path
// shows and sounds, the circles, the hand, the boy's walk and the captions at
// the end, and the back key.
#include "GuideFixture.h"

#include <set>

namespace {

using Lesson = GuideFixture;

const std::string kBegan = "Audio/button_release.wav";
const std::string kEnded = "Audio/button_pressed.wav";
const std::string kSwap = "Audio/replace_scene.wav";
const std::string kCount = "Audio/count.wav";
const std::string kCollected = "Audio/collected.wav";

// The circles showing now: 0 the boy's, 1 the girl's, 2 to 6 the candies'.
std::set<std::size_t> shownCircles(const GuideArcade* guide) {
    std::set<std::size_t> shown;
    for (std::size_t k = 0; k < guide->getCircles().size(); ++k)
        if (guide->getCircles()[k]->getScaleX() != 0) shown.insert(k);
    return shown;
}

bool dimmed(const engine::Sprite* sprite) {
    return sprite->getOpacity() == 100 && sprite->getColor() == engine::Color(166, 166, 166);
}
bool lit(const engine::Sprite* sprite) {
    return sprite->getOpacity() == 255 && sprite->getColor() == engine::Color::white();
}

// One tap of the lesson's first part, as the lesson tells it.
struct TapStep {
    int stepAfter;
    const char* text;
    std::vector<std::string> sounds;  // after the tap's own two
    std::set<std::size_t> circles;
};

TEST_F(Lesson, TheFirstSevenTapsTellTheBoardAndItsRules) {
    ASSERT_TRUE(openGuide());
    EXPECT_EQ(guide->getGuideStep(), 0);
    EXPECT_EQ(text(), "Hi,\ntap to begin\nyour lesson.");
    EXPECT_TRUE(shownCircles(guide).empty());

    const std::vector<TapStep> steps = {
        {1, "This is\ncurrent\nposition.", {kSwap, kCount}, {0}},
        {2, "This is\ndestination\nposition.", {kSwap, kCount}, {1}},
        {3, "These are\nCANDIES\nthat you\nmust collect.", {kCount, kCount, kCount, kCount, kCount, kSwap},
         {2, 3, 4, 5, 6}},
        {4, "CANNOT\nget over\nbrick or\nempty cell", {kSwap}, {2, 3, 4, 5, 6}},
        {5, "TAP or\nSWIPE\nto move\nthe boy.", {kSwap}, {}},
        {6, "NOTICE\nyou must\ncollect all of\n the candies.", {}, {}},
        {7, "NOTICE\nyou must\ncollect all of\n the candies.", {}, {}},
    };
    for (const TapStep& step : steps) {
        const std::size_t before = sounds().size();
        tapAside();
        EXPECT_EQ(guide->getGuideStep(), step.stepAfter);
        EXPECT_EQ(text(), step.text) << "step " << step.stepAfter;
        std::vector<std::string> expected = {kBegan, kEnded};
        expected.insert(expected.end(), step.sounds.begin(), step.sounds.end());
        EXPECT_EQ(soundsSince(before), expected) << "step " << step.stepAfter;
        EXPECT_EQ(shownCircles(guide), step.circles) << "step " << step.stepAfter;

        // Each one is lit as the cat names it; until then it stays dimmed.
        EXPECT_EQ(lit(guide->getBoyHead()), step.stepAfter >= 1) << "step " << step.stepAfter;
        EXPECT_EQ(lit(guide->getGirlHead()), step.stepAfter >= 2) << "step " << step.stepAfter;
        for (engine::Sprite* candy : guide->getCandies())
            EXPECT_EQ(step.stepAfter >= 3 ? lit(candy) : dimmed(candy), true) << "step " << step.stepAfter;
    }
}

TEST_F(Lesson, TheHandTracesThePathFromStepFiveUntilTheNextTapButOne) {
    ASSERT_TRUE(openGuide());
    tapAside(4);
    engine::Sprite* hand = guide->getHand();
    EXPECT_EQ(hand->getScaleX(), 0);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);

    tapAside();  // step 4 -> 5: the demonstration starts
    const engine::Vec2 boy = guide->getBoyHead()->getPosition();
    const float w = guide->getBoyHead()->getBoundingBox().size.width;
    const float h = guide->getBoyHead()->getBoundingBox().size.height;
    EXPECT_NEAR(hand->getBoundingBox().size.width, w, 1e-3);
    // Its centre passes half a boy below each tile of the path, 0.3 s a leg.
    const engine::Vec2 legs[] = {{boy.x, boy.y + h / 2},        {boy.x, boy.y + 1.5f * h},
                                 {boy.x + w, boy.y + 1.5f * h}, {boy.x + 2 * w, boy.y + 1.5f * h},
                                 {boy.x + 2 * w, boy.y + h / 2}};
    frame(17);  // the tap's last frame started the first leg: 18 frames make 0.3 s
    for (const engine::Vec2& leg : legs) {
        EXPECT_NEAR(hand->getPositionX(), leg.x, 1e-2);
        EXPECT_NEAR(hand->getPositionY(), leg.y, 1e-2);
        frame(18);
    }
    // The last leg, down below the girl, ends with the jump back to the boy's feet.
    EXPECT_NEAR(hand->getPositionX(), boy.x, 1e-2);
    EXPECT_NEAR(hand->getPositionY(), boy.y - h / 2, 1e-2);
    frame(9);  // and on its way up again
    EXPECT_NEAR(hand->getPositionX(), boy.x, 1e-2);
    EXPECT_NEAR(hand->getPositionY(), boy.y, 1e-2);

    tapAside();  // 5 -> 6: the hand goes on
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
    tapAside();  // 6 -> 7: gone
    EXPECT_EQ(hand->getScaleX(), 0);
    EXPECT_EQ(hand->getScaleY(), 0);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(Lesson, OnThePathOnlyTheNextTileCountsAndTapsOnlyClick) {
    ASSERT_TRUE(openGuide());
    tapAside(7);
    ASSERT_EQ(guide->getGuideStep(), 7);
    const std::string textAtSeven = text();

    // Candy 0 (top left) first does nothing: candy 3 (middle left) comes first.
    const std::size_t before = sounds().size();
    tap(candyCentre(0));
    tapAside();
    tap(girlCentre());
    EXPECT_EQ(guide->getGuideStep(), 7);
    EXPECT_EQ(guide->getWalkQueue().size(), 0u) << "the boy walked to his own tile; nothing new is queued";
    EXPECT_EQ(text(), textAtSeven);
    EXPECT_TRUE(shownCircles(guide).empty());
    EXPECT_EQ(soundsSince(before),
              (std::vector<std::string>{kBegan, kEnded, kBegan, kEnded, kBegan, kEnded}));

    // Candies 3, 0, 1, 2 and 4 in turn, a tap aside between them changing nothing.
    const int order[] = {3, 0, 1, 2, 4};
    for (int i = 0; i < 5; ++i) {
        tap(candyCentre(order[i]));
        EXPECT_EQ(guide->getGuideStep(), 8 + i) << "candy " << order[i];
        tapAside();
        EXPECT_EQ(guide->getGuideStep(), 8 + i);
        EXPECT_EQ(text(), textAtSeven);
    }
    // The girl: the touch reaches her (13) and its end passes step 13 at once.
    tap(girlCentre());
    EXPECT_EQ(guide->getGuideStep(), 14);
    EXPECT_EQ(text(), "Successful.\nTap to read\nmore guide.");
}

TEST_F(Lesson, TheLastNineTapsNameTheModesShowTheGuideButtonAndOpenTheMainMenu) {
    ASSERT_TRUE(openGuide());
    tapAside(7);
    for (int k : {3, 0, 1, 2, 4}) tap(candyCentre(k));
    tap(girlCentre());
    ASSERT_EQ(guide->getGuideStep(), 14);
    frame(60);  // the boy has eaten his way to the girl

    const struct {
        const char* text;
        bool icon;
    } steps[] = {
        {"We have\n4 MODEs\nfor you.", false},
        {"Arcade:\nno more\nrules.", false},
        {"Time:\nlimited time.", false},
        {"Dark:\nlimited\nyour\nsight.", false},
        {"Trap:\nSome candies\nis fake.", false},
        {"You can\nmeet me\nagain at\nselect mode\nscreen", false},
        {"by tap\na button\nlike that.\n \n ", true},
        {"Goodbye.", false},
    };
    for (const auto& step : steps) {
        const std::size_t before = sounds().size();
        tapAside();
        EXPECT_EQ(text(), step.text);
        EXPECT_EQ(guide->getGuideIcon()->isVisible(), step.icon) << step.text;
        EXPECT_EQ(soundsSince(before),
                  (std::vector<std::string>{kBegan, kEnded, kSwap}))
            << step.text;
    }
    EXPECT_EQ(guide->getGuideStep(), 22);

    // The menu replaces the lesson at the end of the tap's last frame, at once.
    const std::size_t scenesBefore = sceneEvents().size();
    tapAside();
    const std::vector<std::string> scenes = sceneEvents();
    ASSERT_EQ(scenes.size(), scenesBefore + 1);
    EXPECT_NE(scenes.back().find("\"action\": \"replace\", \"transition\": \"none\""), std::string::npos)
        << scenes.back();
    engine::Node* menu = director().getRunningScene()->getChildByName("start");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->typeName(), "StartScreen");
}

TEST_F(Lesson, EveryCircleTurnsSixtyDegreesASecondThoseOfCandiesZeroAndTwoBackwards) {
    ASSERT_TRUE(openGuide());
    std::vector<float> start;
    for (engine::Sprite* circle : guide->getCircles()) start.push_back(circle->getRotation());
    frame(30);  // hidden circles turn too
    for (std::size_t k = 0; k < start.size(); ++k) {
        const float expected = (k == 2 || k == 4) ? -30.0f : 30.0f;
        EXPECT_NEAR(guide->getCircles()[k]->getRotation() - start[k], expected, 1e-3) << "circle " << k;
    }
}

TEST_F(Lesson, TheBoyWalksTheQueueATenthOfASecondATileAndEatsEachCandyOnce) {
    ASSERT_TRUE(openGuide());
    tapAside(7);
    ASSERT_EQ(guide->getBoyHead()->getPosition(), boyStart());

    tap(candyCentre(3));  // queued in the tap's first frame, walked from its second
    int frames = 1;
    while (guide->getBoyHead()->getPosition() != candyCentre(3) && frames < 60) frame(), ++frames;
    EXPECT_EQ(frames, 6) << "one tile takes 0.1 s, six frames at 60 per second";
    EXPECT_EQ(count(kCollected), 0) << "eaten the frame after he stands on it";
    frame();
    EXPECT_EQ(guide->getCandies()[3]->getScaleX(), 0);
    EXPECT_EQ(count(kCollected), 1);

    // The rest of the path in one touch: the queue fills faster than he walks.
    down(candyCentre(0));
    for (int k : {1, 2, 4}) move(candyCentre(k));
    move(girlCentre());
    up(girlCentre());
    EXPECT_EQ(guide->getGuideStep(), 14);
    EXPECT_FALSE(guide->getWalkQueue().empty()) << "he is still on his way";
    frame(40);
    EXPECT_EQ(guide->getBoyHead()->getPosition(), girlCentre());
    EXPECT_EQ(count(kCollected), 5);
    for (engine::Sprite* candy : guide->getCandies()) EXPECT_EQ(candy->getScaleX(), 0);
}

// The lesson draws its path on the board's own tiles: a tile the finger
// reaches is on the path, and its candy is dimmed as on a level until the boy
// has eaten it; no candy goes up in a burst on the lesson's board.
TEST_F(Lesson, AReachedTileJoinsThePathAndItsCandyDimsUntilTheBoyEatsIt) {
    ASSERT_TRUE(openGuide());
    tapAside(7);
    const engine::RefList<Cell>& cells = guide->getCells();
    engine::Sprite* candy = guide->getCandies()[3];
    tap(candyCentre(3));
    EXPECT_TRUE(cells[3]->getPassed()) << "the middle-left tile is on the path";
    EXPECT_FALSE(cells[0]->getPassed()) << "the next tile is not reached yet";
    EXPECT_EQ(candy->getOpacity(), 100);
    frame(10);
    EXPECT_EQ(candy->getScaleX(), 0) << "eaten where it lay";
    EXPECT_TRUE(guide->isChild(candy));
    EXPECT_EQ(guide->getChildByName("burst"), nullptr) << "a burst on the lesson's board";
}

TEST_F(Lesson, OnTheGirlsTileTheHeadsGiveWayToTheCaptionsMadeOnce) {
    ASSERT_TRUE(openGuide());
    tapAside(7);
    EXPECT_EQ(labelsReading("18+"), 0) << "no caption before the end";
    for (int k : {3, 0, 1, 2, 4}) tap(candyCentre(k));
    tap(girlCentre());
    frame(60);
    EXPECT_EQ(guide->getBoyHead()->getScaleX(), 0);
    EXPECT_EQ(guide->getGirlHead()->getScaleX(), 0);
    frame(30);
    tapAside();  // the lesson goes on; the captions stay as they are
    EXPECT_EQ(labelsReading("18+"), 1);
    EXPECT_EQ(labelsReading("not for child"), 1);
    for (engine::Node* node : guide->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label || label == guide->getBubbleText()) continue;
        EXPECT_NE(label->getTextColor(), engine::Color::white()) << label->getString() << ": lost on the light floor";
        if (label->getString() == "18+") {
            EXPECT_EQ(label->getPosition(), girlCentre());
            EXPECT_EQ(label->getFontSize(), 50);
        } else {
            EXPECT_EQ(label->getFontSize(), 20);
            EXPECT_EQ(label->getPositionX(), girlCentre().x);
            EXPECT_LT(label->getPositionY(), girlCentre().y);
        }
    }
}

TEST_F(Lesson, TheBackKeyDuringTheDemonstrationOpensTheMainMenuWithAPageTurn) {
    ASSERT_TRUE(openGuide());
    tapAside(5);
    ASSERT_EQ(guide->getHand()->getNumberOfRunningActions(), 1u);
    const std::size_t swaps = std::size_t(count(kSwap));
    pressBack();
    ASSERT_FALSE(sceneEvents().empty());
    EXPECT_NE(sceneEvents().back().find("\"transition\": \"page-turn-forward\", \"duration\": 0.5"),
              std::string::npos)
        << sceneEvents().back();
    EXPECT_EQ(std::size_t(count(kSwap)), swaps + 1);
    frame(40);
    engine::Node* menu = director().getRunningScene()->getChildByName("start");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->typeName(), "StartScreen");
}

}  // namespace
