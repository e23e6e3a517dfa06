#pragma once
// Textures, sprite frames and their two caches.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

struct Image;
class PackedTextureUpload;

// An image uploaded to the backend. Pixel size; the engine draws one texel per design unit at scale 1.
class Texture : public Ref {
public:
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    uint32_t backendHandle() const { return handle_; }
    const std::string& path() const { return path_; }
    // Uploads decoded pixels to the Director's backend; null (with a line on
    // stderr) when there is no backend or the upload fails. Not cached.
    static Texture* createFromImage(const Image& image, const std::string& name);
    // Uploads a packed picture (the sheet's format) band by band as it
    // decodes, so its pixels are never held whole beside the texture (a
    // headless backend may keep the bytes until it first draws). Null, with
    // the reason in `error`, when it is damaged or the upload fails.
    static Texture* createFromPackedPicture(std::string bytes, const std::string& name, std::string& error);
    ~Texture() override;

private:
    friend class TextureCache;
    Texture() = default;
    static Texture* wrap(uint32_t handle, int width, int height, const std::string& name);
    int width_ = 0, height_ = 0;
    uint32_t handle_ = 0;
    std::string path_;
};

// Loaded images by path. Files in the packed format are decrypted with the
// texture key; a wrong key is a clear error, never garbage on screen. A file
// that cannot be unpacked or decoded is remembered as damaged and refused at
// once when asked for again, until removeAll() or a new texture key.
class TextureCache {
public:
    static TextureCache& getInstance();
    Texture* addImage(const std::string& assetPath);  // null (and an error line on stderr) on failure
    // Loads the picture a frame's share at a time: each call works for about
    // `budgetSeconds` (a packed sheet is made, then unpacked and uploaded band
    // by band), and is true once the picture is in the cache or has been
    // refused (then reported as addImage reports it). addImage during a
    // preload finishes it at once.
    bool preloadImage(const std::string& assetPath, double budgetSeconds);
    Texture* getTextureForKey(const std::string& assetPath) const;
    void removeAll();  // also forgets the damaged files
    // Last load error, for tests and messages.
    const std::string& lastError() const { return lastError_; }

private:
    // A new key may unpack what the old one could not: it forgets the damaged files.
    friend void setTextureKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3);

    // The file's bytes, decrypted when packed; false (reported) when it cannot be read.
    bool readPicture(const std::string& assetPath, std::string& bytes, bool& fromPacker);
    // Reports the refusal (and remembers a damaged file); always null.
    Texture* refuse(const std::string& assetPath, const std::string& why, bool damaged);
    Texture* keep(const std::string& assetPath, Texture* texture);

    struct Pending {
        std::unique_ptr<PackedTextureUpload> upload;
        int width = 0, height = 0;
    };
    std::map<std::string, Pending> pending_;  // preloads under way
    std::map<std::string, Texture*> textures_;
    std::map<std::string, std::string> damaged_;  // path -> its load error
    std::string lastError_;
};

// Four 32-bit words; set before any texture loads (launch step of the game).
void setTextureKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3);

// A picture inside a texture. `rect` is in texture pixels with origin top-left
// (as sprite sheets write it); `rotated` frames are stored turned 90 degrees
// clockwise in the sheet. `offset` and `originalSize` restore trimmed pictures.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rectInPixels);
    static SpriteFrame* create(Texture* texture, const Rect& rectInPixels, bool rotated,
                               Vec2 offset, Size originalSize);
    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    ~SpriteFrame() override;

private:
    SpriteFrame() = default;
    Texture* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

// The global cache of named frames, filled from property-list sprite sheets.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    // Loads "dir/sheet.plist" and its texture (metadata textureFileName, else the
    // plist name with .png). Does nothing when that sheet is already loaded.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    // The same a frame's share at a time (TextureCache::preloadImage): the
    // property list first, then its texture in steps, then its frames. True
    // once the sheet is loaded or has been refused.
    bool preloadSheet(const std::string& plistPath, double budgetSeconds);
    bool isSheetLoaded(const std::string& plistPath) const;
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;  // null when missing
    std::size_t frameCount() const { return frames_.size(); }
    std::vector<std::string> frameNames() const;
    void removeAll();

private:
    std::map<std::string, SpriteFrame*> frames_;
    std::set<std::string> sheets_;  // the sheets loaded so far
    std::map<std::string, std::string> preloading_;  // sheet -> its texture, while it preloads
};

}  // namespace engine
