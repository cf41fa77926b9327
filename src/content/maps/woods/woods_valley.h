#pragma once
// The land of the day woods: a wooded valley under a summer sky, a stream down its floor into a
// pond, rocky knolls on its flanks, and the clearings where its animals roam. The woods, outcrops
// and grass on it are rows of the map's definition (woods_map.cpp), kept clear of what is here.
#include <array>
#include <vector>

#include "levels/map_look.h"
#include "platform/core/math.h"
#include "platform/physics/heightfield.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content::woods {

// The hunter's stands on the ground plane, and where each looks at the start (degrees about up).
inline constexpr Vec2 kWolfStand{-95, 10};
inline constexpr float kWolfStandYaw = 88;
inline constexpr Vec2 kBoarStand{62, -112};
inline constexpr float kBoarStandYaw = -72;
inline constexpr Vec2 kEagleStand{14, 98};
inline constexpr float kEagleStandYaw = 8;
inline constexpr Vec2 kEagleStand2{110, 190};
inline constexpr float kEagleStand2Yaw = -117;

// Open ground where animals walk and the hunter's view reaches: no tree stands in a clearing or
// on the sight line from a stand to it. The eagles fly above the crowns;
// the upper eagle stand keeps an open slope before it.
struct Clearing {
    Vec2 centre;
    float radius;
    Vec2 seenFrom;
};
inline constexpr std::array<Clearing, 8> kClearings{{
    {{20, 35}, 22, kWolfStand},
    {{40, -22}, 22, kWolfStand},
    {{34, 76}, 20, kWolfStand},
    {{-30, -88}, 20, kBoarStand},
    {{-56, -128}, 18, kBoarStand},
    {{-18, -48}, 18, kBoarStand},
    {{-64, -72}, 16, kBoarStand},
    {{72, 172}, 26, kEagleStand2},  // the open slope below the upper eagle stand, over the pond
}};

// Rocky knolls: the stands on three of them, and bare crags on the flanks.
struct Rise {
    Vec2 at;
    float radius, height;
};
inline constexpr std::array<Rise, 9> kRises{{
    {kBoarStand, 16, 6},
    {kEagleStand, 12, 4},
    {kEagleStand2, 14, 5},
    {{-72, -22}, 14, 9},
    {{84, 38}, 16, 11},
    {{-62, 124}, 14, 8},
    {{112, -44}, 15, 10},
    {{-126, -150}, 18, 12},
    {{64, 236}, 16, 9},
}};

// The pond at the head of the stream, and the height of its water.
inline constexpr Vec2 kPondCentre{18, 150};
inline constexpr float kPondRadius = 30;
inline constexpr float kPondWater = 2.2f;

// The stream down the valley floor into the pond: the half width of its water, and how far a place
// lies from its middle line (40 for any place well off the valley floor).
inline constexpr float kStreamHalfWidth = 4.5f;
float StreamDistance(Vec2 p);
// The stream's middle line, from the valley's foot to the pond.
const std::vector<Vec2>& StreamPath();

// The field the valley is drawn on: its side, samples per side and centre.
inline constexpr float kFieldSize = 800;
inline constexpr int kResolution = 321;
inline constexpr Vec2 kFieldCentre{0, 70};

// Height of the valley's ground at a place (seeded noise, the same every run).
float Height(Vec2 p);
// Colour of the ground: grass on the floor, leaf litter under the woods, mud by the stream, rock.
Color Ground(Vec3 world, float slopeDeg);
// The summer day over the woods: a deep blue sky, a high sun and a green haze.
LookDef Day();
// The stream down the valley floor, laid on the ground of `field`; the pond it feeds is the map's water.
void Stream(Runtime& rt, const HeightField& field);

}  // namespace rl::content::woods
