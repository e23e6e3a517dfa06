// The result screen in process: what it records for each outcome (the
// progress file, the star balance, the lives), which buttons it offers, and
// the full-screen ad on every seventh result.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "ads/AdManager.h"
#include "flow/ScreenFlow.h"
#include "screens/ResultButtons.h"
#include "screens/ResultScreen.h"
#include "engine/Label.h"
#include "widgets/ButtonX.h"

namespace {

// Tests first set the record, then show the result, because showing it already changes lives,
// stars and play count.
class ResultScreenTest : public ScreenFixture {
protected:
    // The setters come after Write, so the values given here are the ones in force when the result
    // is shown.
    void setRecord(int life, int moneyReal, int playCount = 0) {
        Database& record = Database::getInstance();
        record.Write();
        record.setLife(life);
        record.setMoneyReal(moneyReal);
        record.setPlayCount(playCount);
    }
    // The outcome is handed over before the screen joins the scene. Each call runs a new scene, so
    // one test can show several results in turn. The level counts from 0, matching its line in the
    // progress file.
    ResultScreen* show(int level, bool lost, int stars, LossReason reason = LossReason::None) {
        engine::Scene* scene = runEmptyScene();
        ResultScreen* result = ResultScreen::create();
        result->DataInit(level, 12.5f, 9, lost, "Maps/arcade/", stars, reason);
        scene->addChild(result, 0, ChildName::kResult);
        return result;
    }
    std::string progressOnDisk() const { return TempFolder::read(data.path() + "Maps/arcade/Level.txt"); }
    // A hidden button is recognised by a horizontal scale of 0.
    static bool shown(const ButtonX* b) { return b->getScaleX() != 0; }
};

// Only stars beyond the level's previous best are paid: 2 over 1 adds 1, while 1 over 3 adds
// nothing and leaves the 3 in place. A win also turns a locked next level from -1 into 0. A loss
// ignores the stars it is given, costs one life and leaves the progress alone.
TEST_F(ResultScreenTest, WhatEachOutcomeRecords) {
    const struct {
        const char* what;
        const char* progress;
        int level;
        bool lost;
        int stars, lives;
        const char* progressAfter;  // null: the player's copy is never written
        int moneyAfter, livesAfter;
    } cases[] = {
        {"2 stars over 1, next locked", "1\n-1\n-1", 0, false, 2, 5, "2\n0\n-1", 10 + 1, 5},
        {"1 star over 3", "3\n0", 0, false, 1, 5, "3\n0", 10, 5},
        {"3 stars on a fresh level", "0\n-1", 0, false, 3, 5, "3\n0", 13, 5},
        {"the last level", "3\n0", 1, false, 2, 5, "3\n2", 12, 5},
        {"lost with 2 lives", "0\n-1", 0, true, 3, 2, nullptr, 10, 1},
        {"lost with 1 life", "0\n-1", 0, true, 1, 1, nullptr, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case wrote, so that each case starts from its own lines.
        std::filesystem::remove_all(data.path() + "Maps");
        data.put("Maps/arcade/Level.txt", c.progress);
        // The shipped copy sits in the same folder as the player's here: a
        // won level must rewrite it with the new lines.
        setRecord(c.lives, 10);
        // No frame is run before the checks: everything has to be recorded by the time the screen
        // is in the scene.
        show(c.level, c.lost, c.stars);
        Database& record = Database::getInstance();
        EXPECT_EQ(record.getMoneyReal(), c.moneyAfter);
        EXPECT_EQ(record.getLife(), c.livesAfter);
        EXPECT_EQ(progressOnDisk(), c.progressAfter ? c.progressAfter : c.progress);
        director().reset();
    }
}

// The line under the headline of a lost level pushes the captions and the
// stars down by its height; the character gives up that height, so the
// buttons on his head stay as far below the stars as without the line.
TEST_F(ResultScreenTest, TheLossLineTakesItsRoomFromTheCharacter) {
    // Measures from the bottom of the first star down to the top of the menu button; y grows
    // upwards.
    const auto gapUnderTheStars = [](ResultScreen* result) {
        const engine::Rect star = result->getChildByName("star1_")->getBoundingBox();
        const engine::Rect button = result->getMenuButton()->getBoundingBox();
        return star.origin.y - (button.origin.y + button.size.height);
    };
    // Each lost result costs a life. The four lost ones below leave one of these five, so the row
    // never falls back to the menu button alone, as it does at zero lives.
    setRecord(5, 0);
    ResultScreen* plain = show(0, true, 1);
    EXPECT_EQ(plain->getChildByName("reason"), nullptr);
    // Kept as a number, since the next result runs in another scene.
    const float gap = gapUnderTheStars(plain);
    for (LossReason reason : {LossReason::ClockRanOut, LossReason::ArrivedEarly, LossReason::GaveUp}) {
        SCOPED_TRACE(lossReasonName(reason));
        ResultScreen* result = show(0, true, 1, reason);
        const engine::Node* line = result->getChildByName("reason");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(static_cast<const engine::Label*>(line)->getString(), lossLine(reason));
        const engine::Rect box = line->getBoundingBox();
        // From top to bottom the order is headline, loss line, level caption, with half a unit
        // allowed for rounding.
        EXPECT_LE(box.origin.y + box.size.height, result->getChildByName("res")->getBoundingBox().origin.y + 0.5f);
        const engine::Rect level = result->getChildByName("levels")->getBoundingBox();
        EXPECT_LE(level.origin.y + level.size.height, box.origin.y + 0.5f);
        EXPECT_NEAR(gapUnderTheStars(result), gap, 0.5f);
    }
    EXPECT_EQ(show(0, false, 3, LossReason::DeadEnd)->getChildByName("reason"), nullptr) << "a won level has no line";
}

TEST_F(ResultScreenTest, ButtonRows) {
    using S = ResultSlot;
    // Having no lives outranks everything and leaves only the menu, even after a win. Otherwise
    // next needs a win on a level that is not the last, and retry needs a loss or fewer than 3
    // stars. The stars of a lost level do not matter.
    const struct {
        const char* what;
        int lives;
        bool lost;
        int stars;
        bool lastLevel;
        ResultRow row;  // next, retry, menu
    } cases[] = {
        {"no life left", 0, true, 1, false, {S::Hidden, S::Hidden, S::Centre}},
        {"no life left after a win", 0, false, 3, false, {S::Hidden, S::Hidden, S::Centre}},
        {"won with 2", 3, false, 2, false, {S::FarRight, S::Centre, S::FarLeft}},
        {"won with 1", 3, false, 1, false, {S::FarRight, S::Centre, S::FarLeft}},
        {"won with 3", 3, false, 3, false, {S::NearRight, S::Hidden, S::NearLeft}},
        {"lost", 3, true, 3, false, {S::Hidden, S::NearRight, S::NearLeft}},
        {"last level with 3", 3, false, 3, true, {S::Hidden, S::Hidden, S::Centre}},
        {"last level with 2", 3, false, 2, true, {S::Hidden, S::NearRight, S::NearLeft}},
        {"lost on the last level", 3, true, 1, true, {S::Hidden, S::NearRight, S::NearLeft}},
    };
    for (const auto& c : cases) {
        const ResultRow row = resultRow(c.lives, c.lost, c.stars, c.lastLevel);
        EXPECT_EQ(row.next, c.row.next) << c.what;
        EXPECT_EQ(row.retry, c.row.retry) << c.what;
        EXPECT_EQ(row.menu, c.row.menu) << c.what;
    }
    // Three in a row stand a button height apart; two leave a quarter of one between them.
    EXPECT_FLOAT_EQ(resultSlotOffset(S::FarLeft, 72, 60), -(72 + 30));
    // The sign gives the side: 72 + 30 = 102 to the left, and 72 / 4 + 60 / 2 = 48 to the right.
    EXPECT_FLOAT_EQ(resultSlotOffset(S::NearRight, 72, 60), 18 + 30);
}

TEST_F(ResultScreenTest, TheHiddenButtonsStayHiddenWhenALifeComesBack) {
    data.put("Maps/arcade/Level.txt", "0\n-1");
    // The loss takes this only life, so the screen opens with the menu button alone.
    setRecord(1, 0);
    ResultScreen* result = show(0, true, 1);
    EXPECT_FALSE(shown(result->getRetryButton()));
    // With one life again, a newly chosen row would offer retry. The row is fixed when the screen
    // is shown, and the frames that follow must not bring the button back.
    Database::getInstance().addLife();
    frame(3);
    EXPECT_FALSE(shown(result->getRetryButton()));
    EXPECT_FALSE(shown(result->getNextButton()));
    EXPECT_TRUE(shown(result->getMenuButton()));
}

TEST_F(ResultScreenTest, TheSeventhResultShowsAnAdUnderTheWaitingOverlay) {
    data.put("Maps/arcade/Level.txt", "0\n-1");
    // The play count rises by one per result: 0 becomes 1 and 5 becomes 6. From 6 the seventh
    // result shows the ad and sets the count back to 0.
    for (int before : {0, 5, 6}) {
        SCOPED_TRACE(before);
        setRecord(5, 0, before);
        ResultScreen* result = show(0, true, 1);
        frame();
        const bool ad = before == 6;
        EXPECT_EQ(Database::getInstance().getPlayCount(), ad ? 0 : before + 1);
        EXPECT_EQ(findScreen(ChildName::kWaiting) != nullptr, ad);
        // The result is paused only while the waiting overlay covers it.
        EXPECT_EQ(result->isPaused(), ad);
        EXPECT_EQ(AdManager::getInstance().getScreen(), AdManager::kResultScreen);
        director().reset();
    }
    // The log spans all three results, so a single entry shows that the first two asked for no
    // full-screen ad.
    EXPECT_EQ(logLines("\"action\": \"fullscreen\"").size(), 1u);
}

}  // namespace
