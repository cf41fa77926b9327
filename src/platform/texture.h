#pragma once
// A picture in memory (RGBA8, rows from the top). Content code paints these; the renderer uploads a
// texture when it first draws it and again whenever `version` changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace rl {

class Texture {
public:
    Texture() = default;
    Texture(int w, int h, Color fill = {0, 0, 0, 0});
    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    bool filterLinear = true;
    bool repeat = false;
    bool mipmaps = false;

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    uint8_t* data() { return rgba_.data(); }
    const uint8_t* data() const { return rgba_.data(); }
    void Resize(int w, int h, Color fill = {0, 0, 0, 0});
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
    uint64_t version_ = 1;
    uint64_t id_ = NextId();
    static uint64_t NextId();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace rl
