#pragma once
// The button of one level in the level selection: a push button with the
// level's number above and three stars (full or outlined) on little bases
// below. The stars, bases and number are not children of the button but of
// the layer that holds it, so they draw above it; a locked level is a
// disabled button with three outlines.
#include "engine/Label.h"
#include "widgets/ButtonX.h"

class ButtonWithStar : public ButtonX {
public:
    // One picture; the size rule of the push button, measured on the frame's untrimmed size.
    static ButtonWithStar* createWithSpriteFrame(engine::SpriteFrame* frame, float width, float height);
    static ButtonWithStar* createWithSpriteFrame(engine::SpriteFrame* frame);

    // Gives the stars their pictures and places stars, bases and number around
    // the button: call it once the button has its final position and scale.
    virtual void contentInit();
    // Takes the stars, bases and number out of the button's parent; the caller
    // then removes the button itself.
    virtual void clearStar();
    // Adds the stars, bases and number to the layer, each once: bases one
    // above the button's z-order, stars and number two above.
    virtual void putContent(engine::Node* layer);
    virtual void setLabel(const std::string& text);
    virtual std::string getLabel() const;
    // Held to 0..maxStar.
    virtual void setStar(int n);
    virtual void setMaxStar(int n) { maxStar = n; }
    virtual int getStar() const { return star; }
    virtual int getMaxStar() const { return maxStar; }

    // Pressed or locked: the button, its stars and bases at half opacity; the
    // number stays whole.
    void Update(float dt) override;

    std::string typeName() const override { return "ButtonWithStar"; }
    ~ButtonWithStar() override;

protected:
    ButtonWithStar() = default;
    void dumpState(engine::DumpWriter& state) const override;
    // The stars, bases and number, made empty; contentInit gives them their pictures.
    bool initContent();

    engine::RefList<engine::Sprite> starSprites;
    engine::RefList<engine::SpriteFrame> starFrames;  // the outline, then the full star
    engine::RefList<engine::Sprite> starBases;
    int star = 0;
    int maxStar = 3;
    engine::Label* label = nullptr;  // retained: it lives on while it is off the layer
    // The padlock over a locked level's number, a child of the button; of no
    // size on an open level.
    engine::Sprite* lock = nullptr;
};
