// The birds as targets: wings that taper to feathered tips, and a wing beat big enough to read far off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/animals/animal_models.h"
#include "content/animals/body_plans.h"
#include "platform/core/animation.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"

namespace rl::test {
namespace {

// The flight clip goes by a different name for each bird, so it is stored beside the kind.
struct BirdCase {
    content::AnimalKind kind;
    const char* flyClip;
};

const BirdCase kBirds[] = {{content::AnimalKind::Duck, "fly"}, {content::AnimalKind::Eagle, "flyNormal"}};

// The vertices one part of a model carries, in that part's own space.
std::vector<Vec3> PartVertices(const GameObject& model, const std::string& path) {
    const auto& skin = *model.GetComponent<SkinnedMeshRenderer>();
    const auto at = std::find(skin.bones.begin(), skin.bones.end(), path);
    // A failed EXPECT_NE only records the failure and runs on, so the return below keeps the end
    // iterator from becoming an index into the bind poses.
    EXPECT_NE(at, skin.bones.end()) << path;
    if (at == skin.bones.end()) return {};
    const auto part = static_cast<size_t>(at - skin.bones.begin());
    // Only vertices bound to this bone with full weight count; blended ones are left out. The
    // bone's bind pose takes each from mesh space into the bone's own space.
    std::vector<Vec3> out;
    for (size_t i = 0; i < skin.mesh->positions.size(); ++i)
        if (skin.mesh->boneIndices[i].x == static_cast<float>(part) && skin.mesh->boneWeights[i].x == 1)
            out.push_back(Vec3(skin.bindPoses[part] * Vec4(skin.mesh->positions[i], 1)));
    return out;
}

// The right wing's outline in the arm's space at rest: the arm's vertices and the hand's, moved out
// to the wrist.
std::vector<Vec3> RightWing(GameObject& bird) {
    // Adding the wrist offset alone carries hand vertices into the arm's space only while the hand
    // has no rotation or scale of its own, so call this before a clip poses the bird.
    Transform* hand = bird.transform().Find("Body/WingR/HandR");
    std::vector<Vec3> out = PartVertices(bird, "Body/WingR");
    for (const Vec3& p : PartVertices(bird, "Body/WingR/HandR")) out.push_back(p + hand->localPosition);
    return out;
}

// Front and back of the wing (max and min z) in a band of the span.
std::pair<float, float> EdgesAt(const std::vector<Vec3>& wing, float x0, float x1) {
    // Both ends of the band are inclusive. With no vertex in it the starting values come back
    // unchanged, front below back.
    float front = -1e9f, back = 1e9f;
    for (const Vec3& p : wing)
        if (p.x >= x0 && p.x <= x1) {
            front = std::max(front, p.z);
            back = std::min(back, p.z);
        }
    return {front, back};
}

TEST(BirdModel, WingsTaperToTheTipAndEndInSeparateFeathers) {
    for (const BirdCase& c : kBirds) {
        SCOPED_TRACE(content::NameOf(c.kind));
        Runtime rt;
        GameObject& bird = content::BuildAnimalModel(rt, c.kind, "Bird");
        const std::vector<Vec3> wing = RightWing(bird);
        float span = 0;
        for (const Vec3& p : wing) span = std::max(span, p.x);
        // The first and last tenth of the span stand for root and tip; a root 0.4 deep needs a tip
        // under 0.2.
        const auto [rootFront, rootBack] = EdgesAt(wing, 0, span * 0.1f);
        const auto [tipFront, tipBack] = EdgesAt(wing, span * 0.9f, span);
        EXPECT_LT(tipFront - tipBack, (rootFront - rootBack) * 0.5f) << "the wing tapers";

        // Along the arm the trailing edge dips at each feather's tip and rises between two.
        int turns = 0;
        // A slope of 0 means no direction is known yet, so the first real step sets it without
        // counting as a turn.
        float last = 0, slope = 0;
        const int bands = 60;
        for (int i = 0; i < bands; ++i) {
            const float x = span * 0.45f * static_cast<float>(i) / bands;
            const float back = EdgesAt(wing, x, x + span * 0.45f / bands).second;
            // Flat steps keep the old slope. Trailing edges of -0.30, -0.32, -0.32, -0.29 go down,
            // hold, then rise: one turn.
            if (i > 0 && std::abs(back - last) > 1e-4f) {
                const float s = back < last ? -1.f : 1.f;
                if (slope != 0 && s != slope) ++turns;
                slope = s;
            }
            last = back;
        }
        // Dips and rises alternate, so six turns take about three feather tips.
        EXPECT_GE(turns, 6) << "a serrated trailing edge, not a plank";
    }
}

TEST(BirdModel, FlightClipBeatsTheWingsHighAndLowAndFoldsTheHandComingUp) {
    for (const BirdCase& c : kBirds) {
        SCOPED_TRACE(c.flyClip);
        Runtime rt;
        GameObject& bird = content::BuildAnimalModel(rt, c.kind, "Bird");
        rt.Step(1 / 60.f);
        Animation& anim = *bird.GetComponent<Animation>();
        anim.Play(c.flyClip);
        Transform& body = *bird.transform().Find("Body");
        Transform& right = *bird.transform().Find("Body/WingR/HandR");
        Transform& left = *bird.transform().Find("Body/WingL/HandL");
        const std::vector<Vec3> hand = PartVertices(bird, "Body/WingR/HandR");
        Vec3 tip{0};
        for (const Vec3& p : hand)
            if (p.x > tip.x) tip = p;
        // Limits scale with the planned wingspan, so one set of factors serves both birds.
        const float halfSpan = content::PlanOf(c.kind).wingSpan * 0.5f;
        float lowest = 1e9f, highest = -1e9f, narrowest = 1e9f, widest = 0;
        for (int i = 0; i < 24; ++i) {
            // Setting the clip's time and sampling it directly poses the bird at 0, 1/24 and so on
            // to 23/24, independent of frame time.
            anim.State(c.flyClip).SetNormalizedTime(static_cast<float>(i) / 24);
            anim.Sample();
            // Measured in the body's space, so the body's own movement in the clip doesn't pass
            // for wing beat.
            const Vec3 r = body.InverseTransformPoint(right.TransformPoint(tip));
            // The left tip is the right one mirrored in x, which relies on the two hands being
            // mirror images.
            const Vec3 l = body.InverseTransformPoint(left.TransformPoint(tip * Vec3(-1, 1, 1)));
            EXPECT_NEAR(r.y, l.y, 1e-3f) << "the wings beat together";
            lowest = std::min(lowest, r.y);
            highest = std::max(highest, r.y);
            narrowest = std::min(narrowest, r.x - l.x);
            widest = std::max(widest, r.x - l.x);
        }
        EXPECT_GT(highest, halfSpan * 0.3f) << "up above the back";
        EXPECT_LT(lowest, -halfSpan * 0.2f) << "down below the belly";
        // Tip-to-tip width must shrink by over 15 percent somewhere in the beat: from 2.0 at the
        // widest to below 1.7.
        EXPECT_LT(narrowest, widest * 0.85f) << "the outline changes through the beat";
    }
}

}  // namespace
}  // namespace rl::test
