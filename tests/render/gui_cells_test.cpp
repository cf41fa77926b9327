// A big GUI picture drawn by its cells covers the same pixels with the same texture coordinates,
// leaves out only what is clear, and draws unblended only what is solid.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gl/gui_cells.h"

using namespace rl;
using namespace rl::gl;

namespace {

// Pictures and expectations below are laid out in whole cells of the size the measuring code uses,
// so a column and row can be named without counting texels.
constexpr int kCell = AlphaCells::kSize;

// 6 x 5 cells: solid on the left two columns, clear in a hole at the bottom right, half see-through
// elsewhere.
Texture Tube() {
    Texture t(6 * kCell, 5 * kCell);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // Solid wins over the hole test. The hole is columns 3 to 5 from row 1 down, so column
            // 2 and the right part of row 0 are what stays at alpha 0.5.
            const bool solid = x < 2 * kCell, hole = x >= 3 * kCell && y >= kCell;
            t.SetPixel(x, y, {0.2f, 0.3f, 0.4f, solid ? 1.f : hole ? 0.f : 0.5f});
        }
    return t;
}

// Appends one rectangle with its own draw command. Indices are offset by the vertices already in
// the list, so several calls can share one list. The command keeps only the pointer, so the
// texture must outlive the list.
void AddQuad(GuiDrawList& list, const Texture* t, Vec2 a, Vec2 b, Vec2 uvA, Vec2 uvB, Vec4 color) {
    const auto base = static_cast<uint32_t>(list.vertices.size());
    const auto first = static_cast<uint32_t>(list.indices.size());
    list.vertices.push_back({a, uvA, color});
    list.vertices.push_back({{b.x, a.y}, {uvB.x, uvA.y}, color});
    list.vertices.push_back({b, uvB, color});
    list.vertices.push_back({{a.x, b.y}, {uvA.x, uvB.y}, color});
    // Both triangles run from corner a to corner b, which puts opposite corners at the first and
    // third index of the six.
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    list.commands.push_back({t, first, 6});
}

// The three outputs of one cut: a run names a range of `indices`, and those values point into
// `vertices`.
struct Cut {
    std::vector<GuiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<GuiRun> runs;
};

// Gives the same measured cells for whatever texture is asked about, so a list should hold one
// cuttable picture at most. The default of 0 pixels lets a picture of any size be cut.
Cut CutOf(const GuiDrawList& list, const AlphaCells& cells, float minPixels = 0) {
    Cut c;
    CutIntoCells(
        list, [&](const Texture&) { return &cells; }, minPixels, c.vertices, c.indices, c.runs);
    return c;
}

}  // namespace

TEST(GuiCells, ACellIsClearOrSolidOnlyWithTheTexelAFilterReachesRoundIt) {
    const AlphaCells cells = MeasureAlpha(Tube());
    ASSERT_EQ(cells.cols, 6);
    ASSERT_EQ(cells.rows, 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(cells.At(0, row), AlphaCells::kSolid);
        EXPECT_EQ(cells.At(1, row), AlphaCells::kMixed) << "its right edge touches the see-through column";
        EXPECT_EQ(cells.At(3, row), AlphaCells::kMixed);
        // Columns 4 and 5 are empty from row 1 down, but row 1 borders the half see-through row 0,
        // and filtering would pull some of that in. Clear therefore starts at row 2.
        for (int col : {4, 5})
            EXPECT_EQ(cells.At(col, row), row >= 2 ? AlphaCells::kClear : AlphaCells::kMixed);
    }
}

TEST(GuiCells, APictureByItsCellsCoversItsPixelsOnceWithTheirOwnTextureCoordinates) {
    const Texture tube = Tube();
    const AlphaCells cells = MeasureAlpha(tube);
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "upright");
        // Stretched unevenly, off the origin, with a small picture before and after it.
        const Vec2 a{10, 20}, b{650, 260};
        // Mirroring swaps only u: the screen corners stay put while the texture runs from right to
        // left.
        const Vec2 uvA{mirrored ? 1.f : 0.f, 0}, uvB{mirrored ? 0.f : 1.f, 1};
        GuiDrawList list;
        AddQuad(list, nullptr, {0, 0}, {4, 4}, {0, 0}, {1, 1}, {1, 0, 0, 1});
        AddQuad(list, &tube, a, b, uvA, uvB, {1, 1, 1, 1});
        AddQuad(list, nullptr, {0, 0}, {4, 4}, {0, 0}, {1, 1}, {0, 1, 0, 1});
        const Cut cut = CutOf(list, cells);
        // The picture's single command becomes two runs, solid then blended, and the small quads
        // keep their places before and after them.
        ASSERT_EQ(cut.runs.size(), 4u);
        EXPECT_TRUE(cut.runs[0].blend && cut.runs[0].texture == nullptr && cut.runs[0].indexCount == 6);
        EXPECT_TRUE(!cut.runs[1].blend && cut.runs[1].texture == &tube);
        EXPECT_TRUE(cut.runs[2].blend && cut.runs[2].texture == &tube);
        EXPECT_TRUE(cut.runs[3].blend && cut.runs[3].texture == nullptr && cut.runs[3].indexCount == 6);
        for (float py = a.y + 0.5f; py < b.y; py += 2)
            for (float px = a.x + 0.5f; px < b.x; px += 2) {
                const float u = uvA.x + (px - a.x) / (b.x - a.x) * (uvB.x - uvA.x);
                const float v = uvA.y + (py - a.y) / (b.y - a.y) * (uvB.y - uvA.y);
                const float tx = u * static_cast<float>(tube.width()),
                            ty = v * static_cast<float>(tube.height());
                // On a cell boundary rounding decides which neighbour a sample belongs to, so
                // samples within a thousandth of a cell of one are skipped.
                auto onEdge = [](float t) { return std::abs(t / kCell - std::round(t / kCell)) < 1e-3f; };
                if (onEdge(tx) || onEdge(ty)) continue;
                // Upright, the sample at (500.5, 160.5) has u = 490.5 / 640, which is 4.6 cells
                // across, and lies 2.9 cells down: column 4, row 2, clear, so no quad may cover
                // it. Mirrored, the same point falls in column 1, which is mixed and must be
                // covered once. The clamps keep a coordinate that rounds up to the full size in
                // the last cell.
                const AlphaCells::Kind kind = cells.At(std::min(5, static_cast<int>(tx) / kCell),
                                                       std::min(4, static_cast<int>(ty) / kCell));
                int covered = 0;
                for (size_t r = 1; r <= 2; ++r) {
                    const GuiRun& run = cut.runs[r];
                    for (uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 6) {
                        // Relies on each cut quad keeping the index order of AddQuad, so that
                        // these two are opposite corners. Position and texture coordinate can then
                        // be interpolated between them, also when u runs backwards.
                        const GuiVertex &p = cut.vertices[cut.indices[i]],
                                        &q = cut.vertices[cut.indices[i + 2]];
                        // The lower edge counts as inside and the upper one does not, so a sample
                        // on an edge shared by two quads is counted once.
                        if (px < std::min(p.position.x, q.position.x) ||
                            px >= std::max(p.position.x, q.position.x) ||
                            py < std::min(p.position.y, q.position.y) ||
                            py >= std::max(p.position.y, q.position.y))
                            continue;
                        ++covered;
                        EXPECT_NEAR(
                            p.uv.x + (px - p.position.x) / (q.position.x - p.position.x) * (q.uv.x - p.uv.x),
                            u, 1e-5f);
                        EXPECT_NEAR(
                            p.uv.y + (py - p.position.y) / (q.position.y - p.position.y) * (q.uv.y - p.uv.y),
                            v, 1e-5f);
                        EXPECT_EQ(!run.blend, kind == AlphaCells::kSolid) << px << ", " << py;
                    }
                }
                // Exactly one, not at least one: a gap between quads gives 0, and an overlap,
                // which would blend the picture twice, gives 2.
                EXPECT_EQ(covered, kind == AlphaCells::kClear ? 0 : 1) << px << ", " << py;
            }
    }
}

// What cannot be cut, or is not worth it, is drawn as it was: the list's own indices, blended.
TEST(GuiCells, WhatCannotBeCutIsDrawnAsItWas) {
    const Texture tube = Tube();
    const AlphaCells cells = MeasureAlpha(tube);
    // The tiled and mipmapped pictures have the same texels as the tube and are passed the tube's
    // cells, so only the flag can stop the cut. Every cell of the see-through one is mixed, which
    // leaves nothing to gain.
    Texture tiled = Tube(), mipmapped = Tube(), seeThrough(6 * kCell, 5 * kCell, {0, 0, 0, 0.5f});
    tiled.repeat = true;
    mipmapped.mipmaps = true;
    const AlphaCells mostlyMixed = MeasureAlpha(seeThrough);
    struct Case {
        const char* what;
        const Texture* picture;
        const AlphaCells* cells;
        Vec2 a, b;
        float minPixels;
        bool skew;
    };
    // In the first case the quad covers 64 x 64 = 4096 pixels and the limit is 4097, one more than
    // it has. The others use a limit of 0, so size plays no part in them.
    const Case cases[] = {
        {"below the size worth cutting", &tube, &cells, {0, 0}, {64, 64}, 64 * 64 + 1, false},
        {"a tiled picture", &tiled, &cells, {0, 0}, {640, 480}, 0, false},
        {"a picture with smaller copies of itself", &mipmapped, &cells, {0, 0}, {640, 480}, 0, false},
        {"hardly a cell clear or solid", &seeThrough, &mostlyMixed, {0, 0}, {640, 480}, 0, false},
        {"a turned quad", &tube, &cells, {0, 0}, {640, 480}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuiDrawList list;
        AddQuad(list, c.picture, c.a, c.b, {0, 0}, {1, 1}, {1, 1, 1, 1});
        // Moving one corner down by 30 leaves a quad that is no longer an upright rectangle, so it
        // cannot be split along rows and columns of cells.
        if (c.skew) list.vertices[1].position.y += 30;
        const Cut cut = CutOf(list, *c.cells, c.minPixels);
        ASSERT_EQ(cut.runs.size(), 1u);
        EXPECT_TRUE(cut.runs[0].blend);
        EXPECT_EQ(cut.indices, list.indices);
        EXPECT_EQ(cut.vertices.size(), list.vertices.size());
    }
    // In a see-through colour the solid cells blend too; the clear ones are still left out.
    GuiDrawList faded;
    // At a vertex alpha of 0.6 even a solid texel lets the background through. The solid cells
    // then need the same blending as the mixed ones, and both fit in a single run.
    AddQuad(faded, &tube, {0, 0}, {640, 480}, {0, 0}, {1, 1}, {1, 1, 1, 0.6f});
    const Cut cut = CutOf(faded, cells);
    ASSERT_EQ(cut.runs.size(), 1u);
    EXPECT_TRUE(cut.runs[0].blend);
    EXPECT_LT(cut.runs[0].indexCount, 6u * 30) << "fewer quads than cells: runs of a kind are merged";
}
