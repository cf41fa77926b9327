/*
 * Puts together trees, hedges and grass as single meshes, with their proportions given mostly as
 * shares of the height. The woody plants and hedges are painted in the light leaf colour, then the
 * whole mesh is darkened towards its foot by a multiplier, and only then is it finished and named.
 * That order matters, because parts appended after the shading would keep their full brightness.
 * Far forms use fewer, larger pieces but keep the near form's rough outline, so the change between
 * them shows little. Grass takes its colours and normals directly, blade by blade.
 */
#include "content/levels/flora.h"

#include <cmath>

#include "content/kit/lumps.h"
#include "content/kit/shapes.h"
#include "content/menus/paint.h"

namespace rl::content {

namespace {

// The multiplier that turns `light` into `shade`, for ShadeByHeight.
Color Under(const Foliage& f) {
    // Taken channel by channel: light 0.5 and shade 0.2 give 0.4. A channel with no light is black
    // whatever it is multiplied by, so 1 stands in for the division by zero.
    auto k = [](float s, float l) { return l > 0 ? s / l : 1; };
    return {k(f.shade.r, f.light.r), k(f.shade.g, f.light.g), k(f.shade.b, f.light.b), 1};
}

constexpr Color kWhite{1, 1, 1, 1};

// A crown lump: a ball roughened so its outline is not a regular polygon.
Mesh Lump(float radius, int rings, int segments, Color c, int seed) {
    // The qualifier is needed: inside this unnamed namespace a plain Lump would find only the
    // function being defined, which hides the one in rl::content.
    return content::Lump({.radius = radius,
                          .rings = rings,
                          .segments = segments,
                          .color = c,
                          .rough = {.amount = 0.22f, .seed = seed}});
}

}  // namespace

MeshPtr OakTree(float height, Foliage leaves, bool far) {
    Mesh m;
    const Color bark = Color::Rgb(84, 64, 46);
    const float crownBase = height * 0.38f;
    if (far) {
        // The open top must end inside the crown. For a height of 10 the trunk reaches 3.8 + 0.5 =
        // 4.3, while the crown, before roughening, runs from about 3.4 to 9.8.
        m.Append(shapes::Tube(height * 0.05f, crownBase + 0.5f, 4, bark));
        Mesh crown = Lump(height * 0.36f, 3, 6, leaves.light, 3);
        m.Append(crown, shapes::Place({0, height * 0.66f, 0}, Vec3(0), {1.05f, 0.9f, 1.05f}));
        ShadeByHeight(m, crownBase, height, Under(leaves), kWhite);
        return FinishedMesh(std::move(m), "oak_far");
    }
    m.Append(shapes::Cylinder(height * 0.055f, crownBase + height * 0.12f, 6, bark, height * 0.035f));
    // Two boughs leaning out into the crown.
    m.Append(shapes::Cylinder(height * 0.025f, height * 0.24f, 4, bark, height * 0.01f),
             shapes::Place({0, crownBase - height * 0.05f, 0}, {0, 30, 38}));
    // A bough turns about its foot, which stays inside the trunk. This one leans 34 degrees and
    // its tip reaches about 0.38 + 0.22 cos 34 = 0.56 of the height, in among the lumps.
    m.Append(shapes::Cylinder(height * 0.022f, height * 0.22f, 4, bark, height * 0.01f),
             shapes::Place({0, crownBase, 0}, {0, 200, 34}));
    struct Part {
        Vec3 at;
        float r;
    };
    // Four lumps of few faces each: oaks are the most numerous trees near the eye.
    const Part lumps[] = {
        {{0, 0.72f, 0}, 0.27f},
        {{0.17f, 0.60f, 0.05f}, 0.21f},
        {{-0.15f, 0.62f, -0.08f}, 0.22f},
        {{0.02f, 0.58f, 0.17f}, 0.2f},
    };
    // Each lump takes the next seed, so reordering the list changes their outlines as well as
    // their places.
    int seed = 11;
    for (const Part& p : lumps)
        m.Append(Lump(height * p.r, 3, 7, leaves.light, seed++), shapes::Place(p.at * height));
    // The trunk and boughs are in the mesh by now, so the bark darkens by the same heights as the
    // leaves.
    ShadeByHeight(m, crownBase, height, Under(leaves), kWhite);
    return FinishedMesh(std::move(m), "oak");
}

MeshPtr BirchTree(float height, Foliage leaves, bool far) {
    Mesh m;
    const Color bark = Color::Rgb(222, 218, 206);
    if (far) {
        m.Append(shapes::Tube(height * 0.03f, height * 0.5f, 4, bark));
        // Stretched 1.7 times upward, the ball spans 0.66 ± 0.34 of the height, so it covers the
        // trunk's open top at 0.5 and ends at the full height.
        m.Append(Lump(height * 0.2f, 3, 5, leaves.light, 5),
                 shapes::Place({0, height * 0.66f, 0}, Vec3(0), {1, 1.7f, 1}));
        ShadeByHeight(m, height * 0.3f, height, Under(leaves), kWhite);
        return FinishedMesh(std::move(m), "birch_far");
    }
    m.Append(shapes::Cylinder(height * 0.028f, height * 0.8f, 5, bark, height * 0.014f));
    // Dark scars on the pale bark.
    for (int i = 0; i < 2; ++i)
        m.Append(shapes::Cylinder(height * 0.03f, height * 0.025f, 4, Color::Rgb(40, 38, 36)),
                 shapes::Place({0, height * (0.12f + 0.13f * static_cast<float>(i)), 0}));
    // The main lump spans about 0.35 to 0.89 of the height and hides the trunk's tip at 0.8. The
    // shading below starts at its lower edge; the two smaller lumps only break the outline.
    m.Append(Lump(height * 0.17f, 4, 6, leaves.light, 21),
             shapes::Place({0, height * 0.62f, 0}, Vec3(0), {1, 1.6f, 1}));
    m.Append(Lump(height * 0.12f, 3, 6, leaves.light, 22),
             shapes::Place({0.06f * height, height * 0.84f, 0}));
    m.Append(Lump(height * 0.11f, 3, 6, leaves.light, 23),
             shapes::Place({-0.08f * height, height * 0.5f, 0.05f * height}));
    ShadeByHeight(m, height * 0.35f, height, Under(leaves), kWhite);
    return FinishedMesh(std::move(m), "birch");
}

MeshPtr SpruceTree(float height, Foliage needles, bool far) {
    Mesh m;
    const Color bark = Color::Rgb(62, 46, 34);
    if (far) {
        // A top radius of 0 makes this an open cone that stands for tiers and trunk together. Its
        // tip comes to 0.06 + 0.95 = 1.01 of the height.
        m.Append(shapes::Tube(height * 0.22f, height * 0.95f, 5, needles.light, 0),
                 shapes::Place({0, height * 0.06f, 0}));
        ShadeByHeight(m, 0, height, Under(needles), kWhite);
        return FinishedMesh(std::move(m), "spruce_far");
    }
    m.Append(shapes::Cylinder(height * 0.03f, height * 0.25f, 5, bark));
    constexpr int kTiers = 4;
    for (int i = 0; i < kTiers; ++i) {
        const float f = static_cast<float>(i) / kTiers;
        // Feet rise by 0.21 of the height while tiers are over 0.33 tall, so each covers the tip
        // of the one below: the lowest runs from 0.1 to 0.46 and the next starts at 0.31. Keep the
        // step smaller than the tier's height or gaps open.
        const float base = height * (0.1f + 0.21f * static_cast<float>(i));
        const float r = height * (0.25f - 0.045f * static_cast<float>(i));
        Mesh tier = shapes::Cylinder(r, height * (0.36f - 0.03f * f), 7, needles.light, 0);
        // Roughened before it is placed, so the centre is in the tier's own space, a little above
        // its foot and inside the cone.
        Roughen(tier, {.amount = 0.12f, .seed = 31 + i, .centre = {0, height * 0.1f, 0}});
        // Seven sides repeat every 51 degrees, so turns of 23 keep the corners of the tiers from
        // lining up.
        m.Append(tier, shapes::Place({0, base, 0}, {0, 23.f * static_cast<float>(i), 0}));
    }
    ShadeByHeight(m, 0, height, Under(needles), kWhite);
    return FinishedMesh(std::move(m), "spruce");
}

MeshPtr HedgeBush(float length, float height, Foliage leaves, bool far) {
    Mesh m;
    if (far) {
        // A rounded bank along the row: the upper faces of a prism, open at the ends (pieces abut)
        // and underneath (the ground hides it), eight faces where a whole prism had twenty-four.
        constexpr int kFaces = 4;
        const float r = height * 0.55f;
        auto at = [&](int k) {
            const float a = 3.1415926f * static_cast<float>(k) / kFaces;
            return Vec2(std::cos(a) * r * 0.85f, height * 0.45f + std::sin(a) * r);
        };
        for (int k = 0; k < kFaces; ++k) {
            const Vec2 a = at(k), b = at(k + 1);
            const auto base = static_cast<uint32_t>(m.positions.size());
            for (Vec3 v : {Vec3(-length * 0.5f, a.y, a.x), Vec3(length * 0.5f, a.y, a.x),
                           Vec3(length * 0.5f, b.y, b.x), Vec3(-length * 0.5f, b.y, b.x)}) {
                m.positions.push_back(v);
                m.colors.push_back({leaves.light.r, leaves.light.g, leaves.light.b, 1});
            }
            // Wound to face out, away from the prism's axis.
            const Vec3 n = glm::cross(m.positions[base + 1] - m.positions[base],
                                      m.positions[base + 2] - m.positions[base]);
            // From the prism's axis, at 0.45 of the height, to the middle of the face; its sign
            // against `n` picks the winding.
            const Vec3 out = Vec3(0, (a.y + b.y) * 0.5f - height * 0.45f, (a.x + b.x) * 0.5f);
            if (glm::dot(n, out) >= 0)
                m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            else
                m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
        ShadeByHeight(m, 0, height, Under(leaves), kWhite);
        return FinishedMesh(std::move(m), "hedge_far");
    }
    // Overlapping lumps along the row, of uneven size, so the top line rises and dips.
    const int count = std::max(2, static_cast<int>(length / (height * 0.8f)));
    for (int i = 0; i < count; ++i) {
        // Centres of equal slots along the row, counted from its middle: seven lumps run from
        // -0.43 to 0.43 of the length.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        const float wobble = paint::Noise(Vec2(static_cast<float>(i) * 1.7f, 3), 41);
        // With a wobble of 0.5 the radius is 0.59 of the height. Set at 0.85 of its radius, the
        // lump dips a little into the ground and tops out near 1.09, which is why the shading
        // below runs to 1.1.
        const float r = height * (0.5f + 0.18f * wobble);
        // Dividing by r makes each lump reach 0.75 of a slot either way whatever its radius.
        // Neighbours overlap by half a slot, and the end lumps pass the row's ends by a quarter,
        // which closes the joint between pieces in line.
        m.Append(Lump(r, 3, 6, leaves.light, 50 + i),
                 shapes::Place({t * length, r * 0.85f, (wobble - 0.5f) * height * 0.2f}, Vec3(0),
                               {length / static_cast<float>(count) / r * 0.75f, 1, 0.85f}));
    }
    ShadeByHeight(m, 0, height * 1.1f, Under(leaves), kWhite);
    return FinishedMesh(std::move(m), "hedge");
}

MeshPtr GrassTuft(float height, Color root, Color tip) {
    Mesh m;
    // Five thin blades fanning out: each a single upright triangle, seen from both sides.
    for (int i = 0; i < 5; ++i) {
        // 1.26 radians is close to a fifth of a turn, so five blades go once round.
        const float a = static_cast<float>(i) * 1.26f;
        const Vec3 side(std::cos(a) * height * 0.07f, 0, std::sin(a) * height * 0.07f);
        // The tip leans at right angles to the blade's foot, out to 0.35 of the height, and stands
        // 0.75, 0.8 or 0.85 of it high by turns.
        const Vec3 lean(std::sin(a) * height * 0.35f, height * (0.75f + 0.05f * static_cast<float>(i % 3)),
                        -std::cos(a) * height * 0.35f);
        const auto base = static_cast<uint32_t>(m.positions.size());
        m.positions.insert(m.positions.end(), {-side, side, lean});
        // Normals point up rather than off the blade, so a tuft takes the light as level ground
        // does. Recalculating them from the faces would undo this.
        for (int k = 0; k < 3; ++k) m.normals.push_back(math::kUp);
        m.colors.insert(m.colors.end(), {Vec4(root.r, root.g, root.b, 1), Vec4(root.r, root.g, root.b, 1),
                                         Vec4(tip.r, tip.g, tip.b, 1)});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
    }
    auto out = std::make_shared<Mesh>(std::move(m));
    out->name = "grass_tuft";
    return out;
}

}  // namespace rl::content
