#include <algorithm>
#include <cmath>

#include "platform/render/render.h"

namespace rl {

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

void TerrainRenderer::SetColorFunction(ColorFunction fn) {
    colorFn_ = std::move(fn);
    Refresh();
}

void TerrainRenderer::SetGroundColorFunction(GroundColorFunction fn) {
    groundFn_ = std::move(fn);
    Refresh();
}

void TerrainRenderer::SetBands(std::vector<TerrainBand> bands, Color steepColor, float steepSlopeDeg) {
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

Color TerrainRenderer::ColorAt(float h, float slope) const {
    if (colorFn_) return colorFn_(h, slope);
    // Grass in the valleys, rock on steep ground, snow on the tops.
    const float lo = lowest_, hi = highest_;
    const float t = hi > lo ? (h - lo) / (hi - lo) : 0;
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
    chunks_.clear();
    measured_ = false;
    meshes_.clear();
    layouts_.clear();
    if (!field_ || field_->resolution < 2 ||
        field_->heights.size() <
            static_cast<size_t>(field_->resolution) * static_cast<size_t>(field_->resolution))
        return;
    lowest_ = field_->minHeight();
    highest_ = field_->maxHeight();
    const int quads = field_->resolution - 1;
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
        c.skirt = worst + field_->spacing() + 0.5f;
        c.bounds.min.y = c.surfaceMin - c.skirt;
    }
    measured_ = false;
    meshes_.resize(chunks_.size());
    layouts_.assign(chunks_.size(), ChunkLayout{});
}

void TerrainRenderer::MeasureErrors() const {
    if (measured_ || chunks_.empty()) return;
    measured_ = true;
    std::vector<Sample> samples;
    samples.reserve(static_cast<size_t>(field_->resolution) * static_cast<size_t>(field_->resolution));
    for (int z = 0; z < field_->resolution; ++z)
        for (int x = 0; x < field_->resolution; ++x) samples.push_back(SampleAt(x, z));
    for (Chunk& c : chunks_) c.error = ChunkError(c, samples);
}

int TerrainRenderer::BuildNode(int x0, int z0, int quads) {
    const HeightField& f = *field_;
    const int fieldQuads = f.resolution - 1;
    const int qx = std::min(quads, fieldQuads - x0), qz = std::min(quads, fieldQuads - z0);
    if (qx <= 0 || qz <= 0) return -1;
    const int per = std::max(1, chunkQuads);
    const int index = static_cast<int>(chunks_.size());
    chunks_.push_back({x0, z0, quads, std::max(1, quads / per), 0, 0, 0, {}, {-1, -1, -1, -1}});
    Bounds b;
    if (quads > per) {
        const int half = quads / 2;
        int children[4] = {BuildNode(x0, z0, half), BuildNode(x0 + half, z0, half),
                           BuildNode(x0, z0 + half, half), BuildNode(x0 + half, z0 + half, half)};
        bool first = true;
        for (int c : children) {
            if (c < 0) continue;
            const Bounds& cb = chunks_[static_cast<size_t>(c)].bounds;
            b = first ? cb : Bounds{glm::min(b.min, cb.min), glm::max(b.max, cb.max)};
            first = false;
        }
        std::copy(std::begin(children), std::end(children), chunks_[static_cast<size_t>(index)].children);
    } else {
        float lo = 1e30f, hi = -1e30f;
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
    const float dist = glm::length(glm::max(glm::max(b.min - eye, eye - b.max), Vec3(0)));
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
    if (u + v <= 1) return v00 + (v10 - v00) * u + (v01 - v00) * v;
    return v11 + (v01 - v11) * (1 - u) + (v10 - v11) * (1 - v);
}
}  // namespace

TerrainRenderer::Sample TerrainRenderer::SampleAt(int x, int z) const {
    const HeightField& f = *field_;
    const float d = f.spacing();
    const Vec3 p{f.origin.x + static_cast<float>(x) * d, f.At(x, z), f.origin.z + static_cast<float>(z) * d};
    const Vec3 n = f.NormalAt(p.x, p.z);
    const float slope = std::acos(std::clamp(n.y, -1.f, 1.f)) * math::kRad2Deg;
    return {n, groundFn_ ? groundFn_(p, slope) : ColorAt(p.y, slope)};
}

float TerrainRenderer::ChunkError(const Chunk& c, const std::vector<Sample>& samples) const {
    if (c.step <= 1) return 0;
    const HeightField& f = *field_;
    const int quads = f.resolution - 1;
    const int qx = std::min(c.quads, quads - c.x0), qz = std::min(c.quads, quads - c.z0);
    const std::vector<int> xs = Offsets(qx, c.step), zs = Offsets(qz, c.step);
    auto sample = [&](int ox, int oz) -> const Sample& {
        return samples[static_cast<size_t>(c.z0 + oz) * static_cast<size_t>(f.resolution) +
                       static_cast<size_t>(c.x0 + ox)];
    };
    auto height = [&](int ox, int oz) { return f.At(c.x0 + ox, c.z0 + oz); };
    auto colour = [&](int ox, int oz) {
        const Color k = sample(ox, oz).color;
        return Vec3(k.r, k.g, k.b);
    };
    auto normal = [&](int ox, int oz) { return sample(ox, oz).normal; };
    float heightError = 0, colourError = 0;
    for (size_t j = 0; j + 1 < zs.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const int xa = xs[i], xb = xs[i + 1], za = zs[j], zb = zs[j + 1];
            for (int oz = za; oz <= zb; ++oz)
                for (int ox = xa; ox <= xb; ++ox) {
                    const float u = static_cast<float>(ox - xa) / static_cast<float>(xb - xa);
                    const float v = static_cast<float>(oz - za) / static_cast<float>(zb - za);
                    const float h =
                        OnQuad(height(xa, za), height(xb, za), height(xa, zb), height(xb, zb), u, v);
                    heightError = std::max(heightError, std::abs(h - height(ox, oz)));
                    const Vec3 k =
                        OnQuad(colour(xa, za), colour(xb, za), colour(xa, zb), colour(xb, zb), u, v);
                    const Vec3 dk = glm::abs(k - colour(ox, oz));
                    const Vec3 n =
                        OnQuad(normal(xa, za), normal(xb, za), normal(xa, zb), normal(xb, zb), u, v);
                    // Sunlight on the ground follows the normal: a turn of it lights the colour
                    // about half as much as a change of colour would.
                    const float shade = 0.5f * glm::length(math::Normalized(n) - normal(ox, oz));
                    colourError = std::max(colourError, std::max({dk.x, dk.y, dk.z}) + shade);
                }
        }
    return std::max(heightError, colourError * static_cast<float>(c.step) * f.spacing());
}

namespace {

// Adds a triangle wound so that it faces along `facing` (clockwise seen from there).
void AddFacing(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vec3 facing) {
    const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(n, facing) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}
}  // namespace

const TerrainRenderer::ChunkLayout& TerrainRenderer::Layout(size_t chunk) const {
    ChunkMesh(chunk);
    return layouts_.at(chunk);
}

const Mesh& TerrainRenderer::ChunkMesh(size_t chunk) const {
    auto& slot = meshes_.at(chunk);
    if (slot) return *slot;
    slot = std::make_unique<Mesh>();
    Mesh& m = *slot;
    const Chunk& c = chunks_[chunk];
    const HeightField& f = *field_;
    const int quads = f.resolution - 1;
    const int step = c.step;
    const std::vector<int> xs = Offsets(std::min(c.quads, quads - c.x0), step);
    const std::vector<int> zs = Offsets(std::min(c.quads, quads - c.z0), step);
    const float d = f.spacing();
    m.name = "terrain chunk";
    const size_t nx = xs.size(), nz = zs.size();
    for (int oz : zs)
        for (int ox : xs) {
            const int sx = c.x0 + ox, sz = c.z0 + oz;
            const Sample s = SampleAt(sx, sz);
            m.positions.push_back({f.origin.x + static_cast<float>(sx) * d, f.At(sx, sz),
                                   f.origin.z + static_cast<float>(sz) * d});
            m.normals.push_back(s.normal);
            m.colors.push_back({s.color.r, s.color.g, s.color.b, s.color.a});
        }
    auto at = [nx](size_t ix, size_t iz) { return static_cast<uint32_t>(iz * nx + ix); };
    for (size_t iz = 0; iz + 1 < nz; ++iz)
        for (size_t ix = 0; ix + 1 < nx; ++ix) {
            // Clockwise seen from above.
            m.indices.insert(m.indices.end(), {at(ix, iz), at(ix, iz + 1), at(ix + 1, iz)});
            m.indices.insert(m.indices.end(), {at(ix + 1, iz), at(ix, iz + 1), at(ix + 1, iz + 1)});
        }
    // Skirts: a curtain down from every edge, facing out, covers the gap to a neighbour whose
    // coarser edge runs above or below this one.
    const float drop = c.skirt;
    auto skirt = [&](auto index, size_t count, Vec3 out) {
        for (size_t i = 0; i + 1 < count; ++i) {
            const uint32_t a = index(i), b = index(i + 1);
            const auto base = static_cast<uint32_t>(m.positions.size());
            for (uint32_t top : {a, b}) {
                m.positions.push_back(m.positions[top] - Vec3(0, drop, 0));
                m.normals.push_back(m.normals[top]);
                m.colors.push_back(m.colors[top]);
            }
            AddFacing(m, a, b, base, out);
            AddFacing(m, b, base + 1, base, out);
        }
    };
    // South, east, north, west, then south, east and north again: any run of neighbouring edges
    // is one range of indices.
    ChunkLayout& layout = layouts_.at(chunk);
    layout.surface = static_cast<uint32_t>(m.indices.size());
    for (int k = 0; k < 7; ++k) {
        layout.edgeStart[k] = static_cast<uint32_t>(m.indices.size());
        switch (k % 4) {
            case 0:
                skirt([&](size_t i) { return at(i, 0); }, nx, Vec3(0, 0, -1));
                break;
            case 1:
                skirt([&](size_t i) { return at(nx - 1, i); }, nz, Vec3(1, 0, 0));
                break;
            case 2:
                skirt([&](size_t i) { return at(i, nz - 1); }, nx, Vec3(0, 0, 1));
                break;
            case 3:
                skirt([&](size_t i) { return at(0, i); }, nz, Vec3(-1, 0, 0));
                break;
        }
    }
    layout.edgeStart[7] = static_cast<uint32_t>(m.indices.size());
    return m;
}

}  // namespace rl
