/*
 * Measures a picture's alpha in squares of texels and uses the result to rewrite a GUI draw list,
 * so that clear parts are dropped and opaque parts skip blending. MeasureAlpha's result reaches
 * CutIntoCells through the caller's `cellsOf`. CutIntoCells walks the commands in order,
 * recognises quads with AsQuad, splits both axes with Spans and looks up the cell under each
 * piece; what does not qualify keeps its own indices. The list's vertices stay at the front of the
 * output and cut rectangles go behind them, so those old indices remain valid.
 */
#include "platform/gl/gui_cells.h"

#include <algorithm>
#include <cmath>

namespace rl::gl {

// Two passes: texel rows are first reduced to a least and most alpha per cell column, then those
// rows are folded into cell rows. With no pixels `kinds` stays empty, which CutIntoCells takes as
// a reason to draw the picture whole.
AlphaCells MeasureAlpha(const Texture& picture) {
    constexpr int kSize = AlphaCells::kSize;
    AlphaCells cells;
    cells.version = picture.version();
    const int w = picture.width(), h = picture.height();
    const uint8_t* rgba = picture.data();
    if (w <= 0 || h <= 0 || !rgba) return cells;
    // Rounded up, so a partial cell at the far edge counts: 40 texels give (40 + 15) / 16 = 3
    // columns, the last one 8 wide.
    cells.cols = (w + kSize - 1) / kSize;
    cells.rows = (h + kSize - 1) / kSize;
    // The least and most alpha of each texel row over each cell's columns and the one each side.
    const auto cols = static_cast<size_t>(cells.cols);
    std::vector<uint8_t> least(cols * static_cast<size_t>(h)), most(least.size());
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < cells.cols; ++c) {
            uint8_t lo = 255, hi = 0;
            // Cell 1 of a wide picture reads columns 15 to 32: its own 16 to 31 and one on either
            // side.
            for (int x = std::max(0, c * kSize - 1); x < std::min(w, (c + 1) * kSize + 1); ++x) {
                const uint8_t a =
                    rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3];
                lo = std::min(lo, a);
                hi = std::max(hi, a);
            }
            least[static_cast<size_t>(y) * cols + static_cast<size_t>(c)] = lo;
            most[static_cast<size_t>(y) * cols + static_cast<size_t>(c)] = hi;
        }
    cells.kinds.resize(cols * static_cast<size_t>(cells.rows));
    for (int r = 0; r < cells.rows; ++r)
        for (int c = 0; c < cells.cols; ++c) {
            uint8_t lo = 255, hi = 0;
            for (int y = std::max(0, r * kSize - 1); y < std::min(h, (r + 1) * kSize + 1); ++y) {
                lo = std::min(lo, least[static_cast<size_t>(y) * cols + static_cast<size_t>(c)]);
                hi = std::max(hi, most[static_cast<size_t>(y) * cols + static_cast<size_t>(c)]);
            }
            // Because the range takes in the margin, an opaque cell beside a see-through texel
            // becomes mixed; drawn unblended, its filtered edge would lose that transparency.
            cells.kinds[static_cast<size_t>(r) * cols + static_cast<size_t>(c)] = hi == 0 ? AlphaCells::kClear
                                                                                  : lo == 255
                                                                                      ? AlphaCells::kSolid
                                                                                      : AlphaCells::kMixed;
        }
    return cells;
}

namespace {

// An upright quad: corners at x[0] < x[1], y[0] < y[1], texture coordinate u[i] along x[i] and v[i]
// along y[i], in one colour.
struct Quad {
    float x[2], y[2], u[2], v[2];
    Vec4 color;
};

// Whether six indices draw one upright quad as two triangles meeting on its diagonal.
bool AsQuad(const std::vector<GuiVertex>& vertices, const uint32_t* index, Quad& q) {
    for (int i = 0; i < 6; ++i)
        if (index[i] >= vertices.size()) return false;
    // A triangle that repeats an index has no area and cannot cover its half.
    for (int t = 0; t < 6; t += 3)
        if (index[t] == index[t + 1] || index[t + 1] == index[t + 2] || index[t] == index[t + 2])
            return false;
    const GuiVertex& first = vertices[index[0]];
    q.x[0] = q.x[1] = first.position.x;
    q.y[0] = q.y[1] = first.position.y;
    for (int i = 1; i < 6; ++i) {
        const Vec2 p = vertices[index[i]].position;
        q.x[0] = std::min(q.x[0], p.x), q.x[1] = std::max(q.x[1], p.x);
        q.y[0] = std::min(q.y[0], p.y), q.y[1] = std::max(q.y[1], p.y);
    }
    // Negated so that a NaN bound fails too, along with an empty width or height.
    if (!(q.x[0] < q.x[1] && q.y[0] < q.y[1])) return false;
    q.color = first.color;
    bool corner[2][2] = {}, uSet[2] = {}, vSet[2] = {};
    int corners = 0;
    for (int i = 0; i < 6; ++i) {
        const GuiVertex& g = vertices[index[i]];
        // Exact comparison works because the bounds were copied from these same positions. A
        // vertex on neither bound, as in a turned quad, gives -1.
        const int ix = g.position.x == q.x[0] ? 0 : g.position.x == q.x[1] ? 1 : -1;
        const int iy = g.position.y == q.y[0] ? 0 : g.position.y == q.y[1] ? 1 : -1;
        if (ix < 0 || iy < 0 || g.color != q.color) return false;
        // u may depend on x alone and v on y alone: a picture turned by 90 degrees is refused, a
        // mirrored one passes.
        if ((uSet[ix] && q.u[ix] != g.uv.x) || (vSet[iy] && q.v[iy] != g.uv.y)) return false;
        q.u[ix] = g.uv.x, q.v[iy] = g.uv.y, uSet[ix] = vSet[iy] = true;
        if (!corner[ix][iy]) ++corners;
        corner[ix][iy] = true;
    }
    // Four corners, and the triangles' two shared corners are opposite ones: together they tile it.
    int shared = 0;
    Vec2 a{}, b{};
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (vertices[index[i]].position == vertices[index[j]].position)
                (shared++ ? b : a) = vertices[index[i]].position;
    if (corners != 4 || shared != 2 || a.x == b.x || a.y == b.y) return false;
    for (float t : {q.u[0], q.u[1], q.v[0], q.v[1]})
        if (!(t >= 0 && t <= 1)) return false;
    return q.u[0] != q.u[1] && q.v[0] != q.v[1];
}

// The screen edges of the quad's cells along one axis (from `lo` to `hi` on the screen, `t0` to `t1`
// in texture coordinates over `texels`), each span's cell, and the texture coordinate at each edge.
void Spans(float lo, float hi, float t0, float t1, int texels, std::vector<float>& at,
           std::vector<float>& tex, std::vector<int>& cell) {
    // Leaves one more edge than cells. For a screen span of 0 to 80, coordinates 0 to 1 and 40
    // texels, the cuts fall at texels 16 and 32: `at` is 0, 32, 64, 80, `tex` is 0, 0.4, 0.8, 1
    // and `cell` is 0, 1, 2.
    at.assign(1, lo);
    tex.assign(1, t0);
    cell.clear();
    const float from = t0 * static_cast<float>(texels), to = t1 * static_cast<float>(texels);
    // Negative for a mirrored picture, which is walked from its high cells to its low ones while
    // the screen position still grows.
    const float step = from < to ? AlphaCells::kSize : -AlphaCells::kSize;
    // The first cell edge past `from`, walking towards `to`.
    float edge = from < to ? (std::floor(from / AlphaCells::kSize) + 1) * AlphaCells::kSize
                           : (std::ceil(from / AlphaCells::kSize) - 1) * AlphaCells::kSize;
    float previous = from;
    const int last = (texels - 1) / AlphaCells::kSize;
    auto close = [&](float end, float screen, float coordinate) {
        // Looked up at the span's middle, since its ends lie on borders between cells where
        // rounding could pick the wrong one.
        const float middle = (previous + end) / 2;
        cell.push_back(std::clamp(static_cast<int>(std::floor(middle / AlphaCells::kSize)), 0, last));
        at.push_back(screen);
        tex.push_back(coordinate);
        previous = end;
    };
    for (; from < to ? edge < to : edge > to; edge += step)
        close(edge, lo + (edge - from) / (to - from) * (hi - lo), edge / static_cast<float>(texels));
    // Ends on `hi` and `t1` as given, so the cut quad stops exactly where the uncut one did.
    close(to, hi, t1);
}

}  // namespace

void CutIntoCells(const GuiDrawList& list, const std::function<const AlphaCells*(const Texture&)>& cellsOf,
                  float minPixels, std::vector<GuiVertex>& vertices, std::vector<uint32_t>& indices,
                  std::vector<GuiRun>& runs) {
    vertices = list.vertices;
    indices.clear();
    runs.clear();
    // Extends the last run when picture and blending match, so neighbouring quads share a draw.
    // Runs keep the order of the calls, which overlapping blended pictures depend on.
    auto emit = [&](const Texture* texture, bool blend, const uint32_t* index, size_t count) {
        const auto first = static_cast<uint32_t>(indices.size());
        indices.insert(indices.end(), index, index + count);
        GuiRun* last = runs.empty() ? nullptr : &runs.back();
        if (last && last->texture == texture && last->blend == blend &&
            last->firstIndex + last->indexCount == first)
            last->indexCount += static_cast<uint32_t>(count);
        else
            runs.push_back({texture, first, static_cast<uint32_t>(count), blend});
    };
    std::vector<float> xs, us, ys, vs;
    std::vector<int> cols, rows;
    std::vector<uint32_t> solid, mixed;
    // Gathers into `solid` or `mixed` instead of emitting at once, so a cut quad needs at most two
    // runs.
    auto rect = [&](std::vector<uint32_t>& into, float x0, float x1, float u0, float u1, float y0, float y1,
                    float v0, float v1, Vec4 color) {
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({{x0, y0}, {u0, v0}, color});
        vertices.push_back({{x1, y0}, {u1, v0}, color});
        vertices.push_back({{x1, y1}, {u1, v1}, color});
        vertices.push_back({{x0, y1}, {u0, v1}, color});
        into.insert(into.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    for (const GuiDrawCmd& cmd : list.commands) {
        if (!cmd.indexCount || cmd.firstIndex + cmd.indexCount > list.indices.size()) continue;
        const uint32_t* index = list.indices.data() + cmd.firstIndex;
        const Texture* t = cmd.texture;
        // A repeating picture may use coordinates outside 0 to 1, and a mipmap averages texels
        // from beyond the one-texel margin, so neither can rely on the measured cells.
        const AlphaCells* cells =
            t && t->data() && !t->repeat && !t->mipmaps && cmd.indexCount % 6 == 0 ? cellsOf(*t) : nullptr;
        if (!cells || cells->kinds.empty()) {
            emit(t, true, index, cmd.indexCount);
            continue;
        }
        for (uint32_t i = 0; i < cmd.indexCount; i += 6) {
            Quad q;
            if (!AsQuad(list.vertices, index + i, q) || (q.x[1] - q.x[0]) * (q.y[1] - q.y[0]) < minPixels) {
                emit(t, true, index + i, 6);
                continue;
            }
            Spans(q.x[0], q.x[1], q.u[0], q.u[1], t->width(), xs, us, cols);
            Spans(q.y[0], q.y[1], q.v[0], q.v[1], t->height(), ys, vs, rows);
            size_t plain = 0;
            for (int r : rows)
                for (int c : cols) plain += cells->At(c, r) != AlphaCells::kMixed;
            // With 3 rows of 4 spans, 3 plain cells give 12 < 12, which is false, so the quad is
            // cut; 2 give 8 < 12 and it is drawn whole.
            if (plain * 4 < rows.size() * cols.size()) {
                emit(t, true, index + i, 6);
                continue;
            }
            // A see-through colour makes a solid cell blend too; a clear one stays clear.
            const bool opaque = q.color.w >= 1;
            solid.clear();
            mixed.clear();
            for (size_t r = 0; r < rows.size(); ++r)
                for (size_t c = 0; c < cols.size();) {
                    const AlphaCells::Kind kind = cells->At(cols[c], rows[r]);
                    // Neighbours of one kind are joined: clear, solid, solid, solid, mixed makes
                    // two rectangles, the first three cells wide, and nothing for the clear cell.
                    size_t end = c + 1;
                    while (end < cols.size() && cells->At(cols[end], rows[r]) == kind) ++end;
                    if (kind != AlphaCells::kClear)
                        rect(kind == AlphaCells::kSolid && opaque ? solid : mixed, xs[c], xs[end], us[c],
                             us[end], ys[r], ys[r + 1], vs[r], vs[r + 1], q.color);
                    c = end;
                }
            // Rectangles of one quad do not overlap, so drawing the solid ones first leaves the
            // picture the same and changes blending once.
            if (!solid.empty()) emit(t, false, solid.data(), solid.size());
            if (!mixed.empty()) emit(t, true, mixed.data(), mixed.size());
        }
    }
}

}  // namespace rl::gl
