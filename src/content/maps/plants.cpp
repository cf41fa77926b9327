/*
 * Builds low-polygon plants from cones, tubes and noisy clumps, with sizes given as fractions of
 * `height` so that a shape scales as a whole. Each maker chooses its near or far form by `far`,
 * appends coloured parts to one mesh and names the result after the form. The noise seeds are
 * fixed, so plants of one kind share an outline. Reeds differs from the rest: it writes its blades
 * as raw triangles with normals of its own.
 */
#include "content/maps/plants.h"

#include <cmath>

#include "content/kit/lumps.h"
#include "content/kit/shapes.h"
#include "content/menus/paint.h"

namespace rl::content {

namespace {

const Color kBark = Color::Rgb(72, 56, 44);
const Color kBarkDark = Color::Rgb(50, 40, 34);

// A crown clump: shaded towards `under` below, its outline broken by noise of its own direction.
Mesh Lump(float radius, int rings, int segments, Color top, Color under, float rough, int seed) {
    // The qualified name is needed: a plain Lump would find this helper first and never reach the
    // kit's function.
    return content::Lump(
        {.radius = radius,
         .rings = rings,
         .segments = segments,
         .color = top,
         .under = under,
         .rough = {.noise = RoughNoise::OfDirection, .amount = rough, .seed = seed, .radius = radius}});
}

}  // namespace

// Parts may end slightly above `height`: the near form's top tier starts at 0.66 and is 0.42 tall,
// so its needles end at 1.08 of it.
MeshPtr SnowPine(float height, bool far) {
    auto m = std::make_shared<Mesh>();
    const Color bark = Color::Rgb(64, 48, 36);
    const Color needles = Color::Rgb(30, 56, 44);
    const Color snow = Color::Rgb(232, 238, 246);
    // The cap starts at 0.66 of the height, where the needle cone has narrowed to about 0.12, so
    // its radius of 0.2 wraps right round it.
    if (far) {
        m->Append(shapes::Tube(height * 0.3f, height * 0.92f, 5, needles, 0),
                  shapes::Place({0, height * 0.1f, 0}));
        m->Append(shapes::Tube(height * 0.2f, height * 0.35f, 5, snow, 0),
                  shapes::Place({0, height * 0.66f, 0}));
    } else {
        m->Append(shapes::Cylinder(height * 0.035f, height * 0.3f, 5, bark));
        // Tiers start at 0.14, 0.40 and 0.66 of the height and are 0.42 tall, so each begins 0.16
        // below the tip of the one beneath and no gap shows. The trunk, 0.3 tall, ends inside the
        // lowest.
        for (int i = 0; i < 3; ++i) {
            const float f = static_cast<float>(i);
            const float base = height * (0.14f + 0.26f * f);
            const float r = height * (0.27f - 0.06f * f);
            m->Append(shapes::Cylinder(r, height * 0.42f, 8, needles, 0), shapes::Place({0, base, 0}));
            // Snow lying on each tier.
            m->Append(shapes::Cylinder(r * 0.62f, height * 0.17f, 8, snow, 0),
                      shapes::Place({0, base + height * 0.27f, 0}));
        }
    }
    m->name = far ? "snow_pine_far" : "snow_pine";
    // Done after the last part is in, so that the normals cover the whole mesh.
    m->RecalculateNormals();
    return m;
}

// In both forms the trunk must end inside the crown. Far, it stops at 0.45 of the height while the
// clump reaches down to about 0.35; near, it stops at 0.55 and the main clump reaches down to 0.5.
MeshPtr BroadleafTree(float height, bool far) {
    const Color leaves = Color::Rgb(58, 88, 46), inner = Color::Rgb(30, 50, 28);
    Mesh m;
    if (far) {
        m.Append(shapes::Tube(height * 0.05f, height * 0.45f, 4, kBark, height * 0.03f));
        m.Append(Lump(height * 0.3f, 3, 5, leaves, inner, 0.1f, 4),
                 shapes::Place({0, height * 0.66f, 0}, Vec3(0), {1, 1.05f, 1}));
        return FinishedMesh(std::move(m), "broadleaf_far");
    }
    m.Append(shapes::Cylinder(height * 0.05f, height * 0.55f, 6, kBark, height * 0.03f));
    // Two forks leaning out from the top of the trunk.
    m.Append(shapes::Cylinder(height * 0.025f, height * 0.25f, 4, kBarkDark, height * 0.012f),
             shapes::Place({0, height * 0.45f, 0}, {0, 0, 28}));
    // Turned 120 degrees round the trunk and tilted the other way, so that the forks don't lie in
    // one plane.
    m.Append(shapes::Cylinder(height * 0.025f, height * 0.22f, 4, kBarkDark, height * 0.012f),
             shapes::Place({0, height * 0.48f, 0}, {0, 120, -30}));
    // Place and radius are both fractions of the tree's height, multiplied out in the loop below.
    struct Clump {
        Vec3 at;
        float r;
    };
    const Clump clumps[] = {{{0, 0.72f, 0}, 0.26f},
                            {{0.16f, 0.6f, 0.05f}, 0.19f},
                            {{-0.14f, 0.62f, -0.08f}, 0.2f},
                            {{0.02f, 0.88f, 0.04f}, 0.17f}};
    // Rises with each clump, 11 to 14, so that no two in the crown have the same bumps.
    int seed = 11;
    for (const Clump& c : clumps)
        m.Append(Lump(height * c.r, 4, 7, leaves, inner, 0.16f, seed++),
                 shapes::Place(c.at * height, Vec3(0), {1, 0.85f, 1}));
    return FinishedMesh(std::move(m), "broadleaf");
}

// A narrow stack of cones whose tip comes to 0.98 of the height near and 1.0 far, so the outline
// hardly jumps when the forms swap.
MeshPtr FirTree(float height, bool far) {
    const Color needles = Color::Rgb(34, 58, 42), low = Color::Rgb(22, 38, 30);
    Mesh m;
    if (far) {
        m.Append(shapes::Tube(height * 0.24f, height * 0.95f, 5, needles, 0),
                 shapes::Place({0, height * 0.05f, 0}));
        return FinishedMesh(std::move(m), "fir_far");
    }
    m.Append(shapes::Cylinder(height * 0.03f, height * 0.3f, 5, kBarkDark));
    // Tiers start 0.2 of the height apart but are 0.34 down to 0.28 tall, so they overlap by 0.14
    // to 0.10. Colour runs from `low` at the bottom to `needles` at the top as f / 3 goes from 0
    // to 1, so a change in the tier count needs a new divisor. The 23 degree turns keep the
    // corners of the seven-sided cones from lining up.
    for (int i = 0; i < 4; ++i) {
        const float f = static_cast<float>(i);
        const float base = height * (0.1f + 0.2f * f);
        const float r = height * (0.25f - 0.05f * f);
        m.Append(shapes::Cylinder(r, height * (0.34f - 0.02f * f), 7, paint::Mix(low, needles, f / 3), 0),
                 shapes::Place({0, base, 0}, {0, f * 23, 0}));
    }
    return FinishedMesh(std::move(m), "fir");
}

// The crown is wider than the tree is tall: the side clumps reach about 0.54 and 0.52 of the
// height from the trunk, while the top is near 0.91.
MeshPtr MeadowTree(float height, bool far) {
    const Color leaves = Color::Rgb(66, 92, 48), inner = Color::Rgb(34, 52, 30);
    Mesh m;
    if (far) {
        m.Append(shapes::Tube(height * 0.07f, height * 0.45f, 4, kBark, height * 0.05f));
        m.Append(Lump(height * 0.36f, 3, 6, leaves, inner, 0.1f, 21),
                 shapes::Place({0, height * 0.62f, 0}, Vec3(0), {1.25f, 0.75f, 1.25f}));
        return FinishedMesh(std::move(m), "meadow_tree_far");
    }
    m.Append(shapes::Cylinder(height * 0.08f, height * 0.5f, 7, kBark, height * 0.05f));
    // The two limbs are turned 40 and 220 degrees, directly opposite each other, and lean out
    // towards the side clumps.
    m.Append(shapes::Cylinder(height * 0.035f, height * 0.3f, 5, kBarkDark, height * 0.015f),
             shapes::Place({0, height * 0.35f, 0}, {0, 40, 35}));
    m.Append(shapes::Cylinder(height * 0.035f, height * 0.3f, 5, kBarkDark, height * 0.015f),
             shapes::Place({0, height * 0.38f, 0}, {0, 220, 32}));
    m.Append(Lump(height * 0.36f, 4, 8, leaves, inner, 0.14f, 22),
             shapes::Place({0, height * 0.66f, 0}, Vec3(0), {1.3f, 0.7f, 1.2f}));
    m.Append(Lump(height * 0.22f, 4, 7, leaves, inner, 0.16f, 23),
             shapes::Place({height * 0.3f, height * 0.56f, height * 0.08f}, Vec3(0), {1.1f, 0.75f, 1}));
    m.Append(Lump(height * 0.22f, 4, 7, leaves, inner, 0.16f, 24),
             shapes::Place({-height * 0.28f, height * 0.58f, -height * 0.1f}, Vec3(0), {1.1f, 0.75f, 1}));
    return FinishedMesh(std::move(m), "meadow_tree");
}

// The clumps sit low enough to sink into the ground, so no gap shows under the bush on a slope.
// The main one spans about -0.1 to 0.9 of the height before its roughness.
MeshPtr Bush(float height, bool far) {
    const Color leaves = Color::Rgb(52, 78, 44), inner = Color::Rgb(28, 44, 26);
    Mesh m;
    if (far) {
        m.Append(Lump(height * 0.6f, 3, 5, leaves, inner, 0.1f, 31),
                 shapes::Place({0, height * 0.35f, 0}, Vec3(0), {1.4f, 0.9f, 1.2f}));
        return FinishedMesh(std::move(m), "bush_far");
    }
    m.Append(Lump(height * 0.55f, 3, 6, leaves, inner, 0.2f, 32),
             shapes::Place({0, height * 0.4f, 0}, Vec3(0), {1.2f, 0.9f, 1.1f}));
    m.Append(Lump(height * 0.4f, 3, 6, leaves, inner, 0.2f, 33),
             shapes::Place({height * 0.5f, height * 0.3f, height * 0.2f}));
    m.Append(Lump(height * 0.38f, 3, 6, leaves, inner, 0.2f, 34),
             shapes::Place({-height * 0.45f, height * 0.28f, -height * 0.15f}));
    return FinishedMesh(std::move(m), "bush");
}

MeshPtr Reeds(float height, bool far) {
    const Color root = Color::Rgb(62, 74, 40), tip = Color::Rgb(150, 152, 86), head = Color::Rgb(86, 56, 34);
    Mesh m;
    // Each blade a tall thin sliver seen from both sides; near clumps have more of them.
    const int blades = far ? 4 : 11;
    for (int i = 0; i < blades; ++i) {
        const float f = static_cast<float>(i);
        // Successive blades land about 137.5 degrees apart, so they don't form rows however many
        // there are.
        const float a = f * 2.39996f;  // round the clump by the golden angle
        // The square root spreads the feet evenly over the area instead of bunching them in the
        // middle. The 0.1 keeps the first blade off the centre, at about 0.028 of the height.
        const float r = height * 0.09f * std::sqrt(f / static_cast<float>(blades) + 0.1f);
        const Vec3 foot(std::cos(a) * r, 0, std::sin(a) * r);
        const float tall = height * (0.7f + 0.3f * paint::Noise(Vec2(f * 0.73f, 1.3f), 41));
        const Vec3 lean(std::cos(a) * height * 0.16f, tall, std::sin(a) * height * 0.16f);
        // At right angles to the lean, so the blade's flat face looks outwards; this is half its
        // width at the foot.
        const Vec3 side = Vec3(-std::sin(a), 0, std::cos(a)) * (height * 0.022f);
        // Must be read before the new vertices go in: it is the index of this blade's first one.
        const auto base = static_cast<uint32_t>(m.positions.size());
        m.positions.insert(m.positions.end(), {foot - side, foot + side, foot + lean});
        // Both faces share these vertices, so normals worked out from the triangles would cancel.
        // Pointing them up lights the blades like the ground. Normals and colours need one entry
        // for each of the three positions.
        for (int k = 0; k < 3; ++k) m.normals.push_back(math::kUp);
        m.colors.insert(m.colors.end(), {Vec4(root.r, root.g, root.b, 1), Vec4(root.r, root.g, root.b, 1),
                                         Vec4(tip.r, tip.g, tip.b, 1)});
        // Front and back faces, so the blade shows from both sides under one-sided culling.
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 1});
    }
    if (!far)
        for (int i = 0; i < 3; ++i) {
            // Steps of 2.1 radians, about 120 degrees, space the three heads round the clump, each
            // 0.08 of the height above the last.
            const float a = static_cast<float>(i) * 2.1f + 0.4f;
            const Vec3 at(std::cos(a) * height * 0.08f, height * (0.62f + 0.08f * static_cast<float>(i)),
                          std::sin(a) * height * 0.08f);
            m.Append(shapes::Cylinder(height * 0.025f, height * 0.12f, 4, head),
                     shapes::Place(at, {0, 0, 6}));
        }
    // Wrapped as it stands, so that the blades keep their upward normals.
    auto out = std::make_shared<Mesh>(std::move(m));
    out->name = far ? "reeds_far" : "reeds";
    return out;
}

}  // namespace rl::content
