// TrueType text labels: measured when they change, rasterised when next drawn.
#include "engine/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "backend/Backend.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

Label::Label() { anchor_ = Vec2(0.5f, 0.5f); }

Label::~Label() = default;

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size boxSize,
                            TextHAlign h, TextVAlign v) {
    auto* l = new (std::nothrow) Label();
    return finishCreate(l, l && l->initWithTTF(text, fontFile, fontSize, boxSize, h, v));
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size boxSize,
                        TextHAlign h, TextVAlign v) {
    if (!init()) return false;
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    box_ = boxSize;
    hAlign_ = h;
    vAlign_ = v;
    fontPath_ = Files::getInstance().fullPathForFilename(fontFile);
    // A missing font leaves an empty label rather than no label: the screen still works.
    if (fontPath_.empty()) logFormat(LogCategory::Assets, "label: font %s not found", fontFile.c_str());
    changed();
    return true;
}

TextStyle Label::style() const {
    TextStyle s;
    s.fontPath = fontPath_;
    s.size = fontSize_;
    s.boxWidth = int(std::lround(box_.width));
    s.boxHeight = int(std::lround(box_.height));
    s.hAlign = hAlign_ == TextHAlign::Left ? 0 : hAlign_ == TextHAlign::Center ? 1 : 2;
    s.vAlign = vAlign_ == TextVAlign::Top ? 0 : vAlign_ == TextVAlign::Center ? 1 : 2;
    s.color = textColor_;
    s.shadow = shadow_;
    s.shadowColor = shadowColor_;
    s.shadowDx = int(std::lround(shadowOffset_.width));
    s.shadowDy = int(std::lround(shadowOffset_.height));
    s.shadowBlur = shadowBlur_;
    return s;
}

void Label::changed() {
    dirty_ = true;
    if (box_.width > 0 && box_.height > 0) {
        contentSize_ = box_;
        return;
    }
    int w = 0, h = 0;
    if (!fontPath_.empty() && !measureText(text_, style(), w, h)) w = h = 0;
    contentSize_ = Size(float(w), float(h));
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    changed();
}

void Label::setTextColor(Color c) {
    if (c == textColor_) return;
    textColor_ = c;
    dirty_ = true;
}

void Label::enableShadow(Color shadowColor, Size offset, int blurRadius) {
    if (shadow_ && shadowColor_ == shadowColor && shadowOffset_ == offset && shadowBlur_ == blurRadius) return;
    shadow_ = true;
    shadowColor_ = shadowColor;
    shadowOffset_ = offset;
    shadowBlur_ = blurRadius;
    changed();  // a fitted label grows to hold its shadow
}

void Label::disableShadow() {
    if (!shadow_) return;
    shadow_ = false;
    changed();
}

void Label::setDimensions(float width, float height) {
    if (box_ == Size(width, height)) return;
    box_ = Size(width, height);
    changed();
}

void Label::setAlignment(TextHAlign h, TextVAlign v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    dirty_ = true;
}

namespace {

// The style of the text set at `k` times its size, for a screen of k pixels per design unit.
TextStyle scaledStyle(TextStyle s, float k) {
    if (k == 1) return s;
    s.size *= k;
    s.boxWidth = int(std::lround(float(s.boxWidth) * k));
    s.boxHeight = int(std::lround(float(s.boxHeight) * k));
    s.shadowDx = int(std::lround(float(s.shadowDx) * k));
    s.shadowDy = int(std::lround(float(s.shadowDy) * k));
    s.shadowBlur = int(std::lround(float(s.shadowBlur) * k));
    return s;
}

// Labels are set at the screen's resolution, between a quarter and four times their size.
float textResolution() {
    const Backend* backend = Director::getInstance().backend();
    return backend ? std::clamp(backend->textPixelsPerUnit(), 0.25f, 4.0f) : 1.0f;
}

}  // namespace

void Label::warmUp(const std::string& text, const std::string& fontFile, float fontSize) {
    // Made, the label measures itself, which opens the font at its own size.
    Label* probe = createWithTTF(text, fontFile, fontSize);
    if (!probe || probe->fontPath_.empty() || text.empty()) return;
    Image image;
    std::string error;
    renderText(text, scaledStyle(probe->style(), textResolution()), image, error);
}

void Label::rebuild(float pixelsPerUnit) {
    dirty_ = false;
    texturePixelsPerUnit_ = pixelsPerUnit;
    texture_.reset();
    if (fontPath_.empty() || text_.empty()) return;
    Image image;
    std::string error;
    if (!renderText(text_, scaledStyle(style(), pixelsPerUnit), image, error)) {
        logFormat(LogCategory::Render, "label \"%s\": %s", text_.c_str(), error.c_str());
        return;
    }
    texture_ = Texture::createFromImage(image, "label:" + text_);
}

void Label::draw(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity) {
    const float pixelsPerUnit = textResolution();
    if (dirty_ || pixelsPerUnit != texturePixelsPerUnit_) rebuild(pixelsPerUnit);
    if (!texture_) return;
    // The picture has the measured size (at the screen's resolution); centring
    // it also keeps a box label's picture in its box.
    const float w = float(texture_->pixelsWide()) / pixelsPerUnit, h = float(texture_->pixelsHigh()) / pixelsPerUnit;
    const Rect local((contentSize_.width - w) / 2, (contentSize_.height - h) / 2, w, h);
    renderer.drawTexturedQuad(texture_->backendHandle(),
                              makeQuad(toWorld, local, 0, 0, 1, 1, displayedColor(parentOpacity)));
}

void Label::dumpFields(DumpWriter& out) const { out.field("text", text_); }

}  // namespace engine
