/*
 * Assembles each rifle's meshes from lofts, tubes and boxes according to its row of figures, and
 * makes the clips and the object tree that bring them to life. RifleMeshes builds body, bolt and
 * magazine on first request and keeps them, along with the rest positions that both RifleClips and
 * BuildRifleModel read. Bolt and magazine are separate meshes because the clips move them against
 * the body. The clips address parts by path, such as "Body/Bolt", so those paths and the object
 * names given in BuildRifleModel have to change together.
 */
#include "content/rifles/rifle_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <tuple>

#include "content/kit/shapes.h"
#include "content/rifles/rifle_geometry.h"
#include "content/rifles/scope_steps.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"

namespace rl::content {

namespace {
using rifle_geometry::Loft;
using rifle_geometry::Section;
using rifle_geometry::Tube;
using shapes::Place;

const Color kGlass = Color::Rgb(78, 118, 156);
const Color kDeepGlass = Color::Rgb(22, 40, 62);
const Color kScope = Color::Rgb(25, 28, 35);
const Color kRubber = Color::Rgb(22, 22, 24);
const Color kBore = Color::Rgb(6, 6, 8);
const Color kPolished = Color::Rgb(150, 154, 162);

// The body's parts share one frame: +Z towards the muzzle, +Y up and +X to the right, with the
// butt at negative z.
constexpr float kBoreY = 0.025f;       // the bore's height above the trigger
// The receiver, fore-end, hand guard, barrel and bipod are measured from this value, but the
// Tactical and Chassis stocks end their receiver blocks at a written 0.16 and 0.17, which have to
// be moved along with it.
constexpr float kBarrelStart = 0.17f;  // where the barrel leaves the receiver
constexpr float kScopeY = 0.08f;
constexpr int kRound = 20;  // sides of barrels and scope tubes: round even a hand's breadth away

// A placement whose +Z runs along `dir`, starting at `from`.
Mat4 Along(Vec3 from, Vec3 dir) {
    // The cross product with `up` vanishes when the two are parallel, so directions within about 8
    // degrees of vertical use +X as the reference instead. `dir` may have any length except zero.
    // The three axes form a right-handed frame, which keeps the triangles' winding.
    const Vec3 z = glm::normalize(dir);
    const Vec3 up = std::abs(z.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Vec3 x = glm::normalize(glm::cross(up, z));
    const Vec3 y = glm::cross(z, x);
    return Mat4(Vec4(x, 0), Vec4(y, 0), Vec4(z, 0), Vec4(from, 1));
}

// Warm furniture is wood and gets grain; the polymer stocks stay even.
bool IsWood(Color c) {
    // Red must lead green by 1.3 and blue by 1.6. A brown of 0.4, 0.25, 0.15 passes (0.4 against
    // 0.325 and 0.24); a grey never does, its three parts being equal.
    return c.r > c.g * 1.3f && c.r > c.b * 1.6f;
}

// The fore-end covers 45 % of the barrel but at most 0.3: a barrel of 0.5 puts the tip at 0.17 +
// 0.225 = 0.395, and from about 0.667 upwards the cap holds.
float ForeEndTip(const RifleLook& r) {
    return kBarrelStart + std::min(0.3f, r.barrelLength * 0.45f);
}

// A pistol grip leaving the wrist downward and back, capped in rubber.
void PistolGrip(Mesh& m, Vec3 top, float length, float rake, Color c) {
    // The loft runs down the grip, so a section's z is the distance from `top` and its half height
    // is the grip's depth from front to back. Along turns local +Y towards the butt here, so the
    // small y offsets shift the grip backward.
    const Mat4 at = Along(top, {0, -std::cos(rake * math::kDeg2Rad), -std::sin(rake * math::kDeg2Rad)});
    m.Append(Loft({{0, 0.004f, 0.015f, 0.02f},
                   {length * 0.5f, 0, 0.0165f, 0.023f},
                   {length, 0.002f, 0.0155f, 0.021f}},
                  14, 3, c, 0.02f),
             at);
    m.Append(
        Loft({{length, 0.002f, 0.016f, 0.022f}, {length + 0.006f, 0.002f, 0.016f, 0.022f}}, 14, 3, kRubber),
        at);
}

// The pad reaches 0.002 into the stock and 0.016 behind it, so no gap shows at the joint. Each
// stock passes the centre and half height of its own butt section.
void ButtPad(Mesh& m, float z, float y, float halfHeight) {
    m.Append(Loft({{z - 0.016f, y, 0.02f, halfHeight}, {z + 0.002f, y, 0.021f, halfHeight + 0.002f}}, 14, 4,
                  kRubber));
}

// The action's bedding and the fore-end under the barrel, shared by the wooden and polymer stocks.
Mesh ForeEnd(const RifleLook& r) {
    // The first section repeats the last one of the Sporter and Thumbhole butts (z -0.07, y
    // -0.016, 0.016 by 0.026), so that the two solids meet without a step. A change to one needs
    // the same change in the others.
    const float tip = ForeEndTip(r);
    return Loft({{-0.07f, -0.016f, 0.016f, 0.026f},
                 {-0.05f, -0.012f, 0.021f, 0.03f},
                 {kBarrelStart, -0.01f, 0.021f, 0.03f},
                 {tip - 0.02f, -0.004f, 0.017f, 0.022f},
                 {tip, -0.002f, 0.013f, 0.016f}},
                16, 3, r.furniture, 0.03f);
}

// Builds everything behind and under the action for the chosen style, working forward from the
// butt. Sporter and Thumbhole bring their own fore-end; Tactical and Chassis do not, and on those
// Body adds a hand guard only where the look sets `rail`.
Mesh Stock(const RifleLook& r) {
    Mesh m;
    // A stock length of 0.32 puts the butt at -0.38. Some sections are measured from the butt and
    // others from the trigger, so the length must stay large enough for z to keep rising: the
    // Sporter's third section lies before -0.12 only for lengths above about 0.11.
    const float butt = -0.06f - r.stockLength;
    switch (r.stock) {
        case Stock::Sporter: {
            m.Append(Loft({{butt, -0.064f, 0.02f, 0.068f},
                           {butt + 0.03f, -0.063f, 0.021f, 0.068f},
                           {butt + r.stockLength * 0.45f, -0.048f, 0.019f, 0.05f},
                           {-0.12f, -0.027f, 0.016f, 0.03f},
                           {-0.07f, -0.016f, 0.016f, 0.026f}},
                          16, 3, r.furniture, 0.025f));
            // A cheek piece on the left, where the shooter's face lies.
            m.Append(Loft({{butt + 0.05f, -0.03f, 0.006f, 0.018f, -0.016f},
                           {butt + 0.1f, -0.028f, 0.008f, 0.024f, -0.017f},
                           {butt + 0.2f, -0.026f, 0.006f, 0.018f, -0.015f}},
                          12, 3, r.furniture, 0.025f));
            m.Append(ForeEnd(r));
            PistolGrip(m, {0, -0.035f, -0.085f}, 0.075f, 35, r.furniture);
            ButtPad(m, butt, -0.064f, 0.068f);
            break;
        }
        case Stock::Thumbhole: {
            // The comb is a slim bar above and the butt a deep slab behind; the space between
            // comb, grip and lower bar is left empty, and that is the thumbhole.
            m.Append(Loft({{butt, -0.03f, 0.02f, 0.034f},
                           {butt + r.stockLength * 0.5f, -0.015f, 0.019f, 0.022f},
                           {-0.1f, -0.01f, 0.016f, 0.015f},
                           {-0.07f, -0.016f, 0.016f, 0.026f}},
                          16, 3, r.furniture, 0.025f));
            m.Append(Loft({{butt, -0.075f, 0.021f, 0.075f}, {butt + 0.07f, -0.085f, 0.02f, 0.06f}}, 16, 3,
                          r.furniture, 0.025f));
            // The lower bar from the toe forward to the foot of the grip, closing the thumbhole.
            m.Append(Loft({{butt + 0.05f, -0.13f, 0.018f, 0.014f}, {-0.1f, -0.112f, 0.017f, 0.013f}}, 14, 3,
                          r.furniture, 0.025f));
            m.Append(ForeEnd(r));
            PistolGrip(m, {0, -0.03f, -0.075f}, 0.09f, 22, r.furniture);
            // An adjustable cheek rest on the comb.
            m.Append(Loft({{butt + 0.06f, 0.009f, 0.014f, 0.007f}, {butt + 0.2f, 0.01f, 0.014f, 0.007f}}, 12,
                          4, r.accent));
            ButtPad(m, butt, -0.075f, 0.075f);
            break;
        }
        case Stock::Tactical: {
            // Starting 0.02 inside the butt and 0.02 shorter than the stock, the tube ends at
            // -0.06 whatever the stock length, just inside the lower receiver, which begins at
            // -0.065.
            m.Append(Tube(0.014f, r.stockLength - 0.02f, 16, r.metal), Place({0, 0.012f, butt + 0.02f}));
            m.Append(Loft({{butt, -0.035f, 0.02f, 0.06f},
                           {butt + 0.1f, -0.02f, 0.02f, 0.045f},
                           {butt + 0.16f, 0.0f, 0.019f, 0.025f}},
                          14, 4, r.furniture, 0.025f));
            m.Append(Loft({{butt + 0.02f, 0.035f, 0.014f, 0.008f}, {butt + 0.14f, 0.032f, 0.013f, 0.007f}},
                          12, 4, r.furniture));
            // The lower receiver with its magazine well.
            m.Append(
                Loft({{-0.065f, -0.012f, 0.02f, 0.022f}, {0.16f, -0.012f, 0.02f, 0.022f}}, 12, 6, r.metal));
            m.Append(Loft({{0.04f, -0.04f, 0.021f, 0.03f}, {0.12f, -0.04f, 0.021f, 0.03f}}, 12, 6, r.metal));
            PistolGrip(m, {0, -0.03f, -0.05f}, 0.085f, 20, r.furniture);
            ButtPad(m, butt, -0.035f, 0.06f);
            break;
        }
        case Stock::Chassis: {
            // Two thin bars, one level with the trigger and one far below, join the butt plate to
            // the action and leave the frame open between them.
            m.Append(
                Loft({{butt, 0.0f, 0.012f, 0.013f}, {-0.06f, 0.0f, 0.012f, 0.013f}}, 12, 6, r.furniture));
            m.Append(Loft({{butt, -0.115f, 0.011f, 0.011f}, {-0.085f, -0.11f, 0.011f, 0.011f}}, 12, 6,
                          r.furniture));
            m.Append(Loft({{butt, -0.058f, 0.02f, 0.07f}, {butt + 0.03f, -0.058f, 0.018f, 0.065f}}, 14, 5,
                          r.furniture));
            // The cheek riser on two posts.
            m.Append(Loft({{butt + 0.05f, 0.032f, 0.015f, 0.01f}, {butt + 0.2f, 0.032f, 0.015f, 0.01f}}, 12,
                          4, r.accent));
            for (float z : {butt + 0.08f, butt + 0.17f})
                m.Append(Tube(0.004f, 0.03f, 8, r.metal), Along({0, 0.008f, z}, {0, 1, 0}));
            // Bedding block under the action.
            m.Append(Loft({{-0.065f, -0.014f, 0.021f, 0.026f}, {0.17f, -0.014f, 0.021f, 0.026f}}, 12, 6,
                          r.furniture));
            PistolGrip(m, {0, -0.035f, -0.055f}, 0.085f, 18, r.furniture);
            ButtPad(m, butt, -0.058f, 0.07f);
            break;
        }
    }
    // The grain goes over the whole stock at once, pad and accents included, so the pattern runs
    // on from butt to fore-end. Seeding it from the stock length gives stocks of different lengths
    // different figures.
    if (IsWood(r.furniture)) rifle_geometry::Grain(m, r.stockLength * 40);
    return m;
}

// The free-floating hand guard of the rail rifles, in the stock's colour, with a steel rail along its top.
Mesh HandGuard(const RifleLook& r) {
    Mesh m;
    // Half the barrel but at most 0.34: a barrel of 0.5 ends the guard at 0.17 + 0.25 = 0.42.
    const float end = kBarrelStart + std::min(0.34f, r.barrelLength * 0.5f);
    m.Append(Loft(
        {{kBarrelStart - 0.01f, kBoreY - 0.004f, 0.024f, 0.027f}, {end, kBoreY - 0.004f, 0.023f, 0.026f}}, 16,
        4, r.furniture));
    const float top = kBoreY + 0.024f;
    // The length and centre are chosen together so that the rail runs from -0.065, the rear of the
    // receiver, to the guard's front end. Changing one of the two alone would shift both ends.
    m.Append(shapes::Box({0.018f, 0.006f, end + 0.065f}, r.metal), Place({0, top, (end - 0.065f) * 0.5f}));
    // Teeth 0.005 long at a pitch of 0.011 leave gaps of 0.006. The loop stops short of `end` so
    // that the last tooth does not hang over the front.
    for (float z = -0.055f; z < end - 0.005f; z += 0.011f)
        m.Append(shapes::Box({0.022f, 0.004f, 0.005f}, r.metal), Place({0, top + 0.004f, z}));
    // Vent slots down the sides.
    for (float z = kBarrelStart + 0.03f; z < end - 0.03f; z += 0.04f)
        for (float x : {-0.0235f, 0.0235f})
            m.Append(shapes::Box({0.002f, 0.01f, 0.024f}, kRubber), Place({x, kBoreY - 0.004f, z}));
    return m;
}

// `at` is the z of the barrel's end, and the radius in `r` is expected to be the barrel's radius
// there, which is why Body passes a copy with the tapered value. Lofts are closed solids, so in
// each style the bore is a dark disc 0.001 thick laid on the front face.
Mesh Muzzle(const RifleLook& r, float at) {
    Mesh m;
    const float rb = r.barrelRadius;
    switch (r.muzzle) {
        case Muzzle::Brake: {
            // Baffles around a slotted core, so the ports show from the side.
            m.Append(Tube(rb * 1.15f, 0.075f, kRound, kBore), Place({0, kBoreY, at}));
            // Each baffle is 0.011 long, so the dark core shows through gaps of 0.011, 0.011 and
            // 0.009. The last baffle ends at 0.075, flush with the core.
            for (float z : {0.0f, 0.022f, 0.044f, 0.064f})
                m.Append(Loft({{0, 0, rb * 1.55f, rb * 1.55f}, {0.011f, 0, rb * 1.6f, rb * 1.6f}}, kRound, 2,
                              r.metal),
                         Place({0, kBoreY, at + z}));
            m.Append(Tube(rb * 0.5f, 0.001f, 12, kBore), Place({0, kBoreY, at + 0.075f}));
            break;
        }
        case Muzzle::FlashHider: {
            m.Append(Tube(rb * 1.25f, 0.055f, kRound, r.metal, rb * 1.35f), Place({0, kBoreY, at}));
            // Four dark bars at 45, 135, 225 and 315 degrees stand for the slots. Their centres
            // lie at 1.3 radii, between the tube's 1.25 and 1.35, so they sit about half sunk in
            // its surface.
            for (int k = 0; k < 4; ++k) {
                const float a = (45.f + 90.f * static_cast<float>(k)) * math::kDeg2Rad;
                m.Append(shapes::Box({0.003f, 0.003f, 0.03f}, kBore),
                         Place({std::cos(a) * rb * 1.3f, kBoreY + std::sin(a) * rb * 1.3f, at + 0.037f}));
            }
            m.Append(Tube(rb * 0.8f, 0.001f, 12, kBore), Place({0, kBoreY, at + 0.055f}));
            break;
        }
        case Muzzle::Suppressor: {
            // The can is widened from the muzzle radius, so it grows with the barrel; its two
            // bands stand 4 % proud of it in order to show.
            const float s = rb * 2.3f;
            m.Append(Loft({{0, 0, rb * 1.3f, rb * 1.3f},
                           {0.012f, 0, s, s},
                           {0.17f, 0, s, s},
                           {0.18f, 0, s * 0.8f, s * 0.8f}},
                          kRound, 2, Color::Rgb(30, 33, 38)),
                     Place({0, kBoreY, at}));
            for (float z : {0.03f, 0.15f})
                m.Append(Tube(s * 1.04f, 0.006f, kRound, r.metal), Place({0, kBoreY, at + z}));
            m.Append(Tube(rb * 0.5f, 0.001f, 12, kBore), Place({0, kBoreY, at + 0.18f}));
            break;
        }
        case Muzzle::Crown:
            m.Append(Tube(rb * 0.45f, 0.001f, 12, kBore), Place({0, kBoreY, at}));
            break;
    }
    return m;
}

Mesh Scope(const RifleLook& r) {
    Mesh m;
    const float y = kScopeY, zc = 0.05f + r.scopeForward, len = r.scopeLength;
    // Tube and eyepiece both come from `scopeRadius`: the tube is 0.62 of it and the eyepiece 0.62
    // * 1.55, about 0.96. The objective has a radius of its own.
    const float t = r.scopeRadius * 0.62f, ob = r.objectiveRadius, oc = t * 1.55f;
    const float rear = zc - len * 0.5f, front = zc + len * 0.5f;
    // Eyepiece, tube, and the bell flaring out to the objective.
    m.Append(Loft({{rear, 0, oc * 0.9f, oc * 0.9f},
                   {rear + 0.006f, 0, oc, oc},
                   {rear + 0.05f, 0, oc * 0.94f, oc * 0.94f},
                   {rear + 0.075f, 0, t * 1.15f, t * 1.15f},
                   {rear + 0.085f, 0, t, t},
                   {front - 0.11f, 0, t, t},
                   {front - 0.06f, 0, ob * 0.92f, ob * 0.92f},
                   {front - 0.004f, 0, ob, ob},
                   {front, 0, ob * 0.95f, ob * 0.95f}},
                  kRound, 2, kScope),
             Place({0, y, 0}));
    // Each lens is a bright rim round a deeper centre, set a hair into its bell.
    for (auto [z, radius, out] :
         {std::tuple{rear - 0.001f, oc * 0.8f, -1.f}, std::tuple{front, ob * 0.84f, 1.f}}) {
        m.Append(Tube(radius, 0.001f, kRound, kGlass), Place({0, y, z}));
        m.Append(Tube(radius * 0.62f, 0.001f, kRound, kDeepGlass), Place({0, y, z + out * 0.0006f}));
    }
    // Power ring on the eyepiece.
    m.Append(Tube(oc * 1.03f, 0.012f, kRound, r.accent), Place({0, y, rear + 0.022f}));

    // The turret saddle with elevation on top and windage on the right; the big glasses have tall
    // turrets and a focus knob on the left.
    const bool big = ob > 0.033f;
    m.Append(
        Loft({{zc - 0.028f, 0, t * 1.3f, t * 1.3f}, {zc + 0.028f, 0, t * 1.3f, t * 1.3f}}, 16, 5, kScope),
        Place({0, y, 0}));
    const float tr = big ? 0.015f : 0.011f, th = big ? 0.028f : 0.016f;
    for (Vec3 dir : {Vec3(0, 1, 0), Vec3(1, 0, 0)}) {
        // Each turret starts at 1.2 tube radii, inside the saddle's 1.3, so its foot is buried. A
        // narrow stem takes 40 % of the height and the accent knob the other 60 %.
        const Vec3 base = Vec3(0, y, zc) + dir * (t * 1.2f);
        m.Append(Tube(tr * 0.8f, th * 0.4f, 16, kScope), Along(base, dir));
        m.Append(Tube(tr, th * 0.6f, 16, r.accent), Along(base + dir * (th * 0.4f), dir));
    }
    if (big)
        m.Append(Tube(0.02f, 0.012f, 16, kScope), Along(Vec3(0, y, zc) + Vec3(-t * 1.2f, 0, 0), {-1, 0, 0}));

    // Rings and their bases down to the action (or the barrel, on the scout).
    const float base = r.scopeForward > 0.05f ? kBoreY + r.barrelRadius : 0.043f;
    for (float dz : {-len * 0.2f, len * 0.2f}) {
        // The clamp keeps the rings on the straight tube, clear of eyepiece and bell. A scope 0.3
        // long centred at 0.05 asks for -0.01 and 0.11 and gets 0 and 0.08. Its bounds are in
        // order only for scopes of at least 0.22.
        const float z = std::clamp(zc + dz, rear + 0.1f, front - 0.12f);
        m.Append(Tube(t * 1.28f, 0.02f, kRound, r.metal), Place({0, y, z - 0.01f}));
        const float h = y - t - base;
        m.Append(shapes::Box({0.02f, h, 0.02f}, r.metal), Place({0, base + h * 0.5f, z}));
        m.Append(Tube(0.003f, 0.004f, 8, kPolished), Along({0.01f, y - t * 0.9f, z}, {1, 0, 0}));
    }
    return m;
}

// The guard is one thin strip whose sections sink and rise again as z advances, which draws the
// bow. The trigger is a loft only 0.006 long that drops 0.026 over that length, so it stands
// nearly upright.
Mesh TriggerGuard(Color metal) {
    Mesh m;
    m.Append(Loft({{-0.05f, -0.042f, 0.005f, 0.0025f},
                   {-0.042f, -0.068f, 0.005f, 0.0025f},
                   {-0.025f, -0.078f, 0.005f, 0.0025f},
                   {0.015f, -0.076f, 0.005f, 0.0025f},
                   {0.035f, -0.062f, 0.005f, 0.0025f},
                   {0.042f, -0.042f, 0.005f, 0.0025f}},
                  8, 3, metal));
    m.Append(Loft({{0, -0.04f, 0.003f, 0.004f}, {0.006f, -0.066f, 0.003f, 0.0035f}}, 8, 3, kPolished));
    return m;
}

Mesh Bipod(const RifleLook& r) {
    Mesh m;
    const float z = kBarrelStart + r.barrelLength * 0.42f;
    m.Append(Loft({{z - 0.02f, -0.03f, 0.016f, 0.01f}, {z + 0.02f, -0.03f, 0.016f, 0.01f}}, 12, 5, kRubber));
    for (float side : {-1.f, 1.f}) {
        const Vec3 from{side * 0.014f, -0.035f, z};
        // Along normalizes the direction itself, but the foot's position has to do so explicitly:
        // 0.2 along the unit vector is where the inner leg ends. The thicker sleeve covers its
        // first 0.11.
        const Vec3 dir{side * 0.25f, -1, 0.55f};
        m.Append(Tube(0.0065f, 0.11f, 12, kRubber), Along(from, dir));
        m.Append(Tube(0.0045f, 0.2f, 12, r.metal), Along(from, dir));
        m.Append(shapes::Sphere(0.008f, 5, 8, kRubber), Place(from + glm::normalize(dir) * 0.2f));
    }
    return m;
}

// Joins all the parts that never move against each other into one mesh. The shading comes last,
// over the finished whole, so that each vertex is darkened exactly once.
Mesh Body(const RifleRow& s) {
    const RifleLook& r = s.look;
    Mesh m;
    if (s.action == RifleAction::Bolt) {
        m.Append(Loft({{-0.065f, 0, 0.015f, 0.015f},
                       {-0.058f, 0, 0.017f, 0.017f},
                       {kBarrelStart - 0.01f, 0, 0.017f, 0.017f},
                       {kBarrelStart, 0, 0.0155f, 0.0155f}},
                      kRound, 2, r.metal),
                 Place({0, kBoreY, 0}));
    } else {
        m.Append(Loft({{-0.065f, 0, 0.018f, 0.02f}, {kBarrelStart, 0, 0.018f, 0.02f}}, 16, 6, r.metal),
                 Place({0, kBoreY, 0}));
    }
    // Ejection port on the right.
    m.Append(shapes::Box({0.002f, 0.012f, 0.05f}, kBore), Place({0.0175f, kBoreY + 0.004f, 0.05f}));

    // Barrels thicker than 0.018 keep 95 % of their radius at the muzzle, thinner ones 78 %: a
    // radius of 0.011 ends at about 0.0086.
    const float heavy = r.barrelRadius > 0.018f ? 0.95f : 0.78f;
    // The first 0.05 swells to 1.3 radii at the receiver and narrows to the nominal radius where
    // the second tube takes over. The barrel must therefore be longer than 0.05.
    m.Append(Tube(r.barrelRadius * 1.3f, 0.05f, kRound, r.metal, r.barrelRadius),
             Place({0, kBoreY, kBarrelStart}));
    m.Append(Tube(r.barrelRadius, r.barrelLength - 0.05f, kRound, r.metal, r.barrelRadius * heavy),
             Place({0, kBoreY, kBarrelStart + 0.05f}));
    RifleLook tip = r;
    tip.barrelRadius = r.barrelRadius * heavy;
    m.Append(Muzzle(tip, kBarrelStart + r.barrelLength));

    if (r.rail) m.Append(HandGuard(r));
    m.Append(Stock(r));
    m.Append(TriggerGuard(r.metal));
    m.Append(Scope(r));
    if (r.bipod) m.Append(Bipod(r));
    rifle_geometry::Occlude(m);
    return m;
}

// The bolt is modelled around its own origin, which `boltRest` places on the bore line. Turning
// the part about its local Z therefore swings the handle round the bore without moving the bolt
// body off its axis.
Mesh BoltMesh(const RifleRow& s) {
    const RifleLook& r = s.look;
    Mesh m;
    if (s.action == RifleAction::Bolt) {
        // The bolt body shows when drawn back; the handle swings up and the knob reads from the right.
        m.Append(Tube(0.0095f, 0.15f, 16, kPolished), Place({0, 0, -0.05f}));
        m.Append(
            Loft({{-0.09f, 0, 0.011f, 0.011f}, {-0.082f, 0, 0.014f, 0.014f}, {-0.062f, 0, 0.0145f, 0.0145f}},
                 16, 2, r.metal));
        const Vec3 root{0, 0, -0.045f}, dir = glm::normalize(Vec3(1, -0.3f, -0.25f));
        m.Append(Tube(0.005f, 0.05f, 10, r.metal, 0.004f), Along(root, dir));
        // The knob's centre lies 0.056 out on a handle 0.05 long; with a radius of 0.0105 it
        // swallows the handle's end.
        m.Append(shapes::Sphere(0.0105f, 8, 12, r.metal), Place(root + dir * 0.056f));
    } else {
        m.Append(
            Loft({{-0.012f, 0, 0.004f, 0.005f, 0.03f}, {0.012f, 0, 0.004f, 0.005f, 0.03f}}, 8, 4, r.metal));
        m.Append(shapes::Sphere(0.006f, 6, 8, r.metal), Place({0.036f, 0, 0}));
    }
    rifle_geometry::Occlude(m);
    return m;
}

// Modelled around the origin that `magazineRest` places under the receiver. Values other than 0
// and 1 get the curved magazine. The rubber base begins at the depth and y offset of the body's
// last section, so both have to be changed together.
Mesh MagazineMesh(const RifleLook& r) {
    Mesh m;
    const Color mag = Color::Rgb(30, 32, 37);
    const Mat4 down = Along({0, 0.012f, 0}, {0, -1, 0.12f});  // local +Y points forward
    switch (r.magazine) {
        case 0:
            m.Append(
                Loft({{-0.04f, -0.004f, 0.018f, 0.004f}, {0.04f, -0.004f, 0.018f, 0.004f}}, 12, 5, r.metal));
            break;  // floorplate
        case 1:
            m.Append(Loft({{0, 0, 0.015f, 0.033f}, {0.07f, 0.004f, 0.015f, 0.033f}}, 12, 6, mag), down);
            m.Append(
                Loft({{0.07f, 0.004f, 0.017f, 0.036f}, {0.078f, 0.004f, 0.017f, 0.036f}}, 12, 5, kRubber),
                down);
            break;
        default:
            m.Append(Loft({{0, 0, 0.012f, 0.03f},
                           {0.04f, 0.004f, 0.012f, 0.03f},
                           {0.08f, 0.016f, 0.012f, 0.03f},
                           {0.12f, 0.036f, 0.012f, 0.03f},
                           {0.15f, 0.058f, 0.012f, 0.03f}},
                          12, 6, mag, 0.02f),
                     down);
            m.Append(
                Loft({{0.15f, 0.058f, 0.014f, 0.033f}, {0.158f, 0.062f, 0.014f, 0.033f}}, 12, 5, kRubber),
                down);
    }
    rifle_geometry::Occlude(m);
    return m;
}

MeshPtr Share(Mesh m, std::string name) {
    auto p = std::make_shared<Mesh>(std::move(m));
    p->name = std::move(name);
    return p;
}
}  // namespace

// Out-of-range numbers share the nearest rifle's slot: 0 gives rifle 1 and 9 gives rifle 7. Slots
// are never cleared, so the returned reference stays valid, and models of the same rifle share
// their meshes. The slots are filled without a lock, so calls from several threads must not
// overlap.
const RifleParts& RifleMeshes(int number) {
    static std::array<std::unique_ptr<RifleParts>, kRifleCount> cache;
    auto& slot = cache[static_cast<size_t>(std::clamp(number, 1, kRifleCount) - 1)];
    if (!slot) {
        const RifleRow& s = Rifle(number);
        slot = std::make_unique<RifleParts>();
        const std::string tag = "rifle " + std::to_string(number);
        slot->body = Share(Body(s), tag + " body");
        slot->bolt = Share(BoltMesh(s), tag + " bolt");
        slot->magazine = Share(MagazineMesh(s.look), tag + " magazine");
        slot->boltRest = {0, kBoreY, 0};
        slot->magazineRest = {0, -0.04f, 0.08f};
        slot->ejectionPort = {0.02f, kBoreY + 0.006f, 0.05f};
    }
    return *slot;
}

// Builds fresh clips on each call. Moving parts start from the rest positions in RifleParts, the
// same ones BuildRifleModel gives the objects, so a clip's first key does not make them jump.
std::vector<AnimationClipPtr> RifleClips(int number) {
    const RifleRow& s = Rifle(number);
    const RifleParts& p = RifleMeshes(number);
    const Quat rest = math::Identity();
    const float kick = s.recoil;

    // First and last keys are equal, so the loop has no jump. Bolt and magazine are keyed as well,
    // which brings them back to rest if another clip left them elsewhere.
    auto idle = std::make_shared<AnimationClip>("Idle", 2.f, WrapMode::Loop);
    idle->AddPositionKey("Body", 0, Vec3(0))
        .AddPositionKey("Body", 1, {0, 0.002f, 0})
        .AddPositionKey("Body", 2, Vec3(0));
    idle->AddRotationKey("Body", 0, rest).AddRotationKey("Body", 2, rest);
    idle->AddPositionKey("Body/Bolt", 0, p.boltRest).AddRotationKey("Body/Bolt", 0, rest);
    idle->AddPositionKey("Body/Magazine", 0, p.magazineRest);

    // The shot: the rifle jumps back and its muzzle climbs, then settles.
    auto shoot = std::make_shared<AnimationClip>("Shoot", 0.35f, WrapMode::Once);
    // The recoil figure scales the jump, the climb and the twist but not the timing: at 1 the
    // rifle moves back 0.06 and pitches 8 degrees, at 1.5 it is 0.09 and 12.
    shoot->AddPositionKey("Body", 0, Vec3(0))
        .AddPositionKey("Body", 0.04f, {0, 0.012f * kick, -0.06f * kick})
        .AddPositionKey("Body", 0.35f, Vec3(0));
    shoot->AddRotationKey("Body", 0, rest)
        .AddRotationKey("Body", 0.05f, math::Euler(-8 * kick, 0, 1.5f * kick))
        .AddRotationKey("Body", 0.35f, rest);

    // The bolt: lift, draw back (the casing flies out), push home, turn down.
    const bool bolt = s.action == RifleAction::Bolt;
    // The keys are fractions of this length, so a straight pull runs the same steps in half the
    // time. For the turned bolt the lift is done at 0.162 s, the draw at 0.297 s, and the bolt is
    // home at 0.63 s and turned down at 0.765 s.
    const float len = bolt ? 0.9f : 0.45f;
    auto cycle = std::make_shared<AnimationClip>("Bolt", len, WrapMode::ClampForever);
    const Vec3 back = p.boltRest + Vec3(0, 0, -0.09f);
    const Quat lifted = bolt ? math::Euler(0, 0, 70) : rest;  // the handle swings up off its lug
    cycle->AddRotationKey("Body/Bolt", 0, rest)
        .AddRotationKey("Body/Bolt", len * 0.18f, lifted)
        .AddRotationKey("Body/Bolt", len * 0.7f, lifted)
        .AddRotationKey("Body/Bolt", len * 0.85f, rest);
    // The bolt does not slide until the lift is complete at 0.18, and it is home at 0.7, just when
    // the handle starts down. Shifting one track without the other would drag a locked handle
    // through the receiver.
    cycle->AddPositionKey("Body/Bolt", 0, p.boltRest)
        .AddPositionKey("Body/Bolt", len * 0.18f, p.boltRest)
        .AddPositionKey("Body/Bolt", len * 0.33f, back)
        .AddPositionKey("Body/Bolt", len * 0.55f, back)
        .AddPositionKey("Body/Bolt", len * 0.7f, p.boltRest);
    cycle->AddRotationKey("Body", 0, rest)
        .AddRotationKey("Body", len * 0.3f, math::Euler(2, -3, -10))
        .AddRotationKey("Body", len, rest);
    cycle->AddPositionKey("Body", 0, Vec3(0))
        .AddPositionKey("Body", len * 0.3f, {-0.01f, -0.01f, 0})
        .AddPositionKey("Body", len, Vec3(0));

    // The reload: tilt the rifle, drop the magazine, seat a fresh one, work the action.
    const float rl = 1.8f;
    auto reload = std::make_shared<AnimationClip>("Reload", rl, WrapMode::ClampForever);
    const Vec3 dropped = p.magazineRest + Vec3(0, -0.3f, 0.02f);
    // The rifle stays tilted from 0.3 to 1.4 s, which spans the whole magazine change and most of
    // the bolt's travel, and is level again at the clip's end.
    reload->AddRotationKey("Body", 0, rest)
        .AddRotationKey("Body", 0.3f, math::Euler(-12, 10, 28))
        .AddRotationKey("Body", 1.4f, math::Euler(-12, 10, 28))
        .AddRotationKey("Body", rl, rest);
    reload->AddPositionKey("Body", 0, Vec3(0))
        .AddPositionKey("Body", 0.3f, {-0.03f, -0.05f, 0})
        .AddPositionKey("Body", 1.4f, {-0.03f, -0.05f, 0})
        .AddPositionKey("Body", rl, Vec3(0));
    // One mesh plays both magazines: it drops out by 0.6 s, waits 0.3 s below, and comes back as
    // the fresh one at 1.15 s, before the bolt starts to move at 1.2 s.
    reload->AddPositionKey("Body/Magazine", 0, p.magazineRest)
        .AddPositionKey("Body/Magazine", 0.35f, p.magazineRest)
        .AddPositionKey("Body/Magazine", 0.6f, dropped)
        .AddPositionKey("Body/Magazine", 0.9f, dropped)
        .AddPositionKey("Body/Magazine", 1.15f, p.magazineRest);
    reload->AddPositionKey("Body/Bolt", 0, p.boltRest)
        .AddPositionKey("Body/Bolt", 1.2f, p.boltRest)
        .AddPositionKey("Body/Bolt", 1.35f, back)
        .AddPositionKey("Body/Bolt", 1.5f, p.boltRest);
    // The bolt is drawn straight back here, without the lift, on both kinds of action.
    reload->AddRotationKey("Body/Bolt", 0, rest).AddRotationKey("Body/Bolt", rl, rest);
    // Idle has to stay first, because BuildRifleModel takes the front clip as the default.
    return {idle, shoot, cycle, reload};
}

// Creates the tree the clips expect: a root named after the model, "Body" below it, and "Bolt",
// "Magazine" and "ShellSpawn" below that, so the last three follow the body's tilt and recoil.
// "ShellSpawn" has no mesh and only marks the ejection port.
GameObject& BuildRifleModel(Runtime& rt, int number, Transform* parent, int layer) {
    const RifleRow& s = Rifle(number);
    const RifleParts& p = RifleMeshes(number);
    GameObject& root = rt.CreateObject(s.model, parent);
    GameObject& body = rt.CreateObject("Body", &root.transform());
    body.AddComponent<MeshRenderer>(p.body, Material{});
    GameObject& boltPart = rt.CreateObject("Bolt", &body.transform());
    boltPart.transform().localPosition = p.boltRest;
    boltPart.AddComponent<MeshRenderer>(p.bolt, Material{});
    GameObject& mag = rt.CreateObject("Magazine", &body.transform());
    mag.transform().localPosition = p.magazineRest;
    mag.AddComponent<MeshRenderer>(p.magazine, Material{});
    GameObject& port = rt.CreateObject("ShellSpawn", &body.transform());
    port.transform().localPosition = p.ejectionPort;
    // The layer is set object by object, so a part added later has to join this list.
    for (GameObject* o : {&root, &body, &boltPart, &mag, &port}) o->layer = layer;

    Animation& anim = root.AddComponent<Animation>();
    const std::vector<AnimationClipPtr> clips = RifleClips(number);
    for (const AnimationClipPtr& c : clips) anim.AddClip(c);
    // Sets the default clip only; nothing is started here.
    anim.clip = clips.front();
    return root;
}

}  // namespace rl::content
