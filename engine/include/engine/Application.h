#pragma once
// The game's side of the process: the engine calls these at launch and when
// the application goes to the background or comes back.
namespace engine {

// The bit depths of the drawing surface. The game draws flat pictures back
// to front and never tests depth or stencil, so by default the surface has
// neither: each would be memory the driver keeps for the whole window.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual ContextAttributes contextAttributes() const { return {}; }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
