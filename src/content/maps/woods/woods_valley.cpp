#include "content/maps/woods/woods_valley.h"

#include <cmath>
#include <vector>

#include "content/kit/paint.h"
#include "content/kit/ribbon.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"
#include "platform/render/terrain.h"

namespace rl::content::woods {

namespace {

// The valley floor winds north; the stream keeps to it.
float FloorX(float z) {
    return -10 + 28 * std::sin(z * 0.0085f);
}

}  // namespace

const std::vector<Vec2>& StreamPath() {
    static const std::vector<Vec2> path = [] {
        std::vector<Vec2> controls;
        for (float z = -340; z < kPondCentre.y - kPondRadius; z += 40)
            controls.push_back({FloorX(z) + 6 * std::sin(z * 0.05f), z});
        controls.push_back(kPondCentre - Vec2(0, kPondRadius * 0.5f));
        return SmoothPath(controls, 2.5f);
    }();
    return path;
}

float StreamDistance(Vec2 p) {
    if (std::abs(p.x - FloorX(p.y)) > 40) return 40;  // short-cut far from the valley floor
    return DistanceToPath(StreamPath(), p);
}

float Height(Vec2 p) {
    const float n = paint::Fbm(p * 0.006f + Vec2(4), 4, 33);
    const float fine = paint::Fbm(p * 0.035f, 3, 8);
    const float side = std::abs(p.x - FloorX(p.y));
    // Valley walls, steeper where the noise says so, onto rolling upland.
    float h = 3 + 34 * math::SmoothStep(10, 125, side) * (0.75f + 0.5f * n);
    h += (8 * n + 2.5f * fine) * math::SmoothStep(15, 90, side);
    // Hills all round close the view.
    const float r = glm::length(p - Vec2(10, 60));
    h += 95 * math::SmoothStep(260, 400, r) * (0.5f + 0.8f * n);
    // Knolls, their tops broken into crags by one noise (read once: it is the same for every knoll).
    const float crag = 0.75f + 0.5f * paint::Noise(p * 0.25f, 91);
    for (const Rise& k : kRises) {
        const float d = glm::length(p - k.at) / k.radius;
        h += k.height * std::exp(-d * d * 1.6f) * crag;
    }
    // The stream's bed and the pond's basin.
    const float ds = StreamDistance(p);
    h -= 1.6f * math::SmoothStep(7, 2, ds);
    const float dp = glm::length(p - kPondCentre);
    const float shore = math::SmoothStep(kPondRadius + 14, kPondRadius - 6, dp);
    return h * (1 - shore) + (kPondWater - 1.4f) * shore;
}

Color Ground(Vec3 p, float slope) {
    const Vec2 g{p.x, p.z};
    const float n = paint::Fbm(g * 0.02f, 3, 17);
    const float wood = paint::Fbm(g * 0.012f, 3, 5);
    // Lush grass on the valley floor, darker leaf-litter under the woods, grey rock on crags.
    Color c = paint::Mix(Color::Rgb(92, 136, 56), Color::Rgb(118, 150, 64), n);
    c = paint::Mix(c, Color::Rgb(70, 88, 44),
                   math::SmoothStep(0.45f, 0.62f, wood) * math::SmoothStep(8, 30, p.y));
    c = paint::Mix(c, Color::Rgb(96, 84, 60), math::SmoothStep(5, 1.5f, StreamDistance(g)));
    c = paint::Mix(c, Color::Rgb(120, 118, 108), math::SmoothStep(28, 40, slope));
    c = paint::Mix(c, Color::Rgb(104, 118, 90), math::SmoothStep(60, 110, p.y));
    return c;
}

LookDef Day() {
    LookDef look;
    look.sky = SkyMaterial::Day();
    look.sky.SetColor("_SkyColor", Color::Rgb(62, 118, 196));
    look.sky.SetColor("_HorizonColor", Color::Rgb(196, 214, 226));
    look.sky.SetColor("_GroundColor", Color::Rgb(120, 140, 110));
    look.sky.SetColor("_SunColor", Color::Rgb(255, 248, 222));
    look.sky.SetFloat("_SunSize", 2.2f);
    look.sky.sunDirection = math::Normalized(Vec3(-0.45f, 0.55f, -0.7f));
    look.fog = {.on = true, .color = Color::Rgb(176, 196, 204), .start = 170, .end = 720};
    look.sun = {.direction = math::Normalized(Vec3(0.45f, -0.55f, 0.7f)),
                .color = Color::Rgb(255, 244, 214),
                .intensity = 1.05f};
    look.ambient = Color::Rgb(104, 120, 110);
    return look;
}

void Stream(Runtime& rt, const HeightField& field) {
    static const RibbonStop kWater[] = {
        {-1, Color::Rgb(60, 104, 120)}, {0, Color::Rgb(74, 124, 140)}, {1, Color::Rgb(60, 104, 120)}};
    GameObject& stream = rt.CreateObject("Stream");
    stream.AddComponent<MeshRenderer>(Ribbon(field, StreamPath(), kStreamHalfWidth, kWater, 1.0f, true),
                                      Material{});
}

}  // namespace rl::content::woods
