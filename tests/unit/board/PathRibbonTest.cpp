// The ribbon that shows the drawn path, in every mode: it runs through the
// path's tiles and nothing else, follows every step, Undo, Redo and Reset in
// the frame they happen, carries the marker on the head, and lies over the
// tiles but under the candies, the heads and Dark's covers.
#include <algorithm>

#include "BoardFixture.h"
#include "board/PathRibbon.h"

namespace {

template <typename Layer>
class RibbonOnTheBoard : public BoardFixture<Layer> {
protected:
    void SetUp() override {
        BoardFixture<Layer>::SetUp();
        this->setStars(10, 0);
    }
    const PathRibbon& ribbon() const { return *this->game->getRibbon(); }
    // The ribbon's points are the path's, and its marker stands on the head.
    void expectRibbonOnPath(const std::vector<engine::Vec2>& expected) const {
        EXPECT_EQ(this->game->getPath(), expected);
        EXPECT_EQ(ribbon().points(), expected);
        const engine::Node* marker = nullptr;
        for (const engine::Node* piece : ribbon().getChildren())
            if (auto* s = dynamic_cast<const engine::Sprite*>(piece);
                s && s->getSpriteFrame() && s->getSpriteFrame()->getName() == "ribbon_head.png")
                marker = piece;
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getPosition(), expected.back());
    }
    std::size_t drawingIndex(const engine::Node* node) const {
        const auto& children = this->game->getChildren();
        return std::size_t(std::find(children.begin(), children.end(), node) - children.begin());
    }
};
TYPED_TEST_SUITE(RibbonOnTheBoard, AllModes, ModeName);

const std::vector<std::string> kSquare = {"1 0 0", "0 0 0", "0 0 1"};

TYPED_TEST(RibbonOnTheBoard, FollowsStepsUndoRedoAndResetInTheSameFrame) {
    ASSERT_TRUE(this->open(kSquare));
    this->expectRibbonOnPath(this->path({{0, 0}}));

    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}}));
    this->expectRibbonOnPath(this->path({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}}));

    // The buttons act when the finger lifts; the ribbon is in line in that very frame.
    this->press(this->game->getUndoButton());
    this->press(this->game->getUndoButton());
    this->expectRibbonOnPath(this->path({{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(this->game->getRedoList().size(), 2u) << "the undone tiles wait, undrawn";

    this->press(this->game->getRedoButton());
    this->expectRibbonOnPath(this->path({{0, 0}, {0, 1}, {0, 2}, {1, 2}}));

    this->press(this->game->getResetButton());
    this->expectRibbonOnPath(this->path({{0, 0}}));
    EXPECT_EQ(Database::getInstance().getMoney(), 6);
}

TYPED_TEST(RibbonOnTheBoard, IsLaidAnewOnlyWhenThePathChanges) {
    ASSERT_TRUE(this->open(kSquare));
    this->tap(this->tile(0, 1));
    // Held, so that a new piece cannot be made where it was.
    engine::Node* firstPiece = this->ribbon().getChildren().front();
    firstPiece->retain();
    this->seconds(0.5f);
    EXPECT_EQ(this->ribbon().getChildren().front(), firstPiece) << "the same pieces while the path stands";
    this->tap(this->tile(1, 1));
    EXPECT_NE(this->ribbon().getChildren().front(), firstPiece);
    firstPiece->release();
}

TYPED_TEST(RibbonOnTheBoard, LiesOverTheTilesAndUnderCandiesHeadsAndCovers) {
    ASSERT_TRUE(this->open(kSquare));
    this->swipe(this->path({{0, 0}, {0, 1}, {1, 1}}));
    this->seconds(0.1f);  // Dark covers what is out of sight
    const std::size_t ribbonAt = this->drawingIndex(this->game->getRibbon());
    int below = 0, above = 0;
    for (const engine::Node* child : this->game->getChildren()) {
        const bool tile = dynamic_cast<const Cell*>(child) != nullptr;
        const bool candyOrHead = child == this->game->getBoyHead() || child == this->game->getGirlHead() ||
                                 std::count(this->game->getCandies().begin(), this->game->getCandies().end(), child);
        const bool cover = child->getLocalZOrder() == 6 && dynamic_cast<const engine::Sprite*>(child) &&
                           !dynamic_cast<const ButtonX*>(child);
        if (tile) {
            EXPECT_LT(this->drawingIndex(child), ribbonAt);
            ++below;
        }
        if (candyOrHead || cover) {
            EXPECT_GT(this->drawingIndex(child), ribbonAt);
            ++above;
        }
    }
    EXPECT_EQ(below, 9);
    EXPECT_GE(above, 9);
}

using DarkRibbon = BoardFixture<GamingDark>;

TEST_F(DarkRibbon, ShowsNothingBetweenTwoCoveredTiles) {
    ASSERT_TRUE(open({"1 0 0 0 0 0 1"}));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    frame();
    ASSERT_EQ(game->coveredTiles(), (std::vector<int>{1, 2})) << "the head sees its neighbours; the girl is never covered";
    const auto pieceAt = [this](engine::Vec2 p) {
        for (const engine::Node* piece : game->getRibbon()->getChildren())
            if (piece->getBoundingBox().contains(p)) return true;
        return false;
    };
    const auto between = [this](int a, int b) { return (tile(0, a) + tile(0, b)) * 0.5f; };
    EXPECT_FALSE(pieceAt(between(1, 2))) << "the gap between two covers would show it";
    EXPECT_TRUE(pieceAt(between(0, 1))) << "from the start, never covered, under the cover";
    EXPECT_TRUE(pieceAt(between(2, 3))) << "into the sight of the head";
    EXPECT_TRUE(pieceAt(between(3, 4)));
    EXPECT_EQ(game->getRibbon()->points(), game->getPath()) << "the path is the whole path still";

    // The head goes back: the sight and the ribbon follow it.
    game->Undo();
    game->Undo();
    frame();
    EXPECT_TRUE(pieceAt(between(1, 2)));
}

}  // namespace
