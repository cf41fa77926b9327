/*
 * Builds an animal's skinned mesh at one of three levels of detail from its body plan, a table of
 * outline shapes and the bones' rest matrices. BuildAnimalSkin gathers these into a Maker, whose
 * Build runs the body parts in turn; they all add to one shared SkinBuilder, each after a named
 * piece has been opened. Soft parts are rings lofted into tubes or pods, computed in a bone's own
 * space, moved to model space and blended between bones, while eyes, antlers, wings and the like
 * follow one bone rigidly. The rest matrices must come in the order BonePaths gives.
 */
#include "content/animals/animal_bodies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/animals/bird_wings.h"
#include "content/animals/body_plans.h"
#include "content/animals/skin_builder.h"
#include "content/kit/shapes.h"

namespace rl::content {

namespace {

using shapes::Place;

// The position in this list is the bone's index, as used by the enum below and by the rest
// matrices. Every parent comes before its children, and the first four entries match those of the
// winged list.
constexpr std::string_view kFourLegged[] = {"Body",       "Body/Neck",  "Body/Neck/Head", "Body/Tail",
                                            "Body/LegFL", "Body/LegFR", "Body/LegBL",     "Body/LegBR"};
constexpr std::string_view kWinged[] = {
    "Body",       "Body/Neck",        "Body/Neck/Head", "Body/Tail", "Body/WingL", "Body/WingL/HandL",
    "Body/WingR", "Body/WingR/HandR", "Body/LegL",      "Body/LegR"};
// Body, neck, head and tail have the same index in both lists; from kFirstLimb, 4, they part.
// Four-legged kinds have legs at 4 to 7, birds have arm and hand pairs at 4 to 7 and legs at 8 and
// 9.
enum Bone { kBody, kNeck, kHead, kTail, kFirstLimb };

// What gives each kind its outline beyond the plan's sizes, in shares of the plan's measures.
struct BodyShape {
    float chest = 1, rump = 0.9f;  // depth below the spine at the shoulders and at the hips
    float tuck = 0;                // the belly drawn up at the waist (a wolf's, a lion's)
    float hump = 0;                // above the shoulders (a bear's)
    float haunch = 0;              // raised, rounded hindquarters (a rabbit's)
    float ridge = 0;               // height of a bristled crest along the back (a boar's)
    float neck = 0.8f;             // neck radius at the head, of the skull's half width
    float neckBase = 0.55f;        // at the shoulders, of the trunk's half depth
    float ruff = 0;                // fur standing out at the throat and nape
    float muzzle = 0.62f;          // of the skull's half width
    float thigh = 1.5f;            // of the leg radius
    float paw = 1;                 // foot width, of the leg radius
    bool hooves = false;
    float saddle = 0;  // how much darker the back is than the flanks
};

// Indexed by the AnimalKind value with no check, so the rows must stay in the enum's order and a
// new kind needs a row here. Fields left out keep the defaults above.
const std::array<BodyShape, 8> kShapes = {{
    {.chest = 1.05f,
     .rump = 0.8f,
     .tuck = 0.3f,
     .neck = 0.85f,
     .neckBase = 0.7f,
     .muzzle = 0.55f,
     .thigh = 1.7f,
     .hooves = true,
     .saddle = 0.25f},  // stag
    {.chest = 0.85f,
     .rump = 1,
     .haunch = 0.3f,
     .neck = 1.1f,
     .neckBase = 0.7f,
     .muzzle = 0.7f,
     .thigh = 2.2f,
     .paw = 1.2f},  // rabbit
    {.chest = 1.05f,
     .rump = 0.75f,
     .tuck = 0.4f,
     .neck = 0.9f,
     .neckBase = 0.6f,
     .ruff = 0.45f,
     .muzzle = 0.5f,
     .thigh = 1.7f,
     .paw = 1.2f,
     .saddle = 0.35f},  // wolf
    {.chest = 1.05f,
     .rump = 0.9f,
     .hump = 0.08f,
     .ridge = 0.16f,
     .neck = 1.1f,
     .neckBase = 0.7f,
     .muzzle = 0.55f,
     .thigh = 1.4f,
     .hooves = true,
     .saddle = 0.3f},  // boar
    {.chest = 1,
     .rump = 0.92f,
     .hump = 0.14f,
     .neck = 1.05f,
     .neckBase = 0.6f,
     .muzzle = 0.55f,
     .thigh = 1.4f,
     .paw = 1.5f,
     .saddle = 0.1f},  // bear
    {.chest = 1,
     .rump = 0.8f,
     .tuck = 0.35f,
     .neck = 1,
     .neckBase = 0.55f,
     .muzzle = 0.62f,
     .thigh = 1.6f,
     .paw = 1.3f},                                                   // lion
    {.chest = 1.05f, .rump = 0.7f, .neck = 1.0f, .neckBase = 0.6f},  // eagle
    {.chest = 1.1f, .rump = 0.75f, .neck = 0.9f, .neckBase = 0.5f},  // duck
}};

// The share is clamped, so callers may pass sums or products beyond 0 to 1. The result is always
// opaque, whatever alpha the inputs had.
Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Eases from 0 at e0 to 1 at e1. The edges may be given in falling order: Smooth(-0.25, -0.7, h)
// is 0 at h = 0, one half at -0.475 and 1 from -0.7 down. They must not be equal, which would
// divide by zero.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// A bump of height 1 at `at`, `wide` across.
float Bump(float x, float at, float wide) {
    // `wide` is the distance at which the bump has dropped to about 0.37, not its full width:
    // Bump(0.8, 0.5, 0.3) is exp(-1). It never quite reaches 0, so a bump also adds a little
    // further away.
    const float d = (x - at) / wide;
    return std::exp(-d * d);
}

// A part's frame in the model's space.
struct Frame {
    // Only a reference, so a Frame must not outlive the matrix it was made from.
    const Mat4& m;
    Vec3 Point(Vec3 p) const { return Vec3(m * Vec4(p, 1)); }
    // With w = 0 the bone's position drops out, and normalising removes any scale.
    Vec3 Dir(Vec3 d) const { return math::Normalized(Vec3(m * Vec4(d, 0))); }
};

// The same ring moved out of a part's space.
Ring Moved(const Frame& f, Ring r) {
    // Only the centre and the two axes are transformed; the radii stay as they are. A rest matrix
    // with a scale would therefore spread the rings without thickening them.
    r.centre = f.Point(r.centre);
    r.across = f.Dir(r.across);
    r.up = f.Dir(r.up);
    return r;
}

// The back darker, the belly paler, in a soft band between.
Paint Coat(const BodyPlan& p, const BodyShape& s) {
    // With a saddle of 0 this is the plain coat, and the back is not darkened at all.
    const Color back = Mix(p.coat, p.dark, s.saddle);
    // `h` rises from the belly to the back. Between -0.25 and 0.45 neither blend acts and the
    // plain coat shows. The lambda copies the plan, so it does not depend on the caller's
    // reference.
    return [=](float, float h) {
        Color c = Mix(p.coat, p.belly, Smooth(-0.25f, -0.7f, h));
        return Mix(c, back, Smooth(0.45f, 0.9f, h));
    };
}

// Holds what all the body parts share while one skin is built. `p` and `s` are references and
// `rest` is a view, so their owners must outlive it, and paints that capture `this` must run while
// it exists.
struct Maker {
    AnimalKind kind;
    const BodyPlan& p;
    const BodyShape& s;
    BodyLayout l;
    std::span<const Mat4> rest;
    SkinDetail detail;
    // Worked out from `detail`, which must stay declared before this and `distant`, since members
    // are initialised in order.
    bool near = detail == SkinDetail::Near;
    // A few pixels across: the outline and the eyes are all that show.
    bool distant = detail == SkinDetail::Distant;
    SkinBuilder skin{};

    Frame F(int bone) const { return {rest[static_cast<size_t>(bone)]}; }
    // Of three counts, the one for this skin's detail: near, far, distant.
    int By(int nearCount, int farCount, int distantCount) const {
        return near ? nearCount : distant ? distantCount : farCount;
    }
    // Sides of a tube. The lower limits keep it a closed shape: 14 sides near become 7 far and 4
    // distant, and 8 become 5 and 4.
    int Around(int nearCount) const {
        return By(nearCount, std::max(5, nearCount / 2), std::max(4, nearCount / 3));
    }
    // Samples `n` stations evenly from a..b (fewer when far).
    std::vector<float> Stations(float a, float b, int nearCount) const {
        // For example 15 stations become 8 far and 4 distant, and 6 become 3 and 3. Both ends are
        // always included, so `nearCount` must be at least 2 or the division by n - 1 below fails.
        const int n = By(nearCount, std::max(3, (nearCount + 1) / 2), std::max(3, (nearCount + 3) / 4));
        std::vector<float> out;
        for (int i = 0; i < n; ++i)
            out.push_back(a + (b - a) * static_cast<float>(i) / static_cast<float>(n - 1));
        return out;
    }

    void Trunk() {
        const Vec3 b = p.body;
        const bool bird = IsBird(kind);
        std::vector<Ring> rings;
        // t runs from the tail end to the chest in shares of the half length. It stops short of 1
        // because `round` is 0 there; at 0.985 it is still about 0.16, which leaves a small end
        // ring instead of a collapsed one.
        for (float t : Stations(-0.985f, 0.985f, 15)) {
            const float round = std::pow(std::max(0.f, 1 - std::pow(std::abs(t), 2.4f)), 0.55f);
            // A bird tapers to the tail; its breast is the fullest part.
            const float taper = bird ? (t < 0 ? 1 + t * 0.35f : 1.f) : 1.f;
            // Goes evenly from the rump's depth at the tail end to the chest's at the front: a
            // stag, with 0.8 and 1.05, has 0.925 in the middle. It scales the belly side only.
            const float depth = s.rump + (s.chest - s.rump) * (t + 1) * 0.5f;
            const float w = b.x * round * taper * (1 + 0.06f * t);
            // A kind with a ridge gets a lower back, 0.84 instead of 0.92, which leaves height for
            // the crest. The hump is centred at t = 0.5, over the shoulders, and the haunch at
            // -0.5, over the hips.
            float top = b.y * round * taper * (s.ridge > 0 ? 0.84f : 0.92f) +
                        b.y * s.hump * Bump(t, 0.5f, 0.3f) + b.y * s.haunch * Bump(t, -0.5f, 0.35f);
            float bottom = b.y * round * taper * depth * (1 - s.tuck * Bump(t, -0.2f, 0.35f));
            // Keeps the trunk within the plan's box however much the bumps add. A rabbit at t =
            // -0.5 would reach about 0.82 + 0.3 = 1.12 of the half height and is cut to 0.96.
            top = std::min(top, b.y * 0.96f);
            bottom = std::min(bottom, b.y * 0.96f);
            rings.push_back(
                {{0, 0, t * b.z}, {1, 0, 0}, {0, 1, 0}, std::min(w, b.x * 0.96f), top, bottom, {kBody}});
        }
        // The rings were laid out in the body bone's space; Loft gets them in model space.
        for (Ring& r : rings) r = Moved(F(kBody), r);
        skin.Loft(rings, Around(14), bird ? Plumage() : Coat(p, s));
        if (s.ridge > 0) Crest();
    }

    // A bird's body: the back in the coat, the belly paler; a duck's breast chestnut.
    Paint Plumage() const {
        // The belly goes 0.55 of the way to the pale colour on a duck, but only 0.12 on other
        // birds.
        const Color coat = p.coat,
                    pale = Mix(p.coat, Color::Rgb(230, 226, 216), kind == AnimalKind::Duck ? 0.55f : 0.12f);
        const Color breast = Color::Rgb(112, 62, 42);
        const bool duck = kind == AnimalKind::Duck;
        return [=](float along, float h) {
            const Color c = Mix(coat, pale, Smooth(0.f, -0.6f, h));
            // The two blends are multiplied, so the chestnut needs both: the front part of the
            // body and a height below the back. It is full from 0.75 along and at h = -0.1 or
            // lower.
            return duck ? Mix(c, breast, Smooth(0.62f, 0.75f, along) * Smooth(0.5f, -0.1f, h)) : c;
        };
    }

    // The boar's bristles: a ragged dark crest standing on the spine from the nape to the loins.
    void Crest() {
        const Vec3 b = p.body;
        std::vector<Vec3> outline;
        const int teeth = By(14, 6, 3);
        for (int i = 0; i <= teeth; ++i) {
            // Runs from t = 0.85 at the nape back to -0.5.
            const float t = 0.85f - 1.35f * static_cast<float>(i) / static_cast<float>(teeth);
            // Repeats the trunk's rounding with 0.8 in place of 0.84, so the crest starts below
            // the back's surface. Change the curve in Trunk and this must follow.
            const float base = b.y * 0.8f * std::pow(std::max(0.f, 1 - std::pow(std::abs(t), 2.4f)), 0.55f);
            // Every odd station stands only 0.6 as tall, which makes the ragged edge.
            const float tall = b.y * s.ridge * (0.4f + 0.6f * Bump(t, 0.35f, 0.45f)) * (i % 2 ? 0.6f : 1.f);
            outline.push_back({0, std::min(base + tall, b.y * 0.98f), t * b.z});
            // Each station adds a top and then a bottom point; the loop below relies on these
            // pairs and makes one quad between neighbouring stations.
            outline.push_back({0, base - b.y * 0.05f, t * b.z});
        }
        Mesh crest;
        for (size_t i = 0; i + 3 < outline.size(); i += 2)
            for (float side : {-1.f, 1.f}) {
                std::vector<Vec3> quad = {outline[i], outline[i + 2], outline[i + 3], outline[i + 1]};
                // The crest is two sheets, 4% of the half width to either side of the spine, each
                // facing its own flank.
                for (Vec3& v : quad) v.x = side * b.x * 0.04f;
                crest.Append(shapes::Polygon(quad, {side, 0, 0}, p.dark));
            }
        skin.Rigid(crest, rest[kBody], kBody);
    }

    void Neck() {
        const float len = p.neckLength;
        // The shoulder radius is never less than the head's, so the neck cannot narrow towards the
        // trunk.
        const float r1 = p.head.x * s.neck, r0 = std::max(p.body.y * s.neckBase, r1);
        // Stations are in shares of the neck's length, and this negative one lies inside the
        // trunk. With a length of 1 and r0 = 0.5 it is -0.45; a short, thick neck starts deeper in
        // proportion. The small minimum avoids dividing by zero when a plan has no neck length.
        const float start = -std::max(0.4f * len, r0 * 0.9f) / std::max(len, 1e-3f);
        std::vector<Ring> rings;
        // Two stations inside the trunk, then along the neck into the skull, where the head takes over.
        const std::vector<float> near8 = {start, start * 0.45f, 0.15f, 0.5f, 0.8f, 0.95f, 1.1f};
        const std::vector<float> far5 = {start, 0.15f, 0.6f, 0.9f, 1.1f};
        const std::vector<float> distant3 = {start, 0.5f, 1.1f};
        for (float u : near ? near8 : distant ? distant3 : far5) {
            const float k = Smooth(start, 1.0f, u);
            // Full from the shoulders to the head, rounded off at both ends inside the trunk and skull.
            const float ends =
                (0.55f + 0.45f * Smooth(start, start * 0.4f, u)) * (1 - 0.3f * Smooth(0.9f, 1.1f, u));
            const float r = (r0 + (r1 - r0) * k) * ends;
            const float ruff = 1 + s.ruff * Bump(u, 0.35f, 0.5f);
            // Bends smoothly at both joints. The neck bone has taken over from the body by 0.3 and
            // the head begins at 0.6, so at the switch at 0.4 both forms mean neck alone and the
            // weights do not jump.
            const Carry c = u < 0.4f ? Carry{kBody, kNeck, Smooth(start, 0.3f, u)}
                                     : Carry{kNeck, kHead, Smooth(0.6f, 1.1f, u)};
            // Across x, "up" toward the nape (the neck leans forward from upright).
            rings.push_back(
                {{0, u * len, 0}, {1, 0, 0}, {0, 0, -1}, r, r * (ruff * 0.9f), r * ruff * 1.1f, c});
        }
        for (Ring& r : rings) r = Moved(F(kNeck), r);
        const Color ruffColor = Mix(p.coat, p.belly, 0.35f);
        Paint coat = Coat(p, s);
        // Without a ruff, `h` is scaled by 0.6, which softens the coat's bands: on the nape only
        // about a quarter of the saddle's darkening remains.
        skin.Loft(rings, Around(12), [=, this](float along, float h) {
            return s.ruff > 0
                       ? Mix(coat(along, h), ruffColor, Bump(along, 0.5f, 0.3f) * Smooth(-0.2f, -0.8f, h))
                       : coat(along, h * 0.6f);
        });
        if (p.extra == Extra::Mane) Mane();
    }

    void Mane() {
        const Vec3 h = p.head;
        const Color mane = p.dark;
        // Standing round the head and down the nape, carried half by the neck.
        skin.Pod(
            F(kHead).Point({0, -h.y * 0.3f, -h.z * 2.4f}), F(kHead).Dir({0, 0.25f, 1}),
            F(kHead).Dir({1, 0, 0}), h.z * 2.5f, By(8, 4, 3), Around(12),
            [=](float t) {
                // The curve covers only part of a half sine, so the mane is open at both ends, at
                // about 0.56 of its fullest size behind and 0.40 in front, with the fullest part
                // near the middle.
                const float f = std::pow(std::sin(3.1415926f * std::clamp(t * 0.85f + 0.1f, 0.f, 1.f)), 0.5f);
                return Vec3(h.x * 1.7f, h.y * 1.9f, h.y * 2.3f) * f;
            },
            [](float t) {
                return Carry{kNeck, kHead, Smooth(0.2f, 0.8f, t)};
            },
            [=, this](float along, float) { return Mix(mane, p.coat, Smooth(0.7f, 1.f, along) * 0.3f); });
    }

    // The skull and muzzle as one tube along the head's forward axis.
    void Head() {
        const Vec3 h = p.head;
        const bool bird = IsBird(kind);
        const float m = h.x * s.muzzle;
        // `at` is the share of the way from the back of the skull to its front; the other values
        // are lengths in model units.
        struct Station {
            float at, width, top, bottom, y;
        };
        // Back of the skull, its widest, the brow, the muzzle and the nose.
        const Station mammal[] = {{0, 0.35f * h.x, 0.4f * h.y, 0.35f * h.y, 0},
                                  {0.15f, 0.85f * h.x, 0.85f * h.y, 0.75f * h.y, 0},
                                  {0.35f, h.x, h.y, 0.85f * h.y, 0},
                                  {0.55f, 0.85f * h.x, 0.8f * h.y, 0.8f * h.y, -0.05f * h.y},
                                  {0.75f, m, m, m * 0.95f, -0.22f * h.y},
                                  {0.9f, 0.9f * m, 0.85f * m, 0.85f * m, -0.26f * h.y},
                                  {1, 0.45f * m, 0.4f * m, 0.5f * m, -0.27f * h.y}};
        const Station round[] = {{0, 0.3f * h.x, 0.3f * h.y, 0.3f * h.y, 0},
                                 {0.2f, 0.85f * h.x, 0.85f * h.y, 0.8f * h.y, 0},
                                 {0.5f, h.x, h.y, 0.9f * h.y, 0},
                                 {0.8f, 0.8f * h.x, 0.75f * h.y, 0.75f * h.y, -0.05f * h.y},
                                 {1, 0.3f * h.x, 0.3f * h.y, 0.3f * h.y, -0.1f * h.y}};
        const std::span<const Station> table =
            bird ? std::span<const Station>(round) : std::span<const Station>(mammal);
        // The same reach places the ears, so the skull and ears stay together when a plan changes.
        const auto [z0, z1] = SkullOf(kind);
        std::vector<Ring> rings;
        for (size_t i = 0; i < table.size(); ++i) {
            // Far skins keep the even rows and distant ones every third, always with the last so
            // that the tip stays. A mammal has 7, 4 or 3 rings and a bird 5, 3 or 3. Adding or
            // moving a row changes which survive.
            if (i + 1 < table.size() && (distant ? i % 3 != 0 : !near && i % 2 == 1)) continue;
            const Station& st = table[i];
            rings.push_back({{0, st.y, z0 + (z1 - z0) * st.at},
                             {1, 0, 0},
                             {0, 1, 0},
                             st.width,
                             st.top,
                             st.bottom,
                             {kHead}});
        }
        for (Ring& r : rings) r = Moved(F(kHead), r);
        const Color face = bird ? p.belly : p.coat;
        const Color jaw = kind == AnimalKind::Wolf || kind == AnimalKind::Stag ? p.belly : p.coat;
        const Color nose = p.dark;
        skin.Loft(rings, Around(12), [=](float along, float ht) {
            if (bird) return face;
            // Paler under the jaw for wolf and stag only; for the others `jaw` equals the coat, so
            // this blend changes nothing.
            const Color c = Mix(face, jaw, Smooth(-0.3f, -0.8f, ht) * Smooth(0.4f, 0.7f, along));
            return Mix(c, nose, Smooth(0.9f, 0.97f, along));
        });
        // Eyes at the brow, a little forward of the widest: dark, and shining back a light.
        const float eyeZ = z0 + (z1 - z0) * (bird ? 0.62f : 0.52f);
        const float eyeR = h.x * (bird ? 0.2f : 0.15f);
        for (float side : {-1.f, 1.f})
            skin.Rigid(shapes::Sphere(eyeR, near ? 4 : 2, near ? 6 : 4, Color::Rgb(22, 18, 14)),
                       rest[kHead] * Place({side * h.x * (bird ? 0.72f : 0.8f), h.y * 0.28f, eyeZ}), kHead,
                       {.vary = 0, .shine = 1});
        if (kind == AnimalKind::Duck) Bill();
        if (kind == AnimalKind::Eagle) Beak();
    }

    void Bill() {
        const Vec3 h = p.head;
        // The root lies at 0.6 of the head's length, inside the skull that ends at 0.95, so no gap
        // shows where the bill meets the head.
        skin.Pod(
            F(kHead).Point({0, -h.y * 0.15f, h.z * 0.6f}), F(kHead).Dir({0, -0.15f, 1}),
            F(kHead).Dir({1, 0, 0}), p.snout + h.z * 0.45f, near ? 5 : 3, Around(8),
            [=](float t) { return Vec3(h.x * (0.5f - 0.1f * t), h.y * 0.22f * (1 - 0.5f * t), h.y * 0.12f); },
            [](float) { return Carry{kHead}; }, [=, this](float, float) { return p.dark; }, {.vary = 0});
    }

    // The eagle's hooked beak: deep at the base, turned down to a point.
    void Beak() {
        const Vec3 h = p.head;
        const float len = p.snout + h.z * 0.4f;
        std::vector<Ring> rings;
        for (float t : Stations(0, 1, 6)) {
            // The cubed drop comes late: halfway along, the beak has gone about 63% of its reach
            // forward but sunk only 11% of its length, and the rest of the fall makes the hook.
            const float y = -h.y * 0.1f - len * 0.9f * t * t * t;
            const float z = h.z * 0.55f + len * std::sin(t * 1.3f) / std::sin(1.3f);
            // The added 0.004 keeps the last ring from shrinking to nothing.
            const float r = h.x * 0.45f * (1 - t) + 0.004f;
            rings.push_back({{0, y, z}, {1, 0, 0}, {0, 1, 0}, r * 0.8f, r, r, {kHead}});
        }
        for (Ring& r : rings) r = Moved(F(kHead), r);
        skin.Loft(rings, Around(8), [=, this](float, float) { return p.dark; }, {.vary = 0});
    }

    void Ears() {
        const Vec3 h = p.head;
        const Mat4& head = rest[kHead];
        const float z0 = SkullOf(kind).back;
        for (float side : {-1.f, 1.f}) {
            // Kinds whose plan names none of these three fall through to the default and get no
            // ears.
            switch (p.ears) {
                case Extra::LongEars:
                    // Tall, flat and open to the front, leaning back.
                    skin.Pod(
                        F(kHead).Point({side * h.x * 0.4f, h.y * 0.6f, z0 + h.z * 0.5f}),
                        F(kHead).Dir({side * 0.15f, 1, -0.35f}), F(kHead).Dir({1, 0, 0}), h.y * 3.4f,
                        near ? 6 : 3, Around(8),
                        [=](float t) {
                            // Starts at 0.08 of the half sine, so the ear has width at its root,
                            // about 0.38 of the full size, and closes to a point at its tip.
                            const float f = std::pow(std::sin(3.1415926f * (0.08f + 0.92f * t)), 0.7f);
                            return Vec3(h.x * 0.32f, h.x * 0.12f, h.x * 0.12f) * f;
                        },
                        [](float) { return Carry{kHead}; },
                        [=, this](float along, float) {
                            return Mix(p.coat, p.dark, Smooth(0.8f, 1.f, along));
                        });
                    break;
                case Extra::PointedEars:
                    skin.Rigid(
                        shapes::Cylinder(h.x * 0.3f, h.y * 0.95f, near ? 5 : 3, p.dark, 0),
                        head * Place({side * h.x * 0.55f, h.y * 0.7f, z0 + h.z * 0.6f}, {-10, 0, side * -22}),
                        kHead);
                    break;
                case Extra::RoundEars:
                    skin.Rigid(shapes::Sphere(1, near ? 4 : 2, near ? 6 : 4, p.dark),
                               head * Place({side * h.x * 0.72f, h.y * 0.88f, z0 + h.z * 0.55f}, Vec3(0),
                                            {h.x * 0.3f, h.y * 0.3f, h.z * 0.13f}),
                               kHead);
                    break;
                default:
                    break;
            }
        }
    }

    // Two beams sweeping up and back with three tines each: the outline that says "stag" from afar.
    void Antlers() {
        const Color bone = Color::Rgb(206, 190, 160);
        // The antlers' lengths and thicknesses are fixed in model units; only where they stand
        // comes from the head's size. A smaller head would not get smaller antlers.
        const float beam = 0.62f;
        const Vec3 h = p.head;
        Mesh m;
        for (float side : {-1.f, 1.f}) {
            const Vec3 base{side * h.x * 0.5f, h.y * 0.8f, -h.z * 0.35f};
            const Vec3 tilt{-25, 0, side * -32};
            m.Append(shapes::Cylinder(0.03f, beam, By(5, 5, 3), bone, 0.012f), Place(base, tilt));
            const Mat4 along = Place(base, tilt);
            for (int t = 0; t < 3; ++t) {
                // The tines leave at 0.3, 0.6 and 0.9 of the beam and shorten from 0.24 to 0.20
                // and 0.16.
                const float at = beam * (0.3f + 0.3f * static_cast<float>(t));
                // Carries the point through the beam's tilt into the head's space. Only the root
                // follows the beam; the tine's own angles below are measured from the head.
                const Vec3 root = Vec3(along * Vec4(0, at, 0, 1));
                m.Append(
                    shapes::Cylinder(0.018f, 0.24f - 0.04f * static_cast<float>(t), By(4, 4, 3), bone,
                                     0.006f),
                    Place(root, {35.f - 10.f * static_cast<float>(t), 0, side * (t == 2 ? -10.f : 15.f)}));
            }
        }
        skin.Rigid(m, rest[kHead], kHead, {.vary = 0});
    }

    void Tusks() {
        const Vec3 h = p.head;
        Mesh m;
        for (float side : {-1.f, 1.f})
            m.Append(
                shapes::Cylinder(0.024f, 0.13f, 4, Color::Rgb(236, 230, 210), 0),
                Place({side * h.x * 0.48f, -h.y * 0.4f, h.z * 0.55f + p.snout * 0.6f}, {-35, 0, side * -28}));
        skin.Rigid(m, rest[kHead], kHead, {.vary = 0});
    }

    void Leg(int bone, bool front) {
        const float L = l.legLength, r = p.legRadius;
        const float thigh = s.thigh * (front ? 0.8f : 1.f);
        struct Station {
            float at, width, depth, z;
        };
        // The sole reaches as far as the plan says (the walk sinks the body by what it tips down).
        const float sole = kind == AnimalKind::Rabbit || p.foot <= 0 ? 0.7f * s.paw : p.foot / r;
        // Hip (inside the trunk), thigh, knee, shank, hock or wrist, pastern, hoof or paw.
        const float hock = front ? 0.25f : -1.f;
        // `at` and `z` are shares of the leg's length, measured down and forward; `width` and
        // `depth` are in leg radii. The skipping below goes by row number, so a new row needs its
        // indices checked.
        const Station table[] = {{-0.3f, thigh * 1.0f, thigh * 1.25f, 0},
                                 {0, thigh * 0.95f, thigh * 1.2f, 0},
                                 {0.17f, thigh * 0.8f, thigh * 1.05f, 0.02f * hock * -1},
                                 {0.35f, 0.85f, 1.1f, 0.05f * (front ? -0.4f : 1.f)},
                                 {0.52f, 0.62f, 0.78f, 0.0f},
                                 {0.68f, 0.58f, 0.78f, 0.07f * hock},
                                 {0.84f, 0.5f, 0.62f, 0.02f * hock},
                                 {0.94f, 0.66f * s.paw, sole * 1.17f, 0.01f},
                                 {0.98f, 0.56f * s.paw, sole, 0.015f},
                                 {1, 0.25f * s.paw, sole * 0.43f, 0.015f}};
        std::vector<Ring> rings;
        for (size_t i = 0; i < std::size(table); ++i) {
            const bool farSkips = i == 2 || i == 4 || i == 6 || i == 8;
            // Hip, shank, paw and sole's tip when distant.
            if (distant ? !(i == 0 || i == 3 || i == 7 || i == 9) : !near && farSkips) continue;
            const Station& st = table[i];
            // The top of the leg moves with the trunk and the rest with the leg bone: the leg's
            // share is 0 at -0.3, 0.6 at the hip and 1 from 0.2 down, which keeps the skin closed
            // as the leg swings.
            const Carry c{kBody, bone, std::clamp((st.at + 0.3f) / 0.5f, 0.f, 1.f)};
            rings.push_back({{0, -L * st.at, st.z * L},
                             {1, 0, 0},
                             {0, 0, 1},
                             st.width * r,
                             st.depth * r,
                             st.depth * r,
                             c});
        }
        for (Ring& ring : rings) ring = Moved(F(bone), ring);
        const Color foot = s.hooves ? p.dark : Mix(p.coat, p.dark, 0.45f);
        // Only a boar's legs darken downwards; for the others this equals the coat.
        const Color lower = kind == AnimalKind::Boar ? p.dark : p.coat;
        skin.Loft(rings, Around(9), [=, this](float along, float) {
            return Mix(Mix(p.coat, lower, Smooth(0.3f, 0.6f, along)), foot, Smooth(0.8f, 0.88f, along));
        });
        if (p.foot > 0 && !front)  // the long hind foot flat on the ground
            skin.Pod(
                F(bone).Point({0, -L + r * 0.5f, -r}), F(bone).Dir({0, 0, 1}), F(bone).Dir({1, 0, 0}),
                p.foot + r, By(5, 3, 3), Around(8),
                [=](float t) {
                    return Vec3(r * 0.9f, r * 0.6f, r * 0.5f) * (0.5f + 0.5f * std::sin(3.1415926f * t));
                },
                [=](float) { return Carry{bone}; }, [=, this](float, float) { return p.coat; });
    }

    void Tail() {
        const float len = p.tailLength;
        std::function<Vec3(float)> profile;
        Paint paint = [=, this](float, float) { return p.coat; };
        // Birds do not come here; their tail is made in Wings. Wolf, lion, boar and bear have
        // radii fixed in model units, while the default puff's follow the tail's length.
        switch (kind) {
            case AnimalKind::Wolf:  // long and bushy, darker to the tip
                profile = [=](float t) {
                    // The last 3% is cut to 0.4 of the radius, which closes the tip.
                    return Vec3(0.03f + 0.05f * std::sin(3.1415926f * std::pow(t, 0.8f))) *
                           (t > 0.97f ? 0.4f : 1.f);
                };
                paint = [=, this](float along, float) {
                    return Mix(p.coat, p.dark, Smooth(0.75f, 0.95f, along));
                };
                break;
            case AnimalKind::Lion:  // thin, ending in a dark tuft
            case AnimalKind::Boar:
                profile = [=, this](float t) {
                    // Lion and boar share the thin shaft and the dark end; the lion's tuft is the
                    // larger.
                    const float tuft = kind == AnimalKind::Lion ? 0.045f : 0.028f;
                    return Vec3(t < 0.85f ? 0.022f - 0.008f * t
                                          : tuft * std::sin(3.1415926f * (t - 0.85f) / 0.15f * 0.5f + 0.5f));
                };
                paint = [=, this](float along, float) { return along > 0.84f ? p.dark : p.coat; };
                break;
            case AnimalKind::Bear:
                profile = [=](float t) { return Vec3(0.05f * std::sin(3.1415926f * t)); };
                break;
            default:  // a short white puff (stag, rabbit)
                profile = [=](float t) {
                    return Vec3(len * 0.55f * std::pow(std::sin(3.1415926f * t), 0.7f));
                };
                paint = [=, this](float, float) { return p.belly; };
                break;
        }
        // Begins a fifth of the tail's length before the bone's origin, inside the trunk. The
        // total is 1.2 lengths, so the tip still ends at `p.tailLength`.
        const float start = -0.2f;
        skin.Pod(
            F(kTail).Point({0, start * len, 0}), F(kTail).Dir({0, 1, 0}), F(kTail).Dir({1, 0, 0}),
            len * (1 - start), By(7, 4, 3), Around(8), profile,
            [=](float t) {
                return Carry{kBody, kTail, Smooth(0.05f, 0.4f, t)};
            },
            paint);
    }

    // A bird's legs: thin and scaled, the feet spread.
    void BirdLeg(int bone) {
        const float len = l.legLength, r = p.legRadius;
        Mesh m;
        // The leg is two straight cylinders that meet at half its length; it is bound to one bone,
        // so it swings as a whole without bending.
        m.Append(shapes::Cylinder(r * 1.4f, len * 0.5f, By(5, 5, 3), p.coat, r * 0.9f),
                 Place({0, -len * 0.5f, 0}));
        m.Append(shapes::Cylinder(r * 0.55f, len * 0.5f, By(4, 4, 3), p.dark, r * 0.5f), Place({0, -len, 0}));
        if (distant)  // the spread toes as one foot, as wide at their tips
            m.Append(shapes::Box({r * 4.f, r * 0.5f, r * 4.f}, p.dark),
                     Place({0, -len + r * 0.3f, 0}) * Place({0, 0, r * 1.8f}));
        else
            for (float toe : {-30.f, 0.f, 30.f})
                m.Append(shapes::Box({r * 0.7f, r * 0.5f, r * 4.f}, p.dark),
                         Place({0, -len + r * 0.3f, 0}, {0, toe, 0}) * Place({0, 0, r * 1.8f}));
        skin.Rigid(m, rest[static_cast<size_t>(bone)], bone, {.vary = 0});
    }

    void Wings() {
        for (int w = 0; w < 2; ++w) {
            const float side = w == 0 ? -1.f : 1.f;
            // Gives bones 4 and 5 for the left wing and 6 and 7 for the right, as in kWinged. Arm
            // and hand are separate rigid meshes, so the wing folds at the joint between them.
            const int arm = kFirstLimb + w * 2, hand = arm + 1;
            skin.Rigid(ArmMesh(kind, side, detail), rest[static_cast<size_t>(arm)], arm);
            skin.Rigid(HandMesh(kind, side, detail), rest[static_cast<size_t>(hand)], hand);
        }
        // The tail feathers belong to the "wings" piece; a bird has no "tail" piece.
        skin.Rigid(BirdTail(kind), rest[kTail], kTail);
    }

    // Each Piece call must come before the parts that belong to it. "ears" and "horn" are opened
    // for every kind, also for those that add nothing to them, and a mane counts as part of the
    // neck.
    AnimalSkin Build() {
        skin.Piece("trunk");
        Trunk();
        skin.Piece("neck");
        Neck();
        skin.Piece("skull");
        Head();
        skin.Piece("ears");
        Ears();
        skin.Piece("horn");
        if (p.extra == Extra::Antlers) Antlers();
        if (p.extra == Extra::Tusks) Tusks();
        if (IsBird(kind)) {
            skin.Piece("wings");
            Wings();
            skin.Piece("legs");
            // Bones 8 and 9, after the four wing bones.
            BirdLeg(kFirstLimb + 4);
            BirdLeg(kFirstLimb + 5);
        } else {
            skin.Piece("tail");
            Tail();
            skin.Piece("legs");
            // The first two legs in kFourLegged are the front ones, which is what `i < 2` tells
            // Leg.
            for (int i = 0; i < 4; ++i) Leg(kFirstLimb + i, i < 2);
        }
        std::vector<SkinPiece> pieces = skin.TakePieces();
        return {skin.Take(), std::move(pieces)};
    }
};

}  // namespace

// Measured along the head's forward axis from its origin. A mammal's snout is part of the skull
// and counts here; a bird's is left out, because Bill and Beak add it themselves.
SkullReach SkullOf(AnimalKind kind) {
    const BodyPlan& p = PlanOf(kind);
    return {-p.head.z * 0.95f, IsBird(kind) ? p.head.z * 0.95f : p.head.z * 0.9f + p.snout};
}

// The view is of a constant table, so it stays valid for the whole run.
std::span<const std::string_view> BonePaths(AnimalKind kind) {
    if (IsBird(kind)) return kWinged;
    return kFourLegged;
}

// `rest` needs one matrix for each BonePaths entry, in that order: 8 for four legs, 10 for birds.
// They are read without a bounds check. The mesh is named after the kind, with "_far" or
// "_distant" added for the coarser skins.
AnimalSkin BuildAnimalSkin(AnimalKind kind, std::span<const Mat4> rest, SkinDetail detail) {
    const BodyPlan& p = PlanOf(kind);
    Maker m{.kind = kind,
            .p = p,
            .s = kShapes[static_cast<size_t>(kind)],
            .l = LayoutOf(p, IsBird(kind)),
            .rest = rest,
            .detail = detail};
    AnimalSkin out = m.Build();
    out.mesh.name = std::string(NameOf(kind)) + (detail == SkinDetail::Near  ? ""
                                                 : detail == SkinDetail::Far ? "_far"
                                                                             : "_distant");
    return out;
}

}  // namespace rl::content
