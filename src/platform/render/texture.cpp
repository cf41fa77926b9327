/*
 * Owns the pixel memory of a picture: allocation, deep copies and resizing. Memory comes zeroed
 * from calloc and is returned through FreeBytes, and each resize raises the version so that users
 * of the pixels can notice.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace rl {

uint64_t Texture::NextId() {
    static uint64_t next = 1;
    return next++;
}

namespace {

// An empty picture has no buffer at all, so a null result means zero bytes; a failed allocation
// throws instead.
uint8_t* ClearBytes(size_t bytes) {
    if (bytes == 0) return nullptr;
    auto* p = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

// Memory from calloc has to go back through free, not delete[].
void Texture::FreeBytes::operator()(uint8_t* p) const {
    std::free(p);
}

Texture::Texture(int w, int h, Color fill) {
    Resize(w, h, fill);
}

// Pixels are duplicated, while id and version are taken over unchanged.
Texture::Texture(const Texture& other)
    : name(other.name),
      filterLinear(other.filterLinear),
      repeat(other.repeat),
      mipmaps(other.mipmaps),
      slice(other.slice),
      width_(other.width_),
      height_(other.height_),
      rgba_(ClearBytes(other.bytes())),
      version_(other.version_),
      id_(other.id_) {
    if (rgba_) std::memcpy(rgba_.get(), other.rgba_.get(), bytes());
}

Texture& Texture::operator=(const Texture& other) {
    // The copy is completed before it is moved in, so a failed allocation leaves this texture as
    // it was.
    if (this != &other) *this = Texture(other);
    return *this;
}

// Old pixels are dropped, not rescaled, and negative sizes count as 0.
void Texture::Resize(int w, int h, Color fill) {
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    rgba_.reset(ClearBytes(bytes()));
    if (fill.r == 0 && fill.g == 0 && fill.b == 0 && fill.a == 0) {
        ++version_;  // the usual clear picture, without a loop over every pixel
        return;
    }
    // Channels are clamped and rounded, so 0.5 is stored as 128.
    for (size_t i = 0; i < bytes(); i += 4) {
        rgba_[i] = ToByte(fill.r);
        rgba_[i + 1] = ToByte(fill.g);
        rgba_[i + 2] = ToByte(fill.b);
        rgba_[i + 3] = ToByte(fill.a);
    }
    ++version_;
}

}  // namespace rl
