#include "MessageBox.h"

#include <algorithm>
#include <cmath>

#include "backend/Backend.h"
#include "engine/EventLog.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Utils.h"

namespace engine {

namespace {

// The engine's own font for dialogs (the game's fonts are the game's business).
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr Color kPanel(252, 248, 238, 250);
constexpr Color kBorder(122, 84, 48, 255);
constexpr Color kTitleColor(122, 60, 20, 255);
constexpr Color kTextColor(50, 40, 30, 255);

// A rounded rectangle with a border, edges smoothed by pixel coverage.
Image roundedPanel(int w, int h, float radius, float border) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(std::size_t(w) * std::size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance outside the rounded shape (negative inside).
            const float px = x + 0.5f, py = y + 0.5f;
            const float cx = std::clamp(px, radius, float(w) - radius);
            const float cy = std::clamp(py, radius, float(h) - radius);
            const float d = std::hypot(px - cx, py - cy) - radius;
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            const float borderMix = std::clamp(d + border + 0.5f, 0.0f, 1.0f);  // 1 on the rim
            uint8_t* p = &img.rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = uint8_t(kPanel.r + (kBorder.r - kPanel.r) * borderMix);
            p[1] = uint8_t(kPanel.g + (kBorder.g - kPanel.g) * borderMix);
            p[2] = uint8_t(kPanel.b + (kBorder.b - kPanel.b) * borderMix);
            p[3] = uint8_t(255 * coverage * ((kPanel.a + (kBorder.a - kPanel.a) * borderMix) / 255.0f));
        }
    return img;
}

}  // namespace

void messageBox(const std::string& message, const std::string& title) {
    MessageBox::getInstance().show(title, message);
}

MessageBox& MessageBox::getInstance() {
    static MessageBox box;
    return box;
}

void MessageBox::show(const std::string& title, const std::string& text) {
    // The same box already waiting for a touch says it all: a second copy
    // under it would only cost the player one more touch.
    for (const Box& waiting : boxes_)
        if (waiting.title == title && waiting.text == text) return;
    EventLog::getInstance().write("messagebox", {{"title", title}, {"text", text}});
    Box box;
    box.title = title;
    box.text = text;
    boxes_.push_back(std::move(box));
}

const std::string& MessageBox::currentTitle() const {
    static const std::string none;
    return boxes_.empty() ? none : boxes_.front().title;
}

const std::string& MessageBox::currentText() const {
    static const std::string none;
    return boxes_.empty() ? none : boxes_.front().text;
}

void MessageBox::release(Box& box) {
    box.titleLabel.reset();
    box.textLabel.reset();
    box.panel.reset();
}

void MessageBox::dismiss() {
    if (boxes_.empty()) return;
    release(boxes_.front());
    boxes_.pop_front();
}

void MessageBox::clear() {
    while (!boxes_.empty()) dismiss();
}

// Built when first drawn, once per box: labels, then a panel that fits them.
void MessageBox::build(Box& box, Size window) {
    // Sized by the window's short side, so an upright phone gets the same box as one held across.
    const float h = std::max(1.0f, std::min(window.width, window.height));
    const float maxTextWidth = std::max(80.0f, window.width * 0.7f);
    box.titleLabel = Label::createWithTTF(box.title, kBoldFont, std::max(12.0f, h * 0.05f));
    box.textLabel = Label::createWithTTF(box.text, kFont, std::max(10.0f, h * 0.038f));
    if (box.textLabel && box.textLabel->getContentSize().width > maxTextWidth) {
        // Long messages wrap inside a box as wide as the dialog allows.
        box.textLabel->setDimensions(maxTextWidth, 0);
        box.textLabel->setAlignment(TextHAlign::Center, TextVAlign::Top);
    }
    if (box.titleLabel) box.titleLabel->setTextColor(kTitleColor);
    if (box.textLabel) box.textLabel->setTextColor(kTextColor);
    const Size ts = box.titleLabel ? box.titleLabel->getContentSize() : Size();
    const Size ms = box.textLabel ? box.textLabel->getContentSize() : Size();
    const float pad = std::max(10.0f, h * 0.03f);
    const float w = std::min(window.width * 0.9f, std::max({ts.width, ms.width, window.width * 0.3f}) + 2 * pad);
    const float ph = ts.height + ms.height + 3 * pad;
    box.panelSize = Size(std::round(w), std::round(ph));
    box.panel = Texture::createFromImage(
        roundedPanel(int(box.panelSize.width), int(box.panelSize.height), pad * 1.2f, 3), "messagebox-panel");
}

std::optional<MessageBox::Shown> MessageBox::shown(Size window) {
    if (boxes_.empty()) return std::nullopt;
    Box& box = boxes_.front();
    if (!box.panel && !box.titleLabel) build(box, window);
    const Size ps = box.panelSize;
    const float x0 = std::round((window.width - ps.width) / 2), y0 = std::round((window.height - ps.height) / 2);
    const float pad = (ps.height - (box.titleLabel ? box.titleLabel->getContentSize().height : 0) -
                       (box.textLabel ? box.textLabel->getContentSize().height : 0)) / 3;
    float y = y0 + ps.height - pad;
    for (Label* l : {box.titleLabel.get(), box.textLabel.get()}) {
        if (!l) continue;
        const Size s = l->getContentSize();
        l->setPosition(x0 + ps.width / 2, y - s.height / 2);
        y -= s.height + pad;
    }
    return Shown{Rect(x0, y0, ps.width, ps.height), box.titleLabel.get(), box.textLabel.get()};
}

void MessageBox::draw(Renderer& renderer, Size window) {
    const std::optional<Shown> shownBox = shown(window);
    if (!shownBox) return;
    const Rect& at = shownBox->panel;
    if (const Texture* panel = boxes_.front().panel.get()) {
        // A soft shade under the panel lifts it from the game: the panel's own
        // picture tinted black, so the shade has the same rounded corners.
        renderer.drawTexturedQuad(
            panel->backendHandle(),
            makeQuad(Affine{}, Rect(at.origin.x + 4, at.origin.y - 6, at.size.width, at.size.height), 0, 0, 1, 1,
                     Color(0, 0, 0, 70)));
        renderer.drawTexturedQuad(panel->backendHandle(), makeQuad(Affine{}, at, 0, 0, 1, 1, Color::white()));
    }
    for (Label* l : {shownBox->title, shownBox->text})
        if (l) l->visit(renderer, Affine{}, 255);
}

}  // namespace engine
