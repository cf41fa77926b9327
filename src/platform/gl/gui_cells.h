#pragma once
// A big GUI picture drawn by cells: the cells its picture leaves clear are not drawn at all, and the
// ones it covers wholly are drawn without blending. On a software rasteriser a picture stretched over
// the screen (the scope's tube) is otherwise a whole blended layer, though most of it is either a
// hole or solid black.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/render/texture.h"

namespace rl::gl {

// What a picture's alpha is over each square of texels (a texel to spare round it, which filtering
// reaches into): nothing, all of it, or something between.
struct AlphaCells {
    enum Kind : uint8_t { kClear, kSolid, kMixed };
    static constexpr int kSize = 16;  // texels a side
    uint64_t version = 0;             // of the picture measured
    int cols = 0, rows = 0;
    std::vector<Kind> kinds;  // row by row from the picture's top
    Kind At(int col, int row) const {
        return kinds[static_cast<size_t>(row) * static_cast<size_t>(cols) + static_cast<size_t>(col)];
    }
};
AlphaCells MeasureAlpha(const Texture& picture);

// A stretch of the list drawn with one picture, blended or not.
struct GuiRun {
    const Texture* texture = nullptr;
    uint32_t firstIndex = 0, indexCount = 0;
    bool blend = true;
};

// `list` as runs over `vertices` and `indices` (the list's own, then the cells'): each quad of a
// picture `cellsOf` has measured, upright, in one colour and at least `minPixels` big, whose cells are
// at least a quarter clear or solid, is cut into its cells' rows; the rest is drawn as it was, in order.
void CutIntoCells(const GuiDrawList& list, const std::function<const AlphaCells*(const Texture&)>& cellsOf,
                  float minPixels, std::vector<GuiVertex>& vertices, std::vector<uint32_t>& indices,
                  std::vector<GuiRun>& runs);

}  // namespace rl::gl
