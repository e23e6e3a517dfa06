#pragma once
// TrueType text. Content size is the measured text size (or the box size when one is given).
#include <string>

#include "engine/Node.h"

namespace engine {

class Texture;
struct TextStyle;

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class Label : public Node {
public:
    // fontFile is an asset path such as "fonts/Marker Felt.ttf".
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size boxSize = Size(0, 0), TextHAlign h = TextHAlign::Left,
                                TextVAlign v = TextVAlign::Top);
    // Opens the font at the sizes a label of this text would use and sets the
    // text once, keeping nothing but the open font and its glyphs: the first
    // such label on screen then costs no more than its picture's upload. For a
    // screen still to come (the title's label, warmed while the splash plays).
    static void warmUp(const std::string& text, const std::string& fontFile, float fontSize);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color c);
    Color getTextColor() const { return textColor_; }
    void enableShadow(Color shadowColor = Color(0, 0, 0, 128), Size offset = Size(2, -2), int blurRadius = 0);
    void disableShadow();
    void setDimensions(float width, float height);
    void setAlignment(TextHAlign h, TextVAlign v);
    float getFontSize() const { return fontSize_; }
    const std::string& getFontFile() const { return fontFile_; }

    void draw(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity) override;
    std::string typeName() const override { return "Label"; }
    void dumpFields(DumpWriter& out) const override;  // "text"
    ~Label() override;

protected:
    Label();

private:
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size boxSize,
                     TextHAlign h, TextVAlign v);
    void changed();  // re-measures now; the picture is re-rendered at the next draw
    void rebuild(float pixelsPerUnit);  // re-rasterises only when text, font, box, colours or resolution changed
    TextStyle style() const;
    std::string fontPath_;  // full path, resolved once
    std::string text_, fontFile_;
    float fontSize_ = 12;
    Size box_;
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    Color textColor_ = Color::white();
    bool shadow_ = false;
    Color shadowColor_;
    Size shadowOffset_;
    int shadowBlur_ = 0;
    RefPtr<Texture> texture_;
    float texturePixelsPerUnit_ = 1;  // the picture's pixels per design unit
    bool dirty_ = true;
};

}  // namespace engine
