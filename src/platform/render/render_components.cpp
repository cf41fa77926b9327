/*
 * Caches the derived geometry that culling needs from mesh and instanced renderers, and holds the
 * named settings of sky materials and image effects. The cached getters compare mesh ids and
 * versions with those of their last computation and redo the work when one differs. They return
 * references to the component's own storage, so a later call may rewrite what an earlier one
 * handed out. The settings are maps from name to value: a name that was not set reads as a
 * fallback, which for an effect comes first from a table of defaults per shader.
 */
#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/render/render.h"

namespace rl {

const Bounds& MeshRenderer::localBounds() const {
    // The id catches a swapped mesh, the version a change within the same one. With no mesh the
    // last box is returned as it stands.
    if (mesh && (boundsMesh_ != mesh->id() || boundsVersion_ != mesh->version())) {
        bounds_ = mesh->bounds();
        boundsMesh_ = mesh->id();
        boundsVersion_ = mesh->version();
    }
    return bounds_;
}

const std::vector<MeshRenderer::Piece>& MeshRenderer::pieces() const {
    if (!mesh) {
        pieces_.clear();
        return pieces_;
    }
    // The key is stored before the mesh proves big enough to split, so a small mesh's empty list
    // is cached too.
    if (piecesMesh_ == mesh->id() && piecesVersion_ == mesh->version()) return pieces_;
    piecesMesh_ = mesh->id();
    piecesVersion_ = mesh->version();
    pieces_.clear();
    const auto count = static_cast<uint32_t>(mesh->indices.size());
    const uint32_t run = kPieceTriangles * 3;
    // Below two full runs a split gains little. The empty list tells PlanFrame to draw the mesh
    // whole.
    if (count < 2 * run) return pieces_;
    for (uint32_t first = 0; first < count; first += run) {
        // Rounds down to whole triangles. With runs of 12 indices, 26 indices give pieces of 12
        // and 12; the last 2 make no triangle, and the empty piece is not kept.
        Piece p{first, std::min(run, count - first) / 3 * 3, {}};
        const Vec3 v0 = mesh->positions[mesh->indices[first]];
        p.bounds = {v0, v0};
        for (uint32_t k = first; k < first + p.indexCount; ++k) {
            const Vec3 v = mesh->positions[mesh->indices[k]];
            p.bounds = {glm::min(p.bounds.min, v), glm::max(p.bounds.max, v)};
        }
        if (p.indexCount) pieces_.push_back(p);
    }
    return pieces_;
}

const InstancedRenderer::WorldCopies& InstancedRenderer::worldCopies() const {
    const uint64_t meshId = mesh ? mesh->id() : 0, meshVersion = mesh ? mesh->version() : 0;
    const uint64_t farId = farMesh ? farMesh->id() : 0, farVersion = farMesh ? farMesh->version() : 0;
    const Mat4 obj = transform().localToWorldMatrix();
    // The version, the count and the object's matrix must all match. A placement edited in place
    // is noticed only if version_ moves with it.
    if (worldVersion_ == version_ && worldMesh_ == meshId && worldMeshVersion_ == meshVersion &&
        worldFarMesh_ == farId && worldFarMeshVersion_ == farVersion && worldCount_ == instances.size() &&
        worldOf_ == obj)
        return world_;
    Bounds b = mesh ? mesh->bounds() : Bounds{};
    // One sphere serves both meshes, so the box has to enclose the far copy as well: culling
    // happens before the planner picks between them.
    if (farMesh) {
        const Bounds f = farMesh->bounds();
        b.min = glm::min(b.min, f.min);
        b.max = glm::max(b.max, f.max);
    }
    const float localRadius = glm::length(b.extents());
    auto maxScale = [](const Mat4& m) {
        return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
    };
    const float objScale = maxScale(obj);
    world_.placements.clear();
    world_.spheres.clear();
    world_.placements.reserve(instances.size());
    world_.spheres.reserve(instances.size());
    for (const Mat4& m : instances) {
        const Vec3 local = Vec3(m * Vec4(b.center(), 1));
        world_.placements.push_back(obj * m);
        // The longest matrix column stands for the scale, so an uneven scale still gets a big
        // enough sphere. Half extents of (1, 2, 2) give a radius of 3; a copy scaled by 2 under an
        // object scaled by 1.5 gets 9.
        world_.spheres.push_back({Vec3(obj * Vec4(local, 1)), localRadius * maxScale(m) * objScale});
    }
    worldVersion_ = version_;
    worldMesh_ = meshId;
    worldMeshVersion_ = meshVersion;
    worldFarMesh_ = farId;
    worldFarMeshVersion_ = farVersion;
    worldCount_ = instances.size();
    worldOf_ = obj;
    return world_;
}

SkyMaterial SkyMaterial::Day() {
    SkyMaterial s;
    s.SetColor("_Tint", {1, 1, 1, 1});
    s.SetColor("_SkyColor", Color::Rgb(74, 128, 204));
    s.SetColor("_HorizonColor", Color::Rgb(190, 212, 230));
    s.SetColor("_GroundColor", Color::Rgb(120, 128, 118));
    s.SetColor("_SunColor", Color::Rgb(255, 246, 220));
    s.SetFloat("_SunSize", 2.5f);
    s.SetFloat("_Stars", 0);
    s.SetFloat("_Exposure", 1);
    return s;
}

SkyMaterial SkyMaterial::Night() {
    SkyMaterial s;
    s.night = true;
    s.sunDirection = math::Normalized(Vec3(-0.4f, 0.45f, 0.7f));  // the moon
    s.SetColor("_Tint", {1, 1, 1, 1});
    s.SetColor("_SkyColor", Color::Rgb(4, 6, 16));
    s.SetColor("_HorizonColor", Color::Rgb(22, 28, 46));
    s.SetColor("_GroundColor", Color::Rgb(10, 12, 14));
    s.SetColor("_SunColor", Color::Rgb(200, 210, 235));
    s.SetFloat("_SunSize", 1.2f);
    s.SetFloat("_Stars", 0.6f);
    s.SetFloat("_Exposure", 1);
    return s;
}

void SkyMaterial::SetColor(std::string_view name, Color c) {
    colors_.insert_or_assign(std::string(name), c);
}
// A missing name gives a default Color, which looks the same as that colour being set; HasColor
// tells the two apart.
Color SkyMaterial::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color{} : it->second;
}
bool SkyMaterial::HasColor(std::string_view name) const {
    return colors_.contains(name);
}
void SkyMaterial::SetFloat(std::string_view name, float v) {
    floats_.insert_or_assign(std::string(name), v);
}
float SkyMaterial::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

namespace {
// The array has a fixed three slots, so an effect with fewer settings fills up with empty names,
// which GetFloat passes over.
struct EffectInfo {
    std::string_view name;
    std::array<std::pair<std::string_view, float>, 3> defaults;
};
// Defaults give a usable look before a script sets anything.
constexpr std::array<EffectInfo, 2> kEffects{{
    {"Image Effects/Night Vision", {{{"lum", 2.5f}, {"noiseFactor", 0.15f}, {"time", 0.f}}}},
    {"Image Effects/Grayscale", {{{"amount", 1.f}, {"", 0.f}, {"", 0.f}}}},
}};
const EffectInfo* FindEffect(std::string_view name) {
    for (const auto& e : kEffects)
        if (e.name == name) return &e;
    return nullptr;
}
}  // namespace

bool ImageEffect::Known(std::string_view shaderName) {
    return FindEffect(shaderName) != nullptr;
}

void ImageEffect::SetFloat(std::string_view name, float v) {
    floats_.insert_or_assign(std::string(name), v);
}

float ImageEffect::GetFloat(std::string_view name) const {
    // A value set by a script wins over the table. The table is looked up by the current shader at
    // each read, so changing the shader changes the defaults: "amount" unset reads 1 for Grayscale
    // but 0 for Night Vision.
    if (auto it = floats_.find(name); it != floats_.end()) return it->second;
    if (const EffectInfo* e = FindEffect(shader))
        for (const auto& [key, value] : e->defaults)
            if (!key.empty() && key == name) return value;
    return 0.f;
}

}  // namespace rl
