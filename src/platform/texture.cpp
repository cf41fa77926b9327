/*
 * Sizes and fills a picture's bytes, and numbers pictures and their changes by id and version.
 */
#include "platform/texture.h"

#include <algorithm>

namespace rl {

uint64_t Texture::NextId() {
    static uint64_t next = 1;
    return next++;
}

Texture::Texture(int w, int h, Color fill) {
    Resize(w, h, fill);
}

void Texture::Resize(int w, int h, Color fill) {
    // A negative side becomes 0, which leaves no bytes; 4 by 3 pixels take 48.
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    rgba_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = ToByte(fill.r);
        rgba_[i + 1] = ToByte(fill.g);
        rgba_[i + 2] = ToByte(fill.b);
        rgba_[i + 3] = ToByte(fill.a);
    }
    ++version_;
}

}  // namespace rl
