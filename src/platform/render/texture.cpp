#include "platform/render/texture.h"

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
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    const size_t bytes = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    if (fill.r == 0 && fill.g == 0 && fill.b == 0 && fill.a == 0) {
        rgba_.assign(bytes, 0);  // the usual clear picture, without a loop over every pixel
        ++version_;
        return;
    }
    rgba_.resize(bytes);
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = ToByte(fill.r);
        rgba_[i + 1] = ToByte(fill.g);
        rgba_[i + 2] = ToByte(fill.b);
        rgba_[i + 3] = ToByte(fill.a);
    }
    ++version_;
}

}  // namespace rl
