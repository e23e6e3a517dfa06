#pragma once
// Particle emitters: from an emitter property list, or the explosion preset.
#include <string>

#include "engine/Node.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& plistFile);  // null when unreadable
    // Explosion preset; the caller then sets its texture rectangle and settings.
    static ParticleSystem* createExplosion();

    void stopSystem();
    void resetSystem();  // restart emitting
    bool isActive() const;
    void setAutoRemoveOnFinish(bool on);
    std::size_t getParticleCount() const;

    // Settings (the plist keys map onto these).
    void setTexture(Texture* texture, const Rect& rectInPixels);
    void setDuration(float seconds);  // -1 = for ever
    void setSpeed(float v);
    void setSpeedVar(float v);
    void setLife(float v);
    void setLifeVar(float v);
    void setStartColor(Color c);
    void setStartColorVar(Color c);
    void setEndColor(Color c);
    void setEndColorVar(Color c);
    void setStartSize(float v);
    void setStartSizeVar(float v);
    void setEndSize(float v);
    void setTotalParticles(int n);
    void setEmissionRate(float perSecond);

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity) override;
    std::string typeName() const override { return "ParticleSystem"; }

private:
    // Emitters are made only by the two create functions: their state lives in
    // the engine's own subclass, so the class is not meant to be derived from.
    friend class ParticleSystemState;
    ParticleSystem();
};

}  // namespace engine
