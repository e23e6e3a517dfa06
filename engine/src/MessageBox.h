#pragma once
// The non-blocking message box: a rounded panel with a title and a text drawn
// above the running scene. The game keeps running; the next touch closes the
// box and is consumed. Several boxes queue up and close one touch at a time.
#include <deque>
#include <optional>
#include <string>

#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace engine {

class Label;
class Renderer;
class Texture;

class MessageBox {
public:
    static MessageBox& getInstance();
    void show(const std::string& title, const std::string& text);
    bool isShowing() const { return !boxes_.empty(); }
    const std::string& currentTitle() const;
    const std::string& currentText() const;
    void dismiss();  // closes the front box
    void clear();
    void draw(Renderer& renderer, Size window);

    // The box on top as it stands in the window: its panel in window pixels
    // and its title and text, placed on it. None when no box is up.
    struct Shown {
        Rect panel;
        Label* title = nullptr;
        Label* text = nullptr;
    };
    std::optional<Shown> shown(Size window);

private:
    struct Box {
        std::string title, text;
        RefPtr<Label> titleLabel;  // made when first drawn
        RefPtr<Label> textLabel;
        RefPtr<Texture> panel;
        Size panelSize;
    };
    void build(Box& box, Size window);
    static void release(Box& box);
    std::deque<Box> boxes_;
};

}  // namespace engine
