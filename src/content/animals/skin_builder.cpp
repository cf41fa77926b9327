/*
 * Builds one skinned mesh by appending tubes and rigid pieces to a shared buffer. Pod works out
 * rings and hands them to Loft, and both Loft and Rigid append first and then call Mark, which
 * gives the new vertices their bones and finish. Piece records where each named run of triangles
 * starts. At the end TakePieces must come before Take, because it reads the mesh's index count to
 * close the last run.
 */
#include "content/animals/skin_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/mesh_shapes.h"

namespace rl::content {

// The comparison is strict, so a tie goes to the earlier slot: weights of 0.5 and 0.5 give the
// vertex to Carry's `bone`, not `other`.
size_t CarrierOf(const Mesh& mesh, size_t v) {
    const Vec4 w = mesh.boneWeights[v];
    int k = 0;
    for (int j = 1; j < 4; ++j)
        if (w[j] > w[k]) k = j;
    return static_cast<size_t>(mesh.boneIndices[v][k]);
}

namespace {

Vec4 Indices(Carry c) {
    return {static_cast<float>(c.bone), static_cast<float>(c.other), 0, 0};
}

Vec4 Weights(Carry c) {
    // The clamp keeps the two weights adding up to 1: a share of 0.3 gives 0.7 and 0.3. With the
    // same bone in both slots the first takes it all.
    const float s = c.other == c.bone ? 0.f : std::clamp(c.share, 0.f, 1.f);
    return {1 - s, s, 0, 0};
}

}  // namespace

void SkinBuilder::Loft(std::span<const Ring> rings, int around, const Paint& paint, Finish finish) {
    // Too few rings or sides to enclose anything: the skin is left as it was.
    if (rings.size() < 2 || around < 3) return;
    Mesh tube;
    const size_t n = rings.size();
    std::vector<Carry> carries;
    for (size_t r = 0; r < n; ++r) {
        const Ring& ring = rings[r];
        const float along = static_cast<float>(r) / static_cast<float>(n - 1);
        for (int j = 0; j < around; ++j) {
            const float a = 6.2831853f * static_cast<float>(j) / static_cast<float>(around);
            const float c = std::cos(a), s = std::sin(a);
            // The angle runs from `across` towards `up`, so a positive sine is the upper half and
            // takes `top`, the rest `bottom`. Vertex j of ring r lands at index r * around + j,
            // which the faces below rely on.
            tube.positions.push_back(ring.centre + ring.across * (c * ring.width) +
                                     ring.up * (s * (s > 0 ? ring.top : ring.bottom)));
            tube.colors.push_back(ToVec4(paint(along, s)));
            carries.push_back(ring.carry);
        }
    }
    for (size_t r = 0; r + 1 < n; ++r)
        for (int j = 0; j < around; ++j) {
            const auto at = [&](size_t ring, int k) {
                // The modulo joins the last side back to the first without a doubled vertex, so no
                // seam shows in the normals.
                return static_cast<uint32_t>(ring * around + (k % around));
            };
            const uint32_t a = at(r, j), b = at(r + 1, j), c = at(r + 1, j + 1), d = at(r, j + 1);
            const Vec3 mid = (rings[r].centre + rings[r + 1].centre) * 0.5f;
            // From the tube's centre line to the middle of this quad: the side its two triangles
            // should face.
            const Vec3 out = (tube.positions[a] + tube.positions[c]) * 0.5f - mid;
            AddFacing(tube, a, b, c, out);
            AddFacing(tube, a, c, d, out);
        }
    // Caps: a fan to each end's centre, facing out along the tube.
    for (const bool last : {false, true}) {
        const size_t r = last ? n - 1 : 0;
        const Vec3 out = last ? rings[n - 1].centre - rings[n - 2].centre : rings[0].centre - rings[1].centre;
        const auto centre = static_cast<uint32_t>(tube.positions.size());
        tube.positions.push_back(rings[r].centre);
        tube.colors.push_back(ToVec4(paint(last ? 1.f : 0.f, 0)));
        carries.push_back(rings[r].carry);
        for (int j = 0; j < around; ++j)
            AddFacing(tube, centre, static_cast<uint32_t>(r * around + j),
                      static_cast<uint32_t>(r * around + (j + 1) % around), out);
    }
    tube.RecalculateNormals();
    const size_t from = mesh_.positions.size();
    mesh_.Append(tube);
    // Mark sizes the bone arrays and writes one default carry to the whole tube, so the loop that
    // sets each vertex's own carry has to follow it. `carries` matches the tube's vertices one for
    // one, caps included: 3 rings of 8 give 26.
    Mark(from, {}, finish);
    for (size_t v = 0; v < carries.size(); ++v) {
        mesh_.boneIndices[from + v] = Indices(carries[v]);
        mesh_.boneWeights[from + v] = Weights(carries[v]);
    }
}

void SkinBuilder::Pod(Vec3 from, Vec3 axis, Vec3 across, float length, int stations, int around,
                      const std::function<Vec3(float)>& profile, const std::function<Carry(float)>& carry,
                      const Paint& paint, Finish finish) {
    axis = math::Normalized(axis);
    // Only the part of `across` square to the axis is kept, so it must not be parallel to it. With
    // the axis along +y and `across` along +x, `up` comes out as -z, and that is where `top`
    // reaches.
    across = math::Normalized(across - axis * glm::dot(across, axis));
    const Vec3 up = glm::cross(axis, across);
    std::vector<Ring> rings;
    for (int i = 0; i < stations; ++i) {
        // Needs at least 2 stations, or this divides by zero.
        const float t = static_cast<float>(i) / static_cast<float>(stations - 1);
        const Vec3 size = profile(t);
        rings.push_back({from + axis * (length * t), across, up, size.x, size.y, size.z, carry(t)});
    }
    Loft(rings, around, paint, finish);
}

void SkinBuilder::Rigid(const Mesh& piece, const Mat4& place, int bone, Finish finish) {
    const size_t from = mesh_.positions.size();
    mesh_.Append(piece, place);
    Mark(from, {bone, bone, 0}, finish);
}

void SkinBuilder::Mark(size_t from, Carry carry, Finish finish) {
    const size_t n = mesh_.positions.size();
    // Fills the arrays up to the vertex count; the uvs carry the finish, not texture coordinates.
    mesh_.boneIndices.resize(n, Vec4(0));
    mesh_.boneWeights.resize(n, Vec4(1, 0, 0, 0));
    mesh_.uvs.resize(n, Vec2(0));
    for (size_t v = from; v < n; ++v) {
        mesh_.boneIndices[v] = Indices(carry);
        mesh_.boneWeights[v] = Weights(carry);
        mesh_.uvs[v] = {finish.vary, finish.shine};
    }
}

void SkinBuilder::Piece(std::string name) {
    // A run ends where the next begins: pieces started at 0 and 300 in a skin of 420 indices get
    // 300 and 120. Triangles added before the first call belong to no piece.
    if (!pieces_.empty()) pieces_.back().indexCount = mesh_.indices.size() - pieces_.back().firstIndex;
    pieces_.push_back({std::move(name), mesh_.indices.size(), 0});
}

std::vector<SkinPiece> SkinBuilder::TakePieces() {
    if (!pieces_.empty()) pieces_.back().indexCount = mesh_.indices.size() - pieces_.back().firstIndex;
    return std::move(pieces_);
}

Mesh SkinBuilder::Take() {
    Mesh out = std::move(mesh_);
    mesh_ = Mesh{};
    out.MarkChanged();
    return out;
}

}  // namespace rl::content
