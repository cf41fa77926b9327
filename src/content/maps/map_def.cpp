/*
 * Answers questions about a map definition: how high the ground lies at a place, whether the place
 * is in a glade, and which stand or animal slot bears a name.
 */
#include "content/maps/map_def.h"

#include "content/kit/paint.h"
#include "content/kit/ribbon.h"

namespace rl::content {

namespace {

float Sample(const NoiseDef& n, Vec2 p) {
    return paint::Fbm(p * n.scale + n.offset, n.octaves, n.seed);
}

}  // namespace

float RollingHeights(const TerrainDef& terrain, Vec2 p, std::span<const WaterDef> water) {
    const float n = Sample(terrain.broad, p);
    const float fine = Sample(terrain.fine, p);
    float h = terrain.base + terrain.broad.amplitude * n + terrain.fine.amplitude * fine;
    for (const RiseDef& r : terrain.rises) {
        const float at = r.shape == RiseDef::Shape::Along ? glm::dot(p, r.axis) : glm::length(p - r.axis);
        // The broad noise `n` serves again here, so crests swell where the ground beneath already
        // runs high.
        h += r.height * math::SmoothStep(r.from, r.to, at) * (r.steady + r.withNoise * n);
    }
    for (const WaterDef& w : water) {
        const float d = glm::length(p - w.centre);
        // The edges run from far to near, so `shore` is 0 outside and 1 inside: with the default
        // lake it blends from 62 units in to 36, where the bed lies at 0.6.
        const float shore = math::SmoothStep(w.radius + w.shoreOut, w.radius - w.shoreIn, d);
        h = h * (1 - shore) + (w.surface - w.bedBelow) * shore;
    }
    return h;
}

bool InGlade(Vec2 p, std::span<const GladeDef> glades) {
    for (const GladeDef& g : glades) {
        if (glm::length(p - g.centre) < g.radius + g.ragged * paint::Noise(p * 0.03f, 2)) return true;
        const Vec2 sight[2] = {g.seenFrom, g.centre};
        if (g.sightWidth > 0 && DistanceToPath(sight, p) < g.sightWidth) return true;
    }
    return false;
}

// The pointer leads into `map.stands`, so it lasts only while that vector stays unchanged.
const StandDef* FindStand(const MapDef& map, std::string_view name) {
    for (const StandDef& s : map.stands)
        if (s.name == name) return &s;
    return nullptr;
}

const SlotDef* FindSlot(const MapDef& map, std::string_view name) {
    for (const SlotDef& s : map.animals)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace rl::content
