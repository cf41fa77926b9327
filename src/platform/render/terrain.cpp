/*
 * Places a height field in the world, answers height and normal queries on it and turns it into a
 * coloured mesh. World positions have the object's position taken off before they reach the field,
 * and sampled heights have its y added back. Enabled terrains register in one list shared by all
 * runtimes, from which the active one is picked for the current runtime.
 */
#include "platform/render/terrain.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"

namespace rl {
namespace {
std::vector<Terrain*>& Enabled() {
    static std::vector<Terrain*> list;
    return list;
}

float Smooth(float edge, float width, float v) {
    const float t = math::Clamp01(width > 0 ? (v - edge) / width : (v >= edge ? 1.f : 0.f));
    return t * t * (3 - 2 * t);
}

Vec4 Mix(const Color& a, const Color& b, float t) {
    return glm::mix(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a), t);
}
}  // namespace

void Terrain::Awake() {
    // The collider reads this terrain's heights for as long as it is given none of its own.
    if (!GetComponent<TerrainCollider>()) gameObject().AddComponent<TerrainCollider>();
}

void Terrain::OnEnable() {
    Enabled().push_back(this);
}
void Terrain::OnDisable() {
    std::erase(Enabled(), this);
}

// The list keeps the order of enabling, so the earliest enabled match wins. Terrains of other
// runtimes, destroyed ones and those without data are passed over.
Terrain* Terrain::activeTerrain() {
    if (!Runtime::HasCurrent()) return nullptr;
    const Runtime& rt = Runtime::Current();
    for (Terrain* t : Enabled())
        if (&t->gameObject().runtime() == &rt && !t->gameObject().destroyed() && t->data) return t;
    return nullptr;
}

float Terrain::SampleHeight(Vec3 worldPos) const {
    const Vec3 at = transform().position();
    if (!data) return at.y;
    return at.y + data->SampleHeight(worldPos.x - at.x, worldPos.z - at.z);
}

Vec3 Terrain::SampleNormal(Vec3 worldPos) const {
    const Vec3 at = transform().position();
    return data ? data->NormalAt(worldPos.x - at.x, worldPos.z - at.z) : math::kUp;
}

Color Terrain::ColorAt(float height, Vec3 normal) const {
    const float slope = math::VecAngle(normal, math::kUp);
    const float rock = Smooth(colors.rockSlope, colors.rockBlend, slope);
    // Snow does not hold on cliffs.
    const float snow = Smooth(colors.snowHeight, colors.snowBlend, height) * (1 - 0.7f * rock);
    // Full rock still leaves snow at 30 percent of its strength, since 1 - 0.7 * 1 = 0.3.
    const Vec4 c = glm::mix(Mix(colors.grass, colors.rock, rock),
                            Vec4(colors.snow.r, colors.snow.g, colors.snow.b, colors.snow.a), snow);
    return {c.x, c.y, c.z, c.w};
}

Mesh Terrain::BuildMesh(int step) const {
    Mesh mesh;
    mesh.name = gameObject().name;
    if (!data || data->resolution < 2) {
        Log::Warn("terrain '{}' has no height field to build a mesh from", gameObject().name);
        return mesh;
    }
    const HeightField& f = *data;
    // A step below 1 would keep the sampling loop from ever advancing.
    step = std::max(1, step);
    std::vector<int> samples;
    // With resolution 6 and step 2 this takes 0, 2 and 4, and the line after it adds 5, so the
    // last cells can be narrower than the rest.
    for (int i = 0; i < f.resolution - 1; i += step) samples.push_back(i);
    samples.push_back(f.resolution - 1);
    const size_t n = samples.size();
    const float worldY = transform().position().y;
    mesh.positions.reserve(n * n);
    mesh.normals.reserve(n * n);
    mesh.colors.reserve(n * n);
    for (int z : samples)
        for (int x : samples) {
            const Vec3 p(f.origin.x + static_cast<float>(x) * f.spacing(), f.At(x, z),
                         f.origin.z + static_cast<float>(z) * f.spacing());
            const Vec3 normal = f.NormalAt(p.x, p.z);
            // Positions stay in the object's space, but the snow line is a world height, so the
            // object's y is added for the colour alone.
            const Color c = ColorAt(p.y + worldY, normal);
            mesh.positions.push_back(p);
            mesh.normals.push_back(normal);
            mesh.colors.emplace_back(c.r, c.g, c.b, c.a);
        }
    mesh.indices.reserve((n - 1) * (n - 1) * 6);
    for (size_t z = 0; z + 1 < n; ++z)
        for (size_t x = 0; x + 1 < n; ++x) {
            const auto i = static_cast<uint32_t>(z * n + x), right = i + 1, up = static_cast<uint32_t>(i + n);
            // Wound so that each triangle faces up.
            mesh.indices.insert(mesh.indices.end(), {i, up, right, right, up, up + 1});
        }
    return mesh;
}

}  // namespace rl
