#pragma once
// Stands between the Director and the real backend. Everything passes straight
// through except input: the runner reads the machine's events itself (so it can
// answer closing, minimising and restoring the window through the application
// object), then hands touches and keys on, and a headless script adds its own.
// The Director only ever sees the events queued here.
#include <deque>
#include <memory>

#include "backend/Backend.h"

namespace engine {

class InputFeedBackend : public Backend {
public:
    explicit InputFeedBackend(std::unique_ptr<Backend> inner) : inner_(std::move(inner)) {}

    // The events the machine has produced since the last call (window, mouse, keys).
    void pollSystemEvents(std::vector<InputEvent>& out) { inner_->pollEvents(out); }
    // Queues an event for the next frame.
    void inject(const InputEvent& event) { queue_.push_back(event); }
    void dropQueuedEvents() { queue_.clear(); }

    // --- Backend: input comes from the queue --------------------------------
    void pollEvents(std::vector<InputEvent>& out) override;

    // --- Backend: everything else is the real backend's ---------------------
    bool openView(const std::string& title, int width, int height) override {
        return inner_->openView(title, width, height);
    }
    bool hasView() const override { return inner_->hasView(); }
    int viewWidth() const override { return inner_->viewWidth(); }
    int viewHeight() const override { return inner_->viewHeight(); }
    void setDesignSize(int width, int height) override { inner_->setDesignSize(width, height); }
    uint32_t createTexture(const Image& image) override { return inner_->createTexture(image); }
    void destroyTexture(uint32_t handle) override { inner_->destroyTexture(handle); }
    void beginFrame(Color clear) override { inner_->beginFrame(clear); }
    void drawQuad(uint32_t textureHandle, const Quad& quad) override { inner_->drawQuad(textureHandle, quad); }
    void setBlendMode(BlendMode mode) override { inner_->setBlendMode(mode); }
    void endFrame() override { inner_->endFrame(); }
    bool readFrame(Image& out) override { return inner_->readFrame(out); }
    double nowSeconds() override { return inner_->nowSeconds(); }
    void sleepSeconds(double s) override { inner_->sleepSeconds(s); }
    void loadMusic(const std::string& fullPath) override { inner_->loadMusic(fullPath); }
    void playMusic(const std::string& fullPath, bool loop) override { inner_->playMusic(fullPath, loop); }
    void pauseMusic() override { inner_->pauseMusic(); }
    void resumeMusic() override { inner_->resumeMusic(); }
    void stopMusic() override { inner_->stopMusic(); }
    void setMusicVolume(float v) override { inner_->setMusicVolume(v); }
    void loadEffect(const std::string& fullPath) override { inner_->loadEffect(fullPath); }
    void playEffect(const std::string& fullPath) override { inner_->playEffect(fullPath); }
    void setEffectsVolume(float v) override { inner_->setEffectsVolume(v); }

private:
    std::unique_ptr<Backend> inner_;
    std::deque<InputEvent> queue_;
};

}  // namespace engine
