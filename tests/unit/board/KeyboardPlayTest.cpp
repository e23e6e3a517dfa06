// The keyboard plays every mode the way a finger does: the arrows step from
// the head of the path by the step rule, Ctrl+Z, Ctrl+Y and Ctrl+R are the
// paying buttons, and Space or P is the pause button.
#include "BoardFixture.h"
#include "screens/PauseScreen.h"

namespace {

using engine::KEY_CTRL;

template <typename Layer>
class KeyboardPlay : public BoardFixture<Layer> {
protected:
    PauseScreen* pauseOverlay() const {
        for (engine::Node* child : this->director().getRunningScene()->getChildren())
            if (auto* overlay = dynamic_cast<PauseScreen*>(child)) return overlay;
        return nullptr;
    }
    std::string starText() const { return this->game->getStarLabel()->getString(); }
};
TYPED_TEST_SUITE(KeyboardPlay, AllModes, ModeName);

// Start at the top left, finish at the bottom right, nothing in between but candies.
const std::vector<std::string> kSquare = {"1 0 0", "0 0 0", "0 0 1"};

TYPED_TEST(KeyboardPlay, ArrowsStepFromTheHeadAndRefuseWhatATouchWouldBeRefused) {
    ASSERT_TRUE(this->open(kSquare));
    const struct {
        int key;
        std::vector<std::pair<int, int>> path;  // the path after the key
    } presses[] = {
        {engine::KEY_LEFT, {{0, 0}}},                  // off the board
        {engine::KEY_UP, {{0, 0}}},                    // off the board
        {engine::KEY_RIGHT, {{0, 0}, {0, 1}}},
        {engine::KEY_LEFT, {{0, 0}, {0, 1}}},          // back onto the path
        {engine::KEY_DOWN, {{0, 0}, {0, 1}, {1, 1}}},
        {engine::KEY_CTRL | engine::KEY_LEFT, {{0, 0}, {0, 1}, {1, 1}}},  // not an arrow with Ctrl
        {engine::KEY_DOWN, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {engine::KEY_RIGHT, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}},  // onto the girl: the path is complete
        {engine::KEY_UP, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}},     // no step after that
    };
    for (const auto& p : presses) {
        this->key(p.key);
        std::vector<engine::Vec2> expected;
        for (auto [r, c] : p.path) expected.push_back(this->tile(r, c));
        EXPECT_EQ(this->game->getPath(), expected) << "after key " << p.key;
    }
    EXPECT_EQ(this->game->getCurrentCell()->getPosition(), this->tile(2, 2));
    EXPECT_EQ(this->game->getCells()[1]->getExitDirection(), board::kDown);
    EXPECT_EQ(this->candyAt(this->tile(1, 1))->getOpacity(), 100) << "a candy on the path is dimmed";
    EXPECT_EQ(this->candyAt(this->tile(1, 0))->getOpacity(), 255);
}

TYPED_TEST(KeyboardPlay, ChordsPayAStarLikeTheButtonsAndOnlyWhenTheButtonWouldBeEnabled) {
    ASSERT_TRUE(this->open(kSquare));
    this->setStars(1, 1);
    this->key(KEY_CTRL | engine::KEY_Z);
    this->key(KEY_CTRL | engine::KEY_Y);
    this->key(KEY_CTRL | engine::KEY_R);
    EXPECT_EQ(Database::getInstance().getMoney(), 2) << "nothing to undo, redo or reset: nothing paid";

    this->key(engine::KEY_RIGHT);
    this->key(engine::KEY_RIGHT);
    this->key(engine::KEY_Z);  // without Ctrl
    EXPECT_EQ(this->game->getPath().size(), 3u);
    // Two undos within one frame: the second finds only the start left and pays nothing.
    this->backend.key(KEY_CTRL | engine::KEY_Z);
    this->backend.key(KEY_CTRL | engine::KEY_Z);
    this->backend.key(KEY_CTRL | engine::KEY_Z);
    this->frame();
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}}));
    EXPECT_EQ(Database::getInstance().getMoneyActive(), 0) << "the second balance is spent first";
    EXPECT_EQ(Database::getInstance().getMoneyReal(), 0);
    EXPECT_EQ(this->starText(), "0");
    // No star left: the redo list waits, as the greyed buttons say.
    this->key(KEY_CTRL | engine::KEY_Y);
    EXPECT_EQ(this->game->getRedoList().size(), 2u);
    EXPECT_TRUE(this->game->getRedoButton()->isDisable());

    this->setStars(5, 0);
    this->key(KEY_CTRL | engine::KEY_Y);
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}}));
    this->key(KEY_CTRL | engine::KEY_R);
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}}));
    EXPECT_TRUE(this->game->getRedoList().empty());
    EXPECT_EQ(Database::getInstance().getMoneyReal(), 3);
    EXPECT_EQ(this->starText(), "3");
    EXPECT_EQ(this->count(kPressedSound), 0) << "a key is not a press of the button";
}

TYPED_TEST(KeyboardPlay, SpaceAndPPauseAndPResumes) {
    ASSERT_TRUE(this->open(kSquare));
    for (int pauseKey : {int(engine::KEY_SPACE), int(engine::KEY_P)}) {
        this->key(pauseKey);
        PauseScreen* overlay = this->pauseOverlay();
        ASSERT_NE(overlay, nullptr) << "key " << pauseKey;
        EXPECT_TRUE(this->game->isPaused());
        // The board hears nothing under the overlay.
        this->key(engine::KEY_RIGHT);
        EXPECT_EQ(this->game->getPath().size(), 1u);
        this->key(pauseKey);
        EXPECT_EQ(this->pauseOverlay(), nullptr) << "the same key resumes";
        EXPECT_FALSE(this->game->isPaused());
    }
    this->key(engine::KEY_RIGHT);
    EXPECT_EQ(this->game->getPath().size(), 2u);
}

TYPED_TEST(KeyboardPlay, AfterTheLevelEndsOnlyTheBackKeyCounts) {
    ASSERT_TRUE(this->open({"1 1"}));
    this->key(engine::KEY_RIGHT);
    this->seconds(0.3f);
    ASSERT_EQ(this->game->getPlayState(), GamingLayer::kWon);
    this->setStars(5, 0);
    this->key(KEY_CTRL | engine::KEY_Z);
    this->key(engine::KEY_LEFT);
    EXPECT_EQ(this->game->getPath().size(), 2u);
    EXPECT_EQ(Database::getInstance().getMoney(), 5);
}

}  // namespace
