#pragma once
// A terrain: a height field placed at its object's position (terrains neither rotate nor scale),
// with the collider that rays and bodies meet and a plain coloured mesh for simple drawing.
#include <memory>

#include "platform/core/object.h"
#include "platform/physics/heightfield.h"
#include "platform/render/mesh.h"

namespace rl {

// Vertex colours by height and slope: grass on the flats, rock on steep ground, snow up high.
struct TerrainColors {
    Color grass = Color::Rgb(92, 124, 64);
    Color rock = Color::Rgb(118, 110, 100);
    Color snow = Color::Rgb(236, 240, 246);
    float rockSlope = 35;    // degrees from level where rock takes over...
    float rockBlend = 10;    // ...over this many degrees
    float snowHeight = 120;  // world height where snow starts...
    float snowBlend = 15;    // ...reaching full cover this much higher
};

class Terrain final : public Component {
public:
    std::shared_ptr<HeightField> data;
    TerrainColors colors;

    // World height of the ground under a position (bilinear between samples, clamped at the edges).
    float SampleHeight(Vec3 worldPos) const;
    Vec3 SampleNormal(Vec3 worldPos) const;
    // A grid mesh over every `step`-th sample (the last row and column always included), in the
    // object's space.
    Mesh BuildMesh(int step = 1) const;
    Color ColorAt(float height, Vec3 normal) const;

    // The scene's terrain: the first enabled one of the current runtime, or null.
    static Terrain* activeTerrain();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rl
