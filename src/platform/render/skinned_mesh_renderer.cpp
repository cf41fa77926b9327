/*
 * Resolves bone paths to transforms and works out a rest box per bone from the vertices weighted
 * to it. Both results are cached and rebuilt on the next call once the inputs they were made from
 * differ.
 */
#include <algorithm>

#include "platform/render/render.h"

namespace rl {

// The cache is keyed by owner as well as by paths, so the same paths under another object are
// looked up afresh. An empty path means this object's own transform.
const std::vector<const Transform*>& SkinnedMeshRenderer::boneTransforms() const {
    if (bonesOf_ == &gameObject() && bonesFor_ == bones) return bones_;
    bones_.clear();
    for (const std::string& path : bones)
        bones_.push_back(path.empty() ? &transform() : transform().Find(path));
    bonesOf_ = &gameObject();
    bonesFor_ = bones;
    return bones_;
}

const std::vector<Bounds>& SkinnedMeshRenderer::restBounds() const {
    const uint64_t id = mesh ? mesh->id() : 0, version = mesh ? mesh->version() : 0;
    if (boundsMesh_ == id && boundsVersion_ == version && restBounds_.size() == bones.size())
        return restBounds_;
    restBounds_.assign(bones.size(), Bounds{});
    // A bone's first vertex must replace the default box, because merging with it would stretch
    // the result to the default's corners. Bones with no weighted vertex keep the default.
    std::vector<bool> seen(bones.size(), false);
    if (mesh) {
        const Mesh& m = *mesh;
        const size_t n = std::min({m.positions.size(), m.boneIndices.size(), m.boneWeights.size()});
        for (size_t v = 0; v < n; ++v)
            for (int k = 0; k < 4; ++k) {
                if (m.boneWeights[v][k] <= 0) continue;
                const auto part = static_cast<size_t>(m.boneIndices[v][k]);
                if (part >= bones.size()) continue;
                Bounds& b = restBounds_[part];
                const Vec3 p = m.positions[v];
                b = seen[part] ? Bounds{glm::min(b.min, p), glm::max(b.max, p)} : Bounds{p, p};
                seen[part] = true;
            }
    }
    boundsMesh_ = id;
    boundsVersion_ = version;
    return restBounds_;
}

}  // namespace rl
