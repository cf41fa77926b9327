#include "content/animals/bird_wings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "content/animals/animal_bodies.h"
#include "content/animals/skin_builder.h"
#include "content/kit/shapes.h"

namespace rl::content {

namespace {

// An eagle's broad board of a wing, its hand spread into six fingers; a duck's narrow, swept,
// pointed wing with the blue speculum on its secondaries.
const WingPlan kEagleWing{
    .armShare = 0.52f,
    .rootChord = 0.5f,
    .wristChord = 0.46f,
    .coverts = 0.42f,
    .secondaries = 9,
    .primaries = 6,
    .innerSweep = 80,
    .outerSweep = 4,
    .notch = 0.38f,
    .innerCurl = 4,
    .outerCurl = 24,
    .covert = Color::Rgb(112, 80, 48),
    .feather = Color::Rgb(44, 32, 24),
    .under = Color::Rgb(58, 42, 30),
    .patch = Color::Rgb(52, 38, 28),
};

const WingPlan kDuckWing{
    .armShare = 0.4f,
    .rootChord = 0.2f,
    .wristChord = 0.16f,
    .coverts = 0.45f,
    .secondaries = 7,
    .primaries = 8,
    .innerSweep = 72,
    .outerSweep = 24,
    .notch = 0.18f,
    .innerCurl = 2,
    .outerCurl = 9,
    .covert = Color::Rgb(128, 118, 104),
    .feather = Color::Rgb(76, 70, 64),
    .under = Color::Rgb(214, 210, 200),
    .patch = Color::Rgb(52, 66, 168),
};

// Upper and under sides lie this far apart, a share of the chord: a wing seen edge-on is a line.
constexpr float kThickness = 0.04f;

float HalfSpan(AnimalKind bird) {
    const BodyPlan& p = PlanOf(bird);
    return p.wingSpan * 0.5f - LayoutOf(p, true).wingRoot.x;
}

Vec3 Mirror(Vec3 v, float side) {
    return {v.x * side, v.y, v.z};
}

// How far a point of the wing's plane stands above it: the arch of the wing, the upturn of a feather.
using Rise = std::function<float(Vec3)>;

// A feather or panel: the convex outline at the wing's plane, upper side in one colour, under side
// in another, `lift` above the plane so overlapping panels stack, bent up by `rise`.
void Vane(Mesh& m, std::vector<Vec3> outline, float side, float thick, float lift, Color upper, Color under,
          const Rise& rise = {}) {
    std::vector<float> up(outline.size(), lift);
    if (rise)
        for (size_t i = 0; i < outline.size(); ++i) up[i] += rise(outline[i]);
    for (Vec3& v : outline) v = Mirror(v, side);
    for (size_t i = 0; i < outline.size(); ++i) outline[i].y = up[i] + thick * 0.5f;
    m.Append(shapes::Polygon(outline, {0, 1, 0}, upper));
    for (size_t i = 0; i < outline.size(); ++i) outline[i].y = up[i] - thick * 0.5f;
    m.Append(shapes::Polygon(outline, {0, -1, 0}, under));
}

// A wing is arched from the leading edge back (highest a third of the way), so seen from the side it
// has a body, not a line.
constexpr float kCamber = 0.07f;

Rise Arch(float lead0, float lead1, float chord0, float chord1, float span) {
    return [=](Vec3 v) {
        const float f = std::clamp(v.x / std::max(span, 1e-4f), 0.f, 1.f);
        const float chord = chord0 + (chord1 - chord0) * f, lead = lead0 + (lead1 - lead0) * f;
        const float s = std::clamp((lead - v.z) / std::max(chord, 1e-4f), 0.f, 1.f);
        return kCamber * chord * std::sin(3.1415926f * std::pow(s, 0.7f));
    };
}

// The thick, rounded leading edge of the arm, where bone and muscle carry the feathers.
Mesh LeadingEdge(float length, float lead0, float lead1, float chord0, float chord1, float side, Color upper,
                 Color under) {
    SkinBuilder tube;
    std::vector<Ring> rings;
    for (int i = 0; i <= 5; ++i) {
        const float f = static_cast<float>(i) / 5;
        const float chord = chord0 + (chord1 - chord0) * f;
        const float r = chord * 0.1f * (i == 0 || i == 5 ? 0.6f : 1.f);
        rings.push_back({{side * length * f, kCamber * chord * 0.5f, lead0 + (lead1 - lead0) * f - r},
                         {0, 0, 1},
                         {0, 1, 0},
                         r,
                         r * 0.9f,
                         r * 0.6f,
                         {}});
    }
    tube.Loft(rings, 8, [=](float, float h) { return h > 0 ? upper : under; });
    return tube.Take();
}

// The direction `sweep` degrees back from straight out along +x, in the wing's plane.
Vec3 Back(float sweepDeg) {
    const float r = sweepDeg * math::kDeg2Rad;
    return {std::cos(r), 0, -std::sin(r)};
}

}  // namespace

const WingPlan& WingOf(AnimalKind bird) {
    return bird == AnimalKind::Eagle ? kEagleWing : kDuckWing;
}

Vec3 WristOf(AnimalKind bird) {
    return {HalfSpan(bird) * WingOf(bird).armShare, 0, 0};
}

Mesh ArmMesh(AnimalKind bird, float side, SkinDetail detail) {
    WingPlan w = WingOf(bird);
    const bool near = detail == SkinDetail::Near;
    if (!near) w.secondaries = detail == SkinDetail::Distant ? 2 : std::max(3, w.secondaries / 3);
    const float arm = WristOf(bird).x;
    const float thick = w.rootChord * kThickness;
    Mesh m;
    // Coverts: from the leading edge back to where the flight feathers come out from under them.
    const float lead0 = w.rootChord * 0.3f, lead1 = w.wristChord * 0.3f;
    const float back0 = lead0 - w.rootChord * w.coverts, back1 = lead1 - w.wristChord * w.coverts;
    const Rise arch = Arch(lead0, lead1, w.rootChord, w.wristChord, arm);
    Vane(m, {{0, 0, lead0}, {arm, 0, lead1}, {arm, 0, back1}, {0, 0, back0}}, side, thick, 0, w.covert,
         w.under, arch);
    if (near) m.Append(LeadingEdge(arm, lead0, lead1, w.rootChord, w.wristChord, side, w.covert, w.under));
    // Secondaries side by side, each ending in its own rounded point: the serrated trailing edge.
    for (int i = 0; i < w.secondaries; ++i) {
        const float f0 = static_cast<float>(i) / static_cast<float>(w.secondaries);
        const float f1 = static_cast<float>(i + 1) / static_cast<float>(w.secondaries);
        const float x0 = arm * f0, x1 = arm * f1, xm = (x0 + x1) * 0.5f;
        const auto rootAt = [&](float f) { return back0 + (back1 - back0) * f; };
        const auto chordAt = [&](float f) { return w.rootChord + (w.wristChord - w.rootChord) * f; };
        const float len0 = chordAt(f0) * (1 - w.coverts), len1 = chordAt(f1) * (1 - w.coverts);
        const float free = w.notch * 0.5f;
        Vane(m,
             {{x0, 0, rootAt(f0)},
              {x1, 0, rootAt(f1)},
              {x1, 0, rootAt(f1) - len1 * (1 - free)},
              {xm, 0, rootAt((f0 + f1) * 0.5f) - (len0 + len1) * 0.5f},
              {x0, 0, rootAt(f0) - len0 * (1 - free)}},
             side, thick * 0.6f, 0, w.patch, w.under, arch);
    }
    return m;
}

Mesh HandMesh(AnimalKind bird, float side, SkinDetail detail) {
    WingPlan w = WingOf(bird);
    const bool near = detail == SkinDetail::Near;
    if (!near) w.primaries = detail == SkinDetail::Distant ? 2 : std::max(3, w.primaries / 2);
    const float hand = HalfSpan(bird) - WristOf(bird).x;
    const float thick = w.wristChord * kThickness;
    const float lead = w.wristChord * 0.3f, back = lead - w.wristChord * w.coverts;
    // The primaries fan from a short bone along the hand's base: the innermost lies along the last
    // secondary, the outermost makes the leading edge out to the tip.
    const float bone = hand * 0.3f;
    const int n = w.primaries;
    std::vector<Vec3> roots(n + 1), dirs(n + 1);
    std::vector<float> lengths(n + 1);
    for (int k = 0; k <= n; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(n);
        roots[k] = {bone * f, 0, back * (1 - f)};
        dirs[k] = Back(w.innerSweep + (w.outerSweep - w.innerSweep) * f);
        // The innermost reaches as deep as the secondaries; the fan lengthens to meet the tip.
        const float inner = w.wristChord * (1 - w.coverts);
        const float outer = (hand - roots[k].x) / std::max(0.2f, dirs[k].x);
        lengths[k] = inner + (outer - inner) * std::pow(f, 1.3f);
    }
    Mesh m;
    // The hand's coverts, lying a little above the roots of the primaries.
    const Rise arch = Arch(lead, lead * 0.5f, w.wristChord, w.wristChord * 0.6f, bone);
    Vane(m, {{0, 0, lead}, {bone, 0, lead * 0.5f}, roots[n] + dirs[n] * (lengths[n] * 0.3f), {0, 0, back}},
         side, thick, thick, w.covert, w.under, arch);
    if (near)
        m.Append(
            LeadingEdge(bone, lead, lead * 0.5f, w.wristChord, w.wristChord * 0.6f, side, w.covert, w.under));
    for (int j = 0; j < n; ++j) {
        // Each primary curls up a little more than the one inside it: from the side the tip is a fan.
        const float curl = std::tan((w.innerCurl + (w.outerCurl - w.innerCurl) * static_cast<float>(j) /
                                                       static_cast<float>(std::max(1, n - 1))) *
                                    math::kDeg2Rad);
        const Vec3 root = (roots[j] + roots[j + 1]) * 0.5f;
        const float base = arch(root);
        const Rise upturn = [=](Vec3 v) {
            return base + curl * glm::length(Vec2(v.x - root.x, v.z - root.z));
        };
        const Vec3 mid = math::Normalized(dirs[j] + dirs[j + 1]);
        const float len = (lengths[j] + lengths[j + 1]) * 0.5f;
        const float free = w.notch;
        Vane(m,
             {roots[j], roots[j + 1], roots[j + 1] + dirs[j + 1] * (lengths[j + 1] * (1 - free)),
              (roots[j] + roots[j + 1]) * 0.5f + mid * len, roots[j] + dirs[j] * (lengths[j] * (1 - free))},
             side, thick * 0.6f, 0, w.feather, w.under, upturn);
    }
    return m;
}

Mesh BirdTail(AnimalKind bird) {
    const BodyPlan& p = PlanOf(bird);
    const WingPlan& w = WingOf(bird);
    const float len = p.tailLength;
    // An eagle fans a broad rounded tail; a duck's is short and pointed.
    const bool broad = bird == AnimalKind::Eagle;
    const int feathers = broad ? 6 : 4;
    const float root = p.body.x * 0.5f, spread = broad ? p.body.x * 1.3f : p.body.x * 0.7f;
    Mesh m;
    for (int i = 0; i < feathers; ++i) {
        const float f0 = static_cast<float>(i) / feathers * 2 - 1,
                    f1 = static_cast<float>(i + 1) / feathers * 2 - 1;
        const float fm = (f0 + f1) * 0.5f;
        // Rounded (eagle) or pointed (duck) across the fan.
        const auto reach = [&](float f) {
            return len * (broad ? 1 - 0.12f * f * f : 1 - 0.45f * std::abs(f));
        };
        std::vector<Vec3> outline = {{root * f0, 0, 0},
                                     {root * f1, 0, 0},
                                     {spread * f1, reach(f1) * 0.88f, 0},
                                     {spread * fm, reach(fm), 0},
                                     {spread * f0, reach(f0) * 0.88f, 0}};
        const float thick = len * 0.03f;
        for (Vec3& v : outline) v.z = thick * 0.5f;
        m.Append(shapes::Polygon(outline, {0, 0, 1}, w.feather));
        for (Vec3& v : outline) v.z = -thick * 0.5f;
        m.Append(shapes::Polygon(outline, {0, 0, -1}, broad ? w.under : p.belly));
    }
    return m;
}

}  // namespace rl::content
