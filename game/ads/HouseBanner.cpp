#include "ads/HouseBanner.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "ads/HouseAdCopy.h"
#include "common/Fonts.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Label.h"

namespace {

constexpr const char* kCaptionFont = fonts::kTitle;
constexpr const char* kTaglineFont = fonts::kRounded;
// The least a tagline may shrink to fit its banner.
constexpr float kSmallestTaglineScale = 0.9f;
const engine::Color kCream(255, 244, 220);
const engine::Color kShadow(58, 28, 6, 170);
// The plank's wood, below its candy-striped trim, has its middle at this share of the strip's height.
constexpr float kWoodMiddle = 0.42f;

engine::Label* bannerLabel(const std::string& text, const char* font, float size) {
    engine::Label* label = engine::Label::createWithTTF(text, font, size);
    label->setTextColor(kCream);
    label->enableShadow(kShadow, engine::Size(0, -std::max(1.0f, size / 14)));
    label->setAnchorPoint({0, 0.5f});
    return label;
}

}  // namespace

float HouseBanner::heightFor(float windowHeight) { return std::round(windowHeight / 9); }

HouseBanner* HouseBanner::create(ModeId mode) {
    auto* banner = new (std::nothrow) HouseBanner();
    return engine::finishCreate(banner, banner && banner->initForMode(mode));
}

bool HouseBanner::initForMode(ModeId which) {
    mode = which;
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    // A ninth of the short side: as tall against the screen held either way.
    const float h = heightFor(std::min(win.width, win.height));
    setContentSize(engine::Size(win.width, h));
    const HouseAdCopy& copy = houseAdCopy(mode);
    const float middle = h * kWoodMiddle;

    engine::Sprite* plank = sheetSprite("ad_banner.png");
    scaleContentTo(plank, win.width, h);
    plank->setPosition(win.width / 2, h / 2);
    addChild(plank, 0, "plank");

    engine::Sprite* candy = sheetSprite(copy.candy);
    scaleContentToHeight(candy, h * 0.62f);
    candy->setPosition(h * 0.8f, middle);
    addChild(candy, 1, "candy");

    engine::Sprite* tag = sheetSprite("ad_tag.png");
    scaleContentToHeight(tag, h * 0.4f);
    const float tagLeft = win.width - h * 0.4f - tag->getBoundingBox().size.width;
    tag->setPosition(tagLeft + tag->getBoundingBox().size.width / 2, middle);
    addChild(tag, 1, "tag");

    const std::string caption = std::string(gameMode(mode).caption) + " mode";
    engine::Label* name = bannerLabel(caption, kCaptionFont, h * 0.36f);
    name->setPosition(candy->getPositionX() + candy->getBoundingBox().size.width / 2 + h * 0.25f, middle);
    addChild(name, 1, "caption");

    engine::Label* line = bannerLabel(copy.tagline, kTaglineFont, h * 0.27f);
    const float lineLeft = name->getPositionX() + name->getBoundingBox().size.width + h * 0.4f;
    line->setPosition(lineLeft, middle);
    // On a narrow window the line shrinks to end before the tag; where it
    // would shrink past reading (a phone held upright) it is left out, and
    // the mode's name and the tag say enough.
    const float room = tagLeft - h * 0.3f - lineLeft;
    const float width = line->getContentSize().width;
    if (width > room) line->setScale(std::max(0.0f, room) / width);
    if (line->getScaleX() >= kSmallestTaglineScale) addChild(line, 1, "tagline");

    // A banner keeps the touches that land on it; the game below never hears them.
    auto* touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](const engine::Touch& t) {
        return isInsideBox(t.getLocation(), engine::Rect(0, 0, getContentSize().width, getContentSize().height));
    };
    addTouchListener(touches);
    return true;
}

void HouseBanner::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("mode", gameMode(mode).key);
    out.fieldJson("state", state.str());
}
