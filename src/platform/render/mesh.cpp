/*
 * Measures, shades and joins meshes kept as parallel per-vertex arrays. Append pads whichever
 * optional arrays either mesh has, so that they stay in step with the positions. Both functions
 * that edit a mesh end by raising its version, which is what makes the renderer upload it again.
 */
#include "platform/render/mesh.h"

#include <algorithm>

namespace rl {

uint64_t Mesh::NextId() {
    // Ids start at 1, so the 0 that renderers' caches start with matches no mesh.
    static uint64_t next = 1;
    return next++;
}

Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    // Starts from a real vertex, not from zero, or a mesh away from the origin would have the
    // origin in its box.
    Bounds b{positions[0], positions[0]};
    for (const Vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Clockwise triangles face the viewer in this engine's left-handed space.
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // n is left unnormalized: its length is twice the triangle's area, so larger triangles
        // pull a shared vertex's normal harder.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex with no triangle, or only ones without area, has a sum near zero that cannot be
    // normalized; it gets straight up.
    for (Vec3& n : normals) n = glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3(0, 1, 0);
    MarkChanged();
}

void Mesh::Append(const Mesh& o, const Mat4& m) {
    // Taken before positions grow: it is both the length to pad this mesh's arrays to and the
    // offset for the new indices.
    const uint32_t base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scale, so m
    // must be invertible.
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    for (const Vec3& p : o.positions) positions.push_back(Vec3(m * Vec4(p, 1)));
    if (!o.normals.empty() || !normals.empty()) {
        normals.resize(base, Vec3(0, 1, 0));
        for (size_t i = 0; i < o.positions.size(); ++i)
            normals.push_back(i < o.normals.size() ? glm::normalize(nm * o.normals[i]) : Vec3(0, 1, 0));
    }
    if (!o.colors.empty() || !colors.empty()) {
        colors.resize(base, Vec4(1));
        for (size_t i = 0; i < o.positions.size(); ++i)
            colors.push_back(i < o.colors.size() ? o.colors[i] : Vec4(1));
    }
    if (!o.uvs.empty() || !uvs.empty()) {
        uvs.resize(base, Vec2(0));
        for (size_t i = 0; i < o.positions.size(); ++i) uvs.push_back(i < o.uvs.size() ? o.uvs[i] : Vec2(0));
    }
    if (!o.boneWeights.empty() || !boneWeights.empty()) {
        boneIndices.resize(base, Vec4(0));
        boneWeights.resize(base, Vec4(1, 0, 0, 0));
        for (size_t i = 0; i < o.positions.size(); ++i) {
            const bool has = i < o.boneWeights.size() && i < o.boneIndices.size();
            boneIndices.push_back(has ? o.boneIndices[i] : Vec4(0));
            boneWeights.push_back(has ? o.boneWeights[i] : Vec4(1, 0, 0, 0));
        }
    }
    // With 10 vertices already here, the other mesh's index 3 becomes 13.
    for (uint32_t i : o.indices) indices.push_back(base + i);
    MarkChanged();
}

}  // namespace rl
