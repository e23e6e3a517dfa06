#pragma once
#include "engine/Node.h"

namespace engine {

// A full-window node at the origin; screens and game modes derive from it.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;  // content size = window size, anchor (0, 0)
    std::string typeName() const override { return "Layer"; }

protected:
    Layer() = default;
};

// A layer filled with one RGBA colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, float width, float height);
    virtual bool initWithColor(Color color);
    virtual bool initWithColor(Color color, float width, float height);
    void draw(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity) override;
    std::string typeName() const override { return "ColorLayer"; }

protected:
    ColorLayer() = default;
};

// The root of a screen's tree.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string typeName() const override { return "Scene"; }

protected:
    Scene() = default;
};

}  // namespace engine
