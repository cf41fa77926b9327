/*
 * Builds the meshes of trees, bushes, hedges, reeds and grass, and scatters grass tufts over the
 * ground. Trees and bushes are tables: Broadleaf and Conifer read a kind, scale its shares by the
 * height asked for, append the parts into one mesh, shade it where the kind wants that, and finish
 * it under a name. The `far` flag picks a simpler form of the same plant. Hedges, reeds and tufts
 * are worked out directly in code. Noise and seeds are fixed, so the same arguments give the same
 * plant again.
 */
#include "content/kit/plants.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "content/kit/paint.h"
#include "content/kit/shapes.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"

namespace rl::content {

namespace {

// The multiplier that turns `light` into `shade`, for ShadeByHeight.
Color Under(const Foliage& f) {
    // Worked out per channel: shade 0.2 under light 0.5 gives 0.4, and 0.5 * 0.4 is the shade
    // again. A channel with no light cannot be multiplied into anything else, so it gets 1.
    auto k = [](float s, float l) { return l > 0 ? s / l : 1; };
    return {k(f.shade.r, f.light.r), k(f.shade.g, f.light.g), k(f.shade.b, f.light.b), 1};
}

constexpr Color kWhite{1, 1, 1, 1};

// A lump of leaves broken up by noise of its place, as the day maps' trees and hedges have.
Mesh PlacedLump(float radius, int rings, int segments, Color c, int seed) {
    // No `under` colour is given here, unlike the lumps shaded one by one in Broadleaf: the whole
    // crown or hedge is darkened by height once all of it is in place.
    return Lump({.radius = radius,
                 .rings = rings,
                 .segments = segments,
                 .color = c,
                 .rough = {.amount = 0.22f, .seed = seed}});
}

// A cylinder of a tree at `height`; `top` < 0 is as wide as the foot.
Mesh Limb(float radius, float length, float top, int sides, Color bark, bool open, float height) {
    // A negative `top` is a marker and is handed on as -1, not scaled. A top of 0 makes a cone. At
    // height 10 a radius of 0.05 becomes 0.5.
    const float r = height * radius, t = top < 0 ? -1 : height * top;
    return open ? shapes::Tube(r, length, sides, bark, t) : shapes::Cylinder(r, length, sides, bark, t);
}

}  // namespace

// ---- broadleaf trees and bushes ----

MeshPtr Broadleaf(const BroadleafKind& kind, float height, Foliage leaves, bool far) {
    const TreeForm& form = far ? kind.far : kind.near;
    // Trunk and boughs are measured from the crown's foot, clumps from the ground. For an oak of
    // height 10 the foot is at 3.8: the trunk's share adds 1.2 to that, a bough at -0.05 starts at
    // 3.3, and a clump at 0.72 is centred at 7.2.
    const float crown = height * kind.crownFoot;
    Mesh m;
    // Bushes have no trunk, so it is optional. `metres` is added as it stands and does not grow
    // with the tree.
    if (const std::optional<TrunkDef>& t = form.trunk)
        m.Append(Limb(t->radius, crown + height * t->length + t->metres, t->top, t->sides, t->bark, t->open,
                      height));
    for (const BoughDef& b : form.boughs)
        m.Append(Limb(b.radius, height * b.length, b.top, b.sides, b.bark, false, height),
                 shapes::Place({height * b.at.x, crown + height * b.at.y, height * b.at.z}, b.turn));
    for (const ClumpDef& c : form.clumps) {
        const float r = height * c.radius;
        // A clump's own `rough` counts only in the per-clump case; PlacedLump has a fixed amount,
        // so setting `rough` for an oak or a birch changes nothing.
        const Mesh lump = kind.shading == CrownShading::PerClump
                              ? Lump({.radius = r,
                                      .rings = c.rings,
                                      .segments = c.segments,
                                      .color = leaves.light,
                                      .under = leaves.shade,
                                      .rough = {.noise = RoughNoise::OfDirection,
                                                .amount = c.rough,
                                                .seed = c.seed,
                                                .radius = r}})
                              : PlacedLump(r, c.rings, c.segments, leaves.light, c.seed);
        m.Append(lump, shapes::Place(c.at * height, Vec3(0), c.stretch));
    }
    // Has to follow the last Append, as it grades one mesh from `shadeFrom` up to the tip. The
    // full shade multiplier applies at the lower end, and white leaves the colours at the tip as
    // they are.
    if (kind.shading == CrownShading::WholeTree)
        ShadeByHeight(m, height * form.shadeFrom, height, Under(leaves), kWhite);
    return FinishedMesh(std::move(m), form.name);
}

// For kinds whose table names its leaves. The oak and the birch name none, and their functions
// pass the caller's instead.
MeshPtr Broadleaf(const BroadleafKind& kind, float height, bool far) {
    return Broadleaf(kind, height, kind.leaves, far);
}

// ---- conifers ----

MeshPtr Conifer(const ConiferKind& kind, float height, Foliage needles, bool far) {
    // With its own needles a tree is of their one colour, shaded as a whole.
    const bool own = kind.needles.has_value();
    // What counts is whether the kind holds needles at all, not their value: the colours used are
    // those of the `needles` argument. Such a tree is built in the light colour and darkened at
    // the end, while other kinds keep the colours of their tables.
    Mesh m;
    if (far) {
        // From afar the trunk and tiers give way to a few five-sided cones, open below; a top of 0
        // brings each to a point.
        for (const SpireDef& s : kind.spires)
            m.Append(shapes::Tube(height * s.radius, height * s.tall, 5, own ? needles.light : s.color, 0),
                     shapes::Place({0, height * s.lift, 0}));
    } else {
        const TrunkDef& t = kind.trunk;
        m.Append(Limb(t.radius, height * t.length + t.metres, t.top, t.sides, t.bark, t.open, height));
        const TierDef& tier = kind.tiers;
        for (int i = 0; i < tier.count; ++i) {
            const float f = static_cast<float>(i);
            // Each tier starts higher and is narrower than the one below. A snow pine of height 10
            // has its tiers at 1.4, 4.0 and 6.6, with radii of 2.7, 2.1 and 1.5.
            const float base = height * (tier.base + tier.baseStep * f);
            const float r = height * (tier.radius - tier.radiusStep * f);
            // Blends from `low` at the bottom tier to `high` at the top one, in thirds for four
            // tiers. The count less one divides, so a kind coloured this way needs at least two
            // tiers.
            const Color c =
                own ? needles.light : paint::Mix(tier.low, tier.high, f / static_cast<float>(tier.count - 1));
            // The loss of height is spread over `tallSteps` tiers. The spruce's third tier (f = 2)
            // is 0.36 - 0.03 * 2 / 4 = 0.345 of the tree's height.
            Mesh cone = shapes::Cylinder(r, height * (tier.tall - tier.tallStep * (f / tier.tallSteps)),
                                         tier.sides, c, 0);
            // Done before the cone is placed, so the centre is given in the cone's own space, on
            // its axis. Adding the tier's number to the seed keeps the tiers from having the same
            // dents.
            Roughen(
                cone,
                {.amount = tier.rough, .seed = tier.roughSeed + i, .centre = {0, height * tier.roughAt, 0}});
            // Turning each tier a little further than the last (0, 23, 46 for the fir) keeps the
            // edges of the cones from lining up.
            m.Append(cone, shapes::Place({0, base, 0}, {0, f * tier.turnStep, 0}));
            // The cap is wider than the cone where it sits, so it shows. On the lowest tier of a
            // snow pine of height 10 it starts 2.7 above the base with a radius of 1.67, where the
            // green cone has narrowed to about 0.96. Raising `share` or `lift` makes it stand out
            // further.
            if (const std::optional<SnowDef>& s = kind.snow)
                m.Append(shapes::Cylinder(r * s->share, height * s->tall, tier.sides, s->color, 0),
                         shapes::Place({0, base + height * s->lift, 0}));
        }
    }
    if (own) ShadeByHeight(m, 0, height, Under(needles), kWhite);
    return FinishedMesh(std::move(m), far ? kind.farName : kind.name);
}

// A kind without needles passes an empty Foliage, which Conifer then does not read.
MeshPtr Conifer(const ConiferKind& kind, float height, bool far) {
    return Conifer(kind, height, kind.needles.value_or(Foliage{}), far);
}

// ---- the kinds ----

namespace {

const Color kBark = Color::Rgb(72, 56, 44);
const Color kBarkDark = Color::Rgb(50, 40, 34);

// The night woods' broadleaf: a tall trunk, two forks, a crown of four clumps.
const BoughDef kBroadleafForks[] = {
    {.radius = 0.025f,
     .length = 0.25f,
     .top = 0.012f,
     .bark = kBarkDark,
     .at = {0, 0.45f, 0},
     .turn = {0, 0, 28}},
    {.radius = 0.025f,
     .length = 0.22f,
     .top = 0.012f,
     .bark = kBarkDark,
     .at = {0, 0.48f, 0},
     .turn = {0, 120, -30}},
};
// Places and radii are shares of the tree's height. The top clump is centred at 0.88 and reaches
// 0.17 * 0.85 = 0.14 higher, so the crown ends at about 1.02 before roughening. Each clump has its
// own seed so that no two have the same bumps.
const ClumpDef kBroadleafCrown[] = {
    {.at = {0, 0.72f, 0},
     .radius = 0.26f,
     .stretch = {1, 0.85f, 1},
     .rings = 4,
     .segments = 7,
     .rough = 0.16f,
     .seed = 11},
    {.at = {0.16f, 0.6f, 0.05f},
     .radius = 0.19f,
     .stretch = {1, 0.85f, 1},
     .rings = 4,
     .segments = 7,
     .rough = 0.16f,
     .seed = 12},
    {.at = {-0.14f, 0.62f, -0.08f},
     .radius = 0.2f,
     .stretch = {1, 0.85f, 1},
     .rings = 4,
     .segments = 7,
     .rough = 0.16f,
     .seed = 13},
    {.at = {0.02f, 0.88f, 0.04f},
     .radius = 0.17f,
     .stretch = {1, 0.85f, 1},
     .rings = 4,
     .segments = 7,
     .rough = 0.16f,
     .seed = 14},
};
// One clump stands in for four, from about 0.35 to 0.98 of the height against the near crown's
// 0.44 to 1.02. Keep the two outlines close, or the tree jumps when the forms change over.
const ClumpDef kBroadleafFarCrown[] = {
    {.at = {0, 0.66f, 0},
     .radius = 0.3f,
     .stretch = {1, 1.05f, 1},
     .rings = 3,
     .segments = 5,
     .rough = 0.1f,
     .seed = 4},
};
// Both trunks have the same radii at foot and top, so the far form saves faces (four sides, open
// ends, no boughs) without a change of thickness.
const BroadleafKind kBroadleaf{
    .leaves = {.shade = Color::Rgb(30, 50, 28), .light = Color::Rgb(58, 88, 46)},
    .near = {.trunk = TrunkDef{.radius = 0.05f, .length = 0.55f, .top = 0.03f, .sides = 6, .bark = kBark},
             .boughs = kBroadleafForks,
             .clumps = kBroadleafCrown,
             .name = "broadleaf"},
    .far = {.trunk =
                TrunkDef{
                    .radius = 0.05f, .length = 0.45f, .top = 0.03f, .sides = 4, .bark = kBark, .open = true},
            .clumps = kBroadleafFarCrown,
            .name = "broadleaf_far"},
};

// The day maps' oak: the broadleaf's shape, stouter, its crown lower and shaded as a whole; the
// trunk and boughs count from the crown's foot.
const Color kOakBark = Color::Rgb(84, 64, 46);
// Heights here count from the crown's foot, so these two start at 0.33 and 0.38 of the tree's
// height. They are turned 170 degrees apart to fork to opposite sides.
const BoughDef kOakBoughs[] = {
    {.radius = 0.025f,
     .length = 0.24f,
     .top = 0.01f,
     .bark = kOakBark,
     .at = {0, -0.05f, 0},
     .turn = {0, 30, 38}},
    {.radius = 0.022f,
     .length = 0.22f,
     .top = 0.01f,
     .bark = kOakBark,
     .at = {0, 0, 0},
     .turn = {0, 200, 34}},
};
// Four lumps of few faces each: oaks are the most numerous trees near the eye.
const ClumpDef kOakCrown[] = {
    {.at = {0, 0.72f, 0}, .radius = 0.27f, .segments = 7, .seed = 11},
    {.at = {0.17f, 0.60f, 0.05f}, .radius = 0.21f, .segments = 7, .seed = 12},
    {.at = {-0.15f, 0.62f, -0.08f}, .radius = 0.22f, .segments = 7, .seed = 13},
    {.at = {0.02f, 0.58f, 0.17f}, .radius = 0.2f, .segments = 7, .seed = 14},
};
// Reaches from 0.34 to 0.98 of the height, much like the four near lumps together.
const ClumpDef kOakFarCrown[] = {
    {.at = {0, 0.66f, 0}, .radius = 0.36f, .stretch = {1.05f, 0.9f, 1.05f}, .seed = 3},
};
// `shadeFrom` equals `crownFoot`, so the full shade lies where the crown begins; if one moves,
// move the other. No leaves are named because OakTree is given them by its caller.
const BroadleafKind kOak{
    .crownFoot = 0.38f,
    .shading = CrownShading::WholeTree,
    .near = {.trunk =
                 TrunkDef{.radius = 0.055f, .length = 0.12f, .top = 0.035f, .sides = 6, .bark = kOakBark},
             .boughs = kOakBoughs,
             .clumps = kOakCrown,
             .shadeFrom = 0.38f,
             .name = "oak"},
    .far = {.trunk = TrunkDef{.radius = 0.05f, .sides = 4, .bark = kOakBark, .open = true, .metres = 0.5f},
            .clumps = kOakFarCrown,
            .shadeFrom = 0.38f,
            .name = "oak_far"},
};

// Turned 180 degrees apart, so that they reach under the two side clumps of the crown.
const BoughDef kMeadowBoughs[] = {
    {.radius = 0.035f,
     .length = 0.3f,
     .top = 0.015f,
     .sides = 5,
     .bark = kBarkDark,
     .at = {0, 0.35f, 0},
     .turn = {0, 40, 35}},
    {.radius = 0.035f,
     .length = 0.3f,
     .top = 0.015f,
     .sides = 5,
     .bark = kBarkDark,
     .at = {0, 0.38f, 0},
     .turn = {0, 220, 32}},
};
// A spreading crown, wider than the tree is tall: the side clumps reach 0.3 + 0.24 one way and
// 0.28 + 0.24 the other. Flattened to 0.7, the middle clump ends at 0.91, so the tree stands a
// little lower than the height asked for.
const ClumpDef kMeadowCrown[] = {
    {.at = {0, 0.66f, 0},
     .radius = 0.36f,
     .stretch = {1.3f, 0.7f, 1.2f},
     .rings = 4,
     .segments = 8,
     .rough = 0.14f,
     .seed = 22},
    {.at = {0.3f, 0.56f, 0.08f},
     .radius = 0.22f,
     .stretch = {1.1f, 0.75f, 1},
     .rings = 4,
     .segments = 7,
     .rough = 0.16f,
     .seed = 23},
    {.at = {-0.28f, 0.58f, -0.1f},
     .radius = 0.22f,
     .stretch = {1.1f, 0.75f, 1},
     .rings = 4,
     .segments = 7,
     .rough = 0.16f,
     .seed = 24},
};
// Ends at 0.62 + 0.36 * 0.75 = 0.89, close to the near crown's 0.91.
const ClumpDef kMeadowFarCrown[] = {
    {.at = {0, 0.62f, 0},
     .radius = 0.36f,
     .stretch = {1.25f, 0.75f, 1.25f},
     .segments = 6,
     .rough = 0.1f,
     .seed = 21},
};
const BroadleafKind kMeadowTree{
    .leaves = {.shade = Color::Rgb(34, 52, 30), .light = Color::Rgb(66, 92, 48)},
    .near = {.trunk = TrunkDef{.radius = 0.08f, .length = 0.5f, .top = 0.05f, .sides = 7, .bark = kBark},
             .boughs = kMeadowBoughs,
             .clumps = kMeadowCrown,
             .name = "meadow_tree"},
    .far = {.trunk =
                TrunkDef{
                    .radius = 0.07f, .length = 0.45f, .top = 0.05f, .sides = 4, .bark = kBark, .open = true},
            .clumps = kMeadowFarCrown,
            .name = "meadow_tree_far"},
};

// Dark scars on the pale bark.
const BoughDef kBirchScars[] = {
    {.radius = 0.03f, .length = 0.025f, .bark = Color::Rgb(40, 38, 36), .at = {0, 0.12f, 0}},
    {.radius = 0.03f, .length = 0.025f, .bark = Color::Rgb(40, 38, 36), .at = {0, 0.12f + 0.13f, 0}},
};
// The first clump is drawn out into a tall oval from 0.35 to 0.89 of the height; the second
// carries the tip up to about 0.96 and the third fills one side lower down.
const ClumpDef kBirchCrown[] = {
    {.at = {0, 0.62f, 0}, .radius = 0.17f, .stretch = {1, 1.6f, 1}, .rings = 4, .seed = 21},
    {.at = {0.06f, 0.84f, 0}, .radius = 0.12f, .seed = 22},
    {.at = {-0.08f, 0.5f, 0.05f}, .radius = 0.11f, .seed = 23},
};
const ClumpDef kBirchFarCrown[] = {
    {.at = {0, 0.66f, 0}, .radius = 0.2f, .stretch = {1, 1.7f, 1}, .segments = 5, .seed = 5},
};
const Color kBirchBark = Color::Rgb(222, 218, 206);
// Each form is shaded from about the foot of its own crown: 0.35 near, and 0.3 far, where the
// single oval starts at 0.32. The scars go in as boughs: upright bands of radius 0.03 against the
// trunk's 0.028 at its foot, so they stand just proud of the bark.
const BroadleafKind kBirch{
    .shading = CrownShading::WholeTree,
    .near = {.trunk =
                 TrunkDef{.radius = 0.028f, .length = 0.8f, .top = 0.014f, .sides = 5, .bark = kBirchBark},
             .boughs = kBirchScars,
             .clumps = kBirchCrown,
             .shadeFrom = 0.35f,
             .name = "birch"},
    .far = {.trunk = TrunkDef{.radius = 0.03f, .length = 0.5f, .sides = 4, .bark = kBirchBark, .open = true},
            .clumps = kBirchFarCrown,
            .shadeFrom = 0.3f,
            .name = "birch_far"},
};

const ClumpDef kBushClumps[] = {
    {.at = {0, 0.4f, 0}, .radius = 0.55f, .stretch = {1.2f, 0.9f, 1.1f}, .rough = 0.2f, .seed = 32},
    {.at = {0.5f, 0.3f, 0.2f}, .radius = 0.4f, .rough = 0.2f, .seed = 33},
    {.at = {-0.45f, 0.28f, -0.15f}, .radius = 0.38f, .rough = 0.2f, .seed = 34},
};
// Sunk deeper than the near clumps, to -0.19, but with the top at the same 0.89 of the height.
const ClumpDef kBushFarClumps[] = {
    {.at = {0, 0.35f, 0},
     .radius = 0.6f,
     .stretch = {1.4f, 0.9f, 1.2f},
     .segments = 5,
     .rough = 0.1f,
     .seed = 31},
};
const BroadleafKind kBush{
    .leaves = {.shade = Color::Rgb(28, 44, 26), .light = Color::Rgb(52, 78, 44)},
    .near = {.clumps = kBushClumps, .name = "bush"},
    .far = {.clumps = kBushFarClumps, .name = "bush_far"},
};

// The night maps' fir: four dark tiers, lighter up the tree.
const SpireDef kFirSpire[] = {
    {.radius = 0.24f, .tall = 0.95f, .lift = 0.05f, .color = Color::Rgb(34, 58, 42)}};
// Names no needles, so the tiers keep their own colours and no shading by height follows. The far
// spire has the colour of the top tier and runs from 0.05 to the full height.
const ConiferKind kFir{
    .trunk = {.radius = 0.03f, .length = 0.3f, .bark = kBarkDark},
    .tiers = {.tallStep = 0.02f,
              .turnStep = 23,
              .low = Color::Rgb(22, 38, 30),
              .high = Color::Rgb(34, 58, 42)},
    .spires = kFirSpire,
    .name = "fir",
    .farName = "fir_far",
};

// The day woods' spruce: the fir's tiers, broader apart and roughened, shaded as a whole.
const SpireDef kSpruceSpire[] = {{.radius = 0.22f, .tall = 0.95f, .lift = 0.06f}};
// The empty Foliage is only a mark that this kind takes its needles from the caller. Without it
// the `needles` argument of SpruceTree would be ignored and the tier and spire colours, which are
// not named here, would be used.
const ConiferKind kSpruce{
    .trunk = {.radius = 0.03f, .length = 0.25f, .bark = Color::Rgb(62, 46, 34)},
    .tiers = {.baseStep = 0.21f,
              .radiusStep = 0.045f,
              .tall = 0.36f,
              .tallStep = 0.03f,
              .tallSteps = 4,
              .turnStep = 23,
              .rough = 0.12f,
              .roughAt = 0.1f,
              .roughSeed = 31},
    .spires = kSpruceSpire,
    .needles = Foliage{},
    .name = "spruce",
    .farName = "spruce_far",
};

// Shared by the near tiers and the far spire, so both forms are of one green.
const Color kPineNeedles = Color::Rgb(30, 56, 44);
const Color kSnow = Color::Rgb(232, 238, 246);
// The second cone is the snow. At its foot, 0.66 of the height, the green cone has narrowed to
// about 0.12, so the white one of 0.2 covers the treetop.
const SpireDef kSnowPineSpires[] = {{.radius = 0.3f, .tall = 0.92f, .lift = 0.1f, .color = kPineNeedles},
                                    {.radius = 0.2f, .tall = 0.35f, .lift = 0.66f, .color = kSnow}};
// `low` and `high` are the same, which makes the blend between tiers give one green throughout;
// the variation comes from the snow caps.
const ConiferKind kSnowPine{
    .trunk = {.radius = 0.035f, .length = 0.3f, .bark = Color::Rgb(64, 48, 36)},
    .tiers = {.count = 3,
              .base = 0.14f,
              .baseStep = 0.26f,
              .radius = 0.27f,
              .radiusStep = 0.06f,
              .tall = 0.42f,
              .sides = 8,
              .low = kPineNeedles,
              .high = kPineNeedles},
    .snow = SnowDef{.share = 0.62f, .tall = 0.17f, .lift = 0.27f, .color = kSnow},
    .spires = kSnowPineSpires,
    .name = "snow_pine",
    .farName = "snow_pine_far",
};

}  // namespace

MeshPtr BroadleafTree(float height, bool far) {
    return Broadleaf(kBroadleaf, height, far);
}

// The oak, birch and spruce take their colours from the caller; the other kinds use those in their
// tables.
MeshPtr OakTree(float height, Foliage leaves, bool far) {
    return Broadleaf(kOak, height, leaves, far);
}

MeshPtr MeadowTree(float height, bool far) {
    return Broadleaf(kMeadowTree, height, far);
}

MeshPtr BirchTree(float height, Foliage leaves, bool far) {
    return Broadleaf(kBirch, height, leaves, far);
}

MeshPtr Bush(float height, bool far) {
    return Broadleaf(kBush, height, far);
}

MeshPtr FirTree(float height, bool far) {
    return Conifer(kFir, height, far);
}

MeshPtr SpruceTree(float height, Foliage needles, bool far) {
    return Conifer(kSpruce, height, needles, far);
}

MeshPtr SnowPine(float height, bool far) {
    return Conifer(kSnowPine, height, far);
}

// ---- hedges, reeds and grass ----

MeshPtr HedgeBush(float length, float height, Foliage leaves, bool far) {
    Mesh m;
    if (far) {
        // A rounded bank along the row: the upper faces of a prism, open at the ends (pieces abut)
        // and underneath (the ground hides it), eight faces where a whole prism had twenty-four.
        constexpr int kFaces = 4;
        // Half an oval in four flat steps from one side over to the other. Its middle is at 0.45
        // of the height and its radius is 0.55, so the ridge comes to the full height.
        const float r = height * 0.55f;
        auto at = [&](int k) {
            const float a = 3.1415926f * static_cast<float>(k) / kFaces;
            return Vec2(std::cos(a) * r * 0.85f, height * 0.45f + std::sin(a) * r);
        };
        for (int k = 0; k < kFaces; ++k) {
            const Vec2 a = at(k), b = at(k + 1);
            // Each face has four corners of its own, and its indices count from here.
            const auto base = static_cast<uint32_t>(m.positions.size());
            for (Vec3 v : {Vec3(-length * 0.5f, a.y, a.x), Vec3(length * 0.5f, a.y, a.x),
                           Vec3(length * 0.5f, b.y, b.x), Vec3(-length * 0.5f, b.y, b.x)}) {
                m.positions.push_back(v);
                m.colors.push_back({leaves.light.r, leaves.light.g, leaves.light.b, 1});
            }
            // Wound to face out, away from the prism's axis.
            const Vec3 n = glm::cross(m.positions[base + 1] - m.positions[base],
                                      m.positions[base + 2] - m.positions[base]);
            // The direction from the axis at 0.45 of the height to the middle of the face. If the
            // normal points against it, the other branch swaps two corners of each triangle, which
            // turns the face round.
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
    // Each lump sits in the middle of its share of the length. A hedge 4 long and 1 high gets 4 /
    // 0.8 = 5 lumps, the first at -0.4 of the length and the last at 0.4.
    for (int i = 0; i < count; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        // Depends on the lump's number alone, so pieces with the same count rise and dip alike.
        const float wobble = paint::Noise(Vec2(static_cast<float>(i) * 1.7f, 3), 41);
        const float r = height * (0.5f + 0.18f * wobble);
        // The radius cancels out of the stretch along the row: a lump is always 1.5 times as long
        // as the spacing, so neighbours overlap whatever their size. With a spacing of 0.8 each is
        // 1.2 long. Centred at 0.85 of its radius, a lump dips slightly into the ground.
        m.Append(PlacedLump(r, 3, 6, leaves.light, 50 + i),
                 shapes::Place({t * length, r * 0.85f, (wobble - 0.5f) * height * 0.2f}, Vec3(0),
                               {length / static_cast<float>(count) / r * 0.75f, 1, 0.85f}));
    }
    // Graded to above the nominal height because the larger lumps rise past it: a radius of 0.6 of
    // the height already ends at 1.11.
    ShadeByHeight(m, 0, height * 1.1f, Under(leaves), kWhite);
    return FinishedMesh(std::move(m), "hedge");
}

MeshPtr GrassTuft(float height, Color root, Color tip) {
    Mesh m;
    // Five thin blades fanning out: each a single upright triangle, seen from both sides.
    for (int i = 0; i < 5; ++i) {
        // A fifth of a full turn in radians, so five blades go once round.
        const float a = static_cast<float>(i) * 1.26f;
        const Vec3 side(std::cos(a) * height * 0.07f, 0, std::sin(a) * height * 0.07f);
        // Square to the blade's foot edge, so it leans over its flat side. Tips end at 0.75, 0.8
        // or 0.85 of the height.
        const Vec3 lean(std::sin(a) * height * 0.35f, height * (0.75f + 0.05f * static_cast<float>(i % 3)),
                        -std::cos(a) * height * 0.35f);
        const auto base = static_cast<uint32_t>(m.positions.size());
        m.positions.insert(m.positions.end(), {-side, side, lean});
        // All normals point up, so a blade is lit like level ground whichever way it faces.
        for (int k = 0; k < 3; ++k) m.normals.push_back(math::kUp);
        m.colors.insert(m.colors.end(), {Vec4(root.r, root.g, root.b, 1), Vec4(root.r, root.g, root.b, 1),
                                         Vec4(tip.r, tip.g, tip.b, 1)});
        // Wound one way only: whoever draws this mesh has to set the material double-sided, as
        // PlaceTufts does.
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
    }
    auto out = std::make_shared<Mesh>(std::move(m));
    out->name = "grass_tuft";
    return out;
}

MeshPtr Reeds(float height, bool far) {
    const Color root = Color::Rgb(62, 74, 40), tip = Color::Rgb(150, 152, 86), head = Color::Rgb(86, 56, 34);
    Mesh m;
    // Each blade a tall thin sliver seen from both sides; near clumps have more of them.
    const int blades = far ? 4 : 11;
    for (int i = 0; i < blades; ++i) {
        const float f = static_cast<float>(i);
        const float a = f * 2.39996f;  // round the clump by the golden angle
        // The square root spreads the feet evenly over a disc instead of crowding its middle. The
        // 0.1 keeps the first blade off the centre, at about 0.03 of the height.
        const float r = height * 0.09f * std::sqrt(f / static_cast<float>(blades) + 0.1f);
        const Vec3 foot(std::cos(a) * r, 0, std::sin(a) * r);
        const float tall = height * (0.7f + 0.3f * paint::Noise(Vec2(f * 0.73f, 1.3f), 41));
        const Vec3 lean(std::cos(a) * height * 0.16f, tall, std::sin(a) * height * 0.16f);
        // Across the direction of the lean; taken to both sides it makes a foot 0.044 of the
        // height wide.
        const Vec3 side = Vec3(-std::sin(a), 0, std::cos(a)) * (height * 0.022f);
        const auto base = static_cast<uint32_t>(m.positions.size());
        m.positions.insert(m.positions.end(), {foot - side, foot + side, foot + lean});
        // Both faces share these three corners and their upward normals, so front and back are lit
        // alike.
        for (int k = 0; k < 3; ++k) m.normals.push_back(math::kUp);
        m.colors.insert(m.colors.end(), {Vec4(root.r, root.g, root.b, 1), Vec4(root.r, root.g, root.b, 1),
                                         Vec4(tip.r, tip.g, tip.b, 1)});
        // Front and back faces, so the blade shows from both sides under one-sided culling.
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 1});
    }
    if (!far)
        for (int i = 0; i < 3; ++i) {
            // About a third of a turn apart, at 0.62, 0.70 and 0.78 of the height. The far form
            // leaves these out.
            const float a = static_cast<float>(i) * 2.1f + 0.4f;
            const Vec3 at(std::cos(a) * height * 0.08f, height * (0.62f + 0.08f * static_cast<float>(i)),
                          std::sin(a) * height * 0.08f);
            m.Append(shapes::Cylinder(height * 0.025f, height * 0.12f, 4, head),
                     shapes::Place(at, {0, 0, 6}));
        }
    auto out = std::make_shared<Mesh>(std::move(m));
    out->name = far ? "reeds_far" : "reeds";
    return out;
}

void PlaceTufts(Runtime& rt, std::string_view name, const HeightField& field, const std::vector<Vec2>& around,
                float radius, int each, Color root, Color tip) {
    auto& tufts = rt.CreateObject(std::string(name)).AddComponent<InstancedRenderer>();
    // One mesh serves every tuft; the instances differ only in place, turn and scale.
    tufts.mesh = GrassTuft(0.7f, root, tip);
    tufts.material.doubleSided = true;
    tufts.cullDistance = 45;
    // A fixed seed, so a call with the same arguments on the same ground sets the same tufts
    // again.
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> u(0, 1);
    for (Vec2 c : around)
        for (int i = 0; i < each; ++i) {
            // None at the hunter's own feet, where a blade would fill the view.
            const float a = u(rng) * 6.2831853f, r = 5 + (radius - 5) * std::sqrt(u(rng));
            // The square root in the distance favours the outer part, where there is more ground
            // to cover. With a radius of 20, a draw of 0.25 gives 5 + 15 * 0.5 = 12.5.
            const Vec2 p = c + Vec2(std::cos(a), std::sin(a)) * r;
            // Skips ground steeper than about 37 degrees. The place is not drawn again, so a
            // centre may get fewer than `each` tufts. A skip also leaves out the two draws below,
            // so a change to this limit shifts every tuft after it.
            if (field.NormalAt(p.x, p.y).y < 0.8f) continue;
            // Drawn one by one: compilers work out a call's arguments in orders of their own.
            const float s = 0.6f + u(rng) * 0.6f;
            const float yaw = u(rng) * 360;
            // The plane's y is the world's z. The foot is sunk by 0.05 so that no gap shows
            // beneath it on a slope.
            tufts.instances.push_back(
                shapes::Place({p.x, field.SampleHeight(p.x, p.y) - 0.05f, p.y}, {0, yaw, 0}, Vec3(s)));
        }
    // Called once, after the last instance is in.
    tufts.MarkChanged();
}

}  // namespace rl::content
