#pragma once
// Geometry in memory. Content code builds meshes (terrain, trees, animals, rifles); the renderer
// uploads a mesh when it first draws it and again whenever `version` changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace rl {

struct Bounds {
    Vec3 min{0}, max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
};

class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;      // empty: the renderer shades flat
    std::vector<Vec4> colors;       // per-vertex RGBA; empty: white
    std::vector<Vec2> uvs;          // empty: no texture coordinates
    std::vector<uint32_t> indices;  // triangles
    // For a mesh moved by a model's parts (SkinnedMeshRenderer): per vertex the indices of up to four
    // parts and the weight of each (weights sum to 1; a rigid part is one index at weight 1). Empty
    // for any other mesh.
    std::vector<Vec4> boneIndices;
    std::vector<Vec4> boneWeights;

    size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;
    void RecalculateNormals();
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }

    // Appends `other` moved by `m` (normals rotated with it).
    void Append(const Mesh& other, const Mat4& m = Mat4(1));

private:
    uint64_t version_ = 1;
    uint64_t id_ = NextId();
    static uint64_t NextId();
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace rl
