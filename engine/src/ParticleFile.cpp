// The emitter property list: a dictionary of particle-designer keys, each a
// number (or true / false), read into EmitterSettings.
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "ParticleSettings.h"
#include "engine/Log.h"

namespace engine {

namespace {

// No time, size, speed or acceleration of an effect comes near a million;
// values beyond it only overflow the arithmetic of a frame.
constexpr float kLargestSetting = 1e6f;

// Emitter files write blend factors as the numbers of the usual graphics
// library constants: a destination factor of 1 (ONE) means light adds up.
constexpr int kBlendOne = 1;
constexpr int kBlendOneMinusSourceAlpha = 771;
// positionType 2: the particles move with the emitter.
constexpr int kPositionGrouped = 2;

// The plist's top-level dictionary as key -> text of the value element.
using PlistValues = std::map<std::string, std::string>;

bool parsePlist(const std::string& xml, PlistValues& out) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return false;
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return false;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        if (!value) break;
        std::string name = value.name();
        if (name == "true" || name == "false")
            out[key.text().get()] = name == "true" ? "1" : "0";
        else
            out[key.text().get()] = value.text().get();
    }
    return true;
}

class EmitterFileValues {
public:
    EmitterFileValues(const PlistValues& values, const std::string& fileName) : values_(values), file_(fileName) {}

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    std::string text(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }

    // The key's number, or the fallback when the key is missing or empty, and
    // also, reported, when its value is not a finite number from lo to hi.
    float number(const std::string& key, float fallback, float lo = -kLargestSetting,
                 float hi = kLargestSetting) const {
        auto it = values_.find(key);
        if (it == values_.end() || it->second.empty()) return fallback;
        const char* start = it->second.c_str();
        char* end = nullptr;
        const float value = std::strtof(start, &end);
        if (end == start || !std::isfinite(value) || value < lo || value > hi) {
            logFormat(LogCategory::Assets, "particle file %s: %s = \"%s\" is not a number from %g to %g, kept %g",
                         file_.c_str(), key.c_str(), it->second.c_str(), double(lo), double(hi), double(fallback));
            return fallback;
        }
        return value;
    }

    ColorF color(const std::string& prefix, ColorF fallback) const {
        return {number(prefix + "Red", fallback.r), number(prefix + "Green", fallback.g),
                number(prefix + "Blue", fallback.b), number(prefix + "Alpha", fallback.a)};
    }

private:
    const PlistValues& values_;
    const std::string& file_;
};

// The keys that are one number each, and the setting each one fills.
struct NumberKey {
    const char* key;
    float EmitterSettings::*setting;
};
constexpr NumberKey kNumberKeys[] = {
    {"duration", &EmitterSettings::duration},
    {"particleLifespan", &EmitterSettings::life},
    {"particleLifespanVariance", &EmitterSettings::lifeVar},
    {"speed", &EmitterSettings::speed},
    {"speedVariance", &EmitterSettings::speedVar},
    {"angle", &EmitterSettings::angle},
    {"angleVariance", &EmitterSettings::angleVar},
    {"radialAcceleration", &EmitterSettings::radialAccel},
    {"radialAccelVariance", &EmitterSettings::radialAccelVar},
    {"tangentialAcceleration", &EmitterSettings::tangentialAccel},
    {"tangentialAccelVariance", &EmitterSettings::tangentialAccelVar},
    {"startParticleSize", &EmitterSettings::startSize},
    {"startParticleSizeVariance", &EmitterSettings::startSizeVar},
    {"finishParticleSize", &EmitterSettings::endSize},
    {"finishParticleSizeVariance", &EmitterSettings::endSizeVar},
};

// The keys of a colour's four fractions, by prefix.
struct ColorKey {
    const char* prefix;
    ColorF EmitterSettings::*setting;
};
constexpr ColorKey kColorKeys[] = {
    {"startColor", &EmitterSettings::startColor},
    {"startColorVariance", &EmitterSettings::startColorVar},
    {"finishColor", &EmitterSettings::endColor},
    {"finishColorVariance", &EmitterSettings::endColorVar},
};

}  // namespace

bool readEmitterFile(const std::string& xml, const std::string& fileName, EmitterSettings& s) {
    PlistValues plist;
    if (xml.empty() || !parsePlist(xml, plist)) return false;
    const EmitterFileValues v(plist, fileName);
    s.totalParticles =
        static_cast<int>(v.number("maxParticles", float(s.totalParticles), 0, float(kMostParticles)));
    for (const NumberKey& k : kNumberKeys) s.*k.setting = v.number(k.key, s.*k.setting);
    for (const ColorKey& k : kColorKeys) s.*k.setting = v.color(k.prefix, s.*k.setting);
    s.gravity = {v.number("gravityx", s.gravity.x), v.number("gravityy", s.gravity.y)};
    s.positionVar = {v.number("sourcePositionVariancex", s.positionVar.x),
                     v.number("sourcePositionVariancey", s.positionVar.y)};
    s.additive = v.number("blendFuncDestination", kBlendOneMinusSourceAlpha) == kBlendOne ||
                 v.number("blendAdditive", 0) != 0;
    s.grouped = v.number("positionType", 0) == kPositionGrouped;
    if (v.has("emissionRate")) s.emissionRate = v.number("emissionRate", 0);
    s.textureFileName = v.text("textureFileName");
    return true;
}

}  // namespace engine
