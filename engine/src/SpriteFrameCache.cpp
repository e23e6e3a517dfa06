// The global cache of named sprite frames, filled from property-list sprite sheets.
//
// A sheet is an XML property list with a "frames" dictionary (one entry per
// picture) and a "metadata" dictionary naming the texture. Entries come in the
// keys of the common packers: frame / offset / rotated / sourceSize (format 2),
// textureRect / spriteOffset / textureRotated / spriteSourceSize (format 3) and
// the plain numbers x / y / width / height / offsetX / offsetY /
// originalWidth / originalHeight (format 0).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <pugixml.hpp>

#include "backend/Backend.h"
#include "engine/Files.h"
#include "engine/Texture.h"

namespace engine {

namespace {

// The numbers of a property-list geometry string such as "{{2,4},{30,20}}".
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float v = std::strtof(p, &end);
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// A property-list dictionary: <key> elements each followed by their value.
pugi::xml_node valueFor(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.child_value()) == key) return k.next_sibling();
    return {};
}

bool boolValue(const pugi::xml_node& v) { return v && std::string(v.name()) == "true"; }

float numberValue(const pugi::xml_node& v) { return v ? std::strtof(v.child_value(), nullptr) : 0.0f; }

std::string stringValue(const pugi::xml_node& v) { return v ? std::string(v.child_value()) : std::string(); }

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
};

// The keys of the packer formats that write geometry as strings; they differ only in name.
struct StringFormatKeys {
    const char* rect;
    const char* rotated;
    const char* offset;
    const char* sourceSize;
};
constexpr StringFormatKeys kStringFormats[] = {
    {"frame", "rotated", "offset", "sourceSize"},                           // format 1/2
    {"textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"},  // format 3
};

bool readFrame(const pugi::xml_node& entry, FrameGeometry& g) {
    for (const StringFormatKeys& keys : kStringFormats) {
        const auto v = valueFor(entry, keys.rect);
        if (!v) continue;
        const auto r = numbersIn(stringValue(v));
        if (r.size() < 4) return false;
        g.rect = Rect(r[0], r[1], r[2], r[3]);
        g.rotated = boolValue(valueFor(entry, keys.rotated));
        const auto o = numbersIn(stringValue(valueFor(entry, keys.offset)));
        if (o.size() >= 2) g.offset = Vec2(o[0], o[1]);
        const auto s = numbersIn(stringValue(valueFor(entry, keys.sourceSize)));
        g.sourceSize = s.size() >= 2 ? Size(s[0], s[1]) : g.rect.size;
        return true;
    }
    if (valueFor(entry, "width")) {  // format 0
        g.rect = Rect(numberValue(valueFor(entry, "x")), numberValue(valueFor(entry, "y")),
                      numberValue(valueFor(entry, "width")), numberValue(valueFor(entry, "height")));
        g.offset = Vec2(numberValue(valueFor(entry, "offsetX")), numberValue(valueFor(entry, "offsetY")));
        const float ow = numberValue(valueFor(entry, "originalWidth"));
        const float oh = numberValue(valueFor(entry, "originalHeight"));
        g.sourceSize = ow > 0 && oh > 0 ? Size(std::abs(ow), std::abs(oh)) : g.rect.size;
        return true;
    }
    return false;
}

// Whether a frame read from the sheet can be drawn: every number finite, the
// rectangle of a non-negative size inside the sheet's picture (a rotated
// frame takes its height across), and the original size and offset within
// what a picture can be. `why` says what is wrong otherwise.
bool isFrameSane(const FrameGeometry& g, int sheetWidth, int sheetHeight, std::string& why) {
    const Rect& r = g.rect;
    for (float v : {r.origin.x, r.origin.y, r.size.width, r.size.height, g.offset.x, g.offset.y,
                    g.sourceSize.width, g.sourceSize.height}) {
        if (!std::isfinite(v)) {
            why = "holds a number that is not finite";
            return false;
        }
    }
    if (r.size.width < 0 || r.size.height < 0) {
        why = "has a negative size";
        return false;
    }
    const float across = g.rotated ? r.size.height : r.size.width;
    const float down = g.rotated ? r.size.width : r.size.height;
    if (r.origin.x < 0 || r.origin.y < 0 || r.origin.x + across > float(sheetWidth) ||
        r.origin.y + down > float(sheetHeight)) {
        why = "lies outside the " + std::to_string(sheetWidth) + " x " + std::to_string(sheetHeight) + " sheet";
        return false;
    }
    const float largest = float(kLargestPictureSide);
    if (g.sourceSize.width < 0 || g.sourceSize.height < 0 || g.sourceSize.width > largest ||
        g.sourceSize.height > largest || std::fabs(g.offset.x) > largest || std::fabs(g.offset.y) > largest) {
        why = "has an original size or offset beyond any picture";
        return false;
    }
    return true;
}

// The texture sits next to the sheet: metadata textureFileName, else the sheet's name with .png.
std::string sheetTexturePath(const pugi::xml_node& root, const std::string& plistPath) {
    std::string textureName = stringValue(valueFor(valueFor(root, "metadata"), "textureFileName"));
    if (textureName.empty()) textureName = stringValue(valueFor(valueFor(root, "metadata"), "realTextureFileName"));
    if (!textureName.empty()) return folderOf(plistPath) + textureName;
    const auto dot = plistPath.find_last_of('.');
    return (dot == std::string::npos ? plistPath : plistPath.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::preloadSheet(const std::string& plistPath, double budgetSeconds) {
    if (isSheetLoaded(plistPath)) return true;
    auto preload = preloading_.find(plistPath);
    if (preload == preloading_.end()) {
        // A sheet whose list cannot be read is refused (and reported) as a whole load refuses it.
        const std::string text = Files::getInstance().getStringFromFile(plistPath);
        pugi::xml_document doc;
        if (text.empty() || !doc.load_buffer(text.data(), text.size())) return addSpriteFramesWithFile(plistPath), true;
        preloading_[plistPath] = sheetTexturePath(doc.child("plist").child("dict"), plistPath);
        return false;
    }
    if (!TextureCache::getInstance().preloadImage(preload->second, budgetSeconds)) return false;
    preloading_.erase(preload);
    addSpriteFramesWithFile(plistPath);  // its texture is in the cache now
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    if (isSheetLoaded(plistPath)) return true;
    // Screens look a sheet up once per picture; a broken sheet is reported once.
    static std::set<std::string> reported;
    auto fail = [&](const std::string& why) {
        if (reported.insert(plistPath).second)
            std::fprintf(stderr, "sprite sheet %s: %s\n", plistPath.c_str(), why.c_str());
        return false;
    };
    const std::string text = Files::getInstance().getStringFromFile(plistPath);
    if (text.empty()) return fail("file not found or empty");
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return fail(std::string("not a property list: ") + parsed.description());
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node frames = valueFor(root, "frames");
    if (!frames || std::string(frames.name()) != "dict") return fail("no \"frames\" dictionary");

    const std::string texturePath = sheetTexturePath(root, plistPath);
    Texture* texture = TextureCache::getInstance().addImage(texturePath);
    if (!texture) return fail("its texture " + texturePath + " did not load");

    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node entry = key.next_sibling();
        FrameGeometry g;
        std::string why = "has no geometry";
        if (!entry || !readFrame(entry, g) ||
            !isFrameSane(g, texture->pixelsWide(), texture->pixelsHigh(), why)) {
            std::fprintf(stderr, "sprite sheet %s: frame %s %s, skipped\n", plistPath.c_str(), key.child_value(),
                         why.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, g.rect, g.rotated, g.offset, g.sourceSize);
        if (!frame) continue;
        frame->setName(key.child_value());
        frame->retain();
        auto [it, inserted] = frames_.emplace(frame->getName(), frame);
        if (!inserted) {  // a later sheet replaces a frame of the same name
            it->second->release();
            it->second = frame;
        }
    }
    sheets_.insert(plistPath);
    return true;
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistPath) const { return sheets_.count(plistPath) != 0; }

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteFrameCache::frameNames() const {
    std::vector<std::string> names;
    names.reserve(frames_.size());
    for (const auto& [name, frame] : frames_) names.push_back(name);
    return names;
}

void SpriteFrameCache::removeAll() {
    for (auto& [name, frame] : frames_) frame->release();
    frames_.clear();
    sheets_.clear();
    preloading_.clear();
}

}  // namespace engine
