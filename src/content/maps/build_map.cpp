/*
 * Turns a MapDef into a live scene. BuildMap makes the light first, then one HeightField on which
 * land, plants, rocks, stands, hunter and animals are all set down. The makers of plants, rocks
 * and tufts hand back their group objects, which BuildMap pairs with the look they belong to and
 * passes to the setup script for switching between day and night. The order matters: stands exist
 * before the hunter, the script before the hunter's look rig, and the hunter before the animals
 * that are given him. Scattered layers draw from seeded generators, so the number and order of
 * their draws are part of the layout.
 */
#include "content/maps/build_map.h"

#include <cmath>
#include <random>
#include <string>

#include "animals/animal_core.h"
#include "content/animals/animal_placement.h"
#include "content/hud/build_hud.h"
#include "content/kit/lumps.h"
#include "content/kit/paint.h"
#include "content/kit/plants.h"
#include "content/kit/ribbon.h"
#include "content/kit/rocks.h"
#include "content/kit/shapes.h"
#include "content/maps/night_vision.h"
#include "content/menus/scene_parts.h"
#include "content/rifles/shooting_prefabs.h"
#include "content/sounds/sounds.h"
#include "levels/level_setup.h"
#include "mission/hit_receivers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "platform/render/terrain.h"
#include "platform/render/water.h"

namespace rl::content {

namespace {

// Plans are drawn in two dimensions: the `y` of a Vec2 is the world's z, and the height comes from
// the field.
Vec3 OnGround(const HeightField& f, Vec2 p) {
    return {p.x, f.SampleHeight(p.x, p.y), p.y};
}

// Inside the box kept clear round a stand, or too near the water.
bool Cleared(Vec2 p, const ClearingDef& c, const MapDef& map) {
    // The water margin holds even for a layer that clears no stands. It is measured from the
    // water's plain radius, without the rim its surface is drawn with.
    for (const WaterDef& w : map.water)
        if (glm::length(p - w.centre) < w.radius + c.water) return true;
    if (c.side <= 0) return false;
    // The box lies along the world axes and does not turn with the stand's yaw. With side 10, back
    // 5 and front 40, a stand at the origin clears x from -10 to 10 and z from -5 to 40.
    for (const StandDef& s : map.stands)
        if (p.x > s.at.x - c.side && p.x < s.at.x + c.side && p.y > s.at.y - c.back && p.y < s.at.y + c.front)
            return true;
    return false;
}

// The sun comes first: it is the scene's main light, and the look switches it.
GameObject& Sun(Runtime& rt, const LookDef& look) {
    GameObject& sun = rt.CreateObject("Sun");
    sun.AddComponent<Light>();
    ApplyLook(rt, look, &sun);
    return sun;
}

// The moon's light comes after the sun, so it lights the land only while the main light is off.
void Moonlight(Runtime& rt, const LookDef& night) {
    // A night look with no moonlight gets no light object at all. BuildMap passes the night look
    // even for a map built by day, so the moon is there when the look changes.
    if (night.moon.intensity <= 0) return;
    GameObject& moon = rt.CreateObject("Moonlight");
    moon.transform().SetRotation(math::LookRotation(math::Normalized(night.moon.direction)));
    Light& light = moon.AddComponent<Light>();
    light.color = night.moon.color;
    light.intensity = night.moon.intensity;
}

// The terrain component and its renderer share one field, so the ground that is queried is the
// ground that is drawn. A painter, where the map has one, takes the place of the colour bands.
GameObject& Land(Runtime& rt, const TerrainDef& t, std::shared_ptr<HeightField> field) {
    GameObject& ground = rt.CreateObject("Terrain");
    ground.AddComponent<Terrain>().data = field;
    TerrainRenderer& tr = ground.AddComponent<TerrainRenderer>(field);
    if (t.painter)
        tr.SetGroundColorFunction(t.painter);
    else
        tr.SetBands(t.bands, t.steepColor, t.steepSlope);
    return ground;
}

void Water(Runtime& rt, const WaterDef& w) {
    GameObject& surface = rt.CreateObject(w.name);
    surface.transform().SetPosition({w.centre.x, w.surface, w.centre.y});
    Material look;
    look.water = w.waves;
    surface.AddComponent<MeshRenderer>(std::make_shared<Mesh>(shapes::Disc(w.radius + w.rim, 40, w.color)),
                                       look);
    // What falls onto the water (a shot bird) floats on it.
    auto& still = surface.AddComponent<WaterSurface>();
    // The floating area is the whole drawn disc, rim included, at the same height as the surface.
    still.centre = w.centre;
    still.radius = w.radius + w.rim;
    still.height = w.surface;
}

// A layer's random numbers in [0, 1), drawn as the layer was first laid out with.
class LayerRandom {
public:
    // Both kinds run on the same engine and seed and differ in how a draw becomes a float.
    // Switching a layer's kind can therefore move its plants.
    LayerRandom(int seed, Randoms kind) : rng_(static_cast<unsigned>(seed)), kind_(kind) {}
    float operator()() { return kind_ == Randoms::Unit ? Random::Unit(rng_) : LibraryUnit(); }

private:
    // The even float GCC's standard library makes of one draw, worked out here: the browser's library
    // may give 1 for its top draws, and a layout must not move with the library it is built against.
    float LibraryUnit() {
        // The divisor is 2 to the power 32. The top draw, 4294967295, rounds up to 4294967296 as a
        // float and would give exactly 1, so it is brought down to the largest float below 1.
        const float x = static_cast<float>(rng_()) / 4294967296.f;
        return x < 1 ? x : std::nextafter(1.f, 0.f);
    }

    std::mt19937 rng_;
    Randoms kind_;
};

// Rules are tried in order and the first that fits wins; with none, the plant is the layer's own
// kind, 0. The height limit can move with the pick: above 26 with 10 per pick needs h over 29 at a
// pick of 0.3 and over 31 at 0.5.
int PickKind(const VegetationDef& v, float pick, float line, float h) {
    for (const KindRuleDef& r : v.rules)
        if (pick < r.pickBelow && line < r.lineWithin && h > r.above + r.abovePerPick * pick) return r.kind;
    return 0;
}

// The layer's kinds, its own first, each a group of its own.
std::vector<PlantKindDef> KindsOf(const VegetationDef& v) {
    // The order fixes the numbers used by the kind rules: 0 is the layer itself and 1 is the first
    // of `moreKinds`. Inserting a kind in the middle renumbers those after it.
    std::vector<PlantKindDef> kinds{{.name = v.name,
                                     .mesh = v.mesh,
                                     .tree = v.tree,
                                     .leaves = v.leaves,
                                     .height = v.height,
                                     .farDistance = v.farDistance,
                                     .cullDistance = v.cullDistance}};
    kinds.insert(kinds.end(), v.moreKinds.begin(), v.moreKinds.end());
    return kinds;
}

// One kind's group, empty, added to `groups`.
InstancedRenderer& PlantGroup(Runtime& rt, const PlantKindDef& k, std::vector<GameObject*>& groups) {
    GameObject& group = rt.CreateObject(k.name);
    InstancedRenderer& plants = group.AddComponent<InstancedRenderer>();
    // A plain mesh maker wins over a tree maker, which also needs the leaf colours. Each is called
    // twice, for the near and the far mesh.
    if (k.mesh) {
        plants.mesh = k.mesh(k.height, false);
        plants.farMesh = k.mesh(k.height, true);
    } else if (k.tree) {
        plants.mesh = k.tree(k.height, k.leaves, false);
        plants.farMesh = k.tree(k.height, k.leaves, true);
    }
    plants.farDistance = k.farDistance;
    plants.cullDistance = k.cullDistance;
    groups.push_back(&group);
    return plants;
}

// The result runs parallel to KindsOf, so a kind number from PickKind indexes it directly.
std::vector<InstancedRenderer*> PlantGroups(Runtime& rt, const VegetationDef& v,
                                            std::vector<GameObject*>& groups) {
    std::vector<InstancedRenderer*> kinds;
    for (const PlantKindDef& k : KindsOf(v)) kinds.push_back(&PlantGroup(rt, k, groups));
    return kinds;
}

// Scatters the layer's plants into `kinds` (which may hold some already: they count) from `u`.
void Scatter(const HeightField& field, const VegetationDef& v, const MapDef& map, LayerRandom& u,
             const std::vector<InstancedRenderer*>& kinds) {
    // Counts across all kinds, so `count` limits the layer as a whole. With a count of 300 and 120
    // trees already standing in hedges, at most 180 more are scattered.
    const auto placed = [&] {
        size_t n = 0;
        for (const InstancedRenderer* k : kinds) n += k->instances.size();
        return n;
    };
    // The limit on tries ends the loop when the rules below leave too little room to reach the
    // count.
    for (int i = 0; i < v.tries && placed() < static_cast<size_t>(v.count); ++i) {
        Vec2 p;
        if (v.corner) {
            // x is drawn in a statement of its own, before z. The plants' places depend on that
            // order, here and in the branch below.
            const float x = v.corner->x + u() * v.size.x;
            p = {x, v.corner->y + u() * v.size.y};
        } else {
            const float x = (u() - 0.5f) * v.size.x + v.centre.x;
            p = {x, (u() - 0.5f) * v.size.y + v.centre.y};
        }
        const float h = field.SampleHeight(p.x, p.y);
        // Plants gather in belts: a noise threshold makes clearings and stands, not an even spread.
        const float belt = paint::Fbm(p * v.belt.scale + v.belt.offset, v.belt.octaves, v.belt.seed);
        float threshold = v.beltThreshold;
        // Shifts the threshold with the height of the ground. A threshold of 0.42 with lowBy 0.08,
        // lowFrom 20 and lowTo 4 asks for 0.5 at height 4 and below, and for 0.42 from height 20
        // up, which thins the low ground.
        if (v.lowBy != 0) threshold = v.beltThreshold + v.lowBy * math::SmoothStep(v.lowFrom, v.lowTo, h);
        // From here on a refused spot costs only its two position draws. Loosening or tightening
        // any test changes which draws the later plants receive, and so moves them.
        if (belt < threshold) continue;
        bool thinned = false;
        // Inside a thin zone the belt noise must also reach the zone's own threshold, so a higher
        // one there leaves fewer plants without emptying the rectangle.
        for (const ThinZoneDef& z : v.thin)
            thinned = thinned || (p.x > z.min.x && p.x < z.max.x && p.y > z.min.y && p.y < z.max.y &&
                                  belt < z.threshold);
        if (thinned || Cleared(p, v.clearing, map) || InGlade(p, v.glades)) continue;
        if (h > v.maxGroundHeight) continue;
        if (v.minNormalY > 0 && field.NormalAt(p.x, p.y).y < v.minNormalY) continue;
        // Without a line function the distance counts as 0, which meets any rule with a positive
        // `lineWithin`.
        const float line = v.line ? v.line(p) : 0;
        if (v.line && line < v.lineClear) continue;
        if (v.grows && !v.grows(p)) continue;
        float pick = 0, s = v.minScale, yaw = 0;
        // The map lists which values are drawn and in what order, since the sequence decides the
        // layout. A value not listed keeps its default: pick 0, the smallest scale, yaw 0. The
        // pick is skipped without using a draw when the layer has a single kind.
        for (Draw d : v.draws) {
            if (d == Draw::Pick && kinds.size() > 1) pick = u();
            if (d == Draw::Scale) s = v.minScale + u() * v.scaleRange;
            if (d == Draw::Yaw) yaw = u() * 360;
        }
        kinds[static_cast<size_t>(PickKind(v, pick, line, h))]->instances.push_back(
            shapes::Place({p.x, h - v.sink, p.y}, {v.tilt, yaw, 0}, Vec3(s)));
    }
}

std::vector<GameObject*> Vegetation(Runtime& rt, const HeightField& field, const VegetationDef& v,
                                    const MapDef& map) {
    std::vector<GameObject*> groups;
    const std::vector<InstancedRenderer*> kinds = PlantGroups(rt, v, groups);
    LayerRandom u(v.seed, v.randoms);
    Scatter(field, v, map, u, kinds);
    // The instances were pushed straight into the renderers' lists, so each renderer is told once,
    // after the last plant is in.
    for (InstancedRenderer* k : kinds) k->MarkChanged();
    return groups;
}

std::vector<GameObject*> Hedgerows(Runtime& rt, const HeightField& field, const HedgerowDef& r,
                                   const MapDef& map) {
    std::vector<GameObject*> groups;
    InstancedRenderer& hedges = PlantGroup(rt, r.hedge, groups);
    const std::vector<InstancedRenderer*> trees = PlantGroups(rt, r.trees, groups);
    // One generator serves the hedges, the trees in them and then the scattered trees. A change to
    // the hedges therefore also moves the trees scattered afterwards.
    LayerRandom u(r.seed, r.randoms);
    const auto edge = [&](Vec2 a, Vec2 b) {
        const float len = glm::length(b - a);
        const Vec2 d = (b - a) / len;
        // The sign is turned because a positive yaw swings +X toward -Z. An edge running straight
        // along +Z has d = (0, 1) and gets a yaw of -90.
        const float yaw = std::atan2(-d.y, d.x) * math::kRad2Deg;
        // `t` is the middle of a piece. With pieces of 4, an edge of 10 gets them at 2 and 6 and
        // leaves the last 2 bare, while an edge of 11 adds one at 10 that reaches 1 past the end.
        for (float t = r.piece * 0.5f; t < len; t += r.piece) {
            const Vec2 p = a + d * t;
            if (glm::length(p - r.centre) > r.radius || InGlade(p, r.glades) ||
                (r.line && r.line(p) < r.lineClear))
                continue;
            const float h = field.SampleHeight(p.x, p.y);
            // Height and turn are drawn into locals to fix their order. Only the height is scaled,
            // so pieces keep their length and still meet their neighbours.
            const float tall = r.minHeight + u() * r.heightRange;
            const float turn = yaw + (u() - 0.5f) * r.sway;
            hedges.instances.push_back(shapes::Place({p.x, h - r.sink, p.y}, {0, turn, 0}, {1, tall, 1}));
            if (u() < r.treeChance) {
                const float s = r.treeMinScale + u() * r.treeScaleRange;
                // Trees in a hedge are of the layer's own kind, the first group; the kind rules
                // apply only to the scattered ones.
                trees.front()->instances.push_back(
                    shapes::Place({p.x, h - r.trees.sink, p.y}, {0, u() * 360, 0}, Vec3(s)));
            }
        }
    };
    // Each corner starts at most one edge toward +x and one toward +z, so no edge is laid twice. A
    // reach of 3 gives 7 by 7 corners. An edge stops `gateway` short of the next corner, which
    // leaves a way through.
    for (int i = -r.reach; i <= r.reach; ++i)
        for (int j = -r.reach; j <= r.reach; ++j) {
            const Vec2 corner = Vec2(static_cast<float>(i), static_cast<float>(j)) * r.cell;
            if (u() < r.alongX) edge(r.fromGrid(corner), r.fromGrid(corner + Vec2(r.cell.x - r.gateway, 0)));
            if (u() < r.alongZ) edge(r.fromGrid(corner), r.fromGrid(corner + Vec2(0, r.cell.y - r.gateway)));
        }
    Scatter(field, r.trees, map, u, trees);
    hedges.MarkChanged();
    for (InstancedRenderer* k : trees) k->MarkChanged();
    return groups;
}

// An outcrop's stones, those on a stand's knoll moved off its top.
void Gather(const OutcropDef& o, std::vector<Stone>& out) {
    for (Stone s : Outcrop(o.centre, o.radius, o.count, o.biggest, o.seed)) {
        // Works in the outcrop's own direction from the centre, so the moved stones form a ring at
        // `clearTo`. The small offset gives a stone exactly on the centre a direction to move in.
        // A `clearTop` of 0 moves none.
        if (glm::length(s.at - o.centre) < o.clearTop)
            s.at = o.centre + glm::normalize(s.at - o.centre + Vec2(0.01f)) * o.clearTo;
        out.push_back(s);
    }
}

// The first object made since `before` objects stood: the group a maker laid out.
GameObject* MadeSince(const Runtime& rt, size_t before) {
    // Relies on new objects being added at the end of the list, so the old count is the index of
    // the first new one. The count has to be taken before the maker runs.
    return rt.objects().size() > before ? rt.objects()[before].get() : nullptr;
}

// The boulders laid as instanced kinds: the outcrops' and the stones laid one by one.
GameObject* LaidStones(Runtime& rt, const HeightField& field, const RocksDef& r) {
    const size_t before = rt.objects().size();
    std::vector<Stone> stones;
    for (const OutcropDef& o : r.outcrops) Gather(o, stones);
    stones.insert(stones.end(), r.stones.begin(), r.stones.end());
    PlaceStones(rt, r.name, field, stones, r.stone, r.lichen, r.impactSound);
    return MadeSince(rt, before);
}

GameObject* Tufts(Runtime& rt, const HeightField& field, const TuftsDef& t, const MapDef& map) {
    const size_t before = rt.objects().size();
    std::vector<Vec2> around;
    for (const StandDef& s : map.stands) around.push_back(s.at);
    PlaceTufts(rt, t.name, field, around, t.radius, t.each, t.root, t.tip);
    return MadeSince(rt, before);
}

// The rocks strewn over the ground, each a lump of its own; their group, if they have one.
GameObject* StrewnRocks(Runtime& rt, const HeightField& field, const RocksDef& rocks, const MapDef& map) {
    // The caller must have checked that `strewn` is set. Without a group name the rocks stand
    // loose and null is returned, so they don't join the scenery the setup script is given.
    const StrewnRocksDef& r = *rocks.strewn;
    GameObject* group = r.group.empty() ? nullptr : &rt.CreateObject(r.group);
    std::mt19937 rng(static_cast<unsigned>(r.seed));
    const auto u = [](std::mt19937& g) { return Random::Unit(g); };
    for (int i = 0; i < r.count; ++i) {
        const Vec2 p{(u(rng) - 0.5f) * r.size.x + r.centre.x, (u(rng) - 0.5f) * r.size.y + r.centre.y};
        // A refused rock still uses up its number, so object names can skip and the lump's seed
        // stays tied to the try.
        if (Cleared(p, r.clearing, map)) continue;
        // The product of two draws leans toward small rocks: on average it is 0.25, not 0.5. With
        // a minimum of 1 and a range of 4, draws of 0.5 and 0.5 give a size of 2.
        const float size = r.minSize + u(rng) * u(rng) * r.sizeRange;
        Mesh m;
        // Drawn one by one: the order in which a call's arguments are worked out differs between compilers.
        const Vec3 tilt{u(rng) * 20, u(rng) * 360, 0};
        const float height = 0.7f + u(rng) * 0.3f;
        const Mesh stone = Lump({.radius = 1,
                                 .rings = 5,
                                 .segments = 7,
                                 .color = rocks.stone,
                                 .rough = {.noise = RoughNoise::OfDirection, .amount = r.rough, .seed = i}});
        m.Append(stone, shapes::Place(Vec3(0), tilt, {1.2f, height, 1.0f}));
        // The cap is added without the stone's tilt, so it lies level on top however the stone is
        // turned.
        if (r.capped)
            m.Append(shapes::Sphere(1, 4, 7, r.cap),
                     shapes::Place({0, 0.45f, 0}, Vec3(0), {1.05f, 0.35f, 0.9f}));
        auto mesh = std::make_shared<Mesh>(std::move(m));
        // Comes after both parts have been squashed and joined, so the shading follows the final
        // shape.
        mesh->RecalculateNormals();
        GameObject& rock = rt.CreateObject(rocks.name + std::to_string(i + 1));
        // Sinks the rock by a fifth of its size, so that its underside does not show on uneven
        // ground.
        rock.transform().SetPosition({p.x, field.SampleHeight(p.x, p.y) - size * 0.2f, p.y});
        rock.transform().localScale = Vec3(size);
        rock.AddComponent<MeshRenderer>(mesh, Material{});
        rock.AddComponent<SphereCollider>().radius = r.colliderRadius;
        rock.AddComponent<Hit_Normal>().Sounds = {Sound(rocks.impactSound)};
        if (group) rock.transform().SetParent(&group->transform());
    }
    return group;
}

// A slot's animal through the controller catalogue: its start and route put on the ground.
GameObject* PlaceSlot(Runtime& rt, const HeightField& f, const SlotDef& slot, GameObject& player) {
    // The y of a slot's point is a height above the ground, not a world height: 30 over ground at
    // 12 becomes 42. Flying routes and walking ones with y = 0 go through the same step.
    auto ground = [&](Vec3 p) { return Vec3{p.x, f.SampleHeight(p.x, p.z) + p.y, p.z}; };
    auto onGround = [&](const std::vector<Vec3>& points) {
        std::vector<Vec3> out;
        for (Vec3 p : points) out.push_back(ground(p));
        return out;
    };
    const std::vector<Vec3> waypoints = onGround(slot.route.waypoints), points = onGround(slot.route.points),
                            targets = onGround(slot.route.targets);
    WaypointSpeeds speeds;
    speeds.moveSpeed = slot.pace.moveSpeed;
    speeds.runSpeed = slot.pace.runSpeed;
    speeds.rotationSpeed = slot.pace.rotationSpeed;
    speeds.attackdistance = slot.pace.attackdistance;
    const AnimalPlacement placement{.controller = slot.controller,
                                    .kind = slot.model,
                                    .name = slot.name,
                                    .at = ground(slot.at),
                                    .yaw = slot.yaw,
                                    .waypoints = waypoints,
                                    .points = points,
                                    .targets = targets,
                                    .targetTag = slot.route.targetTag,
                                    .speeds = speeds};
    AnimalBehaviour* animal = PlaceAnimal(rt, placement, player);
    // Null means no animal was placed for the slot, and the caller then leaves it out.
    return animal ? &animal->gameObject() : nullptr;
}

}  // namespace

std::shared_ptr<HeightField> MapHeights(const TerrainDef& terrain, const std::vector<WaterDef>& water) {
    auto field = std::make_shared<HeightField>();
    const int n = terrain.resolution;
    field->resolution = n;
    field->size = terrain.size;
    // The origin is the field's low corner, so that the field lies evenly round the terrain's
    // centre. It must be set before the loop, which measures each sample from it.
    field->origin = {-terrain.size / 2 + terrain.centre.x, 0, -terrain.size / 2 + terrain.centre.y};
    field->heights.resize(static_cast<size_t>(n * n));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const Vec2 p(field->origin.x + static_cast<float>(x) * field->spacing(),
                         field->origin.z + static_cast<float>(z) * field->spacing());
            // Heights are stored row by row along x, with z choosing the row. The generator is
            // handed the water too, so it can shape the ground round it.
            field->heights[static_cast<size_t>(z * n + x)] = terrain.generator(terrain, p, water);
        }
    return field;
}

void BuildMap(Runtime& rt, const MapDef& map) {
    Runtime::BuildScope scope(rt);
    const LookDef& built = map.builtLook == Look::Night ? map.night : map.day;
    GameObject& sun = Sun(rt, built);
    Moonlight(rt, map.night);
    auto field = MapHeights(map.terrain, map.water);
    const HeightField& f = *field;
    Land(rt, map.terrain, field);
    for (const WaterDef& w : map.water) Water(rt, w);
    // Each group with the look it belongs to. Hedges, rocks and tufts belong to both; a vegetation
    // layer names its own.
    std::vector<std::pair<GameObject*, ShownIn>> scenery;
    for (const HedgerowDef& h : map.hedgerows)
        for (GameObject* group : Hedgerows(rt, f, h, map)) scenery.emplace_back(group, ShownIn::Both);
    for (const VegetationDef& v : map.vegetation)
        for (GameObject* group : Vegetation(rt, f, v, map)) scenery.emplace_back(group, v.shownIn);
    for (const RocksDef& r : map.rocks) {
        if (r.strewn)
            if (GameObject* group = StrewnRocks(rt, f, r, map)) scenery.emplace_back(group, ShownIn::Both);
        if (!r.outcrops.empty() || !r.stones.empty())
            if (GameObject* group = LaidStones(rt, f, r)) scenery.emplace_back(group, ShownIn::Both);
    }
    for (const TuftsDef& t : map.tufts)
        if (GameObject* group = Tufts(rt, f, t, map)) scenery.emplace_back(group, ShownIn::Both);
    // Landmarks are not entered in `scenery`, so the script is given no handle to them here.
    for (LandmarkMaker make : map.landmarks) make(rt, f);

    std::vector<GameObject*> stands;
    for (const StandDef& s : map.stands) {
        GameObject& p = rt.CreateObject(s.name);
        p.transform().SetPosition(OnGround(f, s.at));
        p.transform().SetEulerAngles({0, s.yaw, 0});
        stands.push_back(&p);
    }
    // The setup script starts before the look rig, so the rig takes the stand it was moved to as its
    // resting pose.
    GameObject& setupObject = rt.CreateObject("LevelController");
    // An unknown script name is logged and the map is still built, with hunter, animals and sound
    // but without the links made below.
    LevelSetup* setup = AddSetupScript(setupObject, map.setupScript);
    if (!setup) Log::Error("map {}: no setup script is called {}", map.scene, map.setupScript);

    // A map without stands falls back on a default stand, so the hunter still has a place and a
    // yaw.
    const StandDef first = map.stands.empty() ? StandDef{} : map.stands.front();
    PlayerOptions options;
    options.yaw = first.yaw;
    options.ground = map.terrain.ground;
    GameObject& player = BuildPlayer(rt, OnGround(f, first.at), options);
    BuildActionCamera(rt);
    // A stand holds the hunter's own pose: his object stands above his feet by as much at either.
    const float standing = player.transform().position().y - f.SampleHeight(first.at.x, first.at.y);
    for (GameObject* s : stands) s->transform().SetPosition(s->transform().position() + Vec3(0, standing, 0));
    BuildHud(rt);

    if (setup) {
        // The stands keep the map's order, so the first of them is the one the hunter starts on.
        for (GameObject* s : stands) setup->campoints.emplace_back(*s);
        setup->playerTransform = player;
        setup->mainlight = sun;
        setup->skyboxday = map.day;
        setup->skyboxnight = map.night;
        // Every group enters the full list, and those shown in one look only are also listed under
        // that look.
        for (auto [group, shown] : scenery) {
            setup->scenery.emplace_back(*group);
            if (shown == ShownIn::Day) setup->dayScenery.emplace_back(*group);
            if (shown == ShownIn::Night) setup->nightScenery.emplace_back(*group);
        }
        setup->nightstyle = NightVisionButtonStyle();
        setup->textstyle = NightVisionHintStyle();
        // The gun is looked for under the main camera, and each gets its own effect with the map's
        // gain. Where either is not found, its link is left unset.
        if (Transform* eye = player.transform().Find("Main Camera")) {
            setup->nightvision = AddNightVision(&eye->gameObject(), map.nightVisionGain);
            if (Transform* gun = eye->Find("GunView"))
                setup->nightvision1 = AddNightVision(&gun->gameObject(), map.nightVisionGain);
        }
    }
    // Scenery of the other look waits for the setup script to switch it on.
    for (auto [group, shown] : scenery)
        if (shown != ShownIn::Both)
            group->SetActive((shown == ShownIn::Night) == (map.builtLook == Look::Night));

    // Slots are filled in map order with the animals that were placed, leaving no gap for one that
    // was not.
    for (const SlotDef& slot : map.animals)
        if (GameObject* animal = PlaceSlot(rt, f, slot, player); animal && setup)
            setup->slots.emplace_back(*animal);

    // One source for each ambience entry, set to play from the start without a call from the
    // script.
    for (const AmbienceDef& a : map.ambience) {
        AudioSource& src = SoundPlayer(rt, a.name, a.clip, true);
        src.volume = a.volume;
        src.playOnAwake = true;
    }
}

}  // namespace rl::content
