#include "engine/Texture.h"

#include <cstdio>
#include <new>

#include "backend/Backend.h"
#include "engine/Director.h"

namespace engine {

Texture* Texture::createFromImage(const Image& image, const std::string& name) {
    Backend* backend = Director::getInstance().backend();
    if (!backend) {
        std::fprintf(stderr, "texture %s: no backend to upload to\n", name.c_str());
        return nullptr;
    }
    const uint32_t handle = backend->createTexture(image);
    if (handle == 0) {
        std::fprintf(stderr, "texture %s: the backend refused the %dx%d image\n", name.c_str(), image.width,
                     image.height);
        return nullptr;
    }
    auto* t = new (std::nothrow) Texture();
    if (!t) {
        backend->destroyTexture(handle);
        return nullptr;
    }
    t->width_ = image.width;
    t->height_ = image.height;
    t->handle_ = handle;
    t->path_ = name;
    return finishCreate(t, true);
}

Texture::~Texture() {
    // The backend may already be gone at shutdown (the Director forgets it first).
    if (Backend* backend = Director::getInstance().backend(); backend && handle_) backend->destroyTexture(handle_);
}

}  // namespace engine
