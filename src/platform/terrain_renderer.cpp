/*
 * Turns a height field into chunks of terrain mesh at several levels of detail. BuildChunks
 * divides the field and records bounds but leaves the mesh slots empty; ChunkMesh fills a slot
 * when it is first asked for and returns the cached mesh after that. LodFor turns a distance into
 * the level to ask for. The setters and Refresh go through BuildChunks, which drops the cache, so
 * a reference from ChunkMesh must not be held across them.
 */
#include <algorithm>
#include <cmath>

#include "platform/render.h"

namespace rl {

TerrainRenderer::TerrainRenderer(const TerrainRenderer& o)
    : Component(o),
      material(o.material),
      chunkQuads(o.chunkQuads),
      maxLod(o.maxLod),
      lodDistance(o.lodDistance),
      field_(o.field_),
      colorFn_(o.colorFn_) {
    // The copy shares the height field but not the chunks or cached meshes, so it has to build its
    // own.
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

void TerrainRenderer::SetBands(std::vector<TerrainBand> bands, Color steepColor, float steepSlopeDeg) {
    std::sort(bands.begin(), bands.end(),
              [](const TerrainBand& a, const TerrainBand& b) { return a.height < b.height; });
    SetColorFunction([bands = std::move(bands), steepColor, steepSlopeDeg](float h, float slope) {
        if (slope > steepSlopeDeg || bands.empty()) return steepColor;
        // Bands are upper limits, and the ascending sort lets the first match win: with limits 2
        // and 5, a height of 3 takes the second colour, and so does 9, which is above both.
        for (const TerrainBand& b : bands)
            if (h <= b.height) return b.color;
        return bands.back().color;
    });
}

// Colours are stored in the mesh vertices, so the cached meshes must go before new ones show. Also
// needed after changing chunkQuads or maxLod, from which the chunks and mesh slots were sized.
void TerrainRenderer::Refresh() {
    BuildChunks();
}

Color TerrainRenderer::ColorAt(float h, float slope) const {
    if (colorFn_) return colorFn_(h, slope);
    // Grass in the valleys, rock on steep ground, snow on the tops.
    const float lo = field_ ? field_->minHeight() : 0, hi = field_ ? field_->maxHeight() : 1;
    const float t = hi > lo ? (h - lo) / (hi - lo) : 0;
    if (slope > 38) return Color::Rgb(118, 110, 100);
    if (t > 0.85f) return Color::Rgb(236, 240, 244);
    if (t > 0.6f) return Color::Rgb(104, 118, 82);
    return Color::Rgb(86, 120, 60);
}

void TerrainRenderer::BuildChunks() {
    chunks_.clear();
    meshes_.clear();
    // The old chunks are already cleared, so a field without one quad or a full square of samples
    // leaves the terrain empty.
    if (!field_ || field_->resolution < 2 ||
        field_->heights.size() <
            static_cast<size_t>(field_->resolution) * static_cast<size_t>(field_->resolution))
        return;
    const int quads = field_->resolution - 1;
    const int size = std::max(1, chunkQuads);
    const float d = field_->spacing();
    for (int z0 = 0; z0 < quads; z0 += size)
        for (int x0 = 0; x0 < quads; x0 += size) {
            // The last chunk of a row may be smaller: 64 quads in chunks of 24 give 24, 24 and 16.
            // ChunkMesh trims again, since a chunk keeps only its longer side.
            const int qx = std::min(size, quads - x0), qz = std::min(size, quads - z0);
            Chunk c{x0, z0, std::max(qx, qz), {}};
            float lo = 1e30f, hi = -1e30f;
            for (int z = z0; z <= z0 + qz; ++z)
                for (int x = x0; x <= x0 + qx; ++x) {
                    const float h = field_->At(x, z);
                    lo = std::min(lo, h);
                    hi = std::max(hi, h);
                }
            // The allowance below matches the skirt at the coarsest level, so one box holds the
            // chunk at every level: with spacing 1 and maxLod 3 it is 8 * 2 + 1 = 17.
            const Vec3& o = field_->origin;
            // The skirt hangs below the lowest sample.
            c.bounds = {{o.x + static_cast<float>(x0) * d,
                         lo - d * static_cast<float>(1 << std::max(0, maxLod)) * 2 - 1,
                         o.z + static_cast<float>(z0) * d},
                        {o.x + static_cast<float>(x0 + qx) * d, hi, o.z + static_cast<float>(z0 + qz) * d}};
            chunks_.push_back(c);
        }
    meshes_.resize(chunks_.size());
    for (auto& v : meshes_) v.resize(static_cast<size_t>(std::max(0, maxLod)) + 1);
}

int TerrainRenderer::LodFor(float distance) const {
    if (distance <= lodDistance || lodDistance <= 0) return 0;
    // Each doubling of the distance adds a level: with lodDistance 50, a distance of 60 gives 1,
    // 100 gives 2 and 200 gives 3.
    const int lod = static_cast<int>(std::floor(std::log2(distance / lodDistance))) + 1;
    return std::clamp(lod, 0, std::max(0, maxLod));
}

namespace {
// Sample offsets along one side of a chunk at a step, always ending on the chunk's edge.
std::vector<int> Offsets(int quads, int step) {
    std::vector<int> out;
    for (int i = 0; i < quads; i += step) out.push_back(i);
    out.push_back(quads);
    return out;
}

// Adds a triangle wound so that it faces along `facing` (clockwise seen from there).
void AddFacing(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vec3 facing) {
    const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // The skirts walk all four edges in ascending order, which winds the triangles outward on only
    // two of them; swapping two corners turns the others round.
    if (glm::dot(n, facing) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}
}  // namespace

const Mesh& TerrainRenderer::ChunkMesh(size_t chunk, int lod) const {
    lod = std::clamp(lod, 0, std::max(0, maxLod));
    auto& slot = meshes_.at(chunk).at(static_cast<size_t>(lod));
    if (slot) return *slot;
    slot = std::make_unique<Mesh>();
    Mesh& m = *slot;
    const Chunk& c = chunks_[chunk];
    const HeightField& f = *field_;
    const int quads = f.resolution - 1;
    // A step never exceeds the chunk, so at level 5 a chunk of 16 quads uses 16, not 32, and
    // becomes one quad.
    const int step = std::min(1 << lod, std::max(1, c.quads));
    const std::vector<int> xs = Offsets(std::min(c.quads, quads - c.x0), step);
    const std::vector<int> zs = Offsets(std::min(c.quads, quads - c.z0), step);
    const float d = f.spacing();
    m.name = "terrain chunk";
    const size_t nx = xs.size(), nz = zs.size();
    for (int oz : zs)
        for (int ox : xs) {
            const int sx = c.x0 + ox, sz = c.z0 + oz;
            const Vec3 p{f.origin.x + static_cast<float>(sx) * d, f.At(sx, sz),
                         f.origin.z + static_cast<float>(sz) * d};
            const Vec3 n = f.NormalAt(p.x, p.z);
            // The normal's y is the cosine of the slope, so 0.5 means 60 degrees. Rounding
            // slightly past 1 would make acos return NaN without the clamp.
            const float slope = std::acos(std::clamp(n.y, -1.f, 1.f)) * math::kRad2Deg;
            const Color col = ColorAt(p.y, slope);
            m.positions.push_back(p);
            m.normals.push_back(n);
            m.colors.push_back({col.r, col.g, col.b, col.a});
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
    const float drop = d * static_cast<float>(step) * 2 + 1;
    auto skirt = [&](auto index, size_t count, Vec3 out) {
        for (size_t i = 0; i + 1 < count; ++i) {
            const uint32_t a = index(i), b = index(i + 1);
            const auto base = static_cast<uint32_t>(m.positions.size());
            for (uint32_t top : {a, b}) {
                m.positions.push_back(m.positions[top] - Vec3(0, drop, 0));
                // The lower vertices repeat the normal and colour of the edge above, so the
                // curtain blends with the ground it hangs from.
                m.normals.push_back(m.normals[top]);
                m.colors.push_back(m.colors[top]);
            }
            AddFacing(m, a, b, base, out);
            AddFacing(m, b, base + 1, base, out);
        }
    };
    skirt([&](size_t i) { return at(i, 0); }, nx, Vec3(0, 0, -1));
    skirt([&](size_t i) { return at(i, nz - 1); }, nx, Vec3(0, 0, 1));
    skirt([&](size_t i) { return at(0, i); }, nz, Vec3(-1, 0, 0));
    skirt([&](size_t i) { return at(nx - 1, i); }, nz, Vec3(1, 0, 0));
    return m;
}

}  // namespace rl
