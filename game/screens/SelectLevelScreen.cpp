/*
 * Shows one mode's levels page by page and opens the one the player lifts the finger on. show()
 * creates the screen, ModeInit stores the folder and chooses the first page, and GridInit builds
 * that page and then its arrows, so ModeInit has to run before anything that reads mapFolder.
 * Touches that begin or move only mark buttons as touched; the lift then acts on those marks, not
 * on its own position. The page number ties it together: the arrows change it through GridInit,
 * and openLevelOfButton turns it and a button's index back into a level.
 */
#include "screens/SelectLevelScreen.h"

#include <algorithm>
#include <new>

#include "ads/AdKit.h"
#include "common/Fonts.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "common/TextHelpers.h"
#include "engine/EventLog.h"
#include "engine/Utils.h"
#include "flow/LevelLauncher.h"
#include "flow/ScreenFlow.h"
#include "rules/GameModes.h"
#include "screens/LevelPages.h"
#include "screens/ScreenPieces.h"
#include "screens/StartScreen.h"
#include "state/Database.h"
#include "state/LevelProgress.h"
#include "widgets/SheetButton.h"
#include "screens/ScreenDepths.h"

namespace {

constexpr const char* kCaptionFont = fonts::kTitle;
constexpr const char* kPageFont = fonts::kRounded;
constexpr const char* kNoteFont = fonts::kMarker;
constexpr engine::Color kShadowGrey(166, 166, 166, 255);
constexpr engine::Color kPageColour(255, 250, 220);
// A no-life note rises this far a second while it fades out in one second.
constexpr float kNoteRise = 50;

// The cast to unsigned char matters: std::toupper is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// Asked afresh at each touch, so a life that arrives while the screen is open counts from the next
// touch on.
bool hasLife() { return Database::getInstance().getLife() >= 1; }

}  // namespace

SelectLevelScreen* SelectLevelScreen::create() {
    auto* layer = new (std::nothrow) SelectLevelScreen();
    return engine::finishCreate(layer, layer && layer->init());
}

// The page is filled by ModeInit before showPage brings it up. If creation fails, nothing is shown
// and the current page stays.
void SelectLevelScreen::show(const std::string& mapFolder, const char* childName, engine::TransitionKind kind,
                             float seconds, bool swapSound) {
    SelectLevelScreen* screen = create();
    if (!screen) return;
    screen->ModeInit(mapFolder);
    showPage(screen, childName, kind, seconds, swapSound);
}

bool SelectLevelScreen::init() {
    if (!initScreen()) return false;
    // Sits in init and not in GridInit, so the message comes once per visit and turning a page
    // does not repeat it.
    if (Database::getInstance().getLife() == 0) engine::messageBox("Watch video to get life.", "Info");
    addBackground(this);
    setAnalyticsScreenName("Select level");
    return true;
}

// A second call would lay another caption over the first, because only GridInit and ButtonInit
// remove what they built before.
void SelectLevelScreen::ModeInit(const std::string& folder) {
    mapFolder = folder;
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const levelpages::GridLayout grid = levelpages::gridLayout(win.width, win.height);
    if (engine::Label* caption =
            engine::Label::createWithTTF(upperCase(modeCaption(folder)), kCaptionFont, grid.captionSize)) {
        caption->setTextColor(engine::Color::black());
        // The shadow falls 2 to the right and 2 down, as y grows upwards.
        caption->enableShadow(kShadowGrey, engine::Size(2, -2), 0);
        // The centre lies 0.55 of the caption's height below the top edge, which leaves a gap of
        // 0.05 above it: a caption 60 high is centred 33 down with 3 free.
        caption->setPosition(win.width / 2, win.height - 0.55f * caption->getBoundingBox().size.height);
        addChild(caption, depth::levels::kCaption, "label");
    }
    GridInit(levelpages::openingPage(readProgress(folder), grid.perPage));
}

// Takes the page number unchecked, so callers must keep it within 1..pageCount. The old buttons
// are taken off the screen first and the list is emptied after the loop, so that the loop never
// walks a list that is changing.
void SelectLevelScreen::GridInit(int newPage) {
    for (ButtonWithStar* button : levelButtons) {
        button->clearStar();
        removeChild(button, true);
    }
    levelButtons.clear();
    if (pageLabel && isChild(pageLabel)) removeChild(pageLabel, true);
    pageLabel = nullptr;

    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const levelpages::GridLayout grid = levelpages::gridLayout(win.width, win.height);
    const std::vector<std::string> lines = readProgress(mapFolder);
    page = newPage;
    // One line of the progress file stands for one level slot, so the number of lines decides how
    // many pages there are.
    pageCount = levelpages::pageCount(int(lines.size()), grid.perPage);

    for (int j = 0; j < grid.perPage; ++j) {
        const int k = levelpages::levelOf(page, j, grid.perPage);
        // Stops at the end of the progress lines, so the last page may be short. Buttons are
        // appended without gaps, which makes a button's index in levelButtons equal to its slot j;
        // openLevelOfButton depends on that.
        if (k >= int(lines.size())) break;
        ButtonWithStar* button =
            ButtonWithStar::createWithSpriteFrame(sheetFrame("btnBase.png"), grid.buttonSide, grid.buttonSide);
        // A locked level is disabled and gets no stars; an open one shows the value saved for it.
        if (isLevelLocked(lines, k))
            button->setDisable(true);
        else
            button->setStar(levelValue(lines, k));
        button->setPosition(grid.slotCentre(j, win.height));
        button->setLabel(integer2string(k));
        button->contentInit();
        levelButtons.pushBack(button);
        addChild(button, depth::levels::kLevelButtons);
        button->putContent(this);
    }

    pageLabel = engine::Label::createWithTTF(integer2string(page), kPageFont, grid.pageLabelSize);
    if (pageLabel) {
        pageLabel->setPosition(win.width / 2, grid.pageLabelY);
        pageLabel->setTextColor(kPageColour);
        addChild(pageLabel, depth::levels::kPageNumber);
    }
    // Has to come last, because the arrows are shown or hidden by the page and pageCount set
    // above.
    ButtonInit();
}

// An arrow's action comes back here through GridInit, so the group is emptied and refilled from
// within one of its own actions. On the first call there are no old buttons to find by name.
void SelectLevelScreen::ButtonInit() {
    for (const char* name : {"pPage", "nPage", "mainMenu"}) removeChildByName(name, true);
    pageButtons.clear();

    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const levelpages::GridLayout grid = levelpages::gridLayout(win.width, win.height);
    const float b = grid.arrowSpan;
    const auto makeButton = [&](const char* normal, const char* touched, engine::Vec2 at, const char* name) {
        ButtonX* button = sheetButton(normal, touched, 0.9f * b, 0);
        button->setPosition(at);
        addChild(button, depth::levels::kPageButtons, name);
        return button;
    };
    prevPageButton = makeButton("prev.png", "prev_.png", grid.prevArrow, "pPage");
    nextPageButton = makeButton("next.png", "next_.png", grid.nextArrow, "nPage");
    backButton = makeButton("back.png", "back_.png", grid.backButton, "mainMenu");
    // A hidden arrow has no size, so no touch can find it.
    if (page <= 1) prevPageButton->setScale(0);
    // With three pages, page 1 hides the left arrow, page 3 the right one and page 2 neither; a
    // mode with a single page hides both.
    if (page >= pageCount) nextPageButton->setScale(0);

    // The page is compared when the action runs, not when the button is made, and this is what
    // keeps GridInit within its range.
    pageButtons.add(nextPageButton, [this] {
        if (page < pageCount) GridInit(page + 1);
    });
    pageButtons.add(prevPageButton, [this] {
        if (page > 1) GridInit(page - 1);
    });
    pageButtons.add(backButton,
                    [] { StartScreen::show(engine::TransitionKind::PageTurnBackward, 0.5f, true); });
}

// --- touches --------------------------------------------------------------------------------

void SelectLevelScreen::TouchCellControl(const engine::Touch& touch, bool began) {
    // A button's touched state is changed only when the finger enters or leaves it, not on every
    // move. Without a life no button gets marked, and only the start of a touch brings a note;
    // otherwise a finger sliding over the page would leave a trail of them.
    for (ButtonWithStar* button : levelButtons) {
        const bool inside = isTouched(touch, button);
        if (!hasLife()) {
            if (began && inside && !button->isTouching() && !button->isDisable())
                showNoLifeNote(touch.getLocation());
        } else if (inside && !button->isTouching() && !button->isDisable()) {
            button->setTouch(true, true);
        } else if (!inside && button->isTouching()) {
            button->setTouch(false, true);
        }
    }
}

void SelectLevelScreen::TouchButtonControl(const engine::Touch& touch) { pageButtons.press(touch); }

bool SelectLevelScreen::onTouchBegan(const engine::Touch& touch) {
    TouchCellControl(touch, true);
    TouchButtonControl(touch);
    return true;
}

void SelectLevelScreen::onTouchMoved(const engine::Touch& touch) {
    TouchCellControl(touch, false);
    TouchButtonControl(touch);
}

void SelectLevelScreen::onTouchEnded(const engine::Touch& touch) {
    (void)touch;
    // The arrows and the back button are asked first. Once they have taken the lift the level
    // buttons are left alone, since turning a page replaces the whole list.
    if (pageButtons.release()) return;
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        ButtonWithStar* button = levelButtons[i];
        if (!button->isTouching() || button->isDisable()) continue;
        // Covers a life lost between touch and lift: the button was marked while there was one.
        // The mark is cleared and the loop goes on to clear others, but no level opens.
        if (!hasLife()) {
            button->setTouch(false, true);
            continue;
        }
        openLevelOfButton(i);
        return;
    }
}

// Must use the same perPage as GridInit did when it laid out the buttons, or the index would lead
// to another level than the number on the button.
void SelectLevelScreen::openLevelOfButton(std::size_t index) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const int level = levelpages::levelOf(page, int(index), levelpages::gridLayout(win.width, win.height).perPage);
    openLevel(modeForFolder(mapFolder), level, engine::TransitionKind::PageTurnForward, 0.5f, true);
}

void SelectLevelScreen::onKeyReleased(int keyCode) {
    // Leaves by the same call as the back button, so both ways out look and sound alike.
    if (keyCode == engine::KEY_BACK) StartScreen::show(engine::TransitionKind::PageTurnBackward, 0.5f, true);
}

// --- the no-life notes ------------------------------------------------------------------------

void SelectLevelScreen::showNoLifeNote(engine::Vec2 at) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    engine::Label* note =
        engine::Label::createWithTTF("No life. Get life after " + Database::getInstance().getLifeString(), kNoteFont,
                                     levelpages::gridLayout(win.width, win.height).noteSize);
    if (!note) return;
    note->setTextColor(engine::Color::black());
    const float W = win.width;
    const float w = note->getBoundingBox().size.width;
    // Starts with the note's left edge at the finger. In a window 1000 wide, a note 300 wide
    // touched at 800 would be centred at 950 and reach 1100, so it moves to 650 and spans 500 to
    // 800.
    float x = at.x + w / 2;
    // Near the right edge the note goes to the left of the finger instead.
    if (x + w / 2 > W) x -= w;
    note->setPosition(x, at.y);
    noLifeLabels.pushBack(note);
    addChild(note, depth::levels::kNoLifeNote);
}

void SelectLevelScreen::fadeNoLifeNotes(float dt) {
    // The index advances only past notes that stay: after an erase the next note has moved into
    // position i.
    for (std::size_t i = 0; i < noLifeLabels.size();) {
        engine::Label* note = noLifeLabels[i];
        // A note that has reached 0 is removed on the following frame.
        if (note->getOpacity() == 0) {
            removeChild(note, true);
            noLifeLabels.erase(i);
            continue;
        }
        // The clamp keeps a long frame from going below 0, which uint8_t cannot hold. The cast
        // drops the fraction, so at 60 frames a second the step of 4.25 becomes 5, and a note is
        // gone after 51 frames, about 0.85 seconds, having risen some 42.
        const float faded = std::max(0.0f, float(note->getOpacity()) - 255 * dt);
        note->setOpacity(uint8_t(faded));
        note->setPosition(note->getPositionX(), note->getPositionY() + kNoteRise * dt);
        ++i;
    }
}

void SelectLevelScreen::Update(float dt) {
    for (ButtonWithStar* button : levelButtons) button->Update(dt);
    fadeNoLifeNotes(dt);
    pageButtons.update(dt);
}

// Folder and page are enough to tell which levels are on view; the buttons themselves follow from
// these and the progress file.
void SelectLevelScreen::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("mapFolder", mapFolder);
    state.field("page", page);
    state.field("pageCount", pageCount);
    out.fieldJson("state", state.str());
}
