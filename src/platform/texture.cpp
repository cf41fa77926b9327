#include "platform/texture.h"

#include <algorithm>

namespace rl {

uint64_t Texture::NextId() {
    static uint64_t next = 1;
    return next++;
}

static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

Texture::Texture(int w, int h, Color fill) { Resize(w, h, fill); }

void Texture::Resize(int w, int h, Color fill) {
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

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace rl
