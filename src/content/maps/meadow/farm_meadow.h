#pragma once
// The land of the day meadow: wide, gently rolling farmland under a bright sky, fields of grass,
// hay and stubble parted by hedgerows, lone oaks, a farm track with its fence out to a barn, and the
// open pastures where its animals graze. The hedges, trees, bales, grass and stones on it are rows of
// the map's definition (meadow_map.cpp); the track, its fence and the farmstead are built here.
#include <array>
#include <vector>

#include "content/maps/map_def.h"
#include "levels/map_look.h"
#include "platform/core/math.h"
#include "platform/physics/heightfield.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content::meadow {

// The hunter's stands on the ground plane, and where each looks at the start (degrees about up):
// two over the stags' grazing from south and east, two over the rabbits' field by the hedges.
inline constexpr Vec2 kStagStand{0, -40};
inline constexpr float kStagStandYaw = 34;
inline constexpr Vec2 kStagStand2{130, 60};
inline constexpr float kStagStand2Yaw = -104;
inline constexpr Vec2 kRabbitStand{-134, 62};
inline constexpr float kRabbitStandYaw = 33;
inline constexpr Vec2 kRabbitStand2{-88, 136};
inline constexpr float kRabbitStand2Yaw = -149;

// Where the stags graze and where they run to, and the rabbits' field.
inline constexpr Vec2 kStagGrazing{50, 35};
inline constexpr Vec2 kStagRefuge{0, 150};
inline constexpr Vec2 kRabbitField{-112, 96};

// Open grass where animals graze and the hunter's view reaches: no hedge or tree stands in a
// pasture or on the sight line from a stand to it.
struct Pasture {
    Vec2 centre;
    float radius;
    Vec2 seenFrom;
};
inline constexpr std::array<Pasture, 7> kPastures{{
    {kStagGrazing, 72, kStagStand},
    {kStagGrazing, 72, kStagStand2},
    {kStagRefuge, 40, kStagStand},
    {kStagRefuge, 40, kStagStand2},
    {{10, -18}, 16, kStagStand},
    {kRabbitField, 34, kRabbitStand},
    {kRabbitField, 34, kRabbitStand2},
}};

// The fields lie on a grid turned a little off north, each cell one field; the farm's barn.
inline constexpr float kGridTurn = 12;
inline constexpr Vec2 kFieldCell{92, 74};
inline constexpr Vec2 kBarn{262, 352};

// The field the farmland is drawn on: its side, samples per side and centre.
inline constexpr float kFieldSize = 1000;
inline constexpr int kResolution = 257;
inline constexpr Vec2 kFieldCentre{0, 80};

// Height of the meadow's ground at a place (seeded noise, the same every run).
float Height(Vec2 p);
// Colour of the ground: the crop of each field, darker margins, the track's ruts, the far downs.
Color Ground(Vec3 world, float slopeDeg);
// A bright afternoon over open farmland: a pale sky, a low golden sun and a light, far haze.
LookDef Day();
// A place of the field grid (x along a field's width, y along its length) on the ground plane.
Vec2 FromGrid(Vec2 q);
// How far a place lies from the farm track's middle line (80 for any place well off it).
float TrackDistance(Vec2 p);

enum class Crop { Pasture, Hay, Stubble, Plough, Rape };
// What grows in the field that holds `p`: mostly grass; pastures where animals graze stay grass.
Crop CropAt(Vec2 p);

// The pastures, the sight lines from their stands and the stands' own ground, each `margin` wider:
// what hedges, trees, fences and bales keep off.
std::vector<GladeDef> PastureGlades(float margin);

// The farm track with its ruts and the post-and-rail fence along it.
void Track(Runtime& rt, const HeightField& field);
// The barn and the shed by the track's end.
void Farmstead(Runtime& rt, const HeightField& field);
// A round hay bale lying on its side (no far shape: bales are culled first).
MeshPtr HayBale(float height, bool far);

}  // namespace rl::content::meadow
