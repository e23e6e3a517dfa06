// Loaded images by asset path; packed (encrypted) files are unpacked with the texture key.
#include <cstdio>
#include <limits>
#include <utility>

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

Texture* TextureCache::refuse(const std::string& assetPath, const std::string& why, bool damaged) {
    lastError_ = "texture " + assetPath + ": " + why;
    std::fprintf(stderr, "%s\n", lastError_.c_str());
    // Without a backend nothing can be uploaded yet, which is no damage of the file.
    if (damaged && Director::getInstance().backend()) damaged_[assetPath] = lastError_;
    return nullptr;
}

bool TextureCache::readPicture(const std::string& assetPath, std::string& bytes, bool& fromPacker) {
    bytes = Files::getInstance().getStringFromFile(assetPath);
    if (bytes.empty()) return refuse(assetPath, "file not found or empty", false);
    // Only the packer's own container, whose key and checksum vouch for it, may
    // hold a packed picture: a bare one claims its size with nothing to check
    // it by (a few kilobytes can claim a gigabyte of pixels), so it is no picture.
    fromPacker = false;
    if (isPackedTexture(bytes)) {
        std::string plain, error;
        // A wrong key must never reach the screen as noise: refuse the texture.
        if (!decryptTexture(bytes, plain, error)) return refuse(assetPath, "cannot unpack (" + error + ")", true);
        bytes.swap(plain);
        fromPacker = true;
    }
    return true;
}

Texture* TextureCache::keep(const std::string& assetPath, Texture* texture) {
    texture->retain();
    textures_[assetPath] = texture;
    lastError_.clear();
    return texture;
}

Texture* TextureCache::addImage(const std::string& assetPath) {
    if (Texture* t = getTextureForKey(assetPath)) return t;
    // A damaged picture is read, unpacked and decoded once: every sprite that
    // asks for it again gets the same refusal at once, with no second report.
    if (auto damaged = damaged_.find(assetPath); damaged != damaged_.end()) {
        lastError_ = damaged->second;
        return nullptr;
    }
    // Wanted before its preload is through: the rest is done now.
    if (pending_.count(assetPath)) {
        while (!preloadImage(assetPath, std::numeric_limits<double>::infinity())) {
        }
        return getTextureForKey(assetPath);
    }
    std::string bytes;
    bool fromPacker = false;
    if (!readPicture(assetPath, bytes, fromPacker)) return nullptr;
    std::string error;
    if (fromPacker && isPackedPicture(bytes)) {
        Texture* texture = Texture::createFromPackedPicture(std::move(bytes), assetPath, error);
        if (!texture) return refuse(assetPath, "cannot unpack (" + error + ")", true);
        return keep(assetPath, texture);
    }
    Image image;
    if (!decodeImage(bytes, image, error)) return refuse(assetPath, "cannot decode (" + error + ")", true);
    Texture* texture = Texture::createFromImage(image, assetPath);
    if (!texture) return refuse(assetPath, "cannot upload", false);
    return keep(assetPath, texture);
}

bool TextureCache::preloadImage(const std::string& assetPath, double budgetSeconds) {
    if (getTextureForKey(assetPath) || damaged_.count(assetPath)) return true;
    auto pending = pending_.find(assetPath);
    if (pending == pending_.end()) {
        Backend* backend = Director::getInstance().backend();
        if (!backend || backend->keepsPackedTexturesUntilDrawn()) return addImage(assetPath), true;
        // The first step reads and decrypts; only a packed picture goes on in steps.
        std::string bytes;
        bool fromPacker = false;
        if (!readPicture(assetPath, bytes, fromPacker)) return true;
        int width = 0, height = 0;
        std::string error;
        if (!fromPacker || !isPackedPicture(bytes)) return addImage(assetPath), true;
        if (!packedPictureSize(bytes, width, height, error))
            return refuse(assetPath, "cannot unpack (" + error + ")", true), true;
        pending_[assetPath] = Pending{std::make_unique<PackedTextureUpload>(*backend, std::move(bytes), width, height),
                                      width, height};
        return false;
    }
    Pending& load = pending->second;
    if (!load.upload->step(budgetSeconds)) return false;
    const Pending finished = std::move(load);
    pending_.erase(pending);
    if (finished.upload->failed()) return refuse(assetPath, "cannot unpack (" + finished.upload->error() + ")", true), true;
    Texture* texture = Texture::wrap(finished.upload->takeHandle(), finished.width, finished.height, assetPath);
    if (texture) keep(assetPath, texture);
    return true;
}

Texture* TextureCache::getTextureForKey(const std::string& assetPath) const {
    auto it = textures_.find(assetPath);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAll() {
    pending_.clear();
    for (auto& [path, texture] : textures_) texture->release();
    textures_.clear();
    damaged_.clear();
}

void setTextureKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3) {
    const uint32_t key[4] = {k0, k1, k2, k3};
    setCipherKey(key);
    TextureCache::getInstance().damaged_.clear();
}

}  // namespace engine
