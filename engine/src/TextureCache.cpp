// Loaded images by asset path; packed (encrypted) files are unpacked with the texture key.
#include <cstdio>
#include <utility>

#include "engine/Log.h"
#include "engine/PackedPicture.h"
#include "engine/TextureCipher.h"
#include "backend/Backend.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Texture.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& assetPath) {
    if (Texture* t = getTextureForKey(assetPath)) return t;
    // A damaged picture is read, unpacked and decoded once: every sprite that
    // asks for it again gets the same refusal at once, with no second report.
    if (auto damaged = damaged_.find(assetPath); damaged != damaged_.end()) {
        lastError_ = damaged->second;
        return nullptr;
    }
    auto fail = [&](const std::string& why) -> Texture* {
        lastError_ = "texture " + assetPath + ": " + why;
        logFormat(LogCategory::Assets, "%s", lastError_.c_str());
        return nullptr;
    };
    // Without a backend nothing can be uploaded yet, which is no damage of the file.
    auto failDamaged = [&](const std::string& why) -> Texture* {
        fail(why);
        if (Director::getInstance().backend()) damaged_[assetPath] = lastError_;
        return nullptr;
    };
    std::string bytes = Files::getInstance().getStringFromFile(assetPath);
    if (bytes.empty()) return fail("file not found or empty");
    // Only the packer's own container, whose key and checksum vouch for it, may
    // hold a packed picture: a bare one claims its size with nothing to check
    // it by (a few kilobytes can claim a gigabyte of pixels), so it is no picture.
    bool fromPacker = false;
    if (isPackedTexture(bytes)) {
        std::string plain, error;
        // A wrong key must never reach the screen as noise: refuse the texture.
        if (!decryptTexture(bytes, plain, error)) return failDamaged("cannot unpack (" + error + ")");
        bytes.swap(plain);
        fromPacker = true;
    }
    Texture* texture = nullptr;
    std::string error;
    if (fromPacker && isPackedPicture(bytes)) {
        texture = Texture::createFromPackedPicture(std::move(bytes), assetPath, error);
        if (!texture) return failDamaged("cannot unpack (" + error + ")");
    } else {
        Image image;
        if (!decodeImage(bytes, image, error)) return failDamaged("cannot decode (" + error + ")");
        texture = Texture::createFromImage(image, assetPath);
        if (!texture) return fail("cannot upload");
    }
    textures_[assetPath] = texture;
    lastError_.clear();
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& assetPath) const {
    auto it = textures_.find(assetPath);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAll() {
    textures_.clear();
    damaged_.clear();
}

void setTextureKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3) {
    const uint32_t key[4] = {k0, k1, k2, k3};
    setCipherKey(key);
    TextureCache::getInstance().damaged_.clear();
}

}  // namespace engine
