// Particle emitters in "gravity" mode: each particle leaves the emitter with a
// speed and direction, is pulled by gravity (plus optional radial and
// tangential acceleration), and fades from its start to its end colour and
// size over its life. Settings come from an emitter property list or
// from the explosion preset. Particles live in the emitter's parent space, so
// a moving emitter (the finger's fire) leaves a trail behind it.
#include "engine/Log.h"
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "ParticleSettings.h"
#include "backend/Backend.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Utils.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

ColorF toColorF(Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// Uniform in [-1, 1) from the engine's seeded generator.
float randomMinus1To1() { return randomFloat01() * 2.0f - 1.0f; }

float vary(float base, float variance) { return base + variance * randomMinus1To1(); }

ColorF varyColor(const ColorF& base, const ColorF& variance) {
    return {std::clamp(vary(base.r, variance.r), 0.0f, 1.0f), std::clamp(vary(base.g, variance.g), 0.0f, 1.0f),
            std::clamp(vary(base.b, variance.b), 0.0f, 1.0f), std::clamp(vary(base.a, variance.a), 0.0f, 1.0f)};
}

uint8_t toByte(float fraction) { return static_cast<uint8_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255)); }

int particleLimit(float wanted) { return static_cast<int>(std::clamp(wanted, 0.0f, float(kMostParticles))); }

struct Particle {
    Vec2 pos;       // parent space (or emitter space when grouped)
    Vec2 velocity;  // units per second
    float radialAccel = 0, tangentialAccel = 0;
    ColorF color, colorDelta;  // delta per second
    float size = 0, sizeDelta = 0;
    float timeLeft = 0;
};

// A soft round dot, drawn when an emitter has no picture of its own.
Image softDotImage() {
    constexpr int kSize = 32;
    Image img;
    img.width = img.height = kSize;
    img.rgba.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = toByte(a * a);
        }
    return img;
}

}  // namespace

// The emitter's state. The public class keeps its header free of members, so
// every emitter is created as this subclass (the only one the public class
// allows) and reaches its state through it.
class ParticleSystemState : public ParticleSystem {
public:
    ParticleSystemState() = default;
    ~ParticleSystemState() override {
        // The fallback dot belongs to the backend that made it; only that one may free it.
        if (dotHandle_ && dotOwner_ && Director::getInstance().backend() == dotOwner_) dotOwner_->destroyTexture(dotHandle_);
    }

    EmitterSettings settings;
    std::vector<Particle> particles;
    bool active = true;
    bool autoRemove = false;
    float elapsed = 0;
    float emitCounter = 0;

    RefPtr<Texture> texture_;
    Rect textureRect;  // pixels, origin top-left
    uint32_t dotHandle_ = 0;
    Backend* dotOwner_ = nullptr;

    float rate() const {
        if (settings.rateFollowsDuration && settings.duration > 0) return settings.totalParticles / settings.duration;
        if (settings.emissionRate > 0) return settings.emissionRate;
        return settings.life > 0 ? settings.totalParticles / settings.life : 0;
    }

    void emitOne() {
        const EmitterSettings& s = settings;
        Particle p;
        p.timeLeft = std::max(0.0f, vary(s.life, s.lifeVar));
        if (p.timeLeft <= 0) return;  // born dead: nothing to show
        Vec2 origin = s.grouped ? Vec2() : getPosition();
        p.pos = {origin.x + s.positionVar.x * randomMinus1To1(), origin.y + s.positionVar.y * randomMinus1To1()};
        float angle = vary(s.angle, s.angleVar) * kPi / 180.0f;
        float speed = vary(s.speed, s.speedVar);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = vary(s.radialAccel, s.radialAccelVar);
        p.tangentialAccel = vary(s.tangentialAccel, s.tangentialAccelVar);
        ColorF start = varyColor(s.startColor, s.startColorVar);
        ColorF end = varyColor(s.endColor, s.endColorVar);
        p.color = start;
        p.colorDelta = {(end.r - start.r) / p.timeLeft, (end.g - start.g) / p.timeLeft, (end.b - start.b) / p.timeLeft,
                        (end.a - start.a) / p.timeLeft};
        p.size = std::max(0.0f, vary(s.startSize, s.startSizeVar));
        float endSize = s.endSize == kEndSizeEqualsStart ? p.size : std::max(0.0f, vary(s.endSize, s.endSizeVar));
        p.sizeDelta = (endSize - p.size) / p.timeLeft;
        particles.push_back(p);
    }

    void step(float dt) {
        if (active) {
            float perSecond = rate();
            if (perSecond > 0) {
                float interval = 1.0f / perSecond;
                emitCounter += dt;
                while (particles.size() < static_cast<std::size_t>(settings.totalParticles) && emitCounter > interval) {
                    emitOne();
                    emitCounter -= interval;
                }
                // A full emitter does not save up particles for later.
                emitCounter = std::min(emitCounter, interval);
            }
            elapsed += dt;
            if (settings.duration >= 0 && elapsed >= settings.duration) active = false;
        }

        Vec2 centre = settings.grouped ? Vec2() : getPosition();
        std::size_t alive = 0;
        for (Particle& p : particles) {
            p.timeLeft -= dt;
            if (p.timeLeft <= 0) continue;
            Vec2 radial = p.pos - centre;
            float len = std::sqrt(radial.x * radial.x + radial.y * radial.y);
            radial = len > 0 ? radial * (1.0f / len) : Vec2();
            Vec2 tangential{-radial.y, radial.x};
            Vec2 accel = settings.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
            p.velocity = p.velocity + accel * dt;
            p.pos = p.pos + p.velocity * dt;
            p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                       p.color.a + p.colorDelta.a * dt};
            p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
            particles[alive++] = p;
        }
        particles.resize(alive);

        if (!active && particles.empty() && autoRemove && getParent()) removeFromParent(true);
    }

    uint32_t pictureHandle(Renderer& renderer, float& u0, float& v0, float& u1, float& v1) {
        if (texture_ && texture_->backendHandle() && texture_->pixelsWide() > 0 && texture_->pixelsHigh() > 0) {
            float w = float(texture_->pixelsWide()), h = float(texture_->pixelsHigh());
            Rect r = textureRect.size.width > 0 && textureRect.size.height > 0 ? textureRect : Rect(0, 0, w, h);
            u0 = r.minX() / w;
            v0 = r.minY() / h;
            u1 = r.maxX() / w;
            v1 = r.maxY() / h;
            return texture_->backendHandle();
        }
        Backend& backend = renderer.backend();
        if (!dotHandle_ || dotOwner_ != &backend) {
            dotHandle_ = backend.createTexture(softDotImage());
            dotOwner_ = &backend;
        }
        u0 = v0 = 0;
        u1 = v1 = 1;
        return dotHandle_;
    }

    // The dump shows whether the emitter still emits and how many particles fly.
    void dumpFields(DumpWriter& out) const override {
        out.fieldJson("state", std::string("{\"active\": ") + (active ? "true" : "false") +
                                   ", \"particleCount\": " + std::to_string(particles.size()) + "}");
    }

    void render(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity) {
        if (particles.empty()) return;
        // Free particles are stored in the parent's space: undo this node's own transform.
        Affine space = toWorld;
        if (!settings.grouped) {
            Affine own = nodeToParentTransform();
            if (std::fabs(own.a * own.d - own.b * own.c) < 1e-12f) return;  // scaled to nothing
            space = own.inverse().then(toWorld);
        }
        float u0, v0, u1, v1;
        uint32_t handle = pictureHandle(renderer, u0, v0, u1, v1);
        float opacity = getOpacity() / 255.0f * parentOpacity / 255.0f;
        Color tint = getColor();
        if (settings.additive) renderer.backend().setBlendMode(BlendMode::Additive);
        for (const Particle& p : particles) {
            float half = p.size / 2;
            if (half <= 0) continue;
            const Color color(toByte(p.color.r * tint.r / 255.0f), toByte(p.color.g * tint.g / 255.0f),
                              toByte(p.color.b * tint.b / 255.0f), toByte(p.color.a * opacity));
            renderer.drawTexturedQuad(
                handle, makeQuad(space, Rect(p.pos.x - half, p.pos.y - half, p.size, p.size), u0, v0, u1, v1, color));
        }
        if (settings.additive) renderer.backend().setBlendMode(BlendMode::Normal);
    }
};

namespace {
ParticleSystemState& stateOf(ParticleSystem* system) { return *static_cast<ParticleSystemState*>(system); }
const ParticleSystemState& stateOf(const ParticleSystem* system) {
    return *static_cast<const ParticleSystemState*>(system);
}
}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    EmitterSettings settings;
    if (!readEmitterFile(Files::getInstance().getStringFromFile(plistFile), plistFile, settings)) {
        logFormat(LogCategory::Assets, "particle file %s: missing or not a property list", plistFile.c_str());
        return nullptr;
    }
    auto* system = new (std::nothrow) ParticleSystemState();
    if (!system) return nullptr;
    system->settings = settings;

    // The picture sits next to the particle file, or is an asset of its own.
    if (const std::string& picture = settings.textureFileName; !picture.empty()) {
        std::string full = Files::getInstance().fullPathForFilename(plistFile);
        std::string dir = full.substr(0, full.find_last_of('/') + 1);
        // A damaged picture next to the file is that picture, not a reason to
        // load another of the same name.
        const bool besideTheFile = !dir.empty() && Files::getInstance().isFileExist(dir + picture);
        Texture* texture = TextureCache::getInstance().addImage(besideTheFile ? dir + picture : picture);
        if (texture) system->setTexture(texture, Rect());
    }
    system->scheduleUpdate();
    return finishCreate<ParticleSystem>(system, true);
}

ParticleSystem* ParticleSystem::createExplosion() {
    auto* system = new (std::nothrow) ParticleSystemState();
    if (!system) return nullptr;
    // A short burst in every direction; the caller sets picture, colours, speed and life.
    EmitterSettings& s = system->settings;
    s.totalParticles = 120;
    s.duration = 0.1f;
    s.rateFollowsDuration = true;
    s.life = 1.0f;
    s.lifeVar = 0.5f;
    s.speed = 70;
    s.speedVar = 40;
    s.angle = 90;
    s.angleVar = 360;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 1, 1, 0};
    s.startSize = 16;
    s.startSizeVar = 8;
    s.endSize = kEndSizeEqualsStart;
    system->scheduleUpdate();
    return finishCreate<ParticleSystem>(system, true);
}

void ParticleSystem::stopSystem() { stateOf(this).active = false; }

void ParticleSystem::resetSystem() {
    ParticleSystemState& s = stateOf(this);
    s.active = true;
    s.elapsed = 0;
    s.emitCounter = 0;
}

bool ParticleSystem::isActive() const { return stateOf(this).active; }
void ParticleSystem::setAutoRemoveOnFinish(bool on) { stateOf(this).autoRemove = on; }
std::size_t ParticleSystem::getParticleCount() const { return stateOf(this).particles.size(); }

void ParticleSystem::setTexture(Texture* texture, const Rect& rectInPixels) {
    ParticleSystemState& s = stateOf(this);
    s.texture_ = texture;
    s.textureRect = rectInPixels;
}

void ParticleSystem::setDuration(float seconds) { stateOf(this).settings.duration = seconds; }
void ParticleSystem::setSpeed(float v) { stateOf(this).settings.speed = v; }
void ParticleSystem::setSpeedVar(float v) { stateOf(this).settings.speedVar = v; }
void ParticleSystem::setLife(float v) { stateOf(this).settings.life = v; }
void ParticleSystem::setLifeVar(float v) { stateOf(this).settings.lifeVar = v; }
void ParticleSystem::setStartColor(Color c) { stateOf(this).settings.startColor = toColorF(c); }
void ParticleSystem::setStartColorVar(Color c) { stateOf(this).settings.startColorVar = toColorF(c); }
void ParticleSystem::setEndColor(Color c) { stateOf(this).settings.endColor = toColorF(c); }
void ParticleSystem::setEndColorVar(Color c) { stateOf(this).settings.endColorVar = toColorF(c); }
void ParticleSystem::setStartSize(float v) { stateOf(this).settings.startSize = v; }
void ParticleSystem::setStartSizeVar(float v) { stateOf(this).settings.startSizeVar = v; }
void ParticleSystem::setEndSize(float v) { stateOf(this).settings.endSize = v; }

void ParticleSystem::setTotalParticles(int n) {
    ParticleSystemState& s = stateOf(this);
    s.settings.totalParticles = particleLimit(float(n));
    if (s.particles.size() > static_cast<std::size_t>(s.settings.totalParticles))
        s.particles.resize(s.settings.totalParticles);
}

void ParticleSystem::setEmissionRate(float perSecond) {
    EmitterSettings& s = stateOf(this).settings;
    s.emissionRate = std::max(0.0f, perSecond);
    s.rateFollowsDuration = false;
}

void ParticleSystem::update(float dt) { stateOf(this).step(dt); }

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity) {
    stateOf(this).render(renderer, toWorld, parentOpacity);
}

}  // namespace engine
