/*
 * Records how a level ended, then builds the result overlay and plays its star animation. After
 * create, playedDaily may mark the puzzle of the day, and DataInit then does the rest in a fixed
 * order: outcome, sign, buttons, stars. The later steps depend on the earlier ones, through the
 * lives and progress just recorded and through child nodes found by name and measured. From then
 * on Update settles the ad once and fills the stars, while the lift of a finger or the back key
 * decides where the player goes.
 */
#include "screens/ResultScreen.h"

#include <algorithm>
#include <new>

#include "ads/AdKit.h"
#include "ads/AdManager.h"
#include "common/Fonts.h"
#include "common/NodeBox.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "common/TextHelpers.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Label.h"
#include "flow/LevelLauncher.h"
#include "flow/ScreenFlow.h"
#include "layout/WindowShape.h"
#include "rules/GameModes.h"
#include "screens/ResultButtons.h"
#include "screens/ScreenDepths.h"
#include "screens/ScreenPieces.h"
#include "screens/SelectLevelScreen.h"
#include "screens/StartScreen.h"
#include "screens/WaitingScreen.h"
#include "state/Database.h"
#include "state/LevelProgress.h"
#include "widgets/ButtonX.h"
#include "widgets/SheetButton.h"

namespace {

constexpr const char* kFont = fonts::kRounded;
constexpr engine::Color kCaptionColour(255, 253, 182);
constexpr const char* kStarSound = "Audio/star.wav";
// Six results go by between two full-screen ads: the seventh shows one.
constexpr int kResultsBetweenAds = 6;

// Returns null when the label cannot be made; each caller checks, and the layout closes up around
// the missing text.
engine::Label* captionLabel(const std::string& text, float fontSize) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, fontSize, engine::Size(0, 0),
                                                        engine::TextHAlign::Center);
    if (label) label->setTextColor(kCaptionColour);
    return label;
}

}  // namespace

ResultScreen* ResultScreen::create() {
    auto* layer = new (std::nothrow) ResultScreen();
    return engine::finishCreate(layer, layer && layer->init());
}

bool ResultScreen::init() {
    if (!initScreen()) return false;
    addDimmer(this);
    setAnalyticsScreenName("Result screen");
    AdManager::getInstance().setScreen(AdManager::kResultScreen);
    // Read once here and written back by takeAdDecision, which counts this result.
    playCount = Database::getInstance().getPlayCount();
    adChecked = false;
    return true;
}

// The order of the calls at the end matters. recordOutcome charges the life before ButtonInit
// reads the lives, so losing with one life left finds none and shows Menu alone. buildSign makes
// the character that ButtonInit measures and the level caption that buildStars hangs from.
void ResultScreen::DataInit(int levelNumber, float playTime, float size, bool wasLost, const std::string& folder,
                            int rating, LossReason reason) {
    level = levelNumber;
    elapsed = playTime;
    boardSize = size;
    lost = wasLost;
    // A reason passed along with a win is dropped, so buildSign looks up a line for a real loss
    // only.
    lossReason = wasLost ? reason : LossReason::None;
    mapFolder = folder;
    stars = rating;
    starFillTime = 0.5f;
    starTimer = 0;
    starsShown = 0;
    recordOutcome();
    buildSign();
    ButtonInit(stars);
    buildStars();
}

// Sets only the flag and the day; recordOutcome, buildSign and ButtonInit read them during
// DataInit, so a later call would come after the life and progress were already handled as for an
// ordinary level.
void ResultScreen::playedDaily(const DailyLevel& day) {
    daily = true;
    dailyDay = day.day;
    dailyDate = day.dateText;
}

void ResultScreen::recordOutcome() {
    Database& record = Database::getInstance();
    if (daily) {
        // Free to play, lost or won; the first win of the day pays its stars.
        if (!lost) dailyStarsPaid = record.recordDailyWin(dailyDay, stars);
        return;
    }
    // Kept in a member because ButtonInit needs the number of lines to recognise the last level.
    // The daily puzzle returned above, so its list stays empty.
    progressLines = readProgress(mapFolder);
    if (lost)
        record.setLife(record.getLife() - 1);
    else
        recordWin(mapFolder, progressLines, level, stars);
}

void ResultScreen::buildSign() {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    // Sizes follow the short side: held upright the sign hangs in the middle
    // of the window at the size it has held across.
    const float W = win.width, H = layout::WindowShape{win.width, win.height}.shortSide();
    const HangingSign sign = addHangingSign(this, {.bars = depth::result::kSignBars,
                                                   .sides = depth::result::kSignSides,
                                                   .ties = depth::result::kSignTies,
                                                   .base = depth::result::kSignBacking});

    // Created first although it is placed last, because its picture's width sets the scale used
    // for the headline too.
    engine::Sprite* character = sheetSprite(lost ? "lose_char.png" : "win_char_1.png");
    // Makes the character 0.45 of the short side wide: with H = 800 and a picture 600 wide, c is
    // 0.6 and he is 360 wide. The headline shares c, so the two keep their relative sizes.
    const float c = 0.5f * 0.9f * H / character->getContentSize().width;

    engine::Label* caption = captionLabel(modeCaption(mapFolder), H / 15);
    if (caption) {
        caption->setPosition(sign.top->getPosition());
        addChild(caption, depth::result::kModeCaption, "label");
    }
    // Without a caption the headline is measured from the middle of the top bar instead.
    const float captionBottom =
        caption ? caption->getPositionY() - boxHeight(caption) / 2 : sign.top->getPositionY();

    engine::Sprite* headline = sheetSprite(lost ? "lose.png" : "win.png");
    headline->setScale(c);
    // The headline's centre goes two thirds of its height below the caption: at a height of 90
    // that is 60, which leaves a gap of 15 above its top edge.
    headline->setPosition(W / 2, float(captionBottom - double(boxHeight(headline)) / 1.5));
    addChild(headline, depth::result::kContent, "res");

    // Under the headline of a lost level, one line that says why it was lost.
    float headlineBottom = headline->getPositionY() - boxHeight(headline) / 2;
    float reasonHeight = 0;
    // An empty line adds no label and leaves reasonHeight at 0, so the character below keeps his
    // full size.
    if (const std::string why = lossLine(lossReason); !why.empty()) {
        // Sized by the window's short side, as the sign is: the same on a phone held either way.
        const float fontSize = H / 22;
        if (engine::Label* reason = captionLabel(why, fontSize)) {
            // Between the sides of the sign, on any window: a long line on a narrow sign is set smaller.
            const float inside = 0.9f * (sign.right->getPositionX() - sign.left->getPositionX() - boxWidth(sign.left));
            if (boxWidth(reason) > inside) reason->setScale(inside / boxWidth(reason));
            reason->setPosition(W / 2, headlineBottom - boxHeight(reason) / 2);
            addChild(reason, depth::result::kContent, "reason");
            // Taken after any shrinking, so the captions below move down by the height the line
            // really has.
            reasonHeight = boxHeight(reason);
            headlineBottom -= reasonHeight;
        }
    }

    // The cast drops the fraction of a second, so 59.9 seconds show as 59.
    engine::Label* levelCaption = captionLabel(
        (daily ? "Daily " + dailyDate : "Level " + integer2string(level)) + "\nTime  " + getTimeString(int(elapsed)),
        H / 20);
    if (levelCaption) {
        levelCaption->setPosition(W / 2, headlineBottom - boxHeight(levelCaption) / 2);
        addChild(levelCaption, depth::result::kContent, "levels");
    }

    character->setScale(c);
    // The character stands on the bottom bar and the buttons on his head. The
    // reason line pushed the captions and stars down by its height, so he gives
    // up that height (his head is 1/2.4 + 1/2 of him above the bar) and the
    // button row keeps clear of the stars.
    if (reasonHeight > 0) {
        const float height = boxHeight(character);
        const float kept = std::max(0.5f, 1 - reasonHeight / (height * (1 / 2.4f + 0.5f)));
        character->setScale(c * kept);
    }
    // The centre is 1/2.4 of his height above the bar, less than half, so the lowest twelfth of
    // the picture overlaps the bar: 30 of 360.
    character->setPosition(W / 2, sign.bottom->getPositionY() + boxHeight(sign.bottom) / 2 +
                                      boxHeight(character) / 2.4f);
    addChild(character, depth::result::kContent, "char");
}

// Finds the character by the name "char" and uses him unchecked, so buildSign must have run. The
// row's centre is half a button above his top edge, which rests the buttons on his head.
void ResultScreen::ButtonInit(int rating) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const engine::Node* character = getChildByName("char");
    const float b = 0.1f * layout::WindowShape{win.width, win.height}.shortSide();
    const float y = character->getPositionY() + boxHeight(character) / 2 + b / 2;

    nextButton = sheetButton("next.png", "next_.png", 0, b);
    retryButton = sheetButton("retry.png", "retry_.png", 0, b);
    menuButton = sheetButton("menu.png", "menu_.png", 0, b);

    // Levels count from 0 here: with 20 progress lines, level 19 is the last and level 18 is not.
    // For the daily puzzle the empty list makes this true, but its row does not use it.
    const bool lastLevel = level + 1 >= int(progressLines.size());
    const ResultRow row = daily ? dailyResultRow()
                                : resultRow(Database::getInstance().getLife(), lost, rating, lastLevel);
    // A hidden button is still created and added like the others, so the pointers stay valid for
    // the touch tests and the getters.
    const auto place = [&](ButtonX* button, ResultSlot slot) {
        if (slot == ResultSlot::Hidden) {
            // No size, so no touch can find it.
            button->setScale(0);
            return;
        }
        button->setPosition(win.width / 2 + resultSlotOffset(slot, b, boxWidth(button)), y);
    };
    place(nextButton, row.next);
    place(retryButton, row.retry);
    place(menuButton, row.menu);

    addChild(retryButton, depth::result::kContent);
    addChild(menuButton, depth::result::kContent);
    addChild(nextButton, depth::result::kContent);
    // Added without actions, unlike the pause screen's buttons: the group only handles the press
    // feedback, and onTouchEnded picks the action.
    buttons.add(nextButton);
    buttons.add(retryButton);
    buttons.add(menuButton);
}

void ResultScreen::buildStars() {
    const float W = engine::Director::getInstance().getWindowSize().width;
    starFrame = sheetFrame("star.png");
    const engine::Node* left = getChildByName("lef");
    const engine::Node* right = getChildByName("rig");
    const engine::Node* levelCaption = getChildByName("levels");
    // A star is a sixth of the distance between the side bars. With the bars 600 apart it is 100
    // wide, and the step of 1.3 widths puts the centres at -130, 0 and 130 from the middle, 30
    // apart at the edges.
    const float d = (right->getPositionX() - left->getPositionX()) / 6;
    // If the level caption could not be made, the stars hang from the middle of the headline.
    const float t = levelCaption ? levelCaption->getPositionY() - boxHeight(levelCaption) / 2
                                 : getChildByName("res")->getPositionY();
    static const char* const kBorderNames[] = {"star1_", "star2_", "star3_"};
    static const char* const kFillNames[] = {"star1", "star2", "star3"};
    for (int k = 0; k < 3; ++k) {
        engine::Sprite* border = sheetSprite("star_border.png");
        border->setScale(d / border->getContentSize().width);
        const double step = 1.3 * double(boxWidth(border));
        border->setPosition(float(W / 2 + (k - 1) * step), t - boxHeight(border) / 2);
        addChild(border, depth::result::kStarBorders, kBorderNames[k]);
        starBorders[k] = border;

        // Starts without a picture and only takes the outline's scale; fillStars gives it a
        // growing slice of the star later.
        engine::Sprite* fill = engine::Sprite::create();
        fill->setScale(border->getScaleX());
        addChild(fill, depth::result::kStarFills, kFillNames[k]);
        starFills[k] = fill;
    }
}

// --- every frame ---------------------------------------------------------------------------------

void ResultScreen::Update(float dt) {
    // The ad decision waits for the first frame because DataInit runs before the overlay has
    // joined the scene that the ad is to cover.
    if (!adChecked) takeAdDecision();
    // starsShown is both the number of finished stars and the index of the one being filled. The
    // limit of 2 keeps that index inside the arrays of three, whatever the rating.
    if (!lost && starsShown < stars && starsShown <= 2) fillStars(dt);
    buttons.update(dt);
}

// The flag is set first so that the result is counted once. A stored count of 5 becomes 6 without
// an ad; at 6 the test 7 > 6 holds, the ad is shown and the count starts again at 0.
void ResultScreen::takeAdDecision() {
    adChecked = true;
    Database& record = Database::getInstance();
    if (playCount + 1 > kResultsBetweenAds) {
        WaitingScreen::showAdOver(this);
        record.setPlayCount(0);
    } else {
        record.setPlayCount(playCount + 1);
    }
}

// The timer stops exactly at the fill time, so a full star is drawn before the next call counts it
// and plays the sound. With frames of 0.2 s the timer reads 0.2, 0.4 and 0.5, and the fourth call
// moves on.
void ResultScreen::fillStars(float dt) {
    if (starTimer < starFillTime) {
        starTimer = std::min(starTimer + dt, starFillTime);
    } else {
        starTimer = 0;
        ++starsShown;
        engine::Audio::getInstance().playEffect(kStarSound);
    }
    // After the third star the count is 3, and this check returns before it could be used as an
    // index. After an earlier star the timer is 0, so the next fill merely gets a slice of no
    // height.
    if (starsShown > 2 || !starFrame) return;
    // The fill grows upwards from the bottom of its outline.
    const engine::Size whole = starFrame->getRect().size;
    const float h = whole.height * (starTimer / starFillTime);
    engine::Sprite* fill = starFills[starsShown];
    const engine::Sprite* border = starBorders[starsShown];
    // Cuts the lowest h rows, with y counted from the top of the picture. For a star 80 high, a
    // quarter of the way through, h is 20 and the cut starts at 60.
    fill->setSpriteFrame(cutFrame(starFrame, engine::Rect(0, whole.height - h, whole.width, h)));
    // The slice's centre moves as it grows, so that its bottom edge stays on the bottom edge of
    // the outline.
    fill->setPosition(border->getPositionX(),
                      border->getPositionY() - boxHeight(border) / 2 + boxHeight(fill) / 2);
}

// --- touches and keys ----------------------------------------------------------------------------

void ResultScreen::TouchButtonControl(const engine::Touch& touch) { buttons.press(touch); }

bool ResultScreen::onTouchBegan(const engine::Touch& touch) {
    TouchButtonControl(touch);
    return true;
}

void ResultScreen::onTouchMoved(const engine::Touch& touch) { TouchButtonControl(touch); }

// Hidden buttons have no size and fail these tests. No life is charged for Retry, since the loss
// already cost one in recordOutcome; the check only asks that one is left.
void ResultScreen::onTouchEnded(const engine::Touch& touch) {
    // Where the finger lifts decides, whatever it pressed on the way.
    if (isTouched(touch, nextButton) || isTouched(touch, retryButton)) {
        if (Database::getInstance().getLife() < 1) return;
        playLevel(isTouched(touch, nextButton));
    } else if (isTouched(touch, menuButton)) {
        menuButton->setTouch(false, true);
        leaveToMenu(engine::TransitionKind::SlideInFromLeft, 0.5f);
    }
}

// The daily puzzle has no place in a mode's level list, so it returns to the main menu. The Menu
// button and the back key share this path and differ only in the transition.
void ResultScreen::leaveToMenu(engine::TransitionKind kind, float seconds) {
    if (daily)
        StartScreen::show(kind, seconds);
    else
        SelectLevelScreen::show(mapFolder, ChildName::kGaming, kind, seconds);
}

// level + 1 is not checked against the number of levels here; the rule that hides Next after the
// last level is what keeps it in range.
void ResultScreen::playLevel(bool next) {
    (next ? nextButton : retryButton)->setTouch(false, true);
    const engine::TransitionKind kind =
        next ? engine::TransitionKind::PageTurnForward : engine::TransitionKind::FlipAboutVerticalAxis;
    openLevel(modeForFolder(mapFolder), next ? level + 1 : level, kind, 0.5f, true);
}

void ResultScreen::onKeyReleased(int keyCode) {
    if (keyCode == engine::KEY_BACK) leaveToMenu(engine::TransitionKind::None, 0);
}

void ResultScreen::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("level", level);
    state.field("lost", lost);
    state.field("lossReason", lossReasonName(lossReason));
    state.field("stars", stars);
    state.field("starsShown", starsShown);
    state.field("adChecked", adChecked);
    // The daily fields are written only for the puzzle of the day, so their absence marks an
    // ordinary level.
    if (daily) {
        state.field("dailyDate", dailyDate);
        state.field("dailyStarsPaid", dailyStarsPaid);
    }
    out.fieldJson("state", state.str());
}
