#pragma once
// What an emitter is made of: the settings an emitter property list or the
// explosion preset gives, and the reader of those files.
#include <string>

#include "engine/Types.h"

namespace engine {

// A colour as fractions, so that colours can change smoothly over a life.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

// More particles than any effect of the game needs; a broken file asking for
// millions must not eat the memory.
constexpr int kMostParticles = 10000;

// The end size of an emitter file that means "keep the start size".
constexpr float kEndSizeEqualsStart = -1;

struct EmitterSettings {
    int totalParticles = 100;
    float duration = -1;  // -1 = for ever
    float emissionRate = 0;  // particles per second; 0 = total / life
    bool rateFollowsDuration = false;  // the explosion: all particles within the duration
    float life = 1, lifeVar = 0;
    float speed = 0, speedVar = 0;
    float angle = 90, angleVar = 0;  // degrees, counter-clockwise from +x (y up)
    Vec2 gravity;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    Vec2 positionVar;
    ColorF startColor, startColorVar{0, 0, 0, 0}, endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    float startSize = 10, startSizeVar = 0, endSize = kEndSizeEqualsStart, endSizeVar = 0;
    bool additive = false;
    bool grouped = false;  // particles move with the emitter instead of staying where they were born
    std::string textureFileName;  // the picture the file names; empty for the soft dot
};

// Reads an emitter property list in the usual particle-designer keys over the
// defaults in `settings`. False when the text is no property list. A value
// that is not a finite number, or is absurd for its key (more than
// kMostParticles particles, a time, size or speed beyond a million), is
// refused with a line on stderr naming the file and the key, and that
// setting keeps its default.
bool readEmitterFile(const std::string& xml, const std::string& fileName, EmitterSettings& settings);

}  // namespace engine
