#pragma once
// A picture in memory (RGBA8, rows from the top). Content code paints these; the renderer uploads a
// texture when it first draws it and again whenever `version` changes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace rl {

class Texture {
public:
    Texture() = default;
    Texture(int w, int h, Color fill = {0, 0, 0, 0});
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;
    ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    bool filterLinear = true;
    bool repeat = false;
    bool mipmaps = false;
    // Pixels at each edge that keep their shape when the GUI draws the picture wider or taller than
    // it was painted (a panel's rounded ends, the icon at its side); the band between them stretches.
    struct Slice {
        int left = 0, right = 0, top = 0, bottom = 0;
    } slice;

    // Painting reads and writes every pixel many times: these stay in the header to be inlined.
    Color GetPixel(int x, int y) const {
        x = x < 0 ? 0 : (x >= width_ ? width_ - 1 : x);
        y = y < 0 ? 0 : (y >= height_ ? height_ - 1 : y);
        const uint8_t* p =
            &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
    }
    void SetPixel(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        uint8_t* p =
            &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(c.a);
    }
    uint8_t* data() { return rgba_.get(); }
    const uint8_t* data() const { return rgba_.get(); }
    void Resize(int w, int h, Color fill = {0, 0, 0, 0});
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }

private:
    static uint8_t ToByte(float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<uint8_t>(v * 255.f + 0.5f);
    }
    size_t bytes() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }
    // A clear picture comes zeroed from the allocator (calloc): a large one is fresh pages the system
    // hands out zeroed, so a picture nobody paints (a headless run paints none) never touches them.
    struct FreeBytes {
        void operator()(uint8_t* p) const;
    };
    int width_ = 0, height_ = 0;
    std::unique_ptr<uint8_t[], FreeBytes> rgba_;
    uint64_t version_ = 1;
    uint64_t id_ = NextId();
    static uint64_t NextId();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace rl
