/*
 * Splits a height field into a quadtree of chunks, each drawing its area at its own step between
 * samples, and decides by projected error when a chunk should give way to its children.
 * BuildChunks makes the tree and drops everything derived from the old one; the shared vertex
 * grid, the chunk errors and each chunk's indices are then made on first use. All chunks index the
 * same grid, whose second half is a lowered copy of the first for the skirts that hide gaps
 * between chunks of different detail. Errors are zero until MeasureErrors has run, so it has to
 * come before WantsSplit is asked.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/render.h"

namespace rl {

// Takes over the settings, the field and the colour functions, then builds its own tree, so the
// lazily made grid and indices are not carried over.
TerrainRenderer::TerrainRenderer(const TerrainRenderer& o)
    : Component(o),
      material(o.material),
      chunkQuads(o.chunkQuads),
      pixelError(o.pixelError),
      field_(o.field_),
      colorFn_(o.colorFn_),
      groundFn_(o.groundFn_) {
    BuildChunks();
}

void TerrainRenderer::SetHeightField(std::shared_ptr<const HeightField> field) {
    field_ = std::move(field);
    BuildChunks();
}

// Colours are baked into the grid and count toward chunk errors, so a new function needs a full
// rebuild and not only new vertex colours.
void TerrainRenderer::SetColorFunction(ColorFunction fn) {
    colorFn_ = std::move(fn);
    Refresh();
}

void TerrainRenderer::SetGroundColorFunction(GroundColorFunction fn) {
    groundFn_ = std::move(fn);
    Refresh();
}

void TerrainRenderer::SetBands(std::vector<TerrainBand> bands, Color steepColor, float steepSlopeDeg) {
    // The lookup takes the first band whose height is not below h, which needs ascending order.
    // With bands at 10 and 30, a height of 20 gets the second band, and 50 lies above both and
    // gets the last one.
    std::sort(bands.begin(), bands.end(),
              [](const TerrainBand& a, const TerrainBand& b) { return a.height < b.height; });
    SetColorFunction([bands = std::move(bands), steepColor, steepSlopeDeg](float h, float slope) {
        if (slope > steepSlopeDeg || bands.empty()) return steepColor;
        for (const TerrainBand& b : bands)
            if (h <= b.height) return b.color;
        return bands.back().color;
    });
}

void TerrainRenderer::Refresh() {
    BuildChunks();
}

// A colour function, when set, replaces the built-in palette entirely. The palette measures height
// relative to the field's own range, which BuildChunks stores.
Color TerrainRenderer::ColorAt(float h, float slope) const {
    if (colorFn_) return colorFn_(h, slope);
    // Grass in the valleys, rock on steep ground, snow on the tops.
    const float lo = lowest_, hi = highest_;
    // A flat field has no range to divide by and counts as all valley. In a field from 0 to 100, a
    // height of 70 gives 0.7, which is above 0.6 but short of snow.
    const float t = hi > lo ? (h - lo) / (hi - lo) : 0;
    // Slope is tested before height, so a steep summit stays rock.
    if (slope > 38) return Color::Rgb(118, 110, 100);
    if (t > 0.85f) return Color::Rgb(236, 240, 244);
    if (t > 0.6f) return Color::Rgb(104, 118, 82);
    return Color::Rgb(86, 120, 60);
}

namespace {
// How far a chunk's coarse edge strays from the true heights along it: the gap a neighbour of
// other detail can leave there.
float EdgeError(const HeightField& f, int x0, int z0, int qx, int qz, int step) {
    if (step <= 1) return 0;
    float worst = 0;
    auto along = [&](int sx, int sz, int dx, int dz, int count) {
        for (int i = 0; i < count; ++i) {
            // Finds the coarse segment around sample i. With step 4 and count 10, sample 9 has a =
            // 8 and b = min(12, 10) = 10, so t = 0.5; the last segment is the shorter one.
            const int a = i / step * step, b = std::min(a + step, count);
            const float t = b > a ? static_cast<float>(i - a) / static_cast<float>(b - a) : 0;
            const float coarse =
                math::Lerp(f.At(sx + dx * a, sz + dz * a), f.At(sx + dx * b, sz + dz * b), t);
            worst = std::max(worst, std::abs(coarse - f.At(sx + dx * i, sz + dz * i)));
        }
    };
    along(x0, z0, 1, 0, qx);
    along(x0, z0 + qz, 1, 0, qx);
    along(x0, z0, 0, 1, qz);
    along(x0 + qx, z0, 0, 1, qz);
    return worst;
}
}  // namespace

void TerrainRenderer::BuildChunks() {
    // Old state goes before the field is checked, so a missing or undersized field leaves an empty
    // tree, which Grid and MeasureErrors test for.
    chunks_.clear();
    measured_ = false;
    grid_.reset();
    indices_.clear();
    if (!field_ || field_->resolution < 2 ||
        field_->heights.size() <
            static_cast<size_t>(field_->resolution) * static_cast<size_t>(field_->resolution))
        return;
    lowest_ = field_->minHeight();
    highest_ = field_->maxHeight();
    const int quads = field_->resolution - 1;
    // The root is a power of two so that every halving below it is exact. A field of 129 quads
    // with 64-quad chunks gets a root of 256; the part beyond the field is cut off in BuildNode.
    int root = 1;
    while (root < quads || root < chunkQuads) root *= 2;
    BuildNode(0, 0, root);
    // Neighbours may differ by any number of levels, so every skirt covers the worst edge gap of
    // the whole tree (the depth test hides the part of a skirt that has nothing to cover).
    float worst = 0;
    for (const Chunk& c : chunks_)
        worst = std::max(worst, EdgeError(*field_, c.x0, c.z0, std::min(c.quads, quads - c.x0),
                                          std::min(c.quads, quads - c.z0), c.step));
    for (Chunk& c : chunks_) {
        // One sample spacing and half a unit are added as a margin over the worst gap. The box is
        // lowered to contain the skirt, while surfaceMin keeps the lowest point of the ground
        // itself.
        c.skirt = worst + field_->spacing() + 0.5f;
        c.bounds.min.y = c.surfaceMin - c.skirt;
    }
    // One empty slot per chunk, filled by Indices on first request.
    indices_.resize(chunks_.size());
}

// Comparing each coarse chunk with the samples it covers is costly, so it waits until asked for
// and then runs once per tree.
void TerrainRenderer::MeasureErrors() const {
    if (measured_ || chunks_.empty()) return;
    measured_ = true;
    const Mesh& grid = Grid();
    for (Chunk& c : chunks_) c.error = ChunkError(c, grid);
}

// Adds the node for this square and, below it, its children, and returns its index in chunks_, or
// -1 when the square lies wholly outside the field. A parent always comes before its children, so
// the root is chunk 0.
int TerrainRenderer::BuildNode(int x0, int z0, int quads) {
    const HeightField& f = *field_;
    const int fieldQuads = f.resolution - 1;
    const int qx = std::min(quads, fieldQuads - x0), qz = std::min(quads, fieldQuads - z0);
    if (qx <= 0 || qz <= 0) return -1;
    const int per = std::max(1, chunkQuads);
    const int index = static_cast<int>(chunks_.size());
    // Leaves get step 1 and larger nodes skip samples to keep about the same number of quads: 256
    // quads at 64 per chunk give step 4.
    chunks_.push_back({x0, z0, quads, std::max(1, quads / per), 0, 0, 0, {}, {-1, -1, -1, -1}});
    Bounds b;
    if (quads > per) {
        const int half = quads / 2;
        // The recursive calls append to chunks_ and may move its storage, so the node is addressed
        // by index here and a reference is taken only once they are done.
        int children[4] = {BuildNode(x0, z0, half), BuildNode(x0 + half, z0, half),
                           BuildNode(x0, z0 + half, half), BuildNode(x0 + half, z0 + half, half)};
        bool first = true;
        for (int c : children) {
            if (c < 0) continue;
            const Bounds& cb = chunks_[static_cast<size_t>(c)].bounds;
            // The first child sets the box outright, so the empty default does not take part in
            // the union.
            b = first ? cb : Bounds{glm::min(b.min, cb.min), glm::max(b.max, cb.max)};
            first = false;
        }
        std::copy(std::begin(children), std::end(children), chunks_[static_cast<size_t>(index)].children);
    } else {
        float lo = 1e30f, hi = -1e30f;
        // The far row and column are included, because neighbouring chunks share their edge
        // samples.
        for (int z = z0; z <= z0 + qz; ++z)
            for (int x = x0; x <= x0 + qx; ++x) {
                lo = std::min(lo, f.At(x, z));
                hi = std::max(hi, f.At(x, z));
            }
        const float d = f.spacing();
        b = {
            {f.origin.x + static_cast<float>(x0) * d, lo, f.origin.z + static_cast<float>(z0) * d},
            {f.origin.x + static_cast<float>(x0 + qx) * d, hi, f.origin.z + static_cast<float>(z0 + qz) * d}};
    }
    Chunk& c = chunks_[static_cast<size_t>(index)];
    c.surfaceMin = b.min.y;
    c.bounds = b;
    return index;
}

bool TerrainRenderer::WantsSplit(const Chunk& c, Vec3 eye, float pixelsPerUnit) const {
    const Bounds& b = c.bounds;
    // Distance from the eye to the nearest point of the box; each axis contributes only when the
    // eye is outside on that axis, so inside the box it is 0.
    const float dist = glm::length(glm::max(glm::max(b.min - eye, eye - b.max), Vec3(0)));
    // Compares the error in pixels, error * pixelsPerUnit / dist, with the allowance, multiplied
    // out to avoid the division. An error of 0.5 at 800 pixels per unit and distance 100 covers 4
    // pixels and splits if pixelError is below 4.
    return c.error * pixelsPerUnit > pixelError * std::max(dist, 1e-3f);
}

namespace {
// Sample offsets along one side of a chunk at a step, always ending on the chunk's edge.
std::vector<int> Offsets(int quads, int step) {
    std::vector<int> out;
    for (int i = 0; i < quads; i += step) out.push_back(i);
    out.push_back(quads);
    return out;
}

// A value across one quad of a chunk's grid as its two triangles carry it: corners 00, 10 (along x),
// 01 (along z) and 11, split on the diagonal from 10 to 01.
template <class T>
T OnQuad(T v00, T v10, T v01, T v11, float u, float v) {
    // The diagonal must match the triangles that Indices emits, or the measured error would belong
    // to another surface. For corners 0, 4, 4 and 10 at u = v = 0.75 the second triangle gives 10
    // - 1.5 - 1.5 = 7, where bilinear blending would give 7.125.
    if (u + v <= 1) return v00 + (v10 - v00) * u + (v01 - v00) * v;
    return v11 + (v01 - v11) * (1 - u) + (v10 - v11) * (1 - v);
}
}  // namespace

TerrainRenderer::Sample TerrainRenderer::SampleAt(int x, int z) const {
    const HeightField& f = *field_;
    const float d = f.spacing();
    const Vec3 p{f.origin.x + static_cast<float>(x) * d, f.At(x, z), f.origin.z + static_cast<float>(z) * d};
    const Vec3 n = f.NormalAt(p.x, p.z);
    // Rounding can push n.y just past 1, where acos returns NaN, hence the clamp.
    const float slope = std::acos(std::clamp(n.y, -1.f, 1.f)) * math::kRad2Deg;
    // The ground function sees the whole position and takes precedence over colouring by height
    // and slope.
    return {n, groundFn_ ? groundFn_(p, slope) : ColorAt(p.y, slope)};
}

// Returns the worst deviation of the coarse surface from the full samples, in world units,
// covering height, colour and shading. A chunk that uses every sample has none.
float TerrainRenderer::ChunkError(const Chunk& c, const Mesh& grid) const {
    if (c.step <= 1) return 0;
    const HeightField& f = *field_;
    const int quads = f.resolution - 1;
    const int qx = std::min(c.quads, quads - c.x0), qz = std::min(c.quads, quads - c.z0);
    const std::vector<int> xs = Offsets(qx, c.step), zs = Offsets(qz, c.step);
    // Maps an offset within the chunk to the grid's surface half, which is stored row by row.
    auto vertex = [&](int ox, int oz) {
        return static_cast<size_t>(c.z0 + oz) * static_cast<size_t>(f.resolution) +
               static_cast<size_t>(c.x0 + ox);
    };
    auto height = [&](int ox, int oz) { return f.At(c.x0 + ox, c.z0 + oz); };
    auto colour = [&](int ox, int oz) { return Vec3(grid.colors[vertex(ox, oz)]); };
    auto normal = [&](int ox, int oz) { return grid.normals[vertex(ox, oz)]; };
    float heightError = 0, colourError = 0;
    for (size_t j = 0; j + 1 < zs.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const int xa = xs[i], xb = xs[i + 1], za = zs[j], zb = zs[j + 1];
            // The coarse quad's corners, read once for all the samples it covers.
            const float h00 = height(xa, za), h10 = height(xb, za), h01 = height(xa, zb),
                        h11 = height(xb, zb);
            const Vec3 k00 = colour(xa, za), k10 = colour(xb, za), k01 = colour(xa, zb), k11 = colour(xb, zb);
            const Vec3 n00 = normal(xa, za), n10 = normal(xb, za), n01 = normal(xa, zb), n11 = normal(xb, zb);
            for (int oz = za; oz <= zb; ++oz)
                for (int ox = xa; ox <= xb; ++ox) {
                    const float u = static_cast<float>(ox - xa) / static_cast<float>(xb - xa);
                    const float v = static_cast<float>(oz - za) / static_cast<float>(zb - za);
                    const float h = OnQuad(h00, h10, h01, h11, u, v);
                    heightError = std::max(heightError, std::abs(h - height(ox, oz)));
                    const Vec3 k = OnQuad(k00, k10, k01, k11, u, v);
                    const Vec3 dk = glm::abs(k - colour(ox, oz));
                    const Vec3 n = OnQuad(n00, n10, n01, n11, u, v);
                    // Sunlight on the ground follows the normal: a turn of it lights the colour
                    // about half as much as a change of colour would.
                    const float shade = 0.5f * glm::length(math::Normalized(n) - normal(ox, oz));
                    // The three channels are compared by their largest difference, and the shading
                    // change is added on top.
                    colourError = std::max(colourError, std::max({dk.x, dk.y, dk.z}) + shade);
                }
        }
    // Colour error becomes a length by scaling it with the width of a coarse quad, so one
    // threshold serves both. An error of 0.1 at step 4 and spacing 2 counts as 0.8 units.
    return std::max(heightError, colourError * static_cast<float>(c.step) * f.spacing());
}

const Mesh& TerrainRenderer::Grid() const {
    if (grid_) return *grid_;
    grid_ = std::make_unique<Mesh>();
    Mesh& m = *grid_;
    m.name = "terrain";
    // With no chunks the field may be missing or too small to read, so the mesh stays empty apart
    // from its name.
    if (chunks_.empty()) return m;
    const HeightField& f = *field_;
    const int n = f.resolution;
    const float d = f.spacing();
    const size_t count = static_cast<size_t>(n) * static_cast<size_t>(n);
    m.positions.reserve(2 * count);
    m.normals.reserve(2 * count);
    m.colors.reserve(2 * count);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const Sample s = SampleAt(x, z);
            m.positions.push_back(
                {f.origin.x + static_cast<float>(x) * d, f.At(x, z), f.origin.z + static_cast<float>(z) * d});
            m.normals.push_back(s.normal);
            m.colors.push_back({s.color.r, s.color.g, s.color.b, s.color.a});
        }
    // Every chunk's skirt hangs the same depth (the worst edge gap of the tree).
    const Vec3 drop(0, chunks_.front().skirt, 0);
    // Copy i lands at index i + count, the offset that Indices relies on to find the foot of a
    // skirt.
    for (size_t i = 0; i < count; ++i) {
        m.positions.push_back(m.positions[i] - drop);
        m.normals.push_back(m.normals[i]);
        m.colors.push_back(m.colors[i]);
    }
    return m;
}

// Builds a chunk's index list once and keeps it: first the surface, then the four skirts. Both
// index the vertices of Grid, so chunks own no vertices. An index past the last chunk throws from
// at().
const TerrainRenderer::ChunkIndices& TerrainRenderer::Indices(size_t chunk) const {
    auto& slot = indices_.at(chunk);
    if (slot) return *slot;
    slot = std::make_unique<ChunkIndices>();
    ChunkIndices& out = *slot;
    const Chunk& c = chunks_[chunk];
    const Mesh& grid = Grid();
    const int quads = field_->resolution - 1;
    const std::vector<int> xs = Offsets(std::min(c.quads, quads - c.x0), c.step);
    const std::vector<int> zs = Offsets(std::min(c.quads, quads - c.z0), c.step);
    const auto res = static_cast<uint32_t>(field_->resolution);
    const uint32_t below = res * res;  // from the surface vertex to its skirt copy
    auto at = [&](size_t ix, size_t iz) {
        return static_cast<uint32_t>(c.z0 + zs[iz]) * res + static_cast<uint32_t>(c.x0 + xs[ix]);
    };
    std::vector<uint32_t>& idx = out.indices;
    const size_t nx = xs.size(), nz = zs.size();
    for (size_t iz = 0; iz + 1 < nz; ++iz)
        for (size_t ix = 0; ix + 1 < nx; ++ix) {
            // Clockwise seen from above.
            idx.insert(idx.end(), {at(ix, iz), at(ix, iz + 1), at(ix + 1, iz)});
            // This pair shares the diagonal that OnQuad assumes.
            idx.insert(idx.end(), {at(ix + 1, iz), at(ix, iz + 1), at(ix + 1, iz + 1)});
        }
    // Adds a triangle wound so that it faces along `facing` (clockwise seen from there).
    auto facing = [&](uint32_t a, uint32_t b, uint32_t e, Vec3 out) {
        const Vec3 n =
            glm::cross(grid.positions[b] - grid.positions[a], grid.positions[e] - grid.positions[a]);
        // Swapping two corners reverses the winding, so the skirt code need not care in which
        // direction an edge is walked.
        if (glm::dot(n, out) < 0) std::swap(b, e);
        idx.insert(idx.end(), {a, b, e});
    };
    auto skirt = [&](auto index, size_t count, Vec3 out) {
        for (size_t i = 0; i + 1 < count; ++i) {
            const uint32_t a = index(i), b = index(i + 1);
            // Each edge segment hangs a quad of two triangles between the surface vertices and
            // their lowered copies.
            facing(a, b, a + below, out);
            facing(b, b + below, a + below, out);
        }
    };
    // Side k occupies the indices from edgeStart[k] up to edgeStart[k + 1], in the order -z, +x,
    // +z, -x. A chunk of 2 by 2 quads has 24 surface indices and 12 per side, so the starts are
    // 24, 36, 48, 60 and 72.
    out.surface = static_cast<uint32_t>(idx.size());
    out.edgeStart[0] = out.surface;
    skirt([&](size_t i) { return at(i, 0); }, nx, Vec3(0, 0, -1));
    out.edgeStart[1] = static_cast<uint32_t>(idx.size());
    skirt([&](size_t i) { return at(nx - 1, i); }, nz, Vec3(1, 0, 0));
    out.edgeStart[2] = static_cast<uint32_t>(idx.size());
    skirt([&](size_t i) { return at(i, nz - 1); }, nx, Vec3(0, 0, 1));
    out.edgeStart[3] = static_cast<uint32_t>(idx.size());
    skirt([&](size_t i) { return at(0, i); }, nz, Vec3(-1, 0, 0));
    out.edgeStart[4] = static_cast<uint32_t>(idx.size());
    return out;
}

}  // namespace rl
